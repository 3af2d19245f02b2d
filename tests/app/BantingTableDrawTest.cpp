// The Capsa Banting table as the player sees it mid-hand: every seated player
// with nick and money, the own hand face up, the other seats' cards face
// down, a registration on the board and the own turn's buttons.

#include <gtest/gtest.h>

#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingMission.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "tests/app/SeenShare.h"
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
  // The top seat (bob, chair 0) opens `cards` at the card open.
  void OpenTheTopSeat(const std::vector<stCARD>& cards) {
    R_41_CARDOPEN open;
    open.nSTEP = static_cast<int>(Banting::E_GAMESTEP::IS_OPEN);
    st41_OPENDATA bob;
    bob.stUSER.nSERIAL = 0;
    bob.stUSER.szID = "bob";
    bob.lCARDS = cards;
    open.lUSER = {bob};
    Deliver(R_41_CARDOPEN::kId, open);
    Drain();
    SettleOn("Card", 1200);
    Frames(10);
  }
  // The top seat's fan and its card count lie on the table's centre line,
  // where the table logo is printed: they draw over it, seen whole.
  static void ExpectTheTopSeatSeen(const std::string& moment, std::size_t count) {
    SCOPED_TRACE(moment);
    BantingPlayerPos* top = BantingPlayerPos::At(2);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->cardList.size(), count);
    auto* logo = ResourceContainer::Get<BantingLogo>();
    ASSERT_NE(logo, nullptr);
    Draw("banting-top-seat-" + moment + ".png");
    seen::Objects fan;
    for (const auto& card : top->cardList) fan.push_back(card->gameObject());
    EXPECT_GE(seen::Share(fan, {logo->gameObject()}), 0.97) << "the logo covers the top seat's cards";
    ASSERT_TRUE(top->cardScore);
    EXPECT_TRUE(top->cardScore->gameObject()->activeInHierarchy());
    EXPECT_GE(seen::Share({top->cardScore->gameObject()}, {logo->gameObject()}), 0.97)
        << "the logo covers the top seat's card count";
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

// A dealt hand of 13 at the top seat, face down and then opened.
TEST_F(BantingTableDrawTest, TheTopSeatsDealtFanAndItsOpenedCardsDrawOverTheLogo) {
  Enter();
  ShortTimes();
  DealFour();
  ExpectTheTopSeatSeen("dealt", 13);
  std::vector<stCARD> faces;
  for (int n = 1; n <= 13; ++n) faces.push_back(Card(n, 2));
  OpenTheTopSeat(faces);
  ASSERT_EQ(BantingPlayerPos::At(2)->cardList.front()->info.nNO, 1);
  ExpectTheTopSeatSeen("opened", 13);
}

// A player entering mid-hand finds 8 cards left at the top seat, face down,
// and sees them opened at the card open.
TEST_F(BantingTableDrawTest, TheTopSeatsFanAfterAReentryDrawsOverTheLogo) {
  Enter();
  ShortTimes();
  R_41_GAMESTATE state;
  state.nSTEP = static_cast<int>(Banting::E_GAMESTEP::IS_REG);
  state.nTIME = 8000;
  state.stSUN.nSERIAL = 0;
  const int counts[4] = {8, 10, 13, 6};  // by chair: bob (top), cid, me, ann
  const char* nicks[4] = {"bob", "cid", "me", "ann"};
  for (int chair = 0; chair < 4; ++chair) {
    st41_STATE_PLAYER p;
    p.stUSER.nSERIAL = chair;
    p.stUSER.szID = nicks[chair];
    p.nISPLAYER = 1;
    for (int k = 0; k < counts[chair]; ++k) p.lCARDS.push_back(chair == 2 ? Card(k + 1, 1) : GameCardUtils::BackCard());
    state.lUSERSTATE.push_back(p);
  }
  Deliver(R_41_GAMESTATE::kId, state);
  Drain();
  SettleOn("Card", 600);
  Frames(10);
  ExpectTheTopSeatSeen("reentry", 8);
  std::vector<stCARD> faces;
  for (int n = 3; n <= 10; ++n) faces.push_back(Card(n, 3));
  OpenTheTopSeat(faces);
  ExpectTheTopSeatSeen("reentry-opened", 8);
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

// The table's background lies under everything the table draws but the felt:
// every card (the own hand, the other seats' fans, the board's stacks, an
// older stack pushed back onto the first layer), every pad and every seat
// canvas.
TEST_F(BantingTableDrawTest, TheBackgroundDrawsUnderEveryCardAndSeat) {
  PlayToTheOwnTurn();
  // A card laid over ann's, as a re-entry lays the board: her stack is
  // pushed back onto the first layer.
  BantingBoard* board = ResourceContainer::Get<BantingBoard>();
  ASSERT_NE(board, nullptr);
  auto* answer = ResourcePool::Pop<BantingCardStack>(Banting::CardStackData{});
  answer->transform()->SetParent(board->cardStackTrans.get());
  // Every card of the deck is dealt: bob lays one of his.
  BantingPlayerPos* bob = BantingPlayerPos::At(2);
  ASSERT_TRUE(bob && !bob->cardList.empty());
  BantingCard* two = bob->cardList.back().get();
  bob->cardList.pop_back();
  two->SetCard(Card(2, 4), true);
  answer->cardList.push_back(two);
  two->transform()->SetParent(answer->transform());
  board->Reg_Instant(answer);
  Frames(2);

  auto* bg = platform::FindObjectOfType<BantingBG>(false);
  ASSERT_NE(bg, nullptr);
  ASSERT_NE(bg->bg.get(), nullptr);
  const platform::SortKey under = platform::EffectiveSortKey(*bg->bg);
  auto below = [&](platform::SortKey k) { return under.layer < k.layer || (under.layer == k.layer && under.order < k.order); };
  int pushed = 0;
  for (platform::SpriteRenderer* s : platform::FindObjectsOfType<platform::SpriteRenderer>(false)) {
    if (s == bg->bg.get() || s->gameObject()->name() == "TableBackground") continue;
    EXPECT_TRUE(below(platform::EffectiveSortKey(*s))) << s->gameObject()->name() << " draws under the background";
    if (s->GetComponentInParent<BantingCardStack>() && s->sortingLayerName == "Default") ++pushed;
  }
  EXPECT_GE(pushed, 1) << "ann's card, pushed back";
  for (platform::Canvas* c : platform::FindObjectsOfType<platform::Canvas>(false)) {
    if (c->renderMode != platform::RenderMode::WorldSpace) continue;
    EXPECT_TRUE(below({platform::SortingLayer::GetLayerValueFromName(c->sortingLayerName), c->sortingOrder}))
        << c->gameObject()->name() << " draws under the background";
  }
}

}  // namespace
