#include "platform/media/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Log.h"

#ifndef CASINO_DATA_DIR
#define CASINO_DATA_DIR "data"
#endif

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

struct Store {
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons;
  std::map<std::string, std::shared_ptr<const ClipData>, std::less<>> clips;
  std::map<std::string, SoundData, std::less<>> sounds;
  std::vector<std::string> materials;
  std::string directory;
  bool defaultsLoaded = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

void EnsureDefaults() {
  auto& s = TheStore();
  if (s.defaultsLoaded) return;
  s.defaultsLoaded = true;
  try {
    MediaCatalogue::LoadDirectory(MediaCatalogue::DefaultDirectory());
  } catch (const CatalogueError& e) {
    Log::Error(e.what());
  }
}

[[noreturn]] void Fail(std::string_view source, const std::string& what) {
  throw CatalogueError("catalogue " + std::string(source) + ": " + what);
}

float Seconds(const Json& j, const char* key, std::string_view source, const std::string& where) {
  if (!j.contains(key)) Fail(source, where + " has no \"" + key + "\"");
  const Json& v = j.at(key);
  if (!v.is_number()) Fail(source, where + ": \"" + key + "\" is not a number");
  double d = v.get<double>();
  if (!std::isfinite(d) || d < 0) Fail(source, where + ": \"" + key + "\" must be a time of 0 or more");
  return static_cast<float>(d);
}

const Json& Object(const Json& j, std::string_view source, const std::string& where) {
  if (!j.is_object()) Fail(source, where + " is not an object");
  return j;
}

std::string Text(const Json& j, const char* key, std::string_view source, const std::string& where) {
  if (!j.contains(key)) return {};
  if (!j.at(key).is_string()) Fail(source, where + ": \"" + key + "\" is not a string");
  return j.at(key).get<std::string>();
}

std::vector<SkeletonData> ParseSkeletons(const Json& root, std::string_view source) {
  std::vector<SkeletonData> out;
  for (auto& [name, body] : Object(root, source, "\"skeletons\"").items()) {
    std::string where = "skeleton \"" + name + "\"";
    Object(body, source, where);
    SkeletonData data;
    data.name = name;
    if (body.contains("skins")) {
      if (!body["skins"].is_array()) Fail(source, where + ": \"skins\" is not a list");
      data.skins.clear();
      for (auto& skin : body["skins"]) {
        if (!skin.is_string()) Fail(source, where + ": a skin name is not a string");
        data.skins.push_back(skin.get<std::string>());
      }
    }
    if (body.contains("animations"))
      for (auto& [animName, anim] : Object(body["animations"], source, where + " animations").items()) {
        std::string aw = where + " animation \"" + animName + "\"";
        Object(anim, source, aw);
        AnimationData a;
        a.name = animName;
        a.duration = Seconds(anim, "duration", source, aw);
        if (anim.contains("events")) {
          if (!anim["events"].is_array()) Fail(source, aw + ": \"events\" is not a list");
          for (auto& ev : anim["events"]) {
            Object(ev, source, aw + " event");
            AnimationEventData e;
            e.name = Text(ev, "name", source, aw + " event");
            if (e.name.empty()) Fail(source, aw + ": an event has no name");
            e.time = Seconds(ev, "time", source, aw + " event \"" + e.name + "\"");
            if (e.time > a.duration) Fail(source, aw + ": event \"" + e.name + "\" lies after the animation's end");
            if (ev.contains("int") && ev["int"].is_number_integer()) e.intValue = ev["int"].get<int>();
            if (ev.contains("float") && ev["float"].is_number()) e.floatValue = ev["float"].get<float>();
            e.stringValue = Text(ev, "string", source, aw + " event");
            a.events.push_back(std::move(e));
          }
          std::stable_sort(a.events.begin(), a.events.end(), [](auto& x, auto& y) { return x.time < y.time; });
        }
        data.animations.push_back(std::move(a));
      }
    out.push_back(std::move(data));
  }
  return out;
}

std::vector<ClipData> ParseClips(const Json& root, std::string_view source) {
  std::vector<ClipData> out;
  for (auto& [name, body] : Object(root, source, "\"clips\"").items()) {
    std::string where = "clip \"" + name + "\"";
    Object(body, source, where);
    ClipData c;
    c.name = name;
    c.length = Seconds(body, "length", source, where);
    if (body.contains("loop")) {
      if (!body["loop"].is_boolean()) Fail(source, where + ": \"loop\" is not true or false");
      c.loop = body["loop"].get<bool>();
    }
    if (body.contains("events")) {
      if (!body["events"].is_array()) Fail(source, where + ": \"events\" is not a list");
      for (auto& ev : body["events"]) {
        Object(ev, source, where + " event");
        ClipEventData e;
        e.function = Text(ev, "function", source, where + " event");
        if (e.function.empty()) Fail(source, where + ": an event names no function");
        e.time = Seconds(ev, "time", source, where + " event \"" + e.function + "\"");
        if (e.time > c.length) Fail(source, where + ": event \"" + e.function + "\" lies after the clip's end");
        e.stringParameter = Text(ev, "string", source, where + " event");
        if (ev.contains("float") && ev["float"].is_number()) e.floatParameter = ev["float"].get<float>();
        if (ev.contains("int") && ev["int"].is_number_integer()) e.intParameter = ev["int"].get<int>();
        c.events.push_back(std::move(e));
      }
      std::stable_sort(c.events.begin(), c.events.end(), [](auto& x, auto& y) { return x.time < y.time; });
    }
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<SoundData> ParseSounds(const Json& root, std::string_view source) {
  std::vector<SoundData> out;
  for (auto& [key, body] : Object(root, source, "\"sounds\"").items()) {
    std::string where = "sound \"" + key + "\"";
    Object(body, source, where);
    out.push_back(SoundData{key, Seconds(body, "length", source, where)});
  }
  return out;
}

std::vector<std::string> ParseMaterials(const Json& root, std::string_view source) {
  if (!root.is_array()) Fail(source, "\"materials\" is not a list");
  std::vector<std::string> out;
  for (auto& m : root) {
    if (!m.is_string() || m.get<std::string>().empty()) Fail(source, "a material path is not a non-empty string");
    out.push_back(m.get<std::string>());
  }
  return out;
}

}  // namespace

const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
  for (auto& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
  return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

std::shared_ptr<const SkeletonData> MediaCatalogue::Skeleton(std::string_view name) {
  EnsureDefaults();
  auto& m = TheStore().skeletons;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

std::shared_ptr<const ClipData> MediaCatalogue::Clip(std::string_view name) {
  EnsureDefaults();
  auto& m = TheStore().clips;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

std::optional<SoundData> MediaCatalogue::Sound(std::string_view key) {
  EnsureDefaults();
  auto& m = TheStore().sounds;
  auto it = m.find(key);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

bool MediaCatalogue::HasMaterial(std::string_view path) {
  EnsureDefaults();
  auto& m = TheStore().materials;
  return std::find(m.begin(), m.end(), path) != m.end();
}

void MediaCatalogue::AddSkeleton(SkeletonData data) {
  EnsureDefaults();  // an entry added now is not overwritten by a later default load
  std::string name = data.name;
  TheStore().skeletons[name] = std::make_shared<const SkeletonData>(std::move(data));
}

void MediaCatalogue::AddClip(ClipData data) {
  EnsureDefaults();  // an entry added now is not overwritten by a later default load
  std::string name = data.name;
  TheStore().clips[name] = std::make_shared<const ClipData>(std::move(data));
}

void MediaCatalogue::AddSound(SoundData data) {
  EnsureDefaults();  // an entry added now is not overwritten by a later default load
  std::string key = data.key;
  TheStore().sounds[key] = std::move(data);
}

void MediaCatalogue::AddMaterial(std::string path) {
  EnsureDefaults();  // an entry added now is not overwritten by a later default load
  if (!HasMaterial(path)) TheStore().materials.push_back(std::move(path));
}

void MediaCatalogue::LoadText(std::string_view json, std::string_view source) {
  Json root = Json::parse(json.begin(), json.end(), nullptr, false);
  if (root.is_discarded()) Fail(source, "is not valid JSON");
  if (!root.is_object()) Fail(source, "is not a JSON object");
  // Parse everything before merging anything, so a fault leaves no half.
  std::vector<SkeletonData> skeletons;
  std::vector<ClipData> clips;
  std::vector<SoundData> sounds;
  std::vector<std::string> materials;
  for (auto& [key, value] : root.items()) {
    if (key == "skeletons") skeletons = ParseSkeletons(value, source);
    else if (key == "clips") clips = ParseClips(value, source);
    else if (key == "sounds") sounds = ParseSounds(value, source);
    else if (key == "materials") materials = ParseMaterials(value, source);
    else if (key != "note") Fail(source, "has an unknown section \"" + key + "\"");
  }
  for (auto& s : skeletons) AddSkeleton(std::move(s));
  for (auto& c : clips) AddClip(std::move(c));
  for (auto& s : sounds) AddSound(std::move(s));
  for (auto& m : materials) AddMaterial(std::move(m));
}

void MediaCatalogue::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  LoadText(text.str(), path);
}

void MediaCatalogue::LoadDirectory(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) Fail(folder, "is not a folder");
  // Each file stands alone: a broken one is reported, the others still load.
  std::string errors;
  for (const char* file : {"skeletons.json", "clips.json", "sounds.json", "materials.json"}) {
    fs::path p = fs::path(folder) / file;
    if (!fs::exists(p, ec)) continue;
    try {
      LoadFile(p.string());
    } catch (const CatalogueError& e) {
      errors += errors.empty() ? e.what() : std::string("; ") + e.what();
    }
  }
  if (!errors.empty()) throw CatalogueError(errors);
}

std::string MediaCatalogue::DefaultDirectory() {
  if (!TheStore().directory.empty()) return TheStore().directory;
  if (const char* env = std::getenv("CASINO_CATALOGUES"); env && *env) return env;
  return std::string(CASINO_DATA_DIR) + "/catalogues";
}

void MediaCatalogue::SetDefaultDirectory(std::string folder) { TheStore().directory = std::move(folder); }

void MediaCatalogue::Clear(bool reloadDefaults) {
  auto& s = TheStore();
  s.skeletons.clear();
  s.clips.clear();
  s.sounds.clear();
  s.materials.clear();
  s.defaultsLoaded = !reloadDefaults;
}

}  // namespace platform
