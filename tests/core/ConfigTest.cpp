// Persisted settings: defaults, index ranges, integrity check, quick-chat
// defaults by language and the remembered password.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/CoreHooks.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Screen.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Prefs.h"
#include "platform/services/SecurePrefs.h"

using platform::CredentialStore;
using platform::Prefs;
using platform::SecurePrefs;

namespace {

// Exercises Config against real storage in a temporary folder: defaults, index ranges, the
// integrity check on stored values and the handling of the remembered password. The fixture resets
// the preference and credential stores, points them at a fresh folder and configures Config with
// test keys before each test. Integer settings use indexes 0 to 48 and text settings 50 to 79.
// Ordinary values go to the preferences under their key name, while the password goes to the
// credential store. The key declared here is given to Config and also used to plant an old
// scrambled password.
constexpr std::uint8_t kLegacyKey = 90;

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array and
    // not a string literal.
    char pattern[] = "/tmp/core-config-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    Prefs::ResetForTests();
    SecurePrefs::ResetForTests();
    CredentialStore::ResetForTests();
    CredentialStore::SetFolder((dir / "cred").string());
    Config::ResetForTests();
    Config::Configure({{"TESTKEY1", "TESTKEY2", "TESTKEY3", "TESTKEY4", "TESTKEY5"}, kLegacyKey,
                       (dir / "prefs.sqlite").string()});
    CoreHooks::ResetForTests();
  }
  void TearDown() override {
    Config::ResetForTests();
    CoreHooks::ResetForTests();
    Prefs::ResetForTests();
    SecurePrefs::ResetForTests();
    CredentialStore::ResetForTests();
    // The folder goes last, after the stores that were pointed at it have been reset.
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

}  // namespace

TEST_F(Settings, EveryIntegerDefaultOfTheTable) {
  for (int i = 0; i <= 48; ++i) {
    int expected = 0;
    // The indexes that default to 1; 46 defaults to 500 and the rest to 0. Index 8 therefore
    // expects 1, 9 expects 0 and 13 expects 1 again.
    if (i <= 8 || i == 13 || i == 15 || i == 20 || i == 32 || i == 38 || i == 48) expected = 1;
    if (i == 46) expected = 500;
    EXPECT_EQ(Config::getInt(i), expected) << ConfigKeyName(i);
  }
  EXPECT_EQ(Config::getInt(CONFIGIDX::LANGUAGE), 1);
  EXPECT_EQ(Config::getInt(CONFIGIDX::GIN_GUIDE), 0);
  // Settings are stored under their enumerator's name, so a renamed member would no longer find
  // its saved value.
  EXPECT_EQ(ConfigKeyName(static_cast<int>(CONFIGIDX::OPTION_INVITE_ACCEPT)), "OPTION_INVITE_ACCEPT");
  EXPECT_EQ(ConfigKeyName(static_cast<int>(CONFIGIDX::POINT_URL)), "POINT_URL");
  EXPECT_EQ(static_cast<int>(CONFIGIDX::C_MAX), 80);
}

TEST_F(Settings, EveryTextDefaultOfTheTable) {
  EXPECT_EQ(Config::getString(CONFIGIDX::LAST_TRANSACTIONID), "0");
  const char* english[] = {"Hello", "Nice to meet you", "Thanks", "Wow!", "Bye"};
  // The five English phrases occupy the indexes 64 to 68.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Config::getString(64 + i), english[i]);
  for (int i = 50; i <= 79; ++i) {
    // These indexes have non-empty defaults and are left out of the check for empty text.
    if (i == 52 || (i >= 64 && i <= 68)) continue;
    EXPECT_EQ(Config::getString(i), "") << ConfigKeyName(i);  // quick chat: no string table yet
  }
}

