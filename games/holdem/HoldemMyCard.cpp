/*
 * Lets the player peel up the second hole card with the pointer and then reveals both cards.
 * SetupCard2 hangs that card on a pivot, OnDrag turns the pivot, and a full drag or a lifted
 * pointer ends in Release, which releaseFlag lets through once per setup. Release starts
 * RevealRoutine, which moves the cards to their end places, hands over to the own HoldemPos and
 * runs onRelease. BuildHoldemMyCard creates the pad and its parts.
 */
#include "games/holdem/HoldemMyCard.h"

#include <algorithm>
#include <cmath>

#include "core/ResourceContainer.h"
#include "core/TimeContainer.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemPlayer.h"
#include "games/holdem/HoldemSendPK.h"
#include "platform/engine/Chain.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "shell/tween/CC.h"
#include "table/TableScene.h"

namespace Holdem_UGUI {

using platform::Quaternion;
using platform::Vector3;

namespace {

void EnableCollider(platform::BoxCollider* collider, bool on) {
  if (collider) collider->SetEnabled(on);
}

}  // namespace

void HoldemMyCard::OnEnable() {
  // The pivot's rest place is where the scene put it.
  if (!originKept_ && card2Axis) {
    // Read once only, because a later enable could find the pivot still shifted by a drag.
    card2AxisOriginPosition = card2Axis->localPosition();
    originKept_ = true;
  }
}

void HoldemMyCard::SetupCard2(HoldemCard* c1, HoldemCard* c2, bool isAuto) {
  card1 = c1;
  card2 = c2;
  // Comes first because FingerAnimationPlay below does nothing while the pad is inactive.
  gameObject()->SetActive(true);
  if (platform::Transform* axis = card2Axis.get()) {
    axis->SetLocalRotation(Quaternion::identity());
    axis->SetLocalPosition(card2AxisOriginPosition);
    // The pivot is back at rest by now, so the card's offset is not measured from an earlier drag.
    if (c2) c2->transform()->SetParent(axis, true);
  }
  releaseFlag = false;
  if (isAuto) return;
  FingerAnimationPlay();
  EnableCollider(boxCollider.get(), !HoldemUtil::IsAuto());
}

void HoldemMyCard::OnPointerDown(platform::PointerEventData&) {
  FingerAnimationStop();
  if (!releaseFlag) isDrag = true;
}

void HoldemMyCard::OnDrag(platform::PointerEventData& eventData) {
  if (!isDrag) return;
  platform::Transform* axis = card2Axis.get();
  if (!axis) return;
  // Press minus current position, so a drag to the right gives a negative x. Moving left of the
  // press point lays the card flat again.
  const platform::Vector2 d = eventData.pressPosition - eventData.position;
  if (d.x > 0) {
    axis->SetLocalEulerAngles({0, 0, 0});
    axis->SetLocalPosition(card2AxisOriginPosition);
    return;
  }
  // Both axes count. If dragFactor were 0.1 and maxDragDistance 30, a drag of 30 right and 40 up
  // would give m = 50, a = -5 and p = 1/6; the release would need nearly 300.
  const float m = std::sqrt(d.x * d.x + d.y * d.y);
  const float a = std::clamp(-(m * dragFactor), -maxDragDistance, 0.0f);
  axis->SetLocalEulerAngles({0, 0, a});
  // A maxDragDistance of 0 would divide by zero; p then stays 0 and only lifting the pointer
  // releases.
  const float p = maxDragDistance > 0 ? std::clamp(std::fabs(a) / maxDragDistance, 0.0f, 1.0f) : 0.0f;
  axis->SetLocalPosition(card2AxisOriginPosition + Vector3{p * maxDragMoveDistance, 0, 0});
  if (p > 0.99f) Release(true);
}

// Even a short tap reveals the cards. After a full drag has already released, releaseFlag turns
// this call into a no-op.
void HoldemMyCard::OnPointerUp(platform::PointerEventData&) { Release(true); }

void HoldemMyCard::Release(bool sendPacket) {
  isDrag = false;
  if (releaseFlag) return;
  // Set before the other steps, so a second call on the same cards sends no second packet and
  // starts no second reveal.
  releaseFlag = true;
  FingerAnimationStop();
  EnableCollider(boxCollider.get(), false);
  if (HoldemCard* c2 = card2.get()) c2->BackParent();
  HoldemPos* own = ResourceContainer::Get<HoldemPos>(0);
  // With the own cards already put down there is nothing left to announce or animate.
  if (own && own->isPut) return;
  if (sendPacket) HoldemSendPK::CardOpen2();
  if (gameObject()->activeInHierarchy()) StartCoroutine(RevealRoutine());
}

// Ends the peeling without a packet, a reveal or a call of onRelease.
void HoldemMyCard::InstantRelease() {
  isDrag = false;
  releaseFlag = true;
  if (HoldemCard* c2 = card2.get()) {
    c2->SetOrderInLayer(31);
    c2->SetSortingLayer("World");
    c2->BackParent();
  }
  FingerAnimationStop();
  EnableCollider(boxCollider.get(), false);
}

void HoldemMyCard::Undo() {
  // The pivot goes first: the second card may still hang on it and would be carried along if it
  // were placed before.
  if (platform::Transform* axis = card2Axis.get()) {
    axis->SetLocalPosition(card2AxisOriginPosition);
    axis->SetLocalRotation(Quaternion::identity());
  }
  for (HoldemCard* card : {card1.get(), card2.get()}) {
    if (!card) continue;
    card->transform()->SetPosition(transform()->position());
    card->transform()->SetRotation(transform()->rotation());
  }
  EnableCollider(boxCollider.get(), true);
}

void HoldemMyCard::Clear() {
  // Taken off the pivot before the pivot is reset, so that the reset does not swing the card back.
  if (HoldemCard* c2 = card2.get()) c2->transform()->SetParent(transform(), true);
  if (platform::Transform* axis = card2Axis.get()) {
    axis->SetLocalPosition(card2AxisOriginPosition);
    axis->SetLocalRotation(Quaternion::identity());
  }
}

void HoldemMyCard::OnAuto(bool isAuto) { EnableCollider(boxCollider.get(), !isAuto); }

void HoldemMyCard::GameClear() {
  // Dropped first, so a reveal still running when the hand ends finds no callback.
  onRelease = nullptr;
  if (HoldemCard* c2 = card2.get()) c2->Back();
  // Catches cards still hanging on the pivot that card2 does not name.
  if (platform::Transform* axis = card2Axis.get())
    for (HoldemCard* card : axis->gameObject()->GetComponentsInChildren<HoldemCard>(false)) card->Back();
  card1 = nullptr;
  card2 = nullptr;
  // The pad may be gone when the 0.3 seconds are over, so the callback holds a Ref and checks it.
  platform::Ref<platform::GameObject> pad(gameObject());
  platform::StartChain().Wait(0.3f).Call([pad] {
    if (platform::GameObject* go = pad.get()) go->SetActive(false);
  }).Run();
}

void HoldemMyCard::FingerAnimationPlay() {
  FingerAnimationStop();
  if (!_finger || !gameObject()->activeInHierarchy()) return;
  _fingerAnimation = StartCoroutine(FingerRoutine());
}

void HoldemMyCard::FingerAnimationStop() {
  if (_fingerAnimation) StopCoroutine(_fingerAnimation);
  _fingerAnimation = {};
  // A stopped routine never reaches its own last lines, so the finger is hidden here.
  if (platform::SpriteRenderer* finger = _finger.get()) finger->gameObject()->SetActive(false);
}

platform::Routine HoldemMyCard::FingerRoutine() {
  platform::Ref<platform::SpriteRenderer> finger = _finger;
  if (!finger) co_return;
  finger->gameObject()->SetActive(true);
  for (int stroke = 0; stroke < 3; ++stroke) {
    // Checked anew for each stroke, since the sprite can disappear while the routine is suspended.
    if (!finger) co_return;
    if (platform::Transform* from = start.get()) finger->transform()->SetPosition(from->position());
    // Not awaited: the fade runs alongside the move below and takes the same time.
    CC::AlphaTween(finger.get(), 1.0f, 0.0f, TimeContainer(fingerMoveTime));
    const Vector3 to = end ? end->position() : finger->transform()->position();
    co_await CC::Move(finger.get(), to, TimeContainer(fingerMoveTime));
  }
  if (finger) finger->gameObject()->SetActive(false);
  _fingerAnimation = {};
}

platform::Routine HoldemMyCard::RevealRoutine() {
  // The 3 matches the three Pop calls below: one for each card and one for the pause.
  TimeContainer::Stack stack("HOLDEM", endMoveTime, 3);
  // Local copies, because GameClear may null card1 and card2 while this routine waits.
  platform::Ref<HoldemCard> first = card1;
  platform::Ref<HoldemCard> second = card2;
  if (!first || !first->gameObject()->activeInHierarchy()) co_return;
  if (HoldemCard* c2 = second.get()) c2->BackParent();
  const TimeContainer one = stack.Pop();
  const TimeContainer two = stack.Pop();
  // Not awaited, so both cards travel together and only the second one is waited for.
  if (platform::Transform* target = card1EndTarget.get()) CC::MoveRotation(first.get(), target, one);
  if (HoldemCard* c2 = second.get()) {
    if (platform::Transform* target = card2EndTarget.get()) co_await CC::MoveRotation(c2, target, two);
  }
  co_await CC::Wait(this, stack.Pop());
  if (HoldemPos* own = ResourceContainer::Get<HoldemPos>(0)) co_await own->PutCard(false);
  if (HoldemMyJokbo* rank = ResourceContainer::Get<HoldemMyJokbo>()) rank->PlayAnimation();
  if (onRelease) {
    // Run once: a later reveal in the same hand finds none.
    std::function<void()> run = std::move(onRelease);
    // A moved-from std::function has no specified state, hence the explicit null. Clearing before
    // the call also lets run() set a new onRelease that is kept.
    onRelease = nullptr;
    run();
  }
}

void BuildHoldemMyCard(TableScene& scene) {
  using platform::GameObject;
  // The pad's box collider is hit through the camera's 3D ray caster.
  scene.camera->gameObject()->AddComponent<platform::PhysicsRaycaster>();

  GameObject* pad = GameObject::Create("HoldemMyCard", scene.world);
  pad->transform()->SetPosition({16, -27, 0});
  auto* mine = pad->AddComponent<HoldemMyCard>();
  // Found by type, or under the own seat's id.
  mine->id = "Player0";
  auto* collider = pad->AddComponent<platform::BoxCollider>();
  collider->size = {12, 14, 1};
  mine->boxCollider = collider;
  // The second card hangs from its lower left corner while it is peeled.
  GameObject* axis = GameObject::Create("Card2Axis", pad);
  axis->transform()->SetLocalPosition({-3, -4, 0});
  mine->card2Axis = axis->transform();
  GameObject* end1 = GameObject::Create("Card1End", pad);
  // The end places mirror each other, 2.6 to either side and turned by 6 degrees each way, which
  // fans the two cards.
  end1->transform()->SetLocalPosition({-2.6f, 1, 0});
  end1->transform()->SetLocalEulerAngles({0, 0, 6});
  GameObject* end2 = GameObject::Create("Card2End", pad);
  end2->transform()->SetLocalPosition({2.6f, 1, 0});
  end2->transform()->SetLocalEulerAngles({0, 0, -6});
  mine->card1EndTarget = end1->transform();
  mine->card2EndTarget = end2->transform();
  GameObject* finger = GameObject::Create("Finger", pad);
  auto* sprite = finger->AddComponent<platform::SpriteRenderer>();
  sprite->sprite = "holdem_finger";
  sprite->sortingLayerName = "WorldForward";
  sprite->sortingOrder = 600;
  finger->SetActive(false);
  mine->_finger = sprite;
  GameObject* from = GameObject::Create("FingerStart", pad);
  // The hint strokes from x = -2 to x = 4 at one height, to the right, which is the direction
  // OnDrag peels in.
  from->transform()->SetLocalPosition({-2, -3, 0});
  GameObject* to = GameObject::Create("FingerEnd", pad);
  to->transform()->SetLocalPosition({4, -3, 0});
  mine->start = from->transform();
  mine->end = to->transform();
  // Registered at its start, then hidden until the own cards are dealt.
  mine->disableAtStart = true;
}

}  // namespace Holdem_UGUI
