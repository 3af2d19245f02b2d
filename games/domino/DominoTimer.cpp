/*
 * Plays the warning sound of a seat's countdown ring, builds that ring, and flashes the highlight
 * over the game logo. The flash is a chain of two coroutines: the first fades the highlight in,
 * waits, and starts the second, which fades it out and deactivates it.
 */
#include "games/domino/DominoTimer.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/CC.h"
#include "table/TableSupport.h"

void Domino_Timer::OnWarning() { table::PlayEffect("E_Timer1", 1.0f); }

void Domino_Timer::TestSetTimer(float time) { StartCoroutine(SetTimer(TimeContainer(time))); }

void Domino_Timer::TestSunPlayerEff(float time) { StartCoroutine(SunPlayerEff(TimeContainer(time))); }

Domino_Timer* Domino_Timer::Build(platform::GameObject* parent, int position) {
  platform::GameObject* go = platform::GameObject::Create("Timer", parent);
  go->AddComponent<platform::RectTransform>()->SetSizeDelta({126, 126});
  auto* ring = go->AddComponent<platform::Image>();
  ring->sprite = "timer_ring";
  ring->type = platform::ImageType::Filled;
  // The ring starts fully transparent; the two colours below are only stored on the timer here.
  ring->color = platform::Color::clear();
  auto* timer = go->AddComponent<Domino_Timer>();
  timer->id = "Player" + std::to_string(position);
  timer->timer = ring;
  timer->defaultColor = platform::Color(0.3f, 0.9f, 0.3f, 1);
  timer->warningColor = platform::Color(0.95f, 0.25f, 0.2f, 1);
  return timer;
}

void Domino_TitleSparkle::LogoAppear(float aniTime) { StartCoroutine(AppearRoutine(aniTime)); }

void Domino_TitleSparkle::LogoDisappear(float aniTime) { StartCoroutine(DisappearRoutine(aniTime)); }

platform::Routine Domino_TitleSparkle::AppearRoutine(float aniTime) {
  TimeContainer fadeIn("DOMINO_LOGO_TIME", aniTime, false);
  // The fade is started without being awaited, so this wait runs alongside it: with aniTime 0.5
  // the fade-in ends at 0.5 s, the wait at 1.0 s and the fade-out at 1.5 s.
  TimeContainer hold("DOMINO_LOGO_TIME", 2 * aniTime, false);
  platform::SpriteRenderer* light = gameLogoHighlight.get();
  if (!light) co_return;
  light->gameObject()->SetActive(true);
  CC::AlphaTween(light, 0.0f, 1.0f, fadeIn);
  co_await CC::Wait(this, hold);
  LogoDisappear(0.5f);
}

platform::Routine Domino_TitleSparkle::DisappearRoutine(float aniTime) {
  TimeContainer fadeOut("DOMINO_LOGO_TIME", aniTime, false);
  TimeContainer hold("DOMINO_LOGO_TIME", aniTime, false);
  platform::SpriteRenderer* light = gameLogoHighlight.get();
  if (!light) co_return;
  CC::AlphaTween(light, 1.0f, 0.0f, fadeOut);
  co_await CC::Wait(this, hold);
  // The reference is read again because the highlight may be destroyed during the wait.
  if (platform::SpriteRenderer* l = gameLogoHighlight.get()) l->gameObject()->SetActive(false);
}
