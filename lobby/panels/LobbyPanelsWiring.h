#pragma once
// Registers the lobby's safe box and options windows with the popup stack
// and fills the account panels' links to the main-server requests.

struct LobbyPanelsWiring {
  static void Install();
  static void Uninstall();
};
