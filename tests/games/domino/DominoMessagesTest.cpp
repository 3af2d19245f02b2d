// The Domino family 37: byte-exact requests and replies, the generated round
// trip over every class, the layout table, and bodies that claim more than
// they hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "games/domino/DominoMessages.h"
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

// A bone is 12 bytes: first half, second half, then index, each 32 bits wide.
void AppendBone(Bytes& b, int first, int second, int idx) {
  Append32(b, first);
  Append32(b, second);
  Append32(b, idx);
}

// The braces give each expansion its own scope, and the trace adds the class name to a failure,
// which would otherwise point at the same line for all classes.
#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(DominoWire, EveryReplyRecordAndRequestRoundTrips) {
  // Each list macro applies the macro it is given to its classes, so a class added to a list is
  // covered here without a change to the test.
  WIRE_DOMINO_REPLIES(ROUND_TRIP_)
  WIRE_DOMINO_RECORDS(ROUND_TRIP_)
  WIRE_DOMINO_REQUESTS(ROUND_TRIP_)
  WIRE_DOMINO_TOURNAMENT(ROUND_TRIP_)
}

TEST(DominoWire, EveryClassMatchesItsLayoutTable) {
  testsupport::LayoutCatalogue code;
// The same lists now feed a catalogue of the classes' layouts, which is compared with the table
// files in the source tree. A changed field therefore needs its table changed too.
#define LAYOUT_ADD_(C) code.Add<C>();
  WIRE_DOMINO_REPLIES(LAYOUT_ADD_)
  WIRE_DOMINO_REQUESTS(LAYOUT_ADD_) WIRE_DOMINO_RECORDS(LAYOUT_ADD_) WIRE_DOMINO_TOURNAMENT(LAYOUT_ADD_)
#undef LAYOUT_ADD_
  testsupport::ExpectLayoutsMatch(
      code, testsupport::ReadLayoutDirectory(std::string(CASINO_SOURCE_DIR) + "/tests/games/domino/layout"));
}

TEST(DominoWire, IdsNameTheLiveMessages) {
  EXPECT_EQ(wire::NameOfId<DOMINO_PK>(370201), "R_37_CHOICE_SUN");
  // PACKET_MAX has the same number as R_37_BONEREG, so a lookup from number to name has two
  // candidates and must give the message.
  EXPECT_EQ(wire::NameOfId<DOMINO_PK>(370207), "R_37_BONEREG");  // not PACKET_MAX
  EXPECT_EQ(wire::NameOfId<DOMINO_PK>(370219), "R_37_SHOWWINNER");
  EXPECT_EQ(static_cast<int>(DOMINO_PK::PACKET_MAX), 370207);
  // An id alone does not tell the two groups apart; the reader has to know which group it is in.
  EXPECT_EQ(R_37_DMREADY::kId, R_37_CHOICE_SUN::kId);  // the tournament group shares the numbers
  EXPECT_EQ(static_cast<int>(Domino::GAME_STEP_37_NEW::IS_REG_BONE), 20);
  EXPECT_EQ(static_cast<int>(Domino::GAME_STEP_37_NEW::_STEP_MAX), 36);
  EXPECT_EQ(static_cast<int>(Domino::EM_TIME_37::REG_TURN_TIME), 17);
  EXPECT_EQ(static_cast<int>(Domino::EM_TIME_37::PASS_DELAY), 43);
  EXPECT_EQ(static_cast<int>(Domino::EM_TIME_37::MAX_TIME), 58);
}

TEST(DominoWire, RequestsGoOutByteForByte) {
  // Keeps what send() puts out, id and body, in the order of sending.
  RecordingSender room(Link::Room);
  S_37_CHOICE_BONE choice;
  choice.nCHOICE = 3;
  ASSERT_TRUE(choice.send());

  S_37_BONEREG reg;
  reg.stREG.stUSER.nSERIAL = 1;
  reg.stREG.stUSER.szID = "abc";
  reg.stREG.stREG_BONE.nFIRST = 6;
  reg.stREG.stREG_BONE.nSECOND = 4;
  reg.stREG.stREG_BONE.nIDX = 25;
  reg.nREPLACE_NO = -1;  // an empty board
  ASSERT_TRUE(reg.send());

  ASSERT_EQ(room.sent.size(), 2u);
  EXPECT_EQ(room.sent[0].id, 370202);
  // Numbers go out lowest byte first. The leading four bytes are the counter, which goes up by one
  // from this request to the next, D1 to D2; a test sending in another order would see other
  // bytes.
  EXPECT_EQ(room.sent[0].body, (Bytes{0xD1, 0x5A, 0x02, 0x00, 0x03}));  // five bytes: counter and choice
  EXPECT_EQ(room.sent[1].id, 370206);
  Bytes want{0xD2, 0x5A, 0x02, 0x00};
  AppendUser(want, 1, "abc");
  AppendBone(want, 6, 4, 25);
  Append32(want, -1);
  EXPECT_EQ(room.sent[1].body, want);
  // 4 bytes of counter, 12 of bone and 4 of place make 20. The user adds a one-byte serial and a
  // two-byte length, giving 23, and the three letters of the id make 26.
  EXPECT_EQ(room.sent[1].body.size(), 23u + 3u);
}

