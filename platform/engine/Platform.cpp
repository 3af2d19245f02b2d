/*
 * Keeps one process-wide record behind a mutex and answers queries from it. Reachability alone
 * falls back to asking the operating system, when no value has been set. Calls that may take long
 * or run foreign code, the interface scan and the link opener, happen after the lock is released.
 */
#include "platform/engine/Platform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <mutex>
#include <optional>

namespace platform {
namespace {

struct State {
  std::mutex mutex;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::optional<NetworkReachability> reachability;
  PlatformState::UrlOpener opener;
};

State& S() {
  static State s;
  return s;
}

NetworkReachability ProbeInterfaces() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    if (!a->ifa_addr) continue;
    const int family = a->ifa_addr->sa_family;
    // Stops at the first match. A machine with only loopback up reads as not reachable, and so
    // does a cable interface that is up but not running.
    up = (family == AF_INET || family == AF_INET6) && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
         !(a->ifa_flags & IFF_LOOPBACK);
  }
  ::freeifaddrs(list);
  // The scan can't tell a carrier link from a local one, so it reports any match as local network.
  return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace

RuntimePlatform PlatformState::platform() {
  std::lock_guard lock(S().mutex);
  return S().platform;
}

void PlatformState::SetPlatform(RuntimePlatform platform) {
  std::lock_guard lock(S().mutex);
  S().platform = platform;
}

NetworkReachability PlatformState::reachability() {
  {
    std::lock_guard lock(S().mutex);
    if (S().reachability) return *S().reachability;
  }
  return ProbeInterfaces();
}

void PlatformState::SetReachability(NetworkReachability reachability) {
  std::lock_guard lock(S().mutex);
  S().reachability = reachability;
}

void PlatformState::ClearReachability() {
  std::lock_guard lock(S().mutex);
  S().reachability.reset();
}

void PlatformState::SetUrlOpener(UrlOpener opener) {
  std::lock_guard lock(S().mutex);
  S().opener = std::move(opener);
}

bool PlatformState::OpenUrl(std::string_view url) {
  UrlOpener opener;
  {
    std::lock_guard lock(S().mutex);
    // Called on a copy outside the lock: the mutex is not recursive, so an opener that calls back
    // into PlatformState would otherwise deadlock.
    opener = S().opener;
  }
  return opener && opener(url);
}

void PlatformState::ResetForTests() {
  std::lock_guard lock(S().mutex);
  S().platform = RuntimePlatform::LinuxPlayer;
  S().reachability.reset();
  S().opener = nullptr;
}

}  // namespace platform
