#pragma once
// The client as app/main.cpp starts it (its own configuration file, links,
// scenes and first scene, with no link filled by the test), a main-server
// peer speaking the configured cipher, and the process state reset around
// each test.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <chrono>
#include <filesystem>
#include <optional>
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
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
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
#include "shell/ticker/MessageScroll.h"
#include "table/GameCard.h"
#include "table/GamePopupManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/PeerWaits.h"
#include "tests/support/TestState.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace assembled {

using Bytes = std::vector<std::uint8_t>;

template <class M>
Bytes BodyOf(M m) {
  ByteBuffer b;
  EXPECT_TRUE(m.get(b));
  return b.array();
}

inline void ResetProcess() {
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
  MessageScroll::ResetForTests();
  GameCardManager::ResetForTests();
  GamePopupManager::ResetForTests();
  ResourcePool::ResetForTests();
  ResourceContainer::ResetForTests();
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
  // Logs in through the peer (which answers the keep-alive) and follows the
  // server's move to the scene "Main", until the move has ended.
  void EnterMain() {
    cGlobalInfos::SetLoginID("player-1");
    cGlobalInfos::SetLoginPassword("session-1");
    ConnectPeer();
    peer->SetRule([](const testsupport::PeerMessage& m) -> std::optional<testsupport::PeerMessage> {
      if (m.id == S_00_REQ_PING01::kId) return testsupport::PeerMessage{R_00_REF_PING01::kId, {}};
      return std::nullopt;
    });
    Deliver(1);
    Frames(2);
    ASSERT_TRUE(peer->WaitUntil([&] { return !Seen(S_00_REQ_LOGIN01::kId).empty(); }));
    Deliver(502, BodyOf(R_00_SUCC_LOGIN01{}));
    R_00_SHOW_SCENE01 move;
    move.szNEXTSCENE = "Main";
    Deliver(6, BodyOf(move));
    FramesUntil([] {
      platform::Scene* active = platform::SceneManager::GetActiveScene();
      return active && active->name() == "Main" && !cSocketProcess::_bProcessBlock;
    }, 600);
    ASSERT_EQ(platform::SceneManager::GetActiveScene()->name(), "Main");
    ASSERT_FALSE(cSocketProcess::_bProcessBlock);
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

}  // namespace assembled
