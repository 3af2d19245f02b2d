// Coin flights: staggered launches 0.0167 s apart, bursts in one frame,
// landing particles, sounds, the curve's weights and the middle point.

#include <gtest/gtest.h>

#include "core/ResourceContainer.h"
#include "core/TimeContainer.h"
#include "platform/media/Particles.h"
#include "platform/ui/Camera.h"
#include "shell/coins/CoinEffManager.h"
#include "shell/sound/Sound.h"
#include "tests/shell/text/ShellSettings.h"
#include "tests/shell/widgets/WidgetSound.h"

namespace {

using namespace platform;

// Launches coins from a CoinEffManager and follows them by counting live Coin and ParticleSystem
// objects frame by frame. SetUp builds the sound player and resource container first, then a
// manager whose templates create bare coins and bursts. The tests then start a flight, step the
// clock and compare object counts, positions and recorded clips. Sound, time and resource state is
// global, so it is reset on both sides of a test.
class CoinTest : public shelltest::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Sound::ResetForTests();
    TimeContainer::ResetForTests();
    ResourceContainer::ResetForTests();
    widgettest::MakeSound();
    GameObject::Create("ResourceContainer")->AddComponent<ResourceContainer>();
    GameObject* go = GameObject::Create("CoinEffManager");
    BuildScope scope;
    manager = go->AddComponent<CoinEffManager>();
    manager->coinTemplate = Template("Coin", [](Transform* parent) {
      GameObject* c = GameObject::Create("Coin", parent);
      c->AddComponent<Coin>();
      return c;
    });
    manager->coinEffParticleTemplate = Template("CoinBurst", [](Transform* parent) {
      GameObject* p = GameObject::Create("CoinBurst", parent);
      p->AddComponent<ParticleSystem>();
      return p;
    });
    // Differs from a scale of 1, so the coin's size shows that this field was applied.
    manager->coinScale = {0.5f, 0.5f, 0.5f};
  }
  void TearDown() override {
    Sound::ResetForTests();
    ResourceContainer::ResetForTests();
    TimeContainer::ResetForTests();
    MediaCatalogue::Clear();
    SettingsTest::TearDown();
  }
  static int Coins() { return static_cast<int>(FindObjectsOfType<Coin>().size()); }
  static int Bursts() { return static_cast<int>(FindObjectsOfType<ParticleSystem>().size()); }
  static int Played(const std::string& clip) {
    int n = 0;
    // The comparison yields 0 or 1, so n grows by one for each matching clip.
    for (const std::string& c : widgettest::PlayedClips()) n += c == clip;
    return n;
  }
  CoinEffManager* manager = nullptr;
};

TEST_F(CoinTest, StaggeredCoinsLeaveAbout0Point0167SecondsApart) {
  const double step = 0.001;  // fine frames to measure the spacing
  Frames(1, step);
  Coroutine flight = manager->CoinMoveEff(Vector3{0, 0, 0}, Vector3{100, 0, 0});
  // Starts with time 0 for the coin that leaves inside the call, so the loop has nine launches
  // left to find.
  std::vector<double> launches{0};
  int seen = Coins();
  EXPECT_EQ(seen, 1);  // the first coin leaves inside the call
  double now = 0;
  // The limit of one second ends the loop if a coin never leaves; ten coins need only about 9 *
  // 0.0167 = 0.15 s.
  while (launches.size() < 10 && now < 1) {
    Frames(1, step);
    now += step;
    const int count = Coins();
    // Adds one entry per frame in which the count grew, so two coins leaving together would leave
    // the list short of ten.
    if (count > seen) launches.push_back(now);
    seen = count;
  }
  ASSERT_EQ(launches.size(), 10u);
  for (std::size_t i = 1; i < launches.size(); ++i) {
    const double gap = launches[i] - launches[i - 1];
    // Launches show only at frame ends, so 0.0167 s is seen as about 17 steps of 0.001 s; the
    // bounds leave room for that rounding.
    EXPECT_GT(gap, 0.0160) << "coin " << i;
    EXPECT_LT(gap, 0.0185) << "coin " << i;
  }
  EXPECT_EQ(Played("E_ROLLINGMONEY_SHORT"), 1);
  EXPECT_EQ(Played("E_LV1BET"), 10);  // one per coin
  // Waiting on the flight lasts until the last coin left, plus a frame.
  Frames(30, step);
  EXPECT_TRUE(!flight.running());
  EXPECT_EQ(Coins(), 10);  // still flying
}

