// The client as app/main.cpp starts it: its own configuration file, links,
// scenes and first scene, with no link filled by the test. The test stands in
// only for the scenes of subsystems not built yet ("Login" with its popup
// stack, "Main") and for the servers.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/Client.h"
#include "app/lib/FirstScene.h"
#include "app/lib/Wiring.h"
#include "comm/socket/ByteBuffer.h"
#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/PKMAKER.h"
#include "comm/socket/SubGameSocket.h"
#include "comm/web/webConnectInfo.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/CoreHooks.h"
#include "core/DBManager.h"
#include "core/Hook.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cGameSocketProcess.h"
#include "dispatch/cSocketProcess.h"
#include "platform/engine/Scene.h"
#include "platform/media/Audio.h"
#include "platform/services/Files.h"
#include "platform/services/MainThread.h"
#include "platform/services/Prefs.h"
#include "shell/click/TouchDownOnButton.h"
#include "shell/popup/PopupManager.h"
#include "shell/text/StringTables.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/PeerWaits.h"
#include "tests/support/TestState.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class M>
Bytes BodyOf(M m) {
  ByteBuffer b;
  EXPECT_TRUE(m.get(b));
  return b.array();
}

// The 122 own handlers of the main-server dispatcher, in registration order.
const std::vector<std::int32_t> kOwnIds = {
    502, 135, 7,   9,   5,   29,  8,   13,  443, 17,  18,  19,  20,  21,  14,  137, 28,  27,  22,  24,  88,
    142, 91,  49,  50,  52,  54,  140, 56,  58,  445, 62,  447, 65,  105, 107, 164, 67,  69,  70,  72,  76,
    77,  79,  81,  84,  86,  225, 33,  35,  38,  40,  45,  47,  93,  217, 95,  97,  99,  101, 109, 111, 112,
    113, 138, 131, 117, 118, 119, 128, 272, 126, 271, 121, 123, 143, 145, 150, 148, 159, 155, 157, 158, 151,
    153, 162, 166, 168, 170, 171, 173, 175, 176, 178, 180, 184, 181, 186, 188, 192, 190, 194, 196, 183, 207,
    209, 211, 214, 218, 240, 242, 243, 233, 235, 236, 237, 244, 273, 277, 279, 280, 282};

void ResetProcess() {
  HookBase::ClearEveryHook();
  GameSocket::ResetForTests();
  SubGameSocket::ResetForTests();
  platform::MainThread::ResetForTests();
  CryptAES::ResetForTests();
  ClientConfig::ResetForTests();
  Config::ResetForTests();
  platform::Prefs::ResetForTests();
  cGlobalInfos::ResetForTests();
  cSocketProcess::ResetForTests();
  cGameSocketProcess::ResetForTests();
  PopupRegistry::ResetForTests();
  DBManager::ResetForTests();
  webConnectInfo::_bIsProcess = false;
}

