#pragma once
// The full-screen blur layer: a material whose "_Size" sets the blur.

#include <memory>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

class MonoBlur : public MonoSingleton<MonoBlur> {
 public:
  std::shared_ptr<platform::Material> material;
  // The "_Size" of full blur.
  float sizeMaxValue = 2;
  platform::Image* image = nullptr;

  // Stops earlier blurs and tweens "_Size" to sizeMaxValue × b over `time`
  // seconds (0 no blur, 1 full); at 0 the image is disabled at the end.
  platform::Coroutine Blur(float b, float time);

  void OnDisable() override;

 private:
  platform::Routine BlurRoutine(float b, float time);
};
