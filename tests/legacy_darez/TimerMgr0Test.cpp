#include "legacy_darez/view/TimerMgr0.h"

#include <utility>

#include <gtest/gtest.h>

#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/view/LegacyTableView.h"
#include "platform/engine/Time.h"
#include "platform/media/Audio.h"
#include "tests/support/EngineFixture.h"

namespace {

struct RecordingScene : ITimerMgr0Scene {
  void TimerEnd(int id) override {
    ends.push_back(id);
    coverShownAtEnd = TimerMgr0::Instance->mCover->gameObject()->activeSelf();
  }
  std::vector<int> ends;
  bool coverShownAtEnd = true;
};

class TimerMgr0Test : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    testsupport::EngineTest::SetUp();
    SOUND::ResetForTests();
    platform::GameObject::Create("SOUND")->AddComponent<SOUND>();
    auto* root = platform::GameObject::Create("Timer");
    auto* ground = platform::GameObject::Create("Ground", root)->AddComponent<platform::WidgetSprite>();
    auto* cover = platform::GameObject::Create("Cover", root)->AddComponent<platform::WidgetSprite>();
    timer = root->AddComponent<TimerMgr0>();
    timer->mGround = ground;
    timer->mCover = cover;
    TimerMgr0::scene = &scene;
    Frames(1);
    platform::AudioRecorder::Clear();
  }
  void TearDown() override {
    TimerMgr0::scene = nullptr;
    SOUND::ResetForTests();
    testsupport::EngineTest::TearDown();
  }
  static int Beeps() {
    int n = 0;
    for (const auto& r : platform::AudioRecorder::Played()) n += r.clip == "Sound/e_timer";
    return n;
  }
  TimerMgr0* timer = nullptr;
  RecordingScene scene;
};

TEST_F(TimerMgr0Test, StartsHiddenAndStopped) {
  EXPECT_EQ(TimerMgr0::Instance.get(), timer);
  EXPECT_FALSE(timer->activeMode);
  EXPECT_FALSE(timer->mGround->gameObject()->activeSelf());
  EXPECT_FALSE(timer->mCover->gameObject()->activeSelf());
}

TEST_F(TimerMgr0Test, AFiveSecondTimerBeepsTwiceThenEndsOnce) {
  timer->SetTotTimer(5);
  timer->EnableTimer(true, 2);
  EXPECT_EQ(timer->mCover->width, 240);
  Frames(2);
  EXPECT_EQ(Beeps(), 2);  // 11 s and 6 s left are both passed already
  EXPECT_EQ(timer->noticeTime, -2);
  Frames(60);
  EXPECT_NEAR(timer->mCover->width, 240 * 62 / 300.0, 1.5);  // the fill grows with the time
  EXPECT_TRUE(scene.ends.empty());
  const int frames = FramesUntil([&] { return !scene.ends.empty(); }, 400);
  EXPECT_NEAR(62 + frames, 300, 1);  // the tick in which 5 s are reached
  EXPECT_EQ(scene.ends, std::vector<int>{2});
  EXPECT_FALSE(scene.coverShownAtEnd);  // the bar is hidden before the call
  EXPECT_FALSE(timer->activeMode);
  EXPECT_EQ(timer->curTime, 0);
  Frames(60);
  EXPECT_EQ(scene.ends.size(), 1u);
  EXPECT_EQ(Beeps(), 2);
}

TEST_F(TimerMgr0Test, ALongTimerBeepsAtElevenAndSixSecondsLeft) {
  timer->SetTotTimer(20);
  timer->SetCurTime(15);  // 15 s left
  timer->EnableTimer(true, 7);
  std::vector<float> leftAtBeep;
  while (scene.ends.empty()) {
    const size_t before = platform::AudioRecorder::Played().size();
    Frames(1);
    if (platform::AudioRecorder::Played().size() > before) leftAtBeep.push_back(timer->totTime - timer->curTime);
    ASSERT_LT(platform::Time::frameCount(), 2000u);
  }
  ASSERT_EQ(leftAtBeep.size(), 2u);
  EXPECT_NEAR(leftAtBeep[0], 11, 0.02);
  EXPECT_NEAR(leftAtBeep[1], 6, 0.02);
  EXPECT_EQ(scene.ends, std::vector<int>{7});
}

TEST_F(TimerMgr0Test, APauseAcrossAMinuteBoundaryAddsTheRealGapOnce) {
  // Bring the real clock to just before a full minute.
  platform::Time::AdvanceRealtime(59.5 - platform::Time::realtimeSinceStartup());
  timer->SetTotTimer(30);
  timer->EnableTimer(true, 2);
  Frames(6);
  const float before = timer->curTime;
  platform::Engine::SetApplicationPause(true);
  platform::Time::AdvanceRealtime(4.0);  // away for 4 s of real time, no frames
  platform::Engine::SetApplicationPause(false);
  Frames(1);
  EXPECT_NEAR(timer->curTime - before, 4.0 + testsupport::kFrame, 0.01);
  Frames(1);
  EXPECT_NEAR(timer->curTime - before, 4.0 + 2 * testsupport::kFrame, 0.01);
  EXPECT_FALSE(timer->bApplicationPause);
}

