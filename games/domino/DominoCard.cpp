/*
 * Draws and layers domino bones and turns touches on them into a selection or a request to the
 * board. A view receives its record through SetCard, but its picture changes only when
 * SetCardSprite is called afterwards; Back clears the view and returns it to the pool. The face
 * sprite leads the layering: LateUpdate copies its layer and order to the other parts, so dragging
 * needs to change the face alone. A touch passes through OnPointerDown, OnDrag and Release, which
 * share pointerEnabled, selected and dragging, and a drop that sends no request ends in UnSelect.
 */
#include "games/domino/DominoCard.h"

#include <cmath>

#include "core/Config.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino/DominoBoard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Physics.h"
#include "shell/sound/Sound.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/TableSupport.h"

using platform::SpriteRenderer;
using platform::Vector3;

namespace {

constexpr int kBoneFaces = 28;  // identities 0 to 27 per colour set

// The bone's size in its own units at scale 1 (its holders scale it to the table).
const platform::Vector2 kBoneSize{1.2f, 2.4f};

void SetAlpha(SpriteRenderer* s, float a) {
  // Null is accepted, which lets the light routine call this after a wait without a test of its
  // own.
  if (!s) return;
  platform::Color c = s->color;
  c.a = a;
  s->color = c;
}


bool AutoPlayOn() {
  // Auto play counts as on while this object and its parents are active, and as off when none is
  // registered. Drags and releases are ignored while it is on.
  platform::GameObject* autoRelease = table::RegisteredObject("AutoRelease");
  return autoRelease && autoRelease->activeInHierarchy();
}

}  // namespace

// ---- DominoCardUtil ----------------------------------------------------------

const std::string& DominoCardUtil::GetCardImage(const st37_BONE& info) {
  // Static because the function returns a reference; a local string would be gone by the time the
  // caller read it.
  static const std::string kNoManager = "domino_back";
  GameCardManager* faces = GameCardManager::Instance();
  if (!faces) return kNoManager;
  if (info.nIDX < 0 || info.nIDX >= kBoneFaces) return faces->back;
  // The two colour sets follow each other in the face list, 28 apart: identity 27 is face 28 in
  // the first set, and identity 0 is face 29 in the second.
  const int first = Config::getInt(CONFIGIDX::BONE_COLOR) == 0 ? 1 : 29;
  return faces->GetCardImage(info.nIDX + first);
}

Domino_Card* DominoCardUtil::GetCard(const st37_BONE* info) {
  return ResourcePool::Pop<Domino_Card>(info ? *info : st37_BONE{});
}

st37_BONE DominoCardUtil::GetRandomBoneInfo() {
  st37_BONE bone;
  bone.nFIRST = platform::Random::Range(0, 6);
  bone.nSECOND = platform::Random::Range(0, 6);
  // The identity does not follow the pips, so GetCardImage gives the same face for all of these
  // bones.
  bone.nIDX = 0;
  return bone;
}

std::string DominoCardUtil::ToCardString(const st37_BONE& card) {
  // A bone 5|3 with identity 12 reads "[5|3 #12]".
  return std::string("[").append(std::to_string(card.nFIRST)).append("|").append(std::to_string(card.nSECOND))
      .append(" #").append(std::to_string(card.nIDX)).append("]");
}

std::string DominoCardUtil::ToChainString(const st37_BONECHAIN_NODE& node) {
  // Bone 7 with 3 at half 2 and 9 at half 1 reads "{#7 #3/2 #9/1}".
  return "{#" + std::to_string(node.nMYIDX) + " #" + std::to_string(node.nFIRSTIDX) + "/" +
         std::to_string(node.nFIRSTSEQ) + " #" + std::to_string(node.nSECONDIDX) + "/" +
         std::to_string(node.nSECONDSEQ) + "}";
}

std::string DominoCardUtil::ToRegPlaceString(const st37_REGPLACE& place) {
  return "(place " + std::to_string(place.nREGPLACE_NO) + " on #" + std::to_string(place.nBONEIDX) + " half " +
         std::to_string(place.nBONESEQ) + ")";
}

// ---- Domino_CardManager -------------------------------------------------------

float Domino_CardManager::BoneSizeCheck(int playerNum, int boneCount) {
  // Other seats have a single step: 14 bones still give 0.27 and 15 give 0.2. The own seat shrinks
  // from 0.85 at 8 bones to 0.5 at 12 or more.
  if (playerNum != 0) return boneCount <= 14 ? 0.27f : 0.2f;
  if (boneCount <= 8) return 0.85f;
  if (boneCount == 9) return 0.75f;
  if (boneCount == 10) return 0.7f;
  if (boneCount == 11) return 0.65f;
  return 0.5f;
}

// ---- Domino_Card ----------------------------------------------------------------

