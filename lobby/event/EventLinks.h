#pragma once
// What the event banners and the event popup need of the subsystems built after
// the lobby: opening a mini-game and the guild windows. Unset entries do
// nothing.

#include <string>

#include "core/Hook.h"

struct EventLinks {
  HOOKS_OF(EventLinks);
  // MiniReq.Open(gameCode): "51" high-low, "52" the snail race.
  HOOK(OpenMiniGame, void(const std::string& gameCode));
  // GuildReq.GuildPointShop(tab): the guild point shop.
  HOOK(GuildPointShop, void(int tab));
  // GuildReq.Guild: the guild window.
  HOOK(Guild, void());

  static void ResetForTests() { ClearHooks(); }
};
