// The older table's steps, re-entry and hand handlers: the own submit and the
// time-out submit as the room server reads them, re-entry snapshots, line
// results held by the alarm, special results, all-kill, totals and the voice
// and label tables.

#include "legacy_darez/view/TableEffects.h"
#include "platform/engine/Log.h"
#include "tests/legacy_darez/LegacyTableFixture.h"

namespace {

using legacytest::LegacyTableTest;

// Helpers for the hand tests. Messages go in by two roads: Deliver sends them by id over the
// connection and needs frames to take effect, while Handle calls the scene's handler directly.
// What the scene then tells its view is kept as text lines, searched with Has, With and Count.
class LegacyHandTest : public LegacyTableTest {
 protected:
  // Picks one message id out of all requests of the test so far. The list keeps growing, so tests
  // that loop compare it with a count taken beforehand.
  std::vector<testsupport::PeerMessage> RequestsOf(std::int32_t id) {
    std::vector<testsupport::PeerMessage> out;
    for (auto& m : Requests())
      if (m.id == id) out.push_back(m);
    return out;
  }
  // The first four body bytes hold the sequence number, lowest byte first. Reading from byte 3
  // down to 0 turns 02 01 00 00 into 258. The body must have at least four bytes.
  static std::int32_t SequenceOf(const testsupport::PeerMessage& m) {
    std::int32_t n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | m.body[static_cast<std::size_t>(i)];
    return n;
  }
  // The own 13 dealt cards, index 1 to 13: numbers 1 to 13 of suit 1.
  static std::vector<std::pair<int, int>> DealtOwnCards() {
    std::vector<std::pair<int, int>> out;
    for (int n = 1; n <= 13; ++n) out.emplace_back(n, 1);
    return out;
  }
  // The total is ten times the part's money so that a check can tell which of the two was shown:
  // Part(0, 3, -30) gives -30 as part and -300 as total.
  static st36_RESULT_PART Part(int serial, int winLose, int64_t money, int jokbo = 0, int maubinh = 0) {
    st36_RESULT_PART p;
    p.stUSER.nSERIAL = serial;
    p.nWINLOSE = winLose;
    p.stRESULTMONEY = stINT64::FromInt64(money);
    p.stRESULTTOTAL = stINT64::FromInt64(money * 10);
    p.nJOKBO = jokbo;
    p.nMAUBINH = maubinh;
    return p;
  }
};

TEST_F(LegacyHandTest, OwnSubmitSendsCardInfoThenSetJokboFieldByField) {
  ASSERT_FALSE(SceneMain::ArrangesEnlarged()) << "the desktop layout";
  Seat({{0, "me"}, {1, "ann"}});
  Deliver(360201, Deal({"me", "ann"}));
  Deliver(112, GameStepOf(5, 30000));
  Frames(2);
  EXPECT_TRUE(view.Has("EnableSetOKButton 1"));
  EXPECT_TRUE(view.Has("EnableCardsCollider 1"));
  EXPECT_EQ(TimerMgr0::Instance->timerID, 2);
  // The server gives the time in milliseconds and the timer runs in seconds.
  EXPECT_FLOAT_EQ(TimerMgr0::Instance->totTime, 30.0f);

  scene->OnClickCardSet();
  const auto info = RequestsOf(360205);
  const auto set = RequestsOf(360203);
  ASSERT_EQ(info.size(), 1u);
  ASSERT_EQ(set.size(), 1u);
  // The two lists were filtered by id and no longer show their common order, so the sequence
  // numbers have to prove it.
  EXPECT_LT(SequenceOf(info[0]), SequenceOf(set[0])) << "card info first";
  const auto i = Read<S_36_CARDINFO>(info[0]);
  // The submit names step 7 although the table is in step 5; the time-out submit in the next test
  // carries the same 7.
  EXPECT_EQ(i.nSTEP, 7);
  EXPECT_EQ(NumbersAndSuits(i.lCARD), DealtOwnCards());
  const auto s = Read<S_36_SETJOKBO>(set[0]);
  EXPECT_EQ(s.nOVER, 0);
  EXPECT_EQ(NumbersAndSuits(s.lCARDS), DealtOwnCards());
  for (const auto& list : {i.lCARD, s.lCARDS})
    for (const st36_BCARD& c : list) {
      EXPECT_EQ(c.nJOKBO, 1);
      EXPECT_EQ(c.stINFO.nIDX, 0);
      EXPECT_EQ(c.stINFO.nHIGHLIGHT, 0);
    }
  EXPECT_EQ(TimerMgr0::Instance->timerID, 0) << "the timer's end no longer submits";
  EXPECT_TRUE(view.Has("EnableCardsCollider 0"));

  // A second press outside the arranging step only counts as input.
  scene->_stgame_State.nStep = 6;
  scene->OnClickCardSet();
  EXPECT_EQ(RequestsOf(360205).size(), 1u);
}

// Whether the own nick was in the deal decides what step 7 submits. A spectator still answers, but
// with no cards.
TEST_F(LegacyHandTest, StepSevenSubmitsTheOwnCardsOrAnEmptyList) {
  struct Case {
    const char* name;
    std::vector<std::string> dealt;
    bool ownCards;
  };
  for (const Case& c : {Case{"dealt in", {"me", "ann"}, true}, Case{"spectator", {"ann"}, false}}) {
    SCOPED_TRACE(c.name);
    Seat({{0, "me"}, {1, "ann"}});
    Handle(Deal(c.dealt), &SceneMain::_rec_Start);
    // The second row runs in the same scene, so the request of the first is still in the list.
    const std::size_t before = RequestsOf(360205).size();
    Deliver(112, GameStepOf(7, 0));
    Frames(1);
    const auto sent = RequestsOf(360205);
    ASSERT_EQ(sent.size(), before + 1);
    const auto& m = sent.back();
    if (c.ownCards) {
      EXPECT_EQ(NumbersAndSuits(Read<S_36_CARDINFO>(m).lCARD), DealtOwnCards());
    } else {
      // The sequence number, step 7 and an empty list: nothing else.
      const std::vector<std::uint8_t> tail(m.body.begin() + 4, m.body.end());
      // The sequence number is cut off because it varies. What remains is the step as four bytes,
      // lowest first, and one zero byte for the length of the list.
      EXPECT_EQ(tail, (std::vector<std::uint8_t>{0x07, 0x00, 0x00, 0x00, 0x00}));
    }
    EXPECT_TRUE(view.Has("EnableRuleChecker 0 1 1 1"));
    EXPECT_EQ(view.Count("SetPlayerSetOKWithAlphaDelay 0 0 0.2"), 1);
    // Without this the calls of the first row would satisfy the checks of the second.
    view.Clear();
  }
}

// A snapshot must rebuild what a player would have seen by staying. The own entry decides between
// re-entry and watching, its set flag decides whether there is still something to arrange, and the
// step decides whether a timer runs at all.
TEST_F(LegacyHandTest, ReentrySnapshotsBringThePlayerIntoTheRunningHand) {
  struct Case {
    const char* name;
    int step;
    int timeMs;
    bool inHand;
    bool set;
    bool arranging;  // the submit button and a submitting timer
    bool waiting;    // the waiting sign on seat 0
  };
  const Case cases[] = {
      {"arranging, cards not set, time left", 5, 12000, true, false, true, false},
      {"arranging, already set", 5, 12000, true, true, false, false},
      {"spectator", 5, 12000, false, false, false, true},
      {"in a result step", 16, 0, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one scene, so what the previous row left is put back by hand. Otherwise the
    // reconnect flag from the first two rows would still be true for the spectator, who expects
    // false.
    scene->gameStateTotalTime = 1;  // as in a freshly loaded scene
    scene->_piMyPlayerPos = -1;
    scene->_middleJoin = false;
    scene->setbIsReconnect(false);
    scene->nGameSetedPlayers = 0;
    TimerMgr0::Instance->ResetContents();
    Seat({{0, "me"}, {1, "ann"}});
    R_36_GAMESTATE m;
    m.nSTEP = c.step;
    m.nTIME = c.timeMs;
    for (const std::string nick : {"me", "ann"}) {
      // Leaving out the own entry is all that makes this row a spectator.
      if (nick == "me" && !c.inHand) continue;
      st36_STATE_PLAYER p;
      p.stUSER.szID = nick;
      p.nSET = nick == "me" ? (c.set ? 1 : 0) : 1;
      // The own hand takes indexes 1 to 13 and ann's counts down from 52 to 40, so the hands never
      // overlap and each first card tells whose hand was placed.
      for (int k = 1; k <= 13; ++k) p.lCARDS.push_back(SceneMain::CardFromIndex(nick == "me" ? k : 53 - k));
      m.lUSERSTATE.push_back(p);
    }
    Deliver(360211, m);
    Frames(1);

    EXPECT_EQ(scene->bIsReconnect(), c.inHand);
    EXPECT_EQ(scene->_middleJoin, !c.inHand);
    EXPECT_EQ(view.Has("ShowWaiting 0 1"), c.waiting);
    EXPECT_EQ(view.Has("EnableSetOKButton 1"), c.arranging);
    EXPECT_EQ(TimerMgr0::Instance->activeMode && TimerMgr0::Instance->timerID == 2, c.arranging);
    EXPECT_EQ(view.Has("SetPlayerSetOK 0 1"), c.inHand && c.set);
    EXPECT_TRUE(view.Has("SetPlayerSetOK 3 1")) << "ann has set";
    // Ann has always set, and the own set adds one to her.
    EXPECT_EQ(scene->nGameSetedPlayers, (c.inHand && c.set) ? 2 : 1);
    if (c.inHand) {
      EXPECT_EQ(view.cards[0][12], 13) << "own cards in place";
    }
    EXPECT_EQ(view.cards[3][0], 52);

    if (c.arranging) {
      // The timer runs out 12 s later and submits.
      const std::size_t before = RequestsOf(360203).size();
      // 47 frames of 0.25 s make 11.75 s, just short of the 12; the two after them make 12.25 s.
      Frames(47, 0.25);
      EXPECT_EQ(RequestsOf(360203).size(), before) << "not before 12 s";
      Frames(2, 0.25);
      EXPECT_EQ(RequestsOf(360203).size(), before + 1);
    }
    view.Clear();
  }
}

TEST_F(LegacyHandTest, DealPlacesThirteenCardsAndRecordsWhoStarted) {
  Seat({{0, "me"}, {1, "ann"}, {3, "cid"}});
  // A 14th card is more than a hand holds: the deal is malformed and refused.
  R_36_DIVIDE longHand = Deal({"me", "ann", "stranger"});
  // Only ann's hand is too long, yet nothing of the deal may be used: the player count stays 0 and
  // no seat receives cards.
  longHand.lUSERS[1].lCARDS.push_back(SceneMain::CardFromIndex(40));
  Handle(longHand, &SceneMain::_rec_Start);
  EXPECT_EQ(scene->nGamePlayers, 0);
  EXPECT_TRUE(view.With("SetPlayerCards").empty());

  Handle(Deal({"me", "ann", "stranger"}), &SceneMain::_rec_Start);
  EXPECT_EQ(scene->_piMyPlayerPos, 0);
  EXPECT_EQ(scene->sceneMainPlayerState, (std::array<int, 4>{1, 0, 0, 1}));
  // Counts the players of the deal, not of the seats: the stranger without a seat is included, and
  // cid, who is seated but was not dealt in, is not.
  EXPECT_EQ(scene->nGamePlayers, 3);
  EXPECT_EQ(view.With("SetPlayerCards 3").size(), 13u);
  // The index is the place in the view, which runs against the server's seats: with the own player
  // on seat 0, ann on seat 1 is drawn at 3 and cid on seat 3 at 1. Cid is recorded although he got
  // no cards.
  EXPECT_EQ(scene->saveStartPlayers, (std::array<std::string, 4>{"me", "cid", "", "ann"}));
  EXPECT_TRUE(view.Has("EnableCardsDealay"));
  EXPECT_TRUE(scene->has_r_gameStart());

  view.Clear();
  scene->CardsDealEnd();
  // The whole list is compared, so the order of the three calls counts and a fourth call would
  // fail the test.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"UpdateRuleCheck", "SetMyCardSprite", "resetPos"}));
}

TEST_F(LegacyHandTest, AutomaticArrangementNeedsLinesOfFiveFiveAndThree) {
  Seat({{0, "me"}, {1, "ann"}});
  Handle(Deal({"me", "ann"}), &SceneMain::_rec_Start);
  // One counter runs down from 40 through all three lines, so 13, 0, 0 and 5, 5, 3 carry the same
  // thirteen cards, 40 to 28. Only the shape of the lists can be the reason for the refusal.
  auto lines = [](int a, int b, int c) {
    R_36_AUTOJOKBO m;
    m.stUSER.szID = "me";
    int k = 40;
    for (int i = 0; i < a; ++i) m.lLINE1.push_back(SceneMain::CardFromIndex(k--));
    for (int i = 0; i < b; ++i) m.lLINE2.push_back(SceneMain::CardFromIndex(k--));
    for (int i = 0; i < c; ++i) m.lLINE3.push_back(SceneMain::CardFromIndex(k--));
    return m;
  };
  view.Clear();
  Handle(lines(13, 0, 0), &SceneMain::_rec_AutoJokbo);
  EXPECT_TRUE(view.calls.empty()) << "one list of 13 is not this table's form";
  Handle(lines(5, 5, 3), &SceneMain::_rec_AutoJokbo);
  EXPECT_EQ(view.cards[0][0], 40);
  EXPECT_EQ(view.cards[0][12], 28);
  EXPECT_TRUE(view.Has("UpdateCardFrame 0 0 13"));
  EXPECT_TRUE(view.Has("UpdateRuleCheck"));
}

TEST_F(LegacyHandTest, SetsMarkEachPlayerButTheLastWhoStopsTheTimer) {
  Seat({{0, "me"}, {1, "ann"}, {2, "bob"}});
  Handle(Deal({"me", "ann", "bob"}), &SceneMain::_rec_Start);
  // Starts the timer; without it the later check that the timer is off would prove nothing.
  Handle(GameStepOf(5, 30000), &SceneMain::GameStep);
  // Bob's set is the third of three and so the one that ends the arranging. The own set stands in
  // the middle to show that it is marked like ann's.
  for (const std::string nick : {"ann", "me", "bob"}) {
    R_36_SETJOKBO m;
    m.stUSER.szID = nick;
    Handle(m, &SceneMain::_rec_SetJokbo);
  }
  EXPECT_TRUE(view.Has("SetPlayerSetOK 3 1"));
  EXPECT_TRUE(view.Has("SetPlayerSetOK 0 1"));
  EXPECT_FALSE(view.Has("SetPlayerSetOK 2 1")) << "the last one shows no mark";
  EXPECT_FALSE(TimerMgr0::Instance->activeMode);
  EXPECT_TRUE(view.Has("EnableFake 0"));
  EXPECT_TRUE(view.Has("SetPlayerInviteButtonInteractable 1 1")) << "the own set frees the invite buttons";
  // The mark and the state are separate: bob gets no mark but reaches state 2 like the others, and
  // only the empty place stays 0.
  EXPECT_EQ(view.state, (std::array<int, 4>{2, 0, 2, 2}));
}

// Each row is one line of the hand. The message shows the line's cards, label and score at once,
// while the win and lose marks are only saved and appear when the alarm goes off.
TEST_F(LegacyHandTest, LineResultsShowTheirLineAndTheAlarmMarksItFourSecondsLater) {
  struct Case {
    int serverStep;
    int line;
    int turnLevel;
    int alarmStep;
  };
  for (Case c : {Case{16, 0, 1, 10}, Case{18, 1, 2, 12}, Case{20, 2, 3, 14}}) {
    SCOPED_TRACE(c.serverStep);
    Seat({{0, "me"}, {1, "ann"}});
    Handle(Deal({"me", "ann"}), &SceneMain::_rec_Start);
    view.Clear();
    scene->pingReqCheck = 0;
    platform::AudioRecorder::Clear();
    R_36_RESULTPART m;
    m.nSTEP = c.serverStep;
    m.nSTEPTIME = 4000;
    for (const std::string nick : {"me", "ann"}) {
      st36_RESULTCARD rc;
      rc.stUSER.szID = nick;
      rc.nJOKBO = 1;  // a pair: label 7
      // The first two lines have five cards and the last has three. They go to places 0, 5 and 10
      // of the hand, which is 5 times the line.
      for (int k = 0; k < (c.line == 2 ? 3 : 5); ++k) rc.lCARDS.push_back(SceneMain::CardFromIndex(30 + k));
      m.lCARDS.push_back(rc);
    }
    st36_RESULT_PARTINFO own;
    own.stUSER.szID = "me";
    // The list is ordered by seat serial: the own entry stands at 0 and ann's at 1. The outcomes 2
    // and 3 reach the view as 1 and 2.
    own.lWINLOSE = {Part(0, 2, 300, 1), Part(1, 3, -300, 0)};
    m.lWINLOSE = {own};
    Deliver(360208, m);
    Frames(1);

    const std::string line = std::to_string(c.line);
    EXPECT_TRUE(view.Has("SetPlayerStepBox 0 1 " + line));
    EXPECT_TRUE(view.Has("SetPlayerStepBox 2 0 " + line)) << "an empty seat's box stays hidden";
    EXPECT_TRUE(view.Has("ShowTurnLevel 1 " + std::to_string(c.turnLevel)));
    EXPECT_EQ(view.cards[3][5 * c.line], 30) << "the line's cards in its places";
    EXPECT_TRUE(view.Has("SetPlayerJokbo 3 1 7"));
    EXPECT_TRUE(view.Has("SetAniWinLoseScore 0 1 300"));
    EXPECT_TRUE(view.Has("SetAniTieWinLose 0 1 1"));
    EXPECT_TRUE(view.Has("SetAniTieWinLose 3 1 2"));
    EXPECT_TRUE(view.Has("SaveMarkWinLosePart 3 " + line + " 1"));
    Frames(1);
    EXPECT_EQ(Plays("Sound/M_1_28"), 1) << "the own pair's voice";

    // Held until the alarm, 4 s later.
    view.Clear();
    // 15 frames of 0.25 s reach 3.75 s and the next two pass 4 s, so the alarm has to fall between
    // the two groups of checks.
    Frames(15, 0.25);
    EXPECT_FALSE(view.Has("MarkWinLosePart 0 " + line));
    Frames(2, 0.25);
    EXPECT_TRUE(view.Has("MarkWinLosePart 0 " + line));
    EXPECT_TRUE(view.Has("MarkWinLosePart 3 " + line));
    EXPECT_TRUE(view.Has("SetAniTieWinLose 0 0 0"));
    EXPECT_EQ(scene->_stgame_State.nStep, c.alarmStep);
  }
}

// A special hand uses the same message as a line result but takes another path: all thirteen cards
// are laid out, the totals are shown in place of the part money, and no step box or alarm follows.
TEST_F(LegacyHandTest, SpecialResultShowsTheSpecialHandWithoutAStepOrAlarm) {
  Seat({{0, "me"}, {1, "ann"}});
  Handle(Deal({"me", "ann"}), &SceneMain::_rec_Start);
  view.Clear();
  R_36_RESULTPART m;
  m.nSTEP = 12;
  m.nMAUBINH = 1;
  st36_RESULTCARD dragon;
  dragon.stUSER.szID = "ann";
  dragon.nJOKBO = 15;
  for (int k = 1; k <= 13; ++k) dragon.lCARDS.push_back(SceneMain::CardFromIndex(13 + k));
  m.lCARDS = {dragon};
  st36_RESULT_PARTINFO own, other;
  own.stUSER.szID = "me";
  own.nSETFAILED = 1;
  own.lWINLOSE = {Part(0, 3, -30), Part(1, 2, 30)};
  other.stUSER.szID = "ann";
  other.nMAUBINH = 1;
  other.lWINLOSE = {Part(0, 3, -30)};  // shorter than its place: no score
  m.lWINLOSE = {own, other};
  Handle(m, &SceneMain::_rec_ResultInfo);

  EXPECT_EQ(view.With("SetPlayerCards 3").size(), 13u);
  EXPECT_TRUE(view.Has("UpdateCardFrame 3 0 13"));
  EXPECT_TRUE(view.Has("SetAniWinLoseScore 0 1 -300")) << "the own total from its own place";
  EXPECT_EQ(view.With("SetAniWinLoseScore 3").size(), 0u);
  // Comes from nSETFAILED in the own entry; ann's entry, where it is not set, brings the special
  // hand instead.
  EXPECT_TRUE(view.Has("SetRuleOut 0 1"));
  EXPECT_TRUE(view.Has("SetAniEJokbo 3 1"));
  EXPECT_TRUE(view.Has("SetPlayerJokbo 3 0 2"));
  EXPECT_TRUE(view.Has("EnableSPAni 0"));
  EXPECT_EQ(scene->AlramTimerID, 0);
  EXPECT_TRUE(view.With("SetPlayerStepBox").empty());
}

TEST_F(LegacyHandTest, AllKillAndTotalsShowMoneyAndSoundsAndHoldFourSeconds) {
  Seat({{0, "me"}, {1, "ann"}, {2, "bob"}});
  // Only the own record is sent. Ann's score is the kill money itself and the own score is its
  // negative, so -500 shows -500 on her seat and 500 on the own.
  auto allKill = [](int64_t killMoney) {
    R_36_RESULTALLKILL m;
    st36_RESULT_ALLKILL own;
    own.stUSER.nSERIAL = 0;
    st36_ALLKILL k;
    k.stUSER.nSERIAL = 1;
    k.stKILLMONEY = stINT64::FromInt64(killMoney);
    own.lKILL = {k};
    m.lUSER = {own};
    return m;
  };
  struct Case {
    int64_t money;
    const char* sound;
  };
  // An all-kill without money is still shown and still sets the alarm; only the sound differs.
  for (Case c : {Case{0, "Sound/e_result"}, Case{-500, "Sound/AllKill_1"}}) {
    SCOPED_TRACE(c.money);
    view.Clear();
    platform::AudioRecorder::Clear();
    Handle(allKill(c.money), &SceneMain::_rec_ResultAllKill);
    Frames(1);
    EXPECT_TRUE(view.Has("SetAniWinLoseScore 0 1 " + std::to_string(-c.money)));
    EXPECT_TRUE(view.Has("SetAniAllKill 3 1"));
    EXPECT_TRUE(view.Has("SetAniWinLoseScore 3 1 " + std::to_string(c.money)));
    EXPECT_EQ(Plays(c.sound), 1);
    EXPECT_EQ(scene->AlramTimerID, 15);
  }

  view.Clear();
  platform::AudioRecorder::Clear();
  R_36_RESULT totals;
  // Serial, money won or lost in the hand, and money held afterwards.
  for (auto [serial, money, have] : {std::tuple{0, 1200, 5000}, std::tuple{1, -1200, 300}}) {
    st36_RESULT_DATA d;
    d.stUSER.nSERIAL = serial;
    d.stRESULTMONEY = stINT64::FromInt64(money);
    d.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
    totals.lUSER.push_back(d);
  }
  Handle(totals, &SceneMain::_rec_Result);
  Frames(1);
  // The view receives the held money twice, once formatted and once as a plain number.
  EXPECT_TRUE(view.Has("SetPlayerMoney 0 5,000 5000"));
  EXPECT_TRUE(view.Has("SetPlayerMoney 3 300 300"));
  EXPECT_TRUE(view.Has("SetAniWinLoseScore 3 1 -1200"));
  EXPECT_TRUE(view.Has("ShowTurnLevel 1 4"));
  EXPECT_EQ(Plays("Sound/e_win"), 1);
  EXPECT_EQ(Plays("Sound/M_1_9e"), 1);
  EXPECT_EQ(scene->_stgame_State.nStep, static_cast<int>(GSTEP::IS_RESULT_TOTAL));
  // 17 frames of 0.25 s make 4.25 s, enough to pass the four-second hold.
  Frames(17, 0.25);
  EXPECT_EQ(scene->_stgame_State.nStep, static_cast<int>(GSTEP::IS_CHANGE_WAIT));
}

// The own all-kill sum of the largest amounts a body can carry: as many kills
// each way as the table has seats is shown whole; a list longer than that is
// refused as malformed and shows nothing.
TEST_F(LegacyHandTest, AnAllKillOfTheLargestAmountsShowsTheirSumOrIsRefused) {
  Seat({{0, "me"}, {1, "ann"}});
  // The last length accepted, the first one refused, and one far beyond.
  for (int kills : {kDarezSeats, kDarezSeats + 1, 50}) {
    SCOPED_TRACE(kills);
    view.Clear();
    // Emptied for each row, or the line logged for the first refused list would also satisfy the
    // next.
    platform::Log::Clear();
    R_36_RESULTALLKILL m;
    st36_RESULT_ALLKILL own;
    own.stUSER.nSERIAL = 0;
    st36_ALLKILL k;
    k.stUSER.nSERIAL = 1;
    k.stKILLMONEY = stINT64::FromInt64(wire::kMoneyMax);
    own.lKILL.assign(static_cast<std::size_t>(kills), k);
    own.lKILLED = own.lKILL;
    m.lUSER = {own};
    Handle(m, &SceneMain::_rec_ResultAllKill);
    if (kills <= kDarezSeats) {
      // Killing and being killed carry the same amount here and both go against the own score, so
      // each entry counts twice: one kill would give -2 times the maximum.
      EXPECT_TRUE(view.Has("SetAniWinLoseScore 0 1 " + std::to_string(-2 * kills * wire::kMoneyMax)));
    } else {
      EXPECT_TRUE(view.With("SetAniWinLoseScore").empty());
      EXPECT_TRUE(platform::Log::Contains("abandoned as malformed"));
    }
  }
}

// An all-kill with money plays its first sound on the ground channel, the
// second on channel 2 at once and again on channel 3 0.2 s later.
TEST_F(LegacyHandTest, AllKillSecondSoundEchoesAFifthOfASecondLater) {
  Seat({{0, "me"}, {1, "ann"}});
  R_36_RESULTALLKILL m;
  st36_RESULT_ALLKILL own;
  own.stUSER.nSERIAL = 0;
  st36_ALLKILL k;
  k.stUSER.nSERIAL = 1;
  k.stKILLMONEY = stINT64::FromInt64(-500);
  own.lKILL = {k};
  m.lUSER = {own};
  platform::AudioRecorder::Clear();
  Handle(m, &SceneMain::_rec_ResultAllKill);
  Frames(30);
  std::vector<platform::AudioRecord> second;
  // Stays at -1 if the first sound was never played, which the assertion below catches before the
  // time is used.
  double first = -1;
  for (const auto& r : platform::AudioRecorder::Played()) {
    if (r.clip == "Sound/AllKill_1") first = r.time;
    if (r.clip == "Sound/AllKill_2") second.push_back(r);
  }
  ASSERT_GE(first, 0);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].source, "SOUND_ch2");
  EXPECT_NEAR(second[0].time, first, 1e-6);
  EXPECT_EQ(second[1].source, "SOUND_ch3");
  // The echo can start only when a frame runs, so it may be up to one frame off.
  EXPECT_NEAR(second[1].time - first, 0.2, testsupport::kFrame + 1e-6);
}

