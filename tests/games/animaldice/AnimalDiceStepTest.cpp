// The dice table's steps, the betting-time balloon driven by the bet start
// and seconds messages, the re-entry rebuild of the board and the fourth
// background pause, against the loopback room peer.

#include <gtest/gtest.h>

#include "games/animaldice/ADBettingTimeCounter.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/ADGameStep.h"
#include "games/animaldice/ADResult.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "table/GamePlayer.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace {

// Sends room messages to a dice table with four seated players and checks what the step handler,
// the betting manager, the balloon and the re-entry action make of them. The helpers fill and send
// the packets, Frames lets time pass, and the tests read the result back from the table's objects.
// A seconds message reaches several of these at once: it sets the balloon's number, can switch the
// betting boards on and settles the table after repeated pauses.
class DiceStepTest : public dicetest::AnimalDiceTest {
 protected:
  void SetUp() override {
    AnimalDiceTest::SetUp();
    // The count is static and would carry over from an earlier test in the same process, so it is
    // zeroed before the table is built.
    AnimalDiceStep::clearCount = 0;
    BuildDice(0);
    cGlobalInfos::_g_pacIntoRoomOK_ID->stMAX_BETMONEY = stINT64::FromInt64(1000000);
    Seat(Chairs(4, 0));
  }
  void GameStep(int step) { Send(COMMON_ID_PK::R_ID_GAMESTEP, Step(step, 1000)); }
  void Seconds(int n) {
    R_42_SEC pk;
    pk.nSEC = n;
    Send(ANIMALDICE_PK::R_42_SEC, pk);
  }
  // Gives button indexes 22 to 26 the values 100 to 5000, so index 23 is worth 200. A table has no
  // chip values until this is sent, which the re-entry tests rely on.
  void ChipValues() {
    R_42_BETBTN pk;
    const std::int64_t values[] = {100, 200, 1000, 2000, 5000};
    for (int i = 0; i < 5; ++i) {
      stBUTTONSET b;
      b.nINDEX = 22 + i;
      b.nSTATE = 1;
      b.stMONEY = stINT64::FromInt64(values[i]);
      pk.lBTNS.push_back(b);
    }
    Send(ANIMALDICE_PK::R_42_BETBTN, pk);
  }
  static ADChipBettingManager* Betting() { return ADChipBettingManager::Find(); }
  static ADBettingTimeCounter* Counter() { return ADBettingTimeCounter::Find(); }
  // Reads one place for the whole table. A missing board or button also counts as off, so a test
  // that expects false should first have seen true.
  static bool BoardsOn() {
    ADBettingBoardTag* board = Betting()->GetBetBoard(eADBetPlace::_BET_ANIMAL_GE);
    return board && board->bettingButton && board->bettingButton->interactable();
  }
  // Counts the chip entities in the world itself, not the money the betting manager has noted.
  static std::size_t ChipCount() {
    return platform::World::DefaultGameObjectInjectionWorld()->EntityManager().Query<ADChipTag>().size();
  }
};

TEST_F(DiceStepTest, EachStepMethodSetsTheStepAndAStepWithoutOneKeepsIt) {
  struct Case {
    int step;
    int STEP;  // ADGameStepHandle::STEP after it
  };
  // The order of the rows matters, because a step without a method leaves STEP where the row
  // before put it: 7 keeps the 6, 10 keeps the 9 and 34 keeps the 33.
  const Case cases[] = {{1, 1},   {6, 6},   {7, 6},   {8, 8},   {9, 9},   {10, 9},  {12, 12}, {13, 13},
                        {15, 15}, {16, 15}, {17, 17}, {26, 26}, {27, 27}, {33, 33}, {34, 33}, {35, 35}};
  // 37 is the value STEP holds before the first step message arrives.
  EXPECT_EQ(ADGameStepHandle::STEP, 37);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    GameStep(c.step);
    // The current step follows the message even where STEP stays behind.
    EXPECT_EQ(GameStepHandler::CurrentStep(), c.step);
    EXPECT_EQ(ADGameStepHandle::STEP, c.STEP);
  }
}

