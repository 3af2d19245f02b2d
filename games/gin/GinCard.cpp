/*
 * Drives one pooled playing card: its picture and meld effect, its tweens, and the touch that
 * selects it, drags it or takes it from a pile. The hand and board links route the touch: with a
 * hand the card moves inside the hand, with only a board it is an offered pile card. A touch
 * passes from OnPointerDown through OnDrag to OnPointerUp, which share pointerEnabled, dragging,
 * selected and the recorded start position and rotation. LateUpdate copies the body's alpha, layer
 * and order to the visible parts, so tweens only need to change the body. Clear resets the card
 * before Back returns it to the pool.
 */
#include "games/gin/GinCard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "games/gin/GinBoard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinSendPk.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Physics.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/TableSupport.h"

using platform::Color;
using platform::Vector3;

namespace {

// The card's drawn size in world units at scale 1 (the table shows 80 units high).
constexpr platform::Vector2 kCardSize{5.0f, 7.0f};

bool Shown(const platform::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// A tilt read back from the rotation counts as none within this many degrees.
bool Upright(Vector3 e) {
  // Angles read back run from 0 to 360, so a tiny negative tilt appears just under 360. Both ends
  // therefore count as none: 0.0005 and 359.9995 pass, 359.5 does not.
  auto zero = [](float a) { return a < 1e-3f || a > 360.0f - 1e-3f; };
  return zero(e.x) && zero(e.y) && zero(e.z);
}

// The room step after which the arranging is over.
constexpr int kLastDropStep = 24;

}  // namespace

void GinCard::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    // A pop message that carries anything but a card is ignored.
    if (v.is<stCARD>()) OnPop(v.as<stCARD>());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

void GinCard::LateUpdate() {
  platform::SpriteRenderer* body = spr.get();
  if (body == nullptr) return;
  // The face, the meld effect and the shadow keep their distance to the body.
  if (Shown(numSpr.get())) {
    // The face stays white while the body alone is tinted, so a deadwood card keeps a clear face;
    // during deadwoodEffing it takes the tint too. Alpha comes from the body in both cases, which
    // is how a fade of the body also fades the face.
    Color c = deadwoodEffing ? body->color : Color::white();
    c.a = body->color.a;
    numSpr->color = c;
    numSpr->sortingLayerName = body->sortingLayerName;
    numSpr->sortingOrder = body->sortingOrder + 2;
    if (Shown(effSpine.get())) {
      effSpine->Skeleton().SetColor(c);
      effSpine->meshRenderer().sortingLayerName = body->sortingLayerName;
      // The effect lies between body and face on an open card, but above the picture when the back
      // shows. With the body at 40 the shadow is at 39, the face at 42, and the effect at 41 or
      // 43.
      effSpine->meshRenderer().sortingOrder = body->sortingOrder + (CheckBackImage() ? 3 : 1);
    }
  }
  if (Shown(shadowSpr.get())) {
    shadowSpr->sortingLayerName = body->sortingLayerName;
    shadowSpr->sortingOrder = body->sortingOrder - 1;
  }
  if (flipping && numSpr) {
    float a = transform()->localEulerAngles().y;
    // Folds the turn into 0 to 180 so that both directions are treated alike: 300 becomes 60 and
    // shows the face, 200 becomes 160 and shows the back. The picture thus changes at 90, when the
    // card is edge-on.
    if (a >= 180) a = 360 - a;
    if (a < 90) {
      SetCardSprite();
    } else if (GameCardManager* faces = GameCardManager::Instance()) {
      numSpr->sprite = faces->back;
    }
  }
}

void GinCard::SetCard(const stCARD& cardInfo, bool bSetSprite) {
  std::string text;
  try {
    text = GameCardUtils::ToCardString(cardInfo);
  } catch (const std::out_of_range&) {
    // A card outside the deck keeps a name that still tells it apart.
    text = "[" + std::to_string(cardInfo.nTYPE) + "/" + std::to_string(cardInfo.nNO) + "]";
  }
  gameObject()->SetName("Card_" + text);
  info = cardInfo;
  // Without bSetSprite the card knows its value but keeps its present picture; a later opening
  // turn shows the face from info.
  if (bSetSprite) SetCardSprite();
}

void GinCard::SetCardSprite() {
  GameCardManager* faces = GameCardManager::Instance();
  if (!numSpr || faces == nullptr) return;
  // Each type covers 13 numbers: type 1 number 5 gives 5, type 2 number 5 gives 18. Anything below
  // 0, such as type 0 number 0 with -13, is passed on as -1.
  const int index = info.nTYPE * 13 + info.nNO - 13;
  numSpr->sprite = faces->GetCardImage(index < 0 ? -1 : index);
}

bool GinCard::CheckBackImage() const {
  GameCardManager* faces = GameCardManager::Instance();
  // Judged by the picture, not by the rotation, so the answer changes as soon as the sprite is
  // swapped in the middle of a turn.
  return numSpr && faces != nullptr && numSpr->sprite == faces->back;
}

void GinCard::PlayEffSpine(Gin::E_EFFSPINE type) {
  if (!effSpine) return;
  // Indexed by the enum's number, so the order here must follow E_EFFSPINE.
  static const char* names[] = {"none_card", "runs_card", "sets_card", "drop_card", "deck_card"};
  const int i = static_cast<int>(type);
  if (i < 0 || i > 4) return;
  effSpine->gameObject()->SetActive(true);
  // Written on each play because the effect object is reused: the half turn for the deck must not
  // remain for the next type.
  effSpine->transform()->SetLocalEulerAngles({0, type == Gin::E_EFFSPINE::DECK ? 180.0f : 0.0f, 0});
  effSpine->AnimationState().SetAnimation(0, names[i], false);
}

void GinCard::HideEffSpine() {
  if (!effSpine) return;
  effSpine->AnimationState().ClearTracks();
  // Clearing the tracks stops the animation but leaves its last pose, so the pose is reset as well
  // before hiding.
  effSpine->Skeleton().SetToSetupPose();
  effSpine->gameObject()->SetActive(false);
}

void GinCard::SetGroupCard(Gin::E_GROUP type) {
  // Stored before the face-down return, so that RotationLocalOpenRoutine can apply it once the
  // card is half turned.
  groupType = type;
  // Face down (y at 180, read back from the rotation): applied when turned over.
  if (std::fabs(transform()->localEulerAngles().y - 180.0f) < 1e-3f) return;
  if (spr) spr->color = type == Gin::E_GROUP::DEADWOOD ? deadwoodColor : Color::white();
  if (type == Gin::E_GROUP::RUNS || type == Gin::E_GROUP::SETS) {
    // The cast needs RUNS and SETS to have the same numbers in E_GROUP and E_EFFSPINE.
    PlayEffSpine(static_cast<Gin::E_EFFSPINE>(type));
  } else if (effSpine && effSpine->gameObject()->activeSelf()) {
    HideEffSpine();
  }
}

// Sets the parts at once instead of waiting for LateUpdate. Together with the effect a card uses
// the orders from order - 1 to order + 3, so cards closer than that in one layer interleave their
// parts.
void GinCard::SetSortingOrder(int order, const std::string& layerName) {
  if (spr) {
    spr->sortingLayerName = layerName;
    spr->sortingOrder = order;
  }
  if (numSpr) {
    numSpr->sortingLayerName = layerName;
    numSpr->sortingOrder = order + 2;
  }
  if (shadowSpr) {
    shadowSpr->sortingLayerName = layerName;
    shadowSpr->sortingOrder = order - 1;
  }
}

void GinCard::SetHandCardSortingOrderByIndex() {
  if (hand == nullptr) return;
  // The sibling index is the card's place in the hand, so the transform order must be right before
  // this is called.
  SetSortingOrder(transform()->GetSiblingIndex() * Gin::GinUtil::cardSortingOrderDiff, "World");
}

Vector3 GinCard::GetCardScale(Gin::E_CARD_SIZE type) const {
  switch (type) {
    case Gin::E_CARD_SIZE::BOARD: return boardCardScale;
    case Gin::E_CARD_SIZE::HAND: return handCardScale;
    case Gin::E_CARD_SIZE::OTHERHAND: return otherCardScale;
    case Gin::E_CARD_SIZE::RESULT: return resultCardScale;
  }
  return Vector3::zero();
}

void GinCard::SetScale(Gin::E_CARD_SIZE type) {
  // A scale tween still running would overwrite the size set here on its next step.
  if (scaleRoutine.running()) StopCoroutine(scaleRoutine);
  transform()->SetLocalScale(GetCardScale(type));
}

platform::Coroutine GinCard::ScaleRoutine(Gin::E_CARD_SIZE type, TimeContainer tc, TweenCurve curve) {
  return CardScale(GetCardScale(type), std::move(tc), std::move(curve));
}

platform::Coroutine GinCard::CardScale(Vector3 toScale, TimeContainer t, TweenCurve) {
  // Only one scale tween may run at a time, otherwise both would write the same scale.
  if (scaleRoutine.running()) StopCoroutine(scaleRoutine);
  prevToScale = toScale;
  scaleRoutine = CC::Scale(this, toScale, std::move(t));
  return scaleRoutine;
}

platform::Coroutine GinCard::CardMove(Vector3 toPos, TimeContainer t, bool bMove, TweenCurve curve) {
  if (moveRoutine.running()) StopCoroutine(moveRoutine);
  // A stopped MoveRoutine does not reach its own reset, so the flag is cleared here before the
  // next move starts.
  moving = false;
  prevToPos = toPos;
  moveRoutine = StartCoroutine(MoveRoutine(toPos, std::move(t), bMove, std::move(curve)));
  return moveRoutine;
}

platform::Routine GinCard::MoveRoutine(Vector3 toPos, TimeContainer t, bool bMove, TweenCurve curve) {
  // With bMove false the card moves without being flagged as moving.
  moving = bMove;
  co_await CC::MoveLocalIE(this, toPos, std::move(t), std::move(curve));
  moving = false;
}

platform::Coroutine GinCard::AlphaTween(float end, TimeContainer tc) {
  // Without a body there is nothing to fade, and the caller gets an empty coroutine.
  if (!spr) return {};
  return CC::AlphaTween(spr.get(), end, std::move(tc));
}

platform::Coroutine GinCard::SetDeadWoodColorRoutine(TimeContainer tc) {
  if (!spr) return {};
  return CC::ColorTween(spr.get(), deadwoodColor, std::move(tc));
}

platform::Coroutine GinCard::RotationLocalOpen(TimeContainer::Stack tcStack) {
  return StartCoroutine(RotationLocalOpenRoutine(std::move(tcStack)));
}

// Opens the card in two halves and pops one container for each. From y 180 it turns to 90, where
// it is edge-on and the picture can change unseen, and then on to 0.
platform::Routine GinCard::RotationLocalOpenRoutine(TimeContainer::Stack tcStack) {
  const Vector3 e = transform()->localEulerAngles();
  co_await CC::RotationLocal(this, e, {e.x, e.y / 2, e.z}, tcStack.Pop());
  SetCardSprite();
  // Applies the group that SetGroupCard held back while the card lay face down; at the half turn
  // its face-down test no longer matches.
  if (groupType != Gin::E_GROUP::NONE) SetGroupCard(groupType);
  co_await CC::RotationLocal(this, {e.x, e.y / 2, e.z}, {e.x, 0, e.z}, tcStack.Pop());
}

platform::Coroutine GinCard::MoveOpen(TimeContainer::Stack tcStack) {
  return StartCoroutine(MoveOpenRoutine(std::move(tcStack)));
}

// Pops four containers in this order: turn, rise, turn back, descent. In each half the turn and
// the move run together, and both must end before the next step.
platform::Routine GinCard::MoveOpenRoutine(TimeContainer::Stack tcStack) {
  TimeContainer turn = tcStack.Pop();
  TimeContainer rise = tcStack.Pop();
  platform::Coroutine r = CC::RotationNear(this, {0, 270, 0}, std::move(turn));
  const Vector3 up = transform()->localPosition() + moveRotateDis;
  platform::Coroutine m = CC::MoveLocal(this, up, std::move(rise));
  co_await r;
  co_await m;
  // At y 270 the card is edge-on, so the change of picture is not seen.
  SetCardSprite();
  TimeContainer turnBack = tcStack.Pop();
  TimeContainer down = tcStack.Pop();
  r = CC::RotationNear(this, {0, 360, 0}, std::move(turnBack));
  // Lands with y and z at 0 and keeps only the x it had at the top.
  m = CC::MoveLocal(this, {up.x, 0, 0}, std::move(down));
  co_await r;
  co_await m;
  // Comes last because the choice of shadow depends on the height at which the card came to rest.
  SetShadowSprite(true);
}

platform::Coroutine GinCard::DeadWoodTick(TimeContainer::Stack tcStack) {
  return StartCoroutine(DeadWoodTickRoutine(std::move(tcStack)));
}

platform::Routine GinCard::DeadWoodTickRoutine(TimeContainer::Stack tcStack) {
  // The second turn starts from the angle as read back (0 to 360), so a
  // negative tick angle swings straight back up.
  co_await CC::RotationLocal(this, {0, 0, deadwoodTickAngle}, tcStack.Pop());
  co_await CC::RotationLocal(this, {0, 0, 360}, tcStack.Pop());
}

void GinCard::SetShadowCast(bool b) {
  if (spr) spr->shadowCastingMode = b ? platform::ShadowCastingMode::On : platform::ShadowCastingMode::Off;
}

// Chooses between the cast shadow and the flat shadow sprite. With the drop line at 6, a hand card
// at height 2 shows the sprite and casts nothing, while one at 8 casts and hides the sprite. The
// first sibling gets no sprite, and a card without a hand, or a call with false, just casts.
void GinCard::SetShadowSprite(bool b) {
  const bool own = b && hand != nullptr;
  const float dropLine = own ? hand->GetCardDragDropYPos() : 0.0f;
  const float y = transform()->localPosition().y;
  SetShadowCast(!own || y > dropLine);
  if (shadowSpr) shadowSpr->gameObject()->SetActive(own && transform()->GetSiblingIndex() != 0 && y < dropLine);
}

void GinCard::SetToDragStartPosAndRot() {
  // The zero vector stands for no recorded press, as ClearDragStartPos leaves it; the card then
  // stays where it is.
  if (dragStartPos == Vector3::zero()) return;
  transform()->SetPosition(dragStartPos);
  transform()->SetLocalEulerAngles(dragStartRot);
}

void GinCard::ClearDragStartPos() {
  dragStartPos = Vector3::zero();
  alteredDragStartPos = Vector3::zero();
  dragStartRot = Vector3::zero();
}

void GinCard::ClearDrag() {
  // Stops the tilt only; the card keeps the angle it had reached.
  if (dragRotateRoutine.running()) StopCoroutine(dragRotateRoutine);
  dragRotateRoutine = {};
}

// Brings a reused card back to a neutral state: no owner, white, back picture, no effect and no
// touch. The links go first, so the shadow calls below treat it as a card without a hand.
void GinCard::Clear() {
  hand = nullptr;
  board = nullptr;
  ClearDragStartPos();
  info = stCARD{};
  if (spr) spr->color = Color::white();
  if (numSpr) {
    numSpr->color = Color::white();
    if (GameCardManager* faces = GameCardManager::Instance()) numSpr->sprite = faces->back;
  }
  HideEffSpine();
  SetShadowSprite(false);
  SetShadowCast(true);
  EnableCollider(false);
  ClearDrag();
  pointerEnabled = moving = selected = dragging = grouped = flipping = deadwoodEffing = false;
  recType = Gin::E_REC_TYPE::_REC_NONE;
  groupType = Gin::E_GROUP::NONE;
}

void GinCard::Back() {
  // Must come before the push, so that the pooled card holds no link to a hand or board.
  Clear();
  ResourcePool::Push(this);
}

platform::Template GinCard::MakeTemplate() {
  return platform::Template("GinCard", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("GinCard", parent);
    auto* body = root->AddComponent<platform::SpriteRenderer>();
    body->sprite = "card_body";
    body->sortingLayerName = "World";
    body->drawMode = platform::SpriteDrawMode::Sliced;
    body->size = kCardSize;
    auto* box = root->AddComponent<platform::BoxCollider2D>();
    box->size = kCardSize;
    // A new card takes no touch until its collider is switched on, as after Clear.
    box->SetEnabled(false);
    auto* card = root->AddComponent<GinCard>();
    card->spr = body;
    card->col = box;
    card->numSpr = platform::GameObject::Create("Num", root)->AddComponent<platform::SpriteRenderer>();
    card->numSpr->sortingLayerName = "World";
    card->numSpr->drawMode = platform::SpriteDrawMode::Sliced;
    card->numSpr->size = kCardSize;
    auto* shadow = platform::GameObject::Create("Shadow", root);
    card->shadowSpr = shadow->AddComponent<platform::SpriteRenderer>();
    card->shadowSpr->sprite = "card_shadow";
    card->shadowSpr->drawMode = platform::SpriteDrawMode::Sliced;
    card->shadowSpr->size = kCardSize;
    // Stays hidden until SetShadowSprite finds the card in a hand and below the drop line.
    shadow->SetActive(false);
    auto* eff = platform::GameObject::Create("Eff", root);
    card->effSpine = eff->AddComponent<platform::SkeletonAnimation>();
    card->effSpine->skeletonDataAsset = platform::SkeletonDataAsset::Load("GinCardEff");
    eff->SetActive(false);
    return root;
  });
}