void Domino_Card::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    // A payload of another type is ignored and the view keeps the record it has.
    if (v.is<st37_BONE>()) OnPop(v.as<st37_BONE>());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

void Domino_Card::SetCard(const st37_BONE* cardInfo) {
  // A null record changes neither the name nor the data, so a view keeps what it held before.
  if (!cardInfo) return;
  gameObject()->SetName("DominoCard_" + std::to_string(cardInfo->nIDX));
  info = *cardInfo;
}

void Domino_Card::SetCardSprite() {
  if (SpriteRenderer* s = spr.get()) s->sprite = DominoCardUtil::GetCardImage(info);
}

void Domino_Card::Clear() {
  const st37_BONE zeros;
  SetCard(&zeros);
  side = 0;
  corner = 0;
  // The back is set directly because an identity of 0 names a real face, which SetCardSprite would
  // draw.
  if (SpriteRenderer* s = spr.get())
    if (GameCardManager* faces = GameCardManager::Instance()) s->sprite = faces->back;
  SetPadPos(0);
}

void Domino_Card::Back() {
  // Clearing comes first, so the view enters the pool showing its back and without its old branch
  // and turn.
  Clear();
  ResourcePool::Push(this);
}

bool Domino_Card::CheckVertical() const {
  // The tolerance of 0.01 absorbs rounding in the angle; a bone at 90 or 270 is lying.
  const float z = transform()->localEulerAngles().z;
  return std::fabs(z) < 0.01f || std::fabs(z - 180.0f) < 0.01f;
}

void Domino_Card::SetSortingOrder(int order, const std::string& layerName) {
  if (SpriteRenderer* s = spr.get()) {
    s->sortingOrder = order;
    s->sortingLayerName = layerName;
  }
  if (SpriteRenderer* p = pad.get()) {
    p->sortingOrder = order - 1;
    p->sortingLayerName = layerName;
  }
  if (SpriteRenderer* s = shadow.get()) {
    s->sortingOrder = order - 3;
    s->sortingLayerName = layerName;
  }
  // Dragging writes the face's order directly and leaves this value alone, so it keeps the last
  // order given here.
  orgSortingOrder = order;
}

void Domino_Card::SetPadPos(float rotZ) {
  SpriteRenderer* p = pad.get();
  if (!p) return;
  // The offset is turned along with the bone, so it has to be given in the bone's own axes: at 90
  // degrees, (-0.1, 0) comes out as 0.1 downwards on screen. The angles are compared exactly and
  // everything else takes the 180 case, so a quarter turn clockwise must be passed as -90, not
  // 270.
  Vector3 offset{0, 0.1f, 0};  // 180
  if (rotZ == 0) offset = {0, -0.1f, 0};
  else if (rotZ == 90) offset = {-0.1f, 0, 0};
  else if (rotZ == -90) offset = {0.1f, 0, 0};
  p->transform()->SetLocalPosition(offset);
}

void Domino_Card::LateUpdate() {
  SpriteRenderer* s = spr.get();
  if (!s) return;
  // Read after the frame's ordinary updates, so a change of layer made by a drag reaches all the
  // parts in the same frame. With the face at 60 the shadow lies at 57, the pad at 58, the lights
  // at 59 and the marks at 61.
  const int order = s->sortingOrder;
  const std::string& layer = s->sortingLayerName;
  auto follow = [&](SpriteRenderer* r, int at) {
    if (!r) return;
    r->sortingLayerName = layer;
    r->sortingOrder = order + at;
  };
  follow(shadow.get(), -3);
  follow(pad.get(), -2);
  follow(firstLight.get(), -1);
  follow(secondLight.get(), -1);
  follow(sprBoneSelect.get(), 1);
  follow(sprRegisterable.get(), 1);
  SpriteRenderer* sh = shadow.get();
  if (!sh) return;
  // Set anew in each pass, so the shadow is switched through ShadowOn; activating its object
  // directly would not last.
  sh->gameObject()->SetActive(ShadowOn);
  if (!ShadowOn) return;
  // Level with the bone between scales 0.45 and 0.9, lower outside.
  const Vector3 at = transform()->position();
  const float scale = transform()->localScale().x;
  // The product is negative between the two scales, and the min below then keeps the shadow level
  // with the bone. At scale 1 and multiplier 1 it is 0.55 * 0.1, a drop of 0.055.
  const float drop = shadowPosMultiplier * (scale - 0.45f) * (scale - 0.9f);
  sh->transform()->SetPosition({at.x, std::min(at.y, at.y - drop), at.z});
}

