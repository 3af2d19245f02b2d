// The first-player choice row: the reveal after its delay, the pick order
// (ace lowest, then by suit), the own-pick frame and the seat arrows, picks
// that cannot be shown, and the press that asks the server for a card.

#include <gtest/gtest.h>

#include "tests/games/banting/BantingDealFixture.h"
#include "platform/ui/Physics.h"

using namespace bantingtest;

namespace {

// The choice is the card's index in the row, counted from 0. The serial decides which seat's arrow
// the card shows.
R_41_CHOICE_CARD Pick(int serial, int choice, stCARD card) {
  R_41_CHOICE_CARD pick;
  pick.stUSER.nSERIAL = serial;
  pick.stUSER.szID = "p" + std::to_string(serial);
  pick.nCHOICE = choice;
  pick.stCARD = card;
  return pick;
}

// Faces run suit by suit in blocks of 13: the ace of suit 1 is image 1, and the king of suit 4 is
// 13 + 13 * 3 = 52.
std::string Face(const stCARD& c) { return GameCardManager::Instance()->GetCardImage(c.nNO + 13 * (c.nTYPE - 1)); }

// A missing renderer counts as hidden. The check uses the whole hierarchy, so an active child
// under an inactive card is hidden too.
bool Shown(const platform::Ref<platform::SpriteRenderer>& s) { return s && s->gameObject()->activeInHierarchy(); }

}  // namespace

class BantingChoiceTest : public BantingDealTable {
 protected:
  // The checked access throws on an index outside the row instead of reading past its end.
  BantingSunChoiceCard* CardAt(int i) { return Row()->cardList.at(static_cast<std::size_t>(i)).get(); }
  // The row shown at once, as after its delay.
  void ShowRow() {
    // With no delay, the ten frames (about 0.17 s at 60 a second) outlast the 0.1 s fades, so
    // tests start from a fully visible row.
    Row()->Show(TimeContainer("CHOICESUN_CARD_DELAY", 0, false), TimeContainer::Stack(4, 0.1f, "CHOICESUN_CARD"));
    Frames(10);
  }
};

TEST_F(BantingChoiceTest, RevealWaitsForTheDelayThenFadesEveryCardInTogether) {
  ASSERT_EQ(Row()->cardList.size(), 4u);
  for (auto& card : Row()->cardList) EXPECT_FALSE(card->gameObject()->activeSelf());

  // The delay and the fades stay in locals so the test can complete the delay by hand and later
  // count the fades left over.
  TimeContainer delay("CHOICESUN_CARD_DELAY", 1.0f, false);
  TimeContainer::Stack fades(4, 0.2f, "CHOICESUN_CARD");
  Row()->Show(delay, fades);
  Frames(30);  // half the delay
  for (auto& card : Row()->cardList) EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(Row()->text));

  // A cancel of the choice action completes the delay: the reveal starts.
  delay.Clear();
  // Two frames are about 0.03 s of a 0.2 s fade, so each alpha must lie strictly between 0 and 1.
  Frames(2);
  for (auto& card : Row()->cardList) {
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_GT(card->spr->color.a, 0.0f);
    EXPECT_LT(card->spr->color.a, 1.0f);
  }
  EXPECT_TRUE(Shown(Row()->text));
  Frames(15);
  for (auto& card : Row()->cardList) EXPECT_FLOAT_EQ(card->spr->color.a, 1.0f);
  // Four fades for four cards: none may be left over, and the exhausted check below shows that no
  // fifth was asked for.
  EXPECT_EQ(fades.Count(), 0);
  EXPECT_FALSE(StackExhausted());
}