// ---- Touch ------------------------------------------------------------------------

void GinCard::OnPointerDown(platform::PointerEventData& data) {
  if (!ColliderEnabled() || (hand == nullptr && board == nullptr)) return;
  table::PlayEffect("E_CLICK", 1.0f);
  pointerEnabled = true;
  // Card is also the tag of the tilt tweens started in DragHandCard; it is cleared before the
  // start rotation is read.
  TimeContainer::Clear("Card", false);
  BeginTouch(data);
  dragStartRot = transform()->localEulerAngles();
  if (hand != nullptr) {
    // Pressing the card that is already selected does not select it again, which leaves its
    // release free to unselect it.
    if (hand->selectedCardIndex != transform()->GetSiblingIndex()) hand->SelectCard(this);
    return;
  }
  const Vector3 local = transform()->localPosition();
  platform::Transform* pile = (recType == Gin::E_REC_TYPE::_REC_TABLE ? board->dropTrans : board->deckTrans).get();
  // The press point lifted to the select height, in the pile's own space. DragBoardCard starts its
  // change of depth from here.
  const Vector3 lifted{local.x, local.y, board->cardDragRecSelectHeight};
  alteredDragStartPos = pile ? pile->TransformPoint(lifted) : lifted;
}

void GinCard::OnDrag(platform::PointerEventData& data) {
  if (!pointerEnabled || !ColliderEnabled() || (hand == nullptr && board == nullptr) || Gin::GinUtil::IsAuto())
    return;
  if (hand != nullptr) {
    // Only the hand's selected card follows the finger.
    if (hand->selectedCard != this) return;
    if (transform()->position().x == dragStartPos.x && transform()->localPosition().y < hand->cardSelectHeight)
      hand->EndSelectCard(this);
  }
  const Vector3 target = DragWorldPoint(data);
  if (hand != nullptr) {
    DragHandCard(target);
  } else {
    DragBoardCard(target);
  }
}

