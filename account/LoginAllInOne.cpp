#include "account/LoginAllInOne.h"

#include "account/LoginText.h"

#include "comm/web/AssetBundles.h"
#include "comm/web/ImageCaches.h"
#include "comm/web/TavriWeb.h"
#include "comm/web/cWWWManager.h"
#include "core/Config.h"
#include "core/JavaCallTest.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/Device.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "shell/click/TouchDownOnButton.h"
#include "shell/effects/MonoFade.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "shell/tween/CommonCurve.h"

using platform::Coroutine;
using platform::Ref;
using platform::Routine;
using platform::Vector2;
using platform::Vector3;

namespace {
constexpr const char* kAutoLoginTimer = "LOGIN_AUTO_LOGIN_LOADING_TC";
constexpr float kAutoLoginBlocker = 10.0f;
constexpr float kAutoLoginRelease = 8.0f;

void SetShown(platform::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}
void MoveTo(platform::Button* button, float x, float y) {
  if (button) button->transform()->SetLocalPosition(Vector3(x, y, 0));
}
}  // namespace

LoginAllInOne::LoginAllInOne() {
  RegisterMessage("ReturnDoneGetPushDeviceID",
                  [this](const platform::Value& v) { ReturnDoneGetPushDeviceID(true, v.is<std::string>() ? v.as<std::string>() : ""); });
}

bool LoginAllInOne::InLoginScene() {
  auto* scene = platform::SceneManager::GetActiveScene();
  return scene && scene->name() == cGlobalInfos::_g_strLoginSceneName;
}

void LoginAllInOne::Start() {
  StartCoroutine(LoginRoutine());
  if (auto* tables = StringTableManager::Instance())
    tables->ChangeLanguage(Config::getInt(CONFIGIDX::LANGUAGE) == 1 ? ELANGUAGE::INDIA : ELANGUAGE::ENGLISH);
}

// ---- The sequence -------------------------------------------------------------

Routine LoginAllInOne::LoginRoutine() {
  stopSequence_ = false;
  // Step 0.
  LoginInit();
  const bool remembered = Config::getInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE) == 1 ||
                          Config::getInt(CONFIGIDX::GOOGLELOGIN_BEFORE) == 1 ||
                          Config::getInt(CONFIGIDX::BASIC_LOGIN_BEFORE) == 1;
  if (remembered && cGlobalInfos::IsPlatformAndroid()) {
    Loading::On(kAutoLoginBlocker);
    SetLoginButtons(false);
    StartCoroutine(AutoLoginRelease());
  }
  co_await platform::WaitForEndOfFrame{};

  // Steps 1 to 4: the splash.
  if (auto* sound = Sound::Instance()) sound->EffPlay("Splash", 1.0f);
  co_await platform::WaitForSeconds{spalshEffDelay};
  if (splash) {
    splash->gameObject()->SetActive(true);
    for (const char* clip : {"ani_1", "ani_2", "ani_3"}) {
      auto played = SpineUtil::Play(splash, clip, false, 0);
      co_await played;
    }
  }

  // Step 5: the cover fades out.
  if (splash) splash->gameObject()->SetActive(false);
  quitSeq = true;
  if (fade) {
    fade->gameObject()->SetActive(true);
    fade->SetAlpha(1.0f);
  }
  if (auto* dim = MonoFade::Instance()) dim->SetFade(0.0f);
  if (fade) {
    Coroutine cover = CC::AlphaTween(fade, 0.0f, 1.0f, false);
    co_await cover;
  }

  // Steps 6 to 9.
  co_await WebRoutineForUGUI();
  if (stopSequence_) co_return;
  co_await TermsRoutine();
  co_await platform::WaitForSeconds{0.1f};
  auto* bundles = AssetBundleManager::Instance();
  if (!bundles || !bundles->nothingLoad) {
    co_await AssetBundleRoutine();
    if (stopSequence_) co_return;
  }

  // Step 10: the login panel rises.
  LoadBGMFromAssetBundle();
  if (login) {
    login->SetActive(true);
    StartCoroutine(LoginPanelMove());
  }
  co_await platform::WaitForSeconds{0.1f};

  // Steps 11 to 13.
  co_await BypassInfoRoutine();
  co_await BypassEnableRoutine();
  quitSeq = false;
  platform::Log::Info("login: the login panel is up");
  StartCoroutine(SetFacebookRewardText());
  OnLogin();
}

