// The mini-game messages of the lobby family: the generated round trip over
// every class, the layout tables, requests and replies byte for byte, the
// widths that differ between records, and bodies that claim more than they hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "minigames/MiniGameMessages.h"
#include "minigames/highlow/HighLowMessages.h"
#include "minigames/snail/SnailMessages.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WireLayout.h"
#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"

namespace {

using testsupport::Append32;
using testsupport::AppendText;
using testsupport::Body;
using testsupport::Bytes;
using wiretest::RecordingSender;

// The braces give each class its own scope, so the trace ends with that class and a failure names
// only the class it belongs to.
#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(MiniGameWire, EveryClassOfTheThreeFamiliesRoundTrips) {
  // Each list macro applies its argument to every class it holds, so a class added to a list is
  // tested here without a change to this test.
  WIRE_MINIGAME_REPLIES(ROUND_TRIP_) WIRE_MINIGAME_RECORDS(ROUND_TRIP_) WIRE_MINIGAME_REQUESTS(ROUND_TRIP_)
  WIRE_HIGHLOW_REPLIES(ROUND_TRIP_) WIRE_HIGHLOW_RECORDS(ROUND_TRIP_) WIRE_HIGHLOW_REQUESTS(ROUND_TRIP_)
  WIRE_SNAIL_REPLIES(ROUND_TRIP_) WIRE_SNAIL_RECORDS(ROUND_TRIP_) WIRE_SNAIL_REQUESTS(ROUND_TRIP_)
}

TEST(MiniGameWire, EveryClassMatchesItsLayoutTable) {
  testsupport::LayoutCatalogue code;
// The macro carries its own semicolon, because the lists below follow one another with no
// separator.
#define LAYOUT_ADD_(C) code.Add<C>();
  WIRE_MINIGAME_REPLIES(LAYOUT_ADD_) WIRE_MINIGAME_RECORDS(LAYOUT_ADD_) WIRE_MINIGAME_REQUESTS(LAYOUT_ADD_)
  WIRE_HIGHLOW_REPLIES(LAYOUT_ADD_) WIRE_HIGHLOW_RECORDS(LAYOUT_ADD_) WIRE_HIGHLOW_REQUESTS(LAYOUT_ADD_)
  WIRE_SNAIL_REPLIES(LAYOUT_ADD_) WIRE_SNAIL_RECORDS(LAYOUT_ADD_) WIRE_SNAIL_REQUESTS(LAYOUT_ADD_)
#undef LAYOUT_ADD_
  testsupport::ExpectLayoutsMatch(
      code, testsupport::ReadLayoutDirectory(std::string(CASINO_SOURCE_DIR) + "/tests/minigames/layout"));
}

TEST(MiniGameWire, IdsNameTheMessages) {
  const struct {
    std::int32_t id;
    const char* name;
  } cases[] = {{601, "R_00_MINIGAMELIST"}, {609, "R_00_MINI_BET_RESULT_HIS"}, {611, "R_00_DS_SEC"},
               {625, "R_00_DS_OTHERBET"},  {630, "R_00_SR_SEC"},              {643, "R_00_SR_OTHERBET"},
               {610, ""},                  {626, ""},                         {629, ""}};
  for (const auto& c : cases) EXPECT_EQ(wire::NameOfId<PK>(c.id), c.name) << c.id;
}

