/*
 * Runs the room dispatcher against a real loopback connection with simulated frames. The peer
 * sends encrypted frames, the socket queues them on its own time, and the manager passes them to
 * handlers by message number as frames are stepped. Because network and frames are not in step,
 * tests wait for the queue or the peer before stepping. Popups, scene loads and texts go through
 * static links that the fixture replaces with recorders, so a lost connection can be checked
 * without any screens.
 */
#include "dispatch/PacketManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/socket/SubGameSocket.h"
#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "dispatch/CommonPingPacket.h"
#include "dispatch/GameCodeGate.h"
#include "dispatch/SceneLinks.h"
#include "platform/services/MainThread.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/TestState.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::GameObject;
using testsupport::LoopbackFramePeer;
using testsupport::PeerMessage;

// Test values only: the real key and initialisation vector are configuration.
constexpr std::array<std::uint8_t, 32> kKey = {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a,
                                               0x3b, 0x3c, 0x3d, 0x3e, 0x3f, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45,
                                               0x46, 0x47, 0x48, 0x49, 0x4a, 0x4b, 0x4c, 0x4d, 0x4e, 0x4f};
constexpr std::array<std::uint8_t, 16> kIv = {0xb0, 0xb1, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7,
                                              0xb8, 0xb9, 0xba, 0xbb, 0xbc, 0xbd, 0xbe, 0xbf};

// Stands in for a game's message handler. The body is copied during Func because the buffer is
// shared and static, so a later message may replace its content.
class RecordingHandler : public PacketHandler {
 public:
  std::int32_t number = 0;
  std::vector<Bytes> bodies;
  std::int32_t GetNumber() override { return number; }
  void Func() override { bodies.push_back(SubGameSocket::m_bytebuffer[0].array()); }
};

// Marks the objects below it as belonging to one game code; the manager keeps the set whose code
// matches the current game.
class TestGate : public GameCodeGate {
 public:
  std::string code;
  std::string GetGameCode() const override { return code; }
};

// Reads four bytes, lowest first, so b must hold at least four: D1 5A 02 00 gives 154321. The top
// byte is made unsigned before the shift so that it does not run into the sign bit of an int.
std::int32_t Int32At(const Bytes& b) {
  return static_cast<std::int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
}

class PacketManagerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The socket gets the same key and vector as the peer; with different ones neither side could
    // read the other's frames.
    testsupport::ResetConnections(kKey, kIv);
    ClientConfig::ResetForTests();
    SocketLinks::ResetForTests();
    PacketTrackerLink::ResetForTests();
    PacketManagerLinks::ResetForTests();
    SceneLinks::ResetForTests();
    PacketManager::ResetForTests();
    cGlobalInfos::ResetForTests();
    // The text lookup answers with the key inside, so popup checks can see which key was asked
    // for.
    SceneLinks::GetText = [](const std::string& key) { return "text of " + key; };
    PacketManagerLinks::OpenGamePopup = [this](const std::string& t, const std::string& m, std::function<void()> ok) {
      popups.push_back(t + "|" + m);
      // The OK action is stored, not run, so a test chooses when the player presses it.
      popupOk = std::move(ok);
    };
    PacketManagerLinks::SetBackClose = [this](bool enable) { backClose.push_back(enable); };
    SceneLinks::LoadLevel = [this](const std::string& scene, std::function<void()>) { loads.push_back(scene); };
    // SetUp can run more than once on the same fixture object, so the recordings of an earlier
    // round are dropped here.
    popups.clear();
    backClose.clear();
    loads.clear();
    // The peer lives as long as the fixture and may have older connections, so the wait is for one
    // more than before and not for a fixed number.
    const int before = peer.connections();
    ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", peer.port()));
    ASSERT_TRUE(peer.WaitForConnections(before + 1));
  }
  void TearDown() override {
    // The socket goes down first, then the links, whose lambdas point into this fixture.
    SubGameSocket::ResetForTests();
    PacketManagerLinks::ResetForTests();
    PacketTrackerLink::ResetForTests();
    EngineTest::TearDown();
  }

  // The game scene's dispatcher with its handler sets.
  PacketManager* Build() {
    // The scope stays open for the whole tree, so numbers and game codes, which are set after
    // AddComponent, are in place before the manager collects its handlers.
    platform::BuildScope scope;
    GameObject* root = GameObject::Create("PacketManager");
    manager = root->AddComponent<PacketManager>();
    root->AddComponent<CommonPingPacket>();
    // Two handlers share number 50 to show which one wins; 51 is inactive and 52 belongs to
    // another game.
    first = Handler(root, "First", 50);
    second = Handler(root, "Second", 50);
    GameObject* off = GameObject::Create("Off", root);
    Handler(off, "Hidden", 51);
    off->SetActive(false);
    GameObject* other = GameObject::Create("OtherGame", root);
    other->AddComponent<TestGate>()->code = "C2";
    Handler(other, "OtherGameOnly", 52);
    GameObject* mine = GameObject::Create("ThisGame", root);
    mine->AddComponent<TestGate>()->code = "C1";
    mineHandler = Handler(mine, "ThisGameOnly", 53);
    return manager;
  }
  RecordingHandler* Handler(GameObject* parent, const char* name, std::int32_t number) {
    auto* h = GameObject::Create(name, parent)->AddComponent<RecordingHandler>();
    h->number = number;
    return h;
  }

  // Messages arrive outside the stepped frames, so this polls in real time without stepping. It is
  // met by n or more messages and gives up after 20 seconds, returning false so that the test
  // fails instead of hanging.
  static bool WaitQueued(std::size_t n) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (SubGameSocket::m_ReadByteBuffer().Count() < n) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  std::size_t Pings() const {
    std::size_t n = 0;
    for (const PeerMessage& m : peer.Received()) n += m.id == 6;
    return n;
  }

  LoopbackFramePeer peer{kKey, kIv};
  PacketManager* manager = nullptr;
  RecordingHandler* first = nullptr;
  RecordingHandler* second = nullptr;
  RecordingHandler* mineHandler = nullptr;
  std::vector<std::string> popups;
  std::function<void()> popupOk;
  std::vector<bool> backClose;
  std::vector<std::string> loads;
};

TEST_F(PacketManagerTest, RegistersActiveHandlersOfTheCurrentGameFirstInTraversalOrder) {
  Build();
  Frames(1);
  std::vector<std::int32_t> numbers;
  for (const auto& [n, h] : manager->packetListDic) numbers.push_back(n);
  // 7 comes from the ping handler on the root. 51 is missing because its object is inactive, 52
  // because its game code differs.
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{7, 50, 53}));
  EXPECT_EQ(manager->packetListDic[50].get(), first);
  EXPECT_FALSE(GameObject::Find("OtherGame")) << "the other game's set is switched off";

  // One room message per frame, to the first handler of its number.
  peer.Send(50, Bytes{1});
  peer.Send(50, Bytes{2});
  peer.Send(53, Bytes{3});
  // All three messages are queued before the first frame, so a dispatcher that drained the queue
  // would show up at once.
  ASSERT_TRUE(WaitQueued(3));
  Frames(1);
  EXPECT_EQ(first->bodies, (std::vector<Bytes>{{1}}));
  Frames(1);
  EXPECT_EQ(first->bodies, (std::vector<Bytes>{{1}, {2}}));
  EXPECT_TRUE(mineHandler->bodies.empty());
  Frames(1);
  EXPECT_EQ(mineHandler->bodies, (std::vector<Bytes>{{3}}));
  EXPECT_TRUE(second->bodies.empty());
}

