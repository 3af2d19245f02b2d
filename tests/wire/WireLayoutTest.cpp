// Every class of the catalogue lists its fields in the order, widths and
// nested classes of the layout tables in tests/wire/layout (one file per
// family). The round trips write and read with the same field list and cannot
// see two fields swapped; this test can.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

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
// The family lists apply this macro to each of their classes, so a class added to a list joins the
// comparison without a change here. A new family needs its own line below.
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

// The comparison works in both directions: a class without a table fails, and so does a table
// without a class.
TEST(WireLayout, EveryClassMatchesItsLayoutTable) {
  testsupport::ExpectLayoutsMatch(WireCatalogue(), testsupport::ReadLayoutDirectory(kLayouts));
}

// A small fixture: a record with every kind of field, nested in a message.
struct stLAYOUT_INNER : wire::RecordBase<stLAYOUT_INNER> {
  std::int32_t nA = 0;
  template <class V>
  void fields(V& v) {
    v.Int16("nA", nA);
  }
};

// Uses six different field calls, so the fixture table below covers plain values, text, money, a
// nested record and both kinds of list.
struct stLAYOUT_OUTER : wire::RecordBase<stLAYOUT_OUTER> {
  std::int32_t nKIND = 0;
  std::string szNAME;
  stINT64 stMONEY;
  stLAYOUT_INNER stIN;
  std::vector<stLAYOUT_INNER> lINNER;
  std::vector<std::int32_t> lCOUNTS;
  template <class V>
  void fields(V& v) {
    v.Byte("nKIND", nKIND);
    v.String("szNAME", szNAME);
    v.Money("stMONEY", stMONEY);
    v.Record("stIN", stIN);
    v.List("lINNER", lINNER);
    v.List16("lCOUNTS", lCOUNTS);
  }
};

// Names in wire order, bound to each other's members.
struct stLAYOUT_CROSSED : wire::RecordBase<stLAYOUT_CROSSED> {
  std::int32_t nHI = 0;
  std::int32_t nLO = 0;
  template <class V>
  void fields(V& v) {
    // The names and widths agree with a correct table; only the order of the members behind them
    // gives the mistake away.
    v.Int32("nHI", nLO);
    v.Int32("nLO", nHI);
  }
};

const char* const kFixtureInner = "stLAYOUT_INNER nA int16\n";

// The failures the comparison reports for one table of stLAYOUT_OUTER.
template <class Extra = stLAYOUT_INNER>
std::vector<std::string> FailuresFor(const std::string& outerTable) {
  LayoutCatalogue code;
  code.Add<stLAYOUT_OUTER>();
  code.Add<stLAYOUT_INNER>();
  // By default Extra is stLAYOUT_INNER again, so adding a class twice must not cause a failure of
  // its own.
  code.Add<Extra>();
  testing::TestPartResultArray results;
  {
    // While this reporter lives, failed expectations on this thread go into results and do not
    // fail the running test. The inner block ends its life before the results are examined, so
    // later expectations count as usual.
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    LayoutTables tables;
    std::istringstream text(kFixtureInner + outerTable);
    testsupport::ReadLayout(text, "fixture.layout", tables);
    testsupport::ExpectLayoutsMatch(code, tables);
  }
  std::vector<std::string> failures;
  for (int i = 0; i < results.size(); ++i) failures.push_back(results.GetTestPartResult(i).message());
  return failures;
}

TEST(WireLayout, TheComparisonNamesTheClassAndFieldOfEveryDifference) {
  const std::string good =
      "stLAYOUT_OUTER nKIND byte\n"
      "stLAYOUT_OUTER szNAME string\n"
      "stLAYOUT_OUTER stMONEY money\n"
      "stLAYOUT_OUTER stIN stLAYOUT_INNER\n"
      "stLAYOUT_OUTER lINNER stLAYOUT_INNER list\n"
      "stLAYOUT_OUTER lCOUNTS int32 list16\n";
  // The streamed part is evaluated only when the expectation fails, so indexing the empty list
  // does no harm on success.
  EXPECT_TRUE(FailuresFor(good).empty()) << FailuresFor(good)[0];

  auto replace = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    // Replaces the first match only, and from must occur in the good table: otherwise find gives
    // npos and std::string::replace throws.
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  // failure is a part of the expected message; when it is empty, the table must produce no
  // failure.
  struct Case {
    std::string table;
    std::string failure;
  };
  const Case cases[] = {
      {replace("nKIND byte\nstLAYOUT_OUTER szNAME string", "szNAME string\nstLAYOUT_OUTER nKIND byte"),
       "stLAYOUT_OUTER.szNAME (fixture.layout:2): field 1 should be \"szNAME string\", the code has \"nKIND byte\""},
      {replace("szNAME", "szTITLE"), "stLAYOUT_OUTER.szTITLE (fixture.layout:2): field 2 should be \"szTITLE string\""},
      {replace("nKIND byte", "nKIND int32"), "field 1 should be \"nKIND int32\", the code has \"nKIND byte\""},
      {replace("stMONEY money", "stMONEY st00_INT64"), ""},  // a money record by its class is money
      {replace("stIN stLAYOUT_INNER", "stIN stUSER_BASE"), "field 4 should be \"stIN stUSER_BASE\""},
      {replace("lINNER stLAYOUT_INNER list", "lINNER stLAYOUT_INNER list16"), "stLAYOUT_OUTER.lINNER"},
      {replace("lCOUNTS int32", "lCOUNTS string"), "the code has \"lCOUNTS int32 list16\""},
      {good + "stLAYOUT_OUTER nEXTRA byte\n", "stLAYOUT_OUTER.nEXTRA (fixture.layout:2): field 7 \"nEXTRA byte\" is missing"},
      {replace("stLAYOUT_OUTER lCOUNTS int32 list16\n", ""), "stLAYOUT_OUTER.lCOUNTS (fixture.layout:2): field 6 \"lCOUNTS int32 list16\" of the code is not in"},
      {"", "stLAYOUT_OUTER: a class of the code that no layout table lists"},
      {good + "stLAYOUT_GONE -\n", "stLAYOUT_GONE (fixture.layout:8): in the layout table, but no class of the code"},
      {good + "stLAYOUT_OUTER nMORE\n", "fixture.layout:8: not a layout line"},
      {good + "stLAYOUT_INNER nB byte\n", "fixture.layout:8: the lines of stLAYOUT_INNER are not together"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const std::vector<std::string> failures = FailuresFor(c.table);
    if (c.failure.empty()) {
      EXPECT_TRUE(failures.empty()) << failures[0];
      continue;
    }
    // One mistake gives one failure: exchanging two fields makes two positions wrong, but only the
    // first is reported.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
  }

  // Names that match the table but read into each other's members.
  const std::vector<std::string> crossed =
      FailuresFor<stLAYOUT_CROSSED>(good + "stLAYOUT_CROSSED nHI int32\nstLAYOUT_CROSSED nLO int32\n");
  ASSERT_EQ(crossed.size(), 1u);
  // The first call passes nLO and the second nHI, which is declared earlier, so the report falls
  // on the second name, nLO.
  EXPECT_NE(crossed[0].find("stLAYOUT_CROSSED.nLO names a member declared before the one named before it"),
            std::string::npos)
      << crossed[0];
}

}  // namespace
