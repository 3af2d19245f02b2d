#pragma once
// A lobby mini-game button's two-digit countdown: the server's seconds, and a
// local step each second between them until the last few, which spin in and
// wait for the server.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

enum class E_GAMETYPE : std::int32_t { HIGHLOW, SNAIL, MAX };

class MinigameCounter : public platform::Behaviour {
 public:
  E_GAMETYPE gameType = E_GAMETYPE::HIGHLOW;
  std::array<std::string, 10> normalNumber;
  std::array<std::string, 10> redNumber;
  platform::Ref<platform::Image> unit;
  platform::Ref<platform::Image> tens;
  float defaultScale = 1;
  std::int32_t _number = 0;
  float _count = 10000;  // seconds to the next local step; 10000 at rest
  std::int32_t advence = 0;
  bool isRotate = false;
  bool isUseRed = false;
  platform::Vector3 startRot{0, 0, -40};
  std::int32_t rotationCount = 5;
  float resultTime = 1.6f;
  // Whether the counter's button counts now (not in maintenance, rest or
  // lock); unset, it always counts.
  std::function<bool()> counts;

  void SetNumber(std::int32_t number);
  // Both digits hidden at rest.
  void Clear();
  // Restarts the local second.
  void DisplayNumber() { _count = 1; }
  float ResultTime() const { return resultTime; }

  void Update() override;

 private:
  bool Counting() const { return !counts || counts(); }
  void Show(std::int32_t number);
  platform::Routine SpinIn();
  platform::Routine FadeOutZero();
  platform::Coroutine spin_;
  platform::Coroutine fade_;
};
