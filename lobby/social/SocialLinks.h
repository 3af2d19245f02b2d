#pragma once
// The social panels' calls into the guild, which registers into them.

#include <string>

#include "core/Hook.h"

struct SocialLinks {
  HOOKS_OF(SocialLinks);
  // Applies to the guild with the code (the guild's own request kinds).
  HOOK(GuildJiAC, void(const std::string& gdCode, int type, int subType));
  // The master invites the player into the own guild.
  HOOK(GuildMasterInvite, void(const std::string& nick));
  static void ResetForTests();
};
