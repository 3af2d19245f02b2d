#include "core/Config.h"

#include <array>
#include <utility>

#include "core/ClientConfig.h"
#include "core/CoreHooks.h"
#include "core/Utf.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Prefs.h"
#include "platform/services/SecurePrefs.h"

namespace {

constexpr std::array<std::string_view, 81> kNames = {
    "OPTION_MESSAGE", "OPTION_INVITE", "SOUND_EFF", "SOUND_VOICE", "SOUND_MINI_DICE", "SOUND_MINI_SNAIL",
    "LANGUAGE", "VIBRATE", "BONE_COLOR", "FACEBOOKLOGIN_BEFORE", "GOOGLELOGIN_BEFORE", "GUESTLOGIN_BEFORE",
    "BASIC_LOGIN_BEFORE", "OPTION_PUSH", "FRIST_CHECK_3GPHOTODOWN", "OPTION_3GPHOTODOWN_CONFIRM", "FULL_SCREEN",
    "TUTORIAL_SHOW_GAME_01", "TUTORIAL_SHOW_GAME_02", "TUTORIAL_SHOW_GAME_03", "FIXED_SCREEN", "GUIDE_CHECK",
    "GAME_AUTO", "DM_GUIDE", "SOUND_AREA", "OPTION_KEYBOARDCHANGE", "LOGINFAILED", "DICE_BETLIST", "DICE_CHAT",
    "DICE_RANKING", "DICE_HISTORY", "DICE_HISTORY_INFO", "DICE_LASTBET_CHECK", "SNAIL_BETLIST", "SNAIL_CHAT",
    "SNAIL_RANKING", "SNAIL_HISTORY", "SNAIL_HISTORY_INFO", "SNAIL_LASTBET_CHECK", "USER_EMOTICON_TAB",
    "JOKBO_INFO_OBJ", "GIN_GUIDE", "FACEBOOKLOGINED", "GOOGLELOGINED", "BASICLOGINED", "AGREED_CONDITION",
    "OPTION_VOLUME", "DONT_SHOW_AGAIN_INFO", "OPTION_INVITE_ACCEPT", "INTTYPE_MAX", "LOGIN_ID", "LOGIN_PASS",
    "LAST_TRANSACTIONID", "REC_SHOP_RECOMMEND", "MACROCHAT_01", "MACROCHAT_02", "MACROCHAT_03", "MACROCHAT_04",
    "MACROCHAT_05", "MACROCHAT_06", "MACROCHAT_07", "MACROCHAT_08", "MACROCHAT_09", "MACROCHAT_10",
    "MACROCHAT_ENG_01", "MACROCHAT_ENG_02", "MACROCHAT_ENG_03", "MACROCHAT_ENG_04", "MACROCHAT_ENG_05",
    "MACROCHAT_ENG_06", "MACROCHAT_ENG_07", "MACROCHAT_ENG_08", "MACROCHAT_ENG_09", "MACROCHAT_ENG_10",
    "GUIDE_URL", "VERSION", "DICE_LASTBET_GAME", "SNAIL_LASTBET_GAME", "QUICKLOBBY", "POINT_URL", "C_MAX"};

constexpr int kLoginPass = static_cast<int>(CONFIGIDX::LOGIN_PASS);

struct State {
  bool open = false;
  std::optional<Config::Settings> settings;
};
State& S() {
  static State s;
  return s;
}

bool IntIndex(int idx) { return idx >= 0 && idx <= 48; }
bool TextIndex(int idx) { return idx >= 50 && idx <= 79; }

std::string Key(int idx) { return std::string(kNames[static_cast<std::size_t>(idx)]); }

// The remembered password; a legacy entry in the settings store is moved to
// the credential storage on first read.
std::string ReadPassword() {
  if (auto stored = platform::CredentialStore::Get(Config::kPasswordCredential)) return *stored;
  const std::string key = Key(kLoginPass);
  if (!platform::SecurePrefs::HasKey(key)) return "";
  const std::string scrambled = platform::SecurePrefs::GetString(key, "");
  const std::uint8_t legacyKey = S().settings ? S().settings->legacyPasswordKey : 0;
  const std::string password = Config::LegacyScramble(scrambled, legacyKey);
  if (!password.empty() && !platform::CredentialStore::Set(Config::kPasswordCredential, password))
    return password;  // keep the legacy entry until the move succeeds
  platform::SecurePrefs::DeleteKey(key);
  return password;
}

void WritePassword(const std::string& value) {
  if (value.empty()) platform::CredentialStore::Delete(Config::kPasswordCredential);
  else platform::CredentialStore::Set(Config::kPasswordCredential, value);
  // A stale legacy entry must not come back once the password was replaced.
  platform::SecurePrefs::DeleteKey(Key(kLoginPass));
}

}  // namespace

