#include <array>
#include <gtest/gtest.h>

#include "comm/socket/PKMAKER.h"
#include "dispatch/MainConnectionHandlers.h"
#include "platform/engine/Log.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "shell/effects/MonoFade.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/cSceneManager.h"
#include "shell/text/StringTables.h"
#include "tests/shell/text/ShellSettings.h"

using namespace platform;

namespace {

class Host : public Behaviour {};

class SceneSwitchTest : public shelltest::SettingsTest {
 protected:
  // Reset must run before the links are set, because it resets ShellLinks as well. The scenes are
  // registered before "Boot" is loaded, and the managers are created in "Boot" so that each test
  // starts from there.
  void SetUp() override {
    SettingsTest::SetUp();
    Reset();
    // Tests start on a local network; the mobile-data test switches to the carrier network to get
    // its question.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ShellLinks::IsMainConnectionActive = [this] { return connected; };
    ShellLinks::SetMainProcessBlock = [this](bool b) {
      blocked = b;
      // The log keeps the order of calls, so a test can tell one block and release from several.
      blockLog.push_back(b);
    };
    ShellLinks::GetConnectInfo = [this](const std::string&) { ++connectInfoAsks; };
    ShellLinks::ExitLobby = [this] { ++exits; };
    ShellLinks::Logout = [this] { ++logouts; };
    RegisterMessageBoxPopups();
    for (const char* name : {"Login", "Game39"})
      SceneRegistry::Register(name, [this, name](Scene&) {
        GameObject::Create(std::string(name) + "Root");
        ++builds[name];
      });
    SceneRegistry::Register("Main", [this](Scene&) {
      // Each build of "Main" makes new objects and overwrites the three view pointers, so after a
      // reload the tests look at the current ones. Pointers to the switcher or the popup manager
      // taken before a reload have to be fetched again through Instance.
      ++builds["Main"];
      auto* root = GameObject::Create("MainRoot");
      root->AddComponent<RectTransform>();
      auto* views = root->AddComponent<TavriSceneManager>();
      home = GameObject::Create("Home", root);
      lobby = GameObject::Create("LobbyList", root);
      profile = GameObject::Create("Profile", root);
      // Profile belongs to both views, so it has to stay active when the view changes from one to
      // the other.
      views->mainObjectList = {home, profile};
      views->lobbyObjectList = {lobby, profile};
      auto* popups = GameObject::Create("Popups", root);
      popups->AddComponent<RectTransform>();
      popups->AddComponent<PopupManager>();
    });
    SceneRegistry::Register("Boot", [](Scene&) {});
    SceneManager::LoadSceneImmediate("Boot");
    auto* persistent = GameObject::Create("Managers");
    manager = persistent->AddComponent<cSceneManager>();
    persistent->AddComponent<SceneLoader>();
    host = GameObject::Create("Host")->AddComponent<Host>();
    // The host carries message handlers and has to outlive the scene loads that those handlers
    // start.
    DontDestroyOnLoad(host->gameObject());
  }
  void TearDown() override {
    SettingsTest::TearDown();
    Reset();
  }
  static void Reset() {
    ShellLinks::ResetForTests();
    PopupRegistry::ResetForTests();
    PanelConfirm::ResetForTests();
    cSceneManager::ResetForTests();
    TavriSceneManager::ResetForTests();
    PopupManager::ResetForTests();
    MonoFade::ResetForTests();
    Loading::ResetForTests();
  }
  static std::string Active() { return SceneManager::GetActiveScene()->name(); }
  // Waits for the whole move, including the fade-in, so the next load starts at once instead of
  // being queued. The name must be one that LoadLevel accepts and that is not already active.
  void LoadAndSettle(const std::string& name) {
    cSceneManager::LoadLevel(name);
    FramesUntil([&] { return !manager->moving(); });
  }

  cSceneManager* manager = nullptr;
  Host* host = nullptr;
  bool connected = true;
  bool blocked = false;
  std::vector<bool> blockLog;
  int connectInfoAsks = 0, exits = 0, logouts = 0;
  std::map<std::string, int> builds;
  GameObject* home = nullptr;
  GameObject* lobby = nullptr;
  GameObject* profile = nullptr;
};

}  // namespace

