#pragma once
// The lobby scene's handler of the five messages both mini-games share (601,
// 605, 606, 607, 609), and the routing of a message to its game's popup.

#include <cstdint>
#include <functional>
#include <string>

#include "core/MonoSingleton.h"
#include "minigames/MiniGameMessages.h"
#include "platform/engine/Value.h"

class cSocketProcess;

// The popup of each game code; empty for a code that is neither game.
std::string MiniGamePopupId(const std::string& gameCode);

// The routing rule: the named method of the open popup with this id gets the
// message; a popup that is closed or still queued behind another's opening
// gets nothing.
void SendToMiniGamePopup(const std::string& popupId, const std::string& method, const platform::Value& arg);

class MiniGameHandler : public MonoSingleton<MiniGameHandler> {
 public:
  // The main-server dispatcher the handlers register with; unset, the one alive when the handler wakes.
  cSocketProcess* target = nullptr;

  // What the lobby side of the games fills: the buttons' set-up from the list,
  // and the dice bowl's spin at a multiple of its normal speed.
  static inline std::function<void(const st00_MINIGAME01&)> initHighLowButton;
  static inline std::function<void(const st00_MINIGAME01&)> initSnailButton;
  static inline std::function<void(float speedFactor)> spinDiceBowl;

  void Awake() override;

  // Registers 601, 605, 606, 607 and 609 with the dispatcher. The dispatcher
  // keeps the first handler of an id, and the handlers reach whichever
  // MiniGameHandler is alive, so a later lobby scene needs no new registration.
  static void Register(cSocketProcess& dispatcher);

  void _rec_MiniGameList();
  void _rec_MiniGameChat();
  void _rec_MiniGameStep();
  void _rec_MiniGameClose();
  void _rec_BetResultHistory();

  static void ResetForTests() {
    initHighLowButton = nullptr;
    initSnailButton = nullptr;
    spinDiceBowl = nullptr;
    MonoSingleton<MiniGameHandler>::ResetForTests();
  }
};
