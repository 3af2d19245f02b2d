/*
 * Fits root canvases to the screen or to their camera's rectangle, and combines canvas group
 * settings up the hierarchy. Refresh takes the pixel area and scaleFactor, derives the canvas size
 * from them, then places and scales the rectangle in the world. It runs from Awake, OnEnable and
 * Update, or for all enabled canvases through RefreshAll. Nested canvases are left alone and take
 * their camera from the topmost canvas.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

namespace platform {

// Null when the object carries a plain transform, which is the case Awake handles.
RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
  GameObject* p = gameObject()->parent();
  return !p || !p->GetComponentInParent<Canvas>(true);
}

// Does not stop at the first canvas found, so the topmost one wins.
Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

// Blends the width and height ratios as logarithms, so doubling one and halving the other cancel
// out at 0.5. A 2560x720 screen against 1280x720 gives logs 1 and 0: factor 2 at match 0, about
// 1.41 at 0.5 and 1 at 1.
float Canvas::scaleFactor() const {
  if (!scaleWithScreenSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (Camera* cam = eventCamera()) {
    w = cam->pixelRect().width;
    h = cam->pixelRect().height;
  }
  if (w <= 0 || h <= 0) return 1.0f;
  float logW = std::log2(w / referenceResolution.x);
  float logH = std::log2(h / referenceResolution.y);
  return std::exp2(logW + (logH - logW) * Mathf::Clamp01(matchWidthOrHeight));
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->worldCamera.get();
}

// The walk starts at this canvas and ends at the nearest one that overrides sorting or is a root.
int Canvas::effectiveSortingOrder() const {
  for (const GameObject* o = gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>())
      if (c->overrideSorting || c->isRootCanvas()) return c->sortingOrder;
  return sortingOrder;
}

void Canvas::Awake() {
  if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
  Refresh();
}

// Most values are compared before being set, so an unchanged root without a parent calls no
// setters on each Update.
void Canvas::Refresh() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  Camera* cam = eventCamera();
  float scale = scaleFactor();
  Rect pixels = cam ? cam->pixelRect()
                    : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // A 1920x1080 area at scale 1.5 gives a canvas of 1280x720 units.
  Vector2 size{pixels.width / scale, pixels.height / scale};
  if (rt->anchorMin() != Vector2{0.5f, 0.5f} || rt->anchorMax() != Vector2{0.5f, 0.5f})
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
  if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
  Vector3 position;
  Quaternion rotation;
  float worldScale = scale;
  if (!cam) {
    position = {pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0};
  } else {
    Transform* ct = cam->transform();
    Vector3 centre = cam->ScreenToWorldPoint({pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f,
                                              planeDistance});
    position = centre;
    rotation = ct->rotation();
    // Half the view height at planeDistance, needed to turn pixels into world units. With
    // orthographic size 5 and 1080 pixels, one pixel is 10 / 1080 world units; at scale 1.5 a
    // canvas unit is about 0.0139, and 720 of them fill the height of 10.
    float halfH = cam->orthographic ? cam->orthographicSize
                                    : planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    worldScale = pixels.height > 0 ? scale * (2.0f * halfH / pixels.height) : scale;
  }
  // Under a parent, local values would be offset by it, so the world setters are used. Without
  // one, local and world placement are the same and can be compared first.
  if (rt->parent()) {
    rt->SetPosition(position);
    rt->SetRotation(rotation);
  } else {
    if (!(rt->localPosition() == position)) rt->SetLocalPosition(position);
    if (!(rt->localRotation() == rotation)) rt->SetLocalRotation(rotation);
  }
  Vector3 s{worldScale, worldScale, worldScale};
  if (!(rt->localScale() == s)) rt->SetLocalScale(s);
}

void Canvas::RefreshAll() {
  // Only root canvases change; a refresh touches nothing but its own canvas.
  std::vector<Behaviour*> canvases = EnabledSetOf<Canvas>().items();
  // Walks a copy of the list, so a change to the enabled set during a refresh does not disturb the
  // loop.
  for (Behaviour* b : canvases)
    if (b->isActiveAndEnabled()) static_cast<Canvas*>(b)->Refresh();
}

namespace CanvasGroups {

template <class F>
void ForEachGroup(const GameObject* object, F f) {
  // On an active object every group that counts is listed as live: while
  // there are few, objects that hold none are passed over without looking at
  // their components.
  const auto& live = EnabledSetOf<CanvasGroup>().items();
  // The shortcut needs an active object, because groups on an inactive one are missing from the
  // live list and would be passed over wrongly.
  const bool skip = object && object->activeInHierarchy() && live.size() <= 16;
  if (skip && live.empty()) return;
  for (const GameObject* o = object; o; o = o->parent()) {
    if (skip && std::none_of(live.begin(), live.end(), [o](const Behaviour* g) { return g->gameObject() == o; }))
      continue;
    // The flag ends the walk only after this object's components are done, so its other groups
    // count whatever their order.
    bool stop = false;
    for (const auto& c : o->components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->enabled()) continue;
      f(*g);
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) return;
  }
}

// Groups of 0.5 and, above it, 0.8 give 0.4; if the lower one ignores its parents the result is
// 0.5. With no group, or a null object, it is 1.
float EffectiveAlpha(const GameObject* object) {
  float a = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}
bool AllowInteraction(const GameObject* object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}
bool BlocksRaycasts(const GameObject* object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace CanvasGroups

}  // namespace platform
