/*
 * Builds the table of full web URLs and runs the HTTP requests made with them. Awake loads the
 * list of paths, InitializeURL joins each path to a host and fills the static table, and Get_Url
 * reads it by WEBURL value, so it throws until InitializeURL has added entries. The routines are
 * coroutines: each makes its request through CustomWWW, waits for it and passes the outcome to the
 * caller's callback. The table and hosts are static and shared process-wide, while the path list
 * and sign-in data belong to the manager object.
 */
#include "comm/web/cWWWManager.h"

#include <cstdlib>
#include <stdexcept>

#include "comm/web/WebHooks.h"
#include "core/ClientConfig.h"
#include "platform/engine/Log.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"

namespace {

// Indexed by the enum value, so the order must match WEBURL exactly: REQ_LOGIN is 1 and reads the
// second name. The array's size comes from COUNT, so a surplus name does not compile, but a
// forgotten one leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<int>(WEBURL::COUNT)> kNames = {
    "REQ_ACCOUNT_REGISTER", "REQ_LOGIN", "REQ_CONNECT_INFO", "REQ_LOGIN_FACEBOOK", "REQ_LOGIN_BOX",
    "REQ_CHECK_VERSION", "GET_USER_SILVER", "REQ_GOLD_PURCHASES_BY_SILVER", "URL_UPLOAD_PHOTO", "URL_AUTH_PHOTO",
    "URL_WAIT_PHOTO", "URL_PAYMENT", "REQ_IOS_PURCHASE_CHECK", "REQ_ANDROID_PURCHASE_CHECK", "REQ_FIND_PASSWORD",
    "REQ_CHANGE_PASSWORD", "REQ_SET_BOX_PASSWORD", "REQ_FIND_BOX_PASSWORD", "REQ_CHANGE_BOX_PASSWORD",
    "GET_FACEBOOK_LOGIN_REWARD", "GET_FACEBOOK_PC_LOGIN_KEY", "GET_FACEBOOK_PC_LOGIN_URL",
    "REQ_FACEBOOK_PC_CHECK_KEY", "REQ_PHOTO_UPLOAD_PC", "REQ_QNASITE", "REQ_ASSETMAIN", "GET_FACEBOOKKEY",
    "REQ_ADOP_CLIENT_CALLBACK", "REQ_RANKLIST", "REQ_GUILD_INAPP", "REQ_GUILD_CASH", "URL_WHATSAPP_SEND",
    "REQ_THEME", "URL_POLICY", "REQ_ADMOB", "REQ_EULA", "URL_BYPASS_ENABLE", "URL_BYPASS_INFO", "REQ_BYPASS_PUSH",
    "REQ_BYPASS_LOGIN", "REQ_LOGIN_GOOGLE", "GET_GOOGLEKEY", "GET_GOOGLE_PC_LOGIN_URL", "REQ_FACEBOOK_FIND_ACCOUNT",
    "REQ_FACEBOOK_FIND_CONFIRM", "REQ_WHATSAPP_OTP", "REQ_WHATSAPP_OTP_SUCCESS", "REQ_WHATSAPP_OTP_CONFIRM",
    "REQ_WHATSAPP_DEVICE", "REQ_WHATSAPP_SESSION", "REQ_WHATSAPP_IDFIND_CHECK", "REQ_WHATSAPP_IDFIND_SET",
    "REQ_WHATSAPP_IDFIND_GET", "REQ_WHATSAPP_IDFIND_PSWD", "REQ_SENDWHATSAPP_LINK", "REQ_CHECKWHATSAPP_LINK",
    "REQ_CONFIRMWHATSAPP_LINK", "REQ_CHECKLINK", "REQ_CONFIRMLINK", "REQ_MACRO_SETTING", "SEND_MACRO_REPORT"};

constexpr const char* kDefaultUserAgent = "CasinoClientPlayer/5.0.0 (http://localhost/)";

void RemoveAll(std::string& s, char c) { std::erase(s, c); }

}  // namespace

std::string_view WebUrlName(WEBURL key) {
  const int i = static_cast<int>(key);
  // The array has COUNT elements, so COUNT itself is refused here too.
  if (i < 0 || i >= static_cast<int>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(i)];
}

// Both marks cut alike, and the marks themselves are not kept. For x('abc')y the cuts are at 1 and
// 6, which gives the pieces x, abc and y.
std::vector<std::string> CutAtCodeMarks(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t a = text.find("('", start);
    const std::size_t b = text.find("')", start);
    // npos is the largest size_t, so the minimum is the nearer mark that was found, and npos only
    // when neither is left.
    const std::size_t at = std::min(a, b);
    if (at == std::string::npos) {
      if (start < text.size()) pieces.push_back(text.substr(start));
      break;
    }
    if (at > start) pieces.push_back(text.substr(start, at - start));
    // Each mark is two characters long. After a mark at the very end, start equals the size, both
    // searches fail and no piece is added.
    start = at + 2;
  }
  return pieces;
}

