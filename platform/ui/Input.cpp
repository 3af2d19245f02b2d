/*
 * Collects device events in a pending batch and turns each batch into the state the getters report
 * for one frame. The Queue functions write only to the batch; BeginFrame, run by the hook they
 * install, takes it and works out held, down and up for buttons and keys. Events queued during a
 * frame therefore change no getter's answer until the next BeginFrame. Batch and state share the
 * one InputState behind S(), along with the cursor settings, which change at once.
 */
#include "platform/ui/Input.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_set>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

// Buttons and keys keep their order of arrival, since a press then a release differs from the
// reverse. The flags tell "no news" from a real value, such as an empty touch list.
struct Pending {
  bool hasPosition = false;
  Vector2 position;
  std::vector<std::pair<int, bool>> buttons;  // button, down
  std::vector<std::pair<KeyCode, bool>> keys;
  Vector2 scroll;
  std::string text;
  bool hasTouches = false;
  std::vector<Touch> touches;
};

struct InputState {
  Vector2 mouse;
  Vector2 scroll;
  std::array<bool, 3> held{};
  std::array<bool, 3> down{};
  std::array<bool, 3> up{};
  std::unordered_set<int> keysHeld, keysDown, keysUp;
  std::string text;
  std::vector<Touch> touches;
  bool multiTouch = true;
  bool touchSupported = false;
  CursorLockMode lock = CursorLockMode::None;
  bool cursorVisible = true;
  Pending pending;
};

InputState& S() {
  static InputState s;
  return s;
}

// Guards the three-element arrays: getters answer false for other numbers and the queue functions
// drop them, so BeginFrame can index unchecked.
bool ValidButton(int b) { return b >= 0 && b < 3; }

}  // namespace

void Input::EnsureHooked() {
  // A static local is initialised once, so repeated calls add a single hook.
  static FrameHook hook = Engine::AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
  (void)hook;
}

void Input::BeginFrame() {
  auto& s = S();
  // Down and up describe one frame and start empty; held carries over from the frame before.
  s.down = {};
  s.up = {};
  s.keysDown.clear();
  s.keysUp.clear();
  Pending p = std::move(s.pending);
  // Moving leaves the plain flags set in the old batch, so without this reset the same position
  // would be applied again next frame.
  s.pending = Pending{};
  if (p.hasPosition) s.mouse = p.position;
  for (auto [b, isDown] : p.buttons) {
    auto i = static_cast<std::size_t>(b);
    if (isDown) {
      // Only a change from not held counts as a press. Down then up in one batch leaves both down
      // and up true and held false, so a quick click is not lost; a release with no press before
      // it is ignored.
      if (!s.held[i]) s.down[i] = true;
      s.held[i] = true;
    } else if (s.held[i] || s.down[i]) {
      s.up[i] = true;
      s.held[i] = false;
    }
  }
  for (auto [k, isDown] : p.keys) {
    int code = static_cast<int>(k);
    if (isDown) {
      if (!s.keysHeld.count(code)) s.keysDown.insert(code);
      s.keysHeld.insert(code);
    } else if (s.keysHeld.count(code) || s.keysDown.count(code)) {
      s.keysUp.insert(code);
      s.keysHeld.erase(code);
    }
  }
  s.scroll = p.scroll;
  s.text = std::move(p.text);
  if (p.hasTouches) {
    // The queued list replaces the old one whole, so an empty list lifts every finger.
    s.touches = std::move(p.touches);
  } else {
    // Without news, touches that ended are gone and the others hold still.
    std::vector<Touch> kept;
    for (auto t : s.touches) {
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = {};
      kept.push_back(t);
    }
    s.touches = std::move(kept);
  }
  // Switching multi-touch off trims the list here, at the next frame, not at the moment of the
  // call.
  if (!s.multiTouch && s.touches.size() > 1) s.touches.resize(1);
}

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[static_cast<std::size_t>(b)]; }
Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return {};
  return S().touches[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::touchSupported() { return S().touchSupported; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

bool Input::GetKeyDown(KeyCode k) { return S().keysDown.count(static_cast<int>(k)) > 0; }
bool Input::GetKey(KeyCode k) { return S().keysHeld.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().keysUp.count(static_cast<int>(k)) > 0; }
// Mouse buttons count as keys here; touches do not.
bool Input::anyKeyDown() {
  return !S().keysDown.empty() || std::any_of(S().down.begin(), S().down.end(), [](bool b) { return b; });
}
const std::string& Input::inputString() { return S().text; }

// Several positions in one batch leave just the last, while scroll deltas add up and text is
// appended.
void Input::QueueMousePosition(Vector2 screen) {
  EnsureHooked();
  S().pending.hasPosition = true;
  S().pending.position = screen;
}
void Input::QueueMouseDown(int button) {
  EnsureHooked();
  if (ValidButton(button)) S().pending.buttons.push_back({button, true});
}
void Input::QueueMouseUp(int button) {
  EnsureHooked();
  if (ValidButton(button)) S().pending.buttons.push_back({button, false});
}
void Input::QueueScroll(Vector2 delta) {
  EnsureHooked();
  S().pending.scroll += delta;
}
void Input::QueueKeyDown(KeyCode key) {
  EnsureHooked();
  S().pending.keys.push_back({key, true});
}
void Input::QueueKeyUp(KeyCode key) {
  EnsureHooked();
  S().pending.keys.push_back({key, false});
}
void Input::QueueKeyPress(KeyCode key) {
  QueueKeyDown(key);
  QueueKeyUp(key);
}
void Input::QueueText(std::string text) {
  EnsureHooked();
  S().pending.text += text;
}
void Input::QueueTouches(std::vector<Touch> touches) {
  EnsureHooked();
  S().pending.hasTouches = true;
  S().pending.touches = std::move(touches);
}
void Input::SetTouchSupported(bool supported) { S().touchSupported = supported; }

// Pending events, multi-touch and cursor settings go back to their defaults too; the hook lives
// outside this state and stays installed.
void Input::ResetForTests() {
  EnsureHooked();
  S() = InputState{};
}

CursorLockMode Cursor::lockState() { return S().lock; }
void Cursor::SetLockState(CursorLockMode mode) { S().lock = mode; }
bool Cursor::visible() { return S().cursorVisible; }
void Cursor::SetVisible(bool visible) { S().cursorVisible = visible; }

}  // namespace platform
