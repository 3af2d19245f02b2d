#pragma once
// The Domino99 table scene "Game39", built on the table framework with the
// Domino99 parts: the tuned timings, the background and ante guide, the bone
// faces and the bone pool, the bet bar with its raise pad and the card-set
// countdown.

#include "games/domino99/Domino99Step.h"
#include "platform/engine/Math.h"

struct TableSceneParts;

struct Domino99Wiring {
  static constexpr int kSeats = 7;
  // Where a seat's bet balloon stands, from the seat's place, by the anchor it
  // takes (BetChatL for a right-hand seat, else BetChatR), at five or seven
  // chairs. It stands above a seat; 12 units above a top seat would put it on
  // the screen's top edge, so there it stands beside the pad on the side away
  // from the table's middle, below the room line, or, at five chairs, where
  // that side holds the stand-up and exit buttons, below the pad.
  static platform::Vector3 BetChatAt(platform::Vector3 seat, bool leftAnchor, bool fiveSeats);
  // Registers "Game39" with the scene registry.
  static void Install();
  // The parts of the scene (also used by tests that build the table directly).
  static TableSceneParts Parts();
};
