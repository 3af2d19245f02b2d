/*
 * Turns the server's friend, message, gift and safe-box messages into popup calls, badges and
 * stored state, and sends the player's requests in the other direction. The table in Entries leads
 * a message id to its handler, which reads the body and does nothing more when that fails. Simple
 * handlers are one-line uses of ToPopup, OpenWith or Drop; the others update several targets or
 * choose between opening a popup and refreshing it. The message count, safe state and gift counts
 * are also kept in cGlobalInfos, outside any popup. Every request goes out through SendBlocked, by
 * way of SendNick when a nick is its only content.
 */
#include "dispatch/handlers/SocialHandlers.h"

#include <memory>

#include "core/cGlobalFunctions.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "wire/lobby/FriendMessages.h"
#include "wire/lobby/GiftMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/RankingMessages.h"
#include "wire/lobby/SafeBoxMessages.h"
#include "wire/lobby/SuccessMessages.h"

using mainhandlers::Read;
using mainhandlers::SendBlocked;

namespace {

// Reads the message and passes it to a method of an open popup.
template <class T>
void ToPopup(const char* popup, const char* method) {
  // T occurs only in the body, so the compiler cannot deduce it and each call has to name the
  // message type. That type must match the layout of the id the handler is registered for, because
  // nothing here compares the two.
  if (auto message = Read<T>()) PopupLinks::Send(popup, method, std::move(*message));
}

// Reads the message and opens the popup with it.
template <class T>
void OpenWith(const char* popup, bool bClose) {
  if (auto message = Read<T>()) PopupLinks::OpenPopup(popup, std::move(*message), bClose);
}

// For messages that lead to no action: the body is read and the result discarded, while the id
// keeps a registered handler.
template <class T>
void Drop() {
  Read<T>();
}

// Does nothing while the lobby has not filled the hook, so a count that arrives that early changes
// no badge. The count handlers store their message in cGlobalInfos as well, where the value stays
// available.
void SetBadge(const char* key, int count) {
  if (LobbyHandlerLinks::SetBadge) LobbyHandlerLinks::SetBadge(key, count);
}

}  // namespace

// Each id occurs once here. Two ids may still share their work: 33 and 183 have separate handlers
// that make the same call.
mainhandlers::Entries SocialHandlers::Entries() {
  return {
      {443, _rec_GiftBoxCount},    {17, _rec_MessageCount},      {18, _rec_SafeState},
      {49, _rec_SetSafePass},      {50, _rec_InputSafePass},     {52, _rec_ShowSafe},
      {54, _rec_SafeHistory},      {140, _rec_AddSafeHistory},   {56, _rec_SafeInfo},
      {58, _rec_SuccessSafeInOut}, {445, _rec_ShowGift},         {62, _rec_FBFriendReward},
      {447, _rec_ReceiveGift},     {65, _rec_GiftBoxUpdate},     {67, _rec_ShowFriend},
      {69, _rec_FriendList},       {70, _rec_AddFriend},         {72, _rec_DeleteFriend},
      {76, _rec_MessageList},      {77, _rec_AddMessage},        {79, _rec_DeleteMessage},
      {81, _rec_FacebookShare_Jokbo}, {84, _rec_BlockList},      {86, _rec_DeleteBlock},
      {225, _rec_ShowUserInfo},    {33, _rec_UserGameInfo},      {35, _rec_UserPhotoInfo},
      {38, _rec_SuccessBlock},     {40, _rec_SuccessLike},       {45, _rec_PresentInfo},
      {47, _rec_SuccessSendPresent}, {151, _rec_ShareButtonState}, {153, _rec_ShareApp},
      {183, _rec_UserGameInfo2},   {214, _rec_ShowGiftHistory},  {279, _rec_FBookNotice},
  };
}

void SocialHandlers::_rec_MessageCount() {
  auto message = Read<R_00_REF_MESSAGECOUNT01>();
  if (!message) return;
  SetBadge("Message", message->nMESSAGECOUNT);
  if (LobbyHandlerLinks::SetButton) LobbyHandlerLinks::SetButton("Friend", message->nBTNSTATE);
  // Comes last because the message is moved into the stored object; the badge and button calls
  // above still need its fields. A new object replaces the old one, so code holding the earlier
  // pointer keeps the earlier values.
  cGlobalInfos::_g_pacMessageCount = std::make_shared<R_00_REF_MESSAGECOUNT01>(std::move(*message));
}

