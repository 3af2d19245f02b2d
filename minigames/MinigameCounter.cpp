/*
 * Shows a number from 0 to 99 on two digit images and counts it down. SetNumber clears the old
 * picture and draws the new one, and Update calls it again with one less when the local second
 * runs out. Below rotationCount the local wait becomes so long that the next number has to come
 * from outside.
 */
#include "minigames/MinigameCounter.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

using platform::Vector3;

namespace {
void SetAlpha(platform::Image* image, float a) {
  if (image) image->SetAlpha(a);
}
platform::RectTransform* RectOf(platform::Image* image) {
  return image ? image->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
}
}  // namespace

void MinigameCounter::Clear() {
  if (spin_) StopCoroutine(spin_);
  if (fade_) StopCoroutine(fade_);
  for (platform::Image* digit : {unit.get(), tens.get()}) {
    if (!digit) continue;
    digit->SetAlpha(0);
    // A spin stopped halfway leaves the digit enlarged, so the scale is put back along with the
    // alpha.
    digit->transform()->SetLocalScale(Vector3::one() * defaultScale);
  }
  _count = 10000;
}

void MinigameCounter::SetNumber(std::int32_t number) {
  if (!Counting()) return;
  Clear();
  Show(number);
}

void MinigameCounter::Show(std::int32_t number) {
  platform::Image* u = unit.get();
  platform::Image* t = tens.get();
  if (!u) return;
  // The digit sprites cover 0 to 99.
  number = std::clamp(number, 0, 99);
  _number = number;
  _count = 1;
  for (platform::Image* digit : {u, t}) {
    if (!digit) continue;
    digit->transform()->SetLocalEulerAngles({0, 0, 0});
    digit->SetAlpha(1);
  }
  if (number > 9) {
    if (t) t->gameObject()->SetActive(true);
    const platform::RectTransform* ur = RectOf(u);
    const float w = ur ? ur->sizeDelta().x : 0;
    // Half the distance between the two digit centres: with width 40, scale 1 and advence 4 it is
    // 22, so the units go to +22 and the tens to -22.
    const float half = (w * defaultScale + static_cast<float>(advence)) / 2;
    if (auto* r = RectOf(u)) r->SetAnchoredPosition({half, 0});
    if (auto* r = RectOf(t)) r->SetAnchoredPosition({-half, 0});
    u->sprite = normalNumber[number % 10];
    if (t) t->sprite = normalNumber[number / 10];
    return;
  }
  if (t) t->gameObject()->SetActive(false);
  if (auto* r = RectOf(u)) r->SetAnchoredPosition({0, 0});
  u->sprite = isUseRed && number <= 5 ? redNumber[number] : normalNumber[number];
  // With rotationCount 5, the step from 5 to 4 is still local, while 4 to 0 wait.
  if (number < rotationCount) {
    _count = 99;  // the last numbers come from the server only
    if (isRotate) spin_ = StartCoroutine(SpinIn());
  }
  // With the default resultTime of 1.6 s this starts after the 0.8 s spin has ended, so the two
  // don't fight over the alpha.
  if (number == 0) fade_ = StartCoroutine(FadeOutZero());
}

platform::Routine MinigameCounter::SpinIn() {
  platform::Image* u = unit.get();
  if (!u) co_return;
  platform::Transform* t = u->transform();
  constexpr float kTime = 0.8f;
  for (float e = 0;; ) {
    const float k = std::min(1.0f, e / kTime);
    t->SetLocalEulerAngles(Vector3::Lerp(startRot, {0, 0, 0}, k));
    t->SetLocalScale(Vector3::one() * (2 - k));
    u->SetAlpha(k);
    if (k >= 1) break;
    co_await platform::NextFrame{};
    e += platform::Time::deltaTime();
  }
}

platform::Routine MinigameCounter::FadeOutZero() {
  co_await platform::WaitForSeconds{resultTime};
  platform::Image* u = unit.get();
  constexpr float kTime = 0.2f;
  for (float e = 0; u;) {
    const float k = std::min(1.0f, e / kTime);
    SetAlpha(u, 1 - k);
    if (k >= 1) break;
    co_await platform::NextFrame{};
    e += platform::Time::deltaTime();
  }
}

void MinigameCounter::Update() {
  // Zero is never stepped below, and the local second stands still while the button isn't
  // counting.
  if (_number < 1 || !Counting()) return;
  _count -= platform::Time::deltaTime();
  if (_count < 0) SetNumber(_number - 1);
}
