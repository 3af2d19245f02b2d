#pragma once
// The handlers of the two Domino mission messages: the die thrown after the
// deal (its face is the round's mission number) and a seat reaching the
// mission (a heart flies from the board to the seat, which then shows its
// multiplier), each with its action.

#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino/DominoMessages.h"
#include "platform/engine/Routine.h"

class Domino_SetMission : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_SETMISSION); }
  void Func() override;
  // A mission number the die has no face for is not thrown, with a warning.
  void Handle(const R_37_SETMISSION& pk);

  class SetMission : public Kelvane::IAction {
   public:
    explicit SetMission(R_37_SETMISSION info);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino mission " + std::to_string(_info.nMISSION_NUMBER); }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(_tcStackDiceEff); }

    R_37_SETMISSION _info;
    TimeContainer _tcDiceAni;
    TimeContainer::Stack _tcStackDiceEff;
    TimeContainer _tcDiceView;
    TimeContainer::Stack _tcStackDiceReturn;
  };
};

class Domino_MissionState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_MISSIONSTATE); }
  void Func() override;
  void Handle(const R_37_MISSIONSTATE& pk);

  // Plays beside the "Card" actions; only an earlier mission state waits or ends.
  class MissionState : public Kelvane::IAction {
   public:
    explicit MissionState(R_37_MISSIONSTATE info);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino mission reached"; }
    std::optional<std::string> ID() override { return std::string("MissionState"); }
    std::optional<std::vector<std::string>> CancelID() override {
      return std::vector<std::string>{"MissionState"};
    }
    TimeSequence GetAllTimeContainerList() override {
      return TimeContainer::StackSum{TimeSequence(_tcDelay), TimeSequence(_tcStack)};
    }

    R_37_MISSIONSTATE _info;
    int _position = -1;  // the screen position of stTO; -1 without a seat
    TimeContainer _tcDelay;
    TimeContainer::Stack _tcStack;
  };
};
