#pragma once
// The end of a Domino round, in the order the server sends it: the winner is
// announced (the other seats dim, the winner's effects play), every hand is
// turned face up and counted, the money is settled (the winner's multiplier
// carried to the other seats as hearts, the losers' scores rising, money
// texts and coins flying to the winner), and the room jackpot is paid out.
// Each handler with its action.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino/DominoMessages.h"
#include "platform/engine/Routine.h"
#include "wire/room/CommonIdPk.h"
#include "wire/room/CommonIdReplies.h"

namespace platform {
class GameObject;
}

class Domino_ShowWinner : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_SHOWWINNER); }
  void Func() override;
  void Handle(const R_37_SHOWWINNER& pk);

  // One frame long. A winner without a seat view is logged: every seat in
  // play still takes the lose look, and the winner's effects are skipped.
  class ShowWinner : public Kelvane::IAction {
   public:
    // winner: the winner's screen position; -1 without a seat view.
    ShowWinner(R_37_SHOWWINNER info, int winner);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino winner " + std::to_string(_winner); }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return {}; }

    R_37_SHOWWINNER _info;
    int _winner;
  };
};

class Domino_BoneOpen : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_BONEOPEN); }
  void Func() override;
  // Entries of seats without a seat view, and bones the face table does not
  // know, are left out with a warning; at most the 28 bones of the set open.
  void Handle(const R_37_BONEOPEN& pk);

  class BoneOpen : public Kelvane::IAction {
   public:
    explicit BoneOpen(R_37_BONEOPEN info);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino bone open"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return _tcStackOpen; }

    R_37_BONEOPEN _info;
    TimeContainer::Stack _tcStackOpen;
    TimeContainer::Stack _tcStackDelay;
  };
};

class Domino_Result : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_RESULT); }
  void Func() override;
  // Entries of seats without a seat view are left out with a warning; the
  // rest of the result plays.
  void Handle(const R_37_RESULT& pk);

  // The winner is the first entry above 0. Without one, the winner's steps
  // (hearts, coins towards the winner, the winner's panel) are skipped and
  // every seat's money still settles.
  class Result : public Kelvane::IAction {
   public:
    explicit Result(R_37_RESULT info);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino result"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return _tcStackSum; }

    R_37_RESULT _info;
    // Only when the multiplier is above 1.
    TimeContainer::Stack _tcStackScoreHide, _tcStackHeartMove, _tcStackHeartHide, _tcStackMultiHide,
        _tcStackScoreShow;
    TimeContainer::Stack _tcStackScoreMove;
    TimeContainer::Stack _tcStackMoneyShow;
    TimeContainer::StackSum _tcStackSum;
    float coinMoveTime = 0;
    float coinDelayTime = 0;
    float coinScaleTime = 0.3f;
  };
};

class Domino_ResultJackpot : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_RESULTJACKPOT); }
  void Func() override;
  // A winner without a seat panel is skipped with a warning.
  void Handle(const R_ID_RESULTJACKPOT& pk);

  // Its own id: it neither waits for nor ends the "Card" actions.
  class ResultJackpot : public Kelvane::IAction {
   public:
    // position: the winner's screen position.
    ResultJackpot(R_ID_RESULTJACKPOT info, int position);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino room jackpot " + std::to_string(_position); }
    std::optional<std::string> ID() override { return std::string("ResultJackpot"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(_tcSetMoney); }

    R_ID_RESULTJACKPOT _info;
    int _position;
    TimeContainer _tcSetMoney;
  };
};

// Adds the winner, open, result and room jackpot handlers to the scene's
// handler object.
void AddDominoResultHandlers(platform::GameObject* host);
