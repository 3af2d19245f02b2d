// One whole round of the dice table against the loopback room peer, with the
// server's times: game start and shuffle, bet start and seconds, bets, the
// close of betting, the dice result with the reveal, the lose and win
// phases, the result money, the history and the stop step.

#include <gtest/gtest.h>

#include "games/animaldice/ADBettingTimeCounter.h"
#include "games/animaldice/ADDish.h"
#include "games/animaldice/ADGameStep.h"
#include "games/animaldice/ADResult.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "tests/games/animaldice/ChipFixture.h"
#include "wire/room/PingMessages.h"

namespace {

using P = eADBetPlace;

class DiceRoundTest : public dicetest::ChipTest {
 protected:
  void GameStep(int step, int ms = 1000) { Send(COMMON_ID_PK::R_ID_GAMESTEP, Step(step, ms)); }
  void Seconds(int n) {
    R_42_SEC pk;
    pk.nSEC = n;
    Send(ANIMALDICE_PK::R_42_SEC, pk);
  }
  // The room server answers the client's pings, so that the long shows do
  // not count as silence.
  void Pong() { Send(COMMON_ID_PK::R_ID_PING, R_ID_PING{}); }
  void Until(const char* action, int frames = 600) {
    Pong();
    FramesUntil([action] { return !Kelvane::ActionPlayer::IsPlaying(action); }, frames);
    ASSERT_FALSE(Kelvane::ActionPlayer::IsPlaying(action)) << action;
  }
  static bool BoardsOn() { return Manager()->GetBetBoard(P::_BET_ANIMAL_GE)->bettingButton->interactable(); }
};

TEST_F(DiceRoundTest, AWholeRoundFromTheShuffleToTheStopStep) {
  Ready();
  ADMyInfoTag::Find()->SetHave(10000);
  Frames(30);

  // The start and the shuffle: the dish closes, betting opens.
  GameStep(1);
  EXPECT_FALSE(Main()->bJoinMiddleOfGame);
  R_42_SHUFFLE shuffle;
  shuffle.nSTEP = 6;
  shuffle.stGAME_IDX = stINT64::FromInt64(501);
  shuffle.nANITIME = 4000;
  Send(ANIMALDICE_PK::R_42_SHUFFLE, shuffle);
  GameStep(6);
  EXPECT_EQ(Manager()->currentGameIndex, 501);
  Until("DishShuffle");
  EXPECT_EQ(Plays("AD_DishShuffle"), 1);
  EXPECT_EQ(ADDishDiceManager::Find()->dishDiceSpine->AnimationState().GetCurrent(0)->animationName(), "close_under");
  GameStep(8);

  // Betting time: the balloon counts, the boards open at 15, the last three ring.
  R_42_BETSTART start;
  start.nSEC = 16;
  start.stGAME_IDX = stINT64::FromInt64(501);
  Send(ANIMALDICE_PK::R_42_BETSTART, start);
  GameStep(9);
  Manager()->SetEnableBettingBoards(false);
  Seconds(16);
  EXPECT_FALSE(BoardsOn());
  Seconds(15);
  EXPECT_TRUE(BoardsOn());
  EXPECT_FLOAT_EQ(ADBettingTimeCounter::Find()->timerText->color.a, 1);

  // A tap sends the request; only the broadcast moves chips and money.
  Manager()->OnChipSelecting(eAD_BUTTONLIST::_BTN_BETTING_3);
  Manager()->OnBetting("_BET_ANIMAL_GE_MUL_12");
  ASSERT_TRUE(WaitRequests(1));
  EXPECT_EQ(BetRequests().back().nBETPOS, 12);
  EXPECT_EQ(BetRequests().back().stGAME_IDX.ToInt64(), 501);
  EXPECT_TRUE(Chips().empty());
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, P::_BET_ANIMAL_GE_MUL, 24, 1000, 9000)}));
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(1, P::_BET_ANIMAL_SAE, 23, 200, 800)}));
  Frames(90);  // the chips land
  EXPECT_EQ(Chips().size(), 2u);
  EXPECT_EQ(ADMyInfoTag::Find()->haveMoney(), 9000);
  for (int n : {3, 2, 1}) Seconds(n);
  EXPECT_EQ(Plays("AD_3SecAlarm"), 3);

  // Betting closes.
  GameStep(15);
  EXPECT_FALSE(BoardsOn());

  // The dice: place 12 wins for the own player at 2x; the dish opens in the
  // variant of 2,000 won against a maximum of 1,000,000: the ordinary one.
  R_42_RESULT_DICE dice;
  dice.stGAME_IDX = stINT64::FromInt64(501);
  dice.nTIME = 6000;
  dice.nOPENTIME = 2500;
  dice.nVIEWTIME = 1000;
  dice.nDICE1 = 1;
  dice.nDICE2 = 2;
  dice.nDICE3 = 5;
  st42_WINTABLE_INFO won;
  won.nTABLEPOS = 12;
  won.nMULTI = 2;
  stUSER_BASE me;
  me.nSERIAL = 0;
  won.lUSER.push_back(me);
  dice.lWINPART.push_back(won);
  Send(ANIMALDICE_PK::R_42_RESULT_DICE, dice);
  Frames(20);
  EXPECT_EQ(ADDishDiceManager::Find()->dishDiceSpine->AnimationState().GetCurrent(0)->animationName(), "open_under");
  Until("ADResultDiceAction");
  EXPECT_EQ(Plays("AD_DishCoverOpen"), 1);
  EXPECT_EQ(Plays("AD_Triumphant1"), 1);
  GameStep(17);

  // The lose phase: the chip on the losing place flies to the dealer and goes.
  R_42_RESULT_LOSE lose;
  lose.nTIME = 2000;
  lose.nMOVETIME = 600;
  st42_TABLE_PART lost;
  lost.nTABLEPOS = static_cast<int>(P::_BET_ANIMAL_SAE);
  lose.lLOSEPART.push_back(lost);
  Send(ANIMALDICE_PK::R_42_RESULT_LOSE, lose);
  Until("ADResultLoseAction");
  Frames(30);
  ASSERT_EQ(Chips().size(), 1u);
  EXPECT_EQ(Tag(Chips()[0]).bettingPlace, P::_BET_ANIMAL_GE_MUL);

  // The win phase: chips paid out of the dealer and flown to the own seat.
  R_42_RESULT_WIN win;
  win.nTIME = 4000;
  win.nMOVETIME = 600;
  st42_WINLOSE winner;
  winner.stUSER.nSERIAL = 0;
  winner.nTABLEPOS = 12;
  winner.stBETMONEY = stINT64::FromInt64(1000);
  winner.stRESULTMONEY = stINT64::FromInt64(2000);
  win.lWINNER.push_back(winner);
  Send(ANIMALDICE_PK::R_42_RESULT_WIN, win);
  Frames(30);
  EXPECT_GT(Chips().size(), 1u);  // the payout came out of the dealer
  Until("ADResultWinAction");
  Pong();
  FramesUntil([this] { return Chips().empty(); }, 300);
  EXPECT_TRUE(Chips().empty());

  // The result money.
  R_42_RESULT result;
  result.nTIME = 2000;
  result.nVIEWTIME = 600;
  st42_WINLOSE mine = winner;
  mine.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(12000);
  result.lWINLOSE.push_back(mine);
  Send(ANIMALDICE_PK::R_42_RESULT, result);
  Frames(2);
  EXPECT_EQ(Plays("AD_Win"), 1);
  Until("ADResultAction");
  Frames(30);
  EXPECT_EQ(ADMyInfoTag::Find()->haveMoney(), 12000);

  // The history took the round with its money.
  const st42_HISTORY& latest = History()->List().front();
  EXPECT_EQ(latest.stGAME_IDX.ToInt64(), 501);
  EXPECT_EQ(latest.nDICE1, 1);
  EXPECT_EQ(latest.nDICE3, 5);
  EXPECT_EQ(latest.stRESULTMONEY.ToInt64(), 2000);

  // The table clears; the stop step has no method.
  Pong();
  GameStep(26);
  GameStep(27);
  EXPECT_TRUE(Manager()->myBettingMoney.empty());
  GameStep(0);
  EXPECT_EQ(ADGameStepHandle::STEP, 27);
  EXPECT_EQ(GameStepHandler::CurrentStep(), 0);
  Frames(60);
  EXPECT_TRUE(Chips().empty());
}

}  // namespace
