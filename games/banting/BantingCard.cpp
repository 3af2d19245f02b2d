/*
 * Stores one card's record, shows the picture, order, size and rotation that go with it, and turns
 * touches on the own hand into calls on that hand. Records enter through SetCard, and the timed
 * turns swap the picture halfway, while the card stands edge-on. OnPointerDown opens a touch, then
 * OnDrag and OnPointerUp follow it through the shared flags pointerEnabled, selected and dragging.
 * Back runs Clear before the pool takes the card, so that flags, hand and colour do not carry over
 * to its next use.
 */
#include "games/banting/BantingCard.h"

#include "games/banting/BantingMyHand.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Physics.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/TableSupport.h"

namespace {

// The picture of a card record: the face of its index, the back below 0.
int PictureIndex(const stCARD& c) {
  // Suit 2, number 3 gives 13 + 3 = 16. The empty record 0/0 gives -13, which becomes -1 and so
  // the back; 53/53 gives 729, past the faces.
  const int index = (c.nTYPE - 1) * 13 + c.nNO;
  return index < 0 ? -1 : index;
}

// Auto play: the server plays the turn, the hand takes no touch.
bool AutoReleaseShown() {
  platform::GameObject* release = table::RegisteredObject("AutoRelease");
  return release && release->activeInHierarchy();
}

}  // namespace

void BantingCard::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<stCARD>()) OnPop(v.as<stCARD>());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

void BantingCard::ShowPicture(int index) {
  platform::SpriteRenderer* sprite = spr.get();
  GameCardManager* faces = GameCardManager::Instance();
  if (sprite && faces) sprite->sprite = faces->GetCardImage(index);
}

void BantingCard::SetCard(const stCARD& cardInfo, bool bSetSprite) {
  gameObject()->SetName("Card_" + GameCardUtils::ToCardString(cardInfo));
  info = cardInfo;
  // Without bSetSprite the record changes under the old picture, so a card can carry its value
  // face down until Open or FlipOpen shows it.
  if (bSetSprite) ShowPicture(PictureIndex(info));
}

void BantingCard::SetCard(int type, int num) { SetCard(GameCardUtils::Make(num, type), true); }

void BantingCard::Clear() {
  SetCard(stCARD{}, true);
  hand.reset();
  if (platform::SpriteRenderer* sprite = spr.get()) {
    if (GameCardManager* faces = GameCardManager::Instance()) sprite->sprite = faces->back;
    // A fade leaves the sprite at alpha 0 and a push on the board leaves it tinted; without this
    // reset the card would be reused invisible or grey.
    sprite->color = platform::Color::white();
  }
  EnableCollider(false);
  // A card handed out again starts untouched: a raise left over from the last
  // round would otherwise count as selected in the next hand.
  pointerEnabled = false;
  selected = false;
  dragging = false;
  moving = false;
}

void BantingCard::Back() {
  Clear();
  ResourcePool::Push(this);
}

platform::Routine BantingCard::ClearWithAlpha(TimeContainer tc) {
  co_await CC::AlphaTween(spr.get(), 0.0f, tc);
}

void BantingCard::SetSortingOrder(int order, const std::string& layerName) {
  orgSortingOrder = order;
  if (platform::SpriteRenderer* sprite = spr.get()) {
    sprite->sortingOrder = order;
    sprite->sortingLayerName = layerName;
  }
}

void BantingCard::SetHandCardSortingOrderByIndex() {
  if (!hand) return;
  if (platform::SpriteRenderer* sprite = spr.get()) {
    // The index is copied, not followed, so this must be called again whenever the hand's cards
    // change their sibling order.
    sprite->sortingOrder = transform()->GetSiblingIndex();
    sprite->sortingLayerName = "World";
  }
}

platform::Vector3 BantingCard::GetCardScale(Banting::E_CARD_SIZE type) const {
  switch (type) {
    case Banting::E_CARD_SIZE::BOARD: return cardScaleBoard;
    case Banting::E_CARD_SIZE::BOARD_MID: return cardScaleBoardMid;
    case Banting::E_CARD_SIZE::BOARD_LAST: return cardScaleBoardLast;
    case Banting::E_CARD_SIZE::MYHAND: return cardScaleMyHand;
    case Banting::E_CARD_SIZE::OTHERHAND: return cardScaleOtherHand;
  }
  // Reached only by a value outside the five sizes; a card scaled to zero cannot be seen.
  return platform::Vector3::zero();
}

void BantingCard::SetScale(Banting::E_CARD_SIZE type) { transform()->SetLocalScale(GetCardScale(type)); }

platform::Coroutine BantingCard::ScaleRoutine(Banting::E_CARD_SIZE type, TimeContainer tc, TweenCurve curve) {
  return CC::Scale(this, GetCardScale(type), std::move(tc), std::move(curve));
}

platform::Routine BantingCard::ScaleRoutineIE(Banting::E_CARD_SIZE type, TimeContainer tc) {
  co_await CC::Scale(this, GetCardScale(type), std::move(tc));
}

platform::Routine BantingCard::Open(TimeContainer::Stack tcStack, bool bContainsZ) {
  const platform::Vector3 start = transform()->localEulerAngles();
  // A card at y 180 makes two turns of 90: the first leaves it edge-on at 270, where the swap goes
  // unseen, the second ends at 360, the same as 0. A card already at y 0 does not turn about y and
  // just changes its picture.
  const platform::Vector3 half{0, start.y * 0.5f, bContainsZ ? start.z * 0.5f : 0.0f};
  co_await CC::RotationRelative(this, half, tcStack.Pop());
  SetCard(info, true);
  co_await CC::RotationRelative(this, half, tcStack.Pop());
}

