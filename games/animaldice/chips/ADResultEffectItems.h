#pragma once
// The pooled board effect of a winning place: popped with its effect data
// (skeleton, animation, scale factor, tag, hide type), it plays once and goes
// back to its pool, plays once and stays, or loops.

#include <string>

#include "core/ResourcePool.h"
#include "platform/engine/Routine.h"
#include "shell/skeletal/SpineEffect.h"

namespace platform {
class SkeletonAnimation;
}  // namespace platform

class ADSpineBoardResultEffectItem : public PoolItemBase {
 public:
  platform::Ref<platform::SkeletonAnimation> spine;
  EffectData _data;

  void Awake() override;
  void OnPop(const EffectData& data);
  void Back() override;
  void SetSortingLayer(const std::string& layerName, int order);
  void Play();
  void PlaySpineStaying();
  void PlayWithLoop();
  static platform::Template MakeTemplate();

 private:
  platform::Routine SpinePlayRoutine();
};
