// The opening of a round through the room server: the deck, the deal with its
// first record's durations, the gathered deck and the first discard, and the
// hand's touch coming on only once the first discard lies.

#include <gtest/gtest.h>

#include "games/gin/GinDeal.h"
#include "tests/games/gin/GinRoundFixture.h"

namespace gintest {
namespace {

class GinDealTest : public GinRoundTest {
 protected:
  void SendDeck(int count = 52) {
    R_43_DECK deck;
    deck.nTIME = 1000;
    deck.nCOUNT = count;
    Send(deck);
  }
};

TEST_F(GinDealTest, DeckDealAndFirstDiscardPlayInMessageOrder) {
  SendDeck(30);  // the count is not used: the deck always has 52 cards
  Settle();
  EXPECT_EQ(board->deckCardList.size(), 52u);

  // The opponent's record comes first, so its durations time the whole deal.
  Send(Divide({Seat(1, Hidden10(), 300, 50, 300), Seat(0, kOwnTen, 3000, 500, 3000)}));
  EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("DIVIDE_CARD_MOVE"), 0.3f);
  EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("DIVIDE_CARD_DELAY"), 0.05f);
  EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("DIVIDE_CARD_OPEN"), 0.15f);
  EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("DIVIDE_CARD_OPEN_DELAY"), 0.015f);
  EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("DIVIDE_DECK_CARD_COUNT"), 0.15f);
  EXPECT_EQ(Plays("E_DIVIDE"), 1);
  Settle();
  EXPECT_EQ(HandText(), kOwnTen);
  for (GinCard* c : hand->cardList) {
    EXPECT_FALSE(c->CheckBackImage()) << Text(c->info);
    EXPECT_TRUE(InSlot(c)) << Text(c->info);
  }
  EXPECT_EQ(other->cardList.size(), 10u);
  EXPECT_EQ(board->deckCardList.size(), 32u);
  EXPECT_EQ(board->deckCardCountText->text, "32");
  EXPECT_TRUE(AllTouchable(hand->cardList, false));  // not before the first discard

  Send(FirstDrop("QH"));
  Settle();
  ASSERT_EQ(board->dropCardList.size(), 1u);
  EXPECT_EQ(Text(board->dropCardList.back()->info), "QH");
  EXPECT_FALSE(board->dropCardList.back()->CheckBackImage());
  EXPECT_EQ(board->deckCardList.size(), 31u);
  EXPECT_TRUE(AllTouchable(hand->cardList, true));
}

TEST_F(GinDealTest, AFirstDiscardDuringTheDealFastForwardsItAndThenPlaysAtItsOwnSpeed) {
  SendDeck();
  Settle();
  Send(Divide({Seat(0, kOwnTen), Seat(1, Hidden10())}));
  Frames(5);  // the first pairs are in the air
  Send(FirstDrop("QH", 1000));
  FramesUntil([&] { return !board->dropCardList.empty(); }, 60);
  ASSERT_EQ(board->dropCardList.size(), 1u);
  // The deal ended at once: every card is where the deal puts it.
  EXPECT_EQ(HandText(), kOwnTen);
  EXPECT_TRUE(AllInSlots());
  EXPECT_EQ(other->cardList.size(), 10u);
  EXPECT_EQ(board->deckCardList.size(), 31u);
  // The discard itself takes its full second.
  Frames(40);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Settle();
  EXPECT_TRUE(AllTouchable(hand->cardList, true));
}

TEST_F(GinDealTest, BadDealsAndDiscardsAreSkippedWithAWarning) {
  SendDeck();
  Settle();
  // No record names a seat: the own cards are dealt face down and stay so.
  Send(Divide({Seat(5, Hidden10()), Seat(7, Hidden10())}));
  Settle();
  EXPECT_TRUE(platform::Log::Contains("names serial 5, which has no seat"));
  EXPECT_TRUE(platform::Log::Contains("no record of the own seat"));
  EXPECT_EQ(hand->cardList.size(), 10u);
  for (GinCard* c : hand->cardList) EXPECT_TRUE(c->CheckBackImage());
  EXPECT_EQ(board->deckCardList.size(), 32u);

  // A deal listing no seat at all queues nothing.
  platform::Log::Clear();
  Send(Divide({}));
  Settle();
  EXPECT_TRUE(platform::Log::Contains("lists no seat"));
  EXPECT_EQ(board->deckCardList.size(), 32u);

  // An unknown first discard is not opened; the round goes on with touch on.
  R_43_FIRST_DROPCARD bad = FirstDrop("QH");
  bad.stDROPCARD.nNO = 0;
  Send(bad);
  Settle();
  EXPECT_TRUE(platform::Log::Contains("unknown card"));
  EXPECT_TRUE(board->dropCardList.empty());
  EXPECT_EQ(board->deckCardList.size(), 32u);
}

}  // namespace
}  // namespace gintest
