/*
 * Sells a guild period or its extension, then lets the buyer name the new guild and choose its
 * icon. The goods window fills its slots from the server's list, and its Buy stores the type and
 * the displayed price in statics of the buy selector before opening it with the chosen goods. The
 * selector runs a store or a web purchase as a coroutine that follows the shared GuildBuyState,
 * with a routine number marking the current purchase. Success with type "N" opens the make form;
 * otherwise the main window is refreshed. The icon window reports its choice to the form by
 * message.
 */
#include "guild/windows/GuildMake.h"

#include <algorithm>
#include <cmath>

#include "comm/web/SessionAddress.h"
#include "comm/web/cWWWManager.h"
#include "core/NumberUtil.h"
#include "core/Slang.h"
#include "core/cGlobalInfos.h"
#include "wire/lobby/ProfileMessages.h"
#include "guild/protocol/GuildBuyState.h"
#include "guild/protocol/GuildReq.h"
#include "guild/windows/GuildMain.h"
#include "guild/windows/GuildWindowKit.h"
#include "lobby/shop/IAPManager.h"
#include "lobby/shop/WebShop.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/net/Http.h"
#include "platform/services/Json.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace Guild {

namespace {

// Given to Loading::On by both purchase routines when they start waiting for the ready check; each
// also calls Loading::Off itself once its wait is over.
constexpr float kBlockerSeconds = 10;

// Empty when the text is not a whole number, so callers can tell an unreadable period from a
// period of zero.
std::optional<long long> Number(const std::string& text) { return kit::WholeNumber(text); }

// The texts of these boxes and of the payment's ticker line come from the
// servers (a result text, the web reply, a transfer error): shown as written.
void NoticeBox(const std::string& text) {
  MessagePopup::Show(STM::Get("INDO_COMMON_NOTICE"), platform::RichLiteral(text), nullptr, nullptr, false);
}

// After a successful purchase: the make form for a new guild, else the main window again.
void FinishPurchase() {
  // The goods window stored currentType before the purchase: "N" from the plain layout, "E" from
  // the extension layout. Without a main window the refresh goes out with an empty guild code.
  if (GuildBuySelector::currentType == "N") {
    kit::Open("GuildMakeDetail", Value(1), true);
  } else {
    const GuildMain* main = GuildMain::Instance();
    GuildReq::GuildMPopupRef(main ? main->GuildCode() : std::string());
  }
}

}  // namespace

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid. It holds icon_0 to icon_15, which makes icon number 1 the sprite icon_0.
const std::vector<std::string>& GuildIconSprites() {
  static const std::vector<std::string> sprites = [] {
    std::vector<std::string> out;
    for (int i = 0; i < 16; ++i) out.push_back("icon_" + std::to_string(i));
    return out;
  }();
  return sprites;
}

// ---- Names and dates ----------------------------------------------------------------

char GuildNameValidator::Validate(const std::string&, int, char ch) {
  // Plain ASCII ranges, so the answer does not depend on the locale. The text and the position
  // play no part in it.
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ? ch : 0;
}

// Works byte by byte. The bytes of a multi-byte UTF-8 character are all outside the accepted
// ranges, so no half character can remain. "Wo1f" gives "Wof".
std::string GuildNameValidator::Filter(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (char c = Validate(out, static_cast<int>(out.size()), text[i])) out += c;
  return out;
}

// An empty text passes, because filtering leaves it unchanged. The length limits are checked
// separately in GuildMakeDetail::IsOk.
bool GuildNameValidator::IsValid(const std::string& text) { return Filter(text) == text; }

// With today at 20 March and 30 days bought, a guild that ended on 10 March runs to 19 April,
// while one that ends on 5 April runs to 5 May. Days already paid for are kept, and days since a
// lapse are not charged.
std::chrono::sys_days ExtensionEnd(std::chrono::sys_days currentEnd, std::chrono::sys_days today, int days) {
  return std::max(currentEnd, today) + std::chrono::days{days};
}

// ---- Goods window -------------------------------------------------------------------

