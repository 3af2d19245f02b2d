// The high-low game against a loopback main peer speaking the real frame: a
// whole round with the popup open and with it closed, the gold arithmetic of
// a bet, and when a dice result is announced.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/CoreHooks.h"
#include "core/NumberUtil.h"
#include "minigames/highlow/HighLowBetWidgets.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniReq.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowMain.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowPad.h"
#include "minigames/highlow/HighLowReq.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "shell/popup/PopupManager.h"
#include "shell/sound/Sound.h"
#include "platform/services/Prefs.h"
#include "tests/dispatch/main/MainFixture.h"
#include "tests/minigames/MiniGameRoundFixture.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

using maintest::BodyOf;
using maintest::ReadRequest;
using platform::GameObject;

// Splits an amount the way the wire does: hi counts units of 100,000,000 and lo is the rest, so
// Money(2, 50'000'123) stands for 250,000,123. The same type also carries round numbers, where
// Money(0, 42) is round 42.
st00_INT64 Money(std::int32_t hi, std::int32_t lo) {
  st00_INT64 m;
  m.nHI = hi;
  m.nLO = lo;
  return m;
}

// Runs the packet handlers, the lobby links and the real popup together, with the peer's messages
// as input. The hooks write short strings into logs, so a test can compare both what was called
// and in which order.
class HighLowRoundTest : public minitest::MiniGameRoundTest {
 protected:
  HighLowRoundTest() : MiniGameRoundTest("51") {}
  // Static state is reset before any object exists, and the links are hooked before the first
  // frames run, so nothing left by an earlier test reaches these logs. The popup has to be
  // registered under "HighLow", the name that IsOpen is asked for later.
  void SetUp() override {
    MainSessionTest::SetUp();
    PopupRegistry::ResetForTests();
    PopupManager::ResetForTests();
    MiniGameHandler::ResetForTests();
    HighLowPacketHandler::ResetForTests();
    HighLowLobbyLinks::ResetForTests();
    HighLowGame::ResetForTests();
    HighLowMainPad::ResetForTests();
    HighLow::HighLowPadLinks::ResetForTests();
    PopupRegistry::Register("HighLow", &HighLow::HighLowMainPad::Build, true);
    // The pad and the lobby both read the same rolling flag, so a test that flips it stops or
    // starts the dice for both at once.
    HighLow::HighLowPadLinks::diceRolling = [this] { return rolling; };
    HighLow::HighLowPadLinks::counterSetNumber = [this](std::int32_t s) { front.push_back("counter " + std::to_string(s)); };
    HighLow::HighLowPadLinks::counterClear = [this] { front.push_back("counter clear"); };
    HighLow::HighLowPadLinks::resultSetResult = [this](std::int32_t s) { front.push_back("result " + std::to_string(s)); };
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    popups = canvas->AddComponent<PopupManager>();
    MakeDispatcher();
    GameObject::Create("MiniGameHandler")->AddComponent<MiniGameHandler>();
    GameObject::Create("HighLowPacketHandler")->AddComponent<HighLowPacketHandler>();
    Connect();
    // The player starts with 1 and 0, which is 100,000,000 gold. Tests that don't set the halves
    // themselves rely on this amount.
    auto info = std::make_shared<R_00_REF_MAINMYINFO01>();
    info->nMYMONEY_H = 1;
    info->nMYMONEY_L = 0;
    cGlobalInfos::_g_pacMainMyInfo = info;
    // The two halves are logged as one joined number, so a negative low half shows up as a correct
    // smaller total.
    LoginHandlerLinks::UpdateTopGold = [this](std::int32_t h, std::int32_t l) { topBar.push_back(wire::MoneyValue(h, l)); };
    HighLowLobbyLinks::buttonSetStart = [this] { lobby.push_back("button start"); };
    HighLowLobbyLinks::buttonSetCounter = [this](std::int32_t s) { lobby.push_back("button counter " + std::to_string(s)); };
    HighLowLobbyLinks::buttonSetResult = [this](const R_00_DS_RESULT_DICE& r) {
      lobby.push_back("button result " + std::to_string(r.nSCORE));
    };
    HighLowLobbyLinks::buttonResultGold = [this](const R_00_DS_RESULT_MONEY& r) {
      lobby.push_back("button gold " + std::to_string(r.nWINLOSE));
    };
    HighLowLobbyLinks::diceExists = [] { return true; };
    HighLowLobbyLinks::diceRolling = [this] { return rolling; };
    // A throw sets rolling, and nothing here clears it again. The announcement therefore stays
    // pending until the test itself says that the dice have settled.
    HighLowLobbyLinks::diceThrow = [this](const R_00_DS_RESULT_DICE&) {
      lobby.push_back("dice throw");
      rolling = true;
    };
    HighLowLobbyLinks::diceIdle = [this] { lobby.push_back("dice idle"); };
    HighLowLobbyLinks::padMusicVolume = [this](float v) { lobby.push_back("music " + std::to_string(v).substr(0, 3)); };
    HighLowGame::onHistoryAdd.Add([this](const R_00_DS_RESULT_DICE& r) { announced.push_back("history " + std::to_string(r.nSCORE)); });
    HighLowGame::onDiceResultEnd.Add([this](const R_00_DS_RESULT_DICE& r) { announced.push_back("end " + std::to_string(r.nSCORE)); });
    Frames(2);
  }
  // The hooks capture this fixture but live in static members that outlast it. They are dropped
  // here, before the base teardown, so that no later call can reach a destroyed fixture.
  void TearDown() override {
    LoginHandlerLinks::UpdateTopGold = nullptr;
    HighLow::HighLowPadLinks::ResetForTests();
    HighLowLobbyLinks::ResetForTests();
    HighLowGame::ResetForTests();
    HighLowMainPad::ResetForTests();
    HighLowPacketHandler::ResetForTests();
    MiniGameHandler::ResetForTests();
    PopupManager::ResetForTests();
    PopupRegistry::ResetForTests();
    MainSessionTest::TearDown();
  }

