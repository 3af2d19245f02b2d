/*
 * Keeps the two piles of a Gin round and moves cards between them and the seats. Each pile is a
 * vector whose last entry is the top card; popping a card cuts its link to the board, and the link
 * helpers set it again. Clicks and drags only send requests and leave the piles as they are.
 * Button states from the server make the take offers, and a new set withdraws the old ones first.
 * The timed routines take their durations from container stacks, so the order of the Pop calls is
 * part of the contract with whoever fills them.
 */
#include "games/gin/GinBoard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/NumberUtil.h"
#include "core/ResourcePool.h"
#include "core/ResourceContainer.h"
#include "core/cGlobalInfos.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinDiscardList.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinSendPk.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "table/GameCard.h"
#include "table/GameStepHandler.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdReplies.h"

using platform::Color;
using platform::Vector3;
using Gin::E_BTN;
using Gin::E_CARD_SIZE;
using Gin::E_GAMESTEP;
using Gin::E_REC_TYPE;

namespace {

const Vector3 kFaceDown{0, 180, 0};

// Waits out one container inside the calling routine.
platform::Routine WaitFor(TimeContainer tc) {
  return CC::TweenRoutine<std::nullptr_t, std::nullptr_t>(nullptr, {}, {}, {}, {}, std::move(tc));
}

// A tween run inside the calling routine, so that stopping that routine stops
// it too: from `from` to `to` over `seconds`, `set` applied at every step.
platform::Routine VectorTween(platform::Transform* target, Vector3 from, Vector3 to, float seconds,
                              std::function<void(platform::Transform*, Vector3)> set) {
  // The start value is the fixed argument, not the target's current one, so a repeated swing runs
  // between the same two ends and does not drift.
  return CC::TweenRoutine<platform::Transform*, Vector3>(
      target, [to] { return to; }, [from](platform::Transform*) { return from; }, std::move(set),
      [](Vector3 a, Vector3 b, float w) { return Vector3::LerpUnclamped(a, b, w); }, TimeContainer(seconds));
}

// Looks only at the object's own active flag, so an effect under a hidden parent still counts as
// shown; BadgeTextShown asks for the whole hierarchy instead.
bool Shown(const platform::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

void Show(platform::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

bool HighlightShown(const GinCard* card) { return card && Shown(card->effSpine.get()); }

void ResetHighlight(GinCard* card) {
  if (!card || !card->effSpine) return;
  // Tracks are cleared and the pose reset before hiding, so that the next highlight does not start
  // from the pose this one stopped in.
  card->effSpine->AnimationState().ClearTracks();
  card->effSpine->Skeleton().SetToSetupPose();
  card->effSpine->gameObject()->SetActive(false);
}

void PlayOnce(platform::SkeletonAnimation* spine, const char* name) {
  if (!spine) return;
  spine->gameObject()->SetActive(true);
  spine->AnimationState().SetAnimation(0, name, false);
}

void EnableCol(platform::BoxCollider2D* col, bool b) {
  if (col) col->SetEnabled(b);
}

bool HandInStep(const GinMyHand* hand, E_GAMESTEP step) { return hand != nullptr && hand->myCurStep == step; }

E_BTN TakeKind(const GinCard* card) {
  // Anything that is not marked as a table card counts as a deck card, including one marked
  // _REC_NONE.
  return card->recType == E_REC_TYPE::_REC_TABLE ? E_BTN::REC_TABLE : E_BTN::REC_DECK;
}

}  // namespace

// ---- GinPileTouch -----------------------------------------------------------------

void GinPileTouch::OnPointerClick(platform::PointerEventData&) {
  if (!board) return;
  // The drop flag is tested before the deck flag; with neither set the touch belongs to the
  // discard pile.
  if (drop) {
    board->OnReqDropClicked();
  } else if (deck) {
    board->OnDeckClicked();
  } else {
    board->OnDropClicked();
  }
}

// ---- Pile access ------------------------------------------------------------------

void GinBoard::Awake() {
  if (id.empty()) id = kId;
  // Suit letters of the debug card texts, as this table names them.
  GameCardUtils::SetCardType({{1, "D"}, {2, "C"}, {3, "H"}, {4, "S"}});
}

void GinBoard::Start() {
  ResourceItemBase::Start();
  if (!hand) hand = platform::FindObjectOfType<GinMyHand>(false);
}

bool GinBoard::BadgeTextShown() const {
  const platform::Text* text = deckCardCountText.get();
  // The alpha test matters during the deal: Build and Clear leave the text at alpha 0 and
  // MoveDeckRoutine fades it in later, so cards popped before then neither move the badge nor
  // start its warnings.
  return text && text->gameObject()->activeInHierarchy() && text->color.a != 0;
}

void GinBoard::MoveBadgeTo(const GinCard* card, int count) {
  if (deckCardCountBG) {
    Show(deckCardCountBG.get(), true);
    // Both positions are local, which works because the badge and the cards of the laid-out deck
    // share deckTrans as parent.
    if (card) deckCardCountBG->transform()->SetLocalPosition(card->transform()->localPosition() + deckCardCountPosDif);
  }
  if (deckCardCountText) deckCardCountText->text = std::to_string(count);
}

// Pops the top card and returns it without a board or take kind; the caller has to give it a new
// parent and list. An empty deck gives null. The badge then moves to the new top card, or is
// hidden when that was the last one.
GinCard* GinBoard::GetTopDeckCard(bool) {
  if (deckCardList.empty()) return nullptr;
  GinCard* card = deckCardList.back();
  deckCardList.pop_back();
  card->board = nullptr;
  card->recType = E_REC_TYPE::_REC_NONE;
  // A dragged card that leaves the pile is forgotten here, so RestoreDragRecCard cannot pull it
  // back later.
  if (card == dragRecCard) dragRecCard = nullptr;
  const int count = static_cast<int>(deckCardList.size());
  if (count == 0) {
    Show(deckCardCountBG.get(), false);
  } else if (BadgeTextShown()) {
    MoveBadgeTo(deckCardList.back(), count);
    platform::Text* text = deckCardCountText.get();
    // The test is for exactly 10, so the swinging warning starts once, on the take from 11 to 10.
    // The pulse below runs on each take that leaves 5 to 1 cards.
    if (count == 10) {
      // Only the colour changes; the current alpha is kept, so a fade in progress does not jump.
      text->color = Color(deckCardCountTextWarnColor.r, deckCardCountTextWarnColor.g, deckCardCountTextWarnColor.b,
                          text->color.a);
      if (badgeWarnRoutine.running()) text->StopCoroutine(badgeWarnRoutine);
      badgeWarnRoutine = text->StartCoroutine(DeckCardCountWarn10RotateEff());
    }
    if (count <= 5) {
      if (badgePulseRoutine.running()) text->StopCoroutine(badgePulseRoutine);
      badgePulseRoutine = CC::Scale(text, deckCardCountWarn5Scale, Vector3::one(), TimeContainer(deckCardCountWarn5Time));
    }
  }
  return card;
}

GinCard* GinBoard::GetTopDropCard() {
  if (dropCardList.empty()) return nullptr;
  GinCard* card = dropCardList.back();
  dropCardList.pop_back();
  card->board = nullptr;
  card->recType = E_REC_TYPE::_REC_NONE;
  if (card == dragRecCard) dragRecCard = nullptr;
  return card;
}

// Shows the count as if the top i cards were gone. With 21 cards, i = 0 puts the badge on index 20
// and reads 21, while i = 1 puts it on index 19 and reads 20. When no card would be left, or i is
// negative, the badge is hidden.
void GinBoard::SetDeckCardCount(int i) {
  const int size = static_cast<int>(deckCardList.size());
  if (i < 0 || i >= size) {
    Show(deckCardCountBG.get(), false);
    return;
  }
  MoveBadgeTo(deckCardList[static_cast<std::size_t>(size - 1 - i)], size - i);
}

void GinBoard::SetDeckCardSortingOrder(GinCard* card) {
  // The order comes from the pile's size at the time of the call, so it suits the top card only.
  // With 3 cards in the deck it is 3 times the step plus 1; the discard version has no plus 1.
  if (card) card->SetSortingOrder(static_cast<int>(deckCardList.size()) * Gin::GinUtil::cardSortingOrderDiff + 1, "Default");
}

void GinBoard::SetDropCardSortingOrder(GinCard* card) {
  if (card) card->SetSortingOrder(static_cast<int>(dropCardList.size()) * Gin::GinUtil::cardSortingOrderDiff, "Default");
}

Vector3 GinBoard::GetRandomDropCardPos() const {
  // The depth is left at 0 because callers put in the pile height themselves.
  return {platform::Random::Range(-dropCardRandomPosDif.x, dropCardRandomPosDif.x),
          platform::Random::Range(-dropCardRandomPosDif.y, dropCardRandomPosDif.y), 0};
}

float GinBoard::GetRandomDropCardAngle() const {
  // A maximum that is not above the minimum gives the minimum alone. The second draw only picks
  // the side the card leans to.
  const int angle = dropCardMaxAngle > dropCardMinAngle ? platform::Random::Range(dropCardMinAngle, dropCardMaxAngle)
                                                        : dropCardMinAngle;
  return static_cast<float>(platform::Random::Range(0, 2) == 0 ? -angle : angle);
}

float GinBoard::GetTopDropCardZPos() const {
  return dropCardList.empty() ? 0.0f : dropCardList.back()->transform()->localPosition().z;
}

float GinBoard::GetTopDeckCardZPos() const {
  return deckCardList.empty() ? 0.0f : deckCardList.back()->transform()->localPosition().z;
}

void GinBoard::LinkDeckCard(GinCard* card) {
  // Sets the back link and the take kind only. Adding the card to the list and changing its parent
  // stay with the caller, here and in LinkDropCard.
  card->board = this;
  card->recType = E_REC_TYPE::_REC_DECK;
}

void GinBoard::LinkDropCard(GinCard* card) {
  card->board = this;
  card->recType = E_REC_TYPE::_REC_TABLE;
}

// ---- Instant layout -------------------------------------------------------------------

void GinBoard::SetDeckInstant(int cardCount) {
  // Cards are appended and the list is not cleared, while positions count from 0, so the deck must
  // be empty before the call. Each card lies one cardHeight further towards negative z than the
  // one below it.
  for (int i = 0; i < cardCount; ++i) {
    GinCard* card = Gin::GinUtil::GetCard();
    LinkDeckCard(card);
    card->transform()->SetParent(deckTrans.get(), false);
    deckCardList.push_back(card);
    card->SetScale(E_CARD_SIZE::BOARD);
    card->transform()->SetLocalEulerAngles(kFaceDown);
    const float f = static_cast<float>(i);
    card->transform()->SetLocalPosition({deckCardPosDif.x * f, deckCardPosDif.y * f, -cardHeight * f});
    SetDeckCardSortingOrder(card);
  }
  if (cardCount < 1) return;
  // Ten or fewer cards get the warning colour directly, without the swing that GetTopDeckCard
  // plays. Setting full colours here also undoes the alpha of 0 left by Build and Clear.
  if (deckCardCountText)
    deckCardCountText->color =
        static_cast<int>(deckCardList.size()) <= 10 ? deckCardCountTextWarnColor : Color::white();
  if (deckCardCountBG) deckCardCountBG->color = Color::white();
  SetDeckCardCount(0);
}

void GinBoard::SetDropInstant(const std::vector<stCARD>& cList) {
  bool first = true;
  for (const stCARD& info : cList) {
    GinCard* card = Gin::GinUtil::GetCard();
    card->SetCard(info, true);
    LinkDropCard(card);
    card->transform()->SetParent(dropTrans.get(), false);
    dropCardList.push_back(card);
    card->SetScale(E_CARD_SIZE::BOARD);
    SetDropCardSortingOrder(card);
    // The card is already in the list, so the size counts it: on an empty pile the first three
    // cards lie at -1, -2 and -3 times cardHeight.
    const float z = -cardHeight * static_cast<float>(dropCardList.size());
    if (first) {
      card->transform()->SetLocalPosition({0, 0, z});
      // A full turn about y shows the face, where the deck's half turn shows the back. The first
      // card of the call lies straight in the middle; the later ones are shifted and tilted at
      // random.
      card->transform()->SetLocalEulerAngles({0, 360, 0});
    } else {
      const Vector3 p = GetRandomDropCardPos();
      card->transform()->SetLocalPosition({p.x, p.y, z});
      card->transform()->SetLocalEulerAngles({0, 360, GetRandomDropCardAngle()});
    }
    first = false;
  }
}

// ---- Take offers and input -------------------------------------------------------------

void GinBoard::SetDeckCardSelect() {
  if (deckCardList.empty()) return;
  GinCard* top = deckCardList.back();
  top->PlayEffSpine(Gin::E_EFFSPINE::DECK);
  // An earlier bob must be stopped and its card put back before the rest position is read, or a
  // point in mid-swing would be saved as the rest.
  StopDeckCardSelectMove(true);
  deckSelectCard = top;
  deckSelectRest = top->transform()->localPosition();
  deckCardSelectMoveRoutine = StartCoroutine(DeckCardSelectMoveEff(top));
  // In auto play the offer is shown but takes no touches; OnAuto(false) switches the colliders on
  // later for an offer that still stands.
  if (!Gin::GinUtil::IsAuto()) {
    EnableCol(top->col.get(), true);
    EnableCol(deckCol.get(), true);
  }
  if (platform::SpriteRenderer* bg = myTurnRecBG.get()) {
    Show(bg, true);
    CC::AlphaTween(bg, 0.0f, 1.0f, TimeContainer(myTurnRecBGShowTime));
  }
}

void GinBoard::SetDropCardSelect() {
  if (dropCardList.empty()) return;
  GinCard* top = dropCardList.back();
  top->PlayEffSpine(Gin::E_EFFSPINE::DROP);
  // As with the deck, the old wobble is undone before the resting angle is saved. This offer does
  // not touch the turn background, which belongs to the deck offer.
  StopDropCardSelectRotate(true);
  dropSelectCard = top;
  dropSelectRest = top->transform()->localEulerAngles();
  dropCardSelectRotateRoutine = StartCoroutine(DropCardSelectRotateEff(top));
  if (!Gin::GinUtil::IsAuto()) {
    EnableCol(top->col.get(), true);
    EnableCol(dropCol.get(), true);
  }
}

// With restore the card returns to the saved rest position, and the badge with it, since the bob
// moves both. Callers pass false when a drag has taken over the position or the cards are being
// dropped from the lists. The saved card is forgotten either way, so a second stop moves nothing.
void GinBoard::StopDeckCardSelectMove(bool restore) {
  if (deckCardSelectMoveRoutine.running()) StopCoroutine(deckCardSelectMoveRoutine);
  deckCardSelectMoveRoutine = {};
  GinCard* card = deckSelectCard.get();
  deckSelectCard = {};
  if (!restore || !card) return;
  card->transform()->SetLocalPosition(deckSelectRest);
  if (deckCardCountBG) deckCardCountBG->transform()->SetLocalPosition(deckSelectRest + deckCardCountPosDif);
}

void GinBoard::StopDropCardSelectRotate(bool restore) {
  if (dropCardSelectRotateRoutine.running()) StopCoroutine(dropCardSelectRotateRoutine);
  dropCardSelectRotateRoutine = {};
  GinCard* card = dropSelectCard.get();
  dropSelectCard = {};
  if (restore && card) card->transform()->SetLocalEulerAngles(dropSelectRest);
}

void GinBoard::ClearCardSelect() {
  // A stopped wobble or bob leaves its card at rest, not where the swing was.
  StopDropCardSelectRotate(true);
  StopDeckCardSelectMove(true);
  EnableCol(dropCol.get(), false);
  EnableCol(deckCol.get(), false);
  auto withdraw = [this](GinCard* top, bool deck) {
    if (!top) return;
    EnableCol(top->col.get(), false);
    top->dragging = false;
    // A card still above the drag line gets its pile order back; below that line its current order
    // is left alone.
    if (top->transform()->localPosition().y > cardDragRecYPos) {
      if (deck) {
        SetDeckCardSortingOrder(top);
      } else {
        SetDropCardSortingOrder(top);
      }
    }
    // A visible highlight marks the card as offered, so only such a card is sent back to its drag
    // start. An unoffered top card keeps its place.
    if (HighlightShown(top)) {
      top->SetToDragStartPosAndRot();
      ResetHighlight(top);
    }
  };
  withdraw(dropCardList.empty() ? nullptr : dropCardList.back(), false);
  withdraw(deckCardList.empty() ? nullptr : deckCardList.back(), true);
  if (platform::SpriteRenderer* bg = myTurnRecBG.get()) {
    // The fade has to stop before the alpha is set, or its next step would write over the 0.
    CC::StopAllCoroutines(bg);
    bg->color = Color(1, 1, 1, 0);
    Show(bg, false);
  }
}

// The pile colliders follow b directly. A top card's own collider also needs the take step and a
// visible highlight, so switching input back on does not make an unoffered card draggable.
void GinBoard::SetDropDeckCardSelectCol(bool b) {
  EnableCol(dropCol.get(), b);
  EnableCol(deckCol.get(), b);
  const bool takeTurn = HandInStep(hand, E_GAMESTEP::IS_TURN_REC_CARD);
  for (GinCard* top : {dropCardList.empty() ? nullptr : dropCardList.back(),
                       deckCardList.empty() ? nullptr : deckCardList.back()}) {
    if (top) EnableCol(top->col.get(), b && takeTurn && HighlightShown(top));
  }
}

void GinBoard::OnRecCardClick(GinCard* card) {
  if (!card || !HandInStep(hand, E_GAMESTEP::IS_TURN_REC_CARD)) return;
  // A click sends the fixed index 10, where a drag sends the index that the hand works out from
  // the card's position.
  Gin::Gin_SendPK::ReqReceiveCard(TakeKind(card), 10);
}

void GinBoard::OnRecCardDragStart(GinCard* card) {
  if (!card) return;
  dragRecCard = nullptr;
  if (card->recType == E_REC_TYPE::_REC_TABLE) {
    // No restore here: the card must stay under the pointer and not jump back to its rest.
    StopDropCardSelectRotate(false);
  } else {
    StopDeckCardSelectMove(false);
    // The lifted card no longer counts, so the badge moves to the card below it and reads one
    // less.
    SetDeckCardCount(1);
  }
  card->StopAllCoroutines();
}

void GinBoard::OnRecCardDragEnd(GinCard* card) {
  if (!card) return;
  // The step is checked again because it may have changed during the drag. The card must also be
  // let go at or below cardDragRecYPos; otherwise it returns to its pile with its order, and the
  // badge counts it again.
  if (HandInStep(hand, E_GAMESTEP::IS_TURN_REC_CARD) && card->transform()->localPosition().y <= cardDragRecYPos) {
    // The card stays where it was let go until the server answers.
    dragRecCard = card;
    Gin::Gin_SendPK::ReqReceiveCard(TakeKind(card), hand->GetCardIndexByPosition(card));
    return;
  }
  card->SetToDragStartPosAndRot();
  if (card->recType == E_REC_TYPE::_REC_TABLE) {
    SetDropCardSortingOrder(card);
  } else {
    SetDeckCardSortingOrder(card);
  }
  SetDeckCardCount(0);
}

// Puts back a card that was let go over the hand and is waiting for an answer. The pending pointer
// is cleared first, so a second call does nothing, and the card moves only if it is still on top
// of one of the piles.
void GinBoard::RestoreDragRecCard() {
  GinCard* card = dragRecCard;
  dragRecCard = nullptr;
  if (!card) return;
  const bool onDeck = !deckCardList.empty() && deckCardList.back() == card;
  const bool onDrop = !dropCardList.empty() && dropCardList.back() == card;
  if (!onDeck && !onDrop) return;  // taken meanwhile
  card->SetToDragStartPosAndRot();
  if (onDrop) {
    SetDropCardSortingOrder(card);
  } else {
    SetDeckCardSortingOrder(card);
  }
  SetDeckCardCount(0);
}

void GinBoard::OnDropClicked() {
  table::PlayEffect("E_CLICK");
  Gin::Gin_SendPK::ReqReceiveCard(E_BTN::REC_TABLE, 10);
}

void GinBoard::OnDeckClicked() { Gin::Gin_SendPK::ReqReceiveCard(E_BTN::REC_DECK, 10); }

void GinBoard::OnReqDropClicked() {
  if (!hand || !hand->selectedCard) return;
  if (GameStepHandler::CurrentStep() > 24 || hand->myCurStep != E_GAMESTEP::IS_TURN_DROP_CARD) return;
  // Kept as the pending discard, so that a refusal can put it back.
  hand->tempDropCard = hand->selectedCard;
  Gin::Gin_SendPK::ReqDropCard(hand->selectedCard);
}

// State 1 shows the click hint, 2 plays the effect, and 0 hides the hint unless state 2 is
// current. Any other value hides it regardless. For example, 2 followed by 0 changes nothing,
// while 2 followed by -1 hides it. The early returns also keep the stored state and the drop
// area's collider as they were.
void GinBoard::SetMyTurnDropSpine(int state) {
  platform::SkeletonAnimation* spine = myTurnDropSpine.get();
  switch (state) {
    case 1:
      if (Shown(spine)) return;
      PlayOnce(spine, "click");
      break;
    case 2: PlayOnce(spine, "effect"); break;
    case 0:
      if (turnDropSpineState == 2) return;
      Show(spine, false);
      break;
    default: Show(spine, false); break;
  }
  turnDropSpineState = state;
  // The drop area takes taps while the hint asks for one.
  EnableCol(dropReqCol.get(), state == 1 || state == 2);
}

void GinBoard::PlayEarthquakeAnim() {
  if (platform::Animation* shake = earthquakeAnim.get()) shake->Play(kEarthquakeClip);
}

// ---- Timed routines ------------------------------------------------------------------------

platform::Routine GinBoard::SetDeckRoutine(TimeContainer::Stack tcStack) {
  // Stacks the face-down deck at the dealing spot with no sideways offset, one container per card;
  // MoveDeckRoutine spreads it later. Like SetDeckInstant it appends, so the list has to be empty.
  for (int i = 0; i < kDeckSize; ++i) {
    GinCard* card = Gin::GinUtil::GetCard();
    LinkDeckCard(card);
    card->transform()->SetParent(divideTrans.get(), false);
    deckCardList.push_back(card);
    card->SetScale(E_CARD_SIZE::BOARD);
    card->transform()->SetLocalEulerAngles(kFaceDown);
    card->transform()->SetLocalPosition({0, 0, -cardHeight * static_cast<float>(i)});
    SetDeckCardSortingOrder(card);
    co_await WaitFor(tcStack.Pop());
  }
}

// Deals ten rounds, own card first and the other seat's second. Each card takes three divide
// containers in the order scale, turn, move, and each round takes one delay container: 60 and 10
// for a full deal. Cards go straight into the seats' lists while they are still flying.
platform::Routine GinBoard::DivideRoutine(st43_DIVIDEDATA myData, TimeContainer::Stack tcStackDivide,
                                          TimeContainer::Stack tcStackDelay) {
  Gin::SeatCards* own = seatAt ? seatAt(0) : nullptr;
  Gin::SeatCards* other = seatAt ? seatAt(2) : nullptr;
  if (!own || !other) {
    platform::Log::Warning("gin board: the deal needs the seat views at positions 0 and 2; not dealt");
    co_return;
  }
  if (myData.lCARDS.size() < 10)
    platform::Log::Warning("gin board: the own deal lists " + std::to_string(myData.lCARDS.size()) +
                           " cards, not 10; the missing ones stay face down without a record");
  platform::Coroutine last;
  int k = 0;
  for (int i = 0; i < 10; ++i) {
    for (int s = 0; s < 2; ++s) {
      const bool mine = s == 0;
      Gin::SeatCards* seat = mine ? own : other;
      GinCard* card = GetTopDeckCard();
      if (!card) {
        platform::Log::Warning("gin board: the deck ran out during the deal");
        break;
      }
      Vector3 p = card->transform()->localPosition();
      p.z += cardDivideStartZDif;
      card->transform()->SetLocalPosition(p);
      // The world position is kept, so the card flies from the deck instead of jumping to the
      // seat's origin.
      card->transform()->SetParent(seat->CardTrans(), true);
      seat->CardList().push_back(card);
      if (mine) {
        // The records are stored without opening the card; a round beyond the end of the list
        // leaves its card without one.
        if (static_cast<std::size_t>(i) < myData.lCARDS.size())
          card->SetCard(myData.lCARDS[static_cast<std::size_t>(i)], false);
        card->hand = hand;
        if (hand) hand->cardList.push_back(card);
      }
      card->SetSortingOrder(500, "Default");
      // The other seat is filled from the far end: its first card goes to place 9 and its last to
      // place 0.
      const Vector3 target = seat->GetCardPos(mine ? i : 9 - i, 10);
      card->ScaleRoutine(mine ? E_CARD_SIZE::HAND : E_CARD_SIZE::OTHERHAND, tcStackDivide.Pop());
      // For the other seat the z of GetCardPos is used as a tilt angle, not as a depth, which is
      // why the move below passes 0 for z.
      CC::RotationNear(card, Vector3{360, 180, mine ? 0.0f : target.z}, tcStackDivide.Pop());
      // k counts the cards of both seats, so in round i = 2 the own card lands at 300 plus 4 steps
      // and the other's at 500 plus 5.
      const int landing = (mine ? 300 : 500) + Gin::GinUtil::cardSortingOrderDiff * k;
      last = StartCoroutine(DivideMoveRoutine(mine, card, {target.x, target.y, 0}, landing, tcStackDivide.Pop()));
      ++k;
    }
    co_await WaitFor(tcStackDelay.Pop());
  }
  // Waits for the move started last; an earlier one given a longer time could still be running
  // when this returns.
  if (last) co_await last;
}

platform::Routine GinBoard::DivideMoveRoutine(bool bMine, GinCard* card, Vector3 pos, int sortingOrder,
                                              TimeContainer tc) {
  // The card may be destroyed while the move is awaited, so it is looked up again before it is
  // touched.
  platform::Ref<GinCard> ref(card);
  if (platform::Coroutine move = CC::MoveLocal(card, pos, std::move(tc))) co_await move;
  GinCard* c = ref.get();
  if (!c) co_return;
  c->SetSortingOrder(sortingOrder, "Default");
  if (bMine) c->SetShadowCast(false);
}

platform::Coroutine GinBoard::MoveDeck(TimeContainer::Stack tcStack, TimeContainer::Stack tcStackCount) {
  return StartCoroutine(MoveDeckRoutine(std::move(tcStack), std::move(tcStackCount)));
}

platform::Routine GinBoard::MoveDeckRoutine(TimeContainer::Stack tcStack, TimeContainer::Stack tcStackCount) {
  table::PlayEffect("E_CARDMOVE");
  platform::Coroutine last;
  for (std::size_t a = 0; a < deckCardList.size(); ++a) {
    GinCard* card = deckCardList[a];
    // The parent changes with the world position kept, and the z read afterwards is already local
    // to deckTrans. The move then spreads x and y by index and leaves the depth alone.
    card->transform()->SetParent(deckTrans.get(), true);
    const float f = static_cast<float>(a);
    const float z = card->transform()->localPosition().z;
    last = CC::MoveLocal(card, Vector3{deckCardPosDif.x * f, deckCardPosDif.y * f, z}, tcStack.Pop());
  }
  if (last) co_await last;
  // The badge is placed while still transparent, so that it fades in on the top card. The text
  // takes the first count container and the background the second.
  SetDeckCardCount(0);
  if (deckCardCountText) CC::AlphaTween(deckCardCountText.get(), 1.0f, tcStackCount.Pop());
  if (deckCardCountBG) {
    if (platform::Coroutine bg = CC::AlphaTween(deckCardCountBG.get(), 1.0f, tcStackCount.Pop())) co_await bg;
  }
}

// Turns the top deck card over as the first discard. It enters the discard list at once, but flies
// on the World layer and gets its pile order only after landing; the discard view hears of it
// last.
platform::Routine GinBoard::OpenFirstDropCard(stCARD cardInfo, int, TimeContainer tcMove, TimeContainer tcOpen1,
                                              TimeContainer tcOpen2, TimeContainer tcLastMove) {
  GinCard* card = GetTopDeckCard();
  if (!card) {
    platform::Log::Warning("gin board: no deck card to open as the first discard");
    co_return;
  }
  platform::Ref<GinCard> ref(card);
  card->SetCard(cardInfo, false);
  LinkDropCard(card);
  card->transform()->SetParent(dropTrans.get(), true);
  dropCardList.push_back(card);
  card->SetSortingOrder(150, "World");
  platform::Coroutine rise = CC::MoveLocal(card, Vector3{0, 0, firstDropCardOpenMoveHeight}, std::move(tcMove));
  if (platform::Coroutine r = CC::RotationRelative(card, {0, 90, 0}, std::move(tcOpen1))) co_await r;
  if (!ref.get()) co_return;
  // The face is set after the first quarter turn, when the card is edge-on at 270 degrees, so the
  // swap is not seen. The second quarter brings it to 360.
  card->SetCardSprite();
  if (platform::Coroutine r = CC::RotationRelative(card, {0, 90, 0}, std::move(tcOpen2))) co_await r;
  if (!ref.get()) co_return;
  // The move onto the pile wins over a rise still running.
  if (rise.running()) card->StopCoroutine(rise);
  const float z = -cardHeight * static_cast<float>(dropCardList.size());
  if (platform::Coroutine m = CC::MoveLocal(card, Vector3{0, 0, z}, std::move(tcLastMove))) co_await m;
  if (!ref.get()) co_return;
  SetDropCardSortingOrder(card);
  if (GinDropCardList* list = ResourceContainer::Get<GinDropCardList>()) list->DropCard(cardInfo);
}

platform::Routine GinBoard::TableRecCardShakeRoutine(GinCard* card, bool bMine, TimeContainer::Stack tcStackMove,
                                                     TimeContainer tcWait) {
  if (!card) co_return;
  // A tilt read as 350 is turned on to 360 and one of 10 back to 0, so either way the card
  // straightens by 10 degrees.
  const float z = card->transform()->localEulerAngles().z > 180 ? 360.0f : 0.0f;
  CC::RotationNear(card, Vector3{0, 0, z}, tcStackMove.Pop());
  platform::Transform* to = (bMine ? myRecTableTrans : otherRecTableTrans).get();
  // Without an anchor the card moves to where it already is, so the container is still used up and
  // the routine keeps its length.
  const Vector3 target = to ? to->position() : card->transform()->position();
  if (platform::Coroutine m = CC::Move(card, target, tcStackMove.Pop())) co_await m;
  co_await WaitFor(std::move(tcWait));
}

platform::Routine GinBoard::PreDropCard(bool bMine, GinCard* card, TimeContainer::Stack tcStackPreDrop,
                                        TimeContainer tcDropDelay, TimeContainer::Stack tcStackDrop,
                                        TimeContainer::Stack tcStackSlide) {
  if (!card) co_return;
  platform::Ref<GinCard> ref(card);
  card->SetSortingOrder(150, "World");
  if (std::fabs(card->transform()->localEulerAngles().x) > 1)
    CC::RotationLocal(card, Vector3{360, 0, 0}, tcStackPreDrop.Pop());
  const Vector3 p = card->transform()->localPosition();
  // Only the height changes in this first move. DropCard is then awaited inside this routine, so
  // the lift and the drop run as one sequence.
  if (platform::Coroutine m = CC::MoveLocal(card, Vector3{p.x, myPreDropYPos, p.z}, tcStackPreDrop.Pop(),
                                            cardPreDropCurve))
    co_await m;
  if (!ref.get()) co_return;
  co_await DropCard(bMine, card, std::move(tcDropDelay), std::move(tcStackDrop), std::move(tcStackSlide));
}

// Drops a card onto the pile in two moves: a flight to a point just short of the landing place,
// then a slide onto it. The card must already be a child of the discard pile's transform, since
// its local position is compared with the landing place. The routine sets the link but does not
// add the card to the list. The drop stack is used for scale, turn and move, the slide stack for
// turn and move.
platform::Routine GinBoard::DropCard(bool, GinCard* card, TimeContainer tcDropDelay, TimeContainer::Stack tcStack,
                                     TimeContainer::Stack tcStackSlide) {
  if (!card) co_return;
  platform::Ref<GinCard> ref(card);
  LinkDropCard(card);
  card->SetSortingOrder(150, "World");
  const float z = -cardHeight * static_cast<float>(dropCardList.size());
  Vector3 landing = GetRandomDropCardPos();
  landing.z = z;
  const Vector3 cur = card->transform()->localPosition();
  platform::Vector2 toCard{cur.x - landing.x, cur.y - landing.y};
  const platform::Vector2 dir = toCard.normalized();
  // The slide starts on the side the card comes from. With the card at (0, -10), a landing at (0,
  // 0) and a distance of 2, it flies to (0, -2) and slides the last 2 units upwards.
  const Vector3 slideStart{landing.x + dir.x * dropSlideDistance, landing.y + dir.y * dropSlideDistance, z};
  // A card tilted about x turns on to 360 instead of back to 0; one that is already flat needs no
  // turn about that axis.
  const Vector3 turn = std::fabs(card->transform()->localEulerAngles().x) > 1 ? Vector3{360, 0, 0} : Vector3{0, 0, 0};
  co_await WaitFor(std::move(tcDropDelay));
  if (!ref.get()) co_return;
  card->ScaleRoutine(E_CARD_SIZE::BOARD, tcStack.Pop());
  CC::RotationLocal(card, turn, tcStack.Pop(), cardDropCurve);
  if (platform::Coroutine m = CC::MoveLocal(card, slideStart, tcStack.Pop(), cardDropCurve)) co_await m;
  if (!ref.get()) co_return;
  // The pile order is set before the slide, so the card already slides as part of the pile and no
  // longer on the World layer.
  SetDropCardSortingOrder(card);
  CC::RotationLocal(card, Vector3{0, 0, GetRandomDropCardAngle()}, tcStackSlide.Pop(), cardDropSlideCurve);
  if (platform::Coroutine m = CC::MoveLocal(card, landing, tcStackSlide.Pop(), cardDropSlideCurve)) co_await m;
}

// Plays the closing discard of a knock or a gin: the card rises and turns over, then falls onto
// the pile and shakes the table. The up stack gives scale, turn and move; the down stack gives the
// fall and then a pause.
platform::Routine GinBoard::FinishDropCard(GinCard* card, bool bKnock, TimeContainer::Stack tcStackUp,
                                           TimeContainer::Stack tcStackDown) {
  if (!card) co_return;
  platform::Ref<GinCard> ref(card);
  table::PlayEffect("E_LASTGINKNOCKDROPCARDMOVE");
  LinkDropCard(card);
  card->SetSortingOrder(105, "World");
  // The flag covers just the turning flight and is taken back before the face is set.
  card->flipping = true;
  card->ScaleRoutine(E_CARD_SIZE::BOARD, tcStackUp.Pop());
  CC::RotationLocal(card, Vector3{360, 360, GetRandomDropCardAngle()}, tcStackUp.Pop(), cardGinDropUpCurve);
  const Vector3 top = ginDropTrans ? ginDropTrans->position() : card->transform()->position();
  if (platform::Coroutine m = CC::Move(card, top, tcStackUp.Pop(), cardGinDropUpCurve)) co_await m;
  if (!ref.get()) co_return;
  card->flipping = false;
  card->SetCardSprite();
  // The effects start at the top of the flight, before the fall. A knock has one; a gin has two,
  // plus a sound on landing.
  if (bKnock) {
    PlayOnce(knockCardEffSpine.get(), "animation");
  } else {
    PlayOnce(ginCardThunderEffSpine.get(), "gin_effect_1");
    PlayOnce(ginCardGroundEffSpine.get(), "gin_effect_2");
  }
  const float z = -cardHeight * static_cast<float>(dropCardList.size());
  if (platform::Coroutine m = CC::MoveLocal(card, Vector3{0, 0, z}, tcStackDown.Pop(), cardGinDropDownCurve))
    co_await m;
  if (!ref.get()) co_return;
  if (!bKnock) table::PlayEffect("E_LASTGINDROPCARD");
  PlayEarthquakeAnim();
  // The card keeps its World layer order through this pause and joins the pile's order only
  // afterwards.
  co_await WaitFor(tcStackDown.Pop());
  if (!ref.get()) co_return;
  SetDropCardSortingOrder(card);
}

// Fades out both piles and the badge, discards first, and gives the cards back once the final wait
// is over. The entries left in the lists must not be used after that: call Clear before a new deck
// is laid, because both deck builders append to the list.
platform::Routine GinBoard::ClearWithAlpha(TimeContainer::Stack tcStack) {
  for (GinCard* card : dropCardList) card->AlphaTween(0.0f, tcStack.Pop());
  for (GinCard* card : deckCardList) card->AlphaTween(0.0f, tcStack.Pop());
  if (Shown(deckCardCountBG.get())) {
    CC::AlphaTween(deckCardCountBG.get(), 0.0f, tcStack.Pop());
    if (deckCardCountText) CC::AlphaTween(deckCardCountText.get(), 0.0f, tcStack.Pop());
  }
  co_await WaitFor(tcStack.Pop());
  // The lists keep their returned entries until Clear.
  for (GinCard* card : dropCardList) card->Back();
  for (GinCard* card : deckCardList) card->Back();
  Show(deckCardCountBG.get(), false);
}

platform::Routine GinBoard::DeckCardCountWarn10RotateEff() {
  platform::Text* text = deckCardCountText.get();
  if (!text) co_return;
  const float t = deckCardCountWarn10RotateTime;
  CC::Scale(text, deckCardCountWarn10Scale, TimeContainer(t));
  // Each pass swings to one side and then to the other, and each swing takes t. With a count of 3
  // that makes 6 swings and one return, 7 times t in all.
  for (int i = 0; i < static_cast<int>(deckCardCountWarn10RotateCount); ++i) {
    if (platform::Coroutine r = CC::Rotation(text, Vector3{0, 0, -deckCardCountWarn10RotateDegree}, TimeContainer(t)))
      co_await r;
    if (platform::Coroutine r =
            CC::Rotation(text, Vector3{0, 0, deckCardCountWarn10RotateDegree + 360}, TimeContainer(t)))
      co_await r;
  }
  CC::Scale(text, Vector3::one(), TimeContainer(t));
  if (platform::Coroutine r = CC::Rotation(text, Vector3{0, 0, 0}, TimeContainer(t))) co_await r;
}

// Wobbles the offered card four times, pauses, and repeats until StopDropCardSelectRotate ends it.
// One cycle lasts eight times the rotate time plus the delay. The transform is held as a plain
// pointer, so the routine has to be stopped before the card is destroyed.
platform::Routine GinBoard::DropCardSelectRotateEff(GinCard* card) {
  if (!card) co_return;
  platform::Transform* t = card->transform();
  Vector3 rest = t->localEulerAngles();
  // An angle just under a full turn is taken as a small negative one, such as 359 as -1.
  if (rest.z >= 358) rest.z -= 360;
  Vector3 swing = rest;
  swing.z += dropCardSelectRotateAngle;
  auto set = [](platform::Transform* tr, Vector3 v) { tr->SetLocalEulerAngles(v); };
  for (;;) {
    for (int i = 0; i < 4; ++i) {
      co_await VectorTween(t, rest, swing, dropCardSelectRotateTime, set);
      co_await VectorTween(t, swing, rest, dropCardSelectRotateTime, set);
    }
    co_await platform::WaitForSeconds{dropCardSelectRotateDelayTime};
  }
}

platform::Routine GinBoard::DeckCardSelectMoveEff(GinCard* card) {
  if (!card) co_return;
  platform::Transform* t = card->transform();
  const Vector3 rest = t->localPosition();
  const Vector3 up = rest + Vector3{0, deckCardSelectMoveDis, 0};
  platform::Ref<platform::SpriteRenderer> badge = deckCardCountBG;
  const Vector3 dif = deckCardCountPosDif;
  // The badge moves in the same step as the card, so the two cannot drift apart. It is held by
  // reference and checked, while the offset is a copy taken when the bob starts.
  auto set = [badge, dif](platform::Transform* tr, Vector3 v) {
    tr->SetLocalPosition(v);
    if (platform::SpriteRenderer* bg = badge.get()) bg->transform()->SetLocalPosition(v + dif);
  };
  for (;;) {
    co_await VectorTween(t, rest, up, deckCardSelectMoveTime, set);
    co_await VectorTween(t, up, rest, deckCardSelectMoveTime, set);
  }
}

// Empties the lists without giving any card back; ClearWithAlpha does that. The select routines
// stop without a restore because their cards may already have been returned.
void GinBoard::Clear() {
  EnableCol(dropReqCol.get(), false);
  deckCardList.clear();
  dropCardList.clear();
  dragRecCard = nullptr;
  StopDropCardSelectRotate(false);
  StopDeckCardSelectMove(false);
  Show(deckCardCountBG.get(), false);
  // With the colours at alpha 0, BadgeTextShown stays false through the next deal until the badge
  // is faded in again.
  if (deckCardCountBG) deckCardCountBG->color.a = 0;
  if (platform::Text* text = deckCardCountText.get()) {
    // The warning and the pulse, with the tweens they started on the text.
    text->StopAllCoroutines();
    badgeWarnRoutine = {};
    badgePulseRoutine = {};
    text->color = Color(deckCardCountTextDefaultColor.r, deckCardCountTextDefaultColor.g,
                        deckCardCountTextDefaultColor.b, 0);
    text->transform()->SetLocalScale(Vector3::one());
    text->transform()->SetLocalEulerAngles(Vector3::zero());
  }
  Show(knockCardEffSpine.get(), false);
  Show(ginCardThunderEffSpine.get(), false);
  Show(ginCardGroundEffSpine.get(), false);
}

// ---- Build ----------------------------------------------------------------------------------

namespace {

platform::Transform* Anchor(platform::GameObject* parent, const char* name, Vector3 local) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(local);
  return go->transform();
}

platform::SkeletonAnimation* Effect(platform::GameObject* parent, const char* name, const char* asset) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  auto* spine = go->AddComponent<platform::SkeletonAnimation>();
  spine->skeletonDataAsset = platform::SkeletonDataAsset::Load(asset);
  spine->meshRenderer().sortingLayerName = "World";
  // On the World layer 160 lies above the cards in flight, which use 150 and 105.
  spine->meshRenderer().sortingOrder = 160;
  go->SetActive(false);
  return spine;
}

}  // namespace

