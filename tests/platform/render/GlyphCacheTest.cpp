// The rendered glyphs the fonts keep: those frames use stay where they are;
// those no frame has used for a second go, such as the glyph per size a text
// scaled in leaves behind, and come back the same if asked again.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/Fonts.h"
#include "tests/support/EngineFixture.h"

using platform::render::FontFace;
using platform::render::Fonts;
using platform::render::Glyph;

namespace {

class GlyphCache : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fonts::ResetForTests();
  }
  void TearDown() override {
    Fonts::ResetForTests();
    EngineTest::TearDown();
  }
  static std::size_t BytesOf(const Glyph* g) {
    return static_cast<std::size_t>(g->bitmap.width()) * static_cast<std::size_t>(g->bitmap.height()) * 4;
  }
};

TEST_F(GlyphCache, GlyphsNoFrameUsesGoAndThoseInUseStay) {
  Fonts& fonts = Fonts::Instance();
  if (!fonts.available()) GTEST_SKIP() << "no font on this machine";
  const Glyph* label = fonts.GetGlyph(U'A', 24, FontFace::Regular);
  ASSERT_NE(label, nullptr);
  const std::vector<std::uint8_t> large = fonts.GetGlyph(U'W', 300, FontFace::Bold)->bitmap.pixels();
  // A label shown every frame beside a title scaled in over two seconds.
  for (int frame = 0; frame < 120; ++frame) {
    ASSERT_EQ(fonts.GetGlyph(U'A', 24, FontFace::Regular), label);
    fonts.GetGlyph(U'W', 60 + frame * 2, FontFace::Bold);
    Frames(1);
  }
  EXPECT_GT(fonts.glyphBytes(), 4u * BytesOf(label) + (1u << 20));
  // The title is gone; the label stays.
  for (int frame = 0; frame < 120; ++frame) {
    ASSERT_EQ(fonts.GetGlyph(U'A', 24, FontFace::Regular), label);
    Frames(1);
  }
  EXPECT_EQ(fonts.glyphCount(), 1u);
  EXPECT_EQ(fonts.glyphBytes(), BytesOf(label));
  EXPECT_EQ(fonts.GetGlyph(U'W', 300, FontFace::Bold)->bitmap.pixels(), large);
}

}  // namespace
