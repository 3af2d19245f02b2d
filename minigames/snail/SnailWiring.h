#pragma once
// Joins the snail race to the client: the popups "Snail" and "SnailCheckBet",
// and the lobby scene's packet handler.
namespace platform {
class GameObject;
}

struct SnailWiring {
  static void Install();
  static void Uninstall() {}
  // The lobby scene's part: the packet handler bound to the main dispatcher.
  static void PlaceSceneParts();
};
