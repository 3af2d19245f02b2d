#pragma once
// The end of a Domino99 hand (390220): the GameResult action stores every
// seat's rank and money for the payout, turns the other seats' bones face up
// into their slots, then shows every seat's hand with its name.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino99/Domino99Messages.h"

namespace platform {
class GameObject;
}

namespace Domino99 {

class GameResult : public Kelvane::IAction {
 public:
  explicit GameResult(R_39_GAMERESULT rec);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "GameResult"; }
  std::optional<std::string> ID() override { return std::string("GameResult"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_tcSum); }

  std::vector<st39_RESULTDATA> _data;
  stINT64 _potMoney;
  TimeContainer::Stack _tcOpen, _tcMovePosZero, _tcMoveBoneTrs;
  TimeContainer::StackSum _tcSum;

 private:
  void FirstPass();
  // A bone of this result has been turned face up; shared with the reveal
  // chains, which may outlive the action.
  std::shared_ptr<bool> turned_ = std::make_shared<bool>(false);
};

// Queues GameResult with the message.
class Domino99_GameResultHandler : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_GAMERESULT); }
  void Func() override;
};

void AddDomino99ResultHandlers(platform::GameObject* on);

}  // namespace Domino99
