/*
 * Builds and fills the windows that show another player's profile and the windows for writing to
 * that player. A filled record is copied into the profile window, and its buttons later take their
 * target from that copy. OpenReply turns the copy into a message header, shows the reply window
 * and hands the header over; pressing send passes it on to the scene loop with the typed text.
 * Each kind exists twice: the table's pair comes forward by panel depth, and the lobby-record pair
 * reuses the same layout but comes forward by its z.
 */
#include "legacy_darez/lobby_panels/Panel_UserProfile.h"

#include "comm/web/ImageCaches.h"
#include "core/DBManager.h"
#include "core/cGlobalInfos.h"
#include "dispatch/tracker/PacketTracker.h"
#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/lobby_panels/PanelParts.h"
#include "legacy_darez/lobby_panels/WindowOrder.h"
#include "legacy_darez/media/AvtDownloader.h"
#include "legacy_darez/media/CSlangFilter.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/CellStar.h"
#include "platform/ui/Physics.h"
#include "shell/sound/Sound.h"
#include "table/Common_SendPk.h"
#include "wire/lobby/ProfileMessages.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

using legacy_panels::Sprite;
using legacy_panels::Tappable;

// peerText is set for what a player has written: the status, the nick and the message input.
// Labels with the game's own text leave it false.
platform::WidgetLabel* Label(const char* name, Transform* parent, Vector3 at, int depth, bool peerText = false) {
  return peerText ? legacy_panels::PeerLabel(name, parent, at, depth) : legacy_panels::Label(name, parent, at, depth);
}

// The handles to the object, its button and its label are returned together, so the window can
// later hide, grey or name the button without searching for it.
ProfileButton Button(const char* name, Transform* parent, Vector3 at, std::function<void()> onClick) {
  GameObject* go = Tappable(Sprite(name, parent, at, "btn_userinfo", 130, 48, 4), std::move(onClick));
  ProfileButton b;
  b.object = go;
  b.button = go->GetComponent<platform::WidgetButton>();
  b.label = Label("Label", go->transform(), Vector3(0, 0, -1), 5);
  return b;
}

// Takes the presses where it is drawn: nothing beneath it is reached.
platform::BoxCollider* Blocking(platform::WidgetSprite* s) {
  auto* box = s->gameObject()->AddComponent<platform::BoxCollider>();
  box->size = Vector3(static_cast<float>(s->width), static_cast<float>(s->height), 1);
  return box;
}

// The dim over the whole table behind a window, taking every press that
// misses the window.
platform::WidgetSprite* Backdrop(Transform* parent) {
  auto* s = Sprite("WScreen", parent, Vector3(0, 0, 1), "wscreen", 1280, 720, 0);
  s->color = platform::Color(0, 0, 0, 0);
  Blocking(s);
  return s;
}

// The backdrop from clear to 0.7 in `frames` steps of the animation manager.
void FadeInBackdrop(AniTickCore* ani, platform::WidgetSprite* backdrop, int frames) {
  if (!backdrop) return;
  backdrop->SetAlpha(0);
  // Without an animation manager the dim is set to its final strength at once, so the window still
  // gets its backdrop.
  if (ani)
    ani->UTIL_Blend(backdrop->gameObject(), backdrop, frames, 0, PANEL_UserProfile::kBackdropAlpha);
  else
    backdrop->SetAlpha(PANEL_UserProfile::kBackdropAlpha);
}

std::string Ui(LTEXTUIIDX idx) { return LTEXTUI::get(idx).value_or(""); }

}  // namespace

// ---- R_LOBBYUSERINFOREQUEST ----

R_LOBBYUSERINFOREQUEST R_LOBBYUSERINFOREQUEST::FromRoomUserInfo(const R_ID_USERINFO& m) {
  // Copies the fields the profile window needs out of the larger room record. The friend flag
  // comes from nADDFRIEND, and the money stays split in its high and low part, to be joined when
  // it is shown.
  R_LOBBYUSERINFOREQUEST r;
  r.szID = m.stUSER.szID;
  r.nSEX = m.nSEX;
  r.stLV = m.stLV;
  r.stPHOTO = m.stPHOTO;
  r.nHMONEY = m.stMONEY.nHI;
  r.nLMONEY = m.stMONEY.nLO;
  r.nISFRIEND = m.nADDFRIEND;
  r.nLIKECNT = m.nLIKECNT;
  r.szSTATUSMSG = m.szSTATUSMSG;
  return r;
}

