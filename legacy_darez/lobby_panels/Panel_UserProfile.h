#pragma once
// The legacy table's player windows on the sprite toolkit: the profile of a
// tapped seat (PANEL_UserProfile), with like, add friend and message, and the
// reply window (PANEL_MessageReply) that collects a message for that player.
// Both have a dimmed backdrop that fades in. Other players' texts (status
// line, id, nick) are shown as typed: their colour codes are not applied.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "legacy_darez/lobby_panels/Panel_Chat.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "wire/SharedRecords.h"
#include "wire/ValueRecords.h"
#include "wire/info/InfoRecords.h"
#include "wire/room/CommonIdReplies.h"

// The in-game user information the profile shows.
struct R_LOBBYUSERINFOREQUEST : wire::RecordBase<R_LOBBYUSERINFOREQUEST> {
  std::string szID;
  std::string szNAME;
  std::string szAGE;
  std::int32_t nSEX = 0;
  stLEVEL stLV;
  stPHOTO_INFO stPHOTO;
  std::int32_t nHMONEY = 0, nLMONEY = 0;
  std::int32_t nGAME = 0, nWIN = 0, nLOSE = 0, nDISCOUNT = 0;
  std::int32_t nISFRIEND = 0;  // units digit 1: a friend; 10..19: already liked
  std::int32_t nLIKECNT = 0;
  std::string szSTATUSMSG;
  std::int32_t nGAMETYPE = 0;
  std::vector<stINTEGER> lDVALUES;
  std::vector<stSTRING> lSVALUES;
  std::vector<stBYTE> lBVALUES;

  // The record the table fills from the room server's answer (message 10).
  static R_LOBBYUSERINFOREQUEST FromRoomUserInfo(const R_ID_USERINFO& m);

  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNAME", szNAME);
    v.String("szAGE", szAGE);
    v.Byte("nSEX", nSEX);
    v.Record("stLV", stLV);
    v.Record("stPHOTO", stPHOTO);
    v.Int32("nHMONEY", nHMONEY);
    v.Int32("nLMONEY", nLMONEY);
    v.Int32("nGAME", nGAME);
    v.Int32("nWIN", nWIN);
    v.Int32("nLOSE", nLOSE);
    v.Int32("nDISCOUNT", nDISCOUNT);
    v.Byte("nISFRIEND", nISFRIEND);
    v.Int32("nLIKECNT", nLIKECNT);
    v.String("szSTATUSMSG", szSTATUSMSG);
    v.Byte("nGAMETYPE", nGAMETYPE);
    v.List("lDVALUES", lDVALUES);
    v.List("lSVALUES", lSVALUES);
    v.List("lBVALUES", lBVALUES);
  }
};

// A button of these windows: its picture, a collider and a toolkit button.
struct ProfileButton {
  platform::Ref<platform::GameObject> object;
  platform::Ref<platform::WidgetButton> button;
  platform::Ref<platform::WidgetLabel> label;
  bool shown() const;
  bool enabled() const;
  void Show(bool on) const;
  void Enable(bool on) const;
  // A server button state: 0 hidden, 1 shown and usable, 2 shown and not usable.
  void SetState(int state) const;
};

class PANEL_UserProfile : public platform::Behaviour {
 public:
  static constexpr int kShownDepth = 320;
  static constexpr int kHiddenDepth = -100;
  static constexpr int kFadeFrames = 30;
  static constexpr float kBackdropAlpha = 0.7f;
  static constexpr int kLikeButtonIndex = 7;
  static constexpr int kAddFriendButtonIndex = 8;
  static constexpr float kLevelCentreX = 93;

  static inline platform::Ref<PANEL_UserProfile> Instance;

  platform::Ref<platform::WidgetLabel> ulTitle, ulID, ulLevel, ulWin, ulGold, ulSilver, ulLikeCount, ulOnline, ulClose;
  platform::Ref<platform::WidgetSprite> usLevel, usGoldMark, usSilverMark;
  ProfileButton ubLike, ubAddFriend, ubMessage, ubGift, ubReqGift;
  platform::Ref<platform::WidgetTexture> utPhoto;
  platform::Ref<platform::WidgetSprite> sprWScreen;
  platform::Ref<platform::GameObject> window;
  R_LOBBYUSERINFOREQUEST stUSERINFOinGAME;
  std::array<float, 3> orgPos{}, orgMessagePos{};
  stINFO_MESSAGE forSendMessageInfo;
  bool bVisiable = false;

