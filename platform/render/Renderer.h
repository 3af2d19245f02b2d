#pragma once
// Draws the loaded scenes (and the persistent objects) as the screen shows
// them, from the components' recorded state, into a software picture:
//   1. each enabled camera, lowest depth first: its clear, then what it sees
//      (sprite renderers, world skeletons and particles, world labels,
//      world-space canvases and the canvases set to its camera space) by
//      sorting layer, order and distance, then the sprite toolkit's widgets
//      by panel and widget depth;
//   2. screen-space overlay canvases by sorting order;
//   3. the immediate-mode overlay.
// A canvas draws its UI tree in sibling order with rect-transform geometry;
// canvas groups multiply their alpha; RectMask2D and scroll-view viewports
// clip what lies below them; an image whose material carries ring arcs
// ("_Angle", "_Arc1", "_Arc2") draws what the arcs leave of it, as the
// engine's ring shader does. Skeletal animations, keyframe clips and
// particles are placeholder drawings showing their current animation and
// moving with their state. Drawing reads state only: it never changes what
// a frame would do.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/render/Surface.h"

namespace platform {
class Component;
}

namespace platform::render {

// One draw as the picture takes it, told to a watcher (a check of what can
// be seen): the component drawing (null for a camera's clear or the
// overlay), whether it is a character of a text, the sprite of a picture,
// the whole quad's pixels (not clipped), the clip it ran under, and over
// `area` (the quad within the clip, rows from the top) the alpha the draw
// alone leaves on nothing (0 … 255 a pixel) and the picture's pixels just
// before it (the draw's are in the picture when told).
struct Drawn {
  const Component* source = nullptr;
  bool glyph = false;
  std::string_view sprite;
  PixelRect bounds;
  PixelRect clip;
  PixelRect area;
  std::span<const std::uint8_t> coverage;
  std::span<const Color32> before;
  const Surface* picture = nullptr;
};
class DrawWatcher {
 public:
  virtual ~DrawWatcher() = default;
  virtual void Seen(const Drawn& draw) = 0;
};

struct RenderStats {
  int quads = 0;   // pictures and fills drawn
  int glyphs = 0;  // characters drawn
  int fillThreads = 0;  // threads the frame's pixels were shared among (the most at once)
};

class SceneRenderer {
 public:
  // Draws into target, which takes the screen's size.
  void Render(Surface& target);
  Surface Render();
  const RenderStats& stats() const { return stats_; }
  // False leaves the immediate-mode overlay (the scene move's fade) out.
  bool drawOverlay = true;
  // A camera's clear skips the pixels the picture drawn right after it
  // overwrites with opaque pixels; off, it fills its whole view, and every
  // draw all it reaches (the same picture either way; tests compare the two).
  bool skipCovered = true;
  // With skipCovered and bands, a draw also leaves out the rows of a band
  // that a later opaque picture overwrites (the same picture either way).
  bool leaveOutCovered = true;
  // Rows per band: the frame's draws are noted, then run band by band, each
  // band of the picture going through every draw that reaches it while it
  // stays in the processor's cache. The picture is the same as with each draw
  // run at once (0), where each full-screen layer goes over the whole picture.
  int bandRows = 48;
  // Told every draw in order; with one, each draw runs at once on this
  // thread (the same picture).
  DrawWatcher* watcher = nullptr;

 private:
  RenderStats stats_;
};

}  // namespace platform::render
