#pragma once
// The end of a Gin round as the server sends it: both hands opened group by
// group with their deadwood counted (Gin_CardOpen), the result with the win
// and loss effects, the result point flying to the loser, the money and the
// coins (Gin_Result), and the room jackpot paid to a seat (Gin_ResultJackpot).
// Each handler reads its message and queues its action.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/gin/GinMessages.h"
#include "platform/engine/Routine.h"
#include "wire/room/CommonIdPk.h"
#include "wire/room/CommonIdReplies.h"

namespace platform {
class GameObject;
}

class Gin_CardOpen : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_CARDOPEN); }
  void Func() override;
  // Entries of a serial without a seat (or a second one for a seat) and
  // cards off the deck are left out with a warning.
  void Handle(const R_43_CARDOPEN& pk);
  // Debug fabricators: a knock against a deadwood hand (the own seat knocks
  // when bMine), and a gin against a deadwood hand (the own gin when bMine).
  // (Developer tools: defined in devtools/, never called in play.)
  void Test(bool bMine);
  void Test_Gin(bool bMine);

  class Action : public Kelvane::IAction {
   public:
    explicit Action(R_43_CARDOPEN pk);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_CARDOPEN]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    // The fade and every stack but the point move and point delay.
    TimeSequence GetAllTimeContainerList() override;

    R_43_CARDOPEN _info;
    TimeContainer _tcFade;
    TimeContainer::Stack _tcStackClear, _tcStackCardMoveUp, _tcStackCardMoveDown, _tcStackCardMoveDelay,
        _tcStackDeadWood10CardMoveDelay, _tcStackGroupMoveDelay, _tcStackCardEff, _tcStackPointMove,
        _tcStackPointDelay, _tcStackPointEff;
  };
};

class Gin_Result : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_RESULT); }
  void Func() override;
  // Entries of a serial without a seat are left out with a warning.
  void Handle(const R_43_RESULT& pk);
  // Debug fabricators: a plain knock result, an undercut and a gin, the own
  // seat winning when bMyWin.
  // (Developer tools: defined in devtools/, never called in play.)
  void Test(bool bMyWin);
  void Test_Undercut(bool bMyWin);
  void Test_Gin(bool bMyWin);

  // Without a winner (nWINLOSE 2) or a loser (3) entry the missing side's
  // steps are skipped; the present side's money still settles.
  class Action : public Kelvane::IAction {
   public:
    explicit Action(R_43_RESULT pk);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_RESULT]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    // The gin effect and the point, combine, move and money stacks.
    TimeSequence GetAllTimeContainerList() override;

    R_43_RESULT _info;
    TimeContainer _tcGinEff, _tcPointEffDelay;
    TimeContainer::Stack _tcStackPointEff, _tcStackPointEffDown, _tcStackPointEffCoil, _tcStackCombine,
        _tcStackMovePoint, _tcStackMoneyShow;
    float coinMoveTime = 0;
    float coinDelayTime = 0;
    float coinScaleTime = 0.3f;
  };
};

class Gin_ResultJackpot : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_RESULTJACKPOT); }
  void Func() override;
  // A winner serial without a seat is skipped with a warning.
  void Handle(const R_ID_RESULTJACKPOT& pk);

  // Its own id: it neither waits for nor ends the "Card" actions. A seat
  // without a panel skips the show with a log.
  class ResultJackpot : public Kelvane::IAction {
   public:
    ResultJackpot(R_ID_RESULTJACKPOT info, int position);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_ID_RESULTJACKPOT]"; }
    std::optional<std::string> ID() override { return std::string("ResultJackpot"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(_tcSetMoney); }

    R_ID_RESULTJACKPOT _info;
    int _position;
    TimeContainer _tcSetMoney;
  };
};

// Adds the card-open, result and room jackpot handlers to the scene's handler object.
void AddGinResultHandlers(platform::GameObject* host);
