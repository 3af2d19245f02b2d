#pragma once
// The snail race's process-wide state and its requests to the main server.
// Main thread only; no request shows the loading blocker or locks a button.
#include <cstdint>
#include <functional>
#include <string>

#include "minigames/snail/SnailMessages.h"

struct SnailGame {
  static inline std::int32_t step = 0;  // kept for callers; the pad keeps its own
  static inline std::int64_t myGold = 0;
  // The open pad's gold label, when a pad exists.
  static inline std::function<void(std::int64_t)> padGoldLabel;

  // Stores the gold and writes it on the pad's label ("N0") when there is a pad.
  static void MyGold(std::int64_t gold) {
    myGold = gold;
    if (padGoldLabel) padGoldLabel(gold);
  }
  // A developer text of one bet, for logs.
  static std::string ToBetString(const st00_SR_BET& bet);
  static void ResetForTests() {
    step = 0;
    myGold = 0;
    padGoldLabel = nullptr;
  }
};

struct SnailReq {
  static inline const std::string gameCode = "52";
  // The nick the bet carries: the open pad's, from its game info.
  static inline std::function<std::string()> nick;
  static void History();
  static void Rank();
  static void BetList();
  // A bet on snail betPos (3 to 5); stores the last-bet settings.
  static void Bet(std::int32_t betPos, const st00_INT64& stBet, const std::string& gameIdx);
  static void BetResultHistory();
  static void ResetForTests() { nick = nullptr; }
};
