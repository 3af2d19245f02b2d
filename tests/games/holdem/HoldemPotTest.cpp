// The money on the table: bet markers flying to the bet places, the sweep
// into the pot, and the payouts to winners and back to the seats.

#include <gtest/gtest.h>

#include <cmath>

#include "games/holdem/HoldemMenu.h"
#include "platform/engine/Log.h"
#include "table/TableSupport.h"
#include "tests/games/holdem/HoldemTableFixture.h"

namespace {

using namespace holdemtest;
using platform::Vector3;

// Follows the money through a hand on a nine-chair table, using the HoldemBetItem markers in the
// resource pool as the visible state. Money()->Bet flies a marker to a seat's bet place,
// MoveToDealer merges the seat markers into a single pot marker, and MoveToWinner or MoveToSelf
// pays out from an R_38_RESULTINFO. Animations advance only as frames are run, so the tests run a
// few frames to look at a flight under way and SettleMain to see its outcome. A second fixture at
// the end uses a five-chair table to check seats that do not exist.
class HoldemPotTest : public HoldemTableTest {
 protected:
  void SetUp() override {
    HoldemTableTest::SetUp();
    BuildHoldem(0, 100);
    // The own player has serial 0, so a chair's serial and its screen position are the same number
    // throughout these tests.
    Seat(Chairs(9, 0));
    Holdem_ChairState::SetupPlayer(9);
  }
  // Compares x and y only; a difference in depth does not fail a test.
  static void ExpectAt(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
  }
  static std::vector<HoldemBetItem*> Markers() { return ResourcePool::GetAll<HoldemBetItem>(); }
  static Vector3 Pot() { return table::RegisteredObject("NPCBet")->transform()->position(); }
  // A bet played as the table's betting action does.
  void BetAndLand(int position, EGameButton kind, std::int64_t amount, std::int64_t total) {
    // The amount is what this action adds and the total is the seat's sum for the round. Twenty
    // frames are enough for the 0.1 s flight to land.
    Money()->Bet(position, kind, amount, total, TimeContainer(0.1f));
    Frames(20);
  }
  // In these tests winlose 2 marks a winner, 3 a loser and 1 money handed back. The paid sum fills
  // both the result and the gap money, while have is the balance the seat shows afterwards.
  static st38_RESULTDATA Result(int serial, const std::string& nick, int winlose, std::int64_t paid,
                                std::int64_t have = 5000) {
    st38_RESULTDATA r;
    r.stUSER.nSERIAL = serial;
    r.stUSER.szID = nick;
    r.nWINLOSE = winlose;
    r.stRESULTMONEY = stINT64::FromInt64(paid);
    r.stMONEY = stINT64::FromInt64(have);
    r.stGAP_MONEY = stINT64::FromInt64(paid);
    return r;
  }
};

TEST(HoldemBetSoundTest, TheBetSoundGoesBySizeAgainstTheMinimumStake) {
  // With a minimum stake of 100 the steps lie at ten and twenty times the stake: 1000 is the first
  // middle bet and 2000 the first large one. A bet of 0 gives an empty name, meaning no sound.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, ""}, {1, "GS_SMALLBET"}, {900, "GS_SMALLBET"}, {1000, "GS_MIDDLEBET"}, {1999, "GS_MIDDLEBET"},
      {2000, "GS_LARGEBET"}, {50000, "GS_LARGEBET"}};
  for (const auto& [amount, sound] : cases) EXPECT_EQ(HoldemBettingManager::BetSound(amount, 100), sound) << amount;
}

// The dealer tip button is on screen.
bool TipShown() {
  HoldemTip* tip = platform::FindObjectOfType<HoldemTip>(true);
  // A missing tip object or button counts as not shown, so a caller expecting false needs no check
  // of its own.
  return tip && tip->tip && tip->tip->activeInHierarchy();
}

