#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/media/Particles.h"
#include "platform/media/Skeleton.h"
#include "platform/render/Art.h"
#include "platform/render/BandWorkers.h"
#include "platform/render/Fonts.h"
#include "platform/render/NotedDraws.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Widgets.h"

namespace platform::render {

namespace {

// ------------------------------------------------------------ geometry

// An affine 3-D transform: rows of [rotation·scale | translation].
struct Mat {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  Vector3 Point(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  Mat operator*(const Mat& o) const {
    Mat r;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 4; ++j) {
        float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        r.m[i][j] = j == 3 ? v + m[i][3] : v;
      }
    }
    return r;
  }
  static Mat Local(const Transform& t) {
    Quaternion q = t.localRotation();
    Vector3 s = t.localScale(), p = t.localPosition();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Mat r;
    float rot[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                       {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                       {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    for (int i = 0; i < 3; ++i) {
      r.m[i][0] = rot[i][0] * s.x;
      r.m[i][1] = rot[i][1] * s.y;
      r.m[i][2] = rot[i][2] * s.z;
    }
    r.m[0][3] = p.x;
    r.m[1][3] = p.y;
    r.m[2][3] = p.z;
    return r;
  }
};

// Where world points land on the picture: through a camera, or (overlay)
// world units are screen pixels. Picture rows run from the top.
struct View {
  const Camera* camera = nullptr;
  float screenHeight = 0;
  Vector3 position;
  Quaternion inverseRotation;
  Rect pixels;
  float halfHeight = 1;  // orthographic half height, or tan(fov / 2)
  float aspect = 1;

  static View Overlay(int screenHeight) {
    View v;
    v.screenHeight = static_cast<float>(screenHeight);
    return v;
  }
  static View Of(const Camera& c, int screenHeight) {
    View v;
    v.camera = &c;
    v.screenHeight = static_cast<float>(screenHeight);
    v.position = c.transform()->position();
    v.inverseRotation = Quaternion::Inverse(c.transform()->rotation());
    v.pixels = c.pixelRect();
    v.aspect = c.aspect();
    v.halfHeight = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return v;
  }
  // Distance along the camera's view (0 for the overlay).
  float Depth(Vector3 world) const {
    if (!camera) return 0;
    return (inverseRotation * (world - position)).z;
  }
  bool Project(Vector3 world, Vector2& out) const {
    if (!camera) {
      out = {world.x, screenHeight - world.y};
      return true;
    }
    Vector3 local = inverseRotation * (world - position);
    float hh = camera->orthographic ? halfHeight : local.z * halfHeight;
    if (!camera->orthographic && local.z <= 1e-4f) return false;
    if (hh == 0) return false;
    float nx = local.x / (hh * aspect), ny = local.y / hh;
    out = {pixels.x + (nx + 1) * 0.5f * pixels.width, screenHeight - (pixels.y + (ny + 1) * 0.5f * pixels.height)};
    return true;
  }
  PixelRect Clip(int w, int h) const {
    if (!camera) return {0, 0, w, h};
    int x0 = FloorPixel(pixels.x), x1 = CeilPixel(pixels.xMax());
    int y0 = FloorPixel(screenHeight - pixels.yMax()), y1 = CeilPixel(screenHeight - pixels.y);
    return PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect({0, 0, w, h});
  }
};

// A local 2-D frame on the picture: P(x, y) = origin + x·ex + y·ey.
struct Frame {
  Vector2 origin, ex, ey;
  bool ok = false;
  Vector2 At(float x, float y) const { return origin + ex * x + ey * y; }
  Quad QuadOf(const Rect& r) const { return {At(r.x, r.y), ex * r.width, ey * r.height}; }
  float pixelsPerUnit() const { return ey.magnitude(); }
  bool upright() const { return std::abs(ex.y) < 1e-4f && std::abs(ey.x) < 1e-4f && ex.x > 0 && ey.y < 0; }

  static Frame Of(const Mat& m, const View& v) {
    Frame f;
    constexpr float kStep = 100.0f;  // far enough apart for precision
    Vector2 o, px, py;
    if (!v.Project(m.Point({0, 0, 0}), o) || !v.Project(m.Point({kStep, 0, 0}), px) ||
        !v.Project(m.Point({0, kStep, 0}), py))
      return f;
    f.origin = o;
    f.ex = (px - o) / kStep;
    f.ey = (py - o) / kStep;
    f.ok = std::isfinite(f.origin.x) && std::isfinite(f.origin.y) && std::isfinite(f.ex.x) && std::isfinite(f.ey.y);
    return f;
  }
};

PixelRect Bounds(const Quad& q, const PixelRect& limit) {
  Vector2 pts[4] = {q.origin, q.origin + q.u, q.origin + q.v, q.origin + q.u + q.v};
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (auto& p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  int l = FloorPixel(x0 + 0.5), t = FloorPixel(y0 + 0.5), r = FloorPixel(x1 + 0.5), b = FloorPixel(y1 + 0.5);
  return PixelRect{l, t, r - l, b - t}.Intersect(limit);
}

Color Tinted(Color c, Color tint, float alpha) {
  Color out = c * tint;
  out.a *= alpha;
  return out;
}

Vector2 NativeSize(const std::string& sprite) {
  Vector2 size;
  if (SpriteCatalog::TryGetSize(sprite, size)) return size;
  if (Art::HasFile(sprite))
    if (const Surface* s = Art::Get(sprite, 1, 1)) return {static_cast<float>(s->width()), static_cast<float>(s->height())};
  return {};
}

std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}


// ------------------------------------------------------------ component kinds

// What the renderer asks of a component's type, found once per dynamic type
// with dynamic_cast and then read from a table keyed by its type_info: a
// frame visits every component of the loaded scenes, and a cast walks the
// type's bases (comparing their names) each time. Drawing runs on the main
// thread only, so the table needs no lock.
enum KindBit : std::uint32_t {
  kBehaviour = 1u << 0,
  kCanvas = 1u << 1,
  kCanvasGroup = 1u << 2,
  kRectMask2D = 1u << 3,
  kScrollRect = 1u << 4,
  kSpriteRenderer = 1u << 5,
  kSkeletonAnimation = 1u << 6,
  kParticleSystem = 1u << 7,
  kWorldRichTextLabel = 1u << 8,
  kAnimation = 1u << 9,
  kWidgetPanel = 1u << 10,
  kWidget = 1u << 11,
  kRichTextLabel = 1u << 12,
  kText = 1u << 13,
  kImage = 1u << 14,
  kRawImage = 1u << 15,
  kSkeletonGraphic = 1u << 16,
  kInputField = 1u << 17,
  kSelectable = 1u << 18,
};

template <class T>
std::uint32_t BitIf(const Component* c, KindBit bit) {
  return dynamic_cast<const T*>(c) ? bit : 0u;
}

std::uint32_t KindsOf(const Component* c) {
  static std::unordered_map<const std::type_info*, std::uint32_t> known;
  const std::type_info* type = &typeid(*c);
  if (auto it = known.find(type); it != known.end()) return it->second;
  const std::uint32_t bits =
      BitIf<Behaviour>(c, kBehaviour) | BitIf<Canvas>(c, kCanvas) | BitIf<CanvasGroup>(c, kCanvasGroup) |
      BitIf<RectMask2D>(c, kRectMask2D) | BitIf<ScrollRect>(c, kScrollRect) | BitIf<SpriteRenderer>(c, kSpriteRenderer) |
      BitIf<SkeletonAnimation>(c, kSkeletonAnimation) | BitIf<ParticleSystem>(c, kParticleSystem) |
      BitIf<WorldRichTextLabel>(c, kWorldRichTextLabel) | BitIf<Animation>(c, kAnimation) |
      BitIf<WidgetPanel>(c, kWidgetPanel) | BitIf<Widget>(c, kWidget) | BitIf<RichTextLabel>(c, kRichTextLabel) |
      BitIf<Text>(c, kText) | BitIf<Image>(c, kImage) | BitIf<RawImage>(c, kRawImage) |
      BitIf<SkeletonGraphic>(c, kSkeletonGraphic) | BitIf<InputField>(c, kInputField) |
      BitIf<Selectable>(c, kSelectable);
  known.emplace(type, bits);
  return bits;
}

// The object's first component of the kind, as GetComponent finds it.
template <class T>
const T* First(const GameObject* o, KindBit bit) {
  for (auto& c : o->components())
    if (KindsOf(c.get()) & bit) return static_cast<const T*>(c.get());
  return nullptr;
}

// ------------------------------------------------------------ drawing in bands

// A frame's draws. With a band height, each draw is noted with the clip it
// was made under and the rows it can reach, and Run takes the picture band by
// band through every draw that reaches the band, in the order they were made:
// the band stays in the processor's cache from the first draw to the last,
// where a whole picture is several times the cache and each full-screen layer
// went over all of it. A draw changes only pixels inside its clip,
// each row as it would alone, so every pixel sees the same draws in the same
// order: the same picture. Without a band height each draw runs at once.
//
// With covers on, a picture that is sure to overwrite a block of pixels with
// opaque texels (Surface::OpaqueInside) is that block's cover: in each band,
// the rows of an earlier draw that lie, across all the columns the draw can
// reach, inside a later cover are left out. Whatever they would have drawn
// there the cover overwrites, and no draw between them shows anything of it
// afterwards, since the cover overwrites those pixels too: the same picture.
// Where a later cover spans only part of a draw's columns, the largest such
// is the draw's hole (Surface::SetHole): the pixels of each row outside it
// come out as the whole row gives them.
class Draws {
 public:
  Draws(Surface& s, int bandRows, bool covers, DrawWatcher* watcher = nullptr)
      : s_(s),
        bandRows_(watcher ? 0 : bandRows),
        covers_(covers && !watcher),
        watcher_(watcher),
        outer_(active_),
        lists_(std::move(Spare())) {
    active_ = this;
  }
  ~Draws() {
    active_ = outer_;
    lists_.Clear();
    Spare() = std::move(lists_);
  }
  Draws(const Draws&) = delete;
  Draws& operator=(const Draws&) = delete;

  // What the draws being noted come from, for the watcher.
  struct Current {
    const Component* source = nullptr;
    bool glyph = false;
    std::string_view sprite;
  } current;

  void DrawQuad(const Quad& q, const Surface* source, Rect uv, Color tint, std::span<const HalfPlane> cuts = {}) {
    Noted n{Kind::Picture};
    n.quad = q;
    n.source = source;
    n.uv = uv;
    n.color = tint;
    if (source) source->PrepareAsSource();
    if (covers_ && bandRows_ > 0 && source && cuts.empty()) {
      n.cover = s_.OpaqueInside(q, *source, uv, tint);
      // Small ones (glyphs, pips) would cost more to check than they save.
      if (static_cast<long>(n.cover.width) * n.cover.height < kLeastCover) n.cover = {};
    }
    NoteQuad(n, cuts);
  }
  void DrawTexels(const Quad& q, const std::uint8_t* rgba, int width, int height, Rect uv, Color tint) {
    Noted n{Kind::Texels};
    n.quad = q;
    n.texels = rgba;
    n.width = width;
    n.height = height;
    n.uv = uv;
    n.color = tint;
    NoteQuad(n);
  }
  void FillRect(const PixelRect& r, Color c) {
    Noted n{Kind::Rect};
    n.rect = r;
    n.color = c;
    Note(n, r.y, r.bottom(), r.x, r.right(), {}, false);
  }
  void FillDisc(Vector2 centre, float radius, Color c) {
    Noted n{Kind::Disc};
    n.centre = centre;
    n.radius = radius;
    n.color = c;
    Note(n, FloorPixel(centre.y - radius - 1) - 1, CeilPixel(centre.y + radius + 1) + 1,
         FloorPixel(centre.x - radius - 1) - 1, CeilPixel(centre.x + radius + 1) + 1);
  }

  // Runs the draws noted so far, band by band, and forgets them. Bands are
  // separate rows, so they are filled side by side on the band workers, each
  // through a view of the picture with its own clip; a frame with little to
  // fill runs on this thread alone.
  void Run() {
    std::vector<Noted>& noted = lists_.noted;
    if (noted.empty()) return;
    const PixelRect clip = s_.clip();
    const int bands = (s_.height() + bandRows_ - 1) / bandRows_;
    s_.data();  // marks its pixels changed: the views draw them
    long work = 0;
    for (const Reach& r : lists_.reach) work += static_cast<long>(r.bottom - r.top) * (r.right - r.left);
    // The workers decide whether the helpers take part (they rest while a
    // busy machine keeps the frames waiting for them); every call counts.
    BandWorkers* workers = work >= kLeastSharedWork ? &BandWorkers::Get() : nullptr;
    const int slots = workers ? workers->helpers() + 1 : 1;
    if (lists_.slots.size() < static_cast<std::size_t>(slots)) lists_.slots.resize(static_cast<std::size_t>(slots));
    for (int i = 0; i < slots; ++i) lists_.slots[static_cast<std::size_t>(i)].view = s_.View();
    const std::function<void(int, int)> job = [&](int band, int slot) {
      RunBand(band, lists_.slots[static_cast<std::size_t>(slot)]);
    };
    int threads = 1;
    if (slots > 1) {
      threads = workers->Run(bands, job);
    } else {
      for (int band = 0; band < bands; ++band) job(band, 0);
    }
    for (int i = 0; i < slots; ++i) {
      Slot& slot = lists_.slots[static_cast<std::size_t>(i)];
      s_.AddPixelsDrawn(slot.view.pixelsDrawn());
      slot.view = Surface();  // views do not outlive the frame's picture
    }
    fillThreads_ = std::max(fillThreads_, threads);
    lists_.Clear();
    s_.SetClip(clip);
  }

  // The most threads that filled bands at once since these draws began.
  int fillThreads() const { return fillThreads_; }

  // The innermost draws being noted (RunNotedDraws runs them).
  static Draws* active() { return active_; }

 private:
  enum class Kind : std::uint8_t { Picture, Texels, Rect, Disc };
  struct Noted {
    Kind kind;
    PixelRect clip;
    Quad quad;
    const Surface* source = nullptr;
    const std::uint8_t* texels = nullptr;
    int width = 0, height = 0;
    Rect uv;
    Color color;
    std::size_t cutsAt = 0, cutsCount = 0;
    PixelRect rect;
    Vector2 centre;
    float radius = 0;
    PixelRect cover;  // the pixels it overwrites with opaque texels, if a cover
  };
  // Rows [top, bottom) and columns [left, right) outside which a draw
  // changes nothing, within its clip.
  struct Reach {
    int top = 0, bottom = 0, left = 0, right = 0;
  };
  // The rows of a band one draw runs on: up to four runs of rows (a cover
  // left out of the middle of a run splits it; past four, nothing more is
  // left out, which only draws more than needed).
  struct Pass {
    std::size_t draw = 0;
    int count = 0;
    std::pair<int, int> rows[4];
    PixelRect hole;  // pixels a later cover overwrites, across part of the draw's columns
    void LeaveOut(int from, int to) {
      for (int j = 0; j < count; ++j) {
        auto& [a, b] = rows[j];
        if (to <= a || from >= b) continue;
        if (from <= a && to >= b) {
          rows[j] = rows[--count];
          --j;
        } else if (from <= a) {
          a = to;
        } else if (to >= b) {
          b = from;
        } else if (count < 4) {
          rows[count++] = {to, b};
          b = from;
        }
      }
    }
  };
  static constexpr long kLeastCover = 32 * 32;
  // Pixels the noted draws reach, at the least, for the bands to be shared
  // with the band workers (below it, waking them costs more than it saves).
  static constexpr long kLeastSharedWork = 640 * 360;

  // What one thread filling bands works with: its view of the picture and a
  // band's passes and covers, from the last draw back.
  struct Slot {
    Surface view;
    std::vector<Pass> passes;
    std::vector<PixelRect> covers;
  };
  // The noted draws. They keep their room from frame to frame (drawing is
  // noted on the main thread only).
  struct Lists {
    std::vector<Noted> noted;
    std::vector<Reach> reach;  // each noted draw's, scanned per band
    std::vector<HalfPlane> cuts;
    std::vector<Slot> slots;
    void Clear() {
      noted.clear();
      reach.clear();
      cuts.clear();
    }
  };
  static Lists& Spare() {
    static Lists spare;
    return spare;
  }

  // One band, through every draw that reaches it, on a slot's view.
  void RunBand(int index, Slot& slot) {
    const std::vector<Noted>& noted = lists_.noted;
    Surface& on = slot.view;
    std::vector<Pass>& passes = slot.passes;
    std::vector<PixelRect>& covers = slot.covers;
    const int top = index * bandRows_;
    const PixelRect band{0, top, on.width(), std::min(bandRows_, on.height() - top)};
    passes.clear();
    covers.clear();
    // From the last draw back: each draw's rows in the band, less those
    // the covers after it overwrite.
    for (std::size_t i = noted.size(); i-- > 0;) {
      const Reach& reach = lists_.reach[i];
      if (reach.bottom <= band.y || reach.top >= band.bottom()) continue;
      Pass pass{i, 1, {{std::max(reach.top, band.y), std::min(reach.bottom, band.bottom())}}, {}};
      long holeArea = 0;
      for (const PixelRect& c : covers) {
        if (c.x <= reach.left && c.right() >= reach.right) {
          pass.LeaveOut(c.y, c.bottom());
        } else {
          // Across part of the draw's columns: the largest such is a hole.
          const PixelRect in = c.Intersect({reach.left, band.y, reach.right - reach.left, band.height});
          if (const long area = static_cast<long>(in.width) * in.height; !in.empty() && area > holeArea) {
            holeArea = area;
            pass.hole = c;
          }
        }
      }
      if (pass.count > 0) passes.push_back(pass);
      const PixelRect& cover = noted[i].cover;
      if (!cover.empty() && cover.y < band.bottom() && cover.bottom() > band.y) covers.push_back(cover);
    }
    for (std::size_t k = passes.size(); k-- > 0;) {
      const Pass& pass = passes[k];
      const Noted& n = noted[pass.draw];
      const PixelRect within = n.clip.Intersect(band);
      on.SetHole(pass.hole);
      for (int j = 0; j < pass.count; ++j) {
        const auto [from, to] = pass.rows[j];
        on.SetClip(within.Intersect({within.x, from, within.width, to - from}));
        Apply(on, n, {lists_.cuts.data() + n.cutsAt, n.cutsCount});
      }
    }
    on.SetHole({});
  }

  // One draw, under the surface's clip.
  static void Apply(Surface& on, const Noted& n, std::span<const HalfPlane> cuts) {
    switch (n.kind) {
      case Kind::Picture: on.DrawQuad(n.quad, n.source, n.uv, n.color, cuts); break;
      case Kind::Texels: on.DrawQuad(n.quad, n.texels, n.width, n.height, n.uv, n.color); break;
      case Kind::Rect: on.FillRect(n.rect, n.color); break;
      case Kind::Disc: on.FillDisc(n.centre, n.radius, n.color); break;
    }
  }

  // The rows a quad's corners span, found as the drawing finds them, and one
  // more each way.
  void NoteQuad(Noted& n, std::span<const HalfPlane> cuts = {}) {
    const double ox = n.quad.origin.x, ux = n.quad.u.x, vx = n.quad.v.x;
    const double oy = n.quad.origin.y, uy = n.quad.u.y, vy = n.quad.v.y;
    const double top = std::min({oy, oy + uy, oy + vy, oy + uy + vy});
    const double bottom = std::max({oy, oy + uy, oy + vy, oy + uy + vy});
    const double left = std::min({ox, ox + ux, ox + vx, ox + ux + vx});
    const double right = std::max({ox, ox + ux, ox + vx, ox + ux + vx});
    Note(n, FloorPixel(top) - 1, CeilPixel(bottom) + 1, FloorPixel(left) - 1, CeilPixel(right) + 1, cuts);
  }
  // Notes a draw that changes nothing outside rows [top, bottom), columns
  // [left, right) and the clip, unless that leaves nothing to draw; without
  // a band height, runs it. `margin`: those bounds hold a pixel more each
  // way than the shape itself.
  void Note(Noted& n, int top, int bottom, int left, int right, std::span<const HalfPlane> cuts = {},
            bool margin = true) {
    if (watcher_) return Watch(n, top, bottom, left, right, cuts, margin);
    if (bandRows_ <= 0) return Apply(s_, n, cuts);
    n.clip = s_.clip();
    top = std::max(top, n.clip.y);
    bottom = std::min(bottom, n.clip.bottom());
    left = std::max(left, n.clip.x);
    right = std::min(right, n.clip.right());
    if (top >= bottom || left >= right || n.clip.empty()) return;
    n.cutsAt = lists_.cuts.size();
    n.cutsCount = cuts.size();
    lists_.cuts.insert(lists_.cuts.end(), cuts.begin(), cuts.end());
    lists_.noted.push_back(n);
    lists_.reach.push_back({top, bottom, left, right});
  }

  // Runs a draw at once and tells the watcher what it left: its alpha drawn
  // alone over nothing (on a scratch picture) and the pixels beneath it.
  void Watch(const Noted& n, int top, int bottom, int left, int right, std::span<const HalfPlane> cuts, bool margin) {
    const int m = margin ? 1 : 0;
    Drawn d;
    d.source = current.source;
    d.glyph = current.glyph;
    d.sprite = current.sprite;
    d.bounds = {left + m, top + m, right - left - 2 * m, bottom - top - 2 * m};
    d.clip = s_.clip();
    d.area = PixelRect{left, top, right - left, bottom - top}.Intersect(d.clip);
    d.picture = &s_;
    if (!d.area.empty()) {
      if (scratch_.width() != s_.width() || scratch_.height() != s_.height()) scratch_ = Surface(s_.width(), s_.height());
      const PixelRect a = d.area;
      std::uint8_t* px = scratch_.data();
      for (int y = a.y; y < a.bottom(); ++y)
        std::fill_n(px + (static_cast<std::size_t>(y) * scratch_.width() + a.x) * 4, static_cast<std::size_t>(a.width) * 4,
                    std::uint8_t{0});
      scratch_.SetClip(a);
      Apply(scratch_, n, cuts);
      coverage_.resize(static_cast<std::size_t>(a.width) * a.height);
      before_.resize(coverage_.size());
      std::size_t i = 0;
      for (int y = a.y; y < a.bottom(); ++y)
        for (int x = a.x; x < a.right(); ++x, ++i) {
          coverage_[i] = scratch_.data()[(static_cast<std::size_t>(y) * scratch_.width() + x) * 4 + 3];
          before_[i] = s_.GetPixel(x, y);
        }
      d.coverage = coverage_;
      d.before = before_;
      Apply(s_, n, cuts);
    }
    watcher_->Seen(d);
  }

  Surface& s_;
  int bandRows_;
  bool covers_;
  DrawWatcher* watcher_;
  Surface scratch_;
  std::vector<std::uint8_t> coverage_;
  std::vector<Color32> before_;
  int fillThreads_ = 0;
  Draws* outer_;
  Lists lists_;
  static inline Draws* active_ = nullptr;
};

}  // namespace

void RunNotedDraws() {
  if (Draws* d = Draws::active()) d->Run();
}

namespace {

// ------------------------------------------------------------ the painter

class Painter {
 public:
  Painter(Surface& s, Draws& draws, RenderStats& stats, bool skipCovered)
      : s_(s), d_(draws), stats_(stats), skipCovered_(skipCovered) {}

  void SetClip(const PixelRect& r) { s_.SetClip(r); }
  const PixelRect& clip() const { return s_.clip(); }
  // The component whose draws follow (for a watcher).
  void From(const Component* source) {
    Flush();
    d_.current.source = source;
  }

  // An opaque fill of r under the current clip (a camera's clear), held back
  // until the next draw: the part that draw overwrites with opaque pixels
  // anyway (a background picture over the whole view) is never filled.
  void OpaqueFill(const PixelRect& r, Color c) {
    Flush();
    pending_ = r.Intersect(s_.clip());
    pendingColor_ = c.WithAlpha(1);
    if (!skipCovered_) Flush();
  }
  // Draws the held fill, if any.
  void Flush() { FlushAround({}); }

  void Fill(const Quad& q, Color c, std::span<const HalfPlane> cuts = {}) {
    if (c.a <= 0) return;
    Flush();
    d_.DrawQuad(q, nullptr, Rect{0, 0, 1, 1}, c, cuts);
    ++stats_.quads;
  }

  void Disc(Vector2 centre, float radius, Color c) {
    Flush();
    d_.FillDisc(centre, radius, c);
  }

  // A sprite's picture over a quad (its uv part), drawn at the quad's size.
  void Sprite(const std::string& sprite, const Quad& q, Rect uv, Color tint, std::span<const HalfPlane> cuts = {}) {
    if (sprite.empty() || tint.a <= 0) return;
    float w = q.u.magnitude() / std::max(uv.width, 1e-3f), h = q.v.magnitude() / std::max(uv.height, 1e-3f);
    const Surface* art = Art::Get(sprite, CeilPixel(w - 0.5f), CeilPixel(h - 0.5f));
    if (!art) return;
    FlushAround(pending_.empty() || !cuts.empty() ? PixelRect{} : s_.OpaqueCover(q, *art, uv, tint));
    d_.current.sprite = sprite;
    d_.DrawQuad(q, art, uv, tint, cuts);
    d_.current.sprite = {};
    ++stats_.quads;
  }

  void Pixels(const Texture& t, const Quad& q, Rect uv, Color tint) {
    if (!t.alive || t.width <= 0 || t.height <= 0 ||
        t.pixels.size() != static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4)
      return;
    Flush();
    d_.DrawTexels(q, t.pixels.data(), t.width, t.height, uv, tint);
    ++stats_.quads;
  }

  // Laid-out text in a local frame: the layout decides lines, wrapping and
  // alignment; real glyph advances place the characters inside each line,
  // squeezed when the font runs wider than the layout's line.
  // `stops`, when given, receives each character's box as placed (local
  // units) and one more after the last: where a caret stands.
  void Text(const ParsedRichText& parsed, const TextLayout& layout, HorizontalAlign align, const Frame& f,
            Color tint, float alpha, FontFace baseFace, std::vector<Rect>* stops = nullptr) {
    float k = f.pixelsPerUnit();
    if (!f.ok || k <= 1e-4f || layout.lines.empty()) return;
    Flush();
    if (stops) stops->assign(parsed.glyphs.size() + 1, Rect{});
    Fonts& fonts = Fonts::Instance();
    bool haveFonts = fonts.available();
    const auto& glyphs = parsed.glyphs;
    bool baseBold = baseFace == FontFace::Bold || baseFace == FontFace::BoldItalic;
    bool baseItalic = baseFace == FontFace::Italic || baseFace == FontFace::BoldItalic;
    auto faceOf = [&](const RichGlyph& g) {
      return baseFace == FontFace::Mono ? FontFace::Mono : FaceOf(g.bold || baseBold, g.italic || baseItalic);
    };
    auto pixelSize = [&](const RichGlyph& g) { return std::max(1, CeilPixel(g.size * k - 0.5f)); };
    auto glyphOf = [&](const RichGlyph& g) -> const Glyph* {
      if (!haveFonts || g.text.empty()) return nullptr;
      std::u32string cps = DecodeUtf8(g.text);
      return cps.empty() ? nullptr : fonts.GetGlyph(cps[0], pixelSize(g), faceOf(g));
    };
    auto advanceOf = [&](const RichGlyph& g) -> float {
      if (g.lineBreak) return 0;
      if (g.isSprite) return g.size;
      const Glyph* gl = glyphOf(g);
      return gl ? static_cast<float>(gl->advance) / k : GlyphAdvance(g);
    };
    const float alignK = align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;

    for (const TextLine& line : layout.lines) {
      if (line.glyphCount <= 0) continue;
      int first = line.firstGlyph, end = first + line.glyphCount;
      int last = end;
      while (last > first && glyphs[static_cast<std::size_t>(last - 1)].isSpace()) --last;
      float realWidth = 0, maxSize = 0;
      for (int i = first; i < end; ++i) {
        const RichGlyph& g = glyphs[static_cast<std::size_t>(i)];
        if (i < last) realWidth += advanceOf(g);
        if (!g.isSprite && !g.lineBreak) maxSize = std::max(maxSize, g.size);
      }
      float squeeze = realWidth > line.width + 1e-3f && realWidth > 0 && line.width > 0 ? line.width / realWidth : 1.0f;
      const Rect& box = layout.glyphRects[static_cast<std::size_t>(first)];
      float x = box.x + (line.width - realWidth * squeeze) * alignK;
      float lineTop = box.y + line.height;
      LineMetrics m = haveFonts ? fonts.Metrics(std::max(1, CeilPixel(maxSize * k - 0.5f)), FontFace::Regular)
                                : LineMetrics{};
      float fontHeight = static_cast<float>(m.ascent + m.descent) / k;
      float baseline = lineTop - (line.height - fontHeight) * 0.5f - static_cast<float>(m.ascent) / k;

      for (int i = first; i < end; ++i) {
        const RichGlyph& g = glyphs[static_cast<std::size_t>(i)];
        float adv = advanceOf(g) * squeeze;
        if (stops) {
          (*stops)[static_cast<std::size_t>(i)] = {x, lineTop - line.height, adv, line.height};
          (*stops)[static_cast<std::size_t>(i) + 1] = {x + adv, lineTop - line.height, 0, line.height};
        }
        if (g.lineBreak) continue;
        if (g.isSprite) {
          std::string name = !g.spriteName.empty() ? g.spriteName
                             : g.spriteIndex >= 0  ? "sprite_" + std::to_string(g.spriteIndex)
                                                   : std::string();
          float mid = lineTop - line.height * 0.5f;
          Color c{1, 1, 1, tint.a * alpha};
          Sprite(name, f.QuadOf({x, mid - g.size * 0.5f, adv, g.size}), Rect{0, 0, 1, 1}, c);
          x += adv;
          continue;
        }
        Color c = Tinted(g.color, tint, alpha);
        if (const Glyph* gl = glyphOf(g); gl && !gl->bitmap.empty() && c.a > 0) {
          LineMetrics gm = fonts.Metrics(pixelSize(g), faceOf(g));
          float bw = static_cast<float>(gl->bitmap.width()) / k, bh = static_cast<float>(gl->bitmap.height()) / k;
          float left = x + static_cast<float>(gl->offsetX) / k * squeeze;
          float top = baseline + static_cast<float>(gm.ascent) / k;
          Quad q = f.QuadOf({left, top - bh, bw * squeeze, bh});
          if (f.upright() && squeeze == 1.0f) {
            // Whole pixels keep glyphs sharp.
            q.origin.x = std::round(q.origin.x);
            q.origin.y = std::round(q.origin.y);
          }
          d_.current.glyph = true;
          d_.DrawQuad(q, &gl->bitmap, Rect{0, 0, 1, 1}, c);
          d_.current.glyph = false;
          ++stats_.glyphs;
        }
        if (g.underline) Fill(f.QuadOf({x, baseline - g.size * 0.12f, adv, std::max(g.size * 0.06f, 1 / k)}), c);
        if (g.strike) Fill(f.QuadOf({x, baseline + g.size * 0.28f, adv, std::max(g.size * 0.06f, 1 / k)}), c);
        x += adv;
      }
    }
  }

  // Plain text (no markup read) in a box, for captions of placeholders.
  void Caption(const std::string& text, const Frame& f, Rect box, float size, Color color,
               HorizontalAlign h = HorizontalAlign::Center, VerticalAlign v = VerticalAlign::Middle) {
    ParsedRichText p = ParseRichText(text, size, color, false);
    TextLayout l = LayoutRichText(p, 0, 1, size, box, h, v);
    PixelRect old = clip();
    SetClip(Bounds(f.QuadOf(box), old));
    Text(p, l, h, f, Color::white(), 1, FontFace::Regular);
    SetClip(old);
  }

 private:
  // Draws the held fill but for `covered`, which the caller's next draw overwrites.
  void FlushAround(const PixelRect& covered) {
    if (pending_.empty()) return;
    const PixelRect r = pending_, c = covered.Intersect(r);
    pending_ = {};
    const PixelRect old = s_.clip();
    s_.SetClip(r);
    if (c.empty()) {
      d_.FillRect(r, pendingColor_);
    } else {
      // The bands above and below the covered part, then its sides.
      d_.FillRect({r.x, r.y, r.width, c.y - r.y}, pendingColor_);
      d_.FillRect({r.x, c.bottom(), r.width, r.bottom() - c.bottom()}, pendingColor_);
      d_.FillRect({r.x, c.y, c.x - r.x, c.height}, pendingColor_);
      d_.FillRect({c.right(), c.y, r.right() - c.right(), c.height}, pendingColor_);
    }
    s_.SetClip(old);
  }

  Surface& s_;  // its clip; the pixels change through d_
  Draws& d_;
  RenderStats& stats_;
  bool skipCovered_;
  PixelRect pending_;
  Color pendingColor_;
};

// ------------------------------------------------------------ components

// The half-planes (in the quad's unit square) of the sector round c from
// `from` degrees counter-clockwise over `sweep` degrees, in pieces of at most 90°.
std::vector<std::vector<HalfPlane>> SectorPieces(Vector2 c, float from, float sweep) {
  std::vector<std::vector<HalfPlane>> pieces;
  const float a1 = from + sweep;
  for (float a = from; a < a1 - 1e-4f; a += 90.0f) {
    float to = std::min(a1, a + 90.0f);
    float r0 = a * Mathf::Deg2Rad, r1 = to * Mathf::Deg2Rad;
    Vector2 d0{std::cos(r0), std::sin(r0)}, d1{std::cos(r1), std::sin(r1)};
    pieces.push_back({HalfPlane{-d0.y, d0.x, d0.y * c.x - d0.x * c.y}, HalfPlane{d1.y, -d1.x, -(c.x * d1.y - c.y * d1.x)}});
  }
  return pieces;
}

// The half-planes of a radial fill's visible part, in pieces of at most 90°.
std::vector<std::vector<HalfPlane>> RadialPieces(FillMethod method, int origin, bool clockwise, float amount) {
  float span = method == FillMethod::Radial90 ? 90.0f : method == FillMethod::Radial180 ? 180.0f : 360.0f;
  Vector2 c{0.5f, 0.5f};
  float start = 0;
  origin = ((origin % 4) + 4) % 4;
  if (method == FillMethod::Radial90) {
    static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    c = corners[origin];
    start = 90.0f - 90.0f * static_cast<float>(origin);
  } else if (method == FillMethod::Radial180) {
    static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    c = edges[origin];
    start = 180.0f - 90.0f * static_cast<float>(origin);
  } else {
    start = -90.0f + 90.0f * static_cast<float>(origin);
  }
  float sweep = span * amount;
  // Counter-clockwise from a0.
  float a0 = clockwise ? start - sweep : (method == FillMethod::Radial360 ? start : start - span);
  return SectorPieces(c, a0, sweep);
}

// A ring material ("_Arc1", "_Arc2" and "_Angle", in degrees counter-clockwise
// from the image's right) cuts the arc from _Angle − _Arc1 to _Angle + _Arc2
// out of its image, as the engine's ring shader discards it: the pieces of
// what stays, or none when the image draws whole. `hidden` tells when the
// arcs leave nothing.
std::vector<std::vector<HalfPlane>> RingArcPieces(const Material* m, bool& hidden) {
  hidden = false;
  if (!m || !(m->HasFloat("_Arc1") || m->HasFloat("_Arc2"))) return {};
  const float arc1 = std::clamp(m->GetFloat("_Arc1"), 0.0f, 360.0f), arc2 = std::clamp(m->GetFloat("_Arc2"), 0.0f, 360.0f);
  const float kept = 360.0f - arc1 - arc2;
  if (!std::isfinite(kept) || kept <= 1e-3f) {
    hidden = true;
    return {};
  }
  if (kept >= 360.0f - 1e-3f) return {};
  return SectorPieces({0.5f, 0.5f}, m->GetFloat("_Angle") + arc2, kept);
}

void DrawImage(Painter& p, const Image& img, const Frame& f, float alpha) {
  // An image without a picture shows its colour over its rectangle (a
  // dimming layer, a plain bar).
  static const std::string kPlain = "white";
  const std::string& sprite = img.activeSprite().empty() ? kPlain : img.activeSprite();
  RectTransform* rt = img.rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color color = Tinted(img.color, img.tintColor, alpha);
  if (img.preserveAspect) {
    Vector2 n = NativeSize(sprite);
    if (n.x > 0 && n.y > 0 && r.width > 0 && r.height > 0) {
      float scale = std::min(r.width / n.x, r.height / n.y);
      Vector2 size = n * scale;
      r = {r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y};
    }
  }
  if (r.width <= 0 || r.height <= 0) return;

  if (img.type != ImageType::Filled) {
    bool hidden = false;
    const auto arcs = RingArcPieces(img.material.get(), hidden);
    if (hidden) return;
    if (!arcs.empty()) {
      for (const auto& cuts : arcs) p.Sprite(sprite, f.QuadOf(r), {0, 0, 1, 1}, color, cuts);
      return;
    }
  }

  if (img.type == ImageType::Filled) {
    float a = img.fillAmount();
    if (a <= 0) return;
    if (img.fillMethod == FillMethod::Horizontal || img.fillMethod == FillMethod::Vertical) {
      bool horizontal = img.fillMethod == FillMethod::Horizontal;
      bool fromEnd = img.fillOrigin == 1;
      Rect part = r, uv{0, 0, 1, 1};
      if (horizontal) {
        part.width = r.width * a;
        uv.width = a;
        if (fromEnd) {
          part.x = r.xMax() - part.width;
          uv.x = 1 - a;
        }
      } else {
        part.height = r.height * a;
        uv.height = a;
        if (fromEnd) {
          part.y = r.yMax() - part.height;
          uv.y = 1 - a;
        }
      }
      p.Sprite(sprite, f.QuadOf(part), uv, color);
      return;
    }
    if (a >= 1) {
      p.Sprite(sprite, f.QuadOf(r), {0, 0, 1, 1}, color);
      return;
    }
    for (const auto& cuts : RadialPieces(img.fillMethod, img.fillOrigin, img.fillClockwise, a))
      p.Sprite(sprite, f.QuadOf(r), {0, 0, 1, 1}, color, cuts);
    return;
  }

  // Sliced and tiled looks need a picture of fixed size: a file. Drawn art is
  // made at the size shown, which already looks right.
  if ((img.type == ImageType::Sliced || img.type == ImageType::Tiled) && Art::HasFile(sprite)) {
    const Surface* art = Art::Get(sprite, 1, 1);
    float k = f.pixelsPerUnit();
    if (art && k > 0) {
      float sw = static_cast<float>(art->width()), sh = static_cast<float>(art->height());
      if (img.type == ImageType::Sliced) {
        // Borders a third of the picture, never more than half the rectangle.
        float bx = std::min(sw / 3.0f / k, r.width * 0.5f), by = std::min(sh / 3.0f / k, r.height * 0.5f);
        float xs[4] = {r.x, r.x + bx, r.xMax() - bx, r.xMax()}, ys[4] = {r.y, r.y + by, r.yMax() - by, r.yMax()};
        float us[4] = {0, 1 / 3.0f, 2 / 3.0f, 1}, vs[4] = {0, 1 / 3.0f, 2 / 3.0f, 1};
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
              p.Sprite(sprite, f.QuadOf(Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1])),
                       Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color);
        return;
      }
      Vector2 n = NativeSize(sprite);
      if (n.x > 0 && n.y > 0 && (r.width / n.x) * (r.height / n.y) <= 4096) {
        for (float y = r.y; y < r.yMax() - 1e-3f; y += n.y)
          for (float x = r.x; x < r.xMax() - 1e-3f; x += n.x) {
            float w = std::min(n.x, r.xMax() - x), h = std::min(n.y, r.yMax() - y);
            p.Sprite(sprite, f.QuadOf({x, y, w, h}), {0, 0, w / n.x, h / n.y}, color);
          }
        return;
      }
    }
  }
  p.Sprite(sprite, f.QuadOf(r), {0, 0, 1, 1}, color);
}

// Whether an active label under the object (or on it) shows a text.
bool ShowsText(const GameObject* o) {
  if (!o->activeSelf()) return false;
  for (auto& c : o->components()) {
    const std::uint32_t kinds = KindsOf(c.get());
    if ((kinds & kBehaviour) && !static_cast<const Behaviour*>(c.get())->enabled()) continue;
    if ((kinds & kText) && !static_cast<const Text*>(c.get())->text.empty()) return true;
    if ((kinds & kRichTextLabel) && !static_cast<const RichTextLabel*>(c.get())->text.empty()) return true;
  }
  for (auto& child : o->children())
    if (ShowsText(child.get())) return true;
  return false;
}

// A caption's width in local units at a size: by the font when there is
// one, else by the layout's metrics.
float CaptionWidth(const std::string& text, float size, float pixelsPerUnit) {
  Fonts& fonts = Fonts::Instance();
  if (fonts.available())
    return fonts.MeasureLine(text, std::max(1, CeilPixel(size * pixelsPerUnit - 0.5f))) / pixelsPerUnit;
  return LayoutRichText(ParseRichText(text, size, Color::white(), false), 0, 1, size, {}, HorizontalAlign::Left,
                        VerticalAlign::Top)
      .width;
}

// The words of a caption on lines that fit the box's width, the size made
// smaller (a few times at most) until a word fits on its line and the lines
// fit the box's height.
std::string FitLines(const std::string& text, const Rect& box, float& size, float pixelsPerUnit) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (words.empty()) return text;
  constexpr int kAttempts = 4;
  for (int attempt = 1;; ++attempt) {
    std::string out, line;
    int count = 1;
    bool fits = true;
    for (const std::string& w : words) {
      const std::string longer = line.empty() ? w : line + ' ' + w;
      if (line.empty() || CaptionWidth(longer, size, pixelsPerUnit) <= box.width) {
        line = longer;
      } else {
        out += line + '\n';
        line = w;
        ++count;
      }
      fits = fits && CaptionWidth(line, size, pixelsPerUnit) <= box.width;
    }
    out += line;
    if (attempt == kAttempts || (fits && static_cast<float>(count) * size * 1.2f <= box.height)) return out;
    size *= 0.8f;
  }
}

// White, or a dark ink where the picture's face (its middle row, tinted) is
// too light for white to read on.
Color CaptionInk(const std::string& sprite, Color tint, float width, float height) {
  const Surface* art = Art::Get(sprite, CeilPixel(width - 0.5f), CeilPixel(height - 0.5f));
  if (!art || art->width() <= 0 || art->height() <= 0) return Color::white();
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  float light = 0;
  constexpr int kSamples = 8;
  for (int i = 0; i < kSamples; ++i) {
    const Color32 c = art->GetPixel((art->width() * (2 * i + 1)) / (2 * kSamples), art->height() / 2);
    const float a = c.a / 255.0f;
    light += 0.2126f * lin(c.r / 255.0f * tint.r * a) + 0.7152f * lin(c.g / 255.0f * tint.g * a) +
             0.0722f * lin(c.b / 255.0f * tint.b * a);
  }
  return light / kSamples > 0.18f ? Color{0.08f, 0.08f, 0.1f, 1} : Color::white();
}

// A button drawn with stand-in art and no label of its own shows its name,
// so that buttons can be told apart until their pictures come.
void DrawButtonName(Painter& p, const Image& img, const Frame& f, float alpha) {
  const GameObject* o = img.gameObject();
  RectTransform* rt = img.rectTransform();
  const Color color = Tinted(img.color, img.tintColor, alpha);
  // A picture on a button (the button's own graphic a clear hit area) shows
  // the caption its looks give it.
  const bool onButton = !First<Selectable>(o, kSelectable) && o->parent() &&
                        First<Selectable>(o->parent(), kSelectable) && !Art::TextOf(img.activeSprite()).empty();
  if (!rt || color.a <= 0.05f || (!First<Selectable>(o, kSelectable) && !onButton) || Art::HasFile(img.activeSprite()))
    return;
  // Pictures that show their content (a card, a bone, a photo, a chip) need no name.
  switch (Art::KindOf(img.activeSprite())) {
    case ArtKind::CardFace: case ArtKind::CardBack: case ArtKind::Domino: case ArtKind::DominoBack:
    case ArtKind::Dice: case ArtKind::Chip: case ArtKind::Avatar: case ArtKind::Digit: case ArtKind::Table:
      return;
    default: break;
  }
  const Rect r = rt->rect();
  // A button with labels of its own shows no name; where its labels (an
  // amount, say) fill only its lower half, the caption the table of looks
  // gives its picture goes above them.
  float labelsTop = r.y;
  for (auto& child : o->children()) {
    if (!ShowsText(child.get())) continue;
    auto* label = dynamic_cast<const RectTransform*>(child->transform());
    if (!label || label->localScale() != Vector3::one() || label->localRotation() != Quaternion::identity())
      return;
    labelsTop = std::max(labelsTop, label->localPosition().y + label->rect().yMax());
  }
  const bool labelled = labelsTop > r.y;
  if (labelled && (labelsTop > r.center().y + r.height * 0.1f || Art::TextOf(img.activeSprite()).empty())) return;
  const float k = std::max(f.pixelsPerUnit(), 1e-3f);
  const float height = r.yMax() - labelsTop;
  if (r.width * k < 24 || height * k < 12) return;
  // The text the table of looks gives the picture, else the button's name;
  // several words go on several lines, and the text is made smaller until
  // it fits.
  std::string text = Art::TextOf(img.activeSprite());
  if (text.empty()) text = o->name();
  const Rect box{r.x + r.width * 0.05f, labelsTop, r.width * 0.9f, height};
  float size = std::min(box.height * (labelled ? 0.7f : 0.4f), 15.0f / k);
  const std::string lines = FitLines(text, box, size, k);
  p.Caption(lines, f, box, size, CaptionInk(img.activeSprite(), color, r.width * k, r.height * k).WithAlpha(color.a));
}

void DrawRawImage(Painter& p, const RawImage& img, const Frame& f, float alpha) {
  RectTransform* rt = img.rectTransform();
  if (!img.texture || !rt) return;
  p.Pixels(*img.texture, f.QuadOf(rt->rect()), img.uvRect, Tinted(img.color, img.tintColor, alpha));
}

// The focused input field a label shows the text of, if any: the first input
// field on the label's object or its active parents, as GetComponentInParent
// finds it, by the kinds table (every label asks, every frame).
const InputField* EditedBy(const Graphic& label) {
  const InputField* field = nullptr;
  for (const GameObject* o = label.gameObject(); o && !field; o = o->parent())
    if (o->activeInHierarchy()) field = First<InputField>(o, kInputField);
  return field && field->isFocused() && field->textComponent.get() == &label ? field : nullptr;
}

// A blinking caret at the field's caret position among the placed characters.
void DrawCaret(Painter& p, const InputField& field, const std::vector<Rect>& stops, const Rect& area,
               HorizontalAlign align, float fontSize, Color color, const Frame& f) {
  if (std::fmod(Time::unscaledTime(), 1.0) >= 0.5) return;
  Rect at;
  if (stops.size() > 1) {
    at = stops[static_cast<std::size_t>(std::clamp<int>(field.caretPosition(), 0, static_cast<int>(stops.size()) - 1))];
  } else {
    float x = align == HorizontalAlign::Left ? area.x : align == HorizontalAlign::Center ? area.center().x : area.xMax();
    at = {x, area.center().y - fontSize * 0.5f, 0, fontSize};
  }
  float k = std::max(f.pixelsPerUnit(), 1e-3f);
  p.Fill(f.QuadOf({at.x, at.y + at.height * 0.1f, 2 / k, at.height * 0.8f}), color);
}

void DrawRichLabel(Painter& p, const RichTextLabel& label, const Frame& f, float alpha) {
  const InputField* field = EditedBy(label);
  if (label.text.empty() && !field) return;
  FontFace face = label.font.find("Mono") != std::string::npos ? FontFace::Mono : FontFace::Regular;
  std::vector<Rect> stops;
  p.Text(label.parsed(), label.layout(), label.horizontalAlignment, f, label.tintColor, alpha, face,
         field ? &stops : nullptr);
  if (field && label.rectTransform())
    DrawCaret(p, *field, stops, label.rectTransform()->rect(), label.horizontalAlignment, label.fontSize,
              Tinted(label.color, label.tintColor, alpha), f);
}

// textMesh: the label is a text mesh in the world, laid out round its
// object's origin rather than in a rectangle.
void DrawLegacyText(Painter& p, const Text& label, const Frame& f, float alpha, bool textMesh = false) {
  const InputField* field = EditedBy(label);
  if (label.text.empty() && !field) return;
  FontFace face = label.fontStyle == FontStyle::Bold           ? FontFace::Bold
                  : label.fontStyle == FontStyle::Italic        ? FontFace::Italic
                  : label.fontStyle == FontStyle::BoldAndItalic ? FontFace::BoldItalic
                                                                : FontFace::Regular;
  int column = static_cast<int>(label.alignment) % 3;
  HorizontalAlign h = column == 0 ? HorizontalAlign::Left : column == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
  const float size = static_cast<float>(label.fontSize);
  ParsedRichText parsed = ParseRichText(label.text, size, label.color, label.supportRichText);
  std::vector<Rect> stops;
  const VerticalAlign v = static_cast<int>(label.alignment) / 3 == 0   ? VerticalAlign::Top
                          : static_cast<int>(label.alignment) / 3 == 1 ? VerticalAlign::Middle
                                                                       : VerticalAlign::Bottom;
  p.Text(parsed, textMesh ? LayoutRichText(parsed, 0, label.lineSpacing, size, Rect{}, h, v) : label.layout(), h, f,
         label.tintColor, alpha, face, field ? &stops : nullptr);
  if (field && label.rectTransform())
    DrawCaret(p, *field, stops, label.rectTransform()->rect(), h, static_cast<float>(label.fontSize),
              Tinted(label.color, label.tintColor, alpha), f);
}

// A skeleton's placeholder: a framed box that bobs and fills with the
// current animation's progress, captioned with skeleton and animation names.
void DrawSkeleton(Painter& p, const SkeletonRendererBase& sk, const Frame& f, Rect box, Color color) {
  if (!f.ok || color.a <= 0) return;
  std::string skeleton = sk.skeletonDataAsset ? sk.skeletonDataAsset->name() : std::string("skeleton");
  std::string animation;
  float progress = 0;
  if (sk.valid()) {
    // Valid skeletons are built already, so reading the state changes nothing.
    auto& self = const_cast<SkeletonRendererBase&>(sk);
    // The lowest track that plays something: a clip may run on any track.
    TrackEntryRef e;
    for (int track = 0; !e && track < self.AnimationState().trackCount(); ++track)
      e = self.AnimationState().GetCurrent(track);
    if (e) {
      animation = e->animationName();
      float end = e->AnimationEnd();
      progress = end > 0 ? std::clamp(e->AnimationTime() / end, 0.0f, 1.0f) : 1.0f;
    }
    color = color * self.Skeleton().color();
  }
  // An effect (by the table of looks, from its skeleton's or animation's
  // name) is an outline with its progress, over what it plays on.
  auto overlay = [](std::string_view name) {
    const ArtKind kind = Art::KindOf(name);
    return kind == ArtKind::Glow || kind == ArtKind::Ring || kind == ArtKind::Frame || kind == ArtKind::Marker;
  };
  // A plate (a bet's balloon) is a dark face for the light words a scene
  // writes on it, and carries no names or outline that would run into them.
  if (Art::KindOf(skeleton) == ArtKind::Plate) {
    p.Fill(f.QuadOf(box), Color{0.03f, 0.03f, 0.05f, 0.85f * color.a});
    return;
  }
  if (overlay(skeleton) || overlay(animation)) {
    const Color line = Art::NameColor(skeleton);
    const float k = std::max(f.pixelsPerUnit(), 1e-3f), t = 2 / k;
    for (Rect edge : {Rect{box.x, box.y, box.width, t}, Rect{box.x, box.yMax() - t, box.width, t},
                      Rect{box.x, box.y, t, box.height}, Rect{box.xMax() - t, box.y, t, box.height}})
      p.Fill(f.QuadOf(edge), line.WithAlpha(0.7f * color.a));
    p.Fill(f.QuadOf({box.x, box.y, box.width * progress, t * 1.5f}), Color{1, 1, 1, 0.6f * color.a});
    const float size = std::max(1e-3f, std::min(box.height * 0.2f, 10.0f / k));
    p.Caption(skeleton, f, {box.x + t * 2, box.yMax() - size * 1.4f, box.width - t * 4, size * 1.3f}, size,
              Color{1, 1, 1, 0.7f * color.a}, HorizontalAlign::Left);
    return;
  }
  // A skeleton standing for a button (by the table of looks, from
  // "skeleton:animation") shows the caption its looks give it, as a button
  // picture does, rather than its names.
  const std::string caption = animation.empty() ? std::string() : Art::TextOf(skeleton + ":" + animation);
  float bob = caption.empty() ? std::sin(progress * 6.2831853f) * box.height * 0.04f : 0;
  box.y += bob;
  Color base = Art::NameColor(skeleton);
  p.Fill(f.QuadOf(box), Color{base.r * 0.5f, base.g * 0.5f, base.b * 0.5f, 0.55f * color.a});
  float t = box.height * 0.03f;
  Rect inner{box.x + t, box.y + t, box.width - 2 * t, box.height - 2 * t};
  p.Fill(f.QuadOf(inner), Color{base.r, base.g, base.b, 0.35f * color.a});
  if (!caption.empty()) {
    const float k = std::max(f.pixelsPerUnit(), 1e-3f);
    const Rect area{inner.x + inner.width * 0.05f, inner.y, inner.width * 0.9f, inner.height};
    float size = std::min(inner.height * 0.4f, 15.0f / k);
    const std::string lines = FitLines(caption, area, size, k);
    p.Caption(lines, f, area, size, Color{1, 1, 1, color.a});
    return;
  }
  // Progress of the current animation along the bottom.
  Rect bar{inner.x, inner.y, inner.width * progress, inner.height * 0.08f};
  p.Fill(f.QuadOf(bar), Color{1, 1, 1, 0.7f * color.a});
  // Captions stay small on the picture however large the box.
  float size = std::max(1e-3f, std::min(inner.height * 0.14f, 18.0f / std::max(f.pixelsPerUnit(), 1e-3f)));
  p.Caption(skeleton, f, {inner.x, inner.center().y, inner.width, inner.height * 0.3f}, size,
            Color{1, 1, 1, color.a});
  p.Caption(animation.empty() ? std::string("(idle)") : animation, f,
            {inner.x, inner.center().y - inner.height * 0.3f, inner.width, inner.height * 0.3f}, size,
            Color{1, 0.95f, 0.6f, color.a});
}

// Particles: sparks thrown out from the emitter as the system's time runs,
// fading towards the end of each cycle.
void DrawParticles(Painter& p, const ParticleSystem& ps, const Frame& f, float reach, float alpha) {
  if (!f.ok || !ps.isPlaying()) return;
  float duration = std::max(ps.duration, 1e-3f);
  float t = std::clamp(ps.time() / duration, 0.0f, 1.0f);
  std::string name = ps.gameObject()->name();
  if (auto* r = ps.GetComponent<ParticleSystemRenderer>(); r && r->material) name = r->material->name();
  Color c = Art::NameColor(name);
  c = {std::min(1.0f, c.r * 1.4f), std::min(1.0f, c.g * 1.4f), std::min(1.0f, c.b * 1.4f), alpha};
  constexpr int kSparks = 14;
  float px = f.pixelsPerUnit();
  for (int i = 0; i < kSparks; ++i) {
    std::uint32_t h = Hash(static_cast<std::uint32_t>(i) * 2654435761u + 17);
    float angle = static_cast<float>(h % 6283) / 1000.0f;
    float speed = 0.4f + static_cast<float>((h >> 13) % 600) / 1000.0f;
    float phase = ps.loop ? std::fmod(t + static_cast<float>((h >> 7) % 100) / 100.0f, 1.0f) : t;
    float d = reach * speed * phase;
    Vector2 at = f.At(std::cos(angle) * d, std::sin(angle) * d);
    float radius = std::max(1.5f, reach * px * 0.05f * (1.2f - phase));
    p.Disc(at, radius, c.WithAlpha(alpha * (1 - phase * 0.85f)));
  }
}

// A keyframe clip while it plays: a tag with its name and progress.
void DrawClipTag(Painter& p, const Animation& anim, const Frame& f, float alpha) {
  if (!f.ok || anim.clip.empty() || !anim.IsPlaying(anim.clip)) return;
  auto& self = const_cast<Animation&>(anim);
  const AnimationClipState* state = self[anim.clip];
  if (!state) return;
  float progress = state->length() > 0 ? std::fmod(state->time(), state->length()) / state->length() : 1.0f;
  // A fixed size on the picture, at the object's origin.
  Vector2 o = f.origin;
  Frame screen{{o.x, o.y}, {1, 0}, {0, -1}, true};
  p.Fill(screen.QuadOf({-60, -9, 120, 18}), {0, 0, 0, 0.55f * alpha});
  p.Fill(screen.QuadOf({-60, -9, 120 * progress, 3}), {1, 0.8f, 0.2f, 0.9f * alpha});
  p.Caption(anim.clip, screen, {-58, -7, 116, 15}, 12, {1, 1, 1, alpha});
}

// ------------------------------------------------------------ the sprite toolkit

std::string_view ColorCodeAt(std::string_view text, std::size_t i, Color* out) {
  if (text.substr(i, 3) == "[-]") return text.substr(i, 3);
  for (std::size_t n : {std::size_t{6}, std::size_t{8}}) {
    if (i + n + 1 >= text.size() || text[i + n + 1] != ']') continue;
    std::string_view hex = text.substr(i + 1, n);
    bool ok = std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (ok && out) {
      std::string code(1, '#');
      code.append(hex);
      ColorUtility::TryParseHtmlString(code, *out);
    }
    if (ok) return text.substr(i, n + 2);
  }
  return {};
}

// A toolkit label's characters with the colours its codes give them.
ParsedRichText ParseColorCodes(const WidgetLabel& label) {
  ParsedRichText out;
  float size = static_cast<float>(label.fontSize);
  if (!label.supportEncoding) return ParseRichText(label.text, size, label.color, false);
  std::vector<Color> stack{label.color};
  std::string_view text = label.text;
  std::size_t runStart = 0;
  auto flush = [&](std::size_t end) {
    if (end <= runStart) return;
    ParsedRichText run = ParseRichText(text.substr(runStart, end - runStart), size, stack.back(), false);
    out.glyphs.insert(out.glyphs.end(), run.glyphs.begin(), run.glyphs.end());
    out.plainText += run.plainText;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '[') continue;
    Color c = stack.back();
    std::string_view code = ColorCodeAt(text, i, &c);
    if (code.empty()) continue;
    flush(i);
    if (code == "[-]") {
      if (stack.size() > 1) stack.pop_back();
    } else {
      c.a *= label.color.a;
      stack.push_back(c);
    }
    i += code.size() - 1;
    runStart = i + 1;
  }
  flush(text.size());
  return out;
}

