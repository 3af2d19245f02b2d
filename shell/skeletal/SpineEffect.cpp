/*
 * Plays skeletal effects from a scene's list on pooled items that go back to the pool when done.
 * SpineEffect looks up an entry by index, pops an item, places it and starts one of its play
 * modes. The item takes its asset and scale in OnPop, and Clear undoes what a play or hide
 * changed. A one-shot play ends in Back, which runs the entry's hide effect and pushes the item;
 * idle and staying plays remain until Back or ClearAnimIdx is called.
 */
#include "shell/skeletal/SpineEffect.h"

#include <stdexcept>

#include "core/TimeContainer.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/tween/CC.h"

using namespace platform;

void SpineEffectItem::Awake() {
  spine = GetComponent<SkeletonAnimation>();
  if (SkeletonAnimation* s = spine.get()) meshRender = &s->meshRenderer();
  // A value of another type falls back to an empty EffectData.
  RegisterMessage("OnPop", [this](const Value& v) { OnPop(v.is<EffectData>() ? v.as<EffectData>() : EffectData{}); });
  RegisterMessage("Clear", [this] { Clear(); });
}

void SpineEffectItem::OnPop(const EffectData& data) {
  // ClearAnimIdx can stop a hide halfway and leave this true; without the reset, Back would ignore
  // the reused item.
  hiding_ = false;
  _data = data;
  // Multiplies the scale already there: after Clear has set 3, a factor of 0.5 gives 1.5.
  transform()->SetLocalScale(transform()->localScale() * data.scaleFactor);
  if (SkeletonAnimation* s = spine.get()) {
    s->skeletonDataAsset = data.asset;
    s->Initialize(true);
    s->AnimationState().ClearTracks();
  }
}

void SpineEffectItem::Clear() {
  if (SkeletonAnimation* s = spine.get()) {
    s->skeletonDataAsset = nullptr;
    // An alpha hide ends at 0 and a scale hide at zero size, so both are restored here; OnPop's
    // multiplication could not recover from a zero scale.
    s->Skeleton().SetA(1);
    transform()->SetLocalScale({3, 3, 3});
    s->AnimationState().ClearTracks();
    s->Initialize(true);
  } else {
    transform()->SetLocalScale({3, 3, 3});
  }
  SetSortingLayer("World", 0);
}

void SpineEffectItem::SetSortingLayer(const std::string& layerName, int order) {
  if (!meshRender) return;
  meshRender->sortingLayerName = layerName;
  meshRender->sortingOrder = order;
}

Coroutine SpineEffectItem::Play() { return StartCoroutine(SpinePlayRoutine(_data.animationName)); }

Coroutine SpineEffectItem::Play(const std::string& animationName) {
  return StartCoroutine(SpinePlayRoutine(animationName));
}

Coroutine SpineEffectItem::PlayIdle() { return StartCoroutine(SpinePlayIdleRoutine()); }

void SpineEffectItem::PlaySpineStaying() { PlaySpineStaying(_data.animationName); }

// Plays once without looping and does not call Back afterwards, so the item stays out.
void SpineEffectItem::PlaySpineStaying(const std::string& animationName) {
  SpineUtil::Play(spine.get(), animationName, false, 0);
}

// The flag lets one hide run at a time, so repeated calls do not push the item twice. An inactive
// object is skipped, as it cannot run the routine.
void SpineEffectItem::Back() {
  if (hiding_ || !gameObject()->activeInHierarchy()) return;
  hiding_ = true;
  StartCoroutine(HideRoutine());
}

// The name is taken by value because the routine outlives the caller's string.
Routine SpineEffectItem::SpinePlayRoutine(std::string animationName) {
  co_await SpineUtil::Play(spine.get(), animationName, false, 0);
  Back();
}

// An animation name without "|" loops as it is.
Routine SpineEffectItem::SpinePlayIdleRoutine() {
  const std::string& name = _data.animationName;
  const auto bar = name.find('|');
  if (bar == std::string::npos) {
    co_await SpineUtil::Play(spine.get(), name, true, 0);
    co_return;
  }
  // Splits at the first bar: "start|wait" plays "start" once, then loops "wait". Both parts are
  // copied before the first wait.
  const std::string intro = name.substr(0, bar);
  const std::string loop = name.substr(bar + 1);
  co_await SpineUtil::Play(spine.get(), intro, false, 0);
  co_await SpineUtil::Play(spine.get(), loop, true, 0);
}

