#pragma once
// Calls of the table framework into the table widgets and lobby parts that
// are built after it: the chat log, the user card, the gift-and-quest panel,
// the bonus boxes, the level-up and tip items, the VIP frames, the tutorial
// panel and the social-network event log. Each part fills its entries when it
// is installed; an unset entry does nothing (a question answers false or
// none). Hooks() lists every entry with whether it is filled, so the app can
// report what is still open.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {
class GameObject;
struct Texture;
}  // namespace platform

struct R_ID_CHATSTATE;
struct R_ID_USERINFO;
struct R_ID_RECLIST_QUEST;
struct R_ID_RECLIST_GIFT;
struct R_ID_SUBMONEY;
struct R_ID_ADD_SUBMONEY;
struct R_ID_TIMEBONUS_BOX;
struct R_ID_REWORD_COUNT;
struct stLEVELUP;
struct stINT64;
class UGUIButtonChildImageSwap;

struct TableLinks {
  // GameChat.AddSystemMsg: the chat log's system line.
  static inline std::function<void(const R_ID_CHATSTATE& rec)> AddSystemMsg;
  // GameChattingTab.OpenChat: the chat tab of the in-game chat.
  static inline std::function<void()> OpenChatTab;
  // GamePopupManager.Open<GameUserInfo>(rec, false): true when a new user card
  // opened; false when one was open already.
  static inline std::function<bool(const R_ID_USERINFO& rec)> OpenUserInfo;
  // GameUserInfo.Init on the open user card (refill).
  static inline std::function<void(const R_ID_USERINFO& rec)> RefillUserInfo;
  // GameUserInfo.SetupProfile on the user card just opened.
  static inline std::function<void(const std::shared_ptr<platform::Texture>& photo)> SetupUserInfoProfile;
  // GamePanelGiftQuest: SetupQuest, SetupGift, UpdateSubMoney, UpdateCount
  // (the panel may be absent: HasGiftQuestPanel).
  static inline std::function<void(const R_ID_RECLIST_QUEST& rec)> SetupQuest;
  static inline std::function<void(const R_ID_RECLIST_GIFT& rec)> SetupGift;
  static inline std::function<void(const stINT64& subMoney)> UpdateSubMoney;
  static inline std::function<void(const R_ID_REWORD_COUNT& rec)> UpdateRewardCount;
  static inline std::function<bool()> HasGiftQuestPanel;
  // GameGoldBonusBox.SubMoney and AddSubMoney.
  static inline std::function<void(const R_ID_SUBMONEY& rec)> GoldBoxSubMoney;
  static inline std::function<void(const R_ID_ADD_SUBMONEY& rec)> GoldBoxAddSubMoney;
  // GameTimeBonusBox of the scene: its two flags and SetupBox.
  struct TimeBonusBox {
    std::function<bool()> isUpperFlagSet;
    std::function<void(bool upperFlag, bool upperOrDisabled)> setFlags;
    std::function<void(const R_ID_TIMEBONUS_BOX& rec)> setupBox;
  };
  static inline std::function<TimeBonusBox*()> FindTimeBonusBox;
  // A LevelUpItem popped from the pool and placed at a world position.
  static inline std::function<void(const stLEVELUP& rec, platform::Vector3 position)> ShowLevelUp;
  // A GameTipItem popped from the pool showing the amount; the handler moves
  // it and gives it back (ReturnTipItem).
  static inline std::function<platform::GameObject*(std::int64_t amount)> PopTipItem;
  static inline std::function<void(platform::GameObject* item)> ReturnTipItem;
  // VipInfo.SetVipImage of the VIP frames.
  static inline std::function<void(UGUIButtonChildImageSwap* frame, int vip)> SetVipImage;
  // PanelTutorial.Initialize of a tutorial panel on the popup's object.
  static inline std::function<bool(platform::GameObject* popup, const std::string& gameCode)> InitTutorialPanel;
  // FaceBookEventLogger.LogUnlockAchievementEvent.
  static inline std::function<void(const std::string& description)> LogUnlockAchievement;

  // Every entry by name with whether it is filled.
  static std::vector<std::pair<const char*, bool>> Hooks();
  static void ResetForTests();
};
