// The dice table's busiest result frame, in the client's own scene "Game42"
// (built as the scene registry builds it): 2,000 chips of the scene's own
// spawner on the winning places, each a winner's, homing in on their seats
// (a fresh travel every frame, as the win phase sends them), while the board
// effects of every winning place play. Every frame of the second the
// effects last is timed and the busiest reported, beside the limit: a frame
// of the same scene at rest. Target: the busiest frame under 1 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/TableBench.h"
#include "core/cGlobalInfos.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/ADResult.h"
#include "games/animaldice/AnimalDiceScene.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "games/animaldice/chips/ADResultPartInfoStoring.h"
#include "platform/media/Entities.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using namespace tablebench;
constexpr int kChips = 2000;
constexpr int kSeats = 8;

void BuildTable() {
  BuildTableScene(kSeats, 0, [] { return AnimalDiceWiring::Parts(); }, [] {
    platform::World::ResetForTests();
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->stMAX_BETMONEY = stINT64::FromInt64(100000000);
    cGlobalInfos::SetIntoRoomInfo(ok);
  });
  ADAnteDependSetting* ante = ADAnteDependSetting::Find();
  ante->SetSmallChipAndButtons({100, 200, 1000, 2000, 5000});
  ante->bHasBeenSet = true;
  ADChipSpawner::Find()->BuildChipTemplates(ante->smallChipSprites);
}

// 2,000 chips on every place, each a winner's (seats 0 to 7 in turn), and
// the places noted as won so that no chip is sent to the dealer.
void SpawnWinningChips() {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  ADChipSpawner* spawner = ADChipSpawner::Find();
  const auto& places = manager->betPlaceSizeList;
  std::vector<std::int32_t> won;
  for (const auto& p : places) won.push_back(static_cast<std::int32_t>(p.betPlace));
  ADResultPartInfoStoring::Find()->SetWinBetPlace(won);
  int made = 0;
  for (int call = 0; made < kChips; ++call) {
    const auto& place = places[static_cast<std::size_t>(call) % places.size()];
    const int count = std::min(50, kChips - made);
    spawner->SpawnChipsToSpawnPos({0, -30, 0}, manager->GetTablePositionFromBetPlace(place.betPlace),
                                  static_cast<eAD_BUTTONLIST>(22 + call % 4), place.betPlace, count,
                                  call % kSeats);
    made += count;
  }
  manager->bCanMove = true;
  manager->bCanMoveToWinPlayer = true;
}

void BM_AnimalDiceResultBusiestFrame(benchmark::State& state) {
  std::vector<double> busiest;
  double rest = 0;
  for (auto _ : state) {
    BuildTable();
    std::vector<double> idle;
    for (int i = 0; i < 30; ++i) idle.push_back(StepMicros());
    rest = Quantile(idle, 0.5);
    SpawnWinningChips();
    // The boards the dice 1, 2, 3 win: three animals and their three pairs.
    PlayResultBoardSpine({10, 20, 30, 12, 13, 23});
    std::vector<double> frames;
    for (int i = 0; i < 60; ++i) frames.push_back(StepMicros());
    const std::size_t chips =
        platform::World::DefaultGameObjectInjectionWorld()->EntityManager().Query<ADChipTag>().size();
    if (chips != kChips) state.SkipWithError("chips were lost");
    const double top = *std::max_element(frames.begin(), frames.end());
    busiest.push_back(top);
    state.SetIterationTime(top / 1e6);
    platform::Engine::Reset();
    platform::World::ResetForTests();
  }
  const double median = Quantile(busiest, 0.5);
  state.counters["busiest_us"] = median;
  state.counters["rest_us"] = rest;
  std::printf("result of %d chips homing to winners with the board effects: busiest frame %.1f us (median over runs), "
              "at rest %.1f us; target < 1000 us\n",
              kChips, median, rest);
}
BENCHMARK(BM_AnimalDiceResultBusiestFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
