/*
 * Loads a rewarded video, shows it at a tap on the button and asks the web server whether the
 * reward was credited. Each load first requests a serial key and waits for it to change; the same
 * field then goes to the ad service for verification and to the web check as "callkey". A credited
 * answer disables the button, refreshes the money and loads the next ad, while a "not yet" answer
 * repeats the check a few times. The button and the manager know each other through rewardVideo
 * and the manager's singleton.
 */
#include "lobby/shop/RewardedAds.h"

#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/DBManager.h"
#include "platform/engine/Chain.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "lobby/MainReq.h"
#include "shell/ui/UiBuild.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/Http.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/text/StringTables.h"
#include "wire/lobby/ProfileMessages.h"

using platform::AdEvent;
using platform::RewardedAds;

namespace {

// Language index 0 gives the English texts, every other index the Indonesian ones.
bool Indonesian() { return Config::getInt(CONFIGIDX::LANGUAGE) != 0; }

void Box(const std::string& title, const std::string& text) { MessagePopup::Show(title, text, nullptr, nullptr, false); }

}  // namespace

// ---- the manager -------------------------------------------------------------------

void GoogleAdsManager::Init() {
  // Ends a load routine that is still waiting for its key, so that two never run side by side.
  StopAllCoroutines();
  webCallBackCount = 0;
  // Makes the next load routine send one web check before any ad has been shown; its answer is not
  // retried.
  webCallBackInit = true;
  if (appAdUnitId.empty()) appAdUnitId = ClientConfig::String("ads.rewardedUnitId").value_or("");
  RewardedAds::Get().Initialize([](bool) {});
  StartCoroutine(CreateAndLoadRewardAdRoutine());
}

bool GoogleAdsManager::IsLoaded() const { return rewardAd && RewardedAds::Get().CanShow(); }

void GoogleAdsManager::ShowAd() {
  if (!IsLoaded()) return;
  Loading::Off();
  RewardedAds::Get().Show();
  platform::Time::SetTimeScale(1);
}

platform::Routine GoogleAdsManager::CreateAndLoadRewardAdRoutine() {
  // Noted before the request, so a reply is recognised however early it comes. A server that sends
  // the same key again counts as sending none.
  const std::string oldKey = serialKey;
  MainReq::ReqAdopSerialKey();
  // A server that sends no new key does not keep the routine waiting for ever.
  float waited = 0;
  while (serialKey == oldKey) {
    if (waited >= kSerialKeyTimeout) {
      platform::Log::Warning("No new ad serial key arrived; no ad is loaded");
      co_return;
    }
    co_await platform::NextFrame{};
    waited += platform::Time::unscaledDeltaTime();
  }
  if (appAdUnitId.empty()) {
    platform::Log::Error("No rewarded ad unit is configured (ads.rewardedUnitId); no ad is loaded");
    co_return;
  }
  rewardAd = true;
  // Happens only after Init; loads that follow a credited reward find the flag cleared.
  if (webCallBackInit) WebCallback();
  RewardedAds& ads = RewardedAds::Get();
  // The ad service may report an event after the manager is gone, so the handler holds a reference
  // it can test and not a bare this. It is set before Load so that no event of this load is
  // missed.
  platform::Ref<GoogleAdsManager> self(this);
  ads.SetHandler([self](AdEvent event, const std::string&) {
    if (GoogleAdsManager* m = self.get()) m->OnAdEvent(event);
  });
  ads.Load(appAdUnitId);
  co_await platform::NextFrame{};
}

void GoogleAdsManager::OnAdEvent(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded: HandleRewardedAdLoaded(); break;
    case AdEvent::FailedToLoad: HandleRewardedAdFailedToLoad(); break;
    case AdEvent::UserEarnedReward: HandleUserEarnedReward(); break;
    default: break;  // opening, failed to show and closed change nothing
  }
}

void GoogleAdsManager::HandleRewardedAdLoaded() {
  isADReady = true;
  // Both arguments are the serial key, the field WebCallback sends as "callkey", which ties the ad
  // service's report to the later check.
  RewardedAds::Get().SetServerSideVerification(serialKey, serialKey);
}

void GoogleAdsManager::HandleRewardedAdFailedToLoad() { isADReady = false; }

void GoogleAdsManager::HandleUserEarnedReward() {
  platform::StartChain(this).Wait(0.1f).Call([this] { WebCallback(); });
}

// Asks the web server about the current serial key; the answer goes to ReturnCallbackJson. If the
// URL table is not loaded, the check ends here without a retry.
void GoogleAdsManager::WebCallback() {
  std::string url;
  try {
    url = cWWWManager::Get_Url(WEBURL::REQ_ADMOB) + "?callkey=" + platform::Http::Escape(serialKey);
  } catch (const std::logic_error&) {
    platform::Log::Error("The ad reward check has no address: the URL table is not loaded");
    return;
  }
  platform::Ref<GoogleAdsManager> self(this);
  StartCoroutine(cWWWManager::StartDownloadURL(url, nullptr, [self](bool ok, const std::string& text) {
    if (GoogleAdsManager* m = self.get()) m->ReturnCallbackJson(ok, text);
  }));
}

