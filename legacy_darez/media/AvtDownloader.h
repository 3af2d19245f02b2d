#pragma once
// Player pictures of the legacy panels. AvtDownloader takes picture requests
// for texture widgets: it shows the default man or woman picture at once,
// applies a picture already held in the in-memory cache AnyTexCache, and
// keeps the other requests in a pool of records, at most 10 active. An active
// request is fetched through the client's photo cache; the picture (on
// success) goes into AnyTexCache and onto the widget, and the record is
// released in the next queue pass whether the fetch succeeded or failed.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/services/Png.h"
#include "platform/ui/Widgets.h"

using AvatarTexture = std::shared_ptr<platform::Texture>;

// The process-wide picture cache: 100 named pictures, least recently used
// evicted first. Every walk or change holds the table's (re-entrant) lock.
class AnyTexCache {
 public:
  static constexpr int MAX_TEX = 100;
  struct stCacheTex {
    std::string name;
    AvatarTexture tex;
    float accessTime = 0;
  };
  static inline std::vector<stCacheTex> texList;
  static inline bool bInitialize = false;

  static void TexListReset();
  // The index of name, touching its access time; -1 for an empty or absent name.
  static int TexListGetIndex(const std::string& name);
  static int TexListGetEmptyIndex();
  // Stores under name: its own entry, else the first free one, else the one
  // used longest ago. False for an empty name, which would read as a free entry.
  static bool TexListAdd(const std::string& name, AvatarTexture tex);
  static AvatarTexture TexListFind(const std::string& name);
  static void TexListDelete(const std::string& fname, bool bPhoto = true);
  static void GabegeDeleteFirst();
  static void GabegeDelete(float limitDelay);
  static void ShowCacheTexList();
  static void ResetForTests();

 private:
  static std::recursive_mutex& Lock();
  static float Now();
};

struct stDownloadedEventArg {
  std::string name;
  AvatarTexture tex;
};

struct stAvatarReq {
  int actionMode = 0;  // 0 free, 1 active, -1 waiting for an active slot
  int ACCESS_MODE = 0;
  bool isMain = false;
  bool isPhoto = false;
  bool isRefresh = false;
  float delayCheck = -1;
  bool isDownloading = false;
  std::string name;
  platform::Ref<platform::GameObject> objParent;
  platform::Ref<platform::WidgetTexture> uTex;
  float width = 0, height = 0;
  bool bReady = false;
  bool bEnabled = false;
  bool bDirectUrl = false;
  int MAN_WOMAN = 0;
  bool isCompleted = false;
  int errorCode = 0;
  int retryCount = 0;
  platform::Ref<platform::GameObject> eventTarget;
  std::string eventFunc;
  bool bBreakProcess = false;
  // Raised each time the record is taken, so a fetch that answers after the
  // record was released and taken again finds it is no longer its own.
  std::uint64_t serial = 0;
};

class AvtDownloader : public platform::Behaviour {
 public:
  static constexpr int recycleInit = 100;
  static constexpr int kMaxActive = 10;
  static constexpr float kPassSeconds = 0.1f;
  static constexpr const char* kManPicture = "K_MAN";
  static constexpr const char* kWomanPicture = "K_WOMAN";
  static constexpr const char* kShader = "Unlit/Transparent Colored";

  static inline platform::Ref<AvtDownloader> Instance;
  static inline int ACCESS_MODE = 2;
  static inline bool b3GPhotoDownload = true;

  int actionCount = 0;
  std::vector<std::shared_ptr<stAvatarReq>> reqKeep;
  int keepCount = 0;
  float frameTick = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void reqAvatar(bool isMain, bool isPhoto, bool isRefresh, const std::string& name, platform::GameObject* parent,
                 platform::WidgetTexture* uTex, float width, float height, bool bReady, bool bDirect, int man_woman,
                 bool bEnabled);
  void reqAvatar(bool isMain, bool isPhoto, bool isRefresh, const std::string& name, platform::GameObject* parent,
                 platform::WidgetTexture* uTex, float width, float height, bool bReady, bool bDirect, int man_woman,
                 bool bEnabled, platform::GameObject* eTarget, const std::string& eName);

  // Shortcuts with fixed sizes; all enable the widget.
  void ReqMyPhoto(const std::string& name, platform::WidgetTexture* uTex, int sex);
  void ReqMyPhoto(const std::string& name, platform::GameObject* parent, int sex);
  void ReqMyPicture(const std::string& name, platform::WidgetTexture* uTex, int sex);
  void ReqMyPicture(const std::string& name, platform::GameObject* parent, int sex);
  void ReqMyPicture(const std::string& name, platform::WidgetTexture* uTex, int sex, bool isRefresh);
  void ReqUserPicture75(const std::string& name, platform::WidgetTexture* uTex, int sex);
  void ReqUserPicture90(const std::string& name, platform::WidgetTexture* uTex, int sex);
  void ReqUserPicture90(const std::string& name, platform::GameObject* parent, int sex);
  void ReqAppIcon(const std::string& url, platform::WidgetTexture* uTex);

  // The default picture: "K_WOMAN" when sex is not 0, else "K_MAN".
  static void SetBasePhoto(platform::WidgetTexture* tex, float width, float height, int sex, bool bEnabled);
  static void JustSetManOrWoman(platform::WidgetTexture* tex, float width, float height, int sex, bool bEnabled) {
    SetBasePhoto(tex, width, height, sex, bEnabled);
  }
  static AvatarTexture DefaultPicture(int sex);

  bool CheckMemoryCacheAndProcess(stAvatarReq& req);
  stAvatarReq* GetEmptyReq();
  bool isThereAction() const;
  bool isProcessingUITexture(const platform::WidgetTexture* tex) const;
  bool SetBreakUITexture(const platform::WidgetTexture* tex);
  bool ChangeUITexture(const platform::WidgetTexture* srcTex, platform::WidgetTexture* destTex);
  void Set_3GPhotoDownload(bool bPermit);
  void Reset();
  static std::string GetFileNameForFileCache(const std::string& name);

  static void ResetForTests();

 private:
  static platform::WidgetTexture* Target(platform::GameObject* parent, platform::WidgetTexture* uTex);
  static void ApplyPicture(platform::WidgetTexture* tex, const AvatarTexture& picture, float width, float height,
                           bool bEnabled, const platform::Rect& uv);
  static bool MayFetchOverMobileData(const std::string& name);
  void StartFetch(const std::shared_ptr<stAvatarReq>& req);
  void Release(stAvatarReq& req);
  mutable std::recursive_mutex lock_;
  std::uint64_t nextSerial_ = 0;
};