TEST_F(DiceStepTest, TheStepsSwitchTheRoundsFlagsBoardsAndBalloon) {
  ASSERT_NE(Betting(), nullptr);
  ASSERT_TRUE(Main()->bJoinMiddleOfGame);
  GameStep(1);
  EXPECT_FALSE(Main()->bJoinMiddleOfGame);
  EXPECT_TRUE(Betting()->bDestroyChipImmediately);
  // At 60 frames a second the 0.6 s take 36 frames, so 40 leave a small margin.
  Frames(40);  // 0.6 s later it is off again
  EXPECT_FALSE(Betting()->bDestroyChipImmediately);

  Betting()->bDestroyingAllChipEntitiesWithAlpha = true;
  GameStep(9);
  EXPECT_FALSE(Betting()->bDestroyingAllChipEntitiesWithAlpha);

  // This 15 is a second of betting time and the one below is a step. The second switches the
  // boards on so that the step has something to switch off.
  Seconds(15);
  ASSERT_TRUE(BoardsOn());
  Betting()->bIsBettingTime = true;
  GameStep(15);
  EXPECT_FALSE(BoardsOn());
  EXPECT_FALSE(Betting()->bIsBettingTime);
  EXPECT_TRUE(Betting()->bIsBettingRoutineOff);

  ASSERT_FLOAT_EQ(Counter()->timerText->color.a, 1);
  GameStep(17);
  Frames(35);  // 0.5 s fade
  EXPECT_FLOAT_EQ(Counter()->timerText->color.a, 0);
  EXPECT_FLOAT_EQ(Counter()->timerSprite->color.a, 0);
}

TEST_F(DiceStepTest, SecondsSwitchTheBoardsOnOncePerRoundAndRingTheLastThree) {
  struct Case {
    int n;
    bool boardsOn;  // after the message, boards off before it
    int alarms;     // total so far
  };
  // One round: 16 leaves the boards off; 15 switches them on; once switched
  // on, a later second does not switch them again.
  const Case cases[] = {{16, false, 0}, {15, true, 0}, {4, true, 0}, {3, true, 1},
                        {2, true, 2},   {1, true, 3},  {0, true, 3}, {-1, true, 3}};
  Betting()->SetEnableBettingBoards(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    Seconds(c.n);
    EXPECT_EQ(BoardsOn(), c.boardsOn);
    // The alarm rings at 3, 2 and 1 but not at 0 or -1, so the total stops at three.
    EXPECT_EQ(Plays("AD_3SecAlarm"), c.alarms);
    EXPECT_EQ(Counter()->GetNumber(), c.n);
    if (c.n == 15) Betting()->SetEnableBettingBoards(true);
  }
  // Switched off by hand, a second message this round leaves them off.
  Betting()->SetEnableBettingBoards(false);
  Seconds(12);
  EXPECT_FALSE(BoardsOn());
}

TEST_F(DiceStepTest, TheBalloonKeepsItsCountOnAnEqualSecondAndTurnsRedFromThree) {
  Seconds(5);
  Frames(30);  // half a second of the local count
  ASSERT_EQ(Counter()->GetNumber(), 5);
  const float left = Counter()->count();
  ASSERT_LT(left, 0.6f);
  Frames(31);  // the local count steps down to 4
  ASSERT_EQ(Counter()->GetNumber(), 4);
  Frames(6);
  // The count falls within each second, and a restart would lift it again. Taken a few frames into
  // the 4, this value lets the next check tell a running count from a restarted one.
  const float running = Counter()->count();
  Seconds(4);
  EXPECT_LT(Counter()->count(), running);  // not restarted
  EXPECT_EQ(Counter()->timerText->text, "4");
  const platform::Color white = Counter()->timerText->color;
  EXPECT_EQ(white.r, 1);
  EXPECT_EQ(white.g, 1);

  Seconds(3);
  EXPECT_EQ(Counter()->timerText->text, "3");
  EXPECT_EQ(Counter()->timerText->color.g, 0);
  // Half a second in, the balloon is caught midway, already larger and partly faded, so the scale
  // is checked against a range and not one value.
  Frames(30);
  const float grown = Counter()->timerSprite->transform()->localScale().x;
  EXPECT_GT(grown, 1.05f);
  EXPECT_LT(grown, 1.2f);
  EXPECT_LT(Counter()->timerSprite->color.a, 1);
}

TEST_F(DiceStepTest, ABetStartAfterTheFadeSetsTheNumberAndTheNextSecondTurnsTheBalloonOn) {
  Seconds(10);
  GameStep(17);
  Frames(160);  // fade and the 2.5 s reset
  ASSERT_FLOAT_EQ(Counter()->timerText->color.a, 0);
  R_42_BETSTART start;
  start.nSEC = 20;
  Send(ANIMALDICE_PK::R_42_BETSTART, start);
  Frames(2);
  EXPECT_EQ(Counter()->GetNumber(), 20);
  EXPECT_EQ(Counter()->timerText->text, "20");
  // Half alpha is set by hand so that the full alpha below can come only from the next second, not
  // from what the reset or the bet start left.
  Counter()->timerText->SetAlpha(0.5f);
  Seconds(19);
  EXPECT_FLOAT_EQ(Counter()->timerText->color.a, 1);
  EXPECT_FLOAT_EQ(Counter()->timerSprite->color.a, 1);
}

