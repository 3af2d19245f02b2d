#pragma once
// What the mini-games give the lobby: opening a game from the event banners,
// mini chat from the lobby chat, the front canvas, and their parts of the
// scene "Main" (the shared messages' handler, the front canvas and the home
// view bar's two buttons).

#include <string>

namespace platform {
class GameObject;
class Button;
}
class DiceRollerScript;

struct MiniGameWiring {
  static void Install();
  static void Uninstall();
  // Fills the high-low handler's and pad's links to the lobby button and the dice rig.
  static void InstallHighLowReach();
  // Places MiniGameHandler, bound to the main dispatcher, and the front canvas.
  static void PlaceSceneParts(platform::GameObject* canvas);
  // Builds HighLowButton ("HighLow") or SnailButton (any other key) with its
  // counter, overlays and result views on the slot object.
  // The three dice in their bowl, with floor, walls and bumps.
  static DiceRollerScript* BuildDiceRig();
  static platform::Button* BuildButton(const std::string& key, platform::GameObject* slot);
};
