#pragma once
// Re-entry into a running Capsa Banting hand (410215): the snapshot rebuilds
// the table at once, without animation: the running timer, the mission and
// its hearts marker, the twos-down state, the board's patterns, every seat's
// pass mark and cards, and the own hand with its buttons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/Routine.h"

class Banting_GameState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(BANTING_PK::R_41_GAMESTATE); }
  void Func() override;
  void Handle(R_41_GAMESTATE pk);

  class Action : public Kelvane::IAction {
   public:
    explicit Action(R_41_GAMESTATE info) : _info(std::move(info)) {}

    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_41_GAMESTATE]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(std::vector<TimeContainer>{}); }

    // Rebuilds the table from the snapshot in one go.
    void Rebuild();

    R_41_GAMESTATE _info;
  };
};
