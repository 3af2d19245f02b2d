#pragma once
// The full-screen dim layer under the top popup, with its input block:
// 0 taps pass, 1 taps blocked, 2 taps blocked and a tap on the layer reaches
// the popup stack's close action (through closeTrigger).

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

class MonoFade : public MonoSingleton<MonoFade> {
 public:
  platform::Image* _fadeImage = nullptr;
  // Takes hits only in input-block state 2.
  platform::Image* closeTrigger = nullptr;
  // The dim alpha the popup stack fades to.
  float fadeDefaultValue = 0.75f;

  // Takes the object's image and makes it opaque black.
  void Awake() override;

  // 0: neither image takes hits; 2: both do; any other value: the dim image.
  void SetInputBlock(int state);
  // Tweens the dim alpha over `time` seconds, stopping earlier fades. Alpha 0
  // releases the input block at once; alpha 1 blocks input once `time` has
  // passed. A new fade also cancels that pending block of an earlier one.
  platform::Coroutine Fade(float alpha, float time);
  // The dim alpha at once, colour kept.
  void SetFade(float alpha);

 private:
  platform::Coroutine pendingBlock_;
};
