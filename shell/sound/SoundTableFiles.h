#pragma once
// The sound tables the build ships. The clips themselves (keys and lengths)
// join the media catalogue through its own loader from data/sounds/clips.json;
// each table is a JSON file of data/sounds/tables/ naming a clip per row:
//
//   { "name": "SoundCommon",
//     "rows": [ { "id": "E_CLICK", "clip": "E_CLICK" }, … ] }
//
// Rows keep their order, so an id met again goes under "Dummy Data_" + n.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/sound/Sound.h"

class SoundTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SoundTableFiles {
 public:
  // Parses one table; throws SoundTableError naming `source` and the fault. A
  // row whose clip the media catalogue does not know is reported and left out.
  static AudioClipItemObjRef Parse(std::string_view json, const std::string& source,
                                   const std::string& fallbackName);
  static AudioClipItemObjRef LoadFile(const std::string& path);
  // Every ".json" table of the folder in file-name order; a malformed file
  // is reported in the log and left out.
  static std::vector<AudioClipItemObjRef> LoadDirectory(const std::string& folder);
  // Loads the clip catalogue of the folder (clips.json) into the media
  // catalogue, then the tables of its tables/ folder.
  static std::vector<AudioClipItemObjRef> LoadDefaultTables(const std::string& folder = DefaultDirectory());

  // The folder set here, else the build's data/sounds.
  static std::string DefaultDirectory();
  static void SetDefaultDirectory(std::string folder);
};