void GinCard::DragHandCard(Vector3 target) {
  platform::Transform* space = transform()->parent();
  Vector3 local = space ? space->InverseTransformPoint(target) : target;
  const float dropLine = hand->GetCardDragDropYPos();
  const float height = transform()->localPosition().y;
  // The clamp needs the left limit to be no greater than the right one, and the select height no
  // greater than the top limit.
  local.x = std::clamp(local.x, hand->leftCardXPos, hand->rightCardXPos);
  local.y = std::clamp(local.y, hand->cardSelectHeight, hand->cardMaxDragYPos);
  // Above the drop line the depth grows with the height: with the line at 6 and a divisor of -2,
  // height 10 gives z -2. The height is the one before this move. Below the line, or with a
  // divisor of 0, a small fixed depth is used.
  local.z = height >= dropLine && dragZPosPerYPos != 0 ? (height - dropLine) / dragZPosPerYPos : -0.015f;
  transform()->SetLocalPosition(local);
  const Vector3 at = transform()->position();
  // The first real change of position turns the press into a drag. The flag keeps this block, and
  // the guide call in it, to once per drag.
  if (!dragging && (at.x != dragStartPos.x || at.y != dragStartPos.y)) {
    selected = dragging = true;
    if (hand->myCurStep == Gin::E_GAMESTEP::IS_TURN_DROP_CARD && GinHandLinks::SetDropTurnGuide)
      GinHandLinks::SetDropTurnGuide(2);
  }
  if (local.y >= hand->GetCardDragDropYPos()) {
    // Above the drop line the card is drawn over everything and tilts forward.
    SetSortingOrder(kDragSortingOrder, "GameUI");
    // The tilt starts only from an upright card; without this test each drag event would restart
    // the tween.
    if (Upright(transform()->localEulerAngles())) {
      SetShadowSprite(true);
      ClearDrag();
      dragRotateRoutine = CC::RotationLocal(this, {dropDragRot, 0, 0}, TimeContainer("Card", dropDragRotTime, false));
      TimeContainer::Clear("CardEff", false);
    }
  } else if (!Upright(transform()->localEulerAngles())) {
    SetHandCardSortingOrderByIndex();
    SetShadowSprite(true);
    ClearDrag();
    dragRotateRoutine = CC::RotationLocal(this, {0, 0, 0}, TimeContainer("Card", dropDragRotTime, false));
    hand->PlayJokboGroupableEffectOnHighestGroupContainsSelectedCard();
  }
}

