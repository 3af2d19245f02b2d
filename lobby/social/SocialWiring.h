#pragma once
// Registers the lobby's social popups by id.

struct SocialWiring {
  static void Install();
};