TEST_F(HoldemPotTest, ABetFliesFromTheMoneyToTheBetPlaceAndARaiseReplacesTheMarker) {
  // No frame runs between this call and the checks on the start position and the sound, so they
  // see the marker before it has flown.
  Money()->Bet(3, EGameButton::_BTN_CALL, 500, 500, TimeContainer(0.1f));
  ASSERT_EQ(Markers().size(), 1u);
  HoldemBetItem* first = Markers()[0];
  EXPECT_EQ(first->transform()->parent(), table::RegisteredObject("BettingMove")->transform());
  // It leaves from the seat's money label.
  const auto distance = [](Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); };
  // Being nearer to the label than to the bet place is enough; the exact starting point is left
  // open.
  EXPECT_LT(distance(first->transform()->position(), View(3)->lbHave->transform()->position()),
            distance(first->transform()->position(), Anchor(3)->bet->position()));
  EXPECT_EQ(Plays("GS_SMALLBET"), 1);
  Frames(20);
  ExpectAt(first->transform()->position(), Anchor(3)->bet->position());
  EXPECT_EQ(first->lGold, 500);

  // The seat already has 500 on the table, so a raise of 1500 brings the round's total to 2000.
  // The sound follows the 1500, which is a middle bet, and not the total.
  Money()->Bet(3, EGameButton::_BTN_RAISE_OK, 1500, 2000, TimeContainer(0.1f));
  EXPECT_EQ(Plays("GS_MIDDLEBET"), 1);
  HoldemBetItem* raise = nullptr;
  // While the raise is in the air the old marker is still alive, so the new one is found by
  // excluding the first.
  for (HoldemBetItem* m : Markers())
    if (m != first) raise = m;
  ASSERT_NE(raise, nullptr);
  EXPECT_EQ(raise->gold->text, "1.5K") << "flies showing the raise";
  Frames(20);
  EXPECT_EQ(raise->gold->text, "2.0K") << "lands showing the round's total";
  EXPECT_EQ(raise->lGold, 2000);
  EXPECT_FALSE(Shown(first));
  // The landing takes the old marker out of the pool's live list, leaving one marker for the seat.
  EXPECT_EQ(Markers().size(), 1u);

  // A check costs nothing and plays no sound.
  BetAndLand(4, EGameButton::_BTN_CHECK, 0, 0);
  // The two sounds are those of the call and the raise above.
  EXPECT_EQ(Plays("GS_SMALLBET") + Plays("GS_MIDDLEBET") + Plays("GS_LARGEBET"), 2);
}

TEST_F(HoldemPotTest, TheSweepGathersTheBetsIntoOnePotMarker) {
  BetAndLand(1, EGameButton::_BTN_CALL, 300, 300);
  BetAndLand(2, EGameButton::_BTN_RAISE_OK, 700, 700);
  BetAndLand(5, EGameButton::_BTN_CHECK, 0, 0);
  Money()->MoveToDealer(0.1f);
  SettleMain();
  ASSERT_EQ(Markers().size(), 1u);
  HoldemBetItem* pot = Markers()[0];
  // The pot marker is told from a seat's marker by kPot in roomIdx, where the others carry a seat
  // position.
  EXPECT_EQ(pot->roomIdx, HoldemBetItem::kPot);
  EXPECT_EQ(pot->lGold, 1000);
  ExpectAt(pot->transform()->position(), Pot());

  // A later round adds to it; a round of checks adds nothing.
  BetAndLand(4, EGameButton::_BTN_CALL, 250, 250);
  Money()->MoveToDealer(0.1f);
  SettleMain();
  ASSERT_EQ(Markers().size(), 1u);
  // The sweep must add to the existing marker; a fresh one with the right sum would fail here.
  EXPECT_EQ(Markers()[0], pot);
  EXPECT_EQ(pot->lGold, 1250);
  // The label keeps one decimal, while lGold holds the exact 1250.
  EXPECT_EQ(pot->gold->text, "1.2K");
  BetAndLand(1, EGameButton::_BTN_CHECK, 0, 0);
  BetAndLand(2, EGameButton::_BTN_CHECK, 0, 0);
  Money()->MoveToDealer(0.1f);
  Frames(10);
  // Three would be the pot and both check markers, so at least one check has gone by now.
  EXPECT_LT(Markers().size(), 3u) << "the checks fade out within 0.3 s";
  SettleMain();
  EXPECT_EQ(pot->lGold, 1250);
}

