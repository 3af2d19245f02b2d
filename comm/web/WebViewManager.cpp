/*
 * Shows a web page or a bundled local page in a single web view object and tidies up when it
 * closes. Awake publishes SetWebView and OpenWebView through CoreHooks, so callers need no direct
 * link to the manager. SetWebView has to come first: it creates the view object and stores the
 * close callback, and OpenWebView loads nothing without that object. While a page is open, the
 * view's callbacks keep currentUrl up to date, and OnPageMessage uses it to decide whether a
 * message reaches JavaCallTest. CloseWebView runs the callback or asks for a money refresh, then
 * destroys the view.
 */
#include "comm/web/WebViewManager.h"

#include "comm/web/WebHooks.h"
#include "core/ClientConfig.h"
#include "core/CoreHooks.h"
#include "core/JavaCallTest.h"
#include "platform/net/Http.h"
#include "platform/services/Files.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"

namespace {

// Only spaces are replaced, so escapes already in the address are not escaped a second time.
std::string SpacesEscaped(std::string s) {
  std::string out;
  for (char c : s) {
    if (c == ' ') out += "%20";
    else out += c;
  }
  return out;
}

// The host of an http(s) or file address, lower case; empty when none.
std::string HostOf(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) return "";
  std::string rest = url.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  if (auto colon = rest.rfind(':'); colon != std::string::npos && rest.find(']') == std::string::npos)
    rest = rest.substr(0, colon);
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return rest;
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  // Only the last match is replaced, which is where a file ending stands; text without a match
  // comes back unchanged.
  if (auto at = s.rfind(from); at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// Gives the OpenWebView hook a routine that ends at once, so its caller gets something to run even
// when there is no manager.
platform::Routine Nothing() { co_return; }

}  // namespace

void WebViewManager::Awake() {
  Instance = this;
  // The hooks look up Instance on each call instead of capturing this, so a call after the manager
  // is gone does nothing.
  CoreHooks::SetWebView = [](std::function<void()> onClose) {
    if (WebViewManager* m = Instance.get()) m->SetWebView(std::move(onClose));
  };
  CoreHooks::OpenWebView = [](const std::string& url, int rightLeft, int top, int bottom, bool relative,
                              bool block) -> platform::Routine {
    WebViewManager* m = Instance.get();
    if (!m) return Nothing();
    return m->OpenWebView(url, rightLeft, top, bottom, relative, block);
  };
}

void WebViewManager::OnDestroy() {
  // If a newer manager has already taken over Instance, the hooks are its own and must stay.
  if (Instance.get() == this || !Instance) {
    CoreHooks::SetWebView = nullptr;
    CoreHooks::OpenWebView = nullptr;
  }
}

void WebViewManager::SetActiveBlockingImage(bool enable) {
  if (platform::Image* img = blockingImage.get()) img->gameObject()->SetActive(enable);
}

void WebViewManager::SetWebView(std::function<void()> action) {
  if (platform::GameObject* found = platform::GameObject::Find(kObjectName)) {
    // While a view object is held, a different object found under the same name is removed, so
    // that the name leads to the held one.
    if (TestWebViewObject && found != TestWebViewObject->gameObject()) platform::Destroy(found);
  }
  if (!TestWebViewObject) {
    platform::GameObject* go = platform::GameObject::Create(kObjectName);
    TestWebViewObject = go->AddComponent<WebViewObject>();
  }
  // An empty action keeps the callback set earlier; it does not clear it.
  if (action) callBack = std::move(action);
}

WebViewManager::Margins WebViewManager::ComputeMargins(int rightLeft, int top, int bottom) const {
  std::pair<int, int> native = WebHooks::NativeScreenSize ? WebHooks::NativeScreenSize()
                                                          : std::pair<int, int>{platform::Screen::width(),
                                                                                platform::Screen::height()};
  const float w = mainRect ? mainRect->width() : static_cast<float>(native.first);
  const float h = mainRect ? mainRect->height() : static_cast<float>(native.second);
  // Converts canvas units to screen pixels: a top margin of 84 on a canvas 1024 high and a screen
  // 2048 high gives 168. A canvas without size gives 0 instead of a division by zero.
  auto scale = [](float units, float canvas, int pixels) {
    return canvas > 0 ? static_cast<int>(units / canvas * static_cast<float>(pixels)) : 0;
  };
  Margins m;
  // A non-zero argument is taken as pixels without scaling; 0 selects the default margin, so a
  // caller cannot ask for no margin by passing 0.
  m.side = rightLeft != 0 ? rightLeft : scale(canvasLeftRightBottomMargin, w, native.first);
  m.top = top != 0 ? top : scale(canvasTopMargin, h, native.second);
  m.bottom = bottom != 0 ? bottom : scale(canvasLeftRightBottomMargin, h, native.second);
  return m;
}

bool WebViewManager::OnConfirmationHost(const std::string& url) {
  const std::string host = ClientConfig::String("web.confirmationHost").value_or("");
  // Without a configured host no page counts as the confirmation page. The configured value is
  // compared whole, so it must be a bare host name without a port.
  if (host.empty()) return false;
  std::string want = host;
  for (char& c : want) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return HostOf(url) == want;
}

void WebViewManager::OnPageMessage(const std::string& message) {
  if (message.rfind("ua=", 0) == 0) return;  // the page's user agent, not used
  WebViewObject* view = TestWebViewObject.get();
  // currentUrl is the page the view last reported or was told to load, so the decision follows the
  // user's navigation, not the address first opened.
  if (!view || !OnConfirmationHost(view->currentUrl)) return;
  if (JavaCallTest* bridge = JavaCallTest::Instance()) bridge->CallFromJS(message);
}

platform::Routine WebViewManager::OpenWebView(std::string paramUrl, int rightLeft, int top, int bottom, bool relative,
                                              bool block) {
  isOpen = true;
  SetActiveBlockingImage(block);
  Url = paramUrl;
  WebViewObject* holder = TestWebViewObject.get();
  if (!holder || !holder->view) co_return;
  platform::WebView* view = holder->view.get();
  // The view may call back after either object is gone, so the callbacks hold references and test
  // them on each call instead of using raw pointers.
  platform::Ref<WebViewManager> self(this);
  platform::Ref<WebViewObject> holderRef(holder);
  platform::WebViewCallbacks callbacks;
  callbacks.onMessage = [self](const std::string& msg) {
    if (WebViewManager* m = self.get()) m->OnPageMessage(msg);
  };
  callbacks.onError = [](const std::string&) {};
  callbacks.onStarted = [holderRef](const std::string& url) {
    if (WebViewObject* h = holderRef.get()) h->currentUrl = url;
  };
  callbacks.onLoaded = [holderRef](const std::string& url) {
    if (WebViewObject* h = holderRef.get()) {
      h->currentUrl = url;
      if (h->view) h->view->EvaluateJS("window.postMessage('ua=' + navigator.userAgent)");
    }
  };
  // The callbacks are installed before a page is loaded, so that its start and its messages are
  // not missed.
  view->Init(std::move(callbacks));
  (void)relative;
  const Margins m = ComputeMargins(rightLeft, top, bottom);
  view->SetMargins(m.side, m.top, m.side, m.bottom);
  view->SetVisibility(true);

  // The prefix alone decides, so the name of a local page must not begin with "http".
  if (Url.rfind("http", 0) == 0) {
    holder->currentUrl = Url;
    view->LoadURL(SpacesEscaped(Url));
    co_return;
  }
  // A local page shipped with the app: its picture, script and page are
  // copied to the persistent data folder, then the page is opened there.
  const std::string source = platform::Files::StreamingAssetsPath();
  const std::string target = platform::Files::PersistentDataPath();
  // The page comes last because it is opened as soon as it is copied, and its picture and script
  // must be there by then. "help.html" needs "help.jpg", "help.js" and "help.html"; if one cannot
  // be read, no page is opened.
  for (const char* ext : {".jpg", ".js", ".html"}) {
    const std::string name = Replace(paramUrl, ".html", ext);
    auto from = platform::Files::ResolveUnder(source, name);
    auto to = platform::Files::ResolveUnder(target, name);
    if (!from || !to) co_return;
    std::optional<std::vector<std::uint8_t>> bytes;
    // A source containing "://" is an address and not a file path, so it has to be fetched as a
    // request. The wait can span frames in which the manager or the view goes away, so the code
    // after it uses only locals and holderRef.
    if (from->find("://") != std::string::npos) {
      platform::HttpRequest req = platform::Http::Get(*from);
      co_await req;
      if (req.succeeded()) bytes = req.bytes();
    } else {
      bytes = platform::Files::ReadAllBytes(*from);
    }
    if (!bytes) co_return;
    platform::Files::WriteAllBytes(*to, *bytes);
    if (std::string(ext) == ".html") {
      // The page may have been closed while a file was read.
      WebViewObject* current = holderRef.get();
      if (!current || !current->view) co_return;
      const std::string url = "file://" + *to;
      current->currentUrl = url;
      current->view->LoadURL(SpacesEscaped(url));
    }
  }
}

void WebViewManager::CloseWebView() {
  SetActiveBlockingImage(false);
  isOpen = false;
  if (callBack) {
    // The member is emptied before the call, so a callback that closes the view again does not run
    // twice. It runs before the objects below are destroyed, so a view it opened itself would be
    // taken down with them.
    auto cb = std::move(callBack);
    callBack = nullptr;
    cb();
  } else if (WebHooks::IsMainConnectionActive && WebHooks::IsMainConnectionActive()) {
    if (CoreHooks::RequestRefreshMoney) CoreHooks::RequestRefreshMoney(3);  // GradeReward
  }
  // Inactive objects are searched too. Destroying the object also ends its web view, through
  // WebViewObject::OnDestroy.
  auto views = platform::FindObjectsOfType<WebViewObject>(true);
  if (views.size() > 1)
    for (WebViewObject* v : views) platform::Destroy(v);
  if (platform::GameObject* found = platform::GameObject::Find(kObjectName)) platform::Destroy(found);
  TestWebViewObject.reset();
}

void WebViewManager::Update() {
  // Escape is also what the Android back key reports. It steps back in the page history and does
  // not close the view.
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape))
    if (WebViewObject* h = TestWebViewObject.get(); h && h->view) h->view->GoBack();
}
