#include "platform/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/HandBack.h"
#include "platform/render/NotedDraws.h"
#include "platform/services/Files.h"

namespace platform::render {

namespace {

constexpr int kMaxPixelSize = 512;
// Rendered glyphs kept before the cache starts over.
constexpr std::size_t kMaxGlyphs = 8192;
constexpr std::size_t kMaxOpenFonts = 24;
// Bytes of glyph bitmaps kept before the glyph cache starts over (it keeps
// as many again of the older ones).
constexpr std::size_t kMaxGlyphBytes = 4u << 20;
// Glyphs no frame has used lately go (a text scaled through many sizes
// leaves a glyph per size it passed, which no later frame shows), looked for
// every kSweepEvery frames.
constexpr std::uint64_t kSweepEvery = 30;

std::size_t BitmapBytes(const Glyph& g) {
  return static_cast<std::size_t>(g.bitmap.width()) * static_cast<std::size_t>(g.bitmap.height()) * 4;
}

std::string& FontFolder() {
  static std::string folder;
  return folder;
}

const char* const kFaceFiles[5] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                   "DejaVuSans-BoldOblique.ttf", "DejaVuSansMono.ttf"};
const char* const kSystemFolders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                      "/usr/share/fonts/TTF"};

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = n > 0 && i + n <= s.size();
    for (int k = 1; ok && k < n; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (ok && (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

Fonts& Fonts::Instance() {
  static Fonts fonts;
  return fonts;
}

void Fonts::SetFontFolder(std::string folder) {
  FontFolder() = std::move(folder);
  ResetForTests();
  Instance().started_ = false;
}

Fonts::~Fonts() {
  for (auto& [key, open] : fonts_)
    if (open.font) TTF_CloseFont(open.font);
}

void Fonts::ResetForTests() {
  Fonts& f = Instance();
  for (auto& [key, open] : f.fonts_)
    if (open.font) TTF_CloseFont(open.font);
  f.fonts_.clear();
  f.metrics_.clear();
  RunNotedDraws();
  f.glyphs_.clear();
  f.olderGlyphs_.clear();
  f.glyphBytes_ = 0;
  f.sweptFrame_ = 0;
  f.advances_.clear();
}

std::size_t Fonts::glyphBytes() const {
  std::size_t bytes = glyphBytes_;
  for (const auto& [key, glyph] : olderGlyphs_) bytes += BitmapBytes(*glyph);
  return bytes;
}

// Lets go of the glyphs no frame has used lately. None of them is in a draw
// noted and not run yet: those were handed out in this frame (unless the
// clock started over, when the noted draws run first).
void Fonts::ForgetUnused(std::uint64_t frame) {
  if (frame >= sweptFrame_ && frame < sweptFrame_ + kSweepEvery) return;
  if (frame < sweptFrame_) RunNotedDraws();
  sweptFrame_ = frame;
  std::size_t freed = 0;
  for (auto* glyphs : {&glyphs_, &olderGlyphs_})
    for (auto it = glyphs->begin(); it != glyphs->end();) {
      const Glyph& g = *it->second;
      if (UsedLately(g.usedFrame, frame)) {
        ++it;
        continue;
      }
      const std::size_t bytes = BitmapBytes(g);
      if (glyphs == &glyphs_) glyphBytes_ -= bytes;
      freed += bytes;
      it = glyphs->erase(it);
    }
  HandBack(freed);
}

bool Fonts::Start() {
  if (started_) return available_;
  started_ = true;
  MapLargeBlocksApart();
  available_ = false;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("fonts: ") + TTF_GetError());
    return false;
  }
  std::vector<std::string> folders;
  if (!FontFolder().empty()) folders.push_back(FontFolder());
  for (const char* f : kSystemFolders) folders.emplace_back(f);
  for (int face = 0; face < 5; ++face) {
    files_[face].clear();
    for (const auto& folder : folders) {
      std::string path = folder + "/" + kFaceFiles[face];
      if (Files::FileExists(path)) {
        files_[face] = path;
        break;
      }
    }
  }
  available_ = !files_[0].empty();
  if (!available_) Log::Error("fonts: DejaVuSans.ttf was not found; labels are drawn without text");
  return available_;
}

bool Fonts::available() { return Start(); }

TTF_Font* Fonts::Font(int px, FontFace face) {
  if (!Start() || px < 1) return nullptr;
  px = std::min(px, kMaxPixelSize);
  auto key = std::make_pair(static_cast<int>(face), px);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.used = ++uses_;
    return it->second.font;
  }
  // Past the bound, the least recently used open font is closed (the
  // glyphs drawn from it are kept as copies; it opens again if needed).
  std::size_t open = 0;
  auto oldest = fonts_.end();
  for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
    if (it->second.font) {
      ++open;
      if (oldest == fonts_.end() || it->second.used < oldest->second.used) oldest = it;
    }
  if (open >= kMaxOpenFonts && oldest != fonts_.end()) {
    TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
  }
  int f = static_cast<int>(face);
  const std::string& own = files_[f];
  // A style without its own file is synthesised from the regular face.
  TTF_Font* font = TTF_OpenFont((own.empty() ? files_[0] : own).c_str(), px);
  if (!font) {
    Log::Error(std::string("fonts: ") + TTF_GetError());
    fonts_[key] = OpenFont{};
    return nullptr;
  }
  if (own.empty()) {
    int style = TTF_STYLE_NORMAL;
    if (face == FontFace::Bold || face == FontFace::BoldItalic) style |= TTF_STYLE_BOLD;
    if (face == FontFace::Italic || face == FontFace::BoldItalic) style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, style);
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_[key] = OpenFont{font, ++uses_};
  metrics_[key] = {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontHeight(font)};
  return font;
}

