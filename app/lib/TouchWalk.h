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

// The object's centre on the screen whether or not it takes presses: its
// rectangle's (UI toolkit), else its position through the sprite toolkit's
// camera or the main camera.
std::optional<platform::Vector2> CentreOf(const platform::GameObject& object);

// The controls a press at the screen point reaches, one for each toolkit
// that takes it there (the event system's front-most hit, the sprite
// toolkit's camera): each the nearest control at or above the object hit.
std::vector<const platform::GameObject*> ControlsAt(platform::Vector2 at);

// Whether the object's place spans the whole screen (a dim, a fade, a blocker).
bool CoversTheScreen(const platform::GameObject& object);

// The top open popup: a table's popup above the lobby's stack (null: none).
const platform::GameObject* TopPopup();

// A control the walk found.
struct Found {
  const platform::GameObject* object = nullptr;
  std::string path;
  std::string why;  // "" when a tap at its press point reaches it
};

// Every shown control of the loaded scenes, each once: active, interactable
// buttons, toggles, sliders and input fields, and UI objects with a press,
// click or drag handler of their own (a seat's hold, a ticker's tap), with a
// graphic that takes presses (a clear one counts: it still takes the
// touch); world objects whose colliders lead to a press handler, and the
// sprite toolkit's buttons and objects answering its press or click
// messages. While a popup is open (the lobby's stack or a table's), only the
// top popup's controls: what lies beneath is covered by it on purpose; so
// are controls whose front-most hit is a layer over the whole screen (a
// window's dim, a fade, a blocker). A control is reached when a tap at its
// centre reaches it and so do most of four points round it, where a player
// also taps; one over the whole screen (a dim closing its window) when a tap
// near one of its corners reaches it.
std::vector<Found> WalkControls();

// A thing named as out of a finger's reach (or out of sight) on purpose: in
// a scene ("*": any), at a path (or any path it begins, when it ends in "*"),
// at a moment (a picture step's name or a walked screen's; "*": any) and
// while a condition holds ("": always): "clear" (it draws nothing: the
// table menu's folded entries), "off the screen" (it lies wholly outside,
// waiting to slide in), "outside its view" (a list's view clips it away),
// "shown PATH" (while the object at PATH is shown).
struct OutOfReach {
  std::string scene;
  std::string path;
  std::string why;
  std::string moment = "*";
  std::string when;
};
bool Excused(const std::vector<OutOfReach>& table, const std::string& scene, const std::string& moment,
             const std::string& path, const platform::GameObject* object);
// Whether a condition of such a row holds for the object now; false for one
// not known.
bool Holds(const std::string& when, const platform::GameObject* object);
// Reads such tables from a JSON file: an array of {"scene", "path", "why",
// "moment", "when"}; rows with "check": "sight" go to `sight`.
bool ReadOutOfReach(const std::string& file, std::vector<OutOfReach>& out, std::vector<OutOfReach>& sight,
                    std::string& error);

}  // namespace app::touch
