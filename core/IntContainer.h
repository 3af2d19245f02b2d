#pragma once
// A component holding one integer set in the scene.

#include "platform/engine/GameObject.h"

class IntContainer : public platform::Behaviour {
 public:
  int value = 0;
};
