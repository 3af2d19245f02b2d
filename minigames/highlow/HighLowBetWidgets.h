#pragma once
// The small widgets of high-low betting: the flying label of another
// player's bet, the wait message of a bet that is only booked, and the side
// and chip buttons with their press effect.

#include <cstdint>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Curves.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CommonCurve.h"

// One flying label of another player's bet, used by high-low and the snail
// race: the bettor's nick (plain text, shown as sent) and amount, both placed
// under the shadow so that one fade takes the whole label.
class HighLowOtherBet : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> nick, gold;
  platform::Ref<platform::Image> shadow;
  void SetAlpha(float alpha);
  // Fades the shadow and its children to end.
  platform::Coroutine AlphaTween(float end, float time, TweenCurve curve);
};

class HighLowBetWaitMsg : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> msgBox;
  platform::Ref<platform::Text> text;
  bool bActive = false;
  float chageTime = 0.5f;
  float holdTime = 3;
  void Start() override;
  // Fades in, holds, fades out; not restarted while showing.
  void SetMsgBox();

 private:
  platform::Routine Show();
};

class HighlowBetButton : public MonoSingleton<HighlowBetButton> {
 public:
  platform::Ref<platform::Button> highBtn, lowBtn;
  platform::Ref<platform::Transform> tr_HighBtn, tr_LowBtn;
  std::vector<platform::Ref<platform::Button>> betGoldBtnList;
  platform::Ref<platform::Image> clickEffect;
  platform::AnimationCurve clickEffectCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  float scaleFactor = 1.3f, scaleTime = 0.8f, alphaTime = 0.6f, alphaDelay = 0.2f;

  void Start() override;
  // Both sides and every chip; the chips' graphics turn white or grey.
  void SetBtns(bool bEnable);
  // Only the side bet on stays pressable; the chips are left as they are.
  void SetBtns(std::int32_t betType);
  void BetEff(bool bLow);

 private:
  platform::Routine Dip(platform::Transform* button);
  platform::Routine EffectFade();
};