  // Opens the popup as the lobby button does: the open request, then the game info.
  void OpenPopup(std::int32_t step = 2, std::int32_t sec = 0) {
    // Counted before the opening because a test may open the popup many times; the check below is
    // for one more request, not for one in total.
    const std::size_t lists = Sent(S_00_REQ_DS_BETLIST::kId).size();
    MiniReq::Open("51");
    auto open = Sent(S_00_REQ_OPENMINIGAME::kId);
    // An ASSERT in this helper returns from the helper alone, and the test body carries on. If one
    // fails, main and padView may still be null or belong to an earlier opening.
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(ReadRequest<S_00_REQ_OPENMINIGAME>(open.back()).szGAMECODE, "51");
    R_00_DS_GAMEINFO info;
    info.nSTEP = step;
    info.nSEC = sec;
    // The opening is in round 41 while GameStart announces round 42, so a game start after it
    // counts as a new round for the requests limited to one per round.
    info.stGAME_IDX = Money(0, 41);
    info.stHI.nBETCOUNT = 3;
    info.stLOW.nBETCOUNT = 2;
    info.stHI.stTOTAL = Money(0, 7'000);
    // Of the player's 500 on high, 400 is accepted and 100 is booked. Other tests build on this:
    // betMoney opens at 500, the side at 2, and the high labels at 400 and 100.
    info.stHI.stUSERBET.stTOTAL = Money(0, 400);
    info.stHI.stUSERBET.stBOOKING = Money(0, 100);
    info.stHAVEMONEY = Money(1, 0);
    Peer(info);
    Frames(30);
    ASSERT_TRUE(popups->IsOpen("HighLow"));
    main = platform::FindObjectOfType<HighLow::HighLowMain>(true);
    ASSERT_TRUE(main);
    padView = platform::FindObjectOfType<HighLow::HighLowMainPad>(true);
    ASSERT_TRUE(padView);
    EXPECT_EQ(Sent(S_00_REQ_DS_BETLIST::kId).size(), lists + 1) << "the opening asks for the bet list";
    // These are added after the opening has been handled, so the pad log begins with what follows
    // it. That is why the whole round expects "start 20" first and no "open".
    main->onGameOpen.Add([this](const R_00_DS_GAMEINFO&) { pad.push_back("open"); });
    main->onGameStart.Add([this](const R_00_DS_GAMESTART& g) { pad.push_back("start " + std::to_string(g.nSEC)); });
    main->onCount.Add([this](const R_00_DS_SEC& s) { pad.push_back("sec " + std::to_string(s.nSEC)); });
    main->onBet.Add([this](const R_00_DS_BET& b) { pad.push_back("bet " + std::to_string(b.stBET.stBETMONEY.ToInt64())); });
    main->onOtherBet.Add([this](const R_00_DS_OTHERBET& b) { pad.push_back("other " + std::to_string(b.lBET.size())); });
    main->onBetChange.Add([this](const R_00_DS_BETCHANGE&) { pad.push_back("change"); });
    main->OnBetEnd.Add([this] { pad.push_back("bet end"); });
    main->onResultDice.Add([this](const R_00_DS_RESULT_DICE& r) { pad.push_back("dice " + std::to_string(r.nSCORE)); });
    main->onResultMoney.Add([this](const R_00_DS_RESULT_MONEY& r) { pad.push_back("money " + std::to_string(r.nWINLOSE)); });
    main->onRank.Add([this](const R_00_DS_RANK&) { pad.push_back("rank"); });
    main->OnClear.Add([this] { pad.push_back("clear"); });
  }
  // The three dice add up to the score by construction: 12 gives 6, 4 and 2. A score of 10 or less
  // makes the third die zero or negative, so use this for tests that look at nSCORE and the round,
  // not at the faces.
  static R_00_DS_RESULT_DICE Dice(std::int32_t score) {
    R_00_DS_RESULT_DICE d;
    d.stGAME_IDX = Money(0, 42);
    d.nDICE1 = 6;
    d.nDICE2 = 4;
    d.nDICE3 = score - 10;
    d.nSCORE = score;
    return d;
  }
  // have is the player's total gold after the round, not the amount won. FromInt64 splits it, so
  // 300,000,000 arrives as 3 and 0.
  static R_00_DS_RESULT_MONEY Result(std::int32_t winlose, std::int64_t have) {
    R_00_DS_RESULT_MONEY r;
    r.nWINLOSE = winlose;
    r.stRESULTMONEY = st00_INT64::FromInt64(246);
    r.stHAVEMONEY = st00_INT64::FromInt64(have);
    return r;
  }
  // The game start, with bet money of an earlier round still held.
  void GameStart() {
    // Both values are set to something other than zero first; otherwise a test could not tell that
    // the game start had cleared them.
    HighLowMainPad::betMoney = 900;
    HighLowMainPad::currentBet = 700;
    R_00_DS_GAMESTART g;
    g.stGAME_IDX = Money(0, 42);
    g.nSEC = 20;
    Peer(g);
  }
  // Dice thrown: nothing is announced while they roll, both announcements once they settle.
  void ThrowAndSettle(std::int32_t score) {
    // Needs an empty announced log and the fixture's diceThrow hook, since that hook is what sets
    // rolling when the result arrives. The five frames give a wrong early announcement the time to
    // show itself.
    Peer(Dice(score));
    Frames(5);
    EXPECT_TRUE(announced.empty()) << "announced while the dice roll";
    rolling = false;
    Frames(2);
    EXPECT_EQ(announced, (std::vector<std::string>{"history " + std::to_string(score), "end " + std::to_string(score)}));
  }

  PopupManager* popups = nullptr;
  HighLow::HighLowMain* main = nullptr;
  HighLow::HighLowMainPad* padView = nullptr;
  bool rolling = false;
  // Four separate logs: pad holds the popup's events, lobby the lobby button, dice and music
  // calls, announced the two HighLowGame events, and front the counter and result calls made
  // through the pad links.
  std::vector<std::string> pad, lobby, announced, front;
  std::vector<std::int64_t> topBar;
};

TEST_F(HighLowRoundTest, AWholeRoundWithThePopupOpen) {
  OpenPopup();

  GameStart();
  // The lobby's button and dice are driven by the game start even though the popup is open; later
  // it is just the money result that the button leaves to the popup.
  EXPECT_EQ(lobby, (std::vector<std::string>{"button start", "button counter 20", "dice idle"}));
  EXPECT_EQ(HighLowMainPad::betMoney, 0);
  EXPECT_EQ(HighLowMainPad::currentBet, 0);
  R_00_DS_SEC sec;
  sec.nSEC = 15;
  Peer(sec);
  StepMessage(3);
  EXPECT_EQ(HighLowGame::step, 3);

  // Own bet: the request field by field, then the server's answer takes the halves off the gold.
  HighLowReq::Bet(2, 250'000'123);
  auto bets = Sent(S_00_REQ_DS_BET::kId);
  ASSERT_EQ(bets.size(), 1u);
  const auto bet = ReadRequest<S_00_REQ_DS_BET>(bets[0]);
  EXPECT_EQ(bet.stBET.nBETPOS, 2);
  // 250,000,123 is cut at 100,000,000: the high half is 2 and 50,000,123 remains for the low half.
  EXPECT_EQ(bet.stBET.stBETMONEY.nHI, 2);
  EXPECT_EQ(bet.stBET.stBETMONEY.nLO, 50'000'123);
  EXPECT_EQ(Config::getInt(CONFIGIDX::DICE_LASTBET_CHECK), 0);
  EXPECT_EQ(Config::getString(CONFIGIDX::DICE_LASTBET_GAME), "51");
  // Raised to 500,000,000 so that the bet can be covered. The answer leaves 3 and -50,000,123 in
  // the halves, which join to 249,999,877 on the top bar.
  cGlobalInfos::_g_pacMainMyInfo->nMYMONEY_H = 5;
  R_00_DS_BET answer;
  answer.stBET.nBETPOS = 2;
  answer.stBET.stBETMONEY = Money(2, 50'000'123);
  Peer(answer);
  EXPECT_EQ(topBar, std::vector<std::int64_t>({500'000'000 - 250'000'123}));

  R_00_DS_OTHERBET others;
  others.lBET.resize(3);
  Peer(others);
  Peer(R_00_DS_BETCHANGE{});
  // The steps act as switches: 5 ends the betting, 8 lets the result effects play, and 14 further
  // down clears the pad. Sending the dice before step 8 would leave the effect unplayed.
  StepMessage(5);
  StepMessage(8);
  ThrowAndSettle(11);
  Frames(120);
  EXPECT_NEAR(padView->soundManager->bgmSource->volume, 0.1f, 1e-4) << "the open popup's music dims at the dice result";

  Peer(Result(1, 300'000'000));
  // The result replaces both halves instead of adding to them, so the negative low half left by
  // the bet is gone and exactly 3 and 0 remain.
  EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo->nMYMONEY_H, 3);
  EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo->nMYMONEY_L, 0);
  EXPECT_EQ(topBar.back(), 300'000'000);
  Frames(20);  // the gold label counts over 0.2 s
  ASSERT_EQ(Sent(S_00_REQ_DS_RANK::kId).size(), 1u) << "the money result asks for the ranking";
  EXPECT_EQ(padView->mygold->text, "300,000,000");
  EXPECT_EQ(HighLowGame::myGold, 300'000'000);
  Peer(R_00_DS_RANK{});
  StepMessage(14);

  EXPECT_EQ(pad, (std::vector<std::string>{"start 20", "sec 15", "bet 250000123", "other 3", "change", "bet end",
                                           "dice 11", "money 1", "rank", "clear"}));
  EXPECT_EQ(std::count(lobby.begin(), lobby.end(), "button gold 1"), 0) << "the popup shows the result itself";

  EXPECT_EQ(padView->highAll->text, "0") << "the clear";
  EXPECT_EQ(padView->lbGameNumber->text, "#42");
  // The opening without seconds clears the countdown; later seconds set it.
  EXPECT_EQ(front, (std::vector<std::string>{"counter clear", "counter 20", "counter 15", "result 0", "result 11", "result 0"}));

  // Closing: the game is left on the server.
  padView->OnClose();
  Frames(30);
  EXPECT_FALSE(popups->IsOpen("HighLow"));
  auto close = Sent(S_00_REQ_CLOSEMINIGAME::kId);
  // Closing sends one request with the same game code as the opening.
  ASSERT_EQ(close.size(), 1u);
  EXPECT_EQ(ReadRequest<S_00_REQ_CLOSEMINIGAME>(close[0]).szGAMECODE, "51");
}

