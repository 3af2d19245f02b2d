// The Domino99 family 39: the generated round trip over every class, the
// layout table, the requests byte for byte with consecutive stamps, and
// replies read from the server's bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "games/domino99/Domino99Messages.h"
#include "games/domino99/Domino99Sender.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WireListCap.h"
#include "tests/support/WireLayout.h"
#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"

namespace {

using Domino99::Domino99_Sender;
using testsupport::Append32;
using testsupport::AppendText;
using testsupport::AppendUser;
using testsupport::Body;
using testsupport::Bytes;
using wiretest::RecordingSender;

// The braces give each class its own scope, so the trace names just the class under test and ends
// before the next expansion.
#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(Domino99Wire, EveryReplyRecordAndRequestRoundTrips) {
  WIRE_DOMINO99_REPLIES(ROUND_TRIP_)
  WIRE_DOMINO99_RECORDS(ROUND_TRIP_)
  WIRE_DOMINO99_REQUESTS(ROUND_TRIP_)
}

TEST(Domino99Wire, EveryClassMatchesItsLayoutTable) {
  testsupport::LayoutCatalogue code;
// The list macros apply this to each class they name, so a class added to a list is compared with
// the layout directory without a change here.
#define LAYOUT_ADD_(C) code.Add<C>();
  WIRE_DOMINO99_REPLIES(LAYOUT_ADD_) WIRE_DOMINO99_REQUESTS(LAYOUT_ADD_) WIRE_DOMINO99_RECORDS(LAYOUT_ADD_)
#undef LAYOUT_ADD_
  testsupport::ExpectLayoutsMatch(
      code, testsupport::ReadLayoutDirectory(std::string(CASINO_SOURCE_DIR) + "/tests/games/domino99/layout"));
}

TEST(Domino99Wire, IdsNameTheMessages) {
  EXPECT_EQ(wire::NameOfId<DOMINO99_PK>(390201), "S_39_REQ_SITDOWN");
  // PACKET_MAX has this same value, so the lookup has to prefer the message's name over the
  // marker's.
  EXPECT_EQ(wire::NameOfId<DOMINO99_PK>(390218), "R_39_BONEREMOD");  // not PACKET_MAX
  EXPECT_EQ(wire::NameOfId<DOMINO99_PK>(390221), "R_39_GIVEUP");
  // The marker is no upper bound for ids: 390221 above lies past it and still has a name.
  EXPECT_EQ(static_cast<int>(DOMINO99_PK::PACKET_MAX), 390218);
}

TEST(Domino99Wire, RequestsGoOutByteForByteWithConsecutiveStamps) {
  RecordingSender room(Link::Room);
  Domino99_Sender::Req_SitDown(3);
  Domino99_Sender::Req_StandUp();
  Domino99_Sender::Req_Betting(24, 250000000);
  Domino99_Sender::Req_Betting(24, 2500);
  Domino99_Sender::Req_BetBooking(31);
  Domino99_Sender::Req_DoShuffle();
  Domino99_Sender::Req_ShuffleDone(2, 9, 4, 7);
  stBONE a;
  a.nFIRST = 1;
  a.nSECOND = 2;
  stBONE b;
  b.nFIRST = 3;
  b.nSECOND = 3;
  Domino99_Sender::Req_BoneMod({a, b});

  struct Want {
    std::int32_t id;
    Bytes fields;  // after the four bytes of the stamp
  };
  // Money travels as two 32-bit halves in base 100,000,000, the high one first: 250,000,000 is 2
  // and 50,000,000, while 2,500 is 0 and 2,500.
  Bytes betHigh{24};
  Append32(betHigh, 2);
  Append32(betHigh, 50000000);
  Bytes betLow{24};
  Append32(betLow, 0);
  Append32(betLow, 2500);
  const Want wants[] = {
      {390201, {3}},
      {390203, {}},
      {390207, betHigh},
      {390207, betLow},
      {390208, {31}},
      {390213, {}},
      {390215, {2, 9, 4, 7}},
      {390217, {0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x03, 0, 0, 0, 0x03, 0, 0, 0}},
  };
  // Stops the test on a count mismatch, since the loop indexes room.sent by the position in wants.
  ASSERT_EQ(room.sent.size(), std::size(wants));
  for (std::size_t i = 0; i < std::size(wants); ++i) {
    SCOPED_TRACE(i);
    Bytes body;
    // The stamp starts at 154321 and grows by one per request, so wants must keep the order of the
    // calls above; the fourth request carries 154324.
    Append32(body, 154321 + static_cast<std::int32_t>(i));
    body.insert(body.end(), wants[i].fields.begin(), wants[i].fields.end());
    EXPECT_EQ(room.sent[i].id, wants[i].id);
    EXPECT_EQ(room.sent[i].body, body);
  }
  // The bone order takes 4 bytes of stamp, 4 of count and two bones of two 4-byte halves: 4 + 4 +
  // 16 = 24.
  EXPECT_EQ(room.sent.back().body.size(), 24u);
}