// The table's all-kill bursts end with their effect, and the reset of the
// table clears every ceremony mark, the bursts still to come included.
TEST_F(LegacyHandTest, CeremonyMarksLeaveTheTable) {
  PCereTest* cere = PCereTest::Instance.get();
  ASSERT_NE(cere, nullptr);
  // Each mark is a child object of its player's panel, so the number of children is the number of
  // marks on the table.
  auto marks = [](const platform::Ref<platform::GameObject>& panel) {
    return static_cast<int>(panel->children().size());
  };
  cere->CeremonyAllKill(2);
  Frames(40);  // two bursts so far
  EXPECT_EQ(marks(cere->upPlayers[2]), 2);
  Frames(150);  // the third burst came and all three have gone
  EXPECT_EQ(marks(cere->upPlayers[2]), 0);
  EXPECT_EQ(cere->activeMode, 0u);

  cere->CeremonyStart();
  cere->CeremonyAllKill(1);
  Frames(2);
  ASSERT_EQ(marks(cere->upPlayers[1]), 1);
  cere->Reset();
  // The marks are counted only after one more frame has run.
  Frames(1);
  EXPECT_EQ(marks(cere->upPlayers[1]), 0);
  EXPECT_EQ(marks(cere->upStart), 0);
  // In the first part two bursts had come within 40 frames, so a burst that survived the reset
  // would have appeared by now.
  Frames(60);
  EXPECT_EQ(marks(cere->upPlayers[1]), 0) << "no burst after the reset";
}

