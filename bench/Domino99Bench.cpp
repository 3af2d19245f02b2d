// The Domino99 table in the client's own scene "Game39", seven seats.
//
// One bet's show: a chip stack popped from the pool for a bet amount, which
// decomposes the amount into chips and plaques of the ante's faces and writes
// each slot's sprite and face label, given its drawing order, then cleared
// and returned. Seven bets of different sizes turn by turn (one per seat),
// beside the limit of a pool pop and push alone. Heap allocations are
// counted after a warm-up: for the whole bet, for the pool's pop and push
// alone, and for the show alone on a stack already out of the pool (where
// only slots that turn visible are activated). Target: under 20 us a bet,
// no allocation.
//
// The deal's busiest frame: the deal of three bones to seven seats, every
// frame of the action timed, beside a frame of the same scene at rest.
// Target: under 1 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/TableBench.h"
#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99Deal.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Pots.h"
#include "games/domino99/Domino99Scene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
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

using namespace Domino99;
using namespace tablebench;
constexpr int kSeats = 7;

void BuildTable(std::int64_t ante) {
  BuildTableScene(kSeats, 0, [] { return Domino99Wiring::Parts(); }, [ante] {
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->stANTE = stINT64::FromInt64(ante);
    cGlobalInfos::SetIntoRoomInfo(ok);
  });
  for (int s = 0; s < kSeats; ++s) {
    GamePlayerInitData data;
    data.nick = "p" + std::to_string(s);
    data.serial = s;
    data.have = 1000000;
    data.roomIdx = GameUtils::ConvertToRoomIdx(s);
    auto* player = ResourcePool::Pop<GamePlayer>(data)->gameObject()->GetComponent<Domino99_Player>();
    if (s == 0)
      ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad")->SetPad(player);
    else
      ResourcePool::Pop<Domino99_PlayerPad>(player);
    player->isPlay = true;
  }
  for (int i = 0; i < 2; ++i) platform::Engine::Step(kFrame);
}

// Seven seats' bets, from a blind to raises of many chips and plaques.
constexpr std::int64_t kBets[kSeats] = {20000, 140000, 460000, 1980000, 7700000, 39980000, 99990000};

void BM_Domino99BetShow(benchmark::State& state) {
  BuildTable(20000);
  auto* pot = ResourceContainer::Get<Domino99_PotGold>("PotGold");
  const auto show = [pot](std::int64_t amount) {
    Domino99_PotGold* stack = ResourcePool::Pop<Domino99_PotGold>(amount);
    stack->SortingOrderCoin(++pot->thisBettingSort);
    return stack;
  };
  const auto back = [](Domino99_PotGold* stack) {
    stack->Clear();
    ResourcePool::Push(stack);
  };
  // Warm-up: every stack's labels reach their longest text once.
  for (int round = 0; round < 4 * kPotStacks; ++round) back(show(kBets[round % kSeats]));

  std::size_t labels = 0;
  int turn = 0;
  const long before = g_allocations.load();
  long runs = 0;
  for (auto _ : state) {
    Domino99_PotGold* stack = show(kBets[turn]);
    for (const auto& slot : stack->render) labels += slot->gameObject()->activeSelf() ? 1 : 0;
    back(stack);
    turn = (turn + 1) % kSeats;
    ++runs;
  }
  const double allocations = static_cast<double>(g_allocations.load() - before) / static_cast<double>(std::max(1L, runs));
  pot->thisBettingSort = 24;

  // The limit: the same pool pop and push without an amount to show.
  std::vector<double> limit;
  const long poolBefore = g_allocations.load();
  for (int i = 0; i < 2000; ++i) {
    const auto t0 = Clock::now();
    back(ResourcePool::Pop<Domino99_PotGold>(std::int64_t{0}));
    limit.push_back(Micros(t0, Clock::now()));
  }
  const double poolAllocations = static_cast<double>(g_allocations.load() - poolBefore) / 2000.0;
  // The show alone on a stack already out of the pool.
  Domino99_PotGold* held = show(kBets[0]);
  const long showBefore = g_allocations.load();
  for (int i = 0; i < 2000; ++i) held->SetMoney(kBets[i % kSeats], false);
  const double showAllocations = static_cast<double>(g_allocations.load() - showBefore) / 2000.0;
  back(held);
  state.counters["pool_allocs"] = poolAllocations;
  state.counters["show_allocs"] = showAllocations;
  state.counters["allocs_per_bet"] = allocations;
  state.counters["labels_per_bet"] = static_cast<double>(labels) / static_cast<double>(std::max(1L, runs));
  state.counters["pool_only_us"] = Quantile(limit, 0.5);
  if (labels == 0) state.SkipWithError("no chip was shown");
  std::printf("\none bet's show at %d seats: %.2f allocations a bet, %.1f labels a bet, pool pop and push alone "
              "%.2f us; target < 20 us, no allocation\n",
              kSeats, allocations, static_cast<double>(labels) / static_cast<double>(std::max(1L, runs)),
              Quantile(limit, 0.5));
  platform::Engine::Reset();
}

