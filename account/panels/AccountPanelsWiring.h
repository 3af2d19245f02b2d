#pragma once
// Registers the account panels with the popup stack by id, and gives the
// scenes "Login" and "Main" what the phone flows and the login scene's
// password recovery need: the scene's WhatsappVerifyManager, and in "Login"
// the password chooser, finder and change panels tied to the ID and
// reconnect panels.

struct AccountPanelsWiring {
  static void Install();
  static void Uninstall();
  // The scene additions for the scene of this name (also called by Install's
  // scene-loaded listener).
  static void OnSceneLoaded(const char* sceneName);
};