TEST_F(BantingChoiceTest, AClearDuringTheDelayCancelsTheReveal) {
  // The deal clears the row while the choice show may still wait.
  Row()->Show(TimeContainer("CHOICESUN_CARD_DELAY", 0.5f, false), TimeContainer::Stack(4, 0.1f, "CHOICESUN_CARD"));
  Frames(10);
  Row()->Clear();
  // Ten frames used about 0.17 s of the 0.5 s delay. Another full second covers the rest and the
  // fade, so a reveal that survived the clear would show here.
  Frames(60);
  for (auto& card : Row()->cardList) EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(Row()->text));
}

TEST_F(BantingChoiceTest, PicksLightTheBestCardAceLowestThenBySuit) {
  ShowRow();
  struct Step {
    int serial, choice;
    stCARD card;
    int top;        // the lit card after the pick
    int seat;       // the arrow's seat
  };
  // 9♣, K♦, K♠, A♠: the nine lights, each king in turn beats it, the ace dims.
  const Step steps[] = {{1, 0, Card(9, 2), 0, 0},
                        {2, 1, Card(13, 1), 1, 1},
                        {3, 2, Card(13, 4), 2, 2},
                        {0, 3, Card(1, 4), 2, 3}};
  // The steps build on each other: each pick is ranked against the top card left by the picks
  // before it, so their order matters.
  for (const Step& s : steps) {
    SCOPED_TRACE("pick " + std::to_string(s.choice));
    Row()->ChoiceCardSelect(Pick(s.serial, s.choice, s.card));
    EXPECT_EQ(Row()->topCard.get(), CardAt(s.top));
    // Only cards picked so far are compared, since dimming applies to a pick that has lost.
    for (int i = 0; i <= s.choice; ++i) {
      const platform::Color want = i == s.top ? platform::Color::white() : CardAt(i)->loseColor;
      EXPECT_EQ(CardAt(i)->spr->color, want) << "card " << i;
    }
    BantingSunChoiceCard* card = CardAt(s.choice);
    // The frame marks the player's own pick, so it appears only for serial 1, which sits at seat
    // 0.
    EXPECT_EQ(Shown(card->select), s.seat == 0);
    EXPECT_TRUE(Shown(card->arrow));
    EXPECT_EQ(card->arrow->sprite, card->arrowSprites.at(static_cast<std::size_t>(s.seat)));
    // Edge-on after half the turn; face up with its face at the end.
    EXPECT_EQ(card->spr->sprite, GameCardManager::Instance()->back);
    // The turn's length in seconds becomes frames at 60 a second, with four to spare.
    Frames(static_cast<int>(card->openTime * 60) + 4);
    EXPECT_EQ(card->spr->sprite, Face(s.card));
    const platform::Vector3 angles = card->transform()->localEulerAngles();
    EXPECT_NEAR(std::fmod(angles.y + 360.0f, 360.0f), 0.0f, 0.5f);
  }
  EXPECT_EQ(Plays("E_CARDMOVE"), 4);
}

TEST_F(BantingChoiceTest, EqualNumbersGoToTheHigherSuitInEitherOrder) {
  ShowRow();
  // Here the higher suit comes first and must keep the lead; the two kings in the test above cover
  // the opposite order. The six of the lowest suit then wins, because number counts before suit.
  Row()->ChoiceCardSelect(Pick(2, 0, Card(5, 4)));
  Row()->ChoiceCardSelect(Pick(3, 1, Card(5, 3)));
  EXPECT_EQ(Row()->topCard.get(), CardAt(0));
  Row()->ChoiceCardSelect(Pick(0, 2, Card(6, 1)));
  EXPECT_EQ(Row()->topCard.get(), CardAt(2));
  EXPECT_EQ(CardAt(0)->spr->color, CardAt(0)->loseColor);
}

