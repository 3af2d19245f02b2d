// Stand-in pictures that carry a name a player must read: the table of looks
// writes a place's name across its picture at every size a place is shown,
// and a red digit set draws red.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/Art.h"
#include "platform/render/Fonts.h"
#include "tests/platform/render/RenderFixture.h"

using platform::render::Art;
using platform::render::ArtKind;
using platform::render::Surface;

namespace {

struct Ink {
  int pixels = 0;
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// The white letters drawn on a picture and their extent.
template <typename Pred>
Ink InkOf(const Surface& s, Pred isInk) {
  Ink ink;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (isInk(s.GetPixel(x, y))) {
        ++ink.pixels;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

bool White(platform::Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }

class TitleLookTest : public rendertest::RenderTest {};

// The sizes at which the dice table shows its places, in pixels: a big single
// place, a thin pair row, a short pair row and a tall pair place at a side.
TEST_F(TitleLookTest, APlacesNameReadsWholeAcrossItsPictureAtEverySize) {
  if (!platform::render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  struct Case {
    const char* sprite;
    int width, height;
  };
  const Case cases[] = {
      {"_BET_ANIMAL_GE", 196, 53},      {"_BET_ANIMAL_GE_MUL", 178, 18}, {"_BET_ANIMAL_MUL_BAK", 151, 18},
      {"_BET_ANIMAL_BAK_DAK", 53, 64},  {"_BET_ANIMAL_HO_SAE", 53, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    EXPECT_EQ(Art::KindOf(c.sprite), ArtKind::Title);
    const Surface* art = Art::Get(c.sprite, c.width, c.height);
    ASSERT_NE(art, nullptr);
    const Ink ink = InkOf(*art, White);
    ASSERT_GT(ink.pixels, 20) << "the name is written";
    // Letters of a readable size, not cut by the picture's edges.
    EXPECT_GE(ink.bottom - ink.top + 1, 8);
    EXPECT_GT(ink.left, 0);
    EXPECT_LT(ink.right, c.width - 1);
    EXPECT_GT(ink.top, 0);
    EXPECT_LT(ink.bottom, c.height - 1);
  }
  // The pair's two animals, not the place's enum prefix: a single animal's
  // name is narrower than a pair's.
  const Ink one = InkOf(*Art::Get("_BET_ANIMAL_GE", 196, 53), White);
  const Ink two = InkOf(*Art::Get("_BET_ANIMAL_GE_SAE", 196, 53), White);
  EXPECT_LT(one.right - one.left, (two.right - two.left) * 2 / 3);
}

TEST_F(TitleLookTest, ARedDigitSetDrawsRedAndTheUsualSetDoesNot) {
  if (!platform::render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  const auto red = [](platform::Color32 c) { return c.r > 200 && c.g < 110 && c.b < 110; };
  EXPECT_GT(InkOf(*Art::Get("hl_num_red_0", 40, 64), red).pixels, 40);
  EXPECT_EQ(InkOf(*Art::Get("hl_num_0", 40, 64), red).pixels, 0);
  EXPECT_EQ(Art::DigitOf("hl_num_red_0"), "0");
}

}  // namespace
