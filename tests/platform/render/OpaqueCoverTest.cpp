// What an opaque picture is sure to overwrite, and the camera clear that
// skips it: the pixels a cover names must come out the same whatever lay
// below them, and a scene must draw the same picture with the skip and
// without it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/render/RenderFixture.h"

using namespace platform;
using platform::render::PixelRect;
using platform::render::Quad;
using platform::render::Surface;

namespace {

// Opaque everywhere, each texel its own colour; `hole` makes one texel translucent.
Surface Opaque(int w, int h, bool hole = false) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.SetPixel(x, y, {static_cast<std::uint8_t>(x * 29), static_cast<std::uint8_t>(y * 53), 77, 255});
  if (hole) s.SetPixel(w / 2, h / 2, {10, 10, 10, 200});
  return s;
}

TEST(OpaqueCover, CoveredPixelsComeOutTheSameOverAnyBackground) {
  const Surface source = Opaque(13, 9);
  struct Case {
    std::string name;
    Quad quad;
    PixelRect clip{0, 0, 64, 48};
  };
  const std::vector<Case> cases = {
      {"own size", Quad::FromRect(5, 4, 13, 9)},
      {"fractional position", Quad::FromRect(5.4f, 4.6f, 13, 9)},
      {"a little larger, fractional", Quad::FromRect(2.3f, 1.7f, 13.3f, 9.2f)},
      {"scale 2.5", Quad::FromRect(3.5f, 2.5f, 32.5f, 22.5f)},
      {"smaller than the source", Quad::FromRect(10.2f, 11.9f, 6.4f, 4.1f)},
      {"mirrored both ways", {{40.6f, 10.3f}, {-26, 0}, {0, 18}}},
      {"past every edge", Quad::FromRect(-10.5f, -7.25f, 90, 70)},
      {"inside a clip", Quad::FromRect(0.5f, 0.5f, 60, 44), {9, 7, 20, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface a(64, 48, {255, 0, 0, 255}), b(64, 48, {0, 0, 255, 80});
    a.SetClip(c.clip);
    const PixelRect cover = a.OpaqueCover(c.quad, source, {0, 0, 1, 1}, Color::white());
    ASSERT_FALSE(cover.empty());
    EXPECT_EQ(cover, cover.Intersect(c.clip));
    for (Surface* s : {&a, &b}) {
      s->SetClip(c.clip);
      s->DrawQuad(c.quad, &source, {0, 0, 1, 1}, Color::white());
    }
    for (int y = cover.y; y < cover.bottom(); ++y)
      for (int x = cover.x; x < cover.right(); ++x) {
        ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
        ASSERT_EQ(a.GetPixel(x, y).a, 255) << x << "," << y;
      }
  }
}

TEST(OpaqueCover, NothingIsCoveredWhereTheBackgroundCanShow) {
  const Surface source = Opaque(13, 9), holed = Opaque(13, 9, true);
  struct Case {
    std::string name;
    Quad quad;
    const Surface* picture;
    Color tint = Color::white();
  };
  const std::vector<Case> cases = {
      {"a translucent texel", Quad::FromRect(5, 4, 13, 9), &holed},
      {"drawn at less than full alpha", Quad::FromRect(5, 4, 13, 9), &source, Color(1, 1, 1, 0.98f)},
      {"tinted", Quad::FromRect(5, 4, 13, 9), &source, Color(1, 0.5f, 1, 1)},
      {"turned", {{5, 20}, {13, 1}, {-0.5f, -9}}, &source},
      {"thinner than a pixel", Quad::FromRect(5, 4, 0.8f, 9), &source},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s(64, 48);
    EXPECT_TRUE(s.OpaqueCover(c.quad, *c.picture, {0, 0, 1, 1}, c.tint).empty());
  }
}

// A panel with soft corners (translucent round its edge, opaque inside).
Surface Panel(int w, int h) {
  Surface s(w, h);
  s.FillRoundedRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, 4.5f, Color{0.9f, 0.6f, 0.2f, 1},
                    Color{0.3f, 0.2f, 0.7f, 1});
  return s;
}

TEST(OpaqueInside, CoveredPixelsComeOutTheSameOverAnyBackground) {
  const Surface panel = Panel(21, 15), opaque = Opaque(13, 9);
  struct Case {
    std::string name;
    const Surface* picture;
    Quad quad;
    Rect uv{0, 0, 1, 1};
    Color tint = Color::white();
    PixelRect clip{0, 0, 64, 48};
  };
  const std::vector<Case> cases = {
      {"own size", &panel, Quad::FromRect(5, 4, 21, 15)},
      {"fractional position", &panel, Quad::FromRect(5.4f, 4.6f, 21, 15)},
      {"near its own size", &panel, Quad::FromRect(2.3f, 1.7f, 21.9f, 15.2f)},
      {"scale 2.5", &panel, Quad::FromRect(3.5f, 2.5f, 52.5f, 37.5f)},
      {"smaller than the source", &panel, Quad::FromRect(10.2f, 11.9f, 13.4f, 9.1f)},
      {"mirrored both ways", &panel, {{50.6f, 10.3f}, {-40, 0}, {0, 30}}},
      {"tinted at full alpha", &panel, Quad::FromRect(3.25f, 2.75f, 44, 31), {0, 0, 1, 1}, Color(0.2f, 0.9f, 0.5f, 1)},
      {"tinted black", &panel, Quad::FromRect(5, 4, 21, 15), {0, 0, 1, 1}, Color(0, 0, 0, 1)},
      {"part of it", &panel, Quad::FromRect(4.5f, 3.5f, 30, 20), {0.25f, 0.1f, 0.5f, 0.6f}},
      {"inside a clip", &panel, Quad::FromRect(0.5f, 0.5f, 60, 44), {0, 0, 1, 1}, Color::white(), {9, 7, 20, 11}},
      {"opaque all over, past every edge", &opaque, Quad::FromRect(-10.5f, -7.25f, 90, 70)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface a(64, 48, {255, 0, 0, 255}), b(64, 48, {0, 0, 255, 80});
    a.SetClip(c.clip);
    const PixelRect cover = a.OpaqueInside(c.quad, *c.picture, c.uv, c.tint);
    ASSERT_FALSE(cover.empty());
    EXPECT_EQ(cover, cover.Intersect(c.clip));
    for (Surface* s : {&a, &b})
      for (bool rows : {true, false}) {
        s->SetRowPaths(rows);
        s->SetClip(c.clip);
        s->DrawQuad(c.quad, c.picture, c.uv, c.tint);
      }
    for (int y = cover.y; y < cover.bottom(); ++y)
      for (int x = cover.x; x < cover.right(); ++x) {
        ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
        ASSERT_EQ(a.GetPixel(x, y).a, 255) << x << "," << y;
      }
  }
  // Nothing where what is below can show.
  Surface s(64, 48);
  EXPECT_TRUE(s.OpaqueInside(Quad::FromRect(5, 4, 21, 15), panel, {0, 0, 1, 1}, Color(1, 1, 1, 0.98f)).empty());
  EXPECT_TRUE(s.OpaqueInside({{5, 20}, {21, 1}, {-0.5f, -15}}, panel, {0, 0, 1, 1}, Color::white()).empty());
  EXPECT_TRUE(s.OpaqueInside(Quad::FromRect(5, 4, 21, 15), Surface(8, 8, {9, 9, 9, 254}), {0, 0, 1, 1},
                             Color::white())
                  .empty());
}

// A hole leaves its pixels alone and every other pixel as without it, for
// pictures at any scale, turned, tinted or solid, on every drawing path.
TEST(SurfaceHole, PixelsOutsideTheHoleComeOutAsWithoutIt) {
  const Surface panel = Panel(21, 15), opaque = Opaque(13, 9, true);
  struct Case {
    std::string name;
    const Surface* picture;  // none: a solid fill
    Quad quad;
    Color tint = Color::white();
  };
  const std::vector<Case> cases = {
      {"own size", &opaque, Quad::FromRect(3, 2, 13, 9)},
      {"scaled, fractional", &panel, Quad::FromRect(1.3f, 2.7f, 57.9f, 40.2f)},
      {"near its own size", &panel, Quad::FromRect(2.6f, 1.1f, 22.7f, 15.4f)},
      {"smaller than the source", &opaque, Quad::FromRect(4.2f, 3.9f, 9.4f, 6.1f)},
      {"turned, tinted", &panel, {{5, 40}, {50, 6}, {-4, -35}}, Color(0.4f, 1, 0.7f, 0.8f)},
      {"solid, translucent", nullptr, Quad::FromRect(0.4f, 0.6f, 63, 47), Color(0.1f, 0.2f, 0.9f, 0.6f)},
  };
  const PixelRect hole{17, 9, 23, 14};
  for (const Case& c : cases)
    for (bool rows : {true, false}) {
      SCOPED_TRACE(c.name + (rows ? " (rows)" : " (pixels)"));
      Surface plain(64, 48, {30, 60, 90, 255}), holed = plain;
      for (Surface* s : {&plain, &holed}) {
        s->SetRowPaths(rows);
        if (s == &holed) s->SetHole(hole);
        if (c.picture) s->DrawQuad(c.quad, c.picture, {0, 0, 1, 1}, c.tint);
        else s->FillQuad(c.quad, c.tint);
      }
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
          const bool in = x >= hole.x && x < hole.right() && y >= hole.y && y < hole.bottom();
          const Color32 below{30, 60, 90, 255};
          ASSERT_EQ(holed.GetPixel(x, y), in ? below : plain.GetPixel(x, y)) << x << "," << y;
        }
    }
}

class CoveredClearTest : public rendertest::RenderTest {};

// A popup over a busy view: a dimming layer, an opaque panel with soft
// corners over most of the screen, and what lies on the panel. Drawn in
// bands, the view under the panel is left out; the picture is the one
// drawing every part gives, and much less is drawn.
TEST_F(CoveredClearTest, DrawsUnderAnOpaquePanelAreLeftOutWithTheSamePicture) {
  GameObject* root = canvas->gameObject();
  Box(root, "Back", 0, 0, kWidth, kHeight, Color::white(), "table_felt");
  for (int i = 0; i < 6; ++i) Box(root, "Card", 3 + i * 12, 20 + i, 10, 14, Color::white(), "card_" + std::to_string(i + 1));
  Label(root, {0, 10}, {70, 12}, "under the popup", 9);
  Box(root, "Dim", 0, 0, kWidth, kHeight, Color{0, 0, 0, 0.5f});
  Image* panel = Box(root, "Panel", 6, 4, 68, 50, Color::white(), "popup_bg");
  Box(root, "Button", 30, 40, 20, 8, Color::white(), "btn_ok");
  Label(root, {0, 0}, {60, 12}, "on the popup", 9);
  for (Color tint : {Color::white(), Color{1, 1, 1, 0.9f}}) {
    SCOPED_TRACE(tint.a);
    panel->color = tint;
    Frames(1);
    renderer.skipCovered = false;
    Surface whole = renderer.Render();
    for (int rows : {1, 7, 48}) {
      SCOPED_TRACE(rows);
      renderer.bandRows = rows;
      renderer.skipCovered = true;
      Surface skipped = renderer.Render();
      ASSERT_EQ(whole.pixels(), skipped.pixels());
      if (tint.a == 1) {
        EXPECT_LT(skipped.pixelsDrawn() * 3, whole.pixelsDrawn() * 2) << "the covered pixels were drawn";
      }
    }
  }
}

// A camera's clear under a picture that fills most of its view: drawn with
// the covered part skipped and without, the picture is the same.
TEST_F(CoveredClearTest, ACameraClearUnderAnOpaqueBackgroundDrawsTheSamePicture) {
  auto* camObject = GameObject::Create("Camera");
  camObject->transform()->SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = 3;  // 10 pixels a unit on the 80 × 60 screen
  cam->backgroundColor = Color{0.2f, 0.3f, 0.6f, 1};
  auto sprite = [](const std::string& name, Vector3 at, Vector3 scale, Color color, int order) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = "white";
    sr->color = color;
    sr->sortingOrder = order;
    return sr;
  };
  // The background, off centre by a fraction of a pixel, the clear showing around it.
  SpriteRenderer* background = sprite("Background", {0.137f, -0.261f, 0}, {6.83f, 4.71f, 1}, Color::white(), 0);
  sprite("Dim", {0, 0, 0}, {8, 6, 1}, Color{0, 0, 0, 0.4f}, 1);
  sprite("Front", {1.03f, 0.55f, 0}, {2.2f, 1.4f, 1}, Color::green(), 2);

  for (Color tint : {Color::white(), Color{1, 1, 1, 0.7f}}) {
    background->color = tint;
    renderer.skipCovered = false;
    const Surface whole = Draw();
    renderer.skipCovered = true;
    const Surface skipped = Draw();
    ASSERT_EQ(whole.pixels(), skipped.pixels());
    // The clear shows at the corner, dimmed; the background in the middle, dimmed.
    EXPECT_TRUE(Near(skipped.GetPixel(1, 1), {31, 46, 92, 255}));
    EXPECT_GT(skipped.GetPixel(20, 30).r, 100);
  }
}

}  // namespace
