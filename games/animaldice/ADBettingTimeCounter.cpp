/*
 * Shows the seconds left for betting as a number on a balloon and steps that number down by itself
 * between calls that set it. Each frame a local one-second count shrinks, and once it passes zero
 * the next lower number takes the same path as a number set from outside. Both end in one
 * coroutine, which restarts the count for a changed number, so a set number also realigns the
 * local clock. Two named tween lists keep the last-seconds animation apart from the fade of the
 * whole balloon.
 */
#include "games/animaldice/ADBettingTimeCounter.h"

#include <stdexcept>

#include "core/ResourceContainer.h"
#include "core/TimeContainer.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"

// Turns the container's exception for a missing entry into null, so callers test the result
// instead of catching.
ADBettingTimeCounter* ADBettingTimeCounter::Find() {
  try {
    return ResourceContainer::Get<ADBettingTimeCounter>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

void ADBettingTimeCounter::Update() {
  // The step from 1 to 0 is the last one taken here, so the local countdown comes to rest at 0.
  if (_number < 1) return;
  _count -= platform::Time::deltaTime();
  if (_count < 0) SetNumber(_number - 1);
}

void ADBettingTimeCounter::SetNumber(int number) { StartCoroutine(SetNumRoutine(number)); }

platform::Routine ADBettingTimeCounter::SetNumRoutine(int number) {
  _prevNumber = _number;
  const bool changed = _number != number;
  _number = number;
  // The same number again leaves the local count running.
  if (!changed) co_return;
  _count = 1;
  platform::Text* text = timerText.get();
  platform::Image* balloon = timerSprite.get();
  if (text) text->text = std::to_string(number);
  // The tweens of the previous second leave the balloon enlarged and transparent, so scale and
  // alpha go back to full before a new animation starts from them.
  ResetTimerState();
  if (number <= 3) {
    TimeContainer::ContainClear(kHandleList, false);
    TimeContainer::Stack stack(4, 1.0f, kHandleList);
    if (text) text->color = platform::Color(1, 0, 0, text->color.a);
    if (balloon) {
      CC::Scale(balloon, platform::Vector3(1.2f, 1.2f, 1.2f), stack.Pop());
      CC::AlphaTween(balloon, 0.0f, stack.Pop());
    }
    if (text) {
      CC::AlphaTween(text, 0.0f, TimeContainer(kHandleList, 1.0f, false), true);
      CC::Scale(text, platform::Vector3(1.2f, 1.2f, 1.2f), stack.Pop());
    }
  } else {
    if (text) {
      // A higher number can follow a red one when a new countdown begins, so colour and scale are
      // put back.
      text->color = platform::Color(1, 1, 1, text->color.a);
      text->transform()->SetLocalScale(platform::Vector3::one());
    }
    if (balloon) balloon->transform()->SetLocalScale(platform::Vector3::one());
  }
  co_await platform::NextFrame();
}

void ADBettingTimeCounter::TurnOnWithAlpha() {
  TimeContainer::ContainClear(kAlphaList, false);
  if (platform::Image* balloon = timerSprite.get()) balloon->color = platform::Color::white();
  if (platform::Text* text = timerText.get()) text->SetAlpha(1);
}

void ADBettingTimeCounter::TurnOffWithAlpha(float alphaTime) {
  TimeContainer::Stack stack(2, alphaTime, kAlphaList);
  if (platform::Image* balloon = timerSprite.get()) CC::AlphaTween(balloon, 0.0f, stack.Pop());
  if (platform::Text* text = timerText.get()) CC::AlphaTween(text, 0.0f, stack.Pop(), false);
  // The object may be gone after 2.5 s, hence the Ref tested inside the call.
  platform::StartChain(this).Wait(2.5f).Call([self = platform::Ref<ADBettingTimeCounter>(this)] {
    if (!self) return;
    const platform::Color clear(1, 1, 1, 0);
    if (platform::Image* balloon = self->timerSprite.get()) {
      balloon->transform()->SetLocalScale(platform::Vector3::one());
      balloon->color = clear;
    }
    if (platform::Text* text = self->timerText.get()) {
      text->transform()->SetLocalScale(platform::Vector3::one());
      text->color = clear;
    }
  });
}

void ADBettingTimeCounter::ResetTimerState() {
  TimeContainer::ContainClear(kHandleList, false);
  if (platform::Image* balloon = timerSprite.get()) {
    balloon->transform()->SetLocalScale(platform::Vector3::one());
    balloon->color = platform::Color::white();
  }
  if (platform::Text* text = timerText.get()) {
    UGUIUtil::SetAlpha(text, 1, true);
    text->transform()->SetLocalScale(platform::Vector3::one());
  }
}

// Sets number and count directly; the text stays as it is until Update makes the next step.
void ADBettingTimeCounter::TestSetTimer(int number) {
  _number = number;
  _count = 1;
}
