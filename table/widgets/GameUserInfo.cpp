/*
 * Fills and runs the popup about one player, and holds the small tip and level-up items of the
 * table. Init copies the server's record into _info, and the button handlers later take the
 * nickname, guild code and photo from that copy, so it has to run before they are of use. After
 * sending a request, the handlers change their buttons or icons at once instead of waiting for an
 * answer. The tip and level-up items start from an "OnPop" message, and the tip is pushed back to
 * its pool once it has faded.
 */
#include "table/widgets/GameUserInfo.h"

#include <charconv>

#include "lobby/main/VipInfo.h"
#include "comm/web/ImageCaches.h"
#include "core/Config.h"
#include "core/NumberUtil.h"
#include "shell/ui/UiBuild.h"
#include "platform/engine/Chain.h"
#include "platform/media/Particles.h"
#include "platform/services/Png.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/effects/GrayScaleApplier.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/widgets/ButtonChildren.h"
#include "table/Common_SendPk.h"
#include "table/TableLinks.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using platform::GameObject;
using ui::At;
using ui::Fill;

// The nINDEX values by which Init matches entries of the record's button list to the popup's
// buttons.
constexpr int kLike = 7, kAddFriend = 8, kBlock = 9, kGuildJoin = 19, kGuildInvite = 20;
// Preference that remembers the emoticon page: 0 for the first, 1 for the second, with the first
// as default.
const char* kTabKey = "ACTIONEMOTICON_TAB";

void Click() { table::PlayEffect("E_CLICK", 1.0f); }

void IconTo(const platform::Ref<platform::Image>& icon, float alpha) {
  if (platform::Image* i = icon.get()) CC::AlphaTween(i, alpha, TimeContainer(0.1f));
}

}  // namespace

// Looks for a popup of this type among the manager's members and does not create one. The result
// is null when there is no manager or no such popup, so callers must check it.
GameUserInfo* GameUserInfo::Open() {
  GamePopupManager* manager = GamePopupManager::Instance();
  if (!manager) return nullptr;
  for (const auto& p : manager->m_mem)
    if (auto* info = dynamic_cast<GameUserInfo*>(p.get())) return info;
  return nullptr;
}

// Gives the share of the current level that is done: 150 points between 100 and 300 give 50 / 200
// = 0.25. The subtractions are done on 64-bit integers before the change to float, which keeps
// small differences between large totals exact. The result is not clamped here.
float GameUserInfo::GetLevelGagePer(std::int64_t cur, std::int64_t min, std::int64_t max) {
  // A level whose maximum is not above its minimum counts as full.
  if (max <= min) return 1.0f;
  return static_cast<float>(cur - min) / static_cast<float>(max - min);
}

// Sets the state at once, without the fade that the press handlers use. State 1 gives the icon
// full alpha and any other state the disabled alpha. The child is refreshed after the button has
// its new state, and a missing button leaves the icon alone too.
void GameUserInfo::ButtonState(const platform::Ref<platform::Button>& button, const platform::Ref<platform::Image>& icon,
                               int state, bool refreshChild) {
  platform::Button* b = button.get();
  if (!b) return;
  UGUIUtil::SetState(b, state);
  if (refreshChild)
    if (auto* child = b->gameObject()->GetComponentInChildren<UGUIButtonChild>(true)) child->SetState();
  if (platform::Image* i = icon.get()) i->SetAlpha(state == 1 ? 1.0f : disabledBtnIconAlpha);
}

