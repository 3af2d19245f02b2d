// The card views: face and back, the animated and the instant return, the
// turn-over, the wobble, the board row as cards are dealt, and the table
// reset.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "shell/skeletal/SpineEffect.h"
#include "tests/games/holdem/HoldemTableFixture.h"

namespace {

using namespace holdemtest;
using platform::Vector3;

// Builds a table with nobody seated and works on cards taken straight from the pool or dealt to
// the board. The animations run on frames, so a test starts one, steps some frames and looks at
// the card during or after the movement. Sixty frames make one second.
class HoldemCardTest : public HoldemTableTest {
 protected:
  void SetUp() override {
    HoldemTableTest::SetUp();
    BuildHoldem(0);
  }
  static HoldemCard* PopCard(const stCARD& c) { return ResourcePool::Pop<HoldemCard>(c); }
  // Counts the cards that are out of the pool, which is how the tests notice a return.
  static std::size_t CardsInUse() { return ResourcePool::GetAll<HoldemCard>().size(); }
  // Compares x and y; z is left out.
  static void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
  }
  // Short deal times for the board.
  static TimeContainer T(float s = 0.05f) { return TimeContainer(s); }
};

TEST_F(HoldemCardTest, APoppedCardShowsItsFaceTheBackOrForAnUnknownCardTheBack) {
  HoldemCard* ace = PopCard(Card(1, 4));
  EXPECT_TRUE(ace->bIsAlive);
  EXPECT_EQ(ace->render->sprite, GameCardManager::Instance()->GetCardImage(Card(1, 4)));
  HoldemCard* back = PopCard(GameCardUtils::BackCard());
  EXPECT_EQ(back->render->sprite, GameCardManager::Instance()->back);
  // Ranks 0 and 14 and suits 0 and 9 lie outside the deck. Such a card shows the back and reports
  // the number 0, which is also what the tests elsewhere take as face down.
  for (const stCARD& unknown : {Card(0, 2), Card(14, 1), Card(5, 0), Card(5, 9)}) {
    HoldemCard* card = PopCard(unknown);
    EXPECT_EQ(card->render->sprite, GameCardManager::Instance()->back) << unknown.nNO << "/" << unknown.nTYPE;
    EXPECT_EQ(card->CardNumber(), 0);
  }
  // A turn-over to an unknown card keeps the card as it was.
  EXPECT_FALSE(static_cast<bool>(ace->FlipCard(Card(0, 0), T(), T())));
  // The refused turn-over gives back an empty result and leaves the ace's record alone.
  EXPECT_EQ(ace->cardInfo().nNO, 1);
}

TEST_F(HoldemCardTest, ReturningIsAnimatedWhileShownAndHappensOnce) {
  HoldemCard* card = PopCard(Card(5, 2));
  card->roomIdx = 3;
  card->transform()->SetPosition({10, 0, 0});
  const std::size_t before = CardsInUse();
  card->Back();
  // The seat is given up at once, while the card itself is still fading out. Code that looks for a
  // seat's cards must not find one that is leaving.
  EXPECT_EQ(card->roomIdx, -1);
  Frames(4);
  EXPECT_TRUE(Shown(card));
  EXPECT_GT(card->transform()->position().x, 10.0f) << "slides right while fading";
  Frames(20);
  EXPECT_FALSE(Shown(card));
  EXPECT_EQ(CardsInUse(), before - 1);
  // The scale is back at 9, ready for the next user of the card.
  EXPECT_FLOAT_EQ(card->transform()->localScale().x, 9.0f);
  // The card is already back, so neither call may release it a second time; the count stays at one
  // below the start.
  card->Back();
  card->InstantBack();
  EXPECT_EQ(CardsInUse(), before - 1);

  // An inactive card goes back at once.
  HoldemCard* hidden = PopCard(Card(6, 2));
  hidden->gameObject()->SetActive(false);
  hidden->Back();
  // No frame has run since Back, which shows that a hidden card skips the animation.
  EXPECT_FALSE(hidden->bIsAlive);
  HoldemCard* other = PopCard(Card(7, 2));
  // The mark is set by hand so that the return has something to clear.
  other->bCheckToDelete = true;
  other->InstantBack();
  EXPECT_FALSE(other->bCheckToDelete);
  EXPECT_FALSE(Shown(other));
}

