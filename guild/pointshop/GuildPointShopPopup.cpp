/*
 * Fills and runs the guild point shop window, from the goods grid and banner strip to the timed
 * refresh. A goods reply enters through Initialize, which rebuilds the grid and files the cells by
 * goods code unless the reply is a refresh. The player's reply enters through InitUserInfo, which
 * looks the cells up by that code, so goods have to arrive first: a state whose code has no cell
 * is dropped. Inside a cell, UpdateContent stores the goods and hides the parts, then
 * UpdateUserInfo shows the ones that fit the goods and the player's state. OpenRoutine alone shows
 * and hides the window, and Update counts time only while it is visible.
 */
#include "guild/pointshop/GuildPointShopPopup.h"

#include <charconv>
#include <cmath>

#include "comm/socket/GameSocket.h"
#include "comm/web/ImageCaches.h"
#include "core/JavaCallTest.h"
#include "core/NumberUtil.h"
#include "core/cGlobalInfos.h"
#include "guild/protocol/GuildReq.h"
#include "guild/windows/GuildMain.h"
#include "lobby/MainReq.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "platform/ui/EventSystem.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringTables.h"
#include "shell/ui/InputComponents.h"

using namespace platform;

namespace Guild {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void SetRich(const Ref<RichTextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string Points(const st00_INT64& m) { return NumberUtil::ToNumberString(m.ToInt64()); }

const std::string kSoldOutOpen = "<color=#d64c4c>";

std::string SoldOutText() { return kSoldOutOpen + STM::Get("T_POINTSTORE_SOLDOUT") + "</color>"; }

}  // namespace

// Keys 0 to 12 map to "pointshop_goods_0" to "pointshop_goods_12". The map is built once, on the
// first call; a key outside that range has no entry, which leaves a cell without a picture.
const PointShopSprites& DefaultPointShopSprites() {
  static const PointShopSprites sprites = [] {
    PointShopSprites s;
    for (int key = 0; key <= 12; ++key) s[key] = "pointshop_goods_" + std::to_string(key);
    return s;
  }();
  return sprites;
}

std::optional<int> DecimalKey(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12a" is caught by ptr != end; a
  // leading space or plus sign and a number too large for int are caught by ec. "-3" and "007"
  // pass, as -3 and 7.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<int> DaysLeft(const std::string& dateE, std::chrono::sys_days today) {
  const auto end = ParseGuildDate(dateE);
  if (!end) return std::nullopt;
  // Subtracting two sys_days gives days: 0 when the date is today, 1 for tomorrow, -1 for
  // yesterday.
  return static_cast<int>((*end - today).count());
}

float GaugeFill(std::int32_t value, std::int32_t full) {
  if (full <= 0) return 0;
  // The casts keep the division from truncating: 30 of 120 gives 0.25, where integers would give
  // 0. A value above the full one, such as 150 of 100, is cut to 1 below.
  const double fill = static_cast<double>(value) / static_cast<double>(full);
  return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

// 3725 seconds gives 3725 / 3600 = 1, then 125 / 60 = 2, then 5, so the text is "1:2:5".
std::string CountdownText(std::int32_t r) {
  return std::to_string(r / 3600) + ":" + std::to_string((r % 3600) / 60) + ":" + std::to_string(r % 60);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that itself contains the pattern
  // is not replaced again. The pattern must not be empty, since an empty one is found at any
  // position and the loop would not end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// {0} is filled first and {1} is then sought in the result, so the first value must not contain
// "{1}" itself. "{0} / {1}" with "2" and "5" gives "2 / 5"; a value whose marker is absent from
// the text is ignored.
std::string FormatTwo(std::string text, const std::string& a, const std::string& b) {
  return ReplaceAll(ReplaceAll(std::move(text), "{0}", a), "{1}", b);
}

// ---- Cell -------------------------------------------------------------------------

void GuildPointShopItem::SetMainImage(Image* image) {
  if (!image) return;
  image->sprite = mainSprite;
  // Without a picture the image node is hidden instead of being drawn blank. The native size is
  // taken from the sprite, so it is set after the sprite.
  image->gameObject()->SetActive(!mainSprite.empty());
  if (!mainSprite.empty()) image->SetNativeSize();
}

void GuildPointShopItem::SetUpper(const std::string& text) {
  Show(goUpper, true);
  if (lbUpper) lbUpper->text = text;
}

// Goods with the code "0" are the exchange entry and are drawn completely here. For other goods
// this only stores the data and picks the picture; their parts stay hidden until UpdateUserInfo
// knows the player's state.
void GuildPointShopItem::UpdateContent(const st00_POINTGOODS_B& item) {
  _itemInfo = item;
  Show(goExchange, false);
  Show(goApply, false);
  Show(goBuy, false);
  Show(goUpper, false);
  Show(goLock, false);
  Show(goSoldout, false);
  // Cleared before the lookup, so that an unreadable or unknown key does not leave the picture of
  // earlier goods.
  mainSprite.clear();
  const std::optional<int> key = DecimalKey(item.szSPRITENAME);
  if (!key) platform::Log::Warning("point shop: goods " + item.szITEMCODE + " names no picture key");
  if (key)
    if (auto it = _spriteDictionary.find(*key); it != _spriteDictionary.end()) mainSprite = it->second;
  if (item.szITEMCODE != "0") return;
  Show(goExchange, true);
  if (lbExchangeMain) lbExchangeMain->text = item.szTITLE;
  SetRich(lbExchangePrice, "<sprite name=\"point\">" + Points(item.stSELLPOINT));
  SetMainImage(imgExchange.get());
  if (back) back->sprite = buyBack;
}

// Needs the goods that UpdateContent stored, and runs again on the same cell with each player
// reply, so it also has to undo what an earlier state showed.
void GuildPointShopItem::UpdateUserInfo(const st00_POINTGOODS_U& userInfo) {
  if (_itemInfo.szITEMCODE == "0") return;
  const st00_POINTGOODS_B& item = _itemInfo;
  if (back) back->sprite = buyBack;
  auto placeUpper = [this](Vector2 at) {
    if (goUpper)
      if (auto* rt = goUpper->GetComponent<RectTransform>()) rt->SetAnchoredPosition(at);
  };
  if (item.nSELLTYPE == static_cast<int>(ESellType::_PSSL_BUY)) {
    placeUpper(buyUpperLabelPosition);
    Show(goBuy, true);
    if (lbBuyMain) lbBuyMain->text = item.szTITLE;
    SetMainImage(imgBuyMain.get());
    SetRich(lbButton, "<sprite=0>" + Points(item.stSELLPOINT));
  } else if (item.nSELLTYPE == static_cast<int>(ESellType::_PSSL_APPLY)) {
    placeUpper(applyUpperButtonPosition);
    Show(goApply, true);
    if (lbApplyMain) lbApplyMain->text = item.szTITLE;
    if (back) back->sprite = applyBack;
    SetRich(lbApplyPrice, "<sprite name=\"point\">" + Points(item.stSELLPOINT));
    SetMainImage(imgApplyMain.get());
  }
  const bool perDay = item.nBUYTYPE == static_cast<int>(EBuyType::_PSBY_DAY);
  const double now = Time::realtimeSinceStartup();
  // For per-day goods szDATE_E holds a number of seconds, not a date. It is read on the first call
  // and then only after more than refreshTime seconds; in between CountRemain counts the value
  // down. With 60, a read at 10 s is not repeated at 12 s but is at 71 s. Text that is no number
  // leaves the old value.
  if (perDay && (lastRefreshTime < 0 || now - lastRefreshTime > refreshTime)) {
    lastRefreshTime = now;
    if (const auto seconds = DecimalKey(item.szDATE_E)) remainSeconds = *seconds;
  }
  // For goods not sold per day the same field is an end date. A date three days ahead puts "3" in
  // place of NNN, and a date equal to today takes the text for the last day.
  if (item.nDATESHOW == 1 && !perDay) {
    if (const auto days = DaysLeft(item.szDATE_E, GuildReq::Today())) {
      const std::string n = std::to_string(*days);
      SetUpper(n != "0" ? ReplaceAll(STM::Get("T_POINTSTORE_LEFTDAYS"), "NNN", n) : STM::Get("T_POINTSTORE_ENDTODAY"));
    } else {
      Show(goUpper, false);
      platform::Log::Warning("point shop: goods " + item.szITEMCODE + " has an end date that is not a date");
    }
  }
  // Kept for the detail popup, which reads it from this cell through the window's Cell lookup.
  _userInfo = userInfo;
  const std::string users = std::to_string(userInfo.nBUY_USERCNT), max = std::to_string(item.nBUY_MAXCNT);
  if (item.nSELLTYPE == static_cast<int>(ESellType::_PSSL_APPLY)) {
    Show(goApplyApply, userInfo.nBUY_USERCNT >= 1);
    if (userInfo.nBUY_USERCNT >= 1)
      SetRich(lbApply, FormatTwo(STM::Get("T_POINTSTORE_NTIMES"), "<color=#ffc300>" + users + "</color>", ""));
    if (gauge) gauge->SetFillAmount(GaugeFill(userInfo.nAPP_CURTOTAL, item.nAPPLY_MAXCNT));
    SetRich(lbGauge, "<color=#ffc300>" + NumberUtil::ToNumberString(userInfo.nAPP_CURTOTAL) + "</color> / " +
                         NumberUtil::ToNumberString(item.nAPPLY_MAXCNT));
  } else if (lbBuyMainSub) {
    GameObject* sub = lbBuyMainSub->gameObject();
    if (perDay) {
      sub->SetActive(true);
      lbBuyMainSub->SetText(FormatTwo(STM::Get("T_POINTSTORE_AVAILABLE"), users, max));
    } else if (item.nBUYTYPE == static_cast<int>(EBuyType::_PSBY_PERIOD)) {
      sub->SetActive(true);
      // This text takes the limit as {0} and the player's count as {1}, the reverse of the per-day
      // text above.
      lbBuyMainSub->SetText(FormatTwo(STM::Get("T_POINTSTORE_AVAILABLE_DAYS"), max, users));
    } else {
      sub->SetActive(false);
    }
    // Comes after the buy type so that it wins: sold-out goods replace the line chosen above and
    // show the label even where the buy type had hidden it.
    if (item.nGOODSTYPE == static_cast<int>(EGoodsType::_PSGT_SOLDOUT)) {
      sub->SetActive(true);
      lbBuyMainSub->SetText(FormatTwo(STM::Get("T_POINTSTORE_SOLDOUT_SUBTEXT"), users, max));
    }
  }
  // A refresh updates the cell without UpdateContent, so an earlier lock or sold-out cover is
  // taken off here before the new state may put one back.
  Show(goSoldout, false);
  Show(goLock, false);
  switch (static_cast<EPointShopDisableType>(userInfo.nCLICKDISABLE)) {
    case EPointShopDisableType::_PS_BUYOK:
      if (button) button->SetInteractable(true);
      break;
    case EPointShopDisableType::_PS_DISABLE_LEVEL:
      if (button) button->SetInteractable(false);
      Show(goLock, true);
      SetRich(lbLock, "<sprite name=\"lock\"> Lv. " + std::to_string(item.nLIMITLEVEL) + "<sprite name=\"upper\">");
      Show(goUpper, false);
      break;
    case EPointShopDisableType::_PS_DISABLE_BUYMAX:
      if (button) button->SetInteractable(false);
      Show(goSoldout, true);
      Show(goUpper, false);
      // Per-day goods come back on sale, so their label is written by CountRemain with the time
      // left. isCounting keeps the next reply from starting a second routine on the same counter,
      // which would then lose two seconds per second.
      if (!perDay) {
        SetRich(lbSoldout, SoldOutText());
      } else if (remainSeconds != -1 && !isCounting) {
        StartCoroutine(CountRemain());
      }
      break;
    case EPointShopDisableType::_PS_DISABLE_APPLYMAX:
      if (button) button->SetInteractable(false);
      Show(goSoldout, true);
      SetRich(lbSoldout, SoldOutText());
      break;
    default: break;
  }
}

// Takes a second off before showing it, so a value of 3 appears first as "0:0:2" and the loop ends
// after "0:0:0". The counter is a field, so a fresh value read by UpdateUserInfo is picked up by
// the running loop.
Routine GuildPointShopItem::CountRemain() {
  isCounting = true;
  while (remainSeconds >= 1) {
    --remainSeconds;
    SetRich(lbSoldout, SoldOutText() + "<br>" + CountdownText(remainSeconds));
    co_await WaitForSeconds{1};
  }
}

void GuildPointShopItem::OnClick() {
  if (cooldown) return;
  Loading::On(10);
  cooldown = true;
  // The lock is shared by every cell and outlives this one: a 436 that
  // rebuilds the grid, or leaving the shop, destroys the cell within the
  // second, so the release runs on the engine's host.
  StartChain().Wait(1).Call([] { cooldown = false; });
  GuildReq::GuildPointShopDetail(_itemInfo.szITEMCODE);
}

// ---- Banner -----------------------------------------------------------------------

void PointShopBannerItem::Initialize(const st00_NOTICE_ITEM& item) {
  _item = item;
  LocalImageCache* cache = LocalImageCache::Instance();
  if (item.szIMG_LINK.empty() || !cache) return;
  Show(loading, true);
  // The texture may arrive after the banner is gone, so the callback holds a Ref and tests it
  // before touching the fields.
  Ref<PointShopBannerItem> self(this);
  cache->LoadTexture(item.szIMG_LINK, [self](const TexturePtr& texture) {
    if (!self || !texture) return;
    if (self->image) {
      self->image->texture = texture;
      self->image->gameObject()->SetActive(true);
    }
    Show(self->loading, false);
  });
}

void PointShopBannerItem::OnClick() {
  if (!_item) return;
  const std::string& url = _item->szURL_LINK;
  if (!TMProHyperLink::IsOpenableLink(url)) {
    platform::Log::Warning("point shop: a banner link that is no http or https address with a host was not opened");
    return;
  }
  // On mobile the link goes through the Java bridge and the method returns even if there is none;
  // Device::OpenURL serves the other platforms.
  if (cGlobalInfos::IsPlatformMobile()) {
    if (JavaCallTest* bridge = JavaCallTest::Instance()) bridge->JavaOpenWeb(url);
    return;
  }
  Device::OpenURL(url);
}

// ---- Window -----------------------------------------------------------------------

GuildPointShopItem* GuildPointShopPopup::Cell(const std::string& code) const {
  auto it = _itemDic.find(code);
  return it == _itemDic.end() ? nullptr : it->second.get();
}

void GuildPointShopPopup::Initialize(const R_00_POINT_SHOP& info) {
  _info = info;
  isMakeExchange = false;
  if (scrollRect && scrollRect->content) {
    const Vector2 at = scrollRect->content->anchoredPosition();
    scrollRect->content->SetAnchoredPosition({at.x, 0});
  }
  // Only a hidden window is opened, so replies that arrive while it is shown do not start the
  // opening again.
  if (!window || !window->activeSelf()) {
    Ref<GuildPointShopPopup> self(this);
    StartChain(this).Call([self] {
      if (self) self->StartCoroutine(self->OpenRoutine(true));
    });
  }
  // A refresh keeps the cells, which lets InitUserInfo update them in place and leaves running
  // countdowns alone. Other replies build the grid anew.
  if (info.nREFRESH == 1) return;
  ListClear();
  for (const st00_POINTGOODS_B& goods : _info->lITEM) {
    // The exchange entry is guarded by its own flag: the first "0" makes a cell and later ones are
    // passed over without a warning.
    if (goods.szITEMCODE == "0") {
      if (isMakeExchange) continue;
      isMakeExchange = true;
    } else if (_itemDic.contains(goods.szITEMCODE)) {
      // One cell per code: a repeated code keeps its first goods.
      platform::Log::Warning("point shop: goods code " + goods.szITEMCODE + " is listed twice; the first is shown");
      continue;
    }
    if (!contents) continue;
    GameObject* go = Instantiate(itemTemplate, contents.get());
    auto* cell = go ? go->GetComponent<GuildPointShopItem>() : nullptr;
    if (!cell) continue;
    go->SetName("Goods" + goods.szITEMCODE);  // found by its code in scripted sessions
    cell->UpdateContent(goods);
    _itemDic[goods.szITEMCODE] = cell;
  }
  if (contents) {
    // Four cells make a row. Nine goods give ceil(2.25) = 3 rows, and with the default sizes a
    // height of 7 + 248 * 3 + 6.74 * 3 = 771.22.
    const float rows = std::ceil(static_cast<float>(_info->lITEM.size()) * 0.25f);
    contents->SetSizeDelta({contents->sizeDelta().x, topPadding + itemHeight * rows + itemSpacing * rows});
  }
}

void GuildPointShopPopup::InitUserInfo(const R_00_POINT_SHOP_USER& userInfo) {
  _userInfo = userInfo;
  SetGoldAndPoint(userInfo.stHAVEMONEY.ToInt64(), userInfo.stHAVEPOINT.ToInt64());
  for (const st00_POINTGOODS_U& state : _userInfo->lITEM)
    if (GuildPointShopItem* cell = Cell(state.szITEMCODE)) cell->UpdateUserInfo(state);
}

void GuildPointShopPopup::SetGoldAndPoint(std::int64_t gold, std::int64_t point) {
  // The balance can be set before a player reply came; an empty reply is then created to hold it.
  if (!_userInfo) _userInfo.emplace();
  _userInfo->stHAVEMONEY = st00_INT64::FromInt64(gold);
  _userInfo->stHAVEPOINT = st00_INT64::FromInt64(point);
  SetRich(goldpointText, "<sprite name=\"gold\">" + NumberUtil::ToNumberString(gold) + "     <sprite name=\"point\">" +
                             NumberUtil::ToNumberString(point));
}

void GuildPointShopPopup::BannerInit(const R_00_POINT_SHOP_BANNER& info) {
  // Only the first banner reply builds the strip; later ones are ignored, so pages and markers are
  // not added twice.
  if (_isInit) return;
  _isInit = true;
  if (!bannerItemParent) return;
  // Pages go through the strip so that it lays them out side by side.
  auto page = [this] {
    GameObject* go = PointShopBannerItem::Build(bannerItemParent.get());
    if (snap) snap->AddChild(go);
    return go;
  };
  // With no banners one bare page still fills the strip. It stays out of _bannerList, and snapping
  // is turned off as there is nothing to move to.
  if (info.lBANNER.empty()) {
    page();
    if (snap) snap->SetEnabled(false);
    return;
  }
  for (const st00_NOTICE_ITEM& banner : info.lBANNER) {
    GameObject* go = page();
    auto* item = go->GetComponent<PointShopBannerItem>();
    item->Initialize(banner);
    _bannerList.emplace_back(item);
  }
  if (pageParent) {
    for (std::size_t i = 0; i < info.lBANNER.size(); ++i) {
      GameObject* marker = GameObject::Create("Page" + std::to_string(i), pageParent.get());
      auto* rt = marker->AddComponent<RectTransform>();
      rt->SetSizeDelta({16, 16});
      // Centres the markers on the parent, 24 apart: three banners sit at -24, 0 and 24, two at
      // -12 and 12.
      rt->SetAnchoredPosition({(static_cast<float>(i) - (info.lBANNER.size() - 1) * 0.5f) * 24, 0});
      marker->AddComponent<Image>()->sprite = "pointshop_page";
      auto* group = marker->AddComponent<CanvasGroup>();
      pageList.emplace_back(group);
    }
    if (pageList.size() == 1) pageList.front()->alpha = 0;
  }
  if (snap) {
    snap->SetEnabled(true);
    snap->Snap();
  }
}

void GuildPointShopPopup::ListClear() {
  for (auto& [code, cell] : _itemDic)
    if (cell) Destroy(cell->gameObject());
  _itemDic.clear();
}

Routine GuildPointShopPopup::OpenRoutine(bool open) {
  // The state is recorded before the first wait, so a second call for the same state returns at
  // once even while the fade runs.
  if (currentState == open) co_return;
  currentState = open;
  Show(inputBlock, true);
  EventSystem* events = EventSystem::current();
  // The event system switched off here is the one switched on again, whichever is current after
  // the waits; the Ref covers its destruction in between.
  Ref<EventSystem> remembered(events);
  if (events) events->SetEnabled(false);
  if (useFadeOut) co_await WaitForSeconds{fadeTime};
  if (!open) ListClear();
  Show(window, open);
  if (useFadeOut) co_await WaitForSeconds{fadeTime};
  Show(inputBlock, false);
  if (remembered) remembered->SetEnabled(true);
}

void GuildPointShopPopup::OnExit() {
  // Update leaves the count alone while the window is hidden, so time gathered before closing
  // would otherwise bring the first refresh after reopening too early.
  count = 0;
  StartCoroutine(OpenRoutine(false));
  MainReq::Refresh(ERefreshType2::_REF_GIFT_MSG_COUNT);
}

void GuildPointShopPopup::OnWinner() {
  GuildReq::GuildPointShopWinner();
  Loading::On(10);
}

void GuildPointShopPopup::OnHistory() {
  GuildReq::GuildPointShopHistory();
  Loading::On(10);
}

void GuildPointShopPopup::Update() {
  if (!window || !window->activeInHierarchy()) return;
  count += Time::deltaTime();
  // While the connection is down the count keeps growing, so the refresh goes
  // out on the first frame after it is back.
  if (count > coolTime && GameSocket::isActive) {
    count = 0;
    GuildReq::GuildPointShop(true);
  }
}

}  // namespace Guild
