#pragma once
// Pictures from the web: LocalImageCache keeps banner pictures on disk
// between runs (an index of URL -> picture number, wiped when the month
// changes); TavriImageCache keeps player and room photos in memory for the
// current scene, downloading at most five at a time from a queue.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/services/Png.h"

using TexturePtr = std::shared_ptr<platform::Texture>;
using TextureCallback = std::function<void(const TexturePtr&)>;

class LocalImageCache : public MonoSingleton<LocalImageCache> {
 public:
  std::string localPath = "/imageCache/";
  std::string localImageSavePath = "/imageCache/images/";
  std::string localTableFileName = "table.txt";
  std::map<std::string, int> m_localImageData;

  std::string ImagePath() const;
  std::string TablePath() const;

  void Start() override { LoadTableData(); }

  // Always calls back once the picture is known: with the texture, or with
  // null when it could not be downloaded or decoded.
  void LoadTexture(const std::string& path, TextureCallback onComplete);
  platform::Routine LoadWebTexture(std::string path, TextureCallback onComplete);
  void LoadTableData();
  void ClearAllData();
  void CreateNewTableFile();

  // The month (1 to 12) of the platform's wall clock.
  static int Month();

 private:
  int NextNumber() const;
};

enum class EPhotoType : int { Profile = 0, Room = 1, Zoom = 2 };

struct UGUIOrder {
  std::string path;
  int errorCount = 0;
  std::vector<TextureCallback> onComplete;
  std::vector<std::function<void()>> onFail;
  void Complete(const TexturePtr& t) const;
  void Fail() const;
};

class TavriImageCache : public MonoSingleton<TavriImageCache> {
 public:
  std::map<std::string, TexturePtr> m_stored;
  std::deque<std::shared_ptr<UGUIOrder>> m_orderQueue;
  int maxProccessingCount = 5;
  int currenProccessingCount = 0;
  static constexpr int st_errorTryMax = 1;
  bool isPlay = true;

  void Awake() override;
  void OnDestroy() override;

  void LoadTexture(const std::string& photoPath, EPhotoType type, TextureCallback onComplete,
                   std::function<void()> onFail, bool forceLoad, bool bWait);
  void LoadRoomTexture(const std::string& photo, const std::string& nick, TextureCallback onComplete);
  std::shared_ptr<UGUIOrder> LoadTexture(const std::string& path, TextureCallback onComplete,
                                         std::function<void()> onFail);
  void ProcessCachedImage(const std::shared_ptr<UGUIOrder>& order);
  void Clear();
  void ClearQueue();
  void ClearUGUIQueue() { m_orderQueue.clear(); }

 private:
  platform::Routine RunOrder();
  void StartRunner();
  std::vector<platform::Coroutine> runners_;
  int sceneLoadedToken_ = 0;
};

// Two fixed texture tables made once per process at login; nothing reads them.
struct cPictureManager {
  struct stCacheTex {
    std::string name;
    TexturePtr tex;
    float accessTime = 0;
  };
  static constexpr int MAX_TEX = 100;
  static inline std::vector<stCacheTex> texList;
  static inline std::vector<stCacheTex> texListSmall;
  static inline bool bInitialize = false;
  static void TexListReset();
  static void ResetForTests() {
    texList.clear();
    texListSmall.clear();
    bInitialize = false;
  }
};
