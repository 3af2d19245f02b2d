#pragma once
// The deal deck: builds the face-down deck in the middle of the table, one
// layer per round, and deals thirteen cards to every seat, the own cards
// turning face up as they land in the hand.

#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace platform {
class GameObject;
}

class BantingCard;

class BantingDeck : public ResourceItemBase {
 public:
  static constexpr const char* kId = "BantingDeck";
  static constexpr int kHandSize = 13;

  std::vector<platform::Ref<BantingCard>> cardList;  // the deck's cards, the top card last
  float deckCardDistance = 0.05f;                    // height step between the layers

  // Builds a deck of 13 layers of userCount face-down cards from the card
  // pool, one container of tcStack per card.
  platform::Routine SetDeck(int userCount, TimeContainer::Stack tcStack);
  // Deals 13 rounds, one card to every seat of divideList per round in its
  // order: 3 containers of tcStackCard per card, 2 of tcStackMyCard per own
  // card and 1 of tcStackCardDelay per round. Ends when the last card lands.
  platform::Routine Divide(std::vector<st41_DIVIDEDATA> divideList, TimeContainer::Stack tcStackCard,
                           TimeContainer::Stack tcStackMyCard, TimeContainer::Stack tcStackCardDelay);
  // One own card: moves to pos over tcMove, then turns face up with tcStackOpen.
  platform::Routine DivideCardToMe(BantingCard* card, platform::Vector3 pos, TimeContainer tcMove,
                                   TimeContainer::Stack tcStackOpen);

  // The deck's object in the middle of the table, registered as kId.
  static BantingDeck* Build(platform::GameObject* parent);

 private:
  // The card is one of the deck's: shown and under the deck's object.
  bool Holds(const BantingCard* card) const;
  // The cards still under the deck go back to the pool; the list empties.
  void DropDeck();
};
