/*
 * Checks the exact bytes of lobby requests and the reading of lobby replies. Requests go out
 * through send() and land in one of two recorders, one per link, where a test compares message id
 * and body with bytes built by hand. Each recorder keeps its own sequence counter, so the order of
 * the send() calls decides the numbers expected. Reply tests go the other way: hand-built bytes go
 * into a holder, and the message constructor reads its fields from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"
#include "wire/lobby/LobbyReplies.h"
#include "wire/room/PingMessages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using wiretest::RecordingSender;

// Builds expected bodies field by field, independently of the codec.
struct Body {
  Bytes b;
  Body& u8(int v) {
    b.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  // Low byte first: 154321 is written as D1 5A 02 00. The cast to unsigned comes before the shift
  // so that a negative number gives its two's complement bytes, with -1 as four times FF.
  Body& i32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // The length takes two bytes, low byte first, and counts bytes, not characters. There is no
  // terminator, so an empty text is just two zero bytes.
  Body& str(const std::string& s) {
    b.push_back(static_cast<std::uint8_t>(s.size()));
    b.push_back(static_cast<std::uint8_t>(s.size() >> 8));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
};

ReceiveHolder Holder(const Bytes& bytes) {
  ReceiveHolder h;
  h[0].put(bytes);
  return h;
}

// GoogleTest builds a new fixture for each test, so both counters start afresh and every test can
// expect 154321 as its first number.
class LobbySend : public ::testing::Test {
 protected:
  RecordingSender main_{Link::Main};
  RecordingSender room_{Link::Room};
};

TEST_F(LobbySend, LoginCarriesItsFifteenFieldsAfterTheSequenceNumber) {
  S_00_REQ_LOGIN01 login;
  login.szID = "player01";
  login.szSID = "s3ss";
  login.nCLIENTCODE = 0;
  login.nPLATFORMCODE = 5;
  login.nLANGCODE = 1;
  login.szVERSION = "1.2.0";
  login.szPARTNERID = "P1";
  login.szDEVICEINFO = "FCMPUSH";
  login.nNETWORKTYPE = 1;
  login.nCURSCENECODE = -1;  // any scene but login and main: the byte 255
  login.szGAMECODE = "36";
  login.nFORCELOGIN = 1;
  login.szDEVICEID = "dev-9";
  ASSERT_TRUE(login.send());

  // Fields without a value still take their place: an empty text is written as its zero length,
  // because the reader finds fields by order alone.
  const Bytes expected = Body{}
                             .i32(154321)
                             .str("player01")
                             .str("s3ss")
                             .u8(0)
                             .u8(5)
                             .u8(1)
                             .str("1.2.0")
                             .str("P1")
                             .str("")  // szIMEICODE
                             .str("FCMPUSH")
                             .str("")  // szPUSHDEVICEID with the push option off
                             .u8(1)
                             .u8(255)
                             .str("36")
                             .u8(1)
                             .str("dev-9")
                             .b;
  ASSERT_EQ(main_.sent.size(), 1u);
  EXPECT_EQ(main_.sent[0].id, 2);
  EXPECT_EQ(main_.sent[0].body, expected);
  // send() also stores the number it used in the message object.
  EXPECT_EQ(login.nIDX, 154321);
  EXPECT_TRUE(room_.sent.empty());
}

TEST_F(LobbySend, LobbyRequestsTakeTheMainCountersNumbersAndTheDisconnectNone) {
  S_00_REQ_PING01 ping;
  S_ID_PING roomPing;
  S_00_REQ_EXITLOBBY01 exit;
  S_00_DICONNECTED bye;
  S_00_REQ_ENTERROOM01 enter;
  enter.nROOMNO = 77;
  // The order matters for the numbers below: ping takes 154321, exit 154322 and enter 154323 on
  // the main link. The disconnect sits between the last two and uses up no number, and the room
  // ping counts on its own link.
  ping.send();
  roomPing.send();
  exit.send();
  bye.send();
  enter.send();

  ASSERT_EQ(main_.sent.size(), 4u);
  EXPECT_EQ(main_.sent[0].id, 134);
  EXPECT_EQ(main_.sent[0].body, Body{}.i32(154321).b);
  EXPECT_EQ(main_.sent[1].id, 132);
  EXPECT_EQ(main_.sent[1].body, Body{}.i32(154322).b);
  EXPECT_EQ(main_.sent[2].id, 501);
  // The disconnect has no body at all, not even a sequence number.
  EXPECT_TRUE(main_.sent[2].body.empty());
  EXPECT_EQ(main_.sent[3].id, 124);
  EXPECT_EQ(main_.sent[3].body, Body{}.i32(154323).i32(77).str("").b);  // open room: empty password
  EXPECT_EQ(main_.counter, 154324);
  EXPECT_EQ(roomPing.nIDX, 154321);  // the room counter is its own
  EXPECT_EQ(room_.counter, 154322);
}

TEST_F(LobbySend, JoinRequestsCarryTheirChoiceWithTheAnteAsHalves) {
  S_00_REQ_CREATEROOM01 make;
  make.nPLAYERCOUNT = 4;
  // 250000000 becomes the halves 2 and 50000000, which follow the one-byte player count as two
  // 32-bit numbers.
  wire::SetMoneyPair(make.nANTEMONEY_H, make.nANTEMONEY_L, 250000000);
  make.nOPTIONIDX = 3;
  make.szPWD = "0420";
  make.send();
  S_00_ANS_INVITE answer;
  answer.nOKCANCEL = 1;
  answer.nROOMNO = 1234;
  answer.send();
  S_00_REQ_RANK rank;
  // The tab is sent as the enum's number, 58, in four bytes, so renumbering the enum would change
  // the wire format.
  rank.nTAB = static_cast<std::int32_t>(EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY);
  rank.send();

  ASSERT_EQ(main_.sent.size(), 3u);
  EXPECT_EQ(main_.sent[0].id, 130);
  EXPECT_EQ(main_.sent[0].body, Body{}.i32(154321).u8(4).i32(2).i32(50000000).i32(3).str("0420").b);
  EXPECT_EQ(main_.sent[1].id, 278);
  EXPECT_EQ(main_.sent[1].body, Body{}.i32(154322).u8(1).i32(1234).b);
  EXPECT_EQ(main_.sent[2].id, 274);
  EXPECT_EQ(main_.sent[2].body, Body{}.i32(154323).i32(58).b);
}

TEST(LobbyRead, HandOverReadsEveryFieldInOrder) {
  // The ante has both halves negative: -1 and -50000000 join to -150000000. The second ante, 0 and
  // 1000, differs from it so that a mix-up of the two pairs would show.
  const Bytes body = Body{}
                         .str("10.0.0.5")
                         .i32(7001)
                         .i32(3)
                         .u8(1)
                         .i32(-1)
                         .i32(-50000000)
                         .i32(2)
                         .u8(4)
                         .i32(555)
                         .str("41")
                         .str("1234")
                         .i32(0)
                         .i32(1000)
                         .i32(2)
                         .i32(4)
                         .b;
  auto h = Holder(body);
  R_00_RECON_GAMECHANNEL01 m(h);
  // Nothing may be left over; a skipped or too narrow field would leave bytes behind even if the
  // values checked below happened to match.
  EXPECT_EQ(h[0].GetDataSize(), 0);
  EXPECT_EQ(m.szIP, "10.0.0.5");
  EXPECT_EQ(m.nPORT, 7001);
  EXPECT_EQ(m.nCHNO, 3);
  EXPECT_EQ(m.nISCREATE, 1);
  EXPECT_EQ(wire::MoneyValue(m.nANTE_H, m.nANTE_L), -150000000);
  EXPECT_EQ(m.nPLAYERCNT, 4);
  EXPECT_EQ(m.nROOMNO, 555);
  EXPECT_EQ(m.szGAMECODE, "41");
  EXPECT_EQ(m.szPWD, "1234");
  EXPECT_EQ(wire::MoneyValue(m.nUS_ANTE_H, m.nUS_ANTE_L), 1000);
  EXPECT_EQ(m.nUS_PLAYERCNT, 4);
}

TEST(LobbyRead, InvitationNestsPictureMoneyLevelAndGuildInOrder) {
  // Nested records have no header or length of their own; their fields simply follow one another.
  // One field missed in the picture would therefore shift the money, level, guild and all that
  // comes after.
  const Bytes body = Body{}
                         .str("36")
                         .str("host")
                         .str("p.png")
                         .u8(1)
                         .u8(2)  // stPHOTO
                         .i32(1)
                         .i32(5)  // stGAMEMONEY
                         .u8(9)
                         .u8(50)  // stUSERLEVEL
                         .str("G1")
                         .str("Guild")
                         .str("3")
                         .u8(3)  // stGD: a guild master
                         .i32(0)
                         .i32(20000)  // stANTE
                         .i32(88)
                         .u8(1)
                         .b;
  auto h = Holder(body);
  R_00_INVITEGAMEROOM m(h);
  EXPECT_EQ(h[0].GetDataSize(), 0);
  EXPECT_EQ(m.szNICK, "host");
  EXPECT_EQ(m.stPHOTO.nVIPTYPE, 2);
  EXPECT_EQ(m.stGAMEMONEY.ToInt64(), 100000005);
  EXPECT_EQ(m.stUSERLEVEL.nCURLEVELPER, 50);
  EXPECT_EQ(m.stGD.nMEMBERTYPE, 3);
  EXPECT_EQ(m.stANTE.ToInt64(), 20000);
  EXPECT_EQ(m.nROOMNO, 88);
  EXPECT_EQ(m.nTYPE, 1);
}

TEST(LobbyRead, ShortBodiesLeaveTheRestAtDefaults) {
  // A notice cut after its title: every later field is 0 or empty.
  auto h = Holder(Body{}.u8(0).u8(1).str("T").b);
  // Reading past the end does not throw here: the fields that the four or so bytes do not reach
  // keep 0 or empty text.
  R_00_SHOW_NOTICEMSG01 n(h);
  EXPECT_EQ(n.szTITLE, "T");
  EXPECT_EQ(n.szMESSAGE, "");
  EXPECT_EQ(n.nOKACTION, 0);
  EXPECT_EQ(n.szJACKPOT_MESSAGE, "");

  // The room-entry handlers build one from an empty buffer and fill it.
  ReceiveHolder empty;
  // Building from an empty holder and then clearing has to end in the same state as a default
  // object; comparing the dumps covers each field they print.
  R_00_SHOW_NOTICEMSG01 local(empty);
  local.clear();
  EXPECT_EQ(local.Dump(), R_00_SHOW_NOTICEMSG01{}.Dump());
}

}  // namespace
