#pragma once
// The Capsa Darez table scene "Game36", built on the table framework with the
// Darez parts: four seats with their card slots and card groups, the
// arranging screen, the two timers and the room labels.

#include "platform/engine/Math.h"

struct TableSceneParts;

struct DarezWiring {
  static constexpr int kSeats = 4;
  // Registers "Game36" with the scene registry.
  static void Install();
  // The parts of the scene (also used by tests that build the table directly).
  static TableSceneParts Parts();
  // Where slot i (0-12) of the arranging screen lies.
  static platform::Vector3 ScreenSlot(int slot);
  // Where a seat's cards lie (screen position 0-3), and its slot i (0-12).
  static platform::Vector3 SeatCardsAt(int seat);
  static platform::Vector3 SeatSlot(int seat, int slot);
};
