// The bone view: faces of all 28 bones, values, hidden and reversed halves,
// the flip in two quarter turns and the turn's target angles.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Camera.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace {

using Domino99::Domino99_Card;
using d99test::Bone;

class Domino99CardTest : public d99test::Domino99TableTest {};

float Near(float angle) { return angle > 180 ? angle - 360 : angle; }

TEST_F(Domino99CardTest, EveryBoneShowsItsOwnFaceInOrder) {
  BuildDomino99();
  int want = 1;
  for (int f = 0; f <= 6; ++f) {
    for (int s = f; s <= 6; ++s, ++want) {
      SCOPED_TRACE(std::to_string(f) + "-" + std::to_string(s));
      Domino99_Card* card = PopBone(f, s);
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(card->_cardIdx, want);
      EXPECT_EQ(card->render->sprite, "domino_back");  // popped face down
      EXPECT_FALSE(card->isOpen());
      card->Open(true);
      EXPECT_EQ(card->render->sprite, "domino_" + std::to_string(want));
      EXPECT_EQ(card->GetCardValue(), (f + s) % 10);
      card->Back();
      EXPECT_EQ(card->_cardIdx, -1);
      EXPECT_EQ(card->render->color.a, 0.0f);
    }
  }
  EXPECT_EQ(want, 29);
}

TEST_F(Domino99CardTest, HiddenHalvesShowTheBackAndReversedHalvesTheSameBone) {
  BuildDomino99();
  struct Case {
    int first, second;
    const char* sprite;
    int value;
  } cases[] = {
      {10, 10, "domino_back", 0}, {3, 10, "domino_back", 3}, {6, 4, "domino_25", 0},  // 4-6
      {5, 6, "domino_27", 1},     {3, 3, "domino_19", 6},    {6, 0, "domino_7", 6},   // 0-6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.second));
    Domino99_Card* card = PopBone(c.first, c.second);
    card->Open(true);
    EXPECT_EQ(card->render->sprite, c.sprite);
    EXPECT_EQ(card->GetCardValue(), c.value);
    card->Back();
  }
  // A view without a record shows the back; the sorting is above the base 26.
  Domino99_Card* card = PopBone(1, 1);
  card->Back();
  card->Open(true);
  EXPECT_EQ(card->render->sprite, "domino_back");
  card->SetSorting(3);
  EXPECT_EQ(card->render->sortingOrder, 29);
}

TEST_F(Domino99CardTest, TheFlipIsTwoQuarterTurnsThatSwapThePictureEdgeOn) {
  BuildDomino99();
  Domino99_Card* card = PopBone(2, 5);
  card->Open(true, TimeContainer("DIVIDE_CARD_OPEN", 0.5f, false));
  Frames(7, 0.03);  // 0.21 s: still in the first quarter
  EXPECT_EQ(card->render->sprite, "domino_back");
  EXPECT_GT(card->transform()->eulerAngles().y, 45.0f);
  EXPECT_TRUE(card->isOpen());
  Frames(4, 0.03);  // past 0.25 s: edge-on, the face swapped in, turning back flat
  EXPECT_EQ(card->render->sprite, "domino_17");
  const float y = card->transform()->eulerAngles().y;
  EXPECT_GT(y, 180.0f);
  EXPECT_LT(y, 360.0f);
  Frames(10, 0.03);
  EXPECT_LT(std::fabs(Near(card->transform()->eulerAngles().y)), 0.5f);
  EXPECT_EQ(card->render->sprite, "domino_17");
}

TEST_F(Domino99CardTest, TheTurnsTargetFollowsBeyond360AndNearRotate) {
  BuildDomino99();
  // The signed angles a 1 s turn runs between, checked part way through.
  struct Case {
    float from, z;
    bool beyond360, near;
    float start, end;
  } cases[] = {
      {0, 350, false, false, 0, -10},    // above 180 without beyond360: less 360
      {0, 350, false, true, 0, -10},
      {0, 350, true, false, 0, 350},     // straight on the long way
      {0, 350, true, true, 0, -10},      // the short way to 350
      {0, 90, false, false, 0, 90},
      {300, 90, true, false, -60, 90},   // the current angle above 180 starts less 360
      {300, 200, true, false, -60, 200},
      {300, 200, true, true, -60, -160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.z) + (c.beyond360 ? " beyond" : "") +
                 (c.near ? " near" : ""));
    Domino99_Card* card = PopBone(1, 2);
    card->transform()->SetEulerAngles({0, 0, c.from});
    TimeContainer tc("TEST_ROTATE", 1.0f, false);
    card->RotateCard(c.z, tc, false, {}, c.beyond360, c.near);
    Frames(10, 0.05);
    const float t = tc->t;
    ASSERT_GT(t, 0.3f);
    ASSERT_LT(t, 0.7f);
    const float want = std::fmod(c.start + t * (c.end - c.start) + 720.0f, 360.0f);
    const float got = card->transform()->eulerAngles().z;
    EXPECT_NEAR(std::fabs(Near(std::fmod(got - want + 720.0f, 360.0f))), 0.0f, 2.0f) << got << " vs " << want;
    Frames(12, 0.05);
    EXPECT_NEAR(std::fabs(Near(std::fmod(card->transform()->eulerAngles().z - c.end + 720.0f, 360.0f))), 0.0f, 0.5f);
    card->Back();
  }
}

TEST_F(Domino99CardTest, ABreakingMoveRetiresTheEarlierContainerAndWaitsAFrame) {
  BuildDomino99();
  Domino99_Card* card = PopBone(0, 1);
  card->transform()->SetPosition({0, 0, 0});
  TimeContainer first("TEST_MOVE", 1.0f, false);
  card->MoveCard({10, 0, 0}, first, true);
  Frames(2, 0.1);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("TEST_MOVE"), 1u);
  card->MoveCard({-10, 0, 0}, TimeContainer("TEST_MOVE2", 1.0f, false), true);
  // The first container left its list at once.
  EXPECT_EQ(TimeContainer::GetRegisteredCount("TEST_MOVE"), 0u);
  Frames(30, 0.1);
  EXPECT_NEAR(card->transform()->position().x, -10.0f, 0.01f);
}

}  // namespace
