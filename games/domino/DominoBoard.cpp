/*
 * Lays out the chain from the bones already placed, flies new bones into it and turns taps and
 * drags into requests. BoneRegRoutine reparents a bone, may lift it, waits for BoneStick and then
 * re-centres the chain. BoneStick asks GetBonePosAndRot for position and angle before it adds the
 * bone to cardList, because the layout measures the chain without the newcomer. Input runs
 * separately: a tap picks a place from regPlaceList and only sends a request. The preview makes
 * its own estimate from the two end bones and the flags that turns toggle. The side and corner
 * stored in the bones are what later layout steps read to know how a branch runs.
 */
#include "games/domino/DominoBoard.h"

#include <algorithm>
#include <cmath>

#include "games/domino/DominoCard.h"
#include "games/domino/DominoGameMain.h"
#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "shell/sound/Sound.h"
#include "shell/tween/CC.h"
#include "shell/tween/CommonCurve.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

using platform::Vector3;

namespace {

// An angle in [0, 360).
float Normalized(float z) {
  // fmod keeps the sign of its input, so negative angles need one more turn added: -90 stays -90
  // here and becomes 270 below.
  float a = std::fmod(z, 360.0f);
  if (a < 0) a += 360.0f;
  return a;
}

// Does not wrap around at 360, so it suits targets such as 90 and 270 but would not see 359.8 as
// near 0.
bool Near(float a, float b) { return std::fabs(a - b) < 0.5f; }

bool LiesAcross(const Domino_Card* card) {
  const float z = Normalized(card->transform()->localEulerAngles().z);
  return Near(z, 90) || Near(z, 270);
}

Vector3 Local(const Domino_Card* card) { return card->transform()->localPosition(); }

// The marker (1, 1, 1) cannot collide with a real layout angle, because the layout turns bones
// about z only and leaves x and y at 0.
bool IsUnchanged(Vector3 rot) { return rot == Vector3{1, 1, 1}; }

void SetShown(platform::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

// ---- Queries ------------------------------------------------------------------

Domino_Card* Domino_Board::GetLastBone(int side) const {
  // Searches from the newest bone back, so the first hit is the open end of that branch. Null when
  // the branch has no bone yet.
  for (auto it = cardList.rbegin(); it != cardList.rend(); ++it)
    if (Domino_Card* c = it->get(); c && c->side == side) return c;
  return nullptr;
}

// With a single bone on the side, the one before it is the chain's first bone, from which the
// branch grew, whatever side that bone carries.
Domino_Card* Domino_Board::GetSecondlyLastBone(int side) const {
  std::vector<Domino_Card*> onSide;
  for (const auto& ref : cardList)
    if (Domino_Card* c = ref.get(); c && c->side == side) onSide.push_back(c);
  if (onSide.empty()) return nullptr;
  if (onSide.size() == 1) return cardList.empty() ? nullptr : cardList.front().get();
  return onSide[onSide.size() - 2];
}

// Only nIDX is compared, so callers may pass a key with nothing else filled in, as
// FindBoneAndRequestBoneReg does.
Domino_Card* Domino_Board::FindCard(const st37_BONE& bone) const {
  for (const auto& ref : cardList)
    if (Domino_Card* c = ref.get(); c && c->info.nIDX == bone.nIDX) return c;
  return nullptr;
}

// Compares world positions, not board coordinates, so the shift and scale of the chain do not
// matter. A bone exactly on the edge counts as outside.
bool Domino_Board::CheckCardIsInBoardRange(const Domino_Card* card) const {
  if (!card) return false;
  const Vector3 at = card->transform()->position();
  const Vector3 centre = transform()->position();
  return at.x > centre.x - range.x && at.x < centre.x + range.x && at.y > centre.y - range.y &&
         at.y < centre.y + range.y;
}

// Snaps to a quarter turn within about one degree; 270 comes back as -90. An angle in between,
// such as 45 in the middle of a turn, gives 0, the same answer as upright.
int Domino_Board::GetCornerRotationOfBone(const Domino_Card* card) {
  const float z = Normalized(card->transform()->localEulerAngles().z);
  if (z < 0.01f || z > 359.99f) return 0;
  if (z >= 89 && z < 91) return 90;
  if (z >= 179 && z < 181) return 180;
  if (z >= 269 && z < 271) return -90;
  return 0;
}

// Centre-to-centre step along a row. With the default boneDistance it is 6 when the new bone is a
// double or joins a double that is not lying, and 9 otherwise. toCard may be null, card may not.
float Domino_Board::GetBoneDistance(const Domino_Card* card, const Domino_Card* toCard) const {
  if (card->CheckDouble()) return boneDistance.x;
  if (toCard && toCard->CheckDouble() && std::abs(GetCornerRotationOfBone(toCard)) != 90) return boneDistance.x;
  return boneDistance.y;
}

// Width of one row, measured between the centres of its outermost bones, whichever branch they
// belong to. Floor 0 is the starting row, -1 the lowest row below it and 1 the highest above it.
// Other floors and empty rows give 0.
float Domino_Board::GetBoardWidthAsFloor(int floor) const {
  if (floor < -1 || floor > 1) return 0;
  float extreme = 0;
  // First pass: find the y of the farthest row in that direction. It stays 0 for floor 0 or when
  // no bone lies on that side.
  for (const auto& ref : cardList) {
    const Domino_Card* c = ref.get();
    if (!c) continue;
    const float y = Local(c).y;
    if (floor == -1) extreme = std::min(extreme, y);
    if (floor == 1) extreme = std::max(extreme, y);
  }
  bool any = false;
  float minX = 0, maxX = 0;
  for (const auto& ref : cardList) {
    const Domino_Card* c = ref.get();
    if (!c) continue;
    const Vector3 p = Local(c);
    const bool inFloor = floor == 0 ? p.y == 0 : floor == -1 ? p.y < 0 : p.y > 0;
    // Only bones within 0.1 of the farthest row count, so nearer rows and bones standing between
    // rows do not widen it.
    if (!inFloor || std::fabs(std::fabs(p.y) - std::fabs(extreme)) > 0.1f) continue;
    minX = any ? std::min(minX, p.x) : p.x;
    maxX = any ? std::max(maxX, p.x) : p.x;
    any = true;
  }
  return any ? maxX - minX : 0;
}

// Tells whether the next bone on card's side has to turn, and into which corner value; 0 means go
// straight on. It reads only card->side, which must be set before the call.
int Domino_Board::CheckCorner(const Domino_Card* card) const {
  int floor = 0;
  // The oldest cornered bone of the branch decides the floor, so after the first turn this is
  // normally side itself, 1 or -1.
  for (const auto& ref : cardList)
    if (const Domino_Card* c = ref.get(); c && c->side == card->side && c->corner != 0) {
      floor = c->corner;
      break;
    }
  // The span runs between centres, so one bone length is added for the newcomer. With the
  // defaults, a starting row spanning 54 gives 63, above 60, and a right branch gets corner 1.
  const float width = GetBoardWidthAsFloor(floor) + boneDistance.y;
  if (width > maxBoardWidth) {
    // From floor 1 the right branch would reach 2, which is outside -1..1, so the second turn
    // waits for the larger limit: a row spanning 63 gives 72, above 70, and returns 2.
    const int f = floor + card->side;
    if (f >= -1 && f <= 1) return f;
    if (width > maxBoardWidthAfterFirstFloor) return f;
  }
  return 0;
}

// The preview asks again on each frame of a drag. The first answer for a bone is kept until
// Clear() empties the map.
int Domino_Board::CheckCornerWithCache(const Domino_Card* card) {
  if (auto it = cornerWrittenCards.find(card); it != cornerWrittenCards.end()) return it->second;
  const int corner = CheckCorner(card);
  cornerWrittenCards.emplace(card, corner);
  return corner;
}

Domino_Card* Domino_Board::LastCornered(int side) const {
  for (auto it = cardList.rbegin(); it != cardList.rend(); ++it)
    if (Domino_Card* c = it->get(); c && c->side == side && c->corner != 0) return c;
  return nullptr;
}

// Looks at both branches, which is enough because the sign of a corner value already tells the
// branch.
bool Domino_Board::AnyCorner(int corner) const {
  return std::any_of(cardList.begin(), cardList.end(), [corner](const platform::Ref<Domino_Card>& ref) {
    return ref.get() && ref->corner == corner;
  });
}

// ---- Layout -------------------------------------------------------------------

void Domino_Board::GetBonePosAndRot(Domino_Card* card, Domino_Card* toCard, const st37_REGPLACE& targetRegPlace,
                                    const st37_REGPLACE& newRegPlace, Vector3& pos, Vector3& rot,
                                    const TimeContainer& tcRotate, const TimeContainer& tcMove) {
  const float bdx = boneDistance.x, bdy = boneDistance.y;
  rot = {0, 0, 0};
  pos = Local(toCard);

  const bool toFirst = !cardList.empty() && cardList.front().get() == toCard;
  // On the first bone the joined half picks the branch: half 1 starts the left one, the other half
  // the right one. Later bones inherit the side of the bone they join. CheckCorner below depends
  // on this value.
  card->side = toFirst ? (targetRegPlace.nBONESEQ == 1 ? -1 : 1) : toCard->side;

  int corner = CheckCorner(card);
  // Read before toCard is marked as a corner further down, so it still describes the row the
  // branch is leaving.
  const Domino_Card* lastCorneredBone = LastCornered(card->side);
  if (corner != 0) {
    ShrinkTotalBoneSize(TimeContainer("DOMINO_TOTAL_BONE_SHRINK_TC", 0.3f, false));
    if (corner < 0) leftEstChanged = !leftEstChanged;
    else if (!(lastCorneredBone && lastCorneredBone->corner == 2)) rightEstChanged = !rightEstChanged;
  }
  // A corner value is used once per chain. If a bone already carries it, the new bone goes
  // straight on.
  if (AnyCorner(corner)) corner = 0;
  card->corner = corner;

  const int cornerSign = corner == 2 || corner == -1 ? -1 : 1;
  // The first turn's corner value equals the side, so this asks whether the branch has turned once
  // already.
  const bool firstCornerDone = AnyCorner(card->side);
  // After one turn the row runs back towards the other side, after the second it runs outwards
  // again. A right branch on its first upper row therefore has dir 1 * -1 = -1.
  const int flip = lastCorneredBone && (lastCorneredBone->corner == -1 || lastCorneredBone->corner == 1) ? -1 : 1;
  const int seqSign = targetRegPlace.nBONESEQ == 1 ? 1 : -1;
  int dir = card->side * flip;
  // The halves of a lying bone show the true direction, so they override the computed one. If half
  // 1 is joined and lies left of half 2, dir becomes 1 * -1 = -1 and the new bone goes left. An
  // upright bone has both halves at about the same x and keeps the computed value.
  if (!toCard->CheckDouble()) {
    const platform::SpriteRenderer* first = toCard->firstLight.get();
    const platform::SpriteRenderer* second = toCard->secondLight.get();
    if (first && second) {
      const float fx = first->transform()->position().x, sx = second->transform()->position().x;
      if (std::fabs(fx - sx) > 0.001f) dir = (fx < sx ? 1 : -1) * (targetRegPlace.nBONESEQ == 1 ? -1 : 1);
    }
  }

  // Turns the open half away from the joint: with dir 1, an open second half gives 90 and an open
  // first half -90. Doubles keep 0 and stand across the row.
  if (!card->CheckDouble()) rot.z = static_cast<float>((newRegPlace.nBONESEQ == 2 ? 90 : -90) * dir);
  SetShown(card->side == 1 ? heartLoopEffRight.get() : heartLoopEffLeft.get(), false);

  if (corner != 0) {
    // A quarter turn stands the bone up for the corner: -90 becomes 0 and 90 becomes 180. A double
    // goes from 0 to 90 and lies down instead.
    rot.z += 90;
    // On the second turn 0 and 180 are swapped, which turns the bone end for end.
    if (firstCornerDone && !card->CheckDouble()) rot.z = rot.z == 0 ? 180.0f : 0.0f;
    Vector3 tp = Local(toCard);
    Vector3 trot{0, 0, 0};
    // A double cannot stand at the corner, so toCard is moved and stood up to carry the turn, and
    // the double lies one bdx beyond it. card is not in cardList yet, so sl is the bone before
    // toCard.
    if (card->CheckDouble()) {
      const Domino_Card* sl = GetSecondlyLastBone(card->side);
      if (!sl || !sl->CheckDouble()) {
        // With the defaults toCard shifts by 2.25 sideways and 3 up or down from its place in the
        // row.
        tp.x += static_cast<float>(cornerSign) * (-0.25f * bdy);
        tp.y += 0.5f * bdx * static_cast<float>(toCard->side);
        if (std::abs(GetCornerRotationOfBone(toCard)) == 90) trot.z = card->side * seqSign == -1 ? 180.0f : 0.0f;
      } else {
        // Behind a double, toCard is placed from that double instead: same x, one bdy further up
        // or down.
        const Vector3 s = Local(sl);
        tp = {s.x, s.y + bdy * static_cast<float>(card->side), s.z};
        trot.z = card->side * seqSign == -1 ? 180.0f : 0.0f;
      }
      pos = tp;
      pos.y += bdx * static_cast<float>(card->side);
    } else if (toCard->CheckDouble()) {
      pos.y += bdy * static_cast<float>(card->side);
    } else {
      pos.x += bdx * static_cast<float>(dir);
      pos.y += 0.5f * bdx * static_cast<float>(card->side);
      trot = {1, 1, 1};
    }
    if (!IsUnchanged(trot) && LiesAcross(card)) card->corner = 0;
    SetPreviousBoneToCornerBone(toCard, corner, tp, trot, tcRotate, tcMove);
    return;
  }

  const Domino_Card* last = GetLastBone(card->side);
  // No turn now and none at the branch's last bone, or no bone on the branch yet: a plain step
  // along the row.
  if (!last || last->corner == 0) {
    pos.x += GetBoneDistance(card, toCard) * static_cast<float>(dir);
    return;
  }
  // From here on the branch's last bone is a corner. A double lies across its end, one bdx further
  // up or down.
  if (card->CheckDouble()) {
    pos.y += bdx * static_cast<float>(card->side);
    rot.z = 90;
    return;
  }
  // A corner double is left sideways: 6 if it stands, 9 if it lies, as its longer side is then in
  // the way.
  if (toCard->CheckDouble()) {
    pos.x += (toCard->CheckVertical() ? bdx : bdy) * static_cast<float>(dir);
    return;
  }
  const Domino_Card* sl = GetSecondlyLastBone(card->side);
  const int slRot = sl ? GetCornerRotationOfBone(sl) : 0;
  // When the turn went through a standing double, the bone after it leaves sideways by bdx with a
  // slight rise of 2.25. In other cases it is laid over the end of the upright bone: on a right
  // branch with dir -1 it goes 2.25 left and 6 up.
  if (sl && sl->CheckDouble() && (slRot == 0 || slRot == 180) && sl->corner != 0) {
    pos.x += bdx * static_cast<float>(dir);
    pos.y += 0.25f * bdy * static_cast<float>(card->side);
  } else {
    pos.x += 0.25f * bdy * static_cast<float>(dir);
    pos.y += bdx * static_cast<float>(card->side);
  }
}

void Domino_Board::SetPreviousBoneToCornerBone(Domino_Card* card, int corner, Vector3 pos, Vector3 rot,
                                              const TimeContainer& tcRotate, const TimeContainer& tcMove) {
  // Stored before the early return, because the bone counts as the corner even when it is not
  // moved.
  card->corner = corner;
  if (IsUnchanged(rot)) return;
  CC::RotationLocal(card, rot, tcRotate);
  // Gets the final angle, as the rotation tween has only just started.
  card->SetPadPos(rot.z);
  CC::MoveLocal(card, pos, tcMove);
}

void Domino_Board::ShrinkTotalBoneSize(const TimeContainer& shrinkTime) {
  const int n = ++shrinkCount;
  // The first two steps cost one unit each, later ones two: counts 1, 2, 3, 4 give 1, 2, 4, 6
  // units. With the default modifier the scales are 0.95, 0.9, 0.8 and 0.7, and count 8 reaches
  // the lower limit of 0.3.
  const int a = n <= 2 ? n : 2 * (n - 1);
  const float scale = std::max(kMinChainScale, 1.0f - reducingModifier * static_cast<float>(a));
  if (Domino_ChainTrans* mono = cardTransMono.get()) {
    // The older tween has to stop first, or two tweens would write the same scale.
    if (shrinkRoutine_.running()) mono->StopCoroutine(shrinkRoutine_);
    shrinkRoutine_ = CC::Scale(mono, Vector3{scale, scale, scale}, shrinkTime);
  } else if (platform::Transform* chain = cardTrans.get()) {
    chain->SetLocalScale({scale, scale, scale});
  }
}

void Domino_Board::ClearTotalBoneSize() {
  // A shrink still running would overwrite the scale reset below.
  if (Domino_ChainTrans* mono = cardTransMono.get(); mono && shrinkRoutine_.running())
    mono->StopCoroutine(shrinkRoutine_);
  if (platform::Transform* chain = cardTrans.get()) chain->SetLocalScale(Vector3::one());
  shrinkCount = 0;
}

// Moves the container so that the middle of the bones' bounding box comes to its parent's origin.
// It reads the positions of this moment, which is why BoneRegRoutine calls it only after the new
// bone has landed.
void Domino_Board::MoveBoard(float) {
  if (cardList.empty() || !cardList.front().get()) return;
  Vector3 first = Local(cardList.front().get());
  float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
  for (const auto& ref : cardList) {
    const Domino_Card* c = ref.get();
    if (!c) continue;
    const Vector3 p = Local(c);
    if (p.x < minX) minX = p.x;
    if (p.x > maxX) maxX = p.x;
    if (p.y < minY) minY = p.y;
    if (p.y > maxY) maxY = p.y;
  }
  // Bones from x -9 to 27 and y 0 to 6 have their middle at (9, 3), so the chain goes to (-9, -3).
  const Vector3 target{-(minX + (maxX - minX) / 2), -(maxY - (maxY - minY) / 2), 0};
  platform::Transform* chain = cardTrans.get();
  if (!chain || chain->localPosition() == target) return;
  if (Domino_ChainTrans* mono = cardTransMono.get()) {
    if (moveRoutine_.running()) mono->StopCoroutine(moveRoutine_);
    moveRoutine_ = CC::MoveLocal(mono, target, TimeContainer("BORDER", 0.3f, false));
  } else {
    chain->SetLocalPosition(target);
  }
}

// ---- Placement ----------------------------------------------------------------

platform::Routine Domino_Board::BoneRegRoutine(platform::Ref<Domino_Card> card, platform::Ref<Domino_Card> toCard,
                                               st37_REGPLACE targetRegPlace, bool ownSeat, bool handEmptied,
                                               TimeContainer::Stack tcStackBoneRaise,
                                               TimeContainer::Stack tcStackRotation, TimeContainer::Stack tcStackMove) {
  if (!card.get()) co_return;
  // From here on the bone's local position is in board coordinates, which the lift below and the
  // tweens in BoneStick work in.
  card->transform()->SetParent(cardTrans.get(), true);
  // Keeps the flying bone above the resting ones, which BoneStick puts at order 10, and above the
  // preview at 50.
  card->SetSortingOrder(100, "World");
  if (ownSeat) {
    card->ShadowOn = true;
    card->RegisterBoneMark(false);
    if (platform::SpriteRenderer* mark = card->sprBoneSelect.get()) mark->gameObject()->SetActive(false);
    // A bone already dragged over the board skips the lift. Otherwise the raise stack gives up two
    // containers, the first for the scale and the second for the move.
    if (!CheckCardIsInBoardRange(card.get())) {
      CC::Scale(card.get(), Vector3{boneRaiseSize, boneRaiseSize, 1}, tcStackBoneRaise.Pop());
      co_await CC::MoveLocal(card.get(), card->transform()->localPosition() + Vector3{0, boneRaiseHeight, 0},
                             tcStackBoneRaise.Pop());
    }
  }
  co_await StartCoroutine(BoneStick(card, toCard, targetRegPlace, tcStackRotation, tcStackMove, handEmptied));
  // The bone may have been destroyed while the routine was waiting, so the reference is checked
  // again.
  if (card.get()) card->ShadowOn = false;
  if (cardList.size() > 1) MoveBoard(0.3f);
}

platform::Routine Domino_Board::BoneStick(platform::Ref<Domino_Card> card, platform::Ref<Domino_Card> toCard,
                                          st37_REGPLACE targetRegPlace, TimeContainer::Stack tcStackRotation,
                                          TimeContainer::Stack tcStackMove, bool bLastBone) {
  if (!card.get()) co_return;
  if (bLastBone) {
    // Set before the flight, so other code sees the end of the hand without waiting for the tween.
    lastBoneRegistered = true;
    ClearHeartLoopEff();
  }
  Vector3 pos{0, 0, 0};
  // Angle of the first bone, which has nothing to join: a double stands, any other bone lies.
  Vector3 rot{0, 0, card->CheckDouble() ? 0.0f : 90.0f};
  if (!cardList.empty() && toCard.get()) {
    st37_REGPLACE newRegPlace;
    bool found = false;
    // Finds the place this bone itself opens, so regPlaceList must already hold the places that
    // follow this move.
    for (const st37_REGPLACE& place : regPlaceList)
      if (place.nBONEIDX == card->info.nIDX) {
        newRegPlace = place;
        found = true;
        break;
      }
    // A bone that opens no place (the chain's end) takes the half it was
    // joined on as its open side's opposite.
    if (!found) newRegPlace.nBONESEQ = targetRegPlace.nBONESEQ == 1 ? 2 : 1;
    // Takes one container from each stack even if toCard is not moved. With those popped below, a
    // joined bone uses two rotation and three move containers, the first bone one and two.
    GetBonePosAndRot(card.get(), toCard.get(), targetRegPlace, newRegPlace, pos, rot, tcStackRotation.Pop(),
                     tcStackMove.Pop());
  }
  card->SetPadPos(rot.z);
  // Must follow the layout, which treats the last bone of the branch as the one being joined, and
  // precede the two lookups below, which should find the new bone.
  cardList.push_back(card);
  // A bone on the chain takes no touch: a tap on it is a tap on the board.
  card->EnableCollider(false);
  leftLastCard = GetLastBone(-1);
  rightLastCard = GetLastBone(1);

  // Rotation and scale run alongside the move; only the move is waited for, so it decides when the
  // sound and the joint effects start.
  CC::RotationLocal(card.get(), rot, tcStackRotation.Pop());
  CC::Scale(card.get(), Vector3{0.45f, 0.45f, 1}, tcStackMove.Pop());
  co_await CC::MoveLocal(card.get(), pos, tcStackMove.Pop(), TweenCurve(CommonCurve::EaseIO()));
  if (!card.get()) co_return;
  if (Sound* sound = Sound::Instance()) sound->EffPlay("E_RegBone", 1);
  card->SetSortingOrder(10, "World");
  if (cardList.size() > 1) PlayBoneStickEff(card.get(), toCard.get(), &targetRegPlace, bLastBone);
  if (bLastBone) PlayLastCardEff(card->transform()->localPosition(), card->CheckVertical());
}

// ---- Drop to place ----------------------------------------------------------------

bool Domino_Board::FindBoneAndRequestBoneReg(Domino_Card* card, Vector3 clickPos) {
  if (!card) return false;
  if (cardList.empty()) {
    // An empty chain has no open place to name, so -1 is sent.
    RequestBoneReg(card, -1);
    return true;
  }
  struct Candidate {
    st37_REGPLACE place;
    const Domino_Card* carrier;
    float distance;
  };
  // A clickPos of exactly (0, 0, 0) means that no point was given, and the bone's own position is
  // used instead.
  const Vector3 base = clickPos == Vector3{0, 0, 0} ? card->transform()->localPosition() : clickPos;
  std::vector<Candidate> candidates;
  for (const st37_REGPLACE& place : regPlaceList) {
    st37_BONE key;
    key.nIDX = place.nBONEIDX;
    const Domino_Card* carrier = FindCard(key);
    if (!carrier) {
      platform::Log::Warning("domino: open place " + std::to_string(place.nREGPLACE_NO) +
                             " lies on no bone of the board; it is not offered");
      continue;
    }
    candidates.push_back({place, carrier, Vector3::Distance(base, Local(carrier))});
  }
  // Stable, so places at the same distance keep the server's order. This happens when both lie on
  // the same bone, since distance is measured to the bone's centre.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  // Two places on one bone cannot be told apart by distance, so a point right of the origin
  // prefers the one listed second.
  if (candidates.size() == 2 && clickPos.x > 0 && candidates[0].carrier == candidates[1].carrier)
    std::swap(candidates[0], candidates[1]);
  // The nearest match wins, not simply the nearest place: if the nearest shows 3 and the next 5, a
  // 5-2 bone is requested on the second.
  for (const Candidate& c : candidates) {
    const int pips = c.place.nBONESEQ == 1 ? c.carrier->info.nFIRST : c.carrier->info.nSECOND;
    if (pips == card->info.nFIRST || pips == card->info.nSECOND) {
      RequestBoneReg(card, c.place.nREGPLACE_NO);
      return true;
    }
  }
  return false;
}

// Only sends the request; the chain and the selection stay as they are.
void Domino_Board::RequestBoneReg(const Domino_Card* card, int placeNum) {
  S_37_BONEREG reg;
  reg.stREG.stREG_BONE = card->info;
  // The own serial and nickname the table took at its start (-1 and empty
  // without a room entry).
  const Domino_GameMain* main = Domino_GameMain::Instance();
  reg.stREG.stUSER.nSERIAL = main ? main->nMySerial : -1;
  reg.stREG.stUSER.szID = main ? main->szMyID : std::string();
  reg.nREPLACE_NO = placeNum;
  reg.send();
}

bool Domino_Board::CheckCardValueIsMatched(const Domino_Card* srcCard, const Domino_Card* dstCard) const {
  if (!srcCard || !dstCard) return false;
  auto shown = [](const platform::Ref<platform::SpriteRenderer>& light) {
    return light.get() && light->gameObject()->activeSelf();
  };
  int value;
  // The lit half tells which end is open. A double needs no light, since its halves are equal; any
  // other bone with both lights off matches nothing.
  if (dstCard->CheckDouble() || shown(dstCard->firstLight)) value = dstCard->info.nFIRST;
  else if (shown(dstCard->secondLight)) value = dstCard->info.nSECOND;
  else return false;
  return value == srcCard->info.nFIRST || value == srcCard->info.nSECOND;
}

void Domino_Board::SelectCard(Domino_Card* card) {
  // Keeps at most one bone selected. Passing null releases the current one.
  if (Domino_Card* other = selectedCard.get(); other && other != card) other->UnSelect(true);
  selectedCard = card;
}

bool Domino_Board::IsDraggingCard() const {
  const Domino_Card* c = selectedCard.get();
  return c && c->dragging;
}

bool Domino_Board::IsRegisterable() const {
  const Domino_Card* c = selectedCard.get();
  // The visible marker is itself the state, so hiding it also ends the preview in Update().
  return c && c->sprRegisterable.get() && c->sprRegisterable->gameObject()->activeSelf();
}

Vector3 Domino_Board::ScreenToBoard(platform::Vector2 screen) const {
  platform::Camera* cam = platform::Camera::main();
  const Vector3 world = cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 100}) : Vector3{screen.x, screen.y, 0};
  platform::Transform* chain = cardTrans.get();
  // Undoes the chain's shift and shrink, so the result can be compared with the bones' local
  // positions.
  return chain ? chain->InverseTransformPoint(world) : world;
}

