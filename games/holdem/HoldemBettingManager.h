#pragma once
// The money on the Hold'em table: a seat's bet marker flies to its bet place,
// every marker is swept into the pot at the end of a betting round, and the
// server's payout flies from the pot to the winners (MoveToWinner) or back to
// the seats' money (MoveToSelf). Every amount shown is the server's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "dispatch/PacketHandler.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/holdem/HoldemBetItem.h"
#include "platform/engine/Routine.h"

namespace Holdem_UGUI {

class HoldemBettingManager : public ResourceItemBase {
 public:
  // The sweep of every seat marker into the pot.
  class MoveToDealerAction : public Kelvane::IAction {
   public:
    explicit MoveToDealerAction(float time);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "MoveToDealer"; }
    std::optional<std::string> ID() override { return std::string("Main"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{}; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(_timeStack); }

    float _moveTime;
    // Filled when the sweep plays: one container per marker and the final wait.
    TimeContainer::Stack _timeStack;
  };

  // A seat's bet: the new marker flies from the seat's money to its bet place
  // showing betAmount, then shows total and replaces the seat's old marker.
  platform::Coroutine Bet(int roomIdx, EGameButton type, std::int64_t betAmount, std::int64_t total,
                          TimeContainer moveTime);
  void MoveToDealer(float time);
  // One payout from the pot to a seat; the pot marker then shows remain.
  platform::Coroutine WinGold(int roomIdx, std::int64_t gold, std::int64_t have, std::int64_t gap,
                              std::int64_t remain, TimeContainer move);
  // The seats' markers fly back to their money labels and fade.
  platform::Coroutine MoveToOwner(const std::vector<int>& idxList, TimeContainer::Stack move2);
  void Test(int roomIdx, int type);
  void TestShowSoundPlayed() {}

  // The bet sound of an amount against the room's minimum stake; none for 0.
  static std::string BetSound(std::int64_t betAmount, std::int64_t minimum);
  static HoldemBetItem* PotMarker();
  static HoldemBetItem* MarkerAt(int roomIdx);

 private:
  platform::Routine BetRoutine(platform::Ref<HoldemBetItem> marker, platform::Ref<HoldemBetItem> old,
                               platform::Ref<platform::Transform> parent, int roomIdx, std::int64_t betAmount,
                               std::int64_t total, TimeContainer moveTime);
};

// The payout of a pot (380220): with chips on the table they fly to the
// winners or back to the seats; without, every listed seat's money is set
// (HoldemHandlers.cpp).
class Holdem_RESULTINFO : public PacketHandler {
 public:
  // The own win or lose sound of the hand has played.
  static inline bool bIsLoseSoundPlayed = false;

  std::int32_t GetNumber() override { return static_cast<std::int32_t>(HOLDEM_PK::R_38_RESULTINFO); }
  void Func() override;
  static void Handle(std::shared_ptr<R_38_RESULTINFO> pk);
};

// The payout of one result message to its winners.
class MoveToWinner : public Kelvane::IAction {
 public:
  explicit MoveToWinner(std::shared_ptr<R_38_RESULTINFO> info);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "MoveToWinner"; }
  std::optional<std::string> ID() override { return std::string("Main"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  std::shared_ptr<R_38_RESULTINFO> _info;
  TimeContainer _move;
};

// Money going back to the seats of a result message.
class MoveToSelf : public Kelvane::IAction {
 public:
  explicit MoveToSelf(std::shared_ptr<R_38_RESULTINFO> info);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "ResultInfo"; }
  std::optional<std::string> ID() override { return std::string("Main"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  std::shared_ptr<R_38_RESULTINFO> _info;
  TimeContainer::Stack _move;
  std::vector<int> _idxList;
};

}  // namespace Holdem_UGUI