void GinCard::DragBoardCard(Vector3 target) {
  const Vector3 range = board->cardDragRecRange;
  const float pressY = dragStartPos.y;
  Vector3 p = target;
  p.x = std::clamp(p.x, -range.x, range.x);
  // The press may lie above or below the range's end, so the limits are put in order first, as the
  // clamp requires.
  p.y = std::clamp(p.y, std::min(range.y, pressY), std::max(range.y, pressY));
  const float span = range.y - pressY;
  // The share of the way from the press to the range's end. With the press at y 0 and the end at
  // -35, p.y of -17.5 gives 0.5, so the depth lies halfway between its start and end values.
  const float share = span != 0 ? 1 - (range.y - p.y) / span : 0.0f;
  p.z = alteredDragStartPos.z + (range.z - alteredDragStartPos.z) * share;
  const bool table = recType == Gin::E_REC_TYPE::_REC_TABLE;
  platform::Transform* pile = (table ? board->dropTrans : board->deckTrans).get();
  const Vector3 local = pile ? pile->InverseTransformPoint(p) : p;
  // Lowered into the hand the card turns towards the player; its z turn
  // straightens as it nears the take line.
  Vector3 rot = transform()->localEulerAngles();
  rot.x = local.y > board->cardDragRecYPos ? 0.0f : (table ? -25.0f : 25.0f);
  const float start = dragStartRot.z;
  if (start != 0 && board->cardDragRecYPos != 0) {
    const float f = std::max(0.0f, 1 - local.y / board->cardDragRecYPos);
    // Both branches take the short way to upright. With the take line at -15 and local y at -7.5,
    // f is 0.5: a start of 20 becomes 10, and a start of 340 becomes 350. From the line downwards
    // f is 0.
    rot.z = start < 180 ? f * start : 360 - f * (360 - start);
  }
  // The local point belongs to the pile's space, so a card under another parent is placed through
  // world space.
  if (pile && transform()->parent() != pile) {
    transform()->SetPosition(pile->TransformPoint(local));
  } else {
    transform()->SetLocalPosition(local);
  }
  transform()->SetLocalEulerAngles(rot);
  const Vector3 at = transform()->position();
  // Tells the board once per drag, on the first real movement.
  if (!dragging && (at.x != dragStartPos.x || at.y != dragStartPos.y)) {
    selected = dragging = true;
    board->OnRecCardDragStart(this);
  }
  SetSortingOrder(kDragSortingOrder, "GameUI");
}