// ---- ProfileButton ----

bool ProfileButton::shown() const { return object && object->activeSelf(); }
bool ProfileButton::enabled() const { return button && button->isEnabled; }
void ProfileButton::Show(bool on) const {
  if (GameObject* go = object.get()) go->SetActive(on);
}
void ProfileButton::Enable(bool on) const {
  if (button) button->isEnabled = on;
  // A disabled button shows greyed.
  if (object)
    if (auto* s = object->GetComponent<platform::WidgetSprite>()) s->color = on ? platform::Color::white() : platform::Color(0.5f, 0.5f, 0.5f, 1);
}
// State 0 hides the button, 1 shows it ready for use and 2 shows it greyed. A number outside these
// leaves the button as it was.
void ProfileButton::SetState(int state) const {
  if (state == 0) {
    Show(false);
  } else if (state == 1 || state == 2) {
    Show(true);
    Enable(state == 1);
  }
}

// ---- PANEL_UserProfile ----

PANEL_UserProfile* PANEL_UserProfile::Build(Transform* parent) {
  GameObject* root = GameObject::Create("PANEL_UserProfile", parent);
  root->AddComponent<platform::WidgetPanel>()->depth = kHiddenDepth;
  auto* p = root->AddComponent<PANEL_UserProfile>();
  Lay(p, root);
  return p;
}

// Kept apart from Build so that Panel_Game_UserProfile can lay the same widgets under a root of
// its own.
void PANEL_UserProfile::Lay(PANEL_UserProfile* p, GameObject* root) {
  GameObject* window = GameObject::Create("Window", root->transform());
  p->window = window;
  Transform* t = window->transform();
  p->sprWScreen = Backdrop(t);
  Blocking(Sprite("Back", t, Vector3(0, 0, 0), "userinfo_back", 560, 400, 1));
  p->utPhoto = GameObject::Create("Photo", t)->AddComponent<platform::WidgetTexture>();
  p->utPhoto->transform()->SetLocalPosition(Vector3(-160, 40, -1));
  p->utPhoto->SetDimensions(170, 170);
  p->utPhoto->depth = 2;
  p->ulTitle = Label("Status", t, Vector3(0, 170, -1), 3, true);
  p->ulID = Label("ID", t, Vector3(93, 120, -1), 3, true);
  p->ulLevel = Label("Level", t, Vector3(kLevelCentreX, 85, -1), 3);
  p->usLevel = Sprite("LevelMark", t, Vector3(40, 85, -1), "lv_1", 32, 32, 3);
  p->ulWin = Label("WinLose", t, Vector3(93, 50, -1), 3);
  p->usGoldMark = Sprite("GoldMark", t, Vector3(20, 15, -1), "i_gold", 24, 24, 3);
  p->ulGold = Label("Gold", t, Vector3(110, 15, -1), 3);
  p->usSilverMark = Sprite("SilverMark", t, Vector3(20, -20, -1), "i_silver", 24, 24, 3);
  p->ulSilver = Label("Silver", t, Vector3(110, -20, -1), 3);
  Sprite("LikeMark", t, Vector3(20, -55, -1), "i_like", 24, 24, 3);
  p->ulLikeCount = Label("LikeCount", t, Vector3(110, -55, -1), 3);
  p->ulOnline = Label("Online", t, Vector3(-160, -80, -1), 3);
  p->ubLike = Button("BtnLike", t, Vector3(-195, -150, -1), [p] { p->OnLike(); });
  p->ubAddFriend = Button("BtnAddFriend", t, Vector3(-65, -150, -1), [p] { p->OnAddFriend(); });
  p->ubMessage = Button("BtnMessage", t, Vector3(65, -150, -1), [p] { p->OnMessage(); });
  p->ubGift = Button("BtnGift", t, Vector3(195, -150, -1), [p] { p->OnGift(); });
  p->ubReqGift = Button("BtnReqGift", t, Vector3(195, -100, -1), [p] { p->OnReqGift(); });
  ProfileButton close = Button("BtnClose", t, Vector3(250, 170, -1), [p] { p->OnClose(); });
  // Of the close button the label alone is kept, for Start to name; it is not hidden or greyed
  // later.
  p->ulClose = close.label.get();
}

