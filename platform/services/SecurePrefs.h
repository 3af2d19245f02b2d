#pragma once
// Settings with an integrity check, on top of Prefs. Each write stores the
// plain value under the key, an HMAC-SHA-256 check under key +
// "_encryption_check" and the number of the signing key used under key +
// "_used_key", all in one transaction. The signing key is picked at random
// from the configured keys for each write. A read whose entries are missing,
// of another kind, or whose check does not match answers the caller's default.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SecurePrefs {
 public:
  // The signing keys come from configuration. False, leaving the store
  // unconfigured, on an empty list or an empty key.
  static bool Configure(std::vector<std::string> keys);
  static bool IsConfigured();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static bool SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool SetString(std::string_view key, std::string_view value);
  // True when the value and both of its companions are stored.
  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);

  static constexpr std::string_view kCheckSuffix = "_encryption_check";
  static constexpr std::string_view kUsedKeySuffix = "_used_key";

  static void ResetForTests();
};

}  // namespace platform
