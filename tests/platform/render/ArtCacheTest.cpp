// The drawn pictures the art keeps: a few frames' worth, never one the
// screen showed in this frame or the one before; a name whose size changes
// frame after frame is shown from a picture near its size instead of one
// drawn per size, and drawn at its size once that holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Art.h"
#include "tests/support/EngineFixture.h"

using platform::render::Art;
using platform::render::Surface;

namespace {

class ArtCache : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Art::ResetForTests();
  }
  void TearDown() override {
    Art::ResetForTests();
    EngineTest::TearDown();
  }
  // The picture a fresh cache draws for the name at that size.
  static std::vector<std::uint8_t> Fresh(const std::string& name, int w, int h) {
    Art::ResetForTests();
    const Surface* s = Art::Get(name, w, h);
    return s ? s->pixels() : std::vector<std::uint8_t>{};
  }
};

// A panel scaling in over two seconds (the jackpot's show), then held: each
// frame shows a picture within twice its size, few are drawn, the cache stays
// within its bound, and the held size is drawn at that size, as a still
// picture of it is.
TEST_F(ArtCache, AnAnimationsChangingSizeNeitherFillsTheCacheNorDrawsEachSize) {
  const std::string name = "popup_jackpot_panel";
  int w = 0, h = 0;
  for (int frame = 0; frame < 120; ++frame) {
    w = 12 + frame * 9, h = 8 + frame * 5;
    const Surface* s = Art::Get(name, w, h);
    ASSERT_NE(s, nullptr);
    EXPECT_LE(s->width(), 2 * w) << "frame " << frame;
    EXPECT_GE(2 * s->width(), w) << "frame " << frame;
    EXPECT_LE(s->height(), 2 * h) << "frame " << frame;
    EXPECT_GE(2 * s->height(), h) << "frame " << frame;
    EXPECT_LE(Art::drawnBytes(), Art::kKeptBytes) << "frame " << frame;
    Frames(1);
  }
  // Growing 90 times over: about one picture per doubling, not one per frame.
  EXPECT_LE(Art::drawings(), 12u);
  const std::uint64_t drawnWhileGrowing = Art::drawings();
  // Held: the next frame draws it at its size, and later frames keep it.
  const Surface* held = Art::Get(name, w, h);
  Frames(1);
  held = Art::Get(name, w, h);
  ASSERT_EQ(held->width(), w);
  ASSERT_EQ(held->height(), h);
  Frames(1);
  EXPECT_EQ(Art::Get(name, w, h), held);
  EXPECT_EQ(Art::drawings(), drawnWhileGrowing + 1);
  const std::vector<std::uint8_t> shown = held->pixels();
  EXPECT_EQ(shown, Fresh(name, w, h));
}

// What is not animated is drawn at the size asked for, in the frame it is
// asked: a name shown at one size for frames and then at another, a name
// first shown at several sizes in one frame, a name asked again after frames
// without it.
TEST_F(ArtCache, APictureShownAtASizeItKeepsIsDrawnAtThatSize) {
  struct Ask {
    int frame, w, h;
  };
  const std::vector<Ask> asks = {{0, 100, 40}, {1, 100, 40}, {2, 100, 40}, {3, 120, 40}, {3, 60, 30},
                                 {3, 61, 30},  {6, 90, 44},  {8, 91, 44}};
  int frame = 0;
  for (const Ask& a : asks) {
    for (; frame < a.frame; ++frame) Frames(1);
    const Surface* s = Art::Get("btn_confirm", a.w, a.h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width(), a.w) << "frame " << a.frame;
    EXPECT_EQ(s->height(), a.h) << "frame " << a.frame;
  }
}

// A screen whose pictures together pass the bound keeps them all from frame
// to frame (none is drawn again); once they are no longer shown, the cache
// falls back within its bound as other pictures come, and then to what
// frames still show.
TEST_F(ArtCache, AScreenLargerThanTheBoundIsKeptWhileShown) {
  std::vector<std::string> names;
  for (int i = 0; i < 8; ++i) names.push_back("table_background_" + std::to_string(i));
  std::set<const Surface*> first;
  for (int frame = 0; frame < 3; ++frame) {
    for (const std::string& n : names) {
      const Surface* s = Art::Get(n, 1280, 720);
      if (frame == 0) first.insert(s);
      else EXPECT_TRUE(first.count(s)) << n << " drawn again in frame " << frame;
    }
    Frames(1);
  }
  EXPECT_EQ(Art::drawings(), names.size());
  EXPECT_GT(Art::drawnBytes(), Art::kKeptBytes);
  Frames(2);
  for (int i = 0; i < 4; ++i) Art::Get("lobby_panel_" + std::to_string(i), 300, 200);
  EXPECT_LE(Art::drawnBytes(), Art::kKeptBytes);
  // A screen left behind goes within seconds, though the next one needs far
  // less than the bound: only what is shown stays.
  for (int frame = 0; frame < 180; ++frame) {
    Art::Get("lobby_panel_0", 300, 200);
    Frames(1);
  }
  Art::Get("lobby_panel_0", 300, 200);
  EXPECT_EQ(Art::drawnCount(), 1u);
  EXPECT_EQ(Art::drawnBytes(), 300u * 200u * 4u);
}

}  // namespace

namespace {

// Large pictures of shapes are drawn in bands of rows on the band workers:
// the same picture as drawn on one thread, for every look drawn so, at the
// screen's size and at odd sizes whose last band is short.
TEST_F(ArtCache, PicturesDrawnInBandsAreThePicturesDrawnWhole) {
  // A table, a panel, a button, a plain named box, a bar, a bone's mark, a
  // glow, a marker, a ring, a frame and a title.
  const std::vector<std::string> names = {"table_felt",     "popup_bg",      "btn_confirm",       "fade",
                                          "gauge_fill",     "domino_select", "jackpot_result_over", "gin_timer_top",
                                          "score_ring",     "card_frame",    "_bet_animal_dragon"};
  for (const std::string& name : names)
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {641, 397}, {333, 250}}) {
      SCOPED_TRACE(name + " " + std::to_string(w) + "x" + std::to_string(h));
      Art::ResetForTests();
      Art::bandedDrawing = true;
      const std::vector<std::uint8_t> banded = Art::Get(name, w, h)->pixels();
      Art::ResetForTests();
      Art::bandedDrawing = false;
      const std::vector<std::uint8_t> whole = Art::Get(name, w, h)->pixels();
      Art::bandedDrawing = true;
      ASSERT_EQ(banded, whole);
    }
}

}  // namespace
