#pragma once
// The Texas Hold'em table scene "Game38", built on the table framework with
// the Hold'em parts: nine chairs laid out for a 5- or a 9-chair room, each
// with its card anchor and seat marks, the board of community cards, the
// pot, the bet panel with its raise slider, and the hand-rank displays.

#include "platform/engine/Math.h"
#include "games/holdem/HoldemStep.h"

struct TableSceneParts;

struct HoldemWiring {
  static constexpr int kSeats = 9;
  // Registers "Game38" with the scene registry.
  static void Install();
  // The parts of the scene (also used by tests that build the table directly).
  static TableSceneParts Parts();
  // The seat point of a screen position at a table of 5 or 9 chairs.
  static platform::Vector3 SeatAt(int maxPlayer, int position);
  // Where the pot's marker stands, and the dealer's spot.
  static platform::Vector3 PotAt();
  static platform::Vector3 DealerAt();
};
