#include "platform/services/Prefs.h"

#include <pthread.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/services/Files.h"

namespace platform {
namespace {

enum Kind { kInt = 0, kFloat = 1, kText = 2 };

struct Store {
  sqlite3* db = nullptr;
  std::string path;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* delAll = nullptr;

  void Close() {
    for (sqlite3_stmt** s : {&get, &put, &del, &delAll}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }
};

std::recursive_mutex gMutex;
Store gStore;

// Folds the journal into the main file on a thread of its own, through a
// connection of its own, a short quiet while after the last write: the fold
// is what waits for the disk (it flushes the journal, then the file), and no
// frame waits for it. A fold never blocks a write: writers append to the
// journal while it copies what came before. After a fold that copied the
// whole journal, and when the thread starts, it starts the journal over
// itself (see StartJournal), so that no caller's write makes that flush.
class Folder {
 public:
  // How long writes must pause before a fold, and the longest a write waits
  // for one while writes keep coming.
  static constexpr std::chrono::milliseconds kQuiet{500}, kLongest{2000};

  // The one folder (made on first use, never destroyed: Close ends its thread).
  static Folder& TheFolder();

  Folder() {
    // A child process has no folding thread: the lock is free in it, and the
    // thread its parent had is not waited for.
    pthread_atfork([] { TheFolder().m_.lock(); }, [] { TheFolder().m_.unlock(); },
                   [] {
                     Folder& f = TheFolder();
                     f.m_.unlock();
                     (void)f.thread_.release();
                   });
  }

