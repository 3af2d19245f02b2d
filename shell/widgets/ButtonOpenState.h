#pragma once
// The toolkit's button and toggle with a click sound and a readable visual
// state (0 normal, 1 highlighted, 2 pressed, 3 selected, 4 disabled).

#include <string>

#include "platform/ui/Selectable.h"

class ButtonOpenState : public platform::Button {
 public:
  std::string id = "Click";  // effect-sound key
  bool isUse = true;

  // The toolkit's set-up, then the click sound listener when isUse.
  void Awake() override;
  // Clickable exactly when the argument is false.
  void InteractableInverse(bool interactableInverse) { SetInteractable(!interactableInverse); }
};

class ToggleOpenState : public platform::Toggle {
 public:
  std::string id = "Click";
  bool isUse = false;

  // The toggle's own click handling, then the sound when isUse.
  void OnPointerClick(platform::PointerEventData& data) override;
};

// Plays an effect at volume 1 through the scene's sound manager, when there is one.
void PlayClickEffect(const std::string& id);
