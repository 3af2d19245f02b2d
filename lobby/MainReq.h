#pragma once
// The home view's and the lobby popups' requests to the main server: one
// method per request, each filling one lobby-family message and sending it.
// A locked sender does nothing while the button lock is set and sets it (0.5 s,
// self-releasing); blocked senders show the loading blocker first (10 s, 14 s
// entering a game, or the delayed form). No method waits for the answer: the
// main-server dispatcher routes the replies.

#include <cstdint>
#include <string>
#include <vector>

#include "core/cGlobalInfos.h"
#include "wire/lobby/ProfileMessages.h"  // ERefreshType, ERefreshType2

class MainReq {
 public:
  // nREFRESHTYPE of the general refresh.
  using ERefreshType2 = ::ERefreshType2;

  static constexpr float kBlocker = 10.0f;
  static constexpr float kEnterGameBlocker = 14.0f;

  // Login and home view.
  static void InfoLogin();
  static void Ping();
  static void DelayPing();
  static void SetNickname(std::int32_t nSex, const std::string& strNick);
  static void ChangeLanguage();
  static void OptionChange();
  static void Notice();
  static void EventWeb();
  static void OtherGames();
  static void NPCMSG();
  static void GameReconnect(std::int32_t nReconnect);
  static void RefreshMoney(ERefreshType type);
  static void Refresh(ERefreshType2 type);
  static void ReqAdopSerialKey();
  static void EnterLobby(const std::string& strGameCode);
  static void CompleteCheckAsset(const std::string& strGameCode);

  // Popups of the main bar.
  static void UserInfo(const std::string& strNick);
  static void Quest();
  static void QuestTab(std::int32_t idx);
  static void QuestReward(const std::string& strCode);
  static void FreeChallengerShow();
  static void FreeChallenger(std::int32_t nMoney);
  static void ReqLink(std::int32_t idx);
  static void GiftInfo(std::int32_t tab);
  static void ReceiveGift(std::int32_t nReceiveAll, std::int32_t nGiftIdx_H, std::int32_t nGiftIdx_L);
  static void ReceiveGift2(std::int32_t nReceiveAll, std::int64_t giftIdx, const std::string& type);
  static void GiftHistory(std::int32_t nIdx);
  static void SaveMoney();
  static void RefreshSaveMoney();
  static void OptionInfo();
  static void ReqEventTab(std::int32_t tab);
  static void ShopInfo();
  static void ShopInfo(std::int32_t nType);
  static void ShopInApp();
  static void ShopSMS();
  static void BronzeInfo();
  static void ConsumeOrder(const std::vector<std::string>& listOrher);
  static void SaveInappLog(__PLATFORMCODE ePlatform, const std::string& strProductID, const std::string& strOrderID,
                           const std::string& strReceipKey, const std::string& strPackageName,
                           const std::string& strProductToken);

  // Friends, messages and other players.
  static void FriendShow();
  static void FriendList();
  static void DeleteFriend(const std::string& strNick);
  static void FollowFriend(const std::string& strNick);
  static void FindFriend(const std::string& strNick);
  static void AddFriend(const std::string& strNick);
  static void MessageList();
  static void DeleteMessageList(std::int32_t nDeleteAll, std::int32_t nIdx_H, std::int32_t nIdx_L);
  static void SendMessage(const std::string& strNick, const std::string& strMessage, std::int32_t nBlock);
  static void SendBeggin(const std::string& strNick, std::int32_t nBlock);
  static void BlockList();
  static void UnBlock(const std::string& strNick);
  static void UserBlock(const std::string& strNick);
  static void UserLike(const std::string& strNick);
  static void UserPhotoInfo();
  static void SetStatusMessage(const std::string& strStatus, std::int32_t sex);
  static void PresentInfo();
  static void SendPresent(const std::string& strNick, std::int64_t lMoney);

  // Safe box.
  static void SafeOpenCheck();
  static void SafeOpen();
  static void SafeHistory();
  static void MoreSafeHistory(std::int32_t nReqPage);
  static void SafeInfo();
  static void SafeInOut(std::int32_t nType, const std::string& strSessionID, std::int64_t lMoney);

  // "FCMPUSH" on Android, else "[device type][device name]model".
  static std::string DeviceInfo();
};
