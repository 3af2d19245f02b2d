#pragma once
// Small static operations on UI elements used across the client: alpha only,
// server-sent button states (0 hidden, 1 shown and clickable, 2 shown but not
// clickable), the end of a horizontal fill and sprite sorting.

#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

struct ButtonImageSet;

class UGUIUtil {
 public:
  // Only the alpha of the colour changes; a null target is ignored.
  static void SetAlpha(platform::Graphic* target, float alpha);
  // With containChild also every graphic on the target's object and on every
  // active object below it, in hierarchy order.
  static void SetAlpha(platform::Graphic* target, float alpha, bool containChild);

  // 0 hides the button's object; 1 shows it clickable; 2 shows it not
  // clickable; any other value changes nothing.
  static void SetState(platform::Button* button, int state);
  // As SetState, with 1 and 2 drawn through SetActiveAlpha.
  static void SetStateAlpha(platform::Button* button, int state);
  // Clickable exactly when active; the target graphic and every graphic on an
  // active object below take alpha 1 (active) or 0.5, unless the button's
  // object is inactive.
  static void SetActiveAlpha(platform::Button* button, bool active);

  // A horizontally filled image: the end of its fill in its parent's UI
  // coordinates; any other image: its world position.
  static platform::Vector3 GetFillEndPosition(const platform::Image* target);

  static void SetImage(platform::Button* button, const ButtonImageSet& imageSet);

  static void SetSortingLayer(platform::SpriteRenderer* renderer, int order, const std::string& layerName);
};