platform::Routine BantingCard::FlipOpen(TimeContainer tc, TimeContainer::Stack tcStack) {
  co_await CC::RotationLocal(this, {0, 180, 0}, std::move(tc));
  co_await CC::RotationLocal(this, {0, 90, 0}, tcStack.Pop());
  SetCard(info, true);
  co_await CC::RotationLocal(this, {0, 0, 0}, tcStack.Pop());
}

void BantingCard::Close() { transform()->SetLocalEulerAngles({0, 180, 0}); }

platform::Routine BantingCard::Close(TimeContainer::Stack tcStack, bool bContainsZ) {
  const platform::Vector3 start = transform()->localEulerAngles();
  const platform::Vector3 half{0, (180.0f - start.y) * 0.5f, bContainsZ ? start.z * 0.5f : 0.0f};
  co_await CC::RotationRelative(this, half, tcStack.Pop());
  // Only the picture changes to the back; info is kept, so a later Open can show the same face
  // again.
  ShowPicture(-1);
  co_await CC::RotationRelative(this, half, tcStack.Pop());
}

bool BantingCard::TouchAllowed() const { return hand && !AutoReleaseShown(); }

void BantingCard::OnPointerDown(platform::PointerEventData& data) {
  if (!TouchAllowed() || !ColliderEnabled()) return;
  pointerEnabled = true;
  // A running raise or line-up of the hand jumps to its end.
  TimeContainer::Clear("Card", false);
  BeginTouch(data);
}

void BantingCard::OnDrag(platform::PointerEventData& data) {
  if (!TouchAllowed() || !ColliderEnabled() || !pointerEnabled) return;
  BantingMyHand* h = hand.get();
  if (platform::SpriteRenderer* sprite = spr.get()) sprite->color = h->cardDragColor;
  SetSortingOrder(kDragSortingOrder, "GameUI");
  const platform::Vector3 world = DragWorldPoint(data);
  // The hand's limits and the new position are in the parent's space, so the world point is
  // converted first. Without a parent the two spaces are the same.
  platform::Transform* parent = transform()->parent();
  float x = parent ? parent->InverseTransformPoint(world).x : world.x;
  if (x > h->rightCardXPos) x = h->rightCardXPos;
  else if (x < h->leftCardXPos) x = h->leftCardXPos;
  transform()->SetLocalPosition({x, h->cardSelectHeight, 0});
  // A touch that never changes x remains a tap. Once set, the flags stay set even if the card is
  // dragged back to its starting x.
  if (transform()->position().x != dragStartPos.x) {
    selected = true;
    dragging = true;
    h->dragCard = this;
  }
}

void BantingCard::OnPointerUp(platform::PointerEventData&) {
  if (!TouchAllowed() || !pointerEnabled) return;
  PointerUp();
}

// Both callers check TouchAllowed first, because hand is used here without a test. A tap on a
// lowered card finds selected false, sets it and calls Select. A tap on a raised card, or the end
// of a drag, finds it true and calls ReleaseDrag; released then stops the same touch from raising
// the card again.
void BantingCard::PointerUp() {
  if (platform::SpriteRenderer* sprite = spr.get()) sprite->color = platform::Color::white();
  bool released = false;
  if (selected) {
    selected = false;
    hand->ReleaseDrag(this);
    released = true;
  }
  const bool stayed = !dragging || transform()->position() == dragStartPos;
  if (ColliderEnabled() && stayed && !released && !selected) {
    selected = true;
    hand->Select(this);
  }
  dragging = false;
}

void BantingCard::UnSelect(bool bSetPos) {
  if (!selected) return;
  // pointerEnabled stays true after a touch ends, so a card raised by a tap is still released
  // through the hand here. The flags are cleared afterwards in either case.
  if (TouchAllowed() && pointerEnabled) PointerUp();
  pointerEnabled = false;
  selected = false;
  if (bSetPos)
    if (BantingMyHand* h = hand.get()) transform()->SetLocalPosition(h->GetCardPos(this, false));
}

void BantingCard::TestOpen(float f) { StartCoroutine(Open(TimeContainer::Stack(2, f, "CARD"), true)); }

void BantingCard::TestClose(float f) { StartCoroutine(Close(TimeContainer::Stack(2, f, "CARD"), true)); }

void BantingCard::TestRotationOpen(float f) { CC::RotationLocal(this, {0, 0, 0}, TimeContainer(f)); }

void BantingCard::TestRotationRelative(platform::Vector3 angles, float t) {
  CC::RotationRelative(this, angles, TimeContainer(t));
}

platform::Template BantingCard::MakeTemplate() {
  return platform::Template("BantingCard", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("BantingCard", parent);
    auto* sprite = root->AddComponent<platform::SpriteRenderer>();
    sprite->sortingLayerName = "World";
    sprite->sprite = "53";
    sprite->drawMode = platform::SpriteDrawMode::Sliced;
    sprite->size = {5.0f, 7.0f};
    auto* box = root->AddComponent<platform::BoxCollider2D>();
    box->size = {5.0f, 7.0f};
    box->SetEnabled(false);
    auto* card = root->AddComponent<BantingCard>();
    card->spr = sprite;
    card->col = box;
    // On the 5 by 7 picture, 0.8 makes a board card 4 by 5.6 and 1.3 makes an own-hand card 6.5 by
    // 9.1.
    card->cardScaleBoard = {0.8f, 0.8f, 1};
    card->cardScaleBoardMid = {1.1f, 1.1f, 1};
    card->cardScaleBoardLast = {0.9f, 0.9f, 1};
    card->cardScaleMyHand = {1.3f, 1.3f, 1};
    card->cardScaleOtherHand = {0.5f, 0.5f, 1};
    return root;
  });
}
