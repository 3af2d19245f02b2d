// The dice table's history message: a 420202 of 100 rounds handed to the
// table's own handler, which reads it, fills the history panel the scene
// builds (list sorted newest first, the visible rows redrawn) and recomputes
// the six bars. Reported beside the bare read of the same bytes into the
// message. Target: under 50 µs per message.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/TimeContainer.h"
#include "games/animaldice/AnimalDiceHistory.h"
#include "games/animaldice/AnimalDiceScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace platform;

constexpr double kFrame = 1.0 / 60;

std::vector<std::uint8_t> HistoryBody() {
  R_42_HISTORY pk;
  for (int i = 1; i <= 100; ++i) {
    st42_HISTORY h;
    h.stGAME_IDX = stINT64::FromInt64(100000 + (i * 37) % 100);  // arrives out of order
    h.nDICE1 = 1 + i % 6;
    h.nDICE2 = 1 + (i * 5) % 6;
    h.nDICE3 = 1 + (i * 7) % 6;
    h.stRESULTMONEY = stINT64::FromInt64((i % 3 - 1) * 1000 * i);
    pk.lHISTORYS.push_back(h);
  }
  ByteBuffer b;
  pk.get(b);
  return b.array();
}

struct Table {
  ADHistoryPopup* popup = nullptr;
  ADHistory* handler = nullptr;
};

Table MakeTable() {
  Engine::Reset();
  TimeContainer::ResetForTests();
  ResourceContainer::ResetForTests();
  Table t;
  {
    BuildScope scope;
    GameObject::Create("Registry")->AddComponent<ResourceContainer>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>()->SetSizeDelta({1280, 720});
    canvas->AddComponent<Canvas>();
    t.popup = AnimalDiceWiring::BuildHistoryPanel(canvas, nullptr);
    t.handler = GameObject::Create("Handlers")->AddComponent<ADHistory>();
  }
  Engine::Step(kFrame);
  return t;
}

void Feed(const std::vector<std::uint8_t>& body) {
  SubGameSocket::m_bytebuffer[0].clear();
  SubGameSocket::m_bytebuffer[0].put(body);
}

void BM_HistoryMessageToBars(benchmark::State& state) {
  const auto body = HistoryBody();
  Table t = MakeTable();
  for (auto _ : state) {
    t.popup->historyScroll->MutableCellData().clear();
    Feed(body);
    t.handler->Func();
    benchmark::DoNotOptimize(t.popup->dicePercentBars[0]->fillAmount());
  }
  if (t.popup->List().size() != 100) state.SkipWithError("the history did not fill");
  Engine::Reset();
}
BENCHMARK(BM_HistoryMessageToBars)->Unit(benchmark::kMicrosecond);

// The floor: only reading the same bytes into the message.
void BM_HistoryBareRead(benchmark::State& state) {
  const auto body = HistoryBody();
  for (auto _ : state) {
    Feed(body);
    auto pk = wire::TryRead<R_42_HISTORY>(SubGameSocket::m_bytebuffer);
    benchmark::DoNotOptimize(pk);
  }
}
BENCHMARK(BM_HistoryBareRead)->Unit(benchmark::kMicrosecond);

}  // namespace
