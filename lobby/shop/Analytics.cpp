/*
 * Starts install attribution on Android and turns shop and game happenings into app events for the
 * social network. The FaceBookEventLogger methods build a name and parameters and pass them to
 * LogAppEvent, which drops the event while nobody is logged in there. FBE::InappResult is the
 * purchase code's way into the same path.
 */
#include "lobby/shop/Analytics.h"

#include <utility>

#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Log.h"
#include "platform/services/SdkAnalytics.h"

namespace {

void LogAppEvent(const std::string& name, platform::EventParameters parameters = {}) {
  platform::SocialNetwork& social = platform::SocialNetwork::Get();
  if (!social.IsLoggedIn()) return;
  social.LogAppEvent(platform::AppEvent{name, std::nullopt, std::move(parameters)});
}

}  // namespace

void AppsflyerModule::Start() {
  if (!cGlobalInfos::IsPlatformAndroid()) return;
  // A key already set on the object wins; the configuration is read only when it is empty.
  if (devKey.empty()) devKey = ClientConfig::String("attribution.developerKey").value_or("");
  if (devKey.empty()) {
    platform::Log::Error("No attribution key is configured (attribution.developerKey); attribution is not started");
    return;
  }
  platform::Attribution& attribution = platform::Attribution::Get();
  attribution.Init(devKey);
  attribution.Start();
}

void AppsflyerModule::OnTokenReceived(const std::string& /*token*/) {}

std::string FaceBookEventLogger::GameName(const std::string& gameCode) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"01", "SHANKOEMEE"}, {"02", "BIGTWO"}, {"04", "SHOW"}, {"05", "13POKER"}, {"07", "DOMINO"}, {"51", "DAISAI"}};
  // A linear search by exact text: "02" gives "BIGTWO", so LogGameEnter sends "GAME_ENTER_BIGTWO",
  // while "2" matches nothing.
  for (const auto& [code, name] : kNames)
    if (gameCode == code) return name;
  return {};
}

void FaceBookEventLogger::LogGameEnter(const std::string& gameCode) { LogAppEvent("GAME_ENTER_" + GameName(gameCode)); }

void FaceBookEventLogger::LogUnlockAchievementEvent(const std::string& description) {
  LogAppEvent("fb_mobile_achievement_unlocked", {{"fb_description", description}});
}

void FaceBookEventLogger::LogAddPaymentInfoEvent(int success) {
  LogAppEvent("fb_mobile_add_payment_info", {{"fb_success", std::to_string(success)}});
}

void FaceBookEventLogger::LogAchieveLevelEvent(const std::string& level) {
  LogAppEvent("fb_mobile_level_achieved", {{"fb_level", level}});
}

void FBE::InappResult(int success) { FaceBookEventLogger::LogAddPaymentInfoEvent(success); }
