#pragma once
// The embedded web view. Views come from a factory so that tests can hand out
// fakes. The default view of this build has nothing to show: Init answers
// false and a LoadURL reports "not available" through the error callback.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/SdkSlot.h"

namespace platform {

struct WebViewCallbacks {
  std::function<void(const std::string&)> onMessage;  // a text sent by the page
  std::function<void(const std::string&)> onError;
  std::function<void(const std::string&)> onStarted;  // a page load started (its URL)
  std::function<void(const std::string&)> onLoaded;   // a page load finished (its URL)
};

class WebView {
 public:
  virtual ~WebView() = default;
  virtual bool available() const { return false; }
  virtual bool Init(WebViewCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
    return false;
  }
  virtual void SetMargins(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}
  virtual void SetVisibility(bool /*visible*/) {}
  virtual void LoadURL(const std::string& /*url*/) {
    if (callbacks_.onError) callbacks_.onError(kNotAvailable);
  }
  virtual void EvaluateJS(const std::string& /*script*/) {}
  virtual bool GoBack() { return false; }
  virtual void Destroy() {}

  using Factory = std::function<std::unique_ptr<WebView>()>;
  static std::unique_ptr<WebView> Create();
  static void SetFactory(Factory factory);
  static void ResetForTests();

 protected:
  WebViewCallbacks callbacks_;
};

// Records what the client asks and lets a test raise the page's callbacks.
class FakeWebView : public WebView {
 public:
  bool available() const override { return true; }
  bool Init(WebViewCallbacks callbacks) override {
    callbacks_ = std::move(callbacks);
    initialised = true;
    return true;
  }
  void SetMargins(int l, int t, int r, int b) override { margins = {l, t, r, b}; }
  void SetVisibility(bool v) override { visible = v; }
  void LoadURL(const std::string& url) override { loadedUrls.push_back(url); }
  void EvaluateJS(const std::string& script) override { scripts.push_back(script); }
  bool GoBack() override {
    ++backCount;
    return canGoBack;
  }
  void Destroy() override { destroyed = true; }

  void RaiseMessage(const std::string& t) {
    if (callbacks_.onMessage) callbacks_.onMessage(t);
  }
  void RaiseError(const std::string& t) {
    if (callbacks_.onError) callbacks_.onError(t);
  }
  void RaiseStarted(const std::string& t) {
    if (callbacks_.onStarted) callbacks_.onStarted(t);
  }
  void RaiseLoaded(const std::string& t) {
    if (callbacks_.onLoaded) callbacks_.onLoaded(t);
  }

  bool initialised = false;
  bool visible = false;
  bool destroyed = false;
  bool canGoBack = false;
  int backCount = 0;
  std::vector<int> margins;
  std::vector<std::string> loadedUrls;
  std::vector<std::string> scripts;
};

}  // namespace platform