class AssembledClient : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetProcess();
    dir = testsupport::MakeTempFolder("assembled-client");
    ASSERT_FALSE(dir.empty());
    previousDataPath = platform::Files::PersistentDataPath();
    platform::Files::SetPersistentDataPath(dir.string());
    // The development configuration (test values only), with the settings
    // store and the build values of this test.
    std::ifstream devFile(std::string(CASINO_SOURCE_DIR) + "/data/config.dev.json");
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(devFile);
    config["build"]["version"] = "C9.1.0.1";
    config["build"]["configHost"] = "127.0.0.1:9";
    config["settings"]["storePath"] = (dir / "prefs.sqlite").string();
    configPath = (dir / "config.json").string();
    std::ofstream(configPath) << config.dump();
    // A stand-in for the scene "Main"; the login scene is the account's own,
    // registered by the app's links.
    platform::SceneRegistry::Register("Main", [](platform::Scene&) {
      platform::GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    });
  }
  void TearDown() override {
    GameSocket::ResetForTests();
    peer.reset();
    EngineTest::TearDown();
    ResetProcess();
    platform::Files::SetPersistentDataPath(previousDataPath);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Starts the client as main.cpp does, then runs frames until the login
  // scene is up.
  void StartClient() {
    app::AppOptions options;
    options.configPath = configPath;
    app::Client client(options);
    ASSERT_TRUE(client.Start());
    FramesUntil([] {
      platform::Scene* active = platform::SceneManager::GetActiveScene();
      return active && active->name() == app::kLoginScene;
    }, 120);
    ASSERT_EQ(platform::SceneManager::GetActiveScene()->name(), app::kLoginScene);
    Frames(2);  // the login controller starts and switches the string tables
  }

  // A main peer speaking the cipher of the client's configuration.
  void ConnectPeer() {
    const auto key = ClientConfig::Bytes<32>("wire.key");
    const auto iv = ClientConfig::Bytes<16>("wire.iv");
    ASSERT_TRUE(key && iv);
    peer = std::make_unique<testsupport::LoopbackFramePeer>(*key, *iv);
    ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer->port()));
    ASSERT_TRUE(peer->WaitForConnections(1));
  }
  // Sends a message from the peer and runs frames until it was dispatched.
  void Deliver(std::int32_t id, const Bytes& body = {}) {
    const std::size_t before = GameSocket::m_ReadByteBuffer().Count();
    peer->Send(id, body);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GameSocket::m_ReadByteBuffer().Count() <= before && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GT(GameSocket::m_ReadByteBuffer().Count(), before);
  }
  // Messages the client sent with this id, once the peer has everything sent so far.
  std::vector<testsupport::PeerMessage> Sent(std::int32_t id) {
    return testsupport::OfId(testsupport::SentUpToNow<GameSocket>(*peer), id);
  }
  // Those the peer holds now, for the condition of a bounded wait.
  std::vector<testsupport::PeerMessage> Seen(std::int32_t id) const {
    return testsupport::OfId(peer->Received(), id);
  }

  std::filesystem::path dir;
  std::string previousDataPath;
  std::string configPath;
  std::unique_ptr<testsupport::LoopbackFramePeer> peer;
};

TEST_F(AssembledClient, FillsEveryLinkOutsideTheListsAndTheDispatcherHandlesItsIds) {
  StartClient();

  const app::LinkReport report = app::CheckLinks();
  EXPECT_TRUE(report.unexpectedEmpty.empty()) << "unfilled: " << testing::PrintToString(report.unexpectedEmpty);
  EXPECT_TRUE(report.stalePending.empty()) << "filled but pending: " << testing::PrintToString(report.stalePending);
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << testing::PrintToString(platform::Log::DeveloperErrors());
  // Every name in the lists is a hook that exists.
  std::vector<std::string> known;
  for (const HookState& h : HookBase::All()) known.push_back(h.qualified());
  for (const auto* list : {&app::PendingLinks(), &app::ComponentLinks()})
    for (const app::UnfilledLink& l : *list)
      EXPECT_NE(std::find(known.begin(), known.end(), l.link), known.end()) << l.link << " names no hook";

  cSocketProcess* dispatcher = cSocketProcess::GetInstance();
  ASSERT_NE(dispatcher, nullptr);
  for (std::int32_t id : {1, 6, 169}) EXPECT_TRUE(dispatcher->HasHandler(id)) << id;
  for (std::int32_t id : kOwnIds) EXPECT_TRUE(dispatcher->HasHandler(id)) << id;
  EXPECT_EQ(kOwnIds.size(), 122u);
}

TEST_F(AssembledClient, TextsEditorDataAndTheClickSoundAreInPlace) {
  StartClient();
  const std::string welcome = SceneLinks::Text("T_WELCOME_TITLE");
  EXPECT_NE(welcome, "T_WELCOME_TITLE");
  EXPECT_FALSE(welcome.empty());
  EXPECT_EQ(welcome, STM::Get("T_WELCOME_TITLE"));
  EXPECT_EQ(CoreHooks::Text("T_WELCOME_TITLE"), welcome);

  ASSERT_NE(DBManager::Instance(), nullptr);
  for (const char* code : {"36", "37", "38", "39", "41", "42", "43", "44"})
    EXPECT_FALSE(DBManager::Instance()->GetGameInfo(std::string(code)).gameName.empty()) << code;
  EXPECT_FALSE(DBManager::Instance()->GetDefaultSprite(0, "someone").empty());
  // The Capsa Darez guide has drawn pages from "PAGE_0" on.
  const TextureItemObj* guide = DBManager::GetGuideInfo(std::string("36"));
  ASSERT_NE(guide, nullptr);
  ASSERT_GT(guide->GetCount(), 0);
  EXPECT_GT(guide->GetValue("PAGE_0")->width, 0);

  ASSERT_NE(TouchDownOnButton::Instance(), nullptr);
  ASSERT_NE(TouchDownOnButton::Instance()->source.get(), nullptr);
  EXPECT_NE(TouchDownOnButton::Instance()->source->clip, nullptr);
}

