#include "comm/web/AssetBundles.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "comm/web/WebHooks.h"
#include "comm/web/cWWWManager.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/services/Device.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "core/Config.h"
#include "platform/services/Prefs.h"

namespace {

std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::string Key(const std::string& url, int version) { return url + std::to_string(version); }

}  // namespace

// ---- AssetBundle and the cache ---------------------------------------------

std::optional<std::string> AssetBundle::LoadAsset(const std::string& name) const {
  if (unloaded) return std::nullopt;
  auto it = assets.find(name);
  if (it == assets.end()) return std::nullopt;
  return it->second;
}

AssetBundlePtr AssetBundle::FromBytes(const std::vector<std::uint8_t>& bytes, std::string url, int version) {
  auto parsed = platform::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!parsed || !parsed.value->is_object() || !parsed.value->contains("assets") ||
      !(*parsed.value)["assets"].is_object())
    return nullptr;
  auto b = std::make_shared<AssetBundle>();
  b->url = std::move(url);
  b->version = version;
  for (const auto& [name, value] : (*parsed.value)["assets"].items())
    if (auto t = platform::JsonText(value)) b->assets[name] = *t;
  return b;
}

std::string BundleCache::Folder() { return platform::Files::PersistentDataPath() + "/bundles/"; }

std::string BundleCache::FileFor(const std::string& url, int version) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : url) h = (h ^ c) * 1099511628211ull;
  char name[40];
  std::snprintf(name, sizeof name, "%016llx_%d.bundle", static_cast<unsigned long long>(h), version);
  return Folder() + name;
}

bool BundleCache::IsVersionCached(const std::string& url, int version) {
  return platform::Files::FileExists(FileFor(url, version));
}

void BundleCache::ClearCache() { platform::Files::DeleteAllIn(Folder()); }

std::string BundleCache::SecureUrl(const std::string& url) {
  if (cWWWManager::st_url.rfind("https://", 0) == 0 && url.rfind("http://", 0) == 0)
    return "https://" + url.substr(7);
  return url;
}

std::shared_ptr<BundleFetch> BundleCache::Fetch(const std::string& url, int version) {
  auto fetch = std::make_shared<BundleFetch>();
  if (IsVersionCached(url, version)) {
    if (auto bytes = platform::Files::ReadAllBytes(FileFor(url, version)))
      fetch->bundle = AssetBundle::FromBytes(*bytes, url, version);
    fetch->done = true;
    return fetch;
  }
  platform::Engine::StartRoutine(Download(url, version, fetch));
  return fetch;
}

platform::Routine BundleCache::Download(std::string url, int version, std::shared_ptr<BundleFetch> fetch) {
  fetch->request = platform::Http::Get(SecureUrl(url));
  co_await fetch->request;
  if (fetch->request.succeeded()) {
    // Only a readable bundle is kept, so a broken reply is fetched again next time.
    fetch->bundle = AssetBundle::FromBytes(fetch->request.bytes(), url, version);
    if (fetch->bundle) platform::Files::WriteAllBytes(FileFor(url, version), fetch->request.bytes());
  }
  fetch->done = true;
}

// ---- AssetBundleManager -----------------------------------------------------

void AssetBundleManager::Start() {
  sceneLoadedToken_ = platform::SceneManager::sceneLoaded().Add([](platform::Scene* scene, platform::LoadSceneMode) {
    if (scene && scene->name() == "Main") UnloadAsset();
  });
  platform::DontDestroyOnLoad(gameObject());
  if (clearCache) BundleCache::ClearCache();
  if (clearSettingsStore) {
    Config::Init();
    platform::Prefs::DeleteAll();
  }
  if (WebHooks::LoadLevel) WebHooks::LoadLevel(cGlobalInfos::_g_strLoginSceneName);
}

void AssetBundleManager::OnDestroy() { platform::SceneManager::sceneLoaded().Remove(sceneLoadedToken_); }

bool AssetBundleManager::RegisterBundle(const std::string& id, const std::string& url, int version) {
  return bundleLoadInfoList.emplace(id, BundleInfo{url, version}).second;
}