// Builds the board hidden and without input: the badge, the turn background and the effects start
// inactive, and the pile and drop area colliders start disabled. The offers and SetMyTurnDropSpine
// switch them on. The button handler is added to the same object.
GinBoard* GinBoard::Build(platform::GameObject* parent) {
  platform::GameObject* root = platform::GameObject::Create("GinBoard", parent);
  auto* board = root->AddComponent<GinBoard>();
  board->id = kId;
  board->divideTrans = Anchor(root, "Divide", {0, 4, 0});
  board->deckTrans = Anchor(root, "Deck", {-8, 4, 0});
  board->dropTrans = Anchor(root, "Drop", {8, 4, 0});
  board->myRecTableTrans = Anchor(root, "MyRecTable", {8, -18, -10});
  board->otherRecTableTrans = Anchor(root, "OtherRecTable", {8, 22, -10});
  board->ginDropTrans = Anchor(root, "GinDrop", {8, 10, -30});

  auto pileTouch = [board](platform::Transform* pile, bool deck) {
    auto* col = pile->gameObject()->AddComponent<platform::BoxCollider2D>();
    col->size = {5.0f, 7.0f};  // one board card
    col->SetEnabled(false);
    auto* touch = pile->gameObject()->AddComponent<GinPileTouch>();
    touch->board = board;
    touch->deck = deck;
    return col;
  };
  board->deckCol = pileTouch(board->deckTrans.get(), true);
  board->dropCol = pileTouch(board->dropTrans.get(), false);
  // The drop area, a little larger than the pile's card, where the drop hint points.
  platform::GameObject* dropArea = platform::GameObject::Create("DropArea", board->dropTrans->gameObject());
  // The drop area is a separate child of the discard pile with its own collider, so asking for a
  // discard can be enabled without also allowing a take.
  board->dropReqCol = dropArea->AddComponent<platform::BoxCollider2D>();
  board->dropReqCol->size = {7.0f, 9.0f};
  board->dropReqCol->SetEnabled(false);
  auto* dropTouch = dropArea->AddComponent<GinPileTouch>();
  dropTouch->board = board;
  dropTouch->drop = true;

  platform::GameObject* badge = platform::GameObject::Create("DeckCount", board->deckTrans.get());
  board->deckCardCountBG = badge->AddComponent<platform::SpriteRenderer>();
  board->deckCardCountBG->sprite = "gin_deck_count";
  board->deckCardCountBG->sortingLayerName = "World";
  board->deckCardCountBG->sortingOrder = 400;
  board->deckCardCountBG->color = Color(1, 1, 1, 0);
  // A badge wide enough for two digits at a size that reads (2 units, 18 px
  // at 1280x720), over the deck's top corner.
  board->deckCardCountBG->drawMode = platform::SpriteDrawMode::Sliced;
  board->deckCardCountBG->size = {kDeckBadgeWidth, kDeckBadgeHeight};
  board->deckCardCountText = platform::GameObject::Create("Count", badge)->AddComponent<platform::Text>();
  board->deckCardCountText->fontSize = kDeckCountFontSize;
  board->deckCardCountText->fontStyle = platform::FontStyle::Bold;
  board->deckCardCountText->color = Color(1, 1, 1, 0);
  board->deckCardCountText->alignment = platform::TextAnchor::MiddleCenter;
  badge->SetActive(false);

  platform::GameObject* bg = platform::GameObject::Create("MyTurnRecBG", root);
  board->myTurnRecBG = bg->AddComponent<platform::SpriteRenderer>();
  board->myTurnRecBG->sprite = "gin_myturn_rec_bg";
  board->myTurnRecBG->sortingLayerName = "Default";
  board->myTurnRecBG->color = Color(1, 1, 1, 0);
  bg->SetActive(false);

  board->myTurnDropSpine = Effect(root, "MyTurnDrop", "GinMyTurnDrop");
  board->knockCardEffSpine = Effect(board->dropTrans->gameObject(), "KnockEff", "GinKnockCardEff");
  board->ginCardThunderEffSpine = Effect(board->dropTrans->gameObject(), "GinThunderEff", "GinCardThunderEff");
  board->ginCardGroundEffSpine = Effect(board->dropTrans->gameObject(), "GinGroundEff", "GinCardGroundEff");
  board->earthquakeAnim = root->AddComponent<platform::Animation>();
  board->earthquakeAnim->AddClip(kEarthquakeClip);
  board->earthquakeAnim->clip = kEarthquakeClip;
  root->AddComponent<GinBtnSet>();
  return board;
}