TEST_F(HoldemPotTest, TheSweepsStackHasOneContainerPerMarkerAndTheWait) {
  for (int p = 1; p <= 9 - 1; ++p) BetAndLand(p, EGameButton::_BTN_CALL, 100, 100);
  BetAndLand(0, EGameButton::_BTN_CALL, 100, 100);
  // A pot of 50 exists before the sweep, so the nine bets have something to join: 9 * 100 + 50 =
  // 950.
  ResourcePool::Pop<HoldemBetItem>(BetInfo{HoldemBetItem::kPot, EGameButton::_BTN_NONE, 50});
  // The action is created here instead of through Money(), which keeps a handle for looking into
  // its time stack.
  auto sweep = std::make_shared<HoldemBettingManager::MoveToDealerAction>(0.1f);
  Kelvane::ActionPlayer::Play(sweep);
  // The stack is read while the sweep is running, once it has had a few frames to fill.
  Frames(3);
  EXPECT_EQ(sweep->_timeStack.List().size(), 10u) << "nine flights and the final wait";
  SettleMain();
  ASSERT_EQ(Markers().size(), 1u);
  EXPECT_EQ(Markers()[0]->lGold, 950);
}

TEST_F(HoldemPotTest, WinnersOfOnePotAreFlownTogetherAndThePotMarkerLeavesWhenEmpty) {
  BetAndLand(1, EGameButton::_BTN_CALL, 1000, 1000);
  BetAndLand(2, EGameButton::_BTN_CALL, 1000, 1000);
  Money()->MoveToDealer(0.1f);
  SettleMain();

  auto info = std::make_shared<R_38_RESULTINFO>();
  info->nSTEP = 58;
  // This is what the pot holds after the payout. Zero means the pot marker has to go, and it is
  // already gone three frames into the flights.
  info->stPOTMONEY = stINT64::FromInt64(0);
  info->lRESULT = {Result(1, "p1", 2, 1000, 4000), Result(2, "p2", 2, 1000, 6000), Result(4, "p4", 3, 0)};
  Kelvane::ActionPlayer::Play(std::make_shared<MoveToWinner>(info));
  Frames(3);
  EXPECT_EQ(HoldemBettingManager::PotMarker(), nullptr) << "nothing remains in the pot";
  HoldemBetItem* one = HoldemBettingManager::MarkerAt(1);
  HoldemBetItem* two = HoldemBettingManager::MarkerAt(2);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(HoldemBettingManager::MarkerAt(4), nullptr) << "a loser receives nothing";
  // -1 stands for not yet arrived. Each variable keeps the first frame at the target, and the loop
  // ends early once both are set.
  int arrivedOne = -1, arrivedTwo = -1;
  for (int f = 0; f < 80 && (arrivedOne < 0 || arrivedTwo < 0); ++f) {
    Frames(1);
    const auto near = [](HoldemBetItem* m, Vector3 at) {
      return std::abs(m->transform()->position().x - at.x) < 1e-3f && std::abs(m->transform()->position().y - at.y) < 1e-3f;
    };
    if (arrivedOne < 0 && near(one, Anchor(1)->bet->position())) arrivedOne = f;
    if (arrivedTwo < 0 && near(two, Anchor(2)->bet->position())) arrivedTwo = f;
  }
  EXPECT_GE(arrivedOne, 0);
  // Both flights advance the one container, so they land in the same frame
  // or, by the order the two tweens step in, one frame apart.
  EXPECT_LE(std::abs(arrivedOne - arrivedTwo), 1) << "one shared container";
  SettleMain();
  // The balance comes from the result line's stMONEY, not from adding the payout to what the seat
  // showed.
  EXPECT_EQ(View(1)->Have(), 4000);
  EXPECT_EQ(View(2)->Have(), 6000);
  EXPECT_EQ(Plays("GS_WIN") + Plays("E_LOSE"), 0) << "the own seat was not in the result";
  EXPECT_FALSE(TipShown()) << "the tip button shows only for a pot the player won";
}

TEST_F(HoldemPotTest, TheOwnWinOrLoseSoundPlaysOncePerHand) {
  // The pot is put on the table directly: 3000, of which the first result pays 2000 and leaves
  // 1000.
  ResourcePool::Pop<HoldemBetItem>(BetInfo{HoldemBetItem::kPot, EGameButton::_BTN_NONE, 3000});
  auto first = std::make_shared<R_38_RESULTINFO>();
  first->nSTEP = 58;
  first->stPOTMONEY = stINT64::FromInt64(1000);
  first->lRESULT = {Result(0, "me", 2, 2000)};
  Kelvane::ActionPlayer::Play(std::make_shared<MoveToWinner>(first));
  SettleMain();
  EXPECT_TRUE(TipShown()) << "a pot won offers the dealer's tip";
  ASSERT_NE(HoldemBettingManager::PotMarker(), nullptr);
  EXPECT_EQ(HoldemBettingManager::PotMarker()->gold->text, "1.0K") << "the side pot still to pay";
  auto second = std::make_shared<R_38_RESULTINFO>();
  second->nSTEP = 65;
  // For the second pot the own line is a loss. The win sound has already played in this hand, so
  // the lose sound must stay silent.
  second->lRESULT = {Result(0, "me", 3, 0), Result(3, "p3", 2, 1000)};
  Kelvane::ActionPlayer::Play(std::make_shared<MoveToWinner>(second));
  SettleMain();
  EXPECT_EQ(Plays("GS_WIN"), 1);
  EXPECT_EQ(Plays("E_LOSE"), 0);
  EXPECT_EQ(HoldemBettingManager::PotMarker(), nullptr);
}

