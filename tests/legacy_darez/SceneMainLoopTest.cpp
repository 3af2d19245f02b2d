// The older table's scene loop under Engine::Step against a loopback room
// server: one packet per frame, unknown ids dropped, the ping every 4 s, the
// loss after 15 s of silence with its box and the OK back to the lobby, the
// alarm table and the idle-hand exit.

#include "platform/services/Device.h"
#include "tests/legacy_darez/LegacyTableFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using legacytest::LegacyTableTest;

constexpr double kQuarter = 0.25;

R_ID_HOST Host(int serial) {
  R_ID_HOST m;
  m.stHOST.nSERIAL = serial;
  return m;
}

int PingsSent(const std::vector<testsupport::PeerMessage>& all) {
  int n = 0;
  for (const auto& m : all) n += m.id == static_cast<std::int32_t>(COMMON_ID_PK::S_ID_PING);
  return n;
}

TEST_F(LegacyTableTest, TakesOnePacketPerFrameAndDropsAnIdWithoutHandler) {
  Seat({{0, "me"}, {1, "ann"}, {2, "bob"}});
  // An id nobody handles, then three host changes.
  peer.Send(999, std::vector<std::uint8_t>{1, 2, 3});
  ASSERT_TRUE(peer.WaitUntil([] { return SubGameSocket::m_ReadByteBuffer().Count() >= 1; }));
  for (int serial : {1, 2, 0}) Deliver(141, Host(serial));

  Frames(1);
  EXPECT_TRUE(view.With("SetHostMark").empty()) << "the unknown id took the first frame, silently";
  Frames(1);
  EXPECT_EQ(view.With("SetHostMark"), std::vector<std::string>{"SetHostMark 3"});
  Frames(2);
  EXPECT_EQ(view.With("SetHostMark"), (std::vector<std::string>{"SetHostMark 3", "SetHostMark 2", "SetHostMark 0"}));
}

TEST_F(LegacyTableTest, PingsEveryFourSecondsAndGradesTheSignalByTheAnswerTime) {
  scene->pingTickCount = 0;
  const int before = PingsSent(testsupport::SentUpToNow<SubGameSocket>(peer));
  Frames(15, kQuarter);  // 3.75 s: no ping yet
  EXPECT_EQ(PingsSent(testsupport::SentUpToNow<SubGameSocket>(peer)), before);
  Frames(1, kQuarter);  // 4 s
  EXPECT_EQ(PingsSent(testsupport::SentUpToNow<SubGameSocket>(peer)), before + 1);

  // The answer 1.75 s after the ping: level 2.
  Frames(7, kQuarter);
  Deliver(7, R_ID_PING{});
  Frames(1, kQuarter);
  EXPECT_EQ(RoomInfo::Instance->signalLevel(), 2);

  struct Case {
    float seconds;
    int level;
  };
  for (Case c : {Case{0.2f, 3}, Case{1.5f, 2}, Case{2.5f, 1}, Case{3.0f, 0}, Case{9.0f, 0}})
    EXPECT_EQ(SceneMain::SignalLevel(c.seconds), c.level) << c.seconds;
}

