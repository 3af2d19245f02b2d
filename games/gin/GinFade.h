#pragma once
// Two scene switches of the Gin table: the shadow switch (GinShadow) and the
// full-screen colour fade (GinFade): white or black, tweened in alpha. The
// fade layer catches touches only while it shows.

#include <memory>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Color.h"

namespace platform {
class Canvas;
class Image;
class Material;
}

// The switch between a table lit with soft cast shadows and a flat one: the
// light, the shadow backdrop and the materials of the listed sprites and of
// every card below it. The table starts with bOn set and nothing applied.
class GinShadow : public ResourceItemBase {
 public:
  platform::Ref<platform::Light> directionalLight;
  platform::Ref<platform::SpriteRenderer> shadowBG;
  std::vector<platform::Ref<platform::SpriteRenderer>> shadowSprList;
  std::shared_ptr<platform::Material> defaultMat;
  std::shared_ptr<platform::Material> shadowSprMat;
  std::shared_ptr<platform::Material> shadowCardMat;
  bool bOn = true;

  void SetShadow(bool b);
  // Toggles the shadows and applies the new state.
  void OnBtnClick();
};

class GinFade : public ResourceItemBase {
 public:
  platform::Ref<platform::Image> fade;
  platform::Color whiteColor = platform::Color::white();
  platform::Color blackColor = platform::Color::black();
  // Canvases drawn just above the fade while it shows (the seats, whose nick
  // and the money the result sets must read over the dimmed table), and back
  // in their own place once it is gone; their taps stay off while lifted, as
  // the fade keeps them off what it covers.
  std::vector<platform::Ref<platform::Canvas>> keepAbove;

  void Update() override;
  // Takes the white or black colour and tweens its alpha from startAlpha to endAlpha.
  platform::Coroutine Fade(bool bWhite, float startAlpha, float endAlpha, TimeContainer tc);
  // Developer tools (defined in devtools/): the fade over plain seconds.
  platform::Coroutine TestFade(bool bWhite, float startAlpha, float endAlpha, float time);

 private:
  struct Place {
    std::string layer;
    int order = 0;
  };
  std::vector<Place> _places;  // keepAbove's own places, while lifted
};
