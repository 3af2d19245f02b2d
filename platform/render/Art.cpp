#include "platform/render/Art.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cctype>
#include <cmath>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/render/BandWorkers.h"
#include "platform/render/Fonts.h"
#include "platform/render/HandBack.h"
#include "platform/render/NotedDraws.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"

namespace platform::render {

namespace {

constexpr int kMaxArtSize = 2048;
constexpr std::size_t kMaxCached = 2048;
// Bytes of drawn pictures kept: past it the least recently shown go, but
// never one shown in this frame or the one before (what the screen shows
// now), unless those alone pass kHardCachedBytes (then the cache starts over).
constexpr std::size_t kMaxCachedBytes = Art::kKeptBytes;
constexpr std::size_t kHardCachedBytes = 96u << 20;
// Pictures of this many pixels or more are drawn in bands of rows beside the
// main thread, where the band workers share work.
constexpr long kLeastBandedArt = 320 * 240;
constexpr int kArtBandRows = 32;

// A name's look, found once: its kind; for a digit its character and ink;
// for a button the text its stand-in shows; for a chip whether its number is
// left off; for a title, its words.
struct Resolved {
  ArtKind kind = ArtKind::None;
  std::string digit;
  std::string text;
  bool plainChip = false;
  std::optional<Color> ink;
  std::string title;
  Vector2 size;  // a stand-in animation's box in its own units; zero: the usual
};

// A drawn picture of a name at one size.
struct DrawnPicture {
  std::string key;  // name, '\x1f', size
  std::string name;
  int width = 0, height = 0;
  std::unique_ptr<Surface> picture;
  std::uint64_t shownFrame = 0;  // the last frame it was handed out in
};
using DrawnList = std::list<DrawnPicture>;

// The sizes a name was asked at, for telling a name whose size changes
// frame after frame (an animation) from one shown at a size it keeps.
struct NameSizes {
  std::uint64_t frame = 0;  // the last frame it was asked in
  std::vector<std::pair<int, int>> asked, askedBefore;  // in that frame, and the frame before it
  bool missed = false, missedBefore = false;  // a size not drawn yet was asked in that frame / the one before
  // The stand-ins handed out in `frame`, by size: each draw of the frame
  // gets the same.
  std::vector<std::pair<std::pair<int, int>, std::string>> standIns;
  std::vector<DrawnList::iterator> drawn;  // its pictures in the cache
};

struct ArtState {
  std::string folder;
  std::unordered_map<std::string, Resolved> resolved;
  DrawnList drawnOrder;  // most recently shown first
  std::unordered_map<std::string, DrawnList::iterator> drawn;
  std::unordered_map<std::string, NameSizes> names;
  std::size_t drawnBytes = 0;
  std::uint64_t drawings = 0;  // pictures drawn since the start
  std::uint64_t sweptFrame = 0;  // the last frame unshown pictures were let go in
  std::size_t forgottenBytes = 0;  // of pictures let go, not yet noted as freed
  // The frame a scene replaced the last in, until the pictures of the one
  // it replaced have gone; the first frame drawn since (zero: none yet).
  std::uint64_t sceneLoadedFrame = 0, newScreenFrame = 0;
  std::unordered_map<std::string, std::unique_ptr<Surface>> files;  // null: no file
  Surface white{1, 1, {255, 255, 255, 255}};
};

ArtState& S() {
  static ArtState s = [] {
    MapLargeBlocksApart();
    SceneManager::sceneLoaded().Add([](Scene*, LoadSceneMode mode) {
      if (mode != LoadSceneMode::Single) return;
      ArtState& st = S();
      // Frames count from one; the render after the loading step is its frame's.
      st.sceneLoadedFrame = std::max<std::uint64_t>(Time::frameCount(), 1);
      st.newScreenFrame = 0;
    });
    return ArtState{};
  }();
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

std::optional<int> Number(std::string_view s) {
  if (s.empty() || s.size() > 6) return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The last run of digits in a name, if any.
std::optional<long long> LastNumber(std::string_view s) {
  std::size_t end = s.find_last_of("0123456789");
  if (end == std::string_view::npos) return std::nullopt;
  std::size_t begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(s[begin - 1]))) --begin;
  if (end - begin + 1 > 12) return std::nullopt;
  long long n = 0;
  for (std::size_t i = begin; i <= end; ++i) n = n * 10 + (s[i] - '0');
  return n;
}

std::string_view AfterPrefix(std::string_view s, std::string_view prefix) {
  s.remove_prefix(prefix.size());
  while (!s.empty() && (s.front() == '_' || s.front() == '-' || s.front() == ' ')) s.remove_prefix(1);
  return s;
}

struct CardFace {
  int rank = 1;  // 1 ace … 13 king
  int suit = 4;  // 1 diamonds, 2 clubs, 3 hearts, 4 spades
};

std::optional<CardFace> FromIndex(int index) {
  if (index < 1 || index > 52) return std::nullopt;
  return CardFace{(index - 1) % 13 + 1, (index - 1) / 13 + 1};
}

std::optional<CardFace> ParseCard(std::string_view lower) {
  if (auto n = Number(lower)) return FromIndex(*n);
  if (!lower.starts_with("card")) return std::nullopt;
  std::string_view rest = AfterPrefix(lower, "card");
  if (auto n = Number(rest)) return FromIndex(*n);
  if (rest.size() < 2 || rest.size() > 3) return std::nullopt;
  int suit = 0;
  switch (rest.back()) {
    case 'd': suit = 1; break;
    case 'c': suit = 2; break;
    case 'h': suit = 3; break;
    case 's': suit = 4; break;
    default: return std::nullopt;
  }
  std::string_view r = rest.substr(0, rest.size() - 1);
  int rank = 0;
  if (r == "a") rank = 1;
  else if (r == "j") rank = 11;
  else if (r == "q") rank = 12;
  else if (r == "k") rank = 13;
  else if (r == "t") rank = 10;
  else if (auto n = Number(r); n && *n >= 2 && *n <= 10) rank = *n;
  if (!rank) return std::nullopt;
  return CardFace{rank, suit};
}

// The second colour set of the bones: "domino_b_…".
bool DominoSecondSet(std::string_view lower) {
  std::string_view rest = AfterPrefix(lower.substr(lower.find("domino")), "domino");
  return rest.size() > 2 && rest[0] == 'b' && (rest[1] == '_' || rest[1] == '-');
}

// Pips of a domino half: a bone index 1 … 28 or "a_b", after the optional
// colour set marker.
std::optional<std::pair<int, int>> ParseDomino(std::string_view lower) {
  std::size_t at = lower.find("domino");
  std::string_view rest = AfterPrefix(lower.substr(at), "domino");
  if (DominoSecondSet(lower)) rest.remove_prefix(2);
  if (auto n = Number(rest)) {
    int index = *n;
    for (int f = 0, i = 1; f <= 6; ++f)
      for (int s = f; s <= 6; ++s, ++i)
        if (i == index) return std::make_pair(f, s);
    return std::nullopt;
  }
  std::size_t sep = rest.find_first_of("_-");
  if (sep == std::string_view::npos) return std::nullopt;
  auto a = Number(rest.substr(0, sep)), b = Number(rest.substr(sep + 1));
  if (!a || !b || *a > 6 || *b > 6) return std::nullopt;
  return std::make_pair(*a, *b);
}

std::optional<int> ParseDice(std::string_view lower) {
  std::string_view rest = AfterPrefix(lower.substr(lower.find("dice")), "dice");
  auto n = Number(rest);
  if (n && *n >= 1 && *n <= 6) return *n;
  return std::nullopt;
}

Color Hsv(float h, float s, float v) {
  h = h - std::floor(h);
  float i = std::floor(h * 6), f = h * 6 - i;
  float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  switch (static_cast<int>(i) % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

std::uint32_t Fnv(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// ------------------------------------------------------------ the table of looks

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

struct LookRule {
  std::string pattern;  // lower case; '*' any run, '#' the trailing number
  ArtKind kind = ArtKind::None;  // None: the built-in choice
  std::string chars;  // a digit's characters by number; empty: the number itself
  std::string text;   // a button's text
  bool plainChip = false;
  std::optional<Color> ink;  // a digit's colour; none: the usual cream
  Vector2 size;              // a stand-in animation's box; zero: the usual
};

// A colour written "#RRGGBB".
std::optional<Color> ParseInk(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  Color c{0, 0, 0, 1};
  float* parts[3] = {&c.r, &c.g, &c.b};
  for (int i = 0; i < 3; ++i) {
    int v = 0;
    for (char h : text.substr(1 + 2 * static_cast<std::size_t>(i), 2)) {
      if (!std::isxdigit(static_cast<unsigned char>(h))) return std::nullopt;
      v = v * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : std::tolower(h) - 'a' + 10);
    }
    *parts[i] = static_cast<float>(v) / 255.0f;
  }
  return c;
}

// Whether the name matches the pattern; a '#' takes a run of digits, which
// must end the name, into `number`.
bool MatchLook(std::string_view pattern, std::string_view name, std::string& number) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (MatchLook(pattern.substr(1), name.substr(skip), number)) return true;
    return false;
  }
  if (pattern[0] == '#') {
    std::size_t n = 0;
    while (n < name.size() && std::isdigit(static_cast<unsigned char>(name[n]))) ++n;
    if (n == 0 || n != name.size() || n > 6) return false;
    number = std::string(name);
    return MatchLook(pattern.substr(1), {}, number);
  }
  return !name.empty() && pattern[0] == name[0] && MatchLook(pattern.substr(1), name.substr(1), number);
}

std::vector<LookRule> LoadLooks() {
  std::vector<LookRule> rules;
  const std::string path = std::string(CASINO_DATA_DIR) + "/art/looks.json";
  auto bytes = Files::ReadAllBytes(path);
  auto parsed = bytes ? ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
                      : JsonParseResult{};
  if (!bytes || !parsed || !parsed.value->is_object() || !(*parsed.value)["looks"].is_array()) {
    Log::Error("the table of looks " + path + " cannot be read; sprites take their built-in placeholders");
    return rules;
  }
  static const std::pair<const char*, ArtKind> kLooks[] = {
      {"builtin", ArtKind::None}, {"digit", ArtKind::Digit},   {"ring", ArtKind::Ring},     {"frame", ArtKind::Frame},
      {"glow", ArtKind::Glow},    {"marker", ArtKind::Marker}, {"label", ArtKind::Other},   {"bar", ArtKind::Bar},
      {"button", ArtKind::Button}, {"chip", ArtKind::Chip},    {"title", ArtKind::Title},
      {"field", ArtKind::Field}, {"plate", ArtKind::Plate},
  };
  for (const Json& entry : (*parsed.value)["looks"]) {
    if (!entry.is_object() || !entry.value("name", Json()).is_string() || !entry.value("look", Json()).is_string()) {
      Log::Error("the table of looks: an entry without a name or look is skipped: " + entry.dump());
      continue;
    }
    LookRule rule;
    rule.pattern = Lower(entry["name"].get<std::string>());
    const std::string look = entry["look"].get<std::string>();
    const auto* known = std::find_if(std::begin(kLooks), std::end(kLooks), [&](const auto& k) { return look == k.first; });
    if (known == std::end(kLooks)) {
      Log::Error("the table of looks: unknown look \"" + look + "\" for " + rule.pattern);
      continue;
    }
    rule.kind = known->second;
    rule.plainChip = look == "chip";
    if (entry.value("chars", Json()).is_string()) rule.chars = entry["chars"].get<std::string>();
    if (entry.value("text", Json()).is_string()) rule.text = entry["text"].get<std::string>();
    if (const Json& size = entry.value("size", Json()); size.is_array() && size.size() == 2 && size[0].is_number() &&
                                                       size[1].is_number())
      rule.size = {size[0].get<float>(), size[1].get<float>()};
    if (entry.value("color", Json()).is_string()) {
      rule.ink = ParseInk(entry["color"].get<std::string>());
      if (!rule.ink) Log::Error("the table of looks: a colour is written #RRGGBB: " + entry.dump());
    }
    rules.push_back(std::move(rule));
  }
  return rules;
}

const std::vector<LookRule>& Looks() {
  static const std::vector<LookRule> rules = LoadLooks();
  return rules;
}

// A title's words: the name less the letters its pattern starts with,
// underscores read as spaces.
std::string TitleOf(const std::string& pattern, std::string_view name) {
  const std::size_t lead = std::min(pattern.find_first_of("*#"), name.size());
  std::string words;
  for (char c : name.substr(lead)) words.push_back(c == '_' ? ' ' : c);
  const auto first = words.find_first_not_of(' ');
  if (first == std::string::npos) return std::string(name);
  return words.substr(first, words.find_last_not_of(' ') - first + 1);
}

// The look the table gives a name (also given in lower case), if any (kind
// None: built-in).
std::optional<Resolved> LookOf(const std::string& lower, std::string_view name) {
  for (const LookRule& rule : Looks()) {
    std::string number;
    if (!MatchLook(rule.pattern, lower, number)) continue;
    Resolved r{rule.kind, {}, rule.text, rule.plainChip, rule.ink, {}, rule.size};
    if (rule.kind == ArtKind::Title) r.title = TitleOf(rule.pattern, name);
    if (rule.kind == ArtKind::Digit) {
      if (number.empty()) return Resolved{ArtKind::Other, {}};
      if (rule.chars.empty()) {
        r.digit = number;
      } else {
        // The characters are UTF-8: the number picks a code point.
        std::u32string chars = DecodeUtf8(rule.chars);
        const std::size_t at = static_cast<std::size_t>(std::stoi(number));
        if (at >= chars.size()) return Resolved{ArtKind::Other, {}};
        r.digit = EncodeUtf8(chars[at]);
      }
    }
    return r;
  }
  return std::nullopt;
}

// ------------------------------------------------------------ drawings

void Caption(Surface& s, std::string_view text, Rect box, Color color, FontFace face = FontFace::Regular,
             float maxSize = 1e9f) {
  Fonts& fonts = Fonts::Instance();
  if (!fonts.available() || box.width < 4 || box.height < 4) return;
  int px = static_cast<int>(std::min(box.height, maxSize));
  float w = 0;
  for (; px >= 6; px = px * 7 / 8) {
    w = fonts.MeasureLine(text, px, face);
    if (w <= box.width) break;
  }
  if (px < 6) return;
  LineMetrics m = fonts.Metrics(px, face);
  PixelRect old = s.clip();
  s.SetClip({FloorPixel(box.x), FloorPixel(box.y), CeilPixel(box.width), CeilPixel(box.height)});
  fonts.DrawLine(s, text, box.center().x - w * 0.5f, box.center().y - m.height * 0.5f, px, color, face);
  s.SetClip(old);
}

void DrawPips(Surface& s, Rect area, int count, Color color) {
  // Positions on a 3 × 3 grid, row by row from the top-left.
  static const std::array<std::vector<int>, 7> kLayouts{{
      {}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8},
  }};
  if (count < 0 || count > 6) return;
  float cell = std::min(area.width, area.height) / 3.0f;
  float ox = area.center().x - cell * 1.5f, oy = area.center().y - cell * 1.5f;
  for (int p : kLayouts[static_cast<std::size_t>(count)])
    s.FillDisc({ox + (p % 3 + 0.5f) * cell, oy + (p / 3 + 0.5f) * cell}, cell * 0.32f, color);
}

void DrawCardFace(Surface& s, CardFace card) {
  float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  float r = std::min(w, h) * 0.08f;
  s.FillRoundedRect({0, 0, w, h}, r, {0.62f, 0.62f, 0.62f}, {0.55f, 0.55f, 0.55f});
  float b = std::max(1.0f, std::min(w, h) * 0.02f);
  s.FillRoundedRect({b, b, w - 2 * b, h - 2 * b}, r - b, Color::white(), {0.93f, 0.93f, 0.9f});
  static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const char* const kSuits[] = {"\u2666", "\u2663", "\u2665", "\u2660"};
  bool red = card.suit == 1 || card.suit == 3;
  Color ink = red ? Color{0.8f, 0.08f, 0.1f} : Color{0.08f, 0.08f, 0.1f};
  const char* rank = kRanks[card.rank - 1];
  const char* suit = kSuits[card.suit - 1];
  float corner = w * 0.34f;
  Caption(s, rank, {w * 0.04f, h * 0.03f, corner, h * 0.2f}, ink, FontFace::Bold);
  Caption(s, suit, {w * 0.04f, h * 0.22f, corner, h * 0.15f}, ink);
  Caption(s, rank, {w - corner - w * 0.04f, h * 0.77f, corner, h * 0.2f}, ink, FontFace::Bold);
  Caption(s, suit, {w * 0.2f, h * 0.3f, w * 0.6f, h * 0.45f}, ink);
}

void DrawCardBack(Surface& s) {
  float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  float r = std::min(w, h) * 0.08f;
  s.FillRoundedRect({0, 0, w, h}, r, Color::white(), {0.9f, 0.9f, 0.9f});
  float m = std::min(w, h) * 0.07f;
  s.FillRoundedRect({m, m, w - 2 * m, h - 2 * m}, r * 0.6f, {0.12f, 0.22f, 0.55f}, {0.07f, 0.13f, 0.38f});
  // A diamond lattice inside the border.
  PixelRect old = s.clip();
  s.SetClip({static_cast<int>(m), static_cast<int>(m), static_cast<int>(w - 2 * m), static_cast<int>(h - 2 * m)});
  float step = std::max(4.0f, std::min(w, h) * 0.12f);
  Color line{0.35f, 0.5f, 0.85f, 0.55f};
  for (float d = -h; d < w + h; d += step) {
    float t = std::max(1.0f, step * 0.12f);
    s.FillQuad({{d, h}, {t, 0}, {h, -h}}, line);
    s.FillQuad({{d, 0}, {t, 0}, {h, h}}, line);
  }
  s.SetClip(old);
}

// A card table seen from above: a wooden rim round a green felt, on the dark room.
void DrawTable(Surface& s) {
  float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  s.FillRoundedRect({0, 0, w, h}, 0, {0.1f, 0.09f, 0.12f}, {0.05f, 0.05f, 0.07f});
  float m = std::min(w, h) * 0.06f;
  Rect rim{m, m, w - 2 * m, h - 2 * m};
  s.FillRoundedRect(rim, rim.height * 0.45f, {0.45f, 0.27f, 0.13f}, {0.3f, 0.17f, 0.08f});
  float b = std::min(w, h) * 0.045f;
  Rect felt{rim.x + b, rim.y + b, rim.width - 2 * b, rim.height - 2 * b};
  s.FillRoundedRect(felt, felt.height * 0.45f, {0.1f, 0.46f, 0.24f}, {0.05f, 0.32f, 0.16f});
  float l = std::max(1.0f, b * 0.15f);
  Rect line{felt.x + b, felt.y + b, felt.width - 2 * b, felt.height - 2 * b};
  s.FillRoundedRect(line, line.height * 0.45f, {0.2f, 0.58f, 0.33f, 0.5f}, {0.2f, 0.58f, 0.33f, 0.5f});
  Rect inner{line.x + l, line.y + l, line.width - 2 * l, line.height - 2 * l};
  s.FillRoundedRect(inner, inner.height * 0.45f, {0.1f, 0.44f, 0.23f}, {0.06f, 0.34f, 0.17f});
}

void DrawDomino(Surface& s, std::optional<std::pair<int, int>> pips, bool secondSet = false) {
  float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  float r = std::min(w, h) * 0.12f;
  s.FillRoundedRect({0, 0, w, h}, r, {0.35f, 0.3f, 0.25f}, {0.25f, 0.2f, 0.16f});
  float b = std::max(1.0f, std::min(w, h) * 0.04f);
  if (!pips) {
    s.FillRoundedRect({b, b, w - 2 * b, h - 2 * b}, r - b, {0.55f, 0.12f, 0.12f}, {0.38f, 0.07f, 0.07f});
    s.FillDisc({w * 0.5f, h * 0.5f}, std::min(w, h) * 0.15f, {0.85f, 0.7f, 0.3f});
    return;
  }
  // The second set: an ivory face with blue pips, against white with black ones.
  if (secondSet)
    s.FillRoundedRect({b, b, w - 2 * b, h - 2 * b}, r - b, {0.98f, 0.92f, 0.75f}, {0.88f, 0.8f, 0.6f});
  else
    s.FillRoundedRect({b, b, w - 2 * b, h - 2 * b}, r - b, {0.99f, 0.97f, 0.9f}, {0.9f, 0.87f, 0.78f});
  bool vertical = h >= w;
  Color ink = secondSet ? Color{0.1f, 0.22f, 0.6f} : Color{0.1f, 0.1f, 0.12f};
  float t = std::max(1.0f, std::min(w, h) * 0.03f);
  if (vertical) {
    s.FillQuad(Quad::FromRect(w * 0.12f, h * 0.5f - t * 0.5f, w * 0.76f, t), ink);
    DrawPips(s, {b, b, w - 2 * b, h * 0.5f - b}, pips->first, ink);
    DrawPips(s, {b, h * 0.5f, w - 2 * b, h * 0.5f - b}, pips->second, ink);
  } else {
    s.FillQuad(Quad::FromRect(w * 0.5f - t * 0.5f, h * 0.12f, t, h * 0.76f), ink);
    DrawPips(s, {b, b, w * 0.5f - b, h - 2 * b}, pips->first, ink);
    DrawPips(s, {w * 0.5f, b, w * 0.5f - b, h - 2 * b}, pips->second, ink);
  }
}

void DrawDice(Surface& s, int face) {
  float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  s.FillRoundedRect({0, 0, w, h}, std::min(w, h) * 0.18f, Color::white(), {0.85f, 0.85f, 0.85f});
  float m = std::min(w, h) * 0.12f;
  Color ink = face == 1 ? Color{0.8f, 0.1f, 0.1f} : Color{0.1f, 0.1f, 0.12f};
  DrawPips(s, {m, m, w - 2 * m, h - 2 * m}, face, ink);
}

std::string ShortAmount(long long v) {
  if (v >= 1000000000) return std::to_string(v / 1000000000) + "B";
  if (v >= 1000000) return std::to_string(v / 1000000) + "M";
  if (v >= 1000) return std::to_string(v / 1000) + "K";
  return std::to_string(v);
}

// Relative luminance (sRGB) of a colour.
float Luminance(Color c) {
  auto lin = [](float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// Captions in white and in the tables' colours (gold, red, grey) are
// written on buttons and panels: their faces stay dark enough that those
// read at 3:1 and more, their soft edges too (a lightest face of luminance
// 0.03 gives white 13:1, a dim red of luminance 0.22 3.4:1).
Color UnderWhite(Color base, float lightest, float most = 0.03f) {
  Color top = Shade(base, lightest);
  for (int i = 0; i < 64 && Luminance(top) > most; ++i) {
    base = Shade(base, 0.95f);
    top = Shade(base, lightest);
  }
  return base;
}

void DrawChip(Surface& s, std::string_view name, std::optional<long long> value) {
  float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  Vector2 c{w * 0.5f, h * 0.5f};
  float r = std::min(w, h) * 0.5f - 0.5f;
  static const Color kChips[] = {{0.85f, 0.15f, 0.15f}, {0.15f, 0.45f, 0.85f}, {0.1f, 0.6f, 0.25f},
                                 {0.15f, 0.15f, 0.15f}, {0.55f, 0.2f, 0.7f},  {0.9f, 0.55f, 0.1f}};
  const Color base = UnderWhite(value ? kChips[Fnv(std::to_string(*value)) % 6] : Art::NameColor(name), 1.0f);
  s.FillDisc(c, r, Shade(base, 0.7f));
  s.FillDisc(c, r * 0.92f, base);
  // Edge notches.
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * 3.14159265f / 4.0f;
    s.FillDisc({c.x + std::cos(a) * r * 0.8f, c.y + std::sin(a) * r * 0.8f}, r * 0.11f, Color::white());
  }
  s.FillRing(c, r * 0.64f, r * 0.58f, {1, 1, 1, 0.8f});
  s.FillDisc(c, r * 0.56f, Shade(base, 1.15f));
  if (value) Caption(s, ShortAmount(*value), {c.x - r * 0.5f, c.y - r * 0.3f, r, r * 0.6f}, Color::white(), FontFace::Bold);
}

void DrawAvatar(Surface& s, std::string_view name) {
  float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  Vector2 c{w * 0.5f, h * 0.5f};
  float r = std::min(w, h) * 0.5f - 0.5f;
  s.FillDisc(c, r, Art::NameColor(name));
  // Initials of the words after the keyword ("avatar_jane_doe" → "JD").
  std::string lower = Lower(name);
  std::string_view rest = name;
  for (std::string_view key : {"avatar", "photo", "profile"})
    if (auto at = lower.find(key); at != std::string::npos) rest = name.substr(at + key.size());
  std::string initials;
  bool start = true;
  for (char ch : rest) {
    bool letter = std::isalnum(static_cast<unsigned char>(ch)) != 0;
    if (letter && start && initials.size() < 2)
      initials.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    start = !letter;
  }
  if (initials.empty()) initials.push_back('?');
  Caption(s, initials, {c.x - r * 0.7f, c.y - r * 0.45f, r * 1.4f, r * 0.9f}, Color::white(), FontFace::Bold);
}

void DrawRounded(Surface& s, Color base, bool button) {
  float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  float r = std::min(std::min(w, h) * (button ? 0.3f : 0.12f), 24.0f);
  s.FillRoundedRect({0, 0, w, h}, r, Shade(base, 0.55f), Shade(base, 0.45f));
  float b = std::max(1.0f, std::min(w, h) * 0.04f);
  b = std::min(b, 4.0f);
  if (button) {
    s.FillRoundedRect({b, b, w - 2 * b, h - 2 * b}, r - b, Shade(base, 1.25f), Shade(base, 0.85f));
  } else {
    s.FillRoundedRect({b, b, w - 2 * b, h - 2 * b}, r - b, Shade(base, 0.95f), Shade(base, 0.8f));
  }
}

// Every pixel inside the clip set to c (all of them, as Clear, when the clip
// is the whole picture): a picture drawn in bands of rows clears each band.
void ClearShown(Surface& s, Color32 c) {
  const PixelRect clip = s.clip();
  if (clip == PixelRect{0, 0, s.width(), s.height()}) return s.Clear(c);
  const std::uint8_t px[4] = {c.r, c.g, c.b, c.a};
  std::uint8_t* pixels = s.data();
  for (int y = clip.y; y < clip.bottom(); ++y) {
    std::uint8_t* d = pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width()) + clip.x) * 4;
    for (int x = 0; x < clip.width; ++x) std::memcpy(d + x * 4, px, 4);
  }
}