// With no popup there is no pad to show anything, so the lobby button gets the score and later the
// gold. The lobby log must match exactly up to the dice result, which also proves that no music
// call was made.
TEST_F(HighLowRoundTest, TheSameRoundWithThePopupClosedDrivesTheLobby) {
  GameStart();
  StepMessage(8);
  ThrowAndSettle(10);
  EXPECT_EQ(lobby, (std::vector<std::string>{"button start", "button counter 20", "dice idle", "dice throw",
                                             "button result 10"}))
      << "no music change without the popup";
  // 99,999,500 is below one high unit, so the high half has to drop from 1 to 0. A handler that
  // updated just the low half would show 199,999,500.
  Peer(Result(2, 99'999'500));
  EXPECT_EQ(lobby.back(), "button gold 2");
  EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo->nMYMONEY_H, 0);
  EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo->nMYMONEY_L, 99'999'500);
  EXPECT_EQ(topBar, std::vector<std::int64_t>({99'999'500}));
  EXPECT_TRUE(pad.empty());
}

// The server's answer is subtracted half by half, and a low half below zero is kept as it is. In
// the first case 1 and 0 less 0 and 500 gives 1 and -500, and 100,000,000 - 500 is still the right
// 99,999,500. Code that reads the low half alone must expect negative values.
TEST_F(HighLowRoundTest, ABetTakesEachGoldHalfWithoutCarry) {
  struct Case {
    std::int32_t hi, lo, betHi, betLo;
    std::int32_t wantHi, wantLo;
    // The joined value that the top bar must show. The last case spends everything, so both halves
    // end at zero.
    std::int64_t shown;
  } cases[] = {
      {1, 0, 0, 500, 1, -500, 99'999'500},
      {3, 10, 1, 20, 2, -10, 199'999'990},
      {0, 1'000, 0, 1'000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    cGlobalInfos::_g_pacMainMyInfo->nMYMONEY_H = c.hi;
    cGlobalInfos::_g_pacMainMyInfo->nMYMONEY_L = c.lo;
    R_00_DS_BET answer;
    answer.stBET.stBETMONEY = Money(c.betHi, c.betLo);
    Peer(answer);
    EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo->nMYMONEY_H, c.wantHi);
    EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo->nMYMONEY_L, c.wantLo);
    EXPECT_EQ(topBar.back(), c.shown);
  }
}

