#pragma once
// The Domino messages of a running round that are not a registration: bones
// drawn from the boneyard (they fly into the drawer's hand, face up only on
// the own seat, and the own pip counter grows), a pass (the passer's mark and
// a short gauge, then the pass sign and voice), and a pass penalty (the
// multiplier over the last bone, the money texts of payer and receiver and a
// coin flight between them), each handler with its action.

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

class Domino_GetBoneFromDeck : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_GETBONEFROMDECK); }
  void Func() override;
  // A drawer without a seat view is skipped; on the own seat a bone the face
  // table does not know is left out, and at most the 28 bones of the set are
  // drawn; each case is logged.
  void Handle(const R_37_GETBONEFROMDECK& pk);

  class GetBoneFromDeck : public Kelvane::IAction {
   public:
    // position: the screen position of the drawer.
    GetBoneFromDeck(R_37_GETBONEFROMDECK info, int position);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino draw " + std::to_string(_position); }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return _tcStackSum; }

    R_37_GETBONEFROMDECK _info;
    int _position;
    TimeContainer::Stack _tcStackRearrangeBones;  // two per bone of the hand per re-laying
    TimeContainer::Stack _tcStackDrawDelay;
    TimeContainer::StackSum _tcStackSum;
  };
};

class Domino_BonePass : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_BONEPASS); }
  void Func() override;
  void Handle(const R_37_BONEPASS& pk);

  // Made when the message is handled: the running turn gauge ends at once,
  // even while earlier actions still wait in the queue.
  class BonePass : public Kelvane::IAction {
   public:
    BonePass(R_37_BONEPASS info, int position);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino pass " + std::to_string(_position); }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return {}; }

    R_37_BONEPASS _info;
    int _position;
    TimeContainer _tcTimer;
    TimeContainer _tcDelay;
  };
};

class Domino_PassPanalty : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_PASSPANALTY); }
  void Func() override;
  // A penalty whose payer and receiver both lack a seat view is skipped with
  // a warning; with one of them seated its money still settles.
  void Handle(const R_37_PASSPANALTY& pk);

  // Cancels nothing by its list, but as a "Card" action it still waits for
  // the running one to end. Its last wait is among the containers a cancel
  // completes, so the next "Card" action fast-forwards the whole show.
  class PassPanalty : public Kelvane::IAction {
   public:
    // get, lost: screen positions of receiver and payer; -1 without a seat.
    PassPanalty(R_37_PASSPANALTY info, int get, int lost);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino pass penalty " + std::to_string(_lost) + "->" + std::to_string(_get); }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{}; }
    TimeSequence GetAllTimeContainerList() override;

    R_37_PASSPANALTY _info;
    int _get;
    int _lost;
    TimeContainer _tcDelay;                  // "PASSPANALTY_FADE"
    TimeContainer::Stack _tcStackMoneyShow;  // payer and receiver
    TimeContainer _tcDelayClear;
    TimeContainer _tcLastWait;  // the show's last wait: key 26 plus key 28
    TimeContainer::Stack _tcStackMoneyHide;
    float coinMoveTime = 0;
    float coinDelayTime = 0;
    float coinScaleTime = 0;
  };
};

// Adds the draw, pass and pass penalty handlers to the scene's handler object.
void AddDominoRoundHandlers(platform::GameObject* host);
