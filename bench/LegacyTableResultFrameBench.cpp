// The legacy table's busiest result frame, on the view the table scene builds:
// four seats' money labels of 15 glyph cells hopping through the frame-step
// animation manager, the 40 stars of the effect panel and all 52 cards shown
// with their line tints and result dimming. Each iteration is one frame; the
// labels are started again (outside the timing) before their hops end, so
// every measured frame carries them. Target: under 1 ms per frame.

#include <benchmark/benchmark.h>

#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/CardMgr.h"
#include "legacy_darez/view/CellStar.h"
#include "legacy_darez/view/LegacyTableView.h"
#include "legacy_darez/view/PlayerInfo.h"
#include "legacy_darez/view/TableEffects.h"
#include "legacy_darez/view/VaruGameMain.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace {

using namespace platform;

Template StarTemplate() {
  return Template("Star", [](Transform* parent) {
    GameObject* go = GameObject::Create("Star", parent);
    auto* s = go->AddComponent<WidgetSprite>();
    s->width = 20;
    s->height = 20;
    go->AddComponent<CellStar>();
    return go;
  });
}

// -1,234,567,890G: 15 characters, so every seat's label fills its 15 cells.
constexpr int64_t kScore = -1234567890;

void StartLabels(VaruGameMain* main) {
  for (int s = 0; s < 4; ++s) main->SetAniWinLoseScore(s, true, kScore);
}

void BM_LegacyTableResultFrame(benchmark::State& state) {
  Engine::Reset();
  Random::InitState(44);
  LegacyTableView view;
  {
    BuildScope scope;
    view = LegacyTableView::Build(nullptr);
    GameObject* effects = GameObject::Create("Panel_Effect", view.root);
    GameObject* low = GameObject::Create("Low", effects);
    auto* panel = effects->AddComponent<Panel_Effect>();
    panel->pfStar = StarTemplate();
    panel->uPanelLow = low;
  }
  Engine::Step(1.0 / 60);
  for (int s = 0; s < 4; ++s)
    for (int p = 0; p < 13; ++p) view.cards->SetPlayerCards(s, p, s * 13 + p + 1);
  for (int s = 0; s < 4; ++s) {
    view.cards->UpdateCardFrame(s, 0, 13);
    for (int p = 0; p < 13; ++p) view.cards->cCards[s * 13 + p]->EnableObject(true);
    view.cards->SaveMarkWinLosePart(s, s % 3, false);
    for (int line = 0; line < 3; ++line) view.cards->MarkWinLosePart(s, line);
  }
  view.cards->UpdateRuleCheck();
  Panel_Effect::Instance->EnableStars(true);
  StartLabels(view.main);
  int frame = 0;
  for (auto _ : state) {
    Engine::Step(1.0 / 60);
    if (++frame % 170 == 0) {  // the last hop (2.7 s) has begun
      state.PauseTiming();
      StartLabels(view.main);
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(AniTickMgr::Instance->Count());
  state.counters["aniEntries"] = AniTickMgr::Instance->Count();
  int stars = 0;
  for (int i = 0; i < Panel_Effect::kStarsUsed; ++i) stars += (Panel_Effect::Instance->cStars[i]->activeMode != 0);
  state.counters["stars"] = stars;
  Engine::Reset();
}
BENCHMARK(BM_LegacyTableResultFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
