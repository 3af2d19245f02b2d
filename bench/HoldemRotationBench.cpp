// The Texas Hold'em table turning when the player sits down or stands up, in
// the scene "Game38" built as the scene registry builds it: eight seated
// players around a 9-chair table, each with two hole cards, a bet marker and
// a hand-rank label, and the pot marker. The frame that re-lays every seat,
// card, marker and label out is timed, beside the limit: a frame of the same
// scene at rest.
// Target: under 1 ms for the re-layout frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/TableBench.h"
#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemPlayer.h"
#include "games/holdem/HoldemScene.h"
#include "games/holdem/HoldemSeating.h"
#include "platform/engine/Engine.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"

namespace {

using namespace Holdem_UGUI;
using namespace tablebench;
constexpr int kSeats = 9;
constexpr int kOwnChair = 3;
constexpr int kSpectator = 14;

// Seats every chair but the own one, as a spectator sees them, with the
// hand on the table.
void SeatTable() {
  BuildTableScene(kSeats, kSpectator, [] { return HoldemWiring::Parts(); });
  Holdem_ChairState::SetupPlayer(kSeats);
  GameUtils::st_mySerial = kSpectator;
  for (int serial = 0; serial < kSeats; ++serial) {
    if (serial == kOwnChair) continue;
    GamePlayerInitData data;
    data.nick = "p" + std::to_string(serial);
    data.serial = serial;
    data.have = 10000;
    data.roomIdx = serial;
    auto* view = ResourcePool::Pop<GamePlayer>(data);
    view->transform()->SetPosition(GameUserPosition::At(serial)->userPos->position());
    HoldemPos* place = ResourceContainer::Get<HoldemPos>(serial);
    for (int k = 0; k < 2; ++k) {
      HoldemCard* card = ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
      card->roomIdx = serial;
      card->transform()->SetPosition(place->cards[static_cast<std::size_t>(k)]->position());
      place->currentCard.emplace_back(card);
    }
    auto* marker = ResourcePool::Pop<HoldemBetItem>(BetInfo{serial, EGameButton::_BTN_CALL, 100});
    marker->transform()->SetPosition(place->bet->position());
    ResourcePool::Pop<HoldemJokboItem>(EJokbo::_ONEPAIR)->roomIdx = serial;
  }
  ResourcePool::Pop<HoldemBetItem>(BetInfo{HoldemBetItem::kPot, EGameButton::_BTN_NONE, 800});
  for (int i = 0; i < 10; ++i) platform::Engine::Step(kFrame);
}

void BM_HoldemRotationFrame(benchmark::State& state) {
  SeatTable();
  std::vector<double> rest;
  for (int i = 0; i < 300; ++i) rest.push_back(StepMicros());
  const double restFrame = Quantile(rest, 0.5);

  std::vector<double> relayout;
  bool seated = false;
  for (auto _ : state) {
    auto turn = seated ? std::make_shared<UserReposition>(kOwnChair, kSpectator, false)
                       : std::make_shared<UserReposition>(kSpectator, kOwnChair, true);
    Kelvane::ActionPlayer::Play(turn);
    // The frame in which the action player starts the turn re-lays the table out.
    double frame = 0;
    int n = 0;
    do {
      frame = StepMicros();
      ++n;
    } while (!Kelvane::ActionPlayer::IsPlaying("Reposition") && n < 10);
    relayout.push_back(frame);
    state.SetIterationTime(frame / 1e6);
    state.PauseTiming();
    for (int i = 0; i < 600 && Kelvane::ActionPlayer::IsPlaying("Reposition"); ++i) platform::Engine::Step(kFrame);
    seated = !seated;
    state.ResumeTiming();
  }
  const double median = Quantile(relayout, 0.5);
  state.counters["relayout_med_us"] = median;
  state.counters["relayout_p90_us"] = Quantile(relayout, 0.9);
  state.counters["rest_us"] = restFrame;
  // The turn really happened both ways: every card is back at its seat.
  if (ResourcePool::GetAll<HoldemCard>().size() != 16 || GameUtils::st_mySerial != kSpectator)
    state.SkipWithError("the table did not turn back with its cards");
  std::printf("\nHold'em rotation, 9 chairs, 8 seats with 16 cards, 9 markers and 8 rank labels: re-layout frame "
              "median %.1f us, p90 %.1f us, at rest %.1f us; frame / rest %.1f; target < 1000 us\n",
              median, Quantile(relayout, 0.9), restFrame, restFrame > 0 ? median / restFrame : 0.0);
  platform::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_HoldemRotationFrame)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