// Fills the popup from one record. It can run again for another player, so both outcomes of a
// choice are written, such as greyed or not greyed. Parts missing from the layout are skipped.
void GameUserInfo::Init(const R_ID_USERINFO& info) {
  _info = info;
  if (lbNick) lbNick->text = info.stUSER.szID;
  // SetVipImage is a hook that may not be set, so it is tested before the call.
  if (vipFrame && TableLinks::SetVipImage) TableLinks::SetVipImage(vipFrame.get(), info.stPHOTO.nVIPTYPE);
  if (lbStatusMsg) lbStatusMsg->text = info.szSTATUSMSG.empty() ? STM::Get("M_NO_STATUS_MESSAGE") : info.szSTATUSMSG;
  if (lbGold) lbGold->text = NumberUtil::ToNumberString(info.stMONEY);
  if (lbLike) lbLike->text = NumberUtil::ToNumberString(static_cast<std::int64_t>(info.nLIKECNT));
  if (lbLv) lbLv->text = std::to_string(info.stLV.nLEVEL);
  // Restores the page used last. Passing false keeps the click sound for real presses.
  if (platform::Prefs::GetInt(kTabKey, 0) == 1) OnTab2(false);
  else OnTab1(false);
  // A first setting from nLIKE; an entry for the like button in the list below overrides it.
  if (platform::Button* b = like.get()) b->SetInteractable(info.nLIKE == 0);
  // Players cannot throw emoticons at themselves: on one's own record the buttons are locked and
  // their images greyed.
  const bool own = table::IsOwnNick(info.stUSER.szID);
  for (const auto& ref : actionEmoticonButtonList)
    if (platform::Button* b = ref.get()) b->SetInteractable(!own);
  if (GrayScaleApplier* gray = grayScaleApplier.get()) gray->ApplyGreyToAllImages(own ? 1.0f : 0.0f);
  // A button without an entry in the list keeps the state it had.
  for (const stBUTTONSET& entry : info.lBTN) {
    if (entry.nINDEX == kLike) ButtonState(like, likeIcon, entry.nSTATE, false);
    else if (entry.nINDEX == kAddFriend) ButtonState(addFriend, addFriendIcon, entry.nSTATE, true);
    else if (entry.nINDEX == kBlock) ButtonState(block, blockIcon, entry.nSTATE, true);
  }
  if (GameObject* v = verifyIcon.get()) v->SetActive(info.nCONFIRM == 1);
  // The bar uses the points inside the level, not the total, so it starts from empty at the
  // level's minimum.
  if (platform::Image* bar = lbProgress.get())
    bar->SetFillAmount(GetLevelGagePer(info.stLV.stPOINT.ToInt64(), info.stLV.stMIN_POINT.ToInt64(),
                                       info.stLV.stMAX_POINT.ToInt64()));
  // Guild line.
  if (btnInvite) btnInvite->gameObject()->SetActive(false);
  if (btnApply) btnApply->gameObject()->SetActive(false);
  // Both guild buttons were hidden just above, so what they show depends on the entries of this
  // record and not on the player shown before. The layout puts them on the same spot.
  for (const stBUTTONSET& entry : info.lBTN) {
    if (entry.nINDEX == kGuildInvite) UGUIUtil::SetState(btnInvite.get(), entry.nSTATE);
    else if (entry.nINDEX == kGuildJoin) UGUIUtil::SetState(btnApply.get(), entry.nSTATE);
  }
  platform::RichTextLabel* label = guildName.get();
  const stID_GUILD& guild = info.stGDINFO;
  // An empty name means no guild: the plain background and a fixed text are used, and the label is
  // moved to x 0 with its y kept. The return skips the icon, which only a guild has.
  if (guild.szGD_NAME.empty()) {
    if (platform::Image* back = guildBack.get()) back->sprite = noGuildBackSprite;
    if (label) {
      label->text = platform::RichLiteral(STM::Get("T_GUILD_USERINFO_NOCLAN"));
      if (auto* rt = dynamic_cast<platform::RectTransform*>(label->transform()))
        rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
    }
    return;
  }
  if (platform::Image* back = guildBack.get()) back->sprite = guildBackSprite;
  if (!label) return;
  int icon = 0;
  const std::string& idx = guild.szICON_IDX;
  // The icon index arrives as text and counts only if the whole string is a number. "12" parses
  // and gives sprite icon_11, since the sprites are numbered one lower; "12a" stops early and an
  // empty string fails, and both leave the name without an icon.
  const auto [end, ec] = std::from_chars(idx.data(), idx.data() + idx.size(), icon);
  const bool parsed = ec == std::errc() && end == idx.data() + idx.size() && !idx.empty();
  // The name goes through RichLiteral because the label reads markup; the size and sprite tags are
  // added afterwards so that they still work as tags.
  const std::string name = platform::RichLiteral(guild.szGD_NAME);
  label->text = parsed ? "<size=14><sprite name=icon_" + std::to_string(icon - 1) + "></size>" + name : name;
}

