// The Domino board's effects, read back from the recorded scene: the joint
// flash and the mission joint effect, the heart markers on the open ends, the
// open-end lights of the own turn, the last bone's effect and shake, the
// mission heart's flight to a seat, and the pass penalty's multiplier.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoPlayerPos.h"
#include "platform/engine/Log.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Canvas.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "tests/table/TableFixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;

st37_BONE Bone(int first, int second, int idx) {
  st37_BONE b;
  b.nFIRST = first;
  b.nSECOND = second;
  b.nIDX = idx;
  return b;
}

st37_REGPLACE Place(int no, int boneIdx, int seq) {
  st37_REGPLACE p;
  p.nREGPLACE_NO = no;
  p.nBONEIDX = boneIdx;
  p.nBONESEQ = seq;
  return p;
}

bool Shown(const GameObject* go) { return go && go->activeSelf(); }

void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// A bone already lying on the board.
struct Laid {
  st37_BONE bone;
  Vector3 pos;
  float angle;
  int side = 0;
  int corner = 0;
};

class DominoBoardEffectsTest : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    {
      platform::BuildScope scope;
      GameObject::Create("Registry")->AddComponent<ResourceContainer>();
      auto* faces = GameObject::Create("Faces")->AddComponent<GameCardManager>();
      for (int i = 1; i <= 56; ++i) faces->defaultCardImage.push_back("domino_" + std::to_string(i));
      faces->back = "domino_back";
      GameObject::Create("ResourcePool")->AddComponent<ResourcePool>()->prefabList = {
          {60, Domino_Card::MakeTemplate()}, {4, GamePlayer::MakeTemplate()}};
      board = Domino_Board::Build(nullptr);
      board->boneDistance = {2.7f, 5.4f};
      board->heartLoopEffDis = 3.0f;
      mission = Domino_Mission::Build(nullptr);
      auto* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<platform::Canvas>();
      own = Domino_PlayerPos::Build(nullptr, canvas, 0);
      other = Domino_PlayerPos::Build(nullptr, canvas, 1);
      other->transform()->SetPosition({30, 20, 0});
    }
    MakeSound();
    Config::setInt(CONFIGIDX::BONE_COLOR, 0);
    Frames(1);
  }

  Domino_Card* Pop(st37_BONE bone) {
    Domino_Card* card = DominoCardUtil::GetCard(&bone);
    card->SetCardSprite();
    return card;
  }

  // Lays the bones on an emptied board as a finished layout left them.
  std::vector<Domino_Card*> Lay(const std::vector<Laid>& bones) {
    board->Clear();
    std::vector<Domino_Card*> cards;
    for (const Laid& l : bones) {
      Domino_Card* c = Pop(l.bone);
      c->transform()->SetParent(board->cardTrans.get(), false);
      c->transform()->SetLocalPosition(l.pos);
      c->transform()->SetLocalEulerAngles({0, 0, l.angle});
      c->side = l.side;
      c->corner = l.corner;
      board->cardList.push_back(c);
      cards.push_back(c);
    }
    return cards;
  }

  // One live placement: the target place closes, the bone opens newSeq, and it
  // flies in; returns once it has landed.
  Domino_Card* PlaceLive(st37_BONE bone, int toIdx, int targetSeq, int newSeq, int placeNo, bool lastBone = false) {
    Domino_Card* card = Pop(bone);
    Domino_Card* to = toIdx < 0 ? nullptr : board->FindCard(Bone(0, 0, toIdx));
    const st37_REGPLACE target = Place(placeNo, toIdx, targetSeq);
    auto& places = board->regPlaceList;
    places.erase(std::remove_if(places.begin(), places.end(),
                                [&](const st37_REGPLACE& p) {
                                  return p.nBONEIDX == target.nBONEIDX && p.nBONESEQ == target.nBONESEQ;
                                }),
                 places.end());
    places.push_back(Place(placeNo + 100, bone.nIDX, newSeq));
    platform::Coroutine run = board->StartCoroutine(board->BoneStick(card, to, target,
                                                                     TimeContainer::Stack("ROT", 0.2f, 3),
                                                                     TimeContainer::Stack("MOVE", 0.2f, 3), lastBone));
    FramesUntil([&] { return !run.running(); }, 200);
    return card;
  }

  GameObject* FlashObject() const { return board->boneRegisterEffTrans->gameObject(); }
  GameObject* MissionObject() const { return board->missionBoneEffTrans->gameObject(); }

  Domino_Board* board = nullptr;
  Domino_Mission* mission = nullptr;
  Domino_PlayerPos* own = nullptr;
  Domino_PlayerPos* other = nullptr;
};

