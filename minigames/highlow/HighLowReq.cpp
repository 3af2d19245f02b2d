/*
 * Packs the player's bet and the plain list, ranking and history queries into messages and sends
 * them.
 */
#include "minigames/highlow/HighLowReq.h"

#include "core/Config.h"
#include "minigames/MiniGameMessages.h"
#include "minigames/highlow/HighLowMessages.h"

void HighLowReq::Bet(std::int32_t side, std::int64_t amount) {
  S_00_REQ_DS_BET req;
  req.stBET.nBETPOS = side;
  // The amount travels as two 32-bit parts in base 100,000,000: 250,000,000 goes out as nHI 2 and
  // nLO 50,000,000.
  req.stBET.stBETMONEY.nHI = static_cast<std::int32_t>(amount / 100000000);
  req.stBET.stBETMONEY.nLO = static_cast<std::int32_t>(amount % 100000000);
  req.send();
  Config::setInt(CONFIGIDX::DICE_LASTBET_CHECK, 0);
  Config::setString(CONFIGIDX::DICE_LASTBET_GAME, gameCode);
}

void HighLowReq::BetList() { S_00_REQ_DS_BETLIST{}.send(); }
void HighLowReq::Rank() { S_00_REQ_DS_RANK{}.send(); }
void HighLowReq::History() { S_00_REQ_DS_HISTORY{}.send(); }

void HighLowReq::BetResultHistory() {
  S_00_REQ_MINI_BET_RESULT_HIS req;
  req.szGAMECODE = gameCode;
  req.send();
}
