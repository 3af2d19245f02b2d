#pragma once
// The second, sprite-based UI toolkit: widgets (sprites, labels, textures)
// drawn by depth inside panels, and the UI camera that turns presses on
// their 3D box colliders into messages by name on the pressed object:
// "OnPress" (true, then false), "OnDrag" (the pointer's move, a Vector2)
// and "OnClick" (released on the object it pressed, without a drag).
// Labels colour their text with "[rrggbb]" codes closed by "[-]".

#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"

namespace platform {

class WidgetPanel : public Behaviour {
 public:
  float alpha = 1.0f;
  int depth = 0;
};

class Widget : public Behaviour {
 public:
  Color color = Color::white();
  int width = 100;
  int height = 100;
  int depth = 0;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // Its alpha times its panels'.
  float finalAlpha() const;
  WidgetPanel* panel() const { return GetComponentInParent<WidgetPanel>(true); }
  // Width and height from a size, truncated to whole units.
  void SetDimensions(float w, float h) {
    width = static_cast<int>(w);
    height = static_cast<int>(h);
  }
};

class WidgetSprite : public Widget {
 public:
  std::string atlas;
  std::string spriteName;
  // Size from the sprite catalogue; false when the sprite is unknown.
  bool MakePixelPerfect();
};

class WidgetLabel : public Widget {
 public:
  std::string text;
  std::string font;
  int fontSize = 20;
  // Whether colour codes are read (and not shown).
  bool supportEncoding = true;

  // The text without colour codes.
  std::string printedText() const;
  // Width of its longest line at half the font size per character, unwrapped.
  float naturalWidth() const;
  float naturalHeight() const;
};

class WidgetTexture : public Widget {
 public:
  std::shared_ptr<Texture> mainTexture;
  std::shared_ptr<Material> material;
  Rect uvRect{0, 0, 1, 1};
};

// A button of the toolkit: onClick when clicked while enabled.
class WidgetButton : public Behaviour {
 public:
  bool isEnabled = true;
  Event<> onClick;
  void Awake() override;
};

// A one-line text input of the toolkit. A press on its object (its box
// collider, through the UI camera: "OnPress") gives it the focus, a press
// anywhere else takes it away. While focused it takes the frame's typed characters, up to
// its character limit; Backspace removes the last one, Return submits and
// ends the edit, Escape ends it. Focusing an input that holds only blanks
// empties it first: a blank kept in an idle input is not typed text. Its
// label shows the text, the end of it when it is wider than the label.
class WidgetInput : public Behaviour {
 public:
  Ref<WidgetLabel> label;
  std::string value;
  // In characters; 0 is no limit.
  int characterLimit = 0;
  // Return while focused (and Submit).
  Event<> onSubmit;
  // The value changed, by typing or by SetValue.
  Event<> onChange;

  // The focused input, or null.
  static WidgetInput* selection();
  bool isSelected() const { return selection() == this; }
  // Focuses or unfocuses this input.
  void Select(bool on);
  // Cut to the limit, shown; onChange when it changed.
  void SetValue(std::string text);
  void Submit() { onSubmit.Invoke(); }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Set(std::string text);
  void Refresh();
};

// Sends a message by name to a target (its own object when unset) on a
// click, press or release.
class WidgetButtonMessage : public Behaviour {
 public:
  enum class Trigger { OnClick, OnPress, OnRelease };
  Ref<GameObject> target;
  std::string functionName;
  Trigger trigger = Trigger::OnClick;
  void Awake() override;

 private:
  void Send();
};

class WidgetCamera : public Behaviour {
 public:
  WidgetCamera() { TrackEnabled(EnabledSetOf<WidgetCamera>()); }
  // Moves under this many pixels keep a press a tap.
  float dragThreshold = 10.0f;
  // The first enabled UI camera.
  static WidgetCamera* main();
  Camera* camera() const { return GetComponent<Camera>(); }

  // The box collider under the screen point within reach whose object is
  // drawn front-most (panel depth, then widget depth), the nearest of equals.
  bool Raycast(Vector2 screen, float reach, RaycastHit& hit) const;
  // Its object's tag, or "" when nothing lies there.
  std::string RaycastTag(Vector2 screen, float reach) const;

  GameObject* pressedObject() const { return pressed_.get(); }
  void Update() override;

 private:
  Ref<GameObject> pressed_;
  Vector2 pressPosition_;
  Vector2 lastPosition_;
  bool dragged_ = false;
};

}  // namespace platform
