// Every class of the Capsa Darez family lists its fields in the order, widths
// and nested classes of tests/games/darez/layout/36.layout.

#include <gtest/gtest.h>

#include <string>

#include "games/darez/DarezMessages.h"
#include "tests/support/WireLayout.h"

namespace {

TEST(DarezLayout, EveryClassMatchesItsLayoutTable) {
  testsupport::LayoutCatalogue code;
#define LAYOUT_ADD_(C) code.Add<C>();
  WIRE_DAREZ_REPLIES(LAYOUT_ADD_) WIRE_DAREZ_REQUESTS(LAYOUT_ADD_) WIRE_DAREZ_RECORDS(LAYOUT_ADD_)
#undef LAYOUT_ADD_
  testsupport::ExpectLayoutsMatch(
      code, testsupport::ReadLayoutDirectory(std::string(CASINO_SOURCE_DIR) + "/tests/games/darez/layout"));
}

}  // namespace
