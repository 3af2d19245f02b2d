#pragma once
// A small screen, an overlay canvas with one canvas unit per pixel, and
// helpers to read the rendered picture.

#include <string>

#include "platform/render/Art.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RichText.h"
#include "tests/platform/ui/UiFixture.h"

namespace rendertest {

class RenderTest : public uitest::UiTest {
 protected:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 60;

  void SetUp() override {
    UiTest::SetUp();
    platform::render::Art::ResetForTests();
    platform::Screen::SetNativeResolution(kWidth, kHeight);
    canvas = MakeCanvas();
    canvas->scaleWithScreenSize = false;
    canvas->Refresh();
  }
  void TearDown() override {
    platform::render::Art::ResetForTests();
    UiTest::TearDown();
  }

  // A plain white image tinted with a colour: pixel rectangle from the
  // top-left (x, y, w, h) on the 80 × 60 screen.
  platform::Image* Box(platform::GameObject* parent, const std::string& name, int x, int y, int w, int h,
                       platform::Color color, std::string sprite = "white") {
    auto* rt = MakeRect(parent, name, ToOffset(parent, x, y, w, h), {static_cast<float>(w), static_cast<float>(h)});
    auto* image = rt->gameObject()->AddComponent<platform::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
  }
  // A white rich-text label on one line, centred on its parent at an offset.
  platform::RichTextLabel* Label(platform::GameObject* parent, platform::Vector2 offset, platform::Vector2 size,
                                 std::string text, float fontSize) {
    auto* label = MakeRect(parent, "Label", offset, size)->gameObject()->AddComponent<platform::RichTextLabel>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->enableWordWrapping = false;
    label->color = platform::Color::white();
    return label;
  }
  // The anchored offset that puts a centred child at a screen rectangle
  // (under the overlay canvas, whose world units are pixels).
  static platform::Vector2 ToOffset(platform::GameObject* parent, int x, int y, int w, int h) {
    platform::Vector3 origin = parent->transform()->position();
    float cx = static_cast<float>(x) + w * 0.5f, cy = static_cast<float>(kHeight) - (static_cast<float>(y) + h * 0.5f);
    return {cx - origin.x, cy - origin.y};
  }

  platform::render::Surface Draw() {
    Frames(1);
    return renderer.Render();
  }

  static bool Near(platform::Color32 a, platform::Color32 b, int tolerance = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
  }
  // Pixels of the rectangle whose colour satisfies pred.
  template <class Pred>
  static int Count(const platform::render::Surface& s, platform::render::PixelRect r, Pred pred) {
    int n = 0;
    for (int y = r.y; y < r.bottom(); ++y)
      for (int x = r.x; x < r.right(); ++x)
        if (pred(s.GetPixel(x, y))) ++n;
    return n;
  }
  static bool IsBlack(platform::Color32 c) { return c.r < 8 && c.g < 8 && c.b < 8; }

  platform::Canvas* canvas = nullptr;
  platform::render::SceneRenderer renderer;
};

}  // namespace rendertest
