#pragma once
// The end of a Capsa Banting hand: the result (410214) with its win and lose
// sounds, the winners' effect, the hearts glow or fade, coins from every loser
// to every winner and the money counts; the system jackpot (410222) and the
// room jackpot (room message 122), each played by the table's jackpot-win show
// and followed by the winner's money count rolling on to the new total.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/banting/BantingAction.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/Routine.h"
#include "wire/room/CommonIdReplies.h"

namespace platform {
class GameObject;
}

// Adds the handlers of the result, both jackpots and the re-entry snapshot to
// the scene's handler object.
void AddBantingResultHandlers(platform::GameObject* host);

namespace Banting {

class Banting_Result : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(BANTING_PK::R_41_RESULT); }
  void Func() override;
  void Handle(R_41_RESULT pk);

  class Action : public BantingAction {
   public:
    explicit Action(R_41_RESULT info);

    platform::Routine ActionRoutine() override;

    R_41_RESULT _info;
    // The entries of the result with rank 1 and with any other rank, in message order.
    std::vector<st41_RESULT> _winUsers;
    std::vector<st41_RESULT> _loseUsers;
    TimeContainer _tcStep;            // "RESULT_STEP": the whole result step
    TimeContainer _tcHeartEff;        // "RESULT_HEART_EFF"
    TimeContainer::Stack _tcStackHeartClear;  // "RESULT_HEART_CLEAR"
    TimeContainer _tcWinView;         // "RESULT_WIN_VIEW"
    TimeContainer::Stack _tcStackMoneyShow;   // "RESULT_MONEY_SHOW": one per entry
    float coinMoveTime = 0;
    float coinDelayTime = 0;
    float coinScaleTime = 0.3f;
  };
};

class Banting_SystemJackpot : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(BANTING_PK::R_41_SYSTEMJACKPOT); }
  void Func() override;
  void Handle(R_41_SYSTEMJACKPOT pk);

  class Action : public BantingAction {
   public:
    explicit Action(R_41_SYSTEMJACKPOT info);

    platform::Routine ActionRoutine() override;

    R_41_SYSTEMJACKPOT _info;
    TimeContainer _tcSetMoney;  // "SYSTEMJACKPOT_SETMONEY"
  };
};

class Banting_ResultJackpot : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_RESULTJACKPOT); }
  void Func() override;
  void Handle(R_ID_RESULTJACKPOT pk);

  // The room jackpot reads no step and adds no times.
  class ResultJackpot : public BantingAction {
   public:
    explicit ResultJackpot(R_ID_RESULTJACKPOT info);

    platform::Routine ActionRoutine() override;

    R_ID_RESULTJACKPOT _info;
    TimeContainer _tcSetMoney;  // "RESULTJACKPOT_SETMONEY"
  };
};

}  // namespace Banting
