/*
 * Turns JSON sound tables on disk into AudioClipItemObj assets. LoadDefaultTables loads the clip
 * catalogue, then LoadDirectory passes each table file through LoadFile to Parse. Parse throws on
 * a malformed table, and LoadDirectory catches that per file, so one bad table does not cost the
 * others. The default folder is a process-wide setting read at the time of each call.
 */
#include "shell/sound/SoundTableFiles.h"

#include "platform/engine/Log.h"
#include "platform/media/Catalogue.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "shell/text/StringTableFiles.h"

namespace {

std::string& Directory() {
  static std::string folder;
  return folder;
}

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
  throw SoundTableError("sound table " + source + ": " + what);
}

bool EndsWith(const std::string& s, std::string_view suffix) {
  // The size test must come first: the subtraction is unsigned and would wrap for a string shorter
  // than the suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

AudioClipItemObjRef SoundTableFiles::Parse(std::string_view json, const std::string& source,
                                           const std::string& fallbackName) {
  auto parsed = platform::ParseJson(json);
  if (!parsed) Fail(source, "is not valid JSON (" + parsed.error + ")");
  const platform::Json& root = *parsed.value;
  if (!root.is_object()) Fail(source, "is not a JSON object");
  auto table = std::make_shared<AudioClipItemObj>();
  table->name = fallbackName;
  if (root.contains("name")) {
    if (!root["name"].is_string()) Fail(source, "\"name\" is not a string");
    table->name = root["name"].get<std::string>();
  }
  if (!root.contains("rows") || !root["rows"].is_array()) Fail(source, "has no \"rows\" list");
  // Rows are all checked before any clip is loaded, so a malformed table throws without having
  // loaded clips or logged missing ones. Rows are counted from 0 in the messages.
  std::vector<std::pair<std::string, std::string>> rows;
  int n = 0;
  for (const auto& row : root["rows"]) {
    std::string where = "row " + std::to_string(n++);
    if (!row.is_object()) Fail(source, where + " is not an object");
    if (!row.contains("id") || !row["id"].is_string()) Fail(source, where + " has no text \"id\"");
    if (!row.contains("clip") || !row["clip"].is_string()) Fail(source, where + " has no text \"clip\"");
    rows.emplace_back(row["id"].get<std::string>(), row["clip"].get<std::string>());
  }
  for (auto& [id, clipName] : rows) {
    platform::AudioClipRef clip = platform::AudioClip::Load(clipName);
    if (!clip) {
      platform::Log::Error("sound table " + source + ": the clip \"" + clipName + "\" of \"" + id +
                           "\" is not in the sound catalogue");
      // The row is dropped before ids are compared: if the first of two rows with id A has no
      // clip, the second is stored as A and not under a dummy name.
      continue;
    }
    table->list.push_back({id, clip});
  }
  // Fills m_dic from the list; Sound::InitDic reads only m_dic, so without this call the table
  // would add no sounds.
  table->OnAfterDeserialize();
  return table;
}

AudioClipItemObjRef SoundTableFiles::LoadFile(const std::string& path) {
  auto text = platform::Files::ReadAllText(path);
  if (!text) Fail(path, "cannot be read");
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  // "tables/common.json" becomes "common", used when the file has no "name".
  std::string stem = path.substr(path.find_last_of('/') + 1);
  if (EndsWith(stem, ".json")) stem.resize(stem.size() - 5);
  return Parse(*text, path, stem);
}

std::vector<AudioClipItemObjRef> SoundTableFiles::LoadDirectory(const std::string& folder) {
  std::vector<AudioClipItemObjRef> out;
  for (const std::string& entry : platform::Files::List(folder)) {
    if (!EndsWith(entry, ".json")) continue;
    try {
      out.push_back(LoadFile(folder + "/" + entry));
    } catch (const SoundTableError& e) {
      platform::Log::Error(e.what());
    }
  }
  return out;
}

std::vector<AudioClipItemObjRef> SoundTableFiles::LoadDefaultTables(const std::string& folder) {
  std::string clips = folder + "/clips.json";
  if (platform::Files::FileExists(clips)) {
    try {
      // The catalogue must be loaded before the tables, since Parse drops rows whose clip it
      // cannot find. A catalogue that fails to load is logged and the tables are still read.
      platform::MediaCatalogue::LoadFile(clips);
    } catch (const platform::CatalogueError& e) {
      platform::Log::Error(e.what());
    }
  }
  return LoadDirectory(folder + "/tables");
}

std::string SoundTableFiles::DefaultDirectory() {
  // An empty folder counts as not set, so SetDefaultDirectory("") brings back the build's own
  // folder. Set a folder before scenesound::Place, which loads the tables right away.
  if (!Directory().empty()) return Directory();
  return StringTableFiles::DataDirectory() + "/sounds";
}

void SoundTableFiles::SetDefaultDirectory(std::string folder) { Directory() = std::move(folder); }
