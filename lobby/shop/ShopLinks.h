#pragma once
// What the shop asks of the guild and the mini-games, which come later in the
// build. Each fills its entries when it starts; an unset entry does nothing
// (the queries answer false or empty).

#include <cstdint>
#include <string>

#include "core/Hook.h"

struct ShopGuildLinks {
  HOOKS_OF(ShopGuildLinks);
  // Guild.GuildBuySelector.currentBuyRoutine: whether a guild purchase routine runs.
  HOOK(IsBuyRoutineRunning, bool());
  // Clears Guild.GuildBuySelector.currentBuyRoutine.
  HOOK(ClearBuyRoutine, void());
  // Guild.GuildBuyState.state = state (3 store purchase complete, 99 error).
  HOOK(SetBuyState, void(int state));
  // Guild.GuildBuySelector.currentType ("N" for a guild creation).
  HOOK(CurrentType, std::string());
  // Guild.GuildMain.GuildCode.
  HOOK(GuildCode, std::string());
  // Guild.GuildReq.GuildMPopupRef(guildCode).
  HOOK(MPopupRef, void(const std::string& guildCode));

  static void ResetForTests() { ClearHooks(); }
};

struct ShopMiniGameLinks {
  HOOKS_OF(ShopMiniGameLinks);
  // HighLowGame.MyGold: the high-low game's own gold; false when there is none.
  HOOK(SetHighLowGold, bool(std::int64_t gold));
  // ForwardCanvasManager.Show(show): the mini-games' front canvas.
  HOOK(ShowFrontCanvas, void(bool show));

  static void ResetForTests() { ClearHooks(); }
};
