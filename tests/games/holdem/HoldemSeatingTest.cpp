// Seating: a spectator sees the chairs in serial order with sit-down buttons
// on the empty ones; sitting down or standing up turns the table so that the
// own chair is at the bottom, with no room message handled during the turn;
// a seat leaving mid-deal, the alone-at-table hint, ignored chair changes
// and the own departure.

#include <gtest/gtest.h>

#include "games/holdem/HoldemBuyIn.h"
#include "table/SocketBlockGuard.h"
#include "tests/games/holdem/HoldemFlowFixture.h"

namespace {

using namespace holdemtest;
using platform::Vector3;

// Feeds room snapshots and chair changes to the table as messages and checks where the seat views
// end up. A view's position follows from its chair serial and the own serial: a spectator has
// serial 14 and sees position equal to serial, while a seated player sees the table turned until
// the own chair is at position 0. The turn runs as the action "Reposition" and holds back room
// messages through _bBlockSocket. Tests that look into the turn use Deliver and step the frames
// themselves.
class HoldemSeatingTest : public HoldemFlowTest {
 protected:
  void SetUp() override {
    HoldemFlowTest::SetUp();
    BuildHoldem(14);
  }
  static Vector3 SeatPoint(int position) { return GameUserPosition::At(position)->userPos->position(); }
  // Checks both the nick and the place on screen, so a view filed under the right position but
  // still sliding fails.
  static void ExpectSeated(int position, const std::string& nick) {
    GamePlayer* view = View(position);
    ASSERT_NE(view, nullptr) << position;
    EXPECT_EQ(view->Nick(), nick) << position;
    EXPECT_NEAR(view->transform()->position().x, SeatPoint(position).x, 1e-2f) << position;
    EXPECT_NEAR(view->transform()->position().y, SeatPoint(position).y, 1e-2f) << position;
  }
  static HoldemMenu* Menu() { return ResourceContainer::Get<HoldemMenu>("HoldemMenu"); }
  static platform::Button* AutoStart() {
    return platform::FindObjectOfType<HoldemAuto>(true)->active->GetComponent<platform::Button>();
  }
};

TEST_F(HoldemSeatingTest, ASpectatorSeesTheChairsInSerialOrderWithSitDownButtons) {
  Send(Room(9, {1, 4, 6}));
  SettleSeats();
  EXPECT_EQ(GameUtils::st_mySerial, 14);
  for (int p = 0; p < 9; ++p) {
    const bool seated = p == 1 || p == 4 || p == 6;
    EXPECT_EQ(SitShown(p), !seated) << p;
    if (seated) ExpectSeated(p, Nick(p));
  }
  EXPECT_FALSE(Menu()->standUp->interactable()) << "standing up is for seated players";
  EXPECT_FALSE(AutoStart()->interactable()) << "so is auto play";
  EXPECT_TRUE(Shown(Panel()->guide)) << "the bet panel shows the spectator guide";
  EXPECT_NEAR(GuideAlpha(), 0, 1e-3f) << "three players are no single play";

  // A sit-down button asks for that chair's buy-in.
  SitButton(2)->SitDown();
  ASSERT_TRUE(WaitRequests(1));
  auto asks = RequestsOf(static_cast<std::int32_t>(HOLDEM_PK::S_38_REQ_BUYIN_INFO));
  ASSERT_EQ(asks.size(), 1u);
  // For a spectator position and chair serial are the same, so button 2 asks for chair 2.
  EXPECT_EQ(Read<S_38_REQ_BUYIN_INFO>(asks[0]).nSIT_NO, 2);

  // A 5-chair room with one player shows the alone-at-table hint.
  Send(Room(5, {2}));
  SettleSeats();
  Frames(40);
  EXPECT_NEAR(GuideAlpha(), 1, 1e-3f);
  EXPECT_EQ(View(1), nullptr) << "the earlier snapshot's seats went back";
  ExpectSeated(2, Nick(2));
  EXPECT_FALSE(Shown(GameUserPosition::At(5)));
  EXPECT_THROW(Holdem_ChairState::SetupPlayer(7), std::invalid_argument);
  Send(Room(7, {2}));
  // The refused snapshot must leave the 5-chair layout of the room before it in force.
  EXPECT_EQ(GameUtils::st_maxPlayer, 5) << "a room of 7 chairs is refused";
}

TEST_F(HoldemSeatingTest, SittingDownAtChairThreeTurnsTheTableWithNoMessageHandledMeanwhile) {
  Send(Room(9, {1, 4, 6}));
  SettleSeats();
  // The chair change and, right behind it, a buy-in for the player at chair 4.
  R_38_BUYIN buyin;
  buyin.stUSER = User(4, Nick(4));
  // The amount serves as a marker: the player at chair 4 has 5000 only after the buy-in has been
  // handled.
  buyin.stBUYIN = stINT64::FromInt64(5000);
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD), SitDown("me", 3));
  Deliver(static_cast<std::int32_t>(HOLDEM_PK::R_38_BUYIN), buyin);
  ASSERT_LT(FramesUntil([] { return Kelvane::ActionPlayer::IsPlaying("Reposition"); }, 60), 60);
  EXPECT_EQ(GameUtils::st_mySerial, 3);
  int turning = 0;
  // The limit of 200 frames keeps a turn that never ends from hanging the test; the count check
  // below then fails.
  while (Kelvane::ActionPlayer::IsPlaying("Reposition") && turning < 200) {
    EXPECT_TRUE(PacketManager::Instance()->_bBlockSocket);
    // Looked up by nick in each frame, because the view's position changes with the turn.
    GamePlayer* four = GamePlayer::OfNick(Nick(4));
    ASSERT_NE(four, nullptr);
    EXPECT_NE(four->Have(), 5000) << "a room message was handled during the turn, frame " << turning;
    Frames(1);
    ++turning;
  }
  // One second is about 60 frames; 55 to 70 leaves room for the frames at its start and end.
  EXPECT_GE(turning, 55) << "the seats move over one second";
  EXPECT_LE(turning, 70);
  Drain();
  SettleSeats();
  EXPECT_FALSE(PacketManager::Instance()->_bBlockSocket);
  EXPECT_EQ(GamePlayer::OfNick(Nick(4))->Have(), 5000) << "handled once the turn is over";
  // Every view turned by three positions; the own chair is at the bottom.
  ExpectSeated(7, Nick(1));
  // The new position is the serial minus the own serial 3, wrapped at nine: chair 4 goes to 1,
  // chair 6 to 3, and chair 1 to 7 because 1 - 3 + 9 = 7.
  ExpectSeated(1, Nick(4));
  ExpectSeated(3, Nick(6));
  ExpectSeated(0, "me");
  // Six chairs besides the own one and the three others' are not all taken, but a seated player
  // gets no sit-down button on the empty ones either.
  for (int p = 0; p < 9; ++p) EXPECT_FALSE(SitShown(p)) << p;
  EXPECT_TRUE(Menu()->standUp->interactable());
  EXPECT_TRUE(AutoStart()->interactable());
}

