/*
 * Checks rich text from markup to measured lines: parsing into glyphs, links and plain text, then
 * layout, wrapping and hit testing on labels. Metrics are predictable here: a character is half
 * its font size wide, a sprite is a full font size wide, and a line is as high as its largest
 * glyph. Labels cache their parse, which a global parse counter makes visible, so those tests
 * compare counts before and after a change. The last test covers text from other players, which
 * must appear literally inside the caller's own markup.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/Layout.h"
#include <functional>
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

class RichTextTest : public uitest::UiTest {
 protected:
  // Puts a label in a new canvas, centred and 100 high. At the default size of 20 each character
  // is 10 wide, which the expected widths below rely on.
  RichTextLabel* MakeLabel(float width, const std::string& text, float size = 20) {
    auto* canvas = MakeCanvas();
    auto* rt = MakeRect(canvas->gameObject(), "Label", {}, {width, 100});
    auto* label = rt->gameObject()->AddComponent<RichTextLabel>();
    label->fontSize = size;
    label->text = text;
    return label;
  }
};

ParsedRichText Parse(std::string_view text) { return ParseRichText(text, 20, Color::white()); }

}  // namespace

TEST(RichTextParse, TagsSetColourSizeStrikeLinksAndSprites) {
  auto p = Parse("a<color=#FF0000>b<color=#00FF0080>c</color>d</color><size=40>e</size><s>f</s><br>g");
  EXPECT_EQ(p.plainText, "abcdef\ng");
  // Seven letters plus the line break, which is a glyph of its own.
  ASSERT_EQ(p.glyphs.size(), 8u);
  EXPECT_EQ(p.glyphs[0].color, Color::white());
  EXPECT_EQ(static_cast<Color32>(p.glyphs[1].color), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(static_cast<Color32>(p.glyphs[2].color), (Color32{0, 255, 0, 128}));
  EXPECT_EQ(static_cast<Color32>(p.glyphs[3].color), (Color32{255, 0, 0, 255}));  // back to the outer colour
  EXPECT_EQ(p.glyphs[4].size, 40);
  EXPECT_TRUE(p.glyphs[5].strike);
  EXPECT_FALSE(p.glyphs[4].strike);
  EXPECT_TRUE(p.glyphs[6].lineBreak);

  auto s = Parse("<sprite name=coin><sprite=3><sprite index=7><sprite=\"gem\">x");
  ASSERT_EQ(s.glyphs.size(), 5u);
  EXPECT_EQ(s.glyphs[0].spriteName, "coin");
  EXPECT_EQ(s.glyphs[1].spriteIndex, 3);
  EXPECT_EQ(s.glyphs[2].spriteIndex, 7);
  EXPECT_EQ(s.glyphs[3].spriteName, "gem");
  // Sprites occupy glyphs but add nothing to the plain text, so the two cannot be indexed alike.
  EXPECT_EQ(s.plainText, "x");

  auto l = Parse("go <link=\"page 2\">here</link> or <link=x>there");
  ASSERT_EQ(l.links.size(), 2u);
  EXPECT_EQ(l.links[0].id, "page 2");
  EXPECT_EQ(l.links[0].text, "here");
  EXPECT_EQ(l.links[1].text, "there");  // never closed: runs to the end
  // Glyphs 0 to 2 are "go "; the value is an index into links, with −1 for none.
  EXPECT_EQ(l.glyphs[3].link, 0);
  EXPECT_EQ(l.glyphs[0].link, -1);
}

TEST(RichTextParse, UnknownMalformedAndUnclosedTagsAreText) {
  struct Case {
    const char* text;
    const char* plain;
  };
  // A tag that cannot be read stays as typed. Non-finite sizes count as unreadable, since they
  // would spoil the layout sums. A closing tag with nothing open is still a tag and vanishes, and
  // in "<<b>x" only the first bracket is text.
  const Case cases[] = {
      {"<foo>x", "<foo>x"},
      {"<color=#FF0000 x", "<color=#FF0000 x"},
      {"<color=nonsense>x", "<color=nonsense>x"},
      {"<size=big>x", "<size=big>x"},
      {"<size=nan>x", "<size=nan>x"},
      {"<size=inf>x", "<size=inf>x"},
      {"<size=-infinity%>x", "<size=-infinity%>x"},
      {"a < b > c", "a < b > c"},
      {"<<b>x", "<x"},
      {"x</color></size></link></s>", "x"},
      {"<sprite>", "<sprite>"},
      {"<", "<"},
      {"<br=1>", "<br=1>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text).plainText, c.plain) << c.text;
  EXPECT_EQ(ParseRichText("<b>x</b>", 20, Color::white(), false).plainText, "<b>x</b>");
}

TEST(RichTextParse, SizesInPercentAndCharactersNotBytes) {
  auto p = Parse("<size=50%>a</size>한국");
  EXPECT_EQ(p.glyphs[0].size, 10);
  ASSERT_EQ(p.glyphs.size(), 3u);
  // One glyph for a character of three UTF-8 bytes; splitting by bytes would triple its width.
  EXPECT_EQ(p.glyphs[1].text, "한");
  TextLayout l = LayoutRichText(p, 0, 1, 20, {}, HorizontalAlign::Left, VerticalAlign::Top);
  EXPECT_FLOAT_EQ(l.width, 5 + 10 + 10);
}

TEST(RichTextParse, SpriteToolkitColourCodesAreStripped) {
  EXPECT_EQ(StripColorCodes("[ff0000]Red[-] and [00ff00cc]green[-]"), "Red and green");
  // Only six or eight hex digits, or a lone minus, make a code; five digits or a missing bracket
  // leave the text alone.
  EXPECT_EQ(StripColorCodes("[zz] [12345] [-"), "[zz] [12345] [-");
}

TEST_F(RichTextTest, MetricsCountTagStrippedTextAndLineBreaks) {
  struct Case {
    const char* text;
    float width;
    float height;
    int lines;
  };
  // Mixed sizes give 2 · 20 + 2 · 10 = 60. A final newline opens a third, empty line, and trailing
  // spaces are left out of the width: 8 characters count, not 11.
  const Case cases[] = {
      {"Hello", 50, 20, 1},
      {"<color=#123456>Hello</color>", 50, 20, 1},
      {"<size=40>AB</size>cd", 60, 40, 1},
      {"ab<br>abcd", 40, 40, 2},
      {"ab\nabcd\n", 40, 60, 3},
      {"<sprite=1>ab", 40, 20, 1},
      {"", 0, 0, 0},
      {"trailing   ", 80, 20, 1},
  };
  for (const auto& c : cases) {
    RichTextLabel* label = MakeLabel(1000, c.text);
    EXPECT_FLOAT_EQ(label->renderedWidth(), c.width) << c.text;
    EXPECT_FLOAT_EQ(label->renderedHeight(), c.height) << c.text;
    EXPECT_EQ(label->lineCount(), c.lines) << c.text;
  }
}

TEST_F(RichTextTest, WrappingAtTheRectWidthChangesTheRenderedHeight) {
  RichTextLabel* label = MakeLabel(1000, "aaaa bbbb cccc");
  EXPECT_EQ(label->lineCount(), 1);
  EXPECT_FLOAT_EQ(label->preferredWidth(), 140);
  label->rectTransform()->SetSizeDelta({100, 100});  // "aaaa bbbb" is 90
  EXPECT_EQ(label->lineCount(), 2);
  EXPECT_FLOAT_EQ(label->renderedHeight(), 40);
  EXPECT_FLOAT_EQ(label->renderedWidth(), 90);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 40);
  EXPECT_FLOAT_EQ(label->preferredWidth(), 140);  // unwrapped
  label->rectTransform()->SetSizeDelta({50, 100});
  EXPECT_EQ(label->lineCount(), 3);
  label->text = "abcdefghijkl";  // a word longer than a line breaks inside
  // Five characters fit in 50 pixels, so twelve break as 5 + 5 + 2.
  EXPECT_EQ(label->lineCount(), 3);
  label->enableWordWrapping = false;
  EXPECT_EQ(label->lineCount(), 1);
  EXPECT_FLOAT_EQ(label->renderedWidth(), 120);
}

// A label that a fitter sizes every frame, as a chat line is: its text is
// parsed once, frame after frame, and again only after something it depends
// on changed, which the layout then shows.
TEST_F(RichTextTest, ParsedOnceUntilItsTextSizeColourOrFlagChanges) {
  std::string codes;
  for (int i = 0; i < 500; ++i) codes += "<color=#FF0000>a</color> ";
  RichTextLabel* label = MakeLabel(1000, codes);
  auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Lets the fitter and label settle first, so that parses from the initial setup are not counted
  // below.
  Frames(2);
  const std::uint64_t settled = RichTextParsesForTests();
  const float height = label->rectTransform()->rect().height;
  EXPECT_GT(height, 100);
  Frames(30);
  for (int i = 0; i < 10; ++i) {
    (void)label->layout();
    (void)label->links();
    (void)label->preferredWidth();
  }
  EXPECT_EQ(RichTextParsesForTests(), settled) << "nothing changed, nothing parsed";

  // The changes build on each other, so their order matters. Colour comes after the flag is off:
  // with tags still read, the text's own green would hide the label's blue.
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<bool()> shown;
  } cases[] = {
      {"text", [&] { label->text = "<color=#00FF00>b</color>"; },
       [&] { return label->parsed().plainText == "b" && label->parsed().glyphs[0].color == Color(0, 1, 0, 1); }},
      {"size", [&] { label->fontSize = 40; }, [&] { return label->parsed().glyphs[0].size == 40; }},
      {"flag", [&] { label->richText = false; }, [&] { return label->parsed().plainText == "<color=#00FF00>b</color>"; }},
      {"colour", [&] { label->color = Color(0, 0, 1, 1); }, [&] { return label->parsed().glyphs[0].color == Color(0, 0, 1, 1); }},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = RichTextParsesForTests();
    c.change();
    Frames(5);
    EXPECT_TRUE(c.shown()) << c.name;
    // Exactly one over five frames: zero would mean a stale parse, more would mean the cache is
    // not holding.
    EXPECT_EQ(RichTextParsesForTests() - before, 1u) << c.name;
  }
  EXPECT_LT(label->rectTransform()->rect().height, height) << "the fitter follows the new text";
  label->rectTransform()->SetSizeDelta({30, 100});  // a new width lays it out again, without parsing
  const std::uint64_t before = RichTextParsesForTests();
  // Tags are now plain characters, 15 + 1 + 8 = 24 of them, each 20 wide at size 40, so only one
  // fits on a line.
  EXPECT_EQ(label->lineCount(), 24);
  EXPECT_EQ(RichTextParsesForTests(), before);
}

TEST_F(RichTextTest, LinksAreFoundWhereAlignmentPutsThem) {
  RichTextLabel* label = MakeLabel(200, "<link=a>ab</link>cd");  // 40 + 40 pixels wide
  // The canvas centre is (640, 360); the label is 200 × 100 there.
  label->horizontalAlignment = HorizontalAlign::Right;  // text spans 700..740
  // The link covers the first two characters, 700 to 720; 735 falls on "cd", which is text without
  // a link.
  EXPECT_EQ(label->FindIntersectingLink({705, 400}, nullptr), 0);
  EXPECT_EQ(label->FindIntersectingLink({735, 400}, nullptr), -1);
  label->horizontalAlignment = HorizontalAlign::Center;  // 620..660
  label->verticalAlignment = VerticalAlign::Middle;      // 350..370
  EXPECT_EQ(label->FindIntersectingLink({625, 360}, nullptr), 0);
  // This point was inside the line while the text was at the top; in the middle it is above it.
  EXPECT_EQ(label->FindIntersectingLink({625, 400}, nullptr), -1);
}

TEST_F(RichTextTest, PlainLabelMeasuresByFontSize) {
  auto* canvas = MakeCanvas();
  auto* rt = MakeRect(canvas->gameObject(), "Text", {}, {60, 50});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->fontSize = 10;
  text->text = "one two three";  // 65 wide unwrapped
  EXPECT_FLOAT_EQ(text->preferredWidth(), 65);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 20);  // "one two" / "three"
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_FLOAT_EQ(text->preferredHeight(), 10);
}

TEST(RichTextLiteral, OtherPlayersTextShowsItsCharactersAndNoTagTakesEffect) {
  // FFCC00 as floats: CC is 204, and 204 / 255 = 0.8.
  const Color gold(1.0f, 0.8f, 0.0f, 1.0f);
  // Whole tags, halves that could join with the markup around them, attempts to close a literal
  // section early in either case, and an empty name.
  const char* nicks[] = {
      "<color=#ff0000>admin</color>", "<size=200>x", "[ff0000]", "[ff0000]red[-]", "<b><i><s>x</s>",
      "</noparse><size=200>x", "</NoParse>x", "<noparse>", "<sprite=1><sprite name=\"a\">", "<link=id>x</link>",
      "<br>a<br=>", "a<", "<<color=#fff>", "[[]", "plain nick", "",
  };
  for (const char* nick : nicks) {
    // Inside the caller's own markup: the caller's tags still work around it.
    const std::string text = "<color=#FFCC00>" + RichLiteral(nick) + "</color>: hi";
    ParsedRichText p = Parse(text);
    EXPECT_EQ(p.plainText, std::string(nick) + ": hi") << nick;
    EXPECT_TRUE(p.links.empty()) << nick;
    // Bytes equal glyphs here because the names are ASCII, and whatever the escaping adds must
    // produce no glyphs.
    const std::size_t n = std::string_view(nick).size();
    for (std::size_t i = 0; i < p.glyphs.size(); ++i) {
      const RichGlyph& g = p.glyphs[i];
      EXPECT_FALSE(g.isSprite || g.lineBreak || g.strike || g.bold || g.italic) << nick;
      EXPECT_EQ(g.size, 20) << nick;
      if (i < n) {
        EXPECT_EQ(g.color, gold) << nick << " at " << i;
      }
    }
    // The empty name is the shortest case and leaves the four glyphs of ": hi".
    ASSERT_GE(p.glyphs.size(), 4u);
    EXPECT_EQ(p.glyphs[p.glyphs.size() - 1].color, Color::white()) << nick << ": the caller's colour closed";

    RichTextLabel label;
    label.SetLiteral(nick);
    EXPECT_EQ(label.plainText(), nick);
    // The sprite toolkit's labels, which read colour codes.
    EXPECT_EQ(StripColorCodes(CodeLiteral(nick)), nick);
  }
}
