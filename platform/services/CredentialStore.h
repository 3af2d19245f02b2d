#pragma once
// Protected storage for remembered passwords. The entries live in one file
// readable only by the user (0600), sealed with AES-256-GCM under a random key
// kept in a second 0600 file; both are replaced atomically. Nothing here is
// ever logged.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class CredentialStore {
 public:
  // None when there is no entry or the file cannot be read or opened.
  static std::optional<std::string> Get(std::string_view name);
  static bool Set(std::string_view name, std::string_view text);
  // True when no entry is left under the name.
  static bool Delete(std::string_view name);

  // Folder of the two files; default: the persistent data folder.
  static void SetFolder(std::string folder);
  static std::string Folder();
  static std::string DataPath();  // <folder>/credentials.bin
  static std::string KeyPath();   // <folder>/credentials.key

  static void ResetForTests();
};

}  // namespace platform
