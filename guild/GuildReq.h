#pragma once
// The guild's requests to the main server. Like every guild request, they
// neither lock buttons nor show the loading blocker.

namespace Guild {

struct GuildReq {
  // S_00_REQ_GUILD_RANK (437): the guild ranking; answered by 438.
  static void GuildRank();
};

}  // namespace Guild
