/*
 * Runs the local player's hand in a gin game: it lays the cards out in a row, lifts, drags,
 * discards and reorders them, keeps the melds marked on them, and tests whether the hand can go
 * gin. The order of cardList is the hand order and is kept in step with the sibling index of each
 * card, which much of the code reads back as the card's slot. A selection lifts a card, the
 * per-frame drag check swaps it with neighbours it passes, and letting go either sends a discard
 * request or puts it back in its slot. Melds live in groupList and are created and broken up here,
 * with server lists reconciled against it. Motions run as coroutines timed by named lists, which
 * are cleared before a new motion takes over.
 */
#include "games/gin/GinMyHand.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "games/gin/GinBoard.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinDiscardList.h"
#include "games/gin/GinSendPk.h"
#include "games/gin/GinTable.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"
#include "table/GameStepHandler.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

using Gin::E_GROUP;
using Gin::GinUtil;
using Gin::GroupInfo;

namespace {

// Compares pointers, so a different object with the same suit and number does not count as held.
bool Holds(const std::vector<GinCard*>& cards, const GinCard* card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

GroupInfo MakeCandidate(std::vector<GinCard*> cards, E_GROUP type) {
  GroupInfo info;
  info.cards = std::move(cards);
  info.type = type;
  return info;
}

}  // namespace

using Gin::E_CARD_SIZE;
using Gin::E_GAMESTEP;
using platform::Vector3;

namespace {

// The timing lists of the hand: card moves, meld tints, and lifts.
constexpr const char* kCard = "Card";
constexpr const char* kCardEff = "CardEff";
constexpr const char* kCardSelect = "CardSelect";
// The room step after which the arranging is over and no discard is taken.
constexpr int kLastDropStep = 24;

}  // namespace

void GinMyHand::Awake() {
  // An id set beforehand is kept; the default fills in only an empty one.
  if (id.empty()) id = kId;
  RegisterMessage("Clear", [this] { Clear(); });
}

void GinMyHand::Start() {
  ResourceItemBase::Start();
  // One pulse serves the whole hand: it writes cardEffectFactor, which each tinted card reads
  // every frame, so the tints fade in step.
  StartCoroutine(CardEffectAlphaFactorRoutine());
}

void GinMyHand::Update() {
  // Counts the seconds since the last sort request; OnSortBtnClick compares it with
  // sortRequestDelay.
  sortRequestTime += platform::Time::deltaTime();
  DragReorder();
}

// Resets the hand's own bookkeeping between rounds. The card and group pointers are just dropped
// here, without a call on the objects behind them, and request numbering starts again at 1.
void GinMyHand::Clear() {
  myCurStep = E_GAMESTEP::IS_STOP;
  bCardMod = false;
  bFinished = false;
  groupReqNum = 1;
  cardList.clear();
  groupList.clear();
  selectedCard = nullptr;
  leftNearCard = rightNearCard = nullptr;
  tempDropCard = nullptr;
  selectedCardIndex = dragStartedCardIndex = -1;
  SetDeadWoodPoint(0);
}

// Answers null outside the hand, which lets callers ask for the slot before the first card or
// after the last without checking bounds themselves.
GinCard* GinMyHand::CardAt(int index) const {
  if (index < 0 || index >= static_cast<int>(cardList.size())) return nullptr;
  return cardList[static_cast<std::size_t>(index)];
}

// ---- Layout ---------------------------------------------------------------------

Vector3 GinMyHand::GetCardPos(int index) const { return GetCardPos(index, static_cast<int>(cardList.size())); }

// Spreads the slots evenly between the left and right ends; d is the number of gaps. Ten cards
// have 9 gaps and eleven have 10, while other counts use the ten-card spacing and so keep to the
// left. With ends at -45 and 45, slot 3 lies at -15 in a ten-card hand and at -18 in an
// eleven-card one.
Vector3 GinMyHand::GetCardPos(int index, int cardCount) const {
  const int d = cardCount == 10 || cardCount == 11 ? cardCount - 1 : 9;
  return {leftCardXPos + (rightCardXPos - leftCardXPos) / static_cast<float>(d) * static_cast<float>(index), 0, 0};
}

platform::Coroutine GinMyHand::AlignCards(bool for10Cards, int exceptCardIdx, TimeContainer::Stack tcStack) {
  return StartCoroutine(AlignRoutine(for10Cards, exceptCardIdx, std::move(tcStack)));
}

// Slides the cards to their slots, then snaps them there. The card at exceptCardIdx gets no
// motion, because its caller moves it, but it is included in the final snap.
platform::Routine GinMyHand::AlignRoutine(bool for10Cards, int exceptCardIdx, TimeContainer::Stack tcStack) {
  TimeContainer::Clear(kCardEff, false);
  const int count = static_cast<int>(cardList.size());
  // Eleven cards always get eleven slots. A smaller hand gets ten when for10Cards is set, and
  // otherwise eleven, which leaves room for a card to come.
  const int slots = for10Cards && count != 11 ? 10 : 11;
  // Two timers per moving card, one for the scale and one for the move, matching the two Pop calls
  // in the loop. Ten cards with one excepted need 18.
  if (!tcStack) tcStack = TimeContainer::Stack(2 * (exceptCardIdx != -1 ? count - 1 : count), cardAlignTime, kCard);
  platform::Coroutine last;
  const std::vector<GinCard*> cards = cardList;
  for (int i = 0; i < count; ++i) {
    if (i == exceptCardIdx) continue;
    GinCard* card = cards[static_cast<std::size_t>(i)];
    card->SetHandCardSortingOrderByIndex();
    card->ScaleRoutine(E_CARD_SIZE::HAND, tcStack.Pop());
    last = card->CardMove(GetCardPos(i, slots), tcStack.Pop(), false);
  }
  // Waits on the last started move alone. If there is none running, one frame still passes before
  // the snap below.
  if (last.running()) {
    co_await last;
  } else {
    co_await platform::NextFrame{};
  }
  // Reads cardList afresh, since order and size may have changed during the wait; the final
  // positions follow the hand as it is now.
  for (std::size_t i = 0; i < cardList.size(); ++i) {
    GinCard* card = cardList[i];
    card->SetHandCardSortingOrderByIndex();
    card->transform()->SetLocalPosition(GetCardPos(static_cast<int>(i)));
  }
}

// Slides one card to a slot. With bInstantIdxChange the list order changes before the motion, so
// other code sees the new order at once; without it the order changes on arrival. bNearCard makes
// the card end raised and enlarged, as a neighbour of the selected card.
platform::Routine GinMyHand::MoveCardToIndex(GinCard* card, int index, bool bInstantIdxChange, TimeContainer tc,
                                             bool bNearCard) {
  if (card == nullptr) co_return;
  // Must be read before the index changes below, after which the sibling index would already be
  // the target.
  const bool toRight = GinUtil::GetSiblingIndex(card) < index;
  if (!tc) tc = TimeContainer(kCard, cardAlignTime, false);
  // A card moving right passes under its neighbours.
  if (toRight && card->spr) card->SetSortingOrder(-2, card->spr->sortingLayerName);
  // A card going left takes its new drawing order now. One going right keeps the low order set
  // above until it has arrived.
  if (bInstantIdxChange) SetCardIndexAndOrder(card, index, !toRight);
  card->SetShadowSprite(true);
  Vector3 target = GetCardPos(index);
  if (bNearCard) {
    target.y = nearCardSelectYPos;
    card->CardScale(nearCardSelectScale, TimeContainer(kCardSelect, cardSelectTime, false));
  }
  co_await card->CardMove(target, std::move(tc), true);
  // A later move of the card has taken over: it places the card itself.
  if (!(card->prevToPos == target)) co_return;
  if (toRight) card->SetHandCardSortingOrderByIndex();
  if (!bInstantIdxChange) SetCardIndexAndOrder(card, index, true);
  card->transform()->SetLocalPosition(target);
}

// Moves a card within the hand and keeps list and sibling index equal. The index counts after the
// card has been taken out: in A B C D, moving A to 2 gives B C A D. Values out of range are
// clamped, so 10 means the last place in any hand of up to eleven, and a card the hand does not
// hold is ignored.
void GinMyHand::SetCardIndexAndOrder(GinCard* card, int idx, bool setSortingOrder) {
  const auto at = std::find(cardList.begin(), cardList.end(), card);
  if (at == cardList.end()) return;
  cardList.erase(at);
  idx = std::clamp(idx, 0, static_cast<int>(cardList.size()));
  cardList.insert(cardList.begin() + idx, card);
  card->transform()->SetSiblingIndex(idx);
  if (setSortingOrder) card->SetHandCardSortingOrderByIndex();
}

void GinMyHand::SetSortingOrder() {
  for (GinCard* card : cardList) card->SetHandCardSortingOrderByIndex();
}

// Finds the slot for a card from where it is lying: the index of the first card further right, or
// the last index if there is none. With cards at -45, -35 and -25, a card at -30 gets 2. This
// relies on the hand lying in list order from left to right.
int GinMyHand::GetCardIndexByLocalPosition(const GinCard* card) const {
  const float x = card->transform()->localPosition().x;
  for (std::size_t i = 0; i < cardList.size(); ++i)
    if (cardList[i]->transform()->localPosition().x > x) return static_cast<int>(i);
  return static_cast<int>(cardList.size()) - 1;
}

// The same search in world coordinates, for a card whose parent may differ from the hand's. When
// nothing lies further right the answer is 10, whatever the hand size.
int GinMyHand::GetCardIndexByPosition(const GinCard* card) const {
  const float x = card->transform()->position().x;
  for (std::size_t i = 0; i < cardList.size(); ++i)
    if (cardList[i]->transform()->position().x > x) return static_cast<int>(i);
  return 10;
}

// ---- Selection and drag ---------------------------------------------------------------

platform::Coroutine GinMyHand::SelectCard(GinCard* card) {
  if (card == nullptr) return {};
  return StartCoroutine(SelectRoutine(card));
}

platform::Coroutine GinMyHand::SelectCard(int index) { return SelectCard(CardAt(index)); }

// Settles the previous selection first, then lifts the new card and its two neighbours.
// UnselectCard must come before the fields are set, because it works on the old selectedCard and
// resets the indices at its end.
platform::Routine GinMyHand::SelectRoutine(GinCard* card) {
  TimeContainer::Clear(kCard, false);
  TimeContainer::Clear(kCardEff, false);
  UnselectCard(false, card);
  // Made after the clears above and after UnselectCard, which may clear the "Card" list once more;
  // a timer made earlier would be cleared along with the old motions.
  TimeContainer lift(kCard, cardSelectTime, false);
  // A card that is switched off for input or still sliding is not selected, though the previous
  // selection has been given up by this point.
  if (!card->ColliderEnabled() || card->moving) co_return;
  const int pos = GinUtil::GetSiblingIndex(card);
  // Both indices start equal. DragReorder moves selectedCardIndex along while dragStartedCardIndex
  // stays, and the difference tells whether the card has left its first slot.
  dragStartedCardIndex = selectedCardIndex = pos;
  TimeContainer::Clear(kCardSelect, false);
  if (GinCard* left = CardAt(pos - 1)) NearCardSelectScaleChange(left, -1, card);
  if (GinCard* right = CardAt(pos + 1)) NearCardSelectScaleChange(right, 1, card);
  selectedCard = card;
  card->CardScale(cardSelectScale, TimeContainer(kCardSelect, cardSelectTime, false));
  const Vector3 slot = GetCardPos(pos);
  co_await card->CardMove({slot.x, cardSelectHeight, slot.z}, std::move(lift), false);
  // Checked after the lift, so a step that changed during the motion is taken into account. The
  // guide hook is optional and is tested before the call.
  if (myCurStep == E_GAMESTEP::IS_TURN_DROP_CARD) {
    if (board != nullptr) board->SetMyTurnDropSpine(1);
    if (GinHandLinks::SetDropTurnGuide) GinHandLinks::SetDropTurnGuide(1);
  }
}

// Cuts the lift short by putting the card at its full height at once; null stands for the selected
// card. Nothing happens if the selection is gone or the card is no longer in the slot recorded for
// it.
void GinMyHand::EndSelectCard(GinCard* card) {
  if (card == nullptr) card = selectedCard;
  if (card == nullptr || selectedCardIndex < 0 || selectedCardIndex >= static_cast<int>(cardList.size())) return;
  if (GinUtil::GetSiblingIndex(card) != selectedCardIndex) return;
  TimeContainer::Clear(kCard, false);
  TimeContainer::Clear(kCardEff, false);
  Vector3 p = card->transform()->localPosition();
  p.y = cardSelectHeight;
  card->transform()->SetLocalPosition(p);
}

// Ends the current selection, either as a discard request or by returning the card to its slot.
// curSelectCard is the card about to be selected, or null; if it is already the selected one,
// nothing changes. The selection fields are reset at the very end because the drop height and the
// slot are worked out from them.
void GinMyHand::UnselectCard(bool bDragReleased, GinCard* curSelectCard) {
  if (selectedCard == curSelectCard) return;
  GinCard* card = selectedCard;
  if (card != nullptr) {
    // A move still running would go on overwriting the position set below. The stopped routine
    // cannot lower its moving flag any more, so that is done by hand; SelectRoutine refuses a card
    // whose flag is up.
    if (card->moveRoutine.running()) card->StopCoroutine(card->moveRoutine);
    card->moving = false;
  }
  if (board != nullptr) board->SetMyTurnDropSpine(0);
  // The old neighbours go down, except the card being selected next, which is about to get a lift
  // of its own.
  ClearNearCardSelect(curSelectCard);
  if (card != nullptr) {
    selectedCardIndex = GinUtil::GetSiblingIndex(card);
    // A discard needs three things: the card is high enough, the room step has not passed
    // kLastDropStep, and it is this player's turn to drop. If one fails, the card goes back to the
    // hand.
    if (card->transform()->localPosition().y >= GetCardDragDropYPos() &&
        GameStepHandler::CurrentStep() <= kLastDropStep && myCurStep == E_GAMESTEP::IS_TURN_DROP_CARD) {
      // The discard: the card stays where it was let go until the server takes it.
      tempDropCard = card;
      Gin::Gin_SendPK::ReqDropCard(card);
    } else {
      if (myCurStep == E_GAMESTEP::IS_TURN_DROP_CARD && GinHandLinks::ClearGuide) GinHandLinks::ClearGuide();
      // After a drag release the other motions are left running, since cards passed during the
      // drag may still be sliding to their new slots.
      if (!bDragReleased) {
        TimeContainer::Clear(kCard, false);
        TimeContainer::Clear(kCardEff, false);
      }
      // Saved here because the flag is lowered before the last step of this branch needs it.
      const bool wasDragging = card->dragging;
      card->ClearDrag();
      card->dragging = false;
      card->SetScale(E_CARD_SIZE::HAND);
      card->transform()->SetLocalEulerAngles({0, 0, 0});
      card->transform()->SetLocalPosition(GetCardPos(selectedCardIndex));
      card->SetShadowSprite(true);
      // Group handling follows a drag, not a plain change of selection. The argument is true once
      // the room step is past kLastDropStep.
      if (bDragReleased || wasDragging) card->GroupActionOnPointerUp(GameStepHandler::CurrentStep() > kLastDropStep);
    }
    card->selected = false;
    card->pointerEnabled = false;
  }
  dragStartedCardIndex = selectedCardIndex = -1;
  selectedCard = nullptr;
  for (GinCard* c : cardList) c->selected = false;
}

// Forgets the selection without moving a card or sending anything, unlike UnselectCard. AddCard
// uses it just before realigning the hand, which puts the raised cards back down.
void GinMyHand::ClearCardSelect() {
  dragStartedCardIndex = selectedCardIndex = -1;
  if (selectedCard != nullptr) {
    selectedCard->selected = false;
    selectedCard->pointerEnabled = false;
  }
  selectedCard = nullptr;
  leftNearCard = rightNearCard = nullptr;
}

void GinMyHand::LowerNearCard(GinCard* card) {
  const int pos = GinUtil::GetSiblingIndex(card);
  card->ScaleRoutine(E_CARD_SIZE::HAND, TimeContainer(kCardSelect, cardSelectTime, false));
  card->CardMove(GetCardPos(pos), TimeContainer(kCardSelect, cardSelectTime, false), false);
}

void GinMyHand::LiftNearCard(GinCard* card) {
  const Vector3 slot = GetCardPos(GinUtil::GetSiblingIndex(card));
  card->CardScale(nearCardSelectScale, TimeContainer(kCardSelect, cardSelectTime, false));
  card->CardMove({slot.x, nearCardSelectYPos, slot.z}, TimeContainer(kCardSelect, cardSelectTime, false), false);
}

// Records a new neighbour on one side, negative for left, and lifts it. The one recorded before is
// lowered unless it is the same card or the selected card itself, whose height is governed by the
// selection.
void GinMyHand::NearCardSelectScaleChange(GinCard* card, int side, GinCard* curSelectCard) {
  GinCard*& near = side < 0 ? leftNearCard : rightNearCard;
  if (near != nullptr && near != card && near != curSelectCard) LowerNearCard(near);
  near = card;
  if (card != nullptr) LiftNearCard(card);
}

// The record is emptied even when the card is spared from lowering.
void GinMyHand::ClearPrevNearCard(int side, GinCard* curSelectCard) {
  GinCard*& near = side < 0 ? leftNearCard : rightNearCard;
  if (near != nullptr && near != curSelectCard) LowerNearCard(near);
  near = nullptr;
}

void GinMyHand::ClearNearCardSelect(GinCard* curSelectCard) {
  ClearPrevNearCard(-1, curSelectCard);
  ClearPrevNearCard(1, curSelectCard);
}

void GinMyHand::EnableColliders(bool b) {
  // Input can be switched off at any time, but switching it on is refused during automatic play
  // and after the hand has finished.
  if (b && (GinUtil::IsAuto() || bFinished)) return;
  for (GinCard* card : cardList) card->EnableCollider(b);
}

// The height at which letting go means a discard. Once the card has changed slots the higher limit
// applies, so a sideways reorder is less easily taken for a discard: with the values in Build, 14
// in the first slot and 20 elsewhere.
float GinMyHand::GetCardDragDropYPos() const {
  if (selectedCard != nullptr && GinUtil::GetSiblingIndex(selectedCard) != dragStartedCardIndex)
    return cardMoveDragDropYPos;
  return cardDragDropYPos;
}

// Runs each frame and swaps the dragged card with at most one neighbour, so a fast drag across
// several cards is worked off over several frames.
void GinMyHand::DragReorder() {
  GinCard* dragged = selectedCard;
  if (dragged == nullptr || !dragged->dragging) return;
  const int s = selectedCardIndex;
  // The recorded slot must still hold the dragged card; if the hand was rearranged meanwhile, no
  // swap is made.
  if (CardAt(s) != dragged) return;
  const float x = dragged->transform()->localPosition().x;
  GinCard* left = CardAt(s - 1);
  GinCard* right = CardAt(s + 1);
  // A neighbour counts as passed slightly before the two are level. With a distance of 3 and a
  // left neighbour at -15, the swap comes once the dragged card is left of -12. A neighbour that
  // is still sliding is ignored, which keeps a swap from being undone in the next frame.
  const bool passLeft = left != nullptr && !left->moving && left->transform()->localPosition().x > x - cardPosChangeDis;
  const bool passRight =
      right != nullptr && !right->moving && right->transform()->localPosition().x < x + cardPosChangeDis;
  if (!passLeft && !passRight) return;
  GinCard* passed = passRight ? right : left;
  const int t = passRight ? s + 1 : s - 1;

  TimeContainer::Clear(kCardEff, false);
  TimeContainer::Clear(kCardSelect, false);
  // List and sibling index change together here for the dragged card, and the passed card is given
  // slot s below with an instant index change.
  std::swap(cardList[static_cast<std::size_t>(s)], cardList[static_cast<std::size_t>(t)]);
  dragged->transform()->SetSiblingIndex(t);
  // Within discard height the dragged card keeps the drawing order it has; lower down it is sorted
  // in among the hand by its new slot.
  const bool below = dragged->transform()->localPosition().y < GetCardDragDropYPos();
  if (below) dragged->SetHandCardSortingOrderByIndex();
  passed->StartCoroutine(MoveCardToIndex(passed, s, true, {}, true));
  selectedCardIndex = t;
  dragged->SetShadowSprite(true);
  passed->SetShadowSprite(true);
  // The dragged card's group has changed shape, so its frame is worked out again.
  if (GinCardGroup* group = GetGroupOfCard(dragged)) group->SetPosAndSize();
  if (below) PlayJokboGroupableEffectOnHighestGroupContainsSelectedCard();

  // The passed card is now the neighbour behind the motion; the next card
  // ahead is lifted, and the one left behind is lowered.
  const int side = t > s ? 1 : -1;
  // For a move from slot 4 to 5, the card in slot 3 is lowered, the passed card, now in 4, becomes
  // the left neighbour, and the card in 6 is lifted as the right one.
  ClearPrevNearCard(-side, dragged);
  (side < 0 ? rightNearCard : leftNearCard) = passed;
  GinCard* ahead = CardAt(t + side);
  GinCard*& aheadNear = side < 0 ? leftNearCard : rightNearCard;
  aheadNear = ahead;
  if (ahead != nullptr) LiftNearCard(ahead);
}

// ---- Cards in and out -------------------------------------------------------------------

platform::Coroutine GinMyHand::DivideOpenCards(TimeContainer::Stack tcStackOpen, TimeContainer::Stack tcStackDelay) {
  return StartCoroutine(DivideOpenCardsRoutine(std::move(tcStackOpen), std::move(tcStackDelay)));
}

// Opens the cards one after another from right to left, with a delay after each start, so
// tcStackDelay must hold a timer for every card. The loop runs over a copy because cardList may
// change during the waits.
platform::Routine GinMyHand::DivideOpenCardsRoutine(TimeContainer::Stack tcStackOpen,
                                                    TimeContainer::Stack tcStackDelay) {
  const std::vector<GinCard*> cards = cardList;
  platform::Coroutine first;
  for (int i = static_cast<int>(cards.size()) - 1; i >= 0; --i) {
    first = cards[static_cast<std::size_t>(i)]->MoveOpen(tcStackOpen);
    co_await CC::Wait(this, tcStackDelay.Pop());
  }
  // After the loop this holds the leftmost card's motion, the last one started.
  if (first.running()) co_await first;
}

// Brings a card into the hand, turns it open if needed, and then restores input and the points.
// The other cards close up at the same time, since AlignCards is started without being awaited.
platform::Routine GinMyHand::AddCard(GinCard* card, st43_SCORE score, bool bDragRec, TimeContainer::Stack tcStack,
                                     TimeContainer::Stack tcStackOpen) {
  if (card == nullptr) co_return;
  card->hand = this;
  // Index 10 is the eleventh and last slot, used unless the player dragged the card in himself.
  int target = 10;
  const float xAngle = card->transform()->localEulerAngles().x;
  // A card dragged in and lying flat is placed where it was dropped. The two bounds accept a tilt
  // of up to one degree either way, because a small negative angle reads as nearly 360.
  if (bDragRec && (xAngle <= 1.0f || xAngle >= 359.0f)) {
    target = GetCardIndexByLocalPosition(card);
    SetCardIndexAndOrder(card, target, false);
  }
  ClearCardSelect();
  AlignCards(false, target, tcStack);
  bAddingCard = true;
  card->ScaleRoutine(E_CARD_SIZE::HAND, tcStack.Pop(), cardReceiveCurve);
  co_await card->CardMove(GetCardPos(target), tcStack.Pop(), false, cardReceiveCurve);
  if (target == 0)
    if (GinCard* next = CardAt(1)) next->SetShadowSprite(true);
  card->SetHandCardSortingOrderByIndex();
  // Still face down (y at 180): turned open in place.
  if (std::fabs(card->transform()->localEulerAngles().y - 180.0f) < 1e-3f)
    co_await card->RotationLocalOpen(tcStackOpen);
  card->transform()->SetLocalEulerAngles({0, 0, 0});
  card->SetShadowSprite(true);
  bAddingCard = false;
  // The card may have been switched off during the waits; input and points are then left as they
  // are.
  if (card->gameObject()->activeInHierarchy()) {
    EnableColliders(true);
    SetDeadWoodPoint(score.nSCORE);
  }
}

GinCard* GinMyHand::GetCardByIdx(int idx) const {
  for (GinCard* card : cardList)
    if (card->info.nIDX == idx) return card;
  return nullptr;
}

// ---- Groups -------------------------------------------------------------------------------

GinCardGroup* GinMyHand::MakeGroup(const GroupInfo& groupInfo) {
  GinCardGroup* group = GinUtil::GetCardGroup(&groupInfo);
  group->hand = this;
  group->transform()->SetParent(cardGroupTrans.get(), false);
  group->transform()->SetLocalPosition({0, groupYPos, 0});
  group->SetPosAndSize();
  groupList.push_back(group);
  return group;
}

// Builds a group from the server's description. Cards the hand does not hold are logged and left
// out, and the group is made from the rest; null comes back for type 0 or when no card is found.
GinCardGroup* GinMyHand::MakeGroup(const st43_GROUP& gInfo) {
  if (gInfo.nTYPE == 0) return nullptr;
  GroupInfo info;
  info.groupNum = gInfo.nGROUP_NO;
  info.type = static_cast<E_GROUP>(gInfo.nTYPE);
  for (const stCARD& c : gInfo.lCARDS) {
    if (GinCard* card = GetCardByIdx(c.nIDX)) {
      info.cards.push_back(card);
    } else {
      platform::Log::Warning("GinMyHand: group " + std::to_string(gInfo.nGROUP_NO) + " names card idx " +
                             std::to_string(c.nIDX) + ", which the hand does not hold");
    }
  }
  if (info.cards.empty()) return nullptr;
  return MakeGroup(info);
}

// Groups a stretch of neighbouring slots. Slots past the end are skipped: index 8 with count 4 in
// a ten-card hand takes cards 8 and 9.
GinCardGroup* GinMyHand::MakeGroup(E_GROUP type, int idx, int count) {
  GroupInfo info;
  info.groupNum = static_cast<int>(groupList.size());
  info.type = type;
  for (int i = idx; i < idx + count; ++i)
    if (GinCard* card = CardAt(i)) info.cards.push_back(card);
  return MakeGroup(info);
}

void GinMyHand::DisbandGroup(GinCardGroup* group) {
  const auto at = std::find(groupList.begin(), groupList.end(), group);
  if (at == groupList.end()) return;
  // Taken off the list before Back runs, so a lookup made from there no longer finds the group.
  groupList.erase(at);
  group->Back();
}

void GinMyHand::DisbandGroupContainsCard(GinCard* card) {
  if (GinCardGroup* group = GetGroupOfCard(card)) DisbandGroup(group);
}

// Several cards of one group may be named: the first breaks it up and the others then find no
// group.
void GinMyHand::DisbandGroupContainsCardInfos(const std::vector<stCARD>& cards) {
  for (const stCARD& c : cards)
    if (GinCard* card = GetCardByIdx(c.nIDX)) DisbandGroupContainsCard(card);
}

GinCardGroup* GinMyHand::GetGroupOfCard(const GinCard* card) const {
  if (card == nullptr) return nullptr;
  return GetGroupContainsCard(card);
}

GroupInfo GinMyHand::GetGroupInfoOfCard(const GinCard* card) const {
  if (GinCardGroup* group = GetGroupOfCard(card)) return group->info;
  return {};
}

// Finds the group made of exactly these cards in whatever order: equal size plus every group card
// being named amounts to a match as long as no card is named twice.
GinCardGroup* GinMyHand::GetGroupOfCardInfos(const std::vector<stCARD>& cards) const {
  for (GinCardGroup* group : groupList) {
    if (group->info.cards.size() != cards.size()) continue;
    if (std::all_of(group->info.cards.begin(), group->info.cards.end(),
                    [&](const GinCard* c) { return GinUtil::ContainsCard(cards, c->info); }))
      return group;
  }
  return nullptr;
}

// Tells which group covers a slot, allowing for a member that is being dragged away. The index -1
// and slots outside the groups give an empty info.
GroupInfo GinMyHand::GetGroupInfoOfCardByIndex(int idx) const {
  if (idx == -1) return {};
  for (GinCardGroup* group : groupList) {
    const std::vector<GinCard*>& cards = group->info.cards;
    if (cards.empty()) continue;
    const int count = static_cast<int>(cards.size());
    int first = GinUtil::GetSiblingIndex(cards.front());
    int last = GinUtil::GetSiblingIndex(cards.back());
    // A group holding the selected card is passed over once it is pulled apart. Three cards in
    // slots 2, 3 and 6 span 4 steps where a closed group spans 2.
    if (selectedCard != nullptr && Holds(cards, selectedCard) && last - first > count - 1) continue;
    // The index of a dragged end card is not used; that end is reckoned from the opposite one and
    // reaches one slot further. With three cards, the first dragged and the last in slot 4, slots
    // 1 to 4 count.
    const int start = cards.front()->dragging ? last - count : first;
    const int end = cards.back()->dragging ? first + count : last;
    if (idx >= start && idx <= end) return group->info;
  }
  return {};
}

// Brings the local groups in line with the server's. Groups that already match are kept and just
// renumbered, others are rebuilt, and cards the server lists as ungrouped are gathered and
// released at the end.
void GinMyHand::ApplyServerGroups(const std::vector<st43_GROUP>& lGROUPS, const st43_SCORE& score) {
  std::vector<stCARD> loose;
  for (const st43_GROUP& g : lGROUPS) {
    if (g.nTYPE == static_cast<int>(E_GROUP::NONE)) {
      loose.insert(loose.end(), g.lCARDS.begin(), g.lCARDS.end());
      continue;
    }
    if (GinCardGroup* same = GetGroupOfCardInfos(g.lCARDS)) {
      same->info.groupNum = g.nGROUP_NO;
    } else {
      // The cards must leave their old groups before the new one is made, or a card would belong
      // to two groups at once.
      DisbandGroupContainsCardInfos(g.lCARDS);
      MakeGroup(g);
    }
  }
  DisbandGroupContainsCardInfos(loose);
  SetDeadWoodPoint(score.nSCORE);
}

// ---- Buttons, effects and display ---------------------------------------------------------

void GinMyHand::SetSortBtn(int state) {
  bSortBtnEnabled = state == 1;
  UGUIUtil::SetState(sortBtn.get(), state == 0 || GinUtil::IsAuto() ? 2 : state);
}

void GinMyHand::OnSortBtnClick() {
  // Clicks that come too soon after the last request are dropped without a sound or a message.
  if (sortRequestTime <= sortRequestDelay) return;
  table::PlayEffect("E_CLICK", 1.0f);
  sortRequestTime = 0;
  Gin::Gin_SendPK::ReqAutoGroup(groupReqNum);
  ++groupReqNum;
}

// Sends the final arrangement: the groups first, then one untyped entry with the cards not marked
// as grouped. That entry is left out when every card is in a group.
void GinMyHand::OnDoneBtnClicked() {
  std::vector<GroupInfo> list;
  for (GinCardGroup* group : groupList) list.push_back(group->info);
  GroupInfo loose;
  for (GinCard* card : cardList)
    if (!card->grouped) loose.cards.push_back(card);
  if (!loose.cards.empty()) list.push_back(std::move(loose));
  Gin::Gin_SendPK::ReqModEnd(list);
}

// The object stays active for "off" as well, so that the closing animation can be seen. Neither
// animation loops.
void GinMyHand::SetMyTurnEff(bool b) {
  if (platform::SkeletonAnimation* spine = myTurnEffSpine.get()) {
    spine->gameObject()->SetActive(true);
    spine->AnimationState().SetAnimation(0, b ? "on" : "off", false);
  }
}

void GinMyHand::PlayJokboGroupableEffectOnHighestGroupContainsSelectedCard() {
  // No hint while the card is still in the slot it was picked up from.
  if (selectedCard == nullptr || GinUtil::GetSiblingIndex(selectedCard) == dragStartedCardIndex) return;
  JokboGroupableEffect(GetHighestGroupContainsSelectedCard());
}

void GinMyHand::JokboGroupableEffect(const GroupInfo& groupInfo) {
  if (groupInfo.type == E_GROUP::NONE) return;
  const platform::Color color = groupInfo.type == E_GROUP::RUNS ? runsGroupableColor : setsGroupableColor;
  // A single timer is handed to each card of the group, so ending it ends the whole tint together.
  TimeContainer tc(kCardEff, 999.0f, false);
  for (GinCard* card : groupInfo.cards) card->StartCoroutine(CardGroupAvailableEffect(card, color, tc));
}

platform::Routine GinMyHand::CardGroupAvailableEffect(GinCard* card, platform::Color color, TimeContainer tc) {
  // Nothing advances the container: the tint lasts until "CardEff" is cleared.
  while (tc->t < 1) {
    // The colour comes from the kind of group and the alpha from the shared pulse.
    if (card->spr) card->spr->color = platform::Color(color.r, color.g, color.b, cardEffectFactor);
    co_await platform::NextFrame{};
  }
  if (card->spr) card->spr->color = platform::Color::white();
}

platform::Routine GinMyHand::CardEffectAlphaFactorRoutine() {
  constexpr float kSpeed = 0.3f;
  for (;;) {
    cardEffectFactor = 1;
    for (int dip = 0; dip < 2; ++dip) {
      while (cardEffectFactor > cardEffectAlpha) {
        co_await platform::NextFrame{};
        cardEffectFactor -= kSpeed * platform::Time::deltaTime();
      }
      // A frame step can overshoot, so the low point is set exactly before the rise begins.
      cardEffectFactor = cardEffectAlpha;
      while (cardEffectFactor < 1) {
        co_await platform::NextFrame{};
        cardEffectFactor += kSpeed * platform::Time::deltaTime();
      }
    }
    cardEffectFactor = 1;
    co_await platform::WaitForSeconds{0.2f};
  }
}

// Adds the card last in both the list and the sibling order, keeping the two equal. It does not
// place the card; a later alignment does.
void GinMyHand::AppendCard(GinCard* card) {
  card->hand = this;
  card->transform()->SetParent(cardTrans.get(), false);
  card->transform()->SetAsLastSibling();
  cardList.push_back(card);
}

// Expects cards of one suit in rising order of number and lists every run found in them. A gap or
// a repeated number starts a new chain. From 4 5 6 7 it gives 4-5-6 at the third card, then
// 4-5-6-7 and 5-6-7 at the fourth.
std::vector<GroupInfo> GinMyHand::GetRunsInSameTypeCards(const std::vector<GinCard*>& sameTypeCards) {
  std::vector<GroupInfo> runs;
  if (sameTypeCards.size() < 2) return runs;
  std::vector<GinCard*> chain{sameTypeCards.front()};
  for (std::size_t k = 1; k < sameTypeCards.size(); ++k) {
    GinCard* card = sameTypeCards[k];
    if (card->info.nNO == chain.back()->info.nNO + 1) {
      chain.push_back(card);
    } else {
      chain.assign(1, card);
    }
    const std::size_t n = chain.size();
    if (n < 3) continue;
    // The whole chain, then its shorter tails ending at the new card: every run
    // of three or more is listed once.
    runs.push_back(MakeCandidate(chain, E_GROUP::RUNS));
    for (std::size_t len = 3; len < n; ++len)
      runs.push_back(MakeCandidate({chain.end() - static_cast<std::ptrdiff_t>(len), chain.end()}, E_GROUP::RUNS));
  }
  return runs;
}

// Expects cards sorted by number, since equal numbers must stand side by side to form a chain.
std::vector<GroupInfo> GinMyHand::GetSets(const std::vector<GinCard*>& sortedCards) {
  std::vector<GroupInfo> sets;
  if (sortedCards.empty()) return sets;
  std::vector<GinCard*> chain{sortedCards.front()};
  for (std::size_t k = 1; k < sortedCards.size(); ++k) {
    GinCard* card = sortedCards[k];
    if (card->info.nNO == chain.back()->info.nNO) {
      chain.push_back(card);
    } else {
      chain.assign(1, card);
    }
    // The third equal card yields the set without the fourth, which is why the loop below leaves
    // out just the other three. Four of a kind thus gives five candidates.
    if (chain.size() == 3) {
      sets.push_back(MakeCandidate(chain, E_GROUP::SETS));
    } else if (chain.size() == 4) {
      // The three sets that leave out the first, the second and the third card,
      // then the four.
      for (std::size_t leave = 0; leave < 3; ++leave) {
        std::vector<GinCard*> three;
        for (std::size_t i = 0; i < 4; ++i)
          if (i != leave) three.push_back(chain[i]);
        sets.push_back(MakeCandidate(std::move(three), E_GROUP::SETS));
      }
      sets.push_back(MakeCandidate(chain, E_GROUP::SETS));
    }
  }
  return sets;
}

// Tests whether ten cards of the hand can be covered by melds that share no card, whatever groups
// the player has laid out. It lists all possible runs and sets, turns each into a bit mask, and
// looks for one, two or three that fit together.
bool GinMyHand::CheckGinAvailable() const {
  std::vector<GinCard*> sorted = cardList;
  if (sorted.empty()) return false;
  // Sorting a copy leaves the player's order alone. The suit lists are filled in this order too,
  // so they rise by number as GetRunsInSameTypeCards requires.
  GinUtil::SortByNum(sorted);

  std::array<std::vector<GinCard*>, 4> bySuit;
  for (GinCard* card : sorted)
    if (card->info.nTYPE >= 1 && card->info.nTYPE <= 4) bySuit[static_cast<std::size_t>(card->info.nTYPE - 1)].push_back(card);
  std::vector<GroupInfo> candidates;
  for (const auto& suit : bySuit) {
    std::vector<GroupInfo> runs = GetRunsInSameTypeCards(suit);
    candidates.insert(candidates.end(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
  }
  std::vector<GroupInfo> sets = GetSets(sorted);
  candidates.insert(candidates.end(), std::make_move_iterator(sets.begin()), std::make_move_iterator(sets.end()));

  // Each candidate as the set of sorted positions it covers; a hand larger than
  // the mask (never dealt) is answered false rather than misread.
  if (sorted.size() > 64) return false;
  // Both lists run parallel to candidates: entry i of each describes candidate i.
  std::vector<std::uint64_t> masks;
  std::vector<int> counts;
  masks.reserve(candidates.size());
  std::uint64_t covered = 0;
  for (const GroupInfo& candidate : candidates) {
    std::uint64_t mask = 0;
    for (GinCard* card : candidate.cards)
      mask |= std::uint64_t{1} << (std::find(sorted.begin(), sorted.end(), card) - sorted.begin());
    masks.push_back(mask);
    counts.push_back(static_cast<int>(candidate.cards.size()));
    covered |= mask;
  }
  // Cards that no candidate can use. An eleven-card hand may have one, the discard; with two, ten
  // melded cards are out of reach and the search is skipped.
  const int loose = static_cast<int>(sorted.size()) - std::popcount(covered);
  if (loose >= 2) return false;
  // A single run of ten or more is enough by itself.
  for (int count : counts)
    if (count > 9) return true;

  // One, two or three pairwise disjoint candidates covering ten cards.
  const std::size_t n = candidates.size();
  std::vector<std::size_t> rest;
  rest.reserve(n);
  // Three are enough to try, because four melds of at least three cards would need twelve. Keeping
  // just the candidates disjoint from the first in rest means the inner loops need to compare only
  // the second and third.
  for (std::size_t first = 0; first < n; ++first) {
    rest.clear();
    for (std::size_t j = 0; j < n; ++j)
      if ((masks[j] & masks[first]) == 0) rest.push_back(j);
    for (std::size_t second : rest) {
      const int two = counts[first] + counts[second];
      if (two >= 10) return true;
      // With melds of 3 and 4 the pair covers 7, so a third of at least 3 completes the ten.
      for (std::size_t third : rest)
        if ((masks[third] & masks[second]) == 0 && counts[third] >= 10 - two) return true;
    }
  }
  return false;
}

GinCardGroup* GinMyHand::GetGroupContainsCard(const GinCard* card) const {
  for (GinCardGroup* group : groupList)
    if (Holds(group->info.cards, card)) return group;
  return nullptr;
}

bool GinMyHand::CheckCardListContainsAllCardsOfGroup(const std::vector<GinCard*>& cards, const GinCardGroup* group) {
  return std::all_of(group->info.cards.begin(), group->info.cards.end(),
                     [&](const GinCard* card) { return Holds(cards, card); });
}

// True when no other card of the list has a higher slot, that is, when the card stands to the
// right of them all; callers use it in that sense. An empty list also gives true.
bool GinMyHand::CheckCardIsOnLeftOfGroupCards(const GinCard* card, const std::vector<GinCard*>& groupCardList) {
  const int pos = GinUtil::GetSiblingIndex(card);
  return std::none_of(groupCardList.begin(), groupCardList.end(), [&](const GinCard* other) {
    return other != card && GinUtil::GetSiblingIndex(other) > pos;
  });
}

bool GinMyHand::CheckGroupInfoContainsGroup(const GroupInfo& groupInfo) const {
  return std::any_of(groupInfo.cards.begin(), groupInfo.cards.end(),
                     [&](const GinCard* card) { return GetGroupContainsCard(card) != nullptr; });
}

// Decides whether a candidate meld may be formed around containCard given the groups already
// there. It can shorten cards by one at either end to spare another meld, so callers must check
// the size again afterwards.
bool GinMyHand::CheckGroupable(std::vector<GinCard*>& cards, bool includeGroupCard, GinCard* containCard,
                               E_GROUP type) {
  // In this mode a single grouped card rules the candidate out.
  if (!includeGroupCard)
    return std::none_of(cards.begin(), cards.end(), [](const GinCard* card) { return card->grouped; });

  GinCardGroup* containGroup = GetGroupContainsCard(containCard);

  // The other groups the candidate reaches into, in the order its cards meet them.
  std::vector<GinCardGroup*> collected;
  for (GinCard* card : cards) {
    // containCard is skipped, so its own group is collected only if another card of the candidate
    // belongs to it as well.
    if (card == containCard) continue;
    GinCardGroup* group = GetGroupContainsCard(card);
    if (group == nullptr || group->info.type == E_GROUP::NONE) continue;
    if (std::find(collected.begin(), collected.end(), group) != collected.end()) continue;
    group->SetPosAndSize();
    collected.push_back(group);
  }
  GinCardGroup* lastGroup = collected.empty() ? nullptr : collected.back();

  if (lastGroup != nullptr) {
    const std::vector<GinCard*>& groupCards = lastGroup->info.cards;
    const bool covers = CheckCardListContainsAllCardsOfGroup(cards, lastGroup);
    if (covers && cards.size() == groupCards.size()) return false;  // the very group again
    // A candidate may reach into two groups at most, and then at least one of them must lie wholly
    // inside it.
    if (collected.size() > 2) return false;
    if (collected.size() == 2 && !covers && !CheckCardListContainsAllCardsOfGroup(cards, collected.front()))
      return false;
    if (!lastGroup->divided && !covers) {
      // A partial overlap with one compact group: only a four-card candidate of
      // the other kind may give up its overlapping end.
      if (cards.size() != 4 || type == lastGroup->info.type) return false;
      // Drops the card at the end facing the group. With 5, 6 and 7 of one suit grouped and three
      // more sevens to their right, the last seven sees four sevens; the first of them belongs to
      // the run and is removed, leaving a set of three.
      if (CheckCardIsOnLeftOfGroupCards(containCard, groupCards)) {
        cards.erase(cards.begin());
      } else {
        cards.pop_back();
      }
      collected.pop_back();
      // The overlap is gone, so the rules below treat the candidate as touching no other group.
      lastGroup = nullptr;
    }
  }

  if (containGroup != nullptr) {
    const std::vector<GinCard*>& own = containGroup->info.cards;
    const int shared = static_cast<int>(std::count_if(
        own.begin(), own.end(), [&](const GinCard* card) { return card != containCard && Holds(cards, card); }));
    // The card's present companions must come along either all or not at all. In a group of four,
    // 0 or 3 of them may be in the candidate; 1 or 2 would tear it.
    if (shared > 0 && shared != static_cast<int>(own.size()) - 1) return false;
    const bool atRight = CheckCardIsOnLeftOfGroupCards(containCard, cards);
    // These limits protect a group that still lies together. A card at the right end of the
    // candidate may leave a set of three unless the candidate is longer than three and touches
    // another group; elsewhere a set of three never gives up its card, and a longer set does so
    // only for a candidate of three.
    if (!containGroup->divided) {
      const bool threeSet = containGroup->info.type == E_GROUP::SETS && own.size() == 3;
      if (atRight) {
        if (cards.size() > 3 && lastGroup != nullptr && threeSet) return false;
      } else {
        if (threeSet) return false;
        if (cards.size() > 3 && containGroup->info.type == E_GROUP::SETS) return false;
      }
      // A candidate of three may not take a card from a run of three while it also reaches into
      // another group that is still together.
      if (cards.size() == 3 && containGroup->info.type == E_GROUP::RUNS && own.size() == 3 && lastGroup != nullptr &&
          !lastGroup->divided)
        return false;
    }
    return true;
  }

  if (lastGroup == nullptr && type == E_GROUP::RUNS && !cards.empty()) {
    GinCard* leftCard = cards.front();
    const int left = GinUtil::GetSiblingIndex(leftCard);
    // The selected card itself is never given away, and three of a kind ending at the first card
    // needs two slots to its left.
    if (leftCard == containCard || left < 2) return true;
    // A run whose first card ends three of a kind gives that card to the set.
    const std::size_t l = static_cast<std::size_t>(left);
    if (l < cardList.size() && cardList[l - 2]->info.nNO == leftCard->info.nNO &&
        cardList[l - 1]->info.nNO == leftCard->info.nNO) {
      // With 7 7 7 8 9 10, where the last seven starts the run, the run becomes 8 9 10. Had it
      // been just 7 8 9, two cards would remain, so it is refused.
      if (cards.size() == 3) return false;
      cards.erase(cards.begin());
    }
  }
  return true;
}

// Collects the unbroken stretch of fitting cards around the given one, in hand order. Runs need
// the same suit and numbers rising to the right: from the 6 in 5 6 7 it returns all three, from
// the 6 in 7 6 5 just the 6. A card outside the hand comes back alone.
std::vector<GinCard*> GinMyHand::NeighbourWalk(GinCard* card, bool runs) const {
  std::vector<GinCard*> list{card};
  const auto pos = std::find(cardList.begin(), cardList.end(), card);
  if (pos == cardList.end()) return list;
  const auto fits = [runs](const GinCard* next, const GinCard* last, int step) {
    if (runs) return next->info.nTYPE == last->info.nTYPE && next->info.nNO == last->info.nNO + step;
    return next->info.nNO == last->info.nNO;
  };
  for (auto it = pos; it != cardList.begin();) {
    --it;
    if (!fits(*it, list.front(), -1)) break;
    list.insert(list.begin(), *it);
  }
  for (auto it = pos + 1; it != cardList.end(); ++it) {
    if (!fits(*it, list.back(), 1)) break;
    list.push_back(*it);
  }
  return list;
}

GroupInfo GinMyHand::GetHighestRunsContainsCard(GinCard* containCard) {
  std::vector<GinCard*> list = NeighbourWalk(containCard, true);
  // The size is tested after CheckGroupable because that call may have removed a card.
  if (CheckGroupable(list, true, containCard, E_GROUP::RUNS) && list.size() > 2)
    return MakeCandidate(std::move(list), E_GROUP::RUNS);
  return {};
}

GroupInfo GinMyHand::GetHighestSetsContainsCard(GinCard* containCard) {
  std::vector<GinCard*> list = NeighbourWalk(containCard, false);
  if (CheckGroupable(list, true, containCard, E_GROUP::SETS) && list.size() > 2)
    return MakeCandidate(std::move(list), E_GROUP::SETS);
  return {};
}

// Chooses between the best run and the best set around a card. If just one exists it wins; if just
// one touches existing groups the other wins; otherwise the one starting further left is taken,
// and the set if both start in the same slot.
GroupInfo GinMyHand::GetHighestGroupContainsCard(GinCard* card) {
  GroupInfo runs = GetHighestRunsContainsCard(card);
  GroupInfo sets = GetHighestSetsContainsCard(card);
  if (runs.type == E_GROUP::NONE) return sets;
  if (sets.type == E_GROUP::NONE) return runs;
  const bool runsGrouped = CheckGroupInfoContainsGroup(runs);
  const bool setsGrouped = CheckGroupInfoContainsGroup(sets);
  if (runsGrouped != setsGrouped) return runsGrouped ? sets : runs;
  const int runsLeft = GinUtil::GetSiblingIndex(runs.GetSideCard(-1));
  const int setsLeft = GinUtil::GetSiblingIndex(sets.GetSideCard(-1));
  return runsLeft < setsLeft ? runs : sets;
}

GroupInfo GinMyHand::GetHighestGroupContainsSelectedCard() {
  if (selectedCard == nullptr) return {};
  return GetHighestGroupContainsCard(selectedCard);
}

void GinMyHand::SetDeadWoodPoint(int point) {
  deadWoodPoint = point;
  if (deadWoodPointText) deadWoodPointText->text = std::to_string(point) + "/10";
}

// Creates the hand with its child nodes and connects it to the board, the canvas and the step
// handler. Canvas and steps may be null: the points text and sort button, or the clear hooks, are
// then not set up.
GinMyHand* GinMyHand::Build(TableScene& scene, Gin_Step* steps) {
  using platform::GameObject;
  GameObject* root = GameObject::Create("GinMyHand", scene.world);
  root->transform()->SetLocalPosition({8, -27, 0});
  auto* hand = root->AddComponent<GinMyHand>();
  hand->id = kId;
  hand->leftCardXPos = -45;
  hand->rightCardXPos = 45;
  hand->cardMaxDragYPos = 40;
  // Selecting alone raises a card to 4, well below both drop limits, so a discard takes a real
  // upward drag.
  hand->cardDragDropYPos = 14;
  hand->cardMoveDragDropYPos = 20;
  hand->cardSelectHeight = 4;
  hand->nearCardSelectYPos = 1.5f;
  hand->groupYPos = 12;
  hand->cardPosChangeDis = 3;
  hand->cardTrans = GameObject::Create("Cards", root)->transform();
  hand->cardGroupTrans = GameObject::Create("Groups", root)->transform();
  GameObject* eff = GameObject::Create("MyTurnEff", root);
  hand->myTurnEffSpine = eff->AddComponent<platform::SkeletonAnimation>();
  hand->myTurnEffSpine->skeletonDataAsset = platform::SkeletonDataAsset::Load("GinMyTurnEff");
  // The link is made in both directions. Without a board the pointer is not set here, and the code
  // using it tests for null.
  if (GinBoard* board = platform::FindObjectOfType<GinBoard>(true)) {
    hand->board = board;
    board->hand = hand;
  }
  if (scene.canvas != nullptr) {
    hand->deadWoodPointText = ui::TextNode("DeadWoodPoint", scene.canvas, ui::At(0.5f, 0, 420, 40, 120, 40), 26);
    hand->deadWoodPointText->text = "0/10";
    platform::Button* sort = ui::ButtonNode("SortBtn", scene.canvas, ui::At(0.5f, 0, 540, 40, 110, 50), "gin_btn_sort");
    hand->sortBtn = sort;
    // The callback keeps a Ref and asks it at each click, so a click after the hand is gone does
    // nothing. The clear hooks below work the same way.
    platform::Ref<GinMyHand> held = hand;
    sort->onClick.Add([held] {
      if (GinMyHand* h = held.get()) h->OnSortBtnClick();
    });
    // The button starts in the state that SetSortBtn gives for 0.
    UGUIUtil::SetState(sort, 2);
  }
  platform::Transform* canvas = scene.canvas ? scene.canvas->transform() : nullptr;
  GinDropCardList* list = GinDropCardList::Build(canvas);
  GinCardModMsg::Build(canvas);
  if (steps != nullptr) {
    platform::Ref<GinMyHand> heldHand = hand;
    platform::Ref<GinDropCardList> heldList = list;
    steps->clearHand = [heldHand] {
      if (GinMyHand* h = heldHand.get()) h->Clear();
    };
    steps->clearDropList = [heldList] {
      if (GinDropCardList* l = heldList.get()) l->Clear();
    };
  }
  return hand;
}
