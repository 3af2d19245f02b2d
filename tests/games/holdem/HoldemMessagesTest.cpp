// The Hold'em family 38: the generated round trip over every class, the
// layout table, bodies read byte for byte, and bodies that claim more than
// they hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "games/holdem/HoldemMessages.h"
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

// Checks the Hold'em packets in both directions between typed structs and wire bytes. Three
// class-list macros (replies, records, requests) apply whatever macro they are handed to each
// class they name, which feeds both the round trip and the layout comparison. The hand-written
// cases then pin exact bytes: requests are sent and caught by a RecordingSender, while replies are
// built with the Append helpers, wrapped by Body and parsed by wire::TryRead. TryRead gives an
// empty optional when a body cannot be read, and the bounds test relies on that.
#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(HoldemWire, EveryReplyRecordAndRequestRoundTrips) {
  // Each expansion is a block of its own, so the trace carrying the class name ends before the
  // next class starts and a failure names one class.
  WIRE_HOLDEM_REPLIES(ROUND_TRIP_)
  WIRE_HOLDEM_RECORDS(ROUND_TRIP_)
  WIRE_HOLDEM_REQUESTS(ROUND_TRIP_)
}

TEST(HoldemWire, EveryClassMatchesItsLayoutTable) {
  testsupport::LayoutCatalogue code;
// The semicolon belongs to the macro, which is why the three lists can follow each other without
// separators.
#define LAYOUT_ADD_(C) code.Add<C>();
  WIRE_HOLDEM_REPLIES(LAYOUT_ADD_) WIRE_HOLDEM_REQUESTS(LAYOUT_ADD_) WIRE_HOLDEM_RECORDS(LAYOUT_ADD_)
#undef LAYOUT_ADD_
  testsupport::ExpectLayoutsMatch(
      code, testsupport::ReadLayoutDirectory(std::string(CASINO_SOURCE_DIR) + "/tests/games/holdem/layout"));
}

TEST(HoldemWire, IdsAndEnumValues) {
  EXPECT_EQ(wire::NameOfId<HOLDEM_PK>(380213), "R_38_CURRENTTURN");
  EXPECT_EQ(wire::NameOfId<HOLDEM_PK>(380232), "R_38_2CARDOPEN");  // not PACKET_MAX
  // PACKET_MAX equals the last reply's id instead of lying one past it, so a loop that stops below
  // PACKET_MAX would miss R_38_2CARDOPEN.
  EXPECT_EQ(static_cast<int>(HOLDEM_PK::PACKET_MAX), 380232);
  EXPECT_EQ(S_38_REQ_SITDOWN::kId, 380201);
  EXPECT_EQ(S_38_REQ_2CARDOPEN::kId, 380231);
  using Holdem_UGUI::EGameButton;
  EXPECT_EQ(static_cast<int>(EGameButton::_BTN_CALL), 30);
  EXPECT_EQ(static_cast<int>(EGameButton::_BTN_FOLD), 31);
  EXPECT_EQ(static_cast<int>(EGameButton::_BTN_AUTO_KEEP), 40);
  EXPECT_EQ(static_cast<int>(EGameButton::_BTN_AUTO_START), 48);
  EXPECT_EQ(static_cast<int>(EGameButton::_BTN_MAX), 49);
  EXPECT_EQ(static_cast<int>(Holdem_UGUI::EJokbo::_JOKBO_MAX), 10);
  EXPECT_EQ(static_cast<int>(Holdem_UGUI::EResult::_R_LOSE), 3);
}

TEST(HoldemWire, RequestsGoOutByteForByte) {
  RecordingSender room(Link::Room);
  S_38_BETTING bet;
  bet.nBTNIDX = 30;
  // 2500 is 0x09C4. It goes out as two little-endian 32-bit halves, high half first: four zero
  // bytes, then C4 09 00 00.
  bet.stBETMONEY = stINT64::FromInt64(2500);
  ASSERT_TRUE(bet.send());
  S_38_REQ_SITDOWN sit;
  sit.nSERIAL = 300;  // only the low 8 bits go out
  ASSERT_TRUE(sit.send());
  ASSERT_EQ(room.sent.size(), 2u);
  EXPECT_EQ(room.sent[0].id, 380214);
  // Four leading bytes, one for the button and eight for the money make the 13.
  EXPECT_EQ(room.sent[0].body,
            (Bytes{0xD1, 0x5A, 0x02, 0x00, 30, 0, 0, 0, 0, 0xC4, 0x09, 0, 0}));  // 13 bytes
  // 300 is 256 + 44, so 44 remains. The leading four bytes are one higher than in the first body,
  // so the order of the two sends matters.
  EXPECT_EQ(room.sent[1].body, (Bytes{0xD2, 0x5A, 0x02, 0x00, 44}));
}

