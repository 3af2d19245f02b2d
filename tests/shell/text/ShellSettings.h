#pragma once
// A clean engine, device and settings store in a temporary folder, for the
// shell's text and sound tests.

#include <cstdlib>
#include <filesystem>

#include "core/Config.h"
#include "core/CoreHooks.h"
#include "core/MonoSingleton.h"
#include "platform/media/Audio.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Prefs.h"
#include "platform/services/SecurePrefs.h"
#include "tests/platform/ui/UiFixture.h"

namespace shelltest {

class SettingsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    char pattern[] = "/tmp/shell-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    ResetStores();
    platform::CredentialStore::SetFolder((dir / "cred").string());
    Config::Configure({{"TESTKEY1", "TESTKEY2", "TESTKEY3", "TESTKEY4", "TESTKEY5"}, 90,
                       (dir / "prefs.sqlite").string()});
    platform::AudioRecorder::Clear();
  }
  void TearDown() override {
    UiTest::TearDown();
    ResetStores();
    platform::AudioRecorder::Clear();
    std::filesystem::remove_all(dir);
  }
  static void ResetStores() {
    Config::ResetForTests();
    CoreHooks::ResetForTests();
    platform::Prefs::ResetForTests();
    platform::SecurePrefs::ResetForTests();
    platform::CredentialStore::ResetForTests();
  }
  std::filesystem::path dir;
};

}  // namespace shelltest