TEST(MiniGameWire, RequestsGoOutByteForByte) {
  // Requests sent on the main link are collected in the order of the send calls, so the indexes 0
  // to 4 below follow the five calls.
  RecordingSender main(Link::Main);
  S_00_REQ_OPENMINIGAME open;
  open.szGAMECODE = MiniGameCode::Snail;
  ASSERT_TRUE(open.send());
  S_00_REQ_MINI_CHAT chat;
  chat.szGAMECODE = MiniGameCode::HighLow;
  chat.szMESSAGE = "hi";
  ASSERT_TRUE(chat.send());
  S_00_REQ_DS_BET bet;
  bet.stBET.nBETPOS = 2;
  bet.stBET.stBETMONEY = st00_INT64::FromInt64(1000);
  ASSERT_TRUE(bet.send());
  S_00_REQ_DS_BET big;
  big.stBET.nBETPOS = 1;
  big.stBET.stBETMONEY = st00_INT64::FromInt64(250'000'000);
  ASSERT_TRUE(big.send());
  S_00_REQ_SR_HISTORY history;
  history.szGAMECODE = MiniGameCode::Snail;
  ASSERT_TRUE(history.send());

  ASSERT_EQ(main.sent.size(), 5u);
  EXPECT_EQ(main.sent[0].id, 602);
  // Each body opens with a four-byte sequence number, low byte first. It rises by one per request
  // whatever the class: D1 here, D2 for the chat, D5 for the fifth request. The text that follows
  // is a two-byte length and its characters.
  EXPECT_EQ(main.sent[0].body, (Bytes{0xD1, 0x5A, 0x02, 0x00, 0x02, 0x00, 0x35, 0x32}));
  EXPECT_EQ(main.sent[1].id, 604);
  EXPECT_EQ(main.sent[1].body, (Bytes{0xD2, 0x5A, 0x02, 0x00, 0x02, 0x00, '5', '1', 0x02, 0x00, 'h', 'i'}));
  EXPECT_EQ(main.sent[2].id, 621);
  Bytes want{0xD3, 0x5A, 0x02, 0x00};
  Append32(want, 0);  // nORDER
  want.push_back(2);  // high
  // An empty text still takes its two length bytes. The whole body is 4 + 4 + 1 + 2 + 2 + 16 = 29
  // bytes, the last 16 being two money values of two halves each.
  AppendText(want, "");
  AppendText(want, "");
  Append32(want, 0);
  Append32(want, 1000);
  Append32(want, 0);
  Append32(want, 0);
  EXPECT_EQ(main.sent[2].body, want);
  EXPECT_EQ(want.size(), 29u);
  // 250,000,000 travels as nHI 2, nLO 50,000,000.
  Bytes halves(main.sent[3].body.begin() + 13, main.sent[3].body.begin() + 21);
  // The stake starts at offset 13: four bytes of sequence, four of nORDER, one of position and two
  // empty texts of two bytes each. Its eight bytes are the high half and then the low half.
  Bytes wantHalves;
  Append32(wantHalves, 2);
  Append32(wantHalves, 50'000'000);
  EXPECT_EQ(halves, wantHalves);
  EXPECT_EQ(main.sent[4].id, 634);
  // The four zero bytes at the end are the lengths of two empty texts.
  EXPECT_EQ(main.sent[4].body, (Bytes{0xD5, 0x5A, 0x02, 0x00, 0x02, 0x00, '5', '2', 0x00, 0x00, 0x00, 0x00}));
}

