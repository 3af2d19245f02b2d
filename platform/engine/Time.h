#pragma once
// Frame time. Engine::Step moves it; tests can also move the real-time clock on
// its own (the time an app spends paused in the background).

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string_view>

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

  // The wall clock: every date and time of day the client reads comes from here,
  // so a test can set it and a scripted session can pin its day.
  using Clock = std::chrono::system_clock;
  static Clock::time_point Now();
  static void SetNowProvider(std::function<Clock::time_point()> provider);
  // Now() in the local time zone, and its calendar day ("today").
  static std::tm LocalNow();
  static std::chrono::sys_days Today();
  // Moves Now() by whole days so that Today() is `day`; the time of day keeps
  // running with the system clock.
  static void PinToday(std::chrono::sys_days day);
  // The local calendar day of a moment of the wall clock.
  static std::chrono::sys_days LocalDay(Clock::time_point when);
  // A day written "YYYY-MM-DD"; nullopt for anything else or a date that does not exist.
  static std::optional<std::chrono::sys_days> ParseDay(std::string_view text);
};

}  // namespace platform
