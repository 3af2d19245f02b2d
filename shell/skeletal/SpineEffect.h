#pragma once
// The scene's list of skeletal effects, each played through a pooled item
// that is placed, sorted, played once and then hidden by its hide type and
// returned to its pool, or kept looping an idle animation until cleared.
// Items come from the scene's ResourcePool: no object is made while playing.

#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/ResourcePool.h"
#include "platform/engine/Routine.h"
#include "platform/media/Skeleton.h"

enum class ESpineHide : std::int32_t { Immediately = 0, Alpha = 1, Scale = 2 };

struct EffectData {
  std::shared_ptr<platform::SkeletonDataAsset> asset;
  std::string animationName;  // "intro|loop" for idle playback
  float scaleFactor = 2;
  std::string tag;
  ESpineHide hideType = ESpineHide::Immediately;

  EffectData() = default;
  EffectData(std::shared_ptr<platform::SkeletonDataAsset> a, std::string name, float scale, std::string t)
      : asset(std::move(a)), animationName(std::move(name)), scaleFactor(scale), tag(std::move(t)) {}
};

class SpineEffectItem : public PoolItemBase {
 public:
  platform::Ref<platform::SkeletonAnimation> spine;
  platform::SkeletonMeshRenderer* meshRender = nullptr;
  EffectData _data;
  int sortingLayerValue = 0;  // set in the template

  void Awake() override;
  void OnPop(const EffectData& data);
  void Clear();
  void SetSortingLayer(const std::string& layerName, int order);
  platform::Coroutine Play();
  platform::Coroutine Play(const std::string& animationName);
  platform::Coroutine PlayIdle();
  void PlaySpineStaying();
  void PlaySpineStaying(const std::string& animationName);
  // Hides the item by its hide type, then returns it; a second call while it
  // hides changes nothing, so an item never enters its pool twice.
  void Back() override;
  const std::string& Tag() const { return _data.tag; }
  const std::string& GetAnimName() const { return _data.animationName; }
  void SetupAssetData() {}

  bool hiding() const { return hiding_; }

 private:
  platform::Routine SpinePlayRoutine(std::string animationName);
  platform::Routine SpinePlayIdleRoutine();
  platform::Routine HideRoutine();
  bool hiding_ = false;
};

class SpineEffect : public MonoSingleton<SpineEffect> {
 public:
  std::vector<EffectData> spineList;

  // An idx outside spineList raises std::out_of_range and takes nothing.
  static SpineEffectItem* Play(int idx, platform::Vector3 position, const std::string& layerName, int sortingOrder);
  static SpineEffectItem* PlayIdle(int idx, platform::Vector3 position, const std::string& layerName,
                                   int sortingOrder);
  static SpineEffectItem* PlayAnimName(int idx, platform::Vector3 position, const std::string& animName, bool bIsIdle,
                                       const std::string& layerName, int sortingOrder);
  // Returns at once, without hiding, every active item showing entry idx's asset.
  static void ClearAnimIdx(int idx);
  static const platform::SkeletonData* GetSkeletonAnimation(int idx);

  void Test(int idx, platform::GameObject* pos);
  void TestIdle(int idx, platform::GameObject* pos);

 private:
  static const EffectData& Entry(int idx);
  static SpineEffectItem* Take(int idx, platform::Vector3 position, const std::string& layerName, int sortingOrder);
};