  static PANEL_UserProfile* Build(platform::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void EnableWindow(bool onOff);
  void OnClose() { EnableWindow(false); }
  // Fills the window; with no info only the buttons are set.
  void UpdateUserInfoInGame(const R_LOBBYUSERINFOREQUEST* info, const R_ID_USERINFO& baseInfo);
  virtual void OnLike();
  virtual void OnAddFriend();
  void OnMessage() { OpenReply(0); }
  void OnReqGift() { OpenReply(5); }
  void OnGift() {}
  void SetEnableLikeButton(bool on) { ubLike.Enable(on); }
  void EnableButton_AddFriend(bool on) { ubAddFriend.Enable(on); }
  void EnableButton_Like(bool on) { ubLike.Enable(on); }
  void EnableButton_Message(bool on) { ubMessage.Enable(on); }
  // The lobby record is not filled at this table: nothing to count or return.
  void LikeCountInc() {}
  const stINFO_USERINFO* GetUserInfo() const { return nullptr; }
  bool isEnable() const { return bVisiable; }

 protected:
  // The window's layout under root, for this window and the lobby-record one.
  static void Lay(PANEL_UserProfile* p, platform::GameObject* root);
  virtual void OpenReply(int msgType);

 private:
  void LoadPhoto(const std::string& photo, int sex);
  // Raised per filling, so a photo that arrives late for an earlier player
  // is not shown on the next one's profile.
  std::uint64_t fillSerial_ = 0;
};

class PANEL_MessageReply : public platform::Behaviour {
 public:
  static constexpr int kShownDepth = 330;
  static constexpr int kHiddenDepth = -300;
  static constexpr int kPhotoSize = 64;
  // The typed message's limit, as the chat's.
  static constexpr int kInputLimit = Panel_Chat::kInputLimit;

  static inline platform::Ref<PANEL_MessageReply> Instance;

  platform::Ref<platform::WidgetTexture> utPhoto;
  platform::Ref<platform::WidgetLabel> ulIDNick, ulInfoMessage, ulTitle, ulBtnSend, ulBtnCancel, ulWebInfo;
  platform::Ref<platform::WidgetInput> uiMessage;
  ProfileButton ubSend, ubCancel;
  platform::Ref<platform::WidgetSprite> sprWScreen;
  platform::Ref<platform::GameObject> window;
  stINFO_MESSAGE INFO;
  bool isVisiable = false;
  bool bCloseMessageView = false;

  static PANEL_MessageReply* Build(platform::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void EnableWindow(bool onOff);
  void SetEnviroment(const stINFO_MESSAGE& info, bool bCloseMsgView);
  // The input changed: the send button works exactly while it holds text.
  void OnSubmit();
  // Sets the input's text.
  void SetMessageText(const std::string& text);
  // Hands the text to the table for the addressee and closes the window.
  virtual void OnSend();
  bool isEnable() const { return isVisiable; }

 protected:
  static void Lay(PANEL_MessageReply* r, platform::GameObject* root);
  void ShowOrHide(bool onOff);
};

// The same two windows for the lobby's user-information record. They place
// themselves by local z instead of panel depth, fade their backdrop with the
// table's animation manager and send nothing.
class Panel_Game_UserProfile : public PANEL_UserProfile {
 public:
  static constexpr float kShownZ = -15;
  static constexpr float kHiddenZ = 10;
  static constexpr int kFadeFrames = 20;
  static constexpr float kPhotoSize = 170;
  static inline platform::Ref<Panel_Game_UserProfile> Instance;

  platform::Ref<platform::WidgetSprite> usConnIcon;
  stINFO_USERINFO userInfo;

  static Panel_Game_UserProfile* Build(platform::Transform* parent);
  // "OFFLINE", "ONLINE", or where the player is: game, channel and room.
  static std::string OnlineText(const stINFO_CONNECTINFO& c);

  void Awake() override;
  void OnDestroy() override;
  void EnableWindow(bool onOff) override;
  void UpdateUserInfo(const stINFO_USERINFO& info);
  void OnLike() override {}
  void OnAddFriend() override {}

 protected:
  void OpenReply(int msgType) override;
};

class Panel_Game_MsgReply : public PANEL_MessageReply {
 public:
  static constexpr float kShownZ = -25;
  static constexpr float kHiddenZ = 10;
  static inline platform::Ref<Panel_Game_MsgReply> Instance;

  static Panel_Game_MsgReply* Build(platform::Transform* parent);

  void Awake() override;
  void OnDestroy() override;
  void EnableWindow(bool onOff) override;
  void OnSend() override {}
};
