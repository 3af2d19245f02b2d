#pragma once
// One Gin Rummy card on screen (GinCard), taken from the card pool and given
// back to it. It keeps its card record and the marks the own hand puts on it:
// its meld kind, whether a meld group holds it, and where a taken card came
// from. A hand card's place in the hand is its object's index among the
// children of the hand's card container.

#include "core/ResourcePool.h"
#include "games/gin/GinUtil.h"

class GinMyHand;

class GinCard : public PoolItemBase {
 public:
  stCARD info;
  GinMyHand* hand = nullptr;
  Gin::E_REC_TYPE recType = Gin::E_REC_TYPE::_REC_NONE;
  Gin::E_GROUP groupType = Gin::E_GROUP::NONE;
  bool grouped = false;  // a meld group of the hand holds it
  bool selected = false;

  void Awake() override;
  void OnPop(const stCARD& cardInfo) { SetCard(cardInfo); }
  // Stores the record and names the object after the card.
  void SetCard(const stCARD& cardInfo);
  // Marks the card with the kind of the meld that holds it.
  void SetGroupCard(Gin::E_GROUP type) { groupType = type; }
  void Clear();
  void Back() override;
};
