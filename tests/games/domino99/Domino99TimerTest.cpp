// The Domino99 countdowns under a fixed frame clock: the turn gauge's fill,
// colour and warning ticks, and the card-set digits from the first frame or,
// for a round resumed from a snapshot, from the second.

#include <gtest/gtest.h>

#include <map>

#include "core/ResourceContainer.h"
#include "games/domino99/Domino99Timer.h"
#include "platform/media/Audio.h"
#include "platform/ui/Graphic.h"
#include "shell/ui/UiBuild.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace {

using Domino99::Domino99_NumberTimer;
using Domino99::Domino99_Timer;

// Builds a turn gauge by hand, takes the card-set digits from the built table, and steps both
// through frames of fixed length to read fill, colour, sprites and recorded clips. Times are
// measured against the engine's own clock, so a tick can be checked to within about two frames.
// The gauge tests share the global audio recorder, which has to be cleared before a run whose
// ticks are counted. The digits test depends on a flag of the bar that outlives a single
// countdown.
class Domino99TimerTest : public d99test::Domino99TableTest {
 protected:
  // A seat's turn gauge with warning ticks and the colour change.
  Domino99_Timer* Gauge() {
    platform::BuildScope scope;
    platform::GameObject* go = ui::Node("Gauge", nullptr, ui::At(0.5f, 0.5f, 0, 0, 120, 20));
    auto* timer = go->AddComponent<Domino99_Timer>();
    timer->timerBar = ui::FillNode("Bar", go, ui::Fill(), "timer_bar", 1);
    timer->bOnWarningSound = true;
    timer->bChangeColor = true;
    // Left inactive so that a gauge seen active later was shown by StartTimer and not by the
    // build.
    go->SetActive(false);
    return timer;
  }
  // Keeps whole records in the order played, because one test needs their time and another their
  // frame.
  static std::vector<platform::AudioRecord> Ticks() {
    std::vector<platform::AudioRecord> out;
    for (const auto& r : platform::AudioRecorder::Played())
      if (r.clip == "E_TIMERCOUNTDOWN") out.push_back(r);
    return out;
  }
};

TEST_F(Domino99TimerTest, TheGaugeEmptiesTurnsRedAndTicksThreeTimesInItsSecondHalf) {
  BuildDomino99();
  // Two lengths show that the thresholds are fractions of the turn: ticks are due at 5, 6.67 and
  // 8.33 s of 10, and at 3, 4 and 5 s of 6.
  for (float seconds : {10.0f, 6.0f}) {
    SCOPED_TRACE(seconds);
    platform::AudioRecorder::Clear();
    Domino99_Timer* gauge = Gauge();
    Frames(1);
    const double start = platform::Time::time();
    gauge->StartTimer(TimeContainer("TURNBET_TIMER", seconds, false));
    EXPECT_TRUE(gauge->gameObject()->activeSelf());
    // 100 frames for 10 s and 60 for 6 s. One frame more or less moves the fill by under 0.01,
    // inside the tolerance.
    const int half = static_cast<int>(seconds / 2 / 0.05f);
    Frames(half, 0.05);
    EXPECT_NEAR(gauge->timerBar->fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(gauge->timerBar->color.g, 0.5f, 0.05f);  // half way from white to red
    EXPECT_EQ(gauge->timerBar->color.r, 1.0f);
    FramesUntil([&] { return gauge->bTimerOver(); }, 400, 0.05);
    EXPECT_FALSE(gauge->gameObject()->activeSelf());
    EXPECT_NEAR(platform::Time::time() - start, seconds, 0.11);
    const auto ticks = Ticks();
    ASSERT_EQ(ticks.size(), 3u);
    const double at[] = {0.5, 2.0 / 3.0, 5.0 / 6.0};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(ticks[i].time - start, at[i] * seconds, 0.11) << i;
    platform::Destroy(gauge->gameObject());
  }
}

TEST_F(Domino99TimerTest, AFrameThatPassesSeveralThresholdsTicksOnce) {
  BuildDomino99();
  platform::AudioRecorder::Clear();
  Domino99_Timer* gauge = Gauge();
  Frames(1);
  gauge->StartTimer(TimeContainer("TURNBET_TIMER", 10, false));
  // The third frame passes the last threshold, so the three crossings fall in two frames and two
  // ticks are the least expected.
  Frames(4, 3.5);  // fill 0.65, then 0.3: past 0.5 and 1/3 in one frame
  std::map<std::uint64_t, int> perFrame;
  for (const auto& r : Ticks()) ++perFrame[r.frame];
  EXPECT_GE(perFrame.size(), 2u);
  for (const auto& [frame, count] : perFrame) EXPECT_EQ(count, 1) << "frame " << frame;
}

TEST_F(Domino99TimerTest, StoppingAGaugeThatNeverRanOnlyHidesIt) {
  BuildDomino99();
  Domino99_Timer* gauge = Gauge();
  // Shown by hand, without StartTimer, so the stop meets a gauge that has no running countdown.
  gauge->gameObject()->SetActive(true);
  Frames(1);
  gauge->StopTimer();
  EXPECT_FALSE(gauge->gameObject()->activeSelf());
  EXPECT_FALSE(gauge->bTimerOver());
  EXPECT_EQ(gauge->timerBar->fillAmount(), 1.0f);
}

TEST_F(Domino99TimerTest, TheDigitsStartAtTheSecondFrameOnlyForTheResumedRound) {
  BuildDomino99();
  auto* digits = ResourceContainer::Get<Domino99_NumberTimer>("CardSetTimer");
  ASSERT_NE(digits, nullptr);
  ASSERT_EQ(digits->timerNumList.size(), 5u);
  auto shown = [&](float seconds) {
    std::vector<std::string> out;
    digits->StartTimer(TimeContainer("STEP_CARDSET_TIMER", seconds, false));
    // Half a second in, then steps of one second: samples fall at 0.5, 1.5 and so on to 5.5 s. A 5
    // s run is hidden by the last sample and gives five sprites, a 4 s run gives four.
    Frames(10, 0.05);  // sampled in the middle of each second
    for (int s = 0; s < 6; ++s) {
      if (digits->gameObject()->activeSelf()) out.push_back(digits->timerNum->sprite);
      Frames(20, 0.05);
    }
    digits->StopTimer();
    return out;
  };
  const auto& frames = digits->timerNumList;
  EXPECT_EQ(shown(5), (std::vector<std::string>{frames[0], frames[1], frames[2], frames[3], frames[4]}));
  // With the flag set, 4 s left begins at the second sprite, as if the first second had already
  // been shown.
  Bar()->isCardSetGameState = true;  // a snapshot resumed the card-set step
  EXPECT_EQ(shown(4), (std::vector<std::string>{frames[1], frames[2], frames[3], frames[4]}));
  Bar()->Clear();  // the round ends
  EXPECT_FALSE(Bar()->isCardSetGameState);
  EXPECT_EQ(shown(5).front(), frames[0]);
}

}  // namespace
