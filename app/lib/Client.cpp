#include "app/lib/Client.h"

#include "app/lib/FirstScene.h"
#include "app/lib/ScreenOutput.h"
#include "app/lib/ScriptedPlayer.h"
#include "app/lib/TouchWalk.h"
#include "app/lib/Wiring.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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
#include "platform/engine/Time.h"

#if defined(__SANITIZE_ADDRESS__)
#define CASINO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASINO_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef CASINO_ADDRESS_SANITIZER
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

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

namespace {

// Resident memory in MB, now or at its peak ("VmRSS" or "VmHWM" of /proc).
long ResidentMb(const char* key) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  const std::size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key, n) == 0 && line[n] == ':') kb = std::atol(line + n + 1);
  std::fclose(f);
  return kb < 0 ? -1 : kb / 1024;
}

// The heap in use by the program in MB: what its own allocations hold, apart
// from a sanitizer's shadow and quarantine and from mapped code.
long HeapMb() {
#ifdef CASINO_ADDRESS_SANITIZER
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() >> 20);
#else
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long>((m.uordblks + m.hblkhd) >> 20);
#endif
}

// The main thread's processor time in ms: what a frame costs, whatever else
// the machine runs at the same time.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

void Client::FrameWatch::Begin() { startMs = ThreadMs(); }

void Client::FrameWatch::End(long frames) {
  const double ms = ThreadMs() - startMs;
  if (ms > longestMs) longestMs = ms;
  if (frames % 60 == 0) Report(frames, false);
}

void Client::FrameWatch::Report(long frames, bool end) const {
  std::printf("watch: %s%ld frames, longest frame %.0f ms, heap %ld MB, %s %ld MB\n", end ? "end: " : "", frames,
              longestMs, HeapMb(), end ? "peak resident" : "resident", ResidentMb(end ? "VmHWM" : "VmRSS"));
  std::fflush(stdout);
}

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
    if (!options_.walkTouches.empty()) {
      std::vector<touch::OutOfReach> excused, unseen;
      if (!touch::ReadOutOfReach(options_.walkTouches, excused, unseen, error)) {
        Log::Error("--walk-touches: " + error);
        return false;
      }
      player->SetTouchWalk(std::move(excused), std::move(unseen));
    }
    player->Begin();
    player->SetPictureWriter([&screen](const std::string& name) { screen.WritePicture(name); });
  }
  using clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  auto last = clock::now();
  auto next = last + kFrame;
  long frames = 0;
  FrameWatch watch;
  while (!platform::Engine::quitRequested()) {
    if (options_.frames && frames >= *options_.frames) break;
    std::this_thread::sleep_until(next);
    auto now = clock::now();
    double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    next += kFrame;
    if (next < now) next = now + kFrame;  // fell behind: do not try to catch up
    // An app in the background runs no frames; only the real-time clock moves.
    if (options_.watch) watch.Begin();
    if (platform::Engine::isPaused())
      platform::Time::AdvanceRealtime(seconds);
    else
      platform::Engine::Step(seconds);
    screen.EndFrame();
    ++frames;
    if (options_.watch) watch.End(frames);
    if (player) {
      player->AfterFrame(seconds);
      if (player->finished()) break;
    }
  }
  if (player && !player->finished()) std::printf("session: %s stopped before its end\n", player->name().c_str());
  if (options_.watch) watch.Report(frames, true);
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