void GuildCreateBuy::Initialize(R_00_GD_MK_GOODSLIST msg) {
  // Only the goods list is moved out of the message; the payment state and the two addresses read
  // below are separate members and still intact.
  shopItemList = std::move(msg.lITEM);
  paymentButtonState = msg.stPAYMENT.nSTATE;
  // These addresses must be in the URL table before a purchase starts: WebPayUrl later reads
  // REQ_GUILD_CASH back from it.
  cWWWManager::EditUrl(WEBURL::REQ_GUILD_INAPP, msg.szINAPPURL);
  cWWWManager::EditUrl(WEBURL::REQ_GUILD_CASH, msg.szCASHURL);
  if (shopItemList.size() > toggles.size())
    Log::Error("guild goods: " + std::to_string(shopItemList.size()) + " goods for " + std::to_string(toggles.size()) +
               " slots; the rest are not shown");
  // Slots without goods are not shown.
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i]) toggles[i]->gameObject()->SetActive(i < shopItemList.size());
  const std::string dayText = STM::Get("T_GUILD_MAKE_NDAY");
  for (std::size_t i = 0; i < shopItemList.size() && i < toggles.size(); ++i) {
    const st00_GUILDGOODS& goods = shopItemList[i];
    const auto period = Number(goods.szPERIOD), bonus = Number(goods.szADDPERIOD);
    const std::string full = kit::ReplaceAll(dayText, "#", goods.szPERIOD);
    std::string name;
    // The period already includes the bonus. A period of "35" with a bonus of "5" shows 30 days
    // struck through, followed by 35 days in the sale colour. A bonus of "0" or an unreadable
    // number shows the full period alone.
    if (period && bonus && goods.szADDPERIOD != "0") {
      const std::string base = kit::ReplaceAll(dayText, "#", std::to_string(*period - *bonus));
      name = kit::ReplaceAll("<color=" + cancelColorCode + "><s>" + base + "</s></color> <color=" + saleColorCode +
                                 ">" + full,
                             "\r", "");
    } else {
      name = "<color=" + saleColorCode + ">" + full;
    }
    if (i < shopItemNameList.size() && shopItemNameList[i]) shopItemNameList[i]->SetText(name);
    if (i < saleLabelItemList.size() && saleLabelItemList[i])
      saleLabelItemList[i]->text = kit::ReplaceAll(STM::Get("T_GUILD_MAKE_NDAY_PLUS"), "#", goods.szADDPERIOD);
    if (i < saleItemList.size()) kit::SetShown(saleItemList[i].get(), goods.szADDPERIOD != "0");
    // The price from the message is a first value. On mobile the callback below replaces it with
    // the store's own text, and Buy passes on whichever is displayed at that moment.
    if (i < shopItemPriceList.size() && shopItemPriceList[i])
      shopItemPriceList[i]->text = NumberUtil::ToNumberString(goods.stSALEINAPP) + " $";
  }
  // Build switches the first toggle on without notifying, so its handler has not run. The end date
  // for that slot is therefore filled in here, now that the goods are known.
  if (endDateGuide) OnSelect(0);
  // Applies the agreement box again, because OnCheck has no effect until paymentButtonState has
  // arrived.
  OnCheck(check && check->isOn());
  // Elsewhere there are no store prices to fetch, and the prices from the message stay.
  if (!cGlobalInfos::IsPlatformMobile()) return;
  GuildBuySelector::currentType = type;
  IAPManager* store = IAPManager::Instance();
  if (!store) return;
  std::vector<std::string> ids;
  for (const st00_GUILDGOODS& goods : shopItemList) ids.push_back(goods.szITEMCODE);
  // The vector is shared between this window, the store call and its callback, so it stays alive
  // even if the window goes away before the store answers. The Ref is tested first for the same
  // reason.
  storePrices = std::make_shared<std::vector<std::string>>();
  Ref<GuildCreateBuy> self(this);
  auto prices = storePrices;
  store->InitializePurchasing(ids, [self, prices] {
    if (!self) return;
    // Prices match the slots by index because the ids were collected in list order. The double
    // bound drops prices of goods that have no slot.
    for (std::size_t i = 0; i < prices->size() && i < self->shopItemPriceList.size(); ++i)
      if (self->shopItemPriceList[i]) self->shopItemPriceList[i]->text = (*prices)[i];
  }, prices);
}