// The photo arrives apart from the record. ShowBigPhoto reuses this texture as its first picture.
void GameUserInfo::SetupProfile(const std::shared_ptr<platform::Texture>& texture) {
  if (platform::RawImage* p = photo.get()) p->texture = texture;
}

void GameUserInfo::OnLike() {
  Click();
  Common_SendPk::Req_ID_REQ_SENDLIKE(_info.stUSER.szID);
  IconTo(likeIcon, disabledBtnIconAlpha);
}

// Adding a friend and blocking are opposites: the pressed button goes to state 2 with a faded
// icon, and the other returns to state 1 with a full one. OnBlock does the same the other way
// round.
void GameUserInfo::OnFriendAdd() {
  Click();
  Common_SendPk::Req_ID_REQ_ADDFRIEND(_info.stUSER.szID);
  UGUIUtil::SetState(addFriend.get(), 2);
  IconTo(addFriendIcon, disabledBtnIconAlpha);
  UGUIUtil::SetState(block.get(), 1);
  IconTo(blockIcon, 1);
}

void GameUserInfo::OnBlock() {
  Click();
  Common_SendPk::Req_ID_REQ_USERBLOCK(_info.stUSER.szID);
  UGUIUtil::SetState(addFriend.get(), 1);
  IconTo(addFriendIcon, 1);
  UGUIUtil::SetState(block.get(), 2);
  IconTo(blockIcon, disabledBtnIconAlpha);
}

// The buttons count from 0 and the request from 1, so button 0 sends 1 and button 13 sends 14. The
// popup closes after the request has been sent.
void GameUserInfo::OnActionEmoticon(int no) {
  Click();
  Common_SendPk::Req_ID_EMO_TOSEND(_info.stUSER.szID, no + 1);
  Close();
}

// The button of the page on show is locked, so pressing it again does nothing. The choice is saved
// on each call, including the one from Init.
void GameUserInfo::OnTab1(bool sound) {
  if (tab1) tab1->SetInteractable(false);
  if (tab2) tab2->SetInteractable(true);
  if (tabC1) tabC1->SetActive(true);
  if (tabC2) tabC2->SetActive(false);
  if (sound) Click();
  platform::Prefs::SetInt(kTabKey, 0);
}

void GameUserInfo::OnTab2(bool sound) {
  if (tab1) tab1->SetInteractable(true);
  if (tab2) tab2->SetInteractable(false);
  if (tabC1) tabC1->SetActive(false);
  if (tabC2) tabC2->SetActive(true);
  if (sound) Click();
  platform::Prefs::SetInt(kTabKey, 1);
}

// Opens the zoom panel with the small photo already in it, so there is a picture while the large
// one loads. The large one is requested only if the record says it exists; if loading fails, the
// small photo is put back.
void GameUserInfo::ShowBigPhoto(bool guideOnlyWithPhoto) {
  if (GameObject* panel = goBigPhoto.get()) panel->SetActive(true);
  platform::RawImage* zoom = bigPhoto.get();
  if (zoom && photo) zoom->texture = photo->texture;
  const bool hasZoom = _info.stPHOTO.nBIG_PHOTO == 1;
  if (hasZoom) {
    if (TavriImageCache* cache = TavriImageCache::Instance()) {
      // The load may end after the popup is gone, so the callbacks hold a checked reference
      // instead of this.
      platform::Ref<GameUserInfo> self(this);
      cache->LoadTexture(
          _info.stPHOTO.szPHOTO, EPhotoType::Zoom,
          [self](const TexturePtr& texture) {
            if (GameUserInfo* u = self.get(); u && u->bigPhoto) u->bigPhoto->texture = texture;
          },
          [self] {
            if (GameUserInfo* u = self.get(); u && u->bigPhoto && u->photo) u->bigPhoto->texture = u->photo->texture;
          },
          false, false);
    }
  }
  // The guide appears only when there is no large photo. For a player with no photo name either,
  // OnBigPhoto shows the guide and OnBigPhotoWithScript hides it.
  if (GameObject* guide = bigGuide.get())
    guide->SetActive(!hasZoom && (!guideOnlyWithPhoto || !_info.stPHOTO.szPHOTO.empty()));
}

