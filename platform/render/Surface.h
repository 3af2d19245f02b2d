#pragma once
// A software RGBA picture and the few primitives the renderer draws with:
// textured or solid parallelograms (any rotation and scale, cut by a clip
// rectangle and by extra half-planes for radial fills), rounded rectangles
// and discs for the placeholder art. Pixels are 8-bit RGBA, straight alpha,
// rows from the top; every draw blends "source over".

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/services/Png.h"
#include "platform/ui/Color.h"

namespace platform::render {

// A coordinate as a whole pixel: floor or ceiling, held to a range any
// picture fits in (a NaN counts as 0), so wild geometry cannot overflow.
inline int FloorPixel(double v) {
  return v != v ? 0 : static_cast<int>(std::clamp(std::floor(v), -16777216.0, 16777216.0));
}
inline int CeilPixel(double v) {
  return v != v ? 0 : static_cast<int>(std::clamp(std::ceil(v), -16777216.0, 16777216.0));
}

// Whole-pixel rectangle, right and bottom edges excluded.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  PixelRect Intersect(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

// A parallelogram on the picture: the point of the source's bottom-left
// corner and the vectors along its width and height, in pixels (y down).
struct Quad {
  Vector2 origin;
  Vector2 u;
  Vector2 v;
  // The axis-aligned quad of a pixel rectangle (y down, source upright).
  static Quad FromRect(float x, float y, float width, float height) {
    return {{x, y + height}, {width, 0}, {0, -height}};
  }
};

// Keeps the part of a quad where a·u + b·v + c >= 0 (u, v in [0, 1] across it).
struct HalfPlane {
  float a = 0, b = 0, c = 0;
};

// Per row of a picture, found on its first use as a source: the longest run
// of fully opaque pixels (copied whole when drawn at its own size) and the
// span outside of which every pixel is transparent (never read).
struct SourceRowRun {
  int begin = 0, end = 0;
  int visibleBegin = 0, visibleEnd = 0;
};

// How translucent pixels are blended over opaque ones: one channel at a
// time, four pixels at a time (SSE2) or eight (AVX2, where the processor has
// it). Every path gives the same picture.
enum class BlendPath { Portable, Sse2, Avx2 };

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Color32 fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  std::uint8_t* data() {
    runsValid_ = false;
    return px();
  }
  const std::uint8_t* data() const { return px(); }
  // The picture's own pixels (a view has none).
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // A surface drawing into this one's pixels with a clip, hole and count of
  // its own, so that separate rows of one picture can be drawn on several
  // threads at once. It must not outlive this surface, and it is never read
  // as a source.
  Surface View();
  // Transparent black outside the picture.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);

  void Clear(Color32 c);
  // Every draw stays inside the clip (the whole picture by default).
  const PixelRect& clip() const { return clip_; }
  void SetClip(const PixelRect& r);
  void ResetClip() { clip_ = {0, 0, width_, height_}; }
  // Pixels quads and rectangles leave as they are (none by default): each
  // other pixel comes out as without the hole. Discs and rounded shapes draw
  // in it all the same.
  void SetHole(const PixelRect& r) { hole_ = r; }
  const PixelRect& hole() const { return hole_; }

