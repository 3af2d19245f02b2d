#pragma once
// The frame loop. Engine::Step runs one frame:
//   1. Input hooks (queued input events are delivered);
//   2. Start of behaviours enabled since the last frame; fixed steps
//      (FixedUpdate and the FixedUpdate hooks) for the scaled time passed;
//   3. Update of every active, enabled behaviour in creation order, then the
//      Update hooks;
//   4. delayed calls (Invoke) and routines, in start order, then the
//      Routines hooks;
//   5. LateUpdate, then the LateUpdate hooks;
//   6. end-of-frame routines and hooks; destroyed objects removed; scene
//      loads asked for in an earlier frame complete.
// An exception escaping a step is logged as a developer error; that step ends
// and the frame goes on.

#include <cstdint>
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace platform {

enum class FramePhase { Input, FixedUpdate, Update, Routines, LateUpdate, EndOfFrame };

// Removes its hook when it goes.
class FrameHook {
 public:
  FrameHook() = default;
  FrameHook(FramePhase phase, int token) : phase_(phase), token_(token) {}
  FrameHook(FrameHook&& o) noexcept : phase_(o.phase_), token_(o.token_) { o.token_ = 0; }
  FrameHook& operator=(FrameHook&& o) noexcept;
  FrameHook(const FrameHook&) = delete;
  FrameHook& operator=(const FrameHook&) = delete;
  ~FrameHook() { Reset(); }
  void Reset();
  explicit operator bool() const { return token_ != 0; }

 private:
  FramePhase phase_ = FramePhase::Input;
  int token_ = 0;
};

class Engine {
 public:
  // Runs one frame of the given duration in seconds of unscaled time.
  static void Step(double seconds);
  // Runs frames of `frameSeconds` until `seconds` have passed.
  static void Run(double seconds, double frameSeconds = 1.0 / 60.0);

  // Platform services run in the frame through hooks.
  [[nodiscard]] static FrameHook AddHook(FramePhase phase, std::function<void()> hook);

  // Starts a routine on the engine's own persistent host.
  static Coroutine StartRoutine(Routine routine);

  // Application notifications, delivered to every active behaviour.
  static void SetApplicationPause(bool paused);
  static void SetApplicationFocus(bool focused);
  static bool isPaused();
  // Delivers OnApplicationQuit and raises `quitting`; the app's loop ends.
  static void Quit();
  static bool quitRequested();
  static Event<>& quitting();

  // Destroys every object and scene and resets time, random state, the scene
  // registry and the log: a clean process state for tests. Hooks stay.
  static void Reset();

  // Counters for tests and diagnostics.
  static std::size_t behaviourCount();
  static std::size_t routineCount();
};

}  // namespace platform