void Domino_Card::LightEff(int seq, const TimeContainer::Stack& tcStack) {
  // A double has the same pips on both halves, so both light up. Each light takes its own timer
  // from the stack, two here and one in the other case.
  if (seq == 0 || CheckDouble()) {
    StartCoroutine(LightEffRoutine(firstLight, tcStack.Pop()));
    StartCoroutine(LightEffRoutine(secondLight, tcStack.Pop()));
  } else {
    StartCoroutine(LightEffRoutine(seq == 1 ? firstLight : secondLight, tcStack.Pop()));
  }
}

platform::Routine Domino_Card::LightEffRoutine(platform::Ref<SpriteRenderer> light, TimeContainer tc) {
  if (!light.get()) co_return;
  light->gameObject()->SetActive(true);
  // Not awaited: it runs the timer alongside the loop, which reads its progress from 0 to 1. At
  // 0.3 seconds per fade a cycle lasts 0.6, so a 1 second timer gives two cycles and the light
  // goes out at about 1.2. Without a timer there is no blinking.
  CC::Wait(this, tc);
  // A cycle begun while the timer ran completes before the light goes out.
  while (tc && tc->t < 1.0f) {
    if (!light.get()) co_return;
    co_await CC::AlphaTween(light.get(), 0.0f, 1.0f, TimeContainer("CARD_LIGHT_EFF", lightEffTime, false));
    if (!light.get()) co_return;
    co_await CC::AlphaTween(light.get(), 1.0f, 0.0f, TimeContainer("CARD_LIGHT_EFF", lightEffTime, false));
  }
  SetAlpha(light.get(), 0.0f);
}

void Domino_Card::StopLightEff() {
  // The timer name is shared by the lights of all bones, so this reaches beyond the one bone it is
  // called on.
  TimeContainer::Clear("CARD_LIGHT_EFF", true);
  if (SpriteRenderer* l = firstLight.get()) l->gameObject()->SetActive(false);
  if (SpriteRenderer* l = secondLight.get()) l->gameObject()->SetActive(false);
}

void Domino_Card::RegisterBoneMark(bool onOff) {
  // A fade-in still under way is stopped first; otherwise it could go on working on a mark that
  // has just been switched off.
  if (markRoutine_.running()) StopCoroutine(markRoutine_);
  markRoutine_ = StartCoroutine(cr_RegisterBoneMark(onOff));
}

platform::Routine Domino_Card::cr_RegisterBoneMark(bool onOff) {
  SpriteRenderer* mark = sprRegisterable.get();
  if (!mark) co_return;
  if (!onOff) {
    mark->gameObject()->SetActive(false);
    co_return;
  }
  // Made transparent before it is activated, so the mark does not flash at full strength.
  SetAlpha(mark, 0.0f);
  mark->gameObject()->SetActive(true);
  co_await CC::AlphaTween(mark, 0.0f, 1.0f, TimeContainer("RegisterBoneMark", 0.3f, false));
  // The mark is fetched again because it may have gone during the fade.
  if (SpriteRenderer* m = sprRegisterable.get()) m->color = platform::Color::white();
}

// ---- Touch --------------------------------------------------------------------

void Domino_Card::OnPointerDown(platform::PointerEventData& eventData) {
  if (!ColliderEnabled()) return;
  // Arms the touch: OnDrag and Release do nothing while this flag is off.
  pointerEnabled = true;
  TimeContainer::Clear("Card", false);
  BeginTouch(eventData);
}

void Domino_Card::OnDrag(platform::PointerEventData& eventData) {
  if (!ColliderEnabled() || !pointerEnabled || AutoPlayOn()) return;
  if (Domino_Board* board = Domino_Board::Instance()) board->NotePointer(eventData.position);
  // Holds at the start of a drag, before the bone has moved sideways. Once dragging is set, the
  // selection and the scaling are not repeated.
  if (transform()->position().x == dragStartPos.x && !dragging) {
    if (Domino_Board* board = Domino_Board::Instance()) board->SelectCard(this);
    if (dragScaleRoutine.running()) StopCoroutine(dragScaleRoutine);
    dragScaleRoutine = CC::Scale(this, Vector3{1, 1, 0}, TimeContainer("CARD_DRAG", 0.3f, false));
  }
  if (SpriteRenderer* s = spr.get()) {
    // Lifts the bone out of the table's layer while it follows the finger; UnSelect puts it back.
    s->sortingOrder = 30;
    s->sortingLayerName = "GameUI";
  }
  const Vector3 world = DragWorldPoint(eventData);
  // The touch point is in world space but the bone is moved in its parent's space, so it is
  // converted first. Setting z to 0 then keeps the bone in the parent's plane.
  Vector3 local = transform()->parent() ? transform()->parent()->InverseTransformPoint(world) : world;
  local.z = 0;
  transform()->SetLocalPosition(local);
  // A drag event that moves nothing leaves both flags alone, so the release can still count as a
  // tap.
  if (transform()->position() != dragStartPos) {
    selected = true;
    dragging = true;
  }
}

