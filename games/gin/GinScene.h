#pragma once
// The Gin Rummy table scene "Game43", built on the table framework with the
// Gin parts: two seats (the own one at screen position 0, the other player at
// 2), the seats' effect anchors, the card and group pools, the full-screen
// fade, and the touch path from the camera to the cards.

#include "platform/engine/Math.h"

struct TableSceneParts;

struct GinWiring {
  static constexpr int kSeats = 2;
  // Registers "Game43" with the scene registry.
  static void Install();
  // The parts of the scene (also used by tests that build the table directly).
  static TableSceneParts Parts();
  // Where the seat view of a screen position (0 or 2) sits.
  static platform::Vector3 SeatAt(int position);
};
