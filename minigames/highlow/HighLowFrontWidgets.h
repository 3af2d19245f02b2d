#pragma once
// The high-low widgets on the front canvas: the two-digit countdown, which
// counts down locally between the server's seconds, and the result label.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/TimeContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

class HighLowMainCounter : public platform::Behaviour {
 public:
  std::vector<std::string> normalNumber, redNumber;  // ten digit sprites each, index = digit
  platform::Ref<platform::Image> unit, tens;
  platform::Ref<platform::Image> TimerBack;  // optional
  float defaultScale = 1;
  float advence = 0;  // gap between the two digits
  float digitWidth = 40;
  bool isUseRed = false;
  bool isSound = true;
  bool isRotate = false;
  platform::Vector3 startRot{0, 0, -40};
  std::int32_t rotationCount = 5;
  std::int32_t _number = 0;
  float _count = 10000;  // seconds until the next local decrement
  // The lobby high-low button's maintenance, rest or lock: no counting, no new numbers.
  static inline std::function<bool()> buttonBlocked;

  void SetNumber(std::int32_t number);
  void Clear();
  void DisplayNumber() { _count = 1; }
  void Update() override;

 private:
  static bool Blocked() { return buttonBlocked && buttonBlocked(); }
  platform::Routine FadeOutZero();
  platform::Coroutine zeroFade_;
};

class HighLowMainResult : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> m_high, m_low;
  platform::Ref<platform::Image> back;
  float delay = 0.3f;
  float alphaTime = 0.8f;
  // Shows the score on the winning side's label after the delay; 0 shows nothing.
  void SetResult(std::int32_t result);
  void Clear();

 private:
  platform::Routine Show(std::int32_t result, TimeContainer wait, TimeContainer fade);
  platform::Coroutine running_;
};
