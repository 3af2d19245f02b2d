#pragma once
// The Domino table scene "Game37", built on the table framework with the
// Domino parts: the board, four seats with their hands, rings and texts, the
// bone box, the boneyard pile, the own pip counter, the mission die, the logo
// sparkle, the room's option title, the wait picture and the bone colour
// button in the in-game menu.

#include <string>

#include "platform/engine/Math.h"

struct TableSceneParts;

struct DominoWiring {
  static constexpr int kSeats = 4;
  // Registers "Game37" with the scene registry.
  static void Install();
  // The parts of the scene (also used by tests that build the table directly).
  static TableSceneParts Parts();
  // Where the seat view of a screen position sits, and where its hand lies.
  static platform::Vector3 SeatAt(int position);
  static platform::Vector3 HandAt(int position);
  // The sprite of bone face i (1 to 56: the changed colour set first, then
  // the default one), as the scene fills its face table.
  static std::string FaceName(int i);
};
