#pragma once
// Calls of the shop, social and event handlers of the main server into the
// lobby and shell parts that come later in the build (badges, lobby buttons,
// billing and ad managers, banners, the ticker). Each part fills its entry when it starts; an unset entry
// does nothing (IsUsingAdOP answers false).

#include <functional>
#include <string>

struct R_00_LIMITED_GOODS_BANNER;
struct R_00_MINI_EVENT_VIEW;

struct LobbyHandlerLinks {
  // NewManager.Set(key, count): the new-item badges "Gift", "Message", "Event", "Quest".
  static inline std::function<void(const std::string& key, int count)> SetBadge;
  // ButtonManager.Set(key, state): a lobby button's __BTNSTATE ("Friend", "Event").
  static inline std::function<void(const std::string& key, int state)> SetButton;
  // TavriIAB.inappKey: the store billing key the purchase module starts with.
  static inline std::function<void(const std::string& key)> SetInappKey;
  // GoogleAdsManager: whether rewarded ads are in use, its reward button's
  // state (RewardVideo.SetState) and the serial key of the next video.
  static inline std::function<bool()> IsUsingAdOP;
  static inline std::function<void(int state)> SetRewardVideoState;
  static inline std::function<void(const std::string& serialKey)> SetAdSerialKey;
  // LimitedSendInfo.OnBanner: the limited-offer button with its countdown.
  static inline std::function<void(const R_00_LIMITED_GOODS_BANNER& rec)> OnLimitedBanner;
  // MainEventBanner.Initialize: the main screen's event banners.
  static inline std::function<void(const R_00_MINI_EVENT_VIEW& rec)> InitializeEventBanner;
  // MainGirl.SetupMSG: the main-screen character's message (the server's text
  // in its literal form, platform::RichLiteral).
  static inline std::function<void(const std::string& msg)> SetupGirlMessage;
  // GuideBalloon.Set: starts the main screen's guide balloons.
  static inline std::function<void()> StartGuideBalloons;
  // MessageScroll.PushMessage(msg, seconds, isSkip, isJackpotMsg): a ticker
  // line; a server's text comes in its literal form.
  static inline std::function<void(const std::string& msg, float seconds, bool isSkip, int isJackpotMsg)> PushTicker;

  static void ResetForTests() {
    SetBadge = nullptr;
    SetButton = nullptr;
    SetInappKey = nullptr;
    IsUsingAdOP = nullptr;
    SetRewardVideoState = nullptr;
    SetAdSerialKey = nullptr;
    OnLimitedBanner = nullptr;
    InitializeEventBanner = nullptr;
    SetupGirlMessage = nullptr;
    StartGuideBalloons = nullptr;
    PushTicker = nullptr;
  }
};
