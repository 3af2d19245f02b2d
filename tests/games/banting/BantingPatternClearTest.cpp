// The pattern clear of step 23 against a loopback room server: the pass
// marks fade, the board's stacks fade away and the board is emptied; the
// fade is hurried by the next "Card" message.

#include <gtest/gtest.h>

#include "platform/ui/Camera.h"
#include "tests/games/banting/BantingResultFixture.h"

namespace {

using namespace bantingresult;
using Banting::E_PATTERN;

class BantingPatternClearTest : public BantingResultTest {
 protected:
  void SetUp() override {
    BantingResultTest::SetUp();
    LayStack({Card(3, 1)}, E_PATTERN::PT_SINGLE);
    LayStack({Card(9, 2), Card(9, 4)}, E_PATTERN::PT_PAIR);
    LayStack({Card(12, 1), Card(12, 2), Card(12, 3)}, E_PATTERN::PT_TRIPLE);
    Seat(1)->PassOn();
    Seat(3)->PassOn();
    Seconds(0.6f);
  }
  static float PassAlpha(int position) { return Seat(position)->pass->color.a; }
};

// The pass marks fade out over 0.5 s; the six cards fade, the board empties
// and every card goes back to its pool; the "Card" channel is free once the
// fade of its 6 × cardStackPushTime is over.
TEST_F(BantingPatternClearTest, PassMarksAndStacksGo) {
  ASSERT_EQ(Board()->cardStackList.size(), 3u);
  ASSERT_EQ(CardsOut(), 6);
  ASSERT_GT(PassAlpha(1), 0.9f);
  const float fade = 6 * Board()->cardStackPushTime;
  Send(Step(23, 0));
  Frames(2);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_TRUE(Board()->cardStackList.empty()) << "the stacks are detached at once";
  Seconds(0.55f);
  EXPECT_LT(PassAlpha(1), 0.01f);
  EXPECT_LT(PassAlpha(3), 0.01f);
  Seconds(fade);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_EQ(CardsOut(), 0);
  EXPECT_EQ(Board()->cardSortingOrder, 100);
  EXPECT_FALSE(Board()->bFinished);
}

// The fade's timers are made when the clear starts, and the next "Card"
// message completes them: the board is empty on the frames that follow.
TEST_F(BantingPatternClearTest, NextCardMessageHurriesTheFade) {
  Board()->cardStackPushTime = 5.0f;
  Send(Step(23, 0));
  Frames(2);
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Send(Result({Row(0, true, 2000, 500), Row(1, false, 900, -500)}, 100));
  Frames(5);
  EXPECT_EQ(CardsOut(), 0);
}

// With an empty board the clear ends with the board's own clear routine.
TEST_F(BantingPatternClearTest, EmptyBoardEndsAtOnce) {
  Send(Step(23, 0));
  Seconds(6 * Board()->cardStackPushTime + 0.2f);
  ASSERT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  platform::Log::Clear();
  Send(Step(23, 0));
  Frames(4);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_TRUE(Board()->cardStackList.empty());
}

}  // namespace
