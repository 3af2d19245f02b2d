// The global client state and the build settings.

#include <memory>
#include <string>

#include "core/ClientConfig.h"
#include "core/CoreHooks.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Scene.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/ui/Screen.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;

// Checks the static client state in cGlobalInfos: start values, the configuration address, login
// data, the chat log, scene codes and platform questions. The fixture resets this state together
// with the hooks, the platform and the client configuration before and after each test, because
// static values would otherwise leak into the next one. Configuration text passes through
// ClientConfig and ApplyConfiguration into the globals, and a BuildApplier component can then
// override parts of it. The two row types get small definitions here because make_shared needs
// complete types.
struct R_00_REF_MAINMYINFO01 {
  std::string szNICK;
};
struct R_00_REF_LOBBYMYINFO01 {};

namespace {

class GlobalState : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    cGlobalInfos::ResetForTests();
    CoreHooks::ResetForTests();
    Application::ResetForTests();
    ClientConfig::ResetForTests();
  }
  void TearDown() override {
    cGlobalInfos::ResetForTests();
    CoreHooks::ResetForTests();
    Application::ResetForTests();
    ClientConfig::ResetForTests();
    EngineTest::TearDown();
  }
};

}  // namespace

TEST_F(GlobalState, InitialValuesAndBuildSettings) {
  EXPECT_EQ(cGlobalInfos::_g_strGameCode, "C1");
  EXPECT_EQ(cGlobalInfos::_g_strVersion, "C1.1.0.1");
  EXPECT_EQ(cGlobalInfos::_g_strWebServerSetTarget, "12");
  EXPECT_EQ(cGlobalInfos::_g_fPingTime, 10);
  EXPECT_EQ(cGlobalInfos::_g_fInappAuthTime, 60);
  EXPECT_EQ(cGlobalInfos::_g_ePlatformCode, __PLATFORMCODE::UNIDENTIFIED);
  EXPECT_EQ(cGlobalInfos::_g_strLoginSceneName, "Login");

  std::string error;
  // LoadText parses the settings; the globals take them over in the ApplyConfiguration call that
  // follows.
  ASSERT_TRUE(ClientConfig::LoadText(R"({"build":{"partnerId":"P-7","configHost":"cfg.example:8443"}})", error));
  cGlobalInfos::ApplyConfiguration();
  EXPECT_EQ(cGlobalInfos::_g_strPartnerID, "P-7");
  EXPECT_EQ(cGlobalInfos::GetWebServerSetURL(), "https://cfg.example:8443/baseinfo.html?debug=12");

  {
    // The applier's fields are set after AddComponent, so its start-up has to wait until this
    // scope closes. The inner block ends before the checks for that reason.
    BuildScope scope;
    auto* applier = GameObject::Create("build")->AddComponent<TavriBranch::BuildApplier>();
    applier->version = "C1.2.0.0";
    applier->gameCode = "36";
    applier->debugCode = "3";
  }
  EXPECT_EQ(cGlobalInfos::_g_strGameCode, "36");
  EXPECT_EQ(cGlobalInfos::_g_strVersion, "C1.2.0.0");
  // Host and page stay as configured; the applier replaces just the debug code, from 12 to 3.
  EXPECT_EQ(cGlobalInfos::GetWebServerSetURL(), "https://cfg.example:8443/baseinfo.html?debug=3");
}

TEST_F(GlobalState, AWholeConfigurationAddressGetsTheDebugCodesQuery) {
  // A full address keeps its own scheme and path. The debug code is added with '?' when the
  // address has no query yet, and with '&' when it has one, as in "zone=2&debug=12".
  struct Case {
    const char* configUrl;
    const char* page;
  } cases[] = {
      {"http://127.0.0.1:8080/baseinfo.html", "http://127.0.0.1:8080/baseinfo.html?debug=12"},
      {"http://127.0.0.1:8080/cfg?zone=2", "http://127.0.0.1:8080/cfg?zone=2&debug=12"},
  };
  for (const Case& c : cases) {
    std::string error;
    // Both configHost and configUrl are given, so the expected pages also show that the full
    // address wins.
    ASSERT_TRUE(ClientConfig::LoadText(std::string(R"({"build":{"configHost":"cfg.example","configUrl":")") +
                                           c.configUrl + "\"}}",
                                       error))
        << error;
    cGlobalInfos::ApplyConfiguration();
    EXPECT_EQ(cGlobalInfos::GetWebServerSetURL(), c.page);
  }
}

TEST_F(GlobalState, TheConfigurationAddressIsJoinedAsItIsEvenWithBraces) {
  // Braces would be read as placeholders by a formatting function. Both the address and the debug
  // code contain some, so the result is right only with plain joining.
  cGlobalInfos::_g_strWebServerSetURL = "https://h{0}/baseinfo.html?debug=";
  cGlobalInfos::SetBuildInfo("v", "C1", "{x}", std::nullopt);
  EXPECT_EQ(cGlobalInfos::GetWebServerSetURL(), "https://h{0}/baseinfo.html?debug={x}");
}

