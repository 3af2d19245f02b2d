// The Gin Rummy family 43: byte-exact requests and replies, the generated
// round trip over every class, the layout table, and bodies that claim more
// than they hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "games/gin/GinMessages.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WireListCap.h"
#include "tests/support/WireLayout.h"
#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"

namespace {

using testsupport::Append32;
using testsupport::AppendUser;
using testsupport::Body;
using testsupport::Bytes;
using wiretest::RecordingSender;

// A card takes four bytes on the wire: number, type, index, and a last byte that the reader stores
// in nHIGHLIGHT. Each argument is cut to eight bits, so a value above 255 would wrap without an
// error.
void AppendCard(Bytes& b, int no, int type, int idx, int point) { b.insert(b.end(), {std::uint8_t(no), std::uint8_t(type), std::uint8_t(idx), std::uint8_t(point)}); }

// A score is six bytes: two one-byte counts, then the points as a 32-bit number, low byte first. A
// score of 23 ends in 17 00 00 00.
void AppendScore(Bytes& b, int runs, int sets, int score) {
  b.push_back(static_cast<std::uint8_t>(runs));
  b.push_back(static_cast<std::uint8_t>(sets));
  Append32(b, score);
}

// get() writes the object into the buffer, and the bytes are copied out before the local buffer
// dies. The check is an EXPECT because gtest's ASSERT macros return without a value and so can't
// be used in a function that returns one.
template <class T>
Bytes Written(T& object) {
  ByteBuffer buffer;
  EXPECT_TRUE(object.get(buffer));
  auto span = buffer.written();
  return {span.begin(), span.end()};
}

// The braces give each class its own scope, so its trace is gone before the next class starts and
// a failure names just the class it came from.
#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(GinWire, EveryReplyRecordAndRequestRoundTrips) {
  WIRE_GIN_REPLIES(ROUND_TRIP_)
  WIRE_GIN_RECORDS(ROUND_TRIP_)
  WIRE_GIN_REQUESTS(ROUND_TRIP_)
}

TEST(GinWire, EveryClassMatchesItsLayoutTable) {
  testsupport::LayoutCatalogue code;
// The message lists take a macro and apply it to every class name they hold, so this one is
// defined just for the three expansions below and dropped right after them.
#define LAYOUT_ADD_(C) code.Add<C>();
  WIRE_GIN_REPLIES(LAYOUT_ADD_) WIRE_GIN_REQUESTS(LAYOUT_ADD_) WIRE_GIN_RECORDS(LAYOUT_ADD_)
#undef LAYOUT_ADD_
  testsupport::ExpectLayoutsMatch(
      code, testsupport::ReadLayoutDirectory(std::string(CASINO_SOURCE_DIR) + "/tests/games/gin/layout"));
}

TEST(GinWire, IdsNameTheMessages) {
  struct Case {
    std::int32_t id;
    const char* name;
  };
  // An id without a message, such as 430205 between two that have one, gives an empty name.
  for (const Case& c : {Case{430201, "R_43_GAMESTART"}, Case{430204, "R_43_DIVIDE"}, Case{430205, ""},
                        Case{430206, "R_43_FIRST_DROPCARD"}, Case{430209, "S_43_ACTION_RECCARD"},
                        Case{430217, "R_43_ACTION_ERROR"}, Case{430229, "S_43_REQ_CARDMOVE"},
                        Case{430231, "R_43_GROUP"}}) {
    EXPECT_EQ(wire::NameOfId<GINRUMMY_PK>(c.id), c.name) << c.id;
  }
  EXPECT_EQ(static_cast<int>(GINRUMMY_PK::PACKET_MAX), R_43_GROUP::kId);  // a bound of no use, not a message
}