void DrawWidget(Painter& p, const Widget& w, const Frame& f, float alpha) {
  Rect box{-w.width * 0.5f, -w.height * 0.5f, static_cast<float>(w.width), static_cast<float>(w.height)};
  Color color = w.color.WithAlpha(w.color.a * alpha);
  if (auto* s = dynamic_cast<const WidgetSprite*>(&w)) {
    p.Sprite(s->spriteName, f.QuadOf(box), {0, 0, 1, 1}, color);
  } else if (auto* t = dynamic_cast<const WidgetTexture*>(&w)) {
    if (t->mainTexture) p.Pixels(*t->mainTexture, f.QuadOf(box), t->uvRect, color);
  } else if (auto* l = dynamic_cast<const WidgetLabel*>(&w)) {
    if (l->text.empty()) return;
    ParsedRichText parsed = ParseColorCodes(*l);
    TextLayout layout = LayoutRichText(parsed, 0, 1, static_cast<float>(l->fontSize), box, HorizontalAlign::Center,
                                       VerticalAlign::Middle);
    p.Text(parsed, layout, HorizontalAlign::Center, f, Color::white(), alpha, FontFace::Regular);
  }
}

// ------------------------------------------------------------ collection

// World units per font point of a text mesh.
constexpr float kTextMeshUnit = 0.1f;

