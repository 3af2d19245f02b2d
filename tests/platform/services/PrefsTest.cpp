/*
 * Tests a settings store kept in an SQLite file and the signed store built on it, covering
 * reopening, a killed process, altered entries and the thread that flushes to disk. SecurePrefs
 * keeps its value and two companion entries in Prefs, so the tests tamper with them through plain
 * Prefs calls. Both stores are static: Prefs has to be opened and SecurePrefs given its keys
 * before use, and each is reset afterwards. The flush tests slip a counting file layer under
 * SQLite, which must be in place before the store opens and stay until it has closed.
 */
#include "platform/services/Prefs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "TempDir.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/SecurePrefs.h"

namespace platform {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without its
  // store.
  void SetUp() override { ASSERT_TRUE(Prefs::Open(path)); }
  void TearDown() override {
    Prefs::ResetForTests();
    SecurePrefs::ResetForTests();
  }
  // Must stay declared before path, whose initializer uses it; members are initialized in order of
  // declaration.
  testing::TempDir dir;
  std::string path = dir / "prefs.sqlite";

  // Runs `body` in a child process that then dies by SIGKILL.
  template <class F>
  void InKilledChild(F body) {
    Prefs::Close();  // no connection may cross the fork
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // SIGKILL runs no destructors or exit handlers, so nothing can be saved on the way out. The
      // parent finds only what the calls had already handed to the system when they returned.
      body();
      ::raise(SIGKILL);
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // False if the body ended the child with _exit, which is how a body reports that its own
    // writes failed.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // Opened afresh, so the parent reads what the child left in the files.
    ASSERT_TRUE(Prefs::Open(path));
  }
};

