/*
 * Keeps a dragged card under the finger: BeginTouch stores the card's screen depth and its offset
 * from the touch point, and DragWorldPoint reuses both, so it means something only after
 * BeginTouch has run for the same touch.
 */
#include "table/CardTouch.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Physics.h"

platform::Camera* CardTouch::EventCamera(const platform::PointerEventData& data) {
  if (platform::Camera* cam = data.pressEventCamera()) return cam;
  if (platform::Camera* cam = data.enterEventCamera()) return cam;
  return platform::Camera::main();
}

platform::Vector3 CardTouch::PointerWorldPoint(const platform::PointerEventData& data, float depth) {
  platform::Camera* cam = EventCamera(data);
  if (!cam) return {data.position.x, data.position.y, 0};
  return cam->ScreenToWorldPoint({data.position.x, data.position.y, depth});
}

bool CardTouch::ColliderEnabled() const {
  platform::BoxCollider2D* box = col.get();
  return box && box->enabled();
}

void CardTouch::EnableCollider(bool enabled) {
  if (platform::BoxCollider2D* box = col.get()) box->SetEnabled(enabled);
}

void CardTouch::BeginTouch(const platform::PointerEventData& data) {
  dragStartPos = transform()->position();
  platform::Camera* cam = EventCamera(data);
  screenPoint = cam ? cam->WorldToScreenPoint(dragStartPos) : dragStartPos;
  // Both points are taken at the same depth. A card at x 5 touched at x 4 stores 1; a finger later
  // at x 7 puts the card at 8.
  offset = dragStartPos - PointerWorldPoint(data, screenPoint.z);
}

platform::Vector3 CardTouch::DragWorldPoint(const platform::PointerEventData& data) const {
  return PointerWorldPoint(data, screenPoint.z) + offset;
}