// Shows the end date the selected goods would give. Nothing happens in the plain layout, which has
// no guide text, or for a slot without goods.
void GuildCreateBuy::OnSelect(int idx) {
  if (!endDateGuide || idx < 0 || idx >= static_cast<int>(shopItemList.size())) return;
  // An unreadable period counts as 0 days, so the guide then shows the later of the current end
  // and today.
  const int days = static_cast<int>(Number(shopItemList[static_cast<std::size_t>(idx)].szPERIOD).value_or(0));
  const GuildMain* main = GuildMain::Instance();
  // Without a main window the earliest possible date stands in for the current end, so
  // ExtensionEnd counts from today.
  const auto current = main ? main->endDateTime : std::chrono::sys_days::min();
  const std::chrono::year_month_day end{ExtensionEnd(current, GuildReq::Today(), days)};
  std::string text = STM::Get("T_GUILD_EXTENSION_GUIDE");
  // The inserted values are digits only, so one replacement cannot create a placeholder for the
  // next. Month and day are not padded: 5 May becomes "5" and "5".
  text = kit::ReplaceAll(text, "MM", std::to_string(static_cast<unsigned>(end.month())));
  text = kit::ReplaceAll(text, "yyyy", std::to_string(static_cast<int>(end.year())));
  text = kit::ReplaceAll(text, "dd", std::to_string(static_cast<unsigned>(end.day())));
  endDateGuide->text = text;
}

void GuildCreateBuy::OnCheck(bool on) {
  // The agreement box controls the button only in payment state 1. In other states the button
  // keeps the disabled state that Build gave it.
  if (paymentButtonState == 1 && payment) payment->SetInteractable(on);
}

void GuildCreateBuy::ToggleSound(bool isOn) {
  // Only the toggle being switched on makes a sound, so the one its group switches off stays
  // silent.
  if (!isOn) return;
  if (Sound* sound = Sound::Instance()) sound->EffPlay(clickString, 1);
}

void GuildCreateBuy::OnOpenIcon() { GuildReq::GuildMkIcon(); }

// The slot index doubles as the index into shopItemList, and the first toggle found on wins. The
// result can still lie outside the goods list, which Buy checks.
int GuildCreateBuy::GetBuyItemCode() const {
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i] && toggles[i]->isOn()) return static_cast<int>(i);
  return -1;
}

void GuildCreateBuy::Buy() {
  const int idx = GetBuyItemCode();
  if (idx < 0 || idx >= static_cast<int>(shopItemList.size())) return;
  // A copy, not a reference: closing all popups below includes this window, and the goods must
  // outlive it until the selector has been opened.
  const st00_GUILDGOODS goods = shopItemList[static_cast<std::size_t>(idx)];
  // The type and the price travel through statics because the selector's opening value carries the
  // goods alone. Both must be set before it opens, since its Initialize displays the price.
  GuildBuySelector::currentType = type;
  GuildBuySelector::currentPrice =
      static_cast<std::size_t>(idx) < shopItemPriceList.size() && shopItemPriceList[idx] ? shopItemPriceList[idx]->text
                                                                                        : std::string();
  if (auto* pm = kit::Popups()) pm->AllClose();
  kit::Open("GuildBuySelector", Value(goods), true);
}

