/*
 * Sets up the display on wake, keeps the saved full-screen setting in step with the real state,
 * and fits cameras and single objects to the screen. The first cScreenMgr to wake becomes the
 * shared `self` and outlives scene loads; later ones destroy themselves. Awake records the phone
 * start size before it changes the resolution, and CallAwakeForDarez1 later goes back to that
 * size. A scene-loaded subscription refreshes the aspect ratio that IsPad and the war/har getters
 * read. Letterbox works apart from this, shrinking camera viewports and filling the freed strips
 * with bar cameras.
 */
#include "shell/screen/cScreenMgr.h"

#include <cmath>

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Screen.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/cSceneManager.h"

using namespace platform;

namespace {
// Every mobile platform counts as a phone here, tablets included.
bool IsPhone() { return Application::isMobilePlatform(); }

// A size times a ratio of two screen sizes, in exact arithmetic before the cut.
float Scaled(double value, double numerator, double denominator) {
  // A zero denominator gives 0 rather than a division by zero. On a 2400 × 1080 screen,
  // Scaled(720, 2400, 1080) is 1600.
  return denominator == 0 ? 0.0f : static_cast<float>(value * numerator / denominator);
}
}  // namespace

// The names registered here are the strings other code uses to reach these methods; Awake and
// OnResultWebPlatform pass "ScreenSetting" to Invoke, so the spelling must match.
cScreenMgr::cScreenMgr() {
  RegisterMessage("ScreenSetting", [this] { ScreenSetting(); });
  RegisterMessage("OnResultWebPlatform", [this](const Value& v) { OnResultWebPlatform(v.value_or(std::string())); });
}

void cScreenMgr::Awake() {
  if (self && self.get() != this) {
    // The flag makes OnDestroy skip its cleanup, because a duplicate leaves before it subscribes
    // to scene loads and never owns `self`.
    duplicate_ = true;
    Destroy(gameObject());
    return;
  }
  self = this;
  DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
  Resolution native = Screen::currentResolution();
  nativeWidth = static_cast<float>(native.width);
  nativeHeight = static_cast<float>(native.height);
  Application::SetTargetFrameRate(60);
  if (IsPhone()) QualitySettings::SetVSyncCount(0);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  if (Application::isPCBuild()) {
    setWidth = 1280;
    setHight = 720;
    Screen::SetResolution(1280, 720, false);
  } else if (IsPhone()) {
    // Must run before SetResulution, which changes the resolution these values are taken from.
    startWidth = Scaled(720, Screen::width(), Screen::height());
    startHeight = 720;
    SetResulution(720);
  }
  if (!IsPhone()) Screen::SetFullScreen(Config::getInt(CONFIGIDX::FULL_SCREEN) == 1);
  Invoke("ScreenSetting", 0.3f);
  currentFullscreen = Screen::fullScreen();
  // The token is kept so that OnDestroy can remove the callback, which captures `this`.
  loadedToken_ = SceneManager::sceneLoaded().Add([this](Scene*, LoadSceneMode) { CalScreenRate(); });
}

void cScreenMgr::OnDestroy() {
  if (duplicate_) return;
  SceneManager::sceneLoaded().Remove(loadedToken_);
  if (self.get() == this) self.reset();
}

// Catches full-screen changes made outside this class by comparing with the last seen state. The
// setting is written only when it holds the exact opposite (0 against 1), so any other stored
// value stays as it is.
void cScreenMgr::Update() {
  bool fullScreen = Screen::fullScreen();
  if (fullScreen == currentFullscreen) return;
  int value = fullScreen ? 1 : 0;
  if (Config::getInt(CONFIGIDX::FULL_SCREEN) == 1 - value) Config::setInt(CONFIGIDX::FULL_SCREEN, value);
  currentFullscreen = fullScreen;
}

// Keeps the screen's aspect at the given height and cuts fractions: on 2436 × 1125, height 720
// gives 1559.04, set as 1559. Phones are always full screen; elsewhere the current mode is kept.
void cScreenMgr::SetResulution(int height) {
  setHight = static_cast<float>(height);
  setWidth = Scaled(height, Screen::width(), Screen::height());
  Screen::SetResolution(std::trunc(setWidth), std::trunc(setHight), IsPhone() ? true : Screen::fullScreen());
}

