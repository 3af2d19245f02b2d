/*
 * Parses tagged text into a flat list of glyphs, each carrying its own style, and lays that list
 * out into lines and boxes. ParseRichText walks the text once and hands tag candidates to
 * ApplyTag, which changes the style state that MakeGlyph copies into later glyphs. LayoutRichText
 * then breaks lines, measures them and places a box per glyph by index, so glyphs and glyphRects
 * run in parallel. RichTextLabel caches both results under keys built from its inputs, while Text
 * computes them on each call.
 */
#include "platform/ui/RichText.h"

#include <atomic>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

std::size_t Utf8Length(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  // A stray continuation byte or an invalid lead byte counts as one byte, so the parser still
  // moves forward.
  return 1;
}

std::string Lower(std::string_view s) {
  std::string out;
  for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // Needs two characters, so a lone quote is not taken as both the opening and the closing one.
  // Spaces inside the quotes are kept.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
  return s;
}

bool ParseFloat(std::string_view s, float& out) {
  s = Trim(s);
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // "nan" and "inf" are no sizes: they would carry into every width and height.
  return ec == std::errc{} && p == end && std::isfinite(out);
}

bool ParseInt(std::string_view s, int& out) {
  s = Trim(s);
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // The whole string must be a number, so "3x" fails. After a negative number the result is false
  // but out has been written, so callers use it on success only.
  return ec == std::errc{} && p == end && out >= 0;
}

// Colours, sizes and links are stacks, so a closing tag brings back the enclosing value. The four
// styles need just a nesting depth. Links are held as indices because out.links may reallocate as
// it grows.
struct ParseState {
  float baseSize;
  Color baseColor;
  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<int> linkStack;
  int strike = 0, underline = 0, bold = 0, italic = 0;
  float size() const { return sizes.empty() ? baseSize : sizes.back(); }
  Color color() const { return colors.empty() ? baseColor : colors.back(); }
};

RichGlyph MakeGlyph(const ParseState& st) {
  RichGlyph g;
  g.size = st.size();
  g.color = st.color();
  g.strike = st.strike > 0;
  g.underline = st.underline > 0;
  g.bold = st.bold > 0;
  g.italic = st.italic > 0;
  g.link = st.linkStack.empty() ? -1 : st.linkStack.back();
  return g;
}

// Takes the glyphs added since the link opened. Sprites and breaks have empty text and add nothing
// to link.text; an outer link also covers the glyphs of a link nested in it.
void CloseLink(ParsedRichText& out, int index) {
  RichLink& link = out.links[static_cast<std::size_t>(index)];
  link.glyphCount = static_cast<int>(out.glyphs.size()) - link.firstGlyph;
  link.text.clear();
  for (int i = link.firstGlyph; i < link.firstGlyph + link.glyphCount; ++i) link.text += out.glyphs[static_cast<std::size_t>(i)].text;
}

