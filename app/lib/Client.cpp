#include "app/lib/Client.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace app {

using platform::Log;

bool Client::LoadConfiguration() {
  std::string path = options_.configPath.empty() ? DefaultConfigPath() : options_.configPath;
  std::ifstream in(path);
  if (!in) {
    if (!options_.configPath.empty()) {
      Log::Error("cannot read the configuration file " + path);
      return false;
    }
    Log::Warning("no configuration file at " + path + "; running with built-in defaults");
    return true;
  }
  auto config = nlohmann::ordered_json::parse(in, nullptr, false);
  if (config.is_discarded() || !config.is_object()) {
    Log::Error("the configuration file " + path + " is not a JSON object");
    return false;
  }
  Log::Info("configuration read from " + path);
  return true;
}

void Client::RegisterScenes() {
  platform::SceneRegistry::Register(kFirstScene, [](platform::Scene&) {
    if (platform::SceneRegistry::Contains(kLoginScene)) platform::SceneManager::LoadSceneAsync(kLoginScene);
    else Log::Info(std::string("nothing is registered to load: no scene \"") + kLoginScene + "\"");
  });
}

void Client::Loop() {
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
    ++frames;
  }
  platform::Engine::Quit();
}

int Client::Run() {
  Log::SetEcho(true);
  if (!LoadConfiguration()) return 1;
  RegisterScenes();
  platform::SceneManager::LoadSceneImmediate(kFirstScene);
  Loop();
  return 0;
}

}  // namespace app
