// The first scene builds the managers that live for the whole run, and they
// survive the load of the next scene.

#include "app/lib/FirstScene.h"
#include "app/lib/Wiring.h"
#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "dispatch/cSocketProcess.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/Prefs.h"
#include "shell/scene/cSceneManager.h"
#include "shell/text/StringTables.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestState.h"

namespace {

// Runs the app's first scene in the engine fixture and checks what remains once the login scene
// has taken its place. The config, global infos and settings are static state, so they are reset
// on both sides of every test to keep one run from leaking into the next. Each test installs the
// links, registers and loads the first scene, then steps three frames so that the move to the
// login scene completes before the managers are looked up.
class FirstScene : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ClientConfig::ResetForTests();
    cGlobalInfos::ResetForTests();
    std::string error;
    // The first test expects this version and debugCode back from cGlobalInfos.
    ASSERT_TRUE(ClientConfig::LoadText(R"({"build":{"version":"C9.9.9.9","gameCode":"C1","debugCode":"3"}})", error));
    // The scenes' sound managers read and store their switches.
    settings = testsupport::MakeTempFolder("first-scene");
    ASSERT_FALSE(settings.empty());
    Config::ResetForTests();
    testsupport::ConfigureSettingsIn(settings);
  }
  void TearDown() override {
    EngineTest::TearDown();
    ClientConfig::ResetForTests();
    cGlobalInfos::ResetForTests();
    Config::ResetForTests();
    platform::Prefs::ResetForTests();
    std::error_code ec;
    // The error_code overload does not throw, so a folder that cannot be deleted does not fail the
    // test.
    std::filesystem::remove_all(settings, ec);
  }
  std::filesystem::path settings;
};

}  // namespace

TEST_F(FirstScene, BuildsThePersistentManagersAndLoadsTheLoginScene) {
  bool loginBuilt = false;
  // Must precede the registration below, which has to be the later one for the stub's builder to
  // run.
  app::InstallLinks();
  // A stand-in for the login scene the links registered: only its load matters here.
  platform::SceneRegistry::Register(app::kLoginScene, [&](platform::Scene&) { loginBuilt = true; });
  app::RegisterFirstScene();
  platform::SceneManager::LoadSceneImmediate(app::kFirstScene);
  // Read before any frame runs: loading the scene must itself carry the config values over.
  EXPECT_EQ(cGlobalInfos::_g_strVersion, "C9.9.9.9");
  EXPECT_EQ(cGlobalInfos::_g_strWebServerSetTarget, "3");
  Frames(3);
  EXPECT_TRUE(loginBuilt);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), app::kLoginScene);
  // The managers came along.
  ASSERT_NE(StringTableManager::Instance(), nullptr);
  EXPECT_NE(cSceneManager::Instance(), nullptr);
  EXPECT_NE(cWWWManager::Instance(), nullptr);
  EXPECT_NE(platform::FindObjectOfType<cSocketProcess>(true), nullptr);
  EXPECT_EQ(StringTableManager::Instance()->gameObject()->scene(), platform::SceneManager::persistentScene());
  EXPECT_FALSE(cWWWManager::Instance()->_urlListDomain.empty());
}

TEST_F(FirstScene, TheDispatcherCarriesTheLobbyHandlersAndTheMainSceneBuilds) {
  platform::SceneRegistry::Register(app::kLoginScene, [](platform::Scene&) {});
  app::InstallLinks();
  app::RegisterFirstScene();
  platform::SceneManager::LoadSceneImmediate(app::kFirstScene);
  Frames(3);
  auto* process = platform::FindObjectOfType<cSocketProcess>(true);
  ASSERT_NE(process, nullptr);
  // EXPECT keeps the loop going, so a failure lists every missing id.
  for (int id : {11, 12, 215, 399}) EXPECT_TRUE(process->HasHandler(id)) << id;
  ASSERT_TRUE(platform::SceneRegistry::Contains("Main"));
  // As after the login's configuration page; nothing answers on this port.
  cWWWManager::Instance()->InitializeURL("http://127.0.0.1:9", "http://127.0.0.1:9");
  platform::SceneManager::LoadSceneAsync("Main");
  Frames(3);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Main");
  // Comparing with an empty list, rather than calling empty(), prints the logged messages on
  // failure.
  EXPECT_EQ(platform::Log::DeveloperErrors(), std::vector<std::string>{});
}