platform::Coroutine AssetBundleManager::CheckBundleLoaded(const std::string& id) {
  AssetBundleManager* self = Instance();
  if (!self) return platform::Coroutine{};
  return self->StartCoroutine(self->CheckBundleRoutine(id));
}

platform::Routine AssetBundleManager::CheckBundleRoutine(std::string id) {
  if (loadedBundleList.count(id)) co_return;
  auto info = bundleLoadInfoList.find(id);
  if (info == bundleLoadInfoList.end()) co_return;
  auto fetch = BundleCache::Fetch(info->second.url, info->second.version);
  co_await *fetch;
  if (fetch->bundle) loadedBundleList[id] = fetch->bundle;
}

void AssetBundleManager::UnloadAsset() {
  for (auto& [id, bundle] : loadedBundleList)
    if (bundle) bundle->Unload();
  loadedBundleList.clear();
}

void AssetBundleManager::ResetForTests() {
  bundleLoadInfoList.clear();
  loadedBundleList.clear();
  loginBGM.reset();
  WebHeaderResult::loadedURL.clear();
  WebHeaderResult::ST_Lock = true;
  MonoSingleton<AssetBundleManager>::ResetForTests();
}

// ---- WebHeaderResult --------------------------------------------------------

std::string WebHeaderResult::VersionPageUrl(const std::string& gcode) {
  using platform::Http;
  return cWWWManager::Get_Url(WEBURL::REQ_ASSETMAIN) + "?partnerid=" + Http::Escape(cGlobalInfos::_g_strPartnerID) +
         "&ccode=" + Http::Escape(cGlobalInfos::_g_strClientCode) +
         "&cversion=" + Http::Escape(cGlobalInfos::_g_strVersion) +
         "&platform=" + Http::Escape(cGlobalInfos::GetPlatformString()) + "&gcode=" + Http::Escape(gcode) +
         "&deviceid=" + Http::Escape(platform::Device::deviceUniqueIdentifier());
}

std::optional<std::vector<std::string>> WebHeaderResult::ProcessVersionInfo_json(const std::string& strInfo) {
  auto parsed = platform::ParseJson(strInfo);
  if (!parsed || !parsed.value->is_object()) return std::nullopt;
  std::vector<std::string> out;
  for (std::size_t i = 0;; ++i) {
    auto v = platform::JsonMemberText(*parsed.value, "jsonrtn" + std::to_string(i));
    if (!v) break;
    out.push_back(*v);
  }
  return out;
}

std::optional<int> WebHeaderResult::HeadSize(const platform::HttpRequest& head) {
  if (!head.succeeded()) return std::nullopt;
  auto length = head.header("Content-Length");
  if (!length) return std::nullopt;
  auto size = ParseInt(*length);
  if (!size || *size < 0) return std::nullopt;
  return size;
}

void WebHeaderResult::TakeLoginMusic(const AssetBundlePtr& bundle, const std::string& id) {
  if (id == "common" && !AssetBundleManager::loginBGM && bundle)
    AssetBundleManager::loginBGM = bundle->LoadAsset("LoginBGM");
}

platform::Routine WebHeaderResult::LoadDataHeader(std::shared_ptr<WebHeaderResult> self, std::string id,
                                                  std::string url, std::function<void()> error) {
  if (!self->headerLoadSuccess) co_return;
  platform::HttpRequest req = CustomWWW::Load(url);
  co_await req;
  if (!req.succeeded()) {
    if (error) error();
    co_return;
  }
  auto values = ProcessVersionInfo_json(req.text());
  if (!values || values->empty()) co_return;
  if ((*values)[0] != "0") {
    self->headerLoadSuccess = false;
    co_return;
  }
  self->headerLoadSuccess = true;
  if (values->size() < 3) co_return;
  const std::string bundleUrl = (*values)[1];
  auto version = ParseInt((*values)[2]);
  if (!version) co_return;

  if (BundleCache::IsVersionCached(bundleUrl, *version)) {
    if (loadedURL.count(Key(bundleUrl, *version))) co_return;
    auto fetch = BundleCache::Fetch(bundleUrl, *version);
    co_await *fetch;
    loadedURL.insert(Key(bundleUrl, *version));
    TakeLoginMusic(fetch->bundle, id);
    co_return;
  }
  // A new "common" drops every cached bundle, game bundles included.
  if (id == "common") BundleCache::ClearCache();
  ++self->loadCount;
  self->m_pathList.push_back(bundleUrl);
  self->m_versionList.push_back(*version);
  self->m_idList.push_back(id);
  platform::HttpRequest head = platform::Http::Head(BundleCache::SecureUrl(bundleUrl));
  co_await head;
  auto size = HeadSize(head);
  if (!size || *size > std::numeric_limits<int>::max() - self->m_sizeSum) {
    // Counted as no bytes, so the size list stays aligned with the queued
    // bundles and the sum never overflows.
    self->m_sizeList.push_back(0);
    co_return;
  }
  self->m_sizeSum += *size;
  self->m_sizeList.push_back(*size);
}

