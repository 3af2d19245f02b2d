/*
 * Receives the high-low messages from the dispatcher and fans them out to the popup, the lobby
 * button, the dice and the front canvas. Each handler reads its message and does nothing if the
 * read fails. A dice result takes the longest path: it is stored, sent to the views and thrown,
 * and ResultDiceRoutine announces it through HighLowGame once the dice rest. The handlers for
 * money results and the player's own bets also update the gold.
 */
#include "minigames/highlow/HighLowPacketHandler.h"

#include "core/cGlobalInfos.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/HandlerSupport.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "lobby/shop/Analytics.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniGameShared.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowReq.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

// The open check, the sends and the opening all use this one name, so they always mean the same
// popup.
constexpr const char* kPopup = "HighLow";

bool PopupOpen() {
  auto* pm = PopupManager::Instance();
  return pm && pm->IsOpen(kPopup);
}

void ToPopup(const char* method, platform::Value arg) { SendToMiniGamePopup(kPopup, method, arg); }

}  // namespace

void HighLowPacketHandler::Awake() {
  // A target set beforehand wins over the global dispatcher. With neither, nothing is registered.
  if (!target) target = cSocketProcess::GetInstance();
  if (target) Register(*target);
}

void HighLowPacketHandler::Register(cSocketProcess& dispatcher) {
  // Each callback captures only the member pointer and looks the instance up when the message
  // arrives. If the handler object is gone by then, the message is dropped instead of reaching a
  // dead object.
  auto on = [](void (HighLowPacketHandler::*handler)()) {
    return [handler] {
      if (HighLowPacketHandler* h = Instance()) (h->*handler)();
    };
  };
  dispatcher.SetPEHandler(R_00_DS_GAMESTART::kId, on(&HighLowPacketHandler::_rec_HighLowGameStart));
  dispatcher.SetPEHandler(R_00_DS_SEC::kId, on(&HighLowPacketHandler::_rec_HighLowTime));
  dispatcher.SetPEHandler(R_00_DS_GAMEINFO::kId, on(&HighLowPacketHandler::_rec_HighLowGameInfo));
  dispatcher.SetPEHandler(R_00_DS_RESULT_DICE::kId, on(&HighLowPacketHandler::_rec_HighLowResultDice));
  dispatcher.SetPEHandler(R_00_DS_RESULT_MONEY::kId, on(&HighLowPacketHandler::_rec_HighLowResultMoney));
  dispatcher.SetPEHandler(R_00_DS_HISTORY::kId, on(&HighLowPacketHandler::_rec_HighLowHistory));
  dispatcher.SetPEHandler(R_00_DS_RANK::kId, on(&HighLowPacketHandler::_rec_HighLowRank));
  dispatcher.SetPEHandler(R_00_DS_BETLIST::kId, on(&HighLowPacketHandler::_rec_HighLowBetList));
  dispatcher.SetPEHandler(R_00_DS_BET::kId, on(&HighLowPacketHandler::_rec_HighLowBet));
  dispatcher.SetPEHandler(R_00_DS_OTHERBET::kId, on(&HighLowPacketHandler::_rec_HighLowOtherBet));
  dispatcher.SetPEHandler(R_00_DS_BETCHANGE::kId, on(&HighLowPacketHandler::_rec_HighLowBetChange));
}

void HighLowPacketHandler::_rec_HighLowGameStart() {
  auto m = mainhandlers::Read<R_00_DS_GAMESTART>();
  if (!m) return;
  if (HighLowLobbyLinks::buttonSetStart) HighLowLobbyLinks::buttonSetStart();
  if (HighLowLobbyLinks::buttonSetCounter) HighLowLobbyLinks::buttonSetCounter(m->nSEC);
  // Zeroed before the popup hears of the new round, so its GameStart listeners already see empty
  // amounts.
  HighLowMainPad::Clear();
  ToPopup("GameStart", *m);
  if (HighLowLobbyLinks::diceIdle) HighLowLobbyLinks::diceIdle();
  if (auto* front = ForwardCanvasManager::Instance()) front->Clear();
  // The last result stays for the process; a new round only empties it.
  if (lastDiceResult) *lastDiceResult = R_00_DS_RESULT_DICE{};
}

void HighLowPacketHandler::_rec_HighLowTime() {
  auto m = mainhandlers::Read<R_00_DS_SEC>();
  if (!m) return;
  ToPopup("Timer", *m);
  if (HighLowLobbyLinks::buttonSetCounter) HighLowLobbyLinks::buttonSetCounter(m->nSEC);
}