TEST_F(SceneSwitchTest, LoadFadesBlocksPacketsAndFadesBackIn) {
  manager->_fAlpha = 0;
  bool completed = false;
  cSceneManager::LoadLevel("Login", [&] {
    completed = true;
    EXPECT_FALSE(blocked);  // packets flow again before the callback
  });
  EXPECT_FLOAT_EQ(manager->_fAlpha, 1.0f);  // black in the step that asked
  EXPECT_TRUE(blocked);
  EXPECT_FALSE(cSceneManager::IsDoneLoadScene());
  FramesUntil([&] { return completed; });
  EXPECT_EQ(Active(), "Login");
  EXPECT_TRUE(cSceneManager::IsDoneLoadScene());
  EXPECT_GT(manager->_fAlpha, 0.9f);  // the fade-in starts in the frame the load ends
  // One fade step has already run in the frame the load ended. With these 8 it makes 9 frames,
  // 0.15 s of 0.3 s, so the alpha is near 0.5.
  Frames(8);  // 0.15 s of the 0.3 s fade-in
  EXPECT_NEAR(manager->_fAlpha, 0.5f, 0.06f);
  Frames(10);
  EXPECT_FLOAT_EQ(manager->_fAlpha, 0.0f);
  // Exactly one block and one release: a second pair would mean the move ran twice.
  EXPECT_EQ(blockLog, (std::vector<bool>{true, false}));
}

TEST_F(SceneSwitchTest, FadeIsDrawnOnTheOverlayWhileVisibleInOpaqueBlack) {
  manager->_fAlpha = 0.5f;
  Frames(1);
  bool drawn = false;
  for (auto& c : GUI::commands())
    if (c.kind == OverlayCommand::Kind::Texture && c.depth == -1000) {
      drawn = c.color.a == 0.5f;
      ASSERT_NE(c.texture, nullptr);
      ASSERT_EQ(c.texture->pixels.size(), 4u * c.texture->width * c.texture->height);
      for (std::size_t i = 0; i < c.texture->pixels.size(); i += 4)
        EXPECT_EQ((std::array<int, 4>{c.texture->pixels[i], c.texture->pixels[i + 1], c.texture->pixels[i + 2],
                                      c.texture->pixels[i + 3]}),
                  (std::array<int, 4>{0, 0, 0, 255}));
    }
  EXPECT_TRUE(drawn);
  manager->_fAlpha = 0;
  Frames(1);
  // At alpha 0 no command is issued at all, rather than an invisible one.
  EXPECT_TRUE(GUI::commands().empty());
}

TEST_F(SceneSwitchTest, GameSceneWaitsForItsBundle) {
  bool bundleReady = false;
  std::string asked;
  ShellLinks::CheckBundleLoaded = [&](const std::string& scene) {
    asked = scene;
    // The flag is passed as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would live in the temporary lambda, which is gone by the time the routine
    // resumes.
    return Engine::StartRoutine([](bool* ready) -> Routine {
      while (!*ready) co_await NextFrame{};
    }(&bundleReady));
  };
  cSceneManager::LoadLevel("Game39");
  // For a whole second the old scene stays active and packets stay blocked, since the bundle is
  // still not ready.
  Frames(60);
  EXPECT_EQ(asked, "Game39");
  EXPECT_EQ(Active(), "Boot");
  EXPECT_TRUE(blocked);
  bundleReady = true;
  FramesUntil([&] { return Active() == "Game39"; });
  Frames(1);
  EXPECT_FALSE(blocked);
}

