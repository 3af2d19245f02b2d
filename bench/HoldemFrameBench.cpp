// A frame of the Texas Hold'em table scene "Game38" (built as the scene
// registry builds it) at its busiest: nine seats, each with its two hole
// cards wobbling (the players have not looked yet), the five community cards
// on the board and nine bet markers sweeping into the pot on the sweep's
// container stack. Every frame of the sweep is timed, beside the limit: a
// frame of the same scene at rest.
// Target: under 0.5 ms per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/TableBench.h"
#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemBettingManager.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemPlayer.h"
#include "games/holdem/HoldemScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "table/GameCard.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"

namespace {

using namespace Holdem_UGUI;
using namespace tablebench;
constexpr int kSeats = 9;

void BuildTable() {
  BuildTableScene(kSeats, 0, [] { return HoldemWiring::Parts(); });
  Holdem_ChairState::SetupPlayer(kSeats);
}

// The hand as it stands before the sweep: hole cards wobbling at every seat,
// the board full and a bet in front of every seat.
void DealHand() {
  for (HoldemCard* card : ResourcePool::GetAll<HoldemCard>()) card->InstantBack();
  ResourcePool::ClearAll<HoldemBetItem>();
  for (int i = 0; i < 2; ++i) platform::Engine::Step(kFrame);
  for (int p = 0; p < kSeats; ++p) {
    HoldemPos* pos = ResourceContainer::Get<HoldemPos>(p);
    pos->GameClear();
    for (int k = 0; k < 2; ++k) {
      HoldemCard* card = ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
      card->transform()->SetPosition(pos->cards[static_cast<std::size_t>(k)]->position());
      card->VibrateOn();
      pos->currentCard.emplace_back(card);
    }
    HoldemBetItem* marker =
        ResourcePool::Pop<HoldemBetItem>(BetInfo{p, EGameButton::_BTN_CALL, 1000 * (p + 1)});
    marker->transform()->SetPosition(pos->bet->position());
  }
  HoldemFlopCard* board = ResourceContainer::Get<HoldemFlopCard>();
  board->GameClear();
  for (int i = 0; i < 5; ++i)
    board->InitCard(GameCardUtils::Make(2 + i, 1 + i % 4), 0.01f, 0.01f, 0.01f, {}, {}, 5);
  for (int i = 0; i < 10; ++i) platform::Engine::Step(kFrame);
}

void BM_HoldemSweepFrame(benchmark::State& state) {
  BuildTable();
  DealHand();
  std::vector<double> rest;
  for (int i = 0; i < 300; ++i) rest.push_back(StepMicros());
  const double restFrame = Quantile(rest, 0.5);

  std::vector<double> frames, busiest;
  for (auto _ : state) {
    state.PauseTiming();
    DealHand();
    state.ResumeTiming();
    ResourceContainer::Get<HoldemBettingManager>()->MoveToDealer(0.5f);
    double worst = 0;
    int n = 0;
    do {
      const double step = StepMicros();
      worst = std::max(worst, step);
      frames.push_back(step);
      ++n;
    } while ((n < 3 || Kelvane::ActionPlayer::IsPlaying("Main")) && n < 600);
    busiest.push_back(worst);
    state.SetIterationTime(Quantile(frames, 0.5) / 1e6);
  }
  const double median = Quantile(frames, 0.5);
  state.counters["frame_med_us"] = median;
  state.counters["busiest_med_us"] = Quantile(busiest, 0.5);
  state.counters["rest_us"] = restFrame;
  // The sweep really happened: one pot marker holds every bet.
  const auto markers = ResourcePool::GetAll<HoldemBetItem>();
  if (markers.size() != 1 || markers[0]->lGold != 45000) state.SkipWithError("the sweep did not gather every bet");
  std::printf("\nHold'em frame, 9 seats, 18 wobbling hole cards, 5 board cards, 9 markers sweeping: median %.1f us, "
              "busiest %.1f us (median over runs), at rest %.1f us; frame / rest %.1f; target < 500 us\n",
              median, Quantile(busiest, 0.5), restFrame, restFrame > 0 ? median / restFrame : 0.0);
  platform::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_HoldemSweepFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);