TEST_F(Settings, ValuesPersistAndIndexesOutsideTheirRangeAreNeverStored) {
  Config::setInt(CONFIGIDX::SOUND_EFF, 0);
  // No integer default is 250, so reading it back shows that the value really was stored.
  Config::setInt(CONFIGIDX::OPTION_VOLUME, 250);
  Config::setString(CONFIGIDX::LOGIN_ID, "player01");
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 0);
  EXPECT_EQ(Config::getInt(CONFIGIDX::OPTION_VOLUME), 250);
  EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_ID), "player01");
  EXPECT_EQ(Prefs::GetString("LOGIN_ID"), "player01");  // stored under the member's name

  // These three lie inside the integer range but are not kept either: after writing 1 they still
  // read as 0.
  for (int idx : {42, 43, 44}) {
    Config::setInt(idx, 1);
    EXPECT_EQ(Config::getInt(idx), 0) << idx;
  }
  // 49 lies between the two ranges and is refused as an integer and as text. 48 is the last
  // integer index, so the text setter refuses it too.
  Config::setInt(49, 7);
  Config::setInt(-1, 7);
  Config::setString(80, "x");
  Config::setString(48, "x");
  EXPECT_EQ(Config::getInt(49), 0);
  EXPECT_EQ(Config::getInt(-1), 0);
  EXPECT_EQ(Config::getString(80), "");
  EXPECT_EQ(Config::getString(49), "");
  // A write that slipped past the range check would appear under a boundary member's name; C_MAX,
  // for instance, is 80.
  EXPECT_FALSE(Prefs::HasKey("INTTYPE_MAX"));
  EXPECT_FALSE(Prefs::HasKey("C_MAX"));
}

TEST_F(Settings, TamperedOrForeignValuesReadAsTheDefault) {
  // The default is 1, so a stored 0 can be told apart from a rejected value.
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  ASSERT_EQ(Config::getInt(CONFIGIDX::LANGUAGE), 0);
  // Writing through Prefs bypasses the check value that SecurePrefs keeps beside the setting. The
  // mismatch makes the read return the default 1, not 5.
  Prefs::SetInt("LANGUAGE", 5);  // the value changed, its check not
  EXPECT_EQ(Config::getInt(CONFIGIDX::LANGUAGE), 1);

  Config::setString(CONFIGIDX::MACROCHAT_ENG_01, "Hi all");
  Prefs::SetString("MACROCHAT_ENG_01", "Hi all!");
  EXPECT_EQ(Config::getString(CONFIGIDX::MACROCHAT_ENG_01), "Hello");

  // A build signing with other keys: its values fail the check.
  Config::setInt(CONFIGIDX::VIBRATE, 0);
  // Prefs is deliberately not reset: the stored 0 and its check must survive while the signing
  // keys change.
  Config::ResetForTests();
  SecurePrefs::ResetForTests();
  Config::Configure({{"OTHERKEY"}, kLegacyKey, (dir / "prefs.sqlite").string()});
  EXPECT_EQ(Config::getInt(CONFIGIDX::VIBRATE), 1);
}

TEST_F(Settings, QuickChatDefaultsFollowTheLanguageUntilAPhraseIsStored) {
  std::string language = "EN";
  // The hook captures language by reference, so changing the variable below acts like switching
  // the language in the running program.
  CoreHooks::GetText = [&](const std::string& key) { return language + ":" + key; };
  EXPECT_EQ(Config::getString(CONFIGIDX::MACROCHAT_01), "EN:INDO_COMMON_MACROCHAT01");
  // Indexes 54 to 59 map to the texts 01 to 06, so 59 gives 06.
  EXPECT_EQ(Config::getString(59), "EN:INDO_COMMON_MACROCHAT06");
  EXPECT_EQ(Config::getString(60), "");  // 07 to 10 have no default
  language = "ID";
  // The same index now gives the new language, so the default is looked up at read time and not
  // saved by the first read.
  EXPECT_EQ(Config::getString(54), "ID:INDO_COMMON_MACROCHAT01");
  Config::setString(54, "Ayo main");
  EXPECT_EQ(Config::getString(54), "Ayo main");
  language = "EN";
  EXPECT_EQ(Config::getString(54), "Ayo main");
}

