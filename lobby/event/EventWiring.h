#pragma once
// Registers the popups "Event" and "Tutorial" and fills the dispatcher's link
// to the home banner strip.

struct EventWiring {
  static void Install();
  static void Uninstall();
};
