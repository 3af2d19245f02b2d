// The Domino99 steps one by one: the sweep calls each step's method once and
// nothing for the steps passed over; the blind of seated players only; the
// turn without a seat view; the card-set countdown of a resumed round; the
// payout with one, several and no winners, and its cut-off when the step
// changes; the clean-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/NumberUtil.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Pots.h"
#include "games/domino99/Domino99Reentry.h"
#include "games/domino99/Domino99Step.h"
#include "games/domino99/Domino99Timer.h"
#include "platform/ui/RichText.h"
#include "tests/games/domino99/Domino99HandFixture.h"

namespace {

using namespace Domino99;

class Domino99StepTest : public d99test::Domino99HandTest {
 protected:
  static void Step(GAME_STEP_DOMINO99 step, int ms = 5000, int serial = 0, int startEnd = 0) {
    R_ID_GAMESTEP s;
    s.nSTEP = StepNo(step);
    s.nSTEPTIME = ms;
    s.nSTART_END = startEnd;
    s.stUSER.nSERIAL = serial;
    HandlerOf<GameStepHandler>()->Dispatch(s);
  }
  static Domino99_PotGold* Pot() { return ResourceContainer::Get<Domino99_PotGold>("PotGold"); }
  static Domino99_NumberTimer* CardSetTimer() { return ResourceContainer::Get<Domino99_NumberTimer>("CardSetTimer"); }
  static std::size_t Stacks() { return ResourcePool::GetAll<Domino99_PotGold>().size(); }
  // Frames until the card-set countdown has hidden itself.
  int CountdownFrames() {
    return FramesUntil([] { return !CardSetTimer()->gameObject()->activeSelf(); }, 600);
  }
  // The seated players in pool order, serials 0 to n-1.
  std::vector<Domino99_Player*> SeatAll(int seats, int ante = 1000) {
    Table(seats, ante);
    for (int s = 0; s < seats; ++s) Seat(s);
    return PoolOrder();
  }
  static std::vector<Domino99_Player*> PoolOrder() {
    std::vector<Domino99_Player*> out;
    for (GamePlayer* v : ResourcePool::GetAll<GamePlayer>()) out.push_back(v->gameObject()->GetComponent<Domino99_Player>());
    return out;
  }
  // A stack on the table of 3 chips (three antes).
  static Domino99_PotGold* Stack(platform::Vector3 at) {
    Domino99_PotGold* pile = ResourcePool::Pop<Domino99_PotGold>(std::int64_t{3000});
    pile->transform()->SetPosition(at);
    return pile;
  }
  static std::vector<platform::Vector3> CoinsAt(Domino99_PotGold* pile) {
    std::vector<platform::Vector3> out;
    for (const auto& c : pile->render)
      if (c->gameObject()->activeSelf()) out.push_back(c->transform()->position());
    return out;
  }
};

TEST_F(Domino99StepTest, EachStepRunsItsMethodOnceAndTheStepsPassedOverDoNothing) {
  auto players = SeatAll(5);
  Domino99_GameUi* bar = Bar();
  Step(GAME_STEP_DOMINO99::IS_BLIND_BETTING);
  Step(GAME_STEP_DOMINO99::IS_BLIND_BETTING, 5000, 0, 1);  // the step's end message takes no second blind
  EXPECT_EQ(Stacks(), 5u);
  bar->betMoney = 500;
  for (auto* p : players) p->thisBetMoney = 700;
  // From the blind straight to the end of play: the steps between run nothing.
  Step(GAME_STEP_DOMINO99::IS_GAMEEND);
  EXPECT_EQ(bar->betMoney, 500) << "the end of the first round did not run";
  for (auto* p : players) EXPECT_EQ(p->firstBetMoney, 0);
  EXPECT_FALSE(CardSetTimer()->gameObject()->activeSelf());
  EXPECT_EQ(GameStepHandler::CurrentStep(), StepNo(GAME_STEP_DOMINO99::IS_GAMEEND));
  // A step without a method changes nothing; step 0 neither.
  for (GAME_STEP_DOMINO99 s : {GAME_STEP_DOMINO99::IS_SENDRESULT, GAME_STEP_DOMINO99::IS_STOP_WAIT, GAME_STEP_DOMINO99::IS_STOP})
    Step(s);
  Frames(60);
  EXPECT_EQ(Stacks(), 5u);
  for (auto* p : players) EXPECT_TRUE(p->isPlay);

  // The first round's end keeps each stake for the side money; the second's keeps the bar's bet.
  Step(GAME_STEP_DOMINO99::IS_TURN_BET_1ST_END);
  EXPECT_EQ(bar->betMoney, 0);
  for (auto* p : players) EXPECT_EQ(p->firstBetMoney, 700);
  bar->betMoney = 500;
  Step(GAME_STEP_DOMINO99::IS_TURN_BET_2ND_END);
  EXPECT_EQ(bar->betMoney, 500);
}

TEST_F(Domino99StepTest, OnlySeatedPlayersPayTheBlindAndAShortOnePaysWhatItHas) {
  Table(5, 1000);
  for (int s = 0; s < 5; ++s) Seat(s, s == 1 ? 600 : 5000);
  Domino99_Player* standing = GamePlayer::OfNick("p3")->gameObject()->GetComponent<Domino99_Player>();
  standing->isSit = false;
  standing->isPlay = false;
  Step(GAME_STEP_DOMINO99::IS_BLIND_BETTING);
  for (int s = 0; s < 5; ++s) {
    auto* p = GamePlayer::OfNick("p" + std::to_string(s))->gameObject()->GetComponent<Domino99_Player>();
    EXPECT_EQ(p->isPlay, s != 3) << s;
    EXPECT_EQ(p->View()->Have(), s == 1 ? 0 : s == 3 ? 5000 : 4000) << s;
  }
  EXPECT_EQ(Stacks(), 4u);
  EXPECT_EQ(ResourceContainer::Get<Domino99_SideMoney>("SideGold")->playUserCount, 4);
  EXPECT_EQ(Pot()->thisBettingSort, 24 + 4);
  EXPECT_EQ(Bar()->raiseMoneyText[0]->text, Domino99_GameUi::MoneyText(3600));
  Frames(60);
  EXPECT_EQ(Pot()->moneyText->text, NumberUtil::ToNumberString(3600));
}

TEST_F(Domino99StepTest, ATurnWithoutASeatViewOnlyRunsItsTimerAndSound) {
  Table(5, 1000, 2);
  Seat(0);
  Bar()->isMyTurn = false;
  Step(GAME_STEP_DOMINO99::IS_TURN_BET_1ST, 5000, 2);  // the own turn, but the own seat has no view
  EXPECT_EQ(Plays("GAME_TURN"), 1);
  EXPECT_FALSE(Bar()->isMyTurn);
  Step(GAME_STEP_DOMINO99::IS_TURN_BET_2ND, 5000, 0);
  auto* p0 = GamePlayer::OfNick("p0")->gameObject()->GetComponent<Domino99_Player>();
  EXPECT_TRUE(p0->timer->gameObject()->activeSelf());
  EXPECT_EQ(Plays("GAME_TURN"), 1);
}

TEST_F(Domino99StepTest, OnlyTheResumedRoundsCardSetCountdownIsASecondShorter) {
  SeatAll(5);
  R_39_GAMESTATE snapshot;
  snapshot.nSTEP = StepNo(GAME_STEP_DOMINO99::IS_TURN_BET_2ND_END);
  HandlerOf<Domino99_GameState>()->Handle(snapshot);
  Step(GAME_STEP_DOMINO99::IS_CARD_SET, 3000);
  const int resumed = CountdownFrames();
  Step(GAME_STEP_DOMINO99::IS_CLEAR, 1000);
  Step(GAME_STEP_DOMINO99::IS_CARD_SET, 3000);
  const int next = CountdownFrames();
  EXPECT_NEAR(resumed, 120, 3);
  EXPECT_NEAR(next, 180, 3);
  // The end of play stops a running countdown, on its end message too.
  Step(GAME_STEP_DOMINO99::IS_CARD_SET, 3000);
  Frames(10);
  Step(GAME_STEP_DOMINO99::IS_GAMEEND, 0, 0, 1);
  EXPECT_FALSE(CardSetTimer()->gameObject()->activeSelf());
}

// Three winners: every stack is dealt into three columns and each winner
// gets its own stack in the same columns, in pool order.
TEST_F(Domino99StepTest, SeveralWinnersSplitTheStacksIntoColumnsAndTakeTheirOwn) {
  auto players = SeatAll(5);
  Domino99_PotGold* a = Stack({-10, 5, 100});
  Domino99_PotGold* b = Stack({12, 8, 100});
  Pot()->SetMoneyText(20000);
  // Winners in pool order: rank 1 with 6000, then two of rank 2.
  const int ranks[] = {2, 1, 3, 2, 3};
  const std::int64_t wins[] = {0, 6000, 0, 4000, 3000};
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i]->winType = ranks[i];
    players[i]->resultMoney = wins[i];
    players[i]->resultHaveMoney = 50000 + static_cast<std::int64_t>(i);
  }
  Step(GAME_STEP_DOMINO99::IS_WINNER_ANI, 8000, 1);
  Frames(92);  // 1.53 s: the winners' stacks are out
  std::vector<float> winnerX;
  for (auto* p : players)
    if (p->resultMoney > 0) {
      ASSERT_NE(p->movePotGold.get(), nullptr);
      winnerX.push_back(p->movePotGold->transform()->position().x);
    } else {
      EXPECT_EQ(p->movePotGold.get(), nullptr);
    }
  EXPECT_EQ(winnerX, (std::vector<float>{-20, 0, 20}));
  Frames(18);  // 1.83 s: the split has landed
  for (Domino99_PotGold* pile : {a, b}) {
    const auto coins = CoinsAt(pile);
    ASSERT_EQ(coins.size(), 3u);
    for (std::size_t c = 0; c < 3; ++c) {
      EXPECT_NEAR(coins[c].x, -20.0f + 20.0f * static_cast<float>(c), 0.01f);
      EXPECT_NEAR(coins[c].y, 3.0f, 0.01f);
    }
  }
  // The pot label: the pot less the main share and the ante, then 0.
  FramesUntil([] { return Pot()->moneyText->text == NumberUtil::ToNumberString(20000 - 6000 - 1000); }, 200);
  EXPECT_EQ(Pot()->moneyText->text, NumberUtil::ToNumberString(13000));
  Frames(90);
  EXPECT_EQ(Pot()->moneyText->text, "0");
  // The second-rank winners show their win; the main winner does not.
  Frames(60);  // about 5.3 s
  EXPECT_TRUE(players[3]->winGold->gameObject()->activeSelf());
  EXPECT_EQ(players[3]->winGold->text, "+" + NumberUtil::ToStringWithKMB(4000, false, 3, true, false));
  Frames(240);
  for (auto* p : players) {
    EXPECT_EQ(p->View()->Have(), p->resultMoney > 0 ? p->resultHaveMoney : 100000);
    EXPECT_FALSE(p->winGold->gameObject()->activeSelf());
  }
  EXPECT_EQ(Stacks(), 0u);
}

