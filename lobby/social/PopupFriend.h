/*
 * Declares the row, list and panel classes through which a player browses friends, received
 * messages and blocked users, searches for a friend and writes a message. Each row type is the
 * cell of a recycling list for one server record type: UpdateContent receives the record, and the
 * row's tap methods take no argument, so the row's own state has to tell them which record is
 * meant. PopupFriend opens with a show-frame record, and its refresh, add and remove methods take
 * the server messages that follow. The static Build functions create the objects and fill the
 * references, so they have to run before Initialize.
 */
#pragma once
// The popup "Friend": the friend list, the received messages and the block
// list, each a tab; the search popup "FindFriend"; and the message popups
// "MessageRead" and "WriteMessage".

#include <memory>
#include <string>
#include <vector>

#include "lobby/main/ProfilePicture.h"
#include "lobby/social/MessageInfo.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "shell/badges/NewManager.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/FriendMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace MainRenewal {
// A recycled cell shows one friend after another, so UpdateContent has to set each part both ways,
// such as the lamp on or off; a part it left alone would still show the previous friend.
class ItemFriend : public ReuseScroller::BaseCell<st00_FRIEND01> {
 public:
  st00_FRIEND01 _info;
  platform::Ref<ProfilePicture> picture;
  platform::Ref<platform::Text> nick, level, gameTitle;
  platform::Ref<platform::Image> lamp;
  platform::Ref<platform::GameObject> snsMark;
  platform::Ref<platform::Button> follow;
  std::string lightOn = "lamp_on", lightOff = "lamp_off";
  void UpdateContent(const st00_FRIEND01& record) override;
  void OnClick();
  void OnFollow();
  void OnDelete();
};
}  // namespace MainRenewal

class ItemBlockUser : public ReuseScroller::BaseCell<st00_BLOCKFRIEND01> {
 public:
  st00_BLOCKFRIEND01 _info;
  platform::Ref<ProfilePicture> picture;
  platform::Ref<platform::Text> nick, level;
  void UpdateContent(const st00_BLOCKFRIEND01& record) override;
  void OnFace();
  void OnUnblock();
};

class ItemFMessage : public ReuseScroller::BaseCell<st00_MESSAGE01> {
 public:
  st00_MESSAGE01 _info;
  platform::Ref<platform::Image> back;
  std::string playerSprite = "msg_row_player", noticeSprite = "msg_row_notice";
  platform::Ref<platform::GameObject> noticeMark, pictureFrame, logo, shareLabel;
  platform::Ref<platform::Button> shareButton, inviteButton, blockButton;
  platform::Ref<ProfilePicture> picture;
  platform::Ref<platform::Text> nick, message, time;
  void UpdateContent(const st00_MESSAGE01& record) override;
  bool IsAdmin() const;
  void Delete();
  void OnFacebookShare();
  void OnInvite();
  void OnBlock();
  void OnFace();
  void OnMessageClick();
};

// The subclasses add nothing to the base; they give each list a component type of its own, which
// List in the build code takes as its template argument.
class FriendListController : public ReuseScroller::BaseController<st00_FRIEND01> {};
class BlockUserListController : public ReuseScroller::BaseController<st00_BLOCKFRIEND01> {};
class MessageListController : public ReuseScroller::BaseController<st00_MESSAGE01> {};

// A sender counts as the operator when its nick, lower-cased, contains the
// operator's nick, lower-cased (the server sends no other mark).
bool IsAdminNick(const std::string& nick);

class PopupFriend : public Popup<R_00_SHOW_FRIENDFRAME01> {
 public:
  enum class E_TAB { FRIEND = 0, MESSAGE = 1, BLOCK = 2 };
  // -1 is no valid index into viewList or tapList, so before a tab has been picked it differs from
  // the tab values 0 to 2.
  int _tabIdx = -1;
  E_TAB m_state = E_TAB::FRIEND;
  // Null until a message list is stored, so test it before use.
  std::shared_ptr<R_00_REF_MESSAGELIST01> _msgInfo;
  std::vector<st00_MESSAGE01> _stMsgList;

  // Build fills both lists in E_TAB order, so viewList[1] and tapList[1] belong to MESSAGE; a new
  // tab needs its enum value at the same position.
  std::vector<platform::Ref<platform::GameObject>> viewList;
  std::vector<platform::Ref<platform::Button>> tapList;
  platform::Ref<FriendListController> friendListController;
  platform::Ref<MessageListController> messageListController;
  platform::Ref<BlockUserListController> blockUserListController;
  platform::Ref<platform::GameObject> friendNolistGo, messageNolistGo, blockNolistGo;
  platform::Ref<platform::Button> btFacebookFriend, btDelAll;
  platform::Ref<platform::Text> messageCount;
  platform::Ref<NewImage> newImage;

  PopupFriend();
  void Initialize(R_00_SHOW_FRIENDFRAME01 info) override;
  void SetView(int idx);
  void OnFriend();
  void OnMessage();
  void OnBlock();
  void FindFriend();
  // Invites social-network friends through the network's own dialog, after
  // logging in to it when needed.
  void OnFaceBookFriend();
  void DelAll();
  void Close();

  void RefreshFriendList(const R_00_REF_FRIENDLIST01& m);
  void RefreshBlockList(const R_00_REF_BLOCKLIST01& m);
  void AddFriend(const R_00_REF_ADDFRIEND01& m);
  void RemoveFriend(const R_00_REF_DELFRIEND01& m) { RemoveFriendByNick(m.szNICK); }
  // A blocked user leaves the friend list by nick, through the same path as a deleted friend. The
  // block list is not changed here.
  void RecBlockUser(const R_00_SUCC_USERBLOCK01& m) { RemoveFriendByNick(m.szNICK); }
  void DelBlock(const R_00_REF_DELBLOCKFRIEND01& m) { RemoveBlockByNick(m.szNICK); }
  void RemoveFriendByNick(const std::string& nick);
  void RemoveBlockByNick(const std::string& nick);

  void RefreshMessageList(const R_00_REF_MESSAGELIST01& m);
  void AddMessageList(const R_00_REF_ADDMESSAGELIST01& m);
  void RecDeleteMessage(const R_00_REF_DELMESSAGE01& m);
  void UpdateMessegeDown();

  static platform::GameObject* Build(platform::Transform* parent);
};

class PanelFindFriend : public Popup<std::string> {
 public:
  // Read at each change of the input, so a new value takes effect with the next edit.
  int minNickLength = 1;
  platform::Ref<platform::InputField> input;
  platform::Ref<platform::Button> ok;
  PanelFindFriend();
  void Initialize(std::string) override {}
  void OnFind();
  static platform::GameObject* Build(platform::Transform* parent);
};

class PanelMessageRead : public Popup<MessageReadInfo> {
 public:
  std::string nick;
  platform::Ref<platform::Text> text;
  platform::Ref<platform::Button> answer;
  void Initialize(MessageReadInfo info) override;
  void OnClick();
  static platform::GameObject* Build(platform::Transform* parent);
};

class PanelWriteMessage : public Popup<WriteMessageInfo> {
 public:
  WriteMessageInfo _info;
  platform::Ref<platform::InputField> input;
  platform::Ref<platform::Button> send;
  void Initialize(WriteMessageInfo info) override;
  void OnEnter();
  static platform::GameObject* Build(platform::Transform* parent);
};
