// The busiest frame of the table framework: six seats, thirteen cards each
// moving (78 card slides), six money tweens counting and the turn ring
// draining with its tick check, in one frame step of the whole table scene.
// Beside it, the same scene's idle frame (nothing animating): the frame's own
// cost, which the animations add to.
// Target: under 1 ms per busiest frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/ResourcePool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "table/GameStepHandler.h"
#include "table/TableScene.h"

namespace {

using namespace platform;

constexpr int kSeats = 6;
constexpr int kCardsPerSeat = 13;
constexpr double kFrame = 1.0 / 60;
// Long enough that nothing finishes while it is measured.
constexpr float kLong = 100000.0f;

class NoSteps : public StepListOf<NoSteps> {
 public:
  void Bind(Table&) override {}
};

struct Table {
  std::vector<GamePlayer*> seats;
  std::vector<GameCard*> cards;
};

Table BuildTable() {
  Engine::Reset();
  TableSceneParts parts;
  parts.gameCode = "36";
  parts.seatCount = kSeats;
  parts.cardPool = kSeats * kCardsPerSeat;
  parts.stepList = [](GameObject* o) { o->AddComponent<NoSteps>(); };
  {
    BuildScope scope;
    TableScene::Build(parts);
  }
  Engine::Step(kFrame);
  Table t;
  for (int p = 0; p < kSeats; ++p) {
    GamePlayerInitData d;
    d.nick = "player" + std::to_string(p);
    d.roomIdx = p;
    d.serial = p;
    d.have = 1000;
    t.seats.push_back(ResourcePool::Pop<GamePlayer>(d));
  }
  for (int i = 0; i < kSeats * kCardsPerSeat; ++i)
    t.cards.push_back(ResourcePool::Pop<GameCard>(GameCardUtils::Make(i % 13 + 1, i / 13 % 4 + 1)));
  Engine::Step(kFrame);
  return t;
}

void Animate(Table& t) {
  GameUtils::st_globalTweenTime = kLong;
  for (std::size_t i = 0; i < t.cards.size(); ++i) {
    const float x = static_cast<float>(i % 13) * 2.0f;
    const float y = static_cast<float>(i / 13) * 5.0f;
    t.cards[i]->MoveAndFlip(GameCardUtils::Make(1, 1), {x, y, 0}, TimeContainer(kLong), TimeContainer(kLong));
  }
  for (GamePlayer* seat : t.seats) seat->SetHave(seat->Have() + 2000000000LL);
  t.seats[0]->StartCoroutine(t.seats[0]->TimerRoutine(TimeContainer("Turn", kLong, false)));
}

double MicrosPerFrame(int frames) {
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) Engine::Step(kFrame);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() / frames;
}

void BM_TableBusiestFrame(benchmark::State& state) {
  Table t = BuildTable();
  const double idle = MicrosPerFrame(2000);
  Animate(t);
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) Engine::Step(kFrame);
  const double busy = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() /
                      static_cast<double>(state.iterations());
  state.counters["moving_cards"] = static_cast<double>(t.cards.size());
  state.counters["idle_us"] = idle;
  state.counters["busy_us"] = busy;
  state.counters["busy_to_idle"] = busy / idle;
  Engine::Reset();
}
BENCHMARK(BM_TableBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
