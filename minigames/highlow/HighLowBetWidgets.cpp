/*
 * Runs the visible feedback around a high-low bet. The other player's label and the wait message
 * are driven by alpha tweens, the message by one routine that blocks repeats until it is done. A
 * press dips the side's button and moves one shared effect image onto it, where a scale tween and
 * a delayed fade run under the common key "BetEffect". The two SetBtns overloads decide what can
 * be pressed.
 */
#include "minigames/highlow/HighLowBetWidgets.h"

#include <utility>

#include "core/TimeContainer.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"

using platform::Vector3;

// ---- the flying label of another player's bet -------------------------------------------

void HighLowOtherBet::SetAlpha(float alpha) {
  if (shadow) UGUIUtil::SetAlpha(shadow.get(), alpha, true);
  if (nick) UGUIUtil::SetAlpha(nick.get(), alpha);
  if (gold) UGUIUtil::SetAlpha(gold.get(), alpha);
}

platform::Coroutine HighLowOtherBet::AlphaTween(float end, float time, TweenCurve curve) {
  if (!shadow) return {};
  return CC::AlphaTween(shadow.get(), end, TimeContainer(time), true, std::move(curve));
}

// ---- the wait message -------------------------------------------------------------------------

void HighLowBetWaitMsg::Start() {
  if (msgBox) UGUIUtil::SetAlpha(msgBox.get(), 0);
  if (text) UGUIUtil::SetAlpha(text.get(), 0);
}

void HighLowBetWaitMsg::SetMsgBox() {
  if (bActive) return;
  // Set before the routine starts and cleared at its end; with the default times further calls are
  // ignored for 4 s.
  bActive = true;
  StartCoroutine(Show());
}

platform::Routine HighLowBetWaitMsg::Show() {
  if (text) CC::AlphaTween(text.get(), 1, TimeContainer(chageTime));
  if (msgBox) CC::AlphaTween(msgBox.get(), 1, TimeContainer(chageTime));
  // The fade-in isn't awaited, so this wait covers both it and the hold: 0.5 + 3 = 3.5 s.
  co_await platform::WaitForSeconds{chageTime + holdTime};
  if (text) CC::AlphaTween(text.get(), 0, TimeContainer(0.5f));
  if (msgBox) CC::AlphaTween(msgBox.get(), 0, TimeContainer(0.5f));
  co_await platform::WaitForSeconds{0.5f};
  bActive = false;
}

// ---- the side and chip buttons ----------------------------------------------------------------

void HighlowBetButton::Start() {
  if (highBtn && !tr_HighBtn) tr_HighBtn = highBtn->transform();
  if (lowBtn && !tr_LowBtn) tr_LowBtn = lowBtn->transform();
}

void HighlowBetButton::SetBtns(bool bEnable) {
  if (highBtn) highBtn->SetInteractable(bEnable);
  if (lowBtn) lowBtn->SetInteractable(bEnable);
  const platform::Color tint = bEnable ? platform::Color::white() : platform::Color::gray();
  for (auto& b : betGoldBtnList) {
    if (!b) continue;
    b->SetInteractable(bEnable);
    for (platform::Graphic* g : b->gameObject()->GetComponentsInChildren<platform::Graphic>(true))
      CC::ColorTween(g, tint, TimeContainer(0.5f));
  }
}

// Type 2 keeps high pressable, 1 keeps low, and any other value disables both. The argument's type
// picks the overload: SetBtns(1) leaves low alone, SetBtns(true) enables everything.
void HighlowBetButton::SetBtns(std::int32_t betType) {
  if (highBtn) highBtn->SetInteractable(betType == 2);
  if (lowBtn) lowBtn->SetInteractable(betType == 1);
}

void HighlowBetButton::BetEff(bool bLow) {
  platform::Transform* pressed = bLow ? tr_LowBtn.get() : tr_HighBtn.get();
  if (!pressed) return;
  StartCoroutine(Dip(pressed));
  if (!clickEffect) return;
  clickEffect->transform()->SetPosition(pressed->position());
  // Drops what an earlier press left under this key before the image is made opaque and full size
  // again; otherwise old and new tweens would pull at the same image.
  TimeContainer::Clear("BetEffect", false);
  clickEffect->StopAllCoroutines();
  UGUIUtil::SetAlpha(clickEffect.get(), 1);
  clickEffect->transform()->SetLocalScale(Vector3::one());
  CC::Scale(clickEffect.get(), Vector3::one(), Vector3{scaleFactor, scaleFactor, 1},
            TimeContainer("BetEffect", scaleTime, false), clickEffectCurve);
  StartCoroutine(EffectFade());
}

platform::Routine HighlowBetButton::Dip(platform::Transform* button) {
  // The button may be destroyed between frames, so it is held by a Ref and tested after each wait.
  platform::Ref<platform::Transform> t(button);
  const Vector3 rest = button->localPosition();
  const Vector3 down = rest - Vector3{0, 0.2f, 0};
  for (float e = 0; e < 0.1f; e += platform::Time::deltaTime()) {
    if (!t) co_return;
    t->SetLocalPosition(Vector3::Lerp(rest, down, e / 0.1f));
    co_await platform::NextFrame{};
  }
  for (float e = 0; e < 0.1f; e += platform::Time::deltaTime()) {
    if (!t) co_return;
    t->SetLocalPosition(Vector3::Lerp(down, rest, e / 0.1f));
    co_await platform::NextFrame{};
  }
  // The loop ends before e / 0.1 is drawn as 1, so the exact rest position is set here.
  if (t) t->SetLocalPosition(rest);
}

platform::Routine HighlowBetButton::EffectFade() {
  // By default the fade starts at 0.2 s and lasts 0.6 s, ending together with the 0.8 s scale.
  TimeContainer delay("BetEffect", alphaDelay, false);
  co_await CC::Wait(this, delay);
  if (clickEffect) CC::AlphaTween(clickEffect.get(), 1, 0, TimeContainer("BetEffect", alphaTime, false));
}
