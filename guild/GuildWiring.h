#pragma once
// What the guild part gives the lobby: the ranking row and request for the
// ranking window, and its reply handlers on the main dispatcher.

namespace platform {
class GameObject;
}

struct GuildWiring {
  static void Install();
  static void Uninstall();
  // Places the guild's handler components under the main dispatcher's object.
  static void PlaceHandlers(platform::GameObject* dispatcher);
};
