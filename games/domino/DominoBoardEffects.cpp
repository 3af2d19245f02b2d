// The board's effects: short shows over the chain that read the placed bones
// and the scene's effect objects and never change the chain or the game.

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/ResourceContainer.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoPlayerPos.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/media/Skeleton.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/sound/Sound.h"
#include "shell/tween/CC.h"

using platform::Vector3;

namespace {

// The round's mission number; 0 while no mission was thrown.
int MissionNumber() {
  // A missing mission object also gives 0, and both callers read 0 or less as no mission, so no
  // heart effect runs then.
  const Domino_Mission* mission = ResourceContainer::Get<Domino_Mission>();
  return mission ? mission->diceNum : 0;
}

// Any half number other than 1 reads the second half, so callers must pass 1 or 2.
int PipsOf(const Domino_Card* card, int boneSeq) { return boneSeq == 1 ? card->info.nFIRST : card->info.nSECOND; }

// Plays the animation once on track 0 with the object shown, and hides the
// object when it completes, unless a later play has taken the track since.
platform::Routine PlayOnceThenHide(platform::Ref<platform::SkeletonAnimation> spine, std::string animation) {
  // Both parameters are taken by value because the routine outlives the call that starts it; a
  // reference to the temporary string would dangle after the first wait.
  if (!spine.get()) co_return;
  spine->gameObject()->SetActive(true);
  platform::TrackEntryRef entry = spine->AnimationState().SetAnimation(0, animation, false);
  co_await platform::WaitForSpineAnimationComplete(entry, true);
  // The wait spans frames in which the object may be destroyed, so the reference is tested again
  // before use.
  if (!spine.get()) co_return;
  if (spine->AnimationState().GetCurrent(0) == entry) spine->gameObject()->SetActive(false);
}

// The seat view at a screen position; none when the position holds none.
Domino_PlayerPos* SeatAt(int position) {
  try {
    // Only out_of_range becomes null here; any other exception passes on to the caller.
    return Domino_PlayerPos::At(position);
  } catch (const std::out_of_range&) {
    return nullptr;  // the position holds other objects but no seat view
  }
}

}  // namespace

// ---- Joint flash --------------------------------------------------------------

void Domino_Board::PlayBoneStickEff(Domino_Card* card, Domino_Card* toCard, const st37_REGPLACE* regPlace,
                                    bool /*bLastBone*/) {
  // card is the bone just laid and toCard the one it joins. The point starts at the centre of
  // toCard and is moved out to the edge where the two meet, in the local space the bones share.
  if (!card || !toCard) return;
  const float bdy = boneDistance.y;
  const Vector3 to = toCard->transform()->localPosition();
  const Vector3 at = card->transform()->localPosition();
  const bool toUpright = toCard->CheckVertical();
  Vector3 point = to;
  float angle = 0;

  // The sign of the new bone's direction along the row: 1 to the right, -1 to the left.
  // Differences under 0.01 count as the same column, so rounding in the positions does not pass
  // for a direction.
  const float d = std::fabs(at.x - to.x) < 0.01f ? 0.0f : (at.x > to.x ? 1.0f : -1.0f);
  if (toCard->CheckDouble() || d != 0) {
    // A bone is half as wide as it is long, so its edge lies a quarter of bdy from the centre when
    // upright and half when lying. With bdy 2 and the new bone on the right, the point moves by
    // 0.5 or by 1. A double with d at 0 keeps its centre.
    point.x += bdy * (toUpright ? 0.25f : 0.5f) * d;
  } else {
    point.y += 0.5f * bdy * (card->CheckDouble() ? 1.0f : -1.0f);
    angle = 90;
  }
  // Below or above a corner bone the joint lies on the corner bone's end
  // towards the new row.
  if (std::fabs(to.y - at.y) >= 0.5f * bdy && toCard->corner != 0) {
    // This replaces the point found above. With bdy 2, a lying corner bone at (4, 0) on side 1 and
    // the new bone at (4.5, 1.5), the joint becomes (4.5, 0.5): the new bone's column, on the
    // corner bone's upper edge. Side -1 would put it at -0.5.
    point.x = at.x - (toUpright ? 0.25f * bdy * d : 0.0f);
    point.y = to.y + (toUpright ? 0.5f * bdy : 0.25f * bdy) * static_cast<float>(toCard->side);
    point.z = to.z;
    angle = 90;
  }

  if (platform::Transform* eff = boneRegisterEffTrans.get()) {
    eff->SetLocalPosition(point);
    eff->SetLocalEulerAngles({0, 0, angle});
    eff->gameObject()->SetActive(true);
    if (boneRegisterSpine.get()) StartCoroutine(PlayOnceThenHide(boneRegisterSpine, "11"));
  }

  // Without an open place the joint flash is the whole show. What follows is the mission part,
  // which needs the half the bone was laid against.
  if (!regPlace) return;
  const int mission = MissionNumber();
  st37_BONE key;
  key.nIDX = regPlace->nBONEIDX;
  const Domino_Card* joined = FindCard(key);
  // The number on the joined half decides, not the bone as a whole. With mission 5 and a bone 5|2,
  // half 1 plays the effect and half 2 does not.
  if (mission <= 0 || !joined || PipsOf(joined, regPlace->nBONESEQ) != mission) return;
  if (platform::Transform* eff = missionBoneEffTrans.get()) {
    eff->SetLocalPosition(point);
    eff->gameObject()->SetActive(true);
    if (platform::SkeletonAnimation* spine = missionBoneSpine.get()) {
      // Returns the skeleton's bones and slots to their initial pose, so nothing set by an earlier
      // play shows through where the new animation has no keys.
      spine->Skeleton().SetToSetupPose();
      StartCoroutine(PlayOnceThenHide(missionBoneSpine, "action"));
    }
  }
  // This stands outside the test for the effect object, so a mission joint sounds even when there
  // is nothing to show.
  if (Sound* sound = Sound::Instance()) sound->EffPlay("E_HeartCreat", 1);
}

