/*
 * Checks how a card picks its face image, how it prints as text, and how a pooled card flips,
 * moves and goes back to its pool. The fixture builds a four-seat table first, because the face
 * lookup is an object of that scene. The animated tests pop a card, start a timed action and step
 * time with Frames, 60 frames to the second, before they read the sprite and the transform.
 */
#include <gtest/gtest.h>

#include "platform/ui/Camera.h"
#include "tests/table/TableFixture.h"

namespace {

using namespace tabletest;

stCARD Card(int number, int type) { return GameCardUtils::Make(number, type); }

class CardsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    BuildTable(Parts(4));
    faces = GameCardManager::Instance();
    ASSERT_NE(faces, nullptr);
  }
  GameCardManager* faces = nullptr;
};

// A card's code is (type - 1) * 13 + number, so (12, 3) gives 2 * 13 + 12 = 38. Number 0, -1 and
// 53 all show the back, while code 0 and type 0, which gives -8 for number 5, throw.
TEST_F(CardsTest, FacesByCardCodeWithTheBackForFaceDownAndOutOfRange) {
  EXPECT_EQ(faces->GetCardImage(Card(13, 4)), "52");
  EXPECT_EQ(faces->GetCardImage(Card(1, 1)), "1");
  EXPECT_EQ(faces->GetCardImage(Card(12, 3)), "38");
  EXPECT_EQ(faces->GetCardImage(Card(0, 2)), "53");
  EXPECT_EQ(faces->GetCardImage(Card(53, 53)), "53");
  EXPECT_EQ(faces->GetCardImage(-1), "53");
  EXPECT_EQ(faces->GetCardImage(53), "53");
  EXPECT_THROW(faces->GetCardImage(0), std::out_of_range);
  EXPECT_THROW(faces->GetCardImage(Card(5, 0)), std::out_of_range);
}

TEST_F(CardsTest, ASpecialFaceInUseReplacesTheDefaultForEveryLookup) {
  auto ace = std::make_shared<CardInfo>(CardInfo{1, "jackpot_ace", true});
  faces->specialCardImage = {std::make_shared<CardInfo>(CardInfo{1, "old", true}), ace};
  // Awake takes the special list in, so it has to run after the assignment.
  faces->Awake();
  EXPECT_EQ(faces->GetCardImage(Card(1, 1)), "jackpot_ace") << "a later entry of an index replaces an earlier one";
  EXPECT_EQ(faces->GetCardImage(1), "jackpot_ace");
  // The flag is read at each lookup through the shared pointer, with no second Awake. The default
  // returns rather than "old", since the replaced entry is gone.
  ace->currentUse = false;
  EXPECT_EQ(faces->GetCardImage(Card(1, 1)), "1");
  EXPECT_EQ(faces->GetCardImage(1), "1");
}

TEST_F(CardsTest, CardTexts) {
  EXPECT_EQ(GameCardUtils::ToCardString(Card(13, 3)), "[HK]");
  EXPECT_EQ(GameCardUtils::ToCardString(Card(10, 4)), "[S10]");
  EXPECT_EQ(GameCardUtils::ToCardString(Card(1, 1)), "[D1]");
  EXPECT_EQ(GameCardUtils::ToCardString(GameCardUtils::BackCard()), "[Back]");
  stCARD lit = Card(11, 2);
  lit.nHIGHLIGHT = 1;
  EXPECT_EQ(GameCardUtils::ToCardString(std::vector<stCARD>{lit, Card(2, 1)}), "List<stCARD>(){[CJ]!,[D2],}");
  EXPECT_THROW(GameCardUtils::ToCardString(Card(5, 9)), std::out_of_range);
  EXPECT_TRUE(GameCardUtils::Compare(Card(3, 2), Card(3, 2)));
  EXPECT_FALSE(GameCardUtils::Compare(Card(3, 2), Card(3, 1)));
}

TEST_F(CardsTest, AFlipTurnsTheCardAndSwitchesTheFacePastHalfway) {
  GameCard* card = ResourcePool::Pop<GameCard>(GameCardUtils::BackCard());
  EXPECT_EQ(card->render->sprite, "53");
  EXPECT_EQ(card->CardNumber(), 0);
  bool done = false;
  card->FlipY(Card(13, 4), TimeContainer("flip", 0.4f, false), {}, [&] { done = true; });
  Frames(6);  // 0.1 s
  EXPECT_EQ(card->render->sprite, "53");
  EXPECT_GT(card->transform()->localEulerAngles().y, 90.0f);
  Frames(12);  // 0.3 s: past half
  EXPECT_EQ(card->render->sprite, "52");
  EXPECT_FALSE(done);
  // 6 + 12 + 8 = 26 frames, past the 24 that 0.4 s takes.
  Frames(8);
  EXPECT_TRUE(done);
  EXPECT_NEAR(card->transform()->localEulerAngles().y, 0.0f, 1e-3);
  EXPECT_EQ(card->CardIdx(), 52);
}

TEST_F(CardsTest, ACancelledFlipEndsAtOnceWithTheNewFace) {
  GameCard* card = ResourcePool::Pop<GameCard>(GameCardUtils::BackCard());
  card->FlipY(Card(1, 3), TimeContainer("flip", 5.0f, false));
  Frames(2);
  // Left alone the flip would take 300 frames, so a new face after four shows that clearing the
  // named container ended it.
  TimeContainer::Clear("flip", false);
  Frames(2);
  EXPECT_EQ(card->render->sprite, "27");
}

TEST_F(CardsTest, MoveAndFlipOnlyMovesTheFaceDownCard) {
  GameCard* card = ResourcePool::Pop<GameCard>(GameCardUtils::BackCard());
  card->MoveAndFlip(GameCardUtils::BackCard(), {10, 5, 0}, TimeContainer(0.2f), TimeContainer(0.2f));
  // 30 frames are 0.5 s, which covers both 0.2 s steps even one after the other.
  Frames(30);
  EXPECT_EQ(card->transform()->position(), platform::Vector3(10, 5, 0));
  EXPECT_EQ(card->render->sprite, "53");
  card->MoveAndFlip(Card(2, 2), {0, 0, 0}, TimeContainer(0.2f), TimeContainer(0.2f));
  Frames(30);
  EXPECT_EQ(card->render->sprite, "15");
}

TEST_F(CardsTest, BackFadesThenReturnsTheCardCleared) {
  GameCard* card = ResourcePool::Pop<GameCard>(Card(4, 4));
  card->SetSortingLayer("GameUI");
  card->SetOrderInLayer(30);
  // Counted after the pop, so the returned card makes it exactly one more.
  const std::size_t pooled = ResourcePool::PooledCount("GameCard");
  card->Back();
  Frames(10);
  EXPECT_TRUE(card->gameObject()->activeSelf());
  EXPECT_LT(card->render->color.a, 1.0f);
  Frames(15);
  EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_EQ(ResourcePool::PooledCount("GameCard"), pooled + 1);
  // Layer, order and alpha must be back to their defaults, or the next user of the pooled card
  // would inherit them.
  EXPECT_EQ(card->render->sortingLayerName, "World");
  EXPECT_EQ(card->render->sortingOrder, 0);
  EXPECT_FLOAT_EQ(card->render->color.a, 1.0f);
}

}  // namespace
