/*
 * Turns a bone record into a face number and a sprite, and runs the flip, move and turn of that
 * sprite as coroutines. SetCardIdx must come first, because both forms of Open draw on the record
 * and index it stores. The timed methods only start the matching routine, which remembers its
 * container so that a later motion can complete it early. Back empties the view and returns it to
 * the pool.
 */
#include "games/domino99/Domino99Card.h"

#include <utility>

#include "platform/ui/Camera.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"

namespace Domino99 {

using platform::SpriteRenderer;
using platform::Vector3;

namespace {
const platform::Vector2 kBoneSize{4.2f, 8.0f};
// Fallback name without a GameCardManager. BackSprite returns it by reference, so it has to be a
// lasting object, not a temporary.
const std::string kBack = "domino_back";
}  // namespace

int Domino99_Card::FaceIndex(const stBONE& bone) {
  int f = bone.nFIRST;
  int s = bone.nSECOND;
  if (f < 0 || f > 6 || s < 0 || s > 6) return -1;
  if (f > s) std::swap(f, s);
  // Row f starts after the shorter rows before it, which holds only for f <= s, hence the swap.
  // For 3-2: f = 2, s = 3, 12 + 3 + 1 - 1 = 15.
  return 6 * f + s + 1 - f * (f - 1) / 2;
}

void Domino99_Card::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<stBONE>()) OnPop(v.as<stBONE>());
  });
}

const std::string& Domino99_Card::BackSprite() const {
  GameCardManager* faces = GameCardManager::Instance();
  return faces ? faces->back : kBack;
}

std::string Domino99_Card::FaceSprite() const {
  // An index of -1 covers a bone with an unrevealed half, so asking for its face still gives the
  // back.
  if (_cardIdx < 1) return BackSprite();
  if (GameCardManager* faces = GameCardManager::Instance()) return faces->GetCardImage(_cardIdx);
  return "domino_" + std::to_string(_cardIdx);
}

void Domino99_Card::SetCardIdx(const stBONE& cardInfo) {
  _cardInfo = cardInfo;
  _cardIdx = FaceIndex(cardInfo);
  Open(false);
  isOpen_ = false;
}

void Domino99_Card::Back() {
  if (SpriteRenderer* r = render.get()) {
    r->sprite = BackSprite();
    r->color = platform::Color(1, 1, 1, 0);
    r->sortingOrder = _defaultSort;
  }
  _cardInfo.reset();
  isOpen_ = false;
  _cardIdx = -1;
  // Pushed last, so the pool gets the view with its record cleared and its sprite transparent.
  ResourcePool::Push(this);
}

void Domino99_Card::Test(int first, int second) {
  stBONE b;
  b.nFIRST = first;
  b.nSECOND = second;
  SetCardIdx(b);
}

void Domino99_Card::SetSorting(int order) {
  if (SpriteRenderer* r = render.get()) r->sortingOrder = order + _defaultSort;
}

void Domino99_Card::Open(bool open) {
  SpriteRenderer* r = render.get();
  if (!r) return;
  r->sprite = open && _cardInfo ? FaceSprite() : BackSprite();
}

platform::Coroutine Domino99_Card::Open(bool open, TimeContainer tc) {
  return StartCoroutine(OpenRoutine(open, std::move(tc)));
}

platform::Coroutine Domino99_Card::MoveCard(Vector3 end, TimeContainer tc, bool isBreak, TweenCurve curve) {
  return StartCoroutine(MoveCardRoutine(end, std::move(tc), isBreak, std::move(curve)));
}

platform::Coroutine Domino99_Card::RotateCard(float z, TimeContainer tc, bool isBreak, TweenCurve curve,
                                              bool beyond360, bool isNearRotate) {
  return StartCoroutine(RotateCardRoutine(z, std::move(tc), isBreak, std::move(curve), beyond360, isNearRotate));
}

platform::Routine Domino99_Card::OpenRoutine(bool open, TimeContainer tc) {
  if (_openTc) {
    // Completing the old container and waiting out the frame keeps two flips from turning the same
    // transform at once.
    _openTc.Complete();
    co_await platform::WaitForEndOfFrame{};
  }
  _openTc = tc;
  if (!tc) co_return;
  // Two quarter turns, each half the time: edge-on, swap the picture, back flat.
  TimeContainer second(tc->_id, tc->time / 2, false);
  // Halved only after the second container took its share: 0.5 s gives 0.25 and 0.25. The other
  // order would leave the second turn 0.125.
  tc->time /= 2;
  isOpen_ = open;
  const Vector3 a = transform()->eulerAngles();
  co_await CC::Rotation(this, a, Vector3{a.x, 90, a.z}, tc);
  // -90 is the same angle as 270, so the turn to 360 is one more quarter.
  transform()->SetEulerAngles({a.x, -90, a.z});
  Open(open);
  co_await CC::Rotation(this, Vector3{a.x, 360, a.z}, second);
}

platform::Routine Domino99_Card::MoveCardRoutine(Vector3 end, TimeContainer tc, bool isBreak, TweenCurve curve) {
  if (isBreak && _moveTc) {
    _moveTc.Complete();
    co_await platform::WaitForEndOfFrame{};
  }
  _moveTc = tc;
  co_await CC::Move(this, end, tc, std::move(curve));
}

platform::Routine Domino99_Card::RotateCardRoutine(float z, TimeContainer tc, bool isBreak, TweenCurve curve,
                                                   bool beyond360, bool isNearRotate) {
  const float target = z > 180 && !beyond360 ? z - 360 : z;
  if (isBreak && _rotateTc) {
    _rotateTc.Complete();
    co_await platform::WaitForEndOfFrame{};
  }
  _rotateTc = tc;
  const Vector3 now = transform()->eulerAngles();
  // Angles above 180 become negative: from 350 to 10 the turn runs from -10, 20 degrees instead of
  // 340.
  const Vector3 start{now.x, now.y, now.z > 180 ? now.z - 360 : now.z};
  const Vector3 end{now.x, now.y, target};
  if (isNearRotate)
    co_await CC::RotationNear(this, start, end, tc, std::move(curve));
  else
    co_await CC::Rotation(this, start, end, tc, std::move(curve));
}

platform::Template Domino99_Card::MakeTemplate() {
  return platform::Template("Domino99_Card", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("Domino99Card", parent);
    auto* face = root->AddComponent<SpriteRenderer>();
    face->sprite = kBack;
    face->sortingLayerName = "World";
    // Equals _defaultSort, the base that SetSorting adds to.
    face->sortingOrder = 26;
    face->drawMode = platform::SpriteDrawMode::Sliced;
    face->size = kBoneSize;
    auto* card = root->AddComponent<Domino99_Card>();
    card->render = face;
    return root;
  });
}

}  // namespace Domino99