void PANEL_UserProfile::Awake() { Instance = this; }

void PANEL_UserProfile::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// Runs once the widgets are laid out, so their places can be saved as the originals. The buttons
// stay greyed until a record gives them a target, and the window starts hidden.
void PANEL_UserProfile::Start() {
  orgPos = LogicHelper::ConvertToFloatArray(transform()->localPosition());
  // Panel_Game_UserProfile::UpdateUserInfo moves the message button and uses this saved x to bring
  // it back.
  if (ubMessage.object) orgMessagePos = LogicHelper::ConvertToFloatArray(ubMessage.object->transform()->localPosition());
  if (usLevel) usLevel->SetEnabled(false);
  if (ulLevel) ulLevel->SetEnabled(true);
  if (ulClose) ulClose->text = Ui(LTEXTUIIDX::COMMON_B_CLOSE);
  // Each button says what it does.
  const std::pair<const ProfileButton*, LTEXTUIIDX> names[] = {
      {&ubLike, LTEXTUIIDX::USERINFO_B_LIKE},   {&ubAddFriend, LTEXTUIIDX::USERINFO_B_ADDFRIEND},
      {&ubMessage, LTEXTUIIDX::FRIENDS_T_MESSAGE}, {&ubGift, LTEXTUIIDX::USERINFO_B_GIFT},
      {&ubReqGift, LTEXTUIIDX::USERINFO_B_REQGIFT}};
  for (const auto& [button, text] : names)
    if (button->label) button->label->text = Ui(text);
  ubGift.Enable(false);
  ubAddFriend.Enable(false);
  ubReqGift.Enable(false);
  ubMessage.Enable(false);
  EnableWindow(false);
}

// Shows the window by raising its panel over the others and activating the child object; hiding
// does the reverse at once, with no fade.
void PANEL_UserProfile::EnableWindow(bool onOff) {
  auto* panel = GetComponent<platform::WidgetPanel>();
  if (onOff) {
    if (Sound* sound = Sound::Instance()) sound->EffPlay("E_TAP", 1);
    if (panel) panel->depth = legacy_panels::DepthOver(kShownDepth, panel);
    if (GameObject* w = window.get()) w->SetActive(true);
    FadeInBackdrop(AniTickMgrMain::Instance.get(), sprWScreen.get(), kFadeFrames);
    // OnLike hides this button, so opening brings it back. A record that hides it must therefore
    // be filled in after the opening, or the button shows again.
    ubLike.Show(true);
    ubLike.Enable(true);
  } else {
    if (panel) panel->depth = kHiddenDepth;
    if (GameObject* w = window.get()) w->SetActive(false);
  }
  bVisiable = onOff;
}

