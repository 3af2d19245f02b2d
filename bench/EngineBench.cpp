// The frame step: the cost of an empty Update per behaviour (alone, and with
// the client's scene manager, its overlay drawer and the engine's usual frame
// hooks present) and of one routine resume, against a bare loop of virtual
// calls over the same objects (the floor any frame loop pays).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/MainThread.h"
#include "platform/ui/Input.h"
#include "shell/scene/cSceneManager.h"

namespace {

using namespace platform;

constexpr int kCount = 10000;

class Empty : public Behaviour {
 public:
  void Update() override {}
};

Routine WaitForever() {
  for (;;) co_await NextFrame{};
}

void BM_FrameUpdate(benchmark::State& state) {
  Engine::Reset();
  for (int i = 0; i < kCount; ++i) GameObject::Create("b")->AddComponent<Empty>();
  Engine::Step(1.0 / 60);  // Start
  for (auto _ : state) Engine::Step(1.0 / 60);
  state.counters["ns_per_update"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Engine::Reset();
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

// As the client runs: input, main-thread posts and the overlay pass hooked,
// the scene manager with its fade drawer alive.
void BM_FrameUpdateClientHooks(benchmark::State& state) {
  Engine::Reset();
  Input::EnsureHooked();
  MainThread::Install();
  GameObject::Create("cSceneManager")->AddComponent<cSceneManager>();
  for (int i = 0; i < kCount; ++i) GameObject::Create("b")->AddComponent<Empty>();
  Engine::Step(1.0 / 60);  // Awake and Start
  for (auto _ : state) Engine::Step(1.0 / 60);
  state.counters["ns_per_update"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Engine::Reset();
  cSceneManager::ResetForTests();
}
BENCHMARK(BM_FrameUpdateClientHooks)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
  Engine::Reset();
  auto* host = GameObject::Create("host")->AddComponent<Empty>();
  for (int i = 0; i < kCount; ++i) host->StartCoroutine(WaitForever());
  Engine::Step(1.0 / 60);
  for (auto _ : state) Engine::Step(1.0 / 60);
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Engine::Reset();
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

// The limit: one virtual call per object, nothing else.
void BM_RawVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Behaviour>> objects;
  for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<Empty>());
  for (auto _ : state)
    for (auto& o : objects) {
      o->Update();
      benchmark::ClobberMemory();
    }
  state.counters["ns_per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RawVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
