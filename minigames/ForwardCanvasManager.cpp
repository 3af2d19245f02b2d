/*
 * Shows the floating gold of a high-low result. ShowResult picks the sign and the starting point,
 * and a coroutine lifts the label, holds it and then sends a gain on to the player's gold. The
 * side of the round has to be set through SetBetPos beforehand, since a loss rises from there.
 */
#include "minigames/ForwardCanvasManager.h"

#include "core/NumberUtil.h"
#include "platform/engine/Time.h"
#include "shell/sound/Sound.h"

using platform::Vector3;

void ForwardCanvasManager::Show(bool isShow) {
  for (auto& camera : view)
    if (platform::GameObject* o = camera.get()) o->SetActive(isShow);
}

void ForwardCanvasManager::Clear() {
  if (platform::Text* label = lb_ResultGold.get()) label->gameObject()->SetActive(false);
}

std::optional<platform::Coroutine> ForwardCanvasManager::ShowResult(const R_00_DS_RESULT_MONEY& rec) {
  std::int64_t gold = rec.stRESULTMONEY.ToInt64();
  Vector3 start = Vector3::one();
  auto at = [](const platform::Ref<platform::Transform>& t) { return t ? t->position() : Vector3::one(); };
  // A loss of 500 on side 2 becomes -500 and starts at highPos. With no side set, or an empty
  // marker, the start is (1, 1, 1).
  if (rec.nWINLOSE == 2) {
    if (m_Betpos == 2) start = at(highPos);
    else if (m_Betpos == 1) start = at(lowPos);
    gold = -gold;
  } else if (rec.nWINLOSE == 1) {
    start = at(plusPos);
    if (Sound* sound = Sound::Instance()) sound->EffPlay("HL_Win", 1);
  } else {
    return std::nullopt;
  }
  return ShowResultGold(gold, start, at(myGoldPos));
}

platform::Coroutine ForwardCanvasManager::ShowResultGold(std::int64_t gold, Vector3 start, Vector3 mygold) {
  return StartCoroutine(ShowResultRoutine(gold, start, mygold));
}

platform::Routine ForwardCanvasManager::ShowResultRoutine(std::int64_t gold, Vector3 start, Vector3 end) {
  platform::Text* label = lb_ResultGold.get();
  if (!label) co_return;
  platform::Transform* t = label->transform();
  label->gameObject()->SetActive(true);
  label->color = platform::Color::white();
  label->font = gold < 0 ? minus : plus;
  // Zero takes the gain font but no plus sign.
  label->text = std::string(gold > 0 ? "+" : "").append(NumberUtil::ToNumberString(gold));
  t->SetPosition(start);
  t->SetLocalScale(Vector3::one());

  // The rise.
  const Vector3 top = start + Vector3{0, moveDistance, 0};
  for (float e = 0; e < moveUpTime;) {
    co_await platform::NextFrame{};
    e += platform::Time::deltaTime();
    t->SetPosition(Vector3::Lerp(start, top, moveUpTime > 0 ? e / moveUpTime : 1));
  }
  // The loop's last step rarely hits moveUpTime exactly, so the end point is set outright. With a
  // moveUpTime of 0 the loop is skipped and this alone places the label.
  t->SetPosition(top);
  co_await platform::WaitForSeconds{waitTime};

  // A gain fades while it shrinks to half and flies to the player's gold; a
  // loss or nothing hides at once.
  if (gold >= 1) {
    for (float e = 0; e < clearTime;) {
      co_await platform::NextFrame{};
      e += platform::Time::deltaTime();
      // Capped at 1, so a long last frame can't overshoot the end values.
      const float k = clearTime > 0 ? std::min(1.0f, e / clearTime) : 1;
      label->SetAlpha(1 - clearAlphaCurve.Evaluate(k));
      t->SetLocalScale(Vector3::Lerp(Vector3::one(), Vector3::one() * 0.5f, k));
      t->SetPosition(Vector3::Lerp(top, end, k));
    }
  }
  label->gameObject()->SetActive(false);
}