// ---- Heart markers ----------------------------------------------------------------

void Domino_Board::PlayHeartLoopEff(const st37_REGPLACE& place) {
  // Once the last bone is registered no further bone can take the heart, so no marker is placed.
  if (lastBoneRegistered) return;
  st37_BONE key;
  key.nIDX = place.nBONEIDX;
  const Domino_Card* bone = FindCard(key);
  if (!bone) {
    platform::Log::Warning("domino: open place " + std::to_string(place.nREGPLACE_NO) +
                           " lies on no bone of the board; no heart marker");
    return;
  }
  const int mission = MissionNumber();
  // The same test as for the joint flash, here applied to an end that is still open.
  if (mission <= 0 || PipsOf(bone, place.nBONESEQ) != mission) return;

  const bool upright = bone->CheckVertical();
  int s = bone->side;
  if (!upright) {
    // A row that runs back after the branch's first turn points the other way.
    const Domino_Card* cornered = LastCornered(bone->side);
    // Turn values other than -1 and 1 leave the direction alone. On the right branch s starts at 1
    // and becomes -1 after the first turn, so the marker goes to the left of a lying bone.
    if (cornered && (cornered->corner == -1 || cornered->corner == 1)) s = -s;
  }
  // The first bone has no branch, so its half gives the direction: half 2 counts as 1 and half 1
  // as -1.
  if (s == 0) s = place.nBONESEQ == 2 ? 1 : -1;

  Vector3 point = bone->transform()->localPosition();
  // A double takes its marker above it whichever way the row runs, at half the distance when
  // lying. Other bones take it beyond their open end, along the axis they lie on.
  if (bone->CheckDouble()) point.y += upright ? heartLoopEffDis : heartLoopEffDis / 2;
  else if (upright) point.y += heartLoopEffDis * static_cast<float>(s);
  else point.x += heartLoopEffDis * static_cast<float>(s);

  // The marker of the branch the end belongs to; the first bone's two ends
  // take the branch they open.
  const int branch = bone->side != 0 ? bone->side : s;
  // The branch comes from the unflipped side: a right-branch bone whose row runs back has s at -1
  // and still uses the right marker. One marker serves a branch, so placing it at a new end takes
  // it away from the old one.
  platform::GameObject* marker = branch > 0 ? heartLoopEffRight.get() : heartLoopEffLeft.get();
  if (!marker) return;
  marker->transform()->SetLocalPosition(point);
  marker->SetActive(true);
}

// ---- Open-end lights --------------------------------------------------------------