// A face written on in dark ink (a text field, a speech balloon): light, in
// a grey border.
void DrawField(Surface& s) {
  const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  const float r = std::min(std::min(w, h) * 0.2f, 12.0f);
  s.FillRoundedRect({0, 0, w, h}, r, Color{0.55f, 0.57f, 0.6f, 1}, Color{0.5f, 0.52f, 0.55f, 1});
  const float b = std::clamp(std::min(w, h) * 0.04f, 1.0f, 3.0f);
  s.FillRoundedRect({b, b, w - 2 * b, h - 2 * b}, r - b, Color{0.98f, 0.98f, 0.97f, 1}, Color{0.93f, 0.93f, 0.92f, 1});
}

// A frame over what lies beneath: a border and a faint tint inside.
void DrawMark(Surface& s, std::string_view name) {
  Color c = Art::NameColor(name);
  int w = s.width(), h = s.height();
  ClearShown(s, Color32(c.WithAlpha(0.12f)));
  s.StrokeRect({0, 0, w, h}, std::max(2, std::min(w, h) / 10), c.WithAlpha(0.95f));
}

// The name, small, in the picture's top-left corner.
void CornerName(Surface& s, std::string_view name, Color color) {
  const float h = static_cast<float>(s.height());
  const float textH = std::clamp(h * 0.25f, 0.0f, 11.0f);
  if (textH < 7) return;
  Fonts& fonts = Fonts::Instance();
  if (!fonts.available()) return;
  const int px = static_cast<int>(textH);
  PixelRect old = s.clip();
  s.SetClip({0, 0, s.width(), s.height()});
  fonts.DrawLine(s, name, 3, 2, px, color);
  s.SetClip(old);
}

