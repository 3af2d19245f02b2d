#include "guild/pointshop/PointShopHandlers.h"

#include "core/cGlobalInfos.h"
#include "dispatch/handlers/HandlerSupport.h"
#include "guild/pointshop/GuildPointShopPopup.h"
#include "guild/pointshop/PointShopMessages.h"
#include "lobby/main/HomeFrame.h"
#include "wire/lobby/ProfileMessages.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/skeletal/SpineUI.h"
#include "shell/sound/Sound.h"
#include "shell/ticker/MessageScroll.h"

using platform::Value;

namespace Guild {

namespace {

PopupManager* Popups() { return PopupManager::Instance(); }
bool IsOpen(const char* id) { return Popups() && Popups()->IsOpen(id); }
void Open(const char* id, Value arg, bool bClose) {
  if (auto* pm = Popups()) pm->Open(id, std::move(arg), bClose);
}

template <class T>
std::optional<T> Read() {
  return mainhandlers::Read<T>();
}

// The gold held, into the lobby's own-info record and its top bar.
void KeepGold(const st00_INT64& gold) {
  if (const auto& me = cGlobalInfos::GetMainMyInfo()) {
    me->nMYMONEY_H = gold.nHI;
    me->nMYMONEY_L = gold.nLO;
  }
  if (MainTopProfile* top = MainTopProfile::Instance()) top->UpdateGold(gold.nHI, gold.nLO);
}

GuildPointShopPopup* Shop() { return GuildPointShopPopup::Instance(); }

}  // namespace

void PointShop::Func() {
  auto m = Read<R_00_POINT_SHOP>();
  if (!m) return;
  Loading::Off();
  if (GuildPointShopPopup* shop = Shop()) shop->Initialize(*m);
}

void PointShopBanner::Func() {
  auto m = Read<R_00_POINT_SHOP_BANNER>();
  if (!m) return;
  if (GuildPointShopPopup* shop = Shop()) shop->BannerInit(*m);
}

void PointShopUser::Func() {
  auto m = Read<R_00_POINT_SHOP_USER>();
  if (!m) return;
  KeepGold(m->stHAVEMONEY);
  if (GuildPointShopPopup* shop = Shop()) shop->InitUserInfo(*m);
}

void PointShopDetail::Func() {
  auto m = Read<R_00_POINT_SHOP_DETAIL>();
  if (!m) return;
  Loading::Off();
  Open(popup::kPointShopDetail, Value(std::move(*m)), true);
}

void PointShopResult::Func() {
  auto m = Read<R_00_POINT_SHOP_RESULT>();
  if (!m) return;
  if (m->nMESSAGEFORM == 1)
    // A result text can name goods, guilds or players: shown as written.
    MessageScroll::PushMessage(platform::RichLiteral(m->szMSG), static_cast<float>(m->nCLOSESEC), false, 0);
  else if (m->nMESSAGEFORM == 0 && Popups())
    Popups()->SendToPopup(popup::kPointShopDetail, "Success", Value(std::move(*m)));
}

void PointShopExchange::Func() {
  auto m = Read<R_00_POINT_SHOP_EXCHANGE>();
  if (!m) return;
  Loading::Off();
  const bool open = IsOpen(popup::kPointShopExchange);
  if (open && m->nREFRESH == 1) {
    if (Sound* sound = Sound::Instance()) sound->EffPlay("GetGold", 1);
    if (EffectManager* effects = EffectManager::Instance()) {
      platform::GameObject* window = Popups()->FindPopup(popup::kPointShopExchange);
      platform::Transform* ok = window ? window->transform()->Find("Ok") : nullptr;
      try {
        if (ok) effects->PlayEffect("GET_GOLD", ok->position(), 0.2f);
      } catch (const std::out_of_range&) {
        platform::Log::Warning("point shop: no effect GET_GOLD");
      }
    }
    KeepGold(m->stHAVEMONEY);
    if (GuildPointShopPopup* shop = Shop()) shop->SetGoldAndPoint(m->stHAVEMONEY.ToInt64(), m->stHAVEPOINT.ToInt64());
    Popups()->SendToPopup(popup::kPointShopExchange, "UpdateInfo", Value(std::move(*m)));
  } else if (!open) {
    Open(popup::kPointShopExchange, Value(std::move(*m)), true);
  }
}

void AppWinner::Func() {
  auto m = Read<R_00_APPWINNER>();
  if (!m) return;
  Loading::Off();
  Open(popup::kWinner, Value(std::move(*m)), true);
}

void AppHistory::Func() {
  auto m = Read<R_00_POINT_SHOP_APPLOG>();
  if (!m) return;
  Loading::Off();
  Open(popup::kAppHistory, Value(std::move(*m)), true);
}

void PointShopPhoneNumber::Func() {
  auto m = Read<R_00_PHONE_NUMBER_POPUP>();
  if (!m) return;
  Loading::Off();
  Open(popup::kPhoneNumber, Value(std::move(*m)), false);
}

void PointShopPhoneResult::Func() {
  auto m = Read<R_00_PHONE_RESULT>();
  if (!m) return;
  Loading::Off();
  if (Popups()) Popups()->SendToPopup(popup::kPhoneNumber, "Result", Value(std::move(*m)));
}

}  // namespace Guild
