/*
 * Checks that credentials survive a round trip through files on disk, that the stored name and
 * password cannot be read there as plain text, and that damaged files or malformed text are
 * refused. The fixture points the store at a temporary folder before each test and resets it
 * afterwards.
 */
#include "platform/services/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempDir.h"
#include "platform/engine/Log.h"
#include "platform/services/Files.h"

namespace platform {
namespace {

class CredentialStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CredentialStore::SetFolder(dir / "cred");
    Log::Clear();
  }
  void TearDown() override { CredentialStore::ResetForTests(); }
  // Permission bits only, with the file type masked off. A failed stat gives 0, so a missing file
  // cannot pass as 0600.
  static unsigned Mode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
  }
  testing::TempDir dir;
};

TEST_F(CredentialStoreTest, PrivateSealedFilesAndRoundTrip) {
  EXPECT_FALSE(CredentialStore::Get("LOGIN_PASS").has_value());
  ASSERT_TRUE(CredentialStore::Set("LOGIN_PASS", "hunter2-secret"));
  ASSERT_TRUE(CredentialStore::Set("SAFEBOX_PASS", "4321"));
  EXPECT_EQ(CredentialStore::Get("LOGIN_PASS"), "hunter2-secret");
  EXPECT_EQ(CredentialStore::Get("SAFEBOX_PASS"), "4321");

  EXPECT_EQ(Mode(CredentialStore::DataPath()), 0600u);
  EXPECT_EQ(Mode(CredentialStore::KeyPath()), 0600u);
  const std::string content = *Files::ReadAllText(CredentialStore::DataPath());
  EXPECT_EQ(content.find("hunter2"), std::string::npos);
  EXPECT_EQ(content.find("LOGIN_PASS"), std::string::npos);
  // SetUp emptied the log, so the entries searched here date from this test.
  for (const auto& e : Log::Entries()) EXPECT_EQ(e.text.find("hunter2"), std::string::npos);

  ASSERT_TRUE(CredentialStore::Set("LOGIN_PASS", "changed"));
  EXPECT_EQ(CredentialStore::Get("LOGIN_PASS"), "changed");
  EXPECT_TRUE(CredentialStore::Delete("LOGIN_PASS"));
  EXPECT_FALSE(CredentialStore::Get("LOGIN_PASS").has_value());
  EXPECT_EQ(CredentialStore::Get("SAFEBOX_PASS"), "4321");
  EXPECT_TRUE(CredentialStore::Delete("never-set"));
  // Only the two files: no temporary left behind.
  EXPECT_EQ(Files::List(CredentialStore::Folder()), (std::vector<std::string>{"credentials.bin", "credentials.key"}));
}

TEST_F(CredentialStoreTest, DamagedFilesReadAsAbsentAndRecoverOnWrite) {
  ASSERT_TRUE(CredentialStore::Set("LOGIN_PASS", "pw"));
  auto bytes = *Files::ReadAllBytes(CredentialStore::DataPath());
  // One flipped bit in the last byte is enough for the entry to read as absent; the next Set must
  // still succeed over the damaged file.
  bytes.back() ^= 1;
  ASSERT_TRUE(Files::WriteAllBytes(CredentialStore::DataPath(), bytes, 0600));
  EXPECT_FALSE(CredentialStore::Get("LOGIN_PASS").has_value());
  ASSERT_TRUE(CredentialStore::Set("LOGIN_PASS", "new"));
  EXPECT_EQ(CredentialStore::Get("LOGIN_PASS"), "new");

  // A five-byte key file makes the stored entry unreadable. The following Set has to leave a
  // working key file, again with mode 0600.
  ASSERT_TRUE(Files::WriteAllText(CredentialStore::KeyPath(), "short"));
  EXPECT_FALSE(CredentialStore::Get("LOGIN_PASS").has_value());
  ASSERT_TRUE(CredentialStore::Set("LOGIN_PASS", "again"));
  EXPECT_EQ(CredentialStore::Get("LOGIN_PASS"), "again");
  EXPECT_EQ(Mode(CredentialStore::KeyPath()), 0600u);
}

TEST_F(CredentialStoreTest, TextThatIsNotUtf8IsRefusedAndTheStoredEntriesStay) {
  ASSERT_TRUE(CredentialStore::Set("LOGIN_PASS", "pw"));
  // 0xff never occurs in UTF-8, and 0xc3 alone is a lead byte lacking its continuation, so a bad
  // value and a bad name are each refused.
  EXPECT_FALSE(CredentialStore::Set("SAFEBOX_PASS", "\xff\xfe"));
  EXPECT_FALSE(CredentialStore::Set("\xc3", "x"));
  EXPECT_FALSE(CredentialStore::Get("SAFEBOX_PASS").has_value());
  EXPECT_EQ(CredentialStore::Get("LOGIN_PASS"), "pw");
}

}  // namespace
}  // namespace platform