TEST_F(HoldemSeatingTest, SeatZeroNeverTurnsTheTable) {
  Send(Room(9, {4}));
  SettleSeats();
  struct Case {
    R_ID_CHAIRMOD change;
    int mySerial;
  };
  // The order matters: the second case stands up from the chair taken in the first. With own
  // serial 0 the shift is zero, so chair 4 stays at position 4 throughout.
  const Case cases[] = {{SitDown("me", 0), 0}, {StandUp("me", 0), 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mySerial);
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD), c.change);
    ASSERT_LT(FramesUntil([] { return Kelvane::ActionPlayer::IsPlaying("Reposition"); }, 60), 60);
    const int paused = FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Reposition"); }, 200);
    EXPECT_GE(paused, 55) << "a one-second pause";
    EXPECT_LE(paused, 70);
    EXPECT_FALSE(PacketManager::Instance()->_bBlockSocket) << "nothing moves, so nothing is held";
    SettleSeats();
    EXPECT_EQ(GameUtils::st_mySerial, c.mySerial);
    ExpectSeated(4, Nick(4));
  }
  EXPECT_EQ(View(0), nullptr) << "the own view left with the stand-up";
  EXPECT_TRUE(SitShown(0));
}

TEST_F(HoldemSeatingTest, StandingUpTurnsTheTableBackAndDropsTheOwnCards) {
  Send(Room(9, {1, 4}));
  Send(SitDown("me", 3));
  SettleSeats();
  ExpectSeated(1, Nick(4));
  HoldemCard* own = ResourcePool::Pop<HoldemCard>(Card(2, 3));
  own->roomIdx = 0;
  // The own seat is at position 0 whatever its serial, so the card goes to that anchor and not to
  // anchor 3.
  Anchor(0)->currentCard.emplace_back(own);
  Send(StandUp("me", 3));
  SettleSeats();
  EXPECT_EQ(GameUtils::st_mySerial, 14);
  // The turn is undone: chair 1 comes back from position 7 and chair 4 from position 1.
  ExpectSeated(1, Nick(1));
  ExpectSeated(4, Nick(4));
  EXPECT_FALSE(Shown(own)) << "the own cards go with the own seat";
  EXPECT_FALSE(Menu()->standUp->interactable());
  for (int p : {0, 2, 3, 5, 6, 7, 8}) EXPECT_TRUE(SitShown(p)) << p;
}

