/*
 * Finds the string-table folder and turns its JSON files into StringData assets. Control runs from
 * LoadDirectory through LoadFile to Parse. The latter two report a fault by throwing
 * StringTableError, and LoadDirectory catches it file by file, so one malformed table does not
 * stop the others.
 */
#include "shell/text/StringTableFiles.h"

#include <cstdlib>

#include "platform/engine/Log.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"

namespace {

std::string& Directory() {
  static std::string folder;
  return folder;
}

// Callers use the checked value right after their test, so this must leave by throwing and never
// return.
[[noreturn]] void Fail(const std::string& source, const std::string& what) {
  throw StringTableError("string table " + source + ": " + what);
}

bool EndsWith(const std::string& s, std::string_view suffix) {
  // The length test comes first because the subtraction would wrap for a string shorter than the
  // suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

StringDataRef StringTableFiles::Parse(std::string_view json, const std::string& source,
                                      const std::string& fallbackName) {
  auto parsed = platform::ParseJson(json);
  if (!parsed) Fail(source, "is not valid JSON (" + parsed.error + ")");
  const platform::Json& root = *parsed.value;
  if (!root.is_object()) Fail(source, "is not a JSON object");
  auto asset = std::make_shared<StringData>();
  // The fallback stands unless "name" is present. A "name" of the wrong type is an error and does
  // not fall back.
  asset->name = fallbackName;
  if (root.contains("name")) {
    if (!root["name"].is_string()) Fail(source, "\"name\" is not a string");
    asset->name = root["name"].get<std::string>();
  }
  if (!root.contains("rows") || !root["rows"].is_array()) Fail(source, "has no \"rows\" list");
  int n = 0;
  for (const auto& row : root["rows"]) {
    // Rows count from 0 in messages, so a fault in the third row is reported as "row 2".
    std::string where = "row " + std::to_string(n++);
    if (!row.is_object()) Fail(source, where + " is not an object");
    if (!row.contains("id") || !row["id"].is_string()) Fail(source, where + " has no text \"id\"");
    if (!row.contains("data") || !row["data"].is_string()) Fail(source, where + " has no text \"data\"");
    asset->list.push_back({row["id"].get<std::string>(), row["data"].get<std::string>()});
  }
  // Builds m_dic from the rows. MergeData reads that dictionary and not the list, so this has to
  // follow the last row.
  asset->OnAfterDeserialize();
  return asset;
}

StringDataRef StringTableFiles::LoadFile(const std::string& path) {
  auto text = platform::Files::ReadAllText(path);
  if (!text) Fail(path, "cannot be read");
  // Without a slash, npos + 1 wraps to 0 and the whole path is the file name. "a/x_india.json"
  // gives "x_india".
  std::string stem = path.substr(path.find_last_of('/') + 1);
  if (EndsWith(stem, ".json")) stem.resize(stem.size() - 5);
  return Parse(*text, path, stem);
}

std::vector<StringDataRef> StringTableFiles::LoadDirectory(const std::string& folder) {
  std::vector<StringDataRef> out;
  for (const std::string& entry : platform::Files::List(folder)) {
    if (!EndsWith(entry, ".json")) continue;
    try {
      out.push_back(LoadFile(folder + "/" + entry));
    } catch (const StringTableError& e) {
      platform::Log::Error(e.what());
    }
  }
  return out;
}

std::string StringTableFiles::DataDirectory() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("CASINO_DATA"); env && *env) return env;
  return CASINO_DATA_DIR;
}

std::string StringTableFiles::DefaultDirectory() {
  // An empty override means none, so passing an empty folder to SetDefaultDirectory restores the
  // default.
  if (!Directory().empty()) return Directory();
  return DataDirectory() + "/strings";
}

void StringTableFiles::SetDefaultDirectory(std::string folder) { Directory() = std::move(folder); }
