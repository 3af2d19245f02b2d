// The Gin request sender: hand places go out 1-based, the finish carries a
// zero card, the groups go out in list order with their cards' records.

#include <gtest/gtest.h>

#include "games/gin/GinSendPk.h"
#include "tests/games/gin/GinHand.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WireBytes.h"
#include "tests/wire/RecordingSender.h"

namespace {

using Gin::E_BTN;
using Gin::E_GROUP;
using Gin::Gin_SendPK;
using testsupport::Append32;
using testsupport::Bytes;

class GinSendPkTest : public testsupport::EngineTest {};

Bytes Stamp(std::int32_t n) {
  Bytes b;
  Append32(b, n);
  return b;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(GinSendPkTest, EachRequestCarriesWhatItsCallerGave) {
  wiretest::RecordingSender room(Link::Room);
  // The third byte of a card below is its place in this hand: 4D goes out as 4 1 0 4 and QH as 12
  // 3 3 10.
  gintest::Hand h("4D 5D 6D QH");
  Gin_SendPK::ReqReceiveCard(E_BTN::REC_TABLE, 10);  // after the ten cards
  Gin_SendPK::ReqDropCard(h[3]);
  Gin_SendPK::ReqFinishCard(E_BTN::GIN);
  Gin_SendPK::ReqCardMove(h[1], 0, 3, true);
  Gin_SendPK::ReqAutoGroup(4);

  Gin::GroupInfo run;
  run.groupNum = 2;
  run.cards = h.At({0, 1, 2});
  run.type = E_GROUP::RUNS;
  run.state = Gin::E_GROUP_STATE::_GR_ST_NORMAL;
  Gin::GroupInfo loose;
  // Number, type and state keep their defaults, which go out as zeros.
  loose.cards = h.At({3});
  Gin_SendPK::ReqModEnd({run, loose});

  // This has to stop the test on a mismatch: the loop indexes want by what was sent, and a seventh
  // request would read past its six entries.
  ASSERT_EQ(room.sent.size(), 6u);
  struct Case {
    std::int32_t id;
    Bytes body;
  };
  // After the group count, each group is one byte for its number, a 32-bit card count, four bytes
  // per card and two bytes for its type and state. The run closes with 1 and 5, the loose card
  // with 0 and 0.
  Bytes modEnd = Stamp(154326);
  Append32(modEnd, 2);
  modEnd.push_back(2);
  Append32(modEnd, 3);
  modEnd.insert(modEnd.end(), {4, 1, 0, 4, 5, 1, 1, 5, 6, 1, 2, 6, 1, 5});
  modEnd.push_back(0);
  Append32(modEnd, 1);
  modEnd.insert(modEnd.end(), {12, 3, 3, 10, 0, 0});
  // Each body opens with a 32-bit number that rises by one per request in call order, 154321 to
  // 154326. Place 10 goes out as 11, and the move from 0 to 3 as 1 and 4.
  const Case want[] = {
      {430209, Concat(Stamp(154321), {26, 11})},
      {430210, Concat(Stamp(154322), {12, 3, 3, 10})},
      {430211, Concat(Stamp(154323), {0, 0, 0, 0, 27})},
      {430229, Concat(Stamp(154324), {1, 5, 1, 1, 5, 1, 4})},
      {430215, Concat(Stamp(154325), Stamp(4))},
      {430212, modEnd},
  };
  for (std::size_t i = 0; i < room.sent.size(); ++i) {
    EXPECT_EQ(room.sent[i].id, want[i].id) << i;
    EXPECT_EQ(room.sent[i].body, want[i].body) << i;
  }
}

TEST_F(GinSendPkTest, TheUnusedGroupMovesNumberTheirGroups) {
  wiretest::RecordingSender room(Link::Room);
  gintest::Hand h("7C 7D 7H");
  Gin::GroupInfo set;
  set.groupNum = 5;
  set.cards = h.At({0, 1});
  set.type = E_GROUP::SETS;
  Gin::GroupInfo none;
  Gin_SendPK::ReqGroupMove(h[2], &set, none, 3);
  Gin_SendPK::ReqGroupMove(h[2], nullptr, set, 3);
  // The slices below start at byte 8, past the four-byte number and the four-byte card.
  ASSERT_EQ(room.sent.size(), 2u);
  // card, then the old group's number and whether a new group is made
  EXPECT_EQ(Bytes(room.sent[0].body.begin() + 8, room.sent[0].body.begin() + 10), (Bytes{5, 0}));
  // A null old group gives number 0 and sets the flag, even though the target passed is group 5.
  EXPECT_EQ(Bytes(room.sent[1].body.begin() + 8, room.sent[1].body.begin() + 10), (Bytes{0, 1}));
}

}  // namespace
