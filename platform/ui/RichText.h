#pragma once
// Rich text: tag parsing, deterministic metrics and the labels that use them.
//
// Tags: <color=#RRGGBB>, <color=#RRGGBBAA> (and colour names) … </color>,
// <size=N> (or N%) … </size>, <br>, <s> … </s>, <u>, <b>, <i> and their
// closers, <link=id> (or "id") … </link>, <sprite name=X>, <sprite="X">,
// <sprite=N>, <sprite index=N>, <noparse> … </noparse> (everything between
// is text). A tag that is unknown, malformed or never closed by ">" is
// ordinary text.
//
// Literal text: whatever another player or the operator wrote (nicks, chat,
// status, guild names, room titles, notices) goes into a label through
// RichLiteral, so that it shows exactly its characters and no tag in it takes
// effect, whatever it holds:
//
//   label->SetText("<color=#ffcc00>" + platform::RichLiteral(nick) + "</color> " +
//                  platform::RichLiteral(chat));
//   label->SetLiteral(roomTitle);           // the whole label
//
// The sprite toolkit's labels read "[rrggbb]" colour codes instead; their
// literal form is CodeLiteral. wire::PlayerText gives both for received text.
//
// Metrics: every character advances half its font size, a sprite advances
// its full size; a line is as tall as its largest size times the line
// spacing. Text wraps at spaces (or inside a word longer than a line) when a
// wrap width is given; "\n" and <br> break lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform {

struct RichGlyph {
  std::string text;  // one UTF-8 character; empty for sprites and breaks
  float size = 0;
  Color color;
  bool strike = false;
  bool underline = false;
  bool bold = false;
  bool italic = false;
  int link = -1;  // index into links
  bool isSprite = false;
  std::string spriteName;
  int spriteIndex = -1;
  bool lineBreak = false;
  bool isSpace() const { return text == " "; }
};

struct RichLink {
  std::string id;
  std::string text;  // the link's visible characters
  int firstGlyph = 0;
  int glyphCount = 0;
};

struct ParsedRichText {
  std::vector<RichGlyph> glyphs;
  std::vector<RichLink> links;
  // Characters without tags; line breaks as "\n", sprites left out.
  std::string plainText;
};

ParsedRichText ParseRichText(std::string_view text, float fontSize, Color color, bool richText = true);
// How many texts ParseRichText has parsed in this process.
std::uint64_t RichTextParsesForTests();

// "[rrggbb]" (or "[rrggbbaa]") colour codes and "[-]" of the sprite toolkit,
// removed; "[[]" stands for a literal "[".
std::string StripColorCodes(std::string_view text);

// The literal form of any text in a rich-text label: every "<" is wrapped as
// "<noparse><</noparse>", so no tag can begin; the label shows the text's
// characters. Bracket codes stay as they are (RichUtil's conversion of the
// servers' colour codes may still run over it).
std::string RichLiteral(std::string_view text);
// The literal form of any text in a sprite-toolkit label that reads colour
// codes: every "[" becomes "[[]".
std::string CodeLiteral(std::string_view text);

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLine {
  int firstGlyph = 0;
  int glyphCount = 0;
  float width = 0;
  float height = 0;
  float top = 0;  // distance from the text's top edge
};

struct TextLayout {
  std::vector<TextLine> lines;
  // Per glyph, its box in the label's local space (sprites and characters).
  std::vector<Rect> glyphRects;
  float width = 0;   // widest line
  float height = 0;  // all lines
};

float GlyphAdvance(const RichGlyph& glyph);
// wrapWidth <= 0: no wrapping. The boxes are placed in `area` by alignment.
TextLayout LayoutRichText(const ParsedRichText& parsed, float wrapWidth, float lineSpacing, float baseSize,
                          Rect area, HorizontalAlign h, VerticalAlign v);

// The rich-text label of the UI.
class RichTextLabel : public Graphic {
 public:
  std::string text;
  std::string font = "Default";
  float fontSize = 36.0f;
  HorizontalAlign horizontalAlignment = HorizontalAlign::Left;
  VerticalAlign verticalAlignment = VerticalAlign::Top;
  bool enableWordWrapping = true;
  bool richText = true;
  float lineSpacing = 1.0f;

  void SetText(std::string value) { text = std::move(value); }
  // The label shows exactly these characters (see RichLiteral).
  void SetLiteral(std::string_view value) { text = RichLiteral(value); }
  // Parsed once per change of the text, its size, colour or rich-text flag;
  // the reference holds until the next call after such a change.
  const ParsedRichText& parsed() const;
  // Laid out in the label's rectangle (wrapping at its width when enabled).
  TextLayout layout() const { return CachedLayout(true); }
  // Unwrapped width; height wrapped at the rectangle's width.
  float preferredWidth() const;
  float preferredHeight() const;
  float renderedWidth() const { return CachedLayout(true).width; }
  float renderedHeight() const { return CachedLayout(true).height; }
  int lineCount() const { return static_cast<int>(CachedLayout(true).lines.size()); }
  std::string plainText() const { return parsed().plainText; }
  // Rebuilds the text's geometry now (geometry is computed on demand here).
  void ForceMeshUpdate() {}

  // The link under a screen point, or −1.
  int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;
  std::vector<RichLink> links() const { return parsed().links; }

  // Sorting of a world-space label.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

 private:
  // Layout runs every frame (fitters, drawing, taps): the text is parsed, and
  // laid out, again only when what they depend on changed.
  struct ParseKey {
    std::string text;
    float fontSize = 0;
    Color color;
    bool richText = false;
    bool operator==(const ParseKey&) const = default;
  };
  struct LayoutKey {
    std::uint64_t parse = 0;
    float wrapWidth = 0, lineSpacing = 0;
    Rect area;
    HorizontalAlign h = HorizontalAlign::Left;
    VerticalAlign v = VerticalAlign::Top;
    bool operator==(const LayoutKey&) const = default;
  };
  const TextLayout& CachedLayout(bool wrapped) const;
  mutable ParseKey parseKey_;
  mutable ParsedRichText parsed_;
  mutable std::uint64_t parseGeneration_ = 0;  // 0: nothing parsed yet
  mutable LayoutKey layoutKeys_[2];            // wrapped, unwrapped
  mutable TextLayout layouts_[2];
};

// The same label drawn in the world rather than in a canvas; it takes no taps.
class WorldRichTextLabel : public RichTextLabel {
 public:
  WorldRichTextLabel() { raycastTarget = false; }
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };

// The plain label.
class Text : public Graphic {
 public:
  std::string text;
  std::string font = "Arial";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  float lineSpacing = 1.0f;

  TextLayout layout() const;
  float preferredWidth() const;
  float preferredHeight() const;
};

}  // namespace platform