TEST_F(GlobalState, LoginIdentityReachesItsServicesAndClearInfosKeepsTheFlagWhenAsked) {
  auto attribution = std::make_shared<FakeAttribution>();
  Attribution::Set(attribution);
  std::vector<bool> detector;
  // Records each switch of the click detector, so that the number of switches can be checked as
  // well as their order.
  CoreHooks::SetClickPatternActive = [&](bool on) { detector.push_back(on); };
  cGlobalInfos::SetLoginID("player01");
  cGlobalInfos::SetLoginPassword("session-key");
  cGlobalInfos::_g_bLogin = true;
  cGlobalInfos::_g_pacMainMyInfo = std::make_shared<R_00_REF_MAINMYINFO01>();
  cGlobalInfos::_g_pacLobbyMyInfo = std::make_shared<R_00_REF_LOBBYMYINFO01>();
  EXPECT_EQ(attribution->customerUserIds, (std::vector<std::string>{"player01"}));

  // False keeps the login flag, while the id, the password and both rows are cleared regardless.
  cGlobalInfos::ClearInfos(false);
  EXPECT_TRUE(cGlobalInfos::_g_bLogin);
  EXPECT_EQ(cGlobalInfos::_g_strLoginID, "");
  EXPECT_EQ(cGlobalInfos::_g_strLoginPassword, "");
  EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo, nullptr);
  EXPECT_EQ(cGlobalInfos::_g_pacLobbyMyInfo, nullptr);
  // The attribution service is told about the logout too, by receiving an empty user id.
  EXPECT_EQ(attribution->customerUserIds.back(), "");
  // The fixture does not reset Attribution, so the fake is removed here.
  Attribution::ResetForTests();
  // Setting the id switched the detector on and clearing switched it off; setting the password
  // caused no switch.
  EXPECT_EQ(detector, (std::vector<bool>{true, false}));
  cGlobalInfos::ClearInfos(true);
  EXPECT_FALSE(cGlobalInfos::_g_bLogin);
}

TEST_F(GlobalState, ChatLogKeepsTheLastFiftyLines) {
  for (int i = 0; i < 60; ++i) cGlobalInfos::ChatLogAdd("line " + std::to_string(i));
  ASSERT_EQ(cGlobalInfos::listChatLog.size(), 50u);
  EXPECT_EQ(cGlobalInfos::listChatLog.front(), "line 10");
  EXPECT_EQ(cGlobalInfos::listChatLog.back(), "line 59");
  cGlobalInfos::ChatLogClear();
  EXPECT_TRUE(cGlobalInfos::listChatLog.empty());
}

TEST_F(GlobalState, SceneCodeByLoadedSceneAndView) {
  for (const char* name : {"Login", "Main", "Game36"}) SceneRegistry::Register(name, [](Scene&) {});
  std::string view = "Main";
  // The hook reads the variable at call time, so the test can change the view without loading
  // another scene.
  CoreHooks::CurrentViewName = [&] { return view; };
  SceneManager::LoadSceneImmediate("Login");
  EXPECT_EQ(cGlobalInfos::GetSceneCode(), 0);
  SceneManager::LoadSceneImmediate("Main");
  EXPECT_EQ(cGlobalInfos::GetSceneCode(), 1);
  view = "Lobby";
  // "Main" is the scene in which the view matters: its own view gives 1 and the lobby view gives
  // 2.
  EXPECT_EQ(cGlobalInfos::GetSceneCode(), 2);
  SceneManager::LoadSceneImmediate("Game36");
  // The view is still "Lobby" here, yet the result is -1, so the loaded scene is decisive.
  EXPECT_EQ(cGlobalInfos::GetSceneCode(), -1);
}

TEST_F(GlobalState, PlatformQuestionsAndTag) {
  struct Case {
    RuntimePlatform platform;
    bool android, ios, pc;
    const char* tag;
  };
  // WindowsEditor counts as PC but OSXEditor does not, and a platform outside the three groups
  // gets an empty tag.
  for (const Case& c : {Case{RuntimePlatform::Android, true, false, false, "ANDROID"},
                        Case{RuntimePlatform::IPhonePlayer, false, true, false, "IOS"},
                        Case{RuntimePlatform::WindowsPlayer, false, false, true, "PC"},
                        Case{RuntimePlatform::OSXPlayer, false, false, true, "PC"},
                        Case{RuntimePlatform::LinuxPlayer, false, false, true, "PC"},
                        Case{RuntimePlatform::WindowsEditor, false, false, true, "PC"},
                        Case{RuntimePlatform::OSXEditor, false, false, false, ""},
                        Case{RuntimePlatform::WebGLPlayer, false, false, false, ""}}) {
    Application::SetPlatform(c.platform);
    EXPECT_EQ(cGlobalInfos::IsPlatformAndroid(), c.android);
    EXPECT_EQ(cGlobalInfos::IsPlatformIOS(), c.ios);
    EXPECT_EQ(cGlobalInfos::IsPlatformMobile(), c.android || c.ios);
    EXPECT_EQ(cGlobalInfos::IsPlatformPC(), c.pc);
    // Expected to be false for each platform in the table, WebGLPlayer included.
    EXPECT_FALSE(cGlobalInfos::IsPlatformWeb());
    EXPECT_EQ(cGlobalInfos::GetPlatformString(), c.tag);
  }
}
