#pragma once
// What the client reports to the two outside services: the install-attribution
// service (started once per load of its scene, Android only, with the
// configured developer key; the login id goes to it from cGlobalInfos) and the
// social network's app-event log (only while the player is logged in to the
// social network). No answer of either service is read.

#include <string>

#include "platform/engine/GameObject.h"

class AppsflyerModule : public platform::Behaviour {
 public:
  // The attribution service's developer key; from the configuration
  // ("attribution.developerKey") when left empty.
  std::string devKey;

  void Start() override;
  // Not subscribed to anything; kept for the service's uninstall tracking.
  void OnTokenReceived(const std::string& token);
};

struct FaceBookEventLogger {
  // "GAME_ENTER_" + the game's name ("" for a code the table lacks).
  static void LogGameEnter(const std::string& gameCode);
  static void LogUnlockAchievementEvent(const std::string& description);
  static void LogAddPaymentInfoEvent(int success);
  static void LogAchieveLevelEvent(const std::string& level);
  // The game-entry name of a game code.
  static std::string GameName(const std::string& gameCode);
};

struct FBE {
  // "fb_mobile_add_payment_info" with "fb_success" = success (1 or 0).
  static void InappResult(int success);
};
