/*
 * Stores int, float and string settings so that a change to the value, its kind or its key name is
 * noticed on reading. Setters turn the value into text and go through Store, which signs that text
 * and writes all entries together. Getters read the value, rebuild the same text and let Verify
 * recompute the check. The signing keys are shared by the whole process behind a mutex, and
 * Configure must have succeeded before a write or a verified read can.
 */
#include "platform/services/SecurePrefs.h"

#include <charconv>
#include <mutex>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/services/Crypto.h"
#include "platform/services/Prefs.h"

namespace platform {
namespace {

// Guards gKeys. Holders copy out the key they need and release the lock before hashing or calling
// Prefs.
std::mutex gMutex;
// Order matters: entries store an index into this list, so reordering the keys makes older values
// fail their check, while appending keeps them readable.
std::vector<std::string> gKeys;

std::string CheckKey(std::string_view key) { return std::string(key) + std::string(SecurePrefs::kCheckSuffix); }
std::string UsedKey(std::string_view key) { return std::string(key) + std::string(SecurePrefs::kUsedKeySuffix); }

// The check covers the kind, the key and the value, separated so that no two
// different triples give the same input.
std::string Check(const std::string& signingKey, char kind, std::string_view key, std::string_view valueText) {
  std::string data;
  data.reserve(key.size() + valueText.size() + 4);
  data.push_back(kind);
  data.push_back('\0');
  data.append(key);
  data.push_back('\0');
  data.append(valueText);
  return ToHex(HmacSha256(signingKey, data));
}

// Gives the shortest text that reads back as the same float, 0.1f giving "0.1", so the text signed
// on write equals the text rebuilt on read.
std::string FloatText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The check covers valueText rather than value, so callers must pass the same text the matching
// getter will rebuild.
bool Store(std::string_view key, char kind, std::variant<int, float, std::string> value, std::string_view valueText) {
  std::string signingKey;
  std::size_t index = 0;
  {
    std::lock_guard lock(gMutex);
    if (gKeys.empty()) {
      Log::DeveloperError("SecurePrefs written before its signing keys were configured");
      return false;
    }
    index = RandomBytes(1)[0] % gKeys.size();
    signingKey = gKeys[index];
  }
  return Prefs::SetMany({{std::string(key), std::move(value)},
                         {CheckKey(key), Check(signingKey, kind, key, valueText)},
                         {UsedKey(key), std::to_string(index)}});
}

// True when the stored check of `key` matches `valueText`.
bool Verify(std::string_view key, char kind, std::string_view valueText) {
  const std::string check = Prefs::GetString(CheckKey(key), "");
  const std::string used = Prefs::GetString(UsedKey(key), "");
  if (check.empty() || used.empty()) return false;
  std::size_t index = 0;
  auto r = std::from_chars(used.data(), used.data() + used.size(), index);
  // The whole text must be a number: "1x" parses as 1 but stops before the end and is refused.
  if (r.ec != std::errc() || r.ptr != used.data() + used.size()) return false;
  std::string signingKey;
  {
    std::lock_guard lock(gMutex);
    // The list may be shorter now than at the write. With no keys configured, every index is
    // refused here.
    if (index >= gKeys.size()) return false;
    signingKey = gKeys[index];
  }
  const std::string expected = Check(signingKey, kind, key, valueText);
  return ConstantTimeEquals(AsBytes(expected), AsBytes(check));
}

}  // namespace

// Checks the whole list before taking it over, so a refused list leaves earlier keys in force.
bool SecurePrefs::Configure(std::vector<std::string> keys) {
  if (keys.empty()) return false;
  for (const auto& k : keys)
    if (k.empty()) return false;
  std::lock_guard lock(gMutex);
  gKeys = std::move(keys);
  return true;
}

bool SecurePrefs::IsConfigured() {
  std::lock_guard lock(gMutex);
  return !gKeys.empty();
}

int SecurePrefs::GetInt(std::string_view key, int defaultValue) {
  // A sentinel pair tells a missing or other-kind value from a stored one.
  const int a = Prefs::GetInt(key, 0), b = Prefs::GetInt(key, 1);
  // A stored 7 reads as 7 both times; a missing entry reads as 0, then 1, and gives the default.
  if (a != b) return defaultValue;
  return Verify(key, 'i', std::to_string(a)) ? a : defaultValue;
}

bool SecurePrefs::SetInt(std::string_view key, int value) { return Store(key, 'i', value, std::to_string(value)); }

float SecurePrefs::GetFloat(std::string_view key, float defaultValue) {
  const float a = Prefs::GetFloat(key, 0.0f), b = Prefs::GetFloat(key, 1.0f);
  if (a != b) return defaultValue;
  return Verify(key, 'f', FloatText(a)) ? a : defaultValue;
}

bool SecurePrefs::SetFloat(std::string_view key, float value) { return Store(key, 'f', value, FloatText(value)); }

std::string SecurePrefs::GetString(std::string_view key, std::string_view defaultValue) {
  // Two different defaults tell a missing or other-kind value from a stored one.
  const std::string a = Prefs::GetString(key, "\x01"), b = Prefs::GetString(key, "\x02");
  if (a != b) return std::string(defaultValue);
  return Verify(key, 's', a) ? a : std::string(defaultValue);
}

bool SecurePrefs::SetString(std::string_view key, std::string_view value) {
  return Store(key, 's', std::string(value), value);
}

// Tests presence only: an entry whose check no longer matches still counts here, though its getter
// answers the default.
bool SecurePrefs::HasKey(std::string_view key) {
  return Prefs::HasKey(key) && Prefs::HasKey(CheckKey(key)) && Prefs::HasKey(UsedKey(key));
}

// Each deletion runs before its result is combined with ok, so one failure does not stop the
// others from being tried.
bool SecurePrefs::DeleteKey(std::string_view key) {
  bool ok = Prefs::DeleteKey(key);
  ok = Prefs::DeleteKey(CheckKey(key)) && ok;
  return Prefs::DeleteKey(UsedKey(key)) && ok;
}

void SecurePrefs::ResetForTests() {
  std::lock_guard lock(gMutex);
  gKeys.clear();
}

}  // namespace platform
