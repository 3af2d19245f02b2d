// The Domino bone view and board: faces by identity and colour set, layering,
// the bone's touch, the chain's layout over placement sequences (straight
// runs, turns, doubles, shrink and centring), the rebuild with zero-length
// timers, and the choice of the place a dropped bone is requested on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/Config.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "platform/ui/Camera.h"
#include "table/GameCard.h"
#include "table/GameUtils.h"
#include "tests/table/TableFixture.h"
#include "tests/wire/RecordingSender.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// nIDX identifies the bone and is independent of the two half values. Lookups such as
// FindCard(Bone(0, 0, toIdx)) rely on this and leave the halves at zero.
st37_BONE Bone(int first, int second, int idx) {
  st37_BONE b;
  b.nFIRST = first;
  b.nSECOND = second;
  b.nIDX = idx;
  return b;
}

// A place is an open end: the bone it belongs to and which half of it, 1 for the first and 2 for
// the second. The opening bone of a chain is played with bone -1 and sequence 0, since there is
// nothing to join.
st37_REGPLACE Place(int no, int boneIdx, int seq) {
  st37_REGPLACE p;
  p.nREGPLACE_NO = no;
  p.nBONEIDX = boneIdx;
  p.nBONESEQ = seq;
  return p;
}

// Brings a z rotation into 0 up to 360 so that equal poses compare equal. fmod keeps the sign, so
// -90 becomes 270. A tiny negative remainder such as -0.1 turns into 359.9 and is then snapped to
// 0, otherwise an upright bone could read as almost a full turn.
float Angle(const Domino_Card* c) {
  float z = std::fmod(c->transform()->localEulerAngles().z, 360.0f);
  if (z < 0) z += 360.0f;
  if (z > 359.5f) z = 0;
  return z;
}