// Fills the window from the player's record, with the base record supplying win and loss counts,
// likes and button states. The button rules run from general to special and later ones win: first
// the defaults, then the listed states, then the friend flag, and last the player's own profile.
void PANEL_UserProfile::UpdateUserInfoInGame(const R_LOBBYUSERINFOREQUEST* info, const R_ID_USERINFO& baseInfo) {
  ubAddFriend.Enable(true);
  ubMessage.Enable(true);
  ubReqGift.Enable(true);
  ubGift.Enable(false);
  // Both gift buttons are there only when the gift switch is on; the gift button itself stays
  // greyed even then.
  ubGift.Show(gPTBuffer::bUserGiftGoldUsing);
  ubReqGift.Show(gPTBuffer::bUserGiftGoldUsing);
  // Without a record just the button defaults are set; texts, photo and the stored target stay as
  // they were.
  if (!info) return;
  // Marks a new fill, so that a photo still on its way for the player shown before is dropped in
  // LoadPhoto.
  ++fillSerial_;

  for (const auto& b : baseInfo.lBTN) {
    if (b.nINDEX == kLikeButtonIndex) ubLike.SetState(b.nSTATE);
    if (b.nINDEX == kAddFriendButtonIndex) ubAddFriend.SetState(b.nSTATE);
  }

  stUSERINFOinGAME = *info;
  std::string status = info->szSTATUSMSG;
  if (CSlangFilter* filter = CSlangFilter::Instance.get()) status = filter->filterSlang(status);
  // Tested after the filter, so a status that the filter empties also gets the standard text.
  if (status.empty()) status = LTEXTMSG::get(LTEXTMSGIDX::T_NO_STATUS_MSG).value_or("");
  if (ulTitle) ulTitle->text = status;
  if (ulID) ulID->text = info->szID;
  if (ulLevel) {
    ulLevel->text = "Lv. " + std::to_string(info->stLV.nLEVEL);
    const Vector3 p = ulLevel->transform()->localPosition();
    const float scale = ulLevel->transform()->localScale().x;
    // Keeps the text centred by moving it half its width to the left: with a natural width of 60
    // and scale 1, x becomes kLevelCentreX - 30. The text has to be set first, because the width
    // depends on it.
    ulLevel->transform()->SetLocalPosition(Vector3(kLevelCentreX - ulLevel->naturalWidth() * scale / 2, p.y, p.z));
  }
  if (ulWin)
    ulWin->text = std::to_string(baseInfo.nWIN) + "[FFD000]W" + " [FFFFFF]" + std::to_string(baseInfo.nLOSE) +
                  "[FFD000]L";
  if (ulOnline) ulOnline->text = gPTBuffer::GET_GAMENAME(gPTBuffer::GAMECODE);
  if (ulGold) {
    // The high part counts units of 100000000: high 3 and low 5 make 300000005. The cast comes
    // before the product, so the multiplication is done in 64 bits.
    ulGold->text = gPTBuffer::GetMoneyString(static_cast<int64_t>(info->nHMONEY) * 100000000 + info->nLMONEY);
    ulGold->color = platform::Color(1, 0.8f, 0, 1);
    ulGold->SetEnabled(true);
  }
  if (usGoldMark) usGoldMark->SetEnabled(true);
  // The table shows gold alone; the silver widgets of the shared layout are switched off.
  if (ulSilver) ulSilver->SetEnabled(false);
  if (usSilverMark) usSilverMark->SetEnabled(false);
  if (ulLikeCount) ulLikeCount->text = std::to_string(baseInfo.nLIKECNT);
  if (!PacketTracker::IsExistsAndEnableToIssue()) LoadPhoto(info->stPHOTO.szPHOTO, info->nSEX);

  // The friend flag holds two facts. A last digit of 1 greys the friend request, and a value from
  // 10 to 19 hides the like button; 1 does the first, 10 the second and 11 both.
  if (info->nISFRIEND % 10 == 1) ubAddFriend.Enable(false);
  if (info->nISFRIEND >= 10 && info->nISFRIEND <= 19) ubLike.Show(false);

  const auto& me = cGlobalInfos::_g_pacMainMyInfo;
  // The player's own profile shows both buttons, but greyed, whatever the states and the flag
  // above said. With no own record loaded the test is skipped.
  if (me && baseInfo.stUSER.szID == me->szNICK) {
    ubAddFriend.Show(true);
    ubAddFriend.Enable(false);
    ubLike.Show(true);
    ubLike.Enable(false);
  }
}

// Asks for the photo and falls back to a default picture for the given sex. The answer may come
// after another fill or after the window has gone, so the callbacks hold references and this
// fill's serial instead of using the window directly. If fill 4 asks and fill 5 follows, the photo
// for 4 finds the serial at 5 and is dropped.
void PANEL_UserProfile::LoadPhoto(const std::string& photo, int sex) {
  platform::Ref<platform::WidgetTexture> target = utPhoto;
  const std::uint64_t serial = fillSerial_;
  platform::Ref<PANEL_UserProfile> self(this);
  auto current = [self, serial] { return self && self->fillSerial_ == serial; };
  auto onFail = [target, sex, current] {
    if (!current() || !target) return;
    // The default pictures follow the room records' encoding: 0 male, else female.
    auto picture = std::make_shared<platform::Texture>(*AvtDownloader::DefaultPicture(sex));
    if (DBManager* db = DBManager::Instance(); db && !(sex != 0 ? db->femaleSprites : db->maleSprites).empty())
      picture->name = db->GetDefaultSprite(sex);
    target->mainTexture = picture;
  };
  TavriImageCache* cache = TavriImageCache::Instance();
  if (!cache) {
    onFail();
    return;
  }
  auto onDone = [target, current, onFail](const TexturePtr& tex) {
    // An answer without a texture is treated as a failure and gets the default picture.
    if (!tex) return onFail();
    if (current() && target) target->mainTexture = tex;
  };
  try {
    cache->LoadTexture(photo, EPhotoType::Profile, onDone, onFail, true, false);
  } catch (const std::exception&) {
    // A load that throws ends in the default picture too, so the error does not reach the code
    // filling the window.
    onFail();
  }
}

