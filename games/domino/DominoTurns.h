#pragma once
// The Domino turn and the registration of bones on the chain: the handler of
// the turn message with its action (the seat's turn mark and gauge, and on the
// own turn the lights on the open ends, the playable marks and touch), the
// handler of a registered bone with its action (the open places updated, the
// bone taken from its hand and flown onto the chain, then the warning pad, the
// round's end and the heart markers), and the handler of a refused request.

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

class Domino_CurrentTurn : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_CURRENTTURN); }
  void Func() override;
  void Handle(const R_37_CURRENTTURN& pk);

  class CurrentTurn : public Kelvane::IAction {
   public:
    // position: the screen position of the turn's seat.
    CurrentTurn(R_37_CURRENTTURN pk, int position);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino turn " + std::to_string(_position); }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override;

    R_37_CURRENTTURN _info;
    int _position;
    TimeContainer _tcTurn;
    TimeContainer::Stack _tcStackCardLight;  // own turn only
  };
};

class Domino_BoneReg : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_BONEREG); }
  void Func() override;
  void Handle(const R_37_BONEREG& pk);

  class BoneReg : public Kelvane::IAction {
   public:
    BoneReg(R_37_BONEREG pk, int position);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino bone registration " + std::to_string(_position); }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return _tcStackSum; }

    R_37_BONEREG _info;
    int _position;
    TimeContainer::Stack _tcStackBoneRaise;  // own seat only
    TimeContainer::Stack _tcStackRearrangeBones;
    TimeContainer::Stack _tcStackRotation;
    TimeContainer::Stack _tcStackMove;
    TimeContainer::Stack _tcStackClearHearts;
    TimeContainer::StackSum _tcStackSum;
  };
};

// A refused registration request: the own dropped bone goes back to its slot
// and, during the own turn, the playable marks and touch come back.
class Domino_BoneRegError : public PacketHandler {
 public:
  std::int32_t key = static_cast<std::int32_t>(DOMINO_PK::R_37_BONEREGERROR);
  void Awake() override { pkNumber = key; }
  void Func() override;
  void Handle();
};

// Adds the turn and registration handlers to the scene's handler object.
void AddDominoTurnHandlers(platform::GameObject* host);
