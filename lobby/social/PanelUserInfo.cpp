/*
 * Runs the profile popup for the player's own profile and for other players. Initialize stores the
 * message in _info, and the views, button states and requests are then worked out from that copy.
 * Buttons mostly just send a request; the named messages registered in the constructor bring the
 * results back, update the flags in _info and redraw what depends on them. Edits to the own status
 * message are collected in the widgets and sent when the panel is disabled.
 */
#include "lobby/social/PanelUserInfo.h"

#include "account/panels/PanelKit.h"
#include "comm/web/SessionAddress.h"
#include "core/Config.h"
#include "core/DBManager.h"
#include "core/NumberUtil.h"
#include "core/RichUtil.h"
#include "core/Slang.h"
#include "lobby/MainReq.h"
#include "lobby/main/HomeFrame.h"
#include "shell/ui/UiBuild.h"
#include "lobby/social/SocialUi.h"
#include "lobby/main/VipInfo.h"
#include "lobby/social/MessageInfo.h"
#include "lobby/social/PanelGoldSend.h"
#include "lobby/social/PanelPhotos.h"
#include "comm/web/ImageCaches.h"
#include "comm/web/cWWWManager.h"
#include "core/cGlobalInfos.h"
#include "platform/net/Http.h"
#include "platform/services/Device.h"
#include "lobby/social/SocialLinks.h"
#include "lobby/social/SocialText.h"
#include "platform/engine/Chain.h"
#include "platform/services/Prefs.h"
#include "platform/ui/ScrollRect.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/widgets/ButtonChildren.h"

using namespace platform;

namespace {

using socialui::Show;
using socialui::ShowButton;

// Half: shown at alpha 0.5 and not interactable; full: alpha 1 and interactable.
void Half(const Ref<Button>& button, bool half) {
  if (button) UGUIUtil::SetStateAlpha(button.get(), half ? 2 : 1);
}

// The key ends in the login ID, so each account has its own hint counter.
std::string LanguageHintKey() {
  return "Language_Option_Move_Popup_Show" + Config::getString(CONFIGIDX::LOGIN_ID);
}

}  // namespace

void SocialLinks::ResetForTests() {
  GuildJiAC = nullptr;
  GuildMasterInvite = nullptr;
}

// A game code that is not found clears the title and leaves its colour as it was. The best win
// arrives in a high and a low half that are joined first; a result below 1 shows as a dash.
void ItemUserGameInfo::UpdateContent(const st00_GAMERECORD02& record) {
  if (title) {
    const GameLocalInfo* game = social::FindGame(record.szGAMECODE);
    title->text = game ? game->gameLocalName : std::string();
    if (game) title->color = game->gameColor;
  }
  if (win) win->SetText(RichUtil::AddColor(STM::Get("T_WIN"), "E7D0A3") + " " + std::to_string(record.nWINCNT));
  if (lose) lose->SetText(RichUtil::AddColor(STM::Get("T_LOSE"), "AAAAAC") + " " + std::to_string(record.nLOSECNT));
  const std::int64_t best = wire::MoneyValue(record.nBESTWINMONEY_H, record.nBESTWINMONEY_L);
  if (bestWin) bestWin->text = best < 1 ? "-" : NumberUtil::ToStringWithKMB(best, false, 3, true, false);
}

PanelUserInfo::PanelUserInfo() {
  auto on = [this](const char* name, auto method) { socialui::Answer(this, name, method); };
  on("UpdateGameInfo", &PanelUserInfo::UpdateGameInfo);
  on("SuccessLike", &PanelUserInfo::SuccessLike);
  on("AddFriend", &PanelUserInfo::AddFriend);
  on("RecBlockUser", &PanelUserInfo::RecBlockUser);
  on("DelBlock", &PanelUserInfo::DelBlock);
  on("UpdateGiftInfo", &PanelUserInfo::UpdateGiftInfo);
  on("SuccessGift", &PanelUserInfo::SuccessGift);
  on("SetPhotoState", &PanelUserInfo::SetPhotoState);
  // Registered by hand because its value is a plain 64-bit number rather than a record; a value of
  // another type is ignored.
  RegisterMessage("UpdateGold", [this](const Value& v) {
    if (v.is<std::int64_t>()) UpdateGold(v.as<std::int64_t>());
  });
}

