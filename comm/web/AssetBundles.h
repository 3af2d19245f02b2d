#pragma once
// Downloaded content bundles: the version-keyed bundle cache on disk, the
// bundle manager (registry of game bundles, bundles loaded for the current
// game visit, the login music) and WebHeaderResult, one download job that
// learns each bundle's URL and version, asks the sizes with HEAD requests and
// downloads the bundles one after another.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/net/Http.h"

// A loaded bundle: its named assets. A bundle file is a JSON object whose
// member "assets" maps asset names to their data texts; FromBytes gives none
// for anything else.
struct AssetBundle {
  std::string url;
  int version = 0;
  std::map<std::string, std::string> assets;
  bool unloaded = false;
  std::optional<std::string> LoadAsset(const std::string& name) const;
  void Unload() { unloaded = true; }
  static std::shared_ptr<AssetBundle> FromBytes(const std::vector<std::uint8_t>& bytes, std::string url, int version);
};
using AssetBundlePtr = std::shared_ptr<AssetBundle>;

// One fetch through the bundle cache.
struct BundleFetch {
  platform::HttpRequest request;  // invalid when served from the cache
  AssetBundlePtr bundle;
  bool done = false;
  bool keepWaiting() const { return !done; }
  float progress() const { return done ? 1.0f : (request.valid() ? request.progress() : 0.0f); }
};

// Bundles kept by URL and version under the persistent data folder. File
// names are derived from URL and version, never taken from the server.
struct BundleCache {
  static std::string Folder();
  static bool IsVersionCached(const std::string& url, int version);
  static void ClearCache();
  // From the cache when that version is kept, else downloaded and kept.
  static std::shared_ptr<BundleFetch> Fetch(const std::string& url, int version);
  // The address to fetch: http made https when the web base is https.
  static std::string SecureUrl(const std::string& url);

 private:
  static std::string FileFor(const std::string& url, int version);
  static platform::Routine Download(std::string url, int version, std::shared_ptr<BundleFetch> fetch);
};

struct BundleInfo {
  std::string url;
  int version = 0;
};

class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
 public:
  bool clearCache = false;
  bool clearSettingsStore = false;
  bool nothingLoad = false;
  static inline std::map<std::string, BundleInfo> bundleLoadInfoList;
  static inline std::map<std::string, AssetBundlePtr> loadedBundleList;
  // The asset "LoginBGM" of the "common" bundle, once loaded.
  static inline std::optional<std::string> loginBGM;

  void Start() override;
  void OnDestroy() override;

  static bool RegisterBundle(const std::string& id, const std::string& url, int version);
  static platform::Coroutine CheckBundleLoaded(const std::string& id);
  platform::Routine CheckBundleRoutine(std::string id);
  static void UnloadAsset();

  static void ResetForTests();

 private:
  int sceneLoadedToken_ = 0;
};

class WebHeaderResult {
 public:
  std::vector<std::string> m_idList;
  std::vector<std::string> m_pathList;
  std::vector<int> m_versionList;
  std::vector<int> m_sizeList;
  int m_sizeSum = 0;
  int m_loadedSize = 0;
  std::shared_ptr<BundleFetch> m_currentLoading;
  int m_currentLoadingIdx = 0;
  int loadCount = 0;
  bool headerLoadSuccess = true;
  static inline bool ST_Lock = true;
  static inline std::set<std::string> loadedURL;

  // Routines for the caller's object; `self` keeps the job alive meanwhile.
  static platform::Routine LoadDataHeader(std::shared_ptr<WebHeaderResult> self, std::string id, std::string url,
                                          std::function<void()> error);
  static platform::Routine LoadGameDataHeader(std::shared_ptr<WebHeaderResult> self, std::string id,
                                              std::string url, int version);
  static platform::Routine LoadAllData(std::shared_ptr<WebHeaderResult> self, bool unloadAfterSceneLoad);

  float AllSize() const { return static_cast<float>(m_sizeSum) / 1024.0f / 1024.0f; }
  // Throws std::logic_error before any download.
  float Progress() const;
  static std::optional<std::vector<std::string>> ProcessVersionInfo_json(const std::string& strInfo);
  // The version page's address for a bundle ("00" common, "BG" main).
  static std::string VersionPageUrl(const std::string& gcode);
  void StopAllcoroutin() {}

 private:
  bool passDone_ = false;
  static void TakeLoginMusic(const AssetBundlePtr& bundle, const std::string& id);
  static std::optional<int> HeadSize(const platform::HttpRequest& head);
};
