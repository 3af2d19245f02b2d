#pragma once
// Re-entry into a running Capsa Darez hand (360211): the snapshot of the
// current step, the time left in it and every player's cards and submission
// rebuilds the table without replaying the deal, and a timer resumes at the
// progress the step has reached.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "games/darez/DarezMessages.h"
#include "games/darez/DarezTable.h"

class DarezGameState : public DarezKeyedHandler<VARU_PK::R_36_GAMESTATE> {
 public:
  // The arranging total time in seconds, stored by every step 5; it lives for
  // the whole run, across scenes and rooms.
  static inline float currentUserTotalTime = 0;
  static void ResetForTests() { currentUserTotalTime = 0; }

  class GameState : public Kelvane::IAction {
   public:
    static constexpr std::array<int, 13> depth = {46, 48, 50, 52, 54, 44, 46, 48, 50, 52, 42, 44, 46};
    static constexpr std::array<int, 13> otherCardDepth = {10, 11, 12, 13, 14, 5, 6, 7, 8, 9, 2, 3, 4};

    explicit GameState(R_36_GAMESTATE info) : _info(std::move(info)) {}
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "darez game state " + std::to_string(_info.nSTEP); }
    std::optional<std::string> ID() override { return std::string("GameState"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{""}; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(std::vector<TimeContainer>{}); }

    R_36_GAMESTATE _info;
  };

  // A timer container of list "ALLTIME" resumed with `left` seconds of a
  // whole `total`: its length is total and its progress (total - left) /
  // total. A total of 0 or less, or less than the time left, is replaced by
  // the time left, so the progress starts at 0; it always lies in [0, 1].
  static TimeContainer Resumed(float total, float left);

  void Func() override;
  void Handle(const R_36_GAMESTATE& pk);
};
