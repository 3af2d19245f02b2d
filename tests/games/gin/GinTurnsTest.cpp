// A Gin turn through the room server: take turns with their buttons, guides
// and countdown; the three kinds of take (a tapped discard that shakes, a
// dragged one that does not, a deck card); drop turns on the running
// countdown; own drops by finish type; a pass; and the discard list's marks.

#include <gtest/gtest.h>

#include "shell/text/StringTables.h"
#include "games/gin/GinTurns.h"
#include "platform/ui/Graphic.h"
#include "tests/games/gin/GinRoundFixture.h"

namespace gintest {
namespace {

using Gin::E_BTN;
using Gin::E_FINISH;
using Gin::E_GAMESTEP;
using Gin::E_REC_TYPE;

// The messages name seats by serial: 0 is the own seat and 1 the opponent. Each test deals a
// round, sends server messages and then reads the hand, the piles and the views.
class GinTurnsTest : public GinRoundTest {
 protected:
  // The dial's angle grows from 0 to 180 as the time runs out: 180 * (1 - left / total). With
  // 15000 of 20000 ms left it stands at 45, with 3000 of 60000 at 171.
  float Arc() const { return timer->timerFillMat ? timer->timerFillMat->GetFloat("_Arc1") : -1; }
  // Returns the empty string while the bubble is inactive, even if the text object still holds an
  // older guide, so "" means that no guide is shown.
  std::string GuideText() const {
    return guide->msgBG && guide->msgBG->gameObject()->activeSelf() && guide->msgText ? guide->msgText->text : "";
  }
  static bool ArrowShown(const platform::Image* arrow) { return arrow && arrow->gameObject()->activeSelf(); }
};

TEST_F(GinTurnsTest, TakeTurnsShowTheirGuidesAndStartTheCountdown) {
  DealRound();
  struct Case {
    const char* name;
    int serial;
    std::vector<stBUTTONSET> btns;
    const char* text;  // the guide's text key, or none
    bool dropArrow, deckArrow;
  };
  // The third case still lists the REC_TABLE button, but with 0 as its second argument. Only the
  // deck arrow may then point, though the guide text stays the same.
  const Case cases[] = {
      {"own first turn", 0, {Btn(E_BTN::PASS), Btn(E_BTN::REC_TABLE)}, "INDO_GINRUMMY_GUIDE_FIRSTTURN", false, false},
      {"own take, discard offered", 0, {Btn(E_BTN::REC_DECK), Btn(E_BTN::REC_TABLE)}, "INDO_GINRUMMY_GUIDE_RECTURN",
       true, true},
      {"own take, deck only", 0, {Btn(E_BTN::REC_DECK), Btn(E_BTN::REC_TABLE, 0)}, "INDO_GINRUMMY_GUIDE_RECTURN",
       false, true},
      {"opponent take", 1, {}, nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one round, so each starts from a cleared guide and a stopped step. The
    // opponent's case expects IS_STOP, which shows that the message left the own step alone.
    guide->Clear();
    hand->myCurStep = E_GAMESTEP::IS_STOP;
    board->SetDropCardSelect();  // an offer left over from before
    // The play count runs on through the cases, so the check below compares with the count from
    // before the message.
    const int sounds = Plays("E_GIN_MYTURN");
    Send(Turn<R_43_TURN_REC>(c.serial, 20000, 15000, c.btns));
    Frames(1);
    const bool mine = c.serial == 0;
    EXPECT_EQ(hand->myCurStep, mine ? E_GAMESTEP::IS_TURN_REC_CARD : E_GAMESTEP::IS_STOP);
    EXPECT_EQ(GuideText(), c.text ? STM::Get(c.text) : "");
    EXPECT_EQ(ArrowShown(guide->dropArrow.get()), c.dropArrow);
    EXPECT_EQ(ArrowShown(guide->deckArrow.get()), c.deckArrow);
    EXPECT_EQ(Plays("E_GIN_MYTURN"), sounds + (mine ? 1 : 0));
    EXPECT_TRUE(timer->bOn);
    EXPECT_EQ(timer->bMyTurn, mine);
    EXPECT_NEAR(Arc(), 45, 1);  // a quarter of the turn was gone
    // The offer begun above by SetDropCardSelect must end when the turn goes to the opponent.
    // Otherwise the pile would go on showing a take that is no longer on offer.
    if (!mine) {
      EXPECT_FALSE(board->dropCardSelectRotateRoutine.running());
    }
  }
}

TEST_F(GinTurnsTest, ATappedDiscardShakesADraggedOneDoesNotAndADeckCardComesFromTheDeck) {
  struct Case {
    const char* name;
    E_REC_TYPE type;
    bool drag;
    bool shakes;
  };
  const Case cases[] = {
      {"tapped discard", E_REC_TYPE::_REC_TABLE, false, true},
      {"dragged discard", E_REC_TYPE::_REC_TABLE, true, false},
      {"deck card", E_REC_TYPE::_REC_DECK, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes the hand and one of the piles, so each gets its own deal, and StopRound
    // ends it before the next.
    DealRound();
    Send(Turn<R_43_TURN_REC>(0, 30000, 30000, {Btn(E_BTN::REC_DECK), Btn(E_BTN::REC_TABLE)}));
    Frames(1);
    const bool table = c.type == E_REC_TYPE::_REC_TABLE;
    // The card is picked before the take, because afterwards the back of the pile is another card.
    // All later checks follow this one view into the hand.
    GinCard* top = table ? board->dropCardList.back() : board->deckCardList.back();
    if (c.drag) {
      // The board's drag handlers are called directly, with no press before them, so the test
      // records the start position itself. The card is let go one unit below cardDragRecYPos, and
      // that release has to send the same request as a tap.
      top->dragStartPos = top->transform()->position();
      board->OnRecCardDragStart(top);
      top->transform()->SetLocalPosition({3, board->cardDragRecYPos - 1, -2});
      board->OnRecCardDragEnd(top);
    } else {
      board->OnRecCardClick(top);
    }
    auto takes = Sent<S_43_ACTION_RECCARD>(RequestsUpToMarker());
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].nBTN_IDX, static_cast<int>(table ? E_BTN::REC_TABLE : E_BTN::REC_DECK));

    // The discard is already known, while the deck card gets its record from this answer: the view
    // taken off the deck must read 7S and show its face afterwards.
    const stCARD card = table ? Card("QH", 41) : Card("7S", 50);
    Send(Taken(0, c.type, card, 2000, 23));
    EXPECT_EQ(hand->myCurStep, E_GAMESTEP::IS_STOP);
    // Only a shaking card stops at myRecTableTrans on its way. The smallest distance over all
    // frames shows whether it was there, which the final position in the hand could not tell. The
    // limit of 600 frames keeps the loop from running forever.
    float nearest = 1e9f;
    int frames = 0;
    while (!Idle() && frames < 600) {
      Frames(1);
      ++frames;
      nearest = std::min(nearest, (top->transform()->position() - board->myRecTableTrans->position()).magnitude());
    }
    EXPECT_EQ(nearest < 0.01f, c.shakes) << nearest;
    // The shake takes 0.5 s and its wait 1 s before the card flies on.
    if (table) {
      // 0.5 s and 1 s make 1.5 s, or 90 frames at 60 a second. A tapped discard needs at least
      // that long, and a dragged one has to be done sooner.
      EXPECT_EQ(frames >= 90, c.shakes) << frames;
    }
    Frames(30);
    ASSERT_EQ(hand->cardList.size(), 11u);
    EXPECT_NE(std::find(hand->cardList.begin(), hand->cardList.end(), top), hand->cardList.end());
    EXPECT_EQ(Text(top->info), Text(card));
    EXPECT_FALSE(top->CheckBackImage());
    EXPECT_EQ(top->hand, hand);
    EXPECT_EQ(hand->deadWoodPoint, 23);
    // The deal leaves 1 discard and 31 deck cards. A take from the table makes that 0 and 31, a
    // take from the deck 1 and 30.
    EXPECT_EQ(board->dropCardList.size(), table ? 0u : 1u);
    EXPECT_EQ(board->deckCardList.size(), table ? 31u : 30u);
    StopRound();
  }
}

TEST_F(GinTurnsTest, DropTurnsKeepTheRunningCountdownAndWarnWhenTheyBeginLate) {
  DealRound();
  struct Case {
    const char* name;
    bool running;  // the take turn's countdown still runs
    int serial, curMs;
    bool warning;
    float arc;  // the dial after the drop turn
  };
  const Case cases[] = {
      {"own, on the take turn's countdown, no buttons", true, 0, 30000, false, 0},
      {"own, late, on the take turn's countdown", true, 0, 3000, true, 0},
      {"own, no countdown running", false, 0, 30000, false, 90},
      {"opponent, late", false, 1, 3000, false, 171},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A countdown left from the case before would count as a running one, so it is cleared and the
    // test makes sure that it is off.
    TimeContainer::Clear("TIMER", false);
    Frames(2);
    ASSERT_FALSE(timer->bOn);
    board->SetMyTurnDropSpine(-1);
    guide->Clear();
    hand->myCurStep = E_GAMESTEP::IS_STOP;
    // The take turn starts with its full 60000 ms, so the dial stands at 0. If the drop turn
    // restarted the countdown, the late case would show 171 instead.
    if (c.running) Send(Turn<R_43_TURN_REC>(0, 60000, 60000, {}));
    Send(Turn<R_43_TURN_DROP>(c.serial, 60000, c.curMs, {}));
    Frames(1);
    const bool mine = c.serial == 0;
    EXPECT_EQ(hand->myCurStep, mine ? E_GAMESTEP::IS_TURN_DROP_CARD : E_GAMESTEP::IS_STOP);
    // The warning depends on the time in the drop turn's own message, not on the dial: 3000 ms
    // left warns even while the dial stays at 0. It is for the own turn only, so the opponent's
    // late turn gives none.
    EXPECT_EQ(board->turnDropSpineState == 2, c.warning);
    EXPECT_EQ(GuideText(), mine ? STM::Get("INDO_GINRUMMY_GUIDE_DROPTURN") : "");
    EXPECT_TRUE(timer->bOn);
    EXPECT_EQ(timer->bMyTurn, mine);
    EXPECT_NEAR(Arc(), c.arc, 2);
  }
}

TEST_F(GinTurnsTest, AnOwnDropLeavesTheHandForThePileAndTouchComesBackUnlessTheDeckRanOut) {
  DealRound();
  struct Case {
    const char* name;
    E_FINISH finish;
    const char* take;
    const char* drop;
    bool touchAfter;
  };
  const Case cases[] = {
      {"plain drop", E_FINISH::NONE, "7S", "5C", true},
      {"the deck ran out", E_FINISH::DECK0, "8S", "6C", false},
  };
  // The round goes on from case to case, so the pile keeps growing from its one dealt card. Before
  // the increment below, the number also equals the landing sounds so far: after the first drop 1
  // sound and 2 cards, after the second 2 and 3.
  int pile = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnDeckTake(c.take);
    ASSERT_EQ(hand->cardList.size(), 11u);
    GinCard* card = CardOf(c.drop);
    hand->tempDropCard = card;  // as a release above the drop line leaves it
    const int moves = Plays("E_CARDMOVE");
    Send(Dropped(0, c.finish, card->info, 800, 12));
    // The step stops as soon as the message arrives, before the card has flown.
    EXPECT_EQ(hand->myCurStep, E_GAMESTEP::IS_STOP);
    Settle();
    EXPECT_EQ(Plays("E_CARDMOVE"), moves + 1);
    EXPECT_EQ(Plays("E_CARDDROPDONE"), pile);
    ASSERT_EQ(board->dropCardList.size(), static_cast<std::size_t>(++pile));
    EXPECT_EQ(board->dropCardList.back(), card);
    EXPECT_EQ(card->hand, nullptr);  // a press on the pile must not select it as a hand card
    EXPECT_EQ(card->transform()->parent(), board->dropTrans.get());
    EXPECT_EQ(hand->cardList.size(), 10u);
    // The seat view keeps a card list of its own, and the dropped card has to leave that one as
    // well as the hand's.
    EXPECT_EQ(std::find(own->cardList.begin(), own->cardList.end(), card), own->cardList.end());
    EXPECT_EQ(hand->tempDropCard, nullptr);
    EXPECT_EQ(hand->deadWoodPoint, 12);
    EXPECT_FALSE(hand->bFinished);
    EXPECT_FALSE(timer->bOn);
    Frames(20);
    EXPECT_TRUE(AllInSlots());
    EXPECT_TRUE(AllTouchable(hand->cardList, c.touchAfter));
  }
}

TEST_F(GinTurnsTest, ADropTurnNeverWaitsForACardAndATakeTurnFastForwardsARunningDrop) {
  DealRound();
  // The three messages go out with no frame between them, so the drop turn arrives while the take
  // is still being played.
  Send(Turn<R_43_TURN_REC>(0, 60000, 60000, {Btn(E_BTN::REC_DECK)}));
  Send(Taken(0, E_REC_TYPE::_REC_DECK, Card("7S", 50), 2000, 30));
  Send(Turn<R_43_TURN_DROP>(0, 60000, 50000, {}));
  Frames(1);
  // The taken card still flies while the drop turn has already played.
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_EQ(hand->myCurStep, E_GAMESTEP::IS_TURN_DROP_CARD);
  EXPECT_EQ(GuideText(), STM::Get("INDO_GINRUMMY_GUIDE_DROPTURN"));
  Settle();

  GinCard* card = CardOf("9H");
  Send(Dropped(0, E_FINISH::NONE, card->info, 2000, 20));
  // Without a drop still in progress here, the fast-forward below would prove nothing.
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Send(Turn<R_43_TURN_REC>(1, 60000, 60000, {}));
  // Only the drop's short delay before the flight is not fast-forwarded.
  FramesUntil([&] { return timer->bOn; }, 30);
  ASSERT_TRUE(timer->bOn);
  EXPECT_FALSE(timer->bMyTurn);
  // The drop jumped to its end before the take turn started.
  EXPECT_EQ(board->dropCardList.back(), card);
  // The board's scale and the ten cards back in their slots are the drop's end state, so the drop
  // was completed and not just cut off.
  EXPECT_NEAR(card->transform()->localScale().x, card->GetCardScale(Gin::E_CARD_SIZE::BOARD).x, 1e-3f);
  EXPECT_EQ(hand->cardList.size(), 10u);
  EXPECT_TRUE(AllInSlots());
}

TEST_F(GinTurnsTest, APassEndsTheCountdownAndTheOwnTurnsLook) {
  DealRound();
  Send(Turn<R_43_TURN_REC>(0, 30000, 30000, {Btn(E_BTN::PASS)}));
  // The touch areas are switched on by hand, so that the pass has something to switch off.
  board->SetDropDeckCardSelectCol(true);
  Frames(1);
  ASSERT_TRUE(timer->bOn);
  ASSERT_FALSE(GuideText().empty());
  R_43_REC_PASS pass;
  pass.stUSER = User(0);
  Send(pass);
  EXPECT_FALSE(timer->bOn);
  EXPECT_EQ(GuideText(), "");
  EXPECT_EQ(Playing(hand->myTurnEffSpine.get()), "off");
  EXPECT_FALSE(board->deckCol->enabled());
  EXPECT_FALSE(board->dropCol->enabled());

  // The opponent's pass only ends the countdown.
  Send(Turn<R_43_TURN_REC>(1, 30000, 30000, {}));
  // Switched on once more: the opponent's pass must leave the deck's touch area as it is.
  board->SetDropDeckCardSelectCol(true);
  pass.stUSER = User(1);
  Send(pass);
  EXPECT_FALSE(timer->bOn);
  EXPECT_TRUE(board->deckCol->enabled());
}

TEST_F(GinTurnsTest, TheOpponentsTakeFadesIntoItsFanAndItsDropLandsFaceUp) {
  DealRound();
  Send(Taken(1, E_REC_TYPE::_REC_DECK, stCARD{}, 600, 0));  // a hidden card
  Settle();
  ASSERT_EQ(other->cardList.size(), 11u);
  GinCard* taken = other->cardList.back();
  EXPECT_NEAR(taken->spr->color.a, 0, 1e-3f);
  EXPECT_EQ(taken->transform()->parent(), other->cardTrans.get());

  // The opponent's cards are unknown here, so the message names the dropped one, and the view that
  // lands on the pile has to take over that record.
  Send(Dropped(1, E_FINISH::NONE, Card("8C", 60), 800, 40));
  Settle();
  EXPECT_EQ(other->cardList.size(), 10u);
  ASSERT_EQ(board->dropCardList.size(), 2u);
  GinCard* dropped = board->dropCardList.back();
  EXPECT_EQ(Text(dropped->info), "8C");
  EXPECT_FALSE(dropped->CheckBackImage());
  EXPECT_EQ(hand->cardList.size(), 10u);  // the own hand is untouched
  // The 40 sent with the opponent's drop must not reach the own hand's points.
  EXPECT_EQ(hand->deadWoodPoint, 0);
}

TEST_F(GinTurnsTest, PeerInputNamingNoSeatOrAnUnknownCardIsSkipped) {
  DealRound();
  Send(Turn<R_43_TURN_REC>(9, 30000, 30000, {}));
  EXPECT_TRUE(platform::Log::Contains("names serial 9, which has no seat"));
  EXPECT_FALSE(timer->bOn);

  stCARD unknown = Card("QH", 7);
  // The king is 13, so 14 names no card.
  unknown.nNO = 14;
  Send(Taken(0, E_REC_TYPE::_REC_DECK, unknown, 600, 3));
  // Here the card is valid and only the take kind is unknown, so the log line checked below can
  // come only from the kind.
  Send(Taken(0, static_cast<E_REC_TYPE>(7), Card("QH", 7), 600, 3));
  Send(Dropped(0, E_FINISH::NONE, unknown, 600, 3));
  Send(Dropped(0, E_FINISH::NONE, Card("KH", 70), 600, 3));  // not in the own hand
  Settle();
  EXPECT_TRUE(platform::Log::Contains("unknown take kind 7"));
  EXPECT_TRUE(platform::Log::Contains("the own hand holds no"));
  // All four messages have to leave the hand and both piles as they were dealt.
  EXPECT_EQ(HandText(), kOwnTen);
  EXPECT_EQ(board->deckCardList.size(), 31u);
  EXPECT_EQ(board->dropCardList.size(), 1u);

  // The discard list marks the cards it knows and skips the rest.
  R_43_CARD_DROPLIST marks;
  // The known card comes with an unknown one in the same list. The queen still gets the off font,
  // and the king, which is not listed, keeps the on font.
  marks.lCARDS = {Card("QH", 41), unknown};
  Send(marks);
  EXPECT_TRUE(platform::Log::Contains("gin discard list: unknown card"));
  ASSERT_NE(list->LabelOf(Card("QH")), nullptr);
  EXPECT_EQ(list->LabelOf(Card("QH"))->font, list->offFont);
  EXPECT_EQ(list->LabelOf(Card("KH"))->font, list->onFont);
}

}  // namespace
}  // namespace gintest
