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

#include "core/Hook.h"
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
  HOOKS_OF(TableLinks);
  // GameChat.AddSystemMsg: the chat log's system line.
  HOOK(AddSystemMsg, void(const R_ID_CHATSTATE& rec));
  // GameChattingTab.OpenChat: the chat tab of the in-game chat.
  HOOK(OpenChatTab, void());
  // GamePopupManager.Open<GameUserInfo>(rec, false): true when a new user card
  // opened; false when one was open already.
  HOOK(OpenUserInfo, bool(const R_ID_USERINFO& rec));
  // GameUserInfo.Init on the open user card (refill).
  HOOK(RefillUserInfo, void(const R_ID_USERINFO& rec));
  // GameUserInfo.SetupProfile on the user card just opened.
  HOOK(SetupUserInfoProfile, void(const std::shared_ptr<platform::Texture>& photo));
  // GamePanelGiftQuest: SetupQuest, SetupGift, UpdateSubMoney, UpdateCount
  // (the panel may be absent: HasGiftQuestPanel).
  HOOK(SetupQuest, void(const R_ID_RECLIST_QUEST& rec));
  HOOK(SetupGift, void(const R_ID_RECLIST_GIFT& rec));
  HOOK(UpdateSubMoney, void(const stINT64& subMoney));
  HOOK(UpdateRewardCount, void(const R_ID_REWORD_COUNT& rec));
  HOOK(HasGiftQuestPanel, bool());
  // GameGoldBonusBox.SubMoney and AddSubMoney.
  HOOK(GoldBoxSubMoney, void(const R_ID_SUBMONEY& rec));
  HOOK(GoldBoxAddSubMoney, void(const R_ID_ADD_SUBMONEY& rec));
  // GameTimeBonusBox of the scene: its two flags and SetupBox.
  struct TimeBonusBox {
    std::function<bool()> isUpperFlagSet;
    std::function<void(bool upperFlag, bool upperOrDisabled)> setFlags;
    std::function<void(const R_ID_TIMEBONUS_BOX& rec)> setupBox;
  };
  HOOK(FindTimeBonusBox, TimeBonusBox*());
  // A LevelUpItem popped from the pool and placed at a world position.
  HOOK(ShowLevelUp, void(const stLEVELUP& rec, platform::Vector3 position));
  // A GameTipItem popped from the pool showing the amount; the handler moves
  // it and gives it back (ReturnTipItem).
  HOOK(PopTipItem, platform::GameObject*(std::int64_t amount));
  HOOK(ReturnTipItem, void(platform::GameObject* item));
  // VipInfo.SetVipImage of the VIP frames.
  HOOK(SetVipImage, void(UGUIButtonChildImageSwap* frame, int vip));
  // PanelTutorial.Initialize of a tutorial panel on the popup's object.
  HOOK(InitTutorialPanel, bool(platform::GameObject* popup, const std::string& gameCode));
  // FaceBookEventLogger.LogUnlockAchievementEvent.
  HOOK(LogUnlockAchievement, void(const std::string& description));

  static void ResetForTests() { ClearHooks(); }
};