// Applies a tag's effect; false when the tag is not one of ours (then it is text).
bool ApplyTag(std::string_view tag, ParseState& st, ParsedRichText& out) {
  // The name ends at the first "=" or space. "sprite name=X" gives the name "sprite" and the value
  // "name=X" with hasEquals false; "color = red" also has hasEquals false, so it stays text.
  std::size_t sep = tag.find_first_of("= ");
  std::string name = Lower(tag.substr(0, sep));
  std::string_view value = sep == std::string_view::npos ? std::string_view{} : tag.substr(sep + 1);
  bool hasEquals = sep != std::string_view::npos && tag[sep] == '=';
  // Anything after the name makes the tag text. A closer without an opener is accepted but the
  // depth stays at 0, so a later opener still takes effect; after two openers, one closer leaves
  // the style on.
  auto toggle = [&](int& depth, bool open) {
    if (!value.empty()) return false;
    if (open) ++depth;
    else if (depth > 0) --depth;
    return true;
  };
  if (name == "br" && value.empty()) {
    RichGlyph g = MakeGlyph(st);
    g.lineBreak = true;
    out.glyphs.push_back(g);
    out.plainText += '\n';
    return true;
  }
  if (name == "color" && hasEquals) {
    Color c;
    if (!ColorUtility::TryParseHtmlString(Unquote(value), c)) return false;
    st.colors.push_back(c);
    return true;
  }
  if (name == "/color" && value.empty()) {
    // A surplus closer is swallowed, not shown, and the base colour stays in force.
    if (!st.colors.empty()) st.colors.pop_back();
    return true;
  }
  if (name == "size" && hasEquals) {
    std::string_view v = Unquote(value);
    float n = 0;
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") v.remove_suffix(2);
    if (!ParseFloat(v, n) || n < 0) return false;
    // A percentage refers to the base size, not to the enclosing size: with base 36, "50%" gives
    // 18 even inside a size of 72.
    st.sizes.push_back(percent ? st.baseSize * n / 100.0f : n);
    return true;
  }
  if (name == "/size" && value.empty()) {
    if (!st.sizes.empty()) st.sizes.pop_back();
    return true;
  }
  if (name == "s") return toggle(st.strike, true);
  if (name == "/s") return toggle(st.strike, false);
  if (name == "u") return toggle(st.underline, true);
  if (name == "/u") return toggle(st.underline, false);
  if (name == "b") return toggle(st.bold, true);
  if (name == "/b") return toggle(st.bold, false);
  if (name == "i") return toggle(st.italic, true);
  if (name == "/i") return toggle(st.italic, false);
  if (name == "link" && hasEquals) {
    std::string_view id = Unquote(value);
    if (id.empty()) return false;
    RichLink link;
    link.id = std::string(id);
    // The range starts at the next glyph to be added; CloseLink fills in its length and text.
    link.firstGlyph = static_cast<int>(out.glyphs.size());
    out.links.push_back(link);
    st.linkStack.push_back(static_cast<int>(out.links.size()) - 1);
    return true;
  }
  if (name == "/link" && value.empty()) {
    if (!st.linkStack.empty()) {
      CloseLink(out, st.linkStack.back());
      st.linkStack.pop_back();
    }
    return true;
  }
  if (name == "sprite") {
    RichGlyph g = MakeGlyph(st);
    g.isSprite = true;
    if (hasEquals) {
      // <sprite=N> or <sprite="name">; further attributes are ignored.
      std::string_view v = value.substr(0, value.find(' '));
      int index = 0;
      // The number is tried before quotes are removed, so sprite=3 is an index while sprite="3" is
      // a name. In the attribute form below the quotes go first, so index="3" is an index.
      if (ParseInt(v, index)) g.spriteIndex = index;
      else if (!Unquote(v).empty()) g.spriteName = std::string(Unquote(v));
      else return false;
    } else {
      std::string_view rest = Trim(value);
      std::size_t eq = rest.find('=');
      if (eq == std::string_view::npos) return false;
      std::string attr = Lower(Trim(rest.substr(0, eq)));
      std::string_view v = rest.substr(eq + 1);
      v = Unquote(v.substr(0, v.find(' ')));
      int index = 0;
      if (attr == "name" && !v.empty()) g.spriteName = std::string(v);
      else if (attr == "index" && ParseInt(v, index)) g.spriteIndex = index;
      else return false;
    }
    out.glyphs.push_back(g);
    return true;
  }
  return false;
}

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

// Requires at <= text.size(), as the subtraction is unsigned, and a lower-case tag, as just the
// text is lowered.
bool IsTagAt(std::string_view text, std::size_t at, std::string_view tag) {
  return text.size() - at >= tag.size() && Lower(text.substr(at, tag.size())) == tag;
}

// The index of the tag at or after `from` (any letter case), or the text's end.
std::size_t FindTag(std::string_view text, std::size_t from, std::string_view tag) {
  for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1))
    if (IsTagAt(text, at, tag)) return at;
  return text.size();
}

// The text with every `c` replaced by `with`.
std::string ReplaceEach(std::string_view text, char c, std::string_view with) {
  std::string out;
  out.reserve(text.size());
  for (char k : text) {
    if (k == c) {
      out += with;
    } else {
      out.push_back(k);
    }
  }
  return out;
}

}  // namespace

namespace {
// A plain count that orders no other memory, so relaxed access is enough.
std::atomic<std::uint64_t> gParses{0};
}  // namespace

