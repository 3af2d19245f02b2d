/*
 * Builds and sends the requests the mini-games share, each tagged with the game code it concerns;
 * opening also arms the loading blocker before its request leaves, with 10 passed as its limit.
 */
#include "minigames/MiniReq.h"

#include "minigames/MiniGameMessages.h"
#include "shell/popup/Loading.h"

void MiniReq::Open(const std::string& gameCode) {
  Loading::DelayOn(10);
  S_00_REQ_OPENMINIGAME req;
  req.szGAMECODE = gameCode;
  req.send();
}

void MiniReq::Close(const std::string& gameCode) {
  S_00_REQ_CLOSEMINIGAME req;
  req.szGAMECODE = gameCode;
  req.send();
}

void MiniReq::SendChat(const std::string& gameCode, const std::string& message) {
  S_00_REQ_MINI_CHAT req;
  req.szGAMECODE = gameCode;
  req.szMESSAGE = message;
  req.send();
}

void MiniReq::BetResultHistory(const std::string& gameCode) {
  S_00_REQ_MINI_BET_RESULT_HIS req;
  req.szGAMECODE = gameCode;
  req.send();
}
