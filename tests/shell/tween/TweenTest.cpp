// Tween semantics on the frame clock: completion, shared containers, clears,
// hosts, curves and the catalogue operations' own rules.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MonoObject.h"
#include "core/NumberUtil.h"
#include "core/TimeContainer.h"
#include "platform/media/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform;

bool Near(float a, float b, float eps = 1e-3f) { return std::fabs(a - b) <= eps; }
bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) { return Near(a.x, b.x, eps) && Near(a.y, b.y, eps) && Near(a.z, b.z, eps); }

class TweenTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Containers are kept in a static registry under their names, so ones left by another test
    // would change the counts read here.
    TimeContainer::ResetForTests();
    Log::Clear();
    Build();
  }
  void TearDown() override {
    TimeContainer::ResetForTests();
    EngineTest::TearDown();
  }


 public:
  // A fresh scene object with the kinds of targets the operations take.
  void Build() {
    // Tests that loop over cases call this again after Engine::Reset, because the reset drops the
    // objects and the pointers below would be stale.
    obj = GameObject::Create("Tweened");
    obj->AddComponent<RectTransform>();
    host = obj->AddComponent<MonoObject>();
    image = obj->AddComponent<Image>();
    text = GameObject::Create("Label", obj)->AddComponent<Text>();
    source = GameObject::Create("Source", obj)->AddComponent<AudioSource>();
  }

  // These are public because the row and case functions, which are not members, reach them through
  // a TweenTest reference.
  GameObject* obj = nullptr;
  MonoObject* host = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  AudioSource* source = nullptr;
};

// A tween of one operation: starts it on a container and reads whether the
// property stands at its start or its end.
struct Row {
  const char* name;
  std::function<Coroutine(TweenTest&, TimeContainer, std::function<void()>)> start;
  // Must read false while the tween is under way; the cleared-container test stops at a row that
  // reads true early.
  std::function<bool(TweenTest&)> atEnd;
  // Set for rows that pass the callback on. The others ignore it, so the tests expect 0 calls from
  // them, not 1.
  bool hasCallback = false;
};

const Vector3 kEnd{3, 4, 5};

std::vector<Row> Rows() {
  return {
      {"Move", [](TweenTest& f, TimeContainer tc, std::function<void()> cb) { return CC::Move(f.host, kEnd, tc, {}, cb); },
       [](TweenTest& f) { return Near(f.obj->transform()->position(), kEnd); }, true},
      {"Scale",
       [](TweenTest& f, TimeContainer tc, std::function<void()> cb) {
         return CC::Scale(f.host, Vector3::one(), kEnd, tc, {}, cb);
       },
       [](TweenTest& f) { return Near(f.obj->transform()->localScale(), kEnd); }, true},
      {"MoveLocal", [](TweenTest& f, TimeContainer tc, std::function<void()>) { return CC::MoveLocal(f.host, kEnd, tc); },
       [](TweenTest& f) { return Near(f.obj->transform()->localPosition(), kEnd); }},
      {"AlphaTween", [](TweenTest& f, TimeContainer tc, std::function<void()>) { return CC::AlphaTween(f.image, 0.0f, tc); },
       [](TweenTest& f) { return f.image->color.a == 0.0f; }},
      {"ColorTween",
       [](TweenTest& f, TimeContainer tc, std::function<void()>) { return CC::ColorTween(f.image, Color::red(), tc); },
       [](TweenTest& f) { return f.image->color == Color::red(); }},
      {"FillTween",
       [](TweenTest& f, TimeContainer tc, std::function<void()> cb) { return CC::FillTween(f.image, 1.0f, 0.25f, tc, {}, cb); },
       [](TweenTest& f) { return f.image->fillAmount() == 0.25f; }, true},
      {"VolumeTween",
       [](TweenTest& f, TimeContainer tc, std::function<void()>) { return CC::VolumeTween(f.source, 0.0f, tc); },
       [](TweenTest& f) { return f.source->volume == 0.0f; }},
      {"NumberTween",
       [](TweenTest& f, TimeContainer tc, std::function<void()>) {
         // The count starts from the number on the label, and a label that already showed 5,000
         // would start no routine.
         f.text->text = "0";
         return CC::NumberTween(f.text, 5000, tc);
       },
       [](TweenTest& f) { return f.text->text == "5,000"; }},
      {"TweenRoutine",
       [](TweenTest& f, TimeContainer tc, std::function<void()> cb) {
         // The general routine gets the target, then functions for the end value, the current
         // value, the write and the blend. From 1 to 0.5 the blend gives 0.75 at w = 0.5.
         return f.host->StartCoroutine(CC::TweenRoutine<Image*, float>(
             f.image, [] { return 0.5f; }, [](Image* i) { return i->fillAmount(); },
             [](Image* i, float v) { i->SetFillAmount(v); }, [](float a, float b, float w) { return a + (b - a) * w; },
             tc, {}, cb));
       },
       [](TweenTest& f) { return f.image->fillAmount() == 0.5f; }, true},
  };
}

