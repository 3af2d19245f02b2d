#pragma once
// What the client runs on, for the whole process: the platform identity and
// the network reachability (both settable for tests), and the opener of links
// in the system browser, which the device layer installs.

#include <functional>
#include <string_view>

namespace platform {

enum class RuntimePlatform {
  WindowsEditor,
  OSXEditor,
  LinuxEditor,
  WindowsPlayer,
  OSXPlayer,
  LinuxPlayer,
  Android,
  IPhonePlayer,
  WebGLPlayer,
};

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class PlatformState {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);

  // The set value, or else what the machine's network interfaces say: local
  // network when one that is not loopback is up, none otherwise.
  static NetworkReachability reachability();
  static void SetReachability(NetworkReachability reachability);
  static void ClearReachability();

  // Opens a link; false when refused or no opener is installed.
  using UrlOpener = std::function<bool(std::string_view url)>;
  static void SetUrlOpener(UrlOpener opener);
  static bool OpenUrl(std::string_view url);

  static void ResetForTests();
};

}  // namespace platform
