// The Capsa Banting deal in the client's own table scene "Game41" (built as
// the scene registry builds it): four seats, the deal message handled as the
// room dispatcher hands it over, its action building the deck of 52 cards and
// dealing them with their scale, turn and move tweens on the deal's four
// timer stacks. The delay between dealt cards is 0, so all 52 cards fly at
// once: every frame of the deal is timed, and its busiest frame reported,
// beside the limit: a frame of the same scene at rest.
// Target: the busiest frame under 1 ms.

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
#include "games/banting/BantingCard.h"
#include "games/banting/BantingDealActions.h"
#include "games/banting/BantingDeck.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "table/GameCard.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"

namespace {

using namespace tablebench;
constexpr int kSeats = 4;
constexpr int kOwnSerial = 1;

R_41_DIVIDE DealOfFour() {
  R_41_DIVIDE pk;
  pk.nSTEP = 9;
  pk.nDIVIDETIME = 3000;
  for (int s = 0; s < kSeats; ++s) {
    st41_DIVIDEDATA d;
    d.stUSER.nSERIAL = (kOwnSerial + s) % kSeats;
    static const char* const kNicks[kSeats] = {"me", "ann", "bob", "cid"};
    d.stUSER.szID = kNicks[s];
    d.nMOVE_TIME = 500;  // every card still flies when the last one leaves
    d.nDELAY_TIME = 0;
    for (int i = 0; i < 13; ++i)
      d.lCARDS.push_back(s == 0 ? GameCardUtils::Make(i + 1, 1 + i % 4) : GameCardUtils::BackCard());
    pk.lUSERS.push_back(d);
  }
  return pk;
}

void BuildTable() {
  BuildTableScene(kSeats, kOwnSerial, [] { return BantingWiring::Parts(); }, [] { BantingGameMain::ResetForTests(); });
}

// Every card back in the pool, the hand and the seats empty: the table as
// before a deal.
void ClearTable() {
  ResourcePool::ClearAll<BantingCard>();
  if (auto* hand = platform::FindObjectOfType<BantingMyHand>()) hand->Clear();
  for (int p = 0; p < kSeats; ++p)
    if (BantingPlayerPos* seat = BantingPlayerPos::At(p)) seat->cardList.clear();
  for (int i = 0; i < 2; ++i) platform::Engine::Step(kFrame);
}

void BM_BantingDealBusiestFrame(benchmark::State& state) {
  BuildTable();
  std::vector<double> rest;
  for (int i = 0; i < 300; ++i) rest.push_back(StepMicros());
  const double restFrame = Quantile(rest, 0.5);

  std::vector<double> busiest, inFlight;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearTable();
    state.ResumeTiming();
    Kelvane::ActionPlayer::Play(std::make_shared<Banting::Banting_Divide::Action>(DealOfFour()));
    double worst = 0;
    frames = 0;
    do {
      const double step = StepMicros();
      worst = std::max(worst, step);
      if (frames > 2) inFlight.push_back(step);
      ++frames;
    } while (Kelvane::ActionPlayer::IsPlaying("Card") && frames < 600);
    busiest.push_back(worst);
    state.SetIterationTime(worst / 1e6);
  }
  const double worstMed = Quantile(busiest, 0.5);
  state.counters["busiest_us"] = worstMed;
  state.counters["inflight_med_us"] = Quantile(inFlight, 0.5);
  state.counters["rest_us"] = restFrame;
  state.counters["frames"] = frames;
  // The deal really happened: the own hand and every seat hold 13 cards.
  std::size_t dealt = 0;
  for (int p = 0; p < kSeats; ++p)
    if (BantingPlayerPos* seat = BantingPlayerPos::At(p)) dealt += seat->cardList.size();
  state.counters["dealt"] = static_cast<double>(dealt);
  if (dealt != 52) state.SkipWithError("the deal did not give every seat 13 cards");
  std::printf("\ndeal of 4 seats, 52 cards: busiest frame %.1f us (median over runs), in flight %.1f us, at rest "
              "%.1f us; busiest / rest %.1f; target < 1000 us\n",
              worstMed, Quantile(inFlight, 0.5), restFrame, restFrame > 0 ? worstMed / restFrame : 0.0);
  platform::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_BantingDealBusiestFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);
