#pragma once
// The Domino99 table scene "Game39", built on the table framework with the
// Domino99 parts: the tuned timings, the background and ante guide, the bone
// faces and the bone pool, the bet bar with its raise pad and the card-set
// countdown.

#include "games/domino99/Domino99Step.h"

struct TableSceneParts;

struct Domino99Wiring {
  static constexpr int kSeats = 7;
  // Registers "Game39" with the scene registry.
  static void Install();
  // The parts of the scene (also used by tests that build the table directly).
  static TableSceneParts Parts();
};
