// Upright pictures and solid fills are drawn row by row, as runs of pixels
// showing one texel; every other quad per pixel. The two must give the same
// picture: each case is drawn both ways and compared pixel for pixel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Surface.h"

using namespace platform;
using platform::render::PixelRect;
using platform::render::Quad;
using platform::render::Surface;

namespace {

// Opaque, translucent and clear texels, clear columns at both ends (the
// visible span of a row is shorter than the row) and a clear row; one
// translucent texel in `every` (long opaque stretches when it is large).
Surface Source(int w, int h, int every = 5) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t a = (x == 0 || x == w - 1 || y == 2) ? 0 : (x * 7 + y * 3) % every == 0 ? 100 : 255;
      s.SetPixel(x, y, {static_cast<std::uint8_t>(x * 23 % 256), static_cast<std::uint8_t>(y * 41 % 256),
                        static_cast<std::uint8_t>((x + y) * 13 % 256), a});
    }
  return s;
}

// A destination with opaque, translucent and clear regions.
Surface Destination() {
  Surface d(64, 48, {30, 60, 90, 255});
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      if (y > 36) d.SetPixel(x, y, {200, 10, 10, static_cast<std::uint8_t>(x * 4)});
      if (x > 56) d.SetPixel(x, y, {0, 0, 0, 0});
    }
  return d;
}

struct Case {
  std::string name;
  Quad quad;
  Rect uv{0, 0, 1, 1};
  Color tint = Color::white();
  bool solid = false;
  PixelRect clip{0, 0, 64, 48};
  bool raw = false;  // the source as raw RGBA rows, without its cached runs
  bool wide = false;  // a source nearly as wide as the destination (rows blended four pixels at a time)
  bool mostlyOpaque = false;  // the wide source with long opaque stretches
};

