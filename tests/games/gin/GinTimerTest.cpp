// The turn timer under the test's frame clock (60 frames a second): the stage
// points, colours and ticks of own and opponent countdowns, the container's
// start and end, the replacement without end steps, the switch to the
// opponent's look, and the drop warning.

#include <gtest/gtest.h>

#include <vector>

#include "tests/games/gin/GinViewsFixture.h"

namespace gintest {
namespace {

using Gin::E_GAMESTEP;
using platform::Color;

bool SameColor(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
         std::abs(a.a - b.a) < 1e-3f;
}

const std::vector<Color> kFour{Color(0, 1, 0, 1), Color(1, 1, 0, 1), Color(1, 0.5f, 0, 1), Color(1, 0, 0, 1)};

class GinTimerTest : public GinViewsTest {
 protected:
  // Runs the countdown to its end (bounded), calling `each` every frame.
  template <class F>
  void RunOut(F each, int maxFrames = 900) {
    for (int i = 0; i < maxFrames && timer->bOn; ++i) {
      Frames(1);
      each();
    }
    ASSERT_FALSE(timer->bOn);
  }
};

TEST_F(GinTimerTest, StagesColoursAndTicksByCase) {
  struct Case {
    const char* name;
    bool mine;
    std::vector<Color> colors;
    std::vector<const char*> sandglass;  // after the start animation, in order
    int ticks;
  };
  const Case cases[] = {
      {"own, four colours", true, kFour, {"timer3", "timer4", "timer5"}, 3},
      {"opponent, four colours", false, kFour, {"timer3_user", "timer4_user", "timer5_user"}, 0},
      {"own, one colour", true, {Color(0, 1, 0, 1)}, {}, 0},
  };
  hand->myCurStep = E_GAMESTEP::IS_TURN_REC_CARD;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timer->colors = c.colors;
    timer->warningRatio = 0.25f;
    const int ticksBefore = Plays("E_TIMERCOUNT");
    TimeContainer tc = GinTimer::MakeContainer(10000, 10000);
    timer->SetTimer(tc, c.mine);
    EXPECT_TRUE(timer->bOn);
    EXPECT_EQ(Playing(timer->arrowSpine.get()), c.mine ? "timer_down" : "timer_up");
    EXPECT_EQ(Playing(timer->sandglassSpine.get()), c.mine ? "timer2" : "timer2_user");
    EXPECT_FLOAT_EQ(timer->timerFillMat->GetFloat("_Angle"),
                    c.mine ? timer->mineFillStartAngle : timer->otherFillStartAngle);
    EXPECT_TRUE(SameColor(timer->timerOff->color, Color::clear()));

    std::vector<std::string> glass;
    std::vector<float> at;  // progress at each stage change
    int stage = 0;
    bool alwaysWhite = true;
    Color lastFill;
    RunOut([&] {
      if (timer->curType != stage && timer->bOn) {
        stage = timer->curType;
        glass.push_back(Playing(timer->sandglassSpine.get()));
        at.push_back(tc->t);
      }
      if (timer->bOn) {
        alwaysWhite = alwaysWhite && SameColor(timer->timerFill->color, Color::white()) &&
                      SameColor(timer->sandglassSpine->Skeleton().color(), Color::white());
        lastFill = timer->timerFill->color;
      }
    });
    ASSERT_EQ(glass.size(), c.sandglass.size());
    for (std::size_t i = 0; i < glass.size(); ++i) {
      EXPECT_EQ(glass[i], c.sandglass[i]);
      // Passed just after 25 %, 50 % and 75 %.
      EXPECT_GT(at[i], 0.25f * static_cast<float>(i + 1));
      EXPECT_LT(at[i], 0.25f * static_cast<float>(i + 1) + 0.01f);
    }
    EXPECT_EQ(Plays("E_TIMERCOUNT") - ticksBefore, c.ticks);
    if (c.mine)
      EXPECT_TRUE(SameColor(lastFill, c.colors.back()));
    else
      EXPECT_TRUE(alwaysWhite);
    // The end step.
    EXPECT_TRUE(SameColor(timer->timerOff->color, Color::white()));
    EXPECT_TRUE(SameColor(timer->timerFill->color, Color::clear()));
    EXPECT_EQ(Playing(timer->sandglassSpine.get()), "");
    EXPECT_EQ(timer->modCardUserCount, 0);
  }
}

TEST_F(GinTimerTest, TheContainerSetsWhereTheDialStarts) {
  // Joined with the whole time left: an empty dial.
  timer->SetTimer(GinTimer::MakeContainer(10000, 10000), true);
  EXPECT_LT(timer->timerFillMat->GetFloat("_Arc1"), 1.0f);
  Frames(1);
  // Half gone: the dial starts half full.
  timer->SetTimer(GinTimer::MakeContainer(10000, 5000), false);
  EXPECT_NEAR(timer->timerFillMat->GetFloat("_Arc2"), 90.0f, 1.0f);
  // No time left: the countdown ends on its first step.
  timer->SetTimer(GinTimer::MakeContainer(10000, 0), true);
  EXPECT_FALSE(timer->bOn);
  EXPECT_TRUE(SameColor(timer->timerOff->color, Color::white()));
  // More left than the step time (a late or odd peer value) starts empty.
  EXPECT_FLOAT_EQ(GinTimer::MakeContainer(10000, 12000)->t, 0.0f);
}

TEST_F(GinTimerTest, ANewTimerReplacesTheRunningOneWithoutItsEndAndClearingEndsIt) {
  // An own countdown in the arrange phase shows no turn effect.
  timer->modCardUserCount = 2;
  timer->SetTimer(GinTimer::MakeContainer(10000, 10000), true);
  EXPECT_EQ(Playing(hand->myTurnEffSpine.get()), "");
  Frames(10);
  timer->SetTimer(GinTimer::MakeContainer(10000, 10000), false);
  EXPECT_TRUE(timer->bOn);
  EXPECT_FALSE(timer->bMyTurn);
  EXPECT_EQ(timer->modCardUserCount, 2);  // the replaced routine's end did not run
  EXPECT_EQ(Playing(timer->arrowSpine.get()), "timer_up");
  Frames(10);
  EXPECT_TRUE(timer->bOn);

  TimeContainer::Clear(GinTimer::kTimerList, false);
  Frames(2);
  EXPECT_FALSE(timer->bOn);
  EXPECT_EQ(timer->modCardUserCount, 0);
  EXPECT_TRUE(SameColor(timer->timerOff->color, Color::white()));
  EXPECT_TRUE(SameColor(timer->arrowSpine->Skeleton().color(), Color::clear()));

  // Outside the arrange phase an own countdown starts the hand's turn effect.
  timer->SetTimer(GinTimer::MakeContainer(10000, 10000), true);
  EXPECT_EQ(Playing(hand->myTurnEffSpine.get()), "on");
}

TEST_F(GinTimerTest, TheSwitchKeepsCountingInTheOpponentsLookAndKeepsTicking) {
  timer->colors = kFour;
  timer->warningRatio = 0.25f;
  TimeContainer tc = GinTimer::MakeContainer(10000, 10000);
  timer->SetTimer(tc, true);
  FramesUntil([&] { return tc->t > 0.76f; }, 700);  // the last stage has begun, a colour tween runs
  const int ticks = Plays("E_TIMERCOUNT");
  EXPECT_EQ(ticks, 1);
  timer->SwitchTimerMineToOther();
  EXPECT_FALSE(timer->bMyTurn);
  EXPECT_EQ(Playing(timer->arrowSpine.get()), "timer_up");
  EXPECT_EQ(Playing(timer->sandglassSpine.get()), "timer5_user");
  EXPECT_FLOAT_EQ(timer->timerFillMat->GetFloat("_Angle"), timer->otherFillStartAngle);
  Frames(40);  // past the colour tween's end: it was stopped
  EXPECT_TRUE(timer->bOn);
  EXPECT_TRUE(SameColor(timer->timerFill->color, Color::white()));
  EXPECT_TRUE(SameColor(timer->timerTop->color, Color::white()));
  EXPECT_TRUE(SameColor(timer->sandglassSpine->Skeleton().color(), Color::white()));
  RunOut([] {});
  EXPECT_EQ(Plays("E_TIMERCOUNT"), 3);  // the warning went on after the switch
}

TEST_F(GinTimerTest, TheDropWarningComesOncePerCountdownAndOnlyInTheDropStep) {
  struct Case {
    const char* name;
    bool mine;
    E_GAMESTEP stepAtLimit;
    E_GAMESTEP stepAfter;
    bool shown;
  };
  const Case cases[] = {
      {"own drop turn", true, E_GAMESTEP::IS_TURN_DROP_CARD, E_GAMESTEP::IS_TURN_DROP_CARD, true},
      {"limit passed in the take step", true, E_GAMESTEP::IS_TURN_REC_CARD, E_GAMESTEP::IS_TURN_DROP_CARD, false},
      {"opponent's countdown", false, E_GAMESTEP::IS_TURN_DROP_CARD, E_GAMESTEP::IS_TURN_DROP_CARD, false},
  };
  timer->myDropWarningTime = 3.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->SetMyTurnDropSpine(3);
    hand->myCurStep = c.stepAtLimit;
    TimeContainer tc = GinTimer::MakeContainer(5000, 5000);
    timer->SetTimer(tc, c.mine);
    FramesUntil([&] { return (1 - tc->t) * 5 < 2.9f; }, 400);
    hand->myCurStep = c.stepAfter;
    EXPECT_EQ(Shown(board->myTurnDropSpine.get()), c.shown);
    if (c.shown) {
      EXPECT_EQ(Playing(board->myTurnDropSpine.get()), "effect");
      board->SetMyTurnDropSpine(3);  // hidden again: not given a second time
    }
    RunOut([] {});
    EXPECT_FALSE(Shown(board->myTurnDropSpine.get()));
  }
}

}  // namespace
}  // namespace gintest