void Domino_Board::Update() {
  // Repeated each frame with the last known pointer, so the preview follows the chain even while
  // the pointer rests.
  if (IsDraggingCard() && IsRegisterable()) {
    DisplayEstBone(lastPointer_);
  } else if (platform::SpriteRenderer* preview = testSprite.get(); preview && preview->gameObject()->activeSelf()) {
    preview->gameObject()->SetActive(false);
  }
}

void Domino_Board::DisplayEstBone(platform::Vector2 pointerScreen) {
  lastPointer_ = pointerScreen;
  platform::SpriteRenderer* preview = testSprite.get();
  auto hide = [&] {
    if (preview) preview->gameObject()->SetActive(false);
  };
  if (cardList.empty()) return hide();
  Domino_Card* s = selectedCard.get();
  if (!s) return;
  if (!CheckCardIsInBoardRange(s)) return hide();
  const float bdx = boneDistance.x, bdy = boneDistance.y;
  const Vector3 p = ScreenToBoard(pointerScreen);
  auto shows = [s](int pips) { return s->info.nFIRST == pips || s->info.nSECOND == pips; };
  platform::Vector2 est{1, 1};

  if (cardList.size() == 1) {
    const Domino_Card* b = cardList.front().get();
    if (!b) return;
    const float step = b->CheckVertical() ? 0.5f * bdy : bdx;
    const bool first = shows(b->info.nFIRST), second = shows(b->info.nSECOND);
    int c;
    // If both halves fit, the pointer's side of the origin decides, as the first bone lies there.
    // Otherwise half 1 means left and half 2 right, the same rule GetBonePosAndRot uses for the
    // side.
    if (first && second) c = p.x > 0 ? 1 : -1;
    else if (first) c = -1;
    else if (second) c = 1;
    else return;
    const Vector3 at = Local(b);
    est = {at.x + step * static_cast<float>(c), at.y};
  } else {
    // A branch without bones still ends at the first bone.
    if (!leftLastCard.get()) leftLastCard = cardList.front();
    if (!rightLastCard.get()) rightLastCard = cardList.front();
    Domino_Card* left = leftLastCard.get();
    Domino_Card* right = rightLastCard.get();
    const Vector3 probe{p.x, p.y, 100};
    const float dL = Vector3::Distance(probe, Local(left)), dR = Vector3::Distance(probe, Local(right));
    const bool mL = CheckCardValueIsMatched(s, left), mR = CheckCardValueIsMatched(s, right);
    Domino_Card* end = nullptr;
    bool rightEnd = false;
    // If both ends match, the nearer one is taken; at equal distance the right one wins.
    if (mR && !(mL && dL < dR)) {
      end = right;
      rightEnd = true;
    } else if (mL && (dL < dR || !mR)) {
      end = left;
    }
    if (end) {
      int e = rightEnd ? 1 : -1;
      // A turn reverses the direction of the row, and the flag toggled in GetBonePosAndRot carries
      // that over to the preview.
      if (rightEnd ? rightEstChanged : leftEstChanged) e = -e;
      const int f = rightEnd ? 1 : -1;
      const Domino_Card* sl = GetSecondlyLastBone(end->side);
      // The same case as the standing corner double in GetBonePosAndRot: the next bone leaves
      // sideways with a rise of a quarter bdy.
      const bool g = sl && sl->CheckDouble() && sl->CheckVertical() && sl->corner != 0 && !s->CheckDouble();
      bool along = true;
      if (end->CheckVertical()) {
        const int cached = CheckCornerWithCache(end);
        // At an upright end the preview goes sideways only if no turn is due and the end is not
        // itself a corner, or in the case of g. Otherwise it is placed above or below the end.
        along = cached != 0 ? g : (g || end->corner == 0);
      }
      const Vector3 at = Local(end);
      if (along) {
        const float step = end->CheckVertical() ? 0.5f * bdy : bdx;
        est = {at.x + step * static_cast<float>(e), at.y};
        if (g) est.y += 0.25f * bdy * static_cast<float>(end->side);
      } else {
        est = {at.x, at.y + static_cast<float>(f) * bdx};
      }
    }
  }
  if (preview && !preview->gameObject()->activeSelf()) preview->gameObject()->SetActive(true);
  PlaceEstBoneSprite({est.x, est.y, 0}, {0, 0, 0});
}

