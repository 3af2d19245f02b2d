#pragma once
// How the animal dice table follows the server's steps: the step list's
// methods (step message 112), the re-entry message that rebuilds the chips on
// the board for a player arriving mid-round, the bet start and the seconds
// messages that drive the betting-time balloon, and the round-start and
// error messages, which the table reads and ignores.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "dispatch/PacketHandler.h"
#include "games/animaldice/ADStep.h"
#include "games/animaldice/AnimalDiceMessages.h"
#include "table/GameStepHandler.h"

class TableScene;
namespace platform {
class Text;
}  // namespace platform

class AnimalDiceStep : public StepListOf<AnimalDiceStep> {
 public:
  // Counts the table's round clean-ups (shuffle end and clear); a wait that
  // belongs to one round ends when it changes.
  static inline unsigned clearCount = 0;

  void Bind(Table& t) override;

  void ADStart(float);
  void ADShuffle(float);
  void ADShuffleEnd(float);
  void BetStart(float);
  void DisplayOnGoing(float);
  void DisplayOnWait(float);
  void DiceOpen(float);
  void DiceOpenEnd(float);
  void ResultEnd(float);
  void ADClear(float);
  void GameEnd(float);
  void GameEndEnd(float);

 private:
  static void Enter(eAD_STEP step);
};

// Rebuilds the board's chips and the own totals for a player who arrives while a round runs.
class ADGameStateAction : public Kelvane::IAction {
 public:
  ADGameStateAction(std::vector<st42_STATE_PLAYER> userStates, std::vector<st42_TABLE_PART> tableParts,
                    std::int32_t currentGameIndex);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[R_42_ADGameStateAction]"; }
  std::optional<std::string> ID() override { return std::string("ADGameStateAction"); }
  std::optional<std::vector<std::string>> CancelID() override {
    return std::vector<std::string>{"ADGameStateAction"};
  }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(std::vector<TimeContainer>{}); }

  std::vector<st42_TABLE_PART> _tableParts;
  std::vector<st42_STATE_PLAYER> _userStates;
  std::int32_t _currentGameIndex;
};

class ADGameStart : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_GAMESTART); }
  void Func() override;
};

class ADReceivedError : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_ERROR); }
  void Func() override;
};

class ADGameState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_GAMESTATE); }
  void Func() override;
};

class ADBetStart : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_BETSTART); }
  void Func() override;
};

class ADReceiveTimer : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_SEC); }
  void Func() override;
  // The seconds rules of one message.
  void OnSeconds(int n);
};

// A marker the designer put on the dealer's total texts; nothing reads it.
class ADNpcTimerTextTag : public ResourceTag {
 public:
  platform::Ref<platform::GameObject> myBetTotalTextObject;
  platform::Ref<platform::Text> myBettingTotalText;
};