// Only stores the state and tells no popup, so a screen that depends on it has to read
// cGlobalInfos itself.
void SocialHandlers::_rec_SafeState() {
  if (auto message = Read<R_00_REF_SAFESTATE01>())
    cGlobalInfos::_g_pacSafeState = std::make_shared<R_00_REF_SAFESTATE01>(std::move(*message));
}

// Message 33 carries the layout of the newer profile game record.
void SocialHandlers::_rec_UserGameInfo() { ToPopup<R_00_REF_USERINFO_GAME02>("UserInfo", "UpdateGameInfo"); }

void SocialHandlers::_rec_UserPhotoInfo() {
  auto message = Read<R_00_REF_PHOTOSTATE01>();
  // The photo tab shows the state on every platform.
  if (message) PopupLinks::Send("UserInfo", "SetPhotoState", std::move(*message));
}

// The profile is told before the friend popup.
void SocialHandlers::_rec_SuccessBlock() {
  auto message = Read<R_00_SUCC_USERBLOCK01>();
  if (!message) return;
  // Passed without a move because the Friend popup needs the same message next. Moving it here
  // would leave the second call with emptied text fields.
  PopupLinks::Send("UserInfo", "RecBlockUser", *message);
  PopupLinks::Send("Friend", "RecBlockUser", std::move(*message));
}

void SocialHandlers::_rec_SuccessLike() { ToPopup<R_00_SUCC_USERLIKE01>("UserInfo", "SuccessLike"); }
void SocialHandlers::_rec_PresentInfo() { ToPopup<R_00_REF_SENDGIFTFORM01>("UserInfo", "UpdateGiftInfo"); }
void SocialHandlers::_rec_SuccessSendPresent() { ToPopup<R_00_SUCC_SENDGIFT01>("UserInfo", "SuccessGift"); }
// The safe has three opening messages, each with its own popup: 49 sets a password, 50 asks for it
// and 52 shows the box. The server's choice of message decides which one the player sees.
void SocialHandlers::_rec_SetSafePass() { OpenWith<R_00_SHOW_SETSAFEPASS01>("PWSetSafe", false); }
void SocialHandlers::_rec_InputSafePass() { OpenWith<R_00_SHOW_INPUTSAFEPASS01>("PWEnterSafe", false); }
void SocialHandlers::_rec_ShowSafe() { OpenWith<R_00_SHOW_SAFE01>("SafeBox", false); }
// Messages 54 and 140 both carry safe history but reach different methods: this one calls
// LoadHistory, _rec_AddSafeHistory calls AddHistory.
void SocialHandlers::_rec_SafeHistory() { ToPopup<R_00_REF_SAFEHISTORY01>("SafeBox", "LoadHistory"); }
void SocialHandlers::_rec_SafeInfo() { ToPopup<R_00_REF_SAFESAFE01>("SafeBox", "RefreshSafeBox"); }
void SocialHandlers::_rec_SuccessSafeInOut() { ToPopup<R_00_SUCC_SAFEINOUT01>("SafeBox", "SuccessInOut"); }
void SocialHandlers::_rec_FBFriendReward() { Drop<R_00_SUCC_FBFRIENDREWARD01>(); }
// Neither the badge nor the popup follows this message: the gift counts come from message 443 and
// the box content from 445.
void SocialHandlers::_rec_GiftBoxUpdate() { Drop<R_00_REF_GIFTBOX01>(); }
void SocialHandlers::_rec_ShowFriend() { OpenWith<R_00_SHOW_FRIENDFRAME01>("Friend", true); }
void SocialHandlers::_rec_FriendList() { ToPopup<R_00_REF_FRIENDLIST01>("Friend", "RefreshFriendList"); }

void SocialHandlers::_rec_AddFriend() {
  auto message = Read<R_00_REF_ADDFRIEND01>();
  if (!message) return;
  // Both popups can show this person, so both are told. The copy goes first and the move last, an
  // order to keep if a third receiver is added.
  PopupLinks::Send("Friend", "AddFriend", *message);
  PopupLinks::Send("UserInfo", "AddFriend", std::move(*message));
}

