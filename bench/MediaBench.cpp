// Per-frame media passes: one entity query pass over the table's chips (the
// chip movement system's shape) beside a plain loop over the same values in a
// vector (the floor of any such pass), and the skeleton state update.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/media/Entities.h"
#include "platform/media/Skeleton.h"

namespace {

using namespace platform;

constexpr int kChips = 2000;

struct Chip {
  Vector3 src, dst;
  float traveled = 0;
};

void BM_EntityChipPass(benchmark::State& state) {
  World world("bench");
  auto& em = world.EntityManager();
  for (int i = 0; i < kChips; ++i) {
    Entity e = em.CreateEntity();
    em.AddComponentData(e, Translation{});
    em.AddComponentData(e, Chip{{0, 0, 100}, {1, 1, 100}, 0});
  }
  for (auto _ : state) {
    em.ForEach<Translation, Chip>([](Entity, Translation& t, Chip& c) {
      c.traveled = c.traveled >= 1 ? 0 : c.traveled + 0.01f;
      t.Value = c.src + (c.dst - c.src) * c.traveled;
    });
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_chip"] = benchmark::Counter(static_cast<double>(state.iterations()) * kChips,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EntityChipPass)->Unit(benchmark::kMicrosecond);

// The limit: the same arithmetic over a contiguous vector.
void BM_RawChipLoop(benchmark::State& state) {
  std::vector<std::pair<Translation, Chip>> chips(kChips, {Translation{}, Chip{{0, 0, 100}, {1, 1, 100}, 0}});
  for (auto _ : state) {
    for (auto& [t, c] : chips) {
      c.traveled = c.traveled >= 1 ? 0 : c.traveled + 0.01f;
      t.Value = c.src + (c.dst - c.src) * c.traveled;
    }
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_chip"] = benchmark::Counter(static_cast<double>(state.iterations()) * kChips,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RawChipLoop)->Unit(benchmark::kMicrosecond);

void BM_SkeletonStateUpdate(benchmark::State& state) {
  auto data = std::make_shared<SkeletonData>();
  data->name = "bench";
  data->animations = {{"loop", 1.0f, {{"e", 0.5f}}}};
  AnimationState anim(data);
  for (int t = 0; t < 4; ++t) anim.SetAnimation(t, "loop", true);
  Engine::Step(1.0 / 60);  // entries set in an earlier frame advance
  for (auto _ : state) {
    anim.Update(1.0f / 60);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SkeletonStateUpdate);

}  // namespace