void Domino_Board::PlayLightEffOnLastBones(const TimeContainer::Stack& tcStack) {
  if (cardList.empty()) return;
  if (cardList.size() == 1) {
    // A lone bone is open at both ends, so half 0 asks for both lights and the list of open places
    // is not needed.
    if (Domino_Card* only = cardList.front().get()) only->LightEff(0, tcStack);
    return;
  }
  for (const st37_REGPLACE& place : regPlaceList) {
    st37_BONE key;
    key.nIDX = place.nBONEIDX;
    Domino_Card* carrier = FindCard(key);
    if (!carrier) {
      platform::Log::Warning("domino: open place " + std::to_string(place.nREGPLACE_NO) +
                             " lies on no bone of the board; it is not lit");
      // One unknown place does not keep the remaining ends dark.
      continue;
    }
    // All ends draw their timers from the same stack, and a double takes two where another bone
    // takes one. The stack has to be filled with that in mind.
    carrier->LightEff(place.nBONESEQ, tcStack);
  }
}

void Domino_Board::TurnOffLightEffOnLastBones() {
  // Goes through the whole chain instead of the open places, because a bone lit as an end may have
  // been built on since.
  for (const auto& ref : cardList)
    if (Domino_Card* c = ref.get()) c->StopLightEff();
}

// ---- The last bone ----------------------------------------------------------------

void Domino_Board::PlayLastCardEff(Vector3 pos, bool isVertical) {
  if (Sound* sound = Sound::Instance()) sound->EffPlay("E_ResultPenalty", 1);
  if (platform::GameObject* eff = lastBoneEffTrans.get()) {
    eff->transform()->SetLocalPosition(pos);
    eff->transform()->SetLocalEulerAngles({0, 0, isVertical ? 90.0f : 0.0f});
    eff->SetActive(true);
  }
  if (platform::SkeletonAnimation* spine = lastBoneSpine.get()) {
    spine->gameObject()->SetActive(true);
    // An earlier show ends with the skeleton faded to alpha 0, so full white has to be restored or
    // a second show would be invisible.
    spine->Skeleton().SetColor(platform::Color::white());
    spine->Skeleton().SetToSetupPose();
    // The two animations run on separate tracks so that they play together; on one track the
    // second would replace the first.
    spine->AnimationState().SetAnimation(1, "ground", false);
    spine->AnimationState().SetAnimation(2, "top", false);
    // The callback runs three seconds later, when the skeleton may be gone. It therefore keeps a
    // reference it can test, not the raw pointer.
    platform::Ref<platform::SkeletonAnimation> fading(spine);
    // The show stands for 3 seconds and then fades over another 3, about 6 in all.
    platform::StartChain(this).Wait(3.0f).Call([fading] {
      if (platform::SkeletonAnimation* s = fading.get()) CC::AlphaTween(s, 0.0f, TimeContainer(3.0f));
    });
  }
  PlayEarthquakeEff();
}

void Domino_Board::PlayEarthquakeEff() {
  if (platform::Animation* shake = earthquake.get()) shake->Play("EarthQuake");
  if (platform::SpriteRenderer* flash = whiteBG.get()) {
    // The flash picture is built inactive, so it must be switched on before its alpha can be seen
    // falling from 1 to 0.
    flash->gameObject()->SetActive(true);
    CC::AlphaTween(flash, 1.0f, 0.0f, TimeContainer(0.3f));
  }
}

// ---- Heart flight ------------------------------------------------------------------

