#pragma once
// The high-low game's process-wide state, shared by the lobby button, the
// physics dice and the popup's views: the server's current step, the player's
// gold as the game shows it, and the two announcements of a final dice result.

#include <cstdint>
#include <functional>

#include "minigames/highlow/HighLowMessages.h"
#include "platform/engine/Event.h"

struct HighLowGame {
  static inline std::int32_t step = 0;  // the current EHighLowStep
  static inline std::int64_t myGold = 0;
  // A dice result is final and shown.
  static inline platform::Event<const R_00_DS_RESULT_DICE&> onDiceResultEnd;
  // A result is to be added to the histories.
  static inline platform::Event<const R_00_DS_RESULT_DICE&> onHistoryAdd;
  // The open pad's gold label, when a pad exists; MyGold shows the amount on it.
  static inline std::function<void(std::int64_t)> padGoldLabel;

  static bool PadExists() { return static_cast<bool>(padGoldLabel); }
  // Stores the gold and shows it on the pad's label when there is a pad.
  static void MyGold(std::int64_t gold) {
    myGold = gold;
    if (padGoldLabel) padGoldLabel(gold);
  }
  // Announces a result to the histories.
  static void Enqueue(const R_00_DS_RESULT_DICE& result) { onHistoryAdd.Invoke(result); }
  // A final result: the histories first, then the result's own subscribers.
  static void AnnounceResult(const R_00_DS_RESULT_DICE& result) {
    Enqueue(result);
    onDiceResultEnd.Invoke(result);
  }

  static void ResetForTests() {
    step = 0;
    myGold = 0;
    onDiceResultEnd.Clear();
    onHistoryAdd.Clear();
    padGoldLabel = nullptr;
  }
};

// The round's amounts of the high-low pad, shared with the front canvas and the
// lobby button's result.
struct HighLowMainPad {
  static inline std::int64_t betMoney = 0;    // all the player put on the table this round, booked part included
  static inline std::int64_t currentBet = 0;  // the accepted bet, shown as lost when the round is lost
  // Zeroes the round's amounts at game start.
  static void Clear() {
    betMoney = 0;
    currentBet = 0;
  }
  static void ResetForTests() { Clear(); }
};
