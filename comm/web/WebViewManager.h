#pragma once
// The in-app web view laid over the current screen: one web view object,
// margins that leave the header bar and a frame visible, web pages or local
// pages shipped with the app, the back key stepping back in the page history,
// and on close the opener's callback or a gold refresh.

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/services/SdkWebView.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

// The scene object holding the one web view.
class WebViewObject : public platform::Behaviour {
 public:
  std::unique_ptr<platform::WebView> view = platform::WebView::Create();
  std::string currentUrl;  // the page loaded or being loaded
  void OnDestroy() override {
    if (view) view->Destroy();
  }
};

class WebViewManager : public platform::Behaviour {
 public:
  static inline platform::Ref<WebViewManager> Instance;
  static constexpr const char* kObjectName = "WebViewObject";

  platform::Ref<WebViewObject> TestWebViewObject;
  std::string Url;
  platform::Ref<platform::Image> blockingImage;
  platform::Ref<platform::RectTransform> mainRect;
  float canvasTopMargin = 84;
  float canvasLeftRightBottomMargin = 30;
  bool isOpen = false;
  std::function<void()> callBack;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void SetWebView(std::function<void()> action);
  platform::Routine OpenWebView(std::string paramUrl, int rightLeft, int top, int bottom, bool relative, bool block);
  void CloseWebView();
  void SetActiveBlockingImage(bool enable);

  // The page's message: the purchase confirmation only from a page on the
  // configured confirmation host.
  void OnPageMessage(const std::string& message);
  static bool OnConfirmationHost(const std::string& url);
  // The margins in screen pixels (left and right, top, bottom).
  struct Margins {
    int side = 0, top = 0, bottom = 0;
  };
  Margins ComputeMargins(int rightLeft, int top, int bottom) const;
};
