// The recycling list: one scroll step of a list of 100,000 records beside the
// same step on a list of 100 records. Scrolling only moves and rebinds the
// cells of the visible window, so the ratio should stay near 1 whatever the
// number of records; the content size comes from one pass at reload.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "shell/list/ReuseScroller.h"

namespace {

using namespace platform;

class BenchCell : public ReuseScroller::BaseCell<int> {
 public:
  int shown = 0;
  void UpdateContent(const int& item) override { shown = item; }
};

class BenchList : public ReuseScroller::BaseController<int> {};

BenchList* MakeList(int records) {
  Engine::Reset();
  GameObject* go = GameObject::Create("List");
  go->AddComponent<RectTransform>()->SetSizeDelta({600, 1000});
  auto* content = GameObject::Create("Content", go)->AddComponent<RectTransform>();
  content->SetPivot({0, 1});
  BenchList* list = nullptr;
  {
    BuildScope scope;
    auto* sr = go->AddComponent<ScrollRect>();
    sr->content = content;
    sr->movementType = MovementType::Unrestricted;
    list = go->AddComponent<BenchList>();
    list->cellObject = Template("Cell", [](Transform* parent) {
      GameObject* c = GameObject::Create("Cell", parent);
      c->AddComponent<RectTransform>();
      c->AddComponent<BenchCell>();
      return c;
    });
  }
  Engine::Step(1.0 / 60);
  std::vector<int> data(static_cast<std::size_t>(records));
  for (int i = 0; i < records; ++i) data[static_cast<std::size_t>(i)] = i;
  list->SetCellData(std::move(data));
  return list;
}

// One step scrolls one cell down and back, so the list stays in range.
void ScrollSteps(benchmark::State& state, int records) {
  BenchList* list = MakeList(records);
  ScrollRect* sr = list->scrollRect.get();
  RectTransform* content = sr->content.get();
  bool down = true;
  for (auto _ : state) {
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2{0, down ? 220.0f : -220.0f});
    sr->onValueChanged.Invoke(sr->normalizedPosition());
    down = !down;
  }
  state.counters["cells"] = static_cast<double>(list->cells.size());
}

void BM_ListScroll_100(benchmark::State& state) { ScrollSteps(state, 100); }
void BM_ListScroll_100000(benchmark::State& state) { ScrollSteps(state, 100000); }

BENCHMARK(BM_ListScroll_100);
BENCHMARK(BM_ListScroll_100000);

}  // namespace
