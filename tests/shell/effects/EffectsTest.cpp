// The dim and blur layers, editor-chained actions, pulsing, spinning, grey
// scale and the circular hit area.

#include <gtest/gtest.h>

#include <cmath>

#include "core/TimeContainer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "shell/effects/CircleGraphic.h"
#include "shell/effects/GrayScaleApplier.h"
#include "shell/effects/MonoBaseAction.h"
#include "shell/effects/MonoBlur.h"
#include "shell/effects/MonoFade.h"
#include "shell/effects/PingPongEffects.h"
#include "shell/effects/Rotation.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform;

// Steps a controlled clock and checks what visual components write to colours, materials,
// transforms and hit tests. Most tests build one component, start a change, run frames of a known
// length and compare the value with the one worked out for that time. Several start a second
// change while the first is running, since the later call must win. MakeFade builds the dim layer
// for the fade tests, and the static fade and time state is reset around each test.
class EffectsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TimeContainer::ResetForTests();
    MonoFade::ResetForTests();
    Log::Clear();
  }
  void TearDown() override {
    MonoFade::ResetForTests();
    TimeContainer::ResetForTests();
    EngineTest::TearDown();
  }

  MonoFade* MakeFade() {
    GameObject* dim = GameObject::Create("Fade");
    BuildScope scope;
    // The dim image sits on the same object as MonoFade, which is never handed it; the tests reach
    // it through _fadeImage.
    dim->AddComponent<Image>();
    closeTrigger = GameObject::Create("CloseTrigger", dim)->AddComponent<Image>();
    auto* fade = dim->AddComponent<MonoFade>();
    fade->closeTrigger = closeTrigger;
    return fade;
  }

  Image* closeTrigger = nullptr;
};

TEST_F(EffectsTest, FadeStartsOpaqueBlackAndSetsItsInputBlock) {
  MonoFade* fade = MakeFade();
  ASSERT_NE(fade->_fadeImage, nullptr);
  EXPECT_EQ(fade->_fadeImage->color, Color(0, 0, 0, 1));
  EXPECT_EQ(MonoFade::Instance(), fade);

  struct Case {
    int state;
    bool dimTakesHits, triggerTakesHits;
  };
  // State 0 lets taps through both images, 1 and 3 block on the dim image only, and 2 makes the
  // close trigger take hits as well.
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{3, true, false}}) {
    fade->SetInputBlock(c.state);
    EXPECT_EQ(fade->_fadeImage->raycastTarget, c.dimTakesHits) << c.state;
    EXPECT_EQ(closeTrigger->raycastTarget, c.triggerTakesHits) << c.state;
  }

  fade->SetFade(0.4f);
  EXPECT_EQ(fade->_fadeImage->color, Color(0, 0, 0, 0.4f));
}

TEST_F(EffectsTest, FadeReleasesAtOnceAndBlocksOnlyWhenItsTimeHasPassed) {
  MonoFade* fade = MakeFade();
  // Both images take hits beforehand, so the release can be seen.
  fade->SetInputBlock(2);
  fade->Fade(0, 0.3f);
  EXPECT_FALSE(fade->_fadeImage->raycastTarget) << "released before the fade runs";
  Frames(30);
  EXPECT_EQ(fade->_fadeImage->color.a, 0.0f);

  fade->Fade(1, 0.5f);
  // The fade lasts 0.5 s: the block is still off after 0.1 s and 0.4 s, and on once 0.6 s have
  // passed.
  Frames(1, 0.1);
  EXPECT_FALSE(fade->_fadeImage->raycastTarget);
  Frames(3, 0.1);
  EXPECT_FALSE(fade->_fadeImage->raycastTarget);
  Frames(2, 0.1);
  EXPECT_TRUE(fade->_fadeImage->raycastTarget);
  EXPECT_EQ(fade->_fadeImage->color.a, 1.0f);

  // Any other alpha leaves the block as it is.
  fade->Fade(fade->fadeDefaultValue, 0.3f);
  Frames(10, 0.1);
  EXPECT_TRUE(fade->_fadeImage->raycastTarget);
  EXPECT_NEAR(fade->_fadeImage->color.a, 0.75f, 1e-5);

  // A time of 0 sets the alpha at once.
  fade->Fade(0, 0);
  EXPECT_EQ(fade->_fadeImage->color.a, 0.0f);
}

TEST_F(EffectsTest, LaterFadeCancelsThePendingBlockOfAnEarlierOne) {
  MonoFade* fade = MakeFade();
  fade->Fade(1, 0.5f);
  Frames(2, 0.1);
  fade->Fade(0, 0.3f);
  // Two seconds run well past the 0.5 s at which the first fade would have switched its block on.
  Frames(20, 0.1);
  EXPECT_FALSE(fade->_fadeImage->raycastTarget) << "no invisible layer left swallowing taps";
  EXPECT_FALSE(closeTrigger->raycastTarget);
  EXPECT_EQ(fade->_fadeImage->color.a, 0.0f);
}