void Domino_Board::PlaceEstBoneSprite(Vector3 estPos, Vector3 estRot) {
  platform::SpriteRenderer* preview = testSprite.get();
  if (!preview) return;
  preview->transform()->SetLocalPosition({estPos.x, estPos.y, 0});
  preview->transform()->SetLocalEulerAngles(estRot);
}

void Domino_Board::TapBoard(platform::Vector2 screen, bool ownTurn) {
  Domino_Card* card = selectedCard.get();
  if (!ownTurn || !card) return;
  // If the bone fits no open place, the tap drops the selection instead.
  if (!FindBoneAndRequestBoneReg(card, ScreenToBoard(screen))) card->UnSelect(true);
}

// ---- Scene ------------------------------------------------------------------------

Domino_Board* Domino_Board::Build(platform::GameObject* parent) {
  auto* root = platform::GameObject::Create("DominoBoard", parent);
  auto* board = root->AddComponent<Domino_Board>();
  auto* chain = platform::GameObject::Create("Chain", root);
  board->cardTrans = chain->transform();
  board->cardTransMono = chain->AddComponent<Domino_ChainTrans>();
  // Created under the chain, so these objects share the bones' coordinates and move and shrink
  // with them. Order 50 draws them over resting bones and under a flying one.
  auto hidden = [&](const std::string& name, const std::string& sprite) {
    auto* go = platform::GameObject::Create(name, chain);
    auto* s = go->AddComponent<platform::SpriteRenderer>();
    s->sprite = sprite;
    s->sortingLayerName = "World";
    s->sortingOrder = 50;
    go->SetActive(false);
    return go;
  };
  platform::GameObject* preview = hidden("EstBone", "domino_preview");
  auto* previewSprite = preview->GetComponent<platform::SpriteRenderer>();
  previewSprite->color = platform::Color(1, 1, 1, 0.5f);
  board->testSprite = previewSprite;
  board->heartLoopEffLeft = hidden("HeartLoopLeft", "heart_loop");
  board->heartLoopEffRight = hidden("HeartLoopRight", "heart_loop");
  board->lastBoneEffTrans = hidden("LastBoneEff", "lastbone_eff");
  board->passPanaltyMulti = hidden("PassPanaltyMulti", "penalty_multi");
  board->passPanaltyEff = hidden("PassPanaltyEff", "penalty_eff");
  BuildEffects(board);
  return board;
}

// ---- Effects and clearing -------------------------------------------------------

void Domino_Board::ClearHeartLoopEff() {
  SetShown(heartLoopEffLeft.get(), false);
  SetShown(heartLoopEffRight.get(), false);
}

void Domino_Board::Clear() {
  regPlaceList.clear();
  selectedCard = nullptr;
  if (platform::Transform* chain = cardTrans.get()) chain->SetLocalPosition({0, 0, 0});
  cardList.clear();
  // The keys are plain pointers, so an entry left behind could answer for a later bone created at
  // the same address.
  cornerWrittenCards.clear();
  leftEstChanged = false;
  rightEstChanged = false;
  leftLastCard = nullptr;
  rightLastCard = nullptr;
  SetShown(passPanaltyMulti.get(), false);
  SetShown(passPanaltyEff.get(), false);
  ClearHeartLoopEff();
  SetShown(lastBoneEffTrans.get(), false);
  lastBoneRegistered = false;
  ClearTotalBoneSize();
}
