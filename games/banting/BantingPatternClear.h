#pragma once
// The pattern clear that ends a turn round (step 23): every seat's pass mark
// fades out and the board's stacks fade away card by card, then the board is
// emptied. The step list queues it on the "Card" channel.

#include <optional>
#include <string>
#include <vector>

#include "games/banting/BantingAction.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"

namespace Banting {

class BantingPatternClearAction : public BantingAction {
 public:
  BantingPatternClearAction();

  // The list name of the fade's timers; a turn that starts completes them.
  static constexpr const char* kListName = "PATTERN_CLEAR";

  platform::Routine ActionRoutine() override;

  // The fade's stack, made when the routine starts: one timer per card then
  // on the board.
  TimeContainer::Stack _tcStack;
};

}  // namespace Banting

// Queues the pattern clear on the action player.
void PlayBantingPatternClear();