TEST_F(BantingChoiceTest, PicksThatCannotBeShownAreIgnoredAndLogged) {
  ShowRow();
  // A valid pick comes first so that there is a top card to disturb. The kings below would beat
  // this ten if they were accepted.
  Row()->ChoiceCardSelect(Pick(2, 1, Card(10, 1)));
  struct Bad {
    const char* what;
    R_41_CHOICE_CARD pick;
    const char* log;
  };
  // The row's indices are 0 to 3, so 4 is the first one past its end.
  const Bad bad[] = {{"past the row", Pick(3, 4, Card(13, 4)), "choice card 4"},
                     {"byte 255", Pick(3, 255, Card(13, 4)), "choice card 255"},
                     {"unknown card", Pick(3, 2, Card(14, 4)), "unknown card 14/4"},
                     {"serial without a seat", Pick(99, 2, Card(13, 4)), "serial 99"}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    // Both records are emptied for each case, so a log line or sound from an earlier pick cannot
    // decide the result.
    platform::Log::Clear();
    platform::AudioRecorder::Clear();
    Row()->ChoiceCardSelect(b.pick);
    Frames(40);
    EXPECT_TRUE(platform::Log::Contains(b.log));
    EXPECT_EQ(Plays("E_CARDMOVE"), 0);
    EXPECT_EQ(Row()->topCard.get(), CardAt(1));
    // Card 1 is left out because it holds the valid pick.
    for (int i : {0, 2, 3}) {
      EXPECT_FALSE(CardAt(i)->info.has_value());
      EXPECT_FALSE(Shown(CardAt(i)->arrow));
    }
  }
}

TEST_F(BantingChoiceTest, ClearTurnsEveryCardBackAndForgetsTheTopCard) {
  ShowRow();
  Row()->ChoiceCardSelect(Pick(1, 2, Card(7, 3)));
  Frames(40);
  // Touch is switched off by hand so that the check below proves the clear switches it on again.
  CardAt(2)->col->SetEnabled(false);
  Row()->Clear();
  EXPECT_EQ(Row()->topCard.get(), nullptr);
  EXPECT_FALSE(Shown(Row()->text));
  for (auto& ref : Row()->cardList) {
    BantingSunChoiceCard* card = ref.get();
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_FALSE(card->info.has_value());
    EXPECT_EQ(card->spr->sprite, GameCardManager::Instance()->back);
    // White with zero alpha removes any dimming and leaves the card ready to fade in again.
    EXPECT_EQ(card->spr->color, platform::Color(1, 1, 1, 0));
    EXPECT_TRUE(card->col->enabled());
    EXPECT_FALSE(Shown(card->select));
    EXPECT_FALSE(Shown(card->arrow));
    EXPECT_NEAR(card->transform()->localEulerAngles().y, 180.0f, 0.5f);
  }
  // A new round ranks from scratch: any first pick lights.
  ShowRow();
  // This is the lowest card of all, so it could not take the lead if the seven from before the
  // clear were still remembered.
  Row()->ChoiceCardSelect(Pick(2, 0, Card(1, 1)));
  EXPECT_EQ(Row()->topCard.get(), CardAt(0));
}

TEST_F(BantingChoiceTest, EveryPressAsksForThatCardAndChangesNothing) {
  ShowRow();
  const platform::Vector3 at = CardAt(2)->transform()->position();
  // The same card is pressed twice on purpose: the repeat must send a second request rather than
  // be swallowed.
  TapWorld(at);
  TapWorld(at);
  TapWorld(CardAt(0)->transform()->position());
  ASSERT_TRUE(WaitRequests(3));
  std::vector<int> picks;
  for (auto& m : Requests())
    if (m.id == static_cast<std::int32_t>(BANTING_PK::S_41_CHOICE_CARD)) picks.push_back(Read<S_41_CHOICE_CARD>(m).nCHOICE);
  // Requests are kept in arrival order, so this checks the repeat and the sequence as well as the
  // indices.
  EXPECT_EQ(picks, (std::vector<int>{2, 2, 0}));
  // No answer was sent to these requests, so the card must still be face down and without a
  // record.
  EXPECT_FALSE(CardAt(2)->info.has_value());
  EXPECT_EQ(CardAt(2)->spr->sprite, GameCardManager::Instance()->back);
}
