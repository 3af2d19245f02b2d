#pragma once
// The routine-chaining helper: a sequence of waits and calls run as one routine
// on a host behaviour.
//
//   StartChain(host).Wait(0.5f).Call([] { ... }).Wait(1).Call([] { ... });
//
// The chain starts when the expression that built it ends (or at Run()):
// leading calls run at once, the rest once per frame like any routine. Times
// within a chain add up; chains run side by side. A chain ends with its host.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Routine.h"

namespace platform {

class Behaviour;

class Chain {
 public:
  Chain(Chain&& o) noexcept = default;
  Chain& operator=(Chain&&) = delete;
  Chain(const Chain&) = delete;
  ~Chain();

  Chain& Wait(float seconds);           // scaled time
  Chain& WaitRealtime(float seconds);   // real time
  Chain& WaitFrame();                   // the next frame
  Chain& WaitUntil(std::function<bool()> predicate);
  Chain& Call(std::function<void()> action);
  // Runs the routine the factory makes, nested, until it ends.
  Chain& Play(std::function<Routine()> routine);
  // Starts the chain now; later steps are not added to it.
  Coroutine Run();

 private:
  friend Chain StartChain(Behaviour* host);
  friend Chain StartChain();
  struct Step {
    enum class Kind { Scaled, Real, Frame, Until, Call, Play } kind;
    float seconds = 0;
    std::function<bool()> until;
    std::function<void()> call;
    std::function<Routine()> play = {};
  };
  explicit Chain(Behaviour* host) : host_(host), steps_(std::make_unique<std::vector<Step>>()) {}
  static Routine Play(std::vector<Step> steps);

  Behaviour* host_ = nullptr;
  std::unique_ptr<std::vector<Step>> steps_;
  bool started_ = false;
};

// A chain hosted on the given behaviour, or on the engine's own host.
Chain StartChain(Behaviour* host);
Chain StartChain();

}  // namespace platform