TEST_F(PacketManagerTest, AMessageWithoutHandlerIsADeveloperErrorAndTheKeepAliveStillTicks) {
  Build();
  Frames(1);
  peer.Send(970099, {});
  peer.Send(50, Bytes{9});
  ASSERT_TRUE(WaitQueued(2));
  const float tickBefore = manager->pingTickCount;
  platform::Log::Clear();
  Frames(1);
  const auto errors = platform::Log::DeveloperErrors();
  ASSERT_EQ(errors.size(), 1u);
  // Just the end of the message is compared, which leaves room for a prefix.
  const std::string tail = "해당하는 PK 메서드가 없습니다.\npkNumber : 970099";
  ASSERT_GE(errors[0].size(), tail.size());
  EXPECT_EQ(errors[0].substr(errors[0].size() - tail.size()), tail);
  EXPECT_GT(manager->pingTickCount, tickBefore) << "the keep-alive still ticked in that frame";
  // The unknown message was taken off the queue, so it does not block the one behind it.
  Frames(1);
  EXPECT_EQ(first->bodies, (std::vector<Bytes>{{9}}));
}

TEST_F(PacketManagerTest, SilentRoomIsLostAfterMoreThan15SecondsEvenWhileDispatchIsBlocked) {
  Build();
  GameObject* notice = GameObject::Create("DisconnectNotice");
  notice->SetActive(false);
  // With a notice object set, a lost room shows it in place of the popup.
  manager->p_DisconnectMsg = notice;
  manager->_bBlockSocket = true;
  peer.Send(50, Bytes{1});
  ASSERT_TRUE(WaitQueued(1));

  // One-second frames: the tick at exactly 15.0 s still pings.
  for (int second = 1; second <= 15; ++second) {
    platform::Engine::Step(1.0);
    ASSERT_TRUE(SubGameSocket::isActive) << "second " << second;
  }
  // Fifteen one-second ticks send fifteen pings. Their arrival is awaited in real time before the
  // list is read.
  ASSERT_TRUE(peer.WaitForMessages(15));
  const auto pings = peer.Received();
  for (std::size_t i = 0; i < pings.size(); ++i) {
    EXPECT_EQ(pings[i].id, 6);
    // The ping body is a counter that rises by one, from 154321 on the first to 154335 on the
    // fifteenth.
    EXPECT_EQ(Int32At(pings[i].body), 154321 + static_cast<std::int32_t>(i));
  }
  EXPECT_EQ(SubGameSocket::m_ReadByteBuffer().Count(), 1u) << "blocked: the room message stays queued";
  EXPECT_TRUE(first->bodies.empty());
  EXPECT_FALSE(notice->activeSelf());

  // The sixteenth second brings the silence to 16, past the limit of 15.
  platform::Engine::Step(1.0);
  EXPECT_FALSE(SubGameSocket::isActive);
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_FALSE(manager->isDisconnect) << "with its own notice object the scene keeps running";
  EXPECT_TRUE(popups.empty());
}

TEST_F(PacketManagerTest, AnswersKeepTheRoomUpUntilThePeerStopsAnswering) {
  // The peer answers a ping, message 6, with message 7, the number the ping handler is registered
  // under by default.
  peer.SetRule([](const PeerMessage& m) -> std::optional<PeerMessage> {
    if (m.id == 6) return PeerMessage{7, {}};
    return std::nullopt;
  });
  Build();
  for (std::size_t second = 1; second <= 5; ++second) {
    platform::Engine::Step(1.0);
    // Both waits are needed before the next step: the ping must have reached the peer and its
    // answer must be queued, or the simulated clock would run ahead of the real network.
    ASSERT_TRUE(peer.WaitForMessages(second));
    ASSERT_TRUE(WaitQueued(1));
  }
  peer.StopAnswering();
  // The last answer is taken in the next frame; from then on, silence.
  platform::Engine::Step(1.0);
  // The queued answer sets the clock to 0 and the same frame then adds its own second, so it reads
  // 1 and not 0.
  EXPECT_FLOAT_EQ(manager->pingReqCheck, 1.0f);
  for (int second = 2; second <= 15; ++second) {
    platform::Engine::Step(1.0);
    ASSERT_TRUE(SubGameSocket::isActive) << second << " s of silence";
  }
  // The clock goes from 15 to 16 here. No notice object is set in this test, so the popup opens
  // and the scene stops.
  platform::Engine::Step(1.0);
  EXPECT_FALSE(SubGameSocket::isActive);
  EXPECT_TRUE(manager->isDisconnect);
  EXPECT_EQ(popups.size(), 1u);
}