// ---- Joint flash ------------------------------------------------------------------

TEST_F(DominoBoardEffectsTest, TheJointFlashSitsOnTheJointAndTurnsForCornerBones) {
  struct Case {
    const char* name;
    Laid to;
    Laid card;
    Vector3 point;
    float angle;
  };
  const Case cases[] = {
      {"lying bone, joined on its right", {Bone(1, 2, 8), {0, 0, 0}, 90}, {Bone(2, 4, 13), {5.4f, 0, 0}, 90, 1},
       {2.7f, 0, 0}, 0},
      {"upright double, joined on its left", {Bone(3, 3, 18), {0, 0, 0}, 0}, {Bone(3, 5, 20), {-4.05f, 0, 0}, 90, -1},
       {-1.35f, 0, 0}, 0},
      {"joined straight above a bone", {Bone(1, 4, 10), {10, 0, 0}, 0, 1}, {Bone(4, 6, 24), {10, 5.4f, 0}, 0, 1},
       {10, -2.7f, 0}, 90},
      {"a double joined straight above a bone", {Bone(1, 4, 10), {10, 0, 0}, 0, 1},
       {Bone(4, 4, 22), {10, 5.4f, 0}, 90, 1}, {10, 2.7f, 0}, 90},
      // Below an upright corner bone the joint lies on its end towards the new row.
      {"next row after an upright corner bone", {Bone(2, 5, 17), {20, 1.35f, 0}, 0, 1, 1},
       {Bone(5, 6, 25), {17.3f, 6.75f, 0}, 90, 1}, {18.65f, 4.05f, 0}, 90},
      {"next row after a lying corner bone", {Bone(0, 6, 6), {-20, -1.35f, 0}, 90, -1, -1},
       {Bone(6, 6, 27), {-20, -6.75f, 0}, 90, -1}, {-20, -2.7f, 0}, 90},
  };
  for (const Case& c : cases) {
    std::vector<Domino_Card*> cards = Lay({c.to, c.card});
    board->PlayBoneStickEff(cards[1], cards[0], nullptr, false);
    ExpectNear(board->boneRegisterEffTrans->localPosition(), c.point, c.name);
    float z = board->boneRegisterEffTrans->localEulerAngles().z;
    if (z > 359.5f) z = 0;
    EXPECT_NEAR(z, c.angle, 1e-3f) << c.name;
    EXPECT_TRUE(Shown(FlashObject())) << c.name;
    auto entry = board->boneRegisterSpine->AnimationState().GetCurrent(0);
    ASSERT_TRUE(entry) << c.name;
    EXPECT_EQ(entry->animationName(), "11");
    EXPECT_FALSE(entry->Loop());
  }
  // The flashes replaced one another; the end of a replaced one leaves the
  // last one shown until it completes.
  Frames(2);
  EXPECT_TRUE(Shown(FlashObject()));
  FramesUntil([&] { return !Shown(FlashObject()); }, 120);
  EXPECT_FALSE(Shown(FlashObject()));
  EXPECT_FALSE(Shown(MissionObject()));  // no place given: no mission effect
}