void SocialHandlers::_rec_DeleteFriend() { ToPopup<R_00_REF_DELFRIEND01>("Friend", "RemoveFriend"); }
// As with the safe history, the list and its additions are kept apart: message 76 calls
// RefreshMessageList, message 77 calls AddMessageList.
void SocialHandlers::_rec_MessageList() { ToPopup<R_00_REF_MESSAGELIST01>("Friend", "RefreshMessageList"); }
void SocialHandlers::_rec_AddMessage() { ToPopup<R_00_REF_ADDMESSAGELIST01>("Friend", "AddMessageList"); }
void SocialHandlers::_rec_DeleteMessage() { ToPopup<R_00_REF_DELMESSAGE01>("Friend", "RecDeleteMessage"); }
void SocialHandlers::_rec_FacebookShare_Jokbo() { Drop<R_00_DATA_JOKBOSHAREINFO01>(); }
void SocialHandlers::_rec_BlockList() { ToPopup<R_00_REF_BLOCKLIST01>("Friend", "RefreshBlockList"); }

void SocialHandlers::_rec_DeleteBlock() {
  auto message = Read<R_00_REF_DELBLOCKFRIEND01>();
  if (!message) return;
  // The counterpart of _rec_SuccessBlock for a lifted block: the same two popups are told, here
  // with the Friend popup first.
  PopupLinks::Send("Friend", "DelBlock", *message);
  PopupLinks::Send("UserInfo", "DelBlock", std::move(*message));
}

void SocialHandlers::_rec_AddSafeHistory() { ToPopup<R_00_ADD_SAFEHISTORY01>("SafeBox", "AddHistory"); }
void SocialHandlers::_rec_ShareButtonState() { Drop<R_00_REF_SHAREAPP01>(); }
void SocialHandlers::_rec_ShareApp() { Drop<R_00_DATA_SHAREAPPINFO01>(); }
// Message 183 takes the same path as 33, with the same layout and popup method, so a change to
// either affects both ids.
void SocialHandlers::_rec_UserGameInfo2() { ToPopup<R_00_REF_USERINFO_GAME02>("UserInfo", "UpdateGameInfo"); }

// The first page opens the history; later pages go to the open one.
void SocialHandlers::_rec_ShowGiftHistory() {
  auto message = Read<R_00_GIFTHISTORY01>();
  if (!message) return;
  // Pages count from 1: page 1 opens the popup and page 2 goes to UpdateList. Any other value, 0
  // included, also takes the second path, which needs the popup to be open already.
  if (message->nCURPAGE == 1)
    PopupLinks::OpenPopup("GiftHistory", std::move(*message), false);
  else
    PopupLinks::Send("GiftHistory", "UpdateList", std::move(*message));
}

void SocialHandlers::_rec_ShowUserInfo() {
  auto message = Read<R_00_SHOW_USERINFO_FRAME02>();
  if (!message) return;
  // req_UserInfo raises the loading blocker through SendBlocked; lifting it here lets the player
  // use the profile without waiting for the blocker to run out.
  if (SceneLinks::LoadingOff) SceneLinks::LoadingOff();
  // The search popup is closed before the profile opens, so the two do not stay on screen
  // together.
  if (PopupLinks::IsPopupOpen("FindFriend")) PopupLinks::ClosePopup("FindFriend");
  PopupLinks::OpenPopup("UserInfo", std::move(*message), true);
}

void SocialHandlers::_rec_FBookNotice() {
  auto message = Read<R_00_FBOOK_NOTICE>();
  // Only the value 1 opens the notice; with any other value the message has no effect.
  if (message && message->nOPEN == 1) PopupLinks::OpenPopup("ConvertIDIndoNotice", std::move(*message), false);
}

void SocialHandlers::_rec_GiftBoxCount() {
  auto message = Read<R_00_REF_GIFTBOXCOUNT02>();
  if (!message) return;
  // The badge shows one total for both kinds: 3 gold gifts and 2 point gifts give 5, while the two
  // counts below stay 3 and 2.
  SetBadge("Gift", message->nGOLDCOUNT + message->nPOINTCOUNT);
  // Kept apart for the gift popup's tabs.
  cSocketProcess::_goldCount = message->nGOLDCOUNT;
  cSocketProcess::_pointCount = message->nPOINTCOUNT;
  // The whole message is moved into the store last, after the badge and both counts have been
  // taken from it.
  cGlobalInfos::_g_pacGiftBoxCount = std::make_shared<R_00_REF_GIFTBOXCOUNT02>(std::move(*message));
}

// An open gift box is initialised again instead of opening a second one.
void SocialHandlers::_rec_ShowGift() {
  auto message = Read<R_00_SHOW_GIFTBOX02>();
  if (!message) return;
  // The popup's Initialize can therefore run more than once on the same open popup and has to
  // replace what it showed before.
  if (PopupLinks::IsPopupOpen("Gift"))
    PopupLinks::Send("Gift", "Initialize", std::move(*message));
  else
    PopupLinks::OpenPopup("Gift", std::move(*message), true);
}