TEST(RowPaths, DrawTheSamePictureAsThePerPixelPath) {
  const Surface narrow = Source(13, 9), wideSource = Source(61, 40), opaqueSource = Source(61, 40, 29);
  const Color half{1, 1, 1, 0.5f};
  const Color tinted{0.8f, 0.4f, 0.2f, 1};
  const Color tintedHalf{0.8f, 0.4f, 0.2f, 0.3f};
  const std::vector<Case> cases = {
      {"own size", Quad::FromRect(5, 4, 13, 9)},
      {"own size, fractional position", Quad::FromRect(5.4f, 4.6f, 13, 9)},
      {"own size, alpha", Quad::FromRect(5, 4, 13, 9), {0, 0, 1, 1}, half},
      {"own size, tint", Quad::FromRect(5, 4, 13, 9), {0, 0, 1, 1}, tinted},
      {"own size, tint and alpha", Quad::FromRect(5, 4, 13, 9), {0, 0, 1, 1}, tintedHalf},
      {"scale 2", Quad::FromRect(3, 2, 26, 18)},
      {"scale 3, tint", Quad::FromRect(1, 1, 39, 27), {0, 0, 1, 1}, tinted},
      {"scale 4 over the clear edge", Quad::FromRect(20, 10, 52, 36), {0, 0, 1, 1}, half},
      {"scale 1.5", Quad::FromRect(2.25f, 3.5f, 19.5f, 13.5f)},
      {"scale 5.3, tint and alpha", Quad::FromRect(-7.2f, 1.5f, 68.9f, 47.7f), {0, 0, 1, 1}, tintedHalf},
      {"mirrored, scale 4.3", {{60.5f, 40}, {-55.9f, 0}, {0, -36}}, {0, 0, 1, 1}, tinted},
      {"scale 0.7, alpha", Quad::FromRect(8, 8, 9.1f, 6.3f), {0, 0, 1, 1}, half},
      {"large, tint (by table)", Quad::FromRect(1, 1, 62, 46), {0, 0, 1, 1}, tinted},
      {"stretched in one axis", Quad::FromRect(4, 4, 50, 9), {0, 0, 1, 1}, tinted},
      {"part of the source", Quad::FromRect(10, 10, 14, 8), {0.25f, 0.3f, 0.5f, 0.4f}},
      {"mirrored", {{30, 20}, {-13, 0}, {0, -9}}},
      {"mirrored, scale 2, tint", {{40, 30}, {-26, 0}, {0, -18}}, {0, 0, 1, 1}, tintedHalf},
      {"upside down", {{5, 4}, {13, 0}, {0, 9}}, {0, 0, 1, 1}, tinted},
      {"off the left and top", Quad::FromRect(-6, -5, 26, 18)},
      {"off the right and bottom", Quad::FromRect(50, 40, 26, 18), {0, 0, 1, 1}, tintedHalf},
      {"inside a clip", Quad::FromRect(5, 4, 39, 27), {0, 0, 1, 1}, Color::white(), false, {9, 7, 20, 11}},
      {"raw rows at own size", Quad::FromRect(5, 4, 13, 9), {0, 0, 1, 1}, half, false, {0, 0, 64, 48}, true},
      {"raw rows", Quad::FromRect(5.5f, 4, 26, 18), {0, 0, 1, 1}, tinted, false, {0, 0, 64, 48}, true},
      {"fill", Quad::FromRect(3, 3, 40, 30), {0, 0, 1, 1}, Color(0.1f, 0.7f, 0.3f, 1), true},
      {"fill, alpha", Quad::FromRect(3.5f, 3.2f, 60, 44), {0, 0, 1, 1}, Color(0.1f, 0.7f, 0.3f, 0.45f), true},
      {"fill inside a clip", Quad::FromRect(0, 0, 64, 48), {0, 0, 1, 1}, Color(1, 1, 0, 0.6f), true, {60, 1, 10, 60}},
      {"wide, own size", Quad::FromRect(1, 3, 61, 40), {0, 0, 1, 1}, Color::white(), false, {0, 0, 64, 48}, false, true},
      {"wide, own size, alpha", Quad::FromRect(2, 1, 61, 40), {0, 0, 1, 1}, half, false, {0, 0, 64, 48}, false, true},
      {"wide, tint and alpha", Quad::FromRect(3, 8, 61, 40), {0, 0, 1, 1}, tintedHalf, false, {0, 0, 64, 48}, false,
       true},
      {"wide, large tint (by table)", Quad::FromRect(0, 0, 61, 40), {0, 0, 1, 1}, tinted, false, {0, 0, 64, 48}, false,
       true},
      {"wide raw rows, alpha", Quad::FromRect(3, 5, 61, 40), {0, 0, 1, 1}, half, false, {5, 0, 50, 48}, true, true},
      {"wide, nearly upright, turned one way", {{2, 44}, {58, 0.6f}, {0.3f, -40}}, {0, 0, 1, 1}, tintedHalf, false,
       {0, 0, 64, 48}, false, true},
      {"wide, nearly upright, turned the other way, own size", {{1, 42}, {61, -0.8f}, {-0.2f, -40}}, {0, 0, 1, 1},
       Color::white(), false, {0, 0, 64, 48}, false, true},
      {"wide, black at half alpha (a dimming layer)", Quad::FromRect(2, 3, 61, 40), {0, 0, 1, 1}, Color(0, 0, 0, 0.5f),
       false, {0, 0, 64, 48}, false, true},
      {"black, own size, clipped", Quad::FromRect(5, 4, 13, 9), {0, 0, 1, 1}, Color(0, 0, 0, 0.8f), false, {8, 0, 6, 48}},
      {"wide, scale near one", Quad::FromRect(1.3f, 2, 62.2f, 40.8f), {0, 0, 1, 1}, Color::white(), false,
       {0, 0, 64, 48}, false, true},
      {"wide, a little smaller, tint", Quad::FromRect(0.6f, 1, 59.4f, 40), {0, 0, 1, 1}, tinted, false,
       {0, 0, 64, 48}, false, true},
      {"wide, a little larger, alpha, off the left", Quad::FromRect(-3.3f, 2, 63.8f, 40), {0, 0, 1, 1}, half, false,
       {0, 0, 64, 48}, false, true},
      {"mostly opaque, raw rows, a little larger", Quad::FromRect(1.5f, 3, 62.4f, 40), {0, 0, 1, 1}, Color::white(),
       false, {0, 0, 64, 48}, true, true, true},
      {"mostly opaque, a little smaller, tint and alpha", Quad::FromRect(2, 1, 59.6f, 40.5f), {0, 0, 1, 1},
       tintedHalf, false, {0, 0, 64, 48}, false, true, true},
      {"wide raw rows, a little smaller, mirrored", {{62, 44}, {-59.7f, 0}, {0, -40}}, {0, 0, 1, 1}, Color::white(),
       false, {0, 0, 64, 48}, true, true},
      {"wide, scale 1.5", Quad::FromRect(-4, -3, 91.5f, 60), {0, 0, 1, 1}, tintedHalf, false, {0, 0, 64, 48}, false,
       true},
  };
  // Each blend path this processor has: portable, four pixels at a time,
  // eight at a time.
  using platform::render::BlendPath;
  const BlendPath best = Surface::BestBlendPath();
  for (BlendPath path : {BlendPath::Portable, BlendPath::Sse2, BlendPath::Avx2}) {
    if (!Surface::SetBlendPath(path)) continue;
    SCOPED_TRACE("blend path " + std::to_string(static_cast<int>(path)));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const Surface& source = c.mostlyOpaque ? opaqueSource : c.wide ? wideSource : narrow;
      Surface rows = Destination(), pixels = Destination();
      pixels.SetRowPaths(false);
      for (Surface* target : {&rows, &pixels}) {
        target->SetClip(c.clip);
        if (c.solid) target->FillQuad(c.quad, c.tint);
        else if (c.raw) target->DrawQuad(c.quad, source.data(), source.width(), source.height(), c.uv, c.tint);
        else target->DrawQuad(c.quad, &source, c.uv, c.tint);
      }
      EXPECT_GT(rows.pixelsDrawn(), 0u);
      ASSERT_EQ(rows.pixels(), pixels.pixels());
    }
  }
  Surface::SetBlendPath(best);
}

