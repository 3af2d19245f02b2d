#pragma once
// The unscaled clock: unaffected by the time scale and by pauses of the
// scaled clock.

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

class RealTime : public platform::Behaviour {
 public:
  // Seconds since start.
  static double time() { return platform::Time::realtimeSinceStartup(); }
  // Unscaled duration of the last frame.
  static float deltaTime() { return platform::Time::unscaledDeltaTime(); }
};
