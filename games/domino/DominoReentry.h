#pragma once
// Re-entry into a running Domino round (370215): the snapshot rebuilds the
// table at once, without bone animation: the boneyard, every seat's money,
// exit mark, hand, winner or loser look, mission heart and warning pad, the
// mission die, the open places and the chain, laid out bone by bone with the
// live layout. A player who holds no seat in the round sees the pulsing wait
// picture until the next round.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino/DominoMessages.h"
#include "platform/engine/Routine.h"

namespace platform {
class GameObject;
}

class Domino_GameState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_GAMESTATE); }
  void Func() override;
  void Handle(const R_37_GAMESTATE& pk);

  // Rebuilds in the frame it starts and ends one frame later.
  class GameState : public Kelvane::IAction {
   public:
    explicit GameState(R_37_GAMESTATE info);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino game state"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(_tcStackOpen); }

    // The table as the snapshot describes it, added to what it shows.
    void Rebuild();

    R_37_GAMESTATE _info;
    TimeContainer::Stack _tcStackOpen;
  };
};

// Adds the re-entry handler to the scene's handler object.
void AddDominoReentryHandlers(platform::GameObject* host);
