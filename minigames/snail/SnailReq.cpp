/*
 * Fills and sends the snail race's requests, each stamped with the game code. The replies are not
 * handled here. Placing a bet also writes two config entries about the last bet.
 */
#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "minigames/MiniGameMessages.h"
#include "minigames/snail/SnailGame.h"
#include "wire/lobby/LobbyMoney.h"

std::string SnailGame::ToBetString(const st00_SR_BET& bet) {
  return "[Bet nORDER : " + std::to_string(bet.nORDER) + " nBETPOS : " + std::to_string(bet.nBETPOS) +
         " szNICK : " + bet.szNICK + " szBETTIME : " + bet.szBETTIME +
         " stBETMONEY : " + std::to_string(bet.stBETMONEY.ToInt64());
}

void SnailReq::History() {
  S_00_REQ_SR_HISTORY req;
  req.szGAMECODE = gameCode;
  req.send();
}

void SnailReq::Rank() {
  S_00_REQ_SR_RANK req;
  req.szGAMECODE = gameCode;
  req.send();
}

void SnailReq::BetList() {
  S_00_REQ_SR_BETLIST req;
  req.szGAMECODE = gameCode;
  req.send();
}

void SnailReq::Bet(std::int32_t betPos, const st00_INT64& stBet, const std::string& gameIdx) {
  S_00_REQ_SR_BET req;
  req.szGAMECODE = gameCode;
  req.szID = cGlobalInfos::_g_strLoginID;
  // Without a nickname callback the name goes out empty; the same value is copied into the bet
  // record below.
  req.szNICK = nick ? nick() : std::string();
  req.stBET.nORDER = 0;
  req.stBET.nBETPOS = betPos;
  req.stBET.szNICK = req.szNICK;
  req.stBET.stBETMONEY = stBet;
  req.send();
  // Written as soon as the request has been sent, without waiting for a reply, so the entries
  // describe the latest bet requested.
  Config::setInt(CONFIGIDX::SNAIL_LASTBET_CHECK, 0);
  Config::setString(CONFIGIDX::SNAIL_LASTBET_GAME, gameIdx);
}

void SnailReq::BetResultHistory() {
  S_00_REQ_MINI_BET_RESULT_HIS req;
  req.szGAMECODE = gameCode;
  req.send();
}
