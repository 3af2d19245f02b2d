// Skeletal UI pieces: reused one-shot effects, the button cool-down, the
// background fitted to the screen and the id-to-skeleton asset.

#include <gtest/gtest.h>

#include "core/TimeContainer.h"
#include "shell/skeletal/SpineUI.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using namespace platform;

class SpineUITest : public uitest::UiTest {
 protected:
  EffectManager* MakeManager() {
    GameObject* go = GameObject::Create("EffectManager");
    BuildScope scope;
    auto* m = go->AddComponent<EffectManager>();
    // The effect name is the key that PlayEffect takes. The list is filled before the build scope
    // closes.
    m->effectList = {{"GET_GOLD", "UI/Additive", SkeletonDataAsset::Load("GET_GOLD")},
                     {"GET_POINT", "UI/Additive", SkeletonDataAsset::Load("GET_POINT")}};
    return m;
  }
  void TearDown() override {
    EffectManager::ResetForTests();
    UiTest::TearDown();
  }
};

TEST_F(SpineUITest, EffectsPlayOnceAndTheFirstFinishedIsReused) {
  EffectManager* m = MakeManager();
  Frames(1);
  const float length = SkeletonDataAsset::Load("GET_GOLD")->GetSkeletonData()->FindAnimation("animation")->duration;
  SkeletonGraphic* a = m->PlayEffect("GET_GOLD", {1, 2, 0}, 0.2f);
  // Starts the second effect one frame later, so the order in which the two finish is certain.
  Frames(1);
  SkeletonGraphic* b = m->PlayEffect("GET_GOLD", {3, 4, 0}, 0.3f);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->gameObject()->name(), "GET_GOLD effect");
  EXPECT_EQ(a->material, "UI/Additive");
  EXPECT_EQ(a->transform()->parent(), m->transform());
  EXPECT_EQ(a->transform()->localScale(), Vector3(0.2f, 0.2f, 0.2f));
  // Running effects are not in the cache; they enter it when they finish.
  EXPECT_TRUE(m->m_cachedEffect.empty());
  // The whole length in frames plus five, enough for the second effect, which began a frame later,
  // to finish as well.
  Frames(static_cast<int>(length * 60) + 5);
  ASSERT_EQ(m->m_cachedEffect.size(), 2u);
  EXPECT_EQ(m->m_cachedEffect[0].second.get(), a);  // finished first
  SkeletonGraphic* again = m->PlayEffect("GET_GOLD", {0, 0, 0}, 0.3f);
  // Reuse takes the cached effect that finished first and removes it from the cache. Its scale is
  // set anew, from 0.2 to 0.3, so nothing of the earlier play shows.
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->transform()->localScale(), Vector3(0.3f, 0.3f, 0.3f));
  EXPECT_EQ(m->m_cachedEffect.size(), 1u);
  EXPECT_THROW(m->PlayEffect("NOPE", {}, 1), std::out_of_range);
}

TEST_F(SpineUITest, AnEffectListedTwiceFailsTheStart) {
  EffectManager* m = MakeManager();
  m->effectList.push_back(m->effectList[0]);
  // Start is called directly so that the exception arrives here. A repeated name is refused, not
  // replaced.
  EXPECT_THROW(m->Start(), std::invalid_argument);
}

SpineAnimationHandler* MakeHandler(bool cool) {
  GameObject* go = GameObject::Create("Btn");
  BuildScope scope;
  auto* sa = go->AddComponent<SkeletonAnimation>();
  sa->skeletonDataAsset = SkeletonDataAsset::Load("SpineButton");
  auto* h = go->AddComponent<SpineAnimationHandler>();
  // Set while the build scope is open. With the flag off, the charge stays at 0 and every use is
  // allowed.
  h->useCoolTime = cool;
  return h;
}

