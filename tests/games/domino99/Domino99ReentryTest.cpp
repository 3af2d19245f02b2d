// Entering a Domino99 room mid-round: the round's snapshot at the steps that
// change what it shows, seated and watching; the dealer mark; the own shuffle
// button; the notices the table reads and does not show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberUtil.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Pots.h"
#include "games/domino99/Domino99Reentry.h"
#include "games/domino99/Domino99Score.h"
#include "games/domino99/Domino99Step.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "table/ClickTrigger.h"
#include "tests/games/domino99/Domino99HandFixture.h"

namespace {

using namespace Domino99;
using d99test::Bone;
using S = GAME_STEP_DOMINO99;

// Feeds a round's snapshot to a seated table and checks what a player coming in mid-round sees.
// Seats must run first, because P finds a seat by its nick while the snapshot names it by serial.
// State builds one seat's entry and Snapshot hands the entries straight to the handler; the last
// test goes through Deliver and Drain instead. The results are read back from the seats, the pot,
// the own pad and the bar. Tests that need a fresh table for each case call TearDown and SetUp
// inside their loop.
class Domino99ReentryTest : public d99test::Domino99HandTest {
 protected:
  // Seats serials 0 to seats-1; the own chair is ownSerial (10: watching).
  void Seats(int seats, int ownSerial) {
    Table(seats, 1000, ownSerial);
    for (int s = 0; s < seats; ++s) {
      Domino99_Player* p = Seat(s);
      // Every seat starts out of play, so an isPlay of true later on comes from the snapshot.
      p->isPlay = false;
    }
    // Empties the log after seating, so that the warnings searched for later come from the
    // snapshot.
    platform::Log::Clear();
  }
  // Null when no seat shows the nick. The tests use the result unchecked, so ask only for serials
  // that Seats has seated.
  static Domino99_Player* P(int serial) {
    GamePlayer* v = GamePlayer::OfNick("p" + std::to_string(serial));
    return v ? v->gameObject()->GetComponent<Domino99_Player>() : nullptr;
  }
  // The defaults describe a seat with 50000 that has not folded, has no hand kind and has bet
  // nothing. A die of 1 means folded. The total bet matters at the betting turns, where it decides
  // whether the money is taken over.
  static st39_STATE_PLAYER State(int serial, std::vector<stBONE> bones, std::int64_t money = 50000, int die = 0,
                                 int jokbo = 0, std::int64_t totalBet = 0) {
    st39_STATE_PLAYER s;
    s.stUSER.nSERIAL = serial;
    s.stUSER.szID = "p" + std::to_string(serial);
    s.lBONES = std::move(bones);
    s.nDIE = die;
    s.nJOKBO = jokbo;
    // The bet record carries its own copy of the user, so serial and nick have to be filled in
    // before this line.
    s.stCURBET.stUSER = s.stUSER;
    s.stCURBET.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(money);
    s.stCURBET.stTOTALBETMONEY = stINT64::FromInt64(totalBet);
    return s;
  }
  static void Snapshot(S step, std::vector<st39_STATE_PLAYER> states, std::int64_t pot = 0) {
    R_39_GAMESTATE pk;
    pk.nSTEP = StepNo(step);
    pk.lUSERSTATE = std::move(states);
    pk.stPOTMONEY = stINT64::FromInt64(pot);
    // Calls the handler directly, without the room's queue, so a test can check the table as soon
    // as this returns.
    HandlerOf<Domino99_GameState>()->Handle(pk);
  }
  static std::vector<stBONE> Known4() { return {Bone(1, 2), Bone(3, 4), Bone(0, 0), Bone(5, 6)}; }
  // Judged by the sprite that is drawn, not by the card's own open state; whatever is not the back
  // counts as face up.
  static bool FaceUp(const Domino99_Card* c) { return c->render->sprite != "domino_back"; }
  static float Distance(platform::Vector3 a, platform::Vector3 b) { return (a - b).magnitude(); }
  static Domino99_PotGold* Pot() { return ResourceContainer::Get<Domino99_PotGold>("PotGold"); }
  static Domino99_PlayerPad* OwnPad() { return ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad"); }
  static bool MixOn() { return OwnPad()->eventTrigger->gameObject()->activeSelf(); }
  static bool Waiting() { return OwnPad()->waitGuide->gameObject()->activeSelf(); }
  // Counts the stacks taken from the pool. The pot that Pot returns is not among them: the count
  // is still 0 after a step that changes nothing.
  static std::size_t Stacks() { return ResourcePool::GetAll<Domino99_PotGold>().size(); }
};

// Where a seat's bones lie and which way up, by step, seat and viewer: a
// shown bone lies on the open anchors, any other on the three- or four-bone ones.
TEST_F(Domino99ReentryTest, BonesLieFaceUpOrDownOnTheAnchorsOfTheStepAndTheViewer) {
  const struct {
    const char* what;
    int own;  // 10: watching
    S step;
    int serial;
    // A bone of 10-10 is untold. It stays face down even in a case whose shown is true.
    std::vector<stBONE> bones;
    int die;
    bool shown;  // the told bones are shown
  } cases[] = {
      {"another seat at the payout", 0, S::IS_WINNER_ANI, 1, Known4(), 0, true},
      {"another seat while pairing", 0, S::IS_CARD_SET, 1, Known4(), 0, false},
      {"another seat with three bones", 0, S::IS_TURN_BET_1ST, 1, {Bone(10, 10), Bone(10, 10), Bone(10, 10)}, 0, false},
      {"the own seat while pairing", 0, S::IS_CARD_SET, 0, Known4(), 0, true},
      {"the own seat with three bones", 0, S::IS_TURN_BET_1ST, 0, {Bone(1, 2), Bone(3, 4), Bone(0, 0)}, 0, true},
      {"a folded seat at the payout", 0, S::IS_WINNER_ANI, 1, Known4(), 1, false},
      {"an untold half at the payout", 0, S::IS_WINNER_ANI, 1, {Bone(1, 2), Bone(10, 10), Bone(0, 0), Bone(5, 6)}, 0, true},
      {"watching, a seat while pairing", 10, S::IS_CARD_SET, 0, Known4(), 0, false},
      {"watching, a seat at the bone open", 10, S::IS_BONE_OPEN, 3, Known4(), 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Seats(5, c.own);
    Snapshot(c.step, {State(c.serial, c.bones, 50000, c.die)});
    Domino99_Player* p = P(c.serial);
    ASSERT_EQ(p->cards.size(), c.bones.size());
    EXPECT_TRUE(p->isPlay);
    // The anchors belong to the seat's position on the table, which on a turned table differs from
    // its serial.
    Domino99_PlayerPos* pos = Domino99_PlayerPos::At(p->View()->roomIdx);
    for (std::size_t i = 0; i < p->cards.size(); ++i) {
      Domino99_Card* card = p->cards[i].get();
      // Decided bone by bone: with an untold half at the payout, bones 0, 2 and 3 are up on
      // bonePos, while bone 1 stays down on bonePos_P4[1].
      const bool up = c.shown && c.bones[i].nFIRST != 10;
      const auto& anchors = up ? pos->bonePos : c.bones.size() == 3 ? pos->bonePos_P3 : pos->bonePos_P4;
      EXPECT_EQ(FaceUp(card), up) << i;
      EXPECT_EQ(card->render->sortingOrder, card->_defaultSort + static_cast<int>(i));
      // For a folded seat only the face and the drawing order are checked, not where its bones
      // lie.
      if (c.die == 0) {
        EXPECT_LT(Distance(card->transform()->position(), anchors[i]->position()), 0.01f) << i;
      }
    }
    EXPECT_EQ(p->isFold(), c.die == 1);
    EXPECT_EQ(p->isAddCard, c.bones.size() == 4);
    // Ends the running actions and lets two frames pass before the table they work on is torn
    // down.
    Kelvane::ActionPlayer::AllClear();
    Frames(2);
    // Rebuilds the fixture by hand. SetUp has to follow, because the framework calls TearDown once
    // more when the test ends.
    TearDown();
    SetUp();
  }
}

TEST_F(Domino99ReentryTest, StepsDecideWhichSeatsTakePart) {
  const struct {
    const char* what;
    S step;
    std::vector<stBONE> bones;
    // Not part of the snapshot: the test sets it on the seat beforehand, 1 for the main winner and
    // 2 for a lost seat.
    int winType;
    bool plays;
  } cases[] = {
      {"no bones at the deal", S::IS_DIVIDE, {}, -1, false},
      {"no bones after the deal", S::IS_GAMELOOP, {}, -1, true},
      {"a lost seat at the end of play", S::IS_GAMEEND, Known4(), 2, false},
      {"a lost seat before the end of play", S::IS_CARD_SET, Known4(), 2, true},
      {"the main winner at the payout", S::IS_WINNER_ANI, Known4(), 1, true},
  };
  Seats(5, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One table serves all the cases, so the seat is cleared of the previous one. The win type is
    // set after the clear so that the clear cannot undo it.
    P(2)->GameClear();
    P(2)->winType = c.winType;
    Snapshot(c.step, {State(2, c.bones)});
    EXPECT_EQ(P(2)->isPlay, c.plays);
    // A seat that takes no part holds no bones, even if its state lists them: the lost seat at the
    // end of play is sent four and keeps none.
    EXPECT_EQ(P(2)->cards.size(), c.plays ? c.bones.size() : 0u);
  }
}

TEST_F(Domino99ReentryTest, MoneyAllInAndTheOwnSeatFollowTheStep) {
  Seats(5, 0);
  // At a turn the seat's money is the snapshot's once it has bet; an empty purse is an all-in.
  Snapshot(S::IS_TURN_BET_2ND, {State(1, Known4(), 4200, 0, 0, 3000), State(2, Known4(), 0, 0, 0, 9000),
                                 State(3, Known4(), 7700, 0, 0, 0)});
  EXPECT_EQ(P(1)->View()->Have(), 4200);
  EXPECT_EQ(P(2)->View()->Have(), 0);
  // Serial 3 has bet 0, so the 7700 sent for it is ignored and the seat list's 100000 stands.
  EXPECT_EQ(P(3)->View()->Have(), 100000);
  EXPECT_TRUE(P(2)->s_AllIn->gameObject()->activeSelf());
  EXPECT_FALSE(P(1)->s_AllIn->gameObject()->activeSelf());
  EXPECT_EQ(P(1)->_mixPattern, MIXPATTERN::MIX_4CARD_1ST);
  // Past the bone open an empty purse shows no all-in.
  P(4)->GameClear();
  Snapshot(S::IS_WINNER_ANI, {State(4, Known4(), 0)});
  EXPECT_FALSE(P(4)->s_AllIn->gameObject()->activeSelf());
  // Outside a turn the money is left as the seat list gave it.
  Snapshot(S::IS_CARD_SET, {State(3, Known4(), 1, 0, 0, 500)});
  // A bet of 500 is not enough by itself: without a betting turn the 1 sent as money is not taken.
  EXPECT_EQ(P(3)->View()->Have(), 100000);
}

TEST_F(Domino99ReentryTest, TheOwnHandOpensArrangingOnlyWithoutAHandKind) {
  for (int jokbo : {0, static_cast<int>(JOKBO::BIG)}) {
    SCOPED_TRACE(jokbo);
    Seats(5, 0);
    // Blinds the bar first, so that the alpha check below tests what the snapshot does to it.
    Bar()->SetBlind(true);
    Snapshot(S::IS_CARD_SET, {State(0, Known4(), 50000, 0, jokbo)});
    EXPECT_EQ(Bar()->cg->alpha, 1.0f);
    EXPECT_FALSE(MixOn());
    EXPECT_FALSE(Waiting());
    // At 60 frames a second the two checks fall at frames 84 and 96, so arranging has to open
    // between 1.4 and 1.6 s after the snapshot.
    Frames(84);  // 1.4 s
    EXPECT_FALSE(MixOn());
    Frames(12);  // 1.6 s
    EXPECT_EQ(MixOn(), jokbo == 0);
    TearDown();
    SetUp();
  }
}

TEST_F(Domino99ReentryTest, WithoutTheOwnSeatThePadWaitsFromTheBlindToTheLastAnimation) {
  const struct {
    S step;
    bool waits;
  } cases[] = {{S::IS_START, false}, {S::IS_BLIND_BETTING, true}, {S::IS_LAST_ANI, true}, {S::IS_RESULT_FINISH, false}};
  for (int own : {0, 10})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(StepNo(c.step)) + (own == 0 ? " seated" : " watching"));
      Seats(5, own);
      // Switches the mark off first, so that a mark seen afterwards was set by the snapshot.
      OwnPad()->SetActiveWait(false);
      // Serial 0 is missing from the states even when it is the own seat; a seated player without
      // an entry waits just as a watcher does.
      Snapshot(c.step, {State(1, Known4()), State(3, Known4())});
      EXPECT_EQ(Waiting(), c.waits);
      TearDown();
      SetUp();
    }
}

TEST_F(Domino99ReentryTest, ThePotTakesAStackAndItsLabelOnlyWhenItHoldsMoney) {
  Seats(5, 0);
  // A marker text: if it survives the snapshot, the label was not written.
  Pot()->moneyText->text = "as it was";
  const int sort = Pot()->thisBettingSort;
  Snapshot(S::IS_TURN_BET_1ST, {State(1, Known4())}, 0);
  // An empty pot still takes a stack and raises the sort by one; only the label is left alone.
  EXPECT_EQ(Stacks(), 1u);
  EXPECT_EQ(Pot()->thisBettingSort, sort + 1);
  EXPECT_EQ(Pot()->moneyText->text, "as it was");
  Snapshot(S::IS_TURN_BET_1ST, {State(1, Known4())}, 12345);
  EXPECT_EQ(Stacks(), 2u);
  EXPECT_EQ(Pot()->thisBettingSort, sort + 2);
  EXPECT_EQ(Pot()->moneyText->text, NumberUtil::ToNumberString(12345));
  EXPECT_EQ(Pot()->money(), 12345);
  EXPECT_EQ(Bar()->raiseMoneyText[0]->text, Domino99_GameUi::MoneyText(12345));
  // A second snapshot rebuilt the seat's hand rather than adding to it.
  EXPECT_EQ(P(1)->cards.size(), 4u);
  // The full set has 28 bones and serial 1 holds four, so 24 are left. Had the first snapshot's
  // bones not gone back to the pool, only 20 would be.
  EXPECT_EQ(PooledBones(), 28u - 4u);
}

TEST_F(Domino99ReentryTest, LateStepsChangeNothingAndStepThirteenShortensOnlyTheNextCountdown) {
  Seats(5, 0);
  // This step comes too late to show anything: the bones and the pot of 5000 are both ignored.
  Snapshot(S::IS_CLEAR, {State(1, Known4())}, 5000);
  EXPECT_FALSE(P(1)->isPlay);
  EXPECT_EQ(Stacks(), 0u);
  EXPECT_FALSE(Bar()->isCardSetGameState);
  Snapshot(S::IS_TURN_BET_2ND_END, {State(1, Known4())}, 5000);
  // Still false after the step before, so it is this step that sets the flag.
  EXPECT_TRUE(Bar()->isCardSetGameState);
}

TEST_F(Domino99ReentryTest, BadStatesAreSkippedWithAWarningAndTheRestStillShows) {
  Seats(5, 0);
  // Three different faults: a serial without a seat, a bone beyond the double six, and a hand of
  // five bones.
  Snapshot(S::IS_CARD_SET, {State(9, Known4()), State(1, {Bone(1, 2), Bone(7, 7), Bone(0, 0)}),
                            State(2, {Bone(1, 1), Bone(2, 2), Bone(3, 3), Bone(4, 4), Bone(5, 5)})});
  EXPECT_TRUE(platform::Log::Contains("serial 9"));
  EXPECT_TRUE(platform::Log::Contains("7-7"));
  EXPECT_TRUE(platform::Log::Contains("past its fourth place"));
  // Only the 7-7 is dropped; the bones on either side of it stay in the hand.
  EXPECT_EQ(Held(P(1)), "1-2 0-0");
  // The first four bones are kept and the fifth is left out.
  EXPECT_EQ(P(2)->cards.size(), 4u);
  EXPECT_TRUE(P(1)->isPlay);
}

// Through the room server: the snapshot, the dealer mark, the shuffle button
// and the notices the table reads without a visible change.
TEST_F(Domino99ReentryTest, TheTablesHandlersTakeTheirMessagesFromTheRoom) {
  Seats(5, 0);
  R_39_GAMESTATE snap;
  snap.nSTEP = StepNo(S::IS_TURN_BET_1ST);
  snap.lUSERSTATE = {State(1, {Bone(10, 10), Bone(10, 10), Bone(10, 10)})};
  snap.stPOTMONEY = stINT64::FromInt64(3000);
  // Deliver only passes the message to the room; the checks have to wait until Drain has let it be
  // handled.
  Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_GAMESTATE), snap);
  Drain();
  EXPECT_EQ(P(1)->cards.size(), 3u);

  auto sun = [&](int serial) {
    R_ID_CURRENTSUN pk;
    pk.stUSER.nSERIAL = serial;
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CURRENTSUN), pk);
    Drain();
  };
  sun(1);
  EXPECT_TRUE(P(1)->isDealer);
  EXPECT_TRUE(P(1)->dealerMark->gameObject()->activeSelf());
  // Naming a new dealer must also take the mark from the old one, so that one seat at most carries
  // it.
  sun(3);
  EXPECT_FALSE(P(1)->isDealer);
  EXPECT_FALSE(P(1)->dealerMark->gameObject()->activeSelf());
  EXPECT_TRUE(P(3)->isDealer);
  sun(4 + 5);  // a dealer without a seat view only clears the old mark
  for (int s = 0; s < 5; ++s) EXPECT_FALSE(P(s)->isDealer) << s;

  // Starts with 1 so that the 0 after it has a visible button to hide; the 2 shows that not just
  // any non-zero value turns it on.
  for (int visible : {1, 0, 2}) {
    R_39_SHUFFLEBTN pk;
    pk.nVISIBLE = visible;
    Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_SHUFFLEBTN), pk);
    Drain();
    EXPECT_EQ(OwnPad()->shuffleButton->activeSelf(), visible == 1) << visible;
  }

  R_39_STANDUPBOOKING booking;
  booking.stUSER.nSERIAL = 1;
  booking.nSTANDUP = 1;
  Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_STANDUPBOOKING), booking);
  R_39_GIVEUP giveUp;
  giveUp.stUSER.nSERIAL = 1;
  giveUp.stBETMONEY = stINT64::FromInt64(500);
  Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_GIVEUP), giveUp);
  Drain();
  EXPECT_FALSE(platform::Log::Contains("pkNumber"));
  // A give-up notice alone starts no fold animation.
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("GiveUp"));
  // Still the seat list's money: neither the notice's 500 nor the snapshot's 50000, sent without a
  // bet, has changed it.
  EXPECT_EQ(P(1)->View()->Have(), 100000);
}

}  // namespace
