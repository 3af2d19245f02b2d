#pragma once
// Screen setup: frame rate, screen sleep, the render resolution (a fixed
// 720-pixel height on phones, a 1280 × 720 window on the PC build), the PC
// build's full-screen setting, the client's platform code, and the older
// Capsa Darez client's resolution and letterbox. Beside it, small components
// that fit single objects to the screen.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

class cScreenMgr : public platform::Behaviour {
 public:
  static inline platform::Ref<cScreenMgr> self;
  static inline int nUserScreenSetX = 1280;
  static inline int nUserScreenSetY = 720;

  platform::Template m_objBackScissor;
  int rwidth = 0, rheight = 0, gcd = 0, war = 0, har = 0;
  int max = 0, min = 0, temp = 0, hgt = 0;
  float nativeWidth = 0, nativeHeight = 0;
  float setWidth = 0, setHight = 0;
  float screenPadRatioCut = 1.6f;
  bool currentFullscreen = false;
  float startWidth = 0, startHeight = 0;
  std::vector<std::string> fixedScreenExceptionSceneName;

  cScreenMgr();
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void SetResulution(int height);
  float GetRatio() const;
  void CalScreenRate();
  bool IsPad() const { return war == 4 && har == 3; }
  int GetNowWar() const { return war; }
  int GetNowHar() const { return har; }
  void SetScreenFixed(int nFixed);
  void ScreenSetting();
  void OnResultWebPlatform(const std::string& strCode);
  void CallAwakeForDarez1();
  void UpdateResolutionForDarez1();
  void UpdateResolution();

  // The bar cameras made by the last letterbox.
  const std::vector<platform::Ref<platform::Camera>>& scissors() const { return scissors_; }

 private:
  void Letterbox(bool choose169);
  int loadedToken_ = 0;
  bool duplicate_ = false;
  std::vector<platform::Ref<platform::Camera>> scissors_;
};

// Keeps a UI rect's height and gives it the screen's aspect.
class RectScreenScaler : public platform::Behaviour {
 public:
  bool updateInUpdate = false;
  void Awake() override;
  void Update() override;
  void Fit();
  void LogCurrentWorldZ() {}

 private:
  platform::RectTransform* rect_ = nullptr;
};

class BGScreenAdjust : public platform::Behaviour {
 public:
  platform::SpriteRenderer* bg = nullptr;
  platform::RectTransform* canvasRect = nullptr;
  float scale = 1;
  float m_currentValue = 0;
  void Update() override;
};

class WorldAnchor : public platform::Behaviour {
 public:
  enum class EAnchor {
    center = 0,
    centerTop = 1,
    centerBottom = 2,
    leftMiddle = 10,
    leftTop = 11,
    leftBottom = 12,
    rightMiddle = 20,
    rightTop = 21,
    rightBottom = 22,
  };
  EAnchor anchor = EAnchor::center;
  bool isUpdate = false;
  platform::Vector3 offset;

  platform::Vector3 AnchorPos() const;
  void Start() override;
  void Update() override;
  void UpdateOffset();
};

class ResizeGamePocus : public platform::Behaviour {
 public:
  void OnApplicationFocus(bool focused) override;
};

class RootHierarchyCapacity : public platform::Behaviour {
 public:
  platform::GameObject* root = nullptr;
  int capacityStartLimit = 1024;
  void Awake() override;
};
