#pragma once
// Frame time. Engine::Step moves it; tests can also move the real-time clock on
// its own (the time an app spends paused in the background).

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

class Time {
 public:
  // Scaled duration of the current frame, and time since start in scaled time.
  static float deltaTime();
  static double time();
  static float unscaledDeltaTime();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static std::uint64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);

  // Advances only the real-time clock, as time passing with no frames run.
  static void AdvanceRealtime(double seconds);

  // Local wall clock; tests may pin it.
  using Clock = std::chrono::system_clock;
  static Clock::time_point Now();
  static void SetNowProvider(std::function<Clock::time_point()> provider);
};

}  // namespace platform