TEST_F(HoldemPotTest, MoneyGoesBackToItsOwnersAndASeatWithoutAViewIsSkipped) {
  BetAndLand(1, EGameButton::_BTN_CALL, 400, 400);
  BetAndLand(6, EGameButton::_BTN_CALL, 400, 400);
  // The view goes away before the payout is built, while the seat's bet marker stays on the table.
  View(6)->Back();
  auto info = std::make_shared<R_38_RESULTINFO>();
  info->nSTEP = 70;
  info->lRESULT = {Result(1, "p1", 1, 400), Result(6, "p6", 1, 400), Result(2, "p2", 1, 0)};
  auto back = std::make_shared<MoveToSelf>(info);
  // Seat 2 is dropped because it gets 0. Seat 6 is still listed without a view; it is passed over
  // only when the action plays.
  EXPECT_EQ(back->_idxList, (std::vector<int>{1, 6}));
  EXPECT_EQ(back->_move.Count(), 6);
  Kelvane::ActionPlayer::Play(back);
  SettleMain();
  HoldemBetItem* one = HoldemBettingManager::MarkerAt(1);
  ASSERT_NE(one, nullptr);
  ExpectAt(one->transform()->position(), View(1)->lbHave->transform()->position());
  // Seat 1's marker fades out at the money label, whereas seat 6's keeps its full alpha.
  EXPECT_FLOAT_EQ(one->cg->alpha, 0.0f);
  HoldemBetItem* six = HoldemBettingManager::MarkerAt(6);
  ASSERT_NE(six, nullptr);
  EXPECT_FLOAT_EQ(six->cg->alpha, 1.0f) << "its seat view is gone";
  // One sound covers the whole return, however many seats are paid.
  EXPECT_EQ(Plays("GS_GOLDMOVE"), 1);
}

}  // namespace

namespace {

using namespace holdemtest;

// Adds no setup, so the test can build a table of five chairs instead of nine.
class HoldemPotInputTest : public HoldemTableTest {};

TEST_F(HoldemPotInputTest, SerialsWithoutASeatAndPositionsOffTheTableAreSkippedWithAWarning) {
  BuildHoldem(0, 100);
  Seat(Chairs(5, 0));
  Holdem_ChairState::SetupPlayer(5);
  // Clearing the log first ensures that the warnings found below come from the calls in this test.
  platform::Log::Clear();
  // A refused bet returns a container that converts to false, which is how a caller can tell that
  // nothing was started.
  EXPECT_FALSE(static_cast<bool>(Money()->Bet(12, EGameButton::_BTN_CALL, 100, 100, TimeContainer(0.1f))));
  EXPECT_FALSE(static_cast<bool>(Money()->WinGold(-1, 100, 100, 100, 0, TimeContainer(0.1f))));
  auto info = std::make_shared<R_38_RESULTINFO>();
  st38_RESULTDATA stranger;
  // A serial without a chair turns into position -1, the number the third warning carries.
  stranger.stUSER.nSERIAL = 7;  // no such chair at a 5-chair table
  stranger.nWINLOSE = 2;
  stranger.stRESULTMONEY = stINT64::FromInt64(500);
  info->lRESULT = {stranger};
  Kelvane::ActionPlayer::Play(std::make_shared<MoveToWinner>(info));
  SettleMain();
  // Refused calls must not take a marker from the pool, or it would stay on the table with no seat
  // to own it.
  EXPECT_TRUE(ResourcePool::GetAll<HoldemBetItem>().empty());
  for (const char* what : {"a bet for seat position 12", "a payout for seat position -1", "a result line for seat position -1"})
    EXPECT_TRUE(platform::Log::Contains(what)) << what;
}

}  // namespace
