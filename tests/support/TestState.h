#pragma once
// State that many tests start from: no connection open, no main-thread work
// queued, the frame cipher on the test's own key, and a settings store of the
// test's own in a fresh temporary folder (tests run in parallel processes, so
// none may write the user's real store).

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "core/Config.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Files.h"
#include "platform/services/MainThread.h"

namespace testsupport {

// Closes both connections, drops queued main-thread work and keys the cipher.
inline void ResetConnections(const std::array<std::uint8_t, 32>& key, const std::array<std::uint8_t, 16>& iv) {
  GameSocket::ResetForTests();
  SubGameSocket::ResetForTests();
  platform::MainThread::ResetForTests();
  CryptAES::ResetForTests();
  CryptAES::Configure(key, iv);
}

// A new empty folder under the system's temporary folder, named after `tag`;
// empty where none could be made.
inline std::filesystem::path MakeTempFolder(const std::string& tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / (tag + "-XXXXXX")).string();
  return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Points the settings store at `folder`/prefs.sqlite with the keys every test uses.
inline void ConfigureSettingsIn(const std::filesystem::path& folder) {
  Config::Configure({{"TESTKEY1", "TESTKEY2", "TESTKEY3", "TESTKEY4", "TESTKEY5"}, 90, (folder / "prefs.sqlite").string()});
}

// Points the data path, the credential store and the settings store into `folder`.
inline void KeepStoresIn(const std::filesystem::path& folder) {
  platform::Files::SetPersistentDataPath(folder.string());
  platform::CredentialStore::SetFolder(folder.string());
  ConfigureSettingsIn(folder);
}

}  // namespace testsupport
