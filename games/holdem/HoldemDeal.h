#pragma once
// The cards the room server deals and opens, as queued actions: the hole
// cards to every seat of the hand from the dealer's spot, the own two then
// face up on the own-card pad (Divide); the community cards as they come,
// dealing only those not on the board yet (ComCardOpen); and the other
// players' hole cards at the showdown with a rank label under each
// (OpenCard). The times the messages carry are not used: the client keeps
// its own durations.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "games/holdem/HoldemMessages.h"
#include "platform/engine/Routine.h"

class TableScene;

namespace Holdem_UGUI {

class Divide : public Kelvane::IAction {
 public:
  // The time-table keys of a hole card's flight and of the pause between two dealt cards.
  static constexpr int kMoveKey = 0;
  static constexpr int kDelayKey = 1;

  // moveTime and delayTime are the message's and are not used; checkTime is
  // the check panel's time. The own cards are absent for a player without cards.
  Divide(std::shared_ptr<R_38_DIVIDE> info, std::vector<int> serialNumberList, float moveTime, float delayTime,
         float checkTime, std::optional<stCARD> card1Data, std::optional<stCARD> card2Data);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "Divide"; }
  std::optional<std::string> ID() override { return std::string("Divide"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Main"}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(sum); }

  // The screen positions in deal order: from the dealer's position (4 when no
  // seat is the dealer) downwards, wrapping, keeping those dealt.
  static std::vector<int> DealOrder(const std::vector<int>& dealt, int dealer, int maxPlayer);

  std::shared_ptr<R_38_DIVIDE> _info;
  std::vector<int> serialNumberList;
  std::optional<stCARD> card1Data, card2Data;
  TimeContainer::Stack move, delay, flip, _logo;
  TimeContainer wait, _checkTime;
  TimeContainer::StackSum sum;
};

class ComCardOpen : public Kelvane::IAction {
 public:
  // The community cards dealt in this hand, keyed by number + suit x 13.
  static inline std::set<int> comCards;
  static int KeyOf(const stCARD& card) { return card.nNO + card.nTYPE * 13; }

  ComCardOpen(std::vector<stCARD> cardList, float openTime, float delayTime);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "ComCardOpen"; }
  std::optional<std::string> ID() override { return std::string("Main"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_sum); }

  std::vector<stCARD> _cards;
  TimeContainer::Stack _mr, _move2, _delay, _flip, _shift;
  TimeContainer::StackSum _sum;
};

class OpenCard : public Kelvane::IAction {
 public:
  static inline float moveTime = 0.3f;

  explicit OpenCard(std::shared_ptr<R_38_CARDOPEN> info);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "OpenCard"; }
  std::optional<std::string> ID() override { return std::string("Main"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_sum); }

  std::shared_ptr<R_38_CARDOPEN> _info;
  TimeContainer::Stack _flip, _move;
  TimeContainer::StackSum _sum;
};

// The game-start logo "LOGO" and the time table of the deal.
void BuildHoldemDeal(TableScene& scene);

}  // namespace Holdem_UGUI
