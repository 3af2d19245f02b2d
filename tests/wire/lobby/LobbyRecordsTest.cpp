#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/support/WireRoundTrip.h"
#include "wire/lobby/LobbyRecords.h"
#include "wire/info/InfoFamily.h"
#include "wire/lobby/LobbyReplies.h"
#include "wire/room/RoomReplies.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

ReceiveHolder Body(const Bytes& bytes) {
  ReceiveHolder h;
  h[0].put(bytes);
  return h;
}

TEST(LobbyRecords, EveryRecordRoundTrips){
#define LOBBY_RECORD_ROUND_TRIP_(C)        \
  {                                        \
    SCOPED_TRACE(#C);                      \
    testsupport::ExpectWireRoundTrip<C>(); \
  }
    WIRE_LOBBY_RECORDS(LOBBY_RECORD_ROUND_TRIP_)
#undef LOBBY_RECORD_ROUND_TRIP_
}

TEST(LobbyMoney, ConvertsBothWaysByTheDecimalSplit) {
  struct Case {
    std::int64_t value;
    std::int32_t hi, lo;
  };
  const Case cases[] = {
      {100000023, 1, 23},
      {99999999, 0, 99999999},
      {100000000, 1, 0},
      {-1, 0, -1},
      {-150000000, -1, -50000000},
      {-100000000, -1, 0},
      {250000000, 2, 50000000},
      {0, 0, 0},
      {wire::kMoneyMax, std::numeric_limits<std::int32_t>::max(), 99999999},
      {wire::kMoneyMin, std::numeric_limits<std::int32_t>::min(), -99999999},
  };
  for (const Case& c : cases) {
    const st00_INT64 m = st00_INT64::FromInt64(c.value);
    EXPECT_EQ(m.nHI, c.hi) << c.value;
    EXPECT_EQ(m.nLO, c.lo) << c.value;
    EXPECT_EQ(m.ToInt64(), c.value);
    // An _H/_L pair joins by the same rule.
    EXPECT_EQ(wire::MoneyValue(c.hi, c.lo), c.value);
  }
  EXPECT_EQ(wire::kMoneyMax, 214748364799999999);
  EXPECT_EQ(wire::kMoneyMin, -214748364899999999);
  st00_INT64 mixed;
  mixed.nHI = 1;
  mixed.nLO = -1;
  EXPECT_EQ(mixed.ToInt64(), 99999999);
}

TEST(LobbyMoney, EveryAmountOfTheRangeSurvivesTheSplit) {
  // Steps of an odd size through the whole range, and the neighbours of every
  // multiple of the unit near zero and near both ends.
  const std::int64_t step = 7777777777777;
  for (std::int64_t v = wire::kMoneyMin; v <= wire::kMoneyMax - step; v += step)
    ASSERT_EQ(st00_INT64::FromInt64(v).ToInt64(), v) << v;
  for (std::int64_t base :
       {std::int64_t{0}, wire::kMoneyMax - 3 * wire::kMoneyUnit, wire::kMoneyMin + 3 * wire::kMoneyUnit})
    for (std::int64_t d = -3 * wire::kMoneyUnit; d <= 3 * wire::kMoneyUnit; d += wire::kMoneyUnit / 4 - 1) {
      const std::int64_t v = base + d;
      const st00_INT64 m = st00_INT64::FromInt64(v);
      ASSERT_EQ(m.ToInt64(), v) << v;
      ASSERT_LT(m.nLO < 0 ? -m.nLO : m.nLO, wire::kMoneyUnit);
      ASSERT_TRUE(m.nLO == 0 || (m.nLO < 0) == (v < 0)) << v;
    }
  // Beyond the range an amount is held at the nearest end rather than wrapping.
  EXPECT_EQ(st00_INT64::FromInt64(std::numeric_limits<std::int64_t>::max()).ToInt64(), wire::kMoneyMax);
  EXPECT_EQ(st00_INT64::FromInt64(std::numeric_limits<std::int64_t>::min()).ToInt64(), wire::kMoneyMin);
}

TEST(LobbyRecords, RoomWithoutPlayersWritesItsFixedFieldsAndACountOfZero) {
  st00_ROOM01 room;
  room.nROOMNO = 7;
  room.stANTEMONEY = st00_INT64::FromInt64(100000005);
  room.nOPTIONIDX = 2;
  room.nCURCOUNT = 1;
  room.nMAXCOUNT = 4;
  room.nLOCK = 1;
  const Bytes bytes = testsupport::WireBytes(room);
  EXPECT_EQ(bytes, (Bytes{7, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 1, 4, 1, 0, 0, 0, 0}));
  auto h = Body(bytes);
  st00_ROOM01 back;
  back.set(h);
  EXPECT_TRUE(back.lUSERLIST.empty());
  EXPECT_EQ(back.stANTEMONEY.ToInt64(), 100000005);
}

// The bytes of a record filled by its field list, and the same bytes with the
// count of `list` claiming 32,767 elements, more than the body holds.
template <class R, class T>
std::pair<Bytes, Bytes> FilledAndOvercounted(std::vector<T> R::*list, int seed) {
  R filled = testsupport::FilledWire<R>(seed);
  const Bytes bytes = testsupport::WireBytes(filled);
  R bare = filled;
  (bare.*list).clear();
  const Bytes without = testsupport::WireBytes(bare);
  // The first byte that differs is the count's low byte (2 elements against 0).
  std::size_t at = 0;
  while (at < without.size() && without[at] == bytes[at]) ++at;
  Bytes over = bytes;
  over[at] = 0xFF;
  over[at + 1] = 0x7F;
  return {bytes, over};
}

// Reads a record or message twice on one object, then a malformed third body.
// Lobby records keep the elements of both reads and a malformed read leaves
// their list as it was; every other class empties its list before a read.
template <class R, class T>
void ExpectSecondRead(std::vector<T> R::*list, bool appends) {
  const auto [first, firstOver] = FilledAndOvercounted(list, 1);
  const auto [second, secondOver] = FilledAndOvercounted(list, 100);
  R one = testsupport::FilledWire<R>(1), two = testsupport::FilledWire<R>(100);
  ASSERT_EQ((one.*list).size(), 2u);

  R r;
  auto h1 = Body(first);
  r.set(h1);
  auto h2 = Body(second);
  r.set(h2);
  std::vector<T> want = two.*list;
  if (appends) want.insert(want.begin(), (one.*list).begin(), (one.*list).end());
  ASSERT_EQ((r.*list).size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    if constexpr (std::is_same_v<T, std::int32_t>)
      EXPECT_EQ((r.*list)[i], want[i]) << "element " << i;
    else
      EXPECT_EQ((r.*list)[i].Dump(), want[i].Dump()) << "element " << i;
  }
  if (!appends) return;

  auto bad = Body(firstOver);
  EXPECT_THROW(r.set(bad), MalformedMessage);
  EXPECT_EQ((r.*list).size(), want.size()) << "a malformed read changed the list";
}

TEST(LobbyRecords, ASecondReadAppendsToTheListsOfLobbyRecordsOnly) {
  struct Case {
    const char* name;
    void (*check)();
  };
  const Case cases[] = {
      {"st00_ROOM01", [] { ExpectSecondRead(&st00_ROOM01::lUSERLIST, true); }},
      {"st00_SMSGOODSDATA_COP", [] { ExpectSecondRead(&st00_SMSGOODSDATA_COP::lVALUES, true); }},
      {"st00_PPCARDINFO01", [] { ExpectSecondRead(&st00_PPCARDINFO01::lCARDVALUELIST, true); }},
      {"st00_GAMERECORD01", [] { ExpectSecondRead(&st00_GAMERECORD01::lJOKBOCOUNTLIST, true); }},
      // A lobby message, and records of other families, read their lists anew.
      {"R_00_REF_ROOMLIST01", [] { ExpectSecondRead(&R_00_REF_ROOMLIST01::lROOMLIST, false); }},
      {"stINFO_PPCARDINFO", [] { ExpectSecondRead(&stINFO_PPCARDINFO::lCARDVALUE, false); }},
      {"stID_EVENT_INFO (appends, as its own rule says)", [] { ExpectSecondRead(&stID_EVENT_INFO::lGAUGE, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check();
  }
}

TEST(LobbyRecords, FieldOrderOfTheUnusualRecords) {
  // The company's list comes before its two texts.
  auto cop = Body({0, 0, 0, 0, 1, 0, 'C', 1, 0, 'G'});
  st00_SMSGOODSDATA_COP c;
  c.set(cop);
  EXPECT_TRUE(c.lVALUES.empty());
  EXPECT_EQ(c.szCOMPANY, "C");
  EXPECT_EQ(c.szGUIDEMSG, "G");

  // The int16 count FF FF is -1: no element.
  st00_GAMERECORD01 rec;
  rec.lJOKBOCOUNTLIST = {5};
  Bytes recBytes(1 + 2 + 2 + 8 + 2 + 8 + 12, 0);
  recBytes.push_back(0xFF);
  recBytes.push_back(0xFF);
  auto rh = Body(recBytes);
  rec.set(rh);
  EXPECT_EQ(rec.lJOKBOCOUNTLIST, std::vector<std::int32_t>{5}) << "a count of -1 appends nothing";
  EXPECT_EQ(rh[0].GetDataSize(), 0);

  // The gift index is a money record ahead of the type text.
  auto gift = Body({2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 'G', 'O', 'L', 'D'});
  st00_GIFTDATA02 g;
  g.set(gift);
  EXPECT_EQ(g.stIDX.ToInt64(), 200000003);
  EXPECT_EQ(g.szTYPE, "GOLD");
}

TEST(LobbyRecords, WideValuesKeepTheirLowBitsAndClearLeavesARecordUsable) {
  st00_BUTTONSET b;
  b.nINDEX = 300;
  b.stMONEY = st00_INT64::FromInt64(-150000000);
  EXPECT_EQ(testsupport::WireBytes(b), (Bytes{44, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x0F, 0x05, 0xFD}));
  b.clear();
  EXPECT_EQ(b.stMONEY.nHI, 0);
  EXPECT_EQ(b.stMONEY.nLO, 0);
  b.stMONEY = st00_INT64::FromInt64(5);
  EXPECT_EQ(testsupport::WireBytes(b), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}));

  // A received byte 0xFF reads as 255.
  auto h = Body({0xFF, 0x01});
  st00_USERLEVEL01 lv;
  lv.set(h);
  EXPECT_EQ(lv.nCURLEVEL, 255);
  EXPECT_EQ(lv.nCURLEVELPER, 1);
}

}  // namespace
