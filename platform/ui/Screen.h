#pragma once
// The device's screen and application facts. Headless: tests and the app set
// the native size, the platform identity and the reachability.

#include <string>

#include "platform/engine/Platform.h"

namespace platform {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
};

class Screen {
 public:
  // The render resolution.
  static int width();
  static int height();
  // The device's own resolution (what the display reports).
  static Resolution currentResolution();
  // Sets the render resolution; fractional sizes are cut toward zero.
  // A size below one pixel is refused with a warning.
  static void SetResolution(float width, float height, bool fullScreen);
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);
  static float dpi();
  // Sleep time-out in seconds; SleepTimeout::NeverSleep keeps the screen on.
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);
  // Grows each time the resolution changes, so layouts can tell.
  static unsigned version();

  // Device set-up for tests and the app: native size (also the render size).
  static void SetNativeResolution(int width, int height);
  static void ResetForTests();
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class QualitySettings {
 public:
  static int vSyncCount();
  static void SetVSyncCount(int count);
};

class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool isEditor();
  static bool isMobilePlatform();  // Android or iPhone
  // A desktop player or editor (the PC build).
  static bool isPCBuild();
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool runInBackground();
  static void SetRunInBackground(bool run);
  // Addresses opened in the system browser, most recent last.
  static void OpenURL(const std::string& url);
  static const std::string& lastOpenedURL();
  static void ResetForTests();
};

}  // namespace platform