TEST_F(TweenTest, ZeroDurationCompletesInsideTheStartCall) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    Engine::Reset();
    TimeContainer::ResetForTests();
    Build();
    int calls = 0;
    TimeContainer tc("Zero", 0, false);
    // No frame is run after this call, so the end value, the callback and the removal from the
    // registry all happen within it.
    row.start(*this, tc, [&] { ++calls; });
    EXPECT_TRUE(row.atEnd(*this));
    EXPECT_EQ(calls, row.hasCallback ? 1 : 0);
    EXPECT_EQ(tc->t, 1.0f);
    EXPECT_EQ(TimeContainer::GetRegisteredCount("Zero"), 0u);
  }
}

TEST_F(TweenTest, ClearedContainerJumpsToTheEndOnTheNextFrame) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    Engine::Reset();
    TimeContainer::ResetForTests();
    Build();
    int calls = 0;
    TimeContainer tc("ClearMe", 10, false);
    row.start(*this, tc, [&] { ++calls; });
    // Three frames of 0.1 s are 3% of the 10 s, so an end value seen after the clear comes from
    // the clear.
    Frames(3, 0.1);
    ASSERT_FALSE(row.atEnd(*this));
    // Clearing by name does not touch the targets; each tween finds out at its next step, writes
    // its end value and finishes as usual, callback included.
    TimeContainer::Clear("ClearMe", false);
    EXPECT_FALSE(row.atEnd(*this));  // nothing moves until the tween's next step
    Frames(1, 0.1);
    EXPECT_TRUE(row.atEnd(*this));
    EXPECT_EQ(calls, row.hasCallback ? 1 : 0);
    EXPECT_EQ(TimeContainer::GetRegisteredCount("ClearMe"), 0u);
  }
}

TEST_F(TweenTest, TweenEndsSilentlyWithItsHost) {
  const std::vector<std::pair<const char*, std::function<void(TweenTest&)>>> ends = {
      {"deactivated", [](TweenTest& f) { f.obj->SetActive(false); }},
      {"destroyed", [](TweenTest& f) { Destroy(f.obj); }},
      {"routines stopped", [](TweenTest& f) { f.host->StopAllCoroutines(); }},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    Engine::Reset();
    TimeContainer::ResetForTests();
    Build();
    int calls = 0;
    TimeContainer tc("Hosted", 1, false);
    Transform* t = obj->transform();
    CC::Move(host, kEnd, tc, {}, [&] { ++calls; });
    Frames(3, 0.1);
    end(*this);
    Frames(1, 0.1);  // a destroyed object goes at the end of this frame
    // After a destroy the Transform is gone with its object, so t must not be read; the other two
    // endings leave it valid.
    const bool destroyed = std::string(name) == "destroyed";
    const Vector3 before = destroyed ? Vector3{} : t->position();
    const float progress = tc->t;
    Frames(20, 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tc->t, progress);
    // A tween that is stopped this way does not finish its container: the progress stands still
    // and the name stays registered.
    EXPECT_EQ(TimeContainer::GetRegisteredCount("Hosted"), 1u);
    EXPECT_EQ(TimeContainer::GetActiveContainerCount("Hosted"), 1);
    if (!destroyed) {
      EXPECT_EQ(t->position(), before);
    }
  }
  EXPECT_TRUE(Log::DeveloperErrors().empty());
}

