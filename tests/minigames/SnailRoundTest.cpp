// The snail race against a loopback main peer speaking the real frame: the
// requests byte by byte and field by field, the popup opened in each kind of
// step, one whole race from the betting start to the next, the countdown, the
// bet pad, the side panels and the popup's sound switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config.h"
#include "core/MoneyMath.h"
#include "core/CoreHooks.h"
#include "core/TimeContainer.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniReq.h"
#include "minigames/snail/SnailBetPad.h"
#include "minigames/snail/SnailGame.h"
#include "minigames/snail/SnailMain.h"
#include "minigames/snail/SnailMainPad.h"
#include "minigames/snail/SnailPacketHandler.h"
#include "minigames/snail/SnailPanels.h"
#include "minigames/snail/SnailWiring.h"
#include "platform/media/Audio.h"
#include "platform/services/Prefs.h"
#include "shell/popup/PopupManager.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/dispatch/main/MainFixture.h"
#include "tests/minigames/MiniGameRoundFixture.h"
#include "wire/lobby/ProfileMessages.h"

#include "tests/minigames/SnailTestData.h"

namespace {

using maintest::BodyOf;
using maintest::ReadRequest;
using platform::GameObject;

st00_INT64 Gold(std::int64_t v) { return st00_INT64::FromInt64(v); }

using snailtest::Seg;

// Positions are the snail codes: 3 is red, 4 blue and 5 yellow. The nick decides whether the popup
// takes a bet as its own, so tests use "Bo" for the player and other nicks for the rest.
st00_SR_BET BetOf(const std::string& nick, std::int32_t pos, std::int64_t amount) {
  st00_SR_BET b;
  b.szNICK = nick;
  b.nBETPOS = pos;
  b.szBETTIME = "10:00:00";
  b.stBETMONEY = Gold(amount);
  return b;
}

// Runs the snail popup on a loopback session, with the real handlers and string tables. The base
// class is given the code "52", which StepMessage puts into each step.
class SnailRoundTest : public minitest::MiniGameRoundTest {
 protected:
  SnailRoundTest() : MiniGameRoundTest("52") {}
  void SetUp() override {
    MainSessionTest::SetUp();
    // The resets come before SnailWiring::Install, so they cannot undo what it sets up. They are
    // repeated in TearDown, since this state is static and would outlive the test.
    PopupRegistry::ResetForTests();
    PopupManager::ResetForTests();
    MiniGameHandler::ResetForTests();
    SnailPacketHandler::ResetForTests();
    SnailMainPad::ResetForTests();
    SnailGame::ResetForTests();
    SnailReq::ResetForTests();
    TimeContainer::ResetForTests();
    // These settings are stored outside the popup, so a value saved by an earlier test would
    // change how the next popup opens. They all start at 0, except for the sound and the history
    // tab, which start at 1.
    for (const char* key : {"SnailBetList", "SnailChat", "SnailHistory", "SnailRank", "SnailSound",
                            "SnailLastHistoryGameNumber", "SnailHistoryTab"})
      platform::Prefs::SetInt(key, std::string(key) == "SnailSound" || std::string(key) == "SnailHistoryTab" ? 1 : 0);
    platform::Prefs::SetString("SnailLastBetGame", "");
    SnailWiring::Install();
    // The shipped string tables, as the client loads them.
    auto* strings = GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
    strings->SetData(StringTableFiles::LoadDefaultTables());
    // The language is fixed because tests compare shown texts literally, such as "Max : 300,000".
    strings->ChangeLanguage(ELANGUAGE::ENGLISH);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    popups = canvas->AddComponent<PopupManager>();
    // The dispatcher and both handlers exist before Connect, so a message from the peer finds its
    // receiver from the first frame on.
    MakeDispatcher();
    GameObject::Create("MiniGameHandler")->AddComponent<MiniGameHandler>();
    GameObject::Create("SnailPacketHandler")->AddComponent<SnailPacketHandler>();
    Connect();
    cGlobalInfos::_g_strLoginID = "p1";
    auto info = std::make_shared<R_00_REF_MAINMYINFO01>();
    info->szNICK = "Bo";
    // The halves make 2 x 100,000,000 + 10,000,000 = 210,000,000, the same gold that Info reports.
    info->nMYMONEY_H = 2;
    info->nMYMONEY_L = 10'000'000;
    cGlobalInfos::_g_pacMainMyInfo = info;
    LoginHandlerLinks::UpdateTopGold = [this](std::int32_t h, std::int32_t l) { topBar.push_back(wire::MoneyValue(h, l)); };
    Frames(2);
  }
  void TearDown() override {
    // The link holds a pointer to this fixture, so it is cleared first; a later update of the gold
    // would otherwise call into a destroyed object.
    LoginHandlerLinks::UpdateTopGold = nullptr;
    SnailReq::ResetForTests();
    SnailGame::ResetForTests();
    SnailMainPad::ResetForTests();
    SnailPacketHandler::ResetForTests();
    MiniGameHandler::ResetForTests();
    PopupManager::ResetForTests();
    PopupRegistry::ResetForTests();
    cGlobalInfos::_g_strLoginID.clear();
    StringTableManager::ResetForTests();
    MainSessionTest::TearDown();
  }