std::uint64_t RichTextParsesForTests() { return gParses.load(std::memory_order_relaxed); }

ParsedRichText ParseRichText(std::string_view text, float fontSize, Color color, bool richText) {
  gParses.fetch_add(1, std::memory_order_relaxed);
  ParsedRichText out;
  ParseState st{fontSize, color, {}, {}, {}};
  std::size_t i = 0;
  std::size_t literalEnd = 0;  // inside <noparse>: the index of its closing tag
  bool literal = false;
  while (i < text.size()) {
    char c = text[i];
    // Checked before any tag handling, so the closing tag is skipped without becoming glyphs. An
    // unclosed block has literalEnd at the text's end, and the rest is plain characters.
    if (literal && i == literalEnd) {
      literal = false;
      i += kNoParseClose.size();
      continue;
    }
    if (richText && !literal && c == '<' && IsTagAt(text, i, kNoParseOpen)) {
      literal = true;
      i += kNoParseOpen.size();
      // The search starts right after the opening tag. For the output of RichLiteral it passes
      // over the wrapped "<", which does not begin a closing tag, and stops at the real one, so
      // that "<" becomes a glyph.
      literalEnd = FindTag(text, i, kNoParseClose);
      continue;
    }
    if (richText && !literal && c == '<') {
      std::size_t close = text.find('>', i + 1);
      std::size_t nextOpen = text.find('<', i + 1);
      // A "<" followed by another "<" before any ">" is text: in "a < b <i>" the first is shown
      // and the second opens the tag. ApplyTag changes nothing when it returns false, so falling
      // through to the character path is sound.
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
          ApplyTag(text.substr(i + 1, close - i - 1), st, out)) {
        i = close + 1;
        continue;
      }
    }
    // Carriage returns are dropped, so "\r\n" makes one break.
    if (c == '\r') {
      ++i;
      continue;
    }
    RichGlyph g = MakeGlyph(st);
    if (c == '\n') {
      g.lineBreak = true;
      out.plainText += '\n';
      ++i;
    } else {
      // Cut to what is left, so a character truncated at the end of the text does not push i past
      // it.
      std::size_t len = std::min(Utf8Length(static_cast<unsigned char>(c)), text.size() - i);
      g.text = std::string(text.substr(i, len));
      out.plainText += g.text;
      i += len;
    }
    out.glyphs.push_back(std::move(g));
  }
  // Links left open run to the end of the text; without this they would keep a glyphCount of 0 and
  // no text.
  while (!st.linkStack.empty()) {
    CloseLink(out, st.linkStack.back());
    st.linkStack.pop_back();
  }
  return out;
}

std::string StripColorCodes(std::string_view text) {
  // Returns the length of the colour code at i, brackets included, or 0. "[ffcc00]" gives 8;
  // "[ff]" and "[hello!]" give 0 and stay as text.
  auto codeLength = [&](std::size_t i) -> std::size_t {
    if (text.substr(i, 3) == "[-]") return 3;
    for (std::size_t n : {std::size_t{6}, std::size_t{8}}) {
      if (i + n + 1 >= text.size() || text[i + n + 1] != ']') continue;
      bool hex = true;
      for (std::size_t k = i + 1; k <= i + n; ++k) hex = hex && std::isxdigit(static_cast<unsigned char>(text[k])) != 0;
      if (hex) return n + 2;
    }
    return 0;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // Tested before the colour codes, and the output is not scanned again: "[[]ffcc00]" becomes
    // "[ffcc00]" and is not stripped.
    if (text.substr(i, 3) == "[[]") {
      out.push_back('[');
      i += 3;
      continue;
    }
    std::size_t skip = text[i] == '[' ? codeLength(i) : 0;
    if (skip) {
      i += skip;
    } else {
      out.push_back(text[i]);
      ++i;
    }
  }
  return out;
}

std::string RichLiteral(std::string_view text) { return ReplaceEach(text, '<', "<noparse><</noparse>"); }

std::string CodeLiteral(std::string_view text) { return ReplaceEach(text, '[', "[[]"); }