TEST(MiniGameWire, RepliesReadTheServersBytes) {
  {
    auto h = Body({0x02, 0x00, 0x35, 0x31, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    R_00_MINI_STEP step(h);
    // Nothing may be left over. A field read too narrow would leave bytes behind even where the
    // values checked below happen to be right.
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(step.szGAMECODE, "51");
    EXPECT_EQ(step.nSTEP, 5);
  }
  {
    // The game number comes as two halves, 0 and 12. The dice 6, 4, 1 and the score 11 take one
    // byte each.
    auto h = Body({0x00, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x06, 0x04, 0x01, 0x0B, 0x02, 0x00, 0x00, 0x00,
                   0x00});
    R_00_DS_RESULT_DICE dice(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(dice.stGAME_IDX.ToInt64(), 12);
    EXPECT_EQ(dice.nDICE1, 6);
    EXPECT_EQ(dice.nDICE2, 4);
    EXPECT_EQ(dice.nDICE3, 1);
    EXPECT_EQ(dice.nSCORE, 11);
    EXPECT_EQ(dice.nWINTYPE, 2);
  }
  {
    auto h = Body({0x00, 0x00, 0x00, 0x00});
    R_00_MINIGAMELIST list(h);
    EXPECT_TRUE(list.lLIST.empty());
  }
  {
    Bytes b;
    AppendText(b, "51");
    Append32(b, 1);
    // The high half counts hundreds of millions, so 1 and 5 make 100,000,005. A reader that
    // dropped or swapped the halves would get another number.
    Append32(b, 1);  // stGAME_IDX
    Append32(b, 5);
    AppendText(b, "12:00");
    b.push_back(2);
    Append32(b, 1);  // stRESULT_MONEY: 100,000,005
    Append32(b, 5);
    auto h = Body(b);
    R_00_MINI_BET_RESULT_HIS his(h);
    ASSERT_EQ(his.lHIS.size(), 1u);
    EXPECT_EQ(his.lHIS[0].stGAME_IDX.ToInt64(), 100'000'005);
    EXPECT_EQ(his.lHIS[0].stRESULT_MONEY.ToInt64(), 100'000'005);
    EXPECT_EQ(his.lHIS[0].nWINTYPE, 2);
  }
}

// A reader that used one width for nORDER, nSNAIL or the arrival bytes would
// misread every field after them.
TEST(MiniGameWire, SnailRecordsKeepTheirOwnWidths) {
  Bytes b;
  Append32(b, 0);  // stGAME_IDX
  Append32(b, 77);
  for (int snail = 0; snail < 3; ++snail) {
    Append32(b, snail == 2 ? 0 : 1);  // the yellow snail has no segment
    if (snail == 2) break;
    b.push_back(static_cast<std::uint8_t>(1 + snail));  // nORDER, one byte
    Append32(b, 9000);
    Append32(b, 1500);
    // The range differs per snail, 40 for red and 41 for blue, so lists read in the wrong order
    // would be noticed.
    Append32(b, 40 + snail);
    b.push_back(1);  // nEVENT
  }
  b.push_back(4);  // nWINNER
  Append32(b, 3);
  auto h = Body(b);
  R_00_SR_RACE_INFO race(h);
  EXPECT_EQ(h[0].GetDataSize(), 0);
  EXPECT_EQ(race.stGAME_IDX.ToInt64(), 77);
  ASSERT_EQ(race.lSNAIL_RED.size(), 1u);
  ASSERT_EQ(race.lSNAIL_BLUE.size(), 1u);
  EXPECT_TRUE(race.lSNAIL_YELLOW.empty());
  EXPECT_EQ(race.lSNAIL_BLUE[0].nORDER, 2);
  EXPECT_EQ(race.lSNAIL_BLUE[0].nTRAVELRANGE, 41);
  EXPECT_EQ(race.lSNAIL_BLUE[0].nEVENT, 1);
  EXPECT_EQ(race.nWINNER, 4);
  EXPECT_EQ(race.nRACE_PAST_SEC, 3);

  Bytes r;
  AppendText(r, "");
  AppendText(r, "me");
  Append32(r, 1);
  AppendText(r, "10:20:30");
  Append32(r, 0);
  Append32(r, 500);
  Append32(r, 0);
  Append32(r, 9000);
  Append32(r, 1);
  Append32(r, 5);  // nSNAIL, four bytes here
  Append32(r, 0);
  Append32(r, 500);
  Append32(r, 1);
  auto hr = Body(r);
  R_00_SR_RESULT_MONEY money(hr);
  EXPECT_EQ(hr[0].GetDataSize(), 0);
  ASSERT_EQ(money.lBETSNAIL.size(), 1u);
  EXPECT_EQ(money.lBETSNAIL[0].nSNAIL, 5);
  EXPECT_EQ(money.lBETSNAIL[0].stRESULTMONEY.ToInt64(), 500);
  EXPECT_EQ(money.lBETSNAIL[0].nWINLOSE, 1);
  EXPECT_EQ(money.stHAVEMONEY.ToInt64(), 9000);
}

TEST(MiniGameWire, ShortBodiesReadAsZerosAndOversizedCountsAreAbandoned) {
  {
    // A body that merely ends early is accepted: the fields present keep their values and the
    // missing ones read as zero.
    auto h = Body({0x02, 0x00, 0x35, 0x32});  // the step and the time are missing
    R_00_MINI_STEP step(h);
    EXPECT_EQ(step.szGAMECODE, "52");
    EXPECT_EQ(step.nSTEP, 0);
  }
  {
    Bytes b;
    Append32(b, 1000);  // a thousand mini-games in four bytes
    AppendText(b, "51");
    auto h = Body(b);
    // A count is treated differently from a missing field. When the body cannot hold that many
    // records the whole message is given up, so no partly filled list reaches a handler.
    EXPECT_FALSE(wire::TryRead<R_00_MINIGAMELIST>(h).has_value());
  }
  {
    Bytes b;
    Append32(b, 0);
    Append32(b, 1);
    // This is the largest count a signed 32-bit field can hold. A reader that sized its list from
    // it would ask for memory for two billion segments.
    Append32(b, 0x7FFFFFFF);  // the red snail's count
    auto h = Body(b);
    EXPECT_FALSE(wire::TryRead<R_00_SR_RACE_INFO>(h).has_value());
  }
  {
    Bytes b;
    Append32(b, 50);
    auto h = Body(b);
    EXPECT_FALSE(wire::TryRead<R_00_DS_OTHERBET>(h).has_value());
  }
}

}  // namespace