TEST(DominoWire, RepliesReadTheServersBytes) {
  {
    // Read in order: step 0x14 is 20, then 0x3A98 is 15000 as 32 bits, a time count of 0, serial
    // 2, length 2 with the letters ab, and a bone count of 0.
    auto h = Body({0x14, 0x98, 0x3A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00, 0x61, 0x62, 0x00,
                   0x00, 0x00, 0x00});
    R_37_CURRENTTURN turn(h);
    // Nothing may be left over: a field read too narrow would leave bytes behind even where the
    // values checked below happen to fit.
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(turn.nSTEP, 20);
    EXPECT_EQ(turn.nTIME, 15000);
    EXPECT_TRUE(turn.lANITIME.empty());
    EXPECT_EQ(turn.stUSER.nSERIAL, 2);
    EXPECT_EQ(turn.stUSER.szID, "ab");
    EXPECT_TRUE(turn.lAVALIABLE_REG_BONES.empty());
  }
  {
    // nSTEPTIME is a single byte: the list count starts at the third byte.
    Bytes b{28, 7};
    // One time entry follows: a one-byte key and a 32-bit time, five bytes in all.
    Append32(b, 1);
    b.push_back(31);  // OPEN_BONE_TIME
    Append32(b, 900);
    Append32(b, 1);
    AppendUser(b, 255, "z");  // a serial of 255 stays 255
    Append32(b, 1);
    AppendBone(b, 0, 0, 0);
    auto h = Body(b);
    R_37_BONEOPEN open(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(open.nSTEPTIME, 7);
    ASSERT_EQ(open.lANITIME.size(), 1u);
    EXPECT_EQ(open.lANITIME[0].nTIME, 900);
    ASSERT_EQ(open.lBONEDATA.size(), 1u);
    EXPECT_EQ(open.lBONEDATA[0].stUSER.nSERIAL, 255);
    EXPECT_EQ(open.lBONEDATA[0].lBONES.size(), 1u);
  }
  {
    // The single-byte halves between 32-bit ids, and an open place list.
    Bytes b{20};
    AppendUser(b, 3, "q");
    AppendBone(b, 5, 2, 17);
    Append32(b, 12000);
    Append32(b, 0);          // no times
    AppendBone(b, 5, 2, 17);  // stREG_BONE
    // A chain entry is a bone index followed by an index and a one-byte sequence for each of its
    // two sides: here 17, then 9 with 2, then -1 with 0, 14 bytes in all.
    Append32(b, 17);         // stREG_CHAIN_INFO
    Append32(b, 9);
    b.push_back(2);
    Append32(b, -1);
    b.push_back(0);
    Append32(b, 1);  // one new place
    // A place is its number, a bone index and a one-byte sequence: 4, 17 and 1. The target place
    // at the end has the same form.
    Append32(b, 4);
    Append32(b, 17);
    b.push_back(1);
    Append32(b, 9);  // stLINKED_CHAIN_INFO
    Append32(b, 17);
    b.push_back(1);
    Append32(b, 3);
    b.push_back(2);
    Append32(b, 2);  // stTARGET_PLACE_INFO
    Append32(b, 9);
    b.push_back(2);
    auto h = Body(b);
    R_37_BONEREG reg(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(reg.stREG.stREG_BONE.nIDX, 17);
    EXPECT_EQ(reg.stUPDATE_INFO.stREG_CHAIN_INFO.nFIRSTSEQ, 2);
    EXPECT_EQ(reg.stUPDATE_INFO.stREG_CHAIN_INFO.nSECONDIDX, -1);
    ASSERT_EQ(reg.stUPDATE_INFO.lNEW_PLACE_INFOS.size(), 1u);
    EXPECT_EQ(reg.stUPDATE_INFO.lNEW_PLACE_INFOS[0].nREGPLACE_NO, 4);
    EXPECT_EQ(reg.stUPDATE_INFO.lNEW_PLACE_INFOS[0].nBONESEQ, 1);
    EXPECT_EQ(reg.stUPDATE_INFO.stLINKED_CHAIN_INFO.nSECONDSEQ, 2);
    EXPECT_EQ(reg.stUPDATE_INFO.stTARGET_PLACE_INFO.nREGPLACE_NO, 2);
  }
  {
    // The snapshot's money is a plain amount: nHI 1, nLO 5 is 100,000,005.
    Bytes b{20};
    Append32(b, 0);
    AppendUser(b, 0, "me");
    Append32(b, 1);
    AppendUser(b, 0, "me");
    b.insert(b.end(), {1, 0, 1, 0});
    // The high part counts in units of 100,000,000, so it is not the upper half of a 64-bit
    // number.
    Append32(b, 1);
    Append32(b, 5);
    Append32(b, 0);  // no bones
    b.push_back(2);
    Append32(b, 0);  // an empty chain
    Append32(b, 0);
    Append32(b, 0);
    b.push_back(3);
    Append32(b, 14);
    auto h = Body(b);
    R_37_GAMESTATE state(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    ASSERT_EQ(state.lUSERSTATE.size(), 1u);
    EXPECT_EQ(state.lUSERSTATE[0].nEXITBOOKING, 1);
    EXPECT_EQ(state.lUSERSTATE[0].stHAVEMONEY.ToInt64(), 100000005);
    EXPECT_EQ(state.lUSERSTATE[0].nMISSION_MULTI, 2);
    EXPECT_TRUE(state.stREG_BONE_INFO.lREG_BONES.empty());
    EXPECT_EQ(state.nMISSION_NUMBER, 3);
    EXPECT_EQ(state.nDECKCOUNT, 14);
  }
  {
    // An empty registration refusal, even with bytes after it.
    auto h = Body({0x01, 0x02});
    // The class reads no fields, and TryRead accepts the body although two bytes stay unread:
    // leftover bytes are not a failure, missing ones are.
    EXPECT_TRUE(wire::TryRead<R_37_BONEREGERROR>(h).has_value());
  }
}

TEST(DominoWire, CountsAreBoundedByTheBytesLeft) {
  struct Case {
    const char* what;
    Bytes body;
  };
  Bytes fourSeats{11};
  Append32(fourSeats, 0);
  Append32(fourSeats, 0);
  // Four is a count the table could have, so no cap on seats catches it. After the first seat just
  // the four bytes of the deck count are left, too few for a second one.
  Append32(fourSeats, 4);  // four seats dealt to, but one seat's bytes follow
  AppendUser(fourSeats, 1, "a");
  Append32(fourSeats, 1);
  AppendBone(fourSeats, 1, 1, 7);
  Append32(fourSeats, 14);
  Bytes hugeBones{11};
  Append32(hugeBones, 0);
  Append32(hugeBones, 0);
  Append32(hugeBones, 1);
  AppendUser(hugeBones, 1, "a");
  // At 12 bytes a bone this claims over 25 billion bytes while none follow. The count has to be
  // refused before anything is sized by it.
  Append32(hugeBones, 0x7FFFFFFF);  // more bones than any body holds
  for (const Case& c : {Case{"four seats", fourSeats}, Case{"huge bone count", hugeBones}}) {
    auto h = Body(c.body);
    EXPECT_FALSE(wire::TryRead<R_37_DIVIDE>(h).has_value()) << c.what;
  }

  // A negative count reads as an empty list.
  Bytes negative{18};
  Append32(negative, 9000);
  // Reading goes on right behind the count of -3 as if it were 0, which the user and the deck
  // count of 12 further on confirm.
  Append32(negative, -3);
  AppendUser(negative, 1, "a");
  Append32(negative, 0);
  Append32(negative, 12);
  auto h = Body(negative);
  auto draw = wire::TryRead<R_37_GETBONEFROMDECK>(h);
  // An ASSERT, since the lines below dereference the optional.
  ASSERT_TRUE(draw.has_value());
  EXPECT_TRUE(draw->lANITIME.empty());
  EXPECT_EQ(draw->stUSER.szID, "a");
  EXPECT_EQ(draw->nDECKCOUNT, 12);
}

// Times bounded by the time keys; the tournament group's lists by the seats.
TEST(DominoWire, ListsPastWhatTheTableHoldsAreRefused) {
  using testsupport::ExpectListCap;
  // The lambda brings the named list to the length it is given, so the helper can try lengths
  // around the cap without knowing the class.
  ExpectListCap<R_37_BONEREG>("lANITIME", kTimeKeys, [](auto& m, int n) { m.lANITIME.resize(n); });
  ExpectListCap<R_37_CURRENTTURN>("lANITIME", kTimeKeys, [](auto& m, int n) { m.lANITIME.resize(n); });
  ExpectListCap<R_37_DMGIVEUPBUYIN>("lBUYINS", kDominoSeats, [](auto& m, int n) { m.lBUYINS.resize(n); });
  ExpectListCap<R_37_DMWINNER>("lWINNERS", kDominoSeats, [](auto& m, int n) { m.lWINNERS.resize(n); });
  ExpectListCap<R_37_DMRESULTINFO>("lRESULT", kDominoSeats, [](auto& m, int n) { m.lRESULT.resize(n); });
  // lGETS sits inside a result, so one result has to exist before its list can be resized.
  ExpectListCap<R_37_DMRESULTINFO>("lGETS", kDominoSeats, [](auto& m, int n) { m.lRESULT.resize(1); m.lRESULT[0].lGETS.resize(n); });
  ExpectListCap<R_37_DMREBUYINTURN>("lUSERS", kDominoSeats, [](auto& m, int n) { m.lUSERS.resize(n); });
}

}  // namespace
