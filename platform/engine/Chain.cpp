/*
 * Builder calls append steps to a queue, and Run hands the queue to one coroutine on the host,
 * which works through it in order. The destructor calls Run if nobody did, so a chain written as a
 * plain expression starts at its end.
 */
#include "platform/engine/Chain.h"

#include "platform/engine/EngineState.h"

namespace platform {

Chain::~Chain() {
  // A moved-from chain has null steps and starts nothing; only the chain that received the queue
  // does.
  if (steps_ && !started_) Run();
}

Chain& Chain::Wait(float seconds) {
  steps_->push_back({Step::Kind::Scaled, seconds, {}, {}});
  return *this;
}
Chain& Chain::WaitRealtime(float seconds) {
  steps_->push_back({Step::Kind::Real, seconds, {}, {}});
  return *this;
}
Chain& Chain::WaitFrame() {
  steps_->push_back({Step::Kind::Frame, 0, {}, {}});
  return *this;
}
Chain& Chain::WaitUntil(std::function<bool()> predicate) {
  steps_->push_back({Step::Kind::Until, 0, std::move(predicate), {}});
  return *this;
}
Chain& Chain::Call(std::function<void()> action) {
  steps_->push_back({Step::Kind::Call, 0, {}, std::move(action)});
  return *this;
}
Chain& Chain::Play(std::function<Routine()> routine) {
  steps_->push_back({Step::Kind::Play, 0, {}, {}, std::move(routine)});
  return *this;
}

Routine Chain::Play(std::vector<Step> steps) {
  for (auto& step : steps) {
    switch (step.kind) {
      case Step::Kind::Scaled: co_await WaitForSeconds{step.seconds}; break;
      case Step::Kind::Real: co_await WaitForSecondsRealtime{step.seconds}; break;
      case Step::Kind::Frame: co_await NextFrame{}; break;
      case Step::Kind::Until: {
        // A named wait: a temporary of it in the co_await was destroyed twice.
        platform::WaitUntil until{step.until};
        co_await std::move(until);
        break;
      }
      case Step::Kind::Call:
        if (step.call) step.call();
        break;
      case Step::Kind::Play:
        if (step.play) co_await step.play();
        break;
    }
  }
}

Coroutine Chain::Run() {
  if (started_ || !steps_) return {};
  started_ = true;
  Behaviour* host = host_ ? host_ : detail::GlobalHost();
  // The queue moves into the coroutine's own parameter, so the routine can outlive this Chain
  // object. Steps appended afterwards land in a vector nobody reads.
  return host->StartCoroutine(Play(std::move(*steps_)));
}

Chain StartChain(Behaviour* host) { return Chain(host ? host : detail::GlobalHost()); }
Chain StartChain() { return Chain(detail::GlobalHost()); }

}  // namespace platform
