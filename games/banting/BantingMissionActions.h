#pragma once
// The mission of a Capsa Banting hand (410212), the hearts marker changing
// seats (410213) and the special registration of whole hands (410211).

#include <cstdint>
#include <vector>

#include "games/banting/BantingAction.h"
#include "games/banting/BantingMessages.h"

namespace Banting {

class Banting_SetMission : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_SETMISSION)> {
 public:
  class Action : public BantingAction {
   public:
    explicit Action(R_41_SETMISSION info);
    platform::Routine ActionRoutine() override;

    R_41_SETMISSION _info;
    TimeContainer::Stack _tcStackHeartAni;  // "SETMISSION_HEART_ANI"
    TimeContainer::Stack _tcStackEff;       // "SETMISSION_EFF"
  };

  void Func() override;
  void Handle(R_41_SETMISSION pk);
};

class Banting_MissionState : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_MISSIONSTATE)> {
 public:
  class Action : public BantingAction {
   public:
    explicit Action(R_41_MISSIONSTATE info);
    platform::Routine ActionRoutine() override;

    R_41_MISSIONSTATE _info;
    TimeContainer _tc;  // "MISSIONSTATE_HEART_MOVE"
  };

  void Func() override;
  void Handle(R_41_MISSIONSTATE pk);
};

class Banting_SPReg : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_SP_REG)> {
 public:
  class Action : public BantingAction {
   public:
    // The board's card stacks of one registrant, sized for its cards as a
    // last registration.
    struct CardStacks {
      TimeContainer::Stack rotate, open, up, down, eff, effClear, delay;
    };
    // The special-hand show's stacks of one registrant. The frame stack
    // ("SPREG_ANI_FRAME") is not among the action's containers, so a cancel
    // leaves the show's frames at their own pace.
    struct ShowStacks {
      TimeContainer::Stack aniFrame, textLight, alpha, s06;
    };

    // Also marks the table as having seen a special registration.
    explicit Action(R_41_SP_REG info);
    platform::Routine ActionRoutine() override;

    R_41_SP_REG _info;
    std::vector<CardStacks> _cardStacks;  // one set per registrant
    std::vector<ShowStacks> _showStacks;  // one set per registrant
  };

  void Func() override;
  void Handle(R_41_SP_REG pk);
  // Plays a made-up special registration through the same action: 13
  // random cards for seat serial 0, pattern 11, animation 23, 3 s step time.
  void TestSPReg();
};

}  // namespace Banting
