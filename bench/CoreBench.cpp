// The action player and timing containers: 10,000 actions with 10 containers
// each. Reports the cost of one action start (one frame of the player taking
// and starting an action, beside an empty frame) and of one container tick
// (one frame step of a container by its routine, beside a bare loop doing the
// same arithmetic on the same containers).
// Targets: under 1 us per action start, under 50 ns per container tick.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

using namespace platform;
using Kelvane::ActionPlayer;
using Kelvane::IAction;

constexpr int kActions = 10000;
constexpr int kContainers = 10;
constexpr double kFrame = 1.0 / 60;

// An animation of kContainers steps played side by side, by the container
// contract.
class Deal : public IAction {
 public:
  Deal(float seconds, bool withIds) : stack_(kContainers, seconds, "BENCH_DEAL"), sum_{stack_} {
    for (int i = 0; i < kContainers; ++i) steps_[i] = stack_.Pop();
    if (withIds) {
      id_ = "Deal";
      cancel_ = std::vector<std::string>{"Bet"};
    }
  }
  Routine ActionRoutine() override {
    for (;;) {
      bool done = true;
      const float dt = Time::deltaTime();
      for (auto& c : steps_) {
        if (c->time <= 0 || c->t >= 1) continue;
        c->t += dt / c->time;
        done = false;
      }
      if (done) break;
      co_await NextFrame{};
    }
    for (auto& c : steps_) {
      c->t = 1;
      c.Complete();
    }
  }
  std::string Log() override { return "deal"; }
  std::optional<std::string> ID() override { return id_; }
  std::optional<std::vector<std::string>> CancelID() override { return cancel_; }
  TimeSequence GetAllTimeContainerList() override { return sum_; }

  TimeContainer steps_[kContainers];

 private:
  TimeContainer::Stack stack_;
  TimeContainer::StackSum sum_;
  std::optional<std::string> id_;
  std::optional<std::vector<std::string>> cancel_;
};

class Host : public Behaviour {};

double NsPerFrame(int frames) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) Engine::Step(kFrame);
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / frames;
}

void BM_ActionStart(benchmark::State& state) {
  Engine::Reset();
  TimeContainer::ResetForTests();
  ActionPlayer::ResetForTests();
  GameObject::Create("player")->AddComponent<ActionPlayer>();
  Engine::Step(kFrame);
  const double emptyFrame = NsPerFrame(2000);
  double timed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::shared_ptr<Deal>> deals;
    deals.reserve(kActions);
    for (int i = 0; i < kActions; ++i) deals.push_back(std::make_shared<Deal>(0.0f, true));
    for (auto& d : deals) ActionPlayer::Play(d);
    state.ResumeTiming();
    auto t0 = std::chrono::steady_clock::now();
    while (!ActionPlayer::Instance()->m_ready.empty() || ActionPlayer::Instance()->m_current) Engine::Step(kFrame);
    timed += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    state.PauseTiming();
    deals.clear();  // released outside the measure: the start is measured, not the action's life
    state.ResumeTiming();
  }
  const double perStart = timed / (static_cast<double>(state.iterations()) * kActions);
  state.counters["ns_per_action_start"] = perStart;
  state.counters["ns_empty_frame"] = emptyFrame;
  state.counters["ns_start_over_empty_frame"] = perStart - emptyFrame;
  state.counters["ratio_to_empty_frame"] = perStart / emptyFrame;
  ActionPlayer::ResetForTests();
  TimeContainer::ResetForTests();
  Engine::Reset();
}
BENCHMARK(BM_ActionStart)->Unit(benchmark::kMillisecond);

void BM_ContainerTick(benchmark::State& state) {
  Engine::Reset();
  TimeContainer::ResetForTests();
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<std::shared_ptr<Deal>> deals;
  deals.reserve(kActions);
  for (int i = 0; i < kActions; ++i) {
    deals.push_back(std::make_shared<Deal>(1e9f, false));
    host->StartCoroutine(deals.back()->ActionRoutine());
  }
  Engine::Step(kFrame);
  const int perFrame = kActions * kContainers;
  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) Engine::Step(kFrame);
  const double tick =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
      (static_cast<double>(state.iterations()) * perFrame);

  // The floor: the same arithmetic on the same containers, in a bare loop.
  std::vector<TimeContainer::Body*> bodies;
  for (auto& d : deals)
    for (auto& c : d->steps_) bodies.push_back(&*c);
  const int rounds = 200;
  auto f0 = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) {
    const float dt = static_cast<float>(kFrame);
    for (auto* b : bodies)
      if (b->time > 0 && b->t < 1) b->t += dt / b->time;
    benchmark::ClobberMemory();
  }
  const double floor =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - f0).count() /
      (static_cast<double>(rounds) * perFrame);

  state.counters["ns_per_container_tick"] = tick;
  state.counters["ns_bare_loop_tick"] = floor;
  state.counters["ratio_to_bare_loop"] = tick / floor;
  deals.clear();
  TimeContainer::ResetForTests();
  Engine::Reset();
}
BENCHMARK(BM_ContainerTick)->Unit(benchmark::kMillisecond);

}  // namespace
