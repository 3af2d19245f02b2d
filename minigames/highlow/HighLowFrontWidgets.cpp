/*
 * Runs the countdown digits and the result label. SetNumber draws a number and arms _count; Update
 * drains _count and calls SetNumber with one less, so a number from the server simply replaces the
 * local one and re-arms the timer. SetResult starts Show, which waits and then fades in one label.
 * Each Clear stops the pending routine, so nothing late touches the widgets.
 */
#include "minigames/highlow/HighLowFrontWidgets.h"

#include "minigames/highlow/HighLowGame.h"
#include "platform/engine/Time.h"
#include "shell/sound/Sound.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"

using platform::Vector3;

namespace {
void SetAlpha(platform::Graphic* g, float a) {
  if (g) g->color.a = a;
}
constexpr const char* kResultList = "HighLowMainResult";
}  // namespace

void HighLowMainCounter::SetNumber(std::int32_t n) {
  // While blocked, the call leaves the digits, _number and _count exactly as they were.
  if (Blocked()) return;
  // Must come before the assignments below, because Clear sets _count to 10000 and hides the
  // digits.
  Clear();
  if (n < 0) n = 0;
  _number = n;
  _count = 1;
  // Clear resets scale and alpha but not rotation, so a turn-in stopped halfway would otherwise
  // leave the digit tilted.
  for (platform::Image* img : {unit.get(), tens.get()}) {
    if (!img) continue;
    img->transform()->SetLocalEulerAngles(Vector3::zero());
    SetAlpha(img, 1);
  }
  SetAlpha(TimerBack.get(), 1);
  // Red falls back to the normal set when no red sprites exist, and a digit outside the set gives
  // an empty name instead of reading past the end.
  auto digit = [this](std::int32_t d, bool red) -> std::string {
    const auto& set = red && !redNumber.empty() ? redNumber : normalNumber;
    return d >= 0 && static_cast<std::size_t>(d) < set.size() ? set[static_cast<std::size_t>(d)] : std::string();
  };
  // With width 40, scale 1 and no gap, 37 puts the 3 at x -20 and the 7 at x 20. Hundreds are
  // dropped, so 123 shows 23.
  if (n > 9) {
    // Two digits centred on the gap between them.
    const float w = digitWidth * defaultScale;
    if (tens) {
      tens->gameObject()->SetActive(true);
      tens->transform()->SetLocalPosition({-(w + advence) / 2, 0, 0});
      tens->sprite = digit((n / 10) % 10, false);
    }
    if (unit) {
      unit->transform()->SetLocalPosition({(w + advence) / 2, 0, 0});
      unit->sprite = digit(n % 10, false);
    }
  } else {
    if (tens) tens->gameObject()->SetActive(false);
    if (unit) {
      unit->transform()->SetLocalPosition({0, 0, 0});
      unit->sprite = digit(n, isUseRed && n <= 5);
    }
  }
  // With the default of 5, the number 5 still steps to 4 locally; 4 then gets the long wait below.
  if (n >= rotationCount) return;
  // The last seconds come from the server only, each turning in.
  _count = 99;
  if (isRotate && unit) {
    platform::Image* u = unit.get();
    u->transform()->SetLocalEulerAngles(startRot);
    u->transform()->SetLocalScale({2, 2, 2});
    SetAlpha(u, 0);
    CC::Rotation(u, startRot, Vector3::zero(), TimeContainer(0.8f));
    CC::Scale(u, Vector3{defaultScale, defaultScale, defaultScale}, TimeContainer(0.8f));
    CC::AlphaTween(u, 1, TimeContainer(0.8f));
  }
  if (isSound && HighLowGame::PadExists())
    if (Sound* sound = Sound::Instance()) sound->EffPlay("HL_Timer", 1);
  // The handle is kept so that Clear, called by the next SetNumber, can cancel the fade before it
  // hides a new digit.
  if (n == 0) zeroFade_ = StartCoroutine(FadeOutZero());
}

platform::Routine HighLowMainCounter::FadeOutZero() {
  // The wait outlasts the 0.8 second turn-in, so the fade-out does not compete with it for alpha.
  co_await platform::WaitForSeconds{1.6f};
  if (unit) CC::AlphaTween(unit.get(), 1, 0, TimeContainer(0.2f));
  if (TimerBack) CC::AlphaTween(TimerBack.get(), 0, TimeContainer(0.5f));
}

void HighLowMainCounter::Clear() {
  StopCoroutine(zeroFade_);
  SetAlpha(TimerBack.get(), 0);
  for (platform::Image* img : {unit.get(), tens.get()}) {
    if (!img) continue;
    img->StopAllCoroutines();
    SetAlpha(img, 0);
    img->transform()->SetLocalScale({defaultScale, defaultScale, defaultScale});
  }
  // _number is kept, so DisplayNumber can resume the countdown from it.
  _count = 10000;
}

void HighLowMainCounter::Update() {
  // Zero ends the local countdown. A block only freezes _count, which goes on from the same value
  // afterwards.
  if (_number < 1 || Blocked()) return;
  _count -= platform::Time::deltaTime();
  if (_count < 0) SetNumber(_number - 1);
}

void HighLowMainResult::SetResult(std::int32_t result) {
  TimeContainer::Clear(kResultList, false);
  if (result == 0) return;
  running_ = StartCoroutine(Show(result, TimeContainer(kResultList, delay, false), TimeContainer(kResultList, alphaTime, false)));
}

platform::Routine HighLowMainResult::Show(std::int32_t result, TimeContainer wait, TimeContainer fade) {
  co_await CC::Wait(this, wait);
  if (back) CC::AlphaTween(back.get(), 1, TimeContainer(alphaTime), true);
  // A score of 10 goes to the low label and 11 to the high one.
  const bool high = result > 10;
  platform::Text* win = high ? m_high.get() : m_low.get();
  platform::Text* lose = high ? m_low.get() : m_high.get();
  if (lose) lose->gameObject()->SetActive(false);
  if (win) {
    win->gameObject()->SetActive(true);
    win->text = std::to_string(result);
    CC::AlphaTween(win, 1, fade);
  }
}

void HighLowMainResult::Clear() {
  // Stopped first, so a Show still in its wait cannot switch a label back on after this.
  StopCoroutine(running_);
  for (platform::Text* t : {m_high.get(), m_low.get()}) {
    if (!t) continue;
    t->StopAllCoroutines();
    t->gameObject()->SetActive(false);
    t->color.a = 0;
  }
  if (back) CC::AlphaTween(back.get(), 0, TimeContainer(alphaTime), true);
}