struct CanvasBatch {
  const Canvas* canvas = nullptr;
  Mat parent;  // the canvas object's parent's world transform
  std::size_t seq = 0;
};

struct WorldItem {
  enum class Kind { Sprite, Skeleton, Particles, Label, Text, Clip, Canvas } kind;
  const Component* component = nullptr;
  Mat world;
  int layer = 0;  // object layer, for culling
  int sortingLayer = 0;
  int sortingOrder = 0;
  std::size_t seq = 0;
  int canvas = -1;  // index into the batches
};

struct WidgetItem {
  const Widget* widget = nullptr;
  Mat world;
  float alpha = 1;
  int panelDepth = 0;
  int layer = 0;
  std::size_t seq = 0;
};

struct Collected {
  std::vector<CanvasBatch> canvases;
  std::vector<WorldItem> items;
  std::vector<WidgetItem> widgets;
  std::size_t seq = 0;
};

// A world label sorts as the text mesh it stands for: with its nearest
// sorting group, else with the nearest renderer on its object or above it
// (the badge or panel it is written on, drawn before it), else on the
// default layer.
SortKey WorldTextSortKey(const GameObject* o) {
  for (const GameObject* at = o; at; at = at->parent())
    for (auto& c : at->components()) {
      const Component* comp = c.get();
      if (auto* group = dynamic_cast<const SortingGroup*>(comp); group && group->enabled())
        return {SortingLayer::GetLayerValueFromName(group->sortingLayerName), group->sortingOrder};
      const std::uint32_t kinds = KindsOf(comp);
      if (kinds & kSpriteRenderer) return EffectiveSortKey(*static_cast<const SpriteRenderer*>(comp));
      if (kinds & kSkeletonAnimation) {
        const SkeletonMeshRenderer& r = static_cast<const SkeletonAnimation*>(comp)->meshRenderer();
        return {SortingLayer::GetLayerValueFromName(r.sortingLayerName), r.sortingOrder};
      }
    }
  return {SortingLayer::GetLayerValueFromName("Default"), 0};
}

