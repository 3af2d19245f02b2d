#pragma once
// The persisted settings. Each setting is a member of CONFIGIDX: its number
// selects the setting and its default, its name is the storage key. Integer
// settings are 0 to 48, text settings 50 to 79. Values are stored with an
// integrity check; a value whose check fails reads as the default. The
// remembered login password lives in the protected credential storage.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class CONFIGIDX : int {
  OPTION_MESSAGE = 0, OPTION_INVITE, SOUND_EFF, SOUND_VOICE, SOUND_MINI_DICE, SOUND_MINI_SNAIL, LANGUAGE, VIBRATE,
  BONE_COLOR, FACEBOOKLOGIN_BEFORE, GOOGLELOGIN_BEFORE, GUESTLOGIN_BEFORE, BASIC_LOGIN_BEFORE, OPTION_PUSH,
  FRIST_CHECK_3GPHOTODOWN, OPTION_3GPHOTODOWN_CONFIRM, FULL_SCREEN, TUTORIAL_SHOW_GAME_01, TUTORIAL_SHOW_GAME_02,
  TUTORIAL_SHOW_GAME_03, FIXED_SCREEN, GUIDE_CHECK, GAME_AUTO, DM_GUIDE, SOUND_AREA, OPTION_KEYBOARDCHANGE,
  LOGINFAILED, DICE_BETLIST, DICE_CHAT, DICE_RANKING, DICE_HISTORY, DICE_HISTORY_INFO, DICE_LASTBET_CHECK,
  SNAIL_BETLIST, SNAIL_CHAT, SNAIL_RANKING, SNAIL_HISTORY, SNAIL_HISTORY_INFO, SNAIL_LASTBET_CHECK,
  USER_EMOTICON_TAB, JOKBO_INFO_OBJ, GIN_GUIDE, FACEBOOKLOGINED, GOOGLELOGINED, BASICLOGINED, AGREED_CONDITION,
  OPTION_VOLUME, DONT_SHOW_AGAIN_INFO, OPTION_INVITE_ACCEPT,
  INTTYPE_MAX,  // 49: end of the integer settings
  LOGIN_ID, LOGIN_PASS, LAST_TRANSACTIONID, REC_SHOP_RECOMMEND,
  MACROCHAT_01, MACROCHAT_02, MACROCHAT_03, MACROCHAT_04, MACROCHAT_05, MACROCHAT_06, MACROCHAT_07, MACROCHAT_08,
  MACROCHAT_09, MACROCHAT_10,
  MACROCHAT_ENG_01, MACROCHAT_ENG_02, MACROCHAT_ENG_03, MACROCHAT_ENG_04, MACROCHAT_ENG_05, MACROCHAT_ENG_06,
  MACROCHAT_ENG_07, MACROCHAT_ENG_08, MACROCHAT_ENG_09, MACROCHAT_ENG_10,
  GUIDE_URL, VERSION, DICE_LASTBET_GAME, SNAIL_LASTBET_GAME, QUICKLOBBY, POINT_URL,
  C_MAX  // 80: end marker
};

// The member's name ("LANGUAGE"); empty outside 0 to 80.
std::string_view ConfigKeyName(int idx);

class Config {
 public:
  // Where the store lives and how it signs: the configuration of the build.
  struct Settings {
    std::vector<std::string> signingKeys;
    std::uint8_t legacyPasswordKey = 0;
    std::string storePath;  // empty: the default settings file
  };
  // Sets the settings before the first use. Without it, the first use reads
  // them from the client configuration ("settings.signingKeys",
  // "settings.legacyPasswordKey", "settings.storePath").
  static void Configure(Settings settings);

  static int getInt(int Idx);
  static int getInt(CONFIGIDX idx) { return getInt(static_cast<int>(idx)); }
  static void setInt(int Idx, int nValue);
  static void setInt(CONFIGIDX idx, int nValue) { setInt(static_cast<int>(idx), nValue); }
  static std::string getString(int Idx);
  static std::string getString(CONFIGIDX idx) { return getString(static_cast<int>(idx)); }
  static void setString(int Idx, const std::string& szValue);
  static void setString(CONFIGIDX idx, const std::string& szValue) { setString(static_cast<int>(idx), szValue); }

  // Opens the store: hands the wrapper its signing keys. Run by the first
  // read or write.
  static void Init();
  static bool IsOpen();

  // The defaults of the tables.
  static int DefaultInt(int idx);
  static std::string DefaultString(int idx);

  // The legacy scrambling of a remembered password: each UTF-16 unit xor key.
  static std::string LegacyScramble(std::string_view text, std::uint8_t key);

  static void ResetForTests();

  // Name of the credential-storage entry of the remembered password.
  static constexpr std::string_view kPasswordCredential = "LOGIN_PASS";
};