void Domino_Card::OnPointerUp(platform::PointerEventData& eventData) { Release(&eventData); }

void Domino_Card::Release(const platform::PointerEventData* touch) {
  if (!pointerEnabled || AutoPlayOn()) return;
  Domino_Board* board = Domino_Board::Instance();
  // Both values are read before anything else because UnSelect below clears selected and may send
  // the bone back to its slot.
  const bool wasSelected = selected;
  const bool moved = transform()->position() != dragStartPos;
  if (moved && ColliderEnabled()) {
    TimeContainer::Clear("CardEff", false);
    bool sent = false;
    if (board && board->CheckCardIsInBoardRange(this)) {
      platform::Transform* chain = board->cardTrans.get();
      // The board looks for a joint among the bones of the chain, so the drop point is converted
      // to the chain's space.
      const Vector3 at = chain ? chain->InverseTransformPoint(transform()->position()) : transform()->position();
      sent = board->FindBoneAndRequestBoneReg(this, at);
    }
    // Covers a drop outside the board as well as one for which no request was sent; in both cases
    // the bone returns to its slot.
    if (!sent) UnSelect(true);
  }
  // A tap toggles: it selects an unselected bone and releases a selected one. A drag has set
  // selected on the way, so it ends here unselected.
  if (wasSelected) {
    selected = false;
    if (SpriteRenderer* m = sprBoneSelect.get()) m->gameObject()->SetActive(false);
  } else if (!dragging) {
    selected = true;
    if (SpriteRenderer* m = sprBoneSelect.get()) m->gameObject()->SetActive(true);
    if (board) board->SelectCard(this);
    if (touch)
      if (Sound* sound = Sound::Instance()) sound->EffPlay("E_BoneClick", 1);
  }
  dragging = false;
}

void Domino_Card::UnSelect(bool bSetPos) {
  SetSortingOrder(60, "World");
  // The drag's scaling must end before the bone is handed back, or it would go on pulling against
  // the scale of the hand.
  TimeContainer::Clear("CARD_DRAG", true);
  if (dragScaleRoutine.running()) StopCoroutine(dragScaleRoutine);
  selected = false;
  if (SpriteRenderer* m = sprBoneSelect.get()) m->gameObject()->SetActive(false);
  // The callback may be unset; the bone is then unselected but stays where it is.
  if (Domino_Board* board = Domino_Board::Instance(); board && board->returnToHand) board->returnToHand(this, bSetPos);
}

platform::Template Domino_Card::MakeTemplate() {
  return platform::Template("Domino_Card", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("DominoCard", parent);
    auto sprite = [&](const std::string& name, const std::string& picture, bool active) {
      auto* go = platform::GameObject::Create(name, root);
      auto* s = go->AddComponent<SpriteRenderer>();
      s->sprite = picture;
      s->sortingLayerName = "World";
      s->drawMode = platform::SpriteDrawMode::Sliced;
      s->size = kBoneSize;
      go->SetActive(active);
      return s;
    };
    // The face sits on the root beside the collider and the card, so moving or scaling the root
    // carries the touch area and all the parts with it.
    auto* face = root->AddComponent<SpriteRenderer>();
    face->sprite = "domino_back";
    face->sortingLayerName = "World";
    face->drawMode = platform::SpriteDrawMode::Sliced;
    face->size = kBoneSize;
    auto* collider = root->AddComponent<platform::BoxCollider2D>();
    collider->size = kBoneSize;
    auto* card = root->AddComponent<Domino_Card>();
    card->spr = face;
    card->col = collider;
    card->shadow = sprite("Shadow", "domino_shadow", false);
    card->shadow->color = platform::Color(0, 0, 0, 0.35f);
    card->pad = sprite("Pad", "domino_pad", true);
    // The offset for angle 0, the same that SetPadPos gives, so a new bone is right before its
    // first turn.
    card->pad->transform()->SetLocalPosition({0, -0.1f, 0});
    // Each light covers one half: nFIRST above, nSECOND below.
    const platform::Vector2 half{kBoneSize.x, kBoneSize.y * 0.5f};
    card->firstLight = sprite("FirstLight", "domino_light", false);
    card->firstLight->size = half;
    // A quarter of 2.4 is 0.6, the centre of the upper half, where a light 1.2 high covers exactly
    // 0 to 1.2.
    card->firstLight->transform()->SetLocalPosition({0, kBoneSize.y * 0.25f, 0});
    card->secondLight = sprite("SecondLight", "domino_light", false);
    card->secondLight->size = half;
    card->secondLight->transform()->SetLocalPosition({0, -kBoneSize.y * 0.25f, 0});
    card->sprBoneSelect = sprite("Select", "domino_select", false);
    card->sprRegisterable = sprite("Registerable", "domino_registerable", false);
    return root;
  });
}