TEST_F(TweenTest, TweensSharingAContainerFinishInHalfItsTime) {
  auto framesToFinish = [&](int tweens) {
    Engine::Reset();
    TimeContainer::ResetForTests();
    Build();
    TimeContainer tc("Shared", 1, false);
    bool moved = false, scaled = tweens < 2;
    CC::Move(host, kEnd, tc, {}, [&] { moved = true; });
    if (tweens == 2) CC::Scale(host, Vector3::one(), kEnd, tc, {}, [&] { scaled = true; });
    return FramesUntil([&] { return moved && scaled; }, 100, 0.1);
  };
  const int alone = framesToFinish(1);
  const int shared = framesToFinish(2);
  EXPECT_NEAR(alone, 11, 1);  // ten steps, then the finishing step
  // Each tween adds the frame's time to the shared container. Two add 0.2 s per frame, which fills
  // 1 s in five steps, and the sixth finishes.
  EXPECT_NEAR(shared, 6, 1);
}

TEST_F(TweenTest, ContainerFinishedBeforeMakesANewTweenFinishAtOnce) {
  TimeContainer tc("Done", 5, false);
  tc.Clear();
  // The container is already complete, so the end value is written in this call without a frame.
  CC::MoveLocal(host, kEnd, tc);
  EXPECT_EQ(obj->transform()->localPosition(), kEnd);
}

TEST_F(TweenTest, StepShorterThanTheDurationWritesEasedValuesThenTheExactEnd) {
  Frames(1, 0.25);  // the first step adds the last frame's time
  TimeContainer tc("Eased", 1, false);
  CC::MoveLocal(host, Vector3::zero(), Vector3{4, 0, 0}, tc, CommonCurve::EaseIO());
  // This is the ease curve 3w^2 - 2w^3 at a quarter of the time: 0.1875 - 0.03125 = 0.15625, so x
  // stands at 0.625.
  const float w = 3 * 0.25f * 0.25f - 2 * 0.25f * 0.25f * 0.25f;
  EXPECT_NEAR(obj->transform()->localPosition().x, 4 * w, 1e-3);
  Frames(3, 0.25);
  EXPECT_NEAR(obj->transform()->localPosition().x, 4.0f, 1e-3);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Eased"), 1u);  // the finishing step comes next
  Frames(1, 0.25);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Eased"), 0u);
}