TEST_F(HighLowRoundTest, WhenADiceResultIsAnnounced) {
  // A game start before any result leaves nothing to clear.
  GameStart();
  EXPECT_FALSE(HighLowPacketHandler::lastDiceResult);

  // The dice still: announced at once.
  HighLowLobbyLinks::diceThrow = nullptr;
  // Without the throw hook nothing sets rolling, so both announcements arrive while the message is
  // handled and no frames are needed in between.
  Peer(Dice(12));
  EXPECT_EQ(announced, (std::vector<std::string>{"history 12", "end 12"}));
  ASSERT_TRUE(HighLowPacketHandler::lastDiceResult);
  EXPECT_EQ(HighLowPacketHandler::lastDiceResult->nSCORE, 12);

  // The next round empties the kept result but keeps it.
  const R_00_DS_RESULT_DICE* kept = HighLowPacketHandler::lastDiceResult.get();
  GameStart();
  // The pointers are compared to show that the record is emptied in place. Whoever still holds it
  // sees score 0 and round 0 after the next game start, so a caller that needs the old values must
  // copy them first.
  ASSERT_EQ(HighLowPacketHandler::lastDiceResult.get(), kept);
  EXPECT_EQ(HighLowPacketHandler::lastDiceResult->nSCORE, 0);
  EXPECT_EQ(HighLowPacketHandler::lastDiceResult->stGAME_IDX.ToInt64(), 0);

  // With the popup open, a repeated result of the same round is a new record: announced again;
  // the very record the pad's history already holds is not.
  OpenPopup();
  announced.clear();
  // Two equal messages make two records. Identity decides here, not the score or the round, so
  // both are announced.
  Peer(Dice(12));
  Peer(Dice(12));
  EXPECT_EQ(announced, (std::vector<std::string>{"history 12", "end 12", "history 12", "end 12"}));
  announced.clear();
  // Stands for a history row that already contains the newest record. The address is compared, and
  // since the handler has just stored this result as lastDiceResult, it matches and nothing is
  // announced.
  HighLowLobbyLinks::miniHistoryHolds = [](const R_00_DS_RESULT_DICE* r) {
    return r == HighLowPacketHandler::lastDiceResult.get();
  };
  Peer(Dice(13));
  EXPECT_TRUE(announced.empty());

  // A dice controller that has gone ends the routine without an announcement.
  HighLowLobbyLinks::miniHistoryHolds = nullptr;
  // The history hook is cleared first, so the missing dice are the one remaining reason for the
  // silence.
  HighLowLobbyLinks::diceExists = [] { return false; };
  Peer(Dice(4));
  EXPECT_TRUE(announced.empty());
}

// Opens the popup 48 times: three kinds of earlier state for each of the steps 0 to 15. A replay
// is expected in just six of them, steps 8 to 13 with a stored result and dice at rest.
TEST_F(HighLowRoundTest, OpeningMidRoundReplaysTheLastResultOnlyInTheResultSteps) {
  struct Case {
    bool lastResult, diceRolling;
  } kinds[] = {{false, false}, {true, false}, {true, true}};
  for (const Case& kind : kinds) {
    for (std::int32_t step = 0; step <= 15; ++step) {
      SCOPED_TRACE("step " + std::to_string(step) + (kind.lastResult ? " with a result" : " without") +
                   (kind.diceRolling ? ", dice rolling" : ""));
      // The stored result has to be in place before the opening, because the replay decision is
      // made from it while the popup comes up.
      HighLowPacketHandler::lastDiceResult = kind.lastResult ? std::make_shared<R_00_DS_RESULT_DICE>(Dice(12)) : nullptr;
      rolling = kind.diceRolling;
      announced.clear();
      front.clear();
      bool idle = false;
      // The hook refers to a variable of this pass, so the popup is also closed inside the pass
      // and the next one installs a new hook before it opens again.
      HighLow::HighLowPadLinks::diceSetIdle = [&] { idle = true; };
      OpenPopup(step, 9);
      Frames(10);  // past the 0.1 s timers
      const bool replay = kind.lastResult && !kind.diceRolling && step >= 8 && step <= 13;
      const std::vector<std::string> wantAnnounced =
          replay ? std::vector<std::string>{"history 12", "end 12"} : std::vector<std::string>{};
      EXPECT_EQ(announced, wantAnnounced);
      // The opening carries 9 seconds, so the countdown is set at once; with 0 seconds it would be
      // cleared instead.
      EXPECT_EQ(front.front(), "counter 9");
      EXPECT_EQ(std::count(front.begin(), front.end(), "result 12"), replay ? 1 : 0)
          << "the replay's label; the effect itself waits for a step message";
      // Of the sixteen steps, 4 is the one in which the opening puts the dice to idle.
      EXPECT_EQ(idle, step == 4);
      EXPECT_EQ(HighLowGame::step, step);
      EXPECT_EQ(padView->_highPeople, 3) << "the bettor counts come from the game info";
      EXPECT_EQ(padView->_lowPeople, 2);
      // The side is worked out from the game info: there is own money under high and none under
      // low, so it is 2.
      EXPECT_EQ(padView->side, 2);
      // Accepted and booked money both count as bet: 400 + 100.
      EXPECT_EQ(HighLowMainPad::betMoney, 500);
      EXPECT_EQ(padView->highAll->text, "7,000");
      padView->OnClose();
      Frames(30);
      ASSERT_FALSE(popups->IsOpen("HighLow"));
    }
  }
}