// Each request starts with a four-byte stamp, low byte first, that goes up by one per send: D1 5A
// 02 00, then D2, up to D5 for the fifth. The expected bytes therefore depend on the order of the
// sends, and a request added in the middle shifts all the later stamps.
TEST(GinWire, RequestsGoOutByteForByte) {
  RecordingSender room(Link::Room);
  S_43_ACTION_FINISH finish;
  finish.nBTN_IDX = 28;  // knock; the card stays zero
  ASSERT_TRUE(finish.send());

  S_43_ACTION_RECCARD take;
  take.nBTN_IDX = 25;
  take.nTO = 11;
  ASSERT_TRUE(take.send());

  S_43_REQ_CARDMOVE move;
  move.nMOD = 1;
  move.stCARD = stCARD{};
  move.stCARD.nNO = 13;
  move.stCARD.nTYPE = 4;
  move.stCARD.nIDX = 51;
  move.stCARD.nHIGHLIGHT = 10;
  move.nFROM = 2;
  move.nTO = 9;
  ASSERT_TRUE(move.send());

  // The fields are set in a different order from the one they are written in: on the wire the
  // group's cards come between nGROUP_NO and nTYPE.
  S_43_ACTION_MOD_END end;
  st43_GROUP& run = end.lGROUPS.emplace_back();
  run.nGROUP_NO = 2;
  run.nTYPE = 1;
  run.nSTATE = 5;
  for (int no : {4, 5, 6}) {
    stCARD& card = run.lCARDS.emplace_back();
    card.nNO = no;
    card.nTYPE = 1;
    card.nIDX = no;
    card.nHIGHLIGHT = no;
  }
  ASSERT_TRUE(end.send());

  S_43_REQ_DROPLIST list;
  ASSERT_TRUE(list.send());

  // This has to be an ASSERT, since the lines below index the list up to 4.
  ASSERT_EQ(room.sent.size(), 5u);
  EXPECT_EQ(room.sent[0].id, 430211);
  // After the stamp come the four zero bytes of the unset card, then the button number.
  EXPECT_EQ(room.sent[0].body, (Bytes{0xD1, 0x5A, 0x02, 0x00, 0, 0, 0, 0, 28}));
  EXPECT_EQ(room.sent[1].id, 430209);
  EXPECT_EQ(room.sent[1].body, (Bytes{0xD2, 0x5A, 0x02, 0x00, 25, 11}));  // the next sequence number
  EXPECT_EQ(room.sent[2].id, 430229);
  EXPECT_EQ(room.sent[2].body, (Bytes{0xD3, 0x5A, 0x02, 0x00, 1, 13, 4, 51, 10, 2, 9}));
  // The expected body holds one group: number 2, a 32-bit count of 3, three cards of four bytes,
  // then type 1 and state 5. With the stamp and the group count that makes 27 bytes.
  Bytes group{0xD4, 0x5A, 0x02, 0x00};
  Append32(group, 1);
  group.push_back(2);
  Append32(group, 3);
  for (int no : {4, 5, 6}) AppendCard(group, no, 1, no, no);
  group.insert(group.end(), {1, 5});
  EXPECT_EQ(room.sent[3].id, 430212);
  EXPECT_EQ(room.sent[3].body, group);
  EXPECT_EQ(room.sent[4].id, 430216);
  EXPECT_EQ(room.sent[4].body, (Bytes{0xD5, 0x5A, 0x02, 0x00}));  // the stamp alone
}

