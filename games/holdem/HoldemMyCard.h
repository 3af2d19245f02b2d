#pragma once
// The pad of the player's own two hole cards. After the deal they lie face up
// on it, the second covering the first; the player peels the second aside by
// dragging it (or just taps), and the release tells the room server the
// player has looked, moves both cards onto the own seat's card slots and
// shows the own hand's rank. The check timer's automatic reveal and the
// steps release without a touch; a hand is released once.

#include <functional>

#include "core/ResourceItemBase.h"
#include "games/holdem/HoldemUtil.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "table/TableWidgets.h"

class TableScene;

namespace platform {
class BoxCollider;
class SpriteRenderer;
}  // namespace platform

namespace Holdem_UGUI {

class HoldemCard;

class HoldemMyCard : public ResourceItemBase,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler,
                     public platform::IDragHandler,
                     public IAutoSet,
                     public IHoldemGameClear {
 public:
  platform::Ref<platform::BoxCollider> boxCollider;
  platform::Ref<platform::Transform> card2Axis;
  platform::Ref<platform::Transform> card1EndTarget, card2EndTarget;
  platform::Ref<HoldemCard> card1, card2;
  platform::Vector3 card2AxisOriginPosition;
  float endMoveTime = 0.3f;
  // Degrees of peel per screen unit of drag.
  float dragFactor = 0.5f;
  platform::Ref<platform::SpriteRenderer> _finger;
  platform::Ref<platform::Transform> start, end;
  float fingerMoveTime = 0.3f;
  platform::Coroutine _fingerAnimation;
  // Largest peel angle in degrees, and the largest sideways slide in world units.
  float maxDragDistance = 15;
  float maxDragMoveDistance = 3;
  bool isDrag = false;
  bool releaseFlag = false;
  // Run once at the end of the reveal.
  std::function<void()> onRelease;

  // The deal hands over the two own cards once they are face up. With isAuto
  // the hint does not start and the collider is left as it is.
  void SetupCard2(HoldemCard* c1, HoldemCard* c2, bool isAuto);
  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;
  // Lifting the finger always reveals, however little the card was peeled.
  void OnPointerUp(platform::PointerEventData& eventData) override;
  // Reveals once per hand: sends the two-card open request when asked and
  // the own seat's cards are not put yet, then moves the cards to the seat.
  void Release(bool sendPacket);
  // Marks the hand released without a message or a movement.
  void InstantRelease();
  void Undo();
  void Clear();
  void OnAuto(bool isAuto) override;
  void GameClear() override;
  void FingerAnimationPlay();
  void FingerAnimationStop();

  void OnEnable() override;

 private:
  platform::Routine RevealRoutine();
  platform::Routine FingerRoutine();
  bool originKept_ = false;
};

// The pad under the own seat, with its collider, pivot, end targets and the
// hint finger; the camera's ray caster for the collider.
void BuildHoldemMyCard(TableScene& scene);

}  // namespace Holdem_UGUI