// Gives each test a fresh board with faces, a bone pool and fixed layout measures. Tests put bones
// down through PlaceLive or PlaceRebuilt, which both first update the list of open places through
// Open, then read the result from the board's cardList, which is in placement order.
class DominoBoardTest : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    {
      platform::BuildScope scope;
      GameObject::Create("Registry")->AddComponent<ResourceContainer>();
      auto* faces = GameObject::Create("Faces")->AddComponent<GameCardManager>();
      // The order of the two loops matters: the plain faces take indices 0 to 27 and the b faces
      // 28 to 55, so bone 27 of colour set 1 is found at index 55.
      for (int i = 1; i <= 28; ++i) faces->defaultCardImage.push_back("domino_" + std::to_string(i));
      for (int i = 1; i <= 28; ++i) faces->defaultCardImage.push_back("domino_b_" + std::to_string(i));
      faces->back = "domino_back";
      auto* pool = GameObject::Create("ResourcePool")->AddComponent<ResourcePool>();
      pool->prefabList = {{40, Domino_Card::MakeTemplate()}};
      board = Domino_Board::Build(nullptr);
      // The layout expectations depend on these measures. The 14 bones of LongBranch have to
      // outgrow the widths below for the chain to turn and shrink, so wider limits would need a
      // longer branch.
      board->boneDistance = {2.7f, 5.4f};
      board->maxBoardWidth = 30.0f;
      board->maxBoardWidthAfterFirstFloor = 34.0f;
      board->range = {60, 40, 0};
    }
    MakeSound();
    Frames(1);
  }

  // Takes a bone from the pool and gives it its face, but does not add it to the chain: it joins
  // cardList only when it is placed.
  Domino_Card* Pop(st37_BONE bone) {
    Domino_Card* card = DominoCardUtil::GetCard(&bone);
    card->SetCardSprite();
    return card;
  }

  // One registration as the live flow plays it: the target place closes, the
  // places the bone opens join the list, and the bone flies in.
  Domino_Card* PlaceLive(st37_BONE bone, int toIdx, int targetSeq, int newSeq, int placeNo) {
    // A negative toIdx means the first bone of the chain, which has no neighbour; to is then null.
    // Otherwise the neighbour must already lie on the board, so bones have to be placed in chain
    // order.
    Domino_Card* card = Pop(bone);
    Domino_Card* to = toIdx < 0 ? nullptr : board->FindCard(Bone(0, 0, toIdx));
    const st37_REGPLACE target = Place(placeNo, toIdx, targetSeq);
    Open(target, bone.nIDX, newSeq, placeNo);
    platform::Coroutine run = board->StartCoroutine(board->BoneStick(
        card, to, target, TimeContainer::Stack("ROT", 0.2f, 3), TimeContainer::Stack("MOVE", 0.2f, 3), false));
    // The bone has landed only when the coroutine ends, so positions must not be read earlier. The
    // limit of 200 keeps the wait bounded.
    FramesUntil([&] { return !run.running(); }, 200);
    Frames(20);  // re-placed corner bones finish their own tweens
    return card;
  }

  // The same placement as a rebuild from a snapshot: zero-length timers, the
  // bone set where the layout puts it.
  Domino_Card* PlaceRebuilt(st37_BONE bone, int toIdx, int targetSeq, int newSeq, int placeNo) {
    Domino_Card* card = Pop(bone);
    // The layout works in the coordinates of cardTrans, so the bone must hang under it before the
    // local position and angles are set below.
    card->transform()->SetParent(board->cardTrans.get(), false);
    const st37_REGPLACE target = Place(placeNo, toIdx, targetSeq);
    Open(target, bone.nIDX, newSeq, placeNo);
    // These defaults stand for the first bone alone: at the origin, lying at 90 degrees, or
    // upright at 0 if it is a double. So 0-6 gets 90 and 4-4 gets 0. With a neighbour,
    // GetBonePosAndRot works out the pose instead.
    Vector3 pos{0, 0, 0};
    Vector3 rot{0, 0, bone.nFIRST == bone.nSECOND ? 0.0f : 90.0f};
    if (Domino_Card* to = toIdx < 0 ? nullptr : board->FindCard(Bone(0, 0, toIdx))) {
      // Describes the same place that Open has just appended, with the same number, bone and half,
      // so the layout sees the end this bone leaves free.
      st37_REGPLACE opened = Place(placeNo + 100, bone.nIDX, newSeq);
      board->GetBonePosAndRot(card, to, target, opened, pos, rot, TimeContainer(0.0f), TimeContainer(0.0f));
    }
    card->transform()->SetLocalPosition(pos);
    card->transform()->SetLocalEulerAngles(rot);
    card->SetPadPos(rot.z);
    // The bone must be in cardList before the two ends are looked up again, or the next placement
    // would start from the old ends. PlaceLive needs no such step because BoneStick adds the bone
    // itself.
    board->cardList.push_back(card);
    board->leftLastCard = board->GetLastBone(-1);
    board->rightLastCard = board->GetLastBone(1);
    return card;
  }

  // Closes the target place and opens one on the new bone. Places are matched by bone and half,
  // not by number: putting bone 2 on half 2 of bone 1 removes the entry (1, 2), which had number
  // 101, and appends (2, 2) as number 102. A target that is not listed removes nothing.
  void Open(const st37_REGPLACE& target, int boneIdx, int newSeq, int placeNo) {
    auto& places = board->regPlaceList;
    places.erase(std::remove_if(places.begin(), places.end(),
                                [&](const st37_REGPLACE& p) {
                                  return p.nBONEIDX == target.nBONEIDX && p.nBONESEQ == target.nBONESEQ;
                                }),
                 places.end());
    places.push_back(Place(placeNo + 100, boneIdx, newSeq));
  }

  Domino_Board* board = nullptr;
};

// ---- The bone view ------------------------------------------------------------