TEST_F(AssembledClient, EveryRegisteredPopupOpensAndCloses) {
  StartClient();
  // The popups still waiting for their subsystems are not registered yet (the
  // list shrinks as they land).
  for (const app::PendingPopup& p : app::PendingPopups()) {
    const std::string id = std::string(p.id) + (p.byGameCode ? "36" : "");
    EXPECT_EQ(PopupRegistry::Find(id), nullptr) << id << " is registered but still named pending";
  }
  for (const char* id : {"MessagePopup", "Confirm", "MessageCheck", "NetworkConnectError", "NetworkDownloadError"}) {
    SCOPED_TRACE(id);
    ASSERT_NE(PopupRegistry::Find(id), nullptr);
    PopupLinks::OpenPopup(id, {}, true);
    FramesUntil([&] { return PopupLinks::IsPopupOpen(id); }, 60);
    EXPECT_TRUE(PopupLinks::IsPopupOpen(id));
    PopupLinks::ClosePopup(id);
    FramesUntil([&] { return !PopupLinks::IsPopupOpen(id) && PopupManager::Instance()->ActiveCount() == 0; }, 120);
    EXPECT_FALSE(PopupLinks::IsPopupOpen(id));
    EXPECT_EQ(PopupManager::Instance()->ActiveCount(), 0);
  }
}

TEST_F(AssembledClient, ALostConnectionOpensTheConnectionErrorPopup) {
  StartClient();
  ConnectPeer();
  Deliver(502, BodyOf(R_00_SUCC_LOGIN01{}));  // login success switches the keep-alive on
  Frames(2);
  ASSERT_TRUE(cSocketProcess::_bProcessPing);
  peer->StopAnswering();
  // Silence past the ping time: the keep-alive declares the connection lost.
  FramesUntil([] { return PopupLinks::IsPopupOpen("NetworkConnectError"); },
              static_cast<int>((cGlobalInfos::GetPingTime() + 5) * 10), 0.1);
  EXPECT_TRUE(PopupLinks::IsPopupOpen("NetworkConnectError"));
  EXPECT_FALSE(PopupLinks::IsPopupOpen("NetworkDownloadError"));
}

TEST_F(AssembledClient, ConnectedLogsInThenLoginSuccessThenTheServersSceneMove) {
  StartClient();
  cGlobalInfos::SetLoginID("player-1");
  cGlobalInfos::SetLoginPassword("session-1");
  ConnectPeer();

  Deliver(1);  // connected
  Frames(2);
  ASSERT_TRUE(peer->WaitUntil([&] { return !Seen(S_00_REQ_LOGIN01::kId).empty(); }));
  const auto sent = Sent(S_00_REQ_LOGIN01::kId);
  ASSERT_EQ(sent.size(), 1u);
  ReceiveHolder h;
  h[0].clear();
  h[0].put(sent[0].body);
  S_00_REQ_LOGIN01 login;
  login.set(h);
  EXPECT_EQ(login.szID, "player-1");
  EXPECT_EQ(login.szSID, "session-1");
  EXPECT_EQ(login.szVERSION, "C9.1.0.1");
  EXPECT_EQ(login.szPARTNERID, "TEST-PARTNER");
  EXPECT_EQ(login.szGAMECODE, "C1");
  EXPECT_EQ(login.nFORCELOGIN, 0);

  Deliver(502, BodyOf(R_00_SUCC_LOGIN01{}));
  Frames(2);
  EXPECT_TRUE(cSocketProcess::_bProcessPing);

  R_00_SHOW_SCENE01 move;
  move.szNEXTSCENE = "Main";
  Deliver(6, BodyOf(move));
  FramesUntil([] { return platform::SceneManager::GetActiveScene()->name() == "Main"; }, 600);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Main");
  // The move ran to its end: dispatch is open again.
  FramesUntil([] { return !cSocketProcess::_bProcessBlock; }, 600);
  EXPECT_FALSE(cSocketProcess::_bProcessBlock);
}

}  // namespace