void GameUserInfo::OnBigPhoto() { ShowBigPhoto(false); }
void GameUserInfo::OnBigPhotoWithScript() { ShowBigPhoto(true); }

void GameUserInfo::OnInvite() {
  S_ID_REQ_GUILDINVITE r;
  r.szTARGETNICK = _info.stUSER.szID;
  r.send();
  // Locked after sending, so a second press does not send the invitation again. OnApply does the
  // same for its request.
  if (platform::Button* b = btnInvite.get()) b->SetInteractable(false);
}

void GameUserInfo::OnApply() {
  S_ID_REQ_GUILDJOIN r;
  r.szGD_CODE = _info.stGDINFO.szGD_CODE;
  r.send();
  if (platform::Button* b = btnApply.get()) b->SetInteractable(false);
}

platform::Template GameUserInfo::MakeTemplate() {
  return platform::Template("GameUserInfo", [](platform::Transform* parent) {
    GameObject* root = ui::Node("GameUserInfo", table::ParentObject(parent), At(0.5f, 0.5f, 0, 0, 720, 480));
    auto* info = root->AddComponent<GameUserInfo>();
    platform::Ref<GameUserInfo> self(info);
    // Links a button to a member function and returns the button, so that creating, linking and
    // storing fit in one expression. The checked reference makes a late click harmless once the
    // popup is gone.
    auto bind = [&](platform::Button* b, void (GameUserInfo::*f)()) {
      b->onClick.Add([self, f] {
        if (GameUserInfo* u = self.get()) (u->*f)();
      });
      return b;
    };
    ui::ImageNode("Back", root, Fill(), "popup_bg");
    info->photo = ui::Node("Photo", root, At(0, 1, 100, -110, 140, 140))->AddComponent<platform::RawImage>();
    bind(info->photo->gameObject()->AddComponent<platform::Button>(), &GameUserInfo::OnBigPhoto);
    info->vipFrame = VipInfo::BuildFrameBehind(info->photo->gameObject(), 170);
    info->verifyIcon = ui::ImageNode("Verify", root, At(0, 1, 160, -50, 32, 32), "icon_verified")->gameObject();
    info->lbNick = ui::TextNode("Nick", root, At(0, 1, 360, -50, 300, 36), 26, platform::Color::white(), platform::TextAnchor::MiddleLeft);
    info->lbLv = ui::TextNode("Level", root, At(0, 1, 250, -90, 60, 30), 20);
    info->lbProgress = ui::FillNode("LevelBar", root, At(0, 1, 420, -90, 200, 16), "level_bar", 0);
    info->lbGold = ui::TextNode("Gold", root, At(0, 1, 360, -130, 300, 30), 22, platform::Color(1, 0.85f, 0.2f, 1), platform::TextAnchor::MiddleLeft);
    info->lbLike = ui::TextNode("Like", root, At(0, 1, 360, -165, 300, 28), 20, platform::Color::white(), platform::TextAnchor::MiddleLeft);
    info->lbStatusMsg = ui::TextNode("Status", root, At(0, 1, 360, -205, 420, 40), 18, platform::Color::white(), platform::TextAnchor::MiddleLeft);
    // Makes a button with its icon as a child and hands the icon back through the reference. The
    // sprite name comes from the button name: "Like" uses icon_Like.
    auto social = [&](const char* name, float x, void (GameUserInfo::*f)(), platform::Ref<platform::Image>& icon) {
      auto* b = bind(ui::ButtonNode(name, root, At(1, 1, x, -60, 64, 64), "btn_social_bg"), f);
      icon = ui::ImageNode("Icon", b->gameObject(), Fill(), std::string("icon_") + name);
      return b;
    };
    info->like = social("Like", -220, &GameUserInfo::OnLike, info->likeIcon);
    info->addFriend = social("AddFriend", -145, &GameUserInfo::OnFriendAdd, info->addFriendIcon);
    info->block = social("Block", -70, &GameUserInfo::OnBlock, info->blockIcon);
    // Guild line.
    GameObject* guildLine = ui::Node("Guild", root, At(0, 1, 360, -245, 420, 36));
    info->guildObj = guildLine;
    info->guildBack = ui::ImageNode("Back", guildLine, Fill(), info->noGuildBackSprite);
    info->guildName = ui::RichNode("Name", guildLine, At(0.5f, 0.5f, 0, 0, 300, 32), 18);
    info->btnApply = bind(ui::ButtonNode("Apply", guildLine, At(1, 0.5f, -40, 0, 72, 32), "btn_guild_apply"), &GameUserInfo::OnApply);
    info->btnInvite = bind(ui::ButtonNode("Invite", guildLine, At(1, 0.5f, -40, 0, 72, 32), "btn_guild_invite"), &GameUserInfo::OnInvite);
    // The thrown-emoticon grid: two pages of buttons bound to their numbers.
    GameObject* grid = ui::Node("ActionEmoticon", root, At(0.5f, 0, 0, 110, 680, 180));
    info->actionEmoticon = grid;
    std::vector<platform::Image*> grey;
    info->tab1 = ui::ButtonNode("Tab1", grid, At(0, 1, 60, 20, 110, 36), "tab_action1");
    info->tab2 = ui::ButtonNode("Tab2", grid, At(0, 1, 180, 20, 110, 36), "tab_action2");
    info->tab1->onClick.Add([self] {
      if (GameUserInfo* u = self.get()) u->OnTab1(true);
    });
    info->tab2->onClick.Add([self] {
      if (GameUserInfo* u = self.get()) u->OnTab2(true);
    });
    constexpr int kPerPage = 7;
    for (int page = 0; page < 2; ++page) {
      GameObject* p = ui::Node(page == 0 ? "TabC1" : "TabC2", grid, Fill());
      (page == 0 ? info->tabC1 : info->tabC2) = p;
      for (int k = 0; k < kPerPage; ++k) {
        // Numbers run on across the pages: page 1 with k 3 gives 1 * 7 + 3 = 10, which names the
        // button Throw10, picks throw10_icon and is passed to OnActionEmoticon.
        const int no = page * kPerPage + k;
        auto* b = ui::ButtonNode("Throw" + std::to_string(no), p, At(0, 0.5f, 60.0f + 92.0f * static_cast<float>(k), 0, 80, 80),
                                      "throw" + std::to_string(no) + "_icon");
        b->onClick.Add([self, no] {
          if (GameUserInfo* u = self.get()) u->OnActionEmoticon(no);
        });
        // Each button goes into the list that Init locks, and its image into the list that Init
        // greys; both are needed for the player's own record.
        info->actionEmoticonButtonList.emplace_back(b);
        grey.push_back(b->image());
      }
    }
    auto* gray = grid->AddComponent<GrayScaleApplier>();
    gray->imagesToGray = grey;
    info->grayScaleApplier = gray;
    // The zoom panel.
    GameObject* zoom = ui::ImageNode("BigPhoto", root, Fill(), "", platform::Color(0, 0, 0, 0.85f))->gameObject();
    info->goBigPhoto = zoom;
    info->bigPhoto = ui::Node("Photo", zoom, At(0.5f, 0.5f, 0, 0, 400, 400))->AddComponent<platform::RawImage>();
    info->bigGuide = ui::TextNode("Guide", zoom, At(0.5f, 0, 0, 30, 600, 30), 18)->gameObject();
    info->bigGuide->GetComponent<platform::Text>()->text = "";
    // The whole zoom panel is a button, so a press on it closes the zoom. It is only hidden, and
    // the popup behind it stays open.
    auto* closeZoom = zoom->AddComponent<platform::Button>();
    platform::Ref<GameObject> zoomRef(zoom);
    closeZoom->onClick.Add([zoomRef] {
      if (GameObject* z = zoomRef.get()) z->SetActive(false);
    });
    zoom->SetActive(false);
    // Close belongs to the base class; C++ converts a pointer to a base member into one of the
    // derived class, so bind accepts it.
    bind(ui::ButtonNode("Close", root, At(1, 1, -24, -24, 40, 40), "btn_close"), &GamePopupBase::Close);
    return root;
  });
}

