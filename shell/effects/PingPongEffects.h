#pragma once
// Endless pulsing by the engine clock: p is a triangle wave 0 → 1 → 0 of
// period 2 over time × speed.

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

class AlphaPingPong : public platform::Behaviour {
 public:
  float min = 0;
  float max = 1;
  float speed = 1;
  platform::Image* target = nullptr;
  // target's alpha = min + (max − min) p; nothing without a target.
  void Update() override;
};

class ScalePingPong : public platform::Behaviour {
 public:
  float min = 1;
  float max = 1.1f;
  float speed = 1;
  // Local scale = (1, 1, 1) × (min + (max − min) p).
  void Update() override;
};