void GoogleAdsManager::ReturnCallbackJson(bool bSuccess, const std::string& strReturn) {
  // A plain text search, so the spaces around the colon are part of the match. Code "0" means
  // credited and "4" not yet; a failed download or any other answer is neither.
  const bool credited = bSuccess && strReturn.find("\"jsonrtn0\" : \"0\"") != std::string::npos;
  const bool notYet = bSuccess && strReturn.find("\"jsonrtn0\" : \"4\"") != std::string::npos;
  if (credited) {
    if (RewardVideo* button = rewardVideo.get()) button->SetState(2);
    MainReq::RefreshMoney(ERefreshType::NONE);
    StartCoroutine(CreateAndLoadRewardAdRoutine());
    webCallBackCount = 0;
  } else if (notYet && webCallBackCount <= 2 && !webCallBackInit) {
    platform::StartChain(this).Wait(0.3f).Call([this] { WebCallback(); });
    ++webCallBackCount;
  }
  // Cleared last, because the retry condition above still has to see it.
  webCallBackInit = false;
}

void GoogleAdsManager::OnRewardVideoLoadTimeOut() {
  if (Indonesian())
    Box("Error Memuat Video", "Terjadi kesalahan saat memuat video iklan, Silakan mencoba lagi");
  else
    Box("Video Loading Error", "Error occured while loading ad video, please try again");
}

void GoogleAdsManager::PopupRewardMoney(std::int64_t reward) {
  // Captures only the amount and looks up the popup manager after the wait, so nothing is opened
  // if it has gone by then.
  platform::StartChain(this).Wait(1.0f).Call([reward] {
    if (PopupManager* popups = PopupManager::Instance())
      popups->Open("Reward", platform::Value(RewardInfo{reward, 0, std::nullopt, std::nullopt}));
  });
}

// The ad service is shared and not owned by the manager, so the handler is taken out when the
// manager goes.
void GoogleAdsManager::OnDestroy() { RewardedAds::Get().SetHandler(nullptr); }

// ---- the button -----------------------------------------------------------------------

void RewardVideo::Start() {
  GoogleAdsManager* manager = GoogleAdsManager::Instance();
  if (!manager) return;
  manager->rewardVideo = this;
  if (manager->bIsUsingAdOP) manager->Init();
}

// State 0 hides the button, 1 shows it ready and requests a new serial key, and 2 shows it but
// ignores taps. Other values change nothing.
void RewardVideo::SetState(int state) {
  switch (state) {
    case 0:
      if (rewardBtn) rewardBtn->SetInteractable(false);
      gameObject()->SetActive(false);
      break;
    case 1:
      if (rewardBtn) rewardBtn->SetInteractable(true);
      gameObject()->SetActive(true);
      MainReq::ReqAdopSerialKey();
      break;
    case 2:
      if (rewardBtn) rewardBtn->SetInteractable(false);
      gameObject()->SetActive(true);
      break;
    default: break;
  }
}

void RewardVideo::SetButtonSprSet(bool bEnable) {
  if (rewardBtn)
    if (auto* image = dynamic_cast<platform::Image*>(rewardBtn->targetGraphic.get()))
      image->sprite = bEnable ? sprEnable : sprDisable;
}

void RewardVideo::OnReward() {
  // Devices up to Android API level 19, which is Android 4.4, get a notice and no ad.
  if (DBManager::GetOSApiVersion() <= 19) {
    Box(STM::Get("INDO_COMMON_NOTICE"), STM::Get("INDO_COMMON_ADOPERROR_ANDROID_4.4"));
    return;
  }
  GoogleAdsManager* manager = GoogleAdsManager::Instance();
  // isADReady follows the load events; WaitAndShow additionally waits until the service says it
  // can show the ad.
  if (!manager || !manager->isADReady) {
    Box("No AD", Indonesian() ? "Saat ini tidak ada iklan yang siap ditonton untuk hadiah"
                              : "There are currently no ads ready for rewards");
    return;
  }
  // Runs on the manager and not on the button, so Init's StopAllCoroutines ends it too.
  manager->StartCoroutine(WaitAndShow());
}

platform::Routine RewardVideo::WaitAndShow() {
  Loading::On(10.0f);
  float timer = 0;
  GoogleAdsManager* manager = GoogleAdsManager::Instance();
  // Gives up after 9 seconds of game time, just under the 10 passed to Loading::On. The manager is
  // looked up again after each frame because it may be destroyed during the wait.
  while (manager && !manager->IsLoaded() && timer < 9.0f) {
    timer += platform::Time::deltaTime();
    co_await platform::NextFrame{};
    manager = GoogleAdsManager::Instance();
  }
  if (!manager) co_return;
  if (manager->IsLoaded()) manager->ShowAd();
  else manager->OnRewardVideoLoadTimeOut();
}

RewardVideo* RewardVideo::Build(platform::GameObject* parent) {
  platform::Button* button = ui::ButtonNode("RewardVideo", parent, ui::At(0, 1, 110, -360, 150, 110), "btn_reward_video");
  auto* video = button->gameObject()->AddComponent<RewardVideo>();
  video->rewardBtn = button;
  video->sprEnable = "btn_reward_video";
  video->sprDisable = "btn_reward_video_off";
  button->onClick.Add([video] { video->OnReward(); });
  return video;
}