float GlyphAdvance(const RichGlyph& g) {
  if (g.lineBreak) return 0.0f;
  return g.isSprite ? g.size : g.size * 0.5f;
}

TextLayout LayoutRichText(const ParsedRichText& parsed, float wrapWidth, float lineSpacing, float baseSize,
                          Rect area, HorizontalAlign h, VerticalAlign v) {
  TextLayout out;
  const auto& glyphs = parsed.glyphs;
  out.glyphRects.assign(glyphs.size(), Rect{});
  if (glyphs.empty()) return out;
  const int n = static_cast<int>(glyphs.size());
  const float eps = 1e-3f;

  // Adds the line for glyphs first up to but not including end. Trailing spaces are left out of
  // the width but still count towards the height and get boxes. An empty line has no glyph to
  // measure, so it takes its height from fallbackSize.
  auto pushLine = [&](int first, int end, float fallbackSize) {
    TextLine line;
    line.firstGlyph = first;
    line.glyphCount = std::max(0, end - first);
    // Trailing spaces take no width.
    int last = end;
    while (last > first && glyphs[static_cast<std::size_t>(last - 1)].isSpace()) --last;
    float size = 0;
    for (int i = first; i < end; ++i) {
      const auto& g = glyphs[static_cast<std::size_t>(i)];
      if (i < last) line.width += GlyphAdvance(g);
      size = std::max(size, g.size);
    }
    line.height = (line.glyphCount > 0 ? size : fallbackSize) * lineSpacing;
    out.lines.push_back(line);
  };

  int start = 0;
  int lastSpace = -1;
  float width = 0;
  for (int i = 0; i < n; ++i) {
    const auto& g = glyphs[static_cast<std::size_t>(i)];
    if (g.lineBreak) {
      // The break glyph belongs to no line, so its box stays the default one; its size sets the
      // height of a blank line.
      pushLine(start, i, g.size > 0 ? g.size : baseSize);
      start = i + 1;
      lastSpace = -1;
      width = 0;
      continue;
    }
    float adv = GlyphAdvance(g);
    // A space never forces a wrap, and i > start keeps at least one glyph on a line even when it
    // is wider than wrapWidth. The small tolerance stops rounding errors from wrapping text that
    // fits exactly.
    if (wrapWidth > 0 && !g.isSpace() && i > start && width + adv > wrapWidth + eps) {
      // Breaks at the last space, which joins neither line. With advance 10 and width 50, "abc
      // def" overflows at "e" (50 + 10): "abc" becomes a line, start moves to "d", and width is
      // summed again as 10 before "e" is added.
      if (lastSpace >= start) {
        pushLine(start, lastSpace, g.size);
        start = lastSpace + 1;
        width = 0;
        for (int k = start; k < i; ++k) width += GlyphAdvance(glyphs[static_cast<std::size_t>(k)]);
      } else {
        pushLine(start, i, g.size);
        start = i;
        width = 0;
      }
      lastSpace = -1;
    }
    if (g.isSpace()) lastSpace = i;
    width += adv;
  }
  // A text ending in a break gets a last empty line, so "a" followed by a break has two lines.
  if (start < n || glyphs.back().lineBreak) pushLine(start, n, glyphs.back().size > 0 ? glyphs.back().size : baseSize);

  float top = 0;
  for (auto& line : out.lines) {
    line.top = top;
    top += line.height;
    out.width = std::max(out.width, line.width);
  }
  out.height = top;

  float topY = v == VerticalAlign::Top      ? area.yMax()
               : v == VerticalAlign::Middle ? area.center().y + out.height * 0.5f
                                            : area.yMin() + out.height;
  for (const auto& line : out.lines) {
    // line.width leaves out trailing spaces, so right-aligned text ends at the edge with its last
    // visible glyph and the spaces lie beyond it.
    float x = h == HorizontalAlign::Left     ? area.xMin()
              : h == HorizontalAlign::Center ? area.center().x - line.width * 0.5f
                                             : area.xMax() - line.width;
    float y = topY - line.top - line.height;
    for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
      float adv = GlyphAdvance(glyphs[static_cast<std::size_t>(i)]);
      out.glyphRects[static_cast<std::size_t>(i)] = {x, y, adv, line.height};
      x += adv;
    }
  }
  return out;
}