// Ten levels make one band and the last band is open: level 9 gives 0, 10 gives 1, 37 gives 3, and
// 100 or more gives 10. Negative levels are caught first, because -15 / 10 is -1, which would turn
// into a huge index as an unsigned size.
std::size_t PanelUserInfo::BonusBand(int level) {
  if (level < 0) return 0;
  return static_cast<std::size_t>(std::min(level / 10, 10));
}

void PanelUserInfo::Initialize(R_00_SHOW_USERINFO_FRAME02 info) {
  // Stored before anything else, since the helpers called below read _info and not the parameter.
  _info = std::move(info);
  const bool mine = IsMine();
  Show(leftOtherUser, !mine);
  for (auto& o : myInfoObjs) Show(o, mine);
  for (auto& o : otherUserObjs) Show(o, !mine);

  // Has to run before the nick is written, which needs the returned master flag.
  const bool master = GuildInfoInitAndCheckGuildMaster();
  if (mine)
    SwapTab(true);
  else
    SetOtherView(true);
  // SwapTab does not touch the gift side, so the own profile relies on this line to hide it.
  Show(rightGift, false);

  // Another player's message shows with its banned words masked.
  const std::string statusMsg = mine ? _info.szSTATUSMSG : Slang::Filter(_info.szSTATUSMSG);
  if (ifStatusMsg) {
    ifStatusMsg->readOnly = !mine;
    ifStatusMsg->SetTextWithoutNotify(statusMsg);
  }
  if (lbStatusMsg) lbStatusMsg->text = statusMsg;
  // The starting values that OnDisable compares with. The own message is shown unfiltered, so an
  // untouched text equals this one and is not sent.
  m_initialMsg = _info.szSTATUSMSG;
  m_initialSex = _info.nSEX;
  whatsappPhoneNum = _info.stCONFIRM.szTEXT;

  if (lbNick) lbNick->SetText(social::NickLine(_info.szNICK, master));
  for (auto& like : l_LikeList)
    if (like) like->text = std::to_string(_info.nLIKECOUNT);
  if (lbGold) lbGold->text = NumberUtil::ToNumberString(_info.stGAMEMONEY);
  if (lbLevel) lbLevel->text = std::to_string(_info.stUSERLEVEL.nCURLEVEL);
  if (levelFill) levelFill->SetFillAmount(static_cast<float>(_info.stUSERLEVEL.nCURLEVELPER) / 100.0f);
  if (btnMyPhoto && _info.nBTN_PHOTOCHANGE != 1) btnMyPhoto->SetInteractable(false);

  if (mine) {
    const std::string key = LanguageHintKey();
    const int shown = Prefs::GetInt(key, 0);
    // The hint appears on the first ten openings of the own profile: counts 0 to 9 pass, and the
    // tenth showing stores 10, which ends it.
    if (shown <= 9) {
      Ref<GameObject> hint = LanguageOptioneMoveMessage;
      StartChain(this).Wait(0.1f).Call([hint] { Show(hint, true); });
      Prefs::SetInt(key, shown + 1);
    }
  }

  // Only state 1 offers anything, and the type then picks between changing the number and
  // verifying with a bonus.
  if (_info.stCONFIRM.nSTATE == 1) {
    if (_info.stCONFIRM.nTYPE == 76) ShowButton(btnChangeNumber, true);
    if (_info.stCONFIRM.nTYPE == 75) {
      ShowButton(btnVerify, true);
      Show(bonusLine, true);
      const std::size_t band = BonusBand(_info.stUSERLEVEL.nCURLEVEL);
      // A shorter list than the bands shows its last entry.
      if (bonusText && !verifyRewardMoneyList.empty())
        bonusText->text = verifyRewardMoneyList[std::min(band, verifyRewardMoneyList.size() - 1)];
    }
  }

  // The picture: a default first, then the photo when it loads.
  std::string fallback = LobbyPhotos::DefaultSprite(_info.nSEX, _info.szNICK);
  // The own profile borrows what the home screen already displays: its photo if it has one,
  // otherwise its sprite as the fallback.
  if (mine) {
    if (MainTopProfile* top = MainTopProfile::Instance(); top && top->profileImage) {
      if (top->profileImage->showsPhoto()) {
        if (picture) picture->ShowTexture(top->profileImage->texture());
      } else if (!top->profileImage->sprite().empty()) {
        fallback = top->profileImage->sprite();
      }
    }
  }
  // Without this test the fallback sprite would cover the own photo that was just put in.
  if (picture && !(mine && picture->showsPhoto())) picture->ShowSprite(fallback);
  Ref<PanelUserInfo> self(this);
  const std::string path = _info.stPHOTO.szPHOTO;
  // Also runs when the own photo is already showing, so a newer texture replaces it. The panel may
  // be gone by then, hence the Ref.
  LobbyPhotos::Load(path, 0, false, [self, path](std::shared_ptr<Texture> texture) {
    PanelUserInfo* panel = self.get();
    if (!panel) return;
    if (texture) {
      if (panel->picture) panel->picture->ShowTexture(std::move(texture));
    } else {
      panel->ShowPictureFailure(path);
    }
  });

  if (!mine) UpdateBtnState();
  ShowLanguage();
  if (vipFrame) VipInfo::SetVipImage(vipFrame.get(), _info.stPHOTO.nVIPTYPE);
  if (_info.nACCOUNTTYPE != 0) ShowButton(btnMyInfo, false);
  Show(verifiedMark, _info.nISCONFIRM == 1);
}