void Collect(const GameObject* o, const Mat& parent, bool inCanvas, float panelAlpha, int panelDepth, Collected& out) {
  if (!o->activeSelf()) return;
  Mat world = parent * Mat::Local(*o->transform());
  std::size_t seq = out.seq++;
  if (auto* canvas = First<Canvas>(o, kCanvas)) {
    if (!canvas->enabled()) return;
    if (!inCanvas || canvas->overrideSorting) {
      out.canvases.push_back({canvas, parent, seq});
      if (canvas->isRootCanvas() && canvas->renderMode != RenderMode::ScreenSpaceOverlay) {
        WorldItem item{WorldItem::Kind::Canvas, canvas, world, o->layer(),
                       SortingLayer::GetLayerValueFromName(canvas->sortingLayerName), canvas->sortingOrder, seq,
                       static_cast<int>(out.canvases.size() - 1)};
        out.items.push_back(item);
      }
    }
    inCanvas = true;
  }
  // World renderers are drawn by the cameras even below a canvas; the rest
  // of a canvas's tree is drawn with the canvas.
  {
    for (auto& c : o->components()) {
      const Component* comp = c.get();
      const std::uint32_t kinds = KindsOf(comp);
      if ((kinds & kBehaviour) && !static_cast<const Behaviour*>(comp)->enabled()) continue;
      const bool worldRenderer = (kinds & (kSpriteRenderer | kSkeletonAnimation | kWorldRichTextLabel)) != 0;
      if (inCanvas && !worldRenderer) continue;
      WorldItem item{WorldItem::Kind::Sprite, comp, world, o->layer(), 0, 0, seq, -1};
      if (kinds & kSpriteRenderer) {
        auto* sr = static_cast<const SpriteRenderer*>(comp);
        SortKey key = EffectiveSortKey(*sr);
        item.sortingLayer = key.layer;
        item.sortingOrder = key.order;
      } else if (kinds & kSkeletonAnimation) {
        auto* sa = static_cast<const SkeletonAnimation*>(comp);
        if (!sa->meshRenderer().enabled) continue;
        item.kind = WorldItem::Kind::Skeleton;
        item.sortingLayer = SortingLayer::GetLayerValueFromName(sa->meshRenderer().sortingLayerName);
        item.sortingOrder = sa->meshRenderer().sortingOrder;
      } else if (kinds & kParticleSystem) {
        auto* ps = static_cast<const ParticleSystem*>(comp);
        item.kind = WorldItem::Kind::Particles;
        if (auto* r = ps->GetComponent<ParticleSystemRenderer>()) {
          item.sortingLayer = SortingLayer::GetLayerValueFromName(r->sortingLayerName);
          item.sortingOrder = r->sortingOrder;
        }
      } else if (kinds & kWorldRichTextLabel) {
        auto* label = static_cast<const WorldRichTextLabel*>(comp);
        item.kind = WorldItem::Kind::Label;
        item.sortingLayer = SortingLayer::GetLayerValueFromName(label->sortingLayerName);
        item.sortingOrder = label->sortingOrder;
      } else if (kinds & kText) {
        // A plain label outside any canvas is a text mesh in the world.
        const SortKey key = WorldTextSortKey(o);
        item.kind = WorldItem::Kind::Text;
        item.sortingLayer = key.layer;
        item.sortingOrder = key.order;
      } else if (kinds & kAnimation) {
        item.kind = WorldItem::Kind::Clip;
        item.sortingLayer = static_cast<int>(SortingLayer::layers().size());
      } else if (kinds & kWidgetPanel) {
        auto* panel = static_cast<const WidgetPanel*>(comp);
        panelAlpha *= panel->alpha;
        panelDepth = panel->depth;
        continue;
      } else if (kinds & kWidget) {
        auto* widget = static_cast<const Widget*>(comp);
        out.widgets.push_back({widget, world, panelAlpha, panelDepth, o->layer(), seq});
        continue;
      } else {
        continue;
      }
      out.items.push_back(item);
    }
  }
  for (auto& child : o->children()) Collect(child.get(), world, inCanvas, panelAlpha, panelDepth, out);
}

