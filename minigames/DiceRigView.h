#pragma once
// The dice rig seen from above on the front canvas: the bowl turned by its
// spin and each die at its place, showing the face its inner model turns up.

#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

class DiceRigView : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> bowl;
  std::array<platform::Ref<platform::Image>, 3> dice;
  std::string diceSprite = "mini_dice_";  // followed by the face, 1 to 6
  float unitsToPixels = 36;                // world units of the rig to canvas pixels
  void LateUpdate() override;
};
