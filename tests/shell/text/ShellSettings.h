/*
 * Serves as the base fixture of tests that read or write settings, which live in static stores.
 * SetUp starts the UI engine, empties the stores and points them at a fresh temporary folder;
 * TearDown stops the engine first, empties the stores and deletes the folder last.
 */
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
#include "tests/support/TestState.h"

namespace shelltest {

class SettingsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    dir = testsupport::MakeTempFolder("shell-settings");
    // A failed ASSERT leaves only this function, so a derived SetUp would still go on after it.
    ASSERT_FALSE(dir.empty());
    ResetStores();
    platform::CredentialStore::SetFolder((dir / "cred").string());
    testsupport::ConfigureSettingsIn(dir);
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
