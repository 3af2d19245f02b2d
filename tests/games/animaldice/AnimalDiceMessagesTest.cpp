// The animal dice family 42: the generated round trip over every class, the
// layout table, the bet request byte for byte, and replies read from the
// server's bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "games/animaldice/AnimalDiceMessages.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WireListCap.h"
#include "tests/support/WireLayout.h"
#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"

namespace {

using testsupport::Append32;
using testsupport::AppendText;
using testsupport::AppendUser;
using testsupport::Body;
using testsupport::Bytes;
using wiretest::RecordingSender;

// Holds the dice messages to their byte format from several sides. The class lists of the family
// are expanded through macros, so that the round trip and the layout comparison run for each
// listed class. Other tests capture the bet request as it is sent, or build a body by hand and
// read it through a reply's constructor or wire::TryRead. The last two give lists that are too
// long for their bytes or for the table and expect a refusal. None of this needs a scene or a
// room.
#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

// A class added to one of the three lists is covered here without a change to this test. The trace
// carries the class name, since a failure inside the shared template would not show it.
TEST(AnimalDiceWire, EveryReplyRecordAndRequestRoundTrips) {
  WIRE_ANIMALDICE_REPLIES(ROUND_TRIP_)
  WIRE_ANIMALDICE_RECORDS(ROUND_TRIP_)
  WIRE_ANIMALDICE_REQUESTS(ROUND_TRIP_)
}

TEST(AnimalDiceWire, EveryClassMatchesItsLayoutTable) {
  // Collects the layouts of the compiled classes, then compares them with the tables in the layout
  // directory. A change to a message's fields therefore has to be made in its table too.
  testsupport::LayoutCatalogue code;
#define LAYOUT_ADD_(C) code.Add<C>();
  WIRE_ANIMALDICE_REPLIES(LAYOUT_ADD_) WIRE_ANIMALDICE_REQUESTS(LAYOUT_ADD_) WIRE_ANIMALDICE_RECORDS(LAYOUT_ADD_)
#undef LAYOUT_ADD_
  testsupport::ExpectLayoutsMatch(
      code, testsupport::ReadLayoutDirectory(std::string(CASINO_SOURCE_DIR) + "/tests/games/animaldice/layout"));
}

// Two enumerators share the value 420208, so looking up a name by number has to pick the message
// and not the PACKET_MAX mark.
TEST(AnimalDiceWire, IdsNameTheMessages) {
  EXPECT_EQ(wire::NameOfId<ANIMALDICE_PK>(420201), "R_42_GAMESTART");
  EXPECT_EQ(wire::NameOfId<ANIMALDICE_PK>(420207), "S_42_REQ_BET");
  EXPECT_EQ(wire::NameOfId<ANIMALDICE_PK>(420208), "R_42_BET");  // not PACKET_MAX
  EXPECT_EQ(wire::NameOfId<ANIMALDICE_PK>(420215), "R_42_BETBTN");
  EXPECT_EQ(static_cast<int>(ANIMALDICE_PK::PACKET_MAX), 420208);
}

TEST(AnimalDiceWire, BetRequestIsFourteenBytesWithConsecutiveStamps) {
  // The recorder has to exist before send() is called, as it takes the room link's messages for
  // the comparison below.
  RecordingSender room(Link::Room);
  for (int place : {10, 46}) {
    S_42_REQ_BET bet;
    bet.stGAME_IDX = stINT64::FromInt64(77);
    bet.nBETPOS = place;
    bet.nBTNIDX = 23;
    bet.send();
  }
  ASSERT_EQ(room.sent.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    Bytes want;
    // The body is a stamp of 4 bytes, the game index in 8, and one byte each for place and button:
    // 14 in all. The stamp is 154321 for the first request and 154322 for the second.
    Append32(want, 154321 + static_cast<std::int32_t>(i));
    // A 64-bit value travels as two 32-bit halves, the high one first, so 77 is written as 0 and
    // then 77.
    Append32(want, 0);
    Append32(want, 77);
    want.push_back(i == 0 ? 10 : 46);
    want.push_back(23);
    EXPECT_EQ(room.sent[i].id, 420207);
    EXPECT_EQ(room.sent[i].body, want);
    EXPECT_EQ(room.sent[i].body.size(), 14u);
  }
}

TEST(AnimalDiceWire, RepliesReadTheServersBytes) {
  {
    // Step 3, game index 77, 4000 ms.
    auto h = Body({0x03, 0x00, 0x00, 0x00, 0x00, 0x4D, 0x00, 0x00, 0x00, 0xA0, 0x0F, 0x00, 0x00});
    // Each 32-bit part has its lowest byte first: 4D is 77, and A0 0F is 0x0FA0, or 4000.
    R_42_SHUFFLE shuffle(h);
    EXPECT_EQ(shuffle.nSTEP, 3);
    EXPECT_EQ(shuffle.stGAME_IDX.ToInt64(), 77);
    EXPECT_EQ(shuffle.nANITIME, 4000);
    // Zero bytes left shows that the constructor read the whole body and stopped at its end.
    EXPECT_EQ(h[0].GetDataSize(), 0);
  }
  {
    // The three dice are single bytes after four 32-bit times; a die byte of 200 stays 200.
    Bytes b{9};
    Append32(b, 0);
    Append32(b, 5);
    for (std::int32_t t : {100, 200, 300, 400}) Append32(b, t);
    // As a signed byte, 200 would come out as -56; the check below holds the field to an unsigned
    // read.
    b.insert(b.end(), {1, 6, 200});
    // One winning place follows: its place byte 16, the multiplier 3, then a user count of 1 and
    // that user.
    Append32(b, 1);
    b.push_back(16);
    Append32(b, 3);
    Append32(b, 1);
    AppendUser(b, 2, "w");
    auto h = Body(b);
    R_42_RESULT_DICE dice(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(dice.nTABLETIME, 400);
    EXPECT_EQ(dice.nDICE1, 1);
    EXPECT_EQ(dice.nDICE2, 6);
    EXPECT_EQ(dice.nDICE3, 200);
    ASSERT_EQ(dice.lWINPART.size(), 1u);
    EXPECT_EQ(dice.lWINPART[0].nTABLEPOS, 16);
    EXPECT_EQ(dice.lWINPART[0].nMULTI, 3);
    ASSERT_EQ(dice.lWINPART[0].lUSER.size(), 1u);
    EXPECT_EQ(dice.lWINPART[0].lUSER[0].szID, "w");
  }
  {
    // A re-entry with empty lists: step byte, two times, the money pair, two zero counts.
    Bytes b{12};
    // The pair 0, 31 is read back as game index 31, and the last two zeros are the counts of the
    // two lists.
    for (std::int32_t v : {1500, 900, 0, 31, 0, 0}) Append32(b, v);
    auto h = Body(b);
    R_42_GAMESTATE state(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(b.size(), 1u + 4 * 6);
    EXPECT_EQ(state.nSTEP, 12);
    EXPECT_EQ(state.nRESTTIME, 900);
    EXPECT_EQ(state.stGAME_IDX.ToInt64(), 31);
    EXPECT_TRUE(state.lUSERSTATE.empty());
    EXPECT_TRUE(state.lPART.empty());
  }
  {
    Bytes b;
    Append32(b, 4);
    AppendText(b, "late");
    auto h = Body(b);
    R_42_ERROR error(h);
    EXPECT_EQ(error.nERROR_TYPE, 4);
    EXPECT_EQ(error.szMSG, "late");
  }
}

TEST(AnimalDiceWire, GameIndexAboveThirtyOneBitsIsCutWhereStored) {
  struct Case {
    std::int64_t wire;
    std::int32_t stored;
  };
  // 2147483648 turns into the lowest 32-bit value, and 4294967301 keeps only its low part, 5. Two
  // different wire indexes can therefore end up equal once stored.
  const Case cases[] = {
      {77, 77},
      {2147483647LL, 2147483647},
      {2147483648LL, -2147483647 - 1},
      {4294967296LL + 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wire);
    EXPECT_EQ(AnimalDice::GameIndex32(stINT64::FromInt64(c.wire)), c.stored);
  }
}

TEST(AnimalDiceWire, CountsAreBoundedByTheBytesLeft) {
  Bytes manyRounds;
  Append32(manyRounds, 0);  // no percentages
  // A round takes 8 bytes of index, 3 of dice and 8 of money, 19 in all. Three would need 57, so
  // the read must fail as a whole and not return the one complete round.
  Append32(manyRounds, 3);  // three rounds claimed, one follows
  for (std::int32_t v : {0, 1}) Append32(manyRounds, v);
  manyRounds.insert(manyRounds.end(), {1, 2, 3});
  for (std::int32_t v : {0, 0}) Append32(manyRounds, v);
  auto h = Body(manyRounds);
  EXPECT_FALSE(wire::TryRead<R_42_HISTORY>(h).has_value());
  Bytes hugeBets;
  AppendText(hugeBets, "n");
  // The count claims 2147483647 bets while no byte follows it.
  Append32(hugeBets, 0x7FFFFFFF);
  auto h2 = Body(hugeBets);
  EXPECT_FALSE(wire::TryRead<R_42_BET>(h2).has_value());
}

// Places, bets, outcomes and buttons bounded by what the table shows.
TEST(AnimalDiceWire, ListsPastWhatTheTableShowsAreRefused) {
  // The message limit and the chip spawner's limit are separate constants; this stops the build
  // when only one of them is changed.
  static_assert(kAnimalDiceChipsOnPlace == ADChipSpawner::kMaxChipsOnPlace);
  using testsupport::ExpectListCap;
  ExpectListCap<R_42_HISTORY>("lPER", kAnimalDicePlaces, [](auto& m, int n) { m.lPER.resize(n); });
  ExpectListCap<R_42_BETLIST>("lLIST", kAnimalDiceBets, [](auto& m, int n) { m.lLIST.resize(n); });
  ExpectListCap<R_42_BET>("lBET", kAnimalDiceBets, [](auto& m, int n) { m.lBET.resize(n); });
  // Room for one entry per place and seat, so the limit follows from the two table constants.
  ExpectListCap<R_42_RESULT>("lWINLOSE", kAnimalDicePlaces * kAnimalDiceSeats, [](auto& m, int n) { m.lWINLOSE.resize(n); });
  ExpectListCap<R_42_BETBTN>("lBTNS", kRoomButtons, [](auto& m, int n) { m.lBTNS.resize(n); });
}

}  // namespace
