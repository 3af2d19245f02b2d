#pragma once
// The pooled card view of the Big Two table: every card of the deal deck, of
// the own hand, of the other seats and of the board is one BantingCard. It
// holds its card record and picture, its draw order and its five sizes, turns
// face up or down over timing containers, fades out, and takes the own hand's
// touches: a tap raises or lowers the card, a sideways drag moves it along the
// hand while the hand (BantingMyHand) makes room and reorders its list.

#include <string>

#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "shell/tween/CommonCurve.h"
#include "table/CardTouch.h"
#include "wire/room/RoomRecords.h"

namespace platform {
class SpriteRenderer;
}

class BantingMyHand;

namespace Banting {
// The card's sizes on the table.
enum class E_CARD_SIZE : int { BOARD = 0, BOARD_MID = 1, BOARD_LAST = 2, MYHAND = 3, OTHERHAND = 4 };
}  // namespace Banting

class BantingCard : public CardTouch {
 public:
  // Draw order of a card while it is dragged above the hand.
  static constexpr int kDragSortingOrder = 30;

  platform::Ref<platform::SpriteRenderer> spr;  // face or back; its colour tints and fades the card
  stCARD info;                                  // 1..13 / suit 1..4; 0/0 none; 53/53 face down
  platform::Ref<BantingMyHand> hand;            // the own hand while the card belongs to it
  platform::Vector3 cardScaleBoard{1, 1, 1};
  platform::Vector3 cardScaleBoardMid{1, 1, 1};
  platform::Vector3 cardScaleBoardLast{1, 1, 1};
  platform::Vector3 cardScaleMyHand{1, 1, 1};
  platform::Vector3 cardScaleOtherHand{1, 1, 1};
  float clearAlphaTime = 0.3f;
  bool bLog = false;
  bool pointerEnabled = false;  // a touch that began on this card is followed
  bool selected = false;        // raised as part of the selection, or dragged
  bool dragging = false;        // the current touch moved the card sideways
  bool moving = false;          // the hand slides the card to a new slot
  int orgSortingOrder = 0;

  void Awake() override;

  void OnPop(const stCARD& cardInfo) { SetCard(cardInfo, true); }
  // Stores the record (and names the object after it); with bSetSprite shows
  // its picture: the face of (suit - 1) x 13 + number, the back below 0 or past
  // the faces (the face-down 53/53).
  void SetCard(const stCARD& cardInfo, bool bSetSprite);
  void SetCard(int type, int num);
  void SetCardData(const stCARD& cardInfo) { info = cardInfo; }
  void ShowInfo() {}
  // The reset of a pooled card: empty record, back picture, no hand, white,
  // collider off, no touch flags.
  void Clear();
  void Back() override;
  // Fades the picture out over tc.
  platform::Routine ClearWithAlpha(TimeContainer tc);

  void SetSortingOrder(int order, const std::string& layerName);
  // For a card of the own hand: draw order = its sibling index, layer "World".
  void SetHandCardSortingOrderByIndex();

  platform::Vector3 GetCardScale(Banting::E_CARD_SIZE type) const;
  void SetScale(Banting::E_CARD_SIZE type);
  platform::Coroutine ScaleRoutine(Banting::E_CARD_SIZE type, TimeContainer tc, TweenCurve curve = {});
  platform::Routine ScaleRoutineIE(Banting::E_CARD_SIZE type, TimeContainer tc);

  // Turns face up in two halves (two containers of tcStack), the face set edge-on.
  platform::Routine Open(TimeContainer::Stack tcStack, bool bContainsZ);
  // Another seat's card while it flies onto the board: to (0,180,0) over tc,
  // to (0,90,0), face set, to (0,0,0) over two containers of tcStack.
  platform::Routine FlipOpen(TimeContainer tc, TimeContainer::Stack tcStack);
  // Face down at once.
  void Close();
  // Turns face down in two halves (two containers of tcStack); the record stays.
  platform::Routine Close(TimeContainer::Stack tcStack, bool bContainsZ);

  // A raised card ends its touch (released through the hand), loses the
  // pointer and the selection; with bSetPos it goes back to its hand slot.
  void UnSelect(bool bSetPos);

  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;

  // Debug aids: no game flow calls them.
  void TestOpen(float f);
  void TestClose(float f);
  void TestRotationOpen(float f);
  void TestRotationRelative(platform::Vector3 angles, float t);

  // The card's objects: picture (layer "World"), collider (off) and this view.
  static platform::Template MakeTemplate();

 private:
  // Touches reach the card: it belongs to the hand and auto play is off.
  bool TouchAllowed() const;
  void PointerUp();
  void ShowPicture(int index);
};