  // Draws `source` (or, without one, a solid colour) over the quad; `uv` is
  // the part of the source shown, in [0, 1] from its bottom-left; `tint`
  // multiplies every texel.
  void DrawQuad(const Quad& quad, const Surface* source, Rect uv, Color tint,
                std::span<const HalfPlane> cuts = {});
  // The same from raw RGBA rows (a texture's pixels).
  void DrawQuad(const Quad& quad, const std::uint8_t* rgba, int sourceWidth, int sourceHeight, Rect uv, Color tint,
                std::span<const HalfPlane> cuts = {});
  void FillQuad(const Quad& quad, Color color, std::span<const HalfPlane> cuts = {}) {
    DrawQuad(quad, nullptr, Rect{0, 0, 1, 1}, color, cuts);
  }
  // Solid, axis-aligned, in pixels from the top-left.
  void FillRect(const PixelRect& r, Color color);
  // The pixels that DrawQuad(quad, &source, uv, tint) without cuts is sure to
  // overwrite with opaque texels under the current clip, whatever lies below:
  // those whose centres lie inside an axis-aligned quad of a picture opaque
  // all over, drawn untinted. Empty when that is not so. What is drawn before
  // it there cannot show, so it need not be drawn.
  PixelRect OpaqueCover(const Quad& quad, const Surface& source, Rect uv, Color tint) const;
  // The same for a source opaque only in part (a panel with soft corners) and
  // any tint at full alpha: the pixels whose centres read a texel of the
  // source's opaque block (the rows round its middle that are opaque across
  // one span, see OpaqueBlock), drawn axis-aligned. Such a pixel comes out
  // the same whatever lies below. Empty when there are none.
  PixelRect OpaqueInside(const Quad& quad, const Surface& source, Rect uv, Color tint) const;
  void StrokeRect(const PixelRect& r, int thickness, Color color);

  // Placeholder-art shapes, with soft edges. Rectangles in pixels from the
  // top-left; the fill goes from `top` to `bottom` colour down the shape.
  void FillRoundedRect(Rect r, float radius, Color top, Color bottom);
  void FillDisc(Vector2 centre, float radius, Color color);
  void FillRing(Vector2 centre, float outer, float inner, Color color);

  // Upright quads and solid fills go row by row, as runs of pixels showing
  // one texel, and shapes take the runs lying well inside them whole (the
  // default); off, every quad takes the per-pixel path and every shape finds
  // each pixel's coverage, which must give the same picture (tests compare
  // the two).
  void SetRowPaths(bool on) { rowPaths_ = on; }

  // The blend path of every surface: the best this build and processor have
  // by default. Asking for one they lack changes nothing and gives false.
  static BlendPath BestBlendPath();
  static bool SetBlendPath(BlendPath path);
  static BlendPath blendPath();

  // Pixels covered by quads so far (the work a frame did), views' added in.
  std::uint64_t pixelsDrawn() const { return pixelsDrawn_; }
  void ResetPixelsDrawn() { pixelsDrawn_ = 0; }
  void AddPixelsDrawn(std::uint64_t n) { pixelsDrawn_ += n; }

  // Reads now what drawing from this picture reads of it lazily (its runs),
  // so that draws on several threads only read it. Changing the picture
  // afterwards makes it lazy again.
  void PrepareAsSource() const { OpaqueRuns(); }

  // The picture as a texture (for PNG writing) and back.
  Texture ToTexture() const;
  static Surface FromTexture(const Texture& texture);

 private:
  using Run = SourceRowRun;
  const std::vector<Run>& OpaqueRuns() const;
  // Every pixel has alpha 255 (read with the runs).
  bool OpaqueAll() const;
  // A block of texels all of alpha 255 (read with the runs): the middle
  // row's opaque run, over every row round it whose run holds it. Empty when
  // the middle row has none.
  const PixelRect& OpaqueBlock() const;
  void DrawPixels(const Quad& quad, const std::uint8_t* rgba, int sourceWidth, int sourceHeight,
                  const std::vector<Run>* runs, Rect uv, Color tint, std::span<const HalfPlane> cuts);
  void Blend(std::uint8_t* dst, int r, int g, int b, int a) const;

  std::uint8_t* px() { return shared_ ? shared_ : pixels_.data(); }
  const std::uint8_t* px() const { return shared_ ? shared_ : pixels_.data(); }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint8_t* shared_ = nullptr;  // a view's: the pixels of the surface it views
  PixelRect clip_;
  PixelRect hole_;
  std::uint64_t pixelsDrawn_ = 0;
  mutable std::vector<Run> runs_;
  mutable bool runsValid_ = false;
  mutable bool opaqueAll_ = false;  // valid with the runs
  mutable PixelRect opaqueBlock_;   // valid with the runs
  bool rowPaths_ = true;
};

// Writes the picture as a PNG file (parent folders made); false with a reason.
bool WritePng(const Surface& surface, const std::string& path, std::string* error = nullptr);

}  // namespace platform::render
