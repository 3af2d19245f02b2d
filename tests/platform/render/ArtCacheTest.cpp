// The drawn pictures the art keeps: a few frames' worth, never one the
// screen showed in this frame or the one before; a name whose size changes
// frame after frame is shown from a picture near its size instead of one
// drawn per size, and drawn at its size once that holds; a scene replaced
// takes its pictures with it, and their memory leaves the process.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/render/Art.h"
#include "tests/support/EngineFixture.h"

using platform::LoadSceneMode;
using platform::Scene;
using platform::SceneManager;
using platform::SceneRegistry;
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

// A scene that replaces the last takes its pictures with it as soon as the
// next screen is drawn: what the new scene's first frame shows stays (not
// drawn again), the rest goes at the frame after, whatever the bound; a
// scene added beside the loaded one leaves the pictures where they are.
TEST_F(ArtCache, ASceneReplacedTakesItsPicturesWithIt) {
  SceneRegistry::Register("Table", [](Scene&) {});
  SceneRegistry::Register("Lobby", [](Scene&) {});
  SceneRegistry::Register("Notice", [](Scene&) {});
  SceneManager::LoadSceneImmediate("Table");
  using Shown = std::vector<std::pair<std::string, int>>;  // names and widths, 200 pixels high
  const Shown table = {{"table_felt", 1280}, {"btn_chat", 120}, {"popup_result", 600}};
  const Shown lobby = {{"bg_lobby", 1280}, {"btn_chat", 120}};
  Shown tableNow = table;
  // The client's order: a frame's step (a load completes at its end), then
  // its drawing, of the scene loaded now.
  auto frame = [&] {
    Frames(1);
    const bool inLobby = SceneManager::GetActiveScene()->name() == "Lobby";
    for (const auto& [name, w] : inLobby ? lobby : tableNow) Art::Get(name, w, 200);
    return inLobby;
  };
  for (int i = 0; i < 3; ++i) frame();
  const Surface* chat = Art::Get("btn_chat", 120, 200);
  SceneManager::LoadScene("Notice", LoadSceneMode::Additive);
  for (int i = 0; i < 3; ++i) frame();
  tableNow = {{"btn_chat", 120}};
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(Art::drawnCount(), 3u) << "a scene added beside the table leaves its pictures";
  const std::uint64_t drawn = Art::drawings();
  tableNow = table;
  SceneManager::LoadScene("Lobby");
  for (int i = 0; i < 10 && !frame(); ++i) {
  }
  ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
  EXPECT_EQ(Art::drawnCount(), 4u) << "the lobby's first frame";
  frame();
  EXPECT_EQ(Art::drawnCount(), 2u);
  EXPECT_EQ(Art::drawnBytes(), (1280u + 120u) * 200u * 4u);
  EXPECT_EQ(Art::Get("btn_chat", 120, 200), chat);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(Art::drawings(), drawn + 1) << "only the lobby's own picture was drawn";
}

// The resident memory is read where the process's allocator is glibc's (a
// sanitizer's keeps freed blocks in quarantine).
#if defined(__SANITIZE_ADDRESS__)
#define ART_CACHE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ART_CACHE_SANITIZED 1
#endif
#endif
#if defined(__GLIBC__) && !defined(ART_CACHE_SANITIZED)
long ResidentKb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The memory of pictures let go leaves the process, a screen at a time, not
// only once many screens have gone: large pictures (after one as large as
// the screen has gone before them) and small ones.
TEST_F(ArtCache, PicturesLetGoLeaveTheResidentMemory) {
  auto letGo = [](const std::string& prefix, int count, int w, int h) {
    const long before = ResidentKb();
    for (int i = 0; i < count; ++i) Art::Get(prefix + std::to_string(i), w, h);
    const long shown = ResidentKb();
    // Other pictures shown for two seconds: these go.
    for (int frame = 0; frame < 120; ++frame) {
      Frames(1);
      Art::Get("lobby_panel", 40, 30);
    }
    return std::pair{shown - before, shown - ResidentKb()};
  };
  letGo("bg_screen_", 1, 1280, 720);
  const long large = 20 * 300 * 250 * 4 / 1024, small = 200 * 100 * 80 * 4 / 1024;
  const auto [largeGrown, largeFell] = letGo("popup_panel_", 20, 300, 250);
  EXPECT_GE(largeGrown, large * 3 / 4);
  EXPECT_GE(largeFell, large * 3 / 4) << "of " << largeGrown << " KB grown";
  // Small ones go back once they add up to a few megabytes.
  const auto [smallGrown, smallFell] = letGo("btn_small_", 200, 100, 80);
  EXPECT_GE(smallGrown, small * 3 / 4);
  EXPECT_GE(smallFell, small / 2) << "of " << smallGrown << " KB grown";
}
#endif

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
