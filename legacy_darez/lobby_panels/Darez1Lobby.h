#pragma once
// The game-44 lobby screen, built in code into the main scene's holder
// "Darez1Lobby", and its links to the lobby: the dispatcher's room-list
// messages and the lobby menu's scroll reset.

namespace platform {
class GameObject;
}
class Darez1LobbyManager;

struct Darez1Lobby {
  static constexpr int kAnteButtons = 6;

  // Builds the screen under the holder: background, ante buttons, the two
  // filters, the room list with its empty image, quick play and make room.
  static Darez1LobbyManager* Build(platform::GameObject* holder);
  // Builds the screen whenever the scene "Main" loads, and fills the links.
  static void Install();
  static void Uninstall();
};