  void Start(const std::string& path) {
    Stop();
    // The connection is opened here, so that a failure is logged by the
    // caller: the thread itself never logs (it may still run while the
    // process exits and its log is gone).
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      Log::Warning("Settings store: no journal folding for " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
      sqlite3_close_v2(db);
      db = nullptr;
    }
    if (db) {
      sqlite3_busy_timeout(db, 2000);
      sqlite3_exec(db, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    }
    std::lock_guard lock(m_);
    stop_ = false;
    asked_ = true;  // a first fold at once: it starts the journal
    written_ = folded_ = folds_ = 0;
    folding_ = false;
    thread_ = std::make_unique<std::thread>([this, db] { Run(db); });
  }
  // Waits, at most `bound`, until a fold that began after this call has
  // ended (asking for one); false when none ended in time.
  bool WaitFolded(std::chrono::milliseconds bound) {
    std::unique_lock lock(m_);
    if (!thread_) return false;
    const std::uint64_t target = folds_ + (folding_ ? 2 : 1);
    asked_ = true;
    cv_.notify_one();
    return done_.wait_for(lock, bound, [&] { return folds_ >= target; });
  }
  // After a write made it into the journal.
  void Noted() {
    {
      std::lock_guard lock(m_);
      ++written_;
      last_ = std::chrono::steady_clock::now();
    }
    cv_.notify_one();
  }
  // Folds now, without waiting.
  void Ask() {
    {
      std::lock_guard lock(m_);
      asked_ = true;
    }
    cv_.notify_one();
  }
  // Folds what is left, then ends the thread.
  void Stop() {
    {
      std::lock_guard lock(m_);
      if (!thread_) return;
      stop_ = true;
    }
    cv_.notify_one();
    thread_->join();
    thread_.reset();
  }

 private:
  void Run(sqlite3* db) {
    std::unique_lock lock(m_);
    for (;;) {
      cv_.wait(lock, [&] { return stop_ || asked_ || written_ != folded_; });
      if (!stop_ && !asked_) {
        // Writes come in bursts (a screen's settings together): one fold after them.
        const auto first = std::chrono::steady_clock::now();
        while (!stop_ && !asked_) {
          const auto due = std::min(last_ + kQuiet, first + kLongest);
          if (std::chrono::steady_clock::now() >= due) break;
          cv_.wait_until(lock, due);
        }
      }
      const std::uint64_t seen = written_;
      const bool ending = stop_;
      asked_ = false;
      folding_ = true;
      lock.unlock();
      if (db) {
        int logged = -1, copied = -1;
        const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
        if (rc == SQLITE_OK && !ending && logged == copied) StartJournal(db);
      }
      lock.lock();
      folding_ = false;
      folded_ = seen;
      ++folds_;
      done_.notify_all();
      if (ending) break;
    }
    // As the last connection, it folds what is left and removes the journal.
    sqlite3_close_v2(db);
  }

  // With the whole journal copied into the file, the next write starts the
  // journal over, and SQLite flushes the new journal's header before that
  // write returns. This thread makes that write (a counter of its own), so
  // the flush is made here, and the settings' writes append to a journal
  // already started. A caller's write that comes between the fold and this
  // one starts the journal itself: rare, and as safe.
  static void StartJournal(sqlite3* db) {
    sqlite3_exec(db, "REPLACE INTO journal_start (id, n) VALUES (1, random());", nullptr, nullptr, nullptr);
  }

  std::mutex m_;
  std::condition_variable cv_, done_;
  std::unique_ptr<std::thread> thread_;
  bool stop_ = false, asked_ = false, folding_ = false;
  std::uint64_t written_ = 0, folded_ = 0, folds_ = 0;
  std::chrono::steady_clock::time_point last_;
};

Folder& Folder::TheFolder() {
  static Folder* folder = new Folder();
  return *folder;
}

Folder& TheFolder() { return Folder::TheFolder(); }

bool Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    Log::Error(std::string("Settings store: ") + (err ? err : "error"));
    sqlite3_free(err);
    return false;
  }
  return true;
}

// The caller's connection closes first, without folding (a fold flushes):
// the folder's, closing last, folds what is left on its thread.
void CloseLocked() {
  gStore.Close();
  TheFolder().Stop();
}

bool OpenLocked(const std::string& path) {
  CloseLocked();
  gStore.path = path;  // later calls retry this file, never silently another
  std::filesystem::path p(path);
  if (p.has_parent_path()) Files::CreateDirectory(p.parent_path().string());
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    Log::Error("Settings store: cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
    sqlite3_close_v2(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  gStore.db = db;
  // WAL with normal sync: a commit is written to the journal before it
  // returns, so it outlives a crash of the process, and waits for no flush;
  // the journal is flushed and folded into the file by the folder's thread
  // (never by a commit), so a loss of power can cost the writes since the
  // last fold, never the store.
  bool ok = Exec(db, "PRAGMA journal_mode=WAL;") && Exec(db, "PRAGMA synchronous=NORMAL;") &&
            Exec(db, "PRAGMA wal_autocheckpoint=0;") &&
            Exec(db,
                 "CREATE TABLE IF NOT EXISTS prefs ("
                 "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;") &&
            Exec(db, "CREATE TABLE IF NOT EXISTS journal_start (id INTEGER PRIMARY KEY, n INTEGER);");
  ok = ok && sqlite3_prepare_v3(db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                                &gStore.get, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                                SQLITE_PREPARE_PERSISTENT, &gStore.put, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &gStore.del,
                                nullptr) == SQLITE_OK;
  ok = ok &&
       sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &gStore.delAll, nullptr) == SQLITE_OK;
  if (!ok) {
    Log::Error("Settings store: cannot prepare " + path);
    gStore.Close();
    return false;
  }
  // The folder's first fold starts the journal: waited for here, once per
  // open, so that the store's first write does not start it (and flush).
  TheFolder().Start(path);
  TheFolder().WaitFolded(Folder::kLongest);
  return true;
}

// The open store, opening the default one on first use.
sqlite3* Db() {
  if (!gStore.db) OpenLocked(gStore.path.empty() ? Prefs::DefaultPath() : gStore.path);
  return gStore.db;
}

void BindKey(sqlite3_stmt* s, std::string_view key) {
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Runs a prepared write to completion and resets it.
bool Step(sqlite3_stmt* s) {
  int rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  if (rc != SQLITE_DONE) {
    Log::Error(std::string("Settings store: write failed: ") + sqlite3_errmsg(sqlite3_db_handle(s)));
    return false;
  }
  if (sqlite3_get_autocommit(sqlite3_db_handle(s))) TheFolder().Noted();
  return true;
}

// kind < 0 takes a value of any kind.
template <class F>
auto Read(std::string_view key, int kind, F&& take) -> std::optional<decltype(take(nullptr))> {
  if (!Db()) return std::nullopt;
  sqlite3_stmt* s = gStore.get;
  BindKey(s, key);
  std::optional<decltype(take(nullptr))> result;
  if (sqlite3_step(s) == SQLITE_ROW && (kind < 0 || sqlite3_column_int(s, 0) == kind)) result = take(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return result;
}

template <class B>
bool WriteOne(std::string_view key, Kind kind, B&& bindValue) {
  if (!Db()) return false;
  sqlite3_stmt* s = gStore.put;
  BindKey(s, key);
  sqlite3_bind_int(s, 2, kind);
  bindValue(s);
  return Step(s);
}

void BindEntry(sqlite3_stmt* s, const Prefs::Entry& e) {
  BindKey(s, e.key);
  if (const int* i = std::get_if<int>(&e.value)) {
    sqlite3_bind_int(s, 2, kInt);
    sqlite3_bind_int(s, 3, *i);
  } else if (const float* f = std::get_if<float>(&e.value)) {
    sqlite3_bind_int(s, 2, kFloat);
    sqlite3_bind_double(s, 3, static_cast<double>(*f));
  } else {
    const std::string& t = std::get<std::string>(e.value);
    sqlite3_bind_int(s, 2, kText);
    sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
  }
}

}  // namespace

bool Prefs::SetMany(const std::vector<Entry>& entries) {
  std::lock_guard lock(gMutex);
  if (!Db()) return false;
  if (!Exec(gStore.db, "BEGIN IMMEDIATE;")) return false;
  for (const Entry& e : entries) {
    BindEntry(gStore.put, e);
    if (!Step(gStore.put)) {
      Exec(gStore.db, "ROLLBACK;");
      return false;
    }
  }
  if (!Exec(gStore.db, "COMMIT;")) {
    Exec(gStore.db, "ROLLBACK;");
    return false;
  }
  TheFolder().Noted();
  return true;
}

bool Prefs::Open(const std::string& path) {
  std::lock_guard lock(gMutex);
  return OpenLocked(path);
}

std::string Prefs::DefaultPath() {
  return (std::filesystem::path(Files::PersistentDataPath()) / "prefs.sqlite").string();
}

bool Prefs::IsOpen() {
  std::lock_guard lock(gMutex);
  return gStore.db != nullptr;
}

std::string Prefs::Path() {
  std::lock_guard lock(gMutex);
  return gStore.path.empty() ? DefaultPath() : gStore.path;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
  std::lock_guard lock(gMutex);
  return Read(key, kInt, [](sqlite3_stmt* s) { return sqlite3_column_int(s, 1); }).value_or(defaultValue);
}

bool Prefs::SetInt(std::string_view key, int value) {
  std::lock_guard lock(gMutex);
  return WriteOne(key, kInt, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  std::lock_guard lock(gMutex);
  return Read(key, kFloat, [](sqlite3_stmt* s) { return static_cast<float>(sqlite3_column_double(s, 1)); })
      .value_or(defaultValue);
}

bool Prefs::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(gMutex);
  return WriteOne(key, kFloat, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, static_cast<double>(value)); });
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::lock_guard lock(gMutex);
  auto v = Read(key, kText, [](sqlite3_stmt* s) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
  });
  return v ? *v : std::string(defaultValue);
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(gMutex);
  return WriteOne(key, kText, [&](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

bool Prefs::HasKey(std::string_view key) {
  std::lock_guard lock(gMutex);
  return Read(key, -1, [](sqlite3_stmt*) { return true; }).has_value();
}

bool Prefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(gMutex);
  if (!Db()) return false;
  BindKey(gStore.del, key);
  return Step(gStore.del);
}

bool Prefs::DeleteAll() {
  std::lock_guard lock(gMutex);
  if (!Db()) return false;
  return Step(gStore.delAll);
}

bool Prefs::Save() {
  std::lock_guard lock(gMutex);
  if (!Db()) return false;
  TheFolder().Ask();
  return true;
}

void Prefs::Close() {
  std::lock_guard lock(gMutex);
  CloseLocked();
}

bool Prefs::WaitFoldedForTests(std::chrono::milliseconds bound) {
  std::lock_guard lock(gMutex);
  return gStore.db && TheFolder().WaitFolded(bound);
}

void Prefs::ResetForTests() {
  std::lock_guard lock(gMutex);
  CloseLocked();
  gStore.path.clear();
}

}  // namespace platform
