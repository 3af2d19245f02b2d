#include "platform/services/Prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/services/SecurePrefs.h"

namespace platform {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Prefs::Open(path)); }
  void TearDown() override {
    Prefs::ResetForTests();
    SecurePrefs::ResetForTests();
  }
  testing::TempDir dir;
  std::string path = dir / "prefs.sqlite";

  // Runs `body` in a child process that then dies by SIGKILL.
  template <class F>
  void InKilledChild(F body) {
    Prefs::Close();  // no connection may cross the fork
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      body();
      ::raise(SIGKILL);
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_TRUE(Prefs::Open(path));
  }
};

TEST_F(PrefsTest, ValuesByKindWithDefaults) {
  EXPECT_EQ(Prefs::GetInt("n", 7), 7);
  EXPECT_EQ(Prefs::GetString("s", "def"), "def");
  EXPECT_FALSE(Prefs::HasKey("n"));
  ASSERT_TRUE(Prefs::SetInt("n", -12));
  ASSERT_TRUE(Prefs::SetFloat("f", 0.25f));
  ASSERT_TRUE(Prefs::SetString("s", std::string("a'b\"c; DROP TABLE prefs;--\0x", 28)));
  EXPECT_EQ(Prefs::GetInt("n", 7), -12);
  EXPECT_EQ(Prefs::GetFloat("f", 1.0f), 0.25f);
  EXPECT_EQ(Prefs::GetString("s"), std::string("a'b\"c; DROP TABLE prefs;--\0x", 28));
  // A read of another kind answers the default.
  EXPECT_EQ(Prefs::GetString("n", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("s", 3), 3);
  ASSERT_TRUE(Prefs::SetString("n", "now text"));
  EXPECT_EQ(Prefs::GetInt("n", 5), 5);
  EXPECT_TRUE(Prefs::HasKey("n"));
  EXPECT_TRUE(Prefs::DeleteKey("n"));
  EXPECT_FALSE(Prefs::HasKey("n"));
  EXPECT_TRUE(Prefs::DeleteAll());
  EXPECT_FALSE(Prefs::HasKey("s"));
  EXPECT_FALSE(Prefs::HasKey("f"));
}

TEST_F(PrefsTest, ValuesSurviveReopenAndWalJournalIsUsed) {
  ASSERT_TRUE(Prefs::SetString("LOGIN_ID", "player"));
  ASSERT_TRUE(Prefs::Save());
  Prefs::Close();
  EXPECT_FALSE(Prefs::IsOpen());
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetString("LOGIN_ID"), "player");

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
  sqlite3_finalize(s);
  sqlite3_close(db);
}

TEST_F(PrefsTest, ReturnedWriteSurvivesSigkill) {
  InKilledChild([&] {
    if (!Prefs::Open(path) || !Prefs::SetInt("VOLUME", 500) || !Prefs::SetString("LOGIN_ID", "kept")) ::_exit(2);
  });
  EXPECT_EQ(Prefs::GetInt("VOLUME", 0), 500);
  EXPECT_EQ(Prefs::GetString("LOGIN_ID"), "kept");
}

TEST_F(PrefsTest, UnopenableFileFailsWithoutFallingBackElsewhere) {
  EXPECT_FALSE(Prefs::Open(dir.path()));  // a folder is no database
  EXPECT_FALSE(Prefs::SetInt("x", 1));
  EXPECT_EQ(Prefs::GetInt("x", 9), 9);
  EXPECT_EQ(Prefs::Path(), dir.path());
}

class SecurePrefsTest : public PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    ASSERT_TRUE(SecurePrefs::Configure({"k1aaaaaa", "k2bbbbbb", "k3cccccc", "k4dddddd", "k5eeeeee"}));
  }
};

