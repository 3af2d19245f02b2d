/*
 * Provides the base fixture that resets process-wide state, starts the server and fills the
 * address table before each test, then undoes this afterwards. Requests are answered on the
 * server's own thread while callbacks run in engine frames, so tests advance through RunUntil or
 * RunFrames, which sleep briefly between frames. A derived fixture has to call this SetUp before
 * using the server or the manager, and must call this TearDown as well.
 */
#pragma once
// A clean engine, a loopback web server, a private persistent-data folder and
// settings store, and the URL table built from the build's list with the
// server as web and photo base.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "comm/web/WebHooks.h"
#include "comm/web/cWWWManager.h"
#include "core/Config.h"
#include "core/CoreHooks.h"
#include "core/cGlobalInfos.h"
#include "platform/net/Transfer.h"
#include "platform/services/Device.h"
#include "platform/services/Files.h"
#include "platform/services/Png.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PeerWaits.h"

namespace webtest {

inline std::string UrlListPath() { return std::string(CASINO_SOURCE_DIR) + "/data/weburl.json"; }

// Encodes a real picture, so that the client can decode it. Tests choose the size to tell pictures
// apart.
inline std::string PngText(int w = 2, int h = 2) {
  auto png = platform::Texture(w, h).EncodeToPNG();
  return std::string(png->begin(), png->end());
}

class WebTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    static int n = 0;
    // The process id separates test programs running side by side, and the counter separates tests
    // within one program.
    dir = std::filesystem::temp_directory_path() /
          ("casino-web-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    platform::Files::SetPersistentDataPath(dir.string());
    Config::ResetForTests();
    Config::Configure({{"K1", "K2", "K3", "K4", "K5"}, 0, (dir / "prefs.sqlite").string()});
    WebHooks::ResetForTests();
    CoreHooks::ResetForTests();
    CoreHooks::GetText = [](const std::string& key) { return key; };
    cWWWManager::ResetForTests();
    platform::Device::ResetForTests();
    server.Start();
    auto list = cWWWManager::LoadUrlList(UrlListPath());
    ASSERT_TRUE(list);
    manager = platform::GameObject::Create("web")->AddComponent<cWWWManager>();
    // The path list must be in place before InitializeURL, which joins each path to a base.
    manager->_urlListDomain = *list;
    // The /p prefix shows which base was used: photo uploads arrive under /p, other pages do not.
    manager->InitializeURL(server.Url(""), server.Url("/p"));
  }
  void TearDown() override {
    // Transfers end before their server stops, and the folder goes last because the settings store
    // lies in it.
    platform::Transfer::AbortAll();
    server.Stop();
    EngineTest::TearDown();
    WebHooks::ResetForTests();
    CoreHooks::ResetForTests();
    cWWWManager::ResetForTests();
    Config::ResetForTests();
    platform::Files::ResetForTests();
    std::filesystem::remove_all(dir);
  }

  // Frames until pred holds, letting the server thread run between them.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      platform::Engine::Step(testsupport::kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The last frame may have met the condition, so it is tested once more.
    return pred();
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
      platform::Engine::Step(testsupport::kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::filesystem::path dir;
  testsupport::LoopbackHttpServer server;
  cWWWManager* manager = nullptr;
};

}  // namespace webtest
