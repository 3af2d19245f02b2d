#pragma once
// The Domino99 deal: three bones to every seat of the hand in passes
// (Divide), then the fourth bone to every seat still in the hand, with the
// own hand laid out in the server's order (CardAdd). The bones come from a
// pile at the scene's "Divide" point; only the own bones are opened. The
// server decides every bone; these actions only show them.

#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino99/Domino99Messages.h"
#include "platform/engine/Routine.h"

class TableScene;
namespace platform {
class GameObject;
}

namespace Domino99 {

class Domino99_Card;
class Domino99_Player;

class Divide : public Kelvane::IAction {
 public:
  explicit Divide(std::vector<st39_DIVIDEDATA> data);

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "Divide"; }
  std::optional<std::string> ID() override { return std::string("Divide"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return _tcSum; }

  std::vector<st39_DIVIDEDATA> _data;
  const int _divideAmount = 3;
  TimeContainer::Stack _tcMove, _tcRotate, _tcScale, _tcDelay, _tcMoveOldCard, _tcRotateOldCard, _tcOpen;
  TimeContainer::StackSum _tcSum;
};

class CardAdd : public Kelvane::IAction {
 public:
  explicit CardAdd(std::vector<st39_DIVIDEDATA> data);

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "CardAdd"; }
  std::optional<std::string> ID() override { return std::string("CardAdd"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"BoneReMod"}; }
  TimeSequence GetAllTimeContainerList() override { return _tcSum; }

  static bool CheckSameCard(const stBONE& target1, const stBONE& target2) {
    return target1.nFIRST == target2.nFIRST && target1.nSECOND == target2.nSECOND;
  }

  std::vector<st39_DIVIDEDATA> _data;
  const int _divideAmount = 4;
  TimeContainer::Stack _tcMove, _tcRotate, _tcScale, _tcDelay, _tcMoveOldCard, _tcRotateOldCard, _tcOpen;
  TimeContainer::StackSum _tcSum;

 private:
  // Lays the own hand out in the server's order once it holds three bones;
  // a hand still of another size after the move time keeps its layout.
  platform::Routine OwnLayout(Domino99_Player* player, Domino99_Card* card, const st39_DIVIDEDATA& entry,
                              platform::Transform*& endAnchor);
};

// The deal (390206), played as Divide.
class Domino99_Divide : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_DIVIDE); }
  void Func() override;
  static void Handle(R_39_DIVIDE pk);
};

// The fourth bone (390211), played as CardAdd.
class Domino99_CardAdd : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_CARDADD); }
  void Func() override;
  static void Handle(R_39_CARDADD pk);
};

void AddDomino99DealHandlers(platform::GameObject* on);

// The pile point "Divide" in the table's middle.
void BuildDomino99Deal(TableScene& scene);

}  // namespace Domino99
