#pragma once
// Media catalogues: what a device would read from the shipped assets. Skeletons
// with their animations (durations, named events) and skins, keyframe clips
// (lengths, events), sound clips (lengths) and the known materials.
//
// The catalogues are JSON files of the data folder (skeletons.json, clips.json,
// sounds.json, materials.json under data/catalogues/). They load on the first
// lookup; scenes and tests may also add entries in code. A malformed file is
// rejected whole with a CatalogueError that names the file and the fault.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A named event inside a skeletal animation.
struct AnimationEventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<AnimationEventData> events;  // by time
};

class SkeletonData {
 public:
  std::string name;
  std::vector<AnimationData> animations;
  std::vector<std::string> skins{"default"};

  const AnimationData* FindAnimation(std::string_view animation) const;
  bool HasSkin(std::string_view skin) const;
};

// An event of a keyframe clip: at `time` the clip calls `function` by name on
// its object, with the given argument (none when empty).
struct ClipEventData {
  float time = 0;
  std::string function;
  std::string stringParameter;
  std::optional<float> floatParameter;
  std::optional<int> intParameter;
};

struct ClipData {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipEventData> events;  // by time
};

struct SoundData {
  std::string key;
  float length = 0;
};

class MediaCatalogue {
 public:
  // Lookups. The default catalogue files load on the first lookup.
  static std::shared_ptr<const SkeletonData> Skeleton(std::string_view name);
  static std::shared_ptr<const ClipData> Clip(std::string_view name);
  static std::optional<SoundData> Sound(std::string_view key);
  static bool HasMaterial(std::string_view path);

  // Adds or replaces one entry.
  static void AddSkeleton(SkeletonData data);
  static void AddClip(ClipData data);
  static void AddSound(SoundData data);
  static void AddMaterial(std::string path);

  // Parses one catalogue text (any of the four kinds, by its top-level key:
  // "skeletons", "clips", "sounds", "materials") and merges it; throws
  // CatalogueError with `source` in the message when it is malformed, leaving
  // the catalogue as it was.
  static void LoadText(std::string_view json, std::string_view source);
  static void LoadFile(const std::string& path);
  // Loads every catalogue file present in the folder; a malformed file is
  // skipped and reported (CatalogueError naming each) after the others loaded.
  static void LoadDirectory(const std::string& folder);

  // The folder of the shipped catalogues: the one set here, else the
  // environment variable CASINO_CATALOGUES when set, else the build's
  // data/catalogues.
  static std::string DefaultDirectory();
  static void SetDefaultDirectory(std::string folder);
  // Forgets every entry; the default files load again at the next lookup
  // unless `reloadDefaults` is false.
  static void Clear(bool reloadDefaults = true);
};

}  // namespace platform