// ---- CustomWWW --------------------------------------------------------------

std::string CustomWWW::UserAgent() {
  // A configured but empty value counts as not set.
  if (auto v = ClientConfig::String("web.userAgent"); v && !v->empty()) return *v;
  return kDefaultUserAgent;
}

platform::HttpRequest CustomWWW::Make(const std::string& url) { return platform::Http::Get(url, Headers()); }

platform::HttpRequest CustomWWW::Make(const std::string& url, const std::optional<std::vector<std::uint8_t>>& postData) {
  // Only a missing value makes a GET; an empty but present vector is still sent as a POST.
  if (!postData) return Make(url);
  return platform::Http::PostBytes(url, *postData, Headers());
}

platform::HttpRequest CustomWWW::Make(const std::string& url, const platform::HttpForm& formData) {
  return platform::Http::PostForm(url, formData);
}

// ---- cWWWManager ------------------------------------------------------------

void cWWWManager::Awake() {
  platform::DontDestroyOnLoad(gameObject());
  // A list set before Awake is kept. A failed load is only logged and leaves the list empty, so
  // InitializeURL then has nothing to add to the table.
  if (_urlListDomain.empty()) {
    std::string error;
    if (auto list = LoadUrlList(DefaultUrlListPath(), &error)) _urlListDomain = std::move(*list);
    else platform::Log::Error("web: URL list: " + error);
  }
  if (_strGoogleWebClientId.empty())
    _strGoogleWebClientId = ClientConfig::String("web.googleWebClientId").value_or("");
}

std::string cWWWManager::DefaultUrlListPath() {
  // A path given through SetDefaultUrlListPath wins over the environment variable, and an empty
  // variable counts as unset.
  if (!s_urlListPath.empty()) return s_urlListPath;
  if (const char* env = std::getenv("CASINO_WEBURL"); env && *env) return env;
  return platform::Files::StreamingAssetsPath() + "/weburl.json";
}

void cWWWManager::SetDefaultUrlListPath(std::string path) { s_urlListPath = std::move(path); }

// All or nothing: the first item without a path fails the whole list. Skipping it would shift
// every later path down by one and pair it with the wrong WEBURL value.
std::optional<std::vector<std::string>> cWWWManager::LoadUrlList(const std::string& path, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<std::vector<std::string>> {
    if (error) *error = path + ": " + why;
    return std::nullopt;
  };
  auto text = platform::Files::ReadAllText(path);
  if (!text) return fail("cannot be read");
  auto parsed = platform::ParseJson(*text);
  if (!parsed) return fail(parsed.error);
  // Accepts both a bare array and an object that holds the array under "items".
  const platform::Json& items = parsed.value->is_object() && parsed.value->contains("items")
                                    ? (*parsed.value)["items"]
                                    : *parsed.value;
  if (!items.is_array()) return fail("not a list of items");
  std::vector<std::string> paths;
  for (const auto& item : items) {
    auto p = platform::JsonMemberText(item, "path");
    // Every earlier item added exactly one path, so paths.size() is the index of the failing item.
    if (!p) return fail("item " + std::to_string(paths.size()) + " has no path");
    paths.push_back(*p);
  }
  return paths;
}

void cWWWManager::InitializeURL(const std::string& url, const std::string& photoUrl) {
  st_url = url;
  st_photoUrl = photoUrl;
  // Adds exactly one entry per path, empty ones included, to keep positions equal to WEBURL
  // values. A path without a leading slash goes in unchanged; "/a/upload" gets photoUrl in front
  // and "/a/login" gets url.
  for (const std::string& path : _urlListDomain) {
    if (path.empty() || path[0] != '/') _listURLList.push_back(path);
    else if (path.find("upload") != std::string::npos) _listURLList.push_back(photoUrl + path);
    else _listURLList.push_back(url + path);
  }
}

std::string cWWWManager::Get_Url(WEBURL eUrl) {
  // An empty table is treated as a wrong order of calls, unlike a key past the end, which yields
  // an empty string.
  if (_listURLList.empty()) throw std::logic_error("url initialized yet");
  const int i = static_cast<int>(eUrl);
  if (i < 0 || static_cast<std::size_t>(i) >= _listURLList.size()) return "";
  return _listURLList[static_cast<std::size_t>(i)];
}

void cWWWManager::EditUrl(WEBURL eUrl, const std::string& strUrl) {
  const int i = static_cast<int>(eUrl);
  if (i < 0 || static_cast<std::size_t>(i) >= _listURLList.size()) return;
  // strUrl is given without the host, since st_url is put in front of it.
  _listURLList[static_cast<std::size_t>(i)] = st_url + strUrl;
}