TEST(GinWire, ATakenCardReadsAndWritesItsTwentyThreeBytes) {
  // The 23 bytes split into step (1), time (4), user (3), take type (1), card (4), score (6) and
  // deck count (4). The time is 20 03 00 00, which is 0x320 or 800.
  const Bytes wire{0x11, 0x20, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x0C, 0x03, 0x07,
                   0x0A, 0x01, 0x00, 0x17, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00};
  auto h = Body(wire);
  R_43_REC_CARD rec(h);
  // Zero bytes left shows that the reader took the whole body. A field read too narrow would leave
  // some over, even if the fields before it were right.
  EXPECT_EQ(h[0].GetDataSize(), 0);
  EXPECT_EQ(rec.nSTEP, 17);
  EXPECT_EQ(rec.nTIME, 800);
  EXPECT_EQ(rec.stUSER.nSERIAL, 0);
  EXPECT_EQ(rec.stUSER.szID, "");
  EXPECT_EQ(rec.nRECTYPE, 2);
  EXPECT_EQ(rec.stCARD.nNO, 12);
  EXPECT_EQ(rec.stCARD.nTYPE, 3);
  EXPECT_EQ(rec.stCARD.nIDX, 7);
  EXPECT_EQ(rec.stCARD.nHIGHLIGHT, 10);
  EXPECT_EQ(rec.stSCR.nRUNS_CNT, 1);
  EXPECT_EQ(rec.stSCR.nSET_CNT, 0);
  EXPECT_EQ(rec.stSCR.nSCORE, 23);
  EXPECT_EQ(rec.nDECKCOUNT, 30);
  EXPECT_EQ(Written(rec), wire);
}

TEST(GinWire, TheBonusIsOneByteInAResultAndFourInAnOpenedHand) {
  st43_WINLOSE win;
  win.nSP_POINT = 25;
  Bytes winWant;
  AppendUser(winWant, 0, "");
  winWant.push_back(0);                 // nWINLOSE
  // Three amounts of two 32-bit words each, which gives the six zeros.
  for (int i = 0; i < 6; ++i) Append32(winWant, 0);  // result money, held money and change
  winWant.push_back(0);                 // nFINISHTYPE
  winWant.push_back(25);
  EXPECT_EQ(Written(win), winWant);

  st43_OPENDATA open;
  open.nSP_POINT = 25;
  Bytes openWant;
  AppendUser(openWant, 0, "");
  Append32(openWant, 0);  // no groups
  openWant.push_back(0);
  AppendScore(openWant, 0, 0, 0);
  openWant.push_back(0);
  // The same field name as in the result above, but here 25 takes four bytes. Sharing one reader
  // for both structs would shift whatever follows.
  Append32(openWant, 25);
  EXPECT_EQ(Written(open), openWant);
}

