/*
 * Answers questions about the device from system files and calls, and hands accepted links to
 * desktop helper programs. The test settings and the records of links and vibrations share one
 * state under one mutex, while platform and reachability are kept by PlatformState. Link calls
 * first check the text, then meet in Open, which either records the link or starts a program. The
 * device identifier joins the machine id with the app identifier, so changing either gives another
 * identifier.
 */
#include "platform/services/Device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Crypto.h"
#include "platform/services/Files.h"

// Handed to the spawned opener, which thus inherits this process's environment, including the
// variables that describe the desktop session.
extern char** environ;

namespace platform {
namespace {

struct DeviceState {
  int androidApiLevel = 30;
  std::string appId = Files::kAppFolderName;
  bool recordUrls = false;
  std::vector<std::string> openedUrls;
  // Unset means ask the system; a list that was set is used even when it is empty.
  std::optional<std::vector<std::string>> hostAddresses;  // set by tests
  std::vector<std::uint64_t> vibrations;  // the frame of each
};

// Guards every field of gState. It is not recursive, so code holding it must not call another
// method here that locks it.
std::mutex gMutex;
DeviceState gState;

// Strips the end only: "abc\n" gives "abc", while leading blanks stay.
std::string Trimmed(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

std::string MachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (auto text = Files::ReadAllText(path)) {
      std::string id = Trimmed(*text);
      if (!id.empty()) return id;
    }
  }
  // No machine id: a random one, kept so that it stays the same across runs.
  const std::string path = (std::filesystem::path(Files::PersistentDataPath()) / "machine-id").string();
  // A blank file counts as no id and is replaced by a new one.
  if (auto text = Files::ReadAllText(path)) {
    std::string id = Trimmed(*text);
    if (!id.empty()) return id;
  }
  std::string id = ToHex(RandomBytes(16));
  Files::WriteAllText(path, id);
  return id;
}

// Whether the link starts with the scheme (any case) and has more after it.
bool HasScheme(std::string_view url, std::string_view scheme) {
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

bool HasNoBlankOrControl(std::string_view url) {
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and count as
    // control characters; with it, UTF-8 text passes.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

// http and https links; with store also the store's own scheme "market://".
bool IsAcceptableUrl(std::string_view url, bool store = false) {
  const bool web = HasScheme(url, "http://") || HasScheme(url, "https://");
  if (!web && !(store && HasScheme(url, "market://"))) return false;
  return HasNoBlankOrControl(url);
}

}  // namespace

RuntimePlatform Device::platform() { return PlatformState::platform(); }

bool Device::isMobilePlatform() {
  const RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

std::string Device::operatingSystem() {
  utsname u{};
  if (::uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

int Device::androidApiLevel() {
  if (platform() != RuntimePlatform::Android) return -1;
  std::lock_guard lock(gMutex);
  return gState.androidApiLevel;
}

std::string Device::deviceUniqueIdentifier() {
  std::string app;
  {
    std::lock_guard lock(gMutex);
    // Copied out so that the lock is not held while MachineId reads or writes files.
    app = gState.appId;
  }
  // The newline separates the parts: id "ab" with app "c" hashes differently from "a" with "bc".
  // Any change to this text changes the identifier of every device.
  const std::string digest = ToHex(Sha256(MachineId() + "\n" + app));
  // Keeps the first half of the 64 digits, 128 bits.
  return digest.substr(0, 32);
}

DeviceType Device::deviceType() { return isMobilePlatform() ? DeviceType::Handheld : DeviceType::Desktop; }

std::string Device::deviceName() {
  char buf[256] = {};
  // The last byte is never offered to gethostname, so the zeroed buffer stays terminated even if a
  // long name is cut.
  if (::gethostname(buf, sizeof buf - 1) != 0 || buf[0] == '\0') return "localhost";
  return buf;
}

std::string Device::appIdentifier() {
  std::lock_guard lock(gMutex);
  return gState.appId;
}

std::vector<std::string> Device::hostAddresses() {
  {
    std::lock_guard lock(gMutex);
    if (gState.hostAddresses) return *gState.hostAddresses;
  }
  std::vector<std::string> out;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Naming one socket type keeps the lookup from listing each address once per type; the search
  // below drops any duplicates that remain. A failed lookup gives an empty list.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(deviceName().c_str(), nullptr, &hints, &found) != 0) return out;
  for (addrinfo* a = found; a; a = a->ai_next) {
    char host[NI_MAXHOST] = {};
    // Asks for the address in digits, so no reverse name lookup takes place.
    if (::getnameinfo(a->ai_addr, a->ai_addrlen, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0 &&
        std::find(out.begin(), out.end(), host) == out.end())
      out.emplace_back(host);
  }
  ::freeaddrinfo(found);
  return out;
}

void Device::SetHostAddresses(std::vector<std::string> addresses) {
  std::lock_guard lock(gMutex);
  gState.hostAddresses = std::move(addresses);
}

std::string Device::deviceModel() {
  if (auto text = Files::ReadAllText("/sys/devices/virtual/dmi/id/product_name")) {
    std::string model = Trimmed(*text);
    if (!model.empty()) return model;
  }
  return "PC";
}

NetworkReachability Device::internetReachability() { return PlatformState::reachability(); }

bool Device::OpenURL(std::string_view url) {
  if (!IsAcceptableUrl(url)) {
    Log::Warning("OpenURL refused a link that is not http or https");
    return false;
  }
  return Open("xdg-open", url);
}

bool Device::OpenStoreURL(std::string_view url) {
  if (!IsAcceptableUrl(url, true)) {
    Log::Warning("OpenStoreURL refused a link that is not a store page, http or https");
    return false;
  }
  return Open("xdg-open", url);
}

bool Device::OpenMail(std::string_view mailto) {
  if (!IsMailLink(mailto)) {
    Log::Warning("OpenMail refused a link that is not a mailto link");
    return false;
  }
  return Open("xdg-email", mailto);
}

bool Device::IsMailLink(std::string_view url) { return HasScheme(url, "mailto:") && HasNoBlankOrControl(url); }

bool Device::Open(const char* opener, std::string_view url) {
  {
    std::lock_guard lock(gMutex);
    // Callers check the link before coming here, so refused links are never recorded.
    if (gState.recordUrls) {
      gState.openedUrls.emplace_back(url);
      return true;
    }
  }
  std::string program(opener);
  // Own copies, because a string_view need not end in a zero byte and argv wants writable strings.
  // The link stays a single argument whatever characters it has.
  std::string link(url);
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  // Searches PATH for the program and returns an error number, zero on success.
  if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Log::Error("Cannot start " + program + " to open a link");
    return false;
  }
  // Reap the child when it ends; it is not waited for here.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  // Says that the opener was started, not that it managed to show the link.
  return true;
}

void Device::Quit() { Engine::Quit(); }

void Device::SetPlatform(RuntimePlatform platform) { PlatformState::SetPlatform(platform); }

void Device::SetAndroidApiLevel(int level) {
  std::lock_guard lock(gMutex);
  gState.androidApiLevel = level;
}

void Device::SetReachability(NetworkReachability reachability) { PlatformState::SetReachability(reachability); }

void Device::SetAppIdentifier(std::string id) {
  std::lock_guard lock(gMutex);
  gState.appId = std::move(id);
}

void Device::SetRecordOpenedUrls(bool record) {
  std::lock_guard lock(gMutex);
  // Switching recording off keeps the links gathered so far; ResetForTests clears them.
  gState.recordUrls = record;
}

void Device::Vibrate() {
  std::lock_guard lock(gMutex);
  // Two calls within one frame add the same number twice.
  gState.vibrations.push_back(Time::frameCount());
}

std::vector<std::uint64_t> Device::vibrations() {
  std::lock_guard lock(gMutex);
  return gState.vibrations;
}

std::vector<std::string> Device::openedUrls() {
  std::lock_guard lock(gMutex);
  return gState.openedUrls;
}

void Device::ResetForTests() {
  {
    std::lock_guard lock(gMutex);
    // A fresh value restores the defaults of every field at once, so new fields need no line here.
    // The lock is released before PlatformState resets its own part.
    gState = DeviceState{};
  }
  PlatformState::ResetForTests();
}

}  // namespace platform
