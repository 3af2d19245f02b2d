#pragma once
// The scene "Main" as the client reaches it: the real shell (scene manager,
// popup stack, blocker, ticker) and the lobby wired as the app wires them, a
// main-server dispatcher carrying the handler components, and a loopback main
// peer speaking the real frames. The test starts in an empty "Login" scene and
// the peer's scene message loads "Main".

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "comm/web/AssetBundles.h"
#include "comm/web/WebHooks.h"
#include "core/DBManager.h"
#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "dispatch/handlers/LobbyHandlers.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "lobby/LobbyServices.h"
#include "lobby/LobbyWiring.h"
#include "lobby/main/ButtonManager.h"
#include "lobby/main/HomeFrame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/Files.h"
#include "shell/badges/NewManager.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/ShellWiring.h"
#include "shell/scene/cSceneManager.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/dispatch/main/MainFixture.h"
#include "tests/support/TestState.h"
#include "wire/lobby/ConnectionMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace lobbytest {

using maintest::BodyOf;
using maintest::ReadRequest;

class MainSceneTest : public maintest::MainSessionTest {
 protected:
  void SetUp() override {
    MainSessionTest::SetUp();
    ResetLinks();
    dataDir = testsupport::MakeTempFolder("main-scene");
    ASSERT_FALSE(dataDir.empty());
    platform::Files::SetPersistentDataPath(dataDir.string());
    ShellWiring::Install();
    LobbyWiring::Install();
    RegisterMessageBoxPopups();
    SocketLinks::GetConnectInfo = [this](const std::string& id) { connectInfoRequests.push_back(id); };
    platform::SceneRegistry::Register("Login", [](platform::Scene&) {});

    auto* scenes = platform::GameObject::Create("SceneManager");
    scenes->AddComponent<cSceneManager>();
    scenes->AddComponent<SceneLoader>();
    auto* db = platform::GameObject::Create("DBManager")->AddComponent<DBManager>();
    db->maleSprites = {"avatar_m0", "avatar_m1", "avatar_m2"};
    db->femaleSprites = {"avatar_f0", "avatar_f1"};
    db->loadingSprite = "profile_loading";
    db->randColors = {platform::Color(1, 0, 0, 1), platform::Color(0, 1, 0, 1)};

    auto* holder = platform::GameObject::Create("SocketProcess");
    holder->AddComponent<Main_Connected>();
    holder->AddComponent<Main_DataTimeOut>();
    holder->AddComponent<Main_ShowScene>();
    LobbyWiring::PlaceHandlers(holder);
    process = holder->AddComponent<cSocketProcess>();
    platform::SceneManager::LoadSceneImmediate("Login");
    cSocketProcess::_bProcessBlock = false;
    // The shell's scene manager answers whether a load is under way.
    SceneLinks::LoadDone = [] { return cSceneManager::IsDoneLoadScene(); };
    cSceneManager::loadDone = true;
  }
  void TearDown() override {
    platform::Transfer::AbortAll();
    ResetLinks();
    if (shippedTexts_) StringTableManager::ResetForTests();
    MainSessionTest::TearDown();
    platform::Files::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  static void ResetLinks() {
    LobbyWiring::Uninstall();
    ShellLinks::ResetForTests();
    WebHooks::ResetForTests();
    LobbyViewLinks::ResetForTests();
    LoginHandlerLinks::ResetForTests();
    LobbyHandlerLinks::ResetForTests();
    LobbyServices::ResetForTests();
    GuildButtonLinks::ResetForTests();
    LegacyLobbyLinks::ResetForTests();
    PopupRegistry::ResetForTests();
    PopupManager::ResetForTests();
    Loading::ResetForTests();
    NewManager::ResetForTests();
    AssetBundleManager::ResetForTests();
    TavriSceneManager::ResetForTests();
    cSceneManager::ResetForTests();
    DBManager::ResetForTests();
    platform::SceneRegistry::Clear();
  }

  // The shipped text tables in one language, for a test that reads what the
  // labels of the scene's text keys show (before or after the scene loads).
  void UseShippedTexts(ELANGUAGE language) {
    StringTableManager* tables = nullptr;
    {
      platform::BuildScope scope;
      tables = platform::GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
      tables->m_strDatas = StringTableFiles::LoadDefaultTables();
    }
    tables->ChangeLanguage(language);
    shippedTexts_ = true;
  }

  // Connects, logs in and lets the server's scene message load "Main".
  void LogInToMain() {
    Connect();
    Deliver(R_00_CONNECTED::kId);
    Frames(1);
    ASSERT_TRUE(peer->WaitForMessages(1));
    Deliver(R_00_SUCC_LOGIN01::kId);
    R_00_SHOW_SCENE01 move;
    move.szNEXTSCENE = "Main";
    Deliver(R_00_SHOW_SCENE01::kId, BodyOf(move));
    ASSERT_GT(FramesUntil([] {
                auto* s = platform::SceneManager::GetActiveScene();
                auto* views = TavriSceneManager::Instance();
                return s && s->name() == "Main" && views && views->currentSceneName == "Main" &&
                       cSceneManager::IsDoneLoadScene() && !cSocketProcess::_bProcessBlock;
              }, 600),
              0);
    EXPECT_EQ(platform::Log::DeveloperErrors(), std::vector<std::string>{}) << "the scene builds cleanly";
  }
  // Delivers messages and runs frames until the dispatcher took them.
  void Push(std::int32_t id, const maintest::Bytes& body = {}) {
    Deliver(id, body);
    FramesUntil([] { return GameSocket::m_ReadByteBuffer().Count() == 0; }, 600);
    Frames(1);
  }
  template <class M>
  void Push(const M& m) {
    Push(M::kId, BodyOf(m));
  }
  // Waits until the peer holds n messages with the id; returns the last.
  testsupport::PeerMessage WaitSent(std::int32_t id, std::size_t n = 1) {
    EXPECT_TRUE(peer->WaitUntil([&] { return Seen(id).size() >= n; })) << "message " << id;
    auto sent = Sent(id);
    return sent.empty() ? testsupport::PeerMessage{} : sent.back();
  }
  // Frames until pred holds, letting the peers' threads run between them.
  static bool RunUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      platform::Engine::Step(testsupport::kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  template <class T>
  static T* Find() {
    return platform::FindObjectOfType<T>(true);
  }
  static platform::GameObject* Object(const std::string& path) {
    const std::size_t cut = path.find('/');
    const std::string rootName = path.substr(0, cut);
    for (auto* root : platform::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      if (root->name() != rootName) continue;
      if (cut == std::string::npos) return root;
      if (platform::Transform* t = root->transform()->Find(path.substr(cut + 1))) return t->gameObject();
    }
    return nullptr;
  }

  std::filesystem::path dataDir;

 private:
  bool shippedTexts_ = false;
};

}  // namespace lobbytest