TEST_F(SpineUITest, CoolDownRefusesAUseBelowOneSecondAndBlocksForMaxTime) {
  SpineAnimationHandler* h = MakeHandler(true);
  Frames(30);  // half a second of charge
  // The charge grows by one per second and a use costs one. At about 0.5 the use is refused, yet
  // still takes its one, leaving -0.5, and the block begins.
  EXPECT_FALSE(h->UseTime());
  EXPECT_TRUE(h->m_block);
  // 170 frames are 2.83 s, so this second attempt falls inside the block and must not cost any
  // charge.
  Frames(170);  // still blocked before 3 s
  EXPECT_FALSE(h->UseTime());
  Frames(15);
  EXPECT_FALSE(h->m_block);
  // The charge went on refilling to its cap of 3 (from -0.5).
  EXPECT_TRUE(h->UseTime());
  // After about 3.08 s the charge is near -0.5 + 3.08 = 2.58. Two uses bring it to 0.58, which is
  // too little for a third.
  EXPECT_TRUE(h->UseTime());
  EXPECT_FALSE(h->UseTime());

  SpineAnimationHandler* free = MakeHandler(false);
  Frames(10);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(free->UseTime());
  EXPECT_FLOAT_EQ(free->m_timer, 0);  // the charge routine never ran
}

TEST_F(SpineUITest, ButtonStatesAndClickQueueIdleAfterIt) {
  SpineAnimationHandler* h = MakeHandler(false);
  Frames(1);
  h->SetAnimation();
  EXPECT_EQ(h->Spine()->AnimationState().GetCurrent(0)->animationName(), "animation");
  h->SetNormal();
  EXPECT_EQ(h->Spine()->AnimationState().GetCurrent(0)->animationName(), "normal");
  h->Click();
  // The click runs on track 1, apart from the state animations on track 0.
  EXPECT_EQ(h->Spine()->AnimationState().GetCurrent(1)->animationName(), "click");
  Frames(200);
  // "idle" was queued behind the click, so it takes over the same track without another call.
  EXPECT_EQ(h->Spine()->AnimationState().GetCurrent(1)->animationName(), "idle");
}

TEST_F(SpineUITest, BackgroundScalesWithCanvasHeightAndWideScreens) {
  struct Case {
    float width, height, expected;
  };
  for (Case c : {Case{1280, 720, 1.0f}, Case{1920, 720, 1.2f}}) {
    // Each case needs its own device and canvas, so what the previous case built is dropped first.
    Engine::Reset();
    ResetDevice();
    Screen::SetResolution(c.width, c.height, false);
    Canvas* canvas = MakeCanvas();
    auto* rt = MakeRect(canvas->gameObject(), "Bg", {0, 0}, {100, 100});
    auto* bg = rt->gameObject()->AddComponent<SpineBgUpdaterUGUI>();
    bg->scale = 1.5f;
    Frames(2);
    // For a canvas 720 high this gives 1.5 and 1.8. The second screen is 1.5 times as wide but its
    // factor is 1.2, so the scale does not simply follow the width.
    const float k = 1.5f * canvas->GetComponent<RectTransform>()->rect().height / 720 * c.expected;
    EXPECT_NEAR(rt->localScale().x, k, 1e-4) << c.width << "x" << c.height;
  }
}

TEST_F(SpineUITest, SkeletonAssetsByIdKeepRepeatedIdsAsDummies) {
  SpineItemObj obj;
  auto gold = SkeletonDataAsset::Load("GET_GOLD");
  auto point = SkeletonDataAsset::Load("GET_POINT");
  obj.list = {{"a", gold}, {"a", point}, {"b", point}, {"b", gold}};
  obj.OnAfterDeserialize();
  EXPECT_EQ(obj.GetValue("a"), gold);
  // The first row keeps its id. The made-up number counts repeats over the whole list: the second
  // "b" is in the fourth row, yet gets 2.
  EXPECT_EQ(obj.GetValue("Dummy Data_1"), point);
  EXPECT_EQ(obj.GetValue("Dummy Data_2"), gold);
  try {
    obj.GetValue("zz");
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "해당하는 id가 없습니다. id : zz");
  }
  obj.OnBeforeSerialize();
  // Repeated rows survive saving, so an editing mistake does not lose data.
  EXPECT_EQ(obj.list.size(), 4u);
}

}  // namespace