void cWWWManager::Finish(const platform::HttpRequest& req, const DelegateReturn& returnFunc) {
  // Calling an empty std::function would throw, so a missing callback ends here.
  if (!returnFunc) return;
  if (req.succeeded()) returnFunc(true, req.text());
  else returnFunc(false, req.error());
}

// The parameters are taken by value because a coroutine keeps its own copies across co_await;
// references could dangle by the time the reply arrives.
platform::Routine cWWWManager::RequestPost(std::string url, platform::HttpForm formData, DelegateSetWWW,
                                           DelegateReturn returnFunc) {
  // Encoding the form here leads to the byte overload of Make, which adds the User-Agent header;
  // the form overload sends none.
  const std::string body = formData.Encode();
  platform::HttpRequest req = CustomWWW::Make(url, std::vector<std::uint8_t>(body.begin(), body.end()));
  co_await req;
  Finish(req, returnFunc);
}

platform::Routine cWWWManager::StartDownloadURL(std::string strFullPathURL, DelegateSetWWW FuncSetWWW,
                                                DelegateReturn returnFunc) {
  platform::HttpRequest req = CustomWWW::Make(strFullPathURL);
  // Called before the wait, so the caller can hold the request while it is still running.
  if (FuncSetWWW) FuncSetWWW(req);
  co_await req;
  Finish(req, returnFunc);
}

platform::Routine cWWWManager::StartDownloadURL(std::string strFullPathURL, DelegateReturn returnFunc,
                                                std::optional<platform::HttpForm> data) {
  // Stays without a value when no form was given, which turns the request into a GET.
  std::optional<std::vector<std::uint8_t>> bytes;
  if (data) {
    const std::string body = data->Encode();
    bytes.emplace(body.begin(), body.end());
  }
  platform::HttpRequest req = CustomWWW::Make(strFullPathURL, bytes);
  co_await req;
  // Comes before the callback, so that a blocker raised by the callback itself is not taken down
  // again.
  WebHooks::Off();
  Finish(req, returnFunc);
}

platform::Routine cWWWManager::GetFBkey_json(std::string strURL, DelegateReturn returnFunc,
                                            std::function<void()> onUnreadable) {
  platform::HttpRequest req = CustomWWW::Make(strURL);
  co_await req;
  if (!req.succeeded()) {
    if (returnFunc) returnFunc(false, req.error());
    co_return;
  }
  auto parsed = platform::ParseJson(req.text());
  // Broken JSON and a missing member both end as an unreadable reply, which is reported apart from
  // a failed request.
  auto key = parsed ? platform::JsonMemberText(*parsed.value, "jsonrtn0") : std::nullopt;
  if (!key) {
    if (onUnreadable) onUnreadable();
    co_return;
  }
  std::string text = *key;
  // Line breaks go before the cut: "12\n34|56" becomes "1234|56" and the callback gets "1234".
  // Without a bar the whole text is passed on.
  RemoveAll(text, '\n');
  RemoveAll(text, '\r');
  const std::size_t bar = text.find('|');
  if (returnFunc) returnFunc(true, bar == std::string::npos ? text : text.substr(0, bar));
}

platform::Routine cWWWManager::AuthFB(std::string strURL, DelegateReturn returnFunc) {
  platform::HttpRequest req = CustomWWW::Make(strURL);
  co_await req;
  if (!req.succeeded()) {
    if (returnFunc) returnFunc(false, req.error());
    co_return;
  }
  const std::vector<std::string> pieces = CutAtCodeMarks(req.text());
  // Piece 1 is the wrapped value when some text stands before the opening mark, because empty
  // pieces are not counted.
  if (pieces.size() < 2) co_return;
  if (returnFunc) returnFunc(true, pieces[1]);
}

void cWWWManager::SetGoogleConfiguration() {
  // Configures once per manager; a client id changed after that is not picked up.
  if (bSetGoogleConfig) return;
  platform::SignInConfiguration c;
  c.webClientId = _strGoogleWebClientId;
  c.requestIdToken = true;
  configuration = c;
  platform::SignInService::Get().Configure(c);
  // Set last, so if Configure throws, the next call tries again.
  bSetGoogleConfig = true;
}

// The table, flags and hosts are static and outlive the manager object, so they must be cleared by
// hand.
void cWWWManager::ResetForTests() {
  _listURLList.clear();
  _bCompleteGetURL = false;
  _bIsCompleteCheckVersion = false;
  _bIsCompleteGetGameInfos = false;
  st_url.clear();
  st_photoUrl.clear();
  s_urlListPath.clear();
  MonoSingleton<cWWWManager>::ResetForTests();
}
