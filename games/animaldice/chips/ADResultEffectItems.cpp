/*
 * Drives one pooled skeleton animation that marks a board. A pop hands it the effect data, and the
 * caller then picks one of three ways to play it. Only the play-once path returns the item to its
 * pool by itself; after the other two it stays out until Back is called.
 */
#include "games/animaldice/chips/ADResultEffectItems.h"

#include "platform/media/Skeleton.h"
#include "shell/skeletal/SpineUtil.h"
#include "table/TableSupport.h"

void ADSpineBoardResultEffectItem::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    OnPop(v.is<EffectData>() ? v.as<EffectData>() : EffectData{});
  });
  if (!spine) spine = GetComponent<platform::SkeletonAnimation>();
}

void ADSpineBoardResultEffectItem::OnPop(const EffectData& data) {
  _data = data;
  transform()->SetLocalScale(transform()->localScale() * data.scaleFactor);
  if (platform::SkeletonAnimation* s = spine.get()) {
    s->skeletonDataAsset = data.asset;
    // The asset was just swapped on an existing component, so the overwriting Initialize is needed
    // to rebuild the skeleton from it; otherwise the one built from the earlier asset would
    // remain.
    s->Initialize(true);
    s->ClearState();
  }
}

void ADSpineBoardResultEffectItem::Back() { ResourcePool::Push(this); }

void ADSpineBoardResultEffectItem::SetSortingLayer(const std::string& layerName, int order) {
  if (platform::SkeletonAnimation* s = spine.get()) {
    s->meshRenderer().sortingLayerName = layerName;
    s->meshRenderer().sortingOrder = order;
  }
}

void ADSpineBoardResultEffectItem::Play() { StartCoroutine(SpinePlayRoutine()); }

void ADSpineBoardResultEffectItem::PlaySpineStaying() {
  if (platform::SkeletonAnimation* s = spine.get()) SpineUtil::Play(s, _data.animationName, false, 0);
}

void ADSpineBoardResultEffectItem::PlayWithLoop() {
  if (platform::SkeletonAnimation* s = spine.get()) SpineUtil::Play(s, _data.animationName, true, 0);
}

platform::Routine ADSpineBoardResultEffectItem::SpinePlayRoutine() {
  // Back runs only after the awaited play is through. Without a skeleton component there is
  // nothing to wait for, and the item returns at once.
  if (platform::SkeletonAnimation* s = spine.get()) co_await SpineUtil::Play(s, _data.animationName, false, 0);
  Back();
}

platform::Template ADSpineBoardResultEffectItem::MakeTemplate() {
  return platform::Template("ADSpineBoardResultEffectItem", [](platform::Transform* parent) {
    auto* go = platform::GameObject::Create("ADSpineBoardResultEffectItem", table::ParentObject(parent));
    auto* item = go->AddComponent<ADSpineBoardResultEffectItem>();
    item->spine = go->AddComponent<platform::SkeletonAnimation>();
    return go;
  });
}
