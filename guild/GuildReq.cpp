/*
 * Sends the guild ranking request as a message without arguments.
 */
#include "guild/GuildReq.h"

#include "wire/lobby/RankingMessages.h"

namespace Guild {

void GuildReq::GuildRank() { S_00_REQ_GUILD_RANK{}.send(); }

}  // namespace Guild
