#pragma once
// Fills the dispatcher's, the shell's and the lobby chat's links to the crowd.

struct CrowdWiring {
  static void Install();
  static void Uninstall();
};
