// Skeletal effects: play, queue and wait on skeletons; pooled effect items
// that play once or idle and leave the screen by their hide type.

#include <gtest/gtest.h>

#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "platform/media/Catalogue.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/skeletal/SpineUtil.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform;

// Every object has one transform, so this counts objects, inactive ones included. Pooled items
// therefore count too, and an unchanged number means that nothing was created.
int ObjectCount() { return static_cast<int>(FindObjectsOfType<Transform>(true).size()); }

// Resets the pool, the effect list and the timers on both sides of a test because they are static.
// The skeleton catalogue is cleared only afterwards, since MakeScene adds its own entry to it.
class SpineTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TimeContainer::ResetForTests();
    ResourcePool::ResetForTests();
    SpineEffect::ResetForTests();
  }
  void TearDown() override {
    ResourcePool::ResetForTests();
    SpineEffect::ResetForTests();
    TimeContainer::ResetForTests();
    MediaCatalogue::Clear();
    EngineTest::TearDown();
  }
  // The scene's pool of `count` effect items and an effect list: 0 gold
  // (once, 2 s), 1 all-in hiding by alpha, 2 all-in shrinking, 3 idle.
  void MakeScene(int count) {
    // The pool and the effect list are filled while the build scope is still open. Tests then run
    // one frame before the first play, so that the items are already in the pool when they count
    // them.
    GameObject* poolGo = GameObject::Create("ResourcePool");
    BuildScope scope;
    auto* pool = poolGo->AddComponent<ResourcePool>();
    PrefabInfo info;
    info.initialCount = count;
    info.prefab = Template("SpineEffectItem", [](Transform* parent) {
      GameObject* go = GameObject::Create("SpineEffectItem", parent);
      go->AddComponent<SkeletonAnimation>();
      go->AddComponent<SpineEffectItem>();
      return go;
    });
    pool->prefabList = {info};
    auto* effects = GameObject::Create("SpineEffect")->AddComponent<SpineEffect>();
    gold = SkeletonDataAsset::Load("GoldOpen");
    allIn = SkeletonDataAsset::Load("AllInSpine");
    effects->spineList.push_back(EffectData(gold, "gold_open", 2, "gold"));
    EffectData alpha(allIn, "start", 1, "ADAllIn");
    alpha.hideType = ESpineHide::Alpha;
    effects->spineList.push_back(alpha);
    EffectData scale(allIn, "start", 1, "shrink");
    scale.hideType = ESpineHide::Scale;
    effects->spineList.push_back(scale);
    // Two named animations with different lengths let the "intro|loop" entry below show which part
    // is playing.
    MediaCatalogue::AddSkeleton(SkeletonData{"IdleFx", {{"intro", 0.5f, {}}, {"loop", 1.0f, {}}}, {"default"}});
    effects->spineList.push_back(EffectData(SkeletonDataAsset::Load("IdleFx"), "intro|loop", 1, "idle"));
  }
  std::shared_ptr<SkeletonDataAsset> gold, allIn;
};

TEST_F(SpineTest, PlayQueueAndWaitFollowTheCatalogueDurations) {
  GameObject* go = GameObject::Create("Skel");
  auto* sa = go->AddComponent<SkeletonAnimation>();
  sa->skeletonDataAsset = SkeletonDataAsset::Load("ADWinLose");
  EXPECT_FLOAT_EQ(SpineUtil::GetAniTime(sa, "win2"), 3.0f);
  EXPECT_THROW(SpineUtil::GetAniTime(sa, "nope"), std::invalid_argument);

  bool done = false;
  auto* host = go->AddComponent<SkeletonAnimation>();  // any behaviour hosts the routine
  // The routine takes its pointers as parameters, not captures. Parameters are copied into the
  // coroutine frame, while the lambda object itself is gone at the end of this statement, before
  // the routine resumes.
  host->StartCoroutine([](SkeletonAnimation* s, bool* d) -> Routine {
    co_await SpineUtil::PlayC(s, "win2", false, 0);
    *d = true;
  }(sa, &done));
  // Queued behind the running "win2", so it must not cut the 3 s wait short. 170 frames leave the
  // routine waiting; 185 frames (3.08 s) finish it and "lose" has taken over.
  SpineUtil::Push(sa, "lose", true);
  Frames(170);  // 2.83 s
  EXPECT_FALSE(done);
  Frames(15);
  EXPECT_TRUE(done);
  EXPECT_EQ(sa->AnimationState().GetCurrent(0)->animationName(), "lose");

  SpineUtil::SetTimeScale(sa, 2);
  auto wait = SpineUtil::Play(sa, "win3", false, 1);
  // 92 frames at double speed advance the animation by about 3.07 s, so the wait follows the
  // skeleton's time scale and not the plain clock.
  Frames(92);  // 1.53 s at double speed
  EXPECT_FALSE(wait.keepWaiting());
}