void SocialHandlers::_rec_ReceiveGift() { ToPopup<R_00_SUCC_RECEIVEGIFT02>("Gift", "Receive"); }

// ---------------------------------------------------------------------------
// Request senders.

void SocialHandlers::_req_SafeOpenCheck() { SendBlocked(S_00_REQ_SAFEOPENCHECK01{}); }
void SocialHandlers::_req_SafeOpen() { SendBlocked(S_00_REQ_SAFEOPEN01{}); }
void SocialHandlers::_req_SafeHistory() { SendBlocked(S_00_REQ_SAFEHISTORY01{}); }

void SocialHandlers::_req_MoreSafeHistory(int nReqPage) {
  S_00_REQ_SAFEHISTORYMORE01 request;
  request.nREQPAGE = nReqPage;
  SendBlocked(std::move(request));
}

void SocialHandlers::_req_SafeInfo() { SendBlocked(S_00_REQ_SAFESAFE01{}); }

// The amount arrives already split into its high and low part and is copied as given, unlike in
// req_SendPresent, which does the split itself. The session id has to come from the caller too;
// none is kept here.
void SocialHandlers::_req_SafeInOut(int nType, const std::string& strSessionID, int nMoney_H, int nMoney_L) {
  S_00_REQ_SAFEINOUT01 request;
  request.nMOVETYPE = nType;
  request.szSAFESESSIONID = strSessionID;
  request.nMOVEMONEY_H = nMoney_H;
  request.nMOVEMONEY_L = nMoney_L;
  SendBlocked(std::move(request));
}

void SocialHandlers::_req_GiftInfo() { SendBlocked(S_00_REQ_GIFTBOXINFO01{}); }

// The flag and the index are both sent as given. Nothing here chooses between one gift and all of
// them, so the caller must set the two to fit each other.
void SocialHandlers::_req_ReceiveGift(int nReceiveAll, int nGiftIdx_H, int nGiftIdx_L) {
  S_00_REQ_RECEIVEGIFT01 request;
  request.nRECEIVEALL = nReceiveAll;
  request.nGIFTIDX_H = nGiftIdx_H;
  request.nGIFTIDX_L = nGiftIdx_L;
  SendBlocked(std::move(request));
}

void SocialHandlers::_req_FacebookFriendReward() { SendBlocked(S_00_REQ_FBFRIENDREWARD01{}); }
void SocialHandlers::_req_FriendShow() { SendBlocked(S_00_REQ_FRIENDFRAME01{}); }
void SocialHandlers::_req_FriendList() { SendBlocked(S_00_REQ_FRIENDLIST01{}); }

namespace {
// Works for any request type with an szNICK field and fills only that field, so a request that
// needs more has to be built by hand, as req_SendMessage does. The type must be named in the call.
template <class T>
void SendNick(const std::string& nick) {
  T request;
  request.szNICK = nick;
  SendBlocked(std::move(request));
}
}  // namespace

// The calls through SendNick differ only in the request type, so that type alone decides what the
// server does with the nick.
void SocialHandlers::_req_DeleteFriend(const std::string& strNick) { SendNick<S_00_REQ_DELFRIEND01>(strNick); }
void SocialHandlers::_req_FollowFriend(const std::string& strNick) { SendNick<S_00_REQ_CHASEFRIEND01>(strNick); }
void SocialHandlers::_req_FindFriend(const std::string& strNick) { SendNick<S_00_REQ_SEARCHUSER01>(strNick); }
void SocialHandlers::_req_MessageList() { SendBlocked(S_00_REQ_MESSAGELIST01{}); }

// Follows the pattern of _req_ReceiveGift: a flag for all messages next to the two-part index of
// one, both sent as given.
void SocialHandlers::_req_DeleteMessageList(int nDeleteAll, int nIdx_H, int nIdx_L) {
  S_00_REQ_DELMESSAGE01 request;
  request.nDELETEALL = nDeleteAll;
  request.nMESSAGEIDX_H = nIdx_H;
  request.nMESSAGEIDX_L = nIdx_L;
  SendBlocked(std::move(request));
}

// The other friend-request fields stay 0.
void SocialHandlers::req_ReplyInvite(const std::string& strNick) { SendNick<S_00_REQ_ADDFRIEND01>(strNick); }

