#pragma once
// One meld group of the own hand (GinCardGroup), taken from the group pool
// with its record. It marks its cards with the meld's look, follows them
// along the hand every frame (its marker stays centred between the meld's
// edge cards, leaving out an edge card that is lifted or dragged away), and
// knows whether its cards lie side by side in the hand: a group whose cards
// are split by other cards is "divided".

#include "core/ResourcePool.h"
#include "games/gin/GinUtil.h"

namespace platform {
class SpriteRenderer;
}

class GinMyHand;

class GinCardGroup : public PoolItemBase {
 public:
  GinMyHand* hand = nullptr;
  Gin::GroupInfo info;
  bool divided = false;
  bool bOnResult = false;  // handed to the result display: it stays where it is
  float width = 0;         // the span from its leftmost to its rightmost card
  // The marker's picture: a bar over the meld's cards, as wide as they lie;
  // shown for a run or a set while the meld is in the hand.
  platform::Ref<platform::SpriteRenderer> marker;
  float markerCardWidth = 6.5f;  // a hand card's width, added to the span

  void Awake() override;
  void LateUpdate() override;
  void OnPop(const Gin::GroupInfo& groupInfo) { SetGroup(groupInfo); }
  // Binds the record and names the object "CardGroup_" + type + "_" + number;
  // a meld (type other than NONE) marks its cards and gives them its look.
  void SetGroup(const Gin::GroupInfo& groupData);
  // The member at the lowest (-1) or highest (+1) hand position; on a tie the
  // earlier card of the record.
  GinCard* GetIndexSideCard(int side) const;
  // The last (+1) or first (-1) card of the record; when that card is the
  // selected one and divided cards are not allowed, the one next to it.
  GinCard* GetSideCard(int side, bool bAllowDividedCard) const;
  // Refreshes divided and puts the marker midway between the meld's edge
  // cards (only its x changes).
  void SetPosAndSize();
  // With a hand: its cards lose their group mark and look. Then the record is
  // emptied and the group forgets its hand.
  void Clear();
  void Back() override;
};