// Hiding the button stops a second like from the same opening; EnableWindow shows it again.
void PANEL_UserProfile::OnLike() {
  Common_SendPk::Req_ID_REQ_SENDLIKE(stUSERINFOinGAME.szID);
  ubLike.Show(false);
}

// Greyed and not hidden, so the player sees that the request has been made. The next
// UpdateUserInfoInGame sets the button anew.
void PANEL_UserProfile::OnAddFriend() {
  Common_SendPk::Req_ID_REQ_ADDFRIEND(stUSERINFOinGAME.szID);
  ubAddFriend.Enable(false);
}

void PANEL_UserProfile::OpenReply(int msgType) {
  stINFO_MESSAGE m;
  m.stFROMPROFILE.szID = stUSERINFOinGAME.szID;
  // The table's record names the player by szID alone, so the same string serves as id and as
  // nick.
  m.stFROMPROFILE.szNICK = stUSERINFOinGAME.szID;
  m.stFROMPROFILE.szPHOTO = stUSERINFOinGAME.stPHOTO.szPHOTO;
  m.stFROMPROFILE.nSEX = stUSERINFOinGAME.nSEX;
  m.nHMSGIDX = 0;
  m.nLMSGIDX = 0;
  m.nMSGTYPE = msgType;
  forSendMessageInfo = m;
  if (PANEL_MessageReply* reply = PANEL_MessageReply::Instance.get()) {
    reply->EnableWindow(true);
    // The header is handed over after the window is shown. Hiding the reply window wipes its INFO,
    // so a header set first would be lost if the window were closed in between.
    reply->SetEnviroment(m, false);
  }
}

// ---- PANEL_MessageReply ----

PANEL_MessageReply* PANEL_MessageReply::Build(Transform* parent) {
  GameObject* root = GameObject::Create("PANEL_MessageReply", parent);
  root->AddComponent<platform::WidgetPanel>()->depth = kHiddenDepth;
  auto* r = root->AddComponent<PANEL_MessageReply>();
  Lay(r, root);
  return r;
}

// Shared by both reply windows; the derived one calls it with its own root. The callbacks hold a
// plain pointer to the window, whose tree the buttons and the input belong to.
void PANEL_MessageReply::Lay(PANEL_MessageReply* r, GameObject* root) {
  GameObject* window = GameObject::Create("Window", root->transform());
  r->window = window;
  Transform* t = window->transform();
  r->sprWScreen = Backdrop(t);
  Blocking(Sprite("Back", t, Vector3(0, 0, 0), "reply_back", 520, 360, 1));
  r->ulTitle = Label("Title", t, Vector3(0, 150, -1), 3);
  r->utPhoto = GameObject::Create("Photo", t)->AddComponent<platform::WidgetTexture>();
  r->utPhoto->transform()->SetLocalPosition(Vector3(-200, 90, -1));
  r->utPhoto->SetDimensions(kPhotoSize, kPhotoSize);
  r->utPhoto->depth = 2;
  r->ulIDNick = Label("Nick", t, Vector3(-40, 90, -1), 3, true);
  r->ulInfoMessage = Label("Hint", t, Vector3(0, 40, -1), 3);
  // The message input on its ground: a tap focuses it, and each change
  // switches the send button.
  GameObject* input = GameObject::Create("Input", t);
  input->transform()->SetLocalPosition(Vector3(0, -20, -1));
  input->AddComponent<platform::BoxCollider>()->size = Vector3(440, 44, 1);
  Sprite("Ground", input->transform(), "chat_input_back", 440, 40, 2);
  r->uiMessage = input->AddComponent<platform::WidgetInput>();
  r->uiMessage->characterLimit = kInputLimit;
  r->uiMessage->label = Label("Text", input->transform(), Vector3(0, 0, -1), 3, true);
  // The text area is 420 wide on a ground of 440, which leaves 10 free on either side.
  r->uiMessage->label->SetDimensions(420, 30);
  r->uiMessage->onChange.Add([r] { r->OnSubmit(); });
  r->ulWebInfo = Label("WebInfo", t, Vector3(0, -80, -1), 3);
  r->ubSend = Button("BtnSend", t, Vector3(-80, -130, -1), [r] { r->OnSend(); });
  r->ulBtnSend = r->ubSend.label.get();
  r->ubCancel = Button("BtnCancel", t, Vector3(80, -130, -1), [r] { r->EnableWindow(false); });
  r->ulBtnCancel = r->ubCancel.label.get();
}