TEST_F(SecurePrefsTest, RoundTripWithCompanionEntries) {
  ASSERT_TRUE(SecurePrefs::SetInt("OPTION_VOLUME", 750));
  ASSERT_TRUE(SecurePrefs::SetString("LOGIN_ID", "someone"));
  ASSERT_TRUE(SecurePrefs::SetFloat("RATIO", 0.1f));
  EXPECT_EQ(SecurePrefs::GetInt("OPTION_VOLUME", 500), 750);
  EXPECT_EQ(SecurePrefs::GetString("LOGIN_ID", "x"), "someone");
  EXPECT_EQ(SecurePrefs::GetFloat("RATIO", 2.0f), 0.1f);
  EXPECT_EQ(Prefs::GetInt("OPTION_VOLUME"), 750);  // the plain value
  EXPECT_EQ(Prefs::GetString("OPTION_VOLUME_encryption_check").size(), 64u);
  const std::string used = Prefs::GetString("OPTION_VOLUME_used_key");
  EXPECT_TRUE(used >= "0" && used <= "4" && used.size() == 1) << used;
  EXPECT_TRUE(SecurePrefs::HasKey("OPTION_VOLUME"));
  EXPECT_EQ(SecurePrefs::GetInt("MISSING", 500), 500);
}

TEST_F(SecurePrefsTest, SigningKeyVariesAcrossWrites) {
  std::set<std::string> used;
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(SecurePrefs::SetInt("K", i));
    ASSERT_EQ(SecurePrefs::GetInt("K", -1), i);
    used.insert(Prefs::GetString("K_used_key"));
  }
  EXPECT_GT(used.size(), 2u);
}

TEST_F(SecurePrefsTest, TamperingReadsAsDefault) {
  struct Case {
    const char* name;
    std::function<void()> tamper;
  } cases[] = {
      {"value changed", [] { Prefs::SetInt("K", 999); }},
      {"value of other kind", [] { Prefs::SetString("K", "42"); }},
      {"check removed", [] { Prefs::DeleteKey("K_encryption_check"); }},
      {"check altered", [] { Prefs::SetString("K_encryption_check", std::string(64, '0')); }},
      {"used key removed", [] { Prefs::DeleteKey("K_used_key"); }},
      {"used key out of range", [] { Prefs::SetString("K_used_key", "5"); }},
      {"used key not a number", [] { Prefs::SetString("K_used_key", "x"); }},
      {"other keys",
       [] {
         SecurePrefs::Configure({"zzzzzzzz"});
         Prefs::SetString("K_used_key", "0");
       }},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SecurePrefs::Configure({"k1aaaaaa", "k2bbbbbb", "k3cccccc", "k4dddddd", "k5eeeeee"}));
    ASSERT_TRUE(SecurePrefs::SetInt("K", 42));
    ASSERT_EQ(SecurePrefs::GetInt("K", 1), 42);
    c.tamper();
    EXPECT_EQ(SecurePrefs::GetInt("K", 1), 1) << c.name;
  }
  // A check copied from another key does not carry over.
  ASSERT_TRUE(SecurePrefs::SetString("A", "same"));
  ASSERT_TRUE(SecurePrefs::SetString("B", "other"));
  Prefs::SetString("B", "same");
  Prefs::SetString("B_encryption_check", Prefs::GetString("A_encryption_check"));
  Prefs::SetString("B_used_key", Prefs::GetString("A_used_key"));
  EXPECT_EQ(SecurePrefs::GetString("B", "def"), "def");
}

TEST_F(SecurePrefsTest, SurvivesSigkillAndRejectsBadConfiguration) {
  InKilledChild([] {
    if (!SecurePrefs::SetInt("LANGUAGE", 0)) ::_exit(2);
  });
  EXPECT_EQ(SecurePrefs::GetInt("LANGUAGE", 1), 0);
  EXPECT_FALSE(SecurePrefs::Configure({}));
  EXPECT_FALSE(SecurePrefs::Configure({"a", ""}));
  SecurePrefs::ResetForTests();
  EXPECT_FALSE(SecurePrefs::SetInt("X", 1));  // never stored unsigned
  EXPECT_FALSE(Prefs::HasKey("X"));
}

}  // namespace
}  // namespace platform