TEST_F(DominoBoardTest, FacesFollowTheIdentityAndTheColourSetAndOddIdentitiesShowTheBack) {
  struct Case {
    int colour;
    int idx;
    const char* face;
  };
  // Identities are tested on both sides of the range 0 to 27. Identity 28 in set 0 and -1 in set 1
  // matter most: added to the set's start they would land on index 28 and 27, which are real faces
  // of the other set, so a check against the list size alone would not catch them.
  for (const Case& c : {Case{0, 0, "domino_1"}, Case{0, 27, "domino_28"}, Case{1, 0, "domino_b_1"},
                        Case{1, 27, "domino_b_28"}, Case{0, -1, "domino_back"}, Case{1, -2, "domino_back"},
                        Case{0, -7, "domino_back"}, Case{0, 28, "domino_back"}, Case{1, 40, "domino_back"}}) {
    Config::setInt(CONFIGIDX::BONE_COLOR, c.colour);
    EXPECT_EQ(DominoCardUtil::GetCardImage(Bone(1, 2, c.idx)), c.face) << c.colour << "/" << c.idx;
  }
  // The setting outlives the loop, whose last case leaves set 1 selected, so it is put back before
  // more bones take their faces.
  Config::setInt(CONFIGIDX::BONE_COLOR, 0);

  Domino_Card* none = DominoCardUtil::GetCard(nullptr);
  EXPECT_TRUE(DominoCardUtil::CheckBackCard(none->info));
  EXPECT_EQ(none->gameObject()->name(), "DominoCard_0");
  Domino_Card* six = Pop(Bone(6, 6, 27));
  EXPECT_EQ(six->gameObject()->name(), "DominoCard_27");
  EXPECT_TRUE(six->CheckDouble());
  EXPECT_EQ(six->GetSum(), 12);
  six->Back();
  EXPECT_EQ(six->gameObject()->name(), "DominoCard_0");
  EXPECT_EQ(six->spr->sprite, "domino_back");
}

TEST_F(DominoBoardTest, EdgeAndLayersFollowTheBone) {
  Domino_Card* card = Pop(Bone(1, 3, 8));
  struct Pad {
    float rot;
    Vector3 offset;
  };
  // The offsets are local to the bone and cancel its rotation, so the edge stays 0.1 below the
  // bone on screen. At 90 degrees, for example, the local offset (-0.1, 0) turns into (0, -0.1).
  for (const Pad& p : {Pad{0, {0, -0.1f, 0}}, Pad{90, {-0.1f, 0, 0}}, Pad{-90, {0.1f, 0, 0}}, Pad{180, {0, 0.1f, 0}}}) {
    card->SetPadPos(p.rot);
    EXPECT_EQ(card->pad->transform()->localPosition(), p.offset) << p.rot;
  }
  // The layers are read twice because the next frame rearranges them. The edge first sits at 39,
  // then drops to 38 so that the light fits between it and the picture at 40, with the
  // registerable mark above at 41.
  card->SetSortingOrder(40, "GameUI");
  EXPECT_EQ(card->pad->sortingOrder, 39);
  EXPECT_EQ(card->shadow->sortingOrder, 37);
  Frames(1);  // every frame the lights and marks take their places around the picture
  EXPECT_EQ(card->pad->sortingOrder, 38);
  EXPECT_EQ(card->firstLight->sortingOrder, 39);
  EXPECT_EQ(card->sprRegisterable->sortingOrder, 41);
  EXPECT_EQ(card->sprBoneSelect->sortingLayerName, "GameUI");
  EXPECT_FALSE(card->shadow->gameObject()->activeSelf());

  // A raised bone casts its shadow below it; between 0.45 and 0.9 it lies level.
  card->ShadowOn = true;
  card->shadowPosMultiplier = 10;
  card->transform()->SetLocalScale({1, 1, 1});
  Frames(1);
  EXPECT_NEAR(card->shadow->transform()->position().y, card->transform()->position().y - 0.55f, 1e-4f);
  card->transform()->SetLocalScale({0.6f, 0.6f, 1});
  Frames(1);
  EXPECT_NEAR(card->shadow->transform()->position().y, card->transform()->position().y, 1e-4f);
}

TEST_F(DominoBoardTest, HandScalesAndDoublesLightBothHalves) {
  struct Size {
    int seat, count;
    float scale;
  };
  // The pairs straddle the steps of the table. Seat 0 shrinks its bones with every count from 8 to
  // 12 and then stays at 0.5, as the case of 20 shows; seats 1 and 2 use smaller scales.
  for (const Size& s : {Size{1, 14, 0.27f}, Size{2, 15, 0.2f}, Size{0, 8, 0.85f}, Size{0, 9, 0.75f},
                        Size{0, 10, 0.7f}, Size{0, 11, 0.65f}, Size{0, 12, 0.5f}, Size{0, 20, 0.5f}})
    EXPECT_FLOAT_EQ(Domino_CardManager::BoneSizeCheck(s.seat, s.count), s.scale) << s.seat << "/" << s.count;

  Domino_Card* twin = Pop(Bone(4, 4, 22));
  Domino_Card* plain = Pop(Bone(2, 5, 17));
  // Both bones are asked to light half 2. On 4-4 the other half has the same value and lights as
  // well, while 2-5 lights only the half asked for.
  twin->LightEff(2, TimeContainer::Stack("LIGHT", 1.0f, 2));
  plain->LightEff(2, TimeContainer::Stack("LIGHT", 1.0f, 2));
  Frames(2);
  EXPECT_TRUE(twin->firstLight->gameObject()->activeSelf());
  EXPECT_TRUE(twin->secondLight->gameObject()->activeSelf());
  EXPECT_FALSE(plain->firstLight->gameObject()->activeSelf());
  EXPECT_TRUE(plain->secondLight->gameObject()->activeSelf());
  plain->StopLightEff();
  EXPECT_FALSE(plain->secondLight->gameObject()->activeSelf());
}

