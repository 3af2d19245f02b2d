#include "platform/render/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/services/Files.h"

namespace platform::render {

namespace {

inline int Div255(int x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The range of pixel centres px where k0 + k1·px >= 0 narrows [lo, hi).
inline bool Narrow(double k0, double k1, double& lo, double& hi) {
  constexpr double eps = 1e-9;
  if (k1 > eps) {
    lo = std::max(lo, -k0 / k1);
  } else if (k1 < -eps) {
    hi = std::min(hi, -k0 / k1);
  } else if (k0 < -1e-7) {
    return false;
  }
  return lo < hi;
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  int l = std::max(x, o.x), t = std::max(y, o.y);
  int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  if (r <= l || b <= t) return {l, t, 0, 0};
  return {l, t, r - l, b - t};
}

Surface::Surface(int width, int height, Color32 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), clip_{0, 0, width_, height_} {
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  Clear(fill);
}

Color32 Surface::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Surface::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Surface::Clear(Color32 c) {
  const std::uint8_t px[4] = {c.r, c.g, c.b, c.a};
  if (pixels_.empty()) return;
  std::memcpy(pixels_.data(), px, 4);
  // Doubling copies fill the rest quickly.
  std::size_t done = 4, total = pixels_.size();
  while (done < total) {
    std::size_t n = std::min(done, total - done);
    std::memcpy(pixels_.data() + done, pixels_.data(), n);
    done += n;
  }
}

void Surface::SetClip(const PixelRect& r) { clip_ = r.Intersect({0, 0, width_, height_}); }

inline void Surface::Blend(std::uint8_t* d, int r, int g, int b, int a) const {
  if (a <= 0) return;
  if (a >= 255) {
    d[0] = static_cast<std::uint8_t>(r);
    d[1] = static_cast<std::uint8_t>(g);
    d[2] = static_cast<std::uint8_t>(b);
    d[3] = 255;
    return;
  }
  int da = d[3];
  int inv = 255 - a;
  if (da == 255) {
    d[0] = static_cast<std::uint8_t>(Div255(r * a + d[0] * inv));
    d[1] = static_cast<std::uint8_t>(Div255(g * a + d[1] * inv));
    d[2] = static_cast<std::uint8_t>(Div255(b * a + d[2] * inv));
    return;
  }
  // Over a transparent or translucent pixel (art being drawn).
  int dw = Div255(da * inv);
  int oa = a + dw;
  if (oa <= 0) return;
  d[0] = static_cast<std::uint8_t>((r * a + d[0] * dw) / oa);
  d[1] = static_cast<std::uint8_t>((g * a + d[1] * dw) / oa);
  d[2] = static_cast<std::uint8_t>((b * a + d[2] * dw) / oa);
  d[3] = static_cast<std::uint8_t>(std::min(255, oa));
}

void Surface::DrawQuad(const Quad& q, const Surface* source, Rect uv, Color tint, std::span<const HalfPlane> cuts) {
  if (source && source->empty()) return;
  if (source) DrawQuad(q, source->pixels_.data(), source->width_, source->height_, uv, tint, cuts);
  else DrawQuad(q, nullptr, 0, 0, uv, tint, cuts);
}

void Surface::DrawQuad(const Quad& q, const std::uint8_t* src, int sw, int sh, Rect uv, Color tint,
                       std::span<const HalfPlane> cuts) {
  if (empty() || clip_.empty()) return;
  if (src && (sw <= 0 || sh <= 0)) return;
  if (!src) sw = sh = 1;
  const int tr = Channel(tint.r), tg = Channel(tint.g), tb = Channel(tint.b), ta = Channel(tint.a);
  if (ta == 0) return;
  const double ox = q.origin.x, oy = q.origin.y;
  const double ux = q.u.x, uy = q.u.y, vx = q.v.x, vy = q.v.y;
  const double det = ux * vy - uy * vx;
  if (std::abs(det) < 1e-9) return;

  // Rows covered by the quad's corners, within the clip.
  double minY = std::min({oy, oy + uy, oy + vy, oy + uy + vy});
  double maxY = std::max({oy, oy + uy, oy + vy, oy + uy + vy});
  int y0 = std::max(clip_.y, static_cast<int>(std::floor(minY)));
  int y1 = std::min(clip_.bottom(), static_cast<int>(std::ceil(maxY)));
  if (y0 >= y1) return;

  // u and v along a row: u = u0 + du·px, v = v0 + dv·px.
  const double du = vy / det, dv = -uy / det;
  const double fxScale = uv.width * sw, fyScale = uv.height * sh;

  for (int y = y0; y < y1; ++y) {
    const double py = y + 0.5;
    const double u0 = (-ox * vy - (py - oy) * vx) / det;
    const double v0 = (ux * (py - oy) + uy * ox) / det;
    double lo = clip_.x, hi = clip_.right();
    if (!Narrow(u0, du, lo, hi) || !Narrow(1.0 - u0, -du, lo, hi) || !Narrow(v0, dv, lo, hi) ||
        !Narrow(1.0 - v0, -dv, lo, hi))
      continue;
    bool visible = true;
    for (const HalfPlane& h : cuts)
      if (!Narrow(h.a * u0 + h.b * v0 + h.c, h.a * du + h.b * dv, lo, hi)) {
        visible = false;
        break;
      }
    if (!visible) continue;
    int x0 = std::max(clip_.x, static_cast<int>(std::ceil(lo - 0.5)));
    int x1 = std::min(clip_.right(), static_cast<int>(std::ceil(hi - 0.5)));
    if (x0 >= x1) continue;
    std::uint8_t* d = &pixels_[(static_cast<std::size_t>(y) * width_ + x0) * 4];
    if (!src) {
      for (int x = x0; x < x1; ++x, d += 4) Blend(d, tr, tg, tb, ta);
      continue;
    }
    // Source position of the first pixel centre and its step along the row.
    const double pu = u0 + du * (x0 + 0.5), pv = v0 + dv * (x0 + 0.5);
    double fx = (uv.x + pu * uv.width) * sw;
    double fy = (1.0 - (uv.y + pv * uv.height)) * sh;
    const double dfx = du * fxScale, dfy = -dv * fyScale;
    const bool plainTint = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    for (int x = x0; x < x1; ++x, d += 4, fx += dfx, fy += dfy) {
      int sx = std::clamp(static_cast<int>(fx), 0, sw - 1);
      int sy = std::clamp(static_cast<int>(fy), 0, sh - 1);
      const std::uint8_t* s = src + (static_cast<std::size_t>(sy) * sw + sx) * 4;
      if (plainTint) {
        Blend(d, s[0], s[1], s[2], s[3]);
      } else {
        Blend(d, Div255(s[0] * tr), Div255(s[1] * tg), Div255(s[2] * tb), Div255(s[3] * ta));
      }
    }
  }
}

void Surface::FillRect(const PixelRect& r, Color color) {
  PixelRect c = r.Intersect(clip_);
  if (c.empty()) return;
  FillQuad(Quad::FromRect(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width),
                          static_cast<float>(c.height)),
           color);
}

void Surface::StrokeRect(const PixelRect& r, int t, Color color) {
  if (r.empty() || t <= 0) return;
  t = std::min({t, (r.width + 1) / 2, (r.height + 1) / 2});
  FillRect({r.x, r.y, r.width, t}, color);
  FillRect({r.x, r.bottom() - t, r.width, t}, color);
  FillRect({r.x, r.y + t, t, r.height - 2 * t}, color);
  FillRect({r.right() - t, r.y + t, t, r.height - 2 * t}, color);
}

void Surface::Coverage(int x, int y, float coverage, Color c) {
  if (coverage <= 0.0f) return;
  if (x < clip_.x || y < clip_.y || x >= clip_.right() || y >= clip_.bottom()) return;
  std::uint8_t* d = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  Blend(d, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * std::min(coverage, 1.0f)));
}

void Surface::FillRoundedRect(Rect r, float radius, Color top, Color bottom) {
  if (r.width <= 0 || r.height <= 0) return;
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
  const float hx = r.width * 0.5f - radius, hy = r.height * 0.5f - radius;
  int x0 = std::max(clip_.x, static_cast<int>(std::floor(r.x)));
  int x1 = std::min(clip_.right(), static_cast<int>(std::ceil(r.xMax())));
  int y0 = std::max(clip_.y, static_cast<int>(std::floor(r.y)));
  int y1 = std::min(clip_.bottom(), static_cast<int>(std::ceil(r.yMax())));
  for (int y = y0; y < y1; ++y) {
    float py = y + 0.5f;
    Color c = Color::Lerp(top, bottom, (py - r.y) / r.height);
    float qy = std::max(std::abs(py - cy) - hy, 0.0f);
    for (int x = x0; x < x1; ++x) {
      float qx = std::max(std::abs(x + 0.5f - cx) - hx, 0.0f);
      float dist = std::sqrt(qx * qx + qy * qy) - radius;
      // Sharp edges of the rectangle itself count as well.
      float edge = std::min({x + 0.5f - r.x, r.xMax() - (x + 0.5f), py - r.y, r.yMax() - py});
      Coverage(x, y, std::min(0.5f - dist, edge + 0.5f), c);
    }
  }
}

void Surface::FillDisc(Vector2 centre, float radius, Color color) { FillRing(centre, radius, -1.0f, color); }

void Surface::FillRing(Vector2 c, float outer, float inner, Color color) {
  if (outer <= 0) return;
  int x0 = std::max(clip_.x, static_cast<int>(std::floor(c.x - outer - 1)));
  int x1 = std::min(clip_.right(), static_cast<int>(std::ceil(c.x + outer + 1)));
  int y0 = std::max(clip_.y, static_cast<int>(std::floor(c.y - outer - 1)));
  int y1 = std::min(clip_.bottom(), static_cast<int>(std::ceil(c.y + outer + 1)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
      float d = std::sqrt(dx * dx + dy * dy);
      float cov = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
      if (inner >= 0) cov *= std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
      Coverage(x, y, cov, color);
    }
}

Texture Surface::ToTexture() const {
  Texture t(width_, height_);
  t.pixels = pixels_;
  return t;
}

Surface Surface::FromTexture(const Texture& texture) {
  if (!texture.alive || texture.width <= 0 || texture.height <= 0 ||
      texture.pixels.size() != static_cast<std::size_t>(texture.width) * texture.height * 4)
    return {};
  Surface s(texture.width, texture.height);
  s.pixels_ = texture.pixels;
  return s;
}

bool WritePng(const Surface& surface, const std::string& path, std::string* error) {
  auto png = EncodePng(surface.ToTexture());
  if (!png) {
    if (error) *error = "the picture could not be encoded";
    return false;
  }
  if (!Files::WriteAllBytes(path, *png)) {
    if (error) *error = "could not write " + path;
    return false;
  }
  return true;
}

}  // namespace platform::render
