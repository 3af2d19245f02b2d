// The login kinds of the login scene: the automatic login by the remembered
// kind, ID and password, Facebook, Google and the by-pass code, each ending in
// the hand-over to the main server through the connection info.

#include "account/LoginAllInOne.h"
#include "account/LoginMemory.h"
#include "account/LoginPanels.h"
#include "account/LoginText.h"
#include "account/PCLogin.h"
#include "comm/web/PhotoUploads.h"
#include "comm/web/cWWWManager.h"
#include "comm/web/webConnectInfo.h"
#include "core/Config.h"
#include "core/Util.h"
#include "core/cGlobalInfos.h"
#include "platform/services/Device.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"

using platform::Http;
using platform::Ref;
using platform::Routine;

namespace {

constexpr float kTickerSeconds = 5.0f;

void Ticker(const std::string& text) { MessageScroll::PushMessage(text, kTickerSeconds, false, 0); }

std::string Field(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

}  // namespace

void HandOverToMainServer(const std::string& loginId) {
  if (auto* info = webConnectInfo::Instance.get()) info->GetConnectInfo(loginId);
}

void OpenAccountBlock(const std::string& message) {
  if (auto* pm = PopupManager::Instance()) pm->Open(Panel_UserAccountBlock::kId, LoginText::LineBreaks(message), false);
}

// ---- Automatic login and ID login ---------------------------------------------

void LoginAllInOne::OnLogin() {
  if (Config::getInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE) == 1) OnLoginFacebook();
  else if (Config::getInt(CONFIGIDX::GOOGLELOGIN_BEFORE) == 1) OnLoginGoogle();
  else if (Config::getInt(CONFIGIDX::BASIC_LOGIN_BEFORE) == 1)
    AccountLogin(Config::getString(CONFIGIDX::LOGIN_ID), Config::getString(CONFIGIDX::LOGIN_PASS));
  else if (LoginMemory::BypassBefore()) OnLoginFacebookBypass(LoginMemory::BypassCode());
}

void LoginAllInOne::AccountLogin(const std::string& id, const std::string& pw) {
  if (id.empty() || pw.empty()) return;
  Config::setString(CONFIGIDX::LOGIN_ID, id);
  Config::setString(CONFIGIDX::LOGIN_PASS, pw);
  StartCoroutine(AccountLoginRoutine(id, pw));
}

Routine LoginAllInOne::AccountLoginRoutine(std::string id, std::string pw) {
  Loading::On(3);
  Ref<LoginAllInOne> self(this);
  // Named first: a temporary with captures inside co_await is unsafe with GCC 12.
  Routine check = CheckIsNetworkReachable([self, id, pw] {
    if (auto* me = self.get()) me->AccountLogin(id, pw);
  });
  co_await std::move(check);
  if (!bIsNetworkReachable) {
    Loading::Off();
    co_return;
  }
  if (id.find(' ') != std::string::npos || pw.find(' ') != std::string::npos) {
    Ticker(STM::Get("M_LOGIN_ERROR_DEFAULT"));
    Loading::Off();
    co_return;
  }
  Loading::On(3);
  if (auto* web = webLogin::Instance.get()) web->Login(id, pw);
}

void LoginAllInOne::Reconnect(int n_ChangePassword, const std::string& msg) {
  if (reconnectPopup) reconnectPopup->Open(n_ChangePassword, msg);
}

// ---- Facebook -----------------------------------------------------------------

std::string LoginAllInOne::SocialLoginQuery(const std::string& openId, const std::string& key) {
  return "&ccode=" + Http::Escape(cGlobalInfos::_g_strClientCode) +
         "&gversion=" + Http::Escape(cGlobalInfos::_g_strVersion) +
         "&platform=" + Http::Escape(cGlobalInfos::GetPlatformString()) + "&uopenid=" + Http::Escape(openId) +
         "&fbookkey=" + Http::Escape(key) + "&clientip=" + Http::Escape(GetIP()) +
         "&gcode=" + Http::Escape(cGlobalInfos::_g_strGameCode) +
         "&accuniqid=" + Http::Escape(platform::Device::deviceUniqueIdentifier());
}

std::string LoginAllInOne::GetIP() {
  auto addresses = platform::Device::hostAddresses();
  return addresses.empty() ? std::string() : addresses.back();
}

void LoginAllInOne::OnLoginFacebook() { StartCoroutine(OnLoginFacebookRoutine()); }

