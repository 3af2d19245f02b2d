#pragma once
// Controls the player presses: the selectable base with its visual state,
// buttons, toggles with groups, and sliders.

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {

// The visual state of a control.
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

enum class Transition { None, ColorTint, SpriteSwap };

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  std::string highlightedSprite;
  std::string pressedSprite;
  std::string selectedSprite;
  std::string disabledSprite;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  int CurrentState() const { return static_cast<int>(currentSelectionState()); }
  Image* image() const { return dynamic_cast<Image*>(targetGraphic.get()); }
  // Makes it the event system's selected object.
  void Select();

  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return hasSelection_; }

  void Awake() override;
  void OnEnable() override { ApplyTransition(); }
  void OnDisable() override;
  void Update() override { ApplyTransition(); }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;

 protected:
  // Shows the current state on the target graphic (tint or sprite).
  void ApplyTransition();

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  // A left click on an active, interactable button raises onClick.
  void OnPointerClick(PointerEventData& data) override;
  // Raises onClick as a click would (when active and interactable).
  void Press();
};

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;  // the check mark, shown while on
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged only when the value changes. In a group that does
  // not allow switching off, the last toggle on stays on.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void ShowGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// The sprites of a slider's parts (BuildParts).
struct SliderLook {
  std::string track = "slider_track";
  std::string fill = "slider_fill";
  std::string handle = "slider_handle";
  // The handle's length along the slider; 0: as long as the slider is thick.
  float handleLength = 0;
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  // Builds the parts a slider is seen and touched by under its object (a
  // rectangle), as the engine's default slider has them: a track over the
  // whole rectangle, which takes the touches (a press anywhere on it moves
  // the value there, a drag from it follows the finger); a fill from the
  // start to the value; a handle at the value, the selectable's graphic.
  void BuildParts(const SliderLook& look = {});

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  Event<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float value() const { return value_; }
  // Clamped (and rounded with whole numbers); onValueChanged fires only on a real change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

 private:
  void Set(float v, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& data);
  float ClampValue(float v) const;
  float minValue_ = 0, maxValue_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace platform