// An empty path counts as a stock photo and gets the default sprite. A real photo that failed gets
// the tinted placeholder with the shortened nick over it.
void PanelUserInfo::ShowPictureFailure(const std::string& path) {
  if (!picture) return;
  if (path.empty() || path.find(LobbyPhotos::kStockPhotoMark) != std::string::npos) {
    picture->ShowSprite(LobbyPhotos::DefaultSprite(_info.nSEX, _info.szNICK));
    return;
  }
  picture->ShowSprite(profileNullTex, LobbyPhotos::NickColor(_info.szNICK));
  if (middleText) {
    middleText->text = social::ShortNick(_info.szNICK);
    middleText->gameObject()->SetActive(true);
  }
}

// Hides both guild buttons first, so that only what this message allows comes back. Returns
// whether the player is a guild master, for the nick line.
bool PanelUserInfo::GuildInfoInitAndCheckGuildMaster() {
  ShowButton(btGuildApply, false);
  ShowButton(btGuildInvite, false);
  const social::GuildLine line = social::MakeGuildLine(_info.stGD, iconSize);
  if (!line.hasGuild) {
    if (guildBack) guildBack->sprite = noGuildBackSprite;
    if (guildNameForOther) {
      guildNameForOther->SetText(STM::Get("T_GUILD_USERINFO_NOCLAN"));
      if (auto* rt = dynamic_cast<RectTransform*>(guildNameForOther->transform()))
        rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
    }
  } else {
    Show(guildInfoForOther, true);
    if (guildBack) guildBack->sprite = haveGuildBackSprite;
    if (_info.stJOIN.nTYPE == 114 && btGuildApply) UGUIUtil::SetState(btGuildApply.get(), _info.stJOIN.nSTATE);
    if (guildNameForOther) guildNameForOther->SetText(line.text);
  }
  // Stands outside the guild branch, so the invite button can also show for a player without a
  // guild.
  if (_info.stJOIN.nTYPE == 115 && _info.stJOIN.nSTATE == 1 && btGuildInvite) {
    ShowButton(btGuildInvite, true);
    btGuildInvite->SetInteractable(true);
  }
  return line.isMaster;
}

// A blocked player keeps the friend button pressable even if the friend flag is set, because that
// press leads through BlockCheck to the offer to unblock.
void PanelUserInfo::UpdateBtnState() {
  Half(btnOtherAddFriend, _info.nISFRIEND == 1 && _info.nISBLOCKEDUSER != 1);
  Half(btnOtherBlock, _info.nISBLOCKEDUSER == 1);
}

// The button of the open side is dimmed and cannot be pressed. The like button is worked out from
// _info each time, so switching sides cannot bring it back after SuccessLike has set the flag.
void PanelUserInfo::SetOtherView(bool isInformation) {
  Show(rightInformation, isInformation);
  Show(rightGift, !isInformation);
  if (btnLike) {
    btnLike->gameObject()->SetActive(_info.nISLIKED != 1);
    btnLike->SetInteractable(_info.nISLIKED != 1);
  }
  Half(btnOtherInformation, isInformation);
  Half(btnOtherGold, !isInformation);
}

void PanelUserInfo::SwapTab(bool isInformation) { Show(rightInformation, isInformation); }

