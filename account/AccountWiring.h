#pragma once
// Joins the account subsystem to the rest of the client: registers the scene
// "Login" and the login popups, and fills the links that the shell and the
// dispatcher keep for the login scene and the logout.

struct AccountWiring {
  static void Install();
  static void Uninstall();
};
