// The chair parts: the layouts of the 5- and the 9-chair table, the hole
// cards put into their slots and opened, and the seat marks (fold, all-in,
// dealer button, last action, win effect).

#include <gtest/gtest.h>

#include "core/Config.h"
#include "shell/skeletal/SpineEffect.h"
#include "table/TableSupport.h"
#include "tests/games/holdem/HoldemTableFixture.h"

namespace {

using namespace holdemtest;
using platform::Vector3;

// Calls the chair objects directly on a freshly built table and lets frames pass until their
// animations are done. The layout and card tests work on the anchors, where currentCard holds the
// dealt cards and cards the slots they go to. The mark tests must seat the chairs first, since the
// marks come with the seat views. Both end by checking that GameClear leaves nothing of the hand
// behind.
class HoldemSeatTest : public HoldemTableTest {
 protected:
  void SetUp() override {
    HoldemTableTest::SetUp();
    BuildHoldem(0);
  }
  // Compares x and y only, so a difference in depth passes.
  static void ExpectAt(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
  }
  // Two face-down cards dealt to a seat, wobbling where the deal left them.
  static void DealTwo(HoldemPos* pos, Vector3 at) {
    for (int k = 0; k < 2; ++k) {
      HoldemCard* c = ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
      c->transform()->SetPosition(at);
      c->roomIdx = pos->_roomIdx;
      pos->currentCard.emplace_back(c);
    }
    // Only the second card wobbles, which lets the test see that putting the cards down stops it.
    pos->currentCard[1]->VibrateOn();
  }
};

TEST_F(HoldemSeatTest, TheLayoutsPlaceFiveOrNineChairs) {
  // The second 5 checks the way back: after nine chairs, positions 5 to 8 must be hidden again and
  // the first five must return to their old places.
  for (int count : {5, 9, 5}) {
    SCOPED_TRACE(count);
    Holdem_ChairState::SetupPlayer(count);
    EXPECT_EQ(GameUtils::st_maxPlayer, count);
    for (int p = 0; p < 9; ++p) {
      GameUserPosition* seat = GameUserPosition::At(p);
      HoldemPos* anchor = Anchor(p);
      ASSERT_NE(seat, nullptr);
      ASSERT_NE(anchor, nullptr);
      EXPECT_EQ(Shown(seat), p < count) << p;
      EXPECT_EQ(Shown(anchor), p < count) << p;
      if (p >= count) continue;
      // Layout points are looked up by chair count and position together, so position 2 has one
      // point at a 5-chair table and another at a 9-chair table.
      HoldemPlayerPos* point = ResourceContainer::Get<HoldemPlayerPos>(HoldemPlayerPos::IdOf(count, p));
      ASSERT_NE(point, nullptr);
      ExpectAt(seat->userPos->position(), HoldemWiring::SeatAt(count, p));
      ExpectAt(anchor->bet->position(), point->bettingPos->position());
      ExpectAt(anchor->cards[1]->position(), point->myCardsPos[1]->position());
      EXPECT_NEAR(anchor->cards[0]->eulerAngles().z, point->myCardsPos[0]->eulerAngles().z, 1e-3f);
    }
  }
  EXPECT_TRUE(Shown(table::RegisteredObject("NPC")));
  EXPECT_THROW(Holdem_ChairState::SetupPlayer(7), std::invalid_argument);
}

TEST_F(HoldemSeatTest, CardsGoIntoTheirSlotsOnceAndOpenAtTheShowdown) {
  Holdem_ChairState::SetupPlayer(9);
  HoldemPos* pos = Anchor(2);
  EXPECT_FALSE(static_cast<bool>(pos->PutCard(true))) << "no cards yet";
  // Clears the flag in case the call without cards set it, since a put that counts as done would
  // make the next one do nothing.
  pos->isPut = false;
  DealTwo(pos, HoldemWiring::DealerAt());
  Frames(2);
  const platform::Coroutine put = pos->PutCard(true);
  EXPECT_TRUE(static_cast<bool>(put));
  // Checked before any frame passes, so the wobble has to end within the PutCard call itself and
  // not when the cards arrive.
  EXPECT_FALSE(pos->currentCard[1]->m_isVibrate);
  EXPECT_FALSE(static_cast<bool>(pos->PutCard(true))) << "a second put does nothing";
  Frames(40);
  ExpectAt(pos->currentCard[0]->transform()->position(), pos->cards[0]->position());
  ExpectAt(pos->currentCard[1]->transform()->position(), pos->cards[1]->position());
  EXPECT_NEAR(pos->currentCard[0]->transform()->eulerAngles().z, pos->cards[0]->eulerAngles().z, 0.5f);

  pos->OpenCard(Card(1, 1), Card(13, 4), TimeContainer::Stack(2, 0.1f, "HOLDEM_TEST_OPEN"),
                TimeContainer::Stack(4, 0.05f, "HOLDEM_TEST_OPEN"));
  Frames(40);
  // Side by side over the seat's photo, raised above its seat point.
  const Vector3 seat = HoldemWiring::SeatAt(9, 2);
  EXPECT_GT(pos->openLift, 0);
  // The two cards lie one cardWidth to the left and right of the seat point, both raised by
  // openLift.
  ExpectAt(pos->currentCard[0]->transform()->position(), seat + Vector3{-pos->cardWidth, pos->openLift, 0});
  ExpectAt(pos->currentCard[1]->transform()->position(), seat + Vector3{pos->cardWidth, pos->openLift, 0});
  EXPECT_FLOAT_EQ(pos->currentCard[1]->transform()->localScale().x, pos->openScale);
  EXPECT_EQ(pos->currentCard[0]->cardInfo().nNO, 1);
  EXPECT_EQ(pos->currentCard[1]->render->sortingOrder, 101);

  // With the first card face up the instant put leaves the cards where they are.
  const Vector3 open = pos->currentCard[0]->transform()->position();
  pos->PutCardInstant(true);
  ExpectAt(pos->currentCard[0]->transform()->position(), open);
  // With false the open cards are not spared: they go back into their slots at once, with no frame
  // in between.
  pos->PutCardInstant(false);
  ExpectAt(pos->currentCard[0]->transform()->position(), pos->cards[0]->position());

  pos->GameClear();
  EXPECT_TRUE(pos->currentCard.empty());
  EXPECT_FALSE(pos->isPut);
  // GameClear emptied currentCard, so there is nothing to open and the returned coroutine is
  // empty.
  EXPECT_FALSE(static_cast<bool>(pos->OpenCard(Card(1, 1), Card(2, 1), {}, {})));
}

TEST_F(HoldemSeatTest, TheLastActionMarkNamesTheBet) {
  Seat(Chairs(9, 0));
  HoldemPlayer* marks = Marks(1);
  ASSERT_NE(marks, nullptr);
  struct Case {
    EGameButton kind;
    std::int64_t gold;
    const char* word;  // none: hidden
  };
  // _BTN_ANYCALL takes its word from the amount: with 0 gold it reads "Check", with 5 it reads
  // "Call". Both raise kinds share one word, and kinds without a word hide the mark.
  const Case cases[] = {
      {EGameButton::_BTN_CHECK, 0, "Check"},  {EGameButton::_BTN_CALL, 10, "Call"},
      {EGameButton::_BTN_FOLD, 0, "Fold"},    {EGameButton::_BTN_ANYCALL, 0, "Check"},
      {EGameButton::_BTN_ANYCALL, 5, "Call"}, {EGameButton::_BTN_RAISE, 50, "Raise"},
      {EGameButton::_BTN_RAISE_OK, 50, "Raise"}, {EGameButton::_BTN_NONE, 0, nullptr},
      {EGameButton::_BTN_CHECKFOLD, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    marks->OnBetType(BetInfo{1, c.kind, c.gold});
    EXPECT_EQ(Shown(marks->betType.get()), c.word != nullptr);
    // A hidden mark may keep the text of the case before it, so the text is compared only while
    // the mark shows.
    if (c.word) {
      EXPECT_EQ(marks->betTypeText->text, c.word);
    }
  }
}

TEST_F(HoldemSeatTest, FoldAllInDealerAndWinMarksAndTheirReset) {
  Seat(Chairs(9, 0));
  HoldemPlayer* marks = Marks(3);
  ASSERT_NE(marks, nullptr);
  // Set by hand so that the check after Fold can see the flag being cleared.
  marks->bPlaying = true;
  marks->Fold();
  EXPECT_TRUE(marks->bFold);
  EXPECT_FALSE(marks->bPlaying);
  Frames(40);
  EXPECT_FLOAT_EQ(marks->fold->color.a, 1.0f);
  EXPECT_LT(View(3)->userPhoto->color.r, 1.0f) << "the photo is greyed";

  // The all-in voice by language and sex, on every call.
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  marks->Allin();
  // The mark is already showing here, yet the voice must play again, which is why two plays are
  // counted.
  marks->Allin();
  EXPECT_TRUE(Shown(marks->allin.get()));
  EXPECT_EQ(Plays("VS_IN_M_ALLIN"), 2);
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  // Allin reads the sex from the seat view and the language from Config when it is called, so
  // changing both before the third call is enough to select another voice.
  View(3)->isMale = false;
  marks->Allin();
  EXPECT_EQ(Plays("VS_EN_W_ALLIN"), 1);

  marks->DealerOn();
  Frames(40);
  EXPECT_TRUE(marks->isDealer);
  EXPECT_FLOAT_EQ(marks->dealer->color.a, 1.0f);

  marks->WinEffect();
  Frames(2);
  // The pool is searched for items whose parent is this seat's marks, so effects attached
  // elsewhere do not count.
  auto attached = ResourcePool::GetAll<SpineEffectItem>(
      [&](SpineEffectItem* e) { return e->transform()->parent() == marks->transform(); });
  EXPECT_EQ(attached.size(), 2u);
  marks->RemoveWinEffect();
  Frames(30);
  attached = ResourcePool::GetAll<SpineEffectItem>(
      [&](SpineEffectItem* e) { return e->transform()->parent() == marks->transform(); });
  EXPECT_TRUE(attached.empty());

  // Shows the bet mark once more, so that GameClear has fold, all-in, dealer, bet mark and greyed
  // photo to undo together.
  marks->OnBetType(BetInfo{3, EGameButton::_BTN_CALL, 1});
  marks->GameClear();
  Frames(40);
  EXPECT_FALSE(marks->bFold || marks->isDealer || marks->bPlaying);
  EXPECT_FALSE(Shown(marks->fold.get()));
  EXPECT_FALSE(Shown(marks->allin.get()));
  EXPECT_FALSE(Shown(marks->betType.get()));
  // The dealer mark is judged by its alpha, since it fades out, while the marks above must be
  // hidden.
  EXPECT_FLOAT_EQ(marks->dealer->color.a, 0.0f);
  EXPECT_FLOAT_EQ(View(3)->userPhoto->color.r, 1.0f);
}

}  // namespace
