/*
 * Binds a meld record to its cards and keeps a bar centred over them. A pop message brings the
 * record in and marks the cards; from then on the late update re-reads their sibling indices and
 * local positions, so a re-order in the hand needs no call to the group. The card pointers are not
 * owned here, and Clear drops them before the group returns to the pool.
 */
#include "games/gin/GinCardGroup.h"

#include "games/gin/GinCard.h"
#include "games/gin/GinMyHand.h"
#include "platform/ui/Camera.h"

using Gin::GinUtil;

void GinCardGroup::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<Gin::GroupInfo>()) OnPop(v.as<Gin::GroupInfo>());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

void GinCardGroup::LateUpdate() {
  // This comes first because the bar's size below uses the width computed here.
  if (!bOnResult) SetPosAndSize();
  if (platform::SpriteRenderer* bar = marker.get()) {
    const bool meld = info.type == Gin::E_GROUP::RUNS || info.type == Gin::E_GROUP::SETS;
    // The result takes the cards away: no bar is left over an empty place.
    const bool shown = meld && !bOnResult && !info.cards.empty();
    if (bar->gameObject()->activeSelf() != shown) bar->gameObject()->SetActive(shown);
    // The span runs between the positions of the two edge cards, so one card width is added: a
    // span of 20 gives a bar of 26.5, a single card 6.5.
    if (shown) bar->size = {width + markerCardWidth, bar->size.y};
  }
}

void GinCardGroup::SetGroup(const Gin::GroupInfo& groupData) {
  info = groupData;
  gameObject()->SetName("CardGroup_" + std::string(Gin::NameOf(info.type)) + "_" + std::to_string(info.groupNum));
  // A group of type NONE stops here, so its cards get neither the mark nor a look from it.
  if (info.type == Gin::E_GROUP::NONE) return;
  for (GinCard* card : info.cards) {
    card->grouped = true;
    card->SetGroupCard(info.type);
  }
}

GinCard* GinCardGroup::GetIndexSideCard(int side) const {
  GinCard* best = nullptr;
  int bestPos = 0;
  for (GinCard* card : info.cards) {
    const int pos = GinUtil::GetSiblingIndex(card);
    if (best == nullptr || (side < 0 ? pos < bestPos : pos > bestPos)) {
      best = card;
      bestPos = pos;
    }
  }
  return best;
}

GinCard* GinCardGroup::GetSideCard(int side, bool bAllowDividedCard) const {
  const std::size_t n = info.cards.size();
  if (n == 0 || (side != 1 && side != -1)) return nullptr;
  GinCard* card = side == 1 ? info.cards[n - 1] : info.cards[0];
  // A lone card has no neighbour to fall back on, so it is returned even when selected.
  if (card->selected && !bAllowDividedCard && n > 1) card = side == 1 ? info.cards[n - 2] : info.cards[1];
  return card;
}

void GinCardGroup::SetPosAndSize() {
  const int count = static_cast<int>(info.cards.size());
  if (count == 0) {
    divided = false;
    width = 0;
    return;
  }
  GinCard* lowest = GetIndexSideCard(-1);
  GinCard* highest = GetIndexSideCard(1);
  // Cards side by side span count - 1 places: three cards at 2, 3 and 4 give 2, not divided; at 2,
  // 3 and 5 they give 3, divided.
  divided = GinUtil::GetSiblingIndex(highest) - GinUtil::GetSiblingIndex(lowest) > count - 1;
  width = highest->transform()->localPosition().x - lowest->transform()->localPosition().x;

  GinCard* l = GetSideCard(-1, true);
  GinCard* r = GetSideCard(1, true);
  const int posL = GinUtil::GetSiblingIndex(l);
  const int posR = GinUtil::GetSiblingIndex(r);
  // The edges here follow the order of the record, not of the hand. The count > 1 test keeps the
  // indices 1 and count - 2 used below inside the record.
  if (posR - posL > count - 1 && hand != nullptr && count > 1) {
    const int sel = hand->selectedCardIndex;
    GinCard* selected = hand->selectedCard;
    const bool dragged = sel != -1 && selected != nullptr && selected->dragging;
    // An edge card next to a card of another group has been pulled out of the meld.
    auto otherGroupAt = [&](int pos) {
      if (pos == sel || pos < 0 || pos >= static_cast<int>(hand->cardList.size())) return false;
      return hand->GetGroupInfoOfCard(hand->cardList[static_cast<std::size_t>(pos)]).groupNum != info.groupNum;
    };
    const bool leftOut = (dragged && selected == l) || (sel != -1 && l->transform()->localPosition().y != 0) ||
                         otherGroupAt(posL + 1);
    const bool rightOut = (dragged && selected != l && selected == r) ||
                          (sel != -1 && r->transform()->localPosition().y != 0) || otherGroupAt(posR - 1);
    if (leftOut) l = info.cards[1];
    if (rightOut) r = info.cards[static_cast<std::size_t>(count - 2)];
  }
  const float lx = l->transform()->localPosition().x;
  const float rx = r->transform()->localPosition().x;
  platform::Vector3 at = transform()->localPosition();
  at.x = lx + (rx - lx) * 0.5f;
  transform()->SetLocalPosition(at);
}

void GinCardGroup::Clear() {
  // The loop needs the record, so it runs before the record is emptied; without a hand the cards
  // keep their look.
  if (hand != nullptr) {
    for (GinCard* card : info.cards) {
      card->grouped = false;
      card->SetGroupCard(Gin::E_GROUP::NONE);
    }
  }
  hand = nullptr;
  info = Gin::GroupInfo{};
  divided = false;
  bOnResult = false;
  width = 0;
}

void GinCardGroup::Back() {
  Clear();
  ResourcePool::Push(this);
}