// ---- Tip button, tip amount, level-up burst ------------------------------------

void GameTip::SendTip() { Common_SendPk::Req_ID_REQ_SENDTO_TIP(); }

// False locks the button and also hides it. True only unlocks it and does not make a hidden button
// visible.
void GameTip::SetUse(bool use) {
  platform::Button* b = tipButton.get();
  if (!b) return;
  if (!use && b->gameObject()->activeSelf()) b->gameObject()->SetActive(false);
  b->SetInteractable(use);
}

// The item is driven by messages. "OnPop" is acted on only when it carries a 64-bit integer, so a
// sender must pass exactly that type; a plain int would be ignored.
void GameTipItem::Awake() {
  platform::Ref<GameTipItem> self(this);
  RegisterMessage("OnPop", [self](const platform::Value& v) {
    if (GameTipItem* t = self.get(); t && v.is<std::int64_t>()) t->OnPop(v.as<std::int64_t>());
  });
  RegisterMessage("Clear", [self](const platform::Value&) {
    if (GameTipItem* t = self.get()) t->Clear();
  });
}

void GameTipItem::OnPop(std::int64_t gold) {
  if (text) text->text = NumberUtil::ToStringWithKMB(gold, false, 3, true, false);
}

void GameTipItem::Back() { StartCoroutine(BackRoutine()); }

