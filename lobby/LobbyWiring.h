#pragma once
// Connects the lobby's request facades to the main-server dispatcher: the
// connected message's login goes through MainReq::InfoLogin.

struct LobbyWiring {
  static void Install();
  static void Uninstall();
};