// The work is in the overload without event data, so a touch can also be ended from code.
void GinCard::OnPointerUp(platform::PointerEventData&) { OnPointerUp(nullptr); }

void GinCard::OnPointerUp(std::nullptr_t) {
  if (!pointerEnabled || !ColliderEnabled()) return;
  ClearDrag();
  if (hand == nullptr && board == nullptr) return;
  TimeContainer::Clear("Card", false);
  const Vector3 at = transform()->position();
  bool keepPressPos = false;
  if (board != nullptr && hand == nullptr) {
    // A card dragged back to exactly its press position counts as a click.
    if (dragging && !(at == dragStartPos)) {
      board->OnRecCardDragEnd(this);
      // A take asked for by this drag keeps the press position, so that a
      // refusal from the server can put the card back where it was taken.
      keepPressPos = board->dragRecCard == this;
    } else {
      board->OnRecCardClick(this);
    }
  } else {
    GinMyHand* h = hand;
    GinCardGroup* group = h->GetGroupOfCard(this);
    // Counts as released when the drag moved the card sideways, or when its group is a real one
    // that is currently divided.
    const bool released = (dragging && at.x != dragStartPos.x) ||
                          (group != nullptr && group->info.type != Gin::E_GROUP::NONE && group->divided);
    if (released) TimeContainer::Clear("CardEff", false);
    if (selected) {
      // A selected card let go below the drop line without being released settles at its index,
      // and a move is requested if that index changed.
      if (!released && transform()->localPosition().y < h->GetCardDragDropYPos()) GroupActionOnPointerUp(false);
      h->UnselectCard(released, nullptr);
      selected = false;
    } else if (!dragging || (at.x == dragStartPos.x && ColliderEnabled())) {
      // The first tap marks the card on its release, so the release of a second tap finds it
      // selected and takes the branch above.
      selected = true;
      if (transform()->localPosition().y == 0) h->SelectCard(this);
    }
  }
  // Reset after the hand and board calls, so that the flags still describe this touch while those
  // run.
  dragging = false;
  pointerEnabled = false;
  if (!keepPressPos) ClearDragStartPos();
}

