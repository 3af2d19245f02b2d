#include "lobby/main/HomeFrame.h"

#include "core/NumberUtil.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "lobby/LobbyReq.h"
#include "lobby/MainReq.h"
#include "lobby/main/ProfilePicture.h"
#include "lobby/main/VipInfo.h"
#include "platform/engine/Chain.h"
#include "shell/popup/Loading.h"
#include "shell/screen/cScreenMgr.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/tween/CC.h"
#include "shell/widgets/ButtonChildren.h"
#include "wire/lobby/ProfileMessages.h"

using namespace platform;

// ---- MainTopProfile ---------------------------------------------------------

void MainTopProfile::Keep(const R_00_REF_MAINMYINFO01& info) {
  const auto& global = cGlobalInfos::_g_pacMainMyInfo;
  if (global && global.get() == &info) _info = global;
  else if (!_info || _info.get() != &info) _info = std::make_shared<R_00_REF_MAINMYINFO01>(info);
}

void MainTopProfile::ShowTexts() {
  if (!_info) return;
  if (Text* t = l_Gold.get()) t->text = NumberUtil::ToNumberString(NumberUtil::MakeInt64(_info->nMYMONEY_H, _info->nMYMONEY_L));
  if (Text* t = l_Nick.get()) t->text = _info->szNICK;
  if (Text* t = l_LV.get()) t->text = std::to_string(_info->stMYLEVEL.nCURLEVEL);
}

void MainTopProfile::Initialize(const R_00_REF_MAINMYINFO01& info) {
  Keep(info);
  ShowTexts();
  if (RectTransform* rt = currentRect.get()) {
    const Vector2 p = rt->anchoredPosition();
    originPosition = {p.x, p.y, 0};
    bOriginInitialized = true;
  }
  if (ProfilePicture* p = profileImage.get()) p->ShowSprite(LobbyPhotos::LoadingSprite());
  UpdateProfile();
}

void MainTopProfile::UpdateInfo(const R_00_REF_MAINMYINFO01& info) {
  Keep(info);
  ShowTexts();
  UpdateProfile();
  UpdatePositionForLobby();
}

void MainTopProfile::UpdateProfile() {
  if (!_info) return;
  const std::string loading = LobbyPhotos::LoadingSprite();
  if (ProfilePicture* p = profileImage.get()) p->ShowSprite(loading);
  if (!isLoadComplete) {
    // The default avatar depends only on the nickname.
    defaultTex = LobbyPhotos::DefaultSprite(_info->nSEX, _info->szNICK);
    loadingTex = loading;
  }
  Ref<MainTopProfile> self(this);
  LobbyPhotos::Load(_info->stPHOTO.szPHOTO, 0, false, [self](std::shared_ptr<Texture> texture) {
    MainTopProfile* bar = self.get();
    if (!bar) return;
    ProfilePicture* p = bar->profileImage.get();
    if (!texture) {
      if (p) p->ShowSprite(bar->defaultTex);
      return;
    }
    if (p) p->ShowTexture(texture);
    bar->isLoadComplete = true;
  });
  VipInfo::SetVipImage(vipFrame.get(), _info->stPHOTO.nVIPTYPE);
}

void MainTopProfile::UpdateGold(std::int32_t h, std::int32_t l) {
  if (Text* t = l_Gold.get()) t->text = NumberUtil::ToNumberString(NumberUtil::MakeInt64(h, l));
}

void MainTopProfile::RefreshLv(const st00_USERLEVEL01& level) {
  if (Text* t = l_LV.get()) t->text = std::to_string(level.nCURLEVEL);
}

void MainTopProfile::OnRefresh() {
  MainReq::RefreshMoney(ERefreshType::NONE);
  MainReq::RefreshSaveMoney();
}

void MainTopProfile::RefreshImage() {
  if (ProfilePicture* p = profileImage.get()) {
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);
  }
}

void MainTopProfile::MoveTo(Vector3 position) {
  if (RectTransform* rt = currentRect.get()) rt->SetAnchoredPosition({position.x, position.y});
}

void MainTopProfile::UpdatePositionForLobby() {
  if (cGlobalInfos::_g_strGameCode == "44") MoveTo(darez1LobbyPosition);
  else if (bOriginInitialized) MoveTo(originPosition);
}

void MainTopProfile::UpdatePositionForOrigin() {
  if (bOriginInitialized) MoveTo(originPosition);
}

void MainTopProfile::AddGold(std::int64_t addGold) {
  if (!_info) return;
  const std::int64_t gold = NumberUtil::MakeInt64(_info->nMYMONEY_H, _info->nMYMONEY_L) + addGold;
  const auto [h, l] = NumberUtil::MakeHL(gold);
  _info->nMYMONEY_H = h;
  _info->nMYMONEY_L = l;
  UpdateGold(h, l);
}

// ---- LobbyBackGround --------------------------------------------------------

