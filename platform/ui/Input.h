#pragma once
// Input state for one frame. Tests (and the app's window layer) queue device
// events; they take effect together at the start of the next frame, in the
// engine's Input phase, so a behaviour's Update sees a press for exactly one
// frame. Pointer positions are screen pixels with the origin bottom-left.

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

// Key codes (the values of the engine the client was written for).
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  KeypadEnter = 271,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow,
  LeftShift = 304,
  Mouse0 = 323, Mouse1, Mouse2,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
 public:
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
  static bool visible();
  static void SetVisible(bool visible);
};

class Input {
 public:
  // Mouse buttons: 0 primary, 1 secondary, 2 middle.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();

  static int touchCount();
  static Touch GetTouch(int index);  // a default touch when out of range
  static const std::vector<Touch>& touches();
  static bool touchSupported();
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();
  // Characters typed this frame ("\b" for backspace, "\n" for return).
  static const std::string& inputString();

  // ---- device events, effective next frame -------------------------------
  static void QueueMousePosition(Vector2 screen);
  static void QueueMouseDown(int button = 0);
  static void QueueMouseUp(int button = 0);
  static void QueueScroll(Vector2 delta);
  static void QueueKeyDown(KeyCode key);
  static void QueueKeyUp(KeyCode key);
  // Key down and up in the same frame.
  static void QueueKeyPress(KeyCode key);
  static void QueueText(std::string text);
  // Touches of the next frame; fingers not listed are gone. Moved/Stationary
  // phases are given by the caller.
  static void QueueTouches(std::vector<Touch> touches);
  static void SetTouchSupported(bool supported);

  // Applies the queued events now (the Input phase does this each frame).
  static void BeginFrame();
  // Installs the Input-phase hook; done on first use.
  static void EnsureHooked();
  static void ResetForTests();
};

}  // namespace platform
