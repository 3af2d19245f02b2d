#pragma once
// The final result of a Capsa Darez hand (360210): the own win or lose sound
// and voice, the round banner's result, the new money on the seats, each
// seat's game result money fading in and out, coins flying from losers to
// winners by the seat displays' coin tallies, and the clean-up for the next
// hand at its end.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/darez/DarezMessages.h"
#include "platform/engine/Routine.h"

class DarezResult : public PacketHandler {
 public:
  std::int32_t key = static_cast<std::int32_t>(VARU_PK::R_36_RESULT);
  void Awake() override { pkNumber = key; }
  void Func() override;

  // One seat of the coin settlement: its screen position, its result money
  // and its display's coin tallies (none when the seat has no display).
  struct CoinSeat {
    int position = -1;
    std::int64_t resultMoney = 0;
    std::int32_t* sendGoldCount = nullptr;  // four counters by screen position
  };
  struct CoinFlight {
    std::size_t from = 0, to = 0;  // indexes into the seats
    int coins = 0;
  };
  // Cancels mutual tallies and lists the flights from losers to winners, in
  // record order; the tallies are consumed.
  static std::vector<CoinFlight> PlanCoinFlights(std::vector<CoinSeat>& seats, std::int64_t ante);
  // The coins of one flight to a winner holding `money` at ante `ante`.
  static int CoinCount(std::int64_t money, std::int64_t ante);

  class Result : public Kelvane::IAction {
   public:
    Result(std::vector<st36_RESULT_DATA> user, int allTime);

    platform::Routine ActionRoutine() override;
    std::string Log() override { return "Result"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(_all); }

    std::vector<st36_RESULT_DATA> _user;
    int _allTime = 0;
    TimeContainer::Stack _totalGoldAlphaTime;
    TimeContainer::Stack _totalGoldAlphaEndTime;
    TimeContainer::Stack _waitTime;
    float coinMoveTime = 0.8f;
    float coinDelayTime = 0.08f;
    float coinScaleTime = 0.3f;
    TimeContainer::StackSum _all;

   private:
    void StartCoinFlights();
  };
};
