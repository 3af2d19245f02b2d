// The Capsa Darez family 36: byte-exact requests and replies, the generated
// round trip over every class, and the nesting bound of the all-kill record.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/darez/DarezMessages.h"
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
using testsupport::AppendText;
// Pins the family's wire format from both sides. Requests are sent into a recording sender and
// compared with literal bytes; replies are built by hand with the Append helpers, wrapped by Body
// and read by the message classes, so a mistake shared by writer and reader still shows. The round
// trips cover the classes named in the three WIRE_DAREZ lists, and the last tests cover nesting,
// repeated reads, cut input and list caps. Money travels as two 32-bit numbers, high part first.
void AppendMoney(Bytes& b, std::int32_t hi, std::int32_t lo) {
  Append32(b, hi);
  Append32(b, lo);
}

// nJOKBO is 1 so that the card's fifth byte stands out from the zeros before it.
st36_BCARD Card(int no, int type) {
  st36_BCARD c;
  c.stINFO.nNO = no;
  c.stINFO.nTYPE = type;
  c.nJOKBO = 1;
  return c;
}

// The braces end each SCOPED_TRACE with its class, so a failure names just the class being tried.
#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(DarezWire, EveryReplyRecordAndRequestRoundTrips) {
  WIRE_DAREZ_REPLIES(ROUND_TRIP_)
  WIRE_DAREZ_RECORDS(ROUND_TRIP_)
  WIRE_DAREZ_REQUESTS(ROUND_TRIP_)
}

TEST(DarezWire, IdsNameTheirMessages) {
  EXPECT_EQ(wire::NameOfId<VARU_PK>(360201), "R_36_DIVIDE");
  EXPECT_EQ(wire::NameOfId<VARU_PK>(360215), "R_36_USERLEVEL");
  // One past the last id, 360215, so an id added at the end makes this fail.
  EXPECT_EQ(static_cast<int>(VARU_PK::PACKET_MAX), 360216);
  EXPECT_EQ(R_36_GAMESTATE::kId, 360211);
}

TEST(DarezWire, RequestsGoOutByteForByte) {
  RecordingSender room(Link::Room);

  S_36_REQ_INVITELIST list;
  ASSERT_TRUE(list.send());
  S_36_REQ_INVITEUSER nobody;  // an empty nick: a zero count and no bytes
  ASSERT_TRUE(nobody.send());

  S_36_SETJOKBO set;
  for (int i = 0; i < 13; ++i) set.lCARDS.push_back(Card(1 + i, 1 + i % 4));
  // 300 is 256 + 44, so 44 is what byte 9 of the body holds and what the read-back below gives.
  set.lCARDS[0].stINFO.nNO = 300;  // a byte field keeps its low 8 bits
  ASSERT_TRUE(set.send());

  ASSERT_EQ(room.sent.size(), 3u);
  EXPECT_EQ(room.sent[0].id, 360212);
  // The body opens with nIDX, low byte first: 0x00025AD1 is 154321, a different number from the
  // message id. The next two requests carry 154322 and 154323.
  EXPECT_EQ(room.sent[0].body, (Bytes{0xD1, 0x5A, 0x02, 0x00}));
  EXPECT_EQ(room.sent[1].id, 360213);
  EXPECT_EQ(room.sent[1].body, (Bytes{0xD2, 0x5A, 0x02, 0x00, 0x00, 0x00}));

  const Bytes& body = room.sent[2].body;
  EXPECT_EQ(room.sent[2].id, 360203);
  ASSERT_EQ(body.size(), 74u);  // nIDX, nOVER, the count, 13 cards of 5 bytes
  EXPECT_EQ((Bytes(body.begin(), body.begin() + 9)), (Bytes{0xD3, 0x5A, 0x02, 0x00, 0x00, 13, 0, 0, 0}));
  EXPECT_EQ((Bytes(body.begin() + 9, body.begin() + 19)), (Bytes{44, 1, 0, 0, 1, 2, 2, 0, 0, 1}));

  ReceiveHolder back = Body(Bytes(body.begin() + 9, body.begin() + 14));
  st36_BCARD first;
  first.set(back);
  EXPECT_EQ(first.stINFO.nNO, 44);
}

TEST(DarezWire, RepliesReadTheServersBytes) {
  Bytes b;
  b.push_back(3);               // nSTEP
  Append32(b, 4500);            // nDIVIDETIME
  Append32(b, 1);               // lUSERS
  AppendUser(b, 2, "ana");      // stUSER
  Append32(b, 1);               // lANITIME
  b.push_back(0);               // nINDEX
  Append32(b, 900);             // nTIME
  Append32(b, 2);               // lCARDS
  b.insert(b.end(), {1, 4, 0, 0, 0, 13, 1, 0, 0, 0});
  auto h = Body(b);
  R_36_DIVIDE divide(h);
  // Nothing is left over: a field missing from the reader or read too narrow would leave bytes
  // here.
  EXPECT_EQ(h[0].GetDataSize(), 0);
  EXPECT_EQ(divide.nDIVIDETIME, 4500);
  ASSERT_EQ(divide.lUSERS.size(), 1u);
  EXPECT_EQ(divide.lUSERS[0].stUSER.nSERIAL, 2);
  EXPECT_EQ(divide.lUSERS[0].stUSER.szID, "ana");
  EXPECT_EQ(divide.lUSERS[0].lANITIME[0].nTIME, 900);
  ASSERT_EQ(divide.lUSERS[0].lCARDS.size(), 2u);
  // The index is (nTYPE - 1) * 13 + nNO: 3 * 13 + 1 = 40 here, 0 * 13 + 13 = 13 for the next.
  EXPECT_EQ(divide.lUSERS[0].lCARDS[0].CardIndex(), 40);  // ace of spades
  EXPECT_EQ(divide.lUSERS[0].lCARDS[1].CardIndex(), 13);  // king of diamonds

  Bytes inv;
  Append32(inv, 1);
  AppendText(inv, "budi");
  inv.push_back(1);
  AppendMoney(inv, 1, 250);
  AppendText(inv, "");
  auto hi = Body(inv);
  R_36_INVITELIST list(hi);
  ASSERT_EQ(list.lLIST.size(), 1u);
  EXPECT_EQ(list.lLIST[0].szNICK, "budi");
  // The high part counts units of 100000000: 1 * 100000000 + 250.
  EXPECT_EQ(list.lLIST[0].stHAVEMONEY.ToInt64(), 100000250);
  EXPECT_EQ(list.lLIST[0].szGDNAME, "");

  Bytes empty;
  Append32(empty, 0);
  auto he = Body(empty);
  EXPECT_TRUE(R_36_INVITELIST(he).lLIST.empty());
}