platform::Routine Domino_Board::HeartMoveRoutine(int playerIdx, int multi, TimeContainer::Stack tcStack) {
  // playerIdx is used as a screen position. The seat is kept as a reference because it can vanish
  // during the flight.
  platform::Ref<Domino_PlayerPos> pp(SeatAt(playerIdx));
  if (!pp.get() || !pp->heartTrans.get() || !pp->heart.get()) {
    platform::Log::Warning("domino: no seat heart at position " + std::to_string(playerIdx) +
                           "; the mission heart does not fly");
    co_return;
  }
  // The heart leaves from wherever the joint effect last placed the mission effect, so that effect
  // has to run first for the start to match the bone. World positions are used because the seat
  // has a different parent.
  const Vector3 start = missionBoneEffTrans.get() ? missionBoneEffTrans->position() : transform()->position();
  const Vector3 end = pp->heartTrans->position();
  const Vector3 mid{0, 0, 0};

  // A seat that already shows a heart keeps it in place while a separate sprite flies, and takes
  // the new multiplier on arrival. Otherwise the seat's own heart makes the flight.
  if (pp->heart->gameObject()->activeSelf()) {
    platform::Ref<platform::SpriteRenderer> flying = heart;
    if (!flying.get()) {
      // With no sprite to fly, the seat still gets its multiplier, at once.
      pp->SetHeart(multi);
      co_return;
    }
    flying->transform()->SetPosition(start);
    flying->gameObject()->SetActive(true);
    // Not awaited, so the shrinking runs during the flight. It takes the first timer of the stack
    // and the flight the second; the other case below takes just one, for its flight.
    CC::Scale(flying.get(), Vector3{0.5f, 0.5f, 1}, tcStack.Pop());
    co_await CC::MoveBezier(flying.get(), start, mid, end, tcStack.Pop());
    if (flying.get()) {
      flying->gameObject()->SetActive(false);
      // Undoes the shrinking to half size, so the next flight starts at full scale.
      flying->transform()->SetLocalScale(Vector3::one());
    }
    if (pp.get()) pp->SetHeart(multi);
    co_return;
  }
  platform::Ref<Domino_MissionHeart> own = pp->heart;
  own->transform()->SetPosition(start);
  pp->SetHeart(multi);
  // SetHeart runs between taking this reference and the flight, so the heart is tested again.
  if (!own.get()) co_return;
  co_await CC::MoveBezier(own.get(), start, mid, end, tcStack.Pop());
}

// ---- Pass penalty ------------------------------------------------------------------

platform::Routine Domino_Board::PassPanaltyMultiRoutine(Vector3 pos, int multi) {
  platform::GameObject* go = passPanaltyMulti.get();
  platform::SpriteRenderer* picture = go ? go->GetComponent<platform::SpriteRenderer>() : nullptr;
  if (!picture) co_return;
  // The multiplier is used directly as an index. BuildEffects adds pictures 0 to 6, so with that
  // list 7 is refused and the routine ends before anything is shown.
  if (multi < 0 || multi >= static_cast<int>(passPanaltyMultiSprites.size())) {
    platform::Log::Warning("domino: pass penalty multiplier " + std::to_string(multi) +
                           " has no picture; it is not shown");
    co_return;
  }
  platform::Ref<platform::SpriteRenderer> sprite(picture);
  picture->sprite = passPanaltyMultiSprites[static_cast<std::size_t>(multi)];
  // Starts transparent, so the picture does not appear at full strength before its fade-in begins.
  picture->color = platform::Color(1, 1, 1, 0);
  go->transform()->SetLocalScale(passPanaltyMultiScales[0]);
  go->transform()->SetPosition(pos);
  go->SetActive(true);

  if (Sound* sound = Sound::Instance()) sound->EffPlay("E_PENALTY_HEART", 1);
  // The 0.1 second fade overlaps the first scaling, which is the one awaited. With the values from
  // BuildEffects the picture drops from 2.0 to 0.8 in 0.2 seconds, then settles at 1.0 in 0.1.
  CC::AlphaTween(picture, 0.0f, 1.0f, TimeContainer(0.1f));
  co_await CC::Scale(picture, passPanaltyMultiScales[1], TimeContainer(passPanaltyMultiTimes[0]));
  if (!sprite.get()) co_return;
  co_await CC::Scale(sprite.get(), passPanaltyMultiScales[2], TimeContainer(passPanaltyMultiTimes[1]));
  if (!sprite.get()) co_return;
  // Started as a routine of its own, so this one ends without waiting for the burst.
  StartCoroutine(PassPanaltyEffRoutine());
}

