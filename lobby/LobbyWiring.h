#pragma once
// Connects the lobby to the rest of the client: the facades to the main-server
// dispatcher (the connected message's login goes through MainReq::InfoLogin),
// the scene "Main" and its popups to the scene and popup registries, and the
// dispatcher's, the shell's and the web side's calls to the lobby's screens.

namespace platform {
class GameObject;
}

struct LobbyWiring {
  static void Install();
  static void Uninstall();
  // Places the lobby's handler components (game list 11, my info 12, player
  // shares 215, button list 399) under the main-server dispatcher's object,
  // before the dispatcher wakes and collects them.
  static void PlaceHandlers(platform::GameObject* dispatcher);
};