TEST_F(PrefsTest, ValuesByKindWithDefaults) {
  EXPECT_EQ(Prefs::GetInt("n", 7), 7);
  EXPECT_EQ(Prefs::GetString("s", "def"), "def");
  EXPECT_FALSE(Prefs::HasKey("n"));
  ASSERT_TRUE(Prefs::SetInt("n", -12));
  ASSERT_TRUE(Prefs::SetFloat("f", 0.25f));
  // The length is given because character 27 is a NUL; built from the pointer alone, the string
  // would stop there. The quotes and the SQL text must come back as plain data.
  ASSERT_TRUE(Prefs::SetString("s", std::string("a'b\"c; DROP TABLE prefs;--\0x", 28)));
  EXPECT_EQ(Prefs::GetInt("n", 7), -12);
  EXPECT_EQ(Prefs::GetFloat("f", 1.0f), 0.25f);
  EXPECT_EQ(Prefs::GetString("s"), std::string("a'b\"c; DROP TABLE prefs;--\0x", 28));
  // A read of another kind answers the default.
  EXPECT_EQ(Prefs::GetString("n", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("s", 3), 3);
  ASSERT_TRUE(Prefs::SetString("n", "now text"));
  // The text took the place of -12 together with its kind, so the old number no longer answers and
  // the default does.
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

  // A second, plain connection to the same file. WAL mode is stored in the database itself, so a
  // connection that never set it still reports it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
  // The statement has to go first: sqlite3_close refuses with SQLITE_BUSY while one is left.
  sqlite3_finalize(s);
  sqlite3_close(db);
}

TEST_F(PrefsTest, ReturnedWriteSurvivesSigkill) {
  InKilledChild([&] {
    // The child opens its own connection, since the parent's was closed before the fork.
    if (!Prefs::Open(path) || !Prefs::SetInt("VOLUME", 500) || !Prefs::SetString("LOGIN_ID", "kept")) ::_exit(2);
  });
  EXPECT_EQ(Prefs::GetInt("VOLUME", 0), 500);
  EXPECT_EQ(Prefs::GetString("LOGIN_ID"), "kept");
}

TEST_F(PrefsTest, UnopenableFileFailsWithoutFallingBackElsewhere) {
  // A failed Open also gives up the store SetUp had opened: the write below fails instead of
  // landing in prefs.sqlite, and Path names the folder that was asked for.
  EXPECT_FALSE(Prefs::Open(dir.path()));  // a folder is no database
  EXPECT_FALSE(Prefs::SetInt("x", 1));
  EXPECT_EQ(Prefs::GetInt("x", 9), 9);
  EXPECT_EQ(Prefs::Path(), dir.path());
}

// The default file layer of SQLite with every flush (xSync) counted, by
// whether the main thread or another one made it. Installed as the default
// for the stores opened while it lives.
class FlushCounter {
 public:
  // Copies the default layer and replaces only its name, file size, data pointer and xOpen, so the
  // other calls still run the base's functions. The default must be looked up before this layer is
  // registered, or the lookup would find this one. The constructing thread counts as the main
  // thread.
  FlushCounter() {
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "flush-counter";
    // SQLite allocates this many bytes for each open file, so it must cover File and, behind it,
    // the base layer's own file object.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    main_ = std::this_thread::get_id();
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FlushCounter() {
    // Makes the base the default again before vfs_ goes away, so later opens cannot pick it.
    // Connections opened through this layer keep pointers into this object, which is why the tests
    // close the store while the counter still lives.
    sqlite3_vfs_register(base_, 1);
    sqlite3_vfs_unregister(&vfs_);
  }
  int onMain() const { return onMain_.load(); }
  int elsewhere() const { return elsewhere_.load(); }

 private:
  // SQLite sees only the leading sqlite3_file and passes its address back, so that member must
  // stay first for the casts in Real and xSync to hold.
  struct File {
    sqlite3_file file;
    FlushCounter* owner;
    sqlite3_file* real;  // the base layer's file, right after this one
  };
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* self = static_cast<FlushCounter*>(vfs->pAppData);
    File* file = reinterpret_cast<File*>(f);
    file->owner = self;
    // The first byte after File, inside the extra room that szOsFile asked for.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->file.pMethods = nullptr;
    const int rc = self->base_->xOpen(self->base_, name, file->real, flags, outFlags);
    // SQLite calls xClose only on a file whose pMethods is set, even after a failed open. Setting
    // ours exactly when the base set its own keeps opens and closes paired.
    if (file->real->pMethods) {
      self->methods_ = *file->real->pMethods;
      Forward(self->methods_);
      file->file.pMethods = &self->methods_;
    }
    return rc;
  }
  // Replaces every function of the copied table, because SQLite passes the outer File and the
  // base's functions would misread it as their own. Each lambda swaps in the real file and calls
  // the base. They capture nothing, as a C function pointer requires, and reach the counter
  // through the file.
  static void Forward(sqlite3_io_methods& m) {
    m.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); };
    m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      return Real(f)->pMethods->xWrite(Real(f), b, n, o);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); };
    // Counts the flush by calling thread and then still performs it, so durability is the same as
    // without the counter.
    m.xSync = [](sqlite3_file* f, int flags) {
      FlushCounter* self = reinterpret_cast<File*>(f)->owner;
      (std::this_thread::get_id() == self->main_ ? self->onMain_ : self->elsewhere_)++;
      return Real(f)->pMethods->xSync(Real(f), flags);
    };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); };
    m.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
    m.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); };
    m.xFileControl = [](sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); };
    m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
    // The shared-memory functions, which WAL relies on, exist only from version 2 of the table and
    // the fetch pair only from version 3. A base with an older table has no such entries to
    // forward to.
    if (m.iVersion >= 2) {
      m.xShmMap = [](sqlite3_file* f, int i, int n, int e, void volatile** p) {
        return Real(f)->pMethods->xShmMap(Real(f), i, n, e, p);
      };
      m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return Real(f)->pMethods->xShmLock(Real(f), o, n, fl); };
      m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
      m.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };
    }
    if (m.iVersion >= 3) {
      m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); };
      m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); };
    }
  }

  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};  // the base layer's, each forwarding to it
  std::thread::id main_;
  // Atomic because another thread may flush while the test reads the counts.
  std::atomic<int> onMain_{0}, elsewhere_{0};
};

