#pragma once
// Facts about the device the client runs on, opening links in the system
// browser, and quitting. Tests can set the platform, the reachability and
// record opened links instead of starting a browser.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Platform.h"

namespace platform {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

class Device {
 public:
  static RuntimePlatform platform();
  static bool isMobilePlatform();  // Android or iPhone
  // Kernel name, release and machine, e.g. "Linux 6.1.0 x86_64".
  static std::string operatingSystem();
  // The Android API level; -1 off Android.
  static int androidApiLevel();
  // Stable per machine and app, never a constant: a digest of the machine id
  // and the app identifier (or of a random id kept in the persistent data
  // folder where the machine has none). 32 hexadecimal digits.
  static std::string deviceUniqueIdentifier();
  static DeviceType deviceType();
  static std::string deviceName();   // the host name
  static std::string deviceModel();  // the hardware product name, or "PC"
  // The application's own package identifier.
  static std::string appIdentifier();
  // The addresses of the device's own host name, as texts, in lookup order.
  static std::vector<std::string> hostAddresses();
  static NetworkReachability internetReachability();

  // Opens an http or https link in the system browser (xdg-open, no shell).
  // Any other scheme, or a link with blanks or control characters, is refused.
  static bool OpenURL(std::string_view url);
  // The same, for a store page: the store's own scheme ("market://") is
  // accepted besides http and https (the review link, the update offer).
  static bool OpenStoreURL(std::string_view url);
  // Opens a "mailto:" link in the desktop's mail program (xdg-email, no
  // shell). Any other scheme, or a link with blanks or control characters,
  // is refused.
  static bool OpenMail(std::string_view mailto);
  // Whether OpenMail takes the link.
  static bool IsMailLink(std::string_view url);
  // Asks the engine to quit.
  static void Quit();
  // Vibrates the device once. There is no vibrator here: each call is
  // recorded (with its frame) for tests to read.
  static void Vibrate();
  static std::vector<std::uint64_t> vibrations();

  // Test controls.
  static void SetPlatform(RuntimePlatform platform);
  static void SetAndroidApiLevel(int level);  // used while the platform is Android
  static void SetReachability(NetworkReachability reachability);
  static void SetAppIdentifier(std::string id);
  static void SetHostAddresses(std::vector<std::string> addresses);
  // While recording, OpenURL, OpenStoreURL and OpenMail store the links they
  // accept instead of opening them.
  static void SetRecordOpenedUrls(bool record);
  static std::vector<std::string> openedUrls();
  static void ResetForTests();

 private:
  static bool Open(const char* opener, std::string_view url);
};

}  // namespace platform
