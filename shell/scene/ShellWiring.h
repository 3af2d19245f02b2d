#pragma once
// Fills the hooks through which the connections, the web side and the
// dispatchers reach the shell's scene loads, blocker, boxes and ticker, and
// the shell's own links to the connections and the web side. The app calls
// it once at start; later parts fill the ShellLinks entries they own.

struct ShellWiring {
  static void Install();
};