TEST_F(TweenTest, DurationShorterThanOneFrameReachesTheEndAtTheFirstStep) {
  Frames(1, 0.1);
  int calls = 0;
  // The step inside this call adds 0.1 s to a container of 0.01 s, so the end is reached at once.
  // The callback belongs to the finishing step, one frame later, unlike with a duration of 0.
  CC::Move(host, kEnd, TimeContainer("Short", 0.01f, false), {}, [&] { ++calls; });
  EXPECT_TRUE(Near(obj->transform()->position(), kEnd));
  EXPECT_EQ(calls, 0);
  Frames(1, 0.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OvershootingCurvePassesTheEndOnlyWhereUnclamped) {
  // Each key is time, value and two slopes; the curve rises to 1.2 at half time and comes back to
  // 1 at the end.
  const AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
  struct Case {
    const char* name;
    std::function<void(TweenTest&, TimeContainer)> start;
    std::function<float(TweenTest&)> read;
    // At half time an unclamped tween stands at 1.2 times its end, 12 for 10, and a clamped one
    // exactly at its end.
    float expected;
  };
  const std::vector<Case> cases = {
      {"Scale", [&](TweenTest& f, TimeContainer tc) { CC::Scale(f.host, Vector3::zero(), Vector3{10, 10, 10}, tc, overshoot); },
       [](TweenTest& f) { return f.obj->transform()->localScale().x; }, 12},
      {"Move", [&](TweenTest& f, TimeContainer tc) { CC::Move(f.host, Vector3{10, 0, 0}, tc, overshoot); },
       [](TweenTest& f) { return f.obj->transform()->position().x; }, 12},
      {"MoveLocal", [&](TweenTest& f, TimeContainer tc) { CC::MoveLocal(f.host, Vector3{10, 0, 0}, tc, overshoot); },
       [](TweenTest& f) { return f.obj->transform()->localPosition().x; }, 10},
      {"MoveUI", [&](TweenTest& f, TimeContainer tc) { CC::MoveUI(f.host, Vector2{10, 0}, tc, overshoot); },
       [](TweenTest& f) { return dynamic_cast<RectTransform*>(f.obj->transform())->anchoredPosition().x; }, 10},
      {"Rotation", [&](TweenTest& f, TimeContainer tc) { CC::Rotation(f.host, Vector3{0, 0, 100}, tc, overshoot); },
       [](TweenTest& f) { return f.obj->transform()->eulerAngles().z; }, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    TimeContainer::ResetForTests();
    Build();
    // The start call's first step adds this half second, so the value is read at the curve's peak
    // without another frame.
    Frames(1, 0.5);
    c.start(*this, TimeContainer("Over", 1, false));
    EXPECT_NEAR(c.read(*this), c.expected, 1e-2);
  }
}

TEST_F(TweenTest, RotationTurnsByPlainNumbersAndRotationNearTheShortWay) {
  struct Case {
    const char* name;
    float from;  // current z angle
    std::function<void(TweenTest&, TimeContainer)> start;
    // Plain numbers go 350 - 340 / 4 = 265. The near form starts from -10 instead of 350, and -10
    // + 20 / 4 = -5 reads back as 355.
    float quarter;  // z read back after a quarter of the time
    float last;
  };
  const std::vector<Case> cases = {
      {"Rotation 350 to 10", 0, [](TweenTest& f, TimeContainer tc) { CC::Rotation(f.host, {0, 0, 350}, {0, 0, 10}, tc); }, 265, 10},
      {"RotationNear 350 to 10",
       0, [](TweenTest& f, TimeContainer tc) { CC::RotationNear(f.host, {0, 0, 350}, {0, 0, 10}, tc); }, 355, 10},
      {"RotationNear to 350 from 10", 10, [](TweenTest& f, TimeContainer tc) { CC::RotationNear(f.host, {0, 0, 350}, tc); }, 5, 350},
      {"RotationNear to 10 from 350", 350, [](TweenTest& f, TimeContainer tc) { CC::RotationNear(f.host, {0, 0, 10}, tc); }, 265, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    TimeContainer::ResetForTests();
    Build();
    obj->transform()->SetEulerAngles({0, 0, c.from});
    c.start(*this, TimeContainer("Turn", 1, false));
    Frames(1, 0.25);
    EXPECT_NEAR(obj->transform()->eulerAngles().z, c.quarter, 1e-2);
    Frames(4, 0.25);
    EXPECT_NEAR(obj->transform()->eulerAngles().z, c.last, 1e-2);
  }
  // The larger angle is lowered by 360, so the pair lies 20 apart instead of 340.
  EXPECT_EQ(CC::NearAngles(350, 10), (std::pair<float, float>{-10, 10}));
  EXPECT_EQ(CC::NearAngles(10, 350), (std::pair<float, float>{10, -10}));
}

TEST_F(TweenTest, RotationRelativeTurnsAboutTheObjectsOwnAxes) {
  obj->transform()->SetEulerAngles({0, 90, 0});
  CC::RotationRelative(host, {0, 0, 90}, TimeContainer("Rel", 0, false));
  // The turn stands on the right of the product, which applies it about the object's own axes. The
  // 90 degrees around y make the other order give a different result.
  const Quaternion expected = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 90);
  EXPECT_TRUE(obj->transform()->rotation() == expected);
}

TEST_F(TweenTest, MoveBezierKeepsItsWeights) {
  Frames(1, 0.5);
  // Half a second of 1 s gives the first and the last point a weight of 0.25 each, so x and y are
  // 0.25 * 4 = 1. The middle point lies at the origin and adds nothing.
  CC::MoveBezier(host, {4, 0, 0}, {0, 0, 0}, {0, 4, 0}, TimeContainer("Bez", 1, false));
  EXPECT_TRUE(Near(obj->transform()->position(), {1, 1, 0}));
}

TEST_F(TweenTest, FollowingMoveArrivesWhereTheEndObjectStandsAtTheFinish) {
  Transform* goal = GameObject::Create("Goal")->transform();
  goal->SetPosition({10, 0, 0});
  TimeContainer tc("Follow", 0.5f, false);
  CC::Move(host, goal, tc);
  Frames(2, 0.1);
  // Moved in the middle of the tween: the end is read from the object as the tween runs, not
  // stored at the start.
  goal->SetPosition({0, 20, 0});
  FramesUntil([&] { return TimeContainer::GetRegisteredCount("Follow") == 0; }, 100, 0.1);
  EXPECT_TRUE(Near(obj->transform()->position(), {0, 20, 0}));
}

TEST_F(TweenTest, StaySticksToTheEndObject) {
  Transform* goal = GameObject::Create("Goal")->transform();
  goal->SetPosition({1, 2, 3});
  CC::Stay(host, goal, TimeContainer("Stay", 0.5f, false));
  // Stay places the object within the start call and again as frames pass, so it follows the goal
  // without easing towards it.
  EXPECT_EQ(obj->transform()->position(), (Vector3{1, 2, 3}));
  Frames(2, 0.1);
  goal->SetPosition({4, 5, 6});
  Frames(1, 0.1);
  EXPECT_EQ(obj->transform()->position(), (Vector3{4, 5, 6}));
}

TEST_F(TweenTest, TargetGoneBeforeItsHostIsLeftAlone) {
  GameObject* s = GameObject::Create("Sprite");
  auto* sprite = s->AddComponent<SpriteRenderer>();
  TimeContainer tc("Gone", 0.5f, false);
  CC::AlphaTween(sprite, 0.0f, tc);
  Frames(1, 0.1);
  // Only the renderer goes. Its object and the routine live on, so the tween has to keep counting
  // time without writing a colour.
  Destroy(sprite);
  Frames(10, 0.1);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Gone"), 0u) << "the tween still ends on time";
  EXPECT_TRUE(Log::DeveloperErrors().empty());
}

TEST_F(TweenTest, ErrorInsideAStepEndsThatTweenAloneAndKeepsItsContainer) {
  GameObject* goal = GameObject::Create("Goal");
  TimeContainer broken("Broken", 1, false);
  TimeContainer fine("Fine", 0.5f, false);
  CC::Move(host, goal->transform(), broken);
  CC::MoveLocal(host, kEnd, fine);
  Frames(1, 0.1);
  // Move reads the goal as it runs, so its next step fails. Its container stays registered because
  // the tween never got to finish, while MoveLocal on the same host goes on.
  Destroy(goal);
  Frames(10, 0.1);
  EXPECT_FALSE(Log::DeveloperErrors().empty());
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Broken"), 1u);
  EXPECT_EQ(obj->transform()->localPosition(), kEnd);
}

TEST_F(TweenTest, MoveRelativelyFixesItsEndAtTheCall) {
  obj->transform()->SetPosition({1, 0, 0});
  CC::MoveRelatively(host, {2, 0, 0}, TimeContainer("Rel", 0.5f, false));
  Frames(2, 0.1);
  // The end was fixed as 1 + 2 = 3 when the move began, so shifting the object away does not
  // change where it arrives.
  obj->transform()->SetPosition({100, 0, 0});
  Frames(10, 0.1);
  EXPECT_TRUE(Near(obj->transform()->position(), {3, 0, 0}));
}

TEST_F(TweenTest, MoveRotationFinishesTurnAndMoveInHalfTheContainer) {
  Transform* goal = GameObject::Create("Goal")->transform();
  goal->SetPosition({5, 0, 0});
  goal->SetEulerAngles({0, 0, 30});
  TimeContainer tc("Both", 1, false);
  CC::MoveRotation(host, goal, tc);
  const int frames = FramesUntil([&] { return TimeContainer::GetRegisteredCount("Both") == 0; }, 100, 0.1);
  // The move and the turn share the container and each add to it, so 1 s is used up in five frames
  // and the sixth finishes.
  EXPECT_NEAR(frames, 6, 1);
  EXPECT_TRUE(Near(obj->transform()->position(), {5, 0, 0}));
  EXPECT_NEAR(obj->transform()->eulerAngles().z, 30, 1e-2);
}

TEST_F(TweenTest, MoveWithSpeedStopsAtItsEndOrWhenCleared) {
  TimeContainer here("Here", 1, false);
  CC::MoveWithSpeed(host, obj->transform()->localPosition(), here, CommonCurve::Linear());
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Here"), 0u);

  // Constant speed 1 per frame over 3.5 units: passes the end on the fourth step.
  const AnimationCurve flat({{0, 1, 0, 0}, {1, 1, 0, 0}});
  TimeContainer walk("Walk", 1, false);
  CC::MoveWithSpeed(host, {3.5f, 0, 0}, walk, flat);
  // The start call takes the first step, so two frames bring x to 3. The next step would pass 3.5
  // and is set to it exactly.
  Frames(2);
  EXPECT_NEAR(obj->transform()->localPosition().x, 3.0f, 1e-4);
  Frames(2);
  EXPECT_EQ(obj->transform()->localPosition(), (Vector3{3.5f, 0, 0}));
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Walk"), 0u);

  TimeContainer still("Still", 1, false);
  // At speed 0 the end is never reached; only clearing the container ends the move, and it then
  // jumps to the end.
  CC::MoveWithSpeed(host, {0, 0, 0}, still, flat, 0);
  Frames(30);
  EXPECT_EQ(obj->transform()->localPosition(), (Vector3{3.5f, 0, 0}));
  still.Clear();
  Frames(1);
  EXPECT_EQ(obj->transform()->localPosition(), Vector3::zero());

  CC::MoveWithSpeed(host, {1, 0, 0}, TimeContainer("Bad", 1, false), flat, -1);
  EXPECT_TRUE(Log::Contains("speed"));
}

TEST_F(TweenTest, WaitLetsTheTimeRunOutAndIgnoresItsCurve) {
  TimeContainer tc("Wait", 0.5f, false);
  Coroutine wait = CC::Wait(host, tc, CommonCurve::EaseIO());
  const int frames = FramesUntil([&] { return !wait.running(); }, 100, 0.1);
  EXPECT_NEAR(frames, 6, 1);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Wait"), 0u);
}

TEST_F(TweenTest, AlphaPingPongBlinksLoopTimesAndEndsTransparent) {
  // loop 4 over 2 s: four blinks of 0.5 s, up to 1 and back to 0.
  Frames(1, 0.125);
  TimeContainer tc("Blink", 2, false);
  std::vector<float> seen;
  CC::AlphaPingPongTween(image, 4, tc);
  // The start call has already taken a step of 0.125 s, so the first value is 0.5, a quarter of
  // the way through a blink.
  seen.push_back(image->color.a);
  for (int i = 0; i < 16; ++i) {
    Frames(1, 0.125);
    seen.push_back(image->color.a);
  }
  std::vector<float> expected;
  for (int blink = 0; blink < 4; ++blink) expected.insert(expected.end(), {0.5f, 1, 0.5f, 0});
  // The start call and 16 frames give 17 values: four for each of the four blinks and the 0 of the
  // finishing step.
  expected.push_back(0);
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-3) << "step " << i;
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Blink"), 0u);

  // A cleared blink writes its final value.
  TimeContainer cut("Cut", 2, false);
  CC::AlphaPingPongTween(image, 4, cut);
  Frames(3, 0.125);
  cut.Clear();
  Frames(1);
  EXPECT_EQ(image->color.a, 0.0f);
}

TEST_F(TweenTest, RealTimeLoopRunsWhilePlayingAndWritesNothingWhenNot) {
  GameObject* bare = GameObject::Create("Bare");
  auto* group = bare->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  // The condition is false from the start, so nothing is written, but the MonoObject that runs the
  // loop is added all the same.
  CC::PingPongColor(group, 0.0f, 1.0f, 1.0f, [] { return false; });
  EXPECT_EQ(group->alpha, 0.5f);
  EXPECT_NE(bare->GetComponent<MonoObject>(), nullptr) << "a bare host is added";

  bool playing = true;
  CC::PingPongColor(group, 0.0f, 1.0f, 1.0f, [&] { return playing; });
  Frames(15, 0.1);  // 1.5 s of real time: half-way back down
  EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
  playing = false;
  // The loop ends where it stands. Had it run on, this 0.3 s frame would have moved the alpha by
  // 0.3, well beyond the tolerance.
  Frames(1, 0.3);
  EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
}

TEST_F(TweenTest, HostRuleForSpritesGroupsAndSources) {
  GameObject* bare = GameObject::Create("Bare");
  auto* group = bare->AddComponent<CanvasGroup>();
  CC::AlphaTween(group, 0.0f, TimeContainer("G", 1, false));
  // The group's object has no script to run the routine, so a MonoObject is put on it; the second
  // tween must find that one.
  EXPECT_EQ(bare->GetComponents<MonoObject>().size(), 1u);
  CC::AlphaTween(group, 1.0f, TimeContainer("G", 1, false));
  EXPECT_EQ(bare->GetComponents<MonoObject>().size(), 1u) << "the added host is reused";
  FramesUntil([&] { return TimeContainer::GetRegisteredCount("G") == 0; }, 100, 0.1);

  // A sprite's tweens run on its object's script behaviour, which StopAllCoroutines stops.
  GameObject* s = GameObject::Create("Sprite");
  auto* sprite = s->AddComponent<SpriteRenderer>();
  auto* script = s->AddComponent<MonoObject>();
  TimeContainer tc("S", 1, false);
  Coroutine fade = CC::AlphaTween(sprite, 0.0f, tc);
  EXPECT_TRUE(fade.running());
  CC::StopAllCoroutines(sprite);
  EXPECT_FALSE(fade.running());
  EXPECT_EQ(s->GetComponents<MonoObject>().size(), 1u);
  (void)script;

  // Nothing runs on an inactive object.
  GameObject* off = GameObject::Create("Off");
  auto* offImage = off->AddComponent<Image>();
  off->SetActive(false);
  EXPECT_FALSE(CC::AlphaTween(offImage, 0.0f, TimeContainer("Off", 1, false)));
  EXPECT_EQ(offImage->color.a, 1.0f);
}

TEST_F(TweenTest, AlphaWithChildrenFadesEveryActiveGraphicBelow) {
  GameObject* panel = GameObject::Create("Panel");
  auto* panelImage = panel->AddComponent<Image>();
  auto* a = GameObject::Create("A", panel)->AddComponent<Image>();
  auto* b = GameObject::Create("B", panel)->AddComponent<Image>();
  GameObject* hidden = GameObject::Create("Hidden", panel);
  auto* c = hidden->AddComponent<Image>();
  hidden->SetActive(false);
  panelImage->color = Color(1, 0, 0, 1);

  CC::AlphaTween(panelImage, 0.0f, 0.3f, true);
  // Each faded graphic has a container of its own, the panel's included; the call's own container
  // is the AutoBinding one. The hidden image gets none.
  EXPECT_EQ(TimeContainer::GetRegisteredCount("TempBinding"), 3u) << "the panel's graphic and the two active images";
  EXPECT_EQ(TimeContainer::GetRegisteredCount("AutoBinding"), 1u);
  Frames(10, 0.1);
  EXPECT_EQ(panelImage->color, Color(1, 0, 0, 0));
  EXPECT_EQ(a->color.a, 0.0f);
  EXPECT_EQ(b->color.a, 0.0f);
  EXPECT_EQ(c->color.a, 1.0f);

  // Start and end on a named list: the children's containers join it, and
  // clearing it ends every one of the tweens.
  CC::AlphaTween(panelImage, 0.0f, 1.0f, TimeContainer("Panel", 10, false), true);
  // Four are the passed container and one for each of the three active graphics.
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Panel"), 4u);
  Frames(2, 0.1);
  TimeContainer::Clear("Panel", false);
  Frames(1);
  EXPECT_EQ(panelImage->color.a, 1.0f);
  EXPECT_EQ(a->color.a, 1.0f);
  EXPECT_EQ(b->color.a, 1.0f);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Panel"), 0u);

  // On an anonymous container the children's containers are "TempBinding".
  CC::AlphaTween(panelImage, 1.0f, 0.0f, TimeContainer(1.0f), true);
  // The first fade has run out by now and the second used the name Panel, so all three belong to
  // this call.
  EXPECT_EQ(TimeContainer::GetRegisteredCount("TempBinding"), 3u);
}

TEST_F(TweenTest, ColorTweenTintsOnlyTheRunnerEvenWithChildren) {
  auto* child = GameObject::Create("Child", obj)->AddComponent<Image>();
  CC::ColorTween(image, Color::blue(), TimeContainer("Tint", 0, false), true);
  EXPECT_EQ(image->color, Color::blue());
  // The child keeps its colour although the last argument asks for children: here that argument
  // spreads no tint.
  EXPECT_EQ(child->color, Color::white());
  CC::ColorTween(image, std::string("#00FF00"), TimeContainer("Tint", 0, false));
  EXPECT_EQ(image->color, Color::green());
  // A text that is no colour yields white, not the colour from before, which was green.
  CC::ColorTween(image, std::string("not a colour"), TimeContainer("Tint", 0, false));
  EXPECT_EQ(image->color, Color::white());
}

TEST_F(TweenTest, NumberFormatGroupsThousands) {
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {1234567, "1,234,567"}, {-1234567, "-1,234,567"}, {1000, "1,000"}, {999, "999"}, {7, "7"}};
  for (const auto& [value, shown] : cases) {
    // A text of 0 differs from each of the numbers, so every case really has something to count;
    // the zero duration shows the result at once.
    text->text = "0";
    CC::NumberTween(text, value, TimeContainer("Count", 0, false));
    EXPECT_EQ(text->text, shown);
  }
}

