#include "core/JavaCallTest.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "core/CoreHooks.h"
#include "core/Diagnostics.h"
#include "core/cGlobalInfos.h"
#include "platform/services/SdkActivity.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/ui/Screen.h"

namespace {

bool IsDecimal(const std::string& text) {
  long long v = 0;
  const char* b = text.data();
  const char* e = b + text.size();
  auto [end, ec] = std::from_chars(b, e, v);
  return ec == std::errc() && end == e && !text.empty();
}

std::string RemoveAll(std::string text, char c) {
  std::erase(text, c);
  return text;
}

}  // namespace

// --- Lifecycle -----------------------------------------------------------------

void JavaCallTest::Awake() {
  if (JavaCallTest* first = s_instance.get(); first && first != this) {
    platform::Destroy(gameObject());
    return;
  }
  s_instance = this;
  platform::DontDestroyOnLoad(gameObject());

  using Handler = void (JavaCallTest::*)(const std::string&);
  const std::pair<const char*, Handler> answers[] = {
      {"AndroidLog", &JavaCallTest::AndroidLog},
      {"PickedCamera", &JavaCallTest::PickedCamera},
      {"SetPicturePath", &JavaCallTest::SetPicturePath},
      {"CallFromJS", &JavaCallTest::CallFromJS},
      {"CallFromPlugin", &JavaCallTest::CallFromPlugin},
      {"callCloseFromWeb", &JavaCallTest::callCloseFromWeb},
      {"CallCloseFromPlugin", &JavaCallTest::CallCloseFromPlugin},
      {"RunError", &JavaCallTest::RunError},
      {"callAppOpenResult", &JavaCallTest::callAppOpenResult},
      {"SetPhoneBookDB", &JavaCallTest::SetPhoneBookDB},
      {"RecFCMToken", &JavaCallTest::RecFCMToken},
      {"PushRegistered", &JavaCallTest::PushRegistered},
      {"PushUnRegistered", &JavaCallTest::PushUnRegistered},
      {"PushRegError", &JavaCallTest::PushRegError},
      {"PushMessage", &JavaCallTest::PushMessage},
      {"RecWhatsAppMessage", &JavaCallTest::RecWhatsAppMessage},
      {"SetAccelerationX", &JavaCallTest::SetAccelerationX},
      {"SetAccelerationY", &JavaCallTest::SetAccelerationY},
      {"RecMyPhoneNumber", &JavaCallTest::RecMyPhoneNumber},
      {"GetOSVersion", &JavaCallTest::GetOSVersion},
      {"RecIMEINumber", &JavaCallTest::RecIMEINumber},
      {"RecSystemInfo", &JavaCallTest::RecSystemInfo},
  };
  for (const auto& [name, handler] : answers)
    RegisterMessage(name, [this, handler = handler](const platform::Value& v) {
      (this->*handler)(v.value_or<std::string>(""));
    });

  if (cGlobalInfos::IsPlatformAndroid()) {
    activity = &platform::AndroidActivity::Get();
    activeInitialize = activity->available();
    if (activeInitialize && !_g_bScreenSet) {
      activity->Call("callTest", "Please wait..");
      _g_bScreenSet = true;
    }
  }
}

void JavaCallTest::OnDestroy() {
  if (s_instance.get() != this) return;
  if (isWebViewClient) WebPageClose("");
  s_instance.reset();
}

void JavaCallTest::ResetForTests() {
  s_instance.reset();
  _g_bScreenSet = false;
  _szMyPhoneNumber.clear();
  webViewOpenCount = 0;
  accelerationX = accelerationY = 0;
  otherApps.clear();
}

void JavaCallTest::Call(const char* method) {
  if (activity) activity->Call(method);
}
void JavaCallTest::Call(const char* method, const std::string& arg) {
  if (activity) activity->Call(method, arg);
}

void JavaCallTest::Refresh() {
  if (CoreHooks::RequestRefreshMoney) CoreHooks::RequestRefreshMoney(0);
  if (CoreHooks::RequestRefresh) CoreHooks::RequestRefresh();
}

std::string JavaCallTest::MarketSearchLink(const std::string& packageId) {
  return "market://search?q=pname:" + packageId;
}

// --- Outgoing calls --------------------------------------------------------------