void PanelUserInfo::ShowLanguage() {
  // Any stored value other than 0 counts as language 1, which keeps the icon index to 0 or 1.
  const int language = Config::getInt(CONFIGIDX::LANGUAGE) == 0 ? 0 : 1;
  if (languageIcon && static_cast<std::size_t>(language) < sprLanguageIcons.size())
    languageIcon->sprite = sprLanguageIcons[static_cast<std::size_t>(language)];
  if (languageLabel) languageLabel->text = language == 0 ? "ENGLISH" : "B. INDONESIA";
}

// Saves the own profile when the panel goes away, and only if something changed. The label is
// compared with the starting message, while the text sent comes from the input field; OnEndEdit
// keeps the two equal. A changed sex alone is enough to send.
void PanelUserInfo::OnDisable() {
  if (!IsMine()) return;
  const std::string shown = lbStatusMsg ? lbStatusMsg->text : m_initialMsg;
  if (shown != m_initialMsg || _info.nSEX != m_initialSex)
    MainReq::SetStatusMessage(ifStatusMsg ? ifStatusMsg->text() : shown, _info.nSEX);
}

void PanelUserInfo::UpdateGameInfo(const R_00_REF_USERINFO_GAME02& info) {
  // Kept so that OnLanguage can fill the list again in the new language without asking the server.
  _gameinfo = std::make_shared<R_00_REF_USERINFO_GAME02>(info);
  if (gameInfoListController) {
    gameInfoListController->SetCellData(info.lRECORDSETLIST);
    gameInfoListController->ReloadData(true);
  }
}

void PanelUserInfo::UpdateGold(std::int64_t gold) {
  // The amount is the viewer's own balance, so the label on another player's profile must not take
  // it.
  if (IsMine() && lbGold) lbGold->text = NumberUtil::ToNumberString(gold);
}

void PanelUserInfo::SuccessLike(const R_00_SUCC_USERLIKE01& rec) {
  if (btnLike) {
    btnLike->SetInteractable(false);
    btnLike->gameObject()->SetActive(false);
  }
  // Recorded as well as hidden, because SetOtherView decides from this field whether the button
  // shows.
  _info.nISLIKED = 1;
  for (auto& like : l_LikeList)
    if (like) like->text = NumberUtil::ToNumberString(rec.nLIKECOUNT);
}

void PanelUserInfo::AddFriend(const R_00_REF_ADDFRIEND01& rec) {
  // The answer may concern another player than the one on show; the nick tells them apart.
  if (rec.stFRIEND.szNICK != _info.szNICK) return;
  _info.nISFRIEND = 1;
  _info.nISBLOCKEDUSER = 0;
  UpdateBtnState();
}

// Sets both flags, since a block also ends the friendship here: the block button dims and the
// friend button becomes pressable.
void PanelUserInfo::RecBlockUser(const R_00_SUCC_USERBLOCK01&) {
  _info.nISBLOCKEDUSER = 1;
  _info.nISFRIEND = 0;
  UpdateBtnState();
}

// The reverse of RecBlockUser: the player counts as a friend afterwards, so the friend button dims
// and the block button is free again.
void PanelUserInfo::DelBlock(const R_00_REF_DELBLOCKFRIEND01&) {
  _info.nISFRIEND = 1;
  _info.nISBLOCKEDUSER = 0;
  UpdateBtnState();
}

// The gift side opens when the form message arrives and not at the press, as OtherPresent only
// sends a request. The form is switched on before it is filled.
void PanelUserInfo::UpdateGiftInfo(const R_00_REF_SENDGIFTFORM01& info) {
  SetOtherView(false);
  if (pGoldSend) {
    pGoldSend->gameObject()->SetActive(true);
    pGoldSend->Initialize(info);
  }
}

void PanelUserInfo::SuccessGift(const R_00_SUCC_SENDGIFT01& rec) {
  if (pGoldSend) pGoldSend->SuccessGift(rec);
}

void PanelUserInfo::OhterLike() { MainReq::UserLike(_info.szNICK); }
void PanelUserInfo::OtherPresent() { MainReq::PresentInfo(); }
void PanelUserInfo::OtherMessage() { BlockCheck(Ask::Message); }
void PanelUserInfo::OtherAddFriend() { BlockCheck(Ask::AddFriend); }
void PanelUserInfo::OtherBlockFriend() { MainReq::UserBlock(_info.szNICK); }
void PanelUserInfo::OtherPresentWant() { BlockCheck(Ask::Begging); }

