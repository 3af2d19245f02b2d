/*
 * Wraps the skeletal runtime in null-tolerant calls and keeps a stack of reusable world skeletons.
 * Play starts an entry and hands back something to await, and the coroutines build on it or on a
 * move that runs while the animation loops. The pool creates skeletons inactive, activates them in
 * Spawn and deactivates them in Despawn.
 */
#include "shell/skeletal/SpineUtil.h"

#include <stdexcept>

#include "core/TimeContainer.h"
#include "platform/engine/Time.h"
#include "shell/tween/CC.h"

using namespace platform;

WaitForSpineAnimationComplete SpineUtil::Play(SkeletonRendererBase* animation, const std::string& animationName,
                                              bool loop, int layer) {
  if (!animation) return WaitForSpineAnimationComplete(nullptr);
  return WaitForSpineAnimationComplete(animation->AnimationState().SetAnimation(layer, animationName, loop));
}

// The name is a by-value copy because the coroutine may start after the caller's string is gone.
Routine SpineUtil::PlayC(SkeletonRendererBase* animation, std::string animationName, bool loop, int layer) {
  co_await Play(animation, animationName, loop, layer);
}

void SpineUtil::Push(SkeletonGraphic* target, const std::string& animation, bool isLoop, int layer) {
  if (target) target->AnimationState().AddAnimation(layer, animation, isLoop, 0);
}

void SpineUtil::Push(SkeletonAnimation* target, const std::string& animation, bool isLoop) {
  if (target) target->AnimationState().AddAnimation(0, animation, isLoop, 0);
}

// Ends with the move; the animation is not stopped and keeps looping at the destination.
Routine SpineUtil::PlayLoopAndMove(SkeletonAnimation* animation, std::string animationName, Vector3 end, float time,
                                   int layer) {
  if (!animation) co_return;
  animation->AnimationState().SetAnimation(layer, animationName, true);
  Coroutine move = animation->StartCoroutine(Move(animation->transform(), end, time));
  co_await move;
}

Routine SpineUtil::PlayLoopAndMove(SkeletonAnimation* animation, std::string animationName, Transform* end, float time,
                                   int layer) {
  if (!animation) co_return;
  animation->AnimationState().SetAnimation(layer, animationName, true);
  Coroutine move = CC::Move(animation, end, TimeContainer(time));
  co_await move;
}

Routine SpineUtil::Move(Transform* trans, Vector3 end, float time) {
  if (!trans) co_return;
  const Vector3 start = trans->position();
  float t = 0;
  while (t < 1) {
    // A time of 0 or less jumps to the end in one step, which also avoids dividing by zero. With
    // time 0.5 and frames of 0.2 s, t runs 0.4, 0.8, 1.2; the clamp below turns 1.2 into 1, so the
    // object lands on the end and does not overshoot.
    t = time > 0 ? t + Time::deltaTime() / time : 1.0f;
    const float k = Mathf::Clamp01(t);
    trans->SetPosition(start + (end - start) * k);
    co_await NextFrame{};
  }
}

// A null target, a missing asset and an unknown name all lead to the same exception. The result is
// the length stored in the data, with the target's timeScale not applied.
float SpineUtil::GetAniTime(SkeletonRendererBase* target, const std::string& aniName) {
  const SkeletonData* data = nullptr;
  if (target && target->skeletonDataAsset) data = target->skeletonDataAsset->GetSkeletonData(true);
  const AnimationData* anim = data ? data->FindAnimation(aniName) : nullptr;
  if (!anim) throw std::invalid_argument("[SpineUtil] no animation \"" + aniName + "\" in the skeleton data");
  return anim->duration;
}

void SpineUtil::SetTimeScale(SkeletonRendererBase* target, float timeScale) {
  if (target) target->timeScale = timeScale;
}

SkeletonAnimation* SpineUtil::Pool::Create() {
  // _max only grows, even across a second Init: with a count of 3 the first skeletons are 0 to 2
  // and the next one made is 3.
  GameObject* go = GameObject::Create("SAItem " + std::to_string(_max));
  ++_max;
  auto* sa = go->AddComponent<SkeletonAnimation>();
  go->transform()->SetLocalScale(_scale);
  sa->meshRenderer().sortingOrder = _sortingOrder;
  go->SetLayer(_layer);
  go->SetActive(false);
  return sa;
}

void SpineUtil::Pool::Init() {
  // Drops the references only; skeletons from an earlier Init stay in the scene.
  m_pool = {};
  for (int i = 0; i < _count; ++i) m_pool.emplace(Create());
}

SkeletonAnimation* SpineUtil::Pool::Spawn() {
  SkeletonAnimation* sa = nullptr;
  while (!sa && !m_pool.empty()) {
    sa = m_pool.top().get();  // skips skeletons destroyed by others
    m_pool.pop();
  }
  // An empty stack makes a new skeleton, so _count is a starting size and not a limit.
  if (!sa) sa = Create();
  sa->gameObject()->SetActive(true);
  return sa;
}

// Call it once per Spawn: the stack does not check whether the skeleton is already in it.
void SpineUtil::Pool::Despawn(SkeletonAnimation* animation) {
  if (!animation) return;
  animation->gameObject()->SetActive(false);
  m_pool.emplace(animation);
}