// Checks two static lookups without a scene. For hand code 0 the voice depends on the highest
// card, where 6 has no voice and 7 does. A code past the table, such as 18, gives -1, which means
// no voice.
TEST(LegacyResultTables, VoiceAndLabelByHandCode) {
  struct Voice {
    int jokbo, outcome, top;
    int voice;
  };
  const Voice voices[] = {
      {5, 0, 0, static_cast<int>(SOUNDIDX::VS_DRAW_M)},  {0, 1, 6, -1},
      {0, 2, 7, static_cast<int>(SOUNDIDX::VS_M1_7TOP)}, {0, 1, 14, static_cast<int>(SOUNDIDX::VS_M1_14TOP1)},
      {5, 1, 0, static_cast<int>(SOUNDIDX::VS_M1_STRAIGHT)}, {9, 1, 0, static_cast<int>(SOUNDIDX::VS_M1_ST_FL)},
      {11, 1, 0, static_cast<int>(SOUNDIDX::VS_M1_R_ST_FL)}, {13, 1, 0, static_cast<int>(SOUNDIDX::VS_M1_SP_6PAIR)},
      {14, 2, 0, static_cast<int>(SOUNDIDX::VS_M1_SP_3STRAIGHT)}, {15, 1, 0, static_cast<int>(SOUNDIDX::VS_M1_SP_3FLUSH)},
      {17, 1, 0, static_cast<int>(SOUNDIDX::VS_M1_SP_ST_FL1)}, {18, 1, 0, -1},
  };
  for (const Voice& v : voices)
    EXPECT_EQ(SceneMain::ConvertSoundInx(v.jokbo, v.outcome, v.top), v.voice) << v.jokbo << " " << v.outcome;
  // The position is the hand code and the value its label. Labels fall from 8 to 0, with codes 4
  // and 5 sharing label 4. Code 1 gives the 7 seen in the line results.
  const int labels[] = {8, 7, 6, 5, 4, 4, 3, 2, 1, 0};
  for (int code = 0; code < 10; ++code) EXPECT_EQ(SceneMain::ConvertJokboIndex(code), labels[code]) << code;
  // A negative code falls back to label 0 and is not used as an index.
  EXPECT_EQ(SceneMain::ConvertJokboIndex(-1), 0);
}

}  // namespace
