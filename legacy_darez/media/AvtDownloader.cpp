/*
 * Puts avatar pictures on widgets, from a shared memory cache when the name is there, otherwise
 * from the photo cache through a pool of reusable request records. reqAvatar fills a record as
 * active or waiting; Update steps through the active ones at intervals, and StartFetch's callbacks
 * store the picture, apply it and mark the record completed. Release, on a later pass, frees the
 * record and promotes a waiting one. actionMode carries this state: 0 free, 1 active, -1 waiting.
 * The memory cache has its own static lock, while the pool is guarded by lock_.
 */
#include "legacy_darez/media/AvtDownloader.h"

#include "comm/web/ImageCaches.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "shell/scene/cSceneManager.h"
#include "wire/lobby/ProfileMessages.h"

using platform::GameObject;
using platform::WidgetTexture;

// ---- AnyTexCache ----

std::recursive_mutex& AnyTexCache::Lock() {
  // A function-local static exists before its first use, whatever the order of static
  // initialisation. It must be recursive, as TexListAdd calls other methods that lock it again.
  static std::recursive_mutex lock;
  return lock;
}

float AnyTexCache::Now() { return static_cast<float>(platform::Time::realtimeSinceStartup()); }

void AnyTexCache::TexListReset() {
  std::lock_guard guard(Lock());
  if (bInitialize) return;
  texList.assign(MAX_TEX, stCacheTex{});
  bInitialize = true;
}

int AnyTexCache::TexListGetIndex(const std::string& name) {
  std::lock_guard guard(Lock());
  if (!bInitialize) {
    TexListReset();
    return -1;
  }
  if (name.empty()) return -1;
  for (int i = 0; i < static_cast<int>(texList.size()); ++i) {
    if (texList[i].name != name) continue;
    // A hit counts as use: lookups refresh the time that GabegeDeleteFirst and GabegeDelete go by.
    texList[i].accessTime = Now();
    return i;
  }
  return -1;
}

int AnyTexCache::TexListGetEmptyIndex() {
  std::lock_guard guard(Lock());
  TexListReset();
  for (int i = 0; i < static_cast<int>(texList.size()); ++i)
    if (!texList[i].tex) return i;
  return -1;
}

bool AnyTexCache::TexListAdd(const std::string& name, AvatarTexture tex) {
  std::lock_guard guard(Lock());
  TexListReset();
  if (name.empty()) return false;
  // Reusing the slot of a known name keeps one entry per name. For a new name with no free slot,
  // the longest unused picture is evicted and the search repeated.
  int i = TexListGetIndex(name);
  if (i < 0) i = TexListGetEmptyIndex();
  if (i < 0) {
    GabegeDeleteFirst();
    i = TexListGetEmptyIndex();
  }
  if (i < 0) return false;
  texList[i] = stCacheTex{name, std::move(tex), Now()};
  return true;
}

AvatarTexture AnyTexCache::TexListFind(const std::string& name) {
  std::lock_guard guard(Lock());
  const int i = TexListGetIndex(name);
  return i < 0 ? nullptr : texList[i].tex;
}

void AnyTexCache::TexListDelete(const std::string& fname, bool bPhoto) {
  std::lock_guard guard(Lock());
  if (!bInitialize) return;
  // With bPhoto the name is the key as given; otherwise the extension is added, so abc removes the
  // entry abc.png.
  const int i = TexListGetIndex(bPhoto ? fname : fname + ".png");
  if (i >= 0) texList[i] = stCacheTex{};
}

// Evicts by least recent use: with access times 5, 2 and 9 the second slot is cleared. An empty
// cache stays as it is.
void AnyTexCache::GabegeDeleteFirst() {
  std::lock_guard guard(Lock());
  int oldest = -1;
  for (int i = 0; i < static_cast<int>(texList.size()); ++i) {
    if (!texList[i].tex) continue;
    if (oldest < 0 || texList[i].accessTime < texList[oldest].accessTime) oldest = i;
  }
  if (oldest >= 0) texList[oldest] = stCacheTex{};
}

