#pragma once
// The high-low game's requests to the main server. Main thread only; none
// shows the loading blocker.
#include <cstdint>
#include <string>

struct HighLowReq {
  static inline const std::string gameCode = "51";
  // A bet on a side (1 low, 2 high); stores that a bet of this game was made.
  static void Bet(std::int32_t side, std::int64_t amount);
  static void BetList();
  static void Rank();
  static void History();
  static void BetResultHistory();
};
