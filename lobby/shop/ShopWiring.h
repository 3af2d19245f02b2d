#pragma once
// Connects the shop to the rest of the client: its popups to the popup
// registry, the dispatcher's shop calls to its managers, and its managers
// (store purchase, web shop, attribution) into the scene "Main" when it loads.

struct ShopWiring {
  static void Install();
  static void Uninstall();
};
