#pragma once
// The scene "Main", built in code: the persistent managers of the scene, the
// top bar, the home view "Main" (game buttons, host character, guide
// balloons, main bar), the lobby views "Lobby" + code (selectors, ante
// entries, recent room, room list and lobby menu), the legacy lobby's holder,
// the level-up banner, the loading blocker, the news ticker and the popup
// stack; and the room list's popups, registered by id.

#include <array>
#include <string>

namespace platform {
class Scene;
class Template;
}

struct MainScene {
  static constexpr const char* kName = "Main";
  // The games with a room list and a room-making form (the legacy lobby "44" has its own).
  static constexpr std::array<const char*, 7> kRoomGames = {"36", "37", "38", "39", "41", "42", "43"};

  static void Build(platform::Scene& scene);
  // The room row of every lobby's room list (the legacy lobby's list reuses it).
  static platform::Template RoomCellTemplate();
  // Registers the scene and its popups.
  static void Register();
};
