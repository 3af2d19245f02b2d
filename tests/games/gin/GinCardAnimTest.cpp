// The Gin card's timed routines at the angles they pass: the turn-over of a
// received card standing on its edge when it shows its face, the open move of
// a dealt card lifted while edge-on, the deadwood tick swinging back the short
// way, the stops of the running move and scale, and a released hand card
// slipping back beside its group in hands of ten and eleven.

#include <gtest/gtest.h>

#include <cmath>

#include "core/TimeContainer.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardAnim.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "shell/tween/CommonCurve.h"
#include "table/GameCard.h"
#include "tests/games/gin/GinHand.h"
#include "tests/games/gin/GinHandFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using Gin::E_CARD_SIZE;
using Gin::E_GROUP;
using platform::Vector3;

class GinCardAnimTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TimeContainer::ResetForTests();
    platform::BuildScope scope;
    faces = platform::GameObject::Create("GameCardManager")->AddComponent<GameCardManager>();
    faces->FillDefaultFaces();
  }
  GinCard* FaceDownCard(const char* text) {
    GinCard* card = platform::Instantiate(GinCard::MakeTemplate(), nullptr)->GetComponent<GinCard>();
    card->SetCard(gintest::Card(text, 3), false);
    card->numSpr->sprite = faces->back;
    card->transform()->SetLocalEulerAngles({0, 180, 0});
    return card;
  }
  static float Y(GinCard* c) { return c->transform()->localEulerAngles().y; }
  static float Z(GinCard* c) { return c->transform()->localEulerAngles().z; }
  static bool Upright(float angle) { return angle < 0.01f || angle > 359.99f; }

  GameCardManager* faces = nullptr;
};

TEST_F(GinCardAnimTest, AReceivedCardTurnsOnItsEdgeShowsItsFaceAndGroupLookThenLiesOpen) {
  GinCard* card = FaceDownCard("5S");
  card->groupType = E_GROUP::RUNS;  // its group kind came while it lay face down
  card->RotationLocalOpen(TimeContainer::Stack("CARD_OPEN", 0.5f, 2));
  Frames(15);  // half of the first turn
  EXPECT_NEAR(Y(card), 135.0f, 2.0f);
  EXPECT_TRUE(card->CheckBackImage());
  FramesUntil([&] { return !card->CheckBackImage(); }, 30);
  // The face comes at the edge (within the frame's step of 3 degrees), with the group's highlight.
  EXPECT_NEAR(Y(card), 90.0f, 3.5f);
  EXPECT_TRUE(card->effSpine->gameObject()->activeSelf());
  Frames(14);
  EXPECT_NEAR(Y(card), 45.0f, 3.5f);
  Frames(30);
  EXPECT_TRUE(Upright(Y(card))) << Y(card);
}

TEST_F(GinCardAnimTest, TheOpenMoveLiftsTheCardWhileEdgeOnAndPutsItBackOnTheLineFaceUp) {
  GinCard* card = FaceDownCard("QD");
  card->transform()->SetLocalPosition({3, 0, 0});
  card->moveRotateDis = {0, 2, 0};
  card->MoveOpen(TimeContainer::Stack("CARDADD_OPEN", 0.25f, 4));
  // Each container turns 90 degrees and moves 2 units in 15 frames: 6 degrees and 0.13 a frame.
  Frames(8);  // about half of the first quarter turn, forward from 180
  EXPECT_NEAR(Y(card), 225.0f, 6.5f);
  EXPECT_NEAR(card->transform()->localPosition().y, 1.0f, 0.15f);
  FramesUntil([&] { return !card->CheckBackImage(); }, 30);
  EXPECT_NEAR(Y(card), 270.0f, 6.5f);
  EXPECT_NEAR(card->transform()->localPosition().y, 2.0f, 0.15f);
  Frames(7);
  EXPECT_NEAR(Y(card), 315.0f, 6.5f);
  EXPECT_NEAR(card->transform()->localPosition().y, 1.0f, 0.15f);
  Frames(20);
  EXPECT_TRUE(Upright(Y(card))) << Y(card);
  EXPECT_EQ(card->transform()->localPosition(), (Vector3{3, 0, 0}));
}

TEST_F(GinCardAnimTest, TheDeadwoodTickSwingsToItsAngleAndStraightBack) {
  struct Case {
    float angle;
    float tipped;     // z as read back at the tick
    float farthest;   // the largest turn from upright on the way back
  };
  for (const Case& c : {Case{-20, 340, 20}, Case{-45, 315, 45}}) {
    SCOPED_TRACE(c.angle);
    GinCard* card = FaceDownCard("KC");
    card->transform()->SetLocalEulerAngles({0, 0, 0});
    card->deadwoodTickAngle = c.angle;
    card->DeadWoodTick(TimeContainer::Stack("DEADWOOD_TICK", 0.2f, 2));
    Frames(13);
    EXPECT_NEAR(Z(card), c.tipped, 0.5f);
    float farthest = 0;
    for (int f = 0; f < 14; ++f) {
      Frames(1);
      const float z = Z(card);
      farthest = std::max(farthest, std::min(z, 360 - z));
    }
    EXPECT_LE(farthest, c.farthest + 0.5f) << "never round the long way";
    EXPECT_TRUE(Upright(Z(card))) << Z(card);
  }
}