// ------------------------------------------------------------ canvases

struct UiContext {
  float alpha = 1;
  PixelRect clip;
};

bool ClipsChildren(const GameObject* o) {
  if (auto* mask = First<RectMask2D>(o, kRectMask2D); mask && mask->enabled()) return true;
  if (auto* scroll = First<ScrollRect>(o, kScrollRect); scroll && scroll->enabled() && !scroll->viewport) return true;
  if (const GameObject* parent = o->parent())
    for (auto& c : parent->components()) {
      if (!(KindsOf(c.get()) & kScrollRect)) continue;
      auto* scroll = static_cast<const ScrollRect*>(c.get());
      if (scroll->enabled() && scroll->viewport && scroll->viewport->gameObject() == o) return true;
    }
  return false;
}

void DrawUi(Painter& p, const GameObject* o, const Mat& parent, const View& view, UiContext ctx, bool batchRoot) {
  if (!o->activeSelf()) return;
  if (!batchRoot)
    if (auto* canvas = First<Canvas>(o, kCanvas); canvas && (!canvas->enabled() || canvas->overrideSorting)) return;
  Mat world = parent * Mat::Local(*o->transform());
  for (auto& c : o->components()) {
    if (!(KindsOf(c.get()) & kCanvasGroup)) continue;
    auto* group = static_cast<const CanvasGroup*>(c.get());
    if (group->enabled()) ctx.alpha = group->ignoreParentGroups ? group->alpha : ctx.alpha * group->alpha;
  }

  Frame f = Frame::Of(world, view);
  if (f.ok && !ctx.clip.empty()) {
    p.SetClip(ctx.clip);
    for (auto& c : o->components()) {
      const Component* comp = c.get();
      const std::uint32_t kinds = KindsOf(comp);
      if ((kinds & kBehaviour) && !static_cast<const Behaviour*>(comp)->enabled()) continue;
      p.From(comp);
      if (kinds & kWorldRichTextLabel) {
        continue;  // drawn by the cameras
      } else if (kinds & kRichTextLabel) {
        DrawRichLabel(p, *static_cast<const RichTextLabel*>(comp), f, ctx.alpha);
      } else if (kinds & kText) {
        DrawLegacyText(p, *static_cast<const Text*>(comp), f, ctx.alpha);
      } else if (kinds & kImage) {
        DrawImage(p, *static_cast<const Image*>(comp), f, ctx.alpha);
        DrawButtonName(p, *static_cast<const Image*>(comp), f, ctx.alpha);
      } else if (kinds & kRawImage) {
        DrawRawImage(p, *static_cast<const RawImage*>(comp), f, ctx.alpha);
      } else if (kinds & kSkeletonGraphic) {
        auto* sk = static_cast<const SkeletonGraphic*>(comp);
        auto* rt = dynamic_cast<const RectTransform*>(o->transform());
        Rect box = rt ? rt->rect() : Rect{-50, -50, 100, 100};
        DrawSkeleton(p, *sk, f, box, sk->color.WithAlpha(sk->color.a * ctx.alpha));
      } else if (kinds & kParticleSystem) {
        DrawParticles(p, *static_cast<const ParticleSystem*>(comp), f, 60.0f, ctx.alpha);
      } else if (kinds & kAnimation) {
        DrawClipTag(p, *static_cast<const Animation*>(comp), f, ctx.alpha);
      }
    }
  }
  if (ClipsChildren(o)) {
    auto* rt = dynamic_cast<const RectTransform*>(o->transform());
    if (rt && f.ok) ctx.clip = Bounds(f.QuadOf(rt->rect()), ctx.clip);
  }
  for (auto& child : o->children()) DrawUi(p, child.get(), world, view, ctx, false);
}

