// Editor data: the one persistent instance and its lookups.

#include <filesystem>
#include <stdexcept>

#include "core/Config.h"
#include "core/DBManager.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Scene.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Prefs.h"
#include "platform/services/SecurePrefs.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;

namespace {

// Checks that DBManager stays a single persistent instance across scene loads and that its lookups
// by game code, nickname and language give the expected entries. Build creates a manager filled
// with small, recognisable data. The "Login" scene calls it through its registered loader, so
// loading that scene again produces a second manager. Tests that need no scene change call Build
// directly.
class EditorData : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DBManager::ResetForTests();
    cGlobalInfos::ResetForTests();
    SceneRegistry::Register("Login", [this](Scene&) { built = Build(); });
    SceneRegistry::Register("Main", [](Scene&) {});
  }
  void TearDown() override {
    DBManager::ResetForTests();
    cGlobalInfos::ResetForTests();
    EngineTest::TearDown();
  }
  static DBManager* Build() {
    // The scope holds back the component's start-up until Build returns, so the lists filled below
    // are in place when it runs.
    BuildScope scope;
    auto* db = GameObject::Create("db")->AddComponent<DBManager>();
    // The first letter shows which list a picture came from, so the tests can check 'm' or 'f'
    // without knowing the exact pick.
    db->maleSprites = {"m0", "m1", "m2", "m3", "m4"};
    db->femaleSprites = {"f0", "f1", "f2"};
    db->randColors = {Color::red(), Color::green(), Color::blue()};
    db->gameInfoList = {{"36", "Capsa Darez", "Capsa Darez", Color::red()},
                        {"C1", "Lobby", "Lobi", Color::white()}};
    auto pictures = [](const std::string& name) {
      TextureItemObj asset;
      asset.name = name;
      return asset;
    };
    db->guideTextureList = {{"36", pictures("en"), pictures("id")}};
    db->adminNickName = "Admin";
    return db;
  }
  // Points at the manager built last. After a reload that object may already be destroyed, so the
  // pointer is just compared, not followed.
  DBManager* built = nullptr;
};

}  // namespace

TEST_F(EditorData, LoadingTheFirstSceneAgainKeepsTheFirstInstance) {
  SceneManager::LoadSceneImmediate("Login");
  DBManager* first = built;
  ASSERT_NE(first, nullptr);
  // Living in the persistent scene is what lets the manager outlast the switch to "Main".
  EXPECT_EQ(first->gameObject()->scene(), SceneManager::persistentScene());
  SceneManager::LoadSceneAsync("Main");
  Frames(2);
  SceneManager::LoadSceneAsync("Login");
  // Enough frames for the load to finish and for the duplicate manager to be gone before the
  // counts are taken.
  Frames(3);
  // A different address proves that the loader really ran a second time.
  EXPECT_NE(built, first);
  EXPECT_EQ(FindObjectsOfType<DBManager>(true).size(), 1u);
  EXPECT_EQ(DBManager::Instance(), first);
  EXPECT_EQ(first->GetGameInfo("36").gameName, "Capsa Darez");
  EXPECT_EQ(first->GetGameInfo().gameLocalName, "Lobi");  // the current game code
  EXPECT_THROW(first->GetGameInfo("99"), std::out_of_range);
}

TEST_F(EditorData, NicknamesPickTheSamePictureAndColourEveryTime) {
  DBManager* db = Build();
  // The empty name and the one with letters outside ASCII must also land inside the short lists.
  for (const std::string nick : {"andi", "Budi99", "", "ñoño"}) {
    EXPECT_EQ(db->GetDefaultSprite(0, nick), db->GetDefaultSprite(0, nick));
    EXPECT_EQ(db->GetDefaultSprite(0, nick)[0], 'm');
    EXPECT_EQ(db->GetDefaultSprite(1, nick)[0], 'f');
    EXPECT_EQ(db->GetRandomSpriteColor(nick), db->GetRandomSpriteColor(nick));
  }
  // The second string is assembled separately, so the hash must depend on the characters and not
  // on the object.
  EXPECT_EQ(DBManager::NicknameHash("andi"), DBManager::NicknameHash(std::string("an") + "di"));
  EXPECT_EQ(db->GetDefaultSprite(2)[0], 'f');
  EXPECT_EQ(db->GetDefaultSprite(0)[0], 'm');
}

TEST_F(EditorData, RepeatedGameCodesAreAProgrammingError) {
  DBManager* db = Build();
  db->gameInfoList = {{"36", "a", "a", {}}, {"36", "b", "b", {}}};
  // Build has already enabled the manager with valid data. Switching it off and on makes it read
  // the changed list.
  db->SetEnabled(false);
  bool raised = false;
  try {
    db->SetEnabled(true);
  } catch (const std::logic_error&) {
    raised = true;
  }
  // The error may reach the caller or end up in the engine's log, so either outcome is accepted.
  EXPECT_TRUE(raised || Log::Contains("listed twice"));
}

TEST_F(EditorData, GuidePicturesFollowTheLanguageSetting) {
  char pattern[] = "/tmp/core-db-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  Prefs::ResetForTests();
  SecurePrefs::ResetForTests();
  CredentialStore::SetFolder(dir.string());
  Config::ResetForTests();
  Config::Configure({{"K1", "K2", "K3", "K4", "K5"}, 0, (dir / "prefs.sqlite").string()});

  // Without an instance the static lookup answers null and does not throw.
  EXPECT_EQ(DBManager::GetGuideInfo("36"), nullptr);  // no instance yet
  Build();
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  ASSERT_NE(DBManager::GetGuideInfo("36"), nullptr);
  EXPECT_EQ(DBManager::GetGuideInfo("36")->name, "id");
  // The language is read at each lookup, so the same manager switches from "id" to "en" without
  // being rebuilt.
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  EXPECT_EQ(DBManager::GetGuideInfo("36")->name, "en");
  EXPECT_EQ(DBManager::GetGuideInfo(), nullptr);  // "C1" has no guide

  // This test opened the settings stores itself and the fixture does not know them, so it also
  // closes them.
  Config::ResetForTests();
  Prefs::ResetForTests();
  SecurePrefs::ResetForTests();
  CredentialStore::ResetForTests();
  std::filesystem::remove_all(dir);
}

TEST_F(EditorData, OSApiVersionOnlyOnAndroid) { EXPECT_EQ(DBManager::GetOSApiVersion(), -1); }