Routine LoginAllInOne::OnLoginFacebookRoutine() {
  Loading::On(10);
  Ref<LoginAllInOne> self(this);
  Routine check = CheckIsNetworkReachable([self] {
    if (auto* me = self.get()) me->OnLoginFacebook();
  });
  co_await std::move(check);
  if (!bIsNetworkReachable) co_return;
  if (cGlobalInfos::IsPlatformPC()) {
    if (auto* pc = FBLoginForPC::Instance()) pc->OnFacebookLogin();
    co_return;
  }
  auto& social = platform::SocialNetwork::Get();
  if (social.IsInitialized()) social.ActivateApp();
  else
    social.Init([self] {
      if (auto* me = self.get()) me->FB_InitCallback();
    });
  if (social.IsLoggedIn()) {
    FbLoggedin();
    co_return;
  }
  social.LogInWithReadPermissions({"public_profile", "email"}, [self](const platform::SocialLoginResult& result) {
    if (auto* me = self.get()) me->LoginCallback(result);
  });
}

void LoginAllInOne::LoginCallback(const platform::SocialLoginResult& result) {
  if (!result.error.empty()) {
    Ticker(STM::Get(result.error.find("190") != std::string::npos ? "T_FBLOGINFAILED" : "T_LOGINFAILED"));
    Loading::Off();
  } else if (platform::SocialNetwork::Get().IsLoggedIn()) {
    LoginMemory::Write(ELoginKind::Facebook);
    FbLoggedin();
  } else {
    Ticker(STM::Get("T_LOGINFAILED"));
    Loading::Off();
  }
}

void LoginAllInOne::FbLoggedin() {
  auto token = platform::SocialNetwork::Get().CurrentAccessToken();
  _strFBOpenID = token ? token->userId : std::string();
  Ref<LoginAllInOne> self(this);
  StartCoroutine(cWWWManager::GetFBkey_json(
      cWWWManager::Get_Url(WEBURL::GET_FACEBOOKKEY) + "?uopenid=" + Http::Escape(_strFBOpenID),
      [self](bool ok, const std::string& key) {
        if (auto* me = self.get()) me->DoneGetFBkey(ok, key);
      },
      [self] {
        if (!self.get()) return;
        Loading::Off();
        self->ShowMessage(STM::Get("T_LOGINFAILED"), true);
      }));
}

void LoginAllInOne::DoneGetFBkey(bool ok, const std::string& key) {
  if (!ok) return;
  Ref<LoginAllInOne> self(this);
  StartCoroutine(cWWWManager::AuthFB(cWWWManager::Get_Url(WEBURL::REQ_LOGIN_FACEBOOK) + SocialLoginQuery(_strFBOpenID, key),
                                     [self](bool done, const std::string& text) {
                                       if (auto* me = self.get()) me->DoneAuthFB(done, text);
                                     }));
}

void LoginAllInOne::DoneAuthFB(bool ok, const std::string& text) {
  if (text == "101" || text == "108") {
    ShowMessage(STM::Get("M_REGIST_ACCOUNT_RESULT_" + text), true);
    Loading::Off();
    return;
  }
  if (!ok) {
    if (text.empty()) Loading::Off();
    return;
  }
  const auto fields = Util::Split(text, '|');
  const std::string status = Field(fields, 0);
  if (status == "120" || status == "150" || status == "140") {
    Ticker(STM::Get("M_LOGIN_ERROR_120_140"));
    Loading::Off();
    return;
  }
  if (status == "1" || status == "2") {
    Ticker(STM::Get("M_LOGIN_ERROR_DEFAULT"));
    Loading::Off();
    return;
  }
  if (fields.size() < 3) return;
  cGlobalInfos::SetLoginID(fields[2]);
  cGlobalInfos::SetLoginPassword(fields[1]);
  FacebookIdConnection();
}

void LoginAllInOne::FacebookIdConnection() {
  if (cGlobalInfos::_g_strLoginID.empty() || cGlobalInfos::_g_strLoginPassword.empty()) return;
  LoginMemory::Write(ELoginKind::Facebook);
  StartCoroutine(FaceBookPhotoUploadRoutine());
}

Routine LoginAllInOne::FaceBookPhotoUploadRoutine() {
  cFacebookPhotoUpload::szFACEBOOKID = _strFBOpenID;
  if (auto* upload = cFacebookPhotoUpload::GetInstance())
    if (auto copy = upload->StartProcess()) co_await *copy;
  HandOverToMainServer(cGlobalInfos::_g_strLoginID);
}

void LoginAllInOne::FacebookIdConnection(const std::string& szMsg) {
  if (szMsg.size() <= 1) return;
  const auto fields = Util::Split(szMsg, '|');
  if (fields.size() < 3) return;
  cGlobalInfos::SetLoginID(fields[1]);
  cGlobalInfos::SetLoginPassword(fields[2]);
  LoginMemory::Write(ELoginKind::Facebook);
  HandOverToMainServer(cGlobalInfos::_g_strLoginID);
}