// ---- GinBtnSet -------------------------------------------------------------------------------

void GinBtnSet::ButtonSet(const std::vector<stBUTTONSET>& buttons) {
  GinBoard* board = ResourceContainer::Get<GinBoard>();
  const bool take = std::any_of(buttons.begin(), buttons.end(), [](const stBUTTONSET& b) {
    return b.nINDEX == static_cast<int>(E_BTN::REC_DECK) || b.nINDEX == static_cast<int>(E_BTN::REC_TABLE);
  });
  // The old offers are withdrawn once, before the loop; doing it per button would let the second
  // pile's offer cancel the first. A set that names neither pile leaves the offers standing.
  if (take && board) board->ClearCardSelect();
  for (const stBUTTONSET& b : buttons) {
    const auto btn = static_cast<E_BTN>(b.nINDEX);
    switch (btn) {
      case E_BTN::DROPLIST:
        if (GinDropCardList* list = ResourceContainer::Get<GinDropCardList>())
          if (list->bg) list->bg->raycastTarget = b.nSTATE == 1;
        break;
      case E_BTN::AUTOGROUP:
        // Auto play overrides the server's state with 0, so the sort button cannot come back while
        // it is on.
        if (GinMyHand* hand = board ? board->hand : nullptr) hand->SetSortBtn(bAuto ? 0 : b.nSTATE);
        break;
      case E_BTN::REC_DECK:
        if (b.nSTATE == 1 && board) board->SetDeckCardSelect();
        break;
      case E_BTN::REC_TABLE:
        if (b.nSTATE == 1 && board) board->SetDropCardSelect();
        break;
      default:
        if (enableBtn) enableBtn(btn, b.nSTATE == 1);
        break;
    }
  }
}