TEST_F(DominoBoardEffectsTest, PlacementFlashesTheJointAndTheMissionNumberAddsItsEffect) {
  mission->diceNum = 5;
  const int setupPoses = board->missionBoneSpine->Skeleton().setupPoseCount();
  PlaceLive(Bone(2, 5, 17), -1, 1, 1, 1);
  EXPECT_FALSE(Shown(FlashObject()));  // the first bone has no joint

  // Joined on the first bone's 5: the mission's number.
  PlaceLive(Bone(5, 6, 25), 17, 2, 2, 2);
  EXPECT_TRUE(Shown(FlashObject()));
  ASSERT_TRUE(Shown(MissionObject()));
  ExpectNear(board->missionBoneEffTrans->localPosition(), board->boneRegisterEffTrans->localPosition(), "joint");
  EXPECT_EQ(board->missionBoneSpine->Skeleton().setupPoseCount(), setupPoses + 1);
  EXPECT_EQ(board->missionBoneSpine->AnimationState().GetCurrent(0)->animationName(), "action");
  EXPECT_EQ(Plays("E_HeartCreat"), 1);
  EXPECT_EQ(Plays("E_RegBone"), 2);
  FramesUntil([&] { return !Shown(MissionObject()) && !Shown(FlashObject()); }, 200);
  EXPECT_FALSE(Shown(MissionObject()));

  // Joined on the first bone's 2: a flash only.
  PlaceLive(Bone(2, 3, 14), 17, 1, 2, 3);
  EXPECT_TRUE(Shown(FlashObject()));
  EXPECT_FALSE(Shown(MissionObject()));
  EXPECT_EQ(Plays("E_HeartCreat"), 1);
}

// ---- Heart markers ------------------------------------------------------------------

TEST_F(DominoBoardEffectsTest, HeartMarkersShowAtTheEndsThatShowTheMissionNumber) {
  struct Case {
    const char* name;
    std::vector<Laid> bones;
    st37_REGPLACE place;
    int missionNum;
    int marker;  // -1 left, +1 right, 0 none
    Vector3 point;
  };
  const Laid first{Bone(2, 5, 17), {0, 0, 0}, 90};
  const Laid twin{Bone(4, 4, 22), {0, 0, 0}, 0};
  const Case cases[] = {
      {"first bone, second half", {first}, Place(1, 17, 2), 5, 1, {3, 0, 0}},
      {"first bone, first half", {first}, Place(1, 17, 1), 2, -1, {-3, 0, 0}},
      {"first bone, other number", {first}, Place(1, 17, 2), 3, 0, {}},
      {"no mission thrown yet", {Laid{Bone(0, 5, 5), {0, 0, 0}, 90}}, Place(1, 5, 1), 0, 0, {}},
      {"upright first double", {twin}, Place(1, 22, 1), 4, -1, {0, 3, 0}},
      {"lying double on the right", {first, Laid{Bone(5, 5, 25), {4.05f, 0, 0}, 90, 1}}, Place(2, 25, 2), 5, 1,
       {4.05f, 1.5f, 0}},
      {"lying bone on the right", {first, Laid{Bone(5, 1, 16), {5.4f, 0, 0}, 90, 1}}, Place(2, 16, 2), 1, 1,
       {8.4f, 0, 0}},
      {"upright corner bone on the left", {first, Laid{Bone(2, 6, 18), {-20, -1.35f, 0}, 0, -1, -1}},
       Place(2, 18, 2), 6, -1, {-20, -4.35f, 0}},
      // The row after the left branch's first turn runs back to the right.
      {"row running back on the left",
       {first, Laid{Bone(2, 6, 18), {-20, -1.35f, 0}, 0, -1, -1}, Laid{Bone(6, 3, 21), {-17.3f, -4.05f, 0}, 90, -1}},
       Place(3, 21, 2), 3, -1, {-14.3f, -4.05f, 0}},
  };
  for (const Case& c : cases) {
    Lay(c.bones);
    mission->diceNum = c.missionNum;
    board->PlayHeartLoopEff(c.place);
    GameObject* left = board->heartLoopEffLeft.get();
    GameObject* right = board->heartLoopEffRight.get();
    EXPECT_EQ(Shown(left), c.marker == -1) << c.name;
    EXPECT_EQ(Shown(right), c.marker == 1) << c.name;
    if (c.marker != 0) ExpectNear((c.marker < 0 ? left : right)->transform()->localPosition(), c.point, c.name);
  }

  // Both ends of a rebuilt board show the number: each branch keeps its own
  // marker, though the last bone placed lies on the right.
  Lay({first, Laid{Bone(2, 6, 18), {-5.4f, 0, 0}, 90, -1}, Laid{Bone(5, 6, 25), {5.4f, 0, 0}, 90, 1}});
  mission->diceNum = 6;
  board->PlayHeartLoopEff(Place(2, 18, 2));
  board->PlayHeartLoopEff(Place(3, 25, 2));
  ASSERT_TRUE(Shown(board->heartLoopEffLeft.get()));
  ASSERT_TRUE(Shown(board->heartLoopEffRight.get()));
  ExpectNear(board->heartLoopEffLeft->transform()->localPosition(), {-8.4f, 0, 0}, "left end");
  ExpectNear(board->heartLoopEffRight->transform()->localPosition(), {8.4f, 0, 0}, "right end");
}