platform::Routine Domino_Board::PassPanaltyEffRoutine() {
  platform::GameObject* go = passPanaltyEff.get();
  platform::SpriteRenderer* picture = go ? go->GetComponent<platform::SpriteRenderer>() : nullptr;
  if (!picture) co_return;
  platform::Ref<platform::SpriteRenderer> sprite(picture);
  // The previous run left the picture at alpha 0; white makes it visible again.
  picture->color = platform::Color::white();
  go->transform()->SetLocalScale(passPanaltyEffScales[0]);
  // The local position is copied from the multiplier picture, so the two coincide only while their
  // parents share the same space.
  const Vector3 base = passPanaltyMulti.get() ? passPanaltyMulti->transform()->localPosition() : Vector3::zero();
  go->transform()->SetLocalPosition(base + passPanaltyEffPosDif);
  go->SetActive(true);
  co_await CC::Scale(picture, passPanaltyEffScales[1], TimeContainer(passPanaltyEffTimes[0]));
  if (!sprite.get()) co_return;
  co_await CC::AlphaTween(sprite.get(), 0.0f, TimeContainer(passPanaltyEffTimes[1]));
}

void Domino_Board::ContainClearTimer() { TimeContainer::ContainClear("BONEPASS_TIMER", false); }

// Takes the same path as a real penalty, range check included, but at the board's own position.
void Domino_Board::TestPassPanalty(int multi) { StartCoroutine(PassPanaltyMultiRoutine(transform()->position(), multi)); }

// ---- Scene ---------------------------------------------------------------------------

void Domino_Board::BuildEffects(Domino_Board* board) {
  platform::GameObject* root = board->gameObject();
  // The joint effects are placed at local positions worked out from the bones, so they must hang
  // under the same parent as the bones.
  platform::GameObject* chain = board->cardTrans.get() ? board->cardTrans->gameObject() : root;
  auto spine = [](const std::string& name, platform::GameObject* parent, const std::string& asset, int order) {
    auto* go = platform::GameObject::Create(name, parent);
    auto* s = go->AddComponent<platform::SkeletonAnimation>();
    s->skeletonDataAsset = platform::SkeletonDataAsset::Load(asset);
    s->meshRenderer().sortingLayerName = "World";
    s->meshRenderer().sortingOrder = order;
    // Effects are built hidden; the play methods switch them on.
    go->SetActive(false);
    return s;
  };
  auto picture = [](const std::string& name, platform::GameObject* parent, const std::string& sprite, int order) {
    auto* go = platform::GameObject::Create(name, parent);
    auto* s = go->AddComponent<platform::SpriteRenderer>();
    s->sprite = sprite;
    s->sortingLayerName = "World";
    s->sortingOrder = order;
    go->SetActive(false);
    return s;
  };

  // Orders within the layer rise from 60 for the joint flash to 90 for the white flash, so the
  // white covers the other effects built here.
  platform::SkeletonAnimation* flash = spine("BoneRegisterEff", chain, "DominoBoneStick", 60);
  board->boneRegisterEffTrans = flash->transform();
  board->boneRegisterSpine = flash;
  platform::SkeletonAnimation* mission = spine("MissionBoneEff", chain, "DominoMissionBone", 61);
  board->missionBoneEffTrans = mission->transform();
  board->missionBoneSpine = mission;
  if (platform::GameObject* last = board->lastBoneEffTrans.get()) {
    platform::SkeletonAnimation* lastSpine = spine("LastBoneSpine", last, "DominoLastBone", 62);
    lastSpine->gameObject()->SetActive(true);  // shown and hidden with its holder
    board->lastBoneSpine = lastSpine;
  }
  auto* shake = root->AddComponent<platform::Animation>();
  shake->AddClip("EarthQuake");
  board->earthquake = shake;
  board->whiteBG = picture("WhiteBG", root, "white_flash", 90);
  board->heart = picture("FlyingHeart", root, "heart", 70);

  // Picture m has to sit at index m, since the penalty routine looks it up by the multiplier.
  for (int m = 0; m <= 6; ++m) board->passPanaltyMultiSprites.push_back("penalty_multi_" + std::to_string(m));
  board->passPanaltyMultiScales = {Vector3{2.0f, 2.0f, 1}, Vector3{0.8f, 0.8f, 1}, Vector3{1.0f, 1.0f, 1}};
  board->passPanaltyMultiTimes = {0.2f, 0.1f};
  board->passPanaltyEffPosDif = {0, 0, -0.1f};
  board->passPanaltyEffScales = {Vector3{1.0f, 1.0f, 1}, Vector3{2.0f, 2.0f, 1}};
  board->passPanaltyEffTimes = {0.2f, 0.3f};
}