TEST_F(SpineTest, MoveReachesTheEndExactlyOnce) {
  GameObject* go = GameObject::Create("Skel");
  auto* sa = go->AddComponent<SkeletonAnimation>();
  sa->skeletonDataAsset = SkeletonDataAsset::Load("ADWinLose");
  go->transform()->SetPosition({0, 0, 0});
  Coroutine c = sa->StartCoroutine(SpineUtil::PlayLoopAndMove(sa, "lose", Vector3{10, 0, 0}, 0.5f, 0));
  // 15 frames are 0.25 s, half of the 0.5 s move, so x is near 5. After 35 frames the move is over
  // and x is exactly 10: the last step lands on the target and does not run past it.
  Frames(15);
  EXPECT_NEAR(go->transform()->position().x, 5, 0.2);
  Frames(20);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 10);
  EXPECT_TRUE(sa->AnimationState().GetCurrent(0)->Loop());
}

TEST_F(SpineTest, AOneShotEffectPlaysThenReturnsAndComesBackAtThreeTimesItsFactor) {
  MakeScene(2);
  Frames(1);
  const int objects = ObjectCount();
  // The first use takes the entry's factor as it is, here 2. The position, sorting layer and order
  // come from the caller.
  SpineEffectItem* item = SpineEffect::Play(0, {1, 2, 3}, "WorldForward", 235);
  EXPECT_EQ(item->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(item->meshRender->sortingLayerName, "WorldForward");
  EXPECT_EQ(item->meshRender->sortingOrder, 235);
  EXPECT_EQ(item->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(item->Tag(), "gold");
  EXPECT_EQ(ResourcePool::PooledCount("SpineEffectItem"), 1u);
  Frames(115);  // 1.9 s of a 2 s animation
  EXPECT_TRUE(item->gameObject()->activeSelf());
  Frames(10);
  // The item goes back by itself once the 2 s are over, and its sorting layer is put back to
  // "World" for the next user.
  EXPECT_FALSE(item->gameObject()->activeSelf());
  EXPECT_EQ(ResourcePool::PooledCount("SpineEffectItem"), 2u);
  EXPECT_EQ(item->meshRender->sortingLayerName, "World");
  EXPECT_EQ(ObjectCount(), objects);  // nothing made while playing

  // Every later use starts from 3 × scaleFactor.
  SpineEffectItem* again = nullptr;
  // Plays twice to take both pooled items, so the item used before is among them whichever one the
  // pool hands out first.
  for (int i = 0; i < 2; ++i) {
    SpineEffectItem* it = SpineEffect::Play(0, {}, "World", 0);
    if (it == item) again = it;
  }
  ASSERT_NE(again, nullptr);
  // The entry's factor is 2, so a reused item gets 3 * 2 = 6, while its first use had 2.
  EXPECT_EQ(again->transform()->localScale(), Vector3(6, 6, 6));
}

TEST_F(SpineTest, HideTypesFadeOrShrinkForHalfASecond) {
  MakeScene(3);
  Frames(1);
  SpineEffectItem* fading = SpineEffect::Play(1, {}, "World", 0);
  SpineEffectItem* shrinking = SpineEffect::Play(2, {}, "World", 0);
  // 121 frames are 2.02 s. Immediate hiding would have put the items away by now; these stay
  // active for the half second of their fade or shrink.
  Frames(121);  // the 2 s animation ends
  EXPECT_TRUE(fading->gameObject()->activeSelf());
  Frames(15);
  EXPECT_TRUE(fading->gameObject()->activeSelf());
  // 136 frames are 2.27 s, about halfway through the hiding, so alpha and scale are well below 1
  // but not yet at the end.
  EXPECT_LT(fading->spine->Skeleton().A(), 0.75f);
  EXPECT_LT(shrinking->transform()->localScale().x, 0.75f);
  fading->Back();  // a second Back while hiding changes nothing
  // 156 frames are 2.6 s, past the end at 2.5 s. Had the second Back started the fade again at
  // 2.27 s, the item would still be active here.
  Frames(20);
  EXPECT_FALSE(fading->gameObject()->activeSelf());
  EXPECT_FALSE(shrinking->gameObject()->activeSelf());
  // Three items were made and three are back, so the extra Back did not return one twice.
  EXPECT_EQ(ResourcePool::PooledCount("SpineEffectItem"), 3u);
  // The alpha is restored on the way back, or the next effect on this item would start invisible.
  EXPECT_FLOAT_EQ(fading->spine->Skeleton().A(), 1);
}

TEST_F(SpineTest, IdleEffectsStayUntilClearedAtOnce) {
  MakeScene(3);
  Frames(1);
  SpineEffectItem* idle = SpineEffect::PlayIdle(3, {}, "WorldForward", 236);
  SpineEffectItem* staying = SpineEffect::PlayAnimName(3, {}, "loop", true, "World", 0);
  SpineEffectItem* other = SpineEffect::Play(0, {}, "World", 0);
  // Five seconds are far longer than any entry's animation. The one-shot effect has returned
  // itself, while both the idle entry and the one played looping by name remain.
  Frames(300);
  EXPECT_TRUE(idle->gameObject()->activeSelf());
  EXPECT_TRUE(staying->gameObject()->activeSelf());
  // The bar in "intro|loop" separates an opening animation from the one that repeats after it.
  EXPECT_EQ(idle->spine->AnimationState().GetCurrent(0)->animationName(), "loop");
  EXPECT_FALSE(other->gameObject()->activeSelf());
  // Takes back both items of this index without running a frame, however they were started.
  SpineEffect::ClearAnimIdx(3);
  EXPECT_FALSE(idle->gameObject()->activeSelf());
  EXPECT_FALSE(staying->gameObject()->activeSelf());
  EXPECT_EQ(ResourcePool::PooledCount("SpineEffectItem"), 3u);
}

TEST_F(SpineTest, BadIndexTakesNothingAndSkeletonLookupReturnsItsItem) {
  MakeScene(1);
  Frames(1);
  // The list has entries 0 to 3. The index is checked so that a failing play leaves the pool's
  // only item in place.
  EXPECT_THROW(SpineEffect::Play(9, {}, "World", 0), std::out_of_range);
  EXPECT_EQ(ResourcePool::PooledCount("SpineEffectItem"), 1u);
  const SkeletonData* data = SpineEffect::GetSkeletonAnimation(0);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->name, "GoldOpen");
  // Looking up skeleton data must not keep an item, or a pool of one would be empty for the next
  // play.
  EXPECT_EQ(ResourcePool::PooledCount("SpineEffectItem"), 1u);
  EXPECT_EQ(EffectData(gold, "x", 1, "t").hideType, ESpineHide::Immediately);
}

TEST_F(SpineTest, ThePoolMakesItsSkeletonsUpFrontAndNumbersNewOnesOnward) {
  SpineUtil::Pool pool(2, {0.5f, 0.5f, 0.5f}, 40, 5);
  pool.Init();
  // Counted after Init, so the two spawns below must be served from what Init made.
  const int objects = ObjectCount();
  SkeletonAnimation* a = pool.Spawn();
  SkeletonAnimation* b = pool.Spawn();
  EXPECT_EQ(ObjectCount(), objects);
  // The item made last is handed out first: 1, then 0.
  EXPECT_EQ(a->gameObject()->name(), "SAItem 1");
  EXPECT_EQ(b->gameObject()->name(), "SAItem 0");
  EXPECT_EQ(a->meshRenderer().sortingOrder, 40);
  EXPECT_EQ(a->gameObject()->layer(), 5);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  SkeletonAnimation* c = pool.Spawn();  // empty: a new one
  EXPECT_EQ(c->gameObject()->name(), "SAItem 2");
  pool.Despawn(c);
  EXPECT_FALSE(c->gameObject()->activeSelf());
  // A returned item is preferred to a new one. With the pool empty again the next gets number 3,
  // since the numbering runs on and reuses no number.
  EXPECT_EQ(pool.Spawn(), c);
  EXPECT_EQ(pool.Spawn()->gameObject()->name(), "SAItem 3");
}

}  // namespace
