#pragma once
// The main server's handlers of the player's session and identity: notices and
// forced disconnects, the already-connected and game-in-progress warnings, the
// loading-blocker release, the player's own profile and gold, the reward
// popup, the nickname set-up, the language switch, the entry animation, the
// level-up show and new login credentials.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/PacketHandler.h"
#include "core/Hook.h"

struct R_00_REF_MAINMYINFO01;
struct R_00_LEVELUP;

// The argument of the popup "Reward" and of the front canvas's reward panel.
struct RewardInfo {
  std::int64_t gold = 0;   // the amount gained
  std::int64_t after = 0;  // the new total
  std::optional<std::string> title;
  std::optional<std::string> content;
};

// Calls into the login scene and the lobby screens, filled by their owners.
// Unset entries do nothing.
struct LoginHandlerLinks {
  HOOKS_OF(LoginHandlerLinks);
  // MainTopProfile.UpdateInfo: the top profile bar from the stored main info.
  HOOK(UpdateTopProfile, void(const R_00_REF_MAINMYINFO01& info));
  // MainTopProfile.UpdateGold(h, l).
  HOOK(UpdateTopGold, void(std::int32_t h, std::int32_t l));
  // LoginAllInOne.Reconnect: the reconnect panel (login scene only). The
  // server's message comes as received: a rich-text label shows it through
  // platform::RichLiteral.
  HOOK(ShowReconnectPanel, void(std::int32_t nBtnChangePass, const std::string& message));
  // ForwardCanvasManager.rewardPanel.Initialize: a reward above the mini-games.
  HOOK(ShowFrontReward, void(const RewardInfo& reward));
  // HighlowLevelup.LevelUpUserInfo: the level-up effect.
  HOOK(ShowLevelUp, void(const R_00_LEVELUP& message));
  // StringTableManager.ChangeLanguage with an ELANGUAGE value (1 English, 2 local).
  HOOK(ChangeStringTables, void(int language));
  // cFacebookPhotoUpload.StartProcess.
  HOOK(StartPhotoUpload, void());
  // SnailButton.SetLanguage(code).
  HOOK(SetSnailLanguage, void(std::int32_t code));
  // TavriSceneManager.PlayEnableAnimation; false when the main scene's manager
  // is absent (nothing played).
  HOOK(PlayEnableAnimation, bool());
  // MessageScroll.PushMessage(text, seconds, skip, jackpot style, photo); the
  // server's text in its literal form.
  HOOK(PushTicker, void(const std::string& text, float seconds, bool skip, bool jackpot, const std::string& photo));

  static void ResetForTests();
};

struct LoginHandlers {
  // The handlers in registration order.
  static std::vector<std::pair<std::int32_t, ProtocolEventCall>> Entries();

  static constexpr float kBlockerSeconds = 10.0f;
  static constexpr float kEntryAnimationStep = 0.5f;
  static constexpr int kEntryAnimationLooks = 7;

  static void _rec_NoticeMessage();        // 5
  static void _rec_LoadingOff();           // 7
  static void _rec_AlreadyConnected();     // 9
  static void _rec_RefreshMainMyInfo();    // 13
  static void _rec_NickName();             // 14
  static void _rec_ReconnectGame();        // 29
  static void _rec_RefreshMoney();         // 101
  static void _rec_LobbyMyInfo();          // 112
  static void _rec_SuccessSetNickname();   // 137
  static void _rec_LoginReward();          // 150
  static void _rec_ChangeLanguage();       // 162
  static void _rec_ShowUIAni();            // 168
  static void _rec_AuthInfo();             // 171
  static void _rec_Levelup();              // 273

  // Loading blocker for 10 s, then S_00_REQ_RECONNECTGAME01 with nRECONNECT.
  static void _req_GameReconnect(std::int32_t nReconnect);
  // Loading blocker for 10 s, then S_00_REQ_CHANGELANG with the LANGUAGE setting.
  static void req_ChangeLanguage();

  // Stores the gold h × 100,000,000 + l in the stored main info and shows the
  // change: the top bar for a fall (or any change without a title and text),
  // the reward for a rise with a title or text. With update true the reward
  // shows whatever the change.
  static void UpdateMyMoney(std::int32_t h, std::int32_t l, std::optional<std::string> title,
                            std::optional<std::string> content, bool update);
  static void UpdateMyMoneyOnPopup(std::int32_t h, std::int32_t l, std::optional<std::string> title,
                                   std::optional<std::string> content);
};
