#pragma once
// A circular hit area for a UI element: a tap counts within Radius screen
// pixels of the object's projected position.

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class CircleGraphic : public platform::Behaviour, public platform::ICanvasRaycastFilter {
 public:
  float Radius = 0;
  platform::RectTransform* rectTransform = nullptr;

  void Start() override;
  // Without a camera the world position is taken as the screen point.
  bool IsRaycastLocationValid(platform::Vector2 sp, const platform::Camera* eventCamera) override;
};

// Carriers of an editor-set number.
class ObjNum_05 : public platform::Behaviour {
 public:
  int Num = 0;
};

class ObjNumber : public platform::Behaviour {
 public:
  int number = 0;
};
