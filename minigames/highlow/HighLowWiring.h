#pragma once
// Joins the high-low game to the client: the popup "HighLow", the gold the
// shop's reward sets, and the lobby scene's packet handler.
namespace platform {
class GameObject;
}

struct HighLowWiring {
  static void Install();
  static void Uninstall();
  // The lobby scene's part: the packet handler bound to the main dispatcher.
  static void PlaceSceneParts(platform::GameObject* canvas);
};