R_39_DIVIDE DealOfSeven() {
  R_39_DIVIDE pk;
  for (int s = 0; s < kSeats; ++s) {
    st39_DIVIDEDATA d;
    d.stUSER.nSERIAL = (s + 3) % kSeats;
    d.stUSER.szID = "p" + std::to_string(d.stUSER.nSERIAL);
    for (int r = 0; r < 3; ++r) {
      stBONE b;
      b.nFIRST = d.stUSER.nSERIAL == 0 ? r : 10;
      b.nSECOND = d.stUSER.nSERIAL == 0 ? 6 - r : 10;
      d.lBONES.push_back(b);
    }
    pk.lUSERS.push_back(d);
  }
  return pk;
}

void ClearHands() {
  for (int p = 0; p < kSeats; ++p)
    if (GamePlayer* view = ResourcePool::FindPlayer<GamePlayer>(p))
      if (auto* player = view->gameObject()->GetComponent<Domino99_Player>()) {
        player->GameClear();
        player->isPlay = true;
      }
  for (int i = 0; i < 150; ++i) platform::Engine::Step(kFrame);  // delayed calls of the last deal end
}

void BM_Domino99DealBusiestFrame(benchmark::State& state) {
  BuildTable(1000);
  std::vector<double> rest;
  for (int i = 0; i < 300; ++i) rest.push_back(StepMicros());
  const double restFrame = Quantile(rest, 0.5);
  std::vector<double> busiest;
  std::size_t dealt = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearHands();
    state.ResumeTiming();
    Kelvane::ActionPlayer::Play(std::make_shared<Divide>(DealOfSeven().lUSERS));
    double worst = 0;
    frames = 0;
    do {
      worst = std::max(worst, StepMicros());
      ++frames;
    } while ((frames < 3 || Kelvane::ActionPlayer::IsPlaying("Divide")) && frames < 600);
    busiest.push_back(worst);
    state.SetIterationTime(worst / 1e6);
    dealt = 0;
    for (int p = 0; p < kSeats; ++p)
      if (GamePlayer* view = ResourcePool::FindPlayer<GamePlayer>(p))
        dealt += view->gameObject()->GetComponent<Domino99_Player>()->cards.size();
  }
  const double worstMed = Quantile(busiest, 0.5);
  state.counters["busiest_us"] = worstMed;
  state.counters["rest_us"] = restFrame;
  state.counters["frames"] = frames;
  state.counters["dealt"] = static_cast<double>(dealt);
  if (dealt != 3 * kSeats) state.SkipWithError("the deal did not give every seat three bones");
  std::printf("\ndeal of 7 seats, 21 bones: busiest frame %.1f us (median over runs), at rest %.1f us; target < 1000 us\n",
              worstMed, restFrame);
  platform::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_Domino99BetShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Domino99DealBusiestFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