// Both layouts share this component. The position of a slot is its key: toggles, names, prices and
// sale badges are pushed in the same pass, so index i means the same slot in each list.
GameObject* GuildCreateBuy::Build(Transform* parent, bool extension) {
  GameObject* root = kit::Frame(extension ? "GuildExtension" : "GuildCreateBuy", parent, {1000, 600});
  auto* p = root->AddComponent<GuildCreateBuy>();
  // Buy and the store setup copy this type into the selector, where it decides what follows a
  // successful purchase.
  if (extension) p->type = "E";
  kit::Title(root, extension ? "T_GUILD_EXTENSION_TITLE" : "T_GUILD_MAKE_TITLE");
  auto* group = root->AddComponent<ToggleGroup>();
  constexpr int kSlots = 3;
  for (int i = 0; i < kSlots; ++i) {
    const float x = -310.0f + 310.0f * static_cast<float>(i);
    Image* slotBack = ui::ImageNode("Goods" + std::to_string(i), root, At(0.5f, 0.5f, x, 60, 280, 260), "guild_goods");
    GameObject* slot = slotBack->gameObject();
    auto* toggle = slot->AddComponent<Toggle>();
    toggle->targetGraphic = slotBack;
    toggle->graphic = ui::ImageNode("Check", slot, At(0.5f, 1, 0, -20, 240, 8), "guild_goods_on",
                                    Color(1.0f, 0.7f, 0.0f, 1));
    toggle->SetGroup(group);
    // The slot number is captured by value, since the loop variable is gone by the time a toggle
    // changes.
    toggle->onValueChanged.Add([p, i](bool on) {
      p->ToggleSound(on);
      if (on) p->OnSelect(i);
    });
    p->toggles.push_back(toggle);
    ui::ImageNode("Sprite", slot, At(0.5f, 0.5f, 0, 40, 110, 110), "guild_goods_icon")->raycastTarget = false;
    p->shopItemNameList.push_back(ui::RichNode("Name", slot, At(0.5f, 0, 0, 80, 260, 36), 20));
    p->shopItemPriceList.push_back(ui::TextNode("Price", slot, At(0.5f, 0, 0, 32, 240, 34), 22));
    Image* sale = ui::ImageNode("Sale", slot, At(1, 1, -40, -30, 96, 40), "badge_sale", Color(0.9f, 0.2f, 0.2f, 1));
    sale->raycastTarget = false;
    p->saleItemList.push_back(sale->gameObject());
    p->saleLabelItemList.push_back(ui::TextNode("Label", sale->gameObject(), Fill(), 16));
    sale->gameObject()->SetActive(false);
  }
  // One slot is preselected so that Buy has a choice from the start. No notification, because
  // there are no goods to show yet and no click to sound.
  p->toggles[0]->SetIsOnWithoutNotify(true);
  if (extension) p->endDateGuide = ui::TextNode("EndDateGuide", root, At(0.5f, 0, 0, 150, 800, 36), 20);
  Image* checkBack = ui::ImageNode("Check", root, At(0.5f, 0, -200, 60, 44, 44), "toggle_bg");
  auto* check = checkBack->gameObject()->AddComponent<Toggle>();
  check->targetGraphic = checkBack;
  check->graphic = ui::ImageNode("Mark", checkBack->gameObject(), Fill(), "toggle_mark", Color(0.3f, 1, 0.3f, 1));
  check->onValueChanged.Add([p](bool on) {
    p->ToggleSound(on);
    p->OnCheck(on);
  });
  p->check = check;
  ui::KeyTextNode("Terms", root, At(0.5f, 0, -40, 60, 260, 40), 18, "T_GUILD_MAKE_AGREE");
  p->payment = kit::Tap("Payment", root, At(0.5f, 0, 250, 60, 200, 60), "btn_green", "T_GUILD_MAKE_BUY",
                        [p] { p->Buy(); });
  // Stays disabled until OnCheck sees both payment state 1 and a ticked agreement box.
  p->payment->SetInteractable(false);
  kit::CloseButton(root, p);
  return root;
}

// ---- Buy selector -------------------------------------------------------------------

void GuildBuySelector::ResetForTests() {
  // The statics outlive each window, so a test would otherwise inherit the type, price and routine
  // number of the one before it.
  currentType = "N";
  currentPrice.clear();
  currentBuyRoutine = 0;
  s_routines = 0;
}

void GuildBuySelector::Initialize(st00_GUILDGOODS goods) {
  _info = std::move(goods);
  // The store purchase is offered on mobile only; on other platforms the web payment remains.
  if (inappButton && !cGlobalInfos::IsPlatformMobile()) inappButton->SetInteractable(false);
  if (contents)
    contents->text = STM::Get("T_GUILD_CONFIRM_1") + "\n" +
                     kit::ReplaceAll(STM::Get("T_GUILD_CONFIRM_2"), "#", _info.szPERIOD) + "\n" +
                     STM::Get("T_GUILD_CONFIRM_3") + "\n";
  // This label is rich text: the sprite tag must be interpreted, while the button text goes
  // through RichLiteral so that it is shown as written.
  if (cash)
    cash->SetText("<sprite index=0> " + NumberUtil::ToNumberString(_info.stSALECASH) + " \n" +
                  platform::RichLiteral(STM::Get("B_GUILD_WEBPAY")));
  if (price) price->text = currentPrice + "\n" + STM::Get("B_GUILD_INAPP");
  kit::CloseExact("GuildNOR");
  kit::CloseExact("GuildCreateBuy");
}

// The comparison with routine_ leaves a purchase started by another selector untouched.
void GuildBuySelector::OnDestroy() {
  // A routine ends with its selector: no later answer is routed into it.
  if (routine_ != 0 && currentBuyRoutine == routine_) currentBuyRoutine = 0;
}

// Each purchase takes a fresh number from 1 upwards, 0 meaning none. The coroutine keeps its
// number and compares it with currentBuyRoutine after waiting, which shows whether the purchase
// was cleared or replaced in the meantime.
void GuildBuySelector::OnInapp() {
  if (routine_ != 0 && currentBuyRoutine == routine_) return;  // one purchase at a time
  routine_ = ++s_routines;
  currentBuyRoutine = routine_;
  StartCoroutine(StoreRoutine(routine_));
}