TEST_F(EffectsTest, NewFadeStopsTheEarlierTweenWhereItStands) {
  MonoFade* fade = MakeFade();
  fade->Fade(0, 1.0f);
  Frames(3, 0.1);
  const float reached = fade->_fadeImage->color.a;
  // A time of 0 sets 0.5 at once. The first fade had 0.7 s left, so if it were still running it
  // would pull the alpha on to 0 in the frames that follow.
  fade->Fade(0.5f, 0.0f);
  Frames(20, 0.1);
  EXPECT_EQ(fade->_fadeImage->color.a, 0.5f);
  EXPECT_LT(reached, 1.0f);
}

TEST_F(EffectsTest, BlurTweensTheMaterialAndHidesTheImageOnlyAtZero) {
  GameObject* o = GameObject::Create("Blur");
  auto* blur = o->AddComponent<MonoBlur>();
  blur->material = std::make_shared<Material>("UI/Blur");
  blur->image = GameObject::Create("BlurImage", o)->AddComponent<Image>();

  blur->Blur(1, 0.5f);
  EXPECT_TRUE(blur->image->enabled());
  Frames(3, 0.1);
  // A blur of 1 stands for a size of 2, and 0.3 s of 0.5 s is 0.6 of the way.
  EXPECT_NEAR(blur->material->GetFloat("_Size"), 2 * 0.6f, 1e-4);  // the first step ran at frame time 0
  Frames(5, 0.1);
  EXPECT_NEAR(blur->material->GetFloat("_Size"), 2.0f, 1e-5);
  EXPECT_TRUE(blur->image->enabled());

  blur->Blur(0, 0.2f);
  Frames(5, 0.1);
  EXPECT_EQ(blur->material->GetFloat("_Size"), 0.0f);
  EXPECT_FALSE(blur->image->enabled());

  // Half blur gives 0.5 * 2 = 1 without a frame, which leaves a size for the disabling below to
  // clear.
  blur->Blur(0.5f, 0);
  EXPECT_EQ(blur->material->GetFloat("_Size"), 1.0f);
  blur->SetEnabled(false);
  EXPECT_EQ(blur->material->GetFloat("_Size"), 0.0f);
}

TEST_F(EffectsTest, ActionsWaitForTheirPredecessorThenTheirDelay) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  MoveAction* first = nullptr;
  MoveAction* second = nullptr;
  {
    // Links and times are filled in before the first frame, because the actions start playing by
    // themselves.
    BuildScope scope;
    first = a->AddComponent<MoveAction>();
    first->start = {0, 0, 0};
    first->end = {10, 0, 0};
    first->time = 0.5f;
    second = b->AddComponent<MoveAction>();
    second->prev = first;
    second->start = {0, 5, 0};
    second->end = {0, 10, 0};
    second->time = 0.2f;
    second->wait = 0.3f;
  }
  Frames(1, 0.1);  // Start plays both
  // Still at the origin and not at its start of (0, 5, 0), so the start position is not applied
  // until its turn comes.
  EXPECT_EQ(b->transform()->position(), Vector3::zero()) << "the second waits for the first";
  FramesUntil([&] { return first->isEnd; }, 100, 0.1);
  EXPECT_EQ(a->transform()->position(), (Vector3{10, 0, 0}));
  // The second action still has its 0.3 s wait and 0.2 s move ahead when the first ends.
  EXPECT_FALSE(second->isEnd);
  FramesUntil([&] { return second->isEnd; }, 100, 0.1);
  EXPECT_EQ(b->transform()->position(), (Vector3{0, 10, 0}));
}

TEST_F(EffectsTest, PulsingFollowsATriangleWaveOfTheEngineClock) {
  GameObject* o = GameObject::Create("Pulse");
  auto* alpha = o->AddComponent<AlphaPingPong>();
  auto* scale = o->AddComponent<ScalePingPong>();
  alpha->target = o->AddComponent<Image>();
  alpha->min = 0.2f;
  alpha->max = 1.0f;
  scale->min = 1;
  scale->max = 2;
  // The wave runs from 0 to 1 in one second and back in the next, scaled between min and max. At
  // 0.5 s it is 0.5, so alpha is 0.2 + 0.8 * 0.5 = 0.6 and scale is 1.5.
  Frames(1, 0.5);  // engine time 0.5
  EXPECT_NEAR(alpha->target->color.a, 0.6f, 1e-4);
  EXPECT_NEAR(o->transform()->localScale().x, 1.5f, 1e-4);
  Frames(2, 0.5);  // engine time 1.5: on the way down
  EXPECT_NEAR(alpha->target->color.a, 0.6f, 1e-4);
  // At 2 s the wave is back at 0, which gives the minimum scale.
  Frames(1, 0.5);  // engine time 2
  EXPECT_NEAR(o->transform()->localScale().y, 1.0f, 1e-4);

  auto* untargeted = GameObject::Create("None")->AddComponent<AlphaPingPong>();
  // A pulse with no target has to get through its frame without touching one.
  Frames(1);
  EXPECT_EQ(untargeted->target, nullptr);
}