TEST(GinWire, RepliesReadTheServersBytes) {
  {
    // No groups: the score and the buttons still follow the count.
    Bytes b;
    Append32(b, 0);
    AppendScore(b, 0, 1, 41);
    Append32(b, 1);
    b.insert(b.end(), {23, 1});
    testsupport::AppendText(b, "");
    Append32(b, 0);
    Append32(b, 0);
    b.push_back(0);
    auto h = Body(b);
    R_43_GROUP group(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_TRUE(group.lGROUPS.empty());
    EXPECT_EQ(group.stSCR.nSET_CNT, 1);
    EXPECT_EQ(group.stSCR.nSCORE, 41);
    ASSERT_EQ(group.lBTNS.size(), 1u);
    EXPECT_EQ(group.lBTNS[0].nINDEX, 23);
    EXPECT_EQ(group.lBTNS[0].nSTATE, 1);
  }
  {
    // A result: the byte bonus, then the point total after the list.
    Bytes b{30};
    // The braces above make one byte of value 30, not thirty bytes. Of the eight numbers that
    // follow it, the last, 1000, is read as nT_COIN_MOVE.
    for (int t : {9000, 1500, 0, 800, 600, 400, 0, 1000}) Append32(b, t);
    Append32(b, 1);
    AppendUser(b, 1, "rival");
    b.push_back(2);
    Append32(b, 0);
    Append32(b, 2500);
    // An amount is sent as two words, the high one first, and the high word counts units of
    // 100,000,000.
    Append32(b, 1);  // held: 100,000,000 + 7
    Append32(b, 7);
    Append32(b, 0);
    Append32(b, 2500);
    // The first two bytes, finish type and bonus, still belong to the list entry. Only 42 lies
    // outside it.
    b.insert(b.end(), {3, 25, 42});
    auto h = Body(b);
    R_43_RESULT result(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(result.nT_COIN_MOVE, 1000);
    ASSERT_EQ(result.lWINLOSE.size(), 1u);
    EXPECT_EQ(result.lWINLOSE[0].stUSER.szID, "rival");
    EXPECT_EQ(result.lWINLOSE[0].stRESULTMONEY.ToInt64(), 2500);
    EXPECT_EQ(result.lWINLOSE[0].stHAVEMONEY.stHAVEMONEY.ToInt64(), 100000007);
    EXPECT_EQ(result.lWINLOSE[0].nFINISHTYPE, 3);
    EXPECT_EQ(result.lWINLOSE[0].nSP_POINT, 25);
    EXPECT_EQ(result.nRESULTPOINT, 42);
  }
  {
    // A refusal carries its text between two 32-bit numbers.
    Bytes b;
    Append32(b, 4);
    testsupport::AppendText(b, "late");
    Append32(b, 9);
    auto h = Body(b);
    R_43_ACTION_ERROR error(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(error.nERROR_TYPE, 4);
    EXPECT_EQ(error.szMSG, "late");
    EXPECT_EQ(error.nREQ_NO, 9);
  }
}

TEST(GinWire, CountsAreBoundedByTheBytesLeft) {
  Bytes twoGroups;
  // Even an empty group needs seven bytes: number, 32-bit count, type and state. Four of them need
  // 28, and only 21 bytes follow this count.
  Append32(twoGroups, 4);  // four groups claimed, one present
  twoGroups.push_back(1);
  Append32(twoGroups, 1);
  AppendCard(twoGroups, 3, 1, 3, 3);
  twoGroups.insert(twoGroups.end(), {1, 5});
  AppendScore(twoGroups, 0, 0, 3);
  Append32(twoGroups, 0);
  Bytes hugeCards;
  Append32(hugeCards, 1);
  hugeCards.push_back(1);
  // At four bytes a card this count would overflow a 32-bit size, so it also covers a bound worked
  // out by multiplying.
  Append32(hugeCards, 0x7FFFFFFF);  // more cards than any body holds
  hugeCards.insert(hugeCards.end(), {1, 5});
  AppendScore(hugeCards, 0, 0, 0);
  Append32(hugeCards, 0);
  for (const Bytes& body : {twoGroups, hugeCards}) {
    auto h = Body(body);
    EXPECT_FALSE(wire::TryRead<R_43_GROUP>(h).has_value());
  }

  Bytes deal{6};
  Append32(deal, 0);
  Append32(deal, 500);
  Append32(deal, 3);  // three seats dealt to, one seat's bytes follow
  AppendUser(deal, 0, "me");
  for (int t : {300, 50, 400}) Append32(deal, t);
  Append32(deal, 0);
  Append32(deal, 31);
  auto h = Body(deal);
  EXPECT_FALSE(wire::TryRead<R_43_DIVIDE>(h).has_value());

  // A negative count reads as an empty list.
  Bytes negative;
  // Unlike a count that is too large, a negative one is not refused: the read succeeds and the
  // list is empty.
  Append32(negative, -5);
  auto n = Body(negative);
  auto list = wire::TryRead<R_43_CARD_DROPLIST>(n);
  ASSERT_TRUE(list.has_value());
  EXPECT_TRUE(list->lCARDS.empty());
}

// Groups bounded by the hand, buttons by the button numbers.
TEST(GinWire, GroupAndButtonListsPastWhatTheTableHoldsAreRefused) {
  using testsupport::ExpectListCap;
  // The lambda sets the list to the length the helper asks for, so the same check serves lists of
  // different element types.
  ExpectListCap<S_43_ACTION_MOD_END>("lGROUPS", kGinHandCards, [](auto& m, int n) { m.lGROUPS.resize(n); });
  ExpectListCap<R_43_TURN_REC>("lBTNS", kRoomButtons, [](auto& m, int n) { m.lBTNS.resize(n); });
  ExpectListCap<R_43_GROUP>("lBTNS", kRoomButtons, [](auto& m, int n) { m.lBTNS.resize(n); });
}

}  // namespace
