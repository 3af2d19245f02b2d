// The dice table's chip entities: 5,000 chips of the scene's own spawner
// through the four chip systems of the default world, one frame per
// iteration, with every system doing its pass: all chips turned and homing in
// on their winners' seats (a fresh travel each frame), the dealer flight
// checking every chip, the marking trying the unassigned ones, the fade and
// the removal walking them all. Reported beside the limit: the same travel
// arithmetic over a plain array of the chip components. Heap allocations per
// frame are counted after a warm-up. Target: under 1 ms per frame, no
// allocation per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/AnimalDiceScene.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "games/animaldice/chips/ADResultPartInfoStoring.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/media/Entities.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"
#include "wire/room/CommonIdReplies.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using platform::Vector3;
constexpr double kFrame = 1.0 / 60;
constexpr int kChips = 5000;

void BuildTable() {
  platform::Engine::Reset();
  platform::World::ResetForTests();
  TimeContainer::ResetForTests();
  Kelvane::ActionPlayer::ResetForTests();
  ResourcePool::ResetForTests();
  ResourceContainer::ResetForTests();
  GameUtils::ResetForTests();
  GameUtils::st_maxPlayer = 8;
  GameUtils::st_mySerial = 0;
  auto ok = std::make_shared<R_ID_INTOROOMOK>();
  ok->stMAX_BETMONEY = stINT64::FromInt64(100000000);
  cGlobalInfos::SetIntoRoomInfo(ok);
  {
    platform::BuildScope scope;
    TableScene::Build(AnimalDiceWiring::Parts());
  }
  for (int i = 0; i < 3; ++i) platform::Engine::Step(kFrame);
  ADAnteDependSetting* ante = ADAnteDependSetting::Find();
  ante->SetSmallChipAndButtons({100, 200, 1000, 2000, 5000});
  ante->bHasBeenSet = true;
  ADChipSpawner::Find()->BuildChipTemplates(ante->smallChipSprites);
}

// 5,000 chips on the 21 places: half of them a winner's, half unassigned.
void SpawnChips() {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  ADChipSpawner* spawner = ADChipSpawner::Find();
  const auto& places = manager->betPlaceSizeList;
  std::vector<std::int32_t> winners;
  for (const auto& p : places) winners.push_back(static_cast<std::int32_t>(p.betPlace));
  ADResultPartInfoStoring::Find()->SetWinBetPlace(winners);
  int made = 0;
  for (int call = 0; made < kChips; ++call) {
    const auto& place = places[static_cast<std::size_t>(call) % places.size()];
    const int count = std::min(125, kChips - made);
    const int winner = call % 2 == 0 ? (call / 2) % 4 : -1;
    spawner->SpawnChipsToSpawnPos({0, -30, 0}, manager->GetTablePositionFromBetPlace(place.betPlace),
                                  static_cast<eAD_BUTTONLIST>(22 + call % 4), place.betPlace, count, winner);
    made += count;
  }
  manager->bCanMove = true;
  manager->bCanMoveToWinPlayer = true;
  manager->bCanMoveToDealer = true;
  manager->bCanMarkChips = true;
  manager->bDestroyingOnlyLoseChipsWithAlpha = true;
  manager->bDestroyingChipEntities = true;
}

void BM_AnimalDiceChipSystems(benchmark::State& state) {
  BuildTable();
  SpawnChips();
  platform::World* world = platform::World::DefaultGameObjectInjectionWorld();
  // Warm-up: a second of frames.
  for (int i = 0; i < 60; ++i) platform::Engine::Step(kFrame);
  long runs = 0;
  const long before = g_allocations.load();
  for (auto _ : state) {
    world->Update();
    ++runs;
  }
  const double allocations =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(std::max(1L, runs));
  const std::size_t chips = world->EntityManager().Query<ADChipTag>().size();
  if (chips != kChips) state.SkipWithError("chips were lost");
  state.counters["allocs_per_frame"] = allocations;
  state.counters["chips"] = static_cast<double>(chips);
  platform::Engine::Reset();
  platform::World::ResetForTests();
}
BENCHMARK(BM_AnimalDiceChipSystems)->Unit(benchmark::kMicrosecond);

// The limit: the travel, turn and homing arithmetic over a plain array.
void BM_AnimalDiceChipArrayLimit(benchmark::State& state) {
  struct Plain {
    ADChipTag tag;
    Vector3 at;
    platform::Quaternion rot;
  };
  std::vector<Plain> chips(kChips);
  const auto curve = SimpleAnimationBlob::CreateBlob(platform::AnimationCurve::EaseInOut(0, 0, 1, 1));
  const float dt = static_cast<float>(kFrame);
  for (auto _ : state) {
    for (Plain& c : chips) {
      const float r = c.tag.rotationZAxis * 0.017453292f;
      c.rot = platform::Quaternion(0, 0, std::sin(r / 2), std::cos(r / 2));
      c.tag.traveledTime = std::min(c.tag.traveledTime + dt / c.tag.travelTimeStandard, 1.0f);
      c.at = c.tag.srcPos + (c.tag.dstPos - c.tag.srcPos) * curve->FixedEvaluate(c.tag.traveledTime);
      c.tag.srcPos = c.at;
      c.tag.dstPos = Vector3(platform::Random::Range(-3.0f, 3.0f), platform::Random::Range(-1.0f, 1.0f), 0);
      c.tag.traveledTime = 0;
    }
    benchmark::DoNotOptimize(chips.data());
  }
}
BENCHMARK(BM_AnimalDiceChipArrayLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
