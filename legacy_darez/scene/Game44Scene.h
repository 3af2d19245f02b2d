#pragma once
// The older Capsa Darez table scene "Game44", built in code: its camera, the
// scene loop, the room information bar, the sound manager, the effect and
// ceremony panels, the word filter and the in-game panels (chat, invite,
// message boxes, ticker). The table view is added by the hook given to
// Register, so that the room-entry handshake loads a whole table.

#include <functional>

namespace platform {
class GameObject;
}

struct Game44Scene {
  static constexpr const char* kName = "Game44";

  // Builds the scene's objects into the scene being built; addView, when
  // set, adds the table view under the scene's root, with the table's
  // animation manager and arranging timer (without it the scene makes both).
  static void Build(const std::function<void(platform::GameObject* root)>& addView);
  // The table view under root, tied to the scene's room bar and chat panel.
  static void AddTableView(platform::GameObject* root);
  // Registers the builder under "Game44".
  static void Register(std::function<void(platform::GameObject* root)> addView = nullptr);
};
