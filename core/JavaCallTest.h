#pragma once
// The bridge to the app's own Android activity: calls its methods by name with
// zero or one text, and takes its answers, delivered by name with one text to
// this component. Off Android the activity is absent and every call that
// needs it does nothing. One persistent instance.

#include <functional>
#include <map>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace platform {
class AndroidActivity;
}

class JavaCallTest : public platform::Behaviour {
 public:
  enum class WebViewType { NONE = 0, LOGIN_FACEBOOK = 1, INAPP_CONFIRM = 2, SERVER_NOTICE = 3 };
  using DelegateReturn = std::function<void(bool bSuccess, const std::string& strResult)>;

  // The scene object's name, to which the Android side addresses its answers.
  static constexpr const char* kObjectName = "JavaCallTest";

  static JavaCallTest* Instance() { return s_instance.get(); }

  // Process-wide state.
  static inline bool _g_bScreenSet = false;
  static inline std::string _szMyPhoneNumber;
  static inline int webViewOpenCount = 0;
  static inline float accelerationX = 0;
  static inline float accelerationY = 0;
  // Two-digit game code to the package id of another app of the operator;
  // rows supplied with the build.
  static inline std::map<std::string, std::string> otherApps;

  platform::AndroidActivity* activity = nullptr;  // absent except on Android
  bool activeInitialize = false;
  bool isWebViewClient = false;
  WebViewType _eWebViewType = WebViewType::NONE;
  DelegateReturn _DelegateReturn;
  platform::Event<const std::string&> OnCallBackPhoneBookDB;
  std::string checkLog = "No Log";
  std::string picturePath;
  std::string pictureLocalPath;
  std::string actionStateMsg;
  std::string openAppCode;
  std::string marketAppURL;

  void Awake() override;
  void OnDestroy() override;

  // Outgoing calls.
  void JavaMessageBox(const std::string& msg);
  void JavaSelectPicture(const std::string& id);
  void JavaTakePhotoAction(const std::string& id);
  void JavaOpenWebIntent(const std::string& url);
  void JavaCookieReset();
  void JavaSMS(const std::string& msg);
  void JavaEMAIL(const std::string& msg);
  void JavaCALL(const std::string& msg);
  void JavaWebShow(bool bShow);
  void JavaWhatsapp(const std::string& url);
  void JavaMessenger(const std::string& url);
  void JavaWebPageClose(const std::string& webUrl);
  void WebPageClose(const std::string& webUrl);
  void RegFcmToken(bool bActivate, DelegateReturn funcReturn);
  void RegPushMsg(bool bActivate, DelegateReturn funcReturn);
  void GetMyPhoneNumber();
  void GetANDVersion();
  void GetAndroidOSVersion();
  void GetIMEINumber(DelegateReturn funcReturn);
  void ScreenReSize();
  void GetSystemInfo();
  void OpenOtherApp(const std::string& szGameCode);
  void OpenOtherAppFromGameCode(const std::string& gameCode, const std::string& linkShareApp1,
                                const std::string& iTuneURL, const std::string& identifier,
                                const std::string& marketURL);
  void OpenOtherAppFromGameCode(const std::string& strGameCode, const std::string& strExecCode,
                                const std::string& strMarketURL);
  void JavaWhatsappMarket();
  void JavaMessengerMarket();
  void GetPhoneBookList() {}
  void SetViewType(WebViewType type) { _eWebViewType = type; }
  WebViewType GetViewType() const { return _eWebViewType; }
  // The in-app web view (no activity method).
  void JavaOpenWeb(const std::string& url, std::function<void()> callback = nullptr);
  void JavaOpenWeb(const std::string& url, float rightLeft, float top, float bottom,
                   std::function<void()> callback = nullptr);

  // Answers of the Android side (also reachable by name).
  void AndroidLog(const std::string& newAndroidLog) { checkLog = newAndroidLog; }
  void PickedCamera(const std::string& newAndroidLog);
  void SetPicturePath(const std::string& newAndroidLog);
  void CallFromJS(const std::string& msg);
  void CallFromPlugin(const std::string& msg) { CallFromJS(msg); }
  void callCloseFromWeb(const std::string& msg);
  void CallCloseFromPlugin(const std::string& msg);
  void RunError(const std::string& msg);
  void callAppOpenResult(const std::string& msg);
  void SetPhoneBookDB(const std::string& strData);
  void RecFCMToken(const std::string& token);
  void PushRegistered(const std::string& regid);
  void PushUnRegistered(const std::string& regid);
  void PushRegError(const std::string& regid);
  void PushMessage(const std::string&) {}
  void RecWhatsAppMessage(const std::string&) {}
  void SetAccelerationX(const std::string& accX);
  void SetAccelerationY(const std::string& accY);
  void RecMyPhoneNumber(const std::string& szMyPhoneNumber);
  void GetOSVersion(const std::string& msg);
  void RecIMEINumber(const std::string& szIMEI);
  void RecSystemInfo(const std::string& recSystem);

  // The store's search page of a package id.
  static std::string MarketSearchLink(const std::string& packageId);

  static void ResetForTests();

 private:
  void Call(const char* method);
  void Call(const char* method, const std::string& arg);
  void Refresh();
  void Answer(bool ok, const std::string& text) {
    if (_DelegateReturn) _DelegateReturn(ok, text);
  }
  // The remaining parts of a reported location after the first; true when any.
  static std::vector<std::string> LocationParts(const std::string& text);

  static inline platform::Ref<JavaCallTest> s_instance;
};