// A rectangle in the name's colour, outlined; then (OtherName) the name.
void DrawOtherBox(Surface& s, std::string_view name) {
  const Color c = UnderWhite(Art::NameColor(name), 1.0f);
  ClearShown(s, Color32(c));
  int w = s.width(), h = s.height();
  s.StrokeRect({0, 0, w, h}, std::max(1, std::min(w, h) / 40), Shade(c, 0.6f));
}

void DrawOtherName(Surface& s, std::string_view name) { CornerName(s, name, {1, 1, 1, 0.8f}); }

// A digit picture: its character, as large as the picture, outlined so that
// it reads on any colour, on nothing.
void DrawDigit(Surface& s, std::string_view text, Color ink) {
  Fonts& fonts = Fonts::Instance();
  const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  if (!fonts.available() || w < 3 || h < 3) return;
  int px = std::max(6, static_cast<int>(h * 0.9f));
  while (px > 6 && fonts.MeasureLine(text, px, FontFace::Bold) > w * 0.95f) px = px * 7 / 8;
  const float tw = fonts.MeasureLine(text, px, FontFace::Bold);
  const LineMetrics m = fonts.Metrics(px, FontFace::Bold);
  const float x = (w - tw) * 0.5f, y = (h - static_cast<float>(m.height)) * 0.5f;
  const float o = std::max(1.0f, static_cast<float>(px) / 16.0f);
  for (Vector2 d : {Vector2{-o, 0}, Vector2{o, 0}, Vector2{0, -o}, Vector2{0, o}})
    fonts.DrawLine(s, text, x + d.x, y + d.y, px, {0.05f, 0.05f, 0.08f, 0.85f}, FontFace::Bold);
  fonts.DrawLine(s, text, x, y, px, ink, FontFace::Bold);
}

