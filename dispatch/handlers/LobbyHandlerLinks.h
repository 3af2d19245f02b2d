#pragma once
// Calls of the shop, social and event handlers of the main server into the
// lobby and shell parts that come later in the build (badges, lobby buttons,
// billing and ad managers, banners, the ticker). Each part fills its entry when it starts; an unset entry
// does nothing (IsUsingAdOP answers false).

#include <functional>
#include <string>
#include "core/Hook.h"

struct R_00_LIMITED_GOODS_BANNER;
struct R_00_MINI_EVENT_VIEW;

struct LobbyHandlerLinks {
  HOOKS_OF(LobbyHandlerLinks);
  // NewManager.Set(key, count): the new-item badges "Gift", "Message", "Event", "Quest".
  HOOK(SetBadge, void(const std::string& key, int count));
  // ButtonManager.Set(key, state): a lobby button's __BTNSTATE ("Friend", "Event").
  HOOK(SetButton, void(const std::string& key, int state));
  // TavriIAB.inappKey: the store billing key the purchase module starts with.
  HOOK(SetInappKey, void(const std::string& key));
  // GoogleAdsManager: whether rewarded ads are in use, its reward button's
  // state (RewardVideo.SetState) and the serial key of the next video.
  HOOK(IsUsingAdOP, bool());
  HOOK(SetRewardVideoState, void(int state));
  HOOK(SetAdSerialKey, void(const std::string& serialKey));
  // LimitedSendInfo.OnBanner: the limited-offer button with its countdown.
  HOOK(OnLimitedBanner, void(const R_00_LIMITED_GOODS_BANNER& rec));
  // MainEventBanner.Initialize: the main screen's event banners.
  HOOK(InitializeEventBanner, void(const R_00_MINI_EVENT_VIEW& rec));
  // MainGirl.SetupMSG: the main-screen character's message, as received (a
  // rich-text label shows it through platform::RichLiteral).
  HOOK(SetupGirlMessage, void(const std::string& msg));
  // GuideBalloon.Set: starts the main screen's guide balloons.
  HOOK(StartGuideBalloons, void());
  // MessageScroll.PushMessage(msg, seconds, isSkip, isJackpotMsg): a ticker
  // line; a server's text comes in its literal form.
  HOOK(PushTicker, void(const std::string& msg, float seconds, bool isSkip, int isJackpotMsg));

  static void ResetForTests() { ClearHooks(); }
};