void JavaCallTest::JavaMessageBox(const std::string& msg) {
  if (activeInitialize) Call("callTest", msg);
}
void JavaCallTest::JavaSelectPicture(const std::string& id) {
  if (activeInitialize) Call("GetPictureUri", id);
}
void JavaCallTest::JavaTakePhotoAction(const std::string& id) {
  if (activeInitialize) Call("doTakePhotoAction", id);
}
void JavaCallTest::JavaOpenWebIntent(const std::string& url) {
  if (activeInitialize) Call("openWeb", url);
}
void JavaCallTest::JavaCookieReset() {
  if (activeInitialize && webViewOpenCount > 0) Call("cookieReset", "reset");
}
void JavaCallTest::JavaSMS(const std::string& msg) {
  if (activeInitialize) Call("runSMS", msg);
}
void JavaCallTest::JavaEMAIL(const std::string& msg) {
  if (activeInitialize) Call("runEMAIL", msg);
}
void JavaCallTest::JavaCALL(const std::string& msg) {
  if (activeInitialize) Call("runCALLING", RemoveAll(msg, ' '));
}
void JavaCallTest::JavaWebShow(bool bShow) {
  if (activeInitialize) Call("ShowWeb", bShow ? "on" : "qwfe");
}
void JavaCallTest::JavaWhatsapp(const std::string& url) { Call("OpenWhatsapp", url); }
void JavaCallTest::JavaMessenger(const std::string& url) { Call("OpenMessenger", url); }

void JavaCallTest::JavaWebPageClose(const std::string& /*webUrl*/) {
  Call("closeWebClient", "close");
  isWebViewClient = false;
}

void JavaCallTest::WebPageClose(const std::string& webUrl) {
  Refresh();
  Call("closeWebClient", "close");
  isWebViewClient = false;
  actionStateMsg = "closeWebClient : " + webUrl;
}

void JavaCallTest::RegFcmToken(bool bActivate, DelegateReturn funcReturn) {
  _DelegateReturn = std::move(funcReturn);
  if (!activeInitialize) return;
  if (bActivate) Call("registFCMToken");
  else Answer(true, "");
}

void JavaCallTest::RegPushMsg(bool bActivate, DelegateReturn funcReturn) {
  if (!activeInitialize) return;
  _DelegateReturn = std::move(funcReturn);
  if (bActivate) Call("registGCM", "on");
  else Call("unregistGCM", "off");
}

void JavaCallTest::GetMyPhoneNumber() {
  if (!activeInitialize) return;
  if (!_szMyPhoneNumber.empty()) RecMyPhoneNumber(_szMyPhoneNumber);
  else Call("GetMyPhoneNumber", "get");
}

void JavaCallTest::GetANDVersion() {
  if (activeInitialize) Call("GetOsVersion");
}
void JavaCallTest::GetAndroidOSVersion() {
  if (activeInitialize && cGlobalInfos::IsPlatformAndroid()) Call("GetOsVersion");
}
void JavaCallTest::GetIMEINumber(DelegateReturn funcReturn) {
  if (!activeInitialize) return;
  _DelegateReturn = std::move(funcReturn);
  Call("GetIMEINumber");
}
void JavaCallTest::ScreenReSize() {
  if (activeInitialize && cGlobalInfos::IsPlatformAndroid()) Call("ReSizeScreen");
}
void JavaCallTest::GetSystemInfo() {
  if (activeInitialize && cGlobalInfos::IsPlatformAndroid()) Call("GetServiceInfo");
}

void JavaCallTest::OpenOtherApp(const std::string& szGameCode) {
  if (!activeInitialize) return;
  openAppCode = szGameCode;
  marketAppURL.clear();
  if (!IsDecimal(szGameCode)) return;
  if (auto it = otherApps.find(szGameCode); it != otherApps.end()) Call("startApplication", it->second);
}

void JavaCallTest::OpenOtherAppFromGameCode(const std::string& gameCode, const std::string& /*linkShareApp1*/,
                                            const std::string& /*iTuneURL*/, const std::string& identifier,
                                            const std::string& marketURL) {
  if (!activeInitialize) return;
  openAppCode = gameCode;
  marketAppURL = marketURL;
  if (!IsDecimal(gameCode)) return;
  if (identifier.empty()) callAppOpenResult("N");
  else Call("startApplication", identifier);
}

void JavaCallTest::OpenOtherAppFromGameCode(const std::string& strGameCode, const std::string& strExecCode,
                                            const std::string& strMarketURL) {
  OpenOtherAppFromGameCode(strGameCode, "", "", strExecCode, strMarketURL);
}

void JavaCallTest::JavaWhatsappMarket() { platform::Application::OpenURL(MarketSearchLink("com.whatsapp")); }
void JavaCallTest::JavaMessengerMarket() { platform::Application::OpenURL(MarketSearchLink("com.facebook.orca")); }

void JavaCallTest::JavaOpenWeb(const std::string& url, std::function<void()> callback) {
  if (!activeInitialize) return;
  if (CoreHooks::SetWebView) CoreHooks::SetWebView(std::move(callback));
  if (CoreHooks::OpenWebView) StartCoroutine(CoreHooks::OpenWebView(url, 0, 0, 0, false, true));
  isWebViewClient = true;
  ++webViewOpenCount;
}