TEST_F(DominoBoardEffectsTest, MarkersGoWhenTheirBranchGrowsAndForGoodAfterTheLastBone) {
  mission->diceNum = 5;
  PlaceLive(Bone(2, 5, 17), -1, 1, 1, 1);
  board->PlayHeartLoopEff(Place(1, 17, 2));
  ASSERT_TRUE(Shown(board->heartLoopEffRight.get()));

  // A bone on the other branch leaves the right marker alone.
  PlaceLive(Bone(2, 4, 12), 17, 1, 2, 2);
  EXPECT_TRUE(Shown(board->heartLoopEffRight.get()));
  // A bone on the right branch hides it; its own new end shows 5 again.
  PlaceLive(Bone(5, 5, 25), 17, 2, 2, 3);
  EXPECT_FALSE(Shown(board->heartLoopEffRight.get()));
  board->PlayHeartLoopEff(Place(103, 25, 2));
  EXPECT_TRUE(Shown(board->heartLoopEffRight.get()));

  // The bone that empties a hand: no marker shows from then on.
  PlaceLive(Bone(4, 6, 24), 12, 2, 2, 4, true);
  EXPECT_FALSE(Shown(board->heartLoopEffLeft.get()));
  EXPECT_FALSE(Shown(board->heartLoopEffRight.get()));
  board->PlayHeartLoopEff(Place(103, 25, 2));
  EXPECT_FALSE(Shown(board->heartLoopEffRight.get()));
}

// ---- Open-end lights ------------------------------------------------------------------

TEST_F(DominoBoardEffectsTest, TheTurnLightsTheOpenHalves) {
  auto lit = [](const Domino_Card* c) {
    return std::pair{Shown(c->firstLight->gameObject()), Shown(c->secondLight->gameObject())};
  };
  board->PlayLightEffOnLastBones(TimeContainer::Stack("LIGHT", 1.0f, 4));  // empty board: nothing

  // One bone, double or not: both halves.
  for (const Laid& only : {Laid{Bone(2, 5, 17), {0, 0, 0}, 90}, Laid{Bone(3, 3, 18), {0, 0, 0}, 0}}) {
    Domino_Card* c = Lay({only})[0];
    TimeContainer::Stack stack("LIGHT", 1.0f, 4);
    board->PlayLightEffOnLastBones(stack);
    Frames(1);
    EXPECT_EQ(lit(c), std::pair(true, true)) << c->info.nFIRST << "-" << c->info.nSECOND;
    EXPECT_EQ(stack.Count(), 2);
    board->TurnOffLightEffOnLastBones();
    EXPECT_EQ(lit(c), std::pair(false, false));
  }

  // Several bones: each open place lights its half, a double both; a bone
  // without an open place stays dark.
  std::vector<Domino_Card*> cards = Lay({{Bone(2, 5, 17), {0, 0, 0}, 90},
                                         {Bone(2, 0, 2), {-5.4f, 0, 0}, 90, -1},
                                         {Bone(5, 5, 25), {4.05f, 0, 0}, 90, 1}});
  board->regPlaceList = {Place(1, 2, 2), Place(2, 25, 2)};
  TimeContainer::Stack stack("LIGHT", 1.0f, 4);
  board->PlayLightEffOnLastBones(stack);
  Frames(1);
  EXPECT_EQ(lit(cards[0]), std::pair(false, false));
  EXPECT_EQ(lit(cards[1]), std::pair(false, true));
  EXPECT_EQ(lit(cards[2]), std::pair(true, true));
  EXPECT_EQ(stack.Count(), 1);
  board->TurnOffLightEffOnLastBones();
  for (const Domino_Card* c : cards) EXPECT_EQ(lit(c), std::pair(false, false));
}