TEST_F(SceneSwitchTest, SecondMoveIsQueuedBehindTheFirst) {
  std::vector<std::string> order;
  // The callback records the block state as a digit, so "Login:0" means that packets were already
  // flowing when it ran.
  cSceneManager::LoadLevel("Login", [&] { order.push_back("Login:" + std::to_string(blocked)); });
  cSceneManager::LoadLevel("Game39", [&] { order.push_back("Game39:" + std::to_string(blocked)); });
  FramesUntil([&] { return Active() == "Login"; });
  // The second starts only after the first has faded in.
  Frames(5);
  // A started move blocks packets at once, so an unblocked state 5 frames into the 0.3 s fade-in
  // shows the second move is still waiting.
  EXPECT_FALSE(blocked);
  FramesUntil([&] { return !manager->moving(); });
  EXPECT_EQ(Active(), "Game39");
  EXPECT_EQ(order, (std::vector<std::string>{"Login:0", "Game39:0"}));
  EXPECT_EQ(blockLog, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SceneSwitchTest, SameOrUnknownSceneChangesNothing) {
  LoadAndSettle("Login");
  // The settling load has logged its own block and release; clearing them leaves just what the
  // refused calls do.
  blockLog.clear();
  bool called = false;
  // A refused move returns false, drops its callback and never blocks packets.
  EXPECT_FALSE(cSceneManager::LoadLevel("Login", [&] { called = true; }));
  EXPECT_FALSE(cSceneManager::LoadLevel("NoSuchScene", [&] { called = true; }));
  Frames(30);
  EXPECT_FALSE(called);
  EXPECT_TRUE(blockLog.empty());
  EXPECT_EQ(builds["Login"], 1);
}

TEST_F(SceneSwitchTest, LobbyFromTableLoadsMainAndShowsTheLobbyView) {
  LoadAndSettle("Game39");
  // The code is appended to the view name, so "39" gives "Lobby39", while the scene that gets
  // loaded is "Main".
  TavriSceneManager::lastGameLobbySceneCode = "39";
  LoadAndSettle("Lobby");
  EXPECT_EQ(Active(), "Main");
  auto* views = TavriSceneManager::Instance();
  EXPECT_EQ(views->currentSceneName, "Lobby39");
  EXPECT_TRUE(lobby->activeSelf());
  EXPECT_FALSE(home->activeSelf());
  EXPECT_TRUE(profile->activeSelf());
  // Pinned: "Lobby" while "Main" is active loads "Main" again.
  LoadAndSettle("Lobby");
  EXPECT_EQ(builds["Main"], 2);
  EXPECT_EQ(TavriSceneManager::Instance()->currentSceneName, "Lobby39");
}

TEST_F(SceneSwitchTest, ServerMoveInsideMainSwitchesTheViewWithoutLoading) {
  LoadAndSettle("Main");
  auto* views = TavriSceneManager::Instance();
  views->SetScene("Main");
  views->PlayEnableAnimation();
  Frames(30);
  auto* pm = PopupManager::Instance();
  // A locked popup is left open on purpose: the move has to close it even though the back key
  // could not.
  MessagePopup::Show("t", "m", nullptr, nullptr, true);
  FramesUntil([&] { return !pm->busy(); });
  TavriSceneManager::lastGameLobbySceneCode = "36";
  int starts = 0;
  TavriSceneManager::onSceneMoveStart.Add([&] { ++starts; });
  auto* handler = host->gameObject()->AddComponent<Main_ShowScene>();
  EXPECT_EQ(handler->GetNumber(), 6);
  // Builds the message body in the order it is read, first the scene name and then one byte.
  ReceiveHolder body;
  PKMAKER::make_String(body[0], "Lobby");
  PKMAKER::make_Byte(body[0], 0);
  MainDispatchLinks::Holder = [&] { return ByteBufferHolder(body); };
  handler->Func();
  // The link refers to the local body and is not covered by the fixture's reset, so it is cleared
  // as soon as the handler has returned.
  MainDispatchLinks::ResetForTests();
  EXPECT_TRUE(blocked);
  FramesUntil([&] { return !blocked; });
  // Still the one build from the start of the test, so the view changed without a scene load.
  EXPECT_EQ(builds["Main"], 1);
  EXPECT_EQ(views->currentSceneName, "Lobby36");
  EXPECT_FALSE(pm->IsOpen("MessagePopup"));
  EXPECT_FALSE(views->isActive);  // faded out until the server's message 168
  EXPECT_EQ(starts, 1);
}

TEST_F(SceneSwitchTest, LegacyLobbyViewSkipsTheMoveEvent) {
  LoadAndSettle("Main");
  auto* views = TavriSceneManager::Instance();
  auto* legacy = GameObject::Create("Legacy");
  // Starts inactive, so finding it active later proves that the view switch chose this list.
  legacy->SetActive(false);
  views->darez1LobbyObjectList = {legacy};
  TavriSceneManager::lastGameLobbySceneCode = "44";
  int starts = 0;
  TavriSceneManager::onSceneMoveStart.Add([&] { ++starts; });
  views->SetScene("Lobby");
  EXPECT_EQ(views->currentSceneName, "Lobby44");
  EXPECT_TRUE(legacy->activeSelf());
  // The regular lobby view raises this event once, as the server move test shows; the legacy view
  // must not raise it.
  EXPECT_EQ(starts, 0);
}

TEST_F(SceneSwitchTest, BackKey) {
  LoadAndSettle("Main");
  auto* views = TavriSceneManager::Instance();
  auto* pm = PopupManager::Instance();
  // Queues the key and runs one frame, in which the press is handled.
  auto press = [] {
    Input::QueueKeyPress(KeyCode::Escape);
    Frames(1);
  };
  Screen::SetFullScreen(true);
  views->SetScene("Main");
  // In full screen the first press only leaves full screen. The next one, in the home view, logs
  // out.
  press();
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_EQ(logouts, 0);
  press();
  EXPECT_EQ(logouts, 1);
  TavriSceneManager::lastGameLobbySceneCode = "36";
  views->SetScene("Lobby");
  press();
  EXPECT_EQ(exits, 1);
  press();  // ignored for 1 s after the exit request
  EXPECT_EQ(exits, 1);
  // Lets the 1 s pause run out, so that the press below is stopped by the locked popup and not by
  // the pause.
  Frames(60);
  MessagePopup::Show("t", "m", nullptr, nullptr, true);  // locked: not closable
  FramesUntil([&] { return !pm->busy(); });
  press();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(pm->ActiveCount(), 1);
}

TEST_F(SceneSwitchTest, FailedConnectionInMainOffersRetryAndLogin) {
  connected = false;
  bool pending = false;
  // These links replace the fixture's own, so the test decides when the request counts as
  // finished.
  ShellLinks::IsConnectInfoPending = [&] { return pending; };
  ShellLinks::GetConnectInfo = [&](const std::string&) {
    ++connectInfoAsks;
    pending = true;
  };
  LoadAndSettle("Main");
  Frames(1);
  EXPECT_EQ(connectInfoAsks, 1);
  auto* pm = PopupManager::Instance();
  pending = false;  // the request failed without a box of its own
  FramesUntil([&] { return pm->IsOpen("MessagePopup"); }, 10);
  // Stops the test here if no box came up, since the next line uses the popup found without
  // checking it for null.
  ASSERT_TRUE(pm->IsOpen("MessagePopup"));
  auto* box = pm->FindPopup("MessagePopup")->GetComponent<PanelMessagePopup>();
  EXPECT_EQ(box->_info.msg, STM::Get("M_CAN_NOT_JOIN_SERVER") + "<br>(Type_3)");
  pm->BackSeqClose();  // locked
  EXPECT_TRUE(pm->IsOpen("MessagePopup"));
  // Lets the box finish its scale-in before it is answered, because a close asked for during an
  // open would have to wait.
  FramesUntil([&] { return !pm->busy(); });
  // This sets pending again and nothing clears it, so this time the request can end only by its
  // timeout.
  box->OnOk();  // retry
  EXPECT_EQ(connectInfoAsks, 2);
  // The retry times out after the request's 20 s: the box again, and No goes to "Login".
  Frames(60 * 19);
  EXPECT_FALSE(pm->IsOpen("MessagePopup"));
  // 19 s have passed without a box. The further 120 frames allow up to 21 s, enough for the 20 s
  // limit to run out.
  FramesUntil([&] { return pm->IsOpen("MessagePopup"); }, 120);
  FramesUntil([&] { return !pm->busy(); });
  pm->FindPopup("MessagePopup")->GetComponent<PanelMessagePopup>()->OnNo();
  FramesUntil([&] { return !manager->moving(); });
  EXPECT_EQ(Active(), "Login");
}

TEST_F(SceneSwitchTest, TheHomeMovesLateConnectionCheckLeavesARoomEntryAlone) {
  // Message 6 "Main" after the login: the room hand-over closes the main
  // connection while the move is still fading in. Its closing check must not
  // log in again while the room connection is up; without one it does.
  LoadAndSettle("Login");
  bool room = false;
  ShellLinks::IsRoomConnectionActive = [&] { return room; };
  auto* handler = host->gameObject()->AddComponent<Main_ShowScene>();
  handler->ShowScene("Main");
  FramesUntil([&] { return Active() == "Main"; });
  Frames(2);
  // The connection has to drop while the move is still running; if the move were already over, the
  // rest would prove nothing.
  ASSERT_TRUE(manager->moving());
  connected = false;
  room = true;
  FramesUntil([&] { return !blocked && !manager->moving(); });
  Frames(2);
  EXPECT_EQ(connectInfoAsks, 0);
  EXPECT_FALSE(Loading::IsShown());
  room = false;  // the room connection ended without a move back
  // "Main" is already active here, and the closing check now finds neither a main nor a room
  // connection, so it asks for the connection info once.
  handler->ShowScene("Main");
  FramesUntil([&] { return !blocked; });
  Frames(1);
  EXPECT_EQ(connectInfoAsks, 1);
}

TEST_F(SceneSwitchTest, MobileDataPhotoQuestionIsAskedOnce) {
  Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  LoadAndSettle("Main");
  auto* pm = PopupManager::Instance();
  FramesUntil([&] { return pm->IsOpen("Confirm"); }, 120);
  FramesUntil([&] { return !pm->busy(); });
  pm->FindPopup("Confirm")->GetComponent<PanelConfirm>()->OnNo();
  Frames(2);
  // The answer No sets both settings. They outlast the scene, so the "Main" built by the next load
  // does not ask again.
  EXPECT_EQ(Config::getInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM), 1);
  EXPECT_EQ(Config::getInt(CONFIGIDX::FRIST_CHECK_3GPHOTODOWN), 1);
  LoadAndSettle("Lobby");
  Frames(120);
  // Fetched again, because the load has built a new popup manager and pm belongs to the old scene.
  EXPECT_FALSE(PopupManager::Instance()->IsOpen("Confirm"));
}

