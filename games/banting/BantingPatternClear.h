#pragma once
// The pattern clear that ends a turn round (step 23): every seat's pass mark
// fades out and the board's stacks fade away card by card, then the board is
// emptied. The step list queues it on the "Card" channel.

#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"

class BantingPatternClearAction : public Kelvane::IAction {
 public:
  // The list name of the fade's timers; a turn that starts completes them.
  static constexpr const char* kListName = "PATTERN_CLEAR";

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "A[IS_PATTERN_CLEAR]"; }
  std::optional<std::string> ID() override { return std::string("Card"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
  // The fade's stack is made when the routine starts: the cards on the board then.
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_tcStack); }

  TimeContainer::Stack _tcStack;
};

// Queues the pattern clear on the action player.
void PlayBantingPatternClear();
