// The Capsa Banting table as the player sees it mid-hand: every seated player
// with nick and money, the own hand face up, the other seats' cards face
// down, a registration on the board and the own turn's buttons.

#include <gtest/gtest.h>

#include "games/banting/BantingCard.h"
#include "games/banting/BantingGameButtons.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Selectable.h"
#include "tests/games/banting/BantingTableFixture.h"

namespace {

using namespace bantingtest;

stCARD Card(int number, int suit) { return GameCardUtils::Make(number, suit); }

class BantingTableDrawTest : public BantingRoomTest {
 protected:
  static platform::render::RenderStats Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return renderer.stats();
  }
  // Four seated players dealt 13 cards each, ann's single on the board and
  // the own turn running.
  void PlayToTheOwnTurn() {
    Enter();
    ShortTimes();
    DealFour();
    Deliver(R_41_CARDREG::kId, AnnRegisters(Card(5, 4)));
    Drain();
    SettleOn("Card", 1200);

    R_41_CURRENTTURN turn;
    turn.nSTEP = 19;
    turn.stUSER.nSERIAL = 2;
    turn.stUSER.szID = "me";
    turn.nTIME = 20000;
    Deliver(R_41_CURRENTTURN::kId, turn);
    Drain();
    Frames(30);
  }
  static std::vector<BantingCard*> CardsShown() {
    return ResourcePool::GetAll<BantingCard>([](BantingCard* c) { return c->gameObject()->activeInHierarchy(); });
  }
};

TEST_F(BantingTableDrawTest, TheTableMidHandShowsSeatsCardsAndButtons) {
  PlayToTheOwnTurn();
  const auto shown = Draw("banting-mid-hand.png");

  // Every seated player with nick and money; the own player shows through the own seat part.
  const auto seated = ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); });
  ASSERT_EQ(seated.size(), 4u);
  std::size_t letters = 0;
  for (GamePlayer* p : seated) {
    if (p->roomIdx == 0) continue;
    EXPECT_EQ(p->lbNickname->text, p->Nick());
    EXPECT_FALSE(p->lbHave->text.empty());
    letters += p->lbNickname->text.size() + p->lbHave->text.size();
  }

  // 13 own cards, 13 at two seats, 12 at ann's and one on the board.
  const auto cards = CardsShown();
  EXPECT_EQ(cards.size(), 52u);
  for (BantingCard* c : cards) c->gameObject()->SetActive(false);
  const auto noCards = Draw("banting-no-cards.png");
  EXPECT_GE(shown.quads, noCards.quads + 52);
  for (BantingCard* c : cards) c->gameObject()->SetActive(true);

  // The own turn: the pass button can be pressed (the board holds a card).
  BantingGameButtons* buttons = ResourceContainer::Get<BantingGameButtons>();
  ASSERT_NE(buttons, nullptr);
  ASSERT_NE(buttons->passBtn.get(), nullptr);
  EXPECT_TRUE(buttons->passBtn->gameObject()->activeInHierarchy());
  EXPECT_TRUE(buttons->passBtn->IsInteractable());
  buttons->gameObject()->SetActive(false);
  const auto noButtons = Draw("banting-no-buttons.png");
  EXPECT_GE(shown.quads, noButtons.quads + 4);
  buttons->gameObject()->SetActive(true);

  for (GamePlayer* p : seated) p->gameObject()->SetActive(false);
  const auto noSeats = Draw("banting-no-seats.png");
  EXPECT_GE(shown.glyphs, noSeats.glyphs + letters);
}

// Two players at a four-seat table: the empty seats draw nothing of their own.
TEST_F(BantingTableDrawTest, AnEmptySeatDrawsNothing) {
  Enter(FourChairs(1, 1, 0, 0));
  Frames(30);
  const auto twoSeated = Draw("banting-two-seated.png");
  for (int p : {2, 3}) {
    ASSERT_NE(Seat(p), nullptr);
    EXPECT_FALSE(Seat(p)->pad->gameObject()->activeInHierarchy()) << p;
  }
  Seat4(FourChairs(1, 1, 1, 1));
  Frames(30);
  EXPECT_GT(Draw("banting-four-seated.png").quads, twoSeated.quads + 2);
}

}  // namespace