void GinCard::GroupActionOnPointerUp(bool bCardModEnd) {
  if (hand == nullptr) return;
  GinMyHand* h = hand;
  const int to = transform()->GetSiblingIndex();
  SetHandCardSortingOrderByIndex();
  transform()->SetLocalPosition(h->GetCardPos(to));
  if (!bCardModEnd) {
    const int from = h->dragStartedCardIndex;
    // A negative start index means no drag began. From 3 to 7 is sent; from 3 to 3 is not.
    if (from >= 0 && from != to) Gin::Gin_SendPK::ReqCardMove(this, from, to, h->bCardMod);
    return;
  }
  GinCardGroup* own = h->GetGroupOfCard(this);
  const Gin::GroupInfo at = h->GetGroupInfoOfCardByIndex(h->selectedCardIndex);
  // Dropping onto no group, or within the card's own group, is no change of group: the card slips
  // back to its start index, and only if its group was divided.
  const bool holdsThis = std::find(at.cards.begin(), at.cards.end(), this) != at.cards.end();
  if (at.type == Gin::E_GROUP::NONE || holdsThis) {
    if (own != nullptr && own->info.type != Gin::E_GROUP::NONE && own->divided && h->dragStartedCardIndex >= 0)
      SlipAwayOnGroup(h->dragStartedCardIndex);
    return;
  }
  // Dropped into another group, the card takes the index of that group's edge card, not the index
  // it was dropped at. Coming from 2 to 6 asks for side -1, from 6 to 2 for side 1.
  const int side = h->dragStartedCardIndex < h->selectedCardIndex ? -1 : 1;
  if (GinCard* edge = at.GetSideCard(side)) SlipAwayOnGroup(edge->transform()->GetSiblingIndex());
}

platform::Coroutine GinCard::SlipAwayOnGroup(int toIdx) { return StartCoroutine(SlipAwayRoutine(toIdx)); }

platform::Routine GinCard::SlipAwayRoutine(int toIdx) {
  GinMyHand* h = hand;
  if (h == nullptr) co_return;
  TimeContainer::Clear("Card", false);
  auto& list = h->cardList;
  const auto at = std::find(list.begin(), list.end(), this);
  // A card that has already left the hand's list is not moved.
  if (at == list.end()) co_return;
  list.erase(at);
  // Clamped after the erase, because the index counts the list without this card: in a hand of 10
  // a target of 10 becomes 9, the last place.
  toIdx = std::clamp(toIdx, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + toIdx, this);
  table::PlayEffect("E_CARDMOVE", 1.0f);
  // Started before the other cards are aligned, so that this card and its neighbours move
  // together; the wait comes at the end.
  platform::Coroutine move = StartCoroutine(h->MoveCardToIndex(this, toIdx, true, {}, false));
  h->AlignCards(list.size() == 10, toIdx, {});
  h->SetSortingOrder();
  if (move.running()) co_await move;
}