TEST_F(Settings, ThePasswordLivesInTheCredentialStorageOnly) {
  Config::setString(CONFIGIDX::LOGIN_PASS, "s3cret");
  EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_PASS), "s3cret");
  EXPECT_FALSE(Prefs::HasKey("LOGIN_PASS"));
  EXPECT_EQ(CredentialStore::Get("LOGIN_PASS"), "s3cret");
  // Setting an empty password removes the entry instead of storing an empty one, as has_value
  // shows below.
  Config::setString(CONFIGIDX::LOGIN_PASS, "");
  EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_PASS), "");
  EXPECT_FALSE(CredentialStore::Get("LOGIN_PASS").has_value());
}

TEST_F(Settings, ALegacyScrambledPasswordIsMovedOnceToTheCredentialStorage) {
  // The characters outside ASCII check that the conversion to UTF-16 and back keeps the text
  // intact.
  const std::string password = "pässwörd-€1";
  // The old value is planted through SecurePrefs directly, before a Config read or write, so Init
  // is called by hand.
  Config::Init();
  SecurePrefs::SetString("LOGIN_PASS", Config::LegacyScramble(password, kLegacyKey));
  EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_PASS), password);
  EXPECT_FALSE(Prefs::HasKey("LOGIN_PASS"));
  // The check entry has to go together with the value, so both keys are tested.
  EXPECT_FALSE(Prefs::HasKey(std::string("LOGIN_PASS") + std::string(SecurePrefs::kCheckSuffix)));
  EXPECT_EQ(CredentialStore::Get("LOGIN_PASS"), password);
  EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_PASS), password);

  // A new password replaces a legacy one for good: clearing it does not bring
  // the old one back.
  SecurePrefs::SetString("LOGIN_PASS", Config::LegacyScramble("old", kLegacyKey));
  // With the credential entry gone, the legacy value is the one source left. Nothing reads the
  // password before the new one is set, so the setter itself must discard the old value.
  CredentialStore::Delete("LOGIN_PASS");
  Config::setString(CONFIGIDX::LOGIN_PASS, "new");
  Config::setString(CONFIGIDX::LOGIN_PASS, "");
  EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_PASS), "");
}

TEST(LegacyScramble, XorsEachUtf16UnitAndIsItsOwnInverse) {
  // 'A' is 0x41, and 0x41 xor 0x20 is 0x61, which is 'a'.
  EXPECT_EQ(Config::LegacyScramble("A", 0x20), "a");
  // The emoji takes two UTF-16 units, D83D and DE00. Xor with 0x5A changes just the low bytes,
  // giving D867 and DE5A, which is still a valid surrogate pair, so the scrambled text survives
  // UTF-8.
  for (const std::string text : {"abc", "kata sandi", "ñ€😀", ""})
    EXPECT_EQ(Config::LegacyScramble(Config::LegacyScramble(text, 0x5A), 0x5A), text);
}

TEST_F(Settings, TheWindowsDesktopPlayerForgetsTheRememberedPasswordAtEveryStart) {
  for (auto platformKind : {platform::RuntimePlatform::LinuxPlayer, platform::RuntimePlatform::WindowsPlayer}) {
    platform::Engine::Reset();
    platform::Application::SetPlatform(platformKind);
    Config::setString(CONFIGIDX::LOGIN_PASS, "s3cret");
    // Adding the component stands for a program start. On WindowsPlayer this clears the password
    // saved one line earlier; on LinuxPlayer it stays.
    platform::GameObject::Create("build")->AddComponent<TavriBranch::BuildApplier>();
    const bool windows = platformKind == platform::RuntimePlatform::WindowsPlayer;
    EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_PASS), windows ? "" : "s3cret");
  }
  // The fixture does not cover the platform, the engine or the global infos, so they are put back
  // here for later tests.
  platform::Application::ResetForTests();
  platform::Engine::Reset();
  cGlobalInfos::ResetForTests();
}
