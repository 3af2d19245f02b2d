// The game-44 lobby's room list: a full list of 1,000 rooms filtered, ordered
// and merged into a visible list of 1,000 on the screen as the app builds it.
// Two lists alternate (every room's player count moves, a tenth of the rooms
// come and go), so each redraw replaces, appends and drops rows. Target: under 1 ms.

#include <benchmark/benchmark.h>

#include <vector>

#include "legacy_darez/lobby_panels/Darez1Lobby.h"
#include "legacy_darez/lobby_panels/Darez1LobbyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/UiBuild.h"

namespace {

using namespace platform;

std::vector<st00_ROOM01> Rooms(int shift) {
  std::vector<st00_ROOM01> rooms;
  rooms.reserve(1000);
  for (int i = 0; i < 1000; ++i) {
    st00_ROOM01 r;
    // Rooms 1..900 stay; the last hundred numbers differ between the two lists.
    r.nROOMNO = i < 900 ? i + 1 : 1000 + shift * 100 + i;
    r.stANTEMONEY.nLO = 1000 * (1 + i % 3);
    r.nMAXCOUNT = 4;
    r.nCURCOUNT = (i + shift) % 5;
    r.nLOCK = i % 7 == 0 ? 1 : 0;
    st00_ROOMUSER01 user;
    user.szNICK = "player";
    r.lUSERLIST.push_back(user);
    rooms.push_back(std::move(r));
  }
  return rooms;
}

void BM_Darez1RoomListRedraw(benchmark::State& state) {
  Engine::Reset();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>()->SetSizeDelta({1280, 720});
  canvas->AddComponent<Canvas>()->referenceResolution = {1280, 720};
  GameObject* holder = ui::Node("Darez1Lobby", canvas, ui::Fill());
  Darez1LobbyManager* screen = Darez1Lobby::Build(holder);
  Engine::Step(1.0 / 60);
  const std::vector<st00_ROOM01> lists[2] = {Rooms(0), Rooms(1)};
  screen->m_allList = lists[0];
  screen->FilterListUpdate(false);
  Engine::Step(1.0 / 60);
  int turn = 1;
  for (auto _ : state) {
    screen->m_allList = lists[turn];
    screen->FilterListUpdate(false);
    benchmark::DoNotOptimize(screen->gameRoomListController->CellData().size());
    turn ^= 1;
    state.PauseTiming();
    Engine::Step(1.0 / 60);  // the redraw's scroll nudge
    state.ResumeTiming();
  }
  state.counters["visible"] = static_cast<double>(screen->gameRoomListController->CellData().size());
  Engine::Reset();
}
BENCHMARK(BM_Darez1RoomListRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