void PANEL_MessageReply::Awake() { Instance = this; }

void PANEL_MessageReply::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void PANEL_MessageReply::Start() {
  if (ulWebInfo) ulWebInfo->gameObject()->SetActive(false);
  if (ulTitle) ulTitle->text = Ui(LTEXTUIIDX::FRIENDS_T_MESSAGE);
  if (ulBtnSend) ulBtnSend->text = Ui(LTEXTUIIDX::RECOMMEND_T_SEND);
  if (ulBtnCancel) ulBtnCancel->text = Ui(LTEXTUIIDX::COMMON_B_CANCEL);
  if (ulInfoMessage) ulInfoMessage->text = Ui(LTEXTUIIDX::REPLY_INPUT_INFO);
  // The input is empty at first, so this greys the send button before the window is seen.
  OnSubmit();
  // The window may have been opened before Start runs. Without this test Start would close it
  // again and wipe the header just set.
  if (!isVisiable) EnableWindow(false);
}

void PANEL_MessageReply::EnableWindow(bool onOff) {
  if (auto* panel = GetComponent<platform::WidgetPanel>())
    panel->depth = onOff ? legacy_panels::DepthOver(kShownDepth, panel) : kHiddenDepth;
  if (onOff) FadeInBackdrop(AniTickMgrMain::Instance.get(), sprWScreen.get(), PANEL_UserProfile::kFadeFrames);
  ShowOrHide(onOff);
}

// The part both reply windows share, however they come to the front. Hiding forgets the addressee,
// so a later opening needs a new SetEnviroment.
void PANEL_MessageReply::ShowOrHide(bool onOff) {
  if (GameObject* w = window.get()) w->SetActive(onOff);
  if (!onOff) INFO = stINFO_MESSAGE{};
  isVisiable = onOff;
}

// Addresses the window to a player: nick, photo and first text. Any text left from an earlier
// message is replaced.
void PANEL_MessageReply::SetEnviroment(const stINFO_MESSAGE& info, bool bCloseMsgView) {
  INFO = info;
  bCloseMessageView = bCloseMsgView;
  if (ulIDNick) ulIDNick->text = info.stFROMPROFILE.szNICK;
  // Message type 5 starts with the ready gift request text, which makes the send button usable at
  // once; other types start empty.
  SetMessageText(info.nMSGTYPE == 5 ? Ui(LTEXTUIIDX::USERMESSAGE_GIFTREQ_MSG) : "");
  const std::string& photo = info.stFROMPROFILE.szPHOTO;
  // Without the downloader the base picture for the sex is shown; with it, a flag tells whether
  // there is a photo name to fetch.
  if (AvtDownloader* avatars = AvtDownloader::Instance.get())
    avatars->reqAvatar(false, !photo.empty(), false, photo, nullptr, utPhoto.get(), kPhotoSize, kPhotoSize, false,
                       false, info.stFROMPROFILE.nSEX, false);
  else
    AvtDownloader::SetBasePhoto(utPhoto.get(), kPhotoSize, kPhotoSize, info.stFROMPROFILE.nSEX, false);
}

void PANEL_MessageReply::SetMessageText(const std::string& text) {
  if (uiMessage) uiMessage->SetValue(text);
  // Called directly so that the send button fits the new text whether or not setting the value
  // raises a change message.
  OnSubmit();
}

// Sends nothing, despite its name: it enables the send button while there is text and greys it
// when the input is empty or missing.
void PANEL_MessageReply::OnSubmit() { ubSend.Enable(uiMessage && !uiMessage->value.empty()); }

// Hands the text and its addressee to the scene loop, then closes the window. The tests are
// repeated here, so a press that arrives with an empty input or after closing has no effect.
void PANEL_MessageReply::OnSend() {
  if (!uiMessage || uiMessage->value.empty() || !isVisiable) return;
  // Copies are taken because closing the window clears INFO; they stay whole even if the call
  // below leads to that.
  const stINFO_MESSAGE to = INFO;
  const std::string text = uiMessage->value;
  if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->SendUserMessage(to, text);
  EnableWindow(false);
}

