#pragma once
// Fills what the dispatchers ask of the table framework: the room entry's
// auto-play reset and the packet manager's message box. The app calls Install
// once at start-up.

struct TableWiring {
  static void Install();
};