// ---- The last bone ----------------------------------------------------------------------

TEST_F(DominoBoardEffectsTest, TheLastBoneShakesTheBoardAndFadesItsEffect) {
  PlaceLive(Bone(2, 5, 17), -1, 1, 1, 1);
  Domino_Card* last = PlaceLive(Bone(5, 6, 25), 17, 2, 2, 2, true);
  GameObject* eff = board->lastBoneEffTrans.get();
  ASSERT_TRUE(Shown(eff));
  ExpectNear(eff->transform()->localPosition(), last->transform()->localPosition(), "last bone");
  EXPECT_NEAR(eff->transform()->localEulerAngles().z, last->CheckVertical() ? 90.0f : 0.0f, 1e-3f);
  EXPECT_EQ(Plays("E_ResultPenalty"), 1);
  platform::SkeletonAnimation* spine = board->lastBoneSpine.get();
  EXPECT_EQ(spine->AnimationState().GetCurrent(1)->animationName(), "ground");
  EXPECT_EQ(spine->AnimationState().GetCurrent(2)->animationName(), "top");
  EXPECT_FALSE(spine->AnimationState().GetCurrent(2)->Loop());
  EXPECT_TRUE(board->earthquake->IsPlaying("EarthQuake"));
  EXPECT_TRUE(Shown(board->whiteBG->gameObject()));
  EXPECT_GT(board->whiteBG->color.a, 0.9f);

  Frames(30);  // half a second: the flash is gone, the effect still full
  EXPECT_NEAR(board->whiteBG->color.a, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(spine->Skeleton().A(), 1.0f);
  Frames(60 * 4);  // four seconds in: fading
  EXPECT_LT(spine->Skeleton().A(), 0.9f);
  EXPECT_GT(spine->Skeleton().A(), 0.1f);
  Frames(60 * 3);
  EXPECT_NEAR(spine->Skeleton().A(), 0.0f, 1e-3f);

  // A new effect starts opaque again; the board's clear hides it.
  board->PlayLastCardEff({1, 2, 0}, false);
  EXPECT_FLOAT_EQ(spine->Skeleton().A(), 1.0f);
  EXPECT_NEAR(eff->transform()->localEulerAngles().z, 0.0f, 1e-3f);
  board->Clear();
  EXPECT_FALSE(Shown(eff));
}

// ---- Heart flight ------------------------------------------------------------------------

TEST_F(DominoBoardEffectsTest, AMissionHeartFliesToTheSeatWhichThenShowsTheMultiplier) {
  board->missionBoneEffTrans->SetPosition({4, -2, 0});
  const Vector3 start = board->missionBoneEffTrans->position();

  // A seat without a heart: its own heart flies in, showing the multiplier.
  platform::Coroutine run =
      board->StartCoroutine(board->HeartMoveRoutine(1, 2, TimeContainer::Stack("MISSIONSTATE_HEART", 0.5f, 2)));
  EXPECT_TRUE(Shown(other->heart->gameObject()));
  EXPECT_EQ(other->heart->multi, 2);
  EXPECT_LT((other->heart->transform()->position() - start).magnitude(), 1.0f);  // leaves the joint
  Frames(15);
  const Vector3 mid = other->heart->transform()->position();
  EXPECT_GT((mid - start).magnitude(), 0.5f);
  FramesUntil([&] { return !run.running(); }, 120);
  ExpectNear(other->heart->transform()->position(), other->heartTrans->position(), "lands on the seat");
  EXPECT_FALSE(Shown(board->heart->gameObject()));

  // A seat already showing its heart: the board's heart flies, then the seat's
  // multiplier changes.
  run = board->StartCoroutine(board->HeartMoveRoutine(1, 3, TimeContainer::Stack("MISSIONSTATE_HEART", 0.5f, 2)));
  EXPECT_TRUE(Shown(board->heart->gameObject()));
  EXPECT_EQ(other->heart->multi, 2);
  Frames(15);
  EXPECT_LT(board->heart->transform()->localScale().x, 1.0f);
  FramesUntil([&] { return !run.running(); }, 120);
  EXPECT_FALSE(Shown(board->heart->gameObject()));
  EXPECT_EQ(board->heart->transform()->localScale(), Vector3::one());
  EXPECT_EQ(other->heart->multi, 3);
  EXPECT_EQ(other->heart->multiSprite->sprite, "multi_3");

  // A screen position without a seat: nothing flies.
  run = board->StartCoroutine(board->HeartMoveRoutine(3, 2, TimeContainer::Stack("MISSIONSTATE_HEART", 0.5f, 2)));
  EXPECT_FALSE(run.running());
  EXPECT_FALSE(Shown(board->heart->gameObject()));
}

// ---- Pass penalty ------------------------------------------------------------------------

TEST_F(DominoBoardEffectsTest, ThePenaltyMultiplierShowsItsPictureAndBursts) {
  GameObject* multi = board->passPanaltyMulti.get();
  GameObject* burst = board->passPanaltyEff.get();
  auto* picture = multi->GetComponent<platform::SpriteRenderer>();
  auto* burstPicture = burst->GetComponent<platform::SpriteRenderer>();
  int sounds = 0;
  for (int m : {0, 3, 6}) {
    board->Clear();
    platform::Coroutine run = board->StartCoroutine(board->PassPanaltyMultiRoutine({5, 6, 0}, m));
    ++sounds;
    ASSERT_TRUE(Shown(multi)) << m;
    EXPECT_EQ(picture->sprite, "penalty_multi_" + std::to_string(m));
    EXPECT_LT(picture->color.a, 0.5f);  // fading in
    ExpectNear(multi->transform()->position(), {5, 6, 0}, "at the bone");
    EXPECT_GT(multi->transform()->localScale().x, 1.5f);  // shrinking from its large start
    EXPECT_EQ(Plays("E_PENALTY_HEART"), sounds);
    FramesUntil([&] { return !run.running(); }, 120);
    EXPECT_FLOAT_EQ(picture->color.a, 1.0f);
    ExpectNear(multi->transform()->localScale(), board->passPanaltyMultiScales[2], "settles");
    ASSERT_TRUE(Shown(burst));
    ExpectNear(burst->transform()->localPosition(),
               multi->transform()->localPosition() + board->passPanaltyEffPosDif, "burst");
    FramesUntil([&] { return burstPicture->color.a < 1e-3f; }, 120);
    EXPECT_NEAR(burstPicture->color.a, 0.0f, 1e-3f);
    ExpectNear(burst->transform()->localScale(), board->passPanaltyEffScales[1], "burst grown");
    EXPECT_TRUE(Shown(multi));  // stays until the penalty show or the clear hides it
  }
  board->Clear();
  EXPECT_FALSE(Shown(multi));
  EXPECT_FALSE(Shown(burst));

  // A multiplier without a picture is logged and shows nothing.
  for (int m : {-1, 7}) {
    board->StartCoroutine(board->PassPanaltyMultiRoutine({5, 6, 0}, m));
    Frames(30);
    EXPECT_FALSE(Shown(multi)) << m;
    EXPECT_FALSE(Shown(burst)) << m;
    EXPECT_TRUE(platform::Log::Contains("multiplier " + std::to_string(m)));
  }
  EXPECT_EQ(Plays("E_PENALTY_HEART"), sounds);

  // The board's own test show plays at its position.
  board->transform()->SetPosition({-3, 2, 0});
  board->TestPassPanalty(1);
  EXPECT_TRUE(Shown(multi));
  ExpectNear(multi->transform()->position(), {-3, 2, 0}, "board position");
}

TEST_F(DominoBoardEffectsTest, ContainClearTimerEndsThePassGauges) {
  TimeContainer gauge("BONEPASS_TIMER", 10.0f, false);
  TimeContainer seatGauge("BONEPASS_TIMER_1", 10.0f, false);
  TimeContainer other("CURRENTTURN_TIMER", 10.0f, false);
  board->ContainClearTimer();
  EXPECT_GE(gauge->t, 1.0f);
  EXPECT_GE(seatGauge->t, 1.0f);
  EXPECT_LT(other->t, 1.0f);
}

}  // namespace
