/*
 * Each snail message takes the same path: the dispatcher runs the handler registered for its id,
 * the handler reads the message into its struct, and the struct goes to the popup under a method
 * name. A message that cannot be read ends its handler at once, before the popup, the button or
 * the gold is touched. The game info differs from the rest, since it opens the popup instead of
 * calling into it. The lobby button and the gold are updated directly from here, so they do not
 * depend on the popup's methods.
 */
#include "minigames/snail/SnailPacketHandler.h"

#include "core/cGlobalInfos.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/HandlerSupport.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "lobby/shop/Analytics.h"
#include "minigames/MiniGameButtons.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniGameShared.h"
#include "minigames/snail/SnailGame.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

constexpr const char* kPopup = "Snail";

void ToPopup(const char* method, platform::Value arg) { SendToMiniGamePopup(kPopup, method, arg); }

}  // namespace

void SnailPacketHandler::Awake() {
  // A target set beforehand is kept, and with no dispatcher at all nothing is registered.
  if (!target) target = cSocketProcess::GetInstance();
  if (target) Register(*target);
}

void SnailPacketHandler::Register(cSocketProcess& dispatcher) {
  // Wraps a member function so that the live handler is looked up when a message arrives, not when
  // it is registered. The stored callback therefore holds no pointer to this object, and a message
  // that arrives with no handler alive is dropped.
  auto on = [](void (SnailPacketHandler::*handler)()) {
    return [handler] {
      if (SnailPacketHandler* h = Instance()) (h->*handler)();
    };
  };
  dispatcher.SetPEHandler(R_00_SR_SEC::kId, on(&SnailPacketHandler::_rec_SnailSec));
  dispatcher.SetPEHandler(R_00_SR_RACE_INFO::kId, on(&SnailPacketHandler::_rec_SnailRaceInfo));
  dispatcher.SetPEHandler(R_00_SR_RESULT_MONEY::kId, on(&SnailPacketHandler::_rec_SnailResultMoney));
  dispatcher.SetPEHandler(R_00_SR_GAMEINFO::kId, on(&SnailPacketHandler::_rec_SnailGameInfo));
  dispatcher.SetPEHandler(R_00_SR_HISTORY::kId, on(&SnailPacketHandler::_rec_SnailHistory));
  dispatcher.SetPEHandler(R_00_SR_RANK::kId, on(&SnailPacketHandler::_rec_SnailRank));
  dispatcher.SetPEHandler(R_00_SR_BETLIST::kId, on(&SnailPacketHandler::_rec_SnailBetList));
  dispatcher.SetPEHandler(R_00_SR_BET::kId, on(&SnailPacketHandler::_rec_SnailBet));
  dispatcher.SetPEHandler(R_00_SR_OTHERBET::kId, on(&SnailPacketHandler::_rec_SnailOtherBet));
  dispatcher.SetPEHandler(R_00_SR_BETSTART::kId, on(&SnailPacketHandler::_rec_SnailBetStart));
}

void SnailPacketHandler::_rec_SnailSec() {
  auto m = mainhandlers::Read<R_00_SR_SEC>();
  if (!m) return;
  if (SnailButton* b = SnailButton::Instance()) b->SetTimer(m->nRAST_SEC);
  ToPopup("Sec", *m);
}

void SnailPacketHandler::_rec_SnailRaceInfo() {
  auto m = mainhandlers::Read<R_00_SR_RACE_INFO>();
  if (!m) return;
  ToPopup("RaceInfo", *m);
  if (SnailButton* b = SnailButton::Instance()) b->Result(*m);
}

void SnailPacketHandler::_rec_SnailResultMoney() {
  auto m = mainhandlers::Read<R_00_SR_RESULT_MONEY>();
  if (!m) return;
  ToPopup("ResultMoney", *m);
  // The message carries the player's whole balance, so it replaces the shown gold. This also
  // settles whatever SubtractBet took off earlier in the round.
  MiniGameGold::Set(m->stHAVEMONEY);
  if (SnailButton* b = SnailButton::Instance()) b->ResultGoldRoutine(*m);
}

void SnailPacketHandler::_rec_SnailGameInfo() {
  auto m = mainhandlers::Read<R_00_SR_GAMEINFO>();
  if (!m) return;
  Loading::Off();
  // Neither a tap on the dim layer nor the back key closes the game.
  if (auto* pm = PopupManager::Instance()) pm->Open(kPopup, *m, false);
  FaceBookEventLogger::LogGameEnter(SnailReq::gameCode);
}

void SnailPacketHandler::_rec_SnailHistory() {
  if (auto m = mainhandlers::Read<R_00_SR_HISTORY>()) ToPopup("History", *m);
}

void SnailPacketHandler::_rec_SnailRank() {
  if (auto m = mainhandlers::Read<R_00_SR_RANK>()) ToPopup("Rank", *m);
}

void SnailPacketHandler::_rec_SnailBetList() {
  if (auto m = mainhandlers::Read<R_00_SR_BETLIST>()) ToPopup("BetList", *m);
}

void SnailPacketHandler::_rec_SnailBet() {
  auto m = mainhandlers::Read<R_00_SR_BET>();
  if (!m) return;
  ToPopup("Bet", *m);
  // Takes off just this bet's stake, since the gold is changed by a difference here and by a full
  // balance with the result.
  MiniGameGold::SubtractBet(m->stBET.stBETMONEY);
}

void SnailPacketHandler::_rec_SnailBetStart() {
  auto m = mainhandlers::Read<R_00_SR_BETSTART>();
  if (!m) return;
  ToPopup("BetStart", *m);
  if (SnailButton* b = SnailButton::Instance()) {
    b->isResult = false;
    b->SetStart();
    b->SetTimer(m->nRAST_SEC);
  }
}

void SnailPacketHandler::_rec_SnailOtherBet() {
  if (auto m = mainhandlers::Read<R_00_SR_OTHERBET>()) ToPopup("OtherBet", *m);
}
