/*
 * Starts, stops and builds a seat's turn ring, while the countdown and the blink themselves come
 * from SeatRingTimer. Both run as coroutines on the object Runner() returns, so stopping that
 * runner's coroutines ends either of them.
 */
#include "games/banting/BantingTimer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/CC.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

void BantingTimer::SetTimer(TimeContainer tc) {
  platform::Behaviour* runner = Runner();
  // Ends an earlier countdown or blink first, so that two routines never drive the ring together.
  runner->StopAllCoroutines();
  runner->StartCoroutine(SetTimerRoutine(std::move(tc)));
}

void BantingTimer::OnWarning() {
  if (!isMine) return;
  table::PlayEffect("E_Timer1", 1.0f);
  // Gives "M_TIME_1" for sex 0 and "F_TIME_1" for any other value.
  table::PlayVoice(std::string(GameUtils::st_mySex != 0 ? "F" : "M") + "_TIME_" + "1", 1.0f);
}

void BantingTimer::Clear() {
  Runner()->StopAllCoroutines();
  // Follows the stop, so no running routine can colour the ring again.
  if (platform::Image* r = timer.get()) r->color = platform::Color::clear();
}

void BantingTimer::SunPlayerEff(float time) {
  // Unlike SetTimer, this leaves routines already on the runner going.
  Runner()->StartCoroutine(SunPlayerEffTest(TimeContainer("SUNPLAYER_EFF", time, false)));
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
