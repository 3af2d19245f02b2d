#pragma once
// Re-entry into a running Capsa Banting hand (410215): the snapshot rebuilds
// the table at once, without animation: the running timer, the mission and
// its hearts marker, the twos-down state, the board's patterns, every seat's
// pass mark and cards, and the own hand with its buttons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/banting/BantingAction.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/Routine.h"

namespace Banting {

class Banting_GameState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(BANTING_PK::R_41_GAMESTATE); }
  void Func() override;
  void Handle(R_41_GAMESTATE pk);

  // No timers of its own: everything happens in the frame it starts.
  class Action : public BantingAction {
   public:
    explicit Action(R_41_GAMESTATE info);

    platform::Routine ActionRoutine() override;

    // Rebuilds the table from the snapshot in one go.
    void Rebuild();

    R_41_GAMESTATE _info;
  };
};

}  // namespace Banting
