#pragma once
// The persisted key-value settings store: one SQLite file with a WAL journal.
// Every write is its own transaction and is on disk when the call returns;
// an interrupted write leaves the previous value. Keys and values travel as
// bound parameters only.
//
// A value keeps the kind it was written with (integer, float or text); a read
// of another kind, or of a missing key, answers the caller's default.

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
  // Writes are durable when they return; this folds the journal into the
  // main file.
  static bool Save();
  static void Close();

  // Closes the store and forgets the path, so that the next call opens the
  // default one (tests Open their own file).
  static void ResetForTests();
};

}  // namespace platform
