#pragma once
// The all-kill settlement of a Capsa Darez hand (360209): the stamp on every
// all-killed seat, the all-kill sound and the own all-kill voice, the
// all-kill money counted at the seats that concern the viewer with their
// running game totals, and the coin tallies the final result flies.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/darez/DarezMessages.h"
#include "platform/engine/Routine.h"

class DarezResultAllKill : public PacketHandler {
 public:
  std::int32_t key = static_cast<std::int32_t>(VARU_PK::R_36_RESULTALLKILL);
  void Awake() override { pkNumber = key; }
  void Func() override;

  class ResultAllKill : public Kelvane::IAction {
   public:
    ResultAllKill(R_36_RESULTALLKILL info, int allTime);

    platform::Routine ActionRoutine() override;
    std::string Log() override { return "ResultAllKill"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(_all); }

    R_36_RESULTALLKILL _info;
    // The viewer's record (index into _info.lUSER); none for a spectator.
    std::optional<std::size_t> _myInfo;
    // −(the viewer's lKILL amounts + its lKILLED amounts); 0 without a record.
    std::int64_t _myAllKillMoney = 0;
    TimeContainer::Stack _waitTime;
    TimeContainer::Stack _goldRollingTime;
    TimeContainer::Stack _tcStackAllKillGoldRoll;
    TimeContainer::Stack _tcStackCoinMove;
    TimeContainer::Stack _tcStackCoinRotate;
    TimeContainer::Stack _tcStackCoinDelay;
    TimeContainer::Stack _tcStackCoinEndDelay;
    TimeContainer::Stack _tcStackCoinEndScale;
    TimeContainer::Stack _tcStackWinGoldShowTime;
    TimeContainer::Stack _thisGameMoneyTime;
    TimeContainer::StackSum _all;
    int _allTime = 0;
  };
};
