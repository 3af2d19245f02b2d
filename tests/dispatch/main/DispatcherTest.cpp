/*
 * Tests the lobby connection's dispatcher: how it takes queued messages frame by frame, when it
 * holds back, and how it watches over a silent or dropped connection. Messages travel from a
 * loopback peer into the read queue, and Frames lets the dispatcher hand them to handlers by id.
 * Frames also takes a time step, so the ping tests move on by seconds without waiting for them.
 * Handler components go on the object before the dispatcher, while SetPEHandler registers
 * afterwards. The block flag and the ping clock are static, so tests set them directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "dispatch/handlers/MainHandlerSets.h"
#include "platform/engine/Scene.h"
#include "tests/dispatch/main/MainFixture.h"
#include "wire/lobby/ConnectionMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/RoomListMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using maintest::BodyOf;
using maintest::ReadRequest;
using platform::GameObject;

constexpr std::int32_t kProbe = 3000;  // an id no handler set uses

// The scene-move component of the home view: hands message 6 to the dispatcher.
class SceneMoveProbe : public PacketHandler {
 public:
  // A fixed id, in contrast to NumberedProbe, which is given its id through pkNumber.
  std::int32_t GetNumber() override { return 6; }
  void Func() override { cSocketProcess::GetInstance()->_rec_MoveScene(); }
};

// Counts its calls, so that a test can tell which of two probes with the same id was chosen.
class NumberedProbe : public PacketHandler {
 public:
  void Func() override { ++calls; }
  int calls = 0;
};

class DispatcherTest : public maintest::MainSessionTest {
 protected:
  // Registers a counting handler for an id on the dispatcher.
  void Count(std::int32_t id) {
    // SetPEHandler refuses an id that is taken. The ASSERT then leaves just this helper; the test
    // itself goes on with the failure recorded.
    ASSERT_TRUE(process->SetPEHandler(id, [this, id] { handled.push_back(id); }));
  }
  R_00_SHOW_SCENE01 Scene(const std::string& name) {
    R_00_SHOW_SCENE01 m;
    m.szNEXTSCENE = name;
    return m;
  }
  // Ids in the order in which they were handled.
  std::vector<std::int32_t> handled;
};

TEST_F(DispatcherTest, TenMessagesAFrameTheRestWaitInTheQueue) {
  Connect();
  MakeDispatcher();
  Count(kProbe);
  // One message more than a frame takes: 10 go in the first frame and the last one in the second.
  DeliverMany(std::vector<testsupport::PeerMessage>(11, {kProbe, {}}));
  Frames(1);
  EXPECT_EQ(handled.size(), 10u);
  EXPECT_EQ(GameSocket::m_ReadByteBuffer().Count(), 1u);
  Frames(1);
  EXPECT_EQ(handled.size(), 11u);
}

TEST_F(DispatcherTest, NothingIsDispatchedWhileBlockedOrWhileASceneLoads) {
  Connect();
  // The false leaves the block on, as it is when a dispatcher is created. Without an argument the
  // helper lifts it.
  MakeDispatcher(false);
  Count(kProbe);
  Deliver(kProbe);
  Frames(2);
  EXPECT_TRUE(handled.empty()) << "blocked from creation until the first scene load";
  cSocketProcess::_bProcessBlock = false;
  // The block is off now, so the loading scene alone holds the message back. It stays queued
  // through both waits and is handled once.
  loadDone = false;
  Frames(2);
  EXPECT_TRUE(handled.empty()) << "a scene load is under way";
  loadDone = true;
  Frames(1);
  EXPECT_EQ(handled.size(), 1u);
}

TEST_F(DispatcherTest, ASceneMoveStopsTheBurstUntilItsSceneHasLoaded) {
  platform::SceneRegistry::Register("Lobby", [](platform::Scene&) {});
  std::vector<std::string> loads;
  SceneLinks::LoadLevel = [&loads](const std::string& scene, std::function<void()>) {
    loads.push_back(scene);
    // Lobby is the one scene registered here, so it alone is really loaded. For the tutorial scene
    // the recorded name is enough.
    if (scene == "Lobby") platform::SceneManager::LoadSceneAsync(scene);
  };
  Connect();
  auto* holder = GameObject::Create("cSocketProcess");
  // Added before cSocketProcess, so that it is there when the dispatcher collects its handlers.
  holder->AddComponent<SceneMoveProbe>();
  process = holder->AddComponent<cSocketProcess>();
  cSocketProcess::_bProcessBlock = false;
  Count(kProbe);
  // Four messages are below the limit of ten, so it is the scene move that ends the frame after
  // one probe. The two probes behind it bring handled to 3 after the load.
  DeliverMany({{kProbe, {}}, {6, BodyOf(Scene("Lobby"))}, {kProbe, {}}, {kProbe, {}}});
  Frames(1);
  EXPECT_EQ(handled.size(), 1u) << "the messages after the scene move wait";
  EXPECT_EQ(loads, std::vector<std::string>{"Lobby"});
  EXPECT_EQ(loadingOn, std::vector<float>{10.0f});
  // Returns the frames used, so reaching the cap of 50 means that dispatch did not resume.
  const int frames = FramesUntil([this] { return handled.size() == 3u; }, 50);
  EXPECT_LT(frames, 50) << "dispatch goes on once the scene has loaded";
  EXPECT_FALSE(cSocketProcess::_bProcessBlock);

  // The tutorial's scene name gets the game code appended: "Tutorial" and 38 give "Tutorial_38",
  // while "Lobby" was loaded under its plain name.
  cGlobalInfos::_g_strGameCode = "38";
  Deliver(6, BodyOf(Scene("Tutorial")));
  Frames(1);
  EXPECT_EQ(loads.back(), "Tutorial_38");
}

TEST_F(DispatcherTest, AnyMessageRestartsTheSilenceClockUnknownIdsReachNoHandler) {
  Connect();
  MakeDispatcher();
  Count(kProbe);
  // A value other than 0, so that the restart can be seen even though the message has no handler.
  cSocketProcess::_fPingReqCheck = 7.5f;
  Deliver(kProbe + 1);
  Frames(1);
  EXPECT_FLOAT_EQ(cSocketProcess::_fPingReqCheck, 0.0f);
  EXPECT_TRUE(handled.empty());
  EXPECT_EQ(GameSocket::m_ReadByteBuffer().Count(), 0u) << "the unknown message is consumed";
}

TEST_F(DispatcherTest, FirstRegistrationWinsComponentsBeforeHandlerSetsAndLaterRegistrations) {
  auto* holder = GameObject::Create("cSocketProcess");
  auto* first = holder->AddComponent<NumberedProbe>();
  // Both probes take an id that a handler set uses too. One call on the first and none on the
  // second show that the holder's component comes before its child's and before the sets.
  first->pkNumber = 135;  // the ping answer's id
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(holder->transform());
  auto* second = child->AddComponent<NumberedProbe>();
  second->pkNumber = 135;
  Connect();
  process = holder->AddComponent<cSocketProcess>();
  cSocketProcess::_bProcessBlock = false;
  int late = 0;
  EXPECT_FALSE(process->SetPEHandler(135, [&late] { ++late; })) << "a mini-game's id already present";
  EXPECT_TRUE(process->SetPEHandler(601, [&late] { ++late; }));
  // Adds 10 and not 1, so that late would end at 10 if this handler had replaced the first one.
  EXPECT_FALSE(process->SetPEHandler(601, [&late] { late += 10; }));
  DeliverMany({{135, {}}, {601, {}}});
  Frames(1);
  EXPECT_EQ(first->calls, 1);
  EXPECT_EQ(second->calls, 0);
  EXPECT_EQ(late, 1);
}

TEST_F(DispatcherTest, AFailingHandlerEndsTheFrameTheQueueGoesOnNextFrame) {
  Connect();
  MakeDispatcher();
  // The exception must not escape from the frame. It costs the rest of that frame, but the bad
  // message has already left the queue, or the next frame would fail on it again.
  ASSERT_TRUE(process->SetPEHandler(kProbe, [] { throw MalformedMessage("short body"); }));
  Count(kProbe + 1);
  DeliverMany({{kProbe, {}}, {kProbe + 1, {}}});
  Frames(1);
  EXPECT_TRUE(handled.empty());
  Frames(1);
  EXPECT_EQ(handled.size(), 1u);
}

TEST_F(DispatcherTest, ASecondDispatcherRemovesItself) {
  MakeDispatcher();
  auto* other = GameObject::Create("copy")->AddComponent<cSocketProcess>();
  (void)other;
  // The copy is gone only after a frame, so the lookup comes later. GetInstance must still give
  // the first dispatcher, or callers would reach a destroyed one.
  Frames(1);
  EXPECT_EQ(cSocketProcess::GetInstance(), process);
  EXPECT_EQ(GameObject::Find("copy"), nullptr);
}

TEST_F(DispatcherTest, KeepAlivePingsAfterMoreThanFourSecondsOnWholeTicks) {
  Connect();
  MakeDispatcher();
  cSocketProcess::_bProcessPing = true;
  Frames(8, 0.5);  // 4 s: not more than 4
  EXPECT_TRUE(Sent(134).empty());
  Frames(2, 0.5);  // the tick at 5 s
  ASSERT_TRUE(peer->WaitForMessages(1));
  const auto pings = Sent(134);
  ASSERT_EQ(pings.size(), 1u);
  EXPECT_EQ(pings[0].body.size(), 4u) << "only the sequence number";
  EXPECT_TRUE(GameSocket::isActive);
}

TEST_F(DispatcherTest, SilenceOverThePingTimeLosesTheConnectionWithTheScenesPopup) {
  struct Case {
    std::string scene;
    bool downloading;
    std::string popup;
  };
  // The download popup needs both the Main scene and a running download: the third case downloads
  // in Game_38 and gets the plain connection popup.
  const Case cases[] = {{"Main", true, "NetworkDownloadError"},
                        {"Main", false, "NetworkConnectError"},
                        {"Game_38", true, "NetworkConnectError"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene + (c.downloading ? " downloading" : ""));
    popups.clear();
    loadingOff = 0;
    sceneName = c.scene;
    MainProcessLinks::IsBundleDownloading = [&c] { return c.downloading; };
    // The pass before lost its connection, so a new one is made. The dispatcher is kept, since a
    // second one would remove itself.
    Connect();
    if (!process) MakeDispatcher();
    // Both lines are needed in each pass: the clock still holds the last silence, and the loss
    // switched pinging off.
    cSocketProcess::ResetPingTime();
    cSocketProcess::_bProcessPing = true;
    // The test sends no answer to the pings that go out meanwhile, and sending them does not
    // restart the clock.
    Frames(20, 0.5);  // the tick at 10 s: not more than 10
    EXPECT_TRUE(GameSocket::isActive);
    Frames(2, 0.5);  // the tick at 11 s
    EXPECT_FALSE(GameSocket::isActive);
    EXPECT_FALSE(cSocketProcess::_bProcessPing);
    ASSERT_EQ(PopupsOf("open", c.popup).size(), 1u);
    EXPECT_EQ(PopupsOf("open", c.popup)[0].arg.value_or(0), 1);
    EXPECT_TRUE(PopupsOf("open", c.popup)[0].bClose);
    EXPECT_EQ(loadingOff, 1);
  }
}

TEST_F(DispatcherTest, TheTimeOutSettingsMoveTheLossPoint) {
  Connect();
  auto* holder = GameObject::Create("cSocketProcess");
  holder->AddComponent<Main_DataTimeOut>();
  process = holder->AddComponent<cSocketProcess>();
  cSocketProcess::_bProcessBlock = false;
  R_00_DATA_TIMEOUT limits;
  limits.nLOADING = 10000;
  limits.nWAITPING = 15000;
  limits.nDISPINGTIME = 10000;
  limits.nINAPPAUTH = 60000;
  Deliver(169, BodyOf(limits));
  Frames(1);
  // nWAITPING is the one field set to 15000, so the ping time comes from it, turned from
  // milliseconds into seconds: 15000 / 1000 = 15.
  EXPECT_FLOAT_EQ(cGlobalInfos::_g_fPingTime, 15.0f);
  cSocketProcess::ResetPingTime();
  // Starts the tick count together with the clock, so that time left from the frame above does not
  // shift the whole-second ticks.
  cSocketProcess::_fPingTickCount = 0;
  cSocketProcess::_bProcessPing = true;
  // 30 x 0.5 s = 15 s is not more than 15, so the connection holds. Two more frames reach the tick
  // at 16 s.
  Frames(30, 0.5);  // 15 s
  EXPECT_TRUE(GameSocket::isActive) << "not lost after 11 s any more";
  Frames(2, 0.5);
  EXPECT_FALSE(GameSocket::isActive);
  EXPECT_EQ(PopupsOf("open", "NetworkConnectError").size(), 1u) << "in Main without a download";
}

TEST_F(DispatcherTest, LossWatchEndsADroppedConnectionQuietlyUnlessConnectInfoIsUnderWay) {
  Connect();
  MakeDispatcher();
  int rested = 0;
  MainProcessLinks::RestMiniGameButtons = [&rested] { ++rested; };
  // Marks the mini-game popup as open, so that there is one for the watch to close.
  open.insert("HighLow");
  peer->Close();
  // The network thread sees the close in its own time: wait on the real clock.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (GameSocket::isActive && std::chrono::steady_clock::now() < until) {
    Frames(1, 0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(GameSocket::isActive);
  Frames(11, 0.1);  // the watch's next tick sees it down
  // At least one and not exactly one, because the watch may already have ticked in the loop above.
  EXPECT_GE(rested, 1);
  EXPECT_EQ(PopupsOf("close", "HighLow").size(), 1u);
  EXPECT_TRUE(PopupsOf("open", "NetworkConnectError").empty()) << "the watch opens no popup";

  // Down, with a request parked: left alone while the connection info is asked for.
  S_00_REQ_ROOMLIST01 parked;
  parked.send();
  ASSERT_EQ(GameSocket::DelayPackets().size(), 1u);
  // With the flag set, the watch has to leave the parked request alone. Twelve frames of 0.1 s
  // give it time to tick.
  webConnectInfo::_bIsProcess = true;
  Frames(12, 0.1);
  EXPECT_EQ(GameSocket::DelayPackets().size(), 1u);
  // The same span with the flag off drops the request, which shows that the flag was what kept it.
  webConnectInfo::_bIsProcess = false;
  Frames(12, 0.1);
  EXPECT_TRUE(GameSocket::DelayPackets().empty());
}

TEST_F(DispatcherTest, LoginSuccessSendsTheFirstParkedRequestRenumberedThenTheBookedShop) {
  MakeDispatcher();
  // Two requests written while down: both parked.
  S_00_REQ_ROOMLIST01 first;
  first.send();
  S_00_REQ_ROOMLISTREF01 second;
  second.send();
  ASSERT_EQ(GameSocket::DelayPackets().size(), 2u);
  Connect();
  cSocketProcess::_bBookReqShop = true;
  Frames(1);
  R_00_SUCC_LOGIN01 ok;
  // Message 502 reports the login. Handling it turns pinging on, sends one parked request and then
  // the booked shop request, in that order.
  Deliver(502, BodyOf(ok));
  Frames(1);
  EXPECT_TRUE(cGlobalInfos::_g_bLogin);
  EXPECT_TRUE(cSocketProcess::_bProcessPing);
  // The booking is used up, so a later login does not ask for the shop again.
  EXPECT_FALSE(cSocketProcess::_bBookReqShop);
  const auto got = testsupport::SentUpToNow<GameSocket>(*peer);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].id, S_00_REQ_ROOMLIST01::kId);
  // The sequence number stands at the start of the body. The parked request is the first message
  // on the new connection, so the shop request behind it gets the next number.
  EXPECT_EQ(maintest::Int32At(got[0].body), maintest::kFirstSequence) << "the current number replaces the old one";
  EXPECT_EQ(got[1].id, S_00_REQ_SHOPINFO01::kId);
  EXPECT_EQ(maintest::Int32At(got[1].body), maintest::kFirstSequence + 1);
  EXPECT_EQ(GameSocket::DelayPackets().size(), 1u) << "the others stay parked";
}

}  // namespace