void AnyTexCache::GabegeDelete(float limitDelay) {
  std::lock_guard guard(Lock());
  const float now = Now();
  // Strictly older than the limit: at time 100 with a limit of 60, a picture last used at 39 goes
  // and one used at 40 stays.
  for (auto& e : texList)
    if (e.tex && now - e.accessTime > limitDelay) e = stCacheTex{};
}

void AnyTexCache::ShowCacheTexList() {
  std::lock_guard guard(Lock());
  for ([[maybe_unused]] const auto& e : texList) {
  }
}

void AnyTexCache::ResetForTests() {
  std::lock_guard guard(Lock());
  texList.clear();
  bInitialize = false;
}

// ---- AvtDownloader ----

void AvtDownloader::Awake() {
  Instance = this;
  actionCount = 0;
  keepCount = 0;
  reqKeep.clear();
  for (int i = 0; i < recycleInit; ++i) reqKeep.push_back(std::make_shared<stAvatarReq>());
}

void AvtDownloader::Start() {
  AnyTexCache::TexListReset();
  b3GPhotoDownload = Config::getInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM) == 1;
}

void AvtDownloader::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void AvtDownloader::ResetForTests() {
  Instance.reset();
  ACCESS_MODE = 2;
  b3GPhotoDownload = true;
  AnyTexCache::ResetForTests();
}

AvatarTexture AvtDownloader::DefaultPicture(int sex) {
  // The resource pictures, made once: a grey square named after the resource.
  static const AvatarTexture man = [] {
    auto t = std::make_shared<platform::Texture>(64, 64);
    for (std::size_t i = 0; i < t->pixels.size(); i += 4) {
      t->pixels[i] = 96, t->pixels[i + 1] = 128, t->pixels[i + 2] = 176, t->pixels[i + 3] = 255;
    }
    t->name = kManPicture;
    return t;
  }();
  static const AvatarTexture woman = [] {
    auto t = std::make_shared<platform::Texture>(64, 64);
    for (std::size_t i = 0; i < t->pixels.size(); i += 4) {
      t->pixels[i] = 200, t->pixels[i + 1] = 120, t->pixels[i + 2] = 150, t->pixels[i + 3] = 255;
    }
    t->name = kWomanPicture;
    return t;
  }();
  // Zero picks the man, any other value the woman. Callers share these two textures, so changing
  // the pixels of one would affect every widget showing it.
  return sex != 0 ? woman : man;
}

void AvtDownloader::ApplyPicture(WidgetTexture* tex, const AvatarTexture& picture, float width, float height,
                                 bool bEnabled, const platform::Rect& uv) {
  if (!tex) return;
  tex->material = std::make_shared<platform::Material>(kShader);
  tex->mainTexture = picture;
  if (bEnabled) tex->SetEnabled(true);
  tex->uvRect = uv;
  tex->SetDimensions(width, height);
}

void AvtDownloader::SetBasePhoto(WidgetTexture* tex, float width, float height, int sex, bool bEnabled) {
  ApplyPicture(tex, DefaultPicture(sex), width, height, bEnabled, platform::Rect(0, 0, 1, 1));
}

// The parent wins over uTex: a texture widget found under it is used, and one is created as first
// sibling if there is none. uTex is returned only without a parent, and may be null.
WidgetTexture* AvtDownloader::Target(GameObject* parent, WidgetTexture* uTex) {
  if (!parent) return uTex;
  if (auto* found = parent->GetComponentInChildren<WidgetTexture>(true)) return found;
  GameObject* go = GameObject::Create("Photo", parent->transform());
  go->transform()->SetAsFirstSibling();
  return go->AddComponent<WidgetTexture>();
}

bool AvtDownloader::MayFetchOverMobileData(const std::string& name) {
  if (b3GPhotoDownload) return true;
  if (const auto& me = cGlobalInfos::_g_pacMainMyInfo; me && name == me->szID + ".png") return true;
  const std::string fixed = ClientConfig::String("legacy.defaultPictureName").value_or("");
  // An unset or empty setting must not match an empty picture name.
  return !fixed.empty() && name == fixed;
}