// ---- Google -------------------------------------------------------------------

void LoginAllInOne::OnLoginGoogle() { StartCoroutine(OnLoginGoogleRoutine()); }

Routine LoginAllInOne::OnLoginGoogleRoutine() {
  Loading::On(5);
  Ref<LoginAllInOne> self(this);
  Routine check = CheckIsNetworkReachable([self] {
    if (auto* me = self.get()) me->OnLoginGoogle();
  });
  co_await std::move(check);
  if (!bIsNetworkReachable) co_return;
  if (cGlobalInfos::IsPlatformPC()) {
    if (auto* pc = GoogleLoginForPC::Instance()) pc->OnGoogleLogin();
    co_return;
  }
  if (auto* www = cWWWManager::Instance(); www && !www->configuration) www->SetGoogleConfiguration();
  auto& signIn = platform::SignInService::Get();
  if (Config::getInt(CONFIGIDX::GOOGLELOGIN_BEFORE) == 1) {
    signIn.SignOut();
    Config::setInt(CONFIGIDX::GOOGLELOGIN_BEFORE, 0);
  }
  // A new attempt starts without the failure of an earlier one.
  bAuthError = false;
  signIn.SignIn([self](const platform::SignInResult& result) {
    if (auto* me = self.get()) me->OnAuthenticationFinished(result);
  });
  if (coErrorMsg.running()) StopCoroutine(coErrorMsg);
  coErrorMsg = StartCoroutine(ErrorMsgRoutine());
}

Routine LoginAllInOne::ErrorMsgRoutine() {
  while (!bAuthError) co_await platform::NextFrame{};
  co_await platform::WaitForSeconds{0.1f};
  auto wait = ShowMessage(STM::Get("T_GOOGLE_LOGIN_FAILED"), true);
  co_await *wait;
}

void LoginAllInOne::OnAuthenticationFinished(const platform::SignInResult& task) {
  if (task.status == platform::SignInStatus::Cancelled) {
    bAuthError = true;
    return;
  }
  if (coErrorMsg.running()) StopCoroutine(coErrorMsg);
  if (task.status == platform::SignInStatus::Faulted) {
    bAuthError = true;
    return;
  }
  _strGoogleOpenID = task.userId;
  _strGooglePhotoUrl = task.imageUrl;
  Ref<LoginAllInOne> self(this);
  StartCoroutine(cWWWManager::GetFBkey_json(
      cWWWManager::Get_Url(WEBURL::GET_GOOGLEKEY) + "&uopenid=" + Http::Escape(_strGoogleOpenID),
      [self](bool ok, const std::string& key) {
        if (auto* me = self.get()) me->DoneGetGooglekey(ok, key);
      },
      [self] {
        if (!self.get()) return;
        Loading::Off();
        self->ShowMessage(STM::Get("T_GOOGLE_LOGIN_FAILED"), true);
      }));
}

void LoginAllInOne::DoneGetGooglekey(bool ok, const std::string& key) {
  if (!ok) return;
  Ref<LoginAllInOne> self(this);
  StartCoroutine(cWWWManager::AuthFB(cWWWManager::Get_Url(WEBURL::REQ_LOGIN_GOOGLE) +
                                         SocialLoginQuery(_strGoogleOpenID, key),
                                     [self](bool done, const std::string& text) {
                                       if (auto* me = self.get()) me->DoneAuthGoogle(done, text);
                                     }));
}

void LoginAllInOne::DoneAuthGoogle(bool ok, const std::string& text) {
  if (!ok && text.empty()) {
    Loading::Off();
    return;
  }
  const auto fields = Util::Split(text, '|');
  const std::string message = LoginText::Pick(Field(fields, 1), Field(fields, 2));
  if (Field(fields, 0) == "103") {
    OpenAccountBlock(message);
    return;
  }
  if (!Field(fields, 1).empty() && Field(fields, 0) != "0") {
    ShowMessage(LoginText::LineBreaks(message), true);
    Loading::Off();
    return;
  }
  cGlobalInfos::SetLoginID(Field(fields, 2));
  cGlobalInfos::SetLoginPassword(Field(fields, 1));
  GoogleIdConnection();
}

void LoginAllInOne::GoogleIdConnection() {
  if (cGlobalInfos::_g_strLoginID.empty() || cGlobalInfos::_g_strLoginPassword.empty()) {
    platform::SignInService::Get().SignOut();
    if (auto* www = cWWWManager::Instance()) www->bGoogleLogin = false;
    return;
  }
  LoginMemory::Write(ELoginKind::Google);
  StartCoroutine(GooglePhotoUploadRoutine());
}