TEST_F(TimerMgr0Test, FramesRunWhilePausedAreNotCountedTwice) {
  timer->SetTotTimer(30);
  timer->EnableTimer(true, 2);
  Frames(1);
  const float before = timer->curTime;
  platform::Engine::SetApplicationPause(true);
  Frames(30);  // half a second of frames, the real clock moving with them
  platform::Time::AdvanceRealtime(2.0);
  platform::Engine::SetApplicationPause(false);
  Frames(1);
  EXPECT_NEAR(timer->curTime - before, 2.0 + 31 * testsupport::kFrame, 0.01);
}

// A pause counts only while a timer runs, and a new timer forgets an old
// one: neither may eat the next arranging time.
TEST_F(TimerMgr0Test, APauseOutsideTheRunningTimerIsNotCaughtUp) {
  struct Case {
    const char* what;
    bool timerDuringPause;
  };
  for (Case c : {Case{"no timer running", false}, Case{"a timer stopped before the resume", true}}) {
    SCOPED_TRACE(c.what);
    scene.ends.clear();
    if (c.timerDuringPause) {
      timer->SetTotTimer(30);
      timer->EnableTimer(true, 2);
      Frames(1);
    }
    platform::Engine::SetApplicationPause(true);
    if (c.timerDuringPause) timer->EnableTimer(false, 0);
    platform::Time::AdvanceRealtime(40.0);
    platform::Engine::SetApplicationPause(false);
    Frames(60);
    timer->SetTotTimer(30);
    timer->EnableTimer(true, 2);
    Frames(3);
    EXPECT_TRUE(scene.ends.empty());
    EXPECT_NEAR(timer->curTime, 3 * testsupport::kFrame, 0.01);
    Frames(60);
    EXPECT_NEAR(timer->curTime, 63 * testsupport::kFrame, 0.01);
    EXPECT_TRUE(scene.ends.empty());
    timer->EnableTimer(false, 0);
  }
}

// Where a bar sprite lies in its parent along its own length: from its
// start to its end, as drawn centred on its place.
std::pair<platform::Vector3, platform::Vector3> Ends(const platform::WidgetSprite& s) {
  const platform::Transform* t = s.transform();
  const platform::Vector3 half = t->localRotation() * platform::Vector3(static_cast<float>(s.width) / 2, 0, 0);
  return {t->localPosition() - half, t->localPosition() + half};
}

void ExpectNear(platform::Vector3 a, platform::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 0.01);
  EXPECT_NEAR(a.y, b.y, 0.01);
  EXPECT_NEAR(a.z, b.z, 0.01);
}

// In both layouts the fill reaches the layout's place for the full bar's end
// and grows from the bar's start, inside its ground.
TEST_F(TimerMgr0Test, BothLayouts) {
  timer->SetMode(false);
  EXPECT_FALSE(timer->typeNormal);
  EXPECT_EQ(timer->barLength, 480);
  EXPECT_EQ(timer->mGround->transform()->localPosition(), (platform::Vector3{-320, -24, -20}));
  EXPECT_EQ(timer->mGround->width, 500);
  EXPECT_NEAR(timer->mCover->transform()->localEulerAngles().z, 90, 0.01);
  EXPECT_EQ(timer->mCover->width, 480);
  ExpectNear(Ends(*timer->mCover).second, {-320, 217, -20});
  ExpectNear(Ends(*timer->mCover).first, {-320, -263, -20});
  timer->SetCoverRate(0.5f);
  EXPECT_EQ(timer->mCover->width, 240);
  EXPECT_EQ(timer->mCover->height, 22);
  ExpectNear(Ends(*timer->mCover).first, {-320, -263, -20});

  timer->SetMode(true);
  EXPECT_EQ(timer->barLength, 240);
  EXPECT_EQ(timer->mGround->transform()->localPosition(), (platform::Vector3{60, 105, -1}));
  EXPECT_EQ(timer->mGround->width, 250);
  EXPECT_EQ(timer->mGround->height, 34);
  EXPECT_NEAR(timer->mCover->transform()->localEulerAngles().z, 0, 0.01);
  ExpectNear(Ends(*timer->mCover).second, {180, 105, -1});
  timer->SetCoverRate(0.25f);
  ExpectNear(Ends(*timer->mCover).first, {-60, 105, -1});
  ExpectNear(Ends(*timer->mCover).second, {0, 105, -1});
}

// On the table's own bar: at 21 s of 30 the fill covers 70 % of the bar from
// its left end, inside the ground.
TEST_F(TimerMgr0Test, TheTablesFillGrowsFromTheLeftEndInsideItsGround) {
  platform::Destroy(timer->gameObject());
  Frames(1);
  LegacyTableView view = LegacyTableView::Build(nullptr);
  Frames(1);
  timer = view.timer;
  ASSERT_EQ(TimerMgr0::Instance.get(), timer);
  timer->SetTotTimer(30);
  timer->EnableTimer(true, 0);
  const auto [groundStart, groundEnd] = Ends(*timer->mGround);
  const float start = Ends(*timer->mCover).first.x;
  EXPECT_GE(start, groundStart.x);
  EXPECT_LE(Ends(*timer->mCover).second.x, groundEnd.x);
  FramesUntil([&] { return timer->curTime >= 21; }, 2000);
  const auto [fillStart, fillEnd] = Ends(*timer->mCover);
  EXPECT_FLOAT_EQ(fillStart.x, start);
  EXPECT_NEAR((fillEnd.x - fillStart.x) / timer->barLength, timer->curTime / 30, 0.01);
  EXPECT_GE(fillStart.x, groundStart.x);
  EXPECT_LE(fillEnd.x, groundEnd.x);
  timer->EnableTimer(false, 0);
}

}  // namespace