class SecurePrefsTest : public PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    // Five keys, so a valid index in a _used_key entry runs from 0 to 4.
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
  // The comparison is by text, so "10" would also sort between "0" and "4"; the size check is what
  // limits it to a single digit.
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
  // A loose bound: if each of the five keys is equally likely, 60 writes using two or fewer have a
  // chance of about 1 in 10^22.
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
         // With a single key, index 0 is the only valid one. Setting it makes the read fail on the
         // key itself and not on an index that is out of range.
         SecurePrefs::Configure({"zzzzzzzz"});
         Prefs::SetString("K_used_key", "0");
       }},
  };
  for (const auto& c : cases) {
    // Restores the keys, which the last case replaces; the write after it renews the value and the
    // companion entries an earlier case may have altered or deleted.
    ASSERT_TRUE(SecurePrefs::Configure({"k1aaaaaa", "k2bbbbbb", "k3cccccc", "k4dddddd", "k5eeeeee"}));
    ASSERT_TRUE(SecurePrefs::SetInt("K", 42));
    // Proves the entry is good before the tampering, so the default read afterwards can only come
    // from the change.
    ASSERT_EQ(SecurePrefs::GetInt("K", 1), 42);
    c.tamper();
    EXPECT_EQ(SecurePrefs::GetInt("K", 1), 1) << c.name;
  }
  // A check copied from another key does not carry over.
  ASSERT_TRUE(SecurePrefs::SetString("A", "same"));
  ASSERT_TRUE(SecurePrefs::SetString("B", "other"));
  // B now has the value, check and key index of A, which fit one another. Only the name differs,
  // so the refusal shows that the check depends on the name too.
  Prefs::SetString("B", "same");
  Prefs::SetString("B_encryption_check", Prefs::GetString("A_encryption_check"));
  Prefs::SetString("B_used_key", Prefs::GetString("A_used_key"));
  EXPECT_EQ(SecurePrefs::GetString("B", "def"), "def");
}

TEST_F(SecurePrefsTest, SurvivesSigkillAndRejectsBadConfiguration) {
  InKilledChild([] {
    if (!SecurePrefs::SetInt("LANGUAGE", 0)) ::_exit(2);
  });
  // The stored 0 differs from the default 1, so a lost write cannot pass for a kept one.
  EXPECT_EQ(SecurePrefs::GetInt("LANGUAGE", 1), 0);
  EXPECT_FALSE(SecurePrefs::Configure({}));
  // One empty key refuses the whole list, even beside a usable one.
  EXPECT_FALSE(SecurePrefs::Configure({"a", ""}));
  SecurePrefs::ResetForTests();
  EXPECT_FALSE(SecurePrefs::SetInt("X", 1));  // never stored unsigned
  EXPECT_FALSE(Prefs::HasKey("X"));
}