TEST_F(SceneSwitchTest, TheFadeFollowsItsCurve) {
  struct Host2 : Behaviour {};
  auto* runner = GameObject::Create("FadeHost")->AddComponent<Host2>();
  // Ease in and out: slower than the line near the ends, on it at the middle.
  runner->StartCoroutine(manager->Fade(0, 1, 1.0f, AnimationCurve::EaseInOut(0, 0, 1, 1)));
  Frames(6, 0.05);  // t = 0.3 (the first step ran inside the start)
  // The curve is 3t² - 2t³, which gives 0.27 - 0.054 = 0.216 at t = 0.3. A straight line would
  // give 0.3, well outside the tolerance.
  EXPECT_NEAR(manager->_fAlpha, 3 * 0.09f - 2 * 0.027f, 0.02f);
  Frames(4, 0.05);  // t = 0.5
  EXPECT_NEAR(manager->_fAlpha, 0.5f, 0.02f);
  // Runs to 1.1 s, past the end of the fade, where the alpha has to be exactly 1 and not just
  // close to it.
  Frames(12, 0.05);
  EXPECT_FLOAT_EQ(manager->_fAlpha, 1.0f);
}

TEST_F(SceneSwitchTest, AViewSwitcherWithoutItsHomeObjectsRemovesItself) {
  auto* bare = GameObject::Create("BareViews")->AddComponent<TavriSceneManager>();
  // The Ref turns false once the object is destroyed, which a plain pointer could not show.
  Ref<GameObject> object(bare->gameObject());
  bare->SetScene("Main");
  Frames(1);
  EXPECT_FALSE(object);
}

TEST_F(SceneSwitchTest, TheButtonLockLastsHalfASecondFromTheLatestLock) {
  int setups = 0;
  ShellLinks::SetupMainButtons = [&] { ++setups; };
  TavriSceneManager::SetButtonLock(true);
  Frames(18);  // 0.3 s
  TavriSceneManager::SetButtonLock(true);
  // Only 0.25 s have passed since the second lock, so the button setup must not have run yet.
  Frames(15);  // 0.55 s after the first: the first release does nothing
  EXPECT_TRUE(TavriSceneManager::ButtonLock());
  EXPECT_EQ(setups, 0);
  Frames(15);  // past 0.5 s after the second
  EXPECT_FALSE(TavriSceneManager::ButtonLock());
  // One setup for two locks: the release that belonged to the first lock did not run it as well.
  EXPECT_EQ(setups, 1);
}
