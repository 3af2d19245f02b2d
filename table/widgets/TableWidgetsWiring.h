#pragma once
// Connects the table framework's handlers (TableLinks) to the table widgets of
// the scene shown. The app calls Install once at start-up, after
// TableWiring::Install.

struct TableWidgetsWiring {
  static void Install();
};