TEST_F(DominoBoardTest, ATapTogglesTheSelectionAndADragEndsUnselected) {
  Domino_Card* card = Pop(Bone(2, 5, 17));
  std::vector<bool> returned;
  // Records each return to the hand with its setPos flag. The list is compared only after both
  // taps and the drag, so it also shows that the taps sent nothing back.
  board->returnToHand = [&](Domino_Card*, bool setPos) { returned.push_back(setPos); };
  platform::PointerEventData touch;
  touch.position = {0, 0};

  card->OnPointerDown(touch);
  card->OnPointerUp(touch);
  EXPECT_TRUE(card->selected);
  EXPECT_EQ(board->selectedCard.get(), card);
  EXPECT_TRUE(card->sprBoneSelect->gameObject()->activeSelf());
  card->OnPointerDown(touch);
  card->OnPointerUp(touch);
  EXPECT_FALSE(card->selected);

  // Dragged off the board: back to the hand, unselected.
  card->transform()->SetPosition({0, 0, 0});
  card->OnPointerDown(touch);
  touch.position = {500, 900};
  card->OnDrag(touch);
  EXPECT_TRUE(card->dragging);
  EXPECT_EQ(card->spr->sortingLayerName, "GameUI");
  card->OnPointerUp(touch);
  EXPECT_FALSE(card->selected);
  EXPECT_FALSE(card->dragging);
  EXPECT_EQ(returned, (std::vector<bool>{true}));

  // While the server plays for the player, dragging does nothing.
  auto* autoRelease = GameObject::Create("AutoRelease");
  // Automatic play is recognised by the presence of an item with this id. The frame that follows
  // lets the new item come into effect before the drag is tried.
  autoRelease->AddComponent<ResourceItemBase>()->id = "AutoRelease";
  Frames(1);
  const Vector3 before = card->transform()->position();
  card->OnPointerDown(touch);
  touch.position = {0, 0};
  card->OnDrag(touch);
  EXPECT_EQ(card->transform()->position(), before);
}

// ---- The chain ------------------------------------------------------------------

TEST_F(DominoBoardTest, TheFirstBoneLiesAtTheOriginAndBranchesRunAwayFromIt) {
  Domino_Card* first = PlaceLive(Bone(3, 5, 0), -1, 0, 0, 0);
  EXPECT_EQ(first->transform()->localPosition(), (Vector3{0, 0, 0}));
  EXPECT_FLOAT_EQ(Angle(first), 90.0f);
  EXPECT_EQ(first->side, 0);
  EXPECT_EQ(first->corner, 0);

  // On the first half: the left branch; on the second half: the right one.
  Domino_Card* left = PlaceLive(Bone(3, 1, 1), 0, 1, 2, 1);
  // The 5 of this bone touches the 5 of the first bone, which leaves its second half free. That is
  // why the new place has sequence 2, and why the double 2-2 below joins on half 2.
  Domino_Card* right = PlaceLive(Bone(5, 2, 2), 0, 2, 2, 2);
  EXPECT_EQ(left->side, -1);
  EXPECT_EQ(right->side, 1);
  EXPECT_LT(left->transform()->localPosition().x, 0);
  EXPECT_GT(right->transform()->localPosition().x, 0);
  EXPECT_EQ(left->transform()->localPosition().y, 0);
  EXPECT_EQ(board->GetSecondlyLastBone(-1), first) << "a branch of one bone answers the first bone";

  // A double in a straight run stands crosswise, one bdx on.
  Domino_Card* twin = PlaceLive(Bone(2, 2, 3), 2, 2, 2, 3);
  EXPECT_FLOAT_EQ(Angle(twin), 0.0f);
  EXPECT_NEAR(twin->transform()->localPosition().x - right->transform()->localPosition().x,
              board->boneDistance.x, 1e-4f);
}