void GuildBuySelector::OnWebPay() {
  // The same guard and counter as the store purchase, so one selector cannot run a store and a web
  // payment side by side.
  if (routine_ != 0 && currentBuyRoutine == routine_) return;
  routine_ = ++s_routines;
  currentBuyRoutine = routine_;
  StartCoroutine(WebRoutine(routine_));
}

// Undoes what a started purchase put up: the blocker, the progress panel, the payment state at the
// server and the routine number. The number is cleared only if it is still this purchase's own. An
// empty text closes the selector without a notice.
void GuildBuySelector::Fail(int id, const std::string& text) {
  Loading::Off();
  PanelInappProgress::Close();
  GuildReq::GuildPaymentState(GuildReq::EGuildPaymentState::_GD_PAYMENT_DEL);
  if (currentBuyRoutine == id) currentBuyRoutine = 0;
  if (!text.empty()) NoticeBox(text);
  kit::CloseExact("GuildBuySelector");
}

void GuildBuySelector::Finish() {
  PanelInappProgress::Close();
  kit::CloseExact("GuildBuySelector");
}

Routine GuildBuySelector::StoreRoutine(int id) {
  // The state is set before the request goes out, so that an answer can move it on. Setting it
  // afterwards could overwrite the answer and leave the loop below waiting.
  GuildBuyState::Set(GuildBuyState::TavriServerReadyCheckStart);
  GuildReq::GuildPaymentState(GuildReq::EGuildPaymentState::_GD_PAYMENT_MAKE_INAPP);
  Loading::On(kBlockerSeconds);
  while (GuildBuyState::state == GuildBuyState::TavriServerReadyCheckStart) co_await NextFrame{};
  if (GuildBuyState::state == GuildBuyState::Error) {
    Fail(id, GuildBuyState::errorText);
    co_return;
  }
  // The second phase follows the same pattern: first the new state, then the call whose answer
  // changes it. GuildConsumeType also has to be in place before BuyProductID.
  GuildBuyState::Set(GuildBuyState::GoogleServerIABStart);
  IAPManager* store = IAPManager::Instance();
  if (!store || !IAPManager::IsInitialized()) {
    // No store to buy from: nothing would ever answer.
    Log::Warning("guild purchase: the store is not ready");
    Fail(id, "");
    co_return;
  }
  IAPManager::GuildConsumeType = currentType;
  store->BuyProductID(_info.szITEMCODE);
  // The store flow answers through the state; it clears the routine when the
  // purchase is left to finish later (deferred).
  while (GuildBuyState::state == GuildBuyState::GoogleServerIABStart && currentBuyRoutine == id) co_await NextFrame{};
  Loading::Off();
  // The error is examined before the routine number, so a failed purchase is reported even if its
  // number has been cleared.
  if (GuildBuyState::state == GuildBuyState::Error) {
    Fail(id, GuildBuyState::errorText);
    co_return;
  }
  // The number was cleared or replaced while waiting. The selector just closes, without a notice
  // and without opening the make form.
  if (currentBuyRoutine != id) {
    Finish();
    co_return;
  }
  GuildReq::GuildPaymentState(GuildReq::EGuildPaymentState::_GD_PAYMENT_MAKE_INAPP);
  // The result is read from the shared state before the windows change. The selector then closes
  // first, and only a completed purchase goes on to the next window.
  const bool complete = GuildBuyState::state == GuildBuyState::GoogleServerIABComplete;
  currentBuyRoutine = 0;
  Finish();
  if (complete) FinishPurchase();
}

// The trailing "&" leaves room for the session parameter that SessionAddress adds. Escaping keeps
// a value from breaking the query: an item code "A&1" is sent as "A%261". Without a profile the
// user id is empty.
std::optional<std::string> GuildBuySelector::WebPayUrl(const std::string& itemCode) {
  const auto& me = cGlobalInfos::GetMainMyInfo();
  return SessionAddress::With("guild web payment",
                              cWWWManager::Get_Url(WEBURL::REQ_GUILD_CASH) + "?userid=" +
                                  Http::Escape(me ? me->szID : std::string()) + "&goodsno=" + Http::Escape(itemCode) +
                                  "&exectype=" + Http::Escape(currentType) +
                                  "&platform=" + Http::Escape(cGlobalInfos::GetPlatformString()) + "&");
}

// Exactly two members are accepted. {"jsonrtn0":"0","jsonrtn1":"ok"} gives "0" and "ok"; a third
// member or a missing name gives the failure pair, whose "-1" makes WebRoutine show the text as a
// notice.
std::pair<std::string, std::string> GuildBuySelector::ParsingResult(const std::string& reply) {
  const auto parsed = ParseJson(reply);
  if (parsed && parsed.value->is_object() && parsed.value->size() == 2) {
    const auto first = JsonMemberText(*parsed.value, "jsonrtn0");
    const auto second = JsonMemberText(*parsed.value, "jsonrtn1");
    if (first && second) return {*first, *second};
  }
  return {"-1", "Web parsing fail"};
}

