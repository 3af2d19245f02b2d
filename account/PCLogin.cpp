/*
 * Logs a player in through the system browser by polling. An attempt fetches a one-time key, opens
 * the provider's page with it, and then asks the web server again and again whether that key has
 * been used. The routines and Update hand control to each other: a pending reply arms the timer,
 * the timer calls LoginCheck, and LoginCheck starts the next request. OnCancel is the common exit
 * for failures and resets the state they share, including the button lock.
 */
#include "account/PCLogin.h"

#include <cctype>

#include "account/LoginAllInOne.h"
#include "comm/web/cWWWManager.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Time.h"
#include "platform/net/Http.h"
#include "platform/services/Device.h"
#include "platform/services/Json.h"
#include "platform/engine/Log.h"
#include "platform/ui/Screen.h"

using platform::Http;
using platform::Routine;

namespace {
std::string DeviceId() { return Http::Escape(platform::Device::deviceUniqueIdentifier()); }

// The browser page opens only as a web address.
bool IsWebAddress(const std::string& url) {
  auto starts = [&](const char* scheme) {
    const std::string s(scheme);
    if (url.size() < s.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != s[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}
}  // namespace

void PCLoginBase::StartAttempt() {
  // The lock holds for the whole attempt, not just the first request, so repeated clicks cannot
  // start a second key. OnCancel releases it.
  if (btnlock) return;
  btnlock = true;
  if (keyRoutine_.running()) StopCoroutine(keyRoutine_);
  keyRoutine_ = StartCoroutine(Callback_PCKey_json());
}

Routine PCLoginBase::Callback_PCKey_json() {
  platform::HttpRequest req = CustomWWW::Make(cWWWManager::Get_Url(WEBURL::GET_FACEBOOK_PC_LOGIN_KEY));
  co_await req;
  if (req.outcome() == platform::TransferOutcome::TransportFailure) {
    OnCancel();
    co_return;
  }
  auto parsed = platform::ParseJson(req.text());
  auto key = parsed && parsed.value->is_object() ? platform::JsonMemberText(*parsed.value, "jsonrtn0") : std::nullopt;
  if (!key) {
    OnCancel();
    co_return;
  }
  authKey = *key;
  const WEBURL page = provider_ == Provider::Facebook ? WEBURL::GET_FACEBOOK_PC_LOGIN_URL : WEBURL::GET_GOOGLE_PC_LOGIN_URL;
  const std::string url = cWWWManager::Get_Url(page) + "&ccode=" + Http::Escape(cGlobalInfos::_g_strClientCode) +
                          "&pckey=" + Http::Escape(authKey) + "&gcode=" + Http::Escape(cGlobalInfos::_g_strGameCode) +
                          "&accuniqid=" + DeviceId();
  if (IsWebAddress(url)) platform::Application::OpenURL(url);
  else platform::Log::Warning("the browser login page is not a web address; not opened");
  cntCheck = 0;
  // The first check goes out at once; only the later ones wait for the timer.
  LoginCheck();
}

void PCLoginBase::LoginCheck() {
  // The count is tested before it is raised, so 20 requests are sent and the 21st call cancels.
  // With every reply pending, that is about 20 waits of 3 s, or 60 s plus the request times.
  if (cntCheck >= kMaxChecks || authKey.empty()) {
    OnCancel();
    return;
  }
  ++cntCheck;
  if (checkRoutine_.running()) StopCoroutine(checkRoutine_);
  checkRoutine_ = StartCoroutine(Callback_LoginCheck_json());
}

Routine PCLoginBase::Callback_LoginCheck_json() {
  const std::string url = cWWWManager::Get_Url(WEBURL::REQ_FACEBOOK_PC_CHECK_KEY) + "?pckey=" + Http::Escape(authKey) +
                          "&ccode=" + Http::Escape(cGlobalInfos::_g_strClientCode) +
                          "&gversion=" + Http::Escape(cGlobalInfos::_g_strVersion) +
                          "&gcode=" + Http::Escape(cGlobalInfos::_g_strGameCode) + "&accuniqid=" + DeviceId();
  platform::HttpRequest req = CustomWWW::Make(url);
  co_await req;
  if (req.outcome() == platform::TransferOutcome::TransportFailure) {
    OnCancel();
    co_return;
  }
  auto parsed = platform::ParseJson(req.text());
  if (!parsed || !parsed.value->is_object()) {
    OnCancel();
    co_return;
  }
  auto first = platform::JsonMemberText(*parsed.value, "jsonrtn0");
  auto second = platform::JsonMemberText(*parsed.value, "jsonrtn1");
  // Google's account data comes in the second value, so it is required there; Facebook's is part
  // of the first.
  if (!first || (provider_ == Provider::Google && !second)) {
    OnCancel();
    co_return;
  }
  const std::string status =
      provider_ == Provider::Facebook ? first->substr(0, first->find('|')) : *first;
  if (status == "Y") {
    if (auto* login = LoginAllInOne::Instance()) {
      if (provider_ == Provider::Facebook) login->FacebookIdConnection(*first);
      else login->GoogleIdConnection(*second);
    }
    co_return;
  }
  if (status == "E") {
    OnCancel();
    co_return;
  }
  // Any status other than "Y" and "E" means not finished yet; setting the timer is what makes
  // Update ask again.
  time = kCheckInterval;
}

void PCLoginBase::Update() {
  if (time == 0) return;
  time -= platform::Time::deltaTime();
  if (time <= 0) {
    // Exactly 0 means the timer is off. It is reset before the call so the next frames do not
    // start further checks while this request is under way.
    time = 0;
    LoginCheck();
  }
}

void PCLoginBase::OnCancel() {
  if (keyRoutine_.running()) StopCoroutine(keyRoutine_);
  if (checkRoutine_.running()) StopCoroutine(checkRoutine_);
  time = 0;
  authKey.clear();
  cntCheck = 0;
  btnlock = false;
}