// ---- lobby-record windows ----

Panel_Game_UserProfile* Panel_Game_UserProfile::Build(Transform* parent) {
  GameObject* root = GameObject::Create("Panel_Game_UserProfile", parent);
  root->AddComponent<platform::WidgetPanel>();
  auto* p = root->AddComponent<Panel_Game_UserProfile>();
  // The layout has to come first, as the icon is hung on the window object it creates.
  Lay(p, root);
  p->usConnIcon = Sprite("ConnIcon", p->window->transform(), Vector3(-230, 120, -1), "i_phone", 28, 28, 3);
  p->usConnIcon->SetEnabled(false);
  return p;
}

void Panel_Game_UserProfile::Awake() { Instance = this; }

void Panel_Game_UserProfile::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// Moves the root between a shown and a hidden z and keeps x and y; the panel's depth is not
// touched, unlike in PANEL_UserProfile. The like button comes back here as well.
void Panel_Game_UserProfile::EnableWindow(bool onOff) {
  const Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition(Vector3(p.x, p.y, onOff ? kShownZ : kHiddenZ));
  if (onOff) {
    if (Sound* sound = Sound::Instance()) sound->EffPlay("E_TAP", 1);
    FadeInBackdrop(AniTickMgr::Instance.get(), sprWScreen.get(), kFadeFrames);
    ubLike.Show(true);
    ubLike.Enable(true);
  }
  if (GameObject* w = window.get()) w->SetActive(onOff);
  bVisiable = onOff;
}

// Gives OFFLINE, ONLINE when no game is named, or else game, channel and room number. The game
// code is text: if it is a plain number with a known name the name is used, otherwise the code
// itself is shown.
std::string Panel_Game_UserProfile::OnlineText(const stINFO_CONNECTINFO& c) {
  if (c.nISCONNECTED == 0) return "OFFLINE";
  if (c.szCURGAMECODE.empty()) return "ONLINE";
  int code = 0;
  for (char ch : c.szCURGAMECODE) {
    // The limit is tested before the next digit is added, so the number stays below about a
    // million and cannot overflow. A character that is not a digit gives -1, for which no name is
    // looked up.
    if (ch < '0' || ch > '9' || code > 100000) {
      code = -1;
      break;
    }
    code = code * 10 + (ch - '0');
  }
  const std::string game = code >= 0 ? gPTBuffer::GetUIGameName(code) : "";
  return (game.empty() ? c.szCURGAMECODE : game) + " " + c.szCURCHANNEL + " " + std::to_string(c.nCURROOMNO);
}