Routine LoginAllInOne::GooglePhotoUploadRoutine() {
  co_await platform::NextFrame{};
  if (auto* www = cWWWManager::Instance()) www->bGoogleLogin = true;
  HandOverToMainServer(cGlobalInfos::_g_strLoginID);
}

void LoginAllInOne::GoogleIdConnection(const std::string& szMsg) {
  if (szMsg.size() <= 1) return;
  const auto fields = Util::Split(szMsg, '|');
  if (fields.size() < 2) return;
  cGlobalInfos::SetLoginID(fields[0]);
  cGlobalInfos::SetLoginPassword(fields[1]);
  LoginMemory::Write(ELoginKind::Google);
  HandOverToMainServer(cGlobalInfos::_g_strLoginID);
}

// ---- By-pass code -------------------------------------------------------------

void LoginAllInOne::OnFacebookBypassLogin() {
  if (cGlobalInfos::IsPlatformMobile() && bypassPopup) bypassPopup->SetActive(true);
  else ShowMessage(STM::Get("T_LOGIN_BYPASS_FAIL"), true);
}

void LoginAllInOne::OnLoginFacebookBypass(const std::string& code) {
  _bypassCode = code;
  StartCoroutine(FacebookBypassRoutine(code));
}

Routine LoginAllInOne::FacebookBypassRoutine(std::string code) {
  const std::string url = cWWWManager::Get_Url(WEBURL::REQ_BYPASS_LOGIN) +
                          "?ccode=" + Http::Escape(cGlobalInfos::_g_strClientCode) +
                          "&gversion=" + Http::Escape(cGlobalInfos::_g_strVersion) +
                          "&platform=" + Http::Escape(cGlobalInfos::GetPlatformString()) + "&pushkey=" + Http::Escape(code) +
                          "&clientip=" + Http::Escape(GetIP()) + "&gcode=" + Http::Escape(cGlobalInfos::_g_strGameCode) +
                          "&deviceid=" + Http::Escape(platform::Device::deviceUniqueIdentifier());
  platform::HttpRequest req = CustomWWW::Make(url);
  co_await req;
  if (req.outcome() == platform::TransferOutcome::TransportFailure) {
    auto wait = ShowMessage(STM::Get("T_LOGIN_BYPASS_FAIL"), true);
    co_await *wait;
    co_return;
  }
  const std::string text = req.text();
  if (text.empty()) co_return;
  const auto values = LoginText::Values(text);
  if (values.size() < 3) {
    ShowMessage(STM::Get("T_LOGIN_BYPASS_FAIL"), true);
    co_return;
  }
  DoneAuthFBBypass(true, values);
}

void LoginAllInOne::DoneAuthFBBypass(bool /*bIsSuccess*/, const std::vector<std::string>& v) {
  const std::string message = LoginText::Pick(Field(v, 3), Field(v, 4));
  if (Field(v, 0) == "103") {
    OpenAccountBlock(message);
    Loading::Off();
    return;
  }
  // A refusal is shown and does not log in.
  if (Field(v, 0) != "0") {
    ShowMessage(LoginText::LineBreaks(message), true);
    return;
  }
  if (Field(v, 1).empty() || Field(v, 2).empty()) return;
  cGlobalInfos::SetLoginID(v[1]);
  cGlobalInfos::SetLoginPassword(v[2]);
  LoginMemory::Write(ELoginKind::Bypass, _bypassCode);
  HandOverToMainServer(cGlobalInfos::_g_strLoginID);
}

void LoginAllInOne::OnRequestFacebookBypassPush() { StartCoroutine(FacebookBypassPushRoutine()); }

Routine LoginAllInOne::FacebookBypassPushRoutine() {
  const std::string url = cWWWManager::Get_Url(WEBURL::REQ_BYPASS_PUSH) +
                          "?deviceid=" + Http::Escape(platform::Device::deviceUniqueIdentifier()) +
                          "&pushid=" + Http::Escape(cGlobalInfos::_g_strPushDeviceId);
  platform::HttpRequest req = CustomWWW::Make(url);
  co_await req;
  if (req.outcome() == platform::TransferOutcome::TransportFailure) {
    auto wait = ShowMessage(req.error(), true);
    co_await *wait;
    co_return;
  }
  const auto values = LoginText::Values(req.text());
  if (values.empty() || values[0].empty()) co_return;
  auto wait = ShowMessage(LoginText::LineBreaks(values[0]), true);
  co_await *wait;
}

void LoginAllInOne::OnFaceBookFindAccount() {
  if (auto* pm = PopupManager::Instance()) pm->Open("FindFacebookAccount", 1, true);
}
