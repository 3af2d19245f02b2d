/*
 * Takes the messages both games share from the dispatcher and passes each on by its game code.
 * Awake registers callbacks that look up the live MiniGameHandler when a message arrives; the
 * method called then reads its message and returns if that fails. The list goes to the button
 * hooks, while chat, steps and history go to a named method of the game's popup and a close order
 * goes to the popup manager. A high-low step also updates HighLowGame::step and may spin the dice
 * bowl.
 */
#include "minigames/MiniGameHandler.h"

#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/HandlerSupport.h"
#include "minigames/MiniGameEvents.h"
#include "minigames/highlow/HighLowGame.h"
#include "shell/popup/PopupManager.h"

std::string MiniGamePopupId(const std::string& gameCode) {
  if (gameCode == MiniGameCode::HighLow) return "HighLow";
  if (gameCode == MiniGameCode::Snail) return "Snail";
  return {};
}

void SendToMiniGamePopup(const std::string& popupId, const std::string& method, const platform::Value& arg) {
  if (auto* pm = PopupManager::Instance()) pm->SendToPopup(popupId, method, arg);
}

namespace {
bool IsPopupOpen(const char* id) {
  // Without a popup manager the popup counts as closed.
  auto* pm = PopupManager::Instance();
  return pm && pm->IsOpen(id);
}
}  // namespace

void MiniGameHandler::Awake() {
  // The scene may be built before the dispatcher woke: take it now.
  if (!target) target = cSocketProcess::GetInstance();
  if (target) Register(*target);
}

void MiniGameHandler::Register(cSocketProcess& dispatcher) {
  auto on = [](void (MiniGameHandler::*handler)()) {
    // Captures the member pointer and not the object, so the callback stays usable after the
    // handler that registered it is gone. With no handler alive it does nothing.
    return [handler] {
      if (MiniGameHandler* h = Instance()) (h->*handler)();
    };
  };
  dispatcher.SetPEHandler(R_00_MINIGAMELIST::kId, on(&MiniGameHandler::_rec_MiniGameList));
  dispatcher.SetPEHandler(R_00_MINI_CHAT::kId, on(&MiniGameHandler::_rec_MiniGameChat));
  dispatcher.SetPEHandler(R_00_MINI_STEP::kId, on(&MiniGameHandler::_rec_MiniGameStep));
  dispatcher.SetPEHandler(R_00_MINI_CLOSEGAME::kId, on(&MiniGameHandler::_rec_MiniGameClose));
  dispatcher.SetPEHandler(R_00_MINI_BET_RESULT_HIS::kId, on(&MiniGameHandler::_rec_BetResultHistory));
}

void MiniGameHandler::_rec_MiniGameList() {
  auto m = mainhandlers::Read<R_00_MINIGAMELIST>();
  if (!m) return;
  bool highLowDone = false, snailDone = false;
  for (const st00_MINIGAME01& game : m->lLIST) {
    // Only the first record of each game sets its button.
    if (game.szGAMECODE == MiniGameCode::HighLow && !highLowDone) {
      highLowDone = true;
      if (initHighLowButton) initHighLowButton(game);
    } else if (game.szGAMECODE == MiniGameCode::Snail && !snailDone) {
      snailDone = true;
      if (initSnailButton) initSnailButton(game);
    }
  }
}

void MiniGameHandler::_rec_MiniGameChat() {
  auto m = mainhandlers::Read<R_00_MINI_CHAT>();
  if (!m) return;
  // A line of a known game goes to that game's popup only; so a snail line
  // never lands in the high-low chat. Another code goes to whichever is open.
  const std::string own = MiniGamePopupId(m->szGAMECODE);
  // Points at string literals, so it does not depend on the lifetime of own. For an unknown code
  // with both popups open, HighLow gets the line because it is asked first.
  const char* popup = nullptr;
  if (!own.empty()) {
    if (IsPopupOpen(own.c_str())) popup = own == "HighLow" ? "HighLow" : "Snail";
  } else if (IsPopupOpen("HighLow")) {
    popup = "HighLow";
  } else if (IsPopupOpen("Snail")) {
    popup = "Snail";
  }
  if (popup) SendToMiniGamePopup(popup, "Chat", std::move(*m));
}

void MiniGameHandler::_rec_MiniGameStep() {
  auto m = mainhandlers::Read<R_00_MINI_STEP>();
  if (!m) return;
  if (m->szGAMECODE == MiniGameCode::HighLow) {
    // Stored before the popup is told and even when it is closed, so code run by the popup's Step
    // method already sees the new number.
    HighLowGame::step = m->nSTEP;
    SendToMiniGamePopup("HighLow", "Step", static_cast<EHighLowStep>(m->nSTEP));
    // The spin does not depend on the popup being open. The 2 is a factor: with the rig's normal
    // speed of 1 the bowl is told to spin at 2.
    if (m->nSTEP == static_cast<std::int32_t>(EHighLowStep::IS_BET_END) && spinDiceBowl) spinDiceBowl(2.0f);
  } else if (m->szGAMECODE == MiniGameCode::Snail) {
    SendToMiniGamePopup("Snail", "Step", static_cast<Snail::SNAIL_STEP>(m->nSTEP));
  }
}

void MiniGameHandler::_rec_MiniGameClose() {
  auto m = mainhandlers::Read<R_00_MINI_CLOSEGAME>();
  if (!m) return;
  const std::string popup = MiniGamePopupId(m->szGAMECODE);
  if (popup.empty()) return;
  // Close by id matches any popup whose id contains it: close only what is open.
  auto* pm = PopupManager::Instance();
  if (pm && pm->IsOpen(popup)) pm->Close(popup);
}

void MiniGameHandler::_rec_BetResultHistory() {
  auto m = mainhandlers::Read<R_00_MINI_BET_RESULT_HIS>();
  if (!m) return;
  const std::string popup = MiniGamePopupId(m->szGAMECODE);
  if (!popup.empty()) SendToMiniGamePopup(popup, "MiniHistory", std::move(*m));
}