TEST_F(TweenTest, LongParseReadsTheShownNumber) {
  // Commas, outer spaces and a sign are accepted. Other text, a fraction, an empty text and a
  // number beyond 64 bits give 0, so 0 alone does not tell a failure from a shown zero.
  const std::vector<std::pair<std::string, std::int64_t>> cases = {
      {"1,234,567", 1234567}, {"-5", -5},   {" 12 ", 12},   {"+7", 7}, {"abc", 0},
      {"", 0},                {"1.5", 0},   {"99999999999999999999", 0}, {"9,223,372,036,854,775,807", INT64_MAX}};
  for (const auto& [shown, value] : cases) EXPECT_EQ(CC::LongParse(shown), value) << shown;
}

TEST_F(TweenTest, NumberTweenCountsAndStopsAnEarlierCount) {
  // Nothing to count: no routine, the container completes at once.
  text->text = "1,000";
  TimeContainer same("Same", 1, false);
  EXPECT_FALSE(CC::NumberTween(text, 1000, same));
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Same"), 0u);

  text->text = "999,990";
  TimeContainer tc("Up", 1, false);
  Coroutine first = CC::NumberTween(text, 1000000, tc);
  std::vector<std::string> shown;
  // Four frames of 0.1 s end before the 1 s is over, so each shown number lies strictly between
  // 999,990 and 1,000,000.
  for (int i = 0; i < 4; ++i) {
    Frames(1, 0.1);
    shown.push_back(text->text);
  }
  for (const auto& s : shown) {
    const std::int64_t v = CC::LongParse(s);
    EXPECT_GT(v, 999990);
    EXPECT_LT(v, 1000000);
    EXPECT_EQ(s, NumberUtil::ToNumberString(v));
  }

  // A new count stops the first where it stands and counts on from there.
  const std::int64_t standing = CC::LongParse(text);
  CC::NumberTween(text, 0, std::function<std::string(std::int64_t)>([](std::int64_t v) { return "#" + std::to_string(v); }),
                  TimeContainer("Down", 0.5f, false));
  EXPECT_FALSE(first.running());
  // The stopped count never finished, so its container stays registered.
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Up"), 1u);
  Frames(1, 0.1);
  // The new format puts # first and no commas, so dropping one character leaves a plain number for
  // stoll.
  EXPECT_LE(std::stoll(text->text.substr(1)), standing);
  FramesUntil([&] { return TimeContainer::GetRegisteredCount("Down") == 0; }, 100, 0.1);
  EXPECT_EQ(text->text, "#0");

  // Not a number: counts from 0.
  auto* label = GameObject::Create("Rich")->AddComponent<RichTextLabel>();
  label->text = "gold";
  CC::NumberTween(label, 200, TimeContainer("Rich", 0, false));
  EXPECT_EQ(label->text, "200");
}

TEST_F(TweenTest, TwinkleFlashesWhiteAndRestoresTheColour) {
  image->color = Color(0.2f, 0.4f, 0.6f, 1);
  CC::Twincle(image, 0);
  EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 1));

  Frames(1, 0.05);
  Coroutine twinkle = CC::Twincle(image, 1);
  Frames(2, 0.05);
  EXPECT_EQ(image->color, Color::white());
  const int frames = FramesUntil([&] { return !twinkle.running(); }, 100, 0.05);
  // One flash is over within six more frames of 0.05 s and puts back the colour it found, alpha
  // included.
  EXPECT_LE(frames, 6);
  EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 1));
}

}  // namespace
