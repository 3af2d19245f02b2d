#pragma once
// Where a finger reaches: the point a tap on an object presses, whether a
// press there reaches the object (on the screen, front-most through the hit
// test of the object's toolkit), and a walk of every shown control of the
// loaded scenes that lists those no tap at their press point reaches.
//
// Three toolkits take presses: the UI toolkit (graphics of canvases) and
// world objects with 2D or 3D colliders, both through the event system's
// raycasters; and the sprite toolkit's box colliders, through its UI camera
// (platform::WidgetCamera), which sends its press, drag and click messages.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace app::touch {

// "Root/Child/Object".
std::string PathOf(const platform::GameObject* object);

// Whether a screen point lies on the screen (0..width x 0..height).
bool OnScreen(platform::Vector2 at);

// The object's centre on the screen, where a tap on it presses: a UI
// object's through its canvas's camera, a world object's with a collider
// through the main camera, a sprite-toolkit object's (a box collider where a
// UI camera takes presses) through that camera.
std::optional<platform::Vector2> PressPoint(const platform::GameObject& object);

// What a press at the screen point reaches first, through the hit test a
// finger's press goes through for the object's toolkit (null: nothing).
platform::GameObject* FrontMostAt(const platform::GameObject& target, platform::Vector2 at);

// Why a press at the point does not reach the object (or the control that
// holds it, as a toggle holds its word), or "" when it does:
// "outside the screen (x, y)", "covered by \"PATH\"", "covered (nothing is hit there)".
std::string WhyMissed(const platform::GameObject& target, platform::Vector2 at);

// Where a finger reaches the object on its own place: its centre when a
// press there reaches it, else the first point of a grid over its rectangle
// (or its box collider, in the sprite toolkit) that does, as a player taps
// the visible strip of a card the next one overlaps; none when no point does.
std::optional<platform::Vector2> VisiblePoint(const platform::GameObject& target, platform::Vector2 centre);

// Whether a tap's click reaches the object only when the release lands on it
// too (a UI control, a sprite-toolkit button), rather than at the press (an
// object whose own code reads the pointer, as the legacy table's cards do).
bool ClicksOnRelease(const platform::GameObject& target);

// A control the walk found.
struct Found {
  const platform::GameObject* object = nullptr;
  std::string path;
  std::string why;  // "" when a tap at its press point reaches it
};

// Every shown control of the loaded scenes, each once: active, interactable
// buttons, toggles, sliders and input fields with a graphic that takes
// presses (a clear one counts: it still takes the touch), world objects
// whose colliders lead to a press handler, and the sprite toolkit's buttons
// and objects answering its press or click messages. While a popup is open
// (the lobby's stack or a table's), only the top popup's controls: what lies
// beneath is covered by it on purpose; so are controls beneath a layer over
// the whole screen (a window's dim, a fade, a blocker) that takes the press
// first. A control over the whole screen (a dim closing its window) is
// reached when a tap near one of its corners reaches it.
std::vector<Found> WalkControls();

// A control named as out of a finger's reach on purpose: in a scene ("*":
// any), at a path, or under it when the path ends in "/*".
struct OutOfReach {
  std::string scene;
  std::string path;
  std::string why;
};
bool Excused(const std::vector<OutOfReach>& table, const std::string& scene, const std::string& path);
// Reads such a table from a JSON file: an array of {"scene", "path", "why"}.
bool ReadOutOfReach(const std::string& file, std::vector<OutOfReach>& out, std::string& error);

}  // namespace app::touch
