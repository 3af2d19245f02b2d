#pragma once
// The animal dice table scene "Game42", built on the table framework with the
// table's own parts: the scene main and its event system, the seat anchors,
// the own money display "MyInfo" and nick "MyID", and the history panel.

#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"

struct TableSceneParts;

struct AnimalDiceWiring {
  // Room for 11 seats (positions 0 to 10).
  static constexpr int kSeats = 11;
  // Registers "Game42" with the scene registry.
  static void Install();
  // The parts of the scene (also used by tests that build the table directly).
  static TableSceneParts Parts();
  // The history panel with its list, bars and current dice, on a canvas.
  static class ADHistoryPopup* BuildHistoryPanel(platform::GameObject* canvas, platform::GameObject* world);
  // The history list's row, as the list builds it.
  static platform::Template HistoryCell();
  // Where the result texts of the seat at a screen position lie (world
  // units), clear of the boards, the chip buttons and the other seats.
  static platform::Rect ResultArea(int position);
};