void DrawCanvas(Painter& p, const CanvasBatch& batch, const View& view, const PixelRect& clip) {
  const GameObject* o = batch.canvas->gameObject();
  UiContext ctx;
  ctx.clip = clip;
  if (o->parent()) ctx.alpha = CanvasGroups::EffectiveAlpha(o->parent());
  DrawUi(p, o, batch.parent, view, ctx, true);
}

// The camera a canvas batch draws through (null: the overlay).
const Camera* CameraOf(const Canvas& canvas) {
  const Canvas* root = canvas.rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  const Camera* cam = root->worldCamera.get();
  if (root->renderMode == RenderMode::ScreenSpaceCamera && cam && !cam->enabled()) return nullptr;
  return cam;
}

// ------------------------------------------------------------ the overlay

void DrawOverlay(Painter& p, int width, int height) {
  const auto& commands = GUI::commands();
  if (commands.empty()) return;
  std::vector<const OverlayCommand*> ordered;
  for (auto& c : commands) ordered.push_back(&c);
  // Greater depth is further back.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const OverlayCommand* a, const OverlayCommand* b) { return a->depth > b->depth; });
  p.SetClip({0, 0, width, height});
  auto windowRect = [&](int id) {
    for (auto& c : commands)
      if (c.kind == OverlayCommand::Kind::Window && c.windowId == id) return c.rect;
    return Rect{};
  };
  for (const OverlayCommand* c : ordered) {
    Rect r = c->rect;
    if (c->windowId >= 0 && c->kind != OverlayCommand::Kind::Window) {
      Rect w = windowRect(c->windowId);
      r.x += w.x;
      r.y += w.y;
    }
    Quad q = Quad::FromRect(r.x, r.y, r.width, r.height);
    switch (c->kind) {
      case OverlayCommand::Kind::Texture:
        if (c->texture) p.Pixels(*c->texture, q, {0, 0, 1, 1}, c->color);
        break;
      case OverlayCommand::Kind::Window:
        p.Fill(q, Color{0.12f, 0.12f, 0.14f, 0.92f * c->color.a});
        p.Fill(Quad::FromRect(r.x, r.y, r.width, std::min(r.height, 20.0f)), Color{0.25f, 0.25f, 0.3f, c->color.a});
        p.Caption(c->text, Frame{{r.x, r.y + 20}, {1, 0}, {0, -1}, true}, {4, 2, r.width - 8, 16}, 13,
                  Color{1, 1, 1, c->color.a}, HorizontalAlign::Left);
        break;
      case OverlayCommand::Kind::Label: {
        // Labels read their rectangle from the top-left.
        Frame f{{r.x, r.y + r.height}, {1, 0}, {0, -1}, true};
        ParsedRichText parsed = ParseRichText(c->text, 14, c->color, false);
        TextLayout layout = LayoutRichText(parsed, r.width, 1, 14, {0, 0, r.width, r.height}, HorizontalAlign::Left,
                                           VerticalAlign::Top);
        p.Text(parsed, layout, HorizontalAlign::Left, f, Color::white(), 1, FontFace::Regular);
        break;
      }
    }
  }
}

}  // namespace