TEST_F(HoldemCardTest, TurningOverNarrowsShowsTheFaceAndWidensAgain) {
  HoldemCard* card = PopCard(GameCardUtils::BackCard());
  card->transform()->SetLocalScale({9, 9, 9});
  card->FlipCard(Card(12, 3), TimeContainer(0.1f), TimeContainer(0.1f));
  // The record changes at the start of the turn, well before the new face can be seen.
  EXPECT_EQ(card->cardInfo().nNO, 12);
  // Five frames are about 0.083 s of the 0.1 s narrowing, so the card is at its thinnest soon
  // after. Only x shrinks, and y keeps its 9.
  Frames(5);
  EXPECT_LT(card->transform()->localScale().x, 9.0f);
  EXPECT_FLOAT_EQ(card->transform()->localScale().y, 9.0f);
  Frames(20);
  EXPECT_FLOAT_EQ(card->transform()->localScale().x, 9.0f);
  EXPECT_EQ(card->render->sprite, GameCardManager::Instance()->GetCardImage(Card(12, 3)));

  // This variant ends at the scale it is given and not at the one the card had.
  card->FlipCardScale(Card(2, 1), Vector3{7, 7, 7}, TimeContainer(0.1f), TimeContainer(0.1f));
  Frames(30);
  EXPECT_FLOAT_EQ(card->transform()->localScale().x, 7.0f);

  // Inactive: only the record changes.
  card->gameObject()->SetActive(false);
  // The record becomes the 3, but the picture stays that of the 2 from the turn before.
  card->FlipCard(Card(3, 3), T(), T());
  EXPECT_EQ(card->cardInfo().nNO, 3);
  EXPECT_EQ(card->render->sprite, GameCardManager::Instance()->GetCardImage(Card(2, 1)));
}

TEST_F(HoldemCardTest, TheWobbleMovesAroundWhereItStartedUntilTurnedOff) {
  HoldemCard* card = PopCard(GameCardUtils::BackCard());
  card->transform()->SetPosition({4, 5, 0});
  card->VibrateOn();
  float low = 100, high = -100;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    const float y = card->transform()->position().y;
    // The wobble is a cosine of the game time around the starting height of 5, so its phase
    // depends on the clock and not on when it was turned on.
    const float want = 5 + card->ampliply * std::cos(static_cast<float>(platform::Time::time()) * card->speed);
    EXPECT_NEAR(y, want, 0.25f);
    low = std::min(low, y);
    high = std::max(high, y);
  }
  // The full swing is twice the reach, so 1.5 asks for three quarters of it. Without this check a
  // card that hardly moves could pass if the tolerance above were wide enough.
  EXPECT_GT(high - low, 1.5f * card->ampliply) << "a second of wobble swings through most of its reach";
  card->VibrationOff();
  Frames(2);
  // The resting place is taken after the stop, so the test asks for stillness and not for a return
  // to the starting height.
  const Vector3 rest = card->transform()->position();
  Frames(10);
  ExpectNear(card->transform()->position(), rest);
}

