#pragma once
// One Gin Rummy card on screen (GinCard), taken from the card pool with its
// record and given back to it: in the own hand, in the other player's fan, on
// the deck and the discard pile, and in the result rows. It shows the face or
// the back, the colour and effect of the meld that holds it, the deadwood tint
// and a drop shadow, keeps those layers drawn with its body, and runs its own
// move and scale tweens, of which a new one replaces the running one of its
// kind. A hand card's place in the hand is its object's index among the
// children of the hand's card container.
//
// Touch: a press, drag and release on an own hand card select, lift, drag,
// re-order and discard it through the hand; on the offered top card of the
// deck or the discard pile they take it by tap or by drag through the board.
// A re-order within the hand is reported to the server from here.

#include <cstddef>
#include <string>

#include "core/TimeContainer.h"
#include "games/gin/GinUtil.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "shell/tween/CommonCurve.h"
#include "table/CardTouch.h"

namespace platform {
class BoxCollider2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace platform

class GinBoard;
class GinMyHand;

class GinCard : public CardTouch, public platform::IPointerClickHandler {
 public:
  platform::Ref<platform::SpriteRenderer> spr;        // the body: deadwood tint and the card's alpha
  platform::Ref<platform::SpriteRenderer> numSpr;     // face or back, 2 orders above the body
  platform::Ref<platform::SpriteRenderer> shadowSpr;  // drop shadow, 1 order below the body
  platform::Ref<platform::SkeletonAnimation> effSpine;
  stCARD info;
  GinMyHand* hand = nullptr;
  GinBoard* board = nullptr;  // set while the card is a selectable top card of the deck or the discard pile
  Gin::E_REC_TYPE recType = Gin::E_REC_TYPE::_REC_NONE;
  Gin::E_GROUP groupType = Gin::E_GROUP::NONE;
  bool pointerEnabled = false;
  bool moving = false;
  bool selected = false;
  bool dragging = false;
  bool grouped = false;  // a shown meld group holds it
  bool flipping = false;  // the face follows the y angle each frame
  bool deadwoodEffing = false;
  platform::Vector3 boardCardScale{1, 1, 1};
  platform::Vector3 handCardScale{1.3f, 1.3f, 1};
  platform::Vector3 otherCardScale{0.7f, 0.7f, 1};
  // Under a result row (Gin::kResultRowScale): drawn at 0.9 of a board card.
  platform::Vector3 resultCardScale{0.9f / Gin::kResultRowScale, 0.9f / Gin::kResultRowScale, 1};
  platform::Vector3 moveRotateDis{0, 2, 0};
  float deadwoodTickAngle = -20;  // a tick to the right and straight back
  platform::Color deadwoodColor{0.55f, 0.55f, 0.55f, 1};
  float dropDragRot = 20;         // x tilt of a hand card dragged above the drop line
  float dropDragRotTime = 0.1f;
  float dragZPosPerYPos = 20;     // height above the drop line per unit of depth while dragging
  platform::Vector3 alteredDragStartPos;  // board card: the press point lifted to the pick height (world)
  platform::Vector3 dragStartRot;
  platform::Vector3 prevToPos;
  platform::Vector3 prevToScale;
  platform::Coroutine moveRoutine;
  platform::Coroutine scaleRoutine;
  platform::Coroutine dragRotateRoutine;

  // The layer order of a card being dragged.
  static constexpr int kDragSortingOrder = 10;

  void Awake() override;
  void LateUpdate() override;