// ----------------------------------------------------------------- labels

namespace {
Rect AreaOf(const Graphic& g) {
  RectTransform* rt = g.rectTransform();
  return rt ? rt->rect() : Rect{};
}
}  // namespace

const ParsedRichText& RichTextLabel::parsed() const {
  // The fields are public and may be set without a setter, so changes are found by comparing
  // values. Generation 0 forces the first parse, whatever the key's defaults are.
  if (parseGeneration_ == 0 || parseKey_.text != text || parseKey_.fontSize != fontSize || !(parseKey_.color == color) ||
      parseKey_.richText != richText) {
    parsed_ = ParseRichText(text, fontSize, color, richText);
    parseKey_ = ParseKey{text, fontSize, color, richText};
    ++parseGeneration_;
  }
  return parsed_;
}

const TextLayout& RichTextLabel::CachedLayout(bool wrapped) const {
  // Must come before the key is built, because it may raise parseGeneration_. From here on that is
  // at least 1, so a layout key still at its default never matches.
  const ParsedRichText& p = parsed();
  const Rect area = AreaOf(*this);
  const LayoutKey key{parseGeneration_, wrapped && enableWordWrapping ? area.width : 0.0f, lineSpacing, area,
                      horizontalAlignment, verticalAlignment};
  // Separate slots let preferredWidth and preferredHeight be called in turn without discarding
  // each other's layout.
  const int slot = wrapped ? 0 : 1;
  if (!(layoutKeys_[slot] == key)) {
    layouts_[slot] = LayoutRichText(p, key.wrapWidth, lineSpacing, fontSize, area, horizontalAlignment, verticalAlignment);
    layoutKeys_[slot] = key;
  }
  return layouts_[slot];
}

float RichTextLabel::preferredWidth() const { return CachedLayout(false).width; }

float RichTextLabel::preferredHeight() const { return CachedLayout(true).height; }

int RichTextLabel::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
  RectTransform* rt = rectTransform();
  Vector2 local;
  if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera, local)) return -1;
  const ParsedRichText& p = parsed();
  const TextLayout& l = CachedLayout(true);
  // The boxes were placed in rect(), so they share the local space of the point. Zero-width glyphs
  // such as breaks are passed over, and with nested links the innermost one is returned, since
  // that is what the glyph holds.
  for (std::size_t i = 0; i < p.glyphs.size(); ++i)
    if (p.glyphs[i].link >= 0 && l.glyphRects[i].width > 0 && l.glyphRects[i].Contains(local)) return p.glyphs[i].link;
  return -1;
}

namespace {
// Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so 5 % 3 =
// 2 is Right here and 5 / 3 = 1 is Middle in VerticalOf.
HorizontalAlign HorizontalOf(TextAnchor a) {
  int i = static_cast<int>(a) % 3;
  return i == 0 ? HorizontalAlign::Left : i == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
}
VerticalAlign VerticalOf(TextAnchor a) {
  int i = static_cast<int>(a) / 3;
  return i == 0 ? VerticalAlign::Top : i == 1 ? VerticalAlign::Middle : VerticalAlign::Bottom;
}
}  // namespace

// Nothing is cached, so each call parses and lays out again; keep the result when several values
// are needed.
TextLayout Text::layout() const {
  Rect area = AreaOf(*this);
  float size = static_cast<float>(fontSize);
  return LayoutRichText(ParseRichText(text, size, color, supportRichText),
                        horizontalOverflow == HorizontalWrapMode::Wrap ? area.width : 0.0f, lineSpacing, size, area,
                        HorizontalOf(alignment), VerticalOf(alignment));
}

float Text::preferredWidth() const {
  float size = static_cast<float>(fontSize);
  // A wrap width of 0 turns wrapping off whatever horizontalOverflow says, so this is the widest
  // line between explicit breaks.
  return LayoutRichText(ParseRichText(text, size, color, supportRichText), 0.0f, lineSpacing, size, AreaOf(*this),
                        HorizontalOf(alignment), VerticalOf(alignment))
      .width;
}

float Text::preferredHeight() const { return layout().height; }

}  // namespace platform