TEST_F(HoldemCardTest, TheBoardRowStaysCentredAsTheTurnAndTheRiverArrive) {
  HoldemFlopCard* board = Board();
  ASSERT_NE(board, nullptr);
  // The inner try checks the message and throws again, because EXPECT_THROW has to see the
  // exception as well. A row without a card count has no positions to give.
  EXPECT_THROW(
      {
        try {
          board->GetCardPosition(0);
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), "cardCount is not set");
          throw;
        }
      },
      std::exception);
  const Vector3 at = board->transform()->position();
  const float w = board->cardwidth;

  // The last argument is the size of the row. It is given with the first card already, so the
  // cards are placed for a row of three from the start and need not move.
  for (int i = 0; i < 3; ++i) board->InitCard(Card(2 + i, 1), T(), T(), T(), T(), T(), 3);
  Frames(30);
  ASSERT_EQ(board->cards.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    HoldemCard* c = board->cards[static_cast<std::size_t>(i)].get();
    ExpectNear(c->transform()->position(), at + Vector3{(i - 1) * w, 0, 0});
    EXPECT_EQ(c->roomIdx, HoldemCard::kBoard);
    EXPECT_EQ(c->cardInfo().nNO, 2 + i);
    EXPECT_EQ(c->render->sortingOrder, 28);
    EXPECT_EQ(c->render->sortingLayerName, "World");
  }
  // With a row of three the valid indexes are 0 to 2; this is a different error from the missing
  // count above.
  EXPECT_THROW(board->GetCardPosition(3), std::out_of_range);

  // The turn: the old cards slide left one after the other, 0.1 s apart.
  board->AddCard(Card(9, 2), T(), T(), T(), T(), T(), TimeContainer::Stack(3, 0.05f, "HOLDEM_TEST_SHIFT"));
  // Four frames are about 0.07 s: the first card is under way, while the third starts at about 0.2
  // s.
  Frames(4);
  const float firstMoved = board->cards[0]->transform()->position().x;
  const float thirdAt = board->cards[2]->transform()->position().x;
  EXPECT_LT(firstMoved, at.x - w + 1e-3f);
  EXPECT_NEAR(thirdAt, at.x + w, 1e-3f) << "the third card waits its turn";
  Frames(40);
  // A row of n cards puts card i at (i - (n - 1) / 2) widths from the middle. With four cards that
  // gives -1.5 to 1.5, and with five -2 to 2.
  const float want4[] = {-1.5f, -0.5f, 0.5f, 1.5f};
  for (int i = 0; i < 4; ++i)
    ExpectNear(board->cards[static_cast<std::size_t>(i)]->transform()->position(), at + Vector3{want4[i] * w, 0, 0});

  board->AddCard(Card(10, 2), T(), T(), T(), T(), T(), TimeContainer::Stack(4, 0.05f, "HOLDEM_TEST_SHIFT"));
  Frames(60);
  for (int i = 0; i < 5; ++i)
    ExpectNear(board->cards[static_cast<std::size_t>(i)]->transform()->position(), at + Vector3{(i - 2.0f) * w, 0, 0});

  // Lifts the cards to a layer and order in front of the table; they were at order 28 in World.
  board->ForwardAllCardToWorldForward100();
  EXPECT_EQ(board->cards[4]->render->sortingOrder, 100);
  EXPECT_EQ(board->cards[4]->render->sortingLayerName, "WorldForward");
}

TEST_F(HoldemCardTest, TheResetReturnsTheTablesPiecesAndLeavesTheBetPanel) {
  Seat(Chairs(9, 0));
  HoldemFlopCard* board = Board();
  for (int i = 0; i < 3; ++i) board->InitCard(Card(2 + i, 3), T(), T(), T(), T(), T(), 3);
  Frames(30);
  // One piece of each kind is put out first, so that each check after the reset has something to
  // find missing.
  ResourcePool::Pop<HoldemBetItem>(BetInfo{2, EGameButton::_BTN_CALL, 100});
  ResourcePool::Pop<HoldemJokboItem>(EJokbo::_FLUSH);
  HoldemButtonUI* ui = Panel();
  ui->ButtonSet({Btn(EGameButton::_BTN_FOLD, 1)}, true);
  ResourceContainer::Get<HoldemBoardJokbo>()->Test(5);
  Anchor(1)->isPut = true;

  board->AllClearForErrorHandle();
  // Shown cards return with an animation, so the pool is looked at after it has run out.
  Frames(30);
  EXPECT_TRUE(ResourcePool::GetAll<HoldemCard>().empty());
  EXPECT_TRUE(ResourcePool::GetAll<HoldemBetItem>().empty());
  EXPECT_TRUE(ResourcePool::GetAll<HoldemJokboItem>().empty());
  EXPECT_TRUE(board->cards.empty());
  EXPECT_EQ(board->cardCount, 0);
  EXPECT_FALSE(Shown(ResourceContainer::Get<HoldemBoardJokbo>()));
  EXPECT_FALSE(Anchor(1)->isPut);
  EXPECT_TRUE(Shown(ui->buttons[EGameButton::_BTN_FOLD].get())) << "the bet panel is not reset";
}

}  // namespace