Routine LoginAllInOne::LoginPanelMove() {
  auto* panel = login ? login->GetComponent<platform::RectTransform>() : nullptr;
  if (!panel) co_return;
  panel->SetAnchoredPosition(Vector2(0, 100));
  auto* runner = login->GetComponent<platform::Behaviour>();
  if (!runner) co_return;
  Coroutine move = CC::MoveUI(runner, Vector2(0, 400), TimeContainer(1.0f), CommonCurve::EaseIO());
  co_await move;
}

Routine LoginAllInOne::AutoLoginRelease() {
  Coroutine wait = CC::Wait(this, TimeContainer(kAutoLoginTimer, kAutoLoginRelease, false));
  co_await wait;
  if (!InLoginScene()) co_return;
  Loading::Off();
  SetLoginButtons(true);
}

void LoginAllInOne::LoginInit() {
  VisualReset();
  if (!cGlobalInfos::IsPlatformPC()) {
    auto& social = platform::SocialNetwork::Get();
    Ref<LoginAllInOne> self(this);
    social.Init([self] {
      if (auto* me = self.get()) me->FB_InitCallback();
    });
  }
  if (auto* www = cWWWManager::Instance(); www && !www->configuration) www->SetGoogleConfiguration();
  if (version) version->text = cGlobalInfos::_g_strVersion;
  cPictureManager::TexListReset();
  cGlobalInfos::_g_bLogin = false;
  cGlobalInfos::ChatLogClear();
  if (cGlobalInfos::_g_strPushDeviceId.empty() && cGlobalInfos::IsPlatformMobile()) {
    if (auto* bridge = JavaCallTest::Instance())
      bridge->RegFcmToken(true, [](bool ok, const std::string& token) {
        if (auto* me = Instance()) me->ReturnDoneGetPushDeviceID(ok, token);
        else cGlobalInfos::_g_strPushDeviceId = token;
      });
  }
}

void LoginAllInOne::FB_InitCallback() {
  auto& social = platform::SocialNetwork::Get();
  Ref<LoginAllInOne> self(this);
  social.RefreshCurrentAccessToken([self](const std::string& error) {
    if (auto* me = self.get()) me->RefreshResult(!error.empty());
  });
  if (social.IsInitialized()) social.ActivateApp();
}

void LoginAllInOne::RefreshResult(bool failed) {
  if (!failed) return;
  cGlobalInfos::ClearInfos(true);
  platform::SocialNetwork::Get().LogOut();
  Loading::Off();
  Config::setInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE, 0);
  SetLoginButtons(true);
}

void LoginAllInOne::ReturnDoneGetPushDeviceID(bool /*bSuccess*/, const std::string& strResult) {
  cGlobalInfos::_g_strPushDeviceId = strResult;
}

void LoginAllInOne::VisualReset() {
  if (login) login->SetActive(false);
  if (asset) asset->SetActive(false);
}

void LoginAllInOne::SetLoginButtons(bool bEnabled) {
  for (auto* b : {facebookLoginBtn, generalLoginBtn, googleLoginBtn, facebookBypassBtn})
    if (b) b->SetInteractable(bEnabled);
}

void LoginAllInOne::SetTouchSoundBlock(bool enable) {
  for (auto* block : btnSoundBlockList)
    if (block) block->bTouchBlock = enable;
}

void LoginAllInOne::Restart() {
  StopAllCoroutines();
  WebHeaderResult::loadedURL.clear();
  if (asset) asset->SetActive(false);
  if (l_AssetDownText) l_AssetDownText->text.clear();
  if (l_AssetPercent) l_AssetPercent->text.clear();
  if (assetProgress) assetProgress->SetFillAmount(0);
  StartCoroutine(LoginRoutine());
}