TEST(HoldemWire, RepliesReadTheServersBytes) {
  {
    // An empty button list: the raise record follows the count at once; the
    // call money is nHI 1, nLO 5.
    Bytes b{5};
    AppendUser(b, 2, "ab");
    Append32(b, 15000);
    Append32(b, 0);  // lBTNS
    Append32(b, 1);  // lBTN: one button
    // A button record is two single bytes, its text, a money pair and one closing byte.
    b.insert(b.end(), {22, 1});
    testsupport::AppendText(b, "raise");
    Append32(b, 0);
    Append32(b, 400);
    b.push_back(0);
    Append32(b, 0);  // stBUYIN_MONEY
    Append32(b, 9000);
    Append32(b, 0);  // stRAISE_MONEY
    Append32(b, 400);
    Append32(b, 10);  // cells
    Append32(b, 0);
    Append32(b, 860);
    Append32(b, 1);
    Append32(b, 5);
    auto h = Body(b);
    auto turn = wire::TryRead<R_38_CURRENTTURN>(h);
    ASSERT_TRUE(turn.has_value());
    // Nothing may be left over: a field read too short could still give plausible values but would
    // leave bytes behind.
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(turn->nSTEP, 5);
    EXPECT_EQ(turn->stUSER.nSERIAL, 2);
    EXPECT_EQ(turn->nTIME, 15000);
    EXPECT_TRUE(turn->lBTNS.empty());
    ASSERT_EQ(turn->stRAISE.lBTN.size(), 1u);
    EXPECT_EQ(turn->stRAISE.lBTN[0].szMSG, "raise");
    EXPECT_EQ(turn->stRAISE.lBTN[0].stMONEY.ToInt64(), 400);
    EXPECT_EQ(turn->stRAISE.stBUYIN_MONEY.ToInt64(), 9000);
    EXPECT_EQ(turn->stRAISE.nGAGE_CELL_COUNT, 10);
    // nHI counts units of 100,000,000, not of 2^32: 1 * 100000000 + 5.
    EXPECT_EQ(turn->stCALL_MONEY.ToInt64(), 100000005);
  }
  {
    // Community cards: a byte flag, then the four card bytes.
    Bytes b{9};
    Append32(b, 600);
    Append32(b, 200);
    Append32(b, 2);
    // Two records of five bytes each: {1, 14, 4, 7, 0} and {0, 53, 53, 0, 0}.
    b.insert(b.end(), {1, 14, 4, 7, 0, 0, 53, 53, 0, 0});
    auto h = Body(b);
    auto open = wire::TryRead<R_38_COMCARDOPEN>(h);
    ASSERT_TRUE(open.has_value());
    ASSERT_EQ(open->lCARDS.size(), 2u);
    EXPECT_EQ(open->lCARDS[0].nISNEW, 1);
    EXPECT_EQ(open->lCARDS[0].stCARD.nNO, 14);
    EXPECT_EQ(open->lCARDS[0].stCARD.nTYPE, 4);
    EXPECT_EQ(open->lCARDS[1].stCARD.nNO, 53);
  }
}

TEST(HoldemWire, CountsAreBoundedByTheBytesLeft) {
  Bytes twoSeats{7};
  Append32(twoSeats, 0);
  Append32(twoSeats, 0);
  Append32(twoSeats, 2);  // two seats dealt to, but one seat's bytes follow
  AppendUser(twoSeats, 1, "a");
  Append32(twoSeats, 0);
  Append32(twoSeats, 0);
  twoSeats.insert(twoSeats.end(), {0, 0});
  Append32(twoSeats, 0);
  Bytes hugeCards{7};
  Append32(hugeCards, 0);
  Append32(hugeCards, 0);
  Append32(hugeCards, 1);
  AppendUser(hugeCards, 1, "a");
  Append32(hugeCards, 0);
  Append32(hugeCards, 0);
  hugeCards.insert(hugeCards.end(), {0, 0});
  // The largest positive 32-bit count, with no bytes after it. A reader that sized its list from
  // the count alone would try to allocate two thousand million cards.
  Append32(hugeCards, 0x7FFFFFFF);
  for (const auto& [what, body] : {std::pair{"two seats", twoSeats}, std::pair{"huge card count", hugeCards}}) {
    auto h = Body(body);
    EXPECT_FALSE(wire::TryRead<R_38_DIVIDE>(h).has_value()) << what;
  }
}

// Bet and raise buttons bounded by the button numbers.
TEST(HoldemWire, ButtonListsPastWhatTheTableHoldsAreRefused) {
  using testsupport::ExpectListCap;
  ExpectListCap<R_38_BETBUTTON>("lBTNS", kRoomButtons, [](auto& m, int n) { m.lBTNS.resize(n); });
  // This list sits inside the raise record, so the cap has to hold for a nested list as well.
  ExpectListCap<R_38_CURRENTTURN>("lBTN", kRoomButtons, [](auto& m, int n) { m.stRAISE.lBTN.resize(n); });
  ExpectListCap<R_38_AUTOINFO>("lBTNS", kRoomButtons, [](auto& m, int n) { m.lBTNS.resize(n); });
}

}  // namespace
