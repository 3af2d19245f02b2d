// The own hand's button refresh on the Big Two table: one SetBtns (the
// pattern buttons from the hand, the placing check of the raised cards, the
// cards-down, sort, Place and Pass states) plus the Hint check
// CheckICanPlaceCard, as a turn start runs them, with 13 cards in the hand
// against a five-card pattern on the board. Built on the table scene "Game41"
// the client runs, reported beside a bare copy of the 13 card records sorted
// by number, timed in the same run. Target: under 10 us per refresh.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "table/GameCard.h"
#include "table/TableScene.h"

namespace {

using platform::GameObject;

stCARD Card(int number, int suit) {
  stCARD c = GameCardUtils::Make(number, suit);
  c.nIDX = (suit - 1) * 13 + number;
  return c;
}

struct Table {
  BantingMyHand* hand = nullptr;
  BantingGameButtons* buttons = nullptr;
};

// The table scene with the own hand of 13 cards and a straight on the board.
Table BuildTable(bool raised) {
  platform::Engine::Reset();
  TimeContainer::ResetForTests();
  ResourcePool::ResetForTests();
  ResourceContainer::ResetForTests();
  GameCardManager::ResetForTests();
  TableSceneParts parts = BantingWiring::Parts();
  auto hasPool = [&parts](const std::string& name) {
    return std::any_of(parts.pools.begin(), parts.pools.end(),
                       [&name](const PrefabInfo& p) { return p.prefab.name() == name; });
  };
  if (!hasPool("BantingCard")) parts.pools.push_back({52, BantingCard::MakeTemplate(), {}, platform::Vector3::one()});
  auto extra = parts.extra;
  parts.extra = [extra](TableScene& scene) {
    if (extra) extra(scene);
    if (!platform::FindObjectOfType<BantingBoard>(true)) BantingBoard::Build(scene.world);
    if (!platform::FindObjectOfType<BantingMission>(true)) BantingMission::Build(scene.world);
    if (!platform::FindObjectOfType<BantingMyHand>(true)) BantingMyHand::Build(scene.world, scene.canvas);
    if (!platform::FindObjectOfType<BantingGameButtons>(true)) BantingGameButtons::Build(scene.canvas);
  };
  {
    platform::BuildScope scope;
    TableScene::Build(parts);
  }
  platform::Engine::Step(1.0 / 60);
  platform::Engine::Step(1.0 / 60);

  Table t;
  t.hand = platform::FindObjectOfType<BantingMyHand>(true);
  t.buttons = platform::FindObjectOfType<BantingGameButtons>(true);
  auto* board = platform::FindObjectOfType<BantingBoard>(true);
  if (auto* mission = platform::FindObjectOfType<BantingMission>(true)) mission->no2 = 0;

  // A dealt hand: a flush, a full house and a straight among its cards.
  const stCARD dealt[] = {Card(3, 3), Card(5, 3), Card(8, 3), Card(11, 3), Card(13, 3), Card(4, 1), Card(4, 2),
                          Card(4, 4), Card(9, 1), Card(9, 2), Card(10, 4), Card(12, 1), Card(1, 2)};
  for (const stCARD& record : dealt) {
    auto* card = ResourcePool::Pop<BantingCard>(record);
    card->transform()->SetParent(t.hand->transform(), false);
    card->hand = t.hand;
    card->EnableCollider(true);
    t.hand->cardList.push_back(card);
  }
  // Another seat's straight 5-6-7-8-9 on the board.
  auto* stack = GameObject::Create("Stack", board->transform())->AddComponent<BantingCardStack>();
  for (const stCARD& record : {Card(5, 1), Card(6, 2), Card(7, 4), Card(8, 1), Card(9, 3)})
    stack->cardList.push_back(ResourcePool::Pop<BantingCard>(record));
  stack->pattern = Banting::E_PATTERN::PT_STRAIGHT;
  stack->playerIdx = 1;
  board->cardStackList.push_back(stack);
  t.buttons->sideButtonAvailability = true;
  if (raised) t.hand->cardList[0]->selected = true;  // the placing check then runs its rules
  return t;
}

// One refresh as a turn start or a raise runs it.
bool Refresh(BantingMyHand* hand) {
  hand->SetBtns();
  return hand->CheckICanPlaceCard();
}

// state.range(0): 1 with one card raised (the placing check compares it with
// the board), 0 with none (the sort button asks whether a sort would change
// the order).
void BM_BantingSetBtns(benchmark::State& state) {
  Table t = BuildTable(state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(Refresh(t.hand));

  // The bare copy-and-sort of the same 13 records, and the refresh again, in the same run.
  std::vector<stCARD> records;
  for (BantingCard* c : t.hand->cardList) records.push_back(c->info);
  constexpr int kRounds = 1 << 18;
  std::vector<stCARD> copy;
  const auto b0 = std::chrono::steady_clock::now();
  for (int k = 0; k < kRounds; ++k) {
    copy = records;
    std::sort(copy.begin(), copy.end(), [](const stCARD& a, const stCARD& b) {
      return a.nNO != b.nNO ? a.nNO < b.nNO : a.nTYPE < b.nTYPE;
    });
    benchmark::DoNotOptimize(copy.data());
  }
  const double bareNs =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - b0).count() / kRounds;
  constexpr int kRefreshes = 1 << 12;
  const auto r0 = std::chrono::steady_clock::now();
  for (int k = 0; k < kRefreshes; ++k) benchmark::DoNotOptimize(Refresh(t.hand));
  const double refreshNs =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - r0).count() / kRefreshes;
  state.counters["ns_per_refresh"] = refreshNs;
  state.counters["bare_copy_sort_ns"] = bareNs;
  state.counters["ratio_to_bare"] = refreshNs / bareNs;
  state.counters["pattern_buttons"] = t.buttons->enabledJokboBtnCount;
  platform::Engine::Reset();
}
BENCHMARK(BM_BantingSetBtns)->Arg(0)->Arg(1);

}  // namespace