LoginMessage::PopupWaitPtr LoginAllInOne::ShowMessage(const std::string& text, bool isOk, std::function<void()> onOk,
                                                      std::function<void()> onCancel,
                                                      std::optional<std::string> okLabel) {
  if (message) return message->Show("", text, isOk, std::move(onOk), std::move(onCancel), std::move(okLabel));
  // No panel in the scene: nothing can answer, so the wait ends at once.
  platform::Log::Warning("login: no message panel for \"" + text + "\"");
  auto answered = std::make_shared<LoginMessage::PopupWait>();
  answered->answer = 1;
  return answered;
}

void LoginAllInOne::OnApplicationPause(bool paused) {
  if (paused || cGlobalInfos::IsPlatformPC()) return;
  auto& social = platform::SocialNetwork::Get();
  if (social.IsInitialized()) social.ActivateApp();
}

// ---- Back key ---------------------------------------------------------------

void LoginAllInOne::Update() {
  if (!platform::Input::GetKeyDown(platform::KeyCode::Escape) || quitSeq) return;
  if (platform::Screen::fullScreen()) {
    quitSeq = true;
    Config::setInt(CONFIGIDX::FULL_SCREEN, 0);
    platform::Screen::SetFullScreen(false);
    quitSeq = false;
    return;
  }
  StartCoroutine(LogoutRoutine());
}

Routine LoginAllInOne::LogoutRoutine() {
  quitSeq = true;
  auto wait = ShowMessage(STM::Get("M_WANT_QUIT"), false);
  co_await *wait;
  quitSeq = false;
  if (wait->answer == 0) platform::Device::Quit();
}

// ---- The by-pass calls and the reward line ------------------------------------

Routine LoginAllInOne::BypassInfoRoutine() {
  if (backInformation) backInformation->SetActive(false);
  if (backInformationText) backInformationText->SetText("");
  platform::HttpRequest req = CustomWWW::Make(cWWWManager::Get_Url(WEBURL::URL_BYPASS_INFO));
  co_await req;
  if (req.outcome() == platform::TransferOutcome::TransportFailure) co_return;
  const auto values = LoginText::Values(req.text());
  if (values.empty() || values[0].empty()) co_return;
  if (backInformationText) backInformationText->SetText(values[0]);
  if (backInformation) backInformation->SetActive(true);
}

Routine LoginAllInOne::BypassEnableRoutine() {
  SetShown(facebookBypassBtn, false);
  platform::HttpRequest req = CustomWWW::Make(cWWWManager::Get_Url(WEBURL::URL_BYPASS_ENABLE));
  co_await req;
  if (req.outcome() == platform::TransferOutcome::TransportFailure) co_return;
  bypassInfo = req.text();
  const auto values = LoginText::Values(bypassInfo);
  auto isY = [&](std::size_t i) { return i < values.size() && values[i] == "Y"; };
  if (isY(0) && !bypassInfo.empty()) {
    SetShown(facebookBypassBtn, true);
    SetShown(facebookLoginBtn, false);
  } else {
    SetShown(facebookLoginBtn, false);
    MoveTo(generalLoginBtn, -175, 34);
    MoveTo(googleLoginBtn, 175, 34);
  }
  SetShown(facebookFindAccountBtn, isY(1));
  if (isY(2)) {
    SetShown(googleLoginBtn, true);
  } else {
    SetShown(googleLoginBtn, false);
    MoveTo(facebookLoginBtn, -175, 34);
    MoveTo(facebookBypassBtn, -175, 34);
    MoveTo(generalLoginBtn, 175, 34);
  }
}

Routine LoginAllInOne::SetFacebookRewardText() {
  auto result = TavriWeb::LoadWeb(cWWWManager::Get_Url(WEBURL::GET_FACEBOOK_LOGIN_REWARD) + "?platform=" +
                                  platform::Http::Escape(cGlobalInfos::GetPlatformString()));
  co_await *result;
  if (!l_FacebookReward) co_return;
  const auto& answer = *result->answer;
  if (answer.empty() || answer[0].size() < 3) l_FacebookReward->text.clear();
  else l_FacebookReward->text = answer[0];
}

void LoginAllInOne::ResetForTests() { MonoSingleton<LoginAllInOne>::ResetForTests(); }