// A snapshot of round 41 with bets on one place. The second player has no seat view, which must be
// logged without stopping the rebuild.
R_42_GAMESTATE TableState() {
  R_42_GAMESTATE pk;
  pk.stGAME_IDX = stINT64::FromInt64(41);
  st42_STATE_PLAYER p;
  p.stUSER.nSERIAL = 2;
  pk.lUSERSTATE.push_back(p);
  p.stUSER.nSERIAL = 9;  // no seat view
  pk.lUSERSTATE.push_back(p);
  st42_TABLE_PART part;
  part.nTABLEPOS = 10;
  // The own 200 is part of the 1600 and adds no fifth chip, so the rebuild places four.
  part.stTOTALBETMONEY = stINT64::FromInt64(1600);  // 1000 + 3 x 200
  part.stMYBETMONEY = stINT64::FromInt64(200);
  pk.lPART.push_back(part);
  return pk;
}

TEST_F(DiceStepTest, AReEntryBeforeTheChipValuesPlacesItsChipsOnTheFirstFrameAfterThem) {
  platform::Log::Clear();
  Send(ANIMALDICE_PK::R_42_GAMESTATE, TableState());
  // Without chip values the action keeps waiting and places no chips, while the round number and
  // the seats are already applied.
  Frames(20);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("ADGameStateAction"));
  EXPECT_EQ(ChipCount(), 0u);
  EXPECT_EQ(Betting()->currentGameIndex, 41);
  EXPECT_FALSE(Seat(2)->lbNickname->gameObject()->activeSelf());
  EXPECT_TRUE(platform::Log::Contains("names serial 9, which no seat view shows"));

  ChipValues();  // the frame that read them ran the action's check once more
  EXPECT_EQ(ChipCount(), 4u);
  EXPECT_EQ(Betting()->myBettingMoney[eADBetPlace::_BET_ANIMAL_GE], 200);
  Frames(3);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("ADGameStateAction"));
}

TEST_F(DiceStepTest, AReEntryWaitingForChipValuesEndsWhenTheTableClears) {
  Send(ANIMALDICE_PK::R_42_GAMESTATE, TableState());
  Frames(5);
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("ADGameStateAction"));
  // Step 27 ends the waiting action, so the values sent afterwards find no bets left to place.
  GameStep(27);
  Frames(3);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("ADGameStateAction"));
  // Values of a later round place nothing of the cleared one.
  ChipValues();
  Frames(3);
  EXPECT_EQ(ChipCount(), 0u);
  // Looks the place up with count, since the index operator would add the missing entry.
  EXPECT_EQ(Betting()->myBettingMoney.count(eADBetPlace::_BET_ANIMAL_GE), 0u);
}

TEST_F(DiceStepTest, TheFourthPauseSetsMarksHighlightsAndPhotosStraightAtTheNextSecond) {
  for (int pause = 1; pause <= 4; ++pause) {
    SCOPED_TRACE(pause);
    platform::Engine::SetApplicationPause(true);
    Frames(1);
    platform::Engine::SetApplicationPause(false);
    Frames(1);
    const auto mark = ResourcePool::Pop<ADSpineMultiplierEffectItem>(
        EffectData(platform::SkeletonDataAsset::Load("ADMultiplier"), "x2", 6, "ADMultiplier"));
    mark->PlaySpineStaying();
    Betting()->GetBetBoard(eADBetPlace::_BET_ANIMAL_GE)->AlphaSetHighlightObject(0.48f);
    Seat(1)->userPhoto->SetAlpha(0.3f);
    Seconds(10);
    Frames(35);  // the highlights fade out over 0.5 s
    const bool fourth = pause == 4;
    // The count runs 1, 2, 3 and is back at 0 after the fourth pause, when the second also removes
    // the mark, clears the highlight and restores the photo.
    EXPECT_EQ(Main()->pausedTime, fourth ? 0 : pause);
    EXPECT_EQ(mark->gameObject()->activeSelf(), !fourth);
    EXPECT_EQ(Betting()->GetBetBoard(eADBetPlace::_BET_ANIMAL_GE)->highlightBettingBoard->color.a,
              fourth ? 0.0f : 0.48f);
    EXPECT_FLOAT_EQ(Seat(1)->userPhoto->color.a, fourth ? 1.0f : 0.3f);
    // On the fourth pass the mark has already been switched off, so only the first three hand it
    // back.
    if (!fourth) mark->Back();
  }
}

TEST_F(DiceStepTest, TheRoundStartAndErrorMessagesAreReadAndChangeNothing) {
  R_42_GAMESTART start;
  start.nSTEP = 1;
  Send(ANIMALDICE_PK::R_42_GAMESTART, start);
  R_42_ERROR error;
  error.nERROR_TYPE = 11;
  error.szMSG = "max";
  Send(ANIMALDICE_PK::R_42_ERROR, error);
  Frames(2);
  EXPECT_EQ(ADGameStepHandle::STEP, 37);
  EXPECT_TRUE(loads.empty());
  // The checks above would also hold for messages nobody read. The absent log line shows that both
  // found a handler.
  EXPECT_FALSE(platform::Log::Contains("no handler"));
}

}  // namespace