// ------------------------------------------------------------ the frame

Surface SceneRenderer::Render() {
  Surface s;
  Render(s);
  return s;
}

void SceneRenderer::Render(Surface& target) {
  stats_ = {};
  // The screen's size, held to what a picture can sensibly be.
  constexpr int kMaxSide = 8192;
  const int width = std::clamp(Screen::width(), 1, kMaxSide), height = std::clamp(Screen::height(), 1, kMaxSide);
  if (target.width() != width || target.height() != height) target = Surface(width, height);
  target.ResetClip();
  std::vector<Camera*> cameras = Camera::allCameras();
  // The picture starts black, unless the first camera drawn clears all of it
  // with a solid colour anyway.
  bool clearedByCamera = false;
  for (const Camera* cam : cameras) {
    if (!cam->gameObject()->activeInHierarchy()) continue;
    if (View::Of(*cam, height).Clip(width, height).empty()) continue;
    clearedByCamera = (cam->clearFlags == CameraClearFlags::SolidColor || cam->clearFlags == CameraClearFlags::Skybox) &&
                      View::Of(*cam, height).Clip(width, height) == PixelRect{0, 0, width, height};
    break;
  }
  Draws draws(target, bandRows, skipCovered && leaveOutCovered, watcher);
  // As the frame's first draw, so that each band is cleared while in the
  // cache and rows a picture covers later are not cleared at all.
  if (!clearedByCamera) draws.FillRect({0, 0, width, height}, Color{0, 0, 0, 1});
  Painter p(target, draws, stats_, skipCovered && !watcher);

  Collected all;
  std::vector<Scene*> scenes = SceneManager::loadedScenes();
  if (Scene* persistent = SceneManager::persistentScene()) scenes.push_back(persistent);
  for (Scene* scene : scenes)
    for (GameObject* root : scene->GetRootGameObjects()) Collect(root, Mat{}, false, 1.0f, 0, all);

  auto isWidgetCamera = [](const Camera* c) {
    auto* w = c->GetComponent<WidgetCamera>();
    return w && w->enabled();
  };
  bool anyWidgetCamera = std::any_of(cameras.begin(), cameras.end(), isWidgetCamera);
  bool anyWorldCamera = !std::all_of(cameras.begin(), cameras.end(), isWidgetCamera);

  for (const Camera* cam : cameras) {
    if (!cam->gameObject()->activeInHierarchy()) continue;
    View view = View::Of(*cam, height);
    PixelRect clip = view.Clip(width, height);
    if (clip.empty()) continue;
    p.SetClip(clip);
    p.From(nullptr);
    if (cam->clearFlags == CameraClearFlags::SolidColor || cam->clearFlags == CameraClearFlags::Skybox)
      p.OpaqueFill(clip, cam->backgroundColor);
    bool widgetCam = isWidgetCamera(cam);
    auto sees = [&](int layer) { return layer >= 0 && layer < 32 && ((cam->cullingMask >> layer) & 1) != 0; };

    struct Entry {
      const WorldItem* item;
      float depth;
    };
    std::vector<Entry> visible;
    for (const WorldItem& item : all.items) {
      if (item.kind == WorldItem::Kind::Canvas) {
        const Canvas* canvas = all.canvases[static_cast<std::size_t>(item.canvas)].canvas;
        if (canvas->renderMode == RenderMode::ScreenSpaceCamera) {
          if (CameraOf(*canvas) != cam) continue;
          visible.push_back({&item, canvas->planeDistance});
          continue;
        }
      }
      if (!sees(item.layer)) continue;
      // The toolkit's camera shows the toolkit; the other cameras the world.
      if (widgetCam && anyWorldCamera) continue;
      // Depths a rounding apart (a child at its parent's point, through a
      // turned parent) are one depth: the hierarchy's order decides.
      visible.push_back({&item, std::round(view.Depth(item.world.Point({0, 0, 0})) * 1024.0f) / 1024.0f});
    }
    std::stable_sort(visible.begin(), visible.end(), [](const Entry& a, const Entry& b) {
      if (a.item->sortingLayer != b.item->sortingLayer) return a.item->sortingLayer < b.item->sortingLayer;
      if (a.item->sortingOrder != b.item->sortingOrder) return a.item->sortingOrder < b.item->sortingOrder;
      if (a.depth != b.depth) return a.depth > b.depth;  // far first
      return a.item->seq < b.item->seq;
    });
    for (const Entry& e : visible) {
      const WorldItem& item = *e.item;
      p.SetClip(clip);
      p.From(item.component);
      Frame f = Frame::Of(item.world, view);
      switch (item.kind) {
        case WorldItem::Kind::Canvas: {
          const CanvasBatch& batch = all.canvases[static_cast<std::size_t>(item.canvas)];
          DrawCanvas(p, batch, view, clip);
          // Nested canvases that sort on their own draw right after their root.
          for (const CanvasBatch& nested : all.canvases)
            if (nested.canvas != batch.canvas && nested.canvas->rootCanvas() == batch.canvas)
              DrawCanvas(p, nested, view, clip);
          break;
        }
        case WorldItem::Kind::Sprite: {
          auto* sr = static_cast<const SpriteRenderer*>(item.component);
          if (!f.ok || sr->sprite.empty()) break;
          Vector2 size = sr->size;
          if (sr->drawMode == SpriteDrawMode::Simple) {
            Vector2 n = NativeSize(sr->sprite);
            size = n.x > 0 && n.y > 0 ? n / 100.0f : Vector2{1, 1};
          }
          Quad q = f.QuadOf({-size.x * 0.5f, -size.y * 0.5f, size.x, size.y});
          if (sr->flipX) {
            q.origin = q.origin + q.u;
            q.u = -q.u;
          }
          if (sr->flipY) {
            q.origin = q.origin + q.v;
            q.v = -q.v;
          }
          p.Sprite(sr->sprite, q, {0, 0, 1, 1}, sr->color);
          break;
        }
        case WorldItem::Kind::Skeleton: {
          auto* sk = static_cast<const SkeletonAnimation*>(item.component);
          Vector2 size = sk->skeletonDataAsset ? Art::StandInSize(sk->skeletonDataAsset->name()) : Vector2{};
          if (size.x <= 0 || size.y <= 0) size = {1.5f, 1.5f};
          DrawSkeleton(p, *sk, f, {-size.x / 2, -size.y / 2, size.x, size.y}, Color::white());
          break;
        }
        case WorldItem::Kind::Particles:
          DrawParticles(p, *static_cast<const ParticleSystem*>(item.component), f, 1.0f, 1.0f);
          break;
        case WorldItem::Kind::Label: {
          auto* label = static_cast<const RichTextLabel*>(item.component);
          DrawRichLabel(p, *label, f, CanvasGroups::EffectiveAlpha(label->gameObject()));
          break;
        }
        case WorldItem::Kind::Text: {
          // A text mesh: a tenth of a world unit per point, anchored at its
          // object's origin by its alignment, on one line per line break.
          Mat world = item.world;
          for (auto& row : world.m)
            for (int j = 0; j < 3; ++j) row[j] *= kTextMeshUnit;
          DrawLegacyText(p, *static_cast<const Text*>(item.component), Frame::Of(world, view), 1.0f, true);
          break;
        }
        case WorldItem::Kind::Clip:
          DrawClipTag(p, *static_cast<const Animation*>(item.component), f, 1.0f);
          break;
      }
    }

    if (widgetCam || !anyWidgetCamera) {
      std::vector<const WidgetItem*> widgets;
      for (const WidgetItem& w : all.widgets)
        if (sees(w.layer)) widgets.push_back(&w);
      std::stable_sort(widgets.begin(), widgets.end(), [](const WidgetItem* a, const WidgetItem* b) {
        if (a->panelDepth != b->panelDepth) return a->panelDepth < b->panelDepth;
        if (a->widget->depth != b->widget->depth) return a->widget->depth < b->widget->depth;
        return a->seq < b->seq;
      });
      p.SetClip(clip);
      for (const WidgetItem* w : widgets) {
        p.From(w->widget);
        DrawWidget(p, *w->widget, Frame::Of(w->world, view), w->alpha);
      }
    }
  }

  // Screen-space overlay canvases (and camera canvases without a camera), on top.
  std::vector<const CanvasBatch*> overlay;
  for (const CanvasBatch& b : all.canvases)
    if (!CameraOf(*b.canvas) && b.canvas->rootCanvas()->renderMode != RenderMode::WorldSpace) overlay.push_back(&b);
  std::stable_sort(overlay.begin(), overlay.end(), [](const CanvasBatch* a, const CanvasBatch* b) {
    return a->canvas->effectiveSortingOrder() < b->canvas->effectiveSortingOrder();
  });
  View screen = View::Overlay(height);
  for (const CanvasBatch* b : overlay) DrawCanvas(p, *b, screen, {0, 0, width, height});

  p.From(nullptr);
  if (drawOverlay) DrawOverlay(p, width, height);
  p.Flush();
  draws.Run();
  stats_.fillThreads = std::max(1, draws.fillThreads());
  target.ResetClip();
}

}  // namespace platform::render
