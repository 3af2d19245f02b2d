#pragma once
// The main server's handlers for the player's social life in the lobby: the
// friend popup with its friend, message and block lists, other players'
// profiles, the gift box and its history, the safe box and its history, and
// the sharing and account-conversion notices; and the dispatcher's social
// request senders. Most of them route the message to a popup by id: they open
// it with the message, or call one of its methods by name.

#include <cstdint>
#include <string>

#include "dispatch/handlers/HandlerSupport.h"

struct SocialHandlers {
  // The handlers in registration order.
  static mainhandlers::Entries Entries();

  static void _rec_MessageCount();          // 17
  static void _rec_SafeState();             // 18
  static void _rec_UserGameInfo();          // 33
  static void _rec_UserPhotoInfo();         // 35
  static void _rec_SuccessBlock();          // 38
  static void _rec_SuccessLike();           // 40
  static void _rec_PresentInfo();           // 45
  static void _rec_SuccessSendPresent();    // 47
  static void _rec_SetSafePass();           // 49
  static void _rec_InputSafePass();         // 50
  static void _rec_ShowSafe();              // 52
  static void _rec_SafeHistory();           // 54
  static void _rec_SafeInfo();              // 56
  static void _rec_SuccessSafeInOut();      // 58
  static void _rec_FBFriendReward();        // 62
  static void _rec_GiftBoxUpdate();         // 65
  static void _rec_ShowFriend();            // 67
  static void _rec_FriendList();            // 69
  static void _rec_AddFriend();             // 70
  static void _rec_DeleteFriend();          // 72
  static void _rec_MessageList();           // 76
  static void _rec_AddMessage();            // 77
  static void _rec_DeleteMessage();         // 79
  static void _rec_FacebookShare_Jokbo();   // 81
  static void _rec_BlockList();             // 84
  static void _rec_DeleteBlock();           // 86
  static void _rec_AddSafeHistory();        // 140
  static void _rec_ShareButtonState();      // 151
  static void _rec_ShareApp();              // 153
  static void _rec_UserGameInfo2();         // 183
  static void _rec_ShowGiftHistory();       // 214
  static void _rec_ShowUserInfo();          // 225
  static void _rec_FBookNotice();           // 279
  static void _rec_GiftBoxCount();          // 443
  static void _rec_ShowGift();              // 445
  static void _rec_ReceiveGift();           // 447

  // Request senders; each shows the loading blocker for 10 s.
  static void _req_SafeOpenCheck();
  static void _req_SafeOpen();
  static void _req_SafeHistory();
  static void _req_MoreSafeHistory(int nReqPage);
  static void _req_SafeInfo();
  static void _req_SafeInOut(int nType, const std::string& strSessionID, int nMoney_H, int nMoney_L);
  static void _req_GiftInfo();
  static void _req_ReceiveGift(int nReceiveAll, int nGiftIdx_H, int nGiftIdx_L);
  static void _req_FacebookFriendReward();
  static void _req_FriendShow();
  static void _req_FriendList();
  static void _req_DeleteFriend(const std::string& strNick);
  static void _req_FollowFriend(const std::string& strNick);
  static void _req_FindFriend(const std::string& strNick);
  static void _req_MessageList();
  static void _req_DeleteMessageList(int nDeleteAll, int nIdx_H, int nIdx_L);
  static void req_ReplyInvite(const std::string& strNick);
  static void _req_FacebookShare(int nIdx_H, int nIdx_L);
  static void _req_FacebookShareReward_App(const std::string& strFacebookID, const std::string& strAppCode);
  static void _req_FacebookShareReward_Jokbo(const std::string& strFacebookID, int nIdx_H, int nIdx_L);
  static void req_BlockList();
  static void req_UnBlock(const std::string& strNick);
  static void req_UserInfo(const std::string& strNick);
  static void req_UserPhotoInfo();
  static void req_SetStatusMessage(const std::string& strStatus);
  static void req_UserBlock(const std::string& strNick);
  static void req_UserLike(const std::string& strNick);
  static void req_SendMessage(const std::string& strNick, const std::string& strMessage, int nBlock);
  static void req_SendBeggin(const std::string& strNick, int nBlock);
  static void req_AddFriend(const std::string& strNick);
  static void req_PresentInfo();
  static void req_SendPresent(const std::string& strNick, std::int64_t lMoney);
  static void req_ShareApp();
  static void req_ShareReward(const std::string& strShareCode, const std::string& strFacebookNumber);
};
