#pragma once
// The lobby's rewarded video ads: the server controls the reward button and
// issues a serial key that names one reward; the key travels with the ad for
// server-side verification, and after the ad the web server is asked whether
// the reward under that key was credited.

#include <string>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/services/SdkAds.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

class RewardVideo;

class GoogleAdsManager : public MonoSingleton<GoogleAdsManager> {
 public:
  // How long the loading routine waits for a new serial key.
  static constexpr float kSerialKeyTimeout = 10.0f;

  bool rewardAd = false;  // an ad object of the SDK exists
  platform::Ref<RewardVideo> rewardVideo;
  std::string appAdUnitId;  // from the configuration ("ads.rewardedUnitId") when empty
  std::string testAdUnitId;
  std::string serialKey;
  bool isADReady = false;
  int webCallBackCount = 0;
  bool webCallBackInit = true;
  static constexpr bool bDebug = false;
  bool bIsUsingAdOP = true;

  void Init();
  bool IsLoaded() const;
  void ShowAd();
  platform::Routine CreateAndLoadRewardAdRoutine();
  void CreateAndLoadRewardAd() { StartCoroutine(CreateAndLoadRewardAdRoutine()); }
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad();
  void HandleUserEarnedReward();
  void WebCallback();
  void ReturnCallbackJson(bool bSuccess, const std::string& strReturn);
  void OnRewardVideoLoadTimeOut();
  void SetSerialKey(const std::string& key) { serialKey = key; }
  void PopupRewardMoney(std::int64_t reward);

  void OnDestroy() override;

 private:
  void OnAdEvent(platform::AdEvent event);
};

class RewardVideo : public platform::Behaviour {
 public:
  platform::Button* rewardBtn = nullptr;
  std::string sprEnable;
  std::string sprDisable;

  void Start() override;
  void OnReward();
  void SetState(int state);
  void SetButtonSprSet(bool bEnable);

  // The button in the home view of the scene "Main".
  static RewardVideo* Build(platform::GameObject* parent);

 private:
  // Runs on the manager: the button may hide (its view, or state 0) while the
  // blocker is up, and the ad the player asked for still shows.
  static platform::Routine WaitAndShow();
};