float cScreenMgr::GetRatio() const {
  return Screen::height() == 0 ? 0.0f : static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

void cScreenMgr::CalScreenRate() {
  rwidth = Screen::width();
  rheight = Screen::height();
  max = std::max(rwidth, rheight);
  min = std::min(rwidth, rheight);
  // Euclid's algorithm, ending with the divisor in max. For 1280 × 720 the remainders are 560,
  // 160, 80 and 0, so gcd is 80 and the ratio 16:9. The ratio is exact, so IsPad accepts 1024 ×
  // 768 but not a size that is only close to 4:3.
  while (min != 0) {
    temp = max % min;
    max = min;
    min = temp;
  }
  gcd = max;
  war = gcd == 0 ? 0 : rwidth / gcd;
  har = gcd == 0 ? 0 : rheight / gcd;
  hgt = rheight;
}

void cScreenMgr::SetScreenFixed(int nFixed) {
  Config::setInt(CONFIGIDX::FIXED_SCREEN, nFixed);
  CalScreenRate();
}

// Any platform other than Android and iOS is recorded as PC.
void cScreenMgr::ScreenSetting() {
  switch (Application::platform()) {
    case RuntimePlatform::Android:
      cGlobalInfos::_g_ePlatformCode = __PLATFORMCODE::ANDROID;
      break;
    case RuntimePlatform::IPhonePlayer:
      cGlobalInfos::_g_ePlatformCode = __PLATFORMCODE::IOS;
      break;
    default:
      cGlobalInfos::_g_ePlatformCode = __PLATFORMCODE::PC;
      break;
  }
}

// Only the exact code "FACEBOOK" sets the flag, and no other code clears it. The platform code is
// then set again after 0.3 s.
void cScreenMgr::OnResultWebPlatform(const std::string& strCode) {
  if (strCode == "FACEBOOK") cGlobalInfos::_g_bIsFacebookWebClient = true;
  Invoke("ScreenSetting", 0.3f);
}

void cScreenMgr::CallAwakeForDarez1() {
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  if (Application::isPCBuild()) {
    Screen::SetResolution(1280, 720, false);
  } else if (IsPhone()) {
    // Without a recorded start size, one is worked out from the current screen by the same formula
    // as in Awake.
    if (startWidth == 0 || startHeight == 0) {
      startWidth = Scaled(720, Screen::width(), Screen::height());
      startHeight = 720;
    }
    Screen::SetResolution(std::trunc(startWidth), std::trunc(startHeight), true);
  }
  if (!IsPhone()) Screen::SetFullScreen(Config::getInt(CONFIGIDX::FULL_SCREEN) == 1);
  cSceneManager::lastSceneName = cGlobalInfos::_g_strGameCode;
}

void cScreenMgr::UpdateResolutionForDarez1() {
  switch (Application::platform()) {
    case RuntimePlatform::IPhonePlayer: {
      int w = Screen::width();
      // These three widths choose 16:9 bars; every other width gets 3:2.
      Letterbox(w == 1136 || w == 1334 || w == 1920);
      break;
    }
    case RuntimePlatform::Android: {
      // Android changes the resolution instead of adding bars, with 960 × 640 when no size link is
      // set.
      std::pair<int, int> size = ShellLinks::LegacyScreenSize ? ShellLinks::LegacyScreenSize() : std::pair{960, 640};
      Screen::SetResolution(static_cast<float>(size.first), static_cast<float>(size.second), true);
      break;
    }
    default:
      break;
  }
}

void cScreenMgr::UpdateResolution() {
  int w = Screen::width();
  Letterbox(w == 1136 || w == 1334 || w == 1920);
}

void cScreenMgr::Letterbox(bool choose169) {
  const float aw = choose169 ? 16.0f : 3.0f;
  const float ah = choose169 ? 9.0f : 2.0f;
  const float a = static_cast<float>(Screen::width()) / aw;
  const float b = static_cast<float>(Screen::height()) / ah;
  if (a == b) return;
  auto bar = [&](Rect viewport) {
    if (!m_objBackScissor) return;
    GameObject* o = Instantiate(m_objBackScissor);
    if (!o) return;
    if (auto* cam = o->GetComponent<Camera>()) {
      // An empty mask keeps scene objects out of the bar's strip.
      cam->cullingMask = 0;
      cam->rect = viewport;
      scissors_.push_back(cam);
    }
  };
  // Taken before the bars are created, so the loops below do not shrink the bar cameras too.
  std::vector<Camera*> cameras = Camera::allCameras();
  if (a > b) {
    float c = (a - b) * 0.5f / a;
    for (Camera* cam : cameras) {
      // Maps the old viewport into the remaining area, so split views keep their proportions: a
      // full-width camera becomes x = c, width = 1 - 2c.
      cam->rect.x = c + (1 - 2 * c) * cam->rect.x;
      cam->rect.width = (1 - 2 * c) * cam->rect.width;
    }
    bar(Rect(0, 0, c, 1));
    bar(Rect(1 - c, 0, c, 1));
  } else {
    float d = (b - a) * 0.5f / b;
    for (Camera* cam : cameras) {
      cam->rect.y = d + (1 - 2 * d) * cam->rect.y;
      cam->rect.height = (1 - 2 * d) * cam->rect.height;
    }
    bar(Rect(0, 0, 1, d));
    bar(Rect(0, 1 - d, 1, d));
  }
}

// ---- small screen-fitting components ----------------------------------------

void RectScreenScaler::Awake() {
  rect_ = dynamic_cast<RectTransform*>(transform());
  Fit();
}

void RectScreenScaler::Update() {
  if (updateInUpdate) Fit();
}

// Only the width changes. Nothing happens on an object without a RectTransform or while the screen
// reports a zero size.
void RectScreenScaler::Fit() {
  if (!rect_ || Screen::width() == 0 || Screen::height() == 0) return;
  float h = rect_->height();
  float w = Scaled(h, Screen::width(), Screen::height());
  rect_->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
}

void BGScreenAdjust::Update() {
  if (!canvasRect) return;
  float w = canvasRect->width() * scale;
  // Resizes only when the scaled canvas width has changed; the height is fixed at 7.2.
  if (w == m_currentValue) return;
  m_currentValue = w;
  if (bg) bg->size = Vector2(w, 7.2f);
}

// Finds the world point under the chosen edge, corner or centre of the main camera's view. Screen
// y grows upward, so top is h and bottom is 0. Without a main camera it returns the object's own
// position.
Vector3 WorldAnchor::AnchorPos() const {
  Camera* cam = Camera::main();
  if (!cam) return transform()->position();
  const int w = cam->pixelWidth();
  const int h = cam->pixelHeight();
  int x = w, y = h;
  switch (anchor) {
    case EAnchor::center: x = w / 2, y = h / 2; break;
    case EAnchor::centerTop: x = w / 2, y = h; break;
    case EAnchor::centerBottom: x = w / 2, y = 0; break;
    case EAnchor::leftMiddle: x = 0, y = h / 2; break;
    case EAnchor::leftTop: x = 0, y = h; break;
    case EAnchor::leftBottom: x = 0, y = 0; break;
    case EAnchor::rightMiddle: x = w, y = h / 2; break;
    case EAnchor::rightTop: x = w, y = h; break;
    case EAnchor::rightBottom: x = w, y = 0; break;
  }
  // The object's z distance from the camera is passed as depth, so the point lies on the object's
  // own plane when the camera looks along z.
  float z = transform()->position().z - cam->transform()->position().z;
  return cam->ScreenToWorldPoint(Vector3(static_cast<float>(x), static_cast<float>(y), z));
}

void WorldAnchor::Start() { transform()->SetPosition(AnchorPos() + offset); }

void WorldAnchor::Update() {
  if (isUpdate) transform()->SetPosition(AnchorPos() + offset);
}

// The inverse of the placement in Start and Update: it stores the current distance from the
// anchor, so later placements keep it.
void WorldAnchor::UpdateOffset() { offset = transform()->position() - AnchorPos(); }

void ResizeGamePocus::OnApplicationFocus(bool focused) {
  if (focused) ShellLinks::Call(ShellLinks::AndroidScreenResize);
}

// The engine's hierarchies grow as needed; there is no capacity to reserve.
void RootHierarchyCapacity::Awake() {}
