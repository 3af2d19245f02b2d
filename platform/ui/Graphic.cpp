/*
 * Decides whether a tap at a screen point lands on a UI element, and gives images the size of
 * their picture. A tap passes when the rectangle holds the point, the filters and groups up the
 * parents agree, and the combined group alpha is above zero. Raycast tests the rectangle first, so
 * its walk up the parents runs only for points inside.
 */
#include "platform/ui/Graphic.h"

#include "platform/services/Png.h"

namespace platform {

bool RectMask2D::IsRaycastLocationValid(Vector2 sp, const Camera* cam) {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, sp, cam);
}

void Graphic::Awake() {
  if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

float Graphic::inheritedAlpha() const { return color.a * CanvasGroups::EffectiveAlpha(gameObject()); }

bool Graphic::PassesFilters(Vector2 sp, const Camera* cam) const {
  bool ignoreParentGroups = false;
  for (const GameObject* o = gameObject(); o; o = o->parent()) {
    // Set by a canvas that overrides sorting: the rest of this object's components are still
    // asked, but no parent is.
    bool stopAfter = false;
    for (auto& c : o->components()) {
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->overrideSorting) stopAfter = true;
      if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
        if (!group->enabled() || ignoreParentGroups) continue;
        // The group that sets this still has its own say below; only groups met after it are
        // skipped, while filters further up still count.
        if (group->ignoreParentGroups) ignoreParentGroups = true;
        // A group that does not block raycasts, or is fully transparent, lets
        // taps through.
        if (!group->blocksRaycasts) return false;
        continue;
      }
      if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get())) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && !b->enabled()) continue;
        if (!filter->IsRaycastLocationValid(sp, cam)) return false;
      }
    }
    if (stopAfter) break;
  }
  return CanvasGroups::EffectiveAlpha(gameObject()) > 0.0f;
}

bool Graphic::Raycast(Vector2 sp, const Camera* cam) const {
  RectTransform* rt = rectTransform();
  if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, sp, cam)) return false;
  return PassesFilters(sp, cam);
}

bool Image::SetNativeSize() {
  Vector2 size;
  RectTransform* rt = rectTransform();
  if (!rt || sprite.empty() || !SpriteCatalog::TryGetSize(sprite, size)) return false;
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
  return true;
}

bool RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !texture) return false;
  rt->SetAnchorMax(rt->anchorMin());
  // A 256 by 128 texture with a uvRect 0.5 wide and 1 high gives 128 by 128.
  rt->SetSizeDelta({texture->width * uvRect.width, texture->height * uvRect.height});
  return true;
}

}  // namespace platform