// Shares the ready check with the store purchase, but the outcome comes from the reply to one web
// request instead of from GuildBuyState.
Routine GuildBuySelector::WebRoutine(int id) {
  GuildBuyState::Set(GuildBuyState::TavriServerReadyCheckStart);
  GuildReq::GuildPaymentState(GuildReq::EGuildPaymentState::_GD_PAYMENT_MAKE_CASH);
  Loading::On(kBlockerSeconds);
  while (GuildBuyState::state == GuildBuyState::TavriServerReadyCheckStart) co_await NextFrame{};
  if (GuildBuyState::state == GuildBuyState::Error) {
    Fail(id, GuildBuyState::errorText);
    co_return;
  }
  std::optional<std::string> url;
  // A missing URL table raises a logic_error. Caught here, it leaves url empty and ends in the
  // same "no address" notice as a refused address, so the blocker is still taken down.
  try {
    url = WebPayUrl(_info.szITEMCODE);
  } catch (const std::logic_error&) {
    Log::Error("guild web payment: the URL table is not loaded");
  }
  // Declared outside the block so that the request, with its text and error, is still there after
  // the wait.
  std::optional<HttpRequest> request;
  if (url) {
    request = CustomWWW::Make(*url);
    co_await *request;
  }
  Loading::Off();
  // Cleared before the result is examined, so every outcome below frees the selector for another
  // purchase.
  if (currentBuyRoutine == id) currentBuyRoutine = 0;
  if (!request || !request->succeeded()) {
    // A failed transfer leaves the selector open, and the player can press a payment button again.
    NoticeBox("web error : " + (request ? request->error() : std::string("no address")));
    co_return;
  }
  const auto [code, text] = ParsingResult(request->text());
  Finish();
  // Only the code "0" counts as paid. Any other code, including the "-1" for an unreadable reply,
  // shows its text and goes no further.
  if (code == "0") {
    MessageScroll::PushMessage(platform::RichLiteral(text), 2, false, 0);
    FinishPurchase();
  } else {
    NoticeBox(text);
  }
}

GameObject* GuildBuySelector::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildBuySelector", parent, {820, 480});
  auto* p = root->AddComponent<GuildBuySelector>();
  kit::Title(root, "T_GUILD_CONFIRM_TITLE");
  p->contents = ui::TextNode("Contents", root, At(0.5f, 0.5f, 0, 70, 740, 160), 20);
  // The button gets no text key because its label is a separate child, which Initialize fills with
  // the price. The store button works the same way.
  Button* web = kit::Tap("WebPay", root, At(0.5f, 0, -180, 90, 300, 110), "btn_green", "", [p] { p->OnWebPay(); });
  p->cash = ui::RichNode("Cash", web->gameObject(), Fill(), 20);
  p->inappButton = kit::Tap("Inapp", root, At(0.5f, 0, 180, 90, 300, 110), "btn_blue", "", [p] { p->OnInapp(); });
  p->price = ui::TextNode("Price", p->inappButton->gameObject(), Fill(), 20);
  kit::CloseButton(root, p);
  return root;
}

// ---- Make form ----------------------------------------------------------------------

GuildMakeDetail::GuildMakeDetail() {
  // Sent by GuildIconItem when an icon is clicked. A value of another type is ignored.
  RegisterMessage("SelectIcon", [this](const Value& v) {
    if (v.is<int>()) SelectIcon(v.as<int>());
  });
}

void GuildMakeDetail::Initialize(int) {
  if (icons.empty()) icons = GuildIconSprites();
  CheckOk();
}

// Also sets the OK button, so it is more than a query. With the default limits, "Wolf" with a
// five-character number and a chosen icon passes, while "Wol" fails on length. The name must also
// pass the slang check.
bool GuildMakeDetail::IsOk() {
  const std::string name = guildName ? guildName->text() : std::string();
  const std::string code = guildNumber ? guildNumber->text() : std::string();
  const int length = static_cast<int>(name.size());  // letters only: one byte each
  const bool good = length >= minNameLength && length <= maxNameLength &&
                    static_cast<int>(code.size()) == guildNumberLength && currentSelect != -1 && !Slang::isSlang(name);
  if (ok) ok->SetInteractable(good);
  return good;
}

