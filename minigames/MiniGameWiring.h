#pragma once
// What the mini-games give the lobby: opening a game from the event banners,
// mini chat from the lobby chat, the front canvas, and their parts of the
// scene "Main" (the shared messages' handler and the front canvas).

namespace platform {
class GameObject;
}

struct MiniGameWiring {
  static void Install();
  static void Uninstall();
  // Places MiniGameHandler, bound to the main dispatcher, and the front canvas.
  static void PlaceSceneParts(platform::GameObject* canvas);
};
