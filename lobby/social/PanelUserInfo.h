#pragma once
// The profile popup "UserInfo": the own profile (status message, voice sex,
// language, photo tab, gift history, safe box, phone verification) or another
// player's (like, friend, block, message, gold request, gold send, guild).
// The main server's replies reach it by method name while it is open.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/main/ProfilePicture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/FriendMessages.h"
#include "wire/lobby/GiftMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/SuccessMessages.h"

class PanelGoldSend;
class PanelSetPhoto;
class PanelBigPhoto;
class UGUIButtonChildImageSwap;

class GameInfoListController : public ReuseScroller::BaseController<st00_GAMERECORD02> {};

class ItemUserGameInfo : public ReuseScroller::BaseCell<st00_GAMERECORD02> {
 public:
  platform::Ref<platform::Text> title;
  platform::Ref<platform::RichTextLabel> win;
  platform::Ref<platform::RichTextLabel> lose;
  platform::Ref<platform::Text> bestWin;
  void UpdateContent(const st00_GAMERECORD02& record) override;
};

class PanelUserInfo : public Popup<R_00_SHOW_USERINFO_FRAME02> {
 public:
  static constexpr const char* kId = "UserInfo";

  R_00_SHOW_USERINFO_FRAME02 _info;
  std::shared_ptr<R_00_REF_USERINFO_GAME02> _gameinfo;
  std::string m_initialMsg;
  std::int32_t m_initialSex = 0;
  std::string whatsappPhoneNum;
  int iconSize = 15;
  std::vector<std::string> verifyRewardMoneyList;
  bool debugMobile = false;

  platform::Ref<ProfilePicture> picture;
  std::string profileNullTex = "profile_null";
  platform::Ref<platform::Text> middleText;
  platform::Ref<platform::RichTextLabel> lbNick;
  platform::Ref<platform::Text> lbGold, lbLevel;
  platform::Ref<platform::Image> levelFill;
  std::vector<platform::Ref<platform::Text>> l_LikeList;
  platform::Ref<platform::Button> btnLike;
  platform::Ref<platform::InputField> ifStatusMsg;
  platform::Ref<platform::Text> lbStatusMsg;
  platform::Ref<platform::Image> languageIcon;
  platform::Ref<platform::Text> languageLabel;
  std::vector<std::string> sprLanguageIcons{"i_lang_en", "i_lang_id"};
  platform::Ref<platform::GameObject> LanguageOptioneMoveMessage;
  platform::Ref<platform::GameObject> leftOtherUser, rightInformation, rightGift;
  platform::Ref<platform::Button> btnOtherInformation, btnOtherAddFriend, btnOtherBlock, btnOtherGold;
  platform::Ref<UGUIButtonChildImageSwap> vipFrame;
  std::vector<platform::Ref<platform::GameObject>> myInfoObjs, otherUserObjs;
  platform::Ref<platform::GameObject> verifiedMark;
  platform::Ref<platform::Button> btnVerify, btnChangeNumber;
  platform::Ref<platform::GameObject> bonusLine;
  platform::Ref<platform::Text> bonusText;
  platform::Ref<platform::Button> btnMyInfo, btnMyPhoto;
  platform::Ref<platform::GameObject> guildInfoForOther;
  platform::Ref<platform::RichTextLabel> guildNameForOther;
  platform::Ref<platform::Image> guildBack;
  std::string noGuildBackSprite = "guild_back_none", haveGuildBackSprite = "guild_back";
  platform::Ref<platform::Button> btGuildApply, btGuildInvite;
  platform::Ref<GameInfoListController> gameInfoListController;
  platform::Ref<PanelSetPhoto> pSetPhoto;
  platform::Ref<PanelBigPhoto> big;
  platform::Ref<PanelGoldSend> pGoldSend;

  PanelUserInfo();
  void Initialize(R_00_SHOW_USERINFO_FRAME02 info) override;
  void OnDisable() override;

  // Replies by method name.
  void UpdateGameInfo(const R_00_REF_USERINFO_GAME02& info);
  void UpdateGold(std::int64_t gold);
  void SuccessLike(const R_00_SUCC_USERLIKE01& rec);
  void AddFriend(const R_00_REF_ADDFRIEND01& rec);
  void RecBlockUser(const R_00_SUCC_USERBLOCK01& rec);
  void DelBlock(const R_00_REF_DELBLOCKFRIEND01& rec);
  void UpdateGiftInfo(const R_00_REF_SENDGIFTFORM01& info);
  void SuccessGift(const R_00_SUCC_SENDGIFT01& rec);
  void SetPhotoState(const R_00_REF_PHOTOSTATE01& rec);

  // Buttons.
  void OhterLike();
  void OtherInformation() { SetOtherView(true); }
  void OtherPresent();
  void OtherMessage();
  void OtherAddFriend();
  void OtherBlockFriend();
  void OtherPresentWant();
  void OnGuildApply();
  void OnGuildInvite();
  void OnInformationTab();
  void OnPhotoTab();
  // A PC's upload: the web upload page with the session key.
  void OpenUploadPage();
  void OnBig();
  // The PC upload page: the page's address with the session key as "sid";
  // none off the operator's web host.
  static std::optional<std::string> PhotoUploadUrl(const std::string& base);
  void OnSafe();
  void OnGiftHistory();
  void OnVoice(int nSex) { _info.nSEX = nSex; }
  void OnLanguage();
  void OnEndEdit();
  void OnStatusMsg(const std::string&) {}
  void SwapTab(bool isInformation);
  void OnWhatsappChange();
  // Phone verification start: the device check once the main connection is up.
  void OnWhatsappVerification();
  // The device check's answer: "0" first opens the verification, anything
  // else the device notice; a reply that is not a JSON object opens nothing.
  void OnWhatsappDevice(bool bSuccess, const std::string& text);

  const std::string& NickName() const { return _info.szNICK; }
  bool IsMine() const { return _info.nISME == 1; }

  // Shared with the invitation: true when the shown guild member is a master.
  bool GuildInfoInitAndCheckGuildMaster();
  void UpdateBtnState();
  void SetOtherView(bool isInformation);
  // The bonus entry for a level: one per band of 10 levels, at most entry 10.
  static std::size_t BonusBand(int level);

  static platform::GameObject* Build(platform::Transform* parent);

 private:
  enum class Ask { AddFriend, Message, Begging };
  void BlockCheck(Ask ask);
  void ShowLanguage();
  void ShowPictureFailure(const std::string& path);
  platform::Routine CorWhatsappVerification();
};