// A long left branch: it runs left, turns down, runs back, turns again, and
// afterwards only shrinks the chain.
std::vector<st37_BONE> LongBranch() {
  // Yields 1-2, 2-3, 3-4, 4-5, 5-6, 6-0, 0-1 and then the same seven again under identities 8 to
  // 14. No bone is a double, and each starts with the value the previous one ends on, so every
  // bone can join on half 2 of its predecessor.
  std::vector<st37_BONE> bones;
  for (int i = 1; i <= 14; ++i) bones.push_back(Bone(i % 7, (i + 1) % 7 == i % 7 ? (i + 2) % 7 : (i + 1) % 7, i));
  return bones;
}

TEST_F(DominoBoardTest, ALongRightBranchTurnsUpwards) {
  PlaceLive(Bone(0, 6, 0), -1, 0, 0, 0);
  int previous = 0;
  for (const st37_BONE& b : LongBranch()) {
    PlaceLive(b, previous, 2, 2, b.nIDX);
    previous = b.nIDX;
  }
  std::map<int, int> cornerBones;
  float highest = 0;
  for (const auto& ref : board->cardList) {
    if (ref->corner != 0) ++cornerBones[ref->corner];
    highest = std::max(highest, ref->transform()->localPosition().y);
    EXPECT_GE(ref->side, 0);
    EXPECT_GE(ref->transform()->localPosition().y, 0.0f) << "no row below the first";
  }
  EXPECT_EQ(cornerBones[1], 2);
  EXPECT_LE(cornerBones[2], 2);
  // count is used here because operator[] would insert the missing keys.
  EXPECT_EQ(cornerBones.count(-1) + cornerBones.count(-2), 0u);
  EXPECT_GT(highest, 0);
  EXPECT_FALSE(board->leftEstChanged);
}

TEST_F(DominoBoardTest, ALongBranchTurnsDownRunsBackAndTurnsAgainAtMostTwice) {
  PlaceLive(Bone(0, 6, 0), -1, 0, 0, 0);
  int previous = 0;
  std::map<int, int> cornerBones;
  float lowest = 0;
  for (const st37_BONE& b : LongBranch()) {
    // Only the first bone has identity 0. Joining on its half 1 starts the left branch; from then
    // on each bone continues on the free second half of the one before.
    PlaceLive(b, previous, previous == 0 ? 1 : 2, 2, b.nIDX);
    previous = b.nIDX;
  }
  for (const auto& ref : board->cardList) {
    const Domino_Card* c = ref.get();
    if (c->corner != 0) ++cornerBones[c->corner];
    lowest = std::min(lowest, c->transform()->localPosition().y);
    EXPECT_LE(c->side, 0) << "every bone joins the left branch";
  }
  EXPECT_EQ(cornerBones.count(1) + cornerBones.count(2), 0u) << "the left branch turns downwards only";
  EXPECT_EQ(cornerBones[-1], 2) << "a turn marks the corner bone and the bone that turns it";
  EXPECT_LE(cornerBones[-2], 2);
  EXPECT_LT(lowest, 0) << "rows below the first";
  EXPECT_GT(board->shrinkCount, 0);
  EXPECT_LT(board->cardTrans->localScale().x, 1.0f);
  // The flag therefore follows the parity of the count: true after one overflow, false again after
  // two.
  EXPECT_EQ(board->leftEstChanged, board->shrinkCount % 2 == 1) << "each overflow flips the left preview";
  EXPECT_FALSE(board->rightEstChanged);

  // The first row runs left at y 0; the bone that turns stands upright below
  // its end; the next row runs back to the right.
  const auto& chain = board->cardList;
  // Finds the first bone that has left the top row. The search starts at 1 because index 0 is the
  // first bone, and the checks after it make sure that the row has bones to compare and that turn
  // + 2 can be read.
  std::size_t turn = 1;
  while (turn < chain.size() && chain[turn]->transform()->localPosition().y == 0) ++turn;
  ASSERT_GT(turn, 2u);
  ASSERT_LT(turn + 2, chain.size());
  for (std::size_t i = 2; i < turn; ++i)
    EXPECT_LT(chain[i]->transform()->localPosition().x, chain[i - 1]->transform()->localPosition().x) << i;
  EXPECT_EQ(chain[turn]->corner, -1);
  EXPECT_EQ(chain[turn - 1]->corner, -1);
  EXPECT_FLOAT_EQ(Angle(chain[turn].get()), 0.0f);
  EXPECT_LT(chain[turn]->transform()->localPosition().x, chain[turn - 1]->transform()->localPosition().x);
  EXPECT_GT(chain[turn + 2]->transform()->localPosition().x, chain[turn + 1]->transform()->localPosition().x);
  EXPECT_LT(chain[turn + 1]->transform()->localPosition().y, chain[turn]->transform()->localPosition().y);
}

