// Drawing one 1280 × 720 frame of a lobby-like screen (about 200 UI
// elements and 20 labels on an overlay canvas, placeholder art cached after
// the first frame) beside clearing the same picture, the floor of any frame.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"

namespace {

using namespace platform;

// Creates a named child of `parent` and gives it a size and an anchored position. Picture and
// Label both start here, then go back through gameObject() to hang their graphic on the same
// object.
RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 at, Vector2 size,
               Color color = Color::white()) {
  auto* image = Rect(parent, name, at, size)->gameObject()->AddComponent<Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

RichTextLabel* Label(GameObject* parent, const std::string& text, Vector2 at, Vector2 size, float fontSize) {
  auto* label = Rect(parent, "Label", at, size)->gameObject()->AddComponent<RichTextLabel>();
  label->text = text;
  label->fontSize = fontSize;
  label->horizontalAlignment = HorizontalAlign::Center;
  label->verticalAlignment = VerticalAlign::Middle;
  return label;
}

// 200 images and 20 labels: background, top bar, and a grid of 12 tables
// with their seats, cards and chips.
int BuildLobby() {
  Engine::Reset();
  Screen::SetNativeResolution(1280, 720);
  auto* root = GameObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  GameObject* c = root;
  // These tallies are kept by hand beside the Picture and Label calls. The filler loop at the end
  // relies on `images`, so a picture added here without raising it changes the scene's total.
  int images = 0, labels = 0;
  Picture(c, "Background", "lobby_bg", {0, 0}, {1280, 720}, {0.35f, 0.45f, 0.55f});
  // Positions count from the middle of the screen with y upwards: a 60-high bar centred at 330
  // spans 300 to 360, the top edge of a 720-high picture.
  Picture(c, "TopBar", "top_bar", {0, 330}, {1280, 60});
  Picture(c, "Avatar", "avatar_jane_doe", {-600, 330}, {52, 52});
  Picture(c, "Gold", "i_gold", {-440, 330}, {32, 32});
  images += 4;
  Label(c, "Jane Doe", {-520, 330}, {120, 30}, 20);
  Label(c, "<color=#FFD700>12,345,678</color>", {-340, 330}, {160, 30}, 20);
  Label(c, "Lobby", {0, 330}, {200, 40}, 28);
  Picture(c, "Shop", "btn_shop", {560, 330}, {120, 44});
  Picture(c, "Back", "btn_back", {-460, -330}, {120, 44});
  images += 2;
  labels += 3;
  for (int i = 0; i < 12; ++i) {
    // Four columns by three rows, the row coming from integer division: table 5 is column 1, row
    // 1, at x = -480 + 320 = -160 and y = 180 - 210 = -30.
    float x = -480.0f + static_cast<float>(i % 4) * 320.0f, y = 180.0f - static_cast<float>(i / 4) * 210.0f;
    GameObject* table = Picture(c, "Table", "room_panel", {x, y}, {300, 190})->gameObject();
    ++images;
    for (int s = 0; s < 4; ++s) Picture(table, "Seat", "avatar_seat_" + std::to_string(s), {-105.0f + s * 70.0f, 60}, {44, 44});
    // Card numbers run on from table to table and wrap after 52: table 10 shows 51, 52, 1, 2, 3.
    for (int k = 0; k < 5; ++k) Picture(table, "Card", "card_" + std::to_string(1 + (i * 5 + k) % 52), {-100.0f + k * 50.0f, -5}, {44, 62});
    for (int k = 0; k < 4; ++k) Picture(table, "Chip", "chip_" + std::to_string(100 << k), {-90.0f + k * 30.0f, -65}, {26, 26});
    Picture(table, "Join", "btn_join", {95, -65}, {90, 34});
    images += 14;
    if (labels < 20) {
      Label(table, "Table " + std::to_string(i + 1), {0, 85}, {200, 22}, 16);
      ++labels;
    }
  }
  Label(c, "Tap a table to sit down", {0, -330}, {400, 30}, 18);
  ++labels;
  // Tops the pictures up to 200. The 6 fixed ones and 12 tables of 15 make 186, so 14 sparks are
  // added, at x from -62 to -23.
  for (; images < 200; ++images) Picture(c, "Spark", "white", {-620.0f + images * 3.0f, -300}, {4, 4}, Color::yellow());
  // The scene is stepped once here and not in the timed loop, so the benchmark measures drawing
  // alone, on an unchanging scene.
  Engine::Step(1.0 / 60.0);
  return images + labels;
}

void BM_RenderLobbyFrame(benchmark::State& state) {
  int elements = BuildLobby();
  render::SceneRenderer renderer;
  render::Surface picture;
  renderer.Render(picture);  // draws and caches the placeholder art
  // Drops the warm-up's count, so that `pixels`, read before the timed loop, holds the pixels of
  // one frame only.
  picture.ResetPixelsDrawn();
  renderer.Render(picture);
  state.counters["pixels"] = static_cast<double>(picture.pixelsDrawn());
  for (auto _ : state) {
    renderer.Render(picture);
    benchmark::DoNotOptimize(picture.data());
  }
  state.counters["elements"] = elements;
  state.counters["glyphs"] = renderer.stats().glyphs;
  // Inverting the rate turns iterations / 1000 per second into milliseconds per frame: 500 frames
  // in 2 s give 0.5 / 2 = 0.25, inverted 4 ms.
  state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Engine::Reset();
}
BENCHMARK(BM_RenderLobbyFrame)->Unit(benchmark::kMillisecond);

// The floor: clearing the same 1280 × 720 picture.
void BM_ClearFrame(benchmark::State& state) {
  // No scene sets the resolution here, so the size is given outright and must match the one
  // BuildLobby sets for the two figures to compare.
  render::Surface picture(1280, 720);
  for (auto _ : state) {
    picture.Clear({0, 0, 0, 255});
    benchmark::DoNotOptimize(picture.data());
  }
  state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClearFrame)->Unit(benchmark::kMillisecond);

}  // namespace