LineMetrics Fonts::Metrics(int px, FontFace face) {
  if (px >= 1)
    if (auto it = metrics_.find({static_cast<int>(face), std::min(px, kMaxPixelSize)}); it != metrics_.end())
      return it->second;
  TTF_Font* font = Font(px, face);
  if (!font) return {};
  return metrics_[{static_cast<int>(face), std::min(px, kMaxPixelSize)}];
}

bool Fonts::HasGlyph(char32_t cp, FontFace face) {
  TTF_Font* font = Font(16, face);
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
}

const Glyph* Fonts::GetGlyph(char32_t cp, int px, FontFace face) {
  if (!Start() || px < 1) return nullptr;
  const std::uint64_t frame = Time::frameCount();
  ForgetUnused(frame);
  const std::uint64_t key = (static_cast<std::uint64_t>(cp) << 16) | (static_cast<std::uint64_t>(face) << 12) |
                            static_cast<std::uint64_t>(std::min(px, kMaxPixelSize));
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    it->second->usedFrame = frame;
    return it->second.get();
  }
  // One used again since the cache last started over comes back (the same
  // glyph, at the same address).
  if (auto it = olderGlyphs_.find(key); it != olderGlyphs_.end()) {
    auto node = olderGlyphs_.extract(it);
    glyphBytes_ += BitmapBytes(*node.mapped());
    node.mapped()->usedFrame = frame;
    return glyphs_.insert(std::move(node)).position->second.get();
  }
  TTF_Font* font = Font(px, face);
  if (!font) return nullptr;
  px = std::min(px, kMaxPixelSize);
  // Past the bound the cache starts over, keeping the glyphs it held as
  // the older ones: those used again move back, the others go at the next
  // start (after the draws noted with them have run).
  if (glyphs_.size() >= kMaxGlyphs || glyphBytes_ >= kMaxGlyphBytes) {
    RunNotedDraws();
    const std::size_t dropped = glyphBytes() - glyphBytes_;
    olderGlyphs_ = std::move(glyphs_);
    glyphs_.clear();
    glyphBytes_ = 0;
    HandBack(dropped);
  }

  auto glyph = std::make_unique<Glyph>();
  glyph->usedFrame = frame;
  glyph->provided = TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  // A code point the font lacks is drawn as its glyph 0, the replacement box.
  if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0) {
    glyph->advance = advance;
    glyph->offsetX = std::min(0, minx);
  } else {
    glyph->advance = px / 2;
  }
  bool blank = cp == U' ' || cp == U'\t' || cp == 0xA0;
  if (!blank) {
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (s) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
      if (rgba) {
        Surface bitmap(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y)
          std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                      static_cast<std::size_t>(rgba->w) * 4,
                      bitmap.data() + static_cast<std::size_t>(y) * rgba->w * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        glyph->bitmap = std::move(bitmap);
      }
    }
  }
  const Glyph* out = glyph.get();
  glyphBytes_ += BitmapBytes(*glyph);
  glyphs_.emplace(key, std::move(glyph));
  return out;
}

float Fonts::MeasureLine(std::string_view utf8, int px, FontFace face) {
  // The advances GetGlyph gives, without drawing the glyphs: a caption tries
  // several sizes to find the one that fits and draws at one of them.
  if (!Start() || px < 1) return 0;
  px = std::min(px, kMaxPixelSize);
  TTF_Font* font = nullptr;  // opened at the first glyph neither drawn nor measured yet
  float w = 0;
  for (char32_t cp : DecodeUtf8(utf8)) {
    std::uint64_t key = (static_cast<std::uint64_t>(cp) << 16) | (static_cast<std::uint64_t>(face) << 12) |
                        static_cast<std::uint64_t>(px);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
      w += static_cast<float>(it->second->advance);
      continue;
    }
    if (auto it = olderGlyphs_.find(key); it != olderGlyphs_.end()) {
      w += static_cast<float>(it->second->advance);
      continue;
    }
    auto at = advances_.find(key);
    if (at == advances_.end()) {
      if (!font && !(font = Font(px, face))) return w;
      if (advances_.size() >= kMaxGlyphs) advances_.clear();
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = px / 2;
      at = advances_.emplace(key, advance).first;
    }
    w += static_cast<float>(at->second);
  }
  return w;
}

float Fonts::DrawLine(Surface& target, std::string_view utf8, float x, float y, int px, Color color,
                      FontFace face) {
  float pen = x;
  for (char32_t cp : DecodeUtf8(utf8)) {
    const Glyph* g = GetGlyph(cp, px, face);
    if (!g) break;
    if (!g->bitmap.empty()) {
      float left = std::round(pen) + static_cast<float>(g->offsetX);
      target.DrawQuad(Quad::FromRect(left, std::round(y), static_cast<float>(g->bitmap.width()),
                                     static_cast<float>(g->bitmap.height())),
                      &g->bitmap, Rect{0, 0, 1, 1}, color);
    }
    pen += static_cast<float>(g->advance);
  }
  return pen - x;
}

}  // namespace platform::render