TEST_F(HighLowRoundTest, TheHistoryAndRankingAreAskedOncePerRoundAndTheBetListEveryTime) {
  OpenPopup();
  const std::size_t lists = Sent(S_00_REQ_DS_BETLIST::kId).size();
  // The history tab, open by default, asked once as the popup started.
  const std::size_t histories = Sent(S_00_REQ_MINI_BET_RESULT_HIS::kId).size();
  ASSERT_EQ(histories, 1u);
  // Two passes over the tabs in round 41 add one history request and one ranking request, but two
  // bet list requests. Switching the history off asks for nothing.
  for (int i = 0; i < 2; ++i) {
    padView->OnHistory(true);
    padView->OnRanking(true);
    padView->OnBetList(true);
    padView->OnHistory(false);
  }
  EXPECT_EQ(Sent(S_00_REQ_MINI_BET_RESULT_HIS::kId).size(), histories + 1);
  EXPECT_EQ(ReadRequest<S_00_REQ_MINI_BET_RESULT_HIS>(Sent(S_00_REQ_MINI_BET_RESULT_HIS::kId)[1]).szGAMECODE, "51");
  EXPECT_EQ(Sent(S_00_REQ_DS_RANK::kId).size(), 1u);
  EXPECT_EQ(Sent(S_00_REQ_DS_BETLIST::kId).size(), lists + 2);
  GameStart();  // round 42
  padView->OnHistory(true);
  padView->OnRanking(true);
  // The game start moved the round from 41 to 42, which allows one more request of each kind.
  EXPECT_EQ(Sent(S_00_REQ_MINI_BET_RESULT_HIS::kId).size(), histories + 2);
  EXPECT_EQ(Sent(S_00_REQ_DS_RANK::kId).size(), 2u);
}