  void OnPointerDown(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  // A card takes its taps through press and release; the click stops here so
  // that it does not also reach the pile the card lies on.
  void OnPointerClick(platform::PointerEventData&) override {}
  // The release without a pointer event, as when the server regroups the hand
  // under a held card.
  void OnPointerUp(std::nullptr_t);
  // After a hand card is let go: it takes its slot; a changed place is
  // reported (ReqCardMove), and once the arranging is over (bCardModEnd) a
  // card let go inside another meld, or out of its own split meld, slips
  // beside that meld.
  void GroupActionOnPointerUp(bool bCardModEnd);
  // Moves the card to a hand position and re-lays the hand round it.
  platform::Coroutine SlipAwayOnGroup(int toIdx);

  void OnPop(const stCARD& cardInfo) { SetCard(cardInfo, true); }
  // Stores the record, names the object "Card_" + its text and, when asked,
  // shows its face.
  void SetCard(const stCARD& cardInfo, bool bSetSprite = true);
  void SetCardSprite();
  bool CheckBackImage() const;
  // Plays the effect named after the member in lower case + "_card" once;
  // turned about y for the deck.
  void PlayEffSpine(Gin::E_EFFSPINE type);
  // Stores the meld kind; a face-up card takes its look at once (deadwood
  // tint; meld effect for runs and sets), a face-down one when turned over.
  void SetGroupCard(Gin::E_GROUP type);
  // The body's layer and order; face 2 above, shadow 1 below.
  void SetSortingOrder(int order, const std::string& layerName);
  // An own hand card draws at its hand position times the spacing, on "World".
  void SetHandCardSortingOrderByIndex();

  // The scale of a size; zero for a size outside the four.
  platform::Vector3 GetCardScale(Gin::E_CARD_SIZE type) const;
  // Stops a running scale tween and takes the size at once.
  void SetScale(Gin::E_CARD_SIZE type);
  // Tweens to the size's scale. Scale tweens are linear: a curve passed in is not applied.
  platform::Coroutine ScaleRoutine(Gin::E_CARD_SIZE type, TimeContainer tc, TweenCurve curve = {});
  platform::Coroutine CardScale(platform::Vector3 toScale, TimeContainer t, TweenCurve curve = {});
  // Replaces the running move; `moving` is set while a move with bMove runs.
  platform::Coroutine CardMove(platform::Vector3 toPos, TimeContainer t, bool bMove, TweenCurve curve = {});

  platform::Coroutine AlphaTween(float end, TimeContainer tc);
  platform::Coroutine SetDeadWoodColorRoutine(TimeContainer tc);
  // Turns a face-down card over in place: to half its y angle, shows the face
  // (and its meld look), then to y 0; one container of the stack each.
  platform::Coroutine RotationLocalOpen(TimeContainer::Stack tcStack);
  // Opens a card taken from the deck: a quarter turn short of open while it
  // rises by moveRotateDis, the face, the last quarter while it comes down to
  // the line, then the drop shadow; four containers (turn, move, turn, move).
  platform::Coroutine MoveOpen(TimeContainer::Stack tcStack);
  // Ticks about z to deadwoodTickAngle and back round to 360.
  platform::Coroutine DeadWoodTick(TimeContainer::Stack tcStack);

  void SetShadowCast(bool b);
  // For an own hand card (b set): casts a shadow above the drop line and shows
  // its drop shadow below it, except the first card of the hand; a card
  // outside the hand always casts and never shows the drop shadow.
  void SetShadowSprite(bool b);

  // Back to the press position and rotation; nothing when no press is recorded.
  void SetToDragStartPosAndRot();
  void ClearDragStartPos();
  void ClearDrag();

  void Clear();
  void Back() override;

  // The card as the pool makes it: body, face, shadow, effect and touch area.
  static platform::Template MakeTemplate();

 private:
  void HideEffSpine();
  platform::Routine MoveRoutine(platform::Vector3 toPos, TimeContainer t, bool bMove, TweenCurve curve);
  platform::Routine SlipAwayRoutine(int toIdx);
  void DragHandCard(platform::Vector3 target);
  void DragBoardCard(platform::Vector3 target);
  platform::Routine RotationLocalOpenRoutine(TimeContainer::Stack tcStack);
  platform::Routine MoveOpenRoutine(TimeContainer::Stack tcStack);
  platform::Routine DeadWoodTickRoutine(TimeContainer::Stack tcStack);
};
