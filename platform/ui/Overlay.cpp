/*
 * Records what OnGUI methods draw into one shared command list. RunPass empties the list, resets
 * the drawing state and calls the registered behaviours; each drawing call appends a command
 * stamped with the colour, depth and window current at that moment. The list then stays readable
 * until the next pass. Window dragging is the part that spans passes, through the dragged id and
 * the last mouse position.
 */
#include "platform/ui/Overlay.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {
struct OverlayState {
  Color color = Color::white();
  int depth = 0;
  std::vector<OverlayCommand> commands;
  int currentWindow = -1;
  Rect currentRect;
  bool dragRequested = false;
  // Kept from pass to pass while the button is held; -1 when nothing is dragged.
  int draggingWindow = -1;
  Vector2 lastMouse;
  // Every GUIBehaviour alive, in creation order; one destroyed during a pass
  // leaves a null until the pass ends.
  std::vector<GUIBehaviour*> registry;
  bool passing = false;
};
// Built on first use, so a GUIBehaviour constructed during static initialisation already finds it.
OverlayState& S() {
  static OverlayState s;
  return s;
}
// Mouse position with the origin top-left, as overlay rectangles use.
Vector2 GuiMouse() {
  Vector3 m = Input::mousePosition();
  // On a screen 1080 high, a mouse y of 1000 becomes 80.
  return {m.x, static_cast<float>(Screen::height()) - m.y};
}
}  // namespace

Color GUI::color() { return S().color; }
void GUI::SetColor(Color c) { S().color = c; }
int GUI::depth() { return S().depth; }
void GUI::SetDepth(int d) { S().depth = d; }

void GUI::DrawTexture(Rect rect, std::shared_ptr<Texture> texture) {
  OverlayCommand c;
  c.kind = OverlayCommand::Kind::Texture;
  c.rect = rect;
  c.texture = std::move(texture);
  c.color = S().color;
  c.depth = S().depth;
  c.windowId = S().currentWindow;
  S().commands.push_back(std::move(c));
}

void GUI::Label(Rect rect, const std::string& text) {
  OverlayCommand c;
  c.kind = OverlayCommand::Kind::Label;
  c.rect = rect;
  c.text = text;
  c.color = S().color;
  c.depth = S().depth;
  c.windowId = S().currentWindow;
  S().commands.push_back(std::move(c));
}

Rect GUI::Window(int id, Rect rect, const std::function<void(int)>& content, const std::string& title) {
  auto& s = S();
  Vector2 mouse = GuiMouse();
  // Moves the window by the mouse's travel since the last pass, before the command is recorded.
  // The position is not stored here: the caller must pass the returned rectangle in again next
  // time, or the move is lost.
  if (s.draggingWindow == id) {
    if (Input::GetMouseButton(0)) {
      Vector2 d = mouse - s.lastMouse;
      rect.x += d.x;
      rect.y += d.y;
    } else {
      s.draggingWindow = -1;
    }
  }
  OverlayCommand c;
  c.kind = OverlayCommand::Kind::Window;
  c.rect = rect;
  c.text = title;
  c.color = s.color;
  c.depth = s.depth;
  c.windowId = id;
  s.commands.push_back(std::move(c));
  // Saved and restored so that drawing after a nested window belongs to the outer one again.
  int outer = s.currentWindow;
  Rect outerRect = s.currentRect;
  s.currentWindow = id;
  s.currentRect = rect;
  s.dragRequested = false;
  if (content) content(id);
  // Checked after the content has run, because that is where DragWindow is called. The press only
  // starts the drag; movement begins with the next pass.
  if (s.dragRequested && Input::GetMouseButtonDown(0) && rect.Contains(mouse)) s.draggingWindow = id;
  s.currentWindow = outer;
  s.currentRect = outerRect;
  return rect;
}

void GUI::DragWindow() { S().dragRequested = true; }

const std::vector<OverlayCommand>& GUI::commands() { return S().commands; }

void GUI::RunPass() {
  auto& s = S();
  s.commands.clear();
  s.color = Color::white();
  s.depth = 0;
  s.currentWindow = -1;
  {
    // Ends the pass even when an OnGUI throws (the frame hook reports it).
    struct Pass {
      OverlayState& s;
      explicit Pass(OverlayState& state) : s(state) { s.passing = true; }
      ~Pass() {
        s.passing = false;
        std::erase(s.registry, nullptr);
      }
    } pass(s);
    // One created by an OnGUI draws from the next pass on.
    const std::size_t n = s.registry.size();
    // Indexed, because an OnGUI may create a behaviour and the push_back can reallocate the
    // registry, which would invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
      GUIBehaviour* b = s.registry[i];
      if (b && b->isActiveAndEnabled()) b->OnGUI();
    }
  }
  // Updated after the loop, so each window has measured its movement against the previous pass.
  s.lastMouse = GuiMouse();
}

GUIBehaviour::GUIBehaviour() {
  GUI::EnsureHooked();
  S().registry.push_back(this);
}

GUIBehaviour::~GUIBehaviour() {
  auto& s = S();
  auto it = std::find(s.registry.begin(), s.registry.end(), this);
  if (it == s.registry.end()) return;
  // Erasing during a pass would shift later entries down and make the loop skip one.
  if (s.passing) {
    *it = nullptr;
  } else {
    s.registry.erase(it);
  }
}

void GUI::EnsureHooked() {
  // The static is initialised once, so creating more behaviours adds no second hook.
  static FrameHook hook = Engine::AddHook(FramePhase::EndOfFrame, [] { GUI::RunPass(); });
  (void)hook;
}

}  // namespace platform