Routine SpineEffectItem::HideRoutine() {
  switch (_data.hideType) {
    case ESpineHide::Alpha:
      if (SkeletonAnimation* s = spine.get()) co_await CC::AlphaTween(s, 0.0f, TimeContainer(0.5f));
      break;
    case ESpineHide::Scale:
      co_await CC::Scale(this, Vector3{0, 0, 0}, TimeContainer(0.5f));
      break;
    case ESpineHide::Immediately:
      break;
  }
  // Cleared before the push, after which the item may be handed out again.
  hiding_ = false;
  ResourcePool::Push(this);
}

// Throws when the scene has no effect list or the index is out of range, so callers fail before an
// item is popped. The reference points into the scene's list.
const EffectData& SpineEffect::Entry(int idx) {
  SpineEffect* self = Instance();
  if (!self) throw std::logic_error("[SpineEffect] the scene has no effect list");
  if (idx < 0 || idx >= static_cast<int>(self->spineList.size()))
    throw std::out_of_range("[SpineEffect] no effect " + std::to_string(idx));
  return self->spineList[static_cast<std::size_t>(idx)];
}

SpineEffectItem* SpineEffect::Take(int idx, Vector3 position, const std::string& layerName, int sortingOrder) {
  const EffectData& data = Entry(idx);
  SpineEffectItem* item = ResourcePool::Pop<SpineEffectItem>(data);
  item->transform()->SetPosition(position);
  // Comes after the pop so that the caller's layer replaces the "World" layer set by Clear.
  item->SetSortingLayer(layerName, sortingOrder);
  return item;
}

SpineEffectItem* SpineEffect::Play(int idx, Vector3 position, const std::string& layerName, int sortingOrder) {
  SpineEffectItem* item = Take(idx, position, layerName, sortingOrder);
  item->Play();
  return item;
}

SpineEffectItem* SpineEffect::PlayIdle(int idx, Vector3 position, const std::string& layerName, int sortingOrder) {
  SpineEffectItem* item = Take(idx, position, layerName, sortingOrder);
  item->PlayIdle();
  return item;
}

SpineEffectItem* SpineEffect::PlayAnimName(int idx, Vector3 position, const std::string& animName, bool bIsIdle,
                                           const std::string& layerName, int sortingOrder) {
  SpineEffectItem* item = Take(idx, position, layerName, sortingOrder);
  // Idle here means play once and stay, not the loop of PlayIdle; otherwise the item hides itself
  // at the end.
  if (bIsIdle) item->PlaySpineStaying(animName);
  else item->Play(animName);
  return item;
}

// Matches by asset, not index, so entries sharing an asset are cleared together. Routines are
// stopped first, or a running play or hide could push the item a second time.
void SpineEffect::ClearAnimIdx(int idx) {
  const auto asset = Entry(idx).asset;
  for (SpineEffectItem* item : ResourcePool::GetAll<SpineEffectItem>()) {
    SkeletonAnimation* s = item->spine.get();
    if (s && s->skeletonDataAsset == asset) {
      item->StopAllCoroutines();
      ResourcePool::Push(item);
    }
  }
}

// Borrows an item to reach the skeleton data, then returns it through the entry's normal hide. The
// result is null when the item has no skeleton component or asset.
const SkeletonData* SpineEffect::GetSkeletonAnimation(int idx) {
  const EffectData& data = Entry(idx);
  SpineEffectItem* item = ResourcePool::Pop<SpineEffectItem>(data);
  const SkeletonData* skeleton = nullptr;
  if (SkeletonAnimation* s = item->spine.get(); s && s->skeletonDataAsset)
    skeleton = s->skeletonDataAsset->GetSkeletonData(true);
  item->Back();
  return skeleton;
}

// Plays at the object's position on layer "World", order 1; a null object does nothing.
void SpineEffect::Test(int idx, GameObject* pos) {
  if (pos) Play(idx, pos->transform()->position(), "World", 1);
}

void SpineEffect::TestIdle(int idx, GameObject* pos) {
  if (pos) PlayIdle(idx, pos->transform()->position(), "World", 1);
}