TEST_F(PacketManagerTest, DropAndFailureFlagsOpenOneDisconnectPopupWhoseOkGoesToTheLobby) {
  struct Case {
    const char* what;
    bool drop, fail;
  };
  const Case cases[] = {{"drop flag", true, false}, {"failure flag", false, true}, {"both", true, true}};
  for (const Case& c : cases) {
    // The framework has already called SetUp once and calls TearDown again after the loop, so both
    // have to stand repeated calls.
    SetUp();
    Build();
    Frames(1);
    SubGameSocket::m_bdisMessage = c.drop;
    SubGameSocket::m_bfaileMsg = c.fail;
    Frames(1);
    EXPECT_TRUE(manager->isDisconnect) << c.what;
    // The comparison is with a list of exactly one popup, which also covers the case where both
    // flags are set.
    ASSERT_EQ(popups, (std::vector<std::string>{"text of INDO_COMMON_DIS_TITLE|text of INDO_COMMON_DIS_MESSAGE"}))
        << c.what;
    EXPECT_EQ(backClose, (std::vector<bool>{false})) << c.what;

    // The scene now waits for the player: nothing is dispatched.
    SubGameSocket::m_bdisMessage = false;
    SubGameSocket::m_bfaileMsg = false;
    peer.Send(50, Bytes{1});
    ASSERT_TRUE(WaitQueued(1));
    Frames(2);
    EXPECT_TRUE(first->bodies.empty()) << c.what;

    popupOk();
    EXPECT_EQ(loads, (std::vector<std::string>{"Lobby"})) << c.what;
    EXPECT_TRUE(manager->_bBlockSocket) << c.what;
    EXPECT_FALSE(SubGameSocket::isActive) << c.what;
    TearDown();
  }
}

TEST_F(PacketManagerTest, ReplayingSceneLeavesTheRoomToTheReplayer) {
  int prepared = 0;
  // Both links are set before Build so that the manager finds them when it starts.
  PacketTrackerLink::IsExistsAndEnableToIssue = [] { return true; };
  PacketTrackerLink::InitializeBeforeReplayStart = [&] { ++prepared; };
  Build();
  peer.Send(50, Bytes{1});
  ASSERT_TRUE(WaitQueued(1));
  // Twenty silent seconds would drop a live room after the fifteenth. Here the ping clock does not
  // run at all, and the preparation happens once, not per frame.
  for (int i = 0; i < 20; ++i) platform::Engine::Step(1.0);
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(manager->bIsReplayEnable);
  EXPECT_TRUE(SubGameSocket::isActive);
  EXPECT_EQ(manager->pingTickCount, 0.0f);
  EXPECT_TRUE(first->bodies.empty());
}

TEST_F(PacketManagerTest, PingAnswerUnderAnotherKeyClearsTheSilenceClock) {
  platform::GameObject* root = nullptr;
  {
    platform::BuildScope scope;
    root = GameObject::Create("PacketManager");
    manager = root->AddComponent<PacketManager>();
    // The key is changed inside the scope, before registration, so the handler is listed under 6
    // instead of 7.
    root->AddComponent<CommonPingPacket>()->key = COMMON_ID_PK::S_ID_PING;
  }
  Frames(1);
  ASSERT_TRUE(manager->packetListDic.count(6));
  // Starting from 9, a value below 1 after one frame can come from a reset but not from normal
  // counting.
  manager->pingReqCheck = 9;
  peer.Send(6, {});
  ASSERT_TRUE(WaitQueued(1));
  Frames(1);
  EXPECT_LT(manager->pingReqCheck, 1.0f);
}

}  // namespace