// Runs the request at once for a player who is not blocked; otherwise it asks first and runs it
// only on a yes. The Ref covers a panel that closes while the question is open.
void PanelUserInfo::BlockCheck(Ask ask) {
  Ref<PanelUserInfo> self(this);
  auto act = [self, ask](bool answeredYes) {
    PanelUserInfo* p = self.get();
    if (!p) return;
    // A yes to writing a message does not lift the block; the message popup is handed the flag
    // instead.
    if (answeredYes && ask != Ask::Message) MainReq::UnBlock(p->_info.szNICK);
    // Cleared before the switch, because SendBeggin passes this flag along and would otherwise
    // still report the block.
    if (answeredYes && ask == Ask::Begging) p->_info.nISBLOCKEDUSER = 0;
    switch (ask) {
      case Ask::AddFriend: MainReq::AddFriend(p->_info.szNICK); break;
      case Ask::Begging: MainReq::SendBeggin(p->_info.szNICK, p->_info.nISBLOCKEDUSER); break;
      case Ask::Message:
        if (auto* pm = PopupManager::Instance())
          pm->Open("WriteMessage", WriteMessageInfo{p->_info.szNICK, p->_info.nISBLOCKEDUSER}, false);
        break;
    }
  };
  if (_info.nISBLOCKEDUSER != 1) {
    act(false);
    return;
  }
  std::string text = STM::Get(ask == Ask::AddFriend ? "M_BLOCKFRIEND" : "M_BLOCKSENDMESSAGE");
  const std::string mark = "@nickname";
  // The search goes on behind the inserted nick: one of 4 characters placed at 10 continues at 14.
  // Starting again from the front would never end for a nick that itself contains the mark.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + _info.szNICK.size()))
    text.replace(at, mark.size(), _info.szNICK);
  MessagePopup::Show(STM::Get("INDO_COMMON_NOTICE"), text, [act] { act(true); }, nullptr, nullptr, false);
}

void PanelUserInfo::OnGuildApply() {
  if (SocialLinks::GuildJiAC) SocialLinks::GuildJiAC(_info.stGD.szGD_CODE, 110, 105);
  // Switched off after one press, so the same application is not sent twice from this view.
  if (btGuildApply) btGuildApply->SetInteractable(false);
}

void PanelUserInfo::OnGuildInvite() {
  if (SocialLinks::GuildMasterInvite) SocialLinks::GuildMasterInvite(_info.szNICK);
  if (btGuildInvite) btGuildInvite->SetInteractable(false);
}

// Each tab hides its own button and shows the other one. The way back to the photo tab appears
// only if the message allows changing the photo.
void PanelUserInfo::OnInformationTab() {
  ShowButton(btnMyInfo, false);
  if (_info.nBTN_PHOTOCHANGE == 1) ShowButton(btnMyPhoto, true);
  if (gameInfoListController) gameInfoListController->gameObject()->SetActive(true);
  if (pSetPhoto) pSetPhoto->gameObject()->SetActive(false);
}

// An empty result means there is no address to use, and OpenUploadPage then opens nothing.
std::optional<std::string> PanelUserInfo::PhotoUploadUrl(const std::string& base) {
  return SessionAddress::With("photo upload page", base + "?");
}

void PanelUserInfo::OnPhotoTab() {
  // The tab shows the photo under review on every platform; a PC uploads
  // through the web page, from the tab's upload button.
  ShowButton(btnMyInfo, true);
  ShowButton(btnMyPhoto, false);
  if (pSetPhoto) {
    pSetPhoto->gameObject()->SetActive(true);
    pSetPhoto->ShowUploadKind(cGlobalInfos::IsPlatformMobile() || debugMobile);
  }
  if (gameInfoListController) gameInfoListController->gameObject()->SetActive(false);
  // The tab is visible before its state is known; SetPhotoState fills in the text and picture when
  // its message comes.
  MainReq::UserPhotoInfo();
}

void PanelUserInfo::OpenUploadPage() {
  std::string base;
  // A failed address lookup is treated like an empty address: the press has no effect.
  try {
    base = cWWWManager::Get_Url(WEBURL::REQ_PHOTO_UPLOAD_PC);
  } catch (const std::logic_error&) {
    return;
  }
  // The address carries the session key: opened, never logged.
  if (base.empty()) return;
  if (const auto url = PhotoUploadUrl(base)) Device::OpenURL(*url);
}

