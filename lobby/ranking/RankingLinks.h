#pragma once
// What the ranking window needs of the guild part: its ranking row, placed in
// the guild list and as the own-guild row, and its guild ranking request.
// Unset, the guild tab shows no rows and the request sends nothing.

#include "core/Hook.h"
#include "platform/engine/GameObject.h"

struct RankingLinks {
  HOOKS_OF(RankingLinks);
  // Builds a guild ranking row (Guild.GuildRankingItem) under parent: an
  // object carrying a ReuseScroller::BaseCell<st00_GDRANK>; an empty record
  // shows an empty row.
  HOOK(BuildGuildRow, platform::GameObject*(platform::Transform* parent));
  // Guild.GuildReq.GuildRank(): asks for the guild ranking (437).
  HOOK(GuildRankReq, void());

  static void ResetForTests() { ClearHooks(); }
};
