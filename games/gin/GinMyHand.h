#pragma once
// The own hand (GinMyHand): the hand's cards in slot order, the meld groups
// the server made of them, the shown deadwood points, and the meld analysis
// that serves the display alone: whether the hand can go gin now (asked before
// a knock) and which meld a dragged card would complete (the hint drawn on
// the cards). The server decides every meld and every point.

#include <string>
#include <vector>

#include "games/gin/GinUtil.h"
#include "platform/engine/GameObject.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

class GinCard;
class GinCardGroup;

class GinMyHand : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> cardTrans;  // the container whose children are the hand cards
  platform::Ref<platform::Text> deadWoodText;
  std::vector<GinCard*> cardList;  // in slot order, as the children of cardTrans
  std::vector<GinCardGroup*> groupList;
  GinCard* selectedCard = nullptr;
  int selectedCardIndex = -1;
  int dragStartedCardIndex = -1;
  float cardDragDropYPos = 3.0f;      // the drop line of a card dragged straight up
  float cardMoveDragDropYPos = 4.5f;  // the drop line once the dragged card has changed place
  int deadWoodPoint = 0;
  float cardAlignTime = 0.2f;

  // The drop line: higher once the selected card has left its drag-start place.
  float GetCardDragDropYPos() const;

  // Puts a card at the end of the hand (under cardTrans).
  void AppendCard(GinCard* card);

  // True when ten cards of the hand can be laid out as disjoint melds.
  bool CheckGinAvailable() const;
  // Every run among cards of one suit sorted by number.
  static std::vector<Gin::GroupInfo> GetRunsInSameTypeCards(const std::vector<GinCard*>& sameTypeCards);
  // Every set among cards sorted by number; the list must hold a card.
  static std::vector<Gin::GroupInfo> GetSets(const std::vector<GinCard*>& sortedCards);

  // The meld hint of the selected card (type NONE without one).
  Gin::GroupInfo GetHighestGroupContainsSelectedCard();
  // The meld hint for a card: its run or its set, type NONE when neither.
  Gin::GroupInfo GetHighestGroupContainsCard(GinCard* card);
  Gin::GroupInfo GetHighestRunsContainsCard(GinCard* containCard);
  Gin::GroupInfo GetHighestSetsContainsCard(GinCard* containCard);
  // Whether a candidate may be offered beside the existing groups; may
  // shorten cards in place, and lays out the groups it meets.
  bool CheckGroupable(std::vector<GinCard*>& cards, bool includeGroupCard, GinCard* containCard, Gin::E_GROUP type);
  static bool CheckCardListContainsAllCardsOfGroup(const std::vector<GinCard*>& cards, const GinCardGroup* group);
  // True when card is at or right of every other card of the list.
  static bool CheckCardIsOnLeftOfGroupCards(const GinCard* card, const std::vector<GinCard*>& groupCardList);
  // Some card of the record belongs to an existing group of the hand.
  bool CheckGroupInfoContainsGroup(const Gin::GroupInfo& groupInfo) const;
  // The existing group holding the card, or none.
  GinCardGroup* GetGroupContainsCard(const GinCard* card) const;

  // Debug aids: run a search on the card at a hand position.
  void TestGetHighestRunsContainsCard(int cardIndex);
  void TestGetHighestSetsContainsCard(int cardIndex);

  // Shows the server's deadwood points as point + "/10".
  void SetDeadWoodPoint(int point);

 private:
  // The walk from the card's position taking neighbours that fit, for runs or sets.
  std::vector<GinCard*> NeighbourWalk(GinCard* card, bool runs) const;
};