TEST(RowPaths, BlendPathsFollowTheProcessor) {
  using platform::render::BlendPath;
  const BlendPath best = Surface::BestBlendPath();
  EXPECT_EQ(Surface::blendPath(), best);
  // A path beyond the best is refused and changes nothing.
  if (best != BlendPath::Avx2) {
    EXPECT_FALSE(Surface::SetBlendPath(BlendPath::Avx2));
    EXPECT_EQ(Surface::blendPath(), best);
  }
  EXPECT_TRUE(Surface::SetBlendPath(BlendPath::Portable));
  EXPECT_EQ(Surface::blendPath(), BlendPath::Portable);
  EXPECT_TRUE(Surface::SetBlendPath(best));
}

}  // namespace

// A one-texel picture (the plain white picture every tinted box uses) is
// drawn as a fill of its texel's colour: the same picture as a larger
// picture of that one texel drawn pixel by pixel, for opaque, translucent
// and clear texels under every kind of tint, upright, turned, magnified far
// past the picture and clipped.
TEST(RowPaths, AOneTexelPictureDrawsAsThatTexelOverEveryPixel) {
  const std::vector<Color32> texels = {{255, 255, 255, 255}, {200, 120, 40, 255}, {90, 200, 10, 140}, {5, 6, 7, 0}};
  const std::vector<Color> tints = {Color::white(), Color(0, 0, 0, 0.2f), Color(0.8f, 0.4f, 0.2f, 1),
                                    Color(0.3f, 0.9f, 0.5f, 0.55f)};
  struct Shape {
    std::string name;
    Quad quad;
    PixelRect clip{0, 0, 64, 48};
  };
  const std::vector<Shape> shapes = {
      {"upright", Quad::FromRect(3.4f, 2.6f, 40, 30)},
      {"far larger than the picture", {{-1360, 2320}, {4000, 0}, {0, -4000}}},
      {"turned", {{10, 40}, {30, 12}, {-8, -25}}},
      {"clipped", Quad::FromRect(0, 0, 64, 48), {7, 5, 21, 30}},
  };
  for (const Color32& t : texels)
    for (const Color& tint : tints)
      for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name + ", texel alpha " + std::to_string(t.a) + ", tint alpha " + std::to_string(tint.a));
        const Surface one(1, 1, t), many(3, 3, t);
        Surface drawn = Destination(), expected = Destination();
        expected.SetRowPaths(false);
        drawn.SetClip(shape.clip);
        expected.SetClip(shape.clip);
        drawn.DrawQuad(shape.quad, &one, {0, 0, 1, 1}, tint);
        expected.DrawQuad(shape.quad, &many, {0, 0, 1, 1}, tint);
        ASSERT_EQ(drawn.pixels(), expected.pixels());
      }
}

