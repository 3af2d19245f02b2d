#pragma once
// Child graphics that follow the visual state of their parent button or
// toggle: by colour (critically damped, or at once with smoothTime 0), by the
// label's font, by sprite and by scale.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Color.h"

namespace platform {
class Button;
class Graphic;
class Image;
class RichTextLabel;
class Text;
}  // namespace platform

class ButtonOpenState;
class ToggleOpenState;

// The colour of a state: 1 highlighted, 2 pressed, 3 selected, 4 disabled,
// anything else normal.
struct StateColors {
  platform::Color normalColor = platform::Color::white();
  platform::Color highlightedColor = platform::Color::white();
  platform::Color pressedColor = platform::Color::white();
  platform::Color disableColor = platform::Color::white();
  platform::Color selectedColor = platform::Color::white();
  platform::Color Pick(int state) const;
};

// What the colour followers share: smoothing of the own graphic's colour.
class StateColorFollower : public platform::Behaviour, public StateColors {
 public:
  float m_red = 0, m_blue = 0, m_green = 0, m_alpha = 0;
  float smoothTime = 0.5f;
  platform::Ref<platform::Graphic> m_target;

 protected:
  void Follow(int state);
};

class UGUIButtonChild : public StateColorFollower {
 public:
  platform::Ref<ButtonOpenState> parentBtn;
  std::string disableFont, otherFont;
  platform::Ref<platform::RichTextLabel> text;

  void Awake() override;
  void Update() override { SetState(); }
  // One step toward the parent's current state, as each frame does.
  void SetState();
  void SetupParent();
};

class UGUIButtonChildText : public StateColorFollower {
 public:
  platform::Ref<ButtonOpenState> parentBtn;
  platform::Ref<platform::Text> text;

  void Awake() override;
  void Update() override;
  void SetupParent();
};

class UGUIToggleChild : public StateColorFollower {
 public:
  platform::Ref<ToggleOpenState> m_toggleState;

  void Awake() override;
  void Update() override;
};

class UGUIToggleChildText : public UGUIToggleChild {};

class UGUIButtonChildImageSwap : public platform::Behaviour {
 public:
  platform::Ref<ButtonOpenState> parentButton;
  platform::Ref<platform::Image> image;
  std::string normal, highLight, pressed, selected, disabled;
  platform::Vector2 normalScale{1, 1}, highLightScale{1, 1}, pressedScale{1, 1}, selectedScale{1, 1};
  platform::Vector2 disabledScale{1.2f, 1.2f};
  bool useSize = false;
  bool useSwap = true;
  platform::Vector2 m_refV;
  int currentState = -1;
  float smoothTime = 0.3f;

  void Update() override;
  void FillAuto();
};

// Shows a marker while a button is not clickable, checked 0.1 s after each enable.
class ButtonCheckAndEnabler : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> target;
  platform::Ref<platform::GameObject> enableTarget;
  void OnEnable() override;
};
