#include "app/lib/Client.h"

#include "app/lib/FirstScene.h"
#include "app/lib/ScreenOutput.h"
#include "app/lib/ScriptedPlayer.h"
#include "app/lib/Wiring.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <filesystem>
#include <thread>

#include "comm/socket/CryptAES.h"
#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Platform.h"
#include "platform/services/Device.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace app {

using platform::Log;

bool Client::LoadConfiguration() {
  std::string path = options_.configPath;
  if (path.empty()) {
    path = DefaultConfigPath();
    if (!std::filesystem::exists(path)) {
      // No configuration of the user's own: the development one, whose secrets
      // are test values for local peers only.
      path = std::string(CASINO_DATA_DIR) + "/config.dev.json";
      Log::Warning("no configuration at " + DefaultConfigPath() + "; using the development configuration " + path);
    }
  }
  std::string error;
  if (!ClientConfig::LoadFile(path, error)) {
    Log::Error("configuration: " + error);
    return false;
  }
  Log::Info("configuration read from " + path);
  return true;
}

void Client::ConfigureServices() {
  cGlobalInfos::ApplyConfiguration();
  InstallLinks();
  platform::PlatformState::SetUrlOpener([](std::string_view url) { return platform::Device::OpenURL(url); });
  // A scripted session records the links it opens instead of starting the
  // system's browser (some carry the session key).
  if (!options_.playPath.empty()) platform::Device::SetRecordOpenedUrls(true);
  auto key = ClientConfig::String("wire.key");
  auto iv = ClientConfig::String("wire.iv");
  if (!key || !iv || !CryptAES::ConfigureHex(*key, *iv))
    Log::Error("configuration: wire.key and wire.iv must be 64 and 32 hex digits; the servers cannot be reached");
}

void Client::RegisterScenes() { RegisterFirstScene(); }

bool Client::Loop() {
  ScreenOutput screen(options_);
  if (!screen.Start()) return false;
  std::optional<ScriptedPlayer> player;
  if (!options_.playPath.empty()) {
    std::string error;
    player.emplace();
    if (!player->Load(options_.playPath, error)) {
      Log::Error("--play: " + error);
      return false;
    }
    player->Begin();
    player->SetPictureWriter([&screen](const std::string& name) { screen.WritePicture(name); });
  }
  using clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  auto last = clock::now();
  auto next = last + kFrame;
  long frames = 0;
  while (!platform::Engine::quitRequested()) {
    if (options_.frames && frames >= *options_.frames) break;
    std::this_thread::sleep_until(next);
    auto now = clock::now();
    double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    next += kFrame;
    if (next < now) next = now + kFrame;  // fell behind: do not try to catch up
    platform::Engine::Step(seconds);
    screen.EndFrame();
    ++frames;
    if (player) {
      player->AfterFrame(seconds);
      if (player->finished()) break;
    }
  }
  if (player && !player->finished()) std::printf("session: %s stopped before its end\n", player->name().c_str());
  played_ = !player || player->succeeded();
  screen.Finish();
  platform::Engine::Quit();
  return true;
}

bool Client::Start() {
  if (!LoadConfiguration()) return false;
  ConfigureServices();
  RegisterScenes();
  platform::SceneManager::LoadSceneImmediate(kFirstScene);
  CheckLinks();
  return true;
}

int Client::Run() {
  Log::SetEcho(true);
  if (!Start()) return 1;
  return Loop() && played_ ? 0 : 1;
}

}  // namespace app