platform::Routine WebHeaderResult::LoadGameDataHeader(std::shared_ptr<WebHeaderResult> self, std::string id,
                                                      std::string url, int version) {
  if (!self->headerLoadSuccess) co_return;
  AssetBundleManager::RegisterBundle(id, url, version);
  if (BundleCache::IsVersionCached(url, version)) {
    auto fetch = BundleCache::Fetch(url, version);
    co_await *fetch;
    if (fetch->bundle) AssetBundleManager::loadedBundleList[id] = fetch->bundle;
    co_return;
  }
  ++self->loadCount;
  self->m_pathList.push_back(url);
  self->m_versionList.push_back(version);
  self->m_idList.push_back(id);
  platform::HttpRequest head = platform::Http::Head(BundleCache::SecureUrl(url));
  co_await head;
  if (WebHooks::SetGameButtonsDownloading) WebHooks::SetGameButtonsDownloading(true);
  auto size = HeadSize(head);
  if (!size || *size > std::numeric_limits<int>::max() - self->m_sizeSum) {
    // Counted as no bytes, so the size list stays aligned with the queued
    // bundles and the sum never overflows.
    self->m_sizeList.push_back(0);
    co_return;
  }
  self->m_sizeSum += *size;
  self->m_sizeList.push_back(*size);
}

platform::Routine WebHeaderResult::LoadAllData(std::shared_ptr<WebHeaderResult> self, bool unloadAfterSceneLoad) {
  ST_Lock = true;
  const std::size_t count = std::min({self->m_pathList.size(), self->m_versionList.size(), self->m_sizeList.size()});
  for (std::size_t i = static_cast<std::size_t>(self->m_currentLoadingIdx); i < count; ++i) {
    self->m_currentLoadingIdx = static_cast<int>(i);
    const std::string& url = self->m_pathList[i];
    const int version = self->m_versionList[i];
    if (loadedURL.count(Key(url, version))) {
      // Loaded already in this run: counted as done, the pass goes on.
      self->m_loadedSize += self->m_sizeList[i];
      continue;
    }
    self->m_currentLoading = BundleCache::Fetch(url, version);
    co_await *self->m_currentLoading;
    AssetBundlePtr bundle = self->m_currentLoading->bundle;
    loadedURL.insert(Key(url, version));
    TakeLoginMusic(bundle, self->m_idList[i]);
    if (unloadAfterSceneLoad && bundle) AssetBundleManager::loadedBundleList[self->m_idList[i]] = bundle;
    self->m_loadedSize += self->m_sizeList[i];
  }
  if (!self->m_currentLoading) {
    // Nothing needed a download: the job is complete.
    auto done = std::make_shared<BundleFetch>();
    done->done = true;
    self->m_currentLoading = done;
  }
  self->passDone_ = true;
  ST_Lock = false;
}

float WebHeaderResult::Progress() const {
  if (!m_currentLoading) throw std::logic_error("로딩중이 아닙니다.");
  if (m_sizeSum <= 0) return 1.0f;
  const std::size_t idx = static_cast<std::size_t>(m_currentLoadingIdx);
  const int current = idx < m_sizeList.size() ? m_sizeList[idx] : 0;
  // Once the pass ended every size is counted in m_loadedSize.
  if (passDone_) return static_cast<float>(m_loadedSize) / static_cast<float>(m_sizeSum);
  return (m_currentLoading->progress() * static_cast<float>(current) + static_cast<float>(m_loadedSize)) /
         static_cast<float>(m_sizeSum);
}