// A title: a box in the name's colour with its words written across it as
// large as they fit, on one line, or a word a line where that reads larger
// (a tall, narrow box).
void DrawTitleBox(Surface& s, std::string_view name) {
  const Color c = Art::NameColor(name);
  ClearShown(s, Color32(c));
  const int w = s.width(), h = s.height();
  s.StrokeRect({0, 0, w, h}, std::max(1, std::min(w, h) / 24), Shade(c, 0.6f));
}

void DrawTitleWords(Surface& s, const std::string& words) {
  const int w = s.width(), h = s.height();
  Fonts& fonts = Fonts::Instance();
  if (!fonts.available() || words.empty()) return;
  std::vector<std::string> lines{words};
  std::vector<std::string> split;
  for (std::size_t at = 0; at < words.size();) {
    const std::size_t end = std::min(words.find(' ', at), words.size());
    if (end > at) split.push_back(words.substr(at, end - at));
    at = end + 1;
  }
  const float margin = std::max(2.0f, std::min(w, h) * 0.08f);
  const float room = static_cast<float>(w) - 2 * margin, tall = static_cast<float>(h) - 2 * margin;
  // The largest size at which the lines fit the box, at most 26 pixels.
  const auto fit = [&](const std::vector<std::string>& ls) {
    int px = std::min(26, static_cast<int>(tall / (static_cast<float>(ls.size()) * 1.15f)));
    for (; px >= 6; --px) {
      float widest = 0;
      for (const std::string& l : ls) widest = std::max(widest, fonts.MeasureLine(l, px, FontFace::Bold));
      if (widest <= room) break;
    }
    return px;
  };
  int px = fit(lines);
  if (split.size() > 1)
    if (const int stacked = fit(split); stacked > px) {
      px = stacked;
      lines = split;
    }
  if (px < 6) return;
  const LineMetrics m = fonts.Metrics(px, FontFace::Bold);
  const float lineH = static_cast<float>(m.height);
  float y = (static_cast<float>(h) - lineH * static_cast<float>(lines.size())) * 0.5f;
  const float o = std::max(1.0f, static_cast<float>(px) / 14.0f);
  for (const std::string& l : lines) {
    const float x = (static_cast<float>(w) - fonts.MeasureLine(l, px, FontFace::Bold)) * 0.5f;
    for (Vector2 d : {Vector2{-o, 0}, Vector2{o, 0}, Vector2{0, -o}, Vector2{0, o}})
      fonts.DrawLine(s, l, x + d.x, y + d.y, px, {0.05f, 0.05f, 0.08f, 0.8f}, FontFace::Bold);
    fonts.DrawLine(s, l, x, y, px, {1, 1, 1, 1}, FontFace::Bold);
    y += lineH;
  }
}