// A single winner (here of the second rank, which the main win effect would
// not cover): the stacks fly to it, with no stack or win label of its own.
TEST_F(Domino99StepTest, OneWinnerTakesEveryStackWithoutAStackOrLabelOfItsOwn) {
  auto players = SeatAll(5);
  Stack({-10, 5, 100});
  Stack({12, 8, 100});
  players[2]->winType = 2;
  players[2]->resultMoney = 6000;
  players[2]->resultHaveMoney = 106000;
  Step(GAME_STEP_DOMINO99::IS_WINNER_ANI, 8000, 1);
  bool labelShown = false;
  for (int f = 0; f < 420; ++f) {
    Frames(1);
    labelShown = labelShown || players[2]->winGold->gameObject()->activeSelf();
  }
  EXPECT_EQ(players[2]->movePotGold.get(), nullptr);
  EXPECT_EQ(players[2]->View()->Have(), 106000);
  EXPECT_EQ(Stacks(), 0u);
  EXPECT_EQ(Pot()->moneyText->text, "0");
  EXPECT_FALSE(labelShown);
}

TEST_F(Domino99StepTest, WithoutWinnersTheCoinsStayAndThePotLabelGoesToZero) {
  SeatAll(5);
  Domino99_PotGold* a = Stack({-10, 5, 100});
  const auto before = CoinsAt(a);
  Pot()->SetMoneyText(9000);
  Frames(30);
  Step(GAME_STEP_DOMINO99::IS_WINNER_ANI, 8000, 1);
  Frames(150);  // 2.5 s
  EXPECT_EQ(Pot()->moneyText->text, NumberUtil::ToNumberString(9000));
  Frames(60);   // past 3.1 s and the label's count
  EXPECT_EQ(Pot()->moneyText->text, "0");
  Frames(200);
  const auto after = CoinsAt(a);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR((after[i] - before[i]).magnitude(), 0.0f, 0.001f);
}

