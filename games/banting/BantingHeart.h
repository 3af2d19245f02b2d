#pragma once
// The mission heart: the picture the holder of the round's mission carries,
// with the multiplier the mission pays and a spinning glow.

#include <string>
#include <vector>

#include "core/TimeContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace platform {
class SpriteRenderer;
}

class BantingHeart : public platform::Behaviour {
 public:
  // Screen seat of the holder; -1 none.
  int index = -1;
  platform::Ref<platform::SpriteRenderer> spr;
  // The heart's build-up; the last frame is the full heart.
  std::vector<std::string> heartSpriteList;
  platform::Ref<platform::SpriteRenderer> multiSpr;
  // Entry m - 2 shows multiplier m.
  std::vector<std::string> multiSpriteList;
  platform::Ref<platform::SpriteRenderer> eff;
  int multi = 0;
  platform::Color clearColor = platform::Color(1, 1, 1, 0);

  // Multiplier given: first heart frame and its multiplier picture; 0: heart,
  // multiplier and glow invisible.
  void SetHeart(int multi);
  // The full heart, heart and multiplier white.
  void EnableHeart();
  // The entrance: sound, heart fading in, its frames one timer of
  // tcStackHeartAni each, the multiplier fading in and a silent glow, the
  // last two with timers of tcStackEff. Nothing for multiplier 0.
  platform::Routine PlayHeartAni(int multi, TimeContainer::Stack tcStackHeartAni, TimeContainer::Stack tcStackEff);
  // One turn of the glow over tc; sounds only with bPlaySound.
  platform::Routine PlayHeartEff(TimeContainer tc, bool bPlaySound);
  void Clear();
  // Clear with the heart and its multiplier faded out over one timer each.
  void ClearWithAlpha(TimeContainer::Stack tcStack);

  // The heart under parent: its picture, multiplier and glow with their frames.
  static BantingHeart* Build(platform::GameObject* parent);

 private:
  // A multiplier picture for m, or "" when the list has none.
  std::string MultiSprite(int m) const;
};