TEST_F(CoinTest, AFlightLongerThanItsTimerStacksStillFliesEveryCoin) {
  // More coins than subMoneyCoinCount, so the flight has to go beyond that number.
  manager->coinCount = 12;
  manager->subMoneyCoinCount = 5;
  Frames(1);
  manager->CoinMoveEff(Vector3{0, 0, 0}, Vector3{100, 0, 0});
  int most = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // Coins leave over several frames, so the peak is tracked; reaching 12 needs the last coin to
    // leave before the first is destroyed.
    most = std::max(most, Coins());
  }
  EXPECT_EQ(most, 12);
  Frames(60);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(CoinTest, CoinsSpinLandInABurstShrinkAndAreDestroyed) {
  // With a single coin, FindObjectOfType can return no other.
  manager->coinCount = 1;
  Frames(1);
  manager->CoinMoveEff(Vector3{0, 0, 0}, Vector3{100, 50, 0});
  Coin* coin = FindObjectOfType<Coin>();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(coin->transform()->parent(), manager->transform());
  // Stops just short of the landing, which the next three frames cross.
  Frames(29);
  EXPECT_EQ(Bursts(), 0);
  EXPECT_GT(coin->transform()->eulerAngles().z + coin->transform()->localEulerAngles().z, 0);
  Frames(3);  // 0.5 s: landed
  ASSERT_EQ(Bursts(), 1);
  ParticleSystem* ps = FindObjectOfType<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_NEAR(ps->transform()->position().x, 100, 1e-3);
  EXPECT_NEAR(ps->transform()->position().y, 50, 1e-3);
  Frames(25);  // shrinking for 0.3 s
  Frames(3);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Bursts(), 0);
}

TEST_F(CoinTest, ABurstLaunchesEveryCoinInOneFrameWithOneBetSound) {
  Frames(1);
  struct Case {
    int asked;
    int flown;
  };
  // Asking for 0 coins flies 10, as many as the staggered flight launches when no count is set.
  for (Case c : {Case{0, 10}, Case{3, 3}}) {
    AudioRecorder::Clear();
    Coroutine burst = manager->StartCoroutine(
        manager->CoinMoveEff_NOTC({0, 0, 0}, {50, 0, 0}, 0.5f, 5.0f /* no part */, 0.3f, false, c.asked, true));
    // Checked before any frame runs, so the coins must all be created inside StartCoroutine.
    EXPECT_EQ(Coins(), c.flown);
    EXPECT_EQ(Played("E_LV1BET"), 1);
    EXPECT_EQ(Played("E_ROLLINGMONEY_SHORT"), 1);
    Frames(1);
    EXPECT_TRUE(!burst.running());  // waiting on a burst lasts one frame
    // The coins have to be gone before the next case, whose count would otherwise include them.
    Frames(90);  // 0.7 s flight at most, then 0.3 s shrink
    EXPECT_EQ(Coins(), 0);
  }
  manager->StartCoroutine(manager->CoinMoveEff_Darez({0, 0, 0}, {50, 0, 0}, 0.5f, 0, 0.3f, false, 4, false));
  EXPECT_EQ(Coins(), 4);
}

TEST_F(CoinTest, CurveWeightsAndMiddlePoint) {
  const Vector3 s{0, 0, 0}, m{40, 80, 0}, e{100, 0, 0};
  // The end point is passed before the middle one. At t = 0.5 each of the three points weighs
  // 0.25, giving x = 0.25 * 140 = 35 and y = 20, so the weights add up to 0.75 there; at t = 1 the
  // result is exactly the end.
  const Vector3 half = CoinEffManager::GetBezier(0.5f, s, e, m);
  EXPECT_NEAR(half.x, 0.25f * (0 + 40 + 100), 1e-4);
  EXPECT_NEAR(half.y, 0.25f * 80, 1e-4);
  EXPECT_EQ(CoinEffManager::GetBezier(1, s, e, m), e);

  // Without a "Center": the camera's screen origin at z = 100.
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->AddComponent<Camera>();
  EXPECT_FLOAT_EQ(CoinEffManager::MiddlePoint().z, 100);
  GameObject* center = GameObject::Create("Center");
  center->transform()->SetPosition({7, 8, 9});
  // The camera still exists, so this shows that a registered "Center" takes precedence, with its
  // own z of 9 instead of 100.
  ResourceContainer::Register("Center", center);
  EXPECT_EQ(CoinEffManager::MiddlePoint(), Vector3(7, 8, 9));
}

TEST_F(CoinTest, BezierScriptWithZeroTimeReachesTheEndOnItsFirstStep) {
  GameObject* go = GameObject::Create("Mover");
  auto* script = go->AddComponent<BezierScript>();
  Frames(1);
  EXPECT_EQ(BezierScript::Instance.get(), script);
  bool called = false;
  // Here the end point comes last, unlike in GetBezier.
  script->StartCoroutine(script->BezierAni(go, {0, 0, 0}, {5, 5, 0}, {10, 0, 0}, 0, true, [&] { called = true; }));
  Frames(3);
  EXPECT_TRUE(called);
  EXPECT_EQ(go->transform()->position(), Vector3(10, 0, 0));
  // Moved away by hand after the callback has run, to show that the position is still being
  // written.
  go->transform()->SetPosition({1, 1, 1});
  Frames(2);
  EXPECT_EQ(go->transform()->position(), Vector3(10, 0, 0));  // held at the end
}

}  // namespace
