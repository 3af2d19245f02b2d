#pragma once
// The lobby scene's handler of the eleven high-low messages. Besides routing
// each to the popup "HighLow", it drives what lives in the lobby whether or not
// the popup is open: the lobby high-low button, the physics dice, the front
// canvas and the player's gold.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/MonoSingleton.h"
#include "minigames/highlow/HighLowMessages.h"
#include "platform/engine/Routine.h"

class cSocketProcess;

// What the lobby button, the physics dice and the open pad give the handler,
// filled by their owners. An unset slot does nothing (the dice: none rolling).
struct HighLowLobbyLinks {
  // The lobby high-low button.
  static inline std::function<void()> buttonSetStart;
  static inline std::function<void(std::int32_t sec)> buttonSetCounter;
  static inline std::function<void(const R_00_DS_RESULT_DICE&)> buttonSetResult;
  static inline std::function<void(const R_00_DS_RESULT_MONEY&)> buttonResultGold;
  // The physics dice: whether a controller exists, whether thrown dice still
  // roll, the throw and the idle pose.
  static inline std::function<bool()> diceExists;
  static inline std::function<bool()> diceRolling;
  static inline std::function<void(const R_00_DS_RESULT_DICE&)> diceThrow;
  static inline std::function<void()> diceIdle;
  // The open pad's music volume.
  static inline std::function<void(float volume)> padMusicVolume;
  // The open pad: whether its small history already holds this very result
  // record (the object, not its round number).
  static inline std::function<bool(const R_00_DS_RESULT_DICE*)> miniHistoryHolds;
  static void ResetForTests() {
    buttonSetStart = nullptr;
    buttonSetCounter = nullptr;
    buttonSetResult = nullptr;
    buttonResultGold = nullptr;
    diceExists = nullptr;
    diceRolling = nullptr;
    diceThrow = nullptr;
    diceIdle = nullptr;
    padMusicVolume = nullptr;
    miniHistoryHolds = nullptr;
  }
};

class HighLowPacketHandler : public MonoSingleton<HighLowPacketHandler> {
 public:
  // The main-server dispatcher; unset, the one alive when the handler wakes.
  cSocketProcess* target = nullptr;
  // The last dice result of the run; a new round clears its fields but keeps it.
  static inline std::shared_ptr<R_00_DS_RESULT_DICE> lastDiceResult;

  void Awake() override;
  // Registers the eleven ids. The dispatcher keeps the first handler of an id,
  // and the handlers reach whichever handler is alive.
  static void Register(cSocketProcess& dispatcher);

  void _rec_HighLowGameStart();
  void _rec_HighLowTime();
  void _rec_HighLowGameInfo();
  void _rec_HighLowResultDice();
  void _rec_HighLowResultMoney();
  void _rec_HighLowHistory();
  void _rec_HighLowRank();
  void _rec_HighLowBetList();
  void _rec_HighLowBet();
  void _rec_HighLowOtherBet();
  void _rec_HighLowBetChange();

  static void ResetForTests() {
    lastDiceResult.reset();
    MonoSingleton<HighLowPacketHandler>::ResetForTests();
  }

 private:
  // Waits until the thrown dice settle, then announces the result once.
  platform::Routine ResultDiceRoutine(std::shared_ptr<R_00_DS_RESULT_DICE> result);
};
