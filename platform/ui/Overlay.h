#pragma once
// The immediate-mode overlay: once per frame, at the end of the frame, every
// active and enabled GUIBehaviour's OnGUI runs, in creation order, and what it draws is recorded (a
// full-screen texture at an alpha and depth, windows with labels) for tests
// and a later renderer. Rectangles are in screen pixels from the top-left.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Color.h"

namespace platform {

struct OverlayCommand {
  enum class Kind { Texture, Window, Label };
  Kind kind = Kind::Texture;
  Rect rect;
  std::shared_ptr<Texture> texture;
  std::string text;
  Color color = Color::white();
  int depth = 0;
  int windowId = -1;  // the window a label belongs to, −1 for none
};

class GUI {
 public:
  // State that applies to what is drawn next (reset at each pass).
  static Color color();
  static void SetColor(Color c);
  static int depth();
  static void SetDepth(int depth);

  static void DrawTexture(Rect rect, std::shared_ptr<Texture> texture);
  static void Label(Rect rect, const std::string& text);
  // Draws a window and its content (labels inside are relative to the
  // window); returns its rectangle, moved when the player drags it.
  static Rect Window(int id, Rect rect, const std::function<void(int)>& content, const std::string& title);
  // Inside a window's content: lets the player drag the window.
  static void DragWindow();

  // What this frame's pass drew, in call order.
  static const std::vector<OverlayCommand>& commands();
  // Runs a pass now (the end-of-frame hook does this each frame).
  static void RunPass();
  static void EnsureHooked();
};

// A behaviour that draws on the overlay. Each one is in the overlay's registry
// from its creation to its destruction, so a pass visits only these.
class GUIBehaviour : public Behaviour {
 public:
  GUIBehaviour();
  ~GUIBehaviour() override;
  GUIBehaviour(const GUIBehaviour&) = delete;
  GUIBehaviour& operator=(const GUIBehaviour&) = delete;
  virtual void OnGUI() {}
};

}  // namespace platform
