#include "games/banting/BantingTimer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/CC.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace {

constexpr float kColorTweenTime = 0.5f;
constexpr int kSunBlinks = 3;

platform::Color Transparent(platform::Color c) {
  c.a = 0;
  return c;
}

}  // namespace

platform::Behaviour* BantingTimer::Runner() {
  // UI graphics host their own routines, so stopping the ring's routines
  // stops the countdown, its colour tween and the blink together.
  if (platform::Image* ring = timer.get()) return ring;
  return this;
}

void BantingTimer::SetTimer(TimeContainer tc) {
  platform::Behaviour* runner = Runner();
  runner->StopAllCoroutines();
  runner->StartCoroutine(SetTimerRoutine(std::move(tc)));
}

platform::Routine BantingTimer::SetTimerRoutine(TimeContainer tc) {
  platform::Ref<platform::Image> ring = timer;
  if (platform::Image* r = ring.get()) r->color = defaultColor;
  bool warned = false;
  while (true) {
    if (!tc || tc->t >= 1) {
      if (platform::Image* r = ring.get()) {
        // The colour tween (and any blink) still running on the ring ends
        // with the turn; a countdown hosted by the ring is the caller and is
        // not stopped from inside itself.
        if (colorTween_.running()) r->StopCoroutine(colorTween_);
        if (blink_.running()) r->StopCoroutine(blink_);
        r->color = platform::Color::clear();
      }
      break;
    }
    tc->t += tc->time > 0 ? platform::Time::deltaTime() / tc->time : 1.0f;
    if (tc->t > 1) tc->t = 1;
    platform::Image* r = ring.get();
    if (r) r->SetFillAmount(1 - tc->t);
    if (!warned && tc->t > warningRatio) {
      warned = true;
      if (isMine) {
        table::PlayEffect("E_Timer1", 1.0f);
        table::PlayVoice(std::string(GameUtils::st_mySex != 0 ? "F" : "M") + "_TIME_" + "1", 1.0f);
      }
      if (r) colorTween_ = CC::ColorTween(r, warningColor, TimeContainer("TIMER_COLORTWEEN", kColorTweenTime, false));
    }
    co_await platform::NextFrame{};
  }
  if (tc) tc.Complete();
}

void BantingTimer::Clear() {
  Runner()->StopAllCoroutines();
  if (platform::Image* r = timer.get()) r->color = platform::Color::clear();
}

void BantingTimer::SunPlayerEff(float time) {
  Runner()->StartCoroutine(SunPlayerEffTest(TimeContainer("SUNPLAYER_EFF", time, false)));
}

platform::Routine BantingTimer::SunPlayerEffTest(TimeContainer tc) {
  platform::Image* r = timer.get();
  if (!r) co_return;
  r->SetFillAmount(1);
  r->color = Transparent(defaultColor);
  blink_ = CC::AlphaPingPongTween(r, static_cast<float>(kSunBlinks), std::move(tc));
  co_await blink_;
}

BantingTimer* BantingTimer::Build(platform::GameObject* parent, bool mine, const std::string& registryId) {
  platform::GameObject* go = platform::GameObject::Create("Timer", parent);
  auto* rect = go->AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({126, 126});
  auto* ring = go->AddComponent<platform::Image>();
  ring->sprite = "banting_timer_ring";
  ring->type = platform::ImageType::Filled;
  ring->fillMethod = platform::FillMethod::Radial360;
  ring->fillOrigin = 2;
  ring->raycastTarget = false;
  ring->color = platform::Color::clear();
  auto* t = go->AddComponent<BantingTimer>();
  t->timer = ring;
  t->isMine = mine;
  t->id = registryId;
  t->defaultColor = platform::Color(0.3f, 1.0f, 0.3f, 1.0f);
  t->warningColor = platform::Color(1.0f, 0.25f, 0.2f, 1.0f);
  t->warningRatio = 0.7f;
  return t;
}