void PanelUserInfo::SetPhotoState(const R_00_REF_PHOTOSTATE01& rec) {
  if (!pSetPhoto) return;
  pSetPhoto->SetText(rec.nCURRENTSTATE);
  // State 0 has a text but no photo to load yet. For the other states a failed load leaves the
  // current picture in place.
  if (rec.nCURRENTSTATE == 0) return;
  TavriImageCache* cache = TavriImageCache::Instance();
  if (!cache) return;
  Ref<PanelSetPhoto> tab = pSetPhoto;
  cache->LoadTexture(
      rec.szPHOTO, EPhotoType::Profile,
      [tab](const TexturePtr& texture) {
        if (tab && texture) tab->SetProfile(texture);
      },
      [] {}, false, true);
}

// Hands over exactly what the small picture shows now, including its colour, so a tinted
// placeholder keeps its tint in the big view.
void PanelUserInfo::OnBig() {
  if (!big || !picture) return;
  BigPhotoReqData data;
  data.photoData = _info.stPHOTO;
  data.smallTexture = picture->texture();
  data.smallSprite = picture->sprite();
  data.nickname = _info.szNICK;
  data.sex = _info.nSEX;
  if (picture->image) data.color = picture->image->color;
  big->Initialize(std::move(data));
}

void PanelUserInfo::OnSafe() { MainReq::SafeOpenCheck(); }
void PanelUserInfo::OnGiftHistory() { MainReq::GiftHistory(1); }

void PanelUserInfo::OnLanguage() {
  const int language = Config::getInt(CONFIGIDX::LANGUAGE) == 0 ? 1 : 0;
  // Written before ShowLanguage, which reads the setting back. The sound area follows the
  // language.
  Config::setInt(CONFIGIDX::LANGUAGE, language);
  Config::setInt(CONFIGIDX::SOUND_AREA, language);
  ShowLanguage();
  // The tables must switch before the texts below are fetched again, or these would come back in
  // the old language. A real guild name is not translated, so only the text for no guild is
  // renewed.
  if (StringTableManager* tables = StringTableManager::Instance())
    tables->ChangeLanguage(language == 0 ? ELANGUAGE::ENGLISH : ELANGUAGE::INDIA);
  if (_info.stGD.szGD_NAME.empty() && guildNameForOther)
    guildNameForOther->SetText(STM::Get("T_GUILD_USERINFO_NOCLAN"));
  if (_gameinfo && gameInfoListController) {
    gameInfoListController->SetCellData(_gameinfo->lRECORDSETLIST);
    gameInfoListController->ReloadData(true);
  }
  MainReq::ChangeLanguage();
}

// The filtered text goes into both the field and the label, because OnDisable compares the one and
// sends the other.
void PanelUserInfo::OnEndEdit() {
  if (!ifStatusMsg) return;
  const std::string filtered = Slang::Filter(ifStatusMsg->text());
  ifStatusMsg->SetText(filtered);
  if (lbStatusMsg) lbStatusMsg->text = filtered;
}

void PanelUserInfo::OnWhatsappChange() {
  Loading::On(10.0f);
  if (auto* pm = PopupManager::Instance()) pm->Open("WhatsappChangePhoneNum", whatsappPhoneNum, false);
}

void PanelUserInfo::OnWhatsappVerification() { StartCoroutine(CorWhatsappVerification()); }

platform::Routine PanelUserInfo::CorWhatsappVerification() {
  Loading::On(10.0f);
  co_await panelkit::ConnectionWait();
  const std::string base = panelkit::UrlOf(WEBURL::REQ_WHATSAPP_DEVICE);
  if (base.empty()) co_return;
  // The device's identifier follows the address directly, without a query key.
  co_await panelkit::Get(this, base + panelkit::Q(Device::deviceUniqueIdentifier()), &PanelUserInfo::OnWhatsappDevice);
}

void PanelUserInfo::OnWhatsappDevice(bool, const std::string& text) {
  // Comes first, so the loading sign goes away on every path, including an unreadable reply.
  Loading::Off();
  const auto reply = panelkit::JsonObject(text);
  // An object without members is refused here, because begin() below needs at least one.
  if (!reply || reply->empty()) return;
  // Takes the first member whatever its key. A value of "0" opens the verification popup; any
  // other value, or one that cannot be read as text, opens the device check.
  const std::string first = JsonMemberText(*reply, reply->begin().key()).value_or("");
  if (auto* pm = PopupManager::Instance()) pm->Open(first == "0" ? "WhatsappVerification" : "WhatsappVerifyDevice", 1);
}
