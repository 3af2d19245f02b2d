#pragma once
// The URL table of the web server's endpoints, the plain GET and POST
// routines, the request factory with the fixed User-Agent header, and the
// sign-in configuration. The table's paths are build data (weburl.json); the
// keys are the enum WEBURL, whose value is the table index.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/net/Http.h"
#include "platform/services/SdkDevice.h"

enum class WEBURL : int {
  REQ_ACCOUNT_REGISTER = 0, REQ_LOGIN, REQ_CONNECT_INFO, REQ_LOGIN_FACEBOOK, REQ_LOGIN_BOX, REQ_CHECK_VERSION,
  GET_USER_SILVER, REQ_GOLD_PURCHASES_BY_SILVER, URL_UPLOAD_PHOTO, URL_AUTH_PHOTO, URL_WAIT_PHOTO, URL_PAYMENT,
  REQ_IOS_PURCHASE_CHECK, REQ_ANDROID_PURCHASE_CHECK, REQ_FIND_PASSWORD, REQ_CHANGE_PASSWORD, REQ_SET_BOX_PASSWORD,
  REQ_FIND_BOX_PASSWORD, REQ_CHANGE_BOX_PASSWORD, GET_FACEBOOK_LOGIN_REWARD, GET_FACEBOOK_PC_LOGIN_KEY,
  GET_FACEBOOK_PC_LOGIN_URL, REQ_FACEBOOK_PC_CHECK_KEY, REQ_PHOTO_UPLOAD_PC, REQ_QNASITE, REQ_ASSETMAIN,
  GET_FACEBOOKKEY, REQ_ADOP_CLIENT_CALLBACK, REQ_RANKLIST, REQ_GUILD_INAPP, REQ_GUILD_CASH, URL_WHATSAPP_SEND,
  REQ_THEME, URL_POLICY, REQ_ADMOB, REQ_EULA, URL_BYPASS_ENABLE, URL_BYPASS_INFO, REQ_BYPASS_PUSH, REQ_BYPASS_LOGIN,
  REQ_LOGIN_GOOGLE, GET_GOOGLEKEY, GET_GOOGLE_PC_LOGIN_URL, REQ_FACEBOOK_FIND_ACCOUNT, REQ_FACEBOOK_FIND_CONFIRM,
  REQ_WHATSAPP_OTP, REQ_WHATSAPP_OTP_SUCCESS, REQ_WHATSAPP_OTP_CONFIRM, REQ_WHATSAPP_DEVICE, REQ_WHATSAPP_SESSION,
  REQ_WHATSAPP_IDFIND_CHECK, REQ_WHATSAPP_IDFIND_SET, REQ_WHATSAPP_IDFIND_GET, REQ_WHATSAPP_IDFIND_PSWD,
  REQ_SENDWHATSAPP_LINK, REQ_CHECKWHATSAPP_LINK, REQ_CONFIRMWHATSAPP_LINK, REQ_CHECKLINK, REQ_CONFIRMLINK,
  REQ_MACRO_SETTING, SEND_MACRO_REPORT,
  COUNT  // 61
};

// The member's name ("REQ_LOGIN"); empty outside the table.
std::string_view WebUrlName(WEBURL key);

// (true, reply text) or (false, error text).
using DelegateReturn = std::function<void(bool bIsSuccess, const std::string& strReturn)>;
// Receives the request as soon as it is made.
using DelegateSetWWW = std::function<void(const platform::HttpRequest& request)>;

// Every request made here carries the one fixed User-Agent header.
struct CustomWWW {
  static platform::HttpRequest Make(const std::string& url);
  // A POST of the bytes; without bytes a GET.
  static platform::HttpRequest Make(const std::string& url, const std::optional<std::vector<std::uint8_t>>& postData);
  static platform::HttpRequest Load(const std::string& url) { return Make(url); }
  // A POST of the form, without the header.
  static platform::HttpRequest Make(const std::string& url, const platform::HttpForm& formData);