// Outlines and translucent shapes, over whatever lies beneath.
void DrawRingLook(Surface& s, std::string_view name) {
  const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  const float r = std::min(w, h) * 0.5f - 0.5f;
  const float t = std::clamp(r * 0.12f, 1.5f, 6.0f);
  // Light, so that the colour a scene gives the ring (a timer's stage) shows.
  const Color c = Color::Lerp(Art::NameColor(name), Color::white(), 0.75f);
  s.FillRing({w * 0.5f, h * 0.5f}, r, r - t, c.WithAlpha(0.9f));
}

void DrawFrameLook(Surface& s, std::string_view name) {
  const int w = s.width(), h = s.height();
  s.StrokeRect({0, 0, w, h}, std::clamp(std::min(w, h) / 14, 2, 5), Art::NameColor(name).WithAlpha(0.9f));
}

// A dark translucent plate in an outline of the name's colour, for light
// words over whatever lies beneath (a bet's balloon).
void DrawPlateLook(Surface& s, std::string_view name) {
  const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  const Color ground{0.03f, 0.03f, 0.05f, 0.72f};
  s.FillRoundedRect({0, 0, w, h}, std::min(w, h) * 0.2f, ground, ground);
  s.StrokeRect({0, 0, s.width(), s.height()}, std::clamp(std::min(s.width(), s.height()) / 14, 2, 5),
               Art::NameColor(name).WithAlpha(0.9f));
}