TEST_F(GinCardAnimTest, MovesAndScalesStopWhereTheCardStands) {
  GinCard* card = FaceDownCard("2H");
  card->CardMove({10, 0, 0}, TimeContainer("Card", 1.0f, false), true);
  Frames(30);
  const Vector3 half = card->transform()->localPosition();
  EXPECT_NEAR(half.x, 5.0f, 0.3f);
  // A second move starts from where the first has brought the card.
  card->CardMove({half.x, 6, 0}, TimeContainer("Card", 1.0f, false), true);
  Frames(1);
  EXPECT_NEAR(card->transform()->localPosition().x, half.x, 0.01f);
  Frames(29);
  GinCardAnim::ClearCardMove(*card);
  EXPECT_FALSE(card->moving);
  const Vector3 stopped = card->transform()->localPosition();
  Frames(40);
  EXPECT_EQ(card->transform()->localPosition(), stopped);

  card->handCardScale = {2, 2, 1};
  card->transform()->SetLocalScale({1, 1, 1});
  card->ScaleRoutine(E_CARD_SIZE::HAND, TimeContainer("Card", 1.0f, false), CommonCurve::EaseIO());
  Frames(30);
  EXPECT_NEAR(card->transform()->localScale().x, 1.5f, 0.03f) << "linear, though a curve was passed";
  GinCardAnim::ClearCardScale(*card);
  Frames(40);
  EXPECT_NEAR(card->transform()->localScale().x, 1.5f, 0.03f);

  // The plain scale to a size runs straight and ends on the size.
  card->resultCardScale = {0.5f, 0.5f, 1};
  card->transform()->SetLocalScale({1.5f, 1.5f, 1});
  card->StartCoroutine(GinCardAnim::ScaleRoutineIE(*card, E_CARD_SIZE::RESULT, TimeContainer("Card", 1.0f, false)));
  Frames(15);
  EXPECT_NEAR(card->transform()->localScale().x, 1.25f, 0.03f);
  Frames(60);
  EXPECT_EQ(card->transform()->localScale(), (Vector3{0.5f, 0.5f, 1}));
}

class GinSlipTest : public gintest::GinHandTest {};

TEST_F(GinSlipTest, ACardSlipsIntoItsSlotAndTheHandReLaysForItsSize) {
  struct Case {
    const char* hand;
    int from;
    int to;
    const char* after;
  };
  const Case cases[] = {
      {"AD 2D 3D 4D 9C 9H 9S KS QH JH 5D", 10, 4, "AD 2D 3D 4D 5D 9C 9H 9S KS QH JH"},
      {"AD 2D 3D 4D 9C 9H 9S KS QH JH", 2, 7, "AD 2D 4D 9C 9H 9S KS 3D QH JH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    ResourcePool::ClearAll<GinCard>();
    hand->cardList.clear();
    Frames(1);
    Deal(c.hand);
    const int count = static_cast<int>(hand->cardList.size());
    GinCard* card = hand->cardList[static_cast<std::size_t>(c.from)];
    // A card tween still running elsewhere on the table ends at once.
    GinCard* other = Gin::GinUtil::GetCard(gintest::Card("8S"));
    other->CardMove({0, 9, 0}, TimeContainer("Card", 5.0f, false), true);
    const int before = Plays("E_CARDMOVE");
    card->SlipAwayOnGroup(c.to);
    Frames(1);
    EXPECT_EQ(Plays("E_CARDMOVE"), before + 1);
    EXPECT_EQ(HandText(), c.after);
    EXPECT_EQ(card->transform()->GetSiblingIndex(), c.to);
    EXPECT_EQ(other->transform()->localPosition(), (Vector3{0, 9, 0}));
    // The others head for the slots of a row of the hand's size.
    for (int i = 0; i < count; ++i) {
      if (i == c.to) continue;
      EXPECT_EQ(hand->cardList[static_cast<std::size_t>(i)]->prevToPos, hand->GetCardPos(i, count)) << i;
    }
    Settle();
    // Every card on the row of its hand size, at its place in the list.
    for (int i = 0; i < count; ++i) {
      GinCard* at = hand->cardList[static_cast<std::size_t>(i)];
      EXPECT_LT((at->transform()->localPosition() - hand->GetCardPos(i, count)).magnitude(), 1e-3f) << i;
      EXPECT_EQ(at->spr->sortingOrder, i * Gin::GinUtil::cardSortingOrderDiff) << i;
    }
    EXPECT_FALSE(card->moving);
  }
}

}  // namespace