void GuildMakeDetail::CheckOk() { (void)IsOk(); }

void GuildMakeDetail::OnEditEnd() {
  // Written without notification, so the change handler does not run and the button has to be
  // checked explicitly afterwards.
  if (guildName) guildName->SetTextWithoutNotify(Slang::ColorFilter(guildName->text()));
  CheckOk();
}

// Selecting the name field empties it, which also disables OK until a new name has been typed.
void GuildMakeDetail::OnSelect() {
  if (guildName) guildName->SetTextWithoutNotify("");
  CheckOk();
}

void GuildMakeDetail::OnGuildNumberTouch() {
  // The device keyboard, as a number pad, types into the field.
  if (!guildNumber) return;
  guildNumber->contentType = ContentType::IntegerNumber;
  guildNumber->ActivateInputField();
}

void GuildMakeDetail::OnIcon() { GuildReq::GuildMkIcon(); }

// Icon numbers start at 1 while the sprite list starts at 0: number 3 shows icons[2], which is
// icon_2. The number itself is kept in currentSelect and is what Ok sends.
void GuildMakeDetail::SelectIcon(int idx) {
  kit::SetShown(noIconText.get(), false);
  if (icon && idx >= 1 && idx <= static_cast<int>(icons.size())) {
    icon->gameObject()->SetActive(true);
    icon->sprite = icons[static_cast<std::size_t>(idx - 1)];
    icon->color = Color::white();
    icon->SetNativeSize();
  }
  currentSelect = idx;
  CheckOk();
}

void GuildMakeDetail::Ok() {
  const std::string name = guildName ? guildName->text() : std::string();
  // The name is checked once more because OnEditEnd can write filtered text into the field past
  // the letters-only handler. A bad name is cleared instead of sent.
  if (!GuildNameValidator::IsValid(name)) {
    if (guildName) guildName->SetTextWithoutNotify("");
    CheckOk();
    return;
  }
  GuildReq::GuildMake(std::to_string(currentSelect), name, guildNumber ? guildNumber->text() : std::string());
  // Blocks a second press for coolTime seconds. CheckOk then decides from the fields as they are
  // at that time whether the button comes back.
  if (ok) ok->SetInteractable(false);
  kit::CloseExact("GuildBuySelector");
  Ref<GuildMakeDetail> self(this);
  StartChain(this).Wait(coolTime).Call([self] {
    if (self) self->CheckOk();
  });
}

GameObject* GuildMakeDetail::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildMakeDetail", parent, {860, 520});
  auto* p = root->AddComponent<GuildMakeDetail>();
  p->icons = GuildIconSprites();
  kit::Title(root, "T_GUILD_MAKE_DETAIL_TITLE");
  ui::KeyTextNode("NameLabel", root, At(0.5f, 1, -250, -130, 200, 40), 20, "T_GUILD_MAKE_NAME");
  p->guildName = ui::InputNode("GuildName", root, At(0.5f, 1, 60, -130, 380, 50), "input_bg", 22);
  p->guildName->SetCharacterLimit(p->maxNameLength);
  // Removes refused characters while typing. Writing back without notification keeps the handler
  // from calling itself; CheckOk then sees the cleaned text.
  p->guildName->onValueChanged.Add([p](const std::string& text) {
    const std::string letters = GuildNameValidator::Filter(text);
    if (letters != text) p->guildName->SetTextWithoutNotify(letters);
    p->CheckOk();
  });
  p->guildName->onEndEdit.Add([p](const std::string&) { p->OnEditEnd(); });
  p->guildName->onSelect.Add([p](const std::string&) { p->OnSelect(); });
  ui::KeyTextNode("CodeLabel", root, At(0.5f, 1, -250, -210, 200, 40), 20, "T_GUILD_MAKE_CODE");
  p->guildNumber = ui::InputNode("GuildNumber", root, At(0.5f, 1, 60, -210, 380, 50), "input_bg", 22);
  p->guildNumber->SetCharacterLimit(p->guildNumberLength);
  p->guildNumber->contentType = ContentType::IntegerNumber;
  p->guildNumber->onValueChanged.Add([p](const std::string&) { p->CheckOk(); });
  Button* iconButton = kit::Tap("Icon", root, At(0.5f, 1, -250, -320, 110, 110), "guild_icon_slot", "",
                                [p] { p->OnIcon(); });
  p->icon = ui::ImageNode("IconImage", iconButton->gameObject(), At(0.5f, 0.5f, 0, 0, 96, 96), "");
  p->icon->raycastTarget = false;
  // Hidden until SelectIcon supplies a sprite; the "no icon" text fills the slot until then.
  p->icon->gameObject()->SetActive(false);
  p->noIconText = ui::KeyTextNode("NoIcon", iconButton->gameObject(), Fill(), 16, "T_GUILD_MAKE_NOICON")->gameObject();
  p->ok = kit::Tap("Ok", root, At(0.5f, 0, 0, 60, 220, 64), "btn_green", "T_OK", [p] { p->Ok(); });
  p->ok->SetInteractable(false);
  kit::CloseButton(root, p);
  return root;
}

