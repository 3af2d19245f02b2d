// The Capsa Banting family 41: byte-exact requests and replies, the generated
// round trip over every class, the layout table, and bodies that claim more
// than they hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/banting/BantingMessages.h"
#include "tests/support/WireLayout.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WireListCap.h"
#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"

namespace {

using testsupport::Bytes;
using wiretest::RecordingSender;

using testsupport::Append32;
using testsupport::AppendUser;
using testsupport::Body;
void AppendTime(Bytes& b, int key, std::int32_t ms) {
  b.push_back(static_cast<std::uint8_t>(key));
  Append32(b, ms);
}
void AppendCard(Bytes& b, int no, int type, int idx) { b.insert(b.end(), {static_cast<std::uint8_t>(no), static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(idx), 0}); }

stCARD Card(int no, int type, int idx) {
  stCARD c;
  c.nNO = no;
  c.nTYPE = type;
  c.nIDX = idx;
  return c;
}

#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(BantingWire, EveryReplyRecordAndRequestRoundTrips) {
  WIRE_BANTING_REPLIES(ROUND_TRIP_)
  WIRE_BANTING_RECORDS(ROUND_TRIP_)
  WIRE_BANTING_REQUESTS(ROUND_TRIP_)
}

TEST(BantingWire, EveryClassMatchesItsLayoutTable) {
  testsupport::LayoutCatalogue code;
#define LAYOUT_ADD_(C) code.Add<C>();
  WIRE_BANTING_REPLIES(LAYOUT_ADD_) WIRE_BANTING_REQUESTS(LAYOUT_ADD_) WIRE_BANTING_RECORDS(LAYOUT_ADD_)
#undef LAYOUT_ADD_
  testsupport::ExpectLayoutsMatch(
      code, testsupport::ReadLayoutDirectory(std::string(CASINO_SOURCE_DIR) + "/tests/games/banting/layout"));
}

TEST(BantingWire, IdsNameTheirMessages) {
  EXPECT_EQ(wire::NameOfId<BANTING_PK>(410201), "R_41_CHOICE_SUN");
  EXPECT_EQ(wire::NameOfId<BANTING_PK>(410219), "R_41_VIEW_CARDCNT");  // not PACKET_MAX
  EXPECT_EQ(wire::NameOfId<BANTING_PK>(410222), "R_41_SYSTEMJACKPOT");
  EXPECT_EQ(static_cast<int>(BANTING_PK::PACKET_MAX), 410219);
  EXPECT_EQ(S_41_REQ_AUTOPASSSET::kId, 410216);
  EXPECT_EQ(static_cast<int>(Banting::E_GAMESTEP::_STEP_MAX), 39);
  EXPECT_EQ(static_cast<int>(Banting::E_GAMESTEP::IS_GAMEEND_WAIT), 28);
  EXPECT_EQ(static_cast<int>(Banting::E_TIME::VIEW_CARDCOUNT), 28);
  EXPECT_EQ(static_cast<int>(Banting::E_TIME::CARDOPEN_MOVE), 43);
  EXPECT_EQ(static_cast<int>(Banting::E_TIME::MAX_TIME), 65);
}

TEST(BantingWire, RequestsGoOutByteForByte) {
  RecordingSender room(Link::Room);

  S_41_CARDREG reg;
  reg.stREG.stUSER.nSERIAL = 2;
  reg.stREG.stUSER.szID = "Al";
  reg.stREG.AddHandCard(Card(9, 1, 3));
  reg.stREG.AddHandCard(Card(9, 4, 7));
  reg.stREG.nPATTERN = static_cast<int>(Banting::E_PATTERN::PT_PAIR);
  ASSERT_TRUE(reg.send());

  // An ace the hand holds high goes out as 1; the hand's record keeps 14.
  const stCARD highAce = Card(14, 3, 11);
  S_41_CARDREG ace;
  ace.stREG.AddHandCard(highAce);
  ace.stREG.nPATTERN = 300;  // a byte field keeps its low 8 bits
  ASSERT_TRUE(ace.send());
  EXPECT_EQ(highAce.nNO, 14);

  S_41_CHOICE_CARD choice;
  choice.nCHOICE = 4;
  ASSERT_TRUE(choice.send());
  S_41_GAMEPASS pass;
  ASSERT_TRUE(pass.send());
  S_41_VIEW_CARDCNT view;
  ASSERT_TRUE(view.send());

  ASSERT_EQ(room.sent.size(), 5u);
  EXPECT_EQ(room.sent[0].id, 410206);
  Bytes want{0xD1, 0x5A, 0x02, 0x00};  // the counter, 154321
  const Bytes reg_body{0x02, 0x02, 0x00, 0x41, 0x6C, 0x02, 0x00, 0x00, 0x00, 0x09,
                       0x01, 0x03, 0x00, 0x09, 0x04, 0x07, 0x00, 0x02};
  want.insert(want.end(), reg_body.begin(), reg_body.end());
  EXPECT_EQ(room.sent[0].body, want);
  EXPECT_EQ(room.sent[1].body,
            (Bytes{0xD2, 0x5A, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 1, 3, 11, 0, 300 & 0xFF}));
  EXPECT_EQ(room.sent[2].id, 410202);
  EXPECT_EQ(room.sent[2].body, (Bytes{0xD3, 0x5A, 0x02, 0x00, 0x04}));
  EXPECT_EQ(room.sent[3].id, 410209);
  EXPECT_EQ(room.sent[3].body, (Bytes{0xD4, 0x5A, 0x02, 0x00}));
  EXPECT_EQ(room.sent[4].id, 410218);
  EXPECT_EQ(room.sent[4].body, (Bytes{0xD5, 0x5A, 0x02, 0x00}));
}

