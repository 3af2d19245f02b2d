#pragma once
// Touch of a pooled card that lies in the world: press, drag and release on
// the card's 2D collider (hit through the camera's 2D raycaster), given to the
// card in world units. At the press the card remembers its world position,
// that position on the screen (whose depth it keeps while dragging) and the
// offset between itself and the finger, so a dragged card keeps the spot the
// finger took it by.
//
// A card view derives from CardTouch and overrides the three pointer
// handlers; the helpers below turn the pointer's screen position into the
// world point the card should follow.

#include "core/ResourcePool.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventSystem.h"

namespace platform {
class BoxCollider2D;
class Camera;
}  // namespace platform

class CardTouch : public PoolItemBase,
                  public platform::IPointerDownHandler,
                  public platform::IPointerUpHandler,
                  public platform::IDragHandler {
 public:
  // The touch area; touches reach the card only while it is enabled.
  platform::Ref<platform::BoxCollider2D> col;
  platform::Vector3 dragStartPos;  // world position of the card when the touch began
  platform::Vector3 screenPoint;   // that position on the screen; its z is the depth kept while dragging
  platform::Vector3 offset;        // card world position minus the touch point at touch-down

  // The camera the event was seen through (the press camera, else the main one).
  static platform::Camera* EventCamera(const platform::PointerEventData& data);
  // The world point under the pointer at the given depth from the camera.
  static platform::Vector3 PointerWorldPoint(const platform::PointerEventData& data, float depth);

  bool ColliderEnabled() const;
  void EnableCollider(bool enabled);

 protected:
  // Remembers dragStartPos, screenPoint and offset for a touch that begins now.
  void BeginTouch(const platform::PointerEventData& data);
  // Where the card goes for the pointer now: the touch point at the depth of
  // screenPoint plus offset, in world units.
  platform::Vector3 DragWorldPoint(const platform::PointerEventData& data) const;
};
