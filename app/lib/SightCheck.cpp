#include "app/lib/SightCheck.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "app/lib/TouchWalk.h"
#include "platform/engine/Scene.h"
#include "platform/render/Art.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

namespace app::sight {

using platform::GameObject;
using platform::Vector2;
using platform::render::ArtKind;
using platform::render::PixelRect;

namespace {

constexpr int kHalf = 128;       // a cover counts from half opacity
constexpr int kSolid = 200;      // a text's solid pixels, whose contrast is read
constexpr int kLayerAlpha = 64;  // a layer over the whole screen dims what lies beneath from a quarter
constexpr int kLeastPixels = 16;

bool IsUnder(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// Relative luminance (sRGB) and the contrast of two colours.
double Luminance(platform::Color32 c) {
  auto lin = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double Contrast(platform::Color32 a, platform::Color32 b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsPiece(ArtKind k) {
  switch (k) {
    case ArtKind::CardFace:
    case ArtKind::CardBack:
    case ArtKind::Domino:
    case ArtKind::DominoBack:
    case ArtKind::Dice:
    case ArtKind::Chip:
    case ArtKind::Avatar:
    case ArtKind::Digit: return true;
    default: return false;
  }
}

std::string PieceName(ArtKind k) {
  switch (k) {
    case ArtKind::CardFace:
    case ArtKind::CardBack: return "card";
    case ArtKind::Domino:
    case ArtKind::DominoBack: return "bone";
    case ArtKind::Dice: return "die";
    case ArtKind::Chip: return "chip";
    case ArtKind::Avatar: return "photo";
    case ArtKind::Digit: return "number";
    default: return "picture";
  }
}

// Like pieces overlap by design (a fan of cards, a stack of chips).
int Family(ArtKind k) {
  switch (k) {
    case ArtKind::CardFace:
    case ArtKind::CardBack: return 1;
    case ArtKind::Domino:
    case ArtKind::DominoBack: return 2;
    case ArtKind::Dice: return 3;
    case ArtKind::Chip: return 4;
    case ArtKind::Digit: return 5;
    default: return 0;
  }
}

// The text an object shows, if it is a label of any toolkit.
std::string TextOf(const GameObject& o) {
  if (auto* t = o.GetComponent<platform::Text>()) return t->text;
  if (auto* t = o.GetComponent<platform::RichTextLabel>()) return t->text;
  if (auto* t = o.GetComponent<platform::WidgetLabel>()) return t->printedText();
  return "";
}

// Whether a component's characters are a text to read: a label of any
// toolkit, or the caption a stand-in button shows; the characters a stand-in
// animation prints (its name) are part of its picture.
bool WritesText(const platform::Component* c) {
  return dynamic_cast<const platform::Text*>(c) || dynamic_cast<const platform::RichTextLabel*>(c) ||
         dynamic_cast<const platform::WidgetLabel*>(c) || dynamic_cast<const platform::Image*>(c);
}

// What one object drew, gathered as the frame is drawn.
struct Info {
  const GameObject* object = nullptr;
  int first = INT_MAX, last = -1;  // draw numbers
  ArtKind kind = ArtKind::None;    // its piece's kind, else its pictures'
  bool photo = false;              // a texture of its own (a downloaded photo)
  bool picture = false;            // drew a picture (not only text)
  std::vector<std::uint32_t> pixels;  // those it drew at half opacity or more
  long area = 0, outside = 0;      // its quads' pixels, and those off the screen
  int glyphs = 0, legible = 0;     // a text's solid pixels, and those at 3:1
  std::vector<std::uint32_t> solid;  // a text's solid pixels
  PixelRect drawn;                 // its pictures' bounds, on the screen
};

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}
long Area(const PixelRect& r) { return r.empty() ? 0 : static_cast<long>(r.width) * r.height; }

class Watcher final : public platform::render::DrawWatcher {
 public:
  Watcher(int width, int height)
      : width_(width), height_(height), owner_(static_cast<std::size_t>(width) * height, -1) {}

  void Seen(const platform::render::Drawn& d) override {
    const int seq = seq_++;
    const GameObject* object = d.source ? d.source->gameObject() : nullptr;
    const bool text = d.glyph && WritesText(d.source);
    const bool screenWide = d.bounds.x <= 0 && d.bounds.y <= 0 && d.bounds.right() >= width_ &&
                            d.bounds.bottom() >= height_ && !d.glyph;
    if (screenWide) {
      long dim = 0;
      for (std::uint8_t a : d.coverage) dim += a >= kLayerAlpha;
      if (dim * 10 >= static_cast<long>(width_) * height_ * 9) floor_ = seq;
    }
    int index = kNobody;
    Info* info = nullptr;
    if (object && !screenWide) {
      auto [it, added] = index_.try_emplace(object, static_cast<int>(infos_.size()));
      if (added) infos_.push_back(Info{object});
      index = it->second;
      info = &infos_[static_cast<std::size_t>(index)];
      info->first = std::min(info->first, seq);
      info->last = seq;
      if (!text) {
        info->picture = true;
        if (!d.sprite.empty()) {
          const ArtKind k = platform::render::Art::KindOf(d.sprite);
          if (IsPiece(k) || !IsPiece(info->kind)) info->kind = k;
        } else if (dynamic_cast<const platform::RawImage*>(d.source) ||
                   dynamic_cast<const platform::WidgetTexture*>(d.source)) {
          info->photo = true;
        }
      }
      // The part of its quad off the screen, where nothing but the screen's
      // edge clips it (a mask or a list's view hides on purpose).
      PixelRect reach = d.clip;
      if (reach.x <= 0) reach = {INT_MIN / 4, reach.y, reach.right() - INT_MIN / 4, reach.height};
      if (reach.y <= 0) reach = {reach.x, INT_MIN / 4, reach.width, reach.bottom() - INT_MIN / 4};
      if (reach.right() >= width_) reach.width = INT_MAX / 4 - reach.x;
      if (reach.bottom() >= height_) reach.height = INT_MAX / 4 - reach.y;
      const long meant = Area(d.bounds.Intersect(reach)), shown = Area(d.bounds.Intersect(d.clip));
      info->area += meant;
      info->outside += meant - shown;
      if (!text) info->drawn = Union(info->drawn, d.bounds.Intersect(d.clip));
    }
    const PixelRect& a = d.area;
    std::size_t i = 0;
    for (int y = a.y; y < a.bottom(); ++y)
      for (int x = a.x; x < a.right(); ++x, ++i) {
        const std::uint8_t alpha = d.coverage[i];
        if (alpha < kHalf) continue;
        const auto p = static_cast<std::uint32_t>(y * width_ + x);
        int& owner = owner_[p];
        if (info && owner != index) info->pixels.push_back(p);
        owner = index;
        if (info && text && alpha >= kSolid) {
          ++info->glyphs;
          info->solid.push_back(p);
          info->legible += Contrast(d.picture->GetPixel(x, y), d.before[i]) >= 3.0;

        }
      }
  }

  static constexpr int kNobody = -2;  // a camera's clear, a fade
  int width_, height_;
  int seq_ = 0;
  int floor_ = -1;  // the last layer over the whole screen
  std::vector<int> owner_;
  std::vector<Info> infos_;
  std::unordered_map<const GameObject*, int> index_;
};

std::string Percent(long part, long whole) { return std::to_string(whole > 0 ? part * 100 / whole : 0) + "%"; }

}  // namespace

std::vector<Unseen> Look(const GameObject* root) {
  const int width = platform::Screen::width(), height = platform::Screen::height();
  Watcher w(width, height);
  platform::render::SceneRenderer renderer;
  renderer.watcher = &w;
  renderer.Render();

  // Only what is drawn above an open popup or a layer over the screen.
  int floor = w.floor_;
  if (const GameObject* popup = touch::TopPopup()) {
    int first = INT_MAX;
    for (const Info& info : w.infos_)
      if (IsUnder(info.object, popup)) first = std::min(first, info.first);
    if (first != INT_MAX) floor = std::max(floor, first - 1);
  }
  auto counts = [&](const Info& info) {
    return info.first > floor && info.object->activeInHierarchy() && (!root || IsUnder(info.object, root));
  };
  auto infoOf = [&](const GameObject* o) -> const Info* {
    auto it = w.index_.find(o);
    return it == w.index_.end() ? nullptr : &w.infos_[static_cast<std::size_t>(it->second)];
  };
  auto ownerOf = [&](std::uint32_t p) -> const Info* {
    const int o = w.owner_[p];
    return o >= 0 ? &w.infos_[static_cast<std::size_t>(o)] : nullptr;
  };

  std::vector<Unseen> out;
  std::unordered_set<const GameObject*> told;
  auto tell = [&](const GameObject* o, std::string what, std::string why) {
    if (!told.insert(o).second) return;
    out.push_back({o, touch::PathOf(o), std::move(what), std::move(why)});
  };

  // Covered: the share of its pixels that something drawn later, not part
  // of it, holds at the end; the most of them named.
  auto covered = [&](const GameObject* self, ArtKind kind, const std::vector<std::uint32_t>& pixels) -> std::string {
    if (pixels.size() < kLeastPixels) return "";
    std::unordered_map<const GameObject*, long> by;
    long hidden = 0;
    for (std::uint32_t p : pixels) {
      const Info* owner = ownerOf(p);
      const GameObject* o = owner ? owner->object : nullptr;
      if (o && IsUnder(o, self)) continue;
      // A like piece of the same hand or stack (sharing a parent or a
      // grandparent) overlaps it by design.
      if (o && Family(kind) && Family(owner->kind) == Family(kind)) {
        const GameObject* a = self->parent();
        const GameObject* b = o->parent();
        if (a == b || (a && b && a->parent() == b->parent())) continue;
      }
      ++hidden;
      ++by[o];
    }
    if (hidden * 10 <= static_cast<long>(pixels.size())) return "";
    const auto most = std::max_element(by.begin(), by.end(), [](auto& x, auto& y) { return x.second < y.second; });
    return "covered by \"" + (most->first ? touch::PathOf(most->first) : std::string("a layer of no object")) +
           "\" (" + Percent(hidden, static_cast<long>(pixels.size())) + ")";
  };
  auto offScreen = [&](const Info& info) -> std::string {
    if (info.area <= 0 || info.outside * 10 <= info.area) return "";
    return "off the screen (" + Percent(info.outside, info.area) + " of it)";
  };

  // Texts and pieces.
  for (const Info& info : w.infos_) {
    if (!counts(info)) continue;
    const GameObject* o = info.object;
    if (info.glyphs >= kLeastPixels / 2) {
      const std::string text = TextOf(*o);
      std::string shown = text.substr(0, 40);
      for (char& c : shown)
        if (c == '\n') c = ' ';
      // A stand-in button's caption has no label of its own.
      const std::string what = text.empty() ? "caption of " + o->name()
                                            : "text \"" + shown + (text.size() > 40 ? "…" : "") + "\"";
      if (auto why = offScreen(info); !why.empty()) {
        tell(o, what, why);
        continue;
      }
      if (auto why = covered(o, ArtKind::None, info.pixels); !why.empty()) {
        tell(o, what, why);
        continue;
      }
      if (info.legible * 10 < info.glyphs * 9) {
        tell(o, what, "reads below 3:1 over what lies beneath it (" + Percent(info.legible, info.glyphs) +
                          " of its pixels at 3:1)");
        continue;
      }
      // The panel it is written on: the nearest picture drawn above it that
      // holds its centre.
      if (auto centre = touch::CentreOf(*o)) {
        const int cx = static_cast<int>(centre->x), cy = height - 1 - static_cast<int>(centre->y);
        for (const GameObject* up = o->parent(); up; up = up->parent()) {
          const Info* panel = infoOf(up);
          if (!panel || !panel->picture || panel->drawn.empty() || panel->photo || IsPiece(panel->kind)) continue;
          const PixelRect& r = panel->drawn;
          if (cx < r.x || cx >= r.right() || cy < r.y || cy >= r.bottom()) continue;
          long outside = 0;
          for (std::uint32_t p : info.solid) {
            const int x = static_cast<int>(p % static_cast<std::uint32_t>(width)),
                      y = static_cast<int>(p / static_cast<std::uint32_t>(width));
            outside += x < r.x || x >= r.right() || y < r.y || y >= r.bottom();
          }
          if (outside * 10 > static_cast<long>(info.solid.size()))
            tell(o, what, "outside its panel \"" + touch::PathOf(up) + "\" (" +
                              Percent(outside, static_cast<long>(info.solid.size())) + " of it)");
          break;
        }
      }
      continue;
    }
    if ((IsPiece(info.kind) || info.photo) && info.pixels.size() >= kLeastPixels) {
      const std::string what = info.photo ? "photo" : PieceName(info.kind);
      if (auto why = offScreen(info); !why.empty()) {
        tell(o, what, why);
        continue;
      }
      if (auto why = covered(o, info.kind, info.pixels); !why.empty()) tell(o, what, why);
    }
  }

  // Controls: everything drawn under the control counts as part of it.
  for (const touch::Found& f : touch::WalkControls()) {
    const GameObject* c = f.object;
    if (root && !IsUnder(c, root)) continue;
    // A dim over the screen that closes its window shows round the window.
    if (touch::CoversTheScreen(*c)) continue;
    std::vector<std::uint32_t> pixels;
    Info sum;
    for (const Info& info : w.infos_) {
      if (!counts(info) || !IsUnder(info.object, c)) continue;
      pixels.insert(pixels.end(), info.pixels.begin(), info.pixels.end());
      sum.area += info.area;
      sum.outside += info.outside;
    }
    if (pixels.size() < kLeastPixels) continue;
    if (auto why = offScreen(sum); !why.empty()) {
      tell(c, "control", why);
      continue;
    }
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    // A card of a hand is overlapped by the next one by design.
    const Info* own = infoOf(c);
    const ArtKind kind = own && IsPiece(own->kind) ? own->kind : ArtKind::None;
    if (auto why = covered(c, kind, pixels); !why.empty()) tell(c, "control", why);
  }

  // Panels and windows take the taps where they are drawn.
  auto firstDrawUnder = [&](const GameObject* o) {
    int first = INT_MAX;
    for (const Info& info : w.infos_)
      if (IsUnder(info.object, o)) first = std::min(first, info.first);
    return first;
  };
  for (const Info& panel : w.infos_) {
    if (!counts(panel) || panel.kind != ArtKind::Panel || panel.drawn.width < 64 || panel.drawn.height < 40 ||
        Area(panel.drawn) * 10 >= static_cast<long>(width) * height * 9)
      continue;
    // A grid of points over it, each where it shows (not where something
    // drawn later lies over it).
    const int self = w.index_.at(panel.object);
    constexpr int kGrid = 7;
    for (int k = 0; k < kGrid * kGrid; ++k) {
      const PixelRect& r = panel.drawn;
      const int x = r.x + static_cast<int>((static_cast<long>(r.width) * (2 * (k % kGrid) + 1)) / (2 * kGrid));
      const int y = r.y + static_cast<int>((static_cast<long>(r.height) * (2 * (k / kGrid) + 1)) / (2 * kGrid));
      if (x < 0 || y < 0 || x >= width || y >= height || w.owner_[static_cast<std::size_t>(y) * width + x] != self)
        continue;
      const Vector2 at{static_cast<float>(x) + 0.5f, static_cast<float>(height - 1 - y) + 0.5f};
      std::string beneath;
      for (const GameObject* control : touch::ControlsAt(at)) {
        if (IsUnder(control, panel.object) || IsUnder(panel.object, control)) continue;
        if (firstDrawUnder(control) < panel.first) {
          beneath = touch::PathOf(control);
          break;
        }
      }
      if (!beneath.empty()) {
        char where[48];
        std::snprintf(where, sizeof where, " at (%d, %d)", x, height - 1 - y);
        tell(panel.object, "panel", "a tap on it" + std::string(where) + " reaches \"" + beneath + "\" drawn beneath it");
        break;
      }
    }
  }
  return out;
}

}  // namespace app::sight
