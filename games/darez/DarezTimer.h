#pragma once
// The Capsa Darez bar timers (the arranging timer "Player" and the table
// timer "Timer") and the ring timer of a seat. Both bar timers count the last
// five seconds down in digits with a ticking sound; the table timer also
// shifts its colour and shakes.

#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace platform {
class Image;
class Text;
class SpriteRenderer;
}  // namespace platform

class DarezTimer : public ResourceItemBase {
 public:
  static constexpr float kCountDownFrom = 5.0f;

  platform::Ref<platform::Image> _timerBar;
  platform::Ref<platform::Image> _timerColor;
  platform::Ref<platform::Text> timerText;
  float nowTime = 0;
  float nowT = 0;
  platform::Color startColor = platform::Color::green();
  platform::Color midColor = platform::Color(1.0f, 0.92f, 0.016f, 1.0f);
  platform::Color endColor = platform::Color::red();
  platform::Coroutine timerCo;
  platform::Coroutine countRoutine;

  // Registers at creation (before the first frame); its start does nothing.
  void Awake() override;
  void Start() override {}

  // Stops the running bar routine (and its countdown sound), starts StartTimer.
  void SetTimer(TimeContainer tc);
  platform::Routine StartTimer(TimeContainer tc);
  platform::Routine GameTimerStart(TimeContainer tc, float startT);
  void SetTimerAction(float curTime, float totTime);
  platform::Color LerpColor(float t) const;
  platform::Routine CountDown();
  void Hide(bool onHide) { gameObject()->SetActive(onHide); }

  void SetBarFill(float fill);
  // The digits for r seconds left: floor(r) + 1.
  static std::string Digits(float left);

 private:
  void ShowDigits(float left);
  void HideDigits();
  void StopCountDown();
  void StartCountDown();
};

// The ring timer of a seat; nothing on the table starts it.
class DarezUserTimer : public ResourceItemBase {
 public:
  platform::Ref<platform::Image> ring;
  platform::Ref<platform::SpriteRenderer> spark;
  std::vector<platform::Color> colorList;
  float totalTime = 60;
  int colorIdx = 0;
  int storedTime = 0;
  platform::Vector3 center;
  static constexpr float kRadius = 0.205f;

  void TimerInit();
  platform::Routine UserTimer(TimeContainer tc);
  void SetTime(int time) { storedTime = time; }
  void TimerReset() { gameObject()->SetActive(false); }
};