void JavaCallTest::JavaOpenWeb(const std::string& url, float rightLeft, float top, float bottom,
                               std::function<void()> callback) {
  if (!activeInitialize) return;
  if (CoreHooks::SetWebView) CoreHooks::SetWebView(std::move(callback));
  if (CoreHooks::OpenWebView)
    StartCoroutine(CoreHooks::OpenWebView(url, static_cast<int>(rightLeft), static_cast<int>(top),
                                          static_cast<int>(bottom), false, false));
  isWebViewClient = true;
  ++webViewOpenCount;
}

// --- Answers -----------------------------------------------------------------------

std::vector<std::string> JavaCallTest::LocationParts(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t slash = text.find('/', start);
    if (slash == std::string::npos) slash = text.size();
    if (slash > start) parts.push_back(text.substr(start, slash - start));
    start = slash + 1;
  }
  if (!parts.empty()) parts.erase(parts.begin());
  return parts;
}

void JavaCallTest::PickedCamera(const std::string& text) {
  actionStateMsg = "Camera Capture";
  picturePath = "file://";
  for (const auto& part : LocationParts(text)) picturePath += "/" + part;
}

void JavaCallTest::SetPicturePath(const std::string& text) {
  const std::vector<std::string> parts = LocationParts(text);
  picturePath = "file://";
  pictureLocalPath.clear();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    picturePath += "/" + parts[i];
    if (i > 0) pictureLocalPath += "/";
    pictureLocalPath += parts[i];
  }
  if (CoreHooks::UploadProfilePhoto) CoreHooks::UploadProfilePhoto(pictureLocalPath);
}

void JavaCallTest::CallFromJS(const std::string& /*msg*/) {
  // A confirmation page's answer would go to the older billing manager,
  // which the product does not use: the page only closes.
  WebPageClose("");
  _eWebViewType = WebViewType::NONE;
}

void JavaCallTest::callCloseFromWeb(const std::string& msg) { JavaWebPageClose(msg); }

void JavaCallTest::CallCloseFromPlugin(const std::string& /*msg*/) {
  Refresh();
  WebPageClose("");
}

void JavaCallTest::RunError(const std::string& msg) {
  if (!CoreHooks::ShowMessageBox) return;
  CoreHooks::ShowMessageBox(CoreHooks::Text("INDO_COMMON_NOTICE"),
                            msg == "PERMISSION" ? CoreHooks::Text("T_PHOTOMESSAGE") : msg);
}

void JavaCallTest::callAppOpenResult(const std::string& msg) {
  if (msg != "N") return;
  if (!marketAppURL.empty()) {
    platform::Application::OpenURL(marketAppURL);
    return;
  }
  if (auto it = otherApps.find(openAppCode); it != otherApps.end())
    platform::Application::OpenURL(MarketSearchLink(it->second));
}

void JavaCallTest::SetPhoneBookDB(const std::string& strData) {
  if (OnCallBackPhoneBookDB.size() > 0) OnCallBackPhoneBookDB.Invoke(strData);
}

void JavaCallTest::RecFCMToken(const std::string& token) {
  if (activeInitialize) Answer(true, token);
}
void JavaCallTest::PushRegistered(const std::string& regid) { Answer(true, regid); }
void JavaCallTest::PushUnRegistered(const std::string& regid) { Answer(false, regid); }
void JavaCallTest::PushRegError(const std::string& regid) { Answer(false, regid); }

void JavaCallTest::SetAccelerationX(const std::string& accX) {
  char* end = nullptr;
  const float v = std::strtof(accX.c_str(), &end);
  if (!accX.empty() && end == accX.c_str() + accX.size()) accelerationX = v;
}
void JavaCallTest::SetAccelerationY(const std::string& accY) {
  char* end = nullptr;
  const float v = std::strtof(accY.c_str(), &end);
  if (!accY.empty() && end == accY.c_str() + accY.size()) accelerationY = v;
}

void JavaCallTest::RecMyPhoneNumber(const std::string& szMyPhoneNumber) {
  _szMyPhoneNumber = RemoveAll(RemoveAll(szMyPhoneNumber, '-'), '+');
}

void JavaCallTest::GetOSVersion(const std::string& msg) {
  if (!IsDecimal(msg)) return;
  if (std::strtoll(msg.c_str(), nullptr, 10) > 15) platform::SocialNetwork::Get().ActivateApp();
}

void JavaCallTest::RecIMEINumber(const std::string& szIMEI) { Answer(true, szIMEI); }

void JavaCallTest::RecSystemInfo(const std::string& recSystem) {
  if (SystemInfoLog* log = SystemInfoLog::Instance()) log->SetSystemInfo(recSystem);
}
