// The Gin card open at its busiest, in the client's own table scene "Game43"
// (built as the scene registry builds it): both seats' rows laid at once, ten
// cards each in flight together (no pause between cards or groups), each row
// two melds and four deadwood cards whose tint, tick, effect and rising point
// label play while the next cards still fly. Every frame of the show is
// timed and its busiest frame reported beside the limit: a frame of the same
// scene at rest.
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
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinPlayerPos.h"
#include "games/gin/GinResult.h"
#include "games/gin/GinScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "table/GameCard.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"

namespace {

using namespace tablebench;

stCARD Card(int no, int type) {
  stCARD c;
  c.nNO = no;
  c.nTYPE = type;
  c.nIDX = type * 13 + no;
  c.nHIGHLIGHT = no > 10 ? 10 : no;
  return c;
}

st43_GROUP Group(int no, Gin::E_GROUP type, std::vector<stCARD> cards) {
  st43_GROUP g;
  g.nGROUP_NO = no;
  g.nTYPE = static_cast<int>(type);
  g.lCARDS = std::move(cards);
  return g;
}

// A row of two melds and four deadwood cards (two of them 10 or more).
std::vector<st43_GROUP> RowOf(int suit, int other, int third) {
  return {Group(1, Gin::E_GROUP::RUNS, {Card(1, suit), Card(2, suit), Card(3, suit)}),
          Group(2, Gin::E_GROUP::SETS, {Card(7, suit), Card(7, other), Card(7, third)}),
          Group(0, Gin::E_GROUP::NONE, {Card(9, other), Card(10, other), Card(12, other), Card(5, other)})};
}

void BuildTable() {
  BuildTableScene(2, 0, [] { return GinWiring::Parts(); });
}

// Both hands as the last turn leaves them: the own ten cards in the hand and
// the own seat, the opponent's ten face down in its fan.
void DealHands(GinMyHand* hand, GinPlayerPos* own, GinPlayerPos* other, const std::vector<st43_GROUP>& mine) {
  for (const st43_GROUP& g : mine)
    for (const stCARD& c : g.lCARDS) {
      GinCard* card = Gin::GinUtil::GetCard(c);
      hand->AppendCard(card);
      card->SetScale(Gin::E_CARD_SIZE::HAND);
      card->transform()->SetLocalPosition(hand->GetCardPos(static_cast<int>(hand->cardList.size()) - 1));
      own->cardList.push_back(card);
    }
  for (int i = 0; i < 10; ++i) {
    GinCard* card = Gin::GinUtil::GetCard();
    card->transform()->SetParent(other->cardTrans.get(), false);
    card->SetScale(Gin::E_CARD_SIZE::OTHERHAND);
    card->transform()->SetLocalEulerAngles({0, 180, 0});
    other->cardList.push_back(card);
  }
}

void ClearTable(GinResult* result, GinMyHand* hand, GinPlayerPos* own, GinPlayerPos* other) {
  result->Clear();
  ResourcePool::ClearAll<GinCardGroup>();
  ResourcePool::ClearAll<GinCard>();
  hand->Clear();
  own->cardList.clear();
  other->cardList.clear();
  for (int i = 0; i < 2; ++i) platform::Engine::Step(kFrame);
}

void BM_GinCardOpenBusiestFrame(benchmark::State& state) {
  BuildTable();
  auto* result = ResourceContainer::Get<GinResult>();
  auto* hand = ResourceContainer::Get<GinMyHand>();
  GinPlayerPos* own = GinPlayerPos::At(0);
  GinPlayerPos* other = GinPlayerPos::At(2);
  if (!result || !hand || !own || !other) {
    state.SkipWithError("the Gin scene lacks its result board, hand or seats");
    return;
  }
  std::vector<double> rest;
  for (int i = 0; i < 300; ++i) rest.push_back(StepMicros());
  const double restFrame = Quantile(rest, 0.5);

  const std::vector<st43_GROUP> mine = RowOf(3, 2, 1);
  const std::vector<st43_GROUP> theirs = RowOf(4, 1, 2);
  std::vector<double> busiest, inFlight;
  int frames = 0;
  std::size_t laid = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearTable(result, hand, own, other);
    DealHands(hand, own, other, mine);
    state.ResumeTiming();
    // The show's stacks with the server's sample times and no pauses between cards.
    auto stack = [](int n, float s, const char* id) { return TimeContainer::Stack(n, s, id); };
    platform::Coroutine rows[2];
    for (int s = 0; s < 2; ++s)
      rows[s] = result->StartCoroutine(result->SetResultCards(
          s == 0 ? own : other, false, s == 0 ? mine : theirs, stack(200, 0.35f, "CARDOPEN_CARD_MOVE_UP"),
          stack(200, 0.15f, "CARDOPEN_CARD_MOVE_DOWN"), stack(20, 0, "CARDOPEN_CARD_MOVE_DELAY"),
          stack(20, 0, "CARDOPEN_DEADWOOD10CARD_MOVE_DELAY"), stack(10, 0, "CARDOPEN_GROUP_MOVE_DELAY"),
          stack(120, 0.2f, "CARDOPEN_CARD_EFF"), stack(30, 0.2f, "CARDOPEN_POINT_MOVE"),
          stack(30, 0.1f, "CARDOPEN_POINT_DELAY"), stack(10, 0.125f, "CARDOPEN_POINT_EFF")));
    double worst = 0;
    frames = 0;
    do {
      const double step = StepMicros();
      worst = std::max(worst, step);
      if (frames > 1) inFlight.push_back(step);
      ++frames;
    } while ((rows[0].running() || rows[1].running()) && frames < 600);
    busiest.push_back(worst);
    state.SetIterationTime(worst / 1e6);
    state.PauseTiming();
    laid = result->myCardTrans->childCount() + result->otherCardTrans->childCount();
    state.ResumeTiming();
  }
  const double worstMed = Quantile(busiest, 0.5);
  state.counters["busiest_us"] = worstMed;
  state.counters["inflight_med_us"] = Quantile(inFlight, 0.5);
  state.counters["rest_us"] = restFrame;
  state.counters["frames"] = frames;
  state.counters["laid"] = static_cast<double>(laid);
  // The show really happened: both rows of ten, both sums counted.
  if (laid != 20 || result->myDeadWoodPoint != 34 || result->otherDeadWoodPoint != 34)
    state.SkipWithError("the card open did not lay both rows and count their deadwood");
  std::printf("\ncard open of two rows of 10: busiest frame %.1f us (median over runs), in flight %.1f us, at rest "
              "%.1f us; busiest / rest %.1f; target < 1000 us\n",
              worstMed, Quantile(inFlight, 0.5), restFrame, restFrame > 0 ? worstMed / restFrame : 0.0);
  platform::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_GinCardOpenBusiestFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);
