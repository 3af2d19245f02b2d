#pragma once
// Hands work from any thread to the main thread. Posted calls run in posting
// order during the Update phase of the next frame, through a frame hook that
// Install adds once (on the main thread).

#include <cstddef>
#include <functional>

namespace platform {

class MainThread {
 public:
  // Adds the draining hook; idempotent. Call on the main thread.
  static void Install();
  // Thread-safe. The call runs on the main thread in the next frame.
  static void Post(std::function<void()> call);
  // Runs every queued call now (the hook does this each frame).
  static void Drain();
  static std::size_t pending();
  // Drops queued calls.
  static void ResetForTests();
};

}  // namespace platform