  static std::vector<st00_BUTTONSET> Chips(std::vector<std::int64_t> values) {
    std::vector<st00_BUTTONSET> b;
    for (std::int64_t v : values) {
      st00_BUTTONSET s;
      s.stMONEY = Gold(v);
      b.push_back(s);
    }
    return b;
  }
  // The defaults many expectations rest on: a bar of 20 seconds, 1,000 on each of the three
  // colours and so 3,000 in the round, a multiplier of 2,850 thousandths shown as 2.85, and gold
  // well above the largest bet. The sixth chip, 500,000, is also the amount from which the pad
  // asks before it sends.
  R_00_SR_GAMEINFO Info(std::int32_t step, std::int32_t sec = 12) {
    R_00_SR_GAMEINFO info;
    info.szNICK = "Bo";
    info.nSTEP = step;
    info.nRAST_SEC = sec;
    info.nRACERANGESEC = 20;
    info.nWIN_MULT = 2'850;
    info.lBTNS = Chips({1'000, 5'000, 10'000, 50'000, 100'000, 500'000});
    for (std::int32_t s = 3; s <= 5; ++s) {
      st00_SR_TOTALBETINFO t;
      t.nSNAIL = s;
      t.stTOTAL = Gold(1'000);
      info.lBETINFO.push_back(t);
    }
    info.stGAME_IDX = Gold(100);
    info.stHAVEMONEY = Gold(210'000'000);
    info.stMIN_BET = Gold(1'000);
    info.stMAX_BET = Gold(300'000);
    return info;
  }
  // Opens the popup as the lobby button does: the open request, then the game info.
  void Open(R_00_SR_GAMEINFO info) {
    // The request has to be on the wire before the game info arrives, since it is the server's
    // answer that opens the popup.
    MiniReq::Open("52");
    ASSERT_FALSE(Sent(S_00_REQ_OPENMINIGAME::kId).empty());
    Peer(info);
    Frames(30);
    ASSERT_TRUE(popups->IsOpen("Snail"));
    // The pad and the main component are looked up again at every Open, because a test may close
    // the popup and open it several times.
    pad = SnailMainPad::Instance();
    ASSERT_TRUE(pad);
    main = platform::FindObjectOfType<Snail::SnailMain>(true);
    ASSERT_TRUE(main);
  }
  // Lanes and colours count from 0 for red, 1 for blue and 2 for yellow, while the messages call
  // the same snails 3, 4 and 5.
  Snail_* Runner(int lane) { return pad->trackLineList[static_cast<std::size_t>(lane)]->snail.get(); }
  SnailBetColor* Colour(int i) { return pad->betPad->betColors[static_cast<std::size_t>(i)].get(); }
  // Red needs 2 + 4 = 6 seconds, blue 3 + 2 = 5 and yellow 3 + 1 + 3 = 7, so the places are 2, 1,
  // 3. Red has three quarters of its way behind it after 2 seconds, when blue has not finished its
  // first quarter; that makes the lead change hands.
  R_00_SR_RACE_INFO Race(std::int64_t number, std::int32_t past = 0) {
    R_00_SR_RACE_INFO r;
    r.stGAME_IDX = Gold(number);
    // Red leads early, blue overtakes and wins; yellow hits an event.
    r.lSNAIL_RED = {Seg(1, 6'000, 2'000, 3), Seg(2, 4'000, 4'000, 1)};
    r.lSNAIL_BLUE = {Seg(1, 5'000, 3'000, 1), Seg(2, 2'000, 2'000, 3)};
    r.lSNAIL_YELLOW = {Seg(1, 7'000, 3'000, 2), Seg(2, 4'000, 1'000, 1, 1), Seg(3, 3'000, 3'000, 2)};
    r.nWINNER = 4;
    r.nRACE_PAST_SEC = past;
    return r;
  }
  std::vector<std::string> EffectsPlayed() {
    std::vector<std::string> out;
    for (const auto& r : platform::AudioRecorder::Played()) out.push_back(r.clip);
    return out;
  }

  PopupManager* popups = nullptr;
  SnailMainPad* pad = nullptr;
  Snail::SnailMain* main = nullptr;
  std::vector<std::int64_t> topBar;
};

TEST_F(SnailRoundTest, TheBetRequestIsWrittenByteForByte) {
  SnailReq::nick = [] { return std::string("Bo"); };
  // The popup is not opened here, because its open request would take the first sequence number
  // that is checked below.
  SnailReq::Bet(4, Gold(1'000), "52");
  auto sent = Sent(S_00_REQ_SR_BET::kId);
  ASSERT_EQ(sent.size(), 1u);
  // In order: the texts "52", "p1" and "Bo", four bytes of order, one byte for position 4, the
  // nick once more, an empty time of two zero bytes, and the stake as halves 0 and 1,000, the
  // latter being E8 03 00 00.
  const maintest::Bytes expected = {0x02, 0x00, 0x35, 0x32, 0x02, 0x00, 0x70, 0x31, 0x02, 0x00, 0x42, 0x6F,
                                    0x00, 0x00, 0x00, 0x00, 0x04, 0x02, 0x00, 0x42, 0x6F, 0x00, 0x00, 0x00,
                                    0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00};
  ASSERT_EQ(sent[0].body.size(), expected.size() + 4) << "nIDX, then the fields";
  EXPECT_EQ(maintest::Int32At(sent[0].body), maintest::kFirstSequence);
  EXPECT_EQ(maintest::Bytes(sent[0].body.begin() + 4, sent[0].body.end()), expected);
  // Sending a bet also writes two settings: the check goes to 0 and the game code is remembered.
  EXPECT_EQ(Config::getInt(CONFIGIDX::SNAIL_LASTBET_CHECK), 0);
  EXPECT_EQ(Config::getString(CONFIGIDX::SNAIL_LASTBET_GAME), "52");
}

TEST_F(SnailRoundTest, TheOtherRequestsCarryTheGameCode) {
  SnailReq::History();
  SnailReq::Rank();
  SnailReq::BetList();
  SnailReq::BetResultHistory();
  MiniReq::BetResultHistory("52");
  auto h = Sent(S_00_REQ_SR_HISTORY::kId), r = Sent(S_00_REQ_SR_RANK::kId), l = Sent(S_00_REQ_SR_BETLIST::kId);
  ASSERT_EQ(h.size(), 1u);
  ASSERT_EQ(r.size(), 1u);
  ASSERT_EQ(l.size(), 1u);
  const auto hist = ReadRequest<S_00_REQ_SR_HISTORY>(h[0]);
  EXPECT_EQ(hist.szGAMECODE, "52");
  EXPECT_EQ(hist.szID, "");
  EXPECT_EQ(hist.szNICK, "");
  EXPECT_EQ(ReadRequest<S_00_REQ_SR_RANK>(r[0]).szGAMECODE, "52");
  EXPECT_EQ(ReadRequest<S_00_REQ_SR_RANK>(r[0]).szNICK, "");
  EXPECT_EQ(ReadRequest<S_00_REQ_SR_BETLIST>(l[0]).szGAMECODE, "52");
  EXPECT_EQ(ReadRequest<S_00_REQ_SR_BETLIST>(l[0]).szID, "");
  auto results = Sent(S_00_REQ_MINI_BET_RESULT_HIS::kId);
  ASSERT_EQ(results.size(), 2u);
  // The sequence number differs between any two requests, so the comparison starts after its four
  // bytes.
  EXPECT_EQ(maintest::Bytes(results[0].body.begin() + 4, results[0].body.end()),
            maintest::Bytes(results[1].body.begin() + 4, results[1].body.end()))
      << "the snail request is the facade's for \"52\"";
}

TEST_F(SnailRoundTest, TheGameInfoSetsThePopupUpInEachKindOfStep) {
  struct Case {
    std::int32_t step;
    float trackX;
    bool timerShown;
    bool coloursOpen;
    bool atFinish;
  };
  // The track has three resting places: 260 on the start side while betting, 0 in the middle, and
  // -260 on the finish side for step 12, where the runners already stand at their ends. Colours
  // are open in steps 1, 4 and 5 on opening, but the countdown appears only in step 4 of these.
  const std::vector<Case> cases = {
      {1, 260, false, true, false}, {4, 260, true, true, false}, {5, 260, false, true, false},
      {7, 0, false, false, false},  {12, -260, false, false, true}, {14, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Open(Info(c.step, 12));
    EXPECT_FLOAT_EQ(pad->track->transform()->localPosition().x, c.trackX);
    EXPECT_EQ(pad->timer->Shown(), c.timerShown) << "the countdown opens at once in steps 3 and 4";
    if (c.timerShown) {
      // The popup has been running for up to half a second by now, which is 0.025 of the bar; the
      // tolerance covers that.
      EXPECT_NEAR(pad->timer->progressBarFill->fillAmount(), 0.6f, 0.05f) << "12 s of a 20 s bar";
      EXPECT_EQ(pad->timer->timeText->text, "00:12");
    }
    EXPECT_EQ(Colour(1)->colorBtn->interactable(), c.coloursOpen);
    EXPECT_EQ(Runner(0)->X() == Runner(0)->moveEndXPos, c.atFinish);
    EXPECT_EQ(pad->gameNumberText->text, "#100");
    EXPECT_EQ(pad->myGoldText->text, "210,000,000");
    EXPECT_EQ(pad->totalBetGold, 3'000);
    pad->OnClose();
    // Leaves the closing time to finish, so that the next case opens a fresh popup.
    Frames(40);
    ASSERT_FALSE(popups->IsOpen("Snail"));
  }
  EXPECT_EQ(Sent(S_00_REQ_CLOSEMINIGAME::kId).size(), cases.size()) << "every close tells the server";
}

// The round's bet total adds what the main link sends: other players' bets
// and the colours' totals of a game info stop at the end of the range.
TEST_F(SnailRoundTest, TheRoundsBetTotalStopsAtTheEndOfTheRange) {
  constexpr std::int64_t kMost = wire::kMoneyMax;
  Open(Info(4));
  R_00_SR_OTHERBET others;
  // Fifty bets of the largest amount a message can carry, spread over the three colours. The sum
  // has to stay at the limit instead of wrapping round to a small or negative total.
  for (int i = 0; i < 50; ++i) others.lBET.push_back(BetOf("Al", 3 + i % 3, kMost));
  Peer(others);
  EXPECT_EQ(pad->totalBetGold, money::kMax);
  R_00_SR_GAMEINFO info = Info(4);
  // The index stays below 3, so only the three original entries are copied while the list grows.
  // The game info takes another path to the total than the single bets do, and needs the same
  // limit.
  for (int i = 0; i < 50; ++i) info.lBETINFO.push_back(info.lBETINFO[static_cast<std::size_t>(i % 3)]);
  for (st00_SR_TOTALBETINFO& t : info.lBETINFO) t.stTOTAL = Gold(kMost);
  Peer(info);
  EXPECT_EQ(pad->totalBetGold, money::kMax);
}

TEST_F(SnailRoundTest, AWholeRace) {
  Open(Info(14));
  R_00_SR_HISTORY history;
  // Forty finished rounds, 60 to 99, end right before round 100 of the game info, so the race of
  // 101 later counts as the newest.
  for (int n = 60; n < 100; ++n) {
    st00_SR_HISTORY h;
    h.stGAME_IDX = Gold(n);
    h.nWINNER = 3 + n % 3;
    history.lHISTORYS.push_back(h);
  }
  Peer(history);

  // Betting start: the countdown opens after the delay with the server's seconds.
  R_00_SR_BETSTART start;
  start.stGAME_IDX = Gold(101);
  start.nRAST_SEC = 30;
  Peer(start);
  EXPECT_EQ(pad->gameNumberText->text, "#101");
  EXPECT_EQ(pad->curSec, 20) << "the placeholder until a seconds message";
  R_00_SR_SEC sec;
  sec.nRAST_SEC = 28;
  Peer(sec);
  StepMessage(3);
  // The bar opens after a delay. Even after 100 frames more than 26 of the 28 seconds are left, so
  // the text still shows the 20 of the full bar.
  Frames(100);
  ASSERT_TRUE(pad->timer->Shown());
  EXPECT_EQ(pad->timer->timeText->text, "00:20") << "the bar caps at its full length";

  // The own bet: the request, then the acknowledgement.
  pad->betPad->OnColor(2);
  // Colour 2 is yellow, position 5 on the wire, and chip 0 is worth 1,000. That is below the sixth
  // chip, so the request leaves without a question.
  pad->betPad->OnBetBtn(0);
  pad->betPad->OnBetEndBtn();
  auto bets = Sent(S_00_REQ_SR_BET::kId);
  ASSERT_EQ(bets.size(), 1u);
  const auto req = ReadRequest<S_00_REQ_SR_BET>(bets[0]);
  EXPECT_EQ(req.szGAMECODE, "52");
  EXPECT_EQ(req.szID, "p1");
  EXPECT_EQ(req.szNICK, "Bo");
  EXPECT_EQ(req.stBET.nORDER, 0);
  EXPECT_EQ(req.stBET.nBETPOS, 5);
  EXPECT_EQ(req.stBET.szNICK, "Bo");
  EXPECT_EQ(req.stBET.szBETTIME, "");
  EXPECT_EQ(req.stBET.stBETMONEY.ToInt64(), 1'000);
  // The stake is taken from the gold at the acknowledgement, not at the request: 210,000,000 -
  // 1,000 = 209,999,000, in the popup and in the top bar alike. The round is remembered as the
  // last one bet on until its payout arrives.
  R_00_SR_BET ack;
  ack.szGAMECODE = "52";
  ack.stBET = BetOf("Bo", 5, 1'000);
  Peer(ack);
  EXPECT_EQ(platform::Prefs::GetString("SnailLastBetGame"), "101");
  EXPECT_EQ(SnailGame::myGold, 209'999'000);
  EXPECT_EQ(topBar.back(), 209'999'000);
  EXPECT_FALSE(Colour(2)->colorBtn->interactable()) << "one colour takes one bet";
  R_00_SR_OTHERBET others;
  // The server's list repeats the player's own bet, which the acknowledgement has already added.
  // Without telling it apart the total would be 7,000 instead of 6,000, and all shares would be
  // wrong.
  others.lBET = {BetOf("Al", 3, 2'000), BetOf("Bo", 5, 1'000), BetOf("Cy", 4, 3'000)};
  Peer(others);
  EXPECT_EQ(pad->totalBetGold, 1'000 + 2'000 + 3'000) << "a new round, the own bet in the list counted once";
  // The panels take over an amount when its flying label lands, so the texts are read only after
  // two seconds.
  Frames(120);
  EXPECT_EQ(Colour(2)->myBetGoldText->text, "1,000");
  EXPECT_EQ(Colour(2)->totalBetGoldText->text, "1,000");
  EXPECT_EQ(Colour(0)->totalBetGoldText->text, "2,000");
  EXPECT_EQ(Colour(1)->totalBetGoldText->text, "3,000");
  EXPECT_EQ(Colour(1)->totalBetRateText->text, "50.00%");
  EXPECT_EQ(Colour(0)->totalBetRateText->text, "33.33%") << "the unchanged panels follow the round total";
  StepMessage(5);
  EXPECT_FALSE(Colour(0)->colorBtn->interactable()) << "betting has closed";

  // The race.
  StepMessage(6);
  platform::AudioRecorder::Clear();
  Peer(Race(101));
  EXPECT_TRUE(pad->bRace);
  // The places follow from the running times as soon as the race data arrives, long before a snail
  // is at the finish.
  EXPECT_EQ(pad->trackLineList[0]->rank, 2);
  EXPECT_EQ(pad->trackLineList[1]->rank, 1);
  EXPECT_EQ(pad->trackLineList[2]->rank, 3);
  std::vector<std::int32_t> leaders;
  bool zoomed = false;
  // The race takes 7 seconds and the loop gives up after 10, so a race that does not end fails the
  // checks below instead of hanging. Only changes of the leader are noted, which leaves the order
  // in which the lead passed on.
  for (int f = 0; f < 60 * 10 && pad->prevResultData.gameNumber != 101; ++f) {
    Frames(1);
    if (pad->bRace && (leaders.empty() || leaders.back() != pad->prevWinner)) leaders.push_back(pad->prevWinner);
    if (pad->track->transform()->localPosition().x < -200) zoomed = true;
  }
  ASSERT_FALSE(leaders.empty());
  EXPECT_EQ(leaders.front(), 0) << "red leads first";
  EXPECT_EQ(leaders.back(), 1) << "blue overtakes and wins";
  EXPECT_TRUE(zoomed) << "the track zooms in on the finish once all three are near the end";
  Frames(2);
  EXPECT_TRUE(pad->trackLineList[1]->rankSpr->gameObject()->activeSelf());
  EXPECT_EQ(pad->trackLineList[2]->rankSpr->sprite, pad->trackLineList[2]->rankSprites[2]) << "third";
  EXPECT_EQ(pad->prevResultData.gameNumber, 101) << "the third arrival ends the race";
  ASSERT_FALSE(pad->history->history.empty());
  EXPECT_EQ(pad->history->history.back().stGAME_IDX.ToInt64(), 101);
  EXPECT_EQ(pad->history->history.back().nWINNER, 4);
  EXPECT_EQ(pad->miniHistory->_info.front().ToInt64(), 101);

  // The result and the payout.
  StepMessage(11);
  R_00_SR_RESULT_MONEY money;
  // The amount arrives positive and nWINLOSE decides the sign: 2 is a loss, so 1,000 is shown and
  // stored as -1,000. The gold stays at 209,999,000, since the stake was already taken at the
  // acknowledgement.
  money.nWINLOSE = 2;
  money.szTIME = "09:05:07";
  money.stRESULTMONEY = Gold(1'000);
  money.stHAVEMONEY = Gold(209'999'000);
  Peer(money);
  EXPECT_TRUE(pad->resultGoldText->gameObject()->activeSelf());
  EXPECT_EQ(pad->resultGoldText->text, "-1,000");
  ASSERT_EQ(pad->betHistory->CellData().size(), 1u);
  EXPECT_EQ(pad->betHistory->CellData()[0].szDATE, "09:05:07");
  EXPECT_EQ(pad->betHistory->CellData()[0].stRESULT_MONEY.ToInt64(), -1'000);
  EXPECT_EQ(pad->betHistory->CellData()[0].nWINTYPE, 4);
  EXPECT_EQ(platform::Prefs::GetString("SnailLastBetGame"), "");

  // The clear: the snails walk off and come back, the panels empty.
  StepMessage(14);
  EXPECT_EQ(Colour(0)->totalBetRateText->text, "0.00%");
  EXPECT_TRUE(Colour(0)->colorBtn->interactable());
  EXPECT_EQ(pad->trackLineList[1]->rank, 0);
  // The clear runs in two parts. After one second the snails are past the finish on their way out,
  // and two seconds later they stand at the start.
  Frames(60);
  EXPECT_GT(Runner(1)->X(), Runner(1)->moveEndXPos) << "walking off";
  Frames(120);
  EXPECT_FLOAT_EQ(Runner(1)->X(), Runner(1)->moveStartXPos) << "back at the start";
  EXPECT_FALSE(pad->resultGoldText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(pad->track->transform()->localPosition().x, 260) << "the start side again";

  start.stGAME_IDX = Gold(102);
  Peer(start);
  EXPECT_EQ(pad->gameNumberText->text, "#102");
}

TEST_F(SnailRoundTest, APopupOpenedAfterTheBettingOpensItsColoursAtTheNextRound) {
  Open(Info(14));
  // Opened in step 14 the popup keeps its colours closed, since the betting of that round was
  // missed. Only the betting start may open them, together with emptying the totals of 1,000 each
  // that the game info brought.
  ASSERT_FALSE(Colour(0)->colorBtn->interactable());
  R_00_SR_BETSTART start;
  start.stGAME_IDX = Gold(101);
  start.nRAST_SEC = 20;
  Peer(start);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Colour(i)->colorBtn->interactable()) << i;
  EXPECT_EQ(Colour(0)->totalBetGoldText->text, "0") << "the last round's totals are gone";
  EXPECT_EQ(pad->totalBetGold, 0);
}

TEST_F(SnailRoundTest, RaceEdgeCases) {
  Open(Info(6));
  // A clear during a running race lets every snail arrive within a few frames.
  Peer(Race(100));
  // Half a second into a race of seven, so all three snails are still on their way when the clear
  // arrives.
  Frames(30);
  ASSERT_TRUE(pad->bRace);
  StepMessage(14);
  Frames(5);
  EXPECT_EQ(pad->prevResultData.gameNumber, 100) << "the third arrival still ends the race";
  // The clear's walk has to be over before the next race, which needs the snails at the start.
  Frames(200);

  // One movement left: the snail still runs it and arrives.
  StepMessage(6);
  // Six seconds have passed: red with 6 and blue with 5 are done, and yellow has the last second
  // of its 7 to run. The race can end only if the snails already home count as arrivals too.
  R_00_SR_RACE_INFO late = Race(101, 6);
  Peer(late);
  for (int f = 0; f < 60 * 6 && pad->prevResultData.gameNumber != 101; ++f) Frames(1);
  EXPECT_EQ(pad->prevResultData.gameNumber, 101);
  StepMessage(14);
  Frames(200);

  // An empty list runs nobody and keeps no places.
  StepMessage(6);
  R_00_SR_RACE_INFO empty = Race(102);
  // One missing list is enough to hold back all three, since places and arrivals need every snail.
  // Round 102 therefore stays unfinished and its data can be sent again below.
  empty.lSNAIL_BLUE.clear();
  Peer(empty);
  EXPECT_FALSE(pad->bRace);
  EXPECT_EQ(pad->trackLineList[0]->rank, 0);
  Frames(30);
  EXPECT_FLOAT_EQ(Runner(0)->X(), Runner(0)->moveStartXPos);

  // Race data outside the race steps records the places only.
  StepMessage(12);
  // The popup shows a result in this step, so the data must not start the runners; the places are
  // still needed for the lanes.
  Peer(Race(102));
  EXPECT_FALSE(pad->bRace);
  EXPECT_EQ(pad->trackLineList[1]->rank, 1);

  // A jump of more than one race since the last finished one closes the popup.
  StepMessage(7);
  // The last finished race is 101, so 104 means that rounds were missed and the popup's history
  // would have a gap.
  Peer(Race(104));
  Frames(40);
  EXPECT_FALSE(popups->IsOpen("Snail"));
}

// Races the server can send that end only by counting arrivals: tied times
// leave no third place, and a runner whose whole run is over when the data
// arrives mid-race stands at its end at once.
TEST_F(SnailRoundTest, EveryRaceEndsWithItsLastArrival) {
  struct Case {
    const char* what;
    std::vector<st00_SR_RACE> red, blue, yellow;
    std::int32_t past, winner;
    std::array<std::int32_t, 3> places;
  };
  // With 9 seconds past, a runner of 4,000 + 4,378 = 8,378 milliseconds is already home, while
  // those of 12 and 14 seconds have 3 and 5 left. In the tied case red and yellow share second
  // place at 3,000 behind blue at 2,800. An end that waited for a third place would not come
  // there.
  const Case cases[] = {
      {"tied places", {Seg(1, 3'000, 3'000, 1)}, {Seg(1, 2'800, 2'800, 1)}, {Seg(1, 3'000, 3'000, 1)}, 0, 4, {2, 1, 2}},
      {"the winner finished before the data",
       {Seg(1, 8'378, 4'000, 2), Seg(2, 4'378, 4'378, 1)},
       {Seg(1, 12'000, 6'000, 1), Seg(2, 6'000, 6'000, 1)},
       {Seg(1, 14'000, 7'000, 1), Seg(2, 7'000, 7'000, 1)},
       9, 3, {1, 2, 3}},
      {"the third finished before the data",
       {Seg(1, 12'000, 6'000, 1), Seg(2, 6'000, 6'000, 1)},
       {Seg(1, 14'000, 7'000, 1), Seg(2, 7'000, 7'000, 1)},
       {Seg(1, 8'378, 4'000, 2), Seg(2, 4'378, 4'378, 1)},
       9, 5, {2, 3, 1}},
  };
  Open(Info(6));
  // The numbers rise by one per case, because a larger jump would close the popup.
  std::int64_t number = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepMessage(6);
    R_00_SR_RACE_INFO race;
    race.stGAME_IDX = Gold(number);
    race.lSNAIL_RED = c.red;
    race.lSNAIL_BLUE = c.blue;
    race.lSNAIL_YELLOW = c.yellow;
    race.nWINNER = c.winner;
    race.nRACE_PAST_SEC = c.past;
    Peer(race);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pad->trackLineList[static_cast<std::size_t>(i)]->rank, c.places[static_cast<std::size_t>(i)]);
    // The longest wait is the 5 seconds left to a runner of 14, so a limit of 8 leaves room
    // without hanging on a failure.
    for (int f = 0; f < 60 * 8 && pad->prevResultData.gameNumber != number; ++f) Frames(1);
    EXPECT_EQ(pad->prevResultData.gameNumber, number) << "the race ended and its history was written";
    EXPECT_FALSE(pad->bRace);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      SnailTrackLine* lane = pad->trackLineList[static_cast<std::size_t>(i)].get();
      EXPECT_FLOAT_EQ(Runner(i)->X(), Runner(i)->moveEndXPos) << "at the finish";
      ASSERT_TRUE(lane->rankSpr);
      EXPECT_TRUE(lane->rankSpr->gameObject()->activeSelf()) << "its place shown";
      // The sprites are indexed by place less one, and lanes with equal places show the same
      // sprite: both snails on place 2 use the second.
      EXPECT_EQ(lane->rankSpr->sprite, lane->rankSprites[static_cast<std::size_t>(c.places[static_cast<std::size_t>(i)] - 1)]);
    }
    StepMessage(14);
    Frames(200);
    ++number;
  }
}

TEST_F(SnailRoundTest, TheCountdownBar) {
  Open(Info(4, 12));
  SnailTimer* timer = pad->timer.get();
  // At five seconds or less the bar changes its message. Info starts at 12, so the first text is
  // still the one with the multiplier, and the seconds message below brings the change.
  timer->noticeSec = 5;
  Frames(2);
  EXPECT_NE(timer->msgText->text.find("2.85"), std::string::npos) << timer->msgText->text;
  R_00_SR_SEC sec;
  sec.nRAST_SEC = 5;
  Peer(sec);
  Frames(2);
  EXPECT_EQ(timer->msgText->text, CoreHooks::Text("MINIGAME_SNAIL_TIMER_2"));
  // Six seconds after a message of five the count has run out: the text stops at zero instead of
  // going on below it, and its routine has ended.
  for (int f = 0; f < 60 * 6; ++f) Frames(1);
  EXPECT_EQ(timer->timeText->text, "00:00");
  EXPECT_FALSE(timer->progressBarRoutine.running());
  timer->Close();
  Frames(30);
  ASSERT_FALSE(timer->Shown());
  // The pad still keeps the new seconds while the bar is hidden; only the bar's own clock must
  // stay as it was.
  const float t = timer->tc->t;
  sec.nRAST_SEC = 15;
  Peer(sec);
  EXPECT_EQ(timer->tc->t, t) << "a seconds message leaves the hidden bar alone";
  EXPECT_EQ(pad->curSec, 15);
}

TEST_F(SnailRoundTest, BettingOnThePad) {
  R_00_SR_GAMEINFO info = Info(3);
  // The gold is set below the largest bet of 300,000, so the gold is the limit that the taps run
  // into.
  info.stHAVEMONEY = Gold(120'000);
  st00_SR_TOTALBETINFO own;
  own.nSNAIL = 4;
  own.stTOTAL = Gold(5'000);
  own.stUSERBET = Gold(200);
  // The share arrives in tenths of a percent, so 345 is shown as 34.50%.
  own.nPER = 345;
  info.lBETINFO.push_back(own);
  Open(info);
  SnailBetPad* bp = pad->betPad.get();
  EXPECT_FALSE(Colour(1)->colorBtn->interactable()) << "an own stake closes its colour";
  EXPECT_EQ(Colour(1)->myBetGoldText->text, "200");
  EXPECT_EQ(Colour(1)->totalBetRateText->text, "34.50%");
  EXPECT_EQ(bp->maxBetGoldText->text, "Max : 300,000");

  bp->OnColor(0);
  ASSERT_TRUE(bp->PadShown());
  struct Tap {
    std::size_t chip;
    std::int64_t amount;
  };
  // Chip 4 adds 100,000 per tap. The second tap would make 200,000, but the player has 120,000, so
  // the bet stops there and a third tap leaves it unchanged.
  for (const Tap& t : std::vector<Tap>{{4, 100'000}, {4, 120'000}, {4, 120'000}}) {
    bp->OnBetBtn(t.chip);
    EXPECT_EQ(bp->nowBetGold, t.amount) << "capped by the gold";
  }
  // The sixth chip value or more asks first; one unit less is sent at once.
  struct Threshold {
    std::int64_t sixthChip;
    bool asks;
  };
  // The bet stays at 120,000 and the sixth chip is moved around it: at 120,001 the bet is one unit
  // below and goes out, at 120,000 it is equal and the question opens.
  for (const Threshold& t : std::vector<Threshold>{{120'001, false}, {120'000, true}}) {
    SCOPED_TRACE(t.sixthChip);
    bp->betBtnGolds[5] = t.sixthChip;
    const std::size_t sent = Sent(S_00_REQ_SR_BET::kId).size();
    bp->OnBetEndBtn();
    Frames(30);
    EXPECT_EQ(popups->IsOpen("SnailCheckBet"), t.asks);
    EXPECT_EQ(Sent(S_00_REQ_SR_BET::kId).size(), sent + (t.asks ? 0 : 1));
    if (t.asks) popups->Close("SnailCheckBet");
    // Together with the 30 frames above this is more than the second for which a send locks the
    // button, so the next case starts unlocked.
    Frames(70);  // past the confirm lock
  }
  bp->betBtnGolds[5] = 120'000;
  const std::size_t before = Sent(S_00_REQ_SR_BET::kId).size();
  bp->OnBetEndBtn();
  Frames(30);
  EXPECT_TRUE(popups->IsOpen("SnailCheckBet"));
  EXPECT_EQ(Sent(S_00_REQ_SR_BET::kId).size(), before);
  auto* check = platform::FindObjectOfType<PanelSnailCheckBet>(true);
  ASSERT_TRUE(check);
  EXPECT_NE(check->text->text.find("<color=#"), std::string::npos);
  EXPECT_NE(check->text->text.find("120"), std::string::npos) << check->text->text;
  // Confirming sends the bet that was held back, exactly once, and starts the lock again.
  check->OnYes();
  Frames(30);
  EXPECT_EQ(Sent(S_00_REQ_SR_BET::kId).size(), before + 1);
  // A double tap sends one bet; the lock lasts until the acknowledgement or 1 s.
  bp->betBtnGolds[5] = 500'000;
  // Only half a second has passed since the confirmed bet, so both taps are refused. The peer
  // sends no acknowledgement in this test, which leaves the lock to run out by time alone.
  bp->OnBetEndBtn();
  bp->OnBetEndBtn();
  EXPECT_EQ(Sent(S_00_REQ_SR_BET::kId).size(), before + 1) << "still locked from the last send";
  Frames(70);
  bp->OnBetEndBtn();
  EXPECT_EQ(Sent(S_00_REQ_SR_BET::kId).size(), before + 2) << "sent again after 1 s without an answer";
  bp->OnBetEndBtn();
  EXPECT_EQ(Sent(S_00_REQ_SR_BET::kId).size(), before + 2);

  // Below the minimum: the ticker text, nothing else.
  bp->OnBackBtn();
  Frames(2);
  // With 500 gold the smallest bet of 1,000 is out of reach, so the tap must leave the amount at
  // 0.
  SnailGame::myGold = 500;
  bp->OnColor(0);
  // The effect may still be showing from the earlier taps. Switched off here, it could only be on
  // again because of the tap that follows.
  bp->clickEff->gameObject()->SetActive(false);
  bp->OnBetBtn(0);
  EXPECT_EQ(bp->nowBetGold, 0);
  EXPECT_FALSE(bp->clickEff->gameObject()->activeSelf()) << "no click effect";
}

TEST_F(SnailRoundTest, BetEffectsFollowOneAnother) {
  Open(Info(3));
  SnailBetPad* bp = pad->betPad.get();
  // Two own bets chain; two other bets in one message start a cool time apart.
  bp->MyBet(BetOf("Bo", 3, 100), 3'100);
  bp->MyBet(BetOf("Bo", 4, 200), 3'300);
  // The animation is named by colour: red plays "left", blue "right" and yellow "middle". After 20
  // frames the first is still running, so the second bet must be waiting and not have replaced it.
  Frames(20);
  EXPECT_EQ(bp->myBetAniName, "left");
  Frames(40);
  EXPECT_EQ(bp->myBetAniName, "right") << "the second follows the first";
  Frames(40);
  EXPECT_EQ(Colour(0)->myTotalBetGold, 100);
  EXPECT_EQ(Colour(1)->myTotalBetGold, 200);

  R_00_SR_OTHERBET others;
  others.lBET = {BetOf("Al", 3, 2'000), BetOf("Cy", 5, 3'000)};
  Peer(others);
  Frames(2);
  int flying = 0;
  for (auto& label : bp->otherBetList)
    if (label && label->gameObject()->activeSelf()) ++flying;
  EXPECT_EQ(flying, 1) << "the second label waits for the cool time";
  Frames(16);
  flying = 0;
  for (auto& label : bp->otherBetList)
    if (label && label->gameObject()->activeSelf()) ++flying;
  EXPECT_EQ(flying, 2) << "the second starts before the first has landed";

  // Each label fades whole on its way down: the shadow, the nick and the gold.
  Frames(90);
  // A landed label is kept and hidden for later use, so its colours can still be read. All three
  // parts are checked because each fades on its own component.
  for (auto& label : bp->otherBetList) {
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->gameObject()->activeSelf()) << "landed";
    EXPECT_LT(label->shadow->color.a, 0.05f);
    EXPECT_LT(label->nick->color.a, 0.05f);
    EXPECT_LT(label->gold->color.a, 0.05f);
  }

  // A blink on blue ends red's.
  Colour(0)->WinningEff();
  Frames(5);
  Colour(1)->WinningEff();
  Frames(20);
  EXPECT_FLOAT_EQ(Colour(0)->colorBtnOver->color.a, 0);
  EXPECT_GT(Colour(1)->colorBtnOver->color.a, 0);
}

// Three acknowledgements in one frame play in their order, each after the
// last, so the shares end on the totals of the last one.
TEST_F(SnailRoundTest, OwnBetsAcknowledgedTogetherPlayInTheirOrder) {
  R_00_SR_GAMEINFO info = Info(3);
  // The colours start from zero, so the shares come from the three bets alone: 1,000, 2,000 and
  // 3,000 of 6,000 are 16.67%, 33.33% and 50.00%.
  for (auto& t : info.lBETINFO) t.stTOTAL = Gold(0);
  Open(info);
  SnailBetPad* bp = pad->betPad.get();
  std::vector<std::string> animations;
  for (auto [pos, amount] : {std::pair{3, 1'000}, std::pair{4, 2'000}, std::pair{5, 3'000}}) {
    R_00_SR_BET bet;
    bet.szGAMECODE = "52";
    bet.szNICK = "Bo";
    bet.stBET = BetOf("Bo", pos, amount);
    // Deliver is used instead of Peer, because Peer runs two frames after each message and the
    // three bets would no longer arrive together.
    Deliver(R_00_SR_BET::kId, maintest::BodyOf(bet));
  }
  for (int f = 0; f < 150; ++f) {
    Frames(1);
    // A name is noted only while the animation is visible and only when it changes, so each bet
    // gives one entry however many frames it lasts.
    if (bp->myBetAni && bp->myBetAni->gameObject()->activeSelf() &&
        (animations.empty() || animations.back() != bp->myBetAniName))
      animations.push_back(bp->myBetAniName);
  }
  EXPECT_EQ(animations, (std::vector<std::string>{"left", "right", "middle"}));
  const char* shares[] = {"16.67%", "33.33%", "50.00%"};
  const std::int64_t mine[] = {1'000, 2'000, 3'000};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Colour(i)->totalBetRateText->text, shares[i]);
    EXPECT_EQ(Colour(i)->myTotalBetGold, mine[i]);
  }
}

// A share on a midpoint of the hundredths rounds away from zero.
TEST_F(SnailRoundTest, SharesAndTheMultiplierRoundMidpointsUp) {
  R_00_SR_GAMEINFO info = Info(3);
  info.nWIN_MULT = 2'125;
  Open(info);
  // 97 of 800 is 12.125% and the multiplier is 2.125. Both are exact in binary and lie right on a
  // midpoint, where plain number formatting commonly rounds to the even digit and would give 12.12
  // and 2.12.
  Colour(0)->totalBetGold = 0;
  Colour(0)->Bet(false, 97, 800);
  EXPECT_EQ(Colour(0)->totalBetRateText->text, "12.13%");
  ASSERT_TRUE(pad->timer && pad->timer->msgText);
  // The message changes over time, so the test waits up to five seconds for the text that carries
  // the multiplier.
  for (int f = 0; f < 300 && pad->timer->msgText->text.find('.') == std::string::npos; ++f) Frames(1);
  EXPECT_NE(pad->timer->msgText->text.find("2.13"), std::string::npos) << pad->timer->msgText->text;
}

TEST_F(SnailRoundTest, SidePanels) {
  Open(Info(3));
  // Short histories fill what they can; a push not newer changes nothing.
  R_00_SR_HISTORY history;
  for (int n = 1200; n <= 1205; ++n) {
    st00_SR_HISTORY h;
    h.stGAME_IDX = Gold(n);
    h.nWINNER = 4;
    history.lHISTORYS.push_back(h);
  }
  Peer(history);
  EXPECT_EQ(pad->miniHistory->_info.front().ToInt64(), 1205) << "newest first";
  EXPECT_EQ(pad->history->history.back().stGAME_IDX.ToInt64(), 1205) << "newest at the back";
  const std::size_t queued = pad->history->history.size();
  // The queue takes a round only if its number is above the newest one and all three places are
  // known. 1205 is already there, and 1206 is refused while a place is 0, then accepted once it is
  // complete.
  pad->history->Push(1205, 2, 1, 3);
  EXPECT_EQ(pad->history->history.size(), queued);
  pad->history->Push(1206, 2, 1, 0);
  EXPECT_EQ(pad->history->history.size(), queued) << "an incomplete result";
  pad->history->Push(1206, 2, 1, 3);
  EXPECT_EQ(pad->history->history.back().nWINNER, 4);
  EXPECT_EQ(pad->history->itemList[0]->sprite, "snail_mini_blue");

  // Own results hide the running round until its result.
  R_00_MINI_BET_RESULT_HIS mine;
  mine.szGAMECODE = "52";
  st00_BET_RESULT_HIS e;
  // Round 100 is the one being played according to Info, so its result must stay hidden while the
  // betting is on. The same message is accepted once the step for personal results has come.
  e.stGAME_IDX = Gold(100);
  e.stRESULT_MONEY = Gold(500);
  mine.lHIS = {e};
  SendToMiniGamePopup("Snail", "MiniHistory", mine);
  EXPECT_TRUE(pad->betHistory->CellData().empty());
  pad->Step(Snail::SNAIL_STEP::IS_PERSONAL_RESULT);
  SendToMiniGamePopup("Snail", "MiniHistory", mine);
  EXPECT_EQ(pad->betHistory->CellData().size(), 1u);

  // A held bet list stops following new bets until the clear.
  pad->betListBtn->Set(true);
  Frames(2);
  R_00_SR_BETLIST list;
  list.lLIST = {BetOf("Al", 3, 100), BetOf("Bo", 4, 200)};
  Peer(list);
  ASSERT_EQ(pad->betList->CellData().size(), 2u);
  EXPECT_TRUE(pad->betList->CellData()[1].isMe);
  // Pressing the list marks it as held by the player. The new bet still becomes a third row; the
  // clear empties the rows and releases the hold.
  pad->betList->OnPointerDown();
  R_00_SR_OTHERBET more;
  more.lBET = {BetOf("Cy", 5, 300)};
  Peer(more);
  EXPECT_EQ(pad->betList->CellData().size(), 3u);
  EXPECT_TRUE(pad->betList->isControl);
  StepMessage(14);
  EXPECT_TRUE(pad->betList->CellData().empty());
  EXPECT_FALSE(pad->betList->isControl);

  // Fewer ranks than rows.
  R_00_SR_RANK rank;
  // Three ranks for at least five rows. A row counts as empty both when its nick is empty and when
  // the message has no entry for it.
  for (const char* nick : {"Al", "", "Cy"}) {
    st00_SR_RANK r;
    r.szNICK = nick;
    r.stBETMONEY = Gold(9'000);
    rank.lRANKS.push_back(r);
  }
  Peer(rank);
  const auto& rows = pad->ranking->rankingItems;
  EXPECT_FALSE(rows[0]->noDataText->activeSelf());
  EXPECT_EQ(rows[0]->goldText->text, "9,000");
  EXPECT_TRUE(rows[1]->noDataText->activeSelf()) << "an empty nick shows as empty";
  EXPECT_TRUE(rows[4]->noDataText->activeSelf());
  EXPECT_EQ(rows[4]->nicknameText->text, "");

  // A toggle's Set raises its event even in that state already.
  int ons = 0;
  pad->chatBtn->onEvent.Add([&ons] { ++ons; });
  pad->chatBtn->Set(true);
  pad->chatBtn->Set(true);
  EXPECT_EQ(ons, 2);
}

TEST_F(SnailRoundTest, TheGridRipplesIntoPlaceOnlyForANewerRound) {
  Open(Info(3));
  pad->historyBtn->Set(true);
  Frames(2);
  ASSERT_TRUE(pad->history->gameObject()->activeInHierarchy());
  // The wave advances by this tick, so the state right after the message can be seen before it
  // moves on.
  pad->history->updateTickTime = 0.1f;
  R_00_SR_HISTORY history;
  for (int n = 0; n < 40; ++n) {
    st00_SR_HISTORY h;
    h.stGAME_IDX = Gold(500 + n);
    h.nWINNER = n == 39 ? 5 : 3;  // the newest is yellow
    history.lHISTORYS.push_back(h);
  }
  // The stored number of the last history is 0, so 539 is newer and starts the wave. The winners
  // are first drawn one place behind and then move into their own places.
  Peer(history);
  const auto& items = pad->history->itemList;
  EXPECT_EQ(items[1]->sprite, "snail_mini_yellow") << "the first fill starts one place behind";
  EXPECT_EQ(platform::Prefs::GetInt("SnailLastHistoryGameNumber"), 539);
  Frames(20);
  EXPECT_EQ(items[0]->sprite, "snail_mini_yellow") << "the wave has moved every winner into its place";
  EXPECT_EQ(items[1]->sprite, "snail_mini_red");
  // The same newest round again: set at once, no wave.
  history.lHISTORYS.back().nWINNER = 4;
  Peer(history);
  EXPECT_EQ(items[0]->sprite, "snail_mini_blue");
}

TEST_F(SnailRoundTest, TheSoundSwitch) {
  Sound* sound = GameObject::Create("Sound")->AddComponent<Sound>();
  Config::setInt(CONFIGIDX::SOUND_EFF, 1);
  Frames(2);
  // The switch is stored as off before the popup opens, because the popup reads it when it opens.
  platform::Prefs::SetInt("SnailSound", 0);
  Open(Info(1));
  Frames(70);
  SnailSoundManager* s = pad->sound.get();
  EXPECT_FALSE(s->isPlaying);
  EXPECT_FALSE(sound->bBgm) << "the lobby music is muted under the popup";
  platform::AudioRecorder::Clear();
  s->EffPlay("E_BET", 1);
  EXPECT_TRUE(EffectsPlayed().empty()) << "effects do nothing while off";
  s->bgmSource->volume = 0;
  s->SetBgmVolume(0.25f, 0);
  Frames(2);
  EXPECT_FLOAT_EQ(s->bgmSource->volume, 0) << "volume changes do nothing while off";
  // The change of music still selects the clip while the sound is off, so the right piece is in
  // place when the switch is turned on; only its volume stays at 0.
  s->SetWait(true);
  EXPECT_FLOAT_EQ(s->bgmSource->volume, 0) << "the wait music restarts at volume 0";
  EXPECT_EQ(s->bgmClip, s->waitBgmSound);
  // The popup saves its own switch. The app's effect setting is a different value and has to keep
  // the 1 set above.
  s->OnOff(true);
  EXPECT_EQ(platform::Prefs::GetInt("SnailSound"), 1);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 1) << "the app's effect setting is left alone";
  pad->OnClose();
  Frames(40);
  EXPECT_TRUE(sound->bBgm) << "the lobby music comes back";
}

}  // namespace
