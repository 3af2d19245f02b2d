#pragma once
// The components behind the home view's main button bar and a game lobby's
// buttons; each method is bound to a button in the scene.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Selectable.h"

class MainPopupReq : public platform::Behaviour {
 public:
  static constexpr float kSafeConnectPoll = 0.1f;
  static constexpr float kBlocker = 10.0f;

  // The buttons of the main bar.
  std::vector<platform::Ref<platform::Button>> buttons;
  // An object nothing reads.
  platform::Ref<platform::GameObject> testButtonForDarez1Connect;

  void UserInfoReq();  // the own profile picture: the nick of the stored info
  void UserInfoReq(const std::string& nick);
  void QuestPopupReq();
  void FreeGoldPopupReq();
  void GiftPopupReq();
  void SaveMoneyPopupReq();
  void ShopPopupReq();
  void OptionReq();
  void FriendReq();
  void EventReq();
  // The guild ranking (through the guild part's request).
  void GuildRankingReq();
  // Opens the safe box: straight to the server's password check, or through
  // the safe-box web login with the remembered password.
  void SafeReq();
  // Every bar button enabled when bButtonLock is false, disabled when true.
  void SetupBtn(bool bButtonLock);

  // The lock's timed release enables the bar's buttons again.
  void Awake() override;
  void OnDestroy() override;

  // The safe-box routine (one per tap).
  static platform::Routine SafeRoutine();
  // The web login's address; the values are percent-encoded, the session key
  // as sid; none off the operator's web host.
  static std::optional<std::string> SafeLoginUrl(const std::string& base, const std::string& upwd,
                                                 const std::string& gcode);
};

class MonoLobbyReq : public platform::Behaviour {
 public:
  void ReqRoomList();
  // The popup "Tutorial" with the current game's guide pages.
  void ReqTutorial();
};
