#pragma once
// A player joining a running Gin round, or coming back to it, gets a
// snapshot of the round (Gin_GameState): its action rebuilds in one frame,
// without animation, what the table shows at that step: deck and discard
// pile, the dimming of the result phase, the opponent's running turn timer,
// the money, the own deadwood point, both hands (the own one with its groups,
// the opponent's hidden cards), the opponent's knock mark while the hands are
// arranged, or the opened result rows. A watcher (no own entry) sees the
// board and the opponent's seat, with no own hand and touch off.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "dispatch/PacketHandler.h"
#include "games/gin/GinMessages.h"
#include "platform/engine/Routine.h"

namespace platform {
class GameObject;
}

class Gin_GameState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_GAMESTATE); }
  void Func() override;
  void Handle(const R_43_GAMESTATE& pk);

  // The step windows of the snapshot.
  static bool InPlay(int step) { return step >= 15 && step < 27; }
  static bool InTurns(int step) { return step >= 15 && step < 23; }
  static bool InLayOff(int step) { return step >= 23 && step < 26; }
  static bool InResult(int step) { return step >= 27 && step < 33; }

  class Action : public Kelvane::IAction {
   public:
    explicit Action(R_43_GAMESTATE pk) : _info(std::move(pk)) {}
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_GAMESTATE]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return {}; }

    R_43_GAMESTATE _info;
  };
};

// Adds the snapshot handler to the scene's handler object.
void AddGinReentryHandlers(platform::GameObject* host);