std::string_view ConfigKeyName(int idx) {
  if (idx < 0 || idx > 80) return {};
  return kNames[static_cast<std::size_t>(idx)];
}

void Config::Configure(Settings settings) { S().settings = std::move(settings); }

void Config::Init() {
  State& s = S();
  if (s.open) return;
  if (!s.settings) {
    Settings fromConfig;
    fromConfig.signingKeys = ClientConfig::Strings("settings.signingKeys");
    if (auto k = ClientConfig::Int("settings.legacyPasswordKey")) fromConfig.legacyPasswordKey = static_cast<std::uint8_t>(*k);
    if (auto p = ClientConfig::String("settings.storePath")) fromConfig.storePath = *p;
    s.settings = std::move(fromConfig);
  }
  if (!s.settings->storePath.empty() &&
      (!platform::Prefs::IsOpen() || platform::Prefs::Path() != s.settings->storePath))
    platform::Prefs::Open(s.settings->storePath);
  platform::SecurePrefs::Configure(s.settings->signingKeys);
  s.open = true;
}

bool Config::IsOpen() { return S().open; }

int Config::DefaultInt(int idx) {
  switch (idx) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8:
    case 13: case 15: case 20: case 32: case 38: case 48:
      return 1;
    case 46: return 500;
    default: return 0;
  }
}

std::string Config::DefaultString(int idx) {
  switch (idx) {
    case 52: return "0";
    case 54: case 55: case 56: case 57: case 58: case 59:
      return CoreHooks::Text("INDO_COMMON_MACROCHAT0" + std::to_string(idx - 53));
    case 64: return "Hello";
    case 65: return "Nice to meet you";
    case 66: return "Thanks";
    case 67: return "Wow!";
    case 68: return "Bye";
    default: return "";
  }
}

int Config::getInt(int Idx) {
  if (!IntIndex(Idx)) return 0;
  Init();
  if (Idx >= 42 && Idx <= 44) return 0;
  return platform::SecurePrefs::GetInt(Key(Idx), DefaultInt(Idx));
}

void Config::setInt(int Idx, int nValue) {
  if (!IntIndex(Idx)) return;
  Init();
  platform::SecurePrefs::SetInt(Key(Idx), nValue);
}

std::string Config::getString(int Idx) {
  if (!TextIndex(Idx)) return "";
  Init();
  if (Idx == kLoginPass) return ReadPassword();
  return platform::SecurePrefs::GetString(Key(Idx), DefaultString(Idx));
}

void Config::setString(int Idx, const std::string& szValue) {
  if (!TextIndex(Idx)) return;
  Init();
  if (Idx == kLoginPass) return WritePassword(szValue);
  platform::SecurePrefs::SetString(Key(Idx), szValue);
}

std::string Config::LegacyScramble(std::string_view text, std::uint8_t key) {
  std::u16string units = utf::ToUtf16(text);
  for (auto& u : units) u = static_cast<char16_t>(u ^ key);
  return utf::FromUtf16(units);
}

void Config::ResetForTests() {
  S() = State{};
}