TEST_F(HighLowRoundTest, ResultsBeforeStepEightPlayNothingAndAMoneyResultWaitsForTheDice) {
  OpenPopup();
  // Step 7 is the last step before results are played, so it tests the bound from below.
  StepMessage(7);
  rolling = true;
  Peer(Dice(10));
  Peer(Result(1, 5'000));
  rolling = false;
  Frames(20);
  EXPECT_EQ(padView->lastResultScore, 0) << "no effect below step 8";
  EXPECT_EQ(padView->mygold->text, "100,000,000") << "the pad's gold keeps its value";
  EXPECT_EQ(Sent(S_00_REQ_DS_RANK::kId).size(), 0u);
  // The player's global gold and the top bar are updated as the message arrives, without regard to
  // the step or the dice. Just the popup's own label is held back.
  EXPECT_EQ(topBar.back(), 5'000) << "the global gold still follows";

  // 10 is the highest score for low and 11 the lowest for high, so the two passes cover both sides
  // of the bound.
  for (std::int32_t score : {10, 11}) {
    SCOPED_TRACE(score);
    StepMessage(8);
    rolling = true;
    Peer(Dice(score));
    Peer(Result(2, 4'000));
    Frames(5);
    EXPECT_NE(padView->mygold->text, "4,000") << "waits while the dice roll";
    rolling = false;
    Frames(20);  // the gold label counts over 0.2 s
    EXPECT_EQ(padView->lastResultScore, score);
    EXPECT_EQ(padView->mygold->text, "4,000");
    // Emptied because the second pass expects the same text; the old "4,000" would otherwise let
    // it pass without any update.
    padView->mygold->text = "";
  }
}

TEST_F(HighLowRoundTest, ThePopupsSoundSwitchMutesEffectsOnlyWhileItIsOpen) {
  Sound* sound = GameObject::Create("Sound")->AddComponent<Sound>();
  Config::setInt(CONFIGIDX::SOUND_EFF, 1);
  Config::setInt(CONFIGIDX::SOUND_VOICE, 1);
  Frames(2);
  ASSERT_TRUE(sound->bEff);
  ASSERT_TRUE(sound->bBgm);
  // Stored before the opening, since the popup takes its switch from there as it starts.
  platform::Prefs::SetInt("HighLowSound", 0);
  OpenPopup();
  Frames(2);
  EXPECT_FALSE(sound->bBgm) << "the lobby music is muted under the popup";
  EXPECT_FALSE(sound->bEff) << "the stored switch is off";
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 1) << "the app's effect setting is left alone";
  // The popup's switch changes the playing effects and its own stored value together, but not the
  // app's settings, which are needed to restore the sound on closing.
  padView->soundManager->OnOff(true);
  EXPECT_TRUE(sound->bEff);
  EXPECT_EQ(platform::Prefs::GetInt("HighLowSound"), 1);
  padView->soundManager->OnOff(false);
  EXPECT_EQ(platform::Prefs::GetInt("HighLowSound"), 0);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_VOICE), 1);

  padView->OnClose();
  Frames(30);
  ASSERT_FALSE(popups->IsOpen("HighLow"));
  // The popup was closed with its switch off, so effects being on again shows that the app setting
  // of 1 is what gets restored.
  EXPECT_TRUE(sound->bEff) << "effects come back with the app's own setting";
  EXPECT_TRUE(sound->bVoice);
  EXPECT_TRUE(sound->bBgm) << "the lobby music comes back";
}

TEST_F(HighLowRoundTest, ChipsAndSending) {
  // Chip buttons 0, 1, 2; the server lists 1,000 for 0, 5,000 for 2 and an index with no button.
  auto chips = [] {
    // The indexes have a gap at 1 and an extra 9, so entries must be matched to chips by nINDEX
    // and not by their place in the list.
    std::vector<st00_BUTTONSET> b(3);
    b[0].nINDEX = 0;
    b[0].stMONEY = st00_INT64::FromInt64(1'000);
    b[1].nINDEX = 2;
    b[1].stMONEY = st00_INT64::FromInt64(5'000);
    b[2].nINDEX = 9;
    b[2].stMONEY = st00_INT64::FromInt64(10);
    return b;
  };
  OpenPopup(3);
  HighLowMyBet* panel = padView->myBetPanel.get();
  ASSERT_TRUE(panel);
  panel->Initialize(chips(), 0, 3);
  // Taking the entry for index 9 into account would make the minimum 10 instead of 1,000.
  EXPECT_EQ(panel->minLimitBet, 1'000) << "an entry without a button is skipped";
  EXPECT_EQ(panel->betLabelList[2]->text, "5,000");
  EXPECT_EQ(panel->betGoldList[1], 0) << "a chip without a server entry adds nothing";

  struct Case {
    std::int64_t gold;
    std::vector<std::size_t> clicks;
    std::int64_t prepared;
  } cases[] = {
      {500, {0}, 0},                 // below the minimum: nothing
      {100'000, {0, 0, 2}, 7'000},   // a chip pressed again adds again
      {6'500, {2, 2}, 6'500},        // capped at the gold
      {100'000, {1}, 0},             // no server entry
  };
  // The second case adds 1,000 + 1,000 + 5,000 to 7,000. In the third, two chips of 5,000 would
  // make 10,000, but the player holds 6,500. In the first, 500 gold doesn't reach the minimum of
  // 1,000, so the click does nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prepared);
    panel->Clear();
    HighLowGame::myGold = c.gold;
    for (std::size_t i : c.clicks) panel->OnClick(i);
    EXPECT_EQ(panel->currentGold, c.prepared);
  }

  // Sending: the lock holds for a second; nothing goes with nothing prepared.
  const std::size_t before = Sent(S_00_REQ_DS_BET::kId).size();
  // The last case left nothing prepared, so this press sends nothing. It must not start the lock
  // either, or the real bet three lines further down would be held back.
  panel->OnBetting(1);
  HighLowGame::myGold = 100'000;
  panel->OnClick(0);
  panel->OnBetting(1);
  EXPECT_EQ(panel->currentGold, 0) << "cleared after sending";
  // A bet on low shuts the high button and leaves low open, so the player can add to a side but
  // not bet on both.
  EXPECT_FALSE(padView->highBtn->interactable());
  EXPECT_TRUE(padView->lowBtn->interactable());
  panel->OnClick(0);
  panel->OnBetting(1);
  EXPECT_EQ(panel->currentGold, 1'000) << "locked: kept for later";
  Frames(70);
  panel->OnBetting(1);
  auto sent = Sent(S_00_REQ_DS_BET::kId);
  // Exactly two were sent: the first real bet and the one after the lock ran out. The empty press
  // and the locked press sent nothing.
  ASSERT_EQ(sent.size(), before + 2);
  EXPECT_EQ(ReadRequest<S_00_REQ_DS_BET>(sent.back()).stBET.nBETPOS, 1);
  EXPECT_EQ(ReadRequest<S_00_REQ_DS_BET>(sent.back()).stBET.stBETMONEY.nLO, 1'000);

  // Opening in each step, with and without a side.
  for (std::int32_t step : {2, 3, 4, 5}) {
    for (std::int32_t side : {0, 2}) {
      SCOPED_TRACE(std::to_string(step) + " side " + std::to_string(side));
      // All buttons are switched on first, so a disabled one below must come from Initialize and
      // not from the previous pass.
      padView->SetBtns(true);
      panel->Initialize(chips(), side, step);
      // Betting is open in steps 3 and 4. With side 2 already taken, just the high button stays
      // usable there.
      const bool open = step == 3 || step == 4;
      EXPECT_EQ(padView->highBtn->interactable(), open);
      EXPECT_EQ(padView->lowBtn->interactable(), open && side == 0);
      EXPECT_EQ(padView->betButtons.front()->interactable(), open) << "the chips";
    }
  }
}

TEST_F(HighLowRoundTest, ABetListRecountsTheBettors) {
  OpenPopup();  // the game info counts 3 high and 2 low
  R_00_DS_BETLIST list;
  // One bettor on low, two on high, and a position 7 that belongs to neither side and must not be
  // counted.
  for (std::int32_t pos : {1, 2, 2, 7}) {
    st00_DS_BETLIST b;
    b.nBETPOS = pos;
    list.lLIST.push_back(b);
  }
  // The list replaces the counts: 3 and 2 from the game info become 2 and 1, and the second
  // sending leaves them there.
  for (int i = 0; i < 2; ++i) {
    Peer(list);
    EXPECT_EQ(padView->_lowPeople, 1);
    EXPECT_EQ(padView->_highPeople, 2) << "a repeated list does not add again";
    EXPECT_EQ(padView->highPeople->text, "2");
  }
}

TEST_F(HighLowRoundTest, TheBettingViewsTakeOneServerAnswerAtATime) {
  OpenPopup(3);  // the high side opens with 400 accepted and 100 booked
  HighLowBettingView* high = padView->highBet.get();
  HighLowBettingView* low = padView->lowBet.get();
  EXPECT_EQ(high->lbBet->text, "400");
  EXPECT_EQ(high->lbBook->text, "100");

  // All booked: the wait text, then a change moves the booked money into the bet.
  R_00_DS_BET booked;
  booked.stBET.nBETPOS = 1;
  booked.stBET.stBETMONEY = st00_INT64::FromInt64(3'000);
  booked.stBET.stBOOKING_BET = st00_INT64::FromInt64(3'000);
  Peer(booked);
  // All 3,000 of the 3,000 is booked, so nothing counts as accepted yet.
  EXPECT_EQ(HighLowMainPad::currentBet, 0);
  Frames(30, 1.0 / 60);  // within the 0.6 s before a new bet shows
  EXPECT_EQ(low->lbBet->text, "0");
  Frames(60, 1.0 / 60);
  EXPECT_EQ(low->lbBook->text, "3,000") << "the new money shows on the booked label first";
  Frames(60, 1.0 / 60);
  EXPECT_EQ(low->lbBet->text, CoreHooks::Text("MINIGAME_BETING_WAIT"));
  ASSERT_TRUE(low->betWaitMsg);
  EXPECT_TRUE(low->betWaitMsg->bActive) << "the wait message shows";
  Frames(240, 1.0 / 60);
  EXPECT_FALSE(low->betWaitMsg->bActive) << "in, 3 s, out";
  R_00_DS_BETCHANGE change;
  change.stBET.nBETPOS = 1;
  change.stBET.stBETMONEY = st00_INT64::FromInt64(2'000);
  change.stBET.stBOOKING_BET = st00_INT64::FromInt64(1'000);
  // The change leaves the sum at 3,000: 2,000 is now a real bet and 1,000 is still booked.
  Peer(change);
  Frames(50, 1.0 / 60);  // 0.5 s, then both labels count over 0.2 s
  EXPECT_EQ(low->lbBet->text, "2,000");
  EXPECT_EQ(low->lbBook->text, "1,000");
  EXPECT_EQ(low->GetCurrentBet(), 2'000);
  EXPECT_EQ(HighLowMainPad::currentBet, 2'000);

  // A new accepted bet adds to what is shown.
  R_00_DS_BET more;
  more.stBET.nBETPOS = 2;
  more.stBET.stBETMONEY = st00_INT64::FromInt64(600);
  Peer(more);
  // The delays add up to 1.5 s, which is 90 frames at 60 per second; the other ten are margin.
  Frames(100, 1.0 / 60);  // 0.6 s, the booked count 0.2 s, 0.5 s, the counts 0.2 s
  // 400 from the opening plus 600. The new bet has no booked part, so the booked label keeps its
  // 100.
  EXPECT_EQ(high->lbBet->text, "1,000");
  EXPECT_EQ(high->lbBook->text, "100");

  StepMessage(14);
  EXPECT_EQ(low->lbBet->text, "0");
  // The clear also empties the queue, so no answer from the old round can show up in the next.
  EXPECT_TRUE(low->m_betQ.empty());
}

TEST_F(HighLowRoundTest, OtherPlayersBetsFlyOnePerCoolTimeOnLabelsOfTheirOwn) {
  // The own nick is how the player's bet is recognised in the burst; it is listed but not flown.
  cGlobalInfos::_g_pacMainMyInfo->szNICK = "me";
  OpenPopup(3);
  GameStart();
  auto bet = [](std::int32_t pos, std::int64_t gold, std::string nick) {
    st00_DS_BET b;
    b.nBETPOS = pos;
    b.szNICK = std::move(nick);
    b.stBETMONEY = st00_INT64::FromInt64(gold);
    return b;
  };
  // A burst with the player's own bet among them, amounts at and around each colour bound.
  R_00_DS_OTHERBET burst;
  // The colours change at 500,000, at 5,000,000 and by 50,000,000, and a bound belongs to the
  // higher grade. 499,999 therefore gets grade1, while 500,000 and 4,999,999 share grade2.
  const std::int64_t amounts[] = {499'999, 500'000, 4'999'999, 5'000'000, 50'000'000};
  for (std::int64_t a : amounts) burst.lBET.push_back(bet(2, a, "<b>x</b>"));
  burst.lBET.push_back(bet(1, 7, "me"));
  const std::int32_t peopleBefore = padView->_highPeople;
  const std::int64_t totalBefore = padView->_highAll;
  Peer(burst);
  EXPECT_EQ(padView->betList->cellData.size(), 6u) << "the list shows every bet, the own one too";

  // Record which label each flight takes and when it starts.
  std::vector<HighLowOtherBet*> used;
  std::vector<platform::Color> colours;
  std::vector<int> startFrames;
  for (int f = 0; f < 120; ++f) {
    for (auto& l : padView->otherBetList) {
      HighLowOtherBet* label = l.get();
      if (!label->gameObject()->activeSelf()) continue;
      // A label is noted the first time it is seen active, so a label used for a second flight
      // would not be counted again. Five entries thus prove five different labels.
      if (std::find(used.begin(), used.end(), label) == used.end()) {
        used.push_back(label);
        colours.push_back(label->gold->color);
        startFrames.push_back(f);
        EXPECT_EQ(label->nick->text, "<b>x</b>");
        EXPECT_FALSE(label->nick->supportRichText) << "a nick shows as sent";
      }
    }
    Frames(1, 1.0 / 60);
  }
  ASSERT_EQ(used.size(), 5u) << "the own bet is not replayed; each flight has a label of its own";
  EXPECT_EQ(padView->otherBetList.size(), 8u);
  // Eleven frames are about 0.18 s, the least gap accepted between two starts.
  for (std::size_t i = 1; i < startFrames.size(); ++i) EXPECT_GE(startFrames[i] - startFrames[i - 1], 11) << i;
  const platform::Color expected[] = {padView->grade1, padView->grade2, padView->grade2, padView->grade3, padView->grade4};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(colours[i], expected[i]) << amounts[i];
  Frames(60, 1.0 / 60);
  EXPECT_EQ(padView->_highPeople, peopleBefore + 5);
  // The sum of the five flown amounts. The own bet of 7 is on low and not part of it.
  EXPECT_EQ(padView->_highAll, totalBefore + 60'999'998);
  EXPECT_EQ(padView->highAll->text, NumberUtil::ToNumberString(totalBefore + 60'999'998));

  // At bet end every waiting bet starts at once.
  R_00_DS_OTHERBET late;
  for (int i = 0; i < 4; ++i) late.lBET.push_back(bet(1, 100, "late"));
  const std::int32_t lowBefore = padView->_lowPeople;
  Peer(late);
  // No frames run between the bets and this step, so at most a few could have started by
  // themselves; the rest must be started by the bet end.
  StepMessage(5);
  int flying = 0;
  for (auto& l : padView->otherBetList) flying += l->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_GE(flying, 4);
  EXPECT_FALSE(padView->highBtn->interactable()) << "bet end disables the buttons";
  EXPECT_TRUE(padView->m_otherBetInfoQueue.empty());
  Frames(120, 1.0 / 60);
  // Four more and not eight: a bet started early has also left the queue, so it is not counted a
  // second time.
  EXPECT_EQ(padView->_lowPeople, lowBefore + 4) << "each waiting bet flies once";
}

TEST_F(HighLowRoundTest, TheHistoryMessageFillsTheRowThenTheBoardAndATabStoredAsTwoOpensTheRanking) {
  platform::Prefs::SetInt("HighLowRankHistory", 2);
  const std::size_t ranks = Sent(S_00_REQ_DS_RANK::kId).size();
  OpenPopup();
  EXPECT_EQ(Sent(S_00_REQ_DS_RANK::kId).size(), ranks + 1) << "the ranking tab asks at once";
  auto* selector = platform::FindObjectOfType<HighLowRankHistorySelector>(true);
  ASSERT_TRUE(selector);
  EXPECT_TRUE(selector->rank->activeSelf());
  EXPECT_FALSE(selector->history->activeSelf());
  // The button of the open tab is disabled, which also shows that the stored 2 was applied on
  // opening.
  EXPECT_FALSE(selector->rankButton->interactable());
  selector->Set(1);
  EXPECT_EQ(platform::Prefs::GetInt("HighLowRankHistory"), 1);
  EXPECT_FALSE(Sent(S_00_REQ_DS_HISTORY::kId).empty());

  R_00_DS_HISTORY history;
  // Rounds 1 to 12 get scores 4 to 15, all different, so a reversed or shifted order is noticed.
  for (int i = 1; i <= 12; ++i) {
    st00_DS_HISTORY h;
    h.stGAME_IDX = Money(0, i);
    h.nSCORE = i + 3;  // oldest first: the newest is 15
    history.lHISTORYS.push_back(h);
  }
  Peer(history);
  Frames(30);
  EXPECT_EQ(padView->miniHistory->lbResult.back()->text, "15") << "the row ends with the newest";
  EXPECT_EQ(padView->history->history.back().nSCORE, 15) << "the board's back is the newest";
  // The first board item shows the newest result even though it is last in the data. 15 is above
  // 10, hence the sprite for a new high.
  EXPECT_EQ(padView->history->itemList[0]->sprite, padView->history->high_new);
}

TEST_F(HighLowRoundTest, TheResultEffectPlaysTheWinningSideAndAWinnersLights) {
  OpenPopup(3);
  StepMessage(8);
  for (std::int32_t score : {10, 11}) {
    SCOPED_TRACE(score);
    const bool high = score > 10;
    // The bet stays on high in both passes, so the player wins with 11 and loses with 10.
    padView->myBetPanel->_betPos = 2;  // the player bet on high
    // The event is raised directly, so no dice roll or packet handling delays the effect and the
    // frame counts below start from here.
    HighLowGame::onDiceResultEnd.Invoke(Dice(score));
    Frames(9, 1.0 / 60);  // 0.15 s: the winning side's image fades in
    platform::Image* win = (high ? padView->highImg2 : padView->lowImg2).get();
    platform::Image* other = (high ? padView->lowImg2 : padView->highImg2).get();
    EXPECT_GT(win->color.a, 0.2f);
    EXPECT_FLOAT_EQ(other->color.a, 0);
    // 9 + 45 frames make 54, which is 0.9 s after the event.
    Frames(45, 1.0 / 60);  // 0.9 s: the sound and the particle
    EXPECT_TRUE(padView->winParticle->isPlaying());
    Frames(12, 1.0 / 60);
    EXPECT_EQ(padView->HighBetLightImage->color.a > 0, high) << "only a winner's light blinks";
    Frames(200, 1.0 / 60);
    // The effect is cleared and given time to settle before the next pass. Step 8 is then set
    // again because a result below it would play nothing.
    StepMessage(14);
    Frames(70, 1.0 / 60);
    StepMessage(8);
  }
}

}  // namespace