// Settings written inside frames, as screens write them: no frame waits for
// a flush, the journal is flushed off the main thread soon after, and every
// value is there after a restart.
TEST(PrefsFlushTest, NoFrameWaitsForAFlushAndWritesSurviveARestart) {
  testing::TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  int frameFlushes = 0;
  {
    FlushCounter flushes;
    ASSERT_TRUE(Prefs::Open(path));
    ASSERT_TRUE(SecurePrefs::Configure({"k1aaaaaa", "k2bbbbbb"}));

    struct Writer final : Behaviour {
      int frame = 0;
      bool ok = true;
      void Update() override {
        ++frame;
        // The call stands before "&& ok", so the write is made even after an earlier failure,
        // while a single failure keeps ok false to the end.
        ok = Prefs::SetInt("VOLUME", frame) && ok;
        ok = Prefs::SetString("LOGIN_ID", "player" + std::to_string(frame)) && ok;
        ok = SecurePrefs::SetInt("CHAT_TAB", frame % 3) && ok;
        ok = Prefs::SetMany({{"A", frame}, {"B", 0.5f}}) && ok;
        // An explicit Save inside a frame is held to the same rule: it may not flush on the main
        // thread.
        if (frame == 5) ok = Prefs::Save() && ok;
      }
    };
    Engine::Reset();
    auto* writer = GameObject::Create("Writer")->AddComponent<Writer>();
    for (int i = 0; i < 8; ++i) {
      // Taken right before the step, so flushes made by opening the store or between frames are
      // not charged to a frame.
      const int before = flushes.onMain();
      Engine::Step(1.0 / 60);
      frameFlushes += flushes.onMain() - before;
    }
    EXPECT_TRUE(writer->ok);
    EXPECT_EQ(writer->frame, 8);
    // The journal is flushed by the store's own thread.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls because the flush happens at a time the test does not control; it ends at the first
    // flush seen, or after 20 seconds.
    while (flushes.elsewhere() == 0 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(flushes.elsewhere(), 0) << "the journal was never flushed";
    Engine::Reset();
    Prefs::Close();
  }
  EXPECT_EQ(frameFlushes, 0) << "a settings write in a frame waited for the disk";

  // The counter is gone by now, so the store reopens on SQLite's usual file layer. SecurePrefs
  // still has its keys, which the CHAT_TAB read needs.
  Prefs::ResetForTests();
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetInt("VOLUME"), 8);
  EXPECT_EQ(Prefs::GetString("LOGIN_ID"), "player8");
  // The last frame was 8, and 8 % 3 = 2.
  EXPECT_EQ(SecurePrefs::GetInt("CHAT_TAB", -1), 2);
  EXPECT_EQ(Prefs::GetInt("A"), 8);
  EXPECT_EQ(Prefs::GetFloat("B"), 0.5f);
  Prefs::ResetForTests();
  SecurePrefs::ResetForTests();
}

// The journal starts anew on a store's first write after it opens and after
// a fold that copied all of it, and SQLite flushes a new journal's header
// before that write returns: the store's own thread makes that write, so the
// caller's first write flushes nothing on its thread, and still outlives a
// reopen.
TEST(PrefsFlushTest, FirstWriteOfAJournalFlushesNothingOnTheCallersThread) {
  testing::TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  struct Case {
    const char* name;
    // Brings the store to the state named. The cases run in order on one store, so each starts
    // from what the one before left.
    std::function<void()> before;
  } cases[] = {
      {"a new store", [] {}},
      {"after a fold of every write", [] { ASSERT_TRUE(Prefs::WaitFoldedForTests(std::chrono::seconds(20))); }},
      {"the store reopened", [&] {
         Prefs::Close();
         ASSERT_TRUE(Prefs::Open(path));
       }},
      {"after a second fold", [] {
         ASSERT_TRUE(Prefs::SetInt("between", 1));
         ASSERT_TRUE(Prefs::WaitFoldedForTests(std::chrono::seconds(20)));
       }},
  };
  {
    FlushCounter flushes;
    ASSERT_TRUE(Prefs::Open(path));
    int n = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      c.before();
      // Read after the preparation, so flushes made by closing, reopening or folding do not count
      // against the two writes.
      const int before = flushes.onMain();
      ASSERT_TRUE(Prefs::SetInt("VOLUME", ++n));
      ASSERT_TRUE(Prefs::SetString("LOGIN_ID", "p" + std::to_string(n)));
      EXPECT_EQ(flushes.onMain() - before, 0);
    }
    Prefs::Close();
  }
  Prefs::ResetForTests();
  ASSERT_TRUE(Prefs::Open(path));
  // The counter n goes up once per case, so the fourth and last case left 4 and "p4".
  EXPECT_EQ(Prefs::GetInt("VOLUME"), 4);
  EXPECT_EQ(Prefs::GetString("LOGIN_ID"), "p4");
  Prefs::ResetForTests();
}

}  // namespace
}  // namespace platform