TEST_F(EffectsTest, RotationSpinsAndRampsItsSpeed) {
  GameObject* o = GameObject::Create("Spin");
  auto* spin = o->AddComponent<Rotation>();
  spin->rotateEuler = {0, 0, 5};  // normalised: one degree per degree of speed
  Frames(1, 0.1);
  // The axis becomes (0, 0, 1), so 10 degrees in 0.1 s means a starting speed of 100 degrees per
  // second.
  EXPECT_NEAR(o->transform()->localEulerAngles().z, 10, 1e-3);

  spin->SetSpeed(0, 0.5f);
  // One second covers the whole 0.5 s ramp, so the speed is exactly 0 and the angle stays equal
  // from here on.
  Frames(10, 0.1);
  EXPECT_EQ(spin->m_Speed, 0.0f);
  const float stopped = o->transform()->localEulerAngles().z;
  Frames(3, 0.1);
  EXPECT_EQ(o->transform()->localEulerAngles().z, stopped);

  // A new ramp replaces a running one.
  spin->SetSpeed(1000, 1);
  Frames(2, 0.1);
  // Replaces the ramp 0.2 s into its second; if that ramp went on, the speed would move away from
  // 50 during the next frames.
  spin->SetSpeed(50, 0);
  Frames(5, 0.1);
  EXPECT_EQ(spin->m_Speed, 50.0f);

  GameObject* still = GameObject::Create("Still");
  auto* none = still->AddComponent<Rotation>();
  // A zero axis has no direction to normalise, and the rotation has to stay exactly at identity.
  none->rotateEuler = Vector3::zero();
  Frames(5, 0.1);
  EXPECT_EQ(still->transform()->localRotation(), Quaternion::identity());

  auto* rotate = GameObject::Create("Rotate")->AddComponent<Rotate>();
  rotate->SetRotate({1, 0, 0});
  rotate->SetSpeed(30);
  // With looping off, a frame turns nothing; PlayRotate then makes one step of 30 * 0.1 = 3
  // degrees.
  rotate->SetLoop(false);
  Frames(1, 0.1);
  EXPECT_EQ(rotate->transform()->localRotation(), Quaternion::identity());
  rotate->PlayRotate({1, 0, 0});
  EXPECT_NEAR(rotate->transform()->localEulerAngles().x, 3, 1e-3);
}

TEST_F(EffectsTest, GreyScaleSharesOneAmountOverItsImages) {
  auto* applier = GameObject::Create("Grey")->AddComponent<GrayScaleApplier>();
  auto* a = GameObject::Create("A")->AddComponent<Image>();
  auto* b = GameObject::Create("B")->AddComponent<Image>();
  applier->imagesToGray = {a, b};
  applier->mat = std::make_shared<Material>("UI/Grey");
  applier->ApplyGreyToAllImages(1);
  EXPECT_EQ(a->material, applier->mat);
  EXPECT_EQ(b->material, applier->mat);
  EXPECT_EQ(applier->mat->GetFloat("_GrayscaleAmount"), 1.0f);
  applier->ApplyGreyToAllImages(0);
  // Read through an image's material, which shows that one shared material carries the amount for
  // both.
  EXPECT_EQ(b->material->GetFloat("_GrayscaleAmount"), 0.0f);
}

TEST_F(EffectsTest, CircleAcceptsTapsWithinItsRadius) {
  GameObject* o = GameObject::Create("Circle");
  auto* circle = o->AddComponent<CircleGraphic>();
  circle->Radius = 50;
  o->transform()->SetPosition({100, 100, 0});
  // Distances are taken from the centre at (100, 100): (130, 130) is about 42.4 away and inside
  // 50, (140, 140) is about 56.6 away, and (150, 100) is exactly 50, which does not count as
  // inside.
  EXPECT_TRUE(circle->IsRaycastLocationValid({130, 130}, nullptr));
  EXPECT_FALSE(circle->IsRaycastLocationValid({140, 140}, nullptr));
  EXPECT_FALSE(circle->IsRaycastLocationValid({150, 100}, nullptr)) << "the rim is outside";
}

}  // namespace