TEST_F(DominoBoardTest, TheRebuildWithZeroTimersLaysTheSameChainAsTheLiveFlow) {
  struct Step {
    st37_BONE bone;
    int to, targetSeq, newSeq;
  };
  std::vector<Step> steps = {{Bone(0, 6, 0), -1, 0, 0}};
  int previous = 0;
  for (const st37_BONE& b : LongBranch()) {
    steps.push_back({b, previous, previous == 0 ? 1 : 2, 2});
    previous = b.nIDX;
  }
  // Two bones on the other side, one of them a double, so that the comparison covers both branches
  // and a crosswise bone as well as the turns.
  steps.push_back({Bone(6, 6, 20), 0, 2, 2});
  steps.push_back({Bone(6, 4, 21), 20, 2, 2});

  std::vector<std::pair<Vector3, float>> live;
  for (const Step& s : steps) PlaceLive(s.bone, s.to, s.targetSeq, s.newSeq, s.bone.nIDX);
  // The poses are copied by value, because the cards themselves go back to the pool before the
  // rebuild.
  for (const auto& ref : board->cardList) live.push_back({ref->transform()->localPosition(), Angle(ref.get())});

  // The bones must go back before Clear, while the list can still be walked.
  for (const auto& ref : board->cardList) ref->Back();
  board->Clear();
  Frames(1);
  for (const Step& s : steps) PlaceRebuilt(s.bone, s.to, s.targetSeq, s.newSeq, s.bone.nIDX);
  Frames(2);
  ASSERT_EQ(board->cardList.size(), live.size());
  // Bones are compared by placement order. The small tolerances allow for the rounding of animated
  // moves, which the rebuild does not go through.
  for (std::size_t i = 0; i < live.size(); ++i) {
    const Domino_Card* c = board->cardList[i].get();
    EXPECT_NEAR(c->transform()->localPosition().x, live[i].first.x, 1e-3f) << i;
    EXPECT_NEAR(c->transform()->localPosition().y, live[i].first.y, 1e-3f) << i;
    EXPECT_NEAR(Angle(c), live[i].second, 0.5f) << i;
  }
}

TEST_F(DominoBoardTest, ShrinksStepDownToAFloorAndTheChainIsCentred) {
  std::vector<float> scales;
  for (int i = 0; i < 12; ++i) {
    board->ShrinkTotalBoneSize(TimeContainer(0.0f));
    Frames(1);
    scales.push_back(board->cardTrans->localScale().x);
  }
  // The first two steps take off 0.05 each, the later ones 0.10, until the eighth call reaches
  // 0.30. Further calls change nothing.
  const std::vector<float> want = {0.95f, 0.90f, 0.80f, 0.70f, 0.60f, 0.50f, 0.40f, 0.30f, 0.30f, 0.30f, 0.30f, 0.30f};
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(scales[i], want[i], 1e-4f) << i;
  board->ClearTotalBoneSize();
  EXPECT_EQ(board->cardTrans->localScale(), Vector3::one());
  EXPECT_EQ(board->shrinkCount, 0);

  PlaceLive(Bone(0, 6, 0), -1, 0, 0, 0);
  PlaceLive(Bone(6, 1, 1), 0, 2, 2, 1);
  PlaceLive(Bone(1, 2, 2), 1, 2, 2, 2);
  board->MoveBoard(0.3f);
  Frames(30);
  // All three bones lie to the right of the origin, so the chain spans 0 to rightmost and its
  // middle is at half of that. The parent has to move left by this amount to centre it.
  const float rightmost = board->cardList[2]->transform()->localPosition().x;
  EXPECT_NEAR(board->cardTrans->localPosition().x, -rightmost / 2, 1e-3f);
}

