#pragma once
// How much of what some objects draw stays in the picture once everything
// else is drawn: the pixels they change with everything shown, over the
// pixels they change with the covers left out. Objects are left out by
// switching off their renderers and graphics (children included), so no
// routine or tween of theirs stops and the frame is drawn again as it was.

#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"

namespace seen {

using Objects = std::vector<platform::GameObject*>;

// Switches the drawing parts of the objects on or off; gives back those it switched.
inline std::vector<platform::Behaviour*> Hide(const Objects& objects) {
  std::vector<platform::Behaviour*> hidden;
  for (platform::GameObject* o : objects) {
    if (!o) continue;
    for (platform::Renderer* r : o->GetComponentsInChildren<platform::Renderer>(false))
      if (r->enabled()) hidden.push_back(r);
    for (platform::Graphic* g : o->GetComponentsInChildren<platform::Graphic>(false))
      if (g->enabled()) hidden.push_back(g);
  }
  for (platform::Behaviour* b : hidden) b->SetEnabled(false);
  return hidden;
}
inline void Restore(const std::vector<platform::Behaviour*>& hidden) {
  for (platform::Behaviour* b : hidden) b->SetEnabled(true);
}

inline platform::render::Surface Draw() {
  platform::render::SceneRenderer renderer;
  return renderer.Render();
}

inline std::size_t ChangedPixels(const platform::render::Surface& a, const platform::render::Surface& b) {
  std::size_t changed = 0;
  const std::size_t n = static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
  const std::uint8_t* pa = a.data();
  const std::uint8_t* pb = b.data();
  for (std::size_t i = 0; i < n; ++i)
    if (std::memcmp(pa + 4 * i, pb + 4 * i, 4) != 0) ++changed;
  return changed;
}

// The share (0 to 1) of the pixels `pieces` draw that `covers` leave in sight;
// 0 when the pieces draw nothing at all.
inline double Share(const Objects& pieces, const Objects& covers) {
  const platform::render::Surface all = Draw();
  auto piecesOff = Hide(pieces);
  const platform::render::Surface withoutPieces = Draw();
  auto coversOff = Hide(covers);
  const platform::render::Surface bare = Draw();
  Restore(piecesOff);
  const platform::render::Surface uncovered = Draw();
  Restore(coversOff);
  const std::size_t full = ChangedPixels(uncovered, bare);
  return full == 0 ? 0.0 : static_cast<double>(ChangedPixels(all, withoutPieces)) / static_cast<double>(full);
}

}  // namespace seen