// Fades the background and text together for half a second. Only the text's fade is awaited, which
// is enough because both last equally long. The push has to come after it, or the item would
// return to the pool while still visible. Without a text it is pushed at once.
platform::Routine GameTipItem::BackRoutine() {
  if (platform::SpriteRenderer* b = back.get()) CC::AlphaTween(b, 0.0f, TimeContainer(0.5f));
  if (platform::Text* t = text.get()) co_await CC::AlphaTween(t, 0.0f, TimeContainer(0.5f));
  ResourcePool::Push(this);
}

// Undoes the fade of BackRoutine, which leaves both parts at alpha 0; without this a reused item
// would stay invisible.
void GameTipItem::Clear() {
  if (platform::Text* t = text.get()) t->SetAlpha(1);
  if (platform::SpriteRenderer* b = back.get()) b->color = platform::Color::white();
}

platform::Template GameTipItem::MakeTemplate() {
  return platform::Template("GameTipItem", [](platform::Transform* parent) {
    GameObject* root = GameObject::Create("GameTipItem", parent);
    auto* item = root->AddComponent<GameTipItem>();
    auto* back = root->AddComponent<platform::SpriteRenderer>();
    back->sprite = "tip_back";
    back->sortingLayerName = "GameUI";
    item->back = back;
    GameObject* label = GameObject::Create("Text", root);
    auto* text = label->AddComponent<platform::Text>();
    text->fontSize = 2;
    item->text = text;
    return root;
  });
}

void LevelUpItem::Awake() {
  platform::Ref<LevelUpItem> self(this);
  RegisterMessage("OnPop", [self](const platform::Value&) {
    if (LevelUpItem* l = self.get()) l->OnPop();
  });
}

// Starts the effects and the sound, then calls Back once lifeTime has passed. The chain holds a
// checked reference, in case the item is destroyed during the wait.
void LevelUpItem::OnPop() {
  if (platform::ParticleSystem* p = p1.get()) p->Play();
  if (platform::ParticleSystem* p = p2.get()) p->Play();
  table::PlayEffect("E_LEVELUP", 1.0f);
  platform::Ref<LevelUpItem> self(this);
  platform::StartChain(this).Wait(lifeTime).Call([self] {
    if (LevelUpItem* l = self.get()) l->Back();
  });
}

platform::Template LevelUpItem::MakeTemplate() {
  return platform::Template("LevelUpItem", [](platform::Transform* parent) {
    GameObject* root = GameObject::Create("LevelUpItem", parent);
    auto* item = root->AddComponent<LevelUpItem>();
    item->p1 = GameObject::Create("Burst", root)->AddComponent<platform::ParticleSystem>();
    item->p2 = GameObject::Create("Stars", root)->AddComponent<platform::ParticleSystem>();
    return root;
  });
}