  // The configured "web.userAgent", else a neutral default.
  static std::string UserAgent();
  static platform::HeaderList Headers() { return {{"User-Agent", UserAgent()}}; }
};

class cWWWManager : public MonoSingleton<cWWWManager> {
 public:
  // The URL table: one full URL per WEBURL value, at its index.
  static inline std::vector<std::string> _listURLList;
  static inline bool _bCompleteGetURL = false;
  static inline bool _bIsCompleteCheckVersion = false;
  static inline bool _bIsCompleteGetGameInfos = false;
  static inline std::string st_url;
  static inline std::string st_photoUrl;

  // The URL list data: the n-th path belongs to WEBURL value n. Filled from
  // the build's weburl.json (LoadUrlList) unless set directly.
  std::vector<std::string> _urlListDomain;
  std::string _strGoogleWebClientId;
  std::optional<platform::SignInConfiguration> configuration;
  bool bSetGoogleConfig = false;
  bool bGoogleLogin = false;

  void Awake() override;

  // Reads a URL list file: a JSON array of {"id", "path"} items in table order.
  static std::optional<std::vector<std::string>> LoadUrlList(const std::string& path, std::string* error = nullptr);
  // The build's list: CASINO_WEBURL when set, else the build's data/weburl.json.
  static std::string DefaultUrlListPath();
  static void SetDefaultUrlListPath(std::string path);

  void InitializeURL(const std::string& url, const std::string& photoUrl);
  static void DoneGetUrl() { _bCompleteGetURL = true; }
  static void CompleteCheckVersion() { _bIsCompleteCheckVersion = true; }
  static bool IsCompleteGetURL() { return _bCompleteGetURL; }
  static bool IsCompleteCheckVersion() { return _bIsCompleteCheckVersion; }
  static bool IsCompleteGetGameInfos() { return _bIsCompleteGetGameInfos; }

  // Throws std::logic_error("url initialized yet") while the table is empty;
  // "" for a key past its end.
  static std::string Get_Url(WEBURL eUrl);
  static void EditUrl(WEBURL eUrl, const std::string& strUrl);

  // Routines for the caller to run on its own object. Callbacks are optional.
  static platform::Routine RequestPost(std::string url, platform::HttpForm formData, DelegateSetWWW FuncSetWWW,
                                       DelegateReturn returnFunc);
  static platform::Routine StartDownloadURL(std::string strFullPathURL, DelegateSetWWW FuncSetWWW,
                                            DelegateReturn returnFunc);
  // POST of the form when given, else GET; hides the loading blocker at the end.
  static platform::Routine StartDownloadURL(std::string strFullPathURL, DelegateReturn returnFunc,
                                            std::optional<platform::HttpForm> data);
  // The first "|" part of "jsonrtn0"; for an unreadable reply no callback
  // but onUnreadable.
  static platform::Routine GetFBkey_json(std::string strURL, DelegateReturn returnFunc,
                                         std::function<void()> onUnreadable = nullptr);
  // The value wrapped in "('" and "')"; no callback without one.
  static platform::Routine AuthFB(std::string strURL, DelegateReturn returnFunc);

  void SetGoogleConfiguration();
  const std::optional<platform::SignInConfiguration>& GetGoogleSignConfig() const { return configuration; }
  const std::string& GetGoogleClientId() const { return _strGoogleWebClientId; }
  void SetGoogleLogin(bool b) { bGoogleLogin = b; }
  bool GetGoogleLogin() const { return bGoogleLogin; }

  static void ResetForTests();

 private:
  static void Finish(const platform::HttpRequest& req, const DelegateReturn& returnFunc);
  static inline std::string s_urlListPath;
};

// The pieces of text cut at every "('" and "')", empty pieces dropped.
std::vector<std::string> CutAtCodeMarks(const std::string& text);
