#pragma once
// The Capsa Banting table scene "Game41", built on the table framework with
// the Banting parts: the table state, the step list and seat handlers, the
// four seat parts with their timers and badges, the own hand and its buttons,
// the board, the choice row and the deck, the mission panel, the special-hand
// show, and every family 41 handler.

#include "platform/engine/Math.h"

struct TableSceneParts;

struct BantingWiring {
  static constexpr int kSeats = 4;
  static constexpr int kCards = 52;
  // Registers "Game41" with the scene registry.
  static void Install();
  // The parts of the scene (also used by tests that build the table directly).
  static TableSceneParts Parts();
  // The shown seat anchor of a screen position (0 the own seat, then counter-clockwise).
  static platform::Vector3 SeatAt(int position);
};