// The flag is kept for later button sets as well as applied now. On leaving auto play the sort
// button returns to 1 only if it is enabled, and the piles' top cards accept touches only where an
// offer stands.
void GinBtnSet::OnAuto(bool isAuto) {
  bAuto = isAuto;
  GinBoard* board = ResourceContainer::Get<GinBoard>();
  GinMyHand* hand = board ? board->hand : nullptr;
  if (hand) {
    if (hand->sortBtn) UGUIUtil::SetState(hand->sortBtn.get(), isAuto || !hand->bSortBtnEnabled ? 2 : 1);
    hand->EnableColliders(!isAuto);
  }
  if (board) board->SetDropDeckCardSelectCol(!isAuto);
}

// ---- GinAnteText and the guide arrows' bob ----------------------------------------------------

void GinAnteText::Start() {
  // Without room data the text shows an ante of 0.
  std::int64_t ante = 0;
  if (const auto& room = cGlobalInfos::_g_pacIntoRoomOK_ID) ante = room->stANTE.ToInt64();
  if (text) text->text = NumberUtil::ToStringWithKMB(ante, true, 3, true, false);
}

namespace Gin {

// Bobs the arrow without end around the position it has at the start. The caller must stop the
// routine, which leaves the arrow wherever the swing was, and must do so before the arrow is
// destroyed.
platform::Routine ArrowEff(platform::Behaviour* arrow, float moveDis, float moveTime) {
  if (!arrow) co_return;
  platform::Transform* t = arrow->transform();
  const Vector3 rest = t->localPosition();
  const Vector3 up = rest + Vector3{0, moveDis, 0};
  auto set = [](platform::Transform* tr, Vector3 v) { tr->SetLocalPosition(v); };
  for (;;) {
    co_await VectorTween(t, rest, up, moveTime, set);
    co_await VectorTween(t, up, rest, moveTime, set);
  }
}

}  // namespace Gin
