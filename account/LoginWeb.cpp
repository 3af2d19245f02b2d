// The login sequence's web steps: the configuration page and version check,
// the reachability check, the terms, and the content download.

#include <cstdio>
#include <memory>

#include "account/LoginAllInOne.h"
#include "account/LoginPanels.h"
#include "comm/web/AssetBundles.h"
#include "comm/web/DetectMacro.h"
#include "comm/web/TavriWeb.h"
#include "comm/web/cWWWManager.h"
#include "core/Config.h"
#include "core/JavaCallTest.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "platform/services/Json.h"
#include "platform/services/Prefs.h"
#include "platform/services/SdkDevice.h"
#include "platform/ui/Screen.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/text/StringTables.h"

using platform::Http;
using platform::Routine;

namespace {

// Set to 1 as soon as the player has answered the terms, whether by accepting or refusing, so
// TermsRoutine does not ask again on a later run.
constexpr const char* kTermsKey = "TermsAgreed";

// The values "jsonrtn0" to "jsonrtn<count-1>" read by key; none unless the
// text is an object holding them all.
std::optional<std::vector<std::string>> ValuesByKey(const std::string& text, int count) {
  auto parsed = platform::ParseJson(text);
  if (!parsed || !parsed.value->is_object()) return std::nullopt;
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    auto v = platform::JsonMemberText(*parsed.value, "jsonrtn" + std::to_string(i));
    // One missing member rejects the whole reply, so a caller may index up to count - 1 without
    // checking the size.
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

// Runs on both ways through the version step: when the check was already recorded as complete, and
// when it has just been completed.
void DetectMacroInit() {
  if (auto* macro = DetectMacro::instance.get()) macro->Init();
}

void OpenNetworkPopup(const char* id) {
  if (auto* pm = PopupManager::Instance()) pm->Open(id, 1, true);
}

// An address without its query: what the player may see of it.
std::string HostAndPath(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// The parameters are joined with "&", so the base address must already carry a query. The login
// sequence and the reachability check both ask for this same page.
std::string ConfigurationPageUrl() {
  return cGlobalInfos::GetWebServerSetURL() + "&device=" + Http::Escape(cGlobalInfos::GetPlatformString()) +
         "&gcode=" + Http::Escape(cGlobalInfos::_g_strGameCode);
}

std::string ClosedText(const std::string& operatorMessage) {
  return STM::Get("M_CAN_NOT_JOIN_SERVER") + "<br>(Type_1 : " + operatorMessage + ")";
}

void RestartLogin() {
  if (auto* login = LoginAllInOne::Instance()) login->Restart();
}

}  // namespace

// ---- Configuration page and version ------------------------------------------

Routine LoginAllInOne::WebRoutineForUGUI() {
  if (!cWWWManager::IsCompleteGetURL()) {
    platform::HttpRequest req = CustomWWW::Make(ConfigurationPageUrl());
    co_await req;
    // A transport failure is turned into an empty text here, so it takes the same retry branch as
    // a page that arrives but cannot be read.
    const std::string text = req.outcome() == platform::TransferOutcome::TransportFailure ? "" : req.text();
    // An unreadable page is handled as an empty one: without the URL table no
    // later step can run.
    auto values = text.empty() ? std::nullopt : ValuesByKey(text, 4);
    if (!values) {
      platform::Log::Warning("login: the configuration page could not be read; waiting for a retry");
      OpenNetworkPopup("NetworkConnectError");
      // co_return ends just this routine; the flag is what tells the rest of the sequence not to
      // go on.
      stopSequence_ = true;
      co_return;
    }
    const std::string& status = (*values)[0];
    // Kept in a member because the version step shows it too, possibly on a later run that no
    // longer fetches this page.
    maintenanceCached = (*values)[1];
    if (status == "-1") {
      ShowMessage(ClosedText(maintenanceCached), false, RestartLogin, [] { platform::Device::Quit(); });
    } else if (status != "0") {
      // Status "1" shows the operator's own text, any other unexpected status the general one.
      // Unlike the "-1" notice, this box is awaited, so the app quits only after the player has
      // answered. The flag and the return still follow Quit, so the login does not run on if that
      // call comes back.
      auto wait = ShowMessage(status == "1" ? maintenanceCached : STM::Get("INDO_COMMON_DIS_MESSAGE"), true);
      co_await *wait;
      platform::Device::Quit();
      stopSequence_ = true;
      co_return;
    }
    // The URL table must be filled before the page is marked as read: a later run skips this whole
    // block and goes straight to Get_Url.
    if (auto* www = cWWWManager::Instance()) www->InitializeURL((*values)[2], (*values)[3]);
    cWWWManager::DoneGetUrl();
    platform::Log::Info("login: configuration page read (status " + status + ")");
  }
  if (cWWWManager::IsCompleteCheckVersion()) {
    DetectMacroInit();
    co_return;
  }

  const std::string url = cWWWManager::Get_Url(WEBURL::REQ_CHECK_VERSION) +
                          "?ccode=" + Http::Escape(cGlobalInfos::_g_strClientCode) +
                          "&gversion=" + Http::Escape(cGlobalInfos::_g_strVersion) +
                          "&device=" + Http::Escape(cGlobalInfos::GetPlatformString()) +
                          "&provideid=" + Http::Escape(cGlobalInfos::_g_strPartnerID) + "&gcode=C1";
  // The blocker covers just the request. It goes off before the reply is looked at, so each branch
  // below shows its message without it.
  Loading::On(10);
  platform::HttpRequest req = CustomWWW::Make(url);
  co_await req;
  Loading::Off();
  // A reply that cannot be read is reported like a transport failure.
  auto values = req.outcome() == platform::TransferOutcome::TransportFailure ? std::nullopt : ValuesByKey(req.text(), 1);
  if (!values) {
    // Returning without CompleteCheckVersion leaves the step open, so the restart behind the
    // button asks the server again.
    ShowMessage(STM::Get("INDO_COMMON_DIS_MESSAGE"), true, RestartLogin);
    co_return;
  }
  const std::string& status = (*values)[0];
  if (status == "-1") {
    // This reply is read for a single value, so the operator's text comes from the configuration
    // page fetched earlier.
    ShowMessage(ClosedText(maintenanceCached), true, RestartLogin);
  } else if (status != "Y") {
    // Reached for any status other than "Y" and "-1". The button opens the store page first and
    // quits afterwards, and the version is not marked as checked.
    ShowMessage(
        STM::Get("M_VERSION_ERR_OPEN_DOWNLOAD"), true,
        [] {
          // The store page: the browser opener takes http and https only.
          platform::Device::OpenStoreURL("market://details?id=" + platform::Device::appIdentifier());
          platform::Device::Quit();
        },
        nullptr, STM::Get("M_VERSION_ERR_OPEN_DOWNLOAD_YES"));
    co_return;
  }
  cWWWManager::CompleteCheckVersion();
  DetectMacroInit();
}

// Reads the configuration page again and leaves its verdict in bIsNetworkReachable, since a
// routine returns no value: callers await it and then test the flag. Only a first value of "-1"
// counts as unreachable; an empty answer passes as reachable. RecursiveFunc is the retry offered
// with the message, usually the caller's own entry point.
Routine LoginAllInOne::CheckIsNetworkReachable(std::function<void()> RecursiveFunc) {
  auto result = TavriWeb::LoadWeb(ConfigurationPageUrl());
  co_await *result;
  const auto& answer = *result->answer;
  if (!answer.empty() && answer[0] == "-1") {
    // With a popup already open, no second message is stacked on it and the retry is dropped, but
    // the flag still turns false and the caller stops.
    auto* pm = PopupManager::Instance();
    if (!pm || pm->ActiveCount() < 1)
      ShowMessage(ClosedText(answer.size() > 1 ? answer[1] : ""), false, std::move(RecursiveFunc));
    bIsNetworkReachable = false;
  } else {
    bIsNetworkReachable = true;
  }
}

// ---- Terms ------------------------------------------------------------------

Routine LoginAllInOne::TermsRoutine() {
  if (platform::Prefs::GetInt(kTermsKey, 0) == 1 || !cGlobalInfos::IsPlatformMobile()) co_return;
  auto* pm = PopupManager::Instance();
  if (!pm) co_return;
  for (;;) {
    // The answer starts at -1 for pending, then becomes 1 for accepted, 0 for refused or -2 when
    // the popup could not open. It is shared because the popup's callbacks hold it too and may
    // outlive this pass of the loop, which makes a fresh one each time.
    auto answer = std::make_shared<int>(-1);
    AgreedConditionInitInfo info;
    info.onOptionChecked = [answer] { *answer = 1; };
    info.onOptionDenied = [answer] { *answer = 0; };
    pm->Open(PopupAgreedCondition::kId, std::move(info), false, nullptr, [answer] { *answer = -2; });
    while (*answer == -1) co_await platform::NextFrame{};
    if (*answer == -2) {
      platform::Log::Error("the terms popup could not be opened");
      co_return;
    }
    // Stored before the two answers part ways, so a refusal is remembered even if the app is
    // closed while the caution below is showing.
    platform::Prefs::SetInt(kTermsKey, 1);
    if (*answer == 1) {
      platform::PushService::Get().RequestNotificationPermission(nullptr);
      co_await platform::WaitForSeconds{1.0f};
      // The token is requested only if none is known by the end of the one-second wait.
      if (cGlobalInfos::_g_strPushDeviceId.empty())
        if (auto* bridge = JavaCallTest::Instance())
          bridge->RegFcmToken(true, [](bool, const std::string& token) { cGlobalInfos::_g_strPushDeviceId = token; });
      co_return;
    }
    auto wait = ShowMessage(STM::Get("T_LOGIN_POLICY_ALARM_CAUTION1") + "\n" + STM::Get("T_LOGIN_POLICY_ALARM_CAUTION2"),
                            false);
    co_await *wait;
    // Answer 0 accepts the consequences of refusing and ends the step; any other answer goes round
    // the loop and opens the terms again.
    if (wait->answer == 0) co_return;  // the refusal is kept
  }
}

// ---- Content download ---------------------------------------------------------

std::string LoginAllInOne::AssetStageKey(float p) {
  if (p * 10 > 7) return "INDO_LOGIN_ASSETDOWNLOAD_1";
  if (p * 10 > 5) return "INDO_LOGIN_ASSETDOWNLOAD_2";
  if (p * 10 > 3) return "INDO_LOGIN_ASSETDOWNLOAD_3";
  if (p * 10 > 0) return "INDO_LOGIN_ASSETDOWNLOAD_4";
  return "";
}

// Reads two version headers into one planner, then lets the planner download what they call for
// while this routine draws the bar and watches for a stall. It ends in one of four ways: nothing
// to load, all loaded, a failed header, or a download that stopped moving.
Routine LoginAllInOne::AssetBundleRoutine() {
  // Shared between this routine and the error callback, which is handed to both header requests;
  // the callback can only report through it.
  auto transportFailed = std::make_shared<bool>(false);
  auto error = [transportFailed] {
    *transportFailed = true;
    OpenNetworkPopup("NetworkDownloadError");
  };
  const std::string commonUrl = WebHeaderResult::VersionPageUrl("00");
  const std::string mainUrl = WebHeaderResult::VersionPageUrl("BG");
  auto planner = std::make_shared<WebHeaderResult>();
  Routine common = WebHeaderResult::LoadDataHeader(planner, "common", commonUrl, error);
  co_await std::move(common);
  // The second header is not requested after a failed first one, so a lost connection is not tried
  // again straight away.
  if (!*transportFailed) {
    Routine main = WebHeaderResult::LoadDataHeader(planner, "main", mainUrl, error);
    co_await std::move(main);
  }
  if (*transportFailed) {
    // The content is unknown: the sequence waits for the popup's retry.
    stopSequence_ = true;
    co_return;
  }
  // Here both transfers worked but the headers were not accepted. Retrying is not offered: the box
  // shows the two addresses without their queries, plus the planned size, and the app quits once
  // it is answered.
  if (!planner->headerLoadSuccess) {
    char size[32];
    std::snprintf(size, sizeof size, "%.2f", static_cast<double>(planner->AllSize()));
    auto wait = ShowMessage("url : " + HostAndPath(commonUrl) + " url2 : " + HostAndPath(mainUrl) + " allsize : " + size,
                            false);
    co_await *wait;
    platform::Device::Quit();
    stopSequence_ = true;
    co_return;
  }
  // With nothing to fetch, the bar is never shown.
  if (planner->loadCount == 0) co_return;

  if (asset) asset->SetActive(true);
  // Started as a separate routine rather than awaited, so that the loop below can run each frame
  // beside it.
  download_ = StartCoroutine(WebHeaderResult::LoadAllData(planner, false));
  float t = 0;
  float prog = 0;
  for (;;) {
    float p = 0;
    try {
      p = planner->Progress();
    } catch (const std::logic_error&) {
      // Progress may throw while it has no value to give; that frame counts as 0 instead of ending
      // the routine.
      p = 0;
    }
    // Tested before drawing, so the bar is hidden on completion and a full one is never drawn.
    if (p >= 1.0f) {
      if (asset) asset->SetActive(false);
      co_return;
    }
    t += platform::Time::deltaTime();
    if (assetProgress) assetProgress->SetFillAmount(p);
    if (l_AssetPercent) l_AssetPercent->text = std::to_string(static_cast<int>(p * 100)) + "%";
    if (auto key = AssetStageKey(p); !key.empty() && l_AssetDownText) l_AssetDownText->text = STM::Get(key);
    // t measures the time since the progress last changed, not the whole download. With a timeout
    // of 30, for example, a bar stuck at 0.4 for just over 30 s fails, while one that moves every
    // 20 s may take as long as it likes.
    if (p != prog) {
      prog = p;
      t = 0;
    } else if (t > downloadTimeout) {
      OpenNetworkPopup("NetworkDownloadError");
      planner->StopAllcoroutin();
      // Every routine of the controller ends: the download, the sequence and this one.
      StopAllCoroutines();
      co_return;
    }
    co_await platform::NextFrame{};
  }
}

void LoginAllInOne::LoadBGMFromAssetBundle() {
  if (!AssetBundleManager::loginBGM || !bgmPlayer) return;
  auto clip = platform::AudioClip::Load(*AssetBundleManager::loginBGM);
  // If the clip cannot be loaded, a clip object built directly from the same source takes its
  // place, so the player always has one when Play is called.
  bgmPlayer->clip = clip ? clip : std::make_shared<const platform::AudioClip>(*AssetBundleManager::loginBGM, 0.0f);
  bgmPlayer->loop = true;
  bgmPlayer->Play();
}