void DrawGlowLook(Surface& s, std::string_view name) {
  const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  Color c = Art::NameColor(name);
  c = {std::min(1.0f, c.r * 1.3f), std::min(1.0f, c.g * 1.3f), std::min(1.0f, c.b * 1.3f), 0.22f};
  s.FillRoundedRect({0, 0, w, h}, std::min(w, h) * 0.3f, c, c);
}

void DrawMarkerLook(Surface& s, std::string_view name) {
  const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  const float r = std::min(w, h) * 0.3f;
  const Color c = Art::NameColor(name);
  s.FillDisc({w * 0.5f, h * 0.5f}, r, c.WithAlpha(0.3f));
  s.FillRing({w * 0.5f, h * 0.5f}, r, std::max(0.0f, r - std::clamp(r * 0.2f, 1.5f, 4.0f)), c.WithAlpha(0.95f));
}

// A translucent bar over the whole picture, outlined.
void DrawBarLook(Surface& s, std::string_view name) {
  const Color c = Art::NameColor(name);
  const int w = s.width(), h = s.height();
  ClearShown(s, Color32(c.WithAlpha(0.35f)));
  s.StrokeRect({0, 0, w, h}, std::clamp(std::min(w, h) / 6, 1, 3), c.WithAlpha(0.9f));
}

int Clamped(int v) { return std::clamp(v, 1, kMaxArtSize); }

const Surface* FilePicture(const std::string& name) {
  ArtState& st = S();
  if (st.folder.empty()) return nullptr;
  if (auto it = st.files.find(name); it != st.files.end()) return it->second.get();
  std::unique_ptr<Surface> picture;
  // Sprite names may come from text a peer sent (rich-text sprite tags): a
  // name that leaves the folder is never opened.
  if (auto path = Files::ResolveUnder(st.folder, name + ".png"); path && Files::FileExists(*path))
    if (auto bytes = Files::ReadAllBytes(*path)) {
      Texture t;
      if (DecodePng(*bytes, t)) picture = std::make_unique<Surface>(Surface::FromTexture(t));
    }
  if (st.files.size() > kMaxCached) {
    RunNotedDraws();
    st.files.clear();
  }
  return st.files.emplace(name, std::move(picture)).first->second.get();
}

}  // namespace

Color Art::NameColor(std::string_view name) {
  std::uint32_t h = Fnv(name);
  return Hsv(static_cast<float>(h % 3600) / 3600.0f, 0.45f + static_cast<float>((h >> 12) % 20) / 100.0f, 0.72f);
}

namespace {

ArtKind BuiltInKind(const std::string& n);

// A button picture's colour: a picture of one of its states ("btn_x_over",
// "btn_x_off") takes the colour of its button ("btn_x"), lit while pointed at
// or pressed and dimmed while off, so that it still reads as that button.
Color ButtonColor(std::string_view sprite) {
  static const std::pair<std::string_view, float> kStates[] = {
      {"_over", 1.3f}, {"_pressed", 1.3f}, {"_press", 1.3f}, {"_off", 0.55f}, {"_disabled", 0.55f},
  };
  // Faces stay dark under their captions; a lit face may be lighter (white
  // still reads on it at 5:1), so that it stands out from the unlit one.
  constexpr float kLit = 0.18f;
  const std::string lower = Lower(sprite);
  for (const auto& [suffix, shade] : kStates)
    if (lower.size() > suffix.size() && lower.ends_with(suffix)) {
      const Color stem = Art::NameColor(sprite.substr(0, sprite.size() - suffix.size()));
      if (shade < 1) return Shade(UnderWhite(stem, 1.25f), shade);
      const Color c = Shade(stem, shade);
      return UnderWhite({std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), c.a}, 1.25f, kLit);
    }
  return UnderWhite(Art::NameColor(sprite), 1.25f);
}

const Resolved& Resolve(std::string_view sprite) {
  ArtState& st = S();
  std::string name(sprite);
  if (auto it = st.resolved.find(name); it != st.resolved.end()) return it->second;
  if (st.resolved.size() > kMaxCached) st.resolved.clear();
  std::string lower = Lower(sprite);
  Resolved r;
  if (!sprite.empty()) {
    if (auto look = LookOf(lower, sprite)) r = std::move(*look);
    if (r.kind == ArtKind::None) r.kind = BuiltInKind(lower);
  }
  return st.resolved.emplace(std::move(name), std::move(r)).first->second;
}