TEST(Domino99Wire, RepliesReadTheServersBytes) {
  {
    auto h = Body({0x1F, 0x01});
    R_39_BET_BOOKING booking(h);
    EXPECT_EQ(booking.nBTNIDX, 31);
    EXPECT_EQ(booking.nISBOOKING, 1);
    // Nothing left over shows that the reader consumed exactly the fields the body holds; a field
    // read too short would leave bytes behind.
    EXPECT_EQ(h[0].GetDataSize(), 0);
  }
  {
    // The history has a two-byte count.
    Bytes b{2, 0};
    AppendText(b, "a");
    AppendText(b, "bc");
    auto h = Body(b);
    R_39_HISTORYMSG history(h);
    EXPECT_EQ(history.lMSGLIST, (std::vector<std::string>{"a", "bc"}));
    EXPECT_EQ(h[0].GetDataSize(), 0);
  }
  {
    // A step byte of 200 stays 200; a seat with no bones still carries its bet.
    Bytes b{200};
    // The step is a single unsigned byte; read as signed, 200 would come out as -56.
    Append32(b, 9000);
    AppendUser(b, 1, "sun");
    Append32(b, 1);
    AppendUser(b, 2, "p");
    b.insert(b.end(), {1, 0, 1, 0, 3});
    Append32(b, 0);  // no bones
    AppendUser(b, 2, "p");
    // Each amount is a high and a low half: 0 and 700 give 700, 0 and -50 give -50, and 1 and 5
    // give 100,000,005. The negative change carries its sign in the low half.
    for (std::int32_t v : {0, 700, 0, -50, 1, 5}) Append32(b, v);  // held, change, total bet
    Append32(b, 0);
    Append32(b, 1200);  // the pot
    auto h = Body(b);
    R_39_GAMESTATE state(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(state.nSTEP, 200);
    EXPECT_EQ(state.nTIME, 9000);
    ASSERT_EQ(state.lUSERSTATE.size(), 1u);
    const st39_STATE_PLAYER& p = state.lUSERSTATE[0];
    EXPECT_EQ(p.nDIE, 1);
    EXPECT_EQ(p.nJOKBO, 3);
    EXPECT_TRUE(p.lBONES.empty());
    EXPECT_EQ(p.stCURBET.stHAVEMONEY.stHAVEMONEY.ToInt64(), 700);
    EXPECT_EQ(p.stCURBET.stHAVEMONEY.stGAPMONEY.ToInt64(), -50);
    EXPECT_EQ(p.stCURBET.stTOTALBETMONEY.ToInt64(), 100000005);
    EXPECT_EQ(state.stPOTMONEY.ToInt64(), 1200);
  }
}

// A count that promises more than the body holds must make TryRead return no value, whether the
// shortage shows in the outer list or in a list nested inside a seat.
TEST(Domino99Wire, CountsAreBoundedByTheBytesLeft) {
  Bytes fourSeats;
  Append32(fourSeats, 4);  // four seats dealt to, one seat's bytes follow
  AppendUser(fourSeats, 1, "a");
  fourSeats.push_back(0);
  Append32(fourSeats, 1);
  Append32(fourSeats, 1);
  Append32(fourSeats, 2);
  // One seat whose bone count is 2,147,483,647 with no bytes after it, so the count cannot be used
  // to size the list before it is checked against what is left.
  Bytes hugeBones;
  Append32(hugeBones, 1);
  AppendUser(hugeBones, 1, "a");
  hugeBones.push_back(0);
  Append32(hugeBones, 0x7FFFFFFF);
  for (const Bytes& body : {fourSeats, hugeBones}) {
    auto h = Body(body);
    EXPECT_FALSE(wire::TryRead<R_39_DIVIDE>(h).has_value());
  }
  auto h = Body({0xFF, 0x7F});  // 32,767 history lines in two bytes
  EXPECT_FALSE(wire::TryRead<R_39_HISTORYMSG>(h).has_value());
}

// The proposed order names at most the set's bones.
TEST(Domino99Wire, ABoneOrderPastTheSetIsRefused) {
  // The limit comes from kDomino99HandBones, so the expected cap follows the constant; the lambda
  // lets the helper size the list around it.
  testsupport::ExpectListCap<S_39_REQ_BONEMOD>("lBONES", kDomino99HandBones, [](auto& m, int n) { m.lBONES.resize(n); });
}

}  // namespace