void AvtDownloader::reqAvatar(bool isMain, bool isPhoto, bool isRefresh, const std::string& name, GameObject* parent,
                              WidgetTexture* uTex, float width, float height, bool bReady, bool bDirect,
                              int man_woman, bool bEnabled) {
  const bool wifi =
      platform::Device::internetReachability() == platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  // Off Wi-Fi and without permission the request ends here with the default picture: no record is
  // taken and the memory cache is not consulted.
  if (!wifi && !MayFetchOverMobileData(name)) {
    SetBasePhoto(uTex, width, height, man_woman, bEnabled);
    return;
  }
  reqAvatar(isMain, isPhoto, isRefresh, name, parent, uTex, width, height, bReady, bDirect, man_woman, bEnabled,
            nullptr, "");
}

void AvtDownloader::reqAvatar(bool isMain, bool isPhoto, bool isRefresh, const std::string& name, GameObject* parent,
                              WidgetTexture* uTex, float width, float height, bool bReady, bool bDirect,
                              int man_woman, bool bEnabled, GameObject* eTarget, const std::string& eName) {
  if (!isPhoto) {
    if (WidgetTexture* target = Target(parent, uTex)) SetBasePhoto(target, width, height, man_woman, bEnabled);
    return;
  }
  // The lock must be re-entrant: GetEmptyReq takes it again, and a receiver notified during
  // Update's pass may call reqAvatar while that pass holds it.
  std::lock_guard guard(lock_);
  stAvatarReq* req = GetEmptyReq();
  if (!req) {
    reqKeep.push_back(std::make_shared<stAvatarReq>());
    req = reqKeep.back().get();
  }
  *req = stAvatarReq{};
  // Records are reused, so each use gets a fresh serial, by which a late callback tells whether
  // the record is still its own.
  req->serial = ++nextSerial_;
  req->ACCESS_MODE = ACCESS_MODE;
  req->isMain = isMain;
  req->isPhoto = true;
  req->isRefresh = isRefresh;
  req->name = name;
  req->objParent = parent;
  req->uTex = uTex;
  req->width = width;
  req->height = height;
  req->bReady = bReady;
  req->bEnabled = bEnabled;
  req->bDirectUrl = bDirect;
  req->MAN_WOMAN = man_woman;
  req->eventTarget = eTarget;
  req->eventFunc = eName;
  // A memory hit finishes the request before either count is raised, so the record can simply be
  // cleared. A refresh skips the lookup, and its fetched picture replaces the entry of that name.
  if (!isRefresh && CheckMemoryCacheAndProcess(*req)) {
    *req = stAvatarReq{};
    return;
  }
  if (!bDirect) SetBasePhoto(uTex, width, height, man_woman, bEnabled);
  // actionCount counts running records, keepCount running and waiting ones together. A request
  // over the limit waits at -1 until Release promotes it.
  if (actionCount < kMaxActive) {
    req->actionMode = 1;
    ++actionCount;
  } else {
    req->actionMode = -1;
  }
  ++keepCount;
}

bool AvtDownloader::CheckMemoryCacheAndProcess(stAvatarReq& req) {
  AvatarTexture picture = AnyTexCache::TexListFind(req.name);
  if (!picture) return false;
  WidgetTexture* target = Target(req.objParent.get(), req.uTex.get());
  // Samples from 0.01 to 0.99 on both axes, trimming one percent off each edge.
  ApplyPicture(target, picture, req.width, req.height, req.bEnabled, platform::Rect(0.01f, 0.01f, 0.98f, 0.98f));
  if (GameObject* receiver = req.eventTarget.get(); receiver && !req.eventFunc.empty())
    receiver->SendMessage(req.eventFunc, stDownloadedEventArg{req.name, picture},
                          platform::SendMessageOptions::DontRequireReceiver);
  return true;
}

stAvatarReq* AvtDownloader::GetEmptyReq() {
  std::lock_guard guard(lock_);
  for (auto& r : reqKeep)
    if (r->actionMode == 0) return r.get();
  return nullptr;
}