// Rounded rectangles, discs and rings take the runs of pixels lying well
// inside them (and a ring's hole) whole: the same picture as every pixel's
// coverage found one by one, at whole and part-pixel places, with radii from
// none to the whole shape, clipped, over a picture with translucent parts.
TEST(RowPaths, ShapesTakeTheirInsidesWholeWithTheSamePicture) {
  struct Shape {
    std::string name;
    Rect rect;  // rounded rectangles
    float radius = 0;
    Vector2 centre;  // discs and rings
    float outer = 0, inner = -1;
    PixelRect clip{0, 0, 64, 48};
  };
  const std::vector<Shape> shapes = {
      {"rounded, whole pixels", {4, 3, 50, 36}, 8},
      {"rounded, part pixels", {3.3f, 2.7f, 47.6f, 33.2f}, 6.4f},
      {"rounded, no radius", {5.5f, 4.5f, 40, 30}, 0},
      {"rounded, radius the whole height", {2, 10, 60, 20}, 10},
      {"rounded, thin", {10.2f, 20, 3.6f, 25}, 1},
      {"rounded, corners most of it", {1.3f, 2.2f, 61, 44.4f}, 19.8f},
      {"rounded, small radius", {6.6f, 3.1f, 30, 20}, 1.7f},
      {"rounded, past the picture and clipped", {-10.4f, -6.2f, 90, 70}, 12, {}, 0, -1, {5, 7, 40, 30}},
      {"disc", {}, 0, {30.5f, 24.2f}, 17.3f},
      {"small disc", {}, 0, {10, 10}, 2.6f},
      {"disc over the edge, clipped", {}, 0, {60.3f, 5.1f}, 21, -1, {3, 0, 58, 40}},
      {"ring", {}, 0, {32.4f, 23.6f}, 20.2f, 14.7f},
      {"thin ring", {}, 0, {32, 24}, 12, 10.5f},
      {"ring with a small hole", {}, 0, {31.2f, 25.9f}, 19, 1.2f},
  };
  const Color colors[] = {{0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.7f, 0.9f, 0.45f}};
  for (const Shape& shape : shapes)
    for (const Color& color : colors) {
      SCOPED_TRACE(shape.name + ", alpha " + std::to_string(color.a));
      Surface runs = Destination(), pixels = Destination();
      pixels.SetRowPaths(false);
      for (Surface* target : {&runs, &pixels}) {
        target->SetClip(shape.clip.empty() ? PixelRect{0, 0, 64, 48} : shape.clip);
        if (shape.outer > 0) target->FillRing(shape.centre, shape.outer, shape.inner, color);
        else target->FillRoundedRect(shape.rect, shape.radius, color, Color{0.1f, 0.8f, 0.3f, color.a});
      }
      ASSERT_EQ(runs.pixels(), pixels.pixels());
    }
}
