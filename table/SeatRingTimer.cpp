/*
 * Drives a seat's ring from a timing container: each frame the elapsed share sets the fill, and
 * passing the warning ratio starts one colour tween. Both tweens are kept in handles so that
 * StopRing can end them early.
 */
#include "table/SeatRingTimer.h"

#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "shell/tween/CC.h"

namespace {

constexpr float kColorTweenTime = 0.5f;
constexpr int kBlinks = 3;

}  // namespace

platform::Behaviour* SeatRingTimer::Runner() {
  if (platform::Image* ring = timer.get()) return ring;
  return this;
}

void SeatRingTimer::StopRing() {
  if (platform::Image* ring = timer.get()) {
    if (colorTween_.running()) ring->StopCoroutine(colorTween_);
    if (blink_.running()) ring->StopCoroutine(blink_);
    ring->color = platform::Color::clear();
  }
}

platform::Routine SeatRingTimer::Countdown(TimeContainer tc) {
  platform::Ref<platform::Image> ring = timer;
  if (platform::Image* r = ring.get()) r->color = defaultColor;
  bool warned = false;
  while (tc && tc->t < 1) {
    // A container with no positive length gains 1 and ends within one frame instead of dividing by
    // zero; with a time of 10, a frame of 0.02 adds 0.002.
    tc->t += tc->time > 0 ? platform::Time::deltaTime() / tc->time : 1.0f;
    // Looked up anew after each wait, because the image can be destroyed between frames.
    if (platform::Image* r = ring.get()) r->SetFillAmount(1 - tc->t);
    if (!warned && tc->t > warningRatio) {
      warned = true;
      OnWarning();
      if (platform::Image* r = ring.get())
        colorTween_ = CC::ColorTween(r, warningColor, TimeContainer("TIMER_COLORTWEEN", kColorTweenTime, false));
    }
    co_await platform::NextFrame{};
  }
  if (ring.get()) StopRing();
  if (tc) tc.Complete();
}

platform::Routine SeatRingTimer::Blink(TimeContainer tc) {
  platform::Image* r = timer.get();
  if (!r) co_return;
  r->SetFillAmount(1);
  platform::Color c = defaultColor;
  c.a = 0;
  r->color = c;
  blink_ = CC::AlphaPingPongTween(r, static_cast<float>(kBlinks), std::move(tc));
  co_await blink_;
}
