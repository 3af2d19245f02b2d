#pragma once
// The persisted key-value settings store: one SQLite file with a WAL journal.
// Every write is its own transaction, in the journal when the call returns
// (a crash of the process loses none) without waiting for the disk: a thread
// of the store's own flushes the journal and folds it into the file shortly
// after writes pause, so a loss of power can cost the writes of the last
// moment, never the store. An interrupted write leaves the previous value.
// Keys and values travel as bound parameters only.
//
// A value keeps the kind it was written with (integer, float or text); a read
// of another kind, or of a missing key, answers the caller's default.

#include <chrono>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Prefs {
 public:
  // Opens (creating when needed) the store at `path`, closing any open one.
  // False, with the store closed, when the file cannot be opened.
  static bool Open(const std::string& path);
  // <persistent data folder>/prefs.sqlite. Used when a call finds no store open.
  static std::string DefaultPath();
  static bool IsOpen();
  static std::string Path();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static bool SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool SetString(std::string_view key, std::string_view value);
  // Writes all entries in one transaction: all of them or none.
  struct Entry {
    std::string key;
    std::variant<int, float, std::string> value;
  };
  static bool SetMany(const std::vector<Entry>& entries);
  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
  static bool DeleteAll();
  // Asks for the journal to be flushed and folded into the main file now, on
  // the store's thread, without waiting for it.
  static bool Save();
  // Folds what is left of the journal (waiting for it) and closes the store.
  static void Close();

  // Asks for a fold and waits, at most `bound`, until one that began after
  // the call has ended (the journal then started over when all was folded).
  static bool WaitFoldedForTests(std::chrono::milliseconds bound);
  // Closes the store and forgets the path, so that the next call opens the
  // default one (tests Open their own file).
  static void ResetForTests();
};

}  // namespace platform
