#pragma once
// One meld group of the own hand (GinCardGroup), taken from the group pool.
// It holds its group record and knows whether its cards lie side by side in
// the hand; a group whose cards are split by other cards is "divided".

#include "core/ResourcePool.h"
#include "games/gin/GinUtil.h"

class GinMyHand;

class GinCardGroup : public PoolItemBase {
 public:
  GinMyHand* hand = nullptr;
  Gin::GroupInfo info;
  bool divided = false;
  bool bOnResult = false;
  float width = 0;  // the span the frame covers, from its leftmost to its rightmost card

  void Awake() override;
  void OnPop(const Gin::GroupInfo& groupInfo);
  // Lays the frame over its cards and refreshes divided: true when the distance
  // between the leftmost and rightmost card positions exceeds the count - 1.
  void SetPosAndSize();
  // Its cards lose their group mark and look; the record is emptied.
  void Clear();
  void Back() override;
};