TEST(BantingWire, RepliesReadTheServersBytes) {
  {
    auto h = Body({0x13, 0x01, 0x02, 0x00, 0x42, 0x6F, 0x30, 0x75, 0x00, 0x00});
    R_41_CURRENTTURN turn(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(turn.nSTEP, 19);
    EXPECT_EQ(turn.stUSER.nSERIAL, 1);
    EXPECT_EQ(turn.stUSER.szID, "Bo");
    EXPECT_EQ(turn.nTIME, 30000);
  }
  {
    Bytes b{19};
    Append32(b, 15000);
    Append32(b, 2);
    AppendTime(b, 34, 400);
    AppendTime(b, 33, 250);
    AppendUser(b, 3, "cy");
    Append32(b, 1);
    AppendCard(b, 2, 4, 51);
    b.push_back(1);    // nPATTERN
    b.push_back(105);  // nANI_IDX: animation 5, the round's last registration
    b.push_back(1);    // nNO2DOWN
    auto h = Body(b);
    R_41_CARDREG reg(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    ASSERT_EQ(reg.lANITIME.size(), 2u);
    EXPECT_EQ(reg.lANITIME[1].nINDEX, static_cast<int>(Banting::E_TIME::REG_CARD_DOWN));
    EXPECT_EQ(reg.stREG.stUSER.szID, "cy");
    ASSERT_EQ(reg.stREG.lCARDS.size(), 1u);
    EXPECT_EQ(reg.stREG.lCARDS[0].nIDX, 51);
    EXPECT_TRUE(reg.EndsRound());
    EXPECT_EQ(reg.RegAni(), 5);
    EXPECT_EQ(reg.nNO2DOWN, 1);
    R_41_CARDREG plain;
    plain.nANI_IDX = 5;
    EXPECT_FALSE(plain.EndsRound());
    EXPECT_EQ(plain.RegAni(), 5);
  }
  {
    // Empty lists: the next field follows the count at once; the two money
    // widths (8 bytes in the snapshot, 16 in a result).
    Bytes b{9};
    Append32(b, 1200);
    AppendUser(b, 255, "");
    Append32(b, 1);
    AppendUser(b, 0, "me");
    b.insert(b.end(), {1, 0, 0, 1});
    Append32(b, 1);
    Append32(b, 5);  // stHAVEMONEY 100,000,005
    Append32(b, 0);  // no cards
    Append32(b, 0);  // no stacks
    b.push_back(3);
    AppendUser(b, 0, "me");
    b.push_back(0);
    auto h = Body(b);
    R_41_GAMESTATE state(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    ASSERT_EQ(state.lUSERSTATE.size(), 1u);
    EXPECT_EQ(state.lUSERSTATE[0].nPASS, 1);
    EXPECT_EQ(state.lUSERSTATE[0].stHAVEMONEY.ToInt64(), 100000005);
    EXPECT_TRUE(state.lREG.empty());
    EXPECT_EQ(state.nMISSION_TYPE, 3);
    EXPECT_EQ(state.stMISSIONPOS.szID, "me");
  }
  {
    auto h = Body({});
    EXPECT_TRUE(wire::TryRead<R_41_CARDREGERROR>(h).has_value());
  }
}

TEST(BantingWire, ABodyClaimingMoreThanItHoldsIsAbandoned) {
  Bytes b{9};
  Append32(b, 0);
  Append32(b, 4);  // four seats dealt to, but one seat's bytes follow
  AppendUser(b, 1, "a");
  Append32(b, 300);
  Append32(b, 100);
  Append32(b, 0);
  Append32(b, 0);
  auto h = Body(b);
  EXPECT_FALSE(wire::TryRead<R_41_DIVIDE>(h).has_value());

  Bytes cards{1};
  Append32(cards, 0);
  Append32(cards, 0);
  Append32(cards, 0x7FFFFFFF);  // a count no body can hold
  auto hc = Body(cards);
  EXPECT_FALSE(wire::TryRead<R_41_CHOICE_SUN>(hc).has_value());
}

// Lists longer than a table of four with hands of 13 holds are malformed (a
// list of seats may name as many again, players the table skips): a special
// registration of 2,000 cards laid no card and queued no show.
TEST(BantingWire, ListsLongerThanTheTableHoldsAreRefused) {
  auto specialRegistration = [](int users, int cards) {
    Bytes b{19};
    Append32(b, 3000);
    Append32(b, 0);  // no times
    Append32(b, users);
    for (int u = 0; u < users; ++u) {
      AppendUser(b, u, "p");
      Append32(b, cards);
      for (int c = 0; c < cards; ++c) AppendCard(b, c % 13 + 1, c / 13 % 4 + 1, c % 52);
      b.push_back(20);
      b.push_back(0);
    }
    b.push_back(1);
    return b;
  };
  struct Case {
    int users, cards;
    bool read;
  };
  for (const Case& c : {Case{1, 13, true}, Case{4, 13, true}, Case{1, 14, false}, Case{1, 2000, false},
                        Case{8, 1, true}, Case{9, 1, false}}) {
    auto h = Body(specialRegistration(c.users, c.cards));
    EXPECT_EQ(wire::TryRead<R_41_SP_REG>(h).has_value(), c.read) << c.users << " users of " << c.cards << " cards";
  }
}

TEST(BantingWire, ASecondRecordReadAppendsItsCards) {
  Bytes one;
  AppendUser(one, 1, "a");
  Append32(one, 1);
  AppendCard(one, 7, 2, 20);
  one.push_back(1);
  st41_REGCARD reg;
  auto h1 = Body(one);
  reg.set(h1);
  auto h2 = Body(one);
  reg.set(h2);
  EXPECT_EQ(reg.lCARDS.size(), 2u);
}

// Times and buttons bounded by the time keys and the button numbers.
TEST(BantingWire, TimeAndButtonListsPastWhatTheTableHoldsAreRefused) {
  using testsupport::ExpectListCap;
  ExpectListCap<R_41_CARDREG>("lANITIME", kTimeKeys, [](auto& m, int n) { m.lANITIME.resize(n); });
  ExpectListCap<R_41_CARDOPEN>("lANITIME", kTimeKeys, [](auto& m, int n) { m.lUSER.resize(2); m.lUSER[1].lANITIME.resize(n); });
  ExpectListCap<R_41_AUTOPASSSET>("lBTNS", kRoomButtons, [](auto& m, int n) { m.lBTNS.resize(n); });
}

st41_PENALTY_INFO Entry(int type, int mult) {
  st41_PENALTY_INFO e;
  e.nTYPE = type;
  e.nMULT = mult;
  return e;
}

// A settlement list holds every kind of entry for each of the four chairs, 64
// in all: a winner's list carries the entries of every loser, well past the
// 16 kinds a single chair can hold.
TEST(BantingWire, SettlementListsHoldEveryKindForEveryChair) {
  using testsupport::ExpectListCap;
  ASSERT_EQ(kBantingSettlementEntries, 64);
  ExpectListCap<R_41_RESULT>("lPENALTY", kBantingSettlementEntries, [](auto& m, int n) {
    m.lUSER.resize(2);
    for (int i = 0; i < n; ++i) m.lUSER[1].lPENALTY.push_back(Entry(i % 16 + 1, 1));
  });
  ExpectListCap<R_41_CARDOPEN>("lPENALTY", kBantingSettlementEntries, [](auto& m, int n) {
    m.lUSER.resize(1);
    for (int i = 0; i < n; ++i) m.lUSER[0].lPENALTY.push_back(Entry(i % 16 + 1, 2));
  });
}

}  // namespace