TEST_F(Domino99StepTest, AStepChangeDuringThePayoutStopsEveryCallStillToCome) {
  auto players = SeatAll(5);
  Stack({-10, 5, 100});
  Pot()->SetMoneyText(20000);
  Frames(30);
  for (std::size_t i : {1u, 3u}) {
    players[i]->winType = static_cast<int>(i);
    players[i]->resultMoney = 4000;
    players[i]->resultHaveMoney = 99999;
  }
  Step(GAME_STEP_DOMINO99::IS_WINNER_ANI, 8000, 1);
  Frames(3);
  Step(GAME_STEP_DOMINO99::IS_OTHERS_ANI, 1000);
  Frames(600);
  for (auto* p : players) {
    EXPECT_EQ(p->movePotGold.get(), nullptr);
    EXPECT_EQ(p->View()->Have(), 100000);
    EXPECT_FALSE(p->winGold->gameObject()->activeSelf());
  }
  EXPECT_EQ(Stacks(), 1u);
  EXPECT_EQ(Pot()->moneyText->text, NumberUtil::ToNumberString(20000));
}

TEST_F(Domino99StepTest, TheCleanUpReturnsEveryStackAndBoneAndResetsTheTable) {
  auto players = SeatAll(5);
  Step(GAME_STEP_DOMINO99::IS_BLIND_BETTING);
  for (auto* p : players) p->cards.emplace_back(PopBone(1, 2));
  Bar()->isCardSetGameState = true;
  Frames(60);
  Step(GAME_STEP_DOMINO99::IS_CLEAR, 1000);
  Frames(30);
  EXPECT_EQ(Stacks(), 0u);
  EXPECT_EQ(PooledBones(), 28u);
  EXPECT_EQ(Pot()->thisBettingSort, kClearedBettingSort);
  EXPECT_EQ(Pot()->moneyText->text, "0");
  EXPECT_FALSE(Bar()->isCardSetGameState);
  for (auto* p : players) {
    EXPECT_FALSE(p->isPlay);
    EXPECT_TRUE(p->cards.empty());
  }
  // At the cleared sort, a stack still out (another round's) is left alone.
  Domino99_PotGold* left = Stack({0, 0, 100});
  Step(GAME_STEP_DOMINO99::IS_CLEAR, 1000, 0, 1);
  Frames(30);
  EXPECT_TRUE(left->gameObject()->activeSelf());
}

}  // namespace
