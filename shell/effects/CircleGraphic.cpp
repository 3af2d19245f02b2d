/*
 * Narrows taps on a UI element to a circle by comparing the tap's distance from the element's
 * projected position with Radius.
 */
#include "shell/effects/CircleGraphic.h"

#include "platform/ui/Camera.h"

void CircleGraphic::Start() { rectTransform = dynamic_cast<platform::RectTransform*>(transform()); }

bool CircleGraphic::IsRaycastLocationValid(platform::Vector2 sp, const platform::Camera* eventCamera) {
  const platform::Vector3 world = transform()->position();
  const platform::Vector3 screen = eventCamera ? eventCamera->WorldToScreenPoint(world) : world;
  // The comparison is strict, so a Radius of 0 accepts nothing.
  return platform::Vector2::Distance(sp, platform::Vector2{screen.x, screen.y}) < Radius;
}