TEST_F(LegacyTableTest, SilenceOfExactlyFifteenSecondsIsNoLossTheNextTickAfterItIs) {
  // A packet handled in the fifth frame (1.25 s); the ticks come every 4 s.
  scene->pingTickCount = 0;
  scene->pingReqCheck = 0;
  Frames(4, kQuarter);
  Deliver(141, Host(0));
  Frames(1, kQuarter);
  const auto vibrationsBefore = platform::Device::vibrations().size();
  Frames(59, kQuarter);  // 16 s: 15.0 s of silence at this tick
  EXPECT_TRUE(SubGameSocket::isActive);
  EXPECT_FALSE(view.Has("ShowDisconnect 0 1"));

  Frames(16, kQuarter);  // 20 s: 19 s of silence
  EXPECT_FALSE(SubGameSocket::isActive) << "the room connection is ended";
  EXPECT_TRUE(view.Has("ShowDisconnect 0 1"));
  EXPECT_EQ(platform::Device::vibrations().size(), vibrationsBefore + 1) << "vibration is on by default";

  // The box 3 s later; the disconnect sound and vibration repeat every 4 s.
  PANMsgBox* box = PANMsgBox::Instance.get();
  ASSERT_NE(box, nullptr);
  Frames(13, kQuarter);
  ASSERT_TRUE(box->isEnable());
  EXPECT_EQ(box->_scMsg->text, LTEXTMSG::get(LTEXTMSGIDX::ALL_ERR_CHKNET_REJOIN).value_or("?"));
  Frames(4, kQuarter);
  EXPECT_EQ(platform::Device::vibrations().size(), vibrationsBefore + 2);
  EXPECT_EQ(view.Count("ShowDisconnect 0 1"), 2);

  // Its OK goes back to the lobby's scene.
  box->OnOk();
  FramesUntil([] { return ActiveScene() == "Main"; }, 600);
  EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(LegacyTableTest, ConnectionFoundDroppedShowsTheLossOnceAndTheBoxAfterThreeSeconds) {
  SubGameSocket::m_bdisMessage = true;
  Frames(1);
  Frames(1);
  EXPECT_EQ(view.Count("ShowDisconnect 0 1"), 1);
  EXPECT_TRUE(scene->actionDisconnect);
  Frames(12, kQuarter);
  EXPECT_TRUE(PANMsgBox::Instance->isEnable());
}

TEST_F(LegacyTableTest, AlarmTableActsOnceAfterItsDelay) {
  Seat({{0, "me"}, {1, "ann"}});
  scene->sceneMainPlayerState = {1, 1, 0, 0};
  struct Case {
    int code;
    int stepAfter;
    int markedLine;  // -1: none
  };
  for (Case c : {Case{7, 8, -1}, Case{9, 10, 0}, Case{11, 12, 1}, Case{13, 14, 2}, Case{15, 16, -1}}) {
    SCOPED_TRACE(c.code);
    view.Clear();
    scene->_stgame_State.nStep = 99;
    scene->pingReqCheck = 0;
    scene->EnableAlram(c.code, 4.0f);
    Frames(15, kQuarter);
    EXPECT_EQ(scene->_stgame_State.nStep, 99) << "not before its time";
    Frames(2, kQuarter);
    EXPECT_EQ(scene->_stgame_State.nStep, c.stepAfter);
    EXPECT_EQ(scene->AlramTimerID, 0);
    if (c.markedLine >= 0) {
      const std::string line = std::to_string(c.markedLine);
      EXPECT_EQ(view.With("MarkWinLosePart"),
                (std::vector<std::string>{"MarkWinLosePart 0 " + line, "MarkWinLosePart 1 " + line}))
          << "only the playing seats";
      EXPECT_EQ(view.Count("SetAniTieWinLose 3 0 0"), 1);
    }
  }

  // A second alarm replaces the first.
  scene->_stgame_State.nStep = 99;
  scene->EnableAlram(9, 1.0f);
  scene->EnableAlram(15, 1.0f);
  Frames(6, kQuarter);
  EXPECT_EQ(scene->_stgame_State.nStep, 16);

  // The start alarm presses the start button at step 0.
  scene->_stgame_State.nStep = 0;
  view.Clear();
  scene->EnableStartButton(true);
  EXPECT_EQ(scene->AlramTimerID, SceneMain::kAlarmStart);
  Frames(21, kQuarter);
  EXPECT_EQ(view.With("EnableGameStartButton"),
            (std::vector<std::string>{"EnableGameStartButton 1", "EnableGameStartButton 0"}));
}

TEST_F(LegacyTableTest, LobbyAlarmStopsThePumpAndLeaves) {
  scene->EnableAlram(SceneMain::kAlarmLobby, 0.5f);
  Frames(3, kQuarter);
  EXPECT_TRUE(scene->blockSocket);
  EXPECT_FALSE(SubGameSocket::isActive);
  FramesUntil([] { return ActiveScene() == "Main"; }, 600);
  EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(LegacyTableTest, OwnExitOrRemovalLeavesForTheLobbyAnotherNickDoesNot) {
  Seat({{0, "me"}, {1, "ann"}});
  R_ID_EXIT other;
  other.stUSER.szID = "ann";
  Deliver(105, other);
  Frames(1);
  EXPECT_FALSE(scene->blockSocket);

  R_ID_EXIT own;
  own.stUSER.szID = "me";
  Deliver(105, own);
  Frames(1);
  EXPECT_TRUE(scene->blockSocket);
  FramesUntil([] { return ActiveScene() == "Main"; }, 600);
  EXPECT_EQ(ActiveScene(), "Main");
}

// A hand without any own input ends with the request to leave; a hand with
// the own submit does not.
TEST_F(LegacyTableTest, IdleHandAsksToLeaveAtTheStopStep) {
  Seat({{0, "me"}, {1, "ann"}});
  for (bool submit : {true, false}) {
    SCOPED_TRACE(submit);
    const std::size_t before = Requests().size();
    Deliver(360201, Deal({"me", "ann"}));
    Deliver(112, GameStepOf(5, 30000));
    Frames(2);
    if (submit) scene->OnClickCardSet();
    Deliver(112, GameStepOf(0, 0));
    Frames(1);
    std::vector<testsupport::PeerMessage> sent = Requests();
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    int leaves = 0;
    for (const auto& m : sent) leaves += m.id == static_cast<std::int32_t>(COMMON_ID_PK::S_ID_OUTTOSESSIONROOM);
    EXPECT_EQ(leaves, submit ? 0 : 1);
  }
}

}  // namespace

namespace {

TEST_F(LegacyTableTest, ReplayRunsTheRecordedHandlerAndTheFrameWorkStops) {
  Seat({{0, "me"}, {1, "ann"}});
  Feed(Host(1));
  SceneMain::IssueReplayed(141);
  EXPECT_TRUE(scene->bIsReplayEnable);
  EXPECT_EQ(view.With("SetHostMark"), std::vector<std::string>{"SetHostMark 3"});
  SceneMain::IssueReplayed(4242);  // no handler: nothing

  Deliver(141, Host(0));
  Frames(2);
  EXPECT_EQ(view.With("SetHostMark"), std::vector<std::string>{"SetHostMark 3"}) << "no pump during a replay";
}

}  // namespace