// Fills the window from a lobby record. The whole record is kept for OpenReply, and the fields the
// inherited buttons need are copied to stUSERINFOinGAME.
void Panel_Game_UserProfile::UpdateUserInfo(const stINFO_USERINFO& info) {
  userInfo = info;
  const stINFO_PROFILEINFO& pr = info.stPROFILE;
  // Reset first so that nothing of the player shown before remains. The nick goes into szID,
  // because that is what OnLike and OnAddFriend send.
  stUSERINFOinGAME = R_LOBBYUSERINFOREQUEST{};
  stUSERINFOinGAME.szID = pr.szNICK;
  stUSERINFOinGAME.nSEX = pr.nSEX;
  stUSERINFOinGAME.stPHOTO.szPHOTO = pr.szPHOTO;
  stUSERINFOinGAME.nISFRIEND = info.nISFRIEND;
  ubMessage.Enable(true);
  std::string status = pr.szSTATUSMSG;
  if (CSlangFilter* filter = CSlangFilter::Instance.get()) status = filter->filterSlang(status);
  if (status.empty()) status = LTEXTMSG::get(LTEXTMSGIDX::T_NO_STATUS_MSG).value_or("");
  if (ulTitle) ulTitle->text = status;
  if (ulID) ulID->text = pr.szNICK;
  if (ulLevel) ulLevel->text = "Lv. " + std::to_string(pr.nCARDLV);
  if (ulWin)
    ulWin->text = gPTBuffer::GetMoneyString(info.stRECORD.nWIN) + "[FFD000]W" + " [FFFFFF]" +
                  gPTBuffer::GetMoneyString(info.stRECORD.nLOSE) + "[FFD000]L";
  if (ulOnline) ulOnline->text = OnlineText(info.stCONNECTINFO);
  // Here the joined amount has silver in its last two digits: 12345 is 123 gold and 45 silver.
  const int64_t amount = static_cast<int64_t>(pr.nHGOLD) * 100000000 + pr.nLGOLD;
  // Gold is hidden below 100, where it would read 0, and silver from 1000000 on, that is from
  // 10000 gold. In between both are shown; 50 shows silver alone.
  const bool gold = amount >= 100;
  const bool silver = amount < 1000000;
  if (ulGold) {
    ulGold->text = gPTBuffer::GetMoneyString(amount / 100);
    ulGold->SetEnabled(gold);
  }
  if (usGoldMark) usGoldMark->SetEnabled(gold);
  if (ulSilver) {
    ulSilver->text = std::to_string(amount % 100);
    ulSilver->SetEnabled(silver);
  }
  if (usSilverMark) usSilverMark->SetEnabled(silver);
  if (ulLikeCount) ulLikeCount->text = std::to_string(pr.nLIKECNT);
  if (usConnIcon) {
    const int ch = info.stCONNECTINFO.nCURCHNO;
    usConnIcon->spriteName = ch == 3 ? "i_facebook" : "i_phone";
    // The icon shows for channel numbers 1, 3 and 5, with 3 having its own picture; for others it
    // is hidden.
    usConnIcon->SetEnabled(ch == 1 || ch == 3 || ch == 5);
  }
  if (AvtDownloader* avatars = AvtDownloader::Instance.get())
    avatars->reqAvatar(false, !pr.szPHOTO.empty(), false, pr.szPHOTO, nullptr, utPhoto.get(), kPhotoSize,
                       kPhotoSize, false, false, pr.nSEX, false);
  else
    AvtDownloader::SetBasePhoto(utPhoto.get(), kPhotoSize, kPhotoSize, pr.nSEX, false);
  const bool isFriend = info.nISFRIEND == 1;
  ubAddFriend.Show(!isFriend);
  if (GameObject* m = ubMessage.object.get()) {
    const Vector3 at = m->transform()->localPosition();
    // For a friend the add button is gone, so the message button moves to x 0; otherwise it
    // returns to the x saved in Start, which must have run by then.
    m->transform()->SetLocalPosition(Vector3(isFriend ? 0 : orgMessagePos[0], at.y, at.z));
  }
}

// Unlike the table's version this one has both id and nick, and takes them from the full record
// kept by UpdateUserInfo.
void Panel_Game_UserProfile::OpenReply(int msgType) {
  stINFO_MESSAGE m;
  m.stFROMPROFILE.szID = userInfo.stPROFILE.szID;
  m.stFROMPROFILE.szNICK = userInfo.stPROFILE.szNICK;
  m.stFROMPROFILE.szPHOTO = userInfo.stPROFILE.szPHOTO;
  m.stFROMPROFILE.nSEX = userInfo.stPROFILE.nSEX;
  m.nMSGTYPE = msgType;
  forSendMessageInfo = m;
  if (Panel_Game_MsgReply* reply = Panel_Game_MsgReply::Instance.get()) {
    reply->EnableWindow(true);
    reply->SetEnviroment(m, false);
  }
}

Panel_Game_MsgReply* Panel_Game_MsgReply::Build(Transform* parent) {
  GameObject* root = GameObject::Create("Panel_Game_MsgReply", parent);
  root->AddComponent<platform::WidgetPanel>();
  auto* r = root->AddComponent<Panel_Game_MsgReply>();
  Lay(r, root);
  return r;
}

// Sets this class's own reference and does not call the base Awake, so
// PANEL_MessageReply::Instance keeps pointing to the table's reply window.
void Panel_Game_MsgReply::Awake() { Instance = this; }

void Panel_Game_MsgReply::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// Comes forward by z instead of depth, then leaves activation and the clearing of INFO to the
// shared ShowOrHide.
void Panel_Game_MsgReply::EnableWindow(bool onOff) {
  const Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition(Vector3(p.x, p.y, onOff ? kShownZ : kHiddenZ));
  if (onOff) FadeInBackdrop(AniTickMgr::Instance.get(), sprWScreen.get(), Panel_Game_UserProfile::kFadeFrames);
  ShowOrHide(onOff);
}
