#pragma once
// A shipped scenario played through the assembled client in the test's own
// process: the operator peer serves it, the client starts as app/main.cpp
// starts it (pointed at the peer's configuration page), and the scripted
// player plays its steps at the client's own pace, calling the test at each
// picture step with the frame as the player sees it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/ScriptedPlayer.h"
#include "comm/web/cWWWManager.h"
#include "core/Slang.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/app/AssembledClientFixture.h"
#include "tools/operator-peer/lib/OperatorPeer.h"

namespace assembled {

// A world point of the object where the picture shows it: through the camera
// of its canvas, the main camera for a world canvas without one or an object
// on no canvas.
inline platform::Vector2 DrawnAt(const platform::GameObject& object, platform::Vector3 world) {
  const platform::Camera* camera = platform::Camera::main();
  if (auto* canvas = object.GetComponentInParent<platform::Canvas>(true)) {
    const platform::Canvas* root = canvas->rootCanvas();
    camera = nullptr;
    if (root && root->renderMode != platform::RenderMode::ScreenSpaceOverlay)
      camera = root->worldCamera ? root->worldCamera.get() : platform::Camera::main();
  }
  return platform::RectTransformUtility::WorldToScreenPoint(camera, world);
}

class ScenarioClient : public AssembledClient {
 protected:
  // Plays data/scenarios/NAME.json to its end (at most four minutes) and
  // expects it to succeed; `atPicture` runs at each picture step with its name.
  void PlayScenario(const std::string& name, const std::function<void(const std::string& picture)>& atPicture) {
    std::string error;
    auto scenario =
        operatorpeer::LoadScenario(std::string(CASINO_SOURCE_DIR) + "/data/scenarios/" + name + ".json", error);
    ASSERT_TRUE(scenario) << error;
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 16> iv{};
    ASSERT_TRUE(operatorpeer::ReadWireKey(configPath, key, iv, error)) << error;
    std::mutex lock;
    std::vector<std::string> lines;
    auto note = [&](const std::string& line) {
      std::lock_guard g(lock);
      lines.push_back(line);
    };
    operatorpeer::OperatorPeer server(*scenario, key, iv, note);
    server.Start();
    {
      std::ifstream in(configPath);
      nlohmann::ordered_json config = nlohmann::ordered_json::parse(in);
      config["build"].erase("configHost");
      config["build"]["configUrl"] = server.ConfigUrl();
      std::ofstream(configPath) << config.dump();
    }
    // A fresh run of the login: the web manager's one-shot flags and the word
    // filter of an earlier client in this process are dropped.
    cWWWManager::ResetForTests();
    Slang::ResetForTests();
    platform::Device::SetRecordOpenedUrls(true);
    StartClient();
    if (HasFatalFailure()) return;

    app::ScriptedPlayer player;
    player.Load(name, scenario->player);
    player.Begin(note);
    player.SetPictureWriter(atPicture);
    // At the pace of the client's own loop: the peer's answers come in real time.
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 60));
    auto last = clock::now();
    const auto until = last + std::chrono::minutes(4);
    while (!player.finished() && !platform::Engine::quitRequested() && clock::now() < until) {
      std::this_thread::sleep_until(last + frame);
      const auto now = clock::now();
      const double seconds = std::chrono::duration<double>(now - last).count();
      last = now;
      platform::Engine::Step(seconds);
      player.AfterFrame(seconds);
    }
    server.Stop();
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    EXPECT_TRUE(player.succeeded()) << player.failure() << "\n" << all;
    platform::Device::ResetForTests();
    cWWWManager::ResetForTests();
    Slang::ResetForTests();
  }
};

}  // namespace assembled