// ---- Drop to place --------------------------------------------------------------

TEST_F(DominoBoardTest, ADroppedBoneIsRequestedOnTheNearestPlaceItMatches) {
  wiretest::RecordingSender room(Link::Room);
  GameUtils::st_mySerial = 2;
  // Reads the place number from the last four bytes of the message, lowest byte first: 7, 0, 0, 0
  // gives 7, and four bytes of 255 give -1.
  auto placeOf = [&](std::size_t i) {
    const auto& body = room.sent[i].body;
    return static_cast<int>(body[body.size() - 4] | body[body.size() - 3] << 8 | body[body.size() - 2] << 16 |
                            body[body.size() - 1] << 24);
  };

  // The first bone of the round goes to place -1.
  Domino_Card* bone = Pop(Bone(4, 6, 25));
  ASSERT_TRUE(board->FindBoneAndRequestBoneReg(bone, {3, 0, 0}));
  ASSERT_EQ(room.sent.size(), 1u);
  EXPECT_EQ(placeOf(0), -1);

  // Only the double 4-4 lies: both its places match 4-6; right of the middle
  // the place listed second is sent, elsewhere the first.
  PlaceLive(Bone(4, 4, 22), -1, 0, 0, 0);
  // Replaces the list left by PlaceLive, so that exactly one place per half of the double is open.
  board->regPlaceList = {Place(7, 22, 1), Place(8, 22, 2)};
  struct Drop {
    float x;
    int place;
  };
  // A drop at exactly 0 does not count as right of the middle and so gets the first place, 7.
  for (const Drop& d : {Drop{5, 8}, Drop{-5, 7}, Drop{0.0f, 7}}) {
    room.sent.clear();
    ASSERT_TRUE(board->FindBoneAndRequestBoneReg(bone, {d.x, 0.1f, 0}));
    ASSERT_EQ(room.sent.size(), 1u);
    EXPECT_EQ(placeOf(0), d.place) << d.x;
  }

  // A bone that matches no place is not sent.
  room.sent.clear();
  Domino_Card* stranger = Pop(Bone(1, 2, 8));
  EXPECT_FALSE(board->FindBoneAndRequestBoneReg(stranger, {5, 0, 0}));
  EXPECT_TRUE(room.sent.empty());

  // A tap outside the own turn sends nothing.
  board->SelectCard(bone);
  board->TapBoard({10, 10}, false);
  EXPECT_TRUE(room.sent.empty());
}

TEST_F(DominoBoardTest, ThePreviewShowsWhereADraggedBoneWouldLand) {
  PlaceLive(Bone(0, 6, 0), -1, 0, 0, 0);
  PlaceLive(Bone(6, 3, 1), 0, 2, 2, 1);
  Domino_Card* dragged = Pop(Bone(5, 2, 12));
  dragged->transform()->SetPosition({0, 0, 0});
  board->SelectCard(dragged);
  // Neither lit end matches: the preview stands at the board point (1, 1).
  board->DisplayEstBone({0, 0});
  ASSERT_TRUE(board->testSprite->gameObject()->activeSelf());
  EXPECT_EQ(board->testSprite->transform()->localPosition(), (Vector3{1, 1, 0}));

  // The right end's open half lit and matching: one step beyond it.
  Domino_Card* end = board->cardList[1].get();
  // Bone 6-3 joined with its 6, so the 3 on its second half is the open end. The light is switched
  // on by hand here, since the preview considers only lit ends; 3-2 then matches through its 3.
  end->secondLight->gameObject()->SetActive(true);
  Domino_Card* fits = Pop(Bone(3, 2, 13));
  fits->transform()->SetPosition({0, 0, 0});
  board->SelectCard(fits);
  board->DisplayEstBone({0, 0});
  const Vector3 at = end->transform()->localPosition();
  // The end lies in a straight run, so the preview keeps its height and moves only along x, by 2.7
  // with the measures set in SetUp.
  EXPECT_NEAR(board->testSprite->transform()->localPosition().x, at.x + board->boneDistance.x, 1e-4f);
  EXPECT_NEAR(board->testSprite->transform()->localPosition().y, at.y, 1e-4f);
}

}  // namespace