ArtKind BuiltInKind(const std::string& n) {
  for (std::string_view plain : {"white", "blank", "pixel", "fill", "solid", "uisprite"})
    if (n == plain) return ArtKind::Plain;
  if (auto num = Number(n)) return *num >= 1 && *num <= 52 ? ArtKind::CardFace : *num == 53 ? ArtKind::CardBack : ArtKind::Other;
  // A bone's selection, playable and half-light marks lie over its face: a
  // frame, so that the pips still show through.
  if (Contains(n, "domino"))
    for (std::string_view mark : {"select", "registerable", "light"})
      if (Contains(n, mark)) return ArtKind::Mark;
  if (Contains(n, "domino")) return Contains(n, "back") ? ArtKind::DominoBack : ParseDomino(n) ? ArtKind::Domino : ArtKind::Panel;
  if (Contains(n, "card") && Contains(n, "back")) return ArtKind::CardBack;
  if (ParseCard(n)) return ArtKind::CardFace;
  if (Contains(n, "dice") && ParseDice(n)) return ArtKind::Dice;
  if (Contains(n, "chip")) return ArtKind::Chip;
  for (std::string_view key : {"avatar", "photo", "profile"})
    if (Contains(n, key)) return ArtKind::Avatar;
  if (n.starts_with("btn") || Contains(n, "button")) return ArtKind::Button;
  if (n == "table" || n.starts_with("table_")) return ArtKind::Table;
  for (std::string_view key : {"panel", "popup", "bg", "back", "frame", "window", "box", "board", "bar", "base"})
    if (Contains(n, key)) return ArtKind::Panel;
  return ArtKind::Other;
}

}  // namespace

ArtKind Art::KindOf(std::string_view sprite) { return Resolve(sprite).kind; }

std::string Art::DigitOf(std::string_view sprite) { return Resolve(sprite).digit; }

std::string Art::TextOf(std::string_view sprite) { return Resolve(sprite).text; }

Vector2 Art::StandInSize(std::string_view name) { return Resolve(name).size; }

bool Art::HasFile(std::string_view sprite) { return !sprite.empty() && FilePicture(std::string(sprite)) != nullptr; }

