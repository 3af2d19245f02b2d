// Every class of the catalogue lists its fields in the order, widths and
// nested classes of the layout tables in tests/wire/layout (one file per
// family). The round trips write and read with the same field list and cannot
// see two fields swapped; this test can.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/WireLayout.h"
#include "wire/SharedRecords.h"
#include "wire/ValueRecords.h"
#include "wire/channel/ChannelReplies.h"
#include "wire/info/InfoFamily.h"
#include "wire/lobby/LobbyReplies.h"
#include "wire/lobby/ShopSocialReplies.h"
#include "wire/room/RoomReplies.h"

namespace {

using testsupport::LayoutCatalogue;
using testsupport::LayoutTables;

const std::string kLayouts = std::string(CASINO_SOURCE_DIR) + "/tests/wire/layout";

LayoutCatalogue WireCatalogue() {
  LayoutCatalogue code;
#define LAYOUT_ADD_(C) code.Add<C>();
  WIRE_SHARED_RECORDS(LAYOUT_ADD_)
  WIRE_VALUE_RECORDS(LAYOUT_ADD_)
  WIRE_LOBBY_REPLIES(LAYOUT_ADD_)
  WIRE_LOBBY_REQUESTS(LAYOUT_ADD_)
  WIRE_LOBBY_RECORDS(LAYOUT_ADD_)
  WIRE_SHOP_SOCIAL_REPLIES(LAYOUT_ADD_)
  WIRE_SHOP_SOCIAL_REQUESTS(LAYOUT_ADD_)
  WIRE_SHOP_SOCIAL_RECORDS(LAYOUT_ADD_)
  WIRE_ROOM_REPLIES(LAYOUT_ADD_)
  WIRE_ROOM_REQUESTS(LAYOUT_ADD_)
  WIRE_ROOM_RECORDS(LAYOUT_ADD_)
  WIRE_CHANNEL_REPLIES(LAYOUT_ADD_)
  WIRE_CHANNEL_REQUESTS(LAYOUT_ADD_)
  WIRE_CHANNEL_RECORDS(LAYOUT_ADD_)
  WIRE_INFO_REPLIES(LAYOUT_ADD_)
  WIRE_INFO_REQUESTS(LAYOUT_ADD_)
  WIRE_INFO_RECORDS(LAYOUT_ADD_)
#undef LAYOUT_ADD_
  return code;
}

TEST(WireLayout, EveryClassMatchesItsLayoutTable) {
  testsupport::ExpectLayoutsMatch(WireCatalogue(), testsupport::ReadLayoutDirectory(kLayouts));
}

}  // namespace
