#pragma once
// Real glyphs for the labels (SDL2_ttf over the system's DejaVu fonts, which
// cover Latin, Vietnamese and Indonesian): one font per style and pixel size,
// and a cache of rendered glyphs as white pictures with alpha that the
// renderer tints (those no frame has used for a second let go). A character
// the font lacks comes out as the font's replacement box. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Surface.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

enum class FontFace : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3, Mono = 4 };

inline FontFace FaceOf(bool bold, bool italic) {
  return static_cast<FontFace>((bold ? 1 : 0) | (italic ? 2 : 0));
}

struct Glyph {
  Surface bitmap;   // white, coverage in alpha; one font height tall, its top at the ascent line
  int offsetX = 0;  // from the pen position to the bitmap's left edge
  int advance = 0;
  bool provided = true;  // false: the replacement box
  std::uint64_t usedFrame = 0;  // the last frame it was handed out in
};

struct LineMetrics {
  int ascent = 0;
  int descent = 0;  // below the baseline, positive
  int height = 0;
};

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

class Fonts {
 public:
  static Fonts& Instance();
  // False when no font file could be opened (text is then not drawn).
  bool available();
  // The folder searched first for the font files (default: the system's).
  static void SetFontFolder(std::string folder);

  // Null when the size is not drawable or no font is available.
  const Glyph* GetGlyph(char32_t codepoint, int pixelSize, FontFace face);
  LineMetrics Metrics(int pixelSize, FontFace face);
  bool HasGlyph(char32_t codepoint, FontFace face);

  // One line of plain text for the placeholder art, its top-left at (x, y);
  // returns the width drawn.
  float DrawLine(Surface& target, std::string_view utf8, float x, float y, int pixelSize, Color color,
                 FontFace face = FontFace::Regular);
  float MeasureLine(std::string_view utf8, int pixelSize, FontFace face = FontFace::Regular);

  // The bytes of the glyph bitmaps kept, and their count.
  std::size_t glyphBytes() const;
  std::size_t glyphCount() const { return glyphs_.size() + olderGlyphs_.size(); }

  // Closes the fonts and forgets the cached glyphs.
  static void ResetForTests();

  ~Fonts();

 private:
  Fonts() = default;
  TTF_Font* Font(int pixelSize, FontFace face);
  bool Start();
  void ForgetUnused(std::uint64_t frame);

  bool started_ = false;
  bool available_ = false;
  std::string files_[5];
  // Open fonts by (face, size), the least recently used closed past
  // kMaxOpenFonts (each holds its own tables and glyph cache), and the
  // metrics of every size opened, kept.
  struct OpenFont {
    TTF_Font* font = nullptr;
    std::uint64_t used = 0;
  };
  std::map<std::pair<int, int>, OpenFont> fonts_;
  std::map<std::pair<int, int>, LineMetrics> metrics_;
  std::uint64_t uses_ = 0;
  std::unordered_map<std::uint64_t, std::unique_ptr<Glyph>> glyphs_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Glyph>> olderGlyphs_;  // before the cache last started over
  std::size_t glyphBytes_ = 0;  // of the bitmaps in glyphs_
  std::uint64_t sweptFrame_ = 0;  // the last frame unused glyphs were let go in
  std::unordered_map<std::uint64_t, int> advances_;  // of glyphs measured and not drawn, keyed as glyphs_
};

}  // namespace platform::render
