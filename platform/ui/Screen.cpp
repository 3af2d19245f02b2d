/*
 * Keeps the screen, quality and application settings in process-wide statics and exposes them
 * through static accessors, without asking a real display. Screen data sits in one struct and
 * application data in another, while the platform identity, the reachability and the opening of
 * URLs are passed on to PlatformState. Both resolution setters check their input before touching
 * anything, then raise a version counter that layouts can compare with the value they last saw.
 * Nothing here takes a lock around reads or writes.
 */
#include "platform/ui/Screen.h"

#include <cmath>

#include "platform/engine/Log.h"

namespace platform {

namespace {
struct ScreenState {
  Resolution native{1280, 720, 60};
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  float dpi = 160.0f;
  int sleepTimeout = SleepTimeout::SystemSetting;
  int vSync = 1;
  unsigned version = 1;
};
// The function-local static is built on first use, so other static initialisers may call Screen
// without depending on link order.
ScreenState& S() {
  static ScreenState s;
  return s;
}

struct AppState {
  int targetFrameRate = -1;
  bool runInBackground = false;
  std::string lastUrl;
};
AppState& A() {
  static AppState a;
  return a;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
Resolution Screen::currentResolution() { return S().native; }

void Screen::SetResolution(float width, float height, bool fullScreen) {
  // Whole pixels, cut toward zero (1066.67 → 1066).
  double w = std::trunc(static_cast<double>(width));
  double h = std::trunc(static_cast<double>(height));
  // The negated comparisons also refuse NaN, which fails every ordered test. 0.9 truncates to 0
  // and is refused, and the upper bound keeps the casts to int below in range.
  if (!(w >= 1.0) || !(h >= 1.0) || w > 1e6 || h > 1e6) {
    Log::Warning("Screen.SetResolution: refused size " + std::to_string(width) + " x " + std::to_string(height));
    return;
  }
  S().width = static_cast<int>(w);
  S().height = static_cast<int>(h);
  S().fullScreen = fullScreen;
  // Raised even when the new size equals the old one, so a change in version means that a size was
  // set, not that it differs.
  ++S().version;
}

bool Screen::fullScreen() { return S().fullScreen; }
void Screen::SetFullScreen(bool fullScreen) { S().fullScreen = fullScreen; }
float Screen::dpi() { return S().dpi; }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { S().sleepTimeout = seconds; }
unsigned Screen::version() { return S().version; }

void Screen::SetNativeResolution(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning("Screen.SetNativeResolution: refused size");
    return;
  }
  // The render size follows the native size, so a value set earlier through SetResolution is
  // overwritten; fullScreen keeps its value.
  S().native = {width, height, 60};
  S().width = width;
  S().height = height;
  ++S().version;
}

void Screen::ResetForTests() {
  // The counter is carried across the reset and moved on by one. Going back to 1 could match a
  // number that a layout has already stored and hide the change from it.
  unsigned v = S().version;
  S() = ScreenState{};
  S().version = v + 1;
  QualitySettings::SetVSyncCount(1);
}

namespace {
int& VSync() {
  static int v = 1;
  return v;
}
}  // namespace
int QualitySettings::vSyncCount() { return VSync(); }
void QualitySettings::SetVSyncCount(int count) { VSync() = count; }

RuntimePlatform Application::platform() { return PlatformState::platform(); }
void Application::SetPlatform(RuntimePlatform platform) { PlatformState::SetPlatform(platform); }
bool Application::isEditor() {
  auto p = platform();
  return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::LinuxEditor;
}
bool Application::isMobilePlatform() {
  auto p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::isPCBuild() {
  auto p = platform();
  return isEditor() || p == RuntimePlatform::WindowsPlayer || p == RuntimePlatform::OSXPlayer ||
         p == RuntimePlatform::LinuxPlayer;
}
NetworkReachability Application::internetReachability() { return PlatformState::reachability(); }
void Application::SetInternetReachability(NetworkReachability r) { PlatformState::SetReachability(r); }
int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
bool Application::runInBackground() { return A().runInBackground; }
void Application::SetRunInBackground(bool run) { A().runInBackground = run; }
void Application::OpenURL(const std::string& url) {
  // Recorded before the hand-over, so lastOpenedURL reports the request whatever the opener
  // decides.
  A().lastUrl = url;
  PlatformState::OpenUrl(url);  // the device layer's opener checks the scheme
}
// The reference points at the static state, so its text changes with the next OpenURL or
// ResetForTests; copy it to keep it.
const std::string& Application::lastOpenedURL() { return A().lastUrl; }
void Application::ResetForTests() {
  A() = AppState{};
  PlatformState::ResetForTests();
}

}  // namespace platform
