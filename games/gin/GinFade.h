#pragma once
// The full-screen colour fade over the Gin table (GinFade): white or black,
// tweened in alpha. The layer catches touches only while it shows.

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace platform {
class Image;
}

class GinFade : public ResourceItemBase {
 public:
  platform::Ref<platform::Image> fade;
  platform::Color whiteColor = platform::Color::white();
  platform::Color blackColor = platform::Color::black();

  void Update() override;
  // Takes the white or black colour and tweens its alpha from startAlpha to endAlpha.
  platform::Coroutine Fade(bool bWhite, float startAlpha, float endAlpha, TimeContainer tc);
  platform::Coroutine TestFade(bool bWhite, float startAlpha, float endAlpha, float time) {
    return Fade(bWhite, startAlpha, endAlpha, TimeContainer(time));
  }
};
