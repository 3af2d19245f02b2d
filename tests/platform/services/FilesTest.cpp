#include "platform/services/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempDir.h"

namespace platform {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override { Files::ResetForTests(); }
  testing::TempDir dir;
};

TEST_F(FilesTest, WriteReadAppendListDelete) {
  const std::string file = dir / "a/b/c.txt";
  ASSERT_TRUE(Files::WriteAllText(file, "one"));  // parents created
  EXPECT_EQ(Files::ReadAllText(file), "one");
  ASSERT_TRUE(Files::WriteAllText(file, "two"));  // replaces, no leftovers
  EXPECT_EQ(Files::List(dir / "a/b"), std::vector<std::string>{"c.txt"});
  ASSERT_TRUE(Files::AppendText(file, "+three"));
  EXPECT_EQ(Files::ReadAllText(file), "two+three");

  const std::vector<std::uint8_t> bytes{0, 255, 10, 13, 0};
  ASSERT_TRUE(Files::WriteAllBytes(dir / "a/bin", bytes));
  EXPECT_EQ(Files::ReadAllBytes(dir / "a/bin"), bytes);
  EXPECT_EQ(Files::List(dir / "a"), (std::vector<std::string>{"b", "bin"}));

  EXPECT_TRUE(Files::DeleteAllIn(dir / "a"));
  EXPECT_TRUE(Files::DirectoryExists(dir / "a"));
  EXPECT_TRUE(Files::List(dir / "a").empty());
  EXPECT_TRUE(Files::Delete(dir / "a"));
  EXPECT_FALSE(Files::Exists(dir / "a"));
  EXPECT_TRUE(Files::Delete(dir / "a"));  // already gone

  EXPECT_FALSE(Files::ReadAllText(dir / "missing").has_value());
  EXPECT_FALSE(Files::ReadAllBytes(dir / "missing").has_value());
  EXPECT_TRUE(Files::List(dir / "missing").empty());
}

TEST_F(FilesTest, OpenForWriteKeepsContentAndCreatesMissing) {
  const std::string file = dir / "f";
  ASSERT_TRUE(Files::WriteAllText(file, "abcdef"));
  {
    auto f = Files::OpenForWrite(file);
    ASSERT_TRUE(f.is_open());
    f.seekp(2);
    f << "XY";
  }
  EXPECT_EQ(Files::ReadAllText(file), "abXYef");
  auto g = Files::OpenForWrite(dir / "new");
  EXPECT_TRUE(g.is_open());
  EXPECT_TRUE(Files::FileExists(dir / "new"));
}

TEST_F(FilesTest, AtomicWriteSetsModeAndFailsCleanly) {
  ASSERT_TRUE(Files::WriteAllText(dir / "private", "x"));
  ASSERT_TRUE(Files::WriteAllBytes(dir / "private", std::vector<std::uint8_t>{1}, 0600));
  struct stat st {};
  ASSERT_EQ(::stat((dir / "private").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A target that is a folder cannot be replaced; nothing is left behind.
  ASSERT_TRUE(Files::CreateDirectory(dir / "folder/inner"));
  EXPECT_FALSE(Files::WriteAllText(dir / "folder", "x"));
  EXPECT_EQ(Files::List(dir.path()), (std::vector<std::string>{"folder", "private"}));
}

TEST_F(FilesTest, ResolveUnderRejectsEscapes) {
  struct {
    const char* relative;
    bool ok;
  } cases[] = {{"images/a.png", true}, {"./a", true},        {"a/../b", true},      {"", false},
               {"../a", false},        {"a/../../b", false}, {"/etc/passwd", false}};
  for (const auto& c : cases) EXPECT_EQ(Files::ResolveUnder("/base", c.relative).has_value(), c.ok) << c.relative;
  EXPECT_EQ(Files::ResolveUnder("/base", "a/../b"), "/base/b");
}

TEST_F(FilesTest, FoldersAreConfigurable) {
  EXPECT_FALSE(Files::PersistentDataPath().empty());
  Files::SetApplicationDataPath("/app");
  EXPECT_EQ(Files::StreamingAssetsPath(), "/app/data");
  Files::SetStreamingAssetsPath("/assets");
  Files::SetPersistentDataPath(dir.path());
  EXPECT_EQ(Files::StreamingAssetsPath(), "/assets");
  EXPECT_EQ(Files::PersistentDataPath(), dir.path());
  Files::ResetForTests();
  EXPECT_NE(Files::PersistentDataPath(), dir.path());
}

}  // namespace
}  // namespace platform