bool AvtDownloader::isThereAction() const {
  std::lock_guard guard(lock_);
  for (const auto& r : reqKeep)
    if (r->actionMode == 1) return true;
  return false;
}

bool AvtDownloader::isProcessingUITexture(const WidgetTexture* tex) const {
  std::lock_guard guard(lock_);
  for (const auto& r : reqKeep)
    if (r->actionMode != 0 && r->uTex.get() == tex) return true;
  return false;
}

// Waiting requests match too, and only the first match is marked. The record is not freed here,
// since it must go through Release to keep the counts right.
bool AvtDownloader::SetBreakUITexture(const WidgetTexture* tex) {
  std::lock_guard guard(lock_);
  for (auto& r : reqKeep) {
    if (r->actionMode == 0 || r->uTex.get() != tex) continue;
    r->bBreakProcess = true;
    return true;
  }
  return false;
}

// Redirects the record, so a fetch already under way lands on destTex when it completes, provided
// the request has no parent object, which would take precedence.
bool AvtDownloader::ChangeUITexture(const WidgetTexture* srcTex, WidgetTexture* destTex) {
  std::lock_guard guard(lock_);
  for (auto& r : reqKeep) {
    if (r->actionMode == 0 || r->uTex.get() != srcTex) continue;
    r->uTex = destTex;
    return true;
  }
  return false;
}

void AvtDownloader::Set_3GPhotoDownload(bool bPermit) {
  b3GPhotoDownload = bPermit;
  Config::setInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM, bPermit ? 1 : 0);
  const platform::Scene* scene = platform::SceneManager::GetActiveScene();
  if (scene && scene->name() == "SCLogin") cSceneManager::LoadLevel(gPTBuffer::SetCurrentSceneName("SCMainHome"));
}

void AvtDownloader::Reset() {
  std::lock_guard guard(lock_);
  // Cleared records are free, so callbacks of fetches still under way fail their ownership check
  // and are ignored.
  for (auto& r : reqKeep) *r = stAvatarReq{};
  actionCount = 0;
  keepCount = 0;
}

std::string AvtDownloader::GetFileNameForFileCache(const std::string& name) {
  // Only a dot right before the last three characters counts as an extension: a.png stays, abc
  // becomes abc.png, and a.jpeg becomes a.jpeg.png.
  if (name.size() >= 4 && name[name.size() - 4] == '.') return name;
  return name + ".png";
}

void AvtDownloader::Release(stAvatarReq& req) {
  req = stAvatarReq{};
  if (keepCount > 0) --keepCount;
  if (actionCount > 0) --actionCount;
  // The freed place goes to the first waiting record in pool order, which need not be the one
  // requested first.
  for (auto& r : reqKeep) {
    if (r->actionMode != -1) continue;
    r->actionMode = 1;
    ++actionCount;
    break;
  }
}

void AvtDownloader::Update() {
  if (keepCount <= 0) return;
  frameTick += platform::Time::deltaTime();
  if (frameTick < kPassSeconds) return;
  frameTick = 0;
  std::lock_guard guard(lock_);
  // By index: a fetch answered at once from the photo cache completes its
  // record inside this walk, and the pool may grow while it runs.
  for (std::size_t i = 0; i < reqKeep.size(); ++i) {
    std::shared_ptr<stAvatarReq> req = reqKeep[i];
    if (req->actionMode <= 0) continue;
    // Each record takes one step per pass. One that completes during this pass is released on a
    // later one, even when the answer came at once. A cancelled record is first marked completed,
    // then released the same way.
    if (req->isCompleted) {
      Release(*req);
    } else if (req->bBreakProcess) {
      req->isCompleted = true;
    } else if (req->delayCheck > 0) {
      req->delayCheck -= kPassSeconds;
    } else if (!req->isDownloading) {
      req->isDownloading = true;
      StartFetch(req);
    }
  }
}