void SocialHandlers::_req_FacebookShare(int nIdx_H, int nIdx_L) {
  S_00_REQ_JOKBOSHAREINFO01 request;
  request.nMESSAGEIDX_H = nIdx_H;
  request.nMESSAGEIDX_L = nIdx_L;
  SendBlocked(std::move(request));
}

void SocialHandlers::_req_FacebookShareReward_App(const std::string& strFacebookID, const std::string& strAppCode) {
  S_00_REQ_SHAREAPPREWARD01 request;
  request.szFACEBOOKIDNO = strFacebookID;
  request.szSHARECODE = strAppCode;
  SendBlocked(std::move(request));
}

// The message is named by the same two-part index as in _req_FacebookShare, so a caller that
// shares and then claims has to keep both halves.
void SocialHandlers::_req_FacebookShareReward_Jokbo(const std::string& strFacebookID, int nIdx_H, int nIdx_L) {
  S_00_REQ_JOKBOSHAREREWARD01 request;
  request.szFACEBOOKIDNO = strFacebookID;
  request.nMESSAGEIDX_H = nIdx_H;
  request.nMESSAGEIDX_L = nIdx_L;
  SendBlocked(std::move(request));
}

void SocialHandlers::req_BlockList() { SendBlocked(S_00_REQ_BLOCKLIST01{}); }
void SocialHandlers::req_UnBlock(const std::string& strNick) { SendNick<S_00_REQ_UNBLOCKFRIEND01>(strNick); }
void SocialHandlers::req_UserInfo(const std::string& strNick) { SendNick<S_00_REQ_USERINFO01>(strNick); }
void SocialHandlers::req_UserPhotoInfo() { SendBlocked(S_00_REQ_PHOTOSTATE01{}); }

void SocialHandlers::req_SetStatusMessage(const std::string& strStatus) {
  S_00_REQ_SETSTATUSMSG01 request;
  request.szSTATUSMSG = strStatus;
  SendBlocked(std::move(request));
}

void SocialHandlers::req_UserBlock(const std::string& strNick) { SendNick<S_00_REQ_BLOCKUSER01>(strNick); }
void SocialHandlers::req_UserLike(const std::string& strNick) { SendNick<S_00_REQ_USERLIKE01>(strNick); }

// nBlock goes into nUNBLOCK unchanged, without being inverted, so the caller must pass the value
// meant for that field.
void SocialHandlers::req_SendMessage(const std::string& strNick, const std::string& strMessage, int nBlock) {
  S_00_REQ_SENDMESSAGE01 request;
  request.szNICK = strNick;
  request.szMESSAGE = strMessage;
  request.nUNBLOCK = nBlock;
  SendBlocked(std::move(request));
}

// The block mark is not sent: nUNBLOCK stays 0.
void SocialHandlers::req_SendBeggin(const std::string& strNick, int /*nBlock*/) {
  SendNick<S_00_REQ_SENDBEGGING01>(strNick);
}

// Sends exactly what req_ReplyInvite sends, so the request itself does not tell a new invitation
// from a reply to one.
void SocialHandlers::req_AddFriend(const std::string& strNick) { SendNick<S_00_REQ_ADDFRIEND01>(strNick); }
void SocialHandlers::req_PresentInfo() { SendBlocked(S_00_REQ_SENDGIFTFORM01{}); }

void SocialHandlers::req_SendPresent(const std::string& strNick, std::int64_t lMoney) {
  S_00_REQ_SENDGIFT01 request;
  request.szNICK = strNick;
  // The 64-bit amount is split here because the message carries it as two fields. Both halves must
  // come from the same lMoney, or the server would put together a different amount.
  request.nGAMEMONEY_H = cGlobalFunctions::Get_HighMoney(lMoney);
  request.nGAMEMONEY_L = cGlobalFunctions::Get_LowMoney(lMoney);
  SendBlocked(std::move(request));
}

void SocialHandlers::req_ShareApp() { SendBlocked(S_00_REQ_SHAREAPPINFO01{}); }

// Sends the same request as _req_FacebookShareReward_App but takes the share code first. Both
// parameters are strings, so a call with the two swapped still compiles.
void SocialHandlers::req_ShareReward(const std::string& strShareCode, const std::string& strFacebookNumber) {
  S_00_REQ_SHAREAPPREWARD01 request;
  request.szSHARECODE = strShareCode;
  request.szFACEBOOKIDNO = strFacebookNumber;
  SendBlocked(std::move(request));
}