void HighLowPacketHandler::_rec_HighLowGameInfo() {
  auto m = mainhandlers::Read<R_00_DS_GAMEINFO>();
  if (!m) return;
  Loading::Off();
  // Neither a tap on the dim layer nor the back key closes the game.
  if (auto* pm = PopupManager::Instance()) pm->Open(kPopup, *m, false);
  // Reached on every game info that could be read, whether or not a popup manager was there to
  // open the popup.
  FaceBookEventLogger::LogGameEnter(HighLowReq::gameCode);
}

void HighLowPacketHandler::_rec_HighLowResultDice() {
  auto m = mainhandlers::Read<R_00_DS_RESULT_DICE>();
  if (!m) return;
  // A new record for each result, so a routine still waiting on the previous one keeps its own
  // object. GameStart, however, empties the latest record in place, and a routine holding it sees
  // that change.
  lastDiceResult = std::make_shared<R_00_DS_RESULT_DICE>(*m);
  if (PopupManager::Instance()) ToPopup("DiceResult", *m);
  if (HighLowLobbyLinks::diceThrow) HighLowLobbyLinks::diceThrow(*m);
  if (HighLowLobbyLinks::buttonSetResult) HighLowLobbyLinks::buttonSetResult(*m);
  // Started after the throw, so the rolling check can see these dice in motion; started earlier,
  // it could find them at rest and announce the score too soon.
  StartCoroutine(ResultDiceRoutine(lastDiceResult));
  if (PopupOpen() && HighLowLobbyLinks::padMusicVolume) HighLowLobbyLinks::padMusicVolume(0.1f);
}

// The pointer is taken by value, so the coroutine shares ownership and the record survives its
// waits even when lastDiceResult moves on.
platform::Routine HighLowPacketHandler::ResultDiceRoutine(std::shared_ptr<R_00_DS_RESULT_DICE> result) {
  // A build without the dice rig has nothing that rolls: the result is final
  // at once. With a rig, a controller that has gone ends the announcement.
  if (HighLowLobbyLinks::diceExists) {
    // The controller is checked once, before the wait; after that, rolling is polled once per
    // frame.
    if (!HighLowLobbyLinks::diceExists()) co_return;
    while (HighLowLobbyLinks::diceRolling && HighLowLobbyLinks::diceRolling()) co_await platform::NextFrame{};
  }
  // The pad's opening may already have announced this very record.
  if (PopupOpen() && HighLowLobbyLinks::miniHistoryHolds && HighLowLobbyLinks::miniHistoryHolds(result.get()))
    co_return;
  // With the popup closed the result is always announced from here, since the history check above
  // applies only to an open one.
  HighLowGame::AnnounceResult(*result);
}

void HighLowPacketHandler::_rec_HighLowResultMoney() {
  auto m = mainhandlers::Read<R_00_DS_RESULT_MONEY>();
  if (!m) return;
  // An open popup shows the money itself; otherwise the lobby button and the front canvas do.
  if (PopupOpen()) {
    ToPopup("ResultMoney", *m);
  } else {
    if (HighLowLobbyLinks::buttonResultGold) HighLowLobbyLinks::buttonResultGold(*m);
    if (auto* front = ForwardCanvasManager::Instance()) front->ShowResult(*m);
  }
  // This is the server's full balance, not a difference, and it is applied after the views have
  // received the result.
  MiniGameGold::Set(m->stHAVEMONEY);
}

void HighLowPacketHandler::_rec_HighLowHistory() {
  if (auto m = mainhandlers::Read<R_00_DS_HISTORY>()) ToPopup("History", *m);
}

void HighLowPacketHandler::_rec_HighLowRank() {
  if (auto m = mainhandlers::Read<R_00_DS_RANK>()) ToPopup("Rank", *m);
}

void HighLowPacketHandler::_rec_HighLowBetList() {
  if (auto m = mainhandlers::Read<R_00_DS_BETLIST>()) ToPopup("BetList", *m);
}

void HighLowPacketHandler::_rec_HighLowBet() {
  auto m = mainhandlers::Read<R_00_DS_BET>();
  if (!m) return;
  ToPopup("Bet", *m);
  // stBETMONEY already contains the booked part, so a bet of 5000 with 2000 booked takes off 5000,
  // not 7000.
  MiniGameGold::SubtractBet(m->stBET.stBETMONEY);
}

void HighLowPacketHandler::_rec_HighLowOtherBet() {
  // These are other players' bets, so the player's gold stays untouched.
  if (auto m = mainhandlers::Read<R_00_DS_OTHERBET>()) ToPopup("OtherBet", *m);
}

void HighLowPacketHandler::_rec_HighLowBetChange() {
  // The message replaces a side's figures rather than adding a bet, so no gold is subtracted here.
  if (auto m = mainhandlers::Read<R_00_DS_BETCHANGE>()) ToPopup("BetChange", *m);
}