TEST_F(HoldemSeatingTest, ARotationCutShortStillReleasesTheDispatcher) {
  Send(Room(9, {1, 4}));
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD), SitDown("me", 3));
  ASSERT_LT(FramesUntil([] { return Kelvane::ActionPlayer::IsPlaying("Reposition"); }, 60), 60);
  Frames(5);
  // The block must be in force before the action is cut off, otherwise the last check would pass
  // without proving a release.
  ASSERT_TRUE(PacketManager::Instance()->_bBlockSocket);
  // Ends the action long before its second is over, so the release cannot depend on the turn
  // reaching its end. A block left behind would hold back every later room message.
  Kelvane::ActionPlayer::AllClear();
  Frames(3);
  EXPECT_FALSE(PacketManager::Instance()->_bBlockSocket);
}

TEST_F(HoldemSeatingTest, APlayerLeavingMidDealLosesBothCardsOnceTheSecondArrives) {
  Send(Room(9, {1, 4}));
  SettleSeats();
  EXPECT_NEAR(GuideAlpha(), 0, 1e-3f);
  HoldemPos* place = Anchor(4);
  HoldemCard* first = ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
  first->roomIdx = 4;
  // One card only, as after the first of the deal's two passes.
  place->currentCard.emplace_back(first);
  Send(StandUp(Nick(4), 4));
  SettleSeats();
  EXPECT_EQ(View(4), nullptr);
  EXPECT_TRUE(Shown(first)) << "the deal is between its two passes";
  HoldemCard* second = ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
  second->roomIdx = 4;
  // No message follows this card: the table itself has to notice that the pair is complete and the
  // seat empty, and return both cards.
  place->currentCard.emplace_back(second);
  Frames(30);
  EXPECT_FALSE(Shown(first));
  EXPECT_FALSE(Shown(second));
  EXPECT_TRUE(place->currentCard.empty());
  EXPECT_TRUE(SitShown(4)) << "a spectator sees the freed chair";
  EXPECT_NEAR(GuideAlpha(), 1, 1e-3f) << "one of two players left";
}

TEST_F(HoldemSeatingTest, ChangesThatNameNoSeatOrMoveBetweenChairsAreIgnored) {
  Send(Room(9, {2, 6}));
  SettleSeats();
  R_ID_CHAIRMOD move = StandUp(Nick(2), 2, 4);
  // Both ends of the change now name a chair, 2 and 4, so it is neither sitting down nor standing
  // up.
  move.stTO = Chair(4, Nick(2), kPlaying);
  Send(move);
  // Chair 12 lies outside the nine positions.
  R_ID_CHAIRMOD stray = SitDown("x", 12);
  Send(stray);
  SettleSeats();
  ExpectSeated(2, Nick(2));
  ExpectSeated(6, Nick(6));
  EXPECT_EQ(View(4), nullptr);
  // Counting the pool also catches a view that was created for an ignored change but placed at no
  // position.
  EXPECT_EQ(ResourcePool::GetAll<GamePlayer>().size(), 2u);
}

TEST_F(HoldemSeatingTest, TheOwnDepartureLeadsBackToTheLobby) {
  Send(Room(9, {2}));
  Send(SitDown("me", 5));
  SettleSeats();
  R_ID_OTHERPLAYERLEFT other;
  other.stOUT = User(2, Nick(2));
  Send(other);
  SettleSeats();
  // With own serial 5, chair 2 was seen at position 6, since 2 - 5 + 9 = 6.
  EXPECT_EQ(View(6), nullptr) << "the leaving seat slid out and went back";
  EXPECT_TRUE(loads.empty());
  R_ID_OTHERPLAYERLEFT mine;
  mine.stOUT = User(5, "me");
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_OTHERPLAYERLEFT), mine);
  // The wait may run out without a load, so its result is left to the assertion that follows.
  FramesUntil([this] { return !loads.empty(); }, 120);
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads.back(), "Lobby");
}

}  // namespace
