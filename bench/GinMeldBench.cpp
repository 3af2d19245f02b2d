// The Gin Rummy own hand's meld analysis on an 11-card hand, the hand the
// player holds after taking a card: the gin test asked before a knock, and one
// drag step's meld hint (the run or set around the dragged card, offered
// beside the hand's groups). Each is reported beside a bare sort of the same
// eleven cards, the least any answer about the hand costs.
// Targets: the gin test under 20 µs, the hint under 5 µs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinMyHand.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

using namespace platform;
using Gin::E_GROUP;

constexpr double kFrame = 1.0 / 60;

stCARD Card(int no, int type, int idx) {
  stCARD c;
  c.nNO = no;
  c.nTYPE = type;
  c.nIDX = idx;
  c.nHIGHLIGHT = no > 10 ? 10 : no;
  return c;
}

// The hand object with its card container and the cards in slot order, as
// the table lays them out.
GinMyHand* MakeHand(const std::vector<stCARD>& cards) {
  Engine::Reset();
  ResourceContainer::ResetForTests();
  GinMyHand* hand = nullptr;
  {
    BuildScope scope;
    GameObject::Create("Registry")->AddComponent<ResourceContainer>();
    GameObject* root = GameObject::Create("GinMyHand");
    hand = root->AddComponent<GinMyHand>();
    hand->cardTrans = GameObject::Create("Cards", root)->transform();
    for (const stCARD& info : cards) {
      GinCard* card = GameObject::Create("Card", hand->cardTrans.get())->AddComponent<GinCard>();
      card->SetCard(info);
      hand->AppendCard(card);
      card->transform()->SetLocalPosition({2.0f * static_cast<float>(hand->cardList.size()), 0, 0});
    }
  }
  Engine::Step(kFrame);
  return hand;
}

void AddGroup(GinMyHand* hand, std::vector<int> positions, E_GROUP type) {
  GinCardGroup* group = GameObject::Create("Group")->AddComponent<GinCardGroup>();
  group->hand = hand;
  group->info.type = type;
  for (int pos : positions) {
    GinCard* card = hand->cardList[static_cast<std::size_t>(pos)];
    group->info.cards.push_back(card);
    card->grouped = true;
  }
  group->SetPosAndSize();
  hand->groupList.push_back(group);
}

// The floor: one copy and sort of the hand by number, as the gin test starts.
double SortFloorNs(GinMyHand* hand, long runs) {
  std::vector<GinCard*> copy;
  const auto t0 = std::chrono::steady_clock::now();
  for (long n = 0; n < runs; ++n) {
    copy = hand->cardList;
    Gin::GinUtil::SortByNum(copy);
    benchmark::DoNotOptimize(copy.data());
  }
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
         static_cast<double>(runs);
}

void Report(benchmark::State& state, double ns, long runs, GinMyHand* hand, double targetUs) {
  const double us = ns / static_cast<double>(runs) / 1000.0;
  const double floorUs = SortFloorNs(hand, runs) / 1000.0;
  state.counters["us_per_call"] = us;
  state.counters["floor_sort_us"] = floorUs;
  state.counters["ratio_to_sort"] = floorUs > 0 ? us / floorUs : 0;
  state.counters["target_us"] = targetUs;
}

// Hands of eleven: 0 every card in a candidate but no disjoint cover (the whole
// search runs and answers false); 1 four of a kind that must give a card to a
// run (answers true late); 2 no melds at all (answers false at the loose count).
std::vector<stCARD> GinHand(int which) {
  switch (which) {
    case 0:
      return {Card(5, 3, 0), Card(6, 3, 1), Card(7, 3, 2), Card(7, 1, 3), Card(7, 2, 4), Card(2, 4, 5),
              Card(3, 4, 6), Card(4, 4, 7), Card(12, 1, 8), Card(12, 2, 9), Card(12, 3, 10)};
    case 1:
      return {Card(7, 1, 0), Card(7, 2, 1), Card(7, 3, 2), Card(7, 4, 3), Card(8, 3, 4), Card(9, 3, 5),
              Card(10, 3, 6), Card(8, 4, 7), Card(9, 4, 8), Card(8, 1, 9), Card(8, 2, 10)};
    default:
      return {Card(13, 4, 0), Card(9, 1, 1), Card(12, 4, 2), Card(2, 2, 3), Card(1, 4, 4), Card(5, 3, 5),
              Card(8, 2, 6), Card(11, 1, 7), Card(3, 3, 8), Card(6, 1, 9), Card(10, 2, 10)};
  }
}

void BM_GinCheckGinAvailable(benchmark::State& state) {
  GinMyHand* hand = MakeHand(GinHand(static_cast<int>(state.range(0))));
  double ns = 0;
  long runs = 0;
  bool answer = false;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    answer = hand->CheckGinAvailable();
    ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(answer);
    ++runs;
  }
  state.counters["gin"] = answer ? 1 : 0;
  Report(state, ns, runs, hand, 20);
}
BENCHMARK(BM_GinCheckGinAvailable)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One drag step's hint with groups beside the dragged card: 5♥ dragged next to
// 6♥ 7♥ 8♥, where 8♥ sits in a compact set of eights and a run of spades follows.
void BM_GinDragStepHint(benchmark::State& state) {
  GinMyHand* hand = MakeHand({Card(5, 3, 0), Card(6, 3, 1), Card(7, 3, 2), Card(8, 3, 3), Card(8, 1, 4),
                              Card(8, 2, 5), Card(2, 4, 6), Card(3, 4, 7), Card(4, 4, 8), Card(13, 1, 9),
                              Card(12, 2, 10)});
  AddGroup(hand, {3, 4, 5}, E_GROUP::SETS);
  AddGroup(hand, {6, 7, 8}, E_GROUP::RUNS);
  GinCard* dragged = hand->cardList[0];
  double ns = 0;
  long runs = 0;
  std::size_t hinted = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    Gin::GroupInfo hint = hand->GetHighestGroupContainsCard(dragged);
    ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    hinted = hint.cards.size();
    benchmark::DoNotOptimize(hinted);
    ++runs;
  }
  state.counters["hint_cards"] = static_cast<double>(hinted);
  Report(state, ns, runs, hand, 5);
}
BENCHMARK(BM_GinDragStepHint)->Unit(benchmark::kMicrosecond);

}  // namespace
