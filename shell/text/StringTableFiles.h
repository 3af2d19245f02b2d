#pragma once
// The string tables the build ships: one JSON file per table asset in
// data/strings/, read into StringData assets.
//
//   { "name": "StringData_English",
//     "rows": [ { "id": "T_OK", "data": "OK" }, … ] }
//
// "name" carries the language ("english" or "india" in any letter case); the
// file name stands in when it is absent. Rows keep their order, so an id met
// again goes under "Data_" + n when the asset is loaded.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/text/StringTables.h"

class StringTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class StringTableFiles {
 public:
  // Parses one table; throws StringTableError naming `source` and the fault.
  static StringDataRef Parse(std::string_view json, const std::string& source, const std::string& fallbackName);
  static StringDataRef LoadFile(const std::string& path);
  // Every ".json" table of the folder in file-name order. A malformed file
  // is reported in the log and left out; the others load.
  static std::vector<StringDataRef> LoadDirectory(const std::string& folder);
  // The tables of the default folder.
  static std::vector<StringDataRef> LoadDefaultTables() { return LoadDirectory(DefaultDirectory()); }

  // The build's data folder: the environment variable CASINO_DATA when set,
  // else the source tree's data/.
  static std::string DataDirectory();
  // The folder set here, else DataDirectory() + "/strings".
  static std::string DefaultDirectory();
  static void SetDefaultDirectory(std::string folder);
};