// ---- Icon choice --------------------------------------------------------------------

float GuildIconSelector::ContentHeight(int cells) {
  // Adding 7 before dividing rounds up to whole rows. Nine cells need 2 rows: 2 * 132 + 10 + 30 =
  // 304.
  const int rows = (cells + 7) / 8;
  return static_cast<float>(rows * 132 + (rows - 1) * 10 + 30);
}

void GuildIconSelector::Initialize(R_00_GD_MK_ICON msg) {
  if (icons.empty()) icons = GuildIconSprites();
  // Cells of an earlier list are destroyed first, so that opening with a new message does not
  // stack two grids.
  for (const auto& item : _items)
    if (item) platform::Destroy(item->gameObject());
  _items.clear();
  if (!contentsParent) return;
  for (const st00_GDICON& record : msg.lLIST) {
    if (record.nSTATE != 1) continue;
    const auto number = kit::WholeNumber(record.szIDX);
    GameObject* cell = GuildIconItem::Build(contentsParent->transform());
    auto* item = cell->GetComponent<GuildIconItem>();
    item->id = record.szIDX;
    // The position counts the cells placed so far, not the records, so skipped records leave no
    // holes.
    const int n = static_cast<int>(_items.size());
    // The step of 142 is a cell of 132 plus a gap of 10. The tenth cell has n = 9, column 1 and
    // row 1, and lands at x = 208, y = -223.
    cell->GetComponent<RectTransform>()->SetAnchoredPosition(
        {66.0f + static_cast<float>(n % 8) * 142.0f, -81.0f - static_cast<float>(n / 8) * 142.0f});
    if (number && *number >= 1 && *number <= static_cast<long long>(icons.size())) {
      item->icon->sprite = icons[static_cast<std::size_t>(*number - 1)];
      item->icon->SetNativeSize();
    }
    _items.push_back(item);
  }
  // Sized after the loop, because only then is the number of shown cells known.
  contentsParent->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, ContentHeight(static_cast<int>(_items.size())));
}

// An id that is not a number sends nothing, yet the window closes either way.
void GuildIconItem::OnClick() {
  if (const auto number = kit::WholeNumber(id)) kit::Send("GuildMakeDetail", "SelectIcon", Value(static_cast<int>(*number)));
  kit::CloseExact("GuildIcon");
}

GameObject* GuildIconItem::Build(Transform* parent) {
  Image* back = ui::ImageNode("GuildIconItem", parent->gameObject(), At(0, 1, 0, 0, 132, 132), "guild_icon_slot");
  auto* item = back->gameObject()->AddComponent<GuildIconItem>();
  auto* button = back->gameObject()->AddComponent<Button>();
  button->targetGraphic = back;
  button->onClick.Add([item] { item->OnClick(); });
  item->icon = ui::ImageNode("Icon", back->gameObject(), At(0.5f, 0.5f, 0, 0, 100, 100), "");
  item->icon->raycastTarget = false;
  return back->gameObject();
}

GameObject* GuildIconSelector::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildIcon", parent, {1200, 560});
  auto* p = root->AddComponent<GuildIconSelector>();
  p->icons = GuildIconSprites();
  kit::Title(root, "T_GUILD_MAKE_ICON_TITLE");
  GameObject* area = ui::Node("Grid", root, At(0.5f, 0.5f, 0, -30, 1150, 430));
  area->AddComponent<RectMask2D>();
  auto* scroll = area->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = ui::Node("Content", area, At(0.5f, 1, 0, 0, 1150, 30));
  p->contentsParent = content->GetComponent<RectTransform>();
  // With the pivot at the top edge, the content grows downwards when Initialize sets its height,
  // and the first row stays in view.
  p->contentsParent->SetPivot({0.5f, 1});
  scroll->content = p->contentsParent.get();
  kit::CloseButton(root, p);
  return root;
}

}  // namespace Guild
