// The tween library: 10,000 tweens running at once, each on its own object
// and container. Reports the cost of one tween's step in a frame (the frame
// with the tweens, less the same frame with the objects idle) beside the floor:
// a bare loop doing the same arithmetic and writes on the same transforms.
// Target: under 100 ns per tween per frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/MonoObject.h"
#include "core/TimeContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "shell/tween/CC.h"

namespace {

using namespace platform;

constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60;

double NsPerFrame(int frames) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) Engine::Step(kFrame);
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / frames;
}

std::vector<MonoObject*> MakeObjects() {
  std::vector<MonoObject*> hosts;
  hosts.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) hosts.push_back(GameObject::Create("t")->AddComponent<MonoObject>());
  Engine::Step(kFrame);
  return hosts;
}

void BM_TweenStep(benchmark::State& state) {
  Engine::Reset();
  TimeContainer::ResetForTests();
  std::vector<MonoObject*> hosts = MakeObjects();
  const double idleFrame = NsPerFrame(200);

  // Long enough that none finishes while measured.
  std::vector<TimeContainer> containers;
  containers.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    containers.emplace_back("BENCH_TWEEN", 1e9f, false);
    CC::Move(hosts[i], Vector3{static_cast<float>(i), 1, 2}, containers.back(), CommonCurve::EaseIO());
  }
  Engine::Step(kFrame);

  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) Engine::Step(kFrame);
  const double frame =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
      static_cast<double>(state.iterations());
  const double perTween = (frame - idleFrame) / kTweens;

  // The floor: progress, easing and the position write in a bare loop.
  std::vector<Transform*> transforms;
  std::vector<Vector3> starts;
  for (auto* h : hosts) {
    transforms.push_back(h->transform());
    starts.push_back(h->transform()->position());
  }
  const AnimationCurve& curve = CommonCurve::EaseIO();
  const int rounds = 200;
  auto f0 = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) {
    const float dt = static_cast<float>(kFrame);
    for (int i = 0; i < kTweens; ++i) {
      TimeContainer::Body& b = *containers[i];
      if (b.t < 1) b.t += dt / b.time;
      transforms[i]->SetPosition(
          Vector3::LerpUnclamped(starts[i], Vector3{static_cast<float>(i), 1, 2}, curve.Evaluate(b.t)));
    }
    benchmark::ClobberMemory();
  }
  const double floor =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - f0).count() /
      (static_cast<double>(rounds) * kTweens);

  state.counters["ns_per_tween_per_frame"] = perTween;
  state.counters["ns_idle_frame_per_object"] = idleFrame / kTweens;
  state.counters["ns_bare_loop_per_tween"] = floor;
  state.counters["ratio_to_bare_loop"] = perTween / floor;
  containers.clear();
  TimeContainer::ResetForTests();
  Engine::Reset();
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMillisecond);

}  // namespace