void AvtDownloader::StartFetch(const std::shared_ptr<stAvatarReq>& req) {
  const std::uint64_t serial = req->serial;
  const std::string name = req->name;
  // The callbacks may run after this downloader is destroyed, so they hold a reference they can
  // test, not a bare this.
  platform::Ref<AvtDownloader> self(this);
  // The serial rejects a record since given to another request; actionMode rejects one that is
  // free.
  auto ours = [req, serial] { return req->serial == serial && req->actionMode != 0; };
  auto onDone = [self, req, ours, name](const TexturePtr& tex) {
    if (!ours()) return;
    if (tex) {
      AnyTexCache::TexListAdd(name, tex);
      // A cancelled request keeps the default picture; the cache keeps the photo.
      if (!req->bBreakProcess && self) self->CheckMemoryCacheAndProcess(*req);
    }
    // Reached without a texture too, so the record still gives up its place; the widget then keeps
    // what it shows.
    req->isCompleted = true;
  };
  auto onFail = [req, ours] {
    if (!ours()) return;
    req->errorCode = 1;
    req->isCompleted = true;
  };
  TavriImageCache* cache = TavriImageCache::Instance();
  if (!cache || name.empty()) {
    onFail();
    return;
  }
  try {
    if (req->bDirectUrl) {
      cache->LoadTexture(name, onDone, onFail);
    } else {
      // The own picture and the fixed default picture come over mobile data
      // whatever the setting; the photo cache applies the setting to the rest.
      const bool force = MayFetchOverMobileData(name) && !b3GPhotoDownload;
      cache->LoadTexture(name, EPhotoType::Profile, onDone, onFail, force, false);
    }
  } catch (const std::exception& e) {
    // An exception must end as a failure, or isDownloading would stay set with nothing to complete
    // the record, and its place would stay taken.
    platform::Log::Warning(std::string("avatar fetch not started: ") + e.what());
    onFail();
  }
}

// ---- shortcuts ----

void AvtDownloader::ReqMyPhoto(const std::string& name, WidgetTexture* uTex, int sex) {
  // An empty name turns isPhoto off, so the widget gets the default picture and no request is
  // queued. The shortcuts below do the same.
  reqAvatar(true, !name.empty(), false, name, nullptr, uTex, 90, 90, false, false, sex, true);
}
void AvtDownloader::ReqMyPhoto(const std::string& name, GameObject* parent, int sex) {
  reqAvatar(true, !name.empty(), false, name, parent, nullptr, 90, 90, false, false, sex, true);
}
void AvtDownloader::ReqMyPicture(const std::string& name, WidgetTexture* uTex, int sex) {
  reqAvatar(true, !name.empty(), false, name, nullptr, uTex, 90, 90, true, false, sex, true);
}
void AvtDownloader::ReqMyPicture(const std::string& name, GameObject* parent, int sex) {
  reqAvatar(true, !name.empty(), false, name, parent, nullptr, 90, 90, true, false, sex, true);
}
void AvtDownloader::ReqMyPicture(const std::string& name, WidgetTexture* uTex, int sex, bool isRefresh) {
  reqAvatar(true, !name.empty(), isRefresh, name, nullptr, uTex, 90, 90, true, false, sex, true);
}
void AvtDownloader::ReqUserPicture75(const std::string& name, WidgetTexture* uTex, int sex) {
  reqAvatar(false, !name.empty(), false, name, nullptr, uTex, 75, 75, false, false, sex, true);
}
void AvtDownloader::ReqUserPicture90(const std::string& name, WidgetTexture* uTex, int sex) {
  reqAvatar(false, !name.empty(), false, name, nullptr, uTex, 90, 90, false, false, sex, true);
}
void AvtDownloader::ReqUserPicture90(const std::string& name, GameObject* parent, int sex) {
  reqAvatar(false, !name.empty(), false, name, parent, nullptr, 90, 90, false, false, sex, true);
}
void AvtDownloader::ReqAppIcon(const std::string& url, WidgetTexture* uTex) {
  // The direct flag loads the address as given and skips the interim default picture, so once the
  // fetch is allowed the widget keeps its content until the icon arrives. An empty address shows
  // the default for sex 0.
  reqAvatar(false, !url.empty(), false, url, nullptr, uTex, 85, 85, false, true, 0, true);
}