void LobbyBackGround::Set(const std::string& gamecode) {
  for (const LobbyBgSprites& entry : lobbySpriteList) {
    if (entry.gameCode != gamecode) continue;
    if (Image* bg = sBackground.get()) bg->sprite = entry.bg;
    if (Image* title = sTitle.get()) {
      title->sprite = entry.title;
      title->SetNativeSize();
      cScreenMgr* screen = cScreenMgr::self.get();
      const float ratio = screen ? screen->GetRatio() : 16.0f / 9.0f;
      const float scale = ratio <= 1.8f && gamecode == "09" ? titleScaleMin : 1.0f;
      title->transform()->SetLocalScale({scale, scale, scale});
    }
    return;
  }
}

// ---- GuideBalloon -----------------------------------------------------------

void GuideBalloon::Set() {
  for (auto& balloon : balloonList)
    if (balloon) StartCoroutine(Show(balloon));
}

Routine GuideBalloon::Show(Ref<Image> balloon) {
  if (!balloon) co_return;
  co_await CC::AlphaTween(balloon.get(), 1.0f, openTime, false);
  co_await WaitForSeconds{holdTime};
  if (!balloon) co_return;
  co_await CC::AlphaTween(balloon.get(), 0.0f, openTime, false);
}

// ---- MainGirl ---------------------------------------------------------------

void MainGirl::OnClick() {
  if (SkeletonGraphic* g = girl.get()) {
    g->AnimationState().ClearTrack(0);
    SpineUtil::Play(g, clickAnimationName, false, 0);
    SpineUtil::Push(g, idleAnimationName, true, 0);
  }
  if (m_lock) return;
  m_lock = true;
  StopAllCoroutines();
  StartChain(this).Wait(coolTime).Call([this] { m_lock = false; });
  if (SendReq) MainReq::NPCMSG();
}

// ---- HighlowLevelup ---------------------------------------------------------

void HighlowLevelup::LevelUpUserInfo(const R_00_LEVELUP& info) {
  if (GameObject* c = child.get()) c->SetActive(true);
  const auto& my = cGlobalInfos::_g_pacMainMyInfo;
  const std::string fallback = my ? LobbyPhotos::DefaultSprite(my->nSEX, my->szNICK) : std::string();
  Ref<ProfilePicture> picture = profile;
  LobbyPhotos::Load(info.stPHOTO.szPHOTO, 0, true, [picture, fallback](std::shared_ptr<Texture> texture) {
    ProfilePicture* p = picture.get();
    if (!p) return;
    if (texture) p->ShowTexture(texture);
    else p->ShowSprite(fallback);
  });
  if (Text* t = nickname.get()) t->text = info.szNICK;
  if (SkeletonGraphic* s = levelUpSpineBG.get()) SpineUtil::Play(s, "bg", false, 0);
  if (SkeletonGraphic* s = levelUpSpineText.get()) SpineUtil::Play(s, "text", false, 0);

  Ref<HighlowLevelup> self(this);
  StartChain(this)
      .Wait(kShowSeconds)
      .Call([self] {
        HighlowLevelup* banner = self.get();
        if (!banner) return;
        if (Text* t = banner->nickname.get()) CC::AlphaTween(t, 0.0f, TimeContainer("TIMER_COLORTWEEN1", kFadeSeconds, false));
        if (ProfilePicture* p = banner->profile.get())
          if (Image* i = p->image.get()) CC::AlphaTween(i, 0.0f, TimeContainer("TIMER_COLORTWEEN2", kFadeSeconds, false), true);
        if (Image* i = banner->nicknameSpace.get())
          CC::AlphaTween(i, 0.0f, TimeContainer("TIMER_COLORTWEEN3", kFadeSeconds, false));
      })
      .Wait(kHideAfterFade)
      .Call([self] {
        HighlowLevelup* banner = self.get();
        if (!banner) return;
        if (GameObject* c = banner->child.get()) c->SetActive(false);
        if (ProfilePicture* p = banner->profile.get()) {
          if (Image* i = p->image.get()) i->color = Color::white();
          if (RawImage* r = p->photo.get()) r->color = Color::white();
        }
        if (Text* t = banner->nickname.get()) t->color = Color::white();
        if (Image* i = banner->nicknameSpace.get()) i->color = Color::white();
      });

  if (my) my->stMYLEVEL = info.stMYLEVEL;
  if (MainTopProfile* bar = MainTopProfile::Instance()) bar->RefreshLv(info.stMYLEVEL);
}

// ---- LobbyMenu --------------------------------------------------------------

void LobbyMenu::Exit() {
  LobbyReq::ExitLobby();
  StartChain(this)
      .Call([] { Loading::On(10.0f, nullptr); })
      .Wait(0.15f)
      .Call([] { Loading::Off(); })
      .Wait(0.15f)
      .Call([] {
        if (LegacyLobbyLinks::ResetRoomListScroll) LegacyLobbyLinks::ResetRoomListScroll();
      });
}

void LobbyMenu::Gift() { MainReq::GiftInfo(0); }
