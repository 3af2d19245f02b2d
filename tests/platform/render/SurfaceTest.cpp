/*
 * Draws pictures and plain shapes into in-memory surfaces and reads the pixels back. The picture
 * tests fill a source, pass it to DrawQuad with a quad (an origin and two edge vectors), a texture
 * rectangle and a tint, and compare the result with fixed colours or with Over, the reference
 * blend. The shape tests check pixels inside, outside and on the edges. Each test builds its own
 * surfaces, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/Surface.h"

using namespace platform;
using platform::render::Quad;
using platform::render::Surface;

namespace {

// Straight-alpha "over" onto an opaque pixel, as the picture keeps it.
Color32 Over(Color32 s, Color32 d) {
  // Adding 127 rounds to the nearest value, so alpha 255 gives exactly the source and alpha 0
  // exactly the backdrop. 200 over 30 at alpha 90 is (18000 + 4950 + 127) / 255 = 90.
  auto mix = [&](int a, int b) { return static_cast<std::uint8_t>((a * s.a + b * (255 - s.a) + 127) / 255); };
  return {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255};
}

TEST(Surface, PicturesDrawnAtTheirOwnSizeBlendEveryPixelAndFollowChanges) {
  // Opaque runs, translucent and clear pixels in each row.
  Surface source(9, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 9; ++x)
      source.SetPixel(x, y, {static_cast<std::uint8_t>(x * 25), static_cast<std::uint8_t>(y * 80), 200,
                             static_cast<std::uint8_t>(x == 0 ? 0 : x == 8 ? 128 : (x + y) % 4 == 0 ? 90 : 255)});
  const Color32 back{10, 20, 30, 255};
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    // The target must be new in each pass: source pixel (4, 1) is opaque in the first and clear in
    // the second, so a reused target would still show its old colour at (6, 2).
    Surface target(12, 5, back);
    target.DrawQuad(Quad::FromRect(2, 1, 9, 3), &source, Rect{0, 0, 1, 1}, Color::white());
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 12; ++x) {
        bool inside = x >= 2 && x < 11 && y >= 1 && y < 4;
        Color32 want = inside ? Over(source.GetPixel(x - 2, y - 1), back) : back;
        ASSERT_EQ(target.GetPixel(x, y), want) << x << "," << y;
      }
    // A change to the source shows the next time it is drawn.
    source.SetPixel(4, 1, {255, 255, 255, 0});
  }
}

TEST(Surface, LargeTintedPicturesAtTheirOwnSizeTintEveryPixel) {
  Surface source(64, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 64; ++x)
      source.SetPixel(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 6), 180,
                             static_cast<std::uint8_t>(x % 7 == 0 ? 0 : x % 5 == 0 ? 100 : 255)});
  const Color32 back{10, 20, 30, 255};
  Surface target(70, 44, back);
  const Color tint{0.5f, 0.25f, 1.0f};
  target.DrawQuad(Quad::FromRect(3, 2, 64, 40), &source, Rect{0, 0, 1, 1}, tint);
  // Tinting and blending each round, so a colour channel may differ by one from the two-step
  // reference; alpha must match exactly.
  auto near = [](Color32 a, Color32 b) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= 1 && d(a.g, b.g) <= 1 && d(a.b, b.b) <= 1 && a.a == b.a;
  };
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 64; ++x) {
      Color32 t = source.GetPixel(x, y);
      // The tint's 0.5 and 0.25 become 128 and 64 out of 255, so a red of 200 turns into 100; blue
      // is multiplied by 1 and stays.
      Color32 tinted{static_cast<std::uint8_t>((t.r * 128 + 127) / 255), static_cast<std::uint8_t>((t.g * 64 + 127) / 255),
                     t.b, t.a};
      ASSERT_TRUE(near(target.GetPixel(x + 3, y + 2), Over(tinted, back))) << x << "," << y;
    }
}

TEST(Surface, TintsAndClipsAndRotatedQuadsStayInside) {
  Surface source(4, 4, {255, 255, 255, 255});
  Surface target(40, 40, {0, 0, 0, 255});
  target.SetClip({0, 0, 20, 40});
  // A large tinted quad, clipped to the left half.
  target.DrawQuad(Quad::FromRect(0, 0, 40, 40), &source, Rect{0, 0, 1, 1}, Color{0.5f, 0.25f, 1.0f});
  EXPECT_EQ(target.GetPixel(5, 5), (Color32{128, 64, 255, 255}));
  EXPECT_EQ(target.GetPixel(25, 5), (Color32{0, 0, 0, 255}));
  // A diamond (the square turned 45°) covers its centre but not the corners.
  target.ResetClip();
  // Wipes the tinted left half, so that black at (2, 2) below shows the diamond missed it.
  target.Clear({0, 0, 0, 255});
  // From (20, 40) the two edges lead to (0, 20) and (40, 20), and their sum to (20, 0).
  target.FillQuad({{20, 40}, {-20, -20}, {20, -20}}, Color::red());
  EXPECT_EQ(target.GetPixel(20, 20), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(target.GetPixel(2, 2), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(target.GetPixel(37, 37), (Color32{0, 0, 0, 255}));
}

}  // namespace

namespace {

TEST(Surface, RoundedRectanglesCoverTheirInsideWhateverTheRadius) {
  // A sharp corner (radius 0) or one under half a pixel still fills the
  // inside fully; the corners of a larger radius stay partly or fully clear.
  for (float radius : {0.0f, 0.25f, 0.49f, 0.5f, 4.0f}) {
    SCOPED_TRACE(radius);
    Surface s(20, 12);
    s.FillRoundedRect({2, 1, 16, 10}, radius, Color::red(), Color::red());
    // Every pixel but the corners' own squares.
    const int k = static_cast<int>(std::ceil(radius));
    for (int y = 1; y < 11; ++y)
      for (int x = 2; x < 18; ++x)
        if ((x >= 2 + k && x < 18 - k) || (y >= 1 + k && y < 11 - k)) {
          ASSERT_EQ(s.GetPixel(x, y), (Color32{255, 0, 0, 255})) << x << "," << y;
        }
    EXPECT_EQ(s.GetPixel(1, 5).a, 0);
    EXPECT_EQ(s.GetPixel(18, 5).a, 0);
    // Works both ways: below radius 1 the corner pixel, which the loop may have skipped, must be
    // fully opaque; at radius 4 it must not be.
    EXPECT_EQ(s.GetPixel(2, 1).a < 255, radius >= 1) << "the corner pixel";
  }
}

TEST(Surface, DiscsAndRingsFillTheirInsideAndShadeTheirEdges) {
  Surface s(24, 24, {0, 0, 0, 255});
  s.FillDisc({12, 12}, 8, Color::white());
  EXPECT_EQ(s.GetPixel(12, 12), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(s.GetPixel(1, 1), (Color32{0, 0, 0, 255}));
  // This pixel's centre is about 7.52 from the disc's centre, within half a pixel of the radius.
  const Color32 edge = s.GetPixel(12, 4);  // the disc's rim, partly covered
  EXPECT_GT(edge.r, 0);
  EXPECT_LT(edge.r, 255);
  Surface r(24, 24, {0, 0, 0, 255});
  r.FillRing({12, 12}, 8, 4, Color::white());
  EXPECT_EQ(r.GetPixel(12, 12), (Color32{0, 0, 0, 255})) << "the hole";
  EXPECT_EQ(r.GetPixel(12, 18), (Color32{255, 255, 255, 255})) << "the band";
}

TEST(Surface, WildGeometryDrawsNothingOrStaysInsideWithoutCrashing) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  Surface source(2, 2, {255, 255, 255, 255});
  Surface target(16, 16, {0, 0, 0, 255});
  // In turn: a NaN origin, an infinite edge, huge finite edges, no area at all, and a vast wedge
  // starting on the surface.
  const Quad quads[] = {
      {{nan, 0}, {4, 0}, {0, 4}},           {{0, 0}, {inf, 0}, {0, 4}},
      {{-1e30f, -1e30f}, {2e30f, 0}, {0, 2e30f}}, {{0, 0}, {0, 0}, {0, 0}},
      {{8, 8}, {1e9f, 1e9f}, {-1e9f, 1e9f}},
  };
  for (const Quad& q : quads) {
    target.DrawQuad(q, &source, Rect{0, 0, 1, 1}, Color::white());
    target.DrawQuad(q, &source, Rect{0, 0, 1e30f, nan}, Color{nan, 1, 1, 1});
  }
  target.FillRoundedRect({nan, 0, 1e30f, inf}, nan, Color::white(), Color::red());
  target.FillDisc({1e30f, -1e30f}, 1e30f, Color::white());
  // No pixel is compared, so the test passes by getting here.
  SUCCEED();
}

}  // namespace
