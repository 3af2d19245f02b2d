#include "platform/services/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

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

// Writes return before the disk has them: the file and its folder are
// flushed by another thread, and until then a marker beside the file keeps
// what was there before. A new process of the same boot (the app crashed)
// keeps the new content and flushes it; one of another boot (the power went)
// brings back the content before the write, or removes a file that was new.
class FilesFlushTest : public FilesTest {
 protected:
  void SetUp() override {
    Files::SetFlushHookForTests([this](const std::string& path) {
      std::lock_guard lock(m);
      flushed.emplace_back(path, std::this_thread::get_id());
    });
    Files::SetBootForTests(std::string(32, 'a'));
  }
  void TearDown() override {
    Files::HoldFlushesForTests(false);
    ASSERT_TRUE(Files::WaitFlushed(std::chrono::seconds(20)));
    Files::SetFlushHookForTests(nullptr);
    std::string boot = Files::ReadAllText("/proc/sys/kernel/random/boot_id").value_or("");
    std::erase_if(boot, [](char c) { return c == '-' || c == '\n'; });
    Files::SetBootForTests(boot);
    FilesTest::TearDown();
  }
  // Every entry of the folder, markers included.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void Flush() {
    Files::HoldFlushesForTests(false);
    ASSERT_TRUE(Files::WaitFlushed(std::chrono::seconds(20)));
  }
  std::mutex m;
  std::vector<std::pair<std::string, std::thread::id>> flushed;
};

TEST_F(FilesFlushTest, NoFlushOnTheWritersThreadAndLaterWritesRecoverAsTheirBootSays) {
  const std::string file = dir / "store.bin", fresh = dir / "fresh.bin";
  ASSERT_TRUE(Files::WriteAllText(file, "one"));
  Flush();
  {
    std::lock_guard lock(m);
    ASSERT_FALSE(flushed.empty());
    for (const auto& [path, thread] : flushed) EXPECT_NE(thread, std::this_thread::get_id()) << path;
    auto has = [&](const std::string& p) {
      return std::any_of(flushed.begin(), flushed.end(), [&](const auto& f) { return f.first == p; });
    };
    EXPECT_TRUE(has(file)) << "the file is flushed";
    EXPECT_TRUE(has(dir.path())) << "and its folder";
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"store.bin"}) << "no marker once flushed";

  struct Case {
    const char* name;
    std::string bootAfter;
    const char* file;  // what reads find afterwards
    bool freshKept;
  } cases[] = {
      {"the app crashed", std::string(32, 'a'), "two", true},
      {"the power went", std::string(32, 'b'), "one", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files::SetBootForTests(std::string(32, 'a'));
    ASSERT_TRUE(Files::WriteAllText(file, "one"));
    Files::Delete(fresh);
    Flush();
    Files::HoldFlushesForTests(true);
    ASSERT_TRUE(Files::WriteAllText(file, "two"));
    ASSERT_TRUE(Files::WriteAllText(file, "two"));  // a second write keeps the first one's marker
    ASSERT_TRUE(Files::WriteAllText(fresh, "new"));
    EXPECT_EQ(Files::ReadAllText(file), "two") << "a returned write is read back at once";
    EXPECT_EQ(Files::List(dir.path()), (std::vector<std::string>{"fresh.bin", "store.bin"})) << "markers are not listed";
    EXPECT_EQ(Entries().size(), 4u) << "one marker per file written";
    // The next start: the writes' process is gone, its pending flushes with it.
    Files::SetBootForTests(c.bootAfter);
    EXPECT_EQ(Files::ReadAllText(file), c.file);
    EXPECT_EQ(Files::FileExists(fresh), c.freshKept);
    Flush();
    EXPECT_EQ(Entries().size(), c.freshKept ? 2u : 1u) << "every marker settled";
  }
  // Deleting a file, however its name is spelled, drops its pending flush
  // and marker: nothing comes back.
  Files::SetBootForTests(std::string(32, 'a'));
  ASSERT_TRUE(Files::CreateDirectory(dir / "sub"));
  ASSERT_TRUE(Files::WriteAllText(dir / "gone.bin", "x"));
  Flush();
  Files::HoldFlushesForTests(true);
  ASSERT_TRUE(Files::WriteAllText(dir / "sub/../gone.bin", "y"));
  ASSERT_TRUE(Files::Delete(dir / "gone.bin"));
  Files::SetBootForTests(std::string(32, 'b'));
  EXPECT_FALSE(Files::FileExists(dir / "gone.bin"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"store.bin", "sub"}));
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