// An all-kill record nested `levels` deep (the outermost is level 1).
Bytes NestedAllKill(int levels) {
  // The serial and the kill money both carry the level count, which falls by one per step inward,
  // so a test can tell which depth it reached. In an eight-level record the third one in holds 6.
  Bytes b;
  AppendUser(b, levels, "p");
  AppendMoney(b, 0, levels);
  AppendMoney(b, 0, 0);
  AppendMoney(b, 0, 0);  // stHAVEMONEY
  AppendMoney(b, 0, 0);
  if (levels == 1) {
    Append32(b, 0);
  } else {
    Append32(b, 1);
    const Bytes inner = NestedAllKill(levels - 1);
    b.insert(b.end(), inner.begin(), inner.end());
  }
  return b;
}

TEST(DarezWire, AllKillNestingIsReadToEightLevels) {
  {
    auto h = Body(NestedAllKill(8));
    st36_ALLKILL k;
    k.set(h);
    int levels = 1;
    for (const st36_ALLKILL* r = &k; !r->lTOUSER.empty(); r = &r->lTOUSER[0]) ++levels;
    EXPECT_EQ(levels, 8);
    EXPECT_EQ(k.lTOUSER[0].lTOUSER[0].stKILLMONEY.ToInt64(), 6);
  }
  {
    Bytes msg{0};        // nSTEP
    Append32(msg, 1000);  // nSTEPTIME
    Append32(msg, 0);     // lUSER
    Append32(msg, 1);     // lKILLINFO
    const Bytes deep = NestedAllKill(9);
    msg.insert(msg.end(), deep.begin(), deep.end());
    auto h = Body(msg);
    // One level more than the bound refuses the whole message, and TryRead reports that as an
    // empty result instead of throwing.
    EXPECT_FALSE(wire::TryRead<R_36_RESULTALLKILL>(h).has_value());
  }
  // The bound is per read: a refused message leaves the next one unaffected.
  auto h = Body(NestedAllKill(3));
  st36_ALLKILL k;
  EXPECT_NO_THROW(k.set(h));
}

TEST(DarezWire, ASecondRecordReadAppendsAndAMalformedOneKeepsTheList) {
  st36_STATE_PLAYER p;
  Bytes full;
  AppendUser(full, 1, "a");
  full.insert(full.end(), {1, 0, 0, 1, 0, 0, 0});
  AppendMoney(full, 0, 0);
  Append32(full, 1);
  full.insert(full.end(), {5, 2, 0, 0, 0});
  auto f1 = Body(full);
  p.set(f1);
  auto f2 = Body(full);
  p.set(f2);
  EXPECT_EQ(p.lCARDS.size(), 2u);
  // Drops three of the last card's five bytes: the count still promises a card, but its bytes run
  // out. The two cards from the earlier reads must survive.
  Bytes cut(full.begin(), full.end() - 3);
  auto f3 = Body(cut);
  EXPECT_THROW(p.set(f3), MalformedMessage);
  EXPECT_EQ(p.lCARDS.size(), 2u);
}

// Times, kills and levels bounded by the table's seats and the time keys.
TEST(DarezWire, ListsPastWhatTheTableHoldsAreRefused) {
  using testsupport::ExpectListCap;
  ExpectListCap<R_36_RESULTPART>("lANITIME", kTimeKeys, [](auto& m, int n) { m.lANITIME.resize(n); });
  ExpectListCap<R_36_DIVIDE>("lANITIME", kTimeKeys, [](auto& m, int n) { m.lUSERS.resize(1); m.lUSERS[0].lANITIME.resize(n); });
  // Each record is given a full lTOUSER as well, so the outer cap is tried with filled inner
  // lists.
  ExpectListCap<R_36_RESULTALLKILL>("lKILLINFO", kDarezSeats, [](auto& m, int n) {
    m.lKILLINFO.resize(n);
    for (st36_ALLKILL& k : m.lKILLINFO) k.lTOUSER.resize(kDarezSeats);
  });
  ExpectListCap<R_36_RESULTALLKILL>("lKILL", kDarezSeats, [](auto& m, int n) { m.lUSER.resize(1); m.lUSER[0].lKILL.resize(n); });
  ExpectListCap<R_36_RESULTALLKILL>("lKILLED", kDarezSeats, [](auto& m, int n) { m.lUSER.resize(1); m.lUSER[0].lKILLED.resize(n); });
  ExpectListCap<R_36_USERLEVEL>("lLIST", kDarezSeats, [](auto& m, int n) { m.lLIST.resize(n); });
}

}  // namespace