namespace {

std::size_t BytesOf(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

bool ShownLately(const DrawnPicture& p, std::uint64_t frame) {
  return p.shownFrame == frame || p.shownFrame + 1 == frame;
}

void Forget(DrawnList::iterator it) {
  ArtState& st = S();
  if (auto n = st.names.find(it->name); n != st.names.end()) {
    auto& mine = n->second.drawn;
    mine.erase(std::remove(mine.begin(), mine.end(), it), mine.end());
  }
  st.drawnBytes -= BytesOf(it->width, it->height);
  st.forgottenBytes += BytesOf(it->width, it->height);
  st.drawn.erase(it->key);
  st.drawnOrder.erase(it);
}

// The pictures let go since the last time, noted as freed at once.
void HandBackForgotten() { HandBack(std::exchange(S().forgottenBytes, 0)); }

// Makes room for `bytes` more: the least recently shown pictures go, those
// shown this frame or the one before last of all, and only past the hard
// limit (after the draws noted with them have run).
void MakeRoom(std::size_t bytes, std::uint64_t frame) {
  ArtState& st = S();
  struct Trim {
    ~Trim() { HandBackForgotten(); }
  } trim;
  auto over = [&] { return st.drawn.size() >= kMaxCached || st.drawnBytes + bytes > kMaxCachedBytes; };
  for (auto it = st.drawnOrder.end(); over() && it != st.drawnOrder.begin();) {
    --it;
    if (ShownLately(*it, frame)) continue;
    it = std::next(it);
    Forget(std::prev(it));
  }
  if (st.drawn.size() < kMaxCached && st.drawnBytes + bytes <= kHardCachedBytes) return;
  RunNotedDraws();
  while (!st.drawnOrder.empty() && (st.drawn.size() >= kMaxCached || st.drawnBytes + bytes > kMaxCachedBytes))
    Forget(std::prev(st.drawnOrder.end()));
}

// How far apart two sizes are: the larger of the two sides' ratios.
double Apart(int w, int h, int ow, int oh) {
  return std::max(std::abs(std::log(static_cast<double>(w) / ow)), std::abs(std::log(static_cast<double>(h) / oh)));
}

// A picture of the name at another size to show scaled while its size
// changes frame after frame, drawn at the size shown once it holds: each
// size an animation passes through is not drawn anew. Null where the name
// keeps its sizes, or has no picture near enough (at most twice or half the
// size each way).
const Surface* StandIn(NameSizes& sizes, int w, int h, std::uint64_t frame) {
  const std::pair<int, int> size{w, h};
  for (const auto& [at, key] : sizes.standIns)
    if (at == size)
      if (auto it = S().drawn.find(key); it != S().drawn.end()) return it->second->picture.get();
  if (!sizes.missedBefore ||
      std::find(sizes.askedBefore.begin(), sizes.askedBefore.end(), size) != sizes.askedBefore.end())
    return nullptr;
  DrawnPicture* best = nullptr;
  DrawnList::iterator bestAt;
  double bestApart = std::log(2.0) + 1e-9;
  for (DrawnList::iterator it : sizes.drawn)
    if (const double apart = Apart(w, h, it->width, it->height); apart <= bestApart) {
      // Of two as near, the larger: shown smaller, it loses less.
      if (best && apart == bestApart && BytesOf(it->width, it->height) <= BytesOf(best->width, best->height)) continue;
      best = &*it;
      bestAt = it;
      bestApart = apart;
    }
  if (!best) return nullptr;
  best->shownFrame = frame;
  S().drawnOrder.splice(S().drawnOrder.begin(), S().drawnOrder, bestAt);
  sizes.standIns.emplace_back(size, best->key);
  return best->picture.get();
}

// Notes that the name was asked at a size in this frame.
// Once a frame: the pictures no frame has shown for kForgetAfterFrames go,
// so that a screen left behind (a table, once back in the lobby) does not
// stay in memory while the next one needs less than the bound.
// Once a scene has replaced the last (a load in Single mode), what the
// first frame drawn after it shows is the new screen: at the next frame, the
// pictures that frame did not show go at once (the scene they showed is
// gone), without waiting out kForgetAfterFrames beside the new screen's.
void ForgetUnshown(std::uint64_t frame) {
  ArtState& st = S();
  if (st.sweptFrame == frame) return;
  st.sweptFrame = frame;
  std::uint64_t leftBefore = 0;  // pictures last shown before this frame go
  if (st.sceneLoadedFrame) {
    if (frame < st.sceneLoadedFrame) {
      st.sceneLoadedFrame = st.newScreenFrame = 0;  // the clock started over
    } else if (!st.newScreenFrame) {
      st.newScreenFrame = frame;
    } else {
      leftBefore = st.newScreenFrame;
      st.sceneLoadedFrame = st.newScreenFrame = 0;
    }
  }
  while (!st.drawnOrder.empty()) {
    const DrawnPicture& last = st.drawnOrder.back();
    if (UsedLately(last.shownFrame, frame) && last.shownFrame >= leftBefore) break;
    Forget(std::prev(st.drawnOrder.end()));
  }
  HandBackForgotten();
}

NameSizes& Asked(const std::string& name, int w, int h, std::uint64_t frame) {
  ArtState& st = S();
  ForgetUnshown(frame);
  if (st.names.size() > 2 * kMaxCached)
    for (auto it = st.names.begin(); it != st.names.end();)
      it = it->second.drawn.empty() && it->second.frame != frame ? st.names.erase(it) : std::next(it);
  NameSizes& sizes = st.names[name];
  if (sizes.frame != frame) {
    const bool previous = sizes.frame + 1 == frame;
    sizes.askedBefore = previous ? std::move(sizes.asked) : std::vector<std::pair<int, int>>{};
    sizes.missedBefore = previous && sizes.missed;
    sizes.asked.clear();
    sizes.missed = false;
    sizes.standIns.clear();
    sizes.frame = frame;
  }
  if (std::find(sizes.asked.begin(), sizes.asked.end(), std::pair{w, h}) == sizes.asked.end())
    sizes.asked.emplace_back(w, h);
  return sizes;
}

}  // namespace

const Surface* Art::Get(std::string_view sprite, int width, int height) {
  if (sprite.empty()) return nullptr;
  std::string name(sprite);
  if (const Surface* file = FilePicture(name)) return file;
  const Resolved& look = Resolve(sprite);
  const ArtKind kind = look.kind;
  ArtState& st = S();
  if (kind == ArtKind::Plain) return &st.white;
  // Drawn at the size shown, so it lands pixel for pixel.
  int w = Clamped(width), h = Clamped(height);
  const std::uint64_t frame = Time::frameCount();
  NameSizes& sizes = Asked(name, w, h, frame);
  std::string key = name + '\x1f' + std::to_string(w) + 'x' + std::to_string(h);
  if (auto it = st.drawn.find(key); it != st.drawn.end()) {
    it->second->shownFrame = frame;
    st.drawnOrder.splice(st.drawnOrder.begin(), st.drawnOrder, it->second);
    return it->second->picture.get();
  }
  sizes.missed = true;
  if (const Surface* standIn = StandIn(sizes, w, h, frame)) return standIn;
  const std::size_t bytes = BytesOf(w, h);
  MakeRoom(bytes, frame);
  st.drawnBytes += bytes;
  ++st.drawings;

  auto s = std::make_unique<Surface>(w, h);
  std::string lower = Lower(sprite);
  // The shapes of a look whose drawing fills pixels only (no text, no
  // fonts): a large one is drawn in bands of rows on the band workers, each
  // band through a view of the picture clipped to its rows. Every shape
  // gives each pixel what it gives it drawn whole: the same picture.
  auto shapes = [&](Surface& on) {
    switch (kind) {
      case ArtKind::Button: DrawRounded(on, ButtonColor(sprite), true); return true;
      case ArtKind::Panel: DrawRounded(on, UnderWhite(Shade(NameColor(sprite), 0.7f), 0.95f), false); return true;
      case ArtKind::Table: DrawTable(on); return true;
      case ArtKind::Field: DrawField(on); return true;
      case ArtKind::Mark: DrawMark(on, sprite); return true;
      case ArtKind::Ring: DrawRingLook(on, sprite); return true;
      case ArtKind::Frame: DrawFrameLook(on, sprite); return true;
      case ArtKind::Plate: DrawPlateLook(on, sprite); return true;
      case ArtKind::Glow: DrawGlowLook(on, sprite); return true;
      case ArtKind::Marker: DrawMarkerLook(on, sprite); return true;
      case ArtKind::Bar: DrawBarLook(on, sprite); return true;
      case ArtKind::Title: DrawTitleBox(on, sprite); return true;
      case ArtKind::CardFace: case ArtKind::CardBack: case ArtKind::Domino: case ArtKind::DominoBack:
      case ArtKind::Dice: case ArtKind::Chip: case ArtKind::Avatar: case ArtKind::Digit: return false;
      default: DrawOtherBox(on, sprite); return true;
    }
  };
  const bool shapesOnly = kind != ArtKind::CardFace && kind != ArtKind::CardBack && kind != ArtKind::Domino &&
                          kind != ArtKind::DominoBack && kind != ArtKind::Dice && kind != ArtKind::Chip &&
                          kind != ArtKind::Avatar && kind != ArtKind::Digit;
  if (shapesOnly && bandedDrawing && static_cast<long>(w) * h >= kLeastBandedArt && BandWorkers::Get().sharing()) {
    const int bands = (h + kArtBandRows - 1) / kArtBandRows;
    BandWorkers::Get().Run(bands, [&](int band, int) {
      Surface view = s->View();
      view.SetClip({0, band * kArtBandRows, w, std::min(kArtBandRows, h - band * kArtBandRows)});
      shapes(view);
    });
    s->data();  // its pixels changed through the views
  } else {
    switch (kind) {
      case ArtKind::CardFace: DrawCardFace(*s, *ParseCard(lower)); break;
      case ArtKind::CardBack: DrawCardBack(*s); break;
      case ArtKind::Domino: DrawDomino(*s, ParseDomino(lower), DominoSecondSet(lower)); break;
      case ArtKind::DominoBack: DrawDomino(*s, std::nullopt); break;
      case ArtKind::Dice: DrawDice(*s, *ParseDice(lower)); break;
      case ArtKind::Chip: DrawChip(*s, sprite, look.plainChip ? std::nullopt : LastNumber(lower)); break;
      case ArtKind::Avatar: DrawAvatar(*s, sprite); break;
      case ArtKind::Digit: DrawDigit(*s, look.digit, look.ink.value_or(Color{1, 0.96f, 0.82f, 1})); break;
      default: shapes(*s); break;
    }
  }
  // The words over the shapes, on this thread (the fonts are this thread's).
  if (kind == ArtKind::Title) DrawTitleWords(*s, look.title);
  else if (kind == ArtKind::Other || kind == ArtKind::None) DrawOtherName(*s, sprite);
  st.drawnOrder.push_front({key, name, w, h, std::move(s), frame});
  st.drawn.emplace(std::move(key), st.drawnOrder.begin());
  sizes.drawn.push_back(st.drawnOrder.begin());
  return st.drawnOrder.front().picture.get();
}

std::size_t Art::drawnBytes() { return S().drawnBytes; }

std::size_t Art::drawnCount() { return S().drawn.size(); }

std::uint64_t Art::drawings() { return S().drawings; }

void Art::SetFolder(std::string folder) {
  S().folder = std::move(folder);
  S().files.clear();
}

const std::string& Art::folder() { return S().folder; }

void Art::ResetForTests() {
  RunNotedDraws();
  S().drawn.clear();
  S().drawnOrder.clear();
  S().names.clear();
  S().drawnBytes = 0;
  S().drawings = 0;
  S().files.clear();
  S().resolved.clear();
  S().folder.clear();
}

}  // namespace platform::render
