/*
 * Shows and settles the lobby's gold offers: a free-gold spinner, a reward notice and a timed
 * store offer. The free-gold panel turns the arrow's angle into an amount each frame, freezes it
 * on the tap, sends it to the server and plays its effect when a "Success" message arrives. For
 * the timed offer, the banner record starts a countdown and sets isCanPurchase, a tap on the
 * banner requests the offer, and the offer popup buys only while that flag is set. Confirming the
 * reward refreshes the gold display, and with the offer popup open it also switches the banner
 * off.
 */
#include "lobby/shop/Rewards.h"

#include <cmath>
#include <cstdio>

#include "comm/socket/GameSocket.h"
#include "comm/web/webConnectInfo.h"
#include "core/Config.h"
#include "core/NumberUtil.h"
#include "core/RichUtil.h"
#include "core/cGlobalInfos.h"
#include "dispatch/handlers/ShopHandlers.h"
#include "lobby/main/HomeFrame.h"
#include "shell/ui/UiBuild.h"
#include "lobby/shop/ShopUi.h"
#include "lobby/shop/IAPManager.h"
#include "lobby/shop/ShopLinks.h"
#include "platform/engine/Time.h"
#include "shell/effects/MonoFade.h"
#include "shell/effects/Rotation.h"
#include "shell/message/MessageBoxes.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTables.h"
#include "wire/lobby/ProfileMessages.h"

using platform::GameObject;
using platform::Transform;
using ui::At;
using ui::Fill;

namespace {

// Language setting 1 picks the Indonesian art and texts; every other value falls back to the
// English ones.
bool Indonesian() { return Config::getInt(CONFIGIDX::LANGUAGE) == 1; }

PopupManager* Popups() { return PopupManager::Instance(); }

bool IsOpen(const char* id) {
  PopupManager* popups = Popups();
  return popups && popups->IsOpen(id);
}

// The gold the client holds, shown in the top bar.
void ShowStoredGold() {
  MainTopProfile* bar = MainTopProfile::Instance();
  const auto& info = cGlobalInfos::_g_pacMainMyInfo;
  if (bar && info) bar->UpdateGold(info->nMYMONEY_H, info->nMYMONEY_L);
}

std::string TwoDigits(std::int64_t v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(v));
  return buffer;
}

using shopui::Tap;

}  // namespace

// Minutes are the total minutes less those in whole hours. For t = 3725: 3725 / 3600 = 1, 62 - 60
// = 2 and 3725 % 60 = 5, so "01:02:05". Hours do not wrap at a day: 90000 gives "25:00:00".
std::string HourText(std::int64_t t) {
  return TwoDigits(t / 3600) + ":" + TwoDigits(t / 60 - (t / 3600) * 60) + ":" + TwoDigits(t % 60);
}

// ---- free gold ---------------------------------------------------------------------

PanelFreeGold::PanelFreeGold() {
  RegisterMessage("Success", [this](const platform::Value&) { Success(); });
}

// Linear from minMoney at 0 degrees towards maxMoney at 360, with the fraction cut off. With 1000,
// 5000 and 90 degrees: 1000 + 4000 * 90 / 360 = 2000.
std::int64_t PanelFreeGold::MoneyAt(float minMoney, float maxMoney, float angle) {
  return static_cast<std::int64_t>(std::trunc(minMoney + (maxMoney - minMoney) * angle / 360.0f));
}

// Negative time counts as zero, and a part of a second is dropped: 125.7 becomes 125, shown as
// "02:05".
std::string PanelFreeGold::WaitText(float seconds) {
  const auto whole = static_cast<std::int64_t>(std::max(0.0f, seconds));
  return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

platform::Button* PanelFreeGold::button() const {
  return imgButton ? imgButton->gameObject()->GetComponent<platform::Button>() : nullptr;
}

void PanelFreeGold::StopRoutine(platform::Coroutine& c) {
  if (c) StopCoroutine(c);
  c = {};
}

void PanelFreeGold::Initialize(R_00_SHOW_FREECHARGEFORM01 info) {
  if (l_Money) l_Money->text.clear();
  if (particleGold) particleGold->Stop(true);
  // A panel that is filled again may still have routines from the previous form. They are stopped
  // before the fields change, or two would write the same label or sprite.
  for (platform::Coroutine* c : {&money_, &remain_, &blink_, &effect_}) StopRoutine(*c);
  if (imgEff) imgEff->gameObject()->SetActive(false);
  _info = info;
  minMoney = static_cast<float>(info.nMIN_MONEY_L);
  maxMoney = static_cast<float>(info.nMAX_MONEY_L);
  remainTime = static_cast<float>(info.nREMAINTIME);
  isPossibleReceive = info.nBTN_SHOT == 1;
  if (platform::Button* b = button()) b->SetInteractable(isPossibleReceive);
  if (objArrow)
    if (auto* spin = objArrow->GetComponent<Rotation>()) spin->SetEnabled(true);
  money_ = StartCoroutine(MoneyRoutine());
  if (isPossibleReceive) blink_ = StartCoroutine(BlinkRoutine());
  if (remainTime > 0) remain_ = StartCoroutine(RemainRoutine());
  if (Config::getInt(CONFIGIDX::SOUND_EFF) == 1 && audioSource) audioSource->Play();
}

platform::Routine PanelFreeGold::MoneyRoutine() {
  while (true) {
    float angle = objArrow ? objArrow->transform()->localEulerAngles().z : 0.0f;
    // curMoney follows the arrow every frame, so when OnReceive stops this routine it keeps the
    // last amount computed.
    curMoney = MoneyAt(minMoney, maxMoney, angle);
    if (l_Money) l_Money->text = std::to_string(curMoney);
    co_await platform::NextFrame{};
  }
}

platform::Routine PanelFreeGold::RemainRoutine() {
  while (remainTime > 0) {
    if (l_RemainTime) l_RemainTime->text = WaitText(remainTime);
    co_await platform::NextFrame{};
    remainTime -= platform::Time::deltaTime();
  }
  remainTime = 0;
  if (l_RemainTime) l_RemainTime->text = WaitText(0);
}

platform::Routine PanelFreeGold::BlinkRoutine() {
  // frame flips between 0 and 1; the third sprite, index 2, is the pressed look and is left to
  // OnReceive.
  for (int frame = 0;; frame ^= 1) {
    if (imgButton && spriteBtns.size() > 1) imgButton->sprite = spriteBtns[frame];
    co_await platform::WaitForSeconds{0.2f};
  }
}

platform::Routine PanelFreeGold::EffectRoutine() {
  // Cycles 0, 1, 2, 0 with three sprites until it is stopped. An empty list ends the routine at
  // once, before the modulo by its size is reached.
  for (std::size_t i = 0; !spriteEffs.empty(); i = (i + 1) % spriteEffs.size()) {
    if (imgEff) imgEff->sprite = spriteEffs[i];
    co_await platform::WaitForSeconds{0.1f};
  }
}

void PanelFreeGold::OnReceive() {
  // Locked first, so a second tap cannot start another request; Initialize sets it again for the
  // next form.
  if (platform::Button* b = button()) b->SetInteractable(false);
  StopRoutine(money_);
  if (objArrow)
    if (auto* spin = objArrow->GetComponent<Rotation>()) spin->SetEnabled(false);
  if (audioSource) audioSource->Stop();
  // The blink has to end before the pressed sprite is set, or its next step would replace it.
  StopRoutine(blink_);
  if (imgButton && spriteBtns.size() > 2) imgButton->sprite = spriteBtns[2];
  ShopHandlers::_req_FreeChallenger(static_cast<int>(curMoney));
}

void PanelFreeGold::Success() {
  if (Sound* sound = Sound::Instance()) sound->EffPlay("SoundAcquire", 1.0f);
  if (particleGold) particleGold->Play(true);
  // A repeated message restarts the effect instead of running two side by side; it then loops
  // until Initialize stops it.
  StopRoutine(effect_);
  if (imgEff) imgEff->gameObject()->SetActive(true);
  effect_ = StartCoroutine(EffectRoutine());
}

GameObject* PanelFreeGold::Build(Transform* parent) {
  GameObject* root = shopui::PopupRoot("FreeGold", parent, {820, 620}, "popup_freegold_back");
  auto* panel = root->AddComponent<PanelFreeGold>();
  ui::ImageNode("Scale", root, At(0.5f, 0.5f, 0, 60, 400, 400), "freegold_scale");
  // The success effect glows over the scale, under the arrow and the amount,
  // and shows only once the gold was granted.
  panel->imgEff = ui::ImageNode("Effect", root, At(0.5f, 0.5f, 0, 60, 420, 420), "freegold_eff_0");
  panel->imgEff->raycastTarget = false;
  panel->imgEff->gameObject()->SetActive(false);
  GameObject* arrow = ui::ImageNode("Arrow", root, At(0.5f, 0.5f, 0, 60, 60, 220), "freegold_arrow")->gameObject();
  auto* spin = arrow->AddComponent<Rotation>();
  spin->rotateEuler = {0, 0, -1};
  spin->m_Speed = 240;
  panel->objArrow = arrow;
  panel->l_Money = ui::TextNode("Money", root, At(0.5f, 0, 0, 170, 400, 50), 34);
  panel->l_RemainTime = ui::TextNode("RemainTime", root, At(0.5f, 0, 0, 120, 300, 36), 24);
  panel->spriteBtns = {"btn_freegold_0", "btn_freegold_1", "btn_freegold_press"};
  platform::Button* take = Tap("Take", root, At(0.5f, 0, 0, 60, 260, 70), "btn_freegold_0", [panel] { panel->OnReceive(); });
  panel->imgButton = dynamic_cast<platform::Image*>(take->targetGraphic.get());
  panel->particleGold = ui::Node("GoldBurst", root, Fill())->AddComponent<platform::ParticleSystem>();
  panel->spriteEffs = {"freegold_eff_0", "freegold_eff_1", "freegold_eff_2"};
  panel->audioSource = root->AddComponent<platform::AudioSource>();
  Tap("Close", root, At(1, 1, -50, -50, 70, 70), "btn_close", [panel] { panel->PopupClose(); });
  return root;
}

// ---- the reward ----------------------------------------------------------------------

std::string PanelReward::ContentText(const RewardInfo& info) {
  if (!info.content) return {};
  std::string text = RichUtil::ConvertBBCodeToHTML(*info.content);
  const std::string plain = std::to_string(info.gold);
  const std::string grouped = NumberUtil::ToNumberString(info.gold);
  if (plain == grouped) return text;
  // The search resumes behind the inserted text. With gold 1500000 and commas as separators,
  // "1500000" becomes "1,500,000" and the next search starts nine characters on.
  for (std::size_t at = text.find(plain); at != std::string::npos; at = text.find(plain, at + grouped.size()))
    text.replace(at, plain.size(), grouped);
  return text;
}

void PanelReward::Initialize(RewardInfo info) {
  _info = std::move(info);
  if (l_Title) l_Title->SetText(_info.title.value_or(STM::Get("INDO_COMMON_NOTICE")));
  if (l_Content) l_Content->SetText(ContentText(_info));
  // Activated last, so the texts are in place when the panel appears.
  gameObject()->SetActive(true);
}

void PanelReward::OnEnable() { StartCoroutine(ScaleIn()); }

platform::Routine PanelReward::ScaleIn() {
  Transform* t = gameObject()->transform();
  for (float e = 0; e < 0.2f; e += platform::Time::deltaTime()) {
    // Grows from 0.7 to full size over 0.2 seconds: at e = 0.1 the scale is 0.7 + 0.3 * 0.5 =
    // 0.85.
    const float s = 0.7f + 0.3f * (e / 0.2f);
    t->SetLocalScale({s, s, 1});
    co_await platform::NextFrame{};
  }
  t->SetLocalScale({1, 1, 1});
}

void PanelReward::OnOk() {
  if (!IsOpen("HighLow") && ShopMiniGameLinks::ShowFrontCanvas) ShopMiniGameLinks::ShowFrontCanvas(false);
  ShowStoredGold();
  PopupManager* popups = Popups();
  if (!popups) return;
  // Copied before the popup is closed, so the message to the shop does not depend on this panel
  // still existing.
  const std::int64_t after = _info.after;
  popups->Close("Reward");
  if (popups->IsOpen("Shop")) popups->SendToPopup("Shop", "UpdateGold", platform::Value(after));
  // With the offer popup open, OffBanner first withdraws the offer (isCanPurchase becomes false),
  // then AllClose is called. Otherwise only the popups listed below are closed, and "Shop" is not
  // among them.
  if (popups->IsOpen("LimitedGold")) {
    if (LimitedSendInfo* banner = LimitedSendInfo::Instance()) banner->OffBanner();
    popups->AllClose();
  }
  for (const char* id : {"CheckBuy", "SaveGold", "GoldGuide", "CheckBuyVIP", "SpecialBuy", "Inapp", "Reward"})
    if (popups->IsOpen(id)) popups->Close(id);
}

// For the copy on the mini-games' front canvas: it only deactivates its object instead of closing
// a popup, so Initialize can fill and show the same object again. The high-low game is given the
// amount after the reward.
void PanelReward::OnOkForward() {
  ShowStoredGold();
  if (ShopMiniGameLinks::SetHighLowGold) ShopMiniGameLinks::SetHighLowGold(_info.after);
  gameObject()->SetActive(false);
  if (fade) fade->Fade(0, 0.3f);
}

GameObject* PanelReward::Build(Transform* parent) {
  GameObject* root = shopui::PopupRoot("Reward", parent, {640, 380}, "popup_back");
  auto* panel = root->AddComponent<PanelReward>();
  panel->l_Title = ui::RichNode("Title", root, At(0.5f, 1, 0, -50, 560, 50), 30);
  panel->l_Content = ui::RichNode("Content", root, At(0.5f, 0.5f, 0, 10, 560, 180), 24);
  Tap("OK", root, At(0.5f, 0, 0, 56, 220, 64), "btn_ok", [panel] { panel->OnOk(); });
  return root;
}

// ---- the limited offer -------------------------------------------------------------------

void LimitedSendInfo::OnBanner(const R_00_LIMITED_GOODS_BANNER& rec) {
  if (buttonObjects) buttonObjects->SetActive(true);
  if (spineAni) spineAni->AnimationState().SetAnimation(0, Indonesian() ? "in" : "eng", true);
  // A new banner record replaces the running countdown; two at once would both write the time, and
  // the older could hide the button early.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(rec.nSEC));
  isCanPurchase = true;
}

// Shows the remaining time and waits a second per step: t = 2 shows 00:00:02 and 00:00:01, then
// the button is hidden. A start below 1 hides it without writing a time.
platform::Routine LimitedSendInfo::Countdown(std::int64_t t) {
  while (t >= 1) {
    if (timeText) timeText->text = HourText(t);
    co_await platform::WaitForSeconds{1.0f};
    --t;
  }
  if (buttonObjects) buttonObjects->SetActive(false);
}

void LimitedSendInfo::Click() {
  if (!GameSocket::isActive)
    if (webConnectInfo* info = webConnectInfo::Instance.get()) info->GetConnectInfo(cGlobalInfos::GetLoginID());
  ShopHandlers::req_LimitedInfo();
}

// Ends the offer on the client: with isCanPurchase false, the popup's buy button shows a message
// instead of starting a purchase.
void LimitedSendInfo::OffBanner() {
  isCanPurchase = false;
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = {};
  if (buttonObjects) buttonObjects->SetActive(false);
}

LimitedSendInfo* LimitedSendInfo::Build(GameObject* parent, GameObject* host) {
  GameObject* holder = ui::Node("LimitedSendInfo", parent, At(0, 1, 110, -200, 180, 150));
  auto* info = host->AddComponent<LimitedSendInfo>();
  platform::Button* banner = Tap("Banner", holder, Fill(), "btn_limited_gold", [info] { info->Click(); });
  info->buttonObjects = banner->gameObject();
  info->spineAni = ui::Node("Spine", banner->gameObject(), Fill())->AddComponent<platform::SkeletonGraphic>();
  info->spineAni->skeletonDataAsset = platform::SkeletonDataAsset::Load("LimitedBanner");
  info->timeText = ui::TextNode("Time", banner->gameObject(), At(0.5f, 0, 0, 16, 170, 30), 20);
  info->buttonObjects->SetActive(false);
  return info;
}

std::string Panel_LimitedGold::GoldGlyphs(std::int64_t gold) {
  std::string out;
  // Each digit becomes the sprite with its own number, and a comma becomes sprite 10: "1,250"
  // turns into sprites 1, 10, 2, 5 and 0. Other characters, such as a minus sign, pass through as
  // text.
  for (char c : NumberUtil::ToNumberString(gold)) {
    if (c >= '0' && c <= '9') out += std::string("<sprite=") + c + ">";
    else if (c == ',') out += "<sprite=10>";
    else out += c;
  }
  return out;
}

void Panel_LimitedGold::Initialize(R_00_LIMITED_GOODS info) {
  _info = std::move(info);
  // The store is given this item code when the popup is filled, since Click orders the same code.
  if (IAPManager* iap = IAPManager::Instance()) iap->InitializePurchasing({_info.szITEMCODE});
  if (BGImage) BGImage->sprite = Indonesian() ? BGSpriteINDO : BGSpriteENG;
  if (goldText) goldText->SetText(GoldGlyphs(NumberUtil::ToLong(_info.stRECVALUE)));
  StartCoroutine(Countdown(_info.nSEC));
  if (payText) payText->text = NumberUtil::ToStringDoller(NumberUtil::ToLong(_info.stPAYVALUE));
  if (availableText) availableText->text = Indonesian() ? "TERSEDIA 1" : "AVAILABLE 1";
}

// Runs apart from the banner's own countdown, from the seconds in the offer record, and closes the
// popup once they are used up.
platform::Routine Panel_LimitedGold::Countdown(std::int64_t t) {
  const std::string prefix = Indonesian() ? "SISA    WAKTU : " : "TIME     LEFT : ";
  while (t >= 1) {
    if (timerText) timerText->text = prefix + HourText(t);
    co_await platform::WaitForSeconds{1.0f};
    --t;
  }
  if (PopupManager* popups = Popups()) popups->Close("LimitedGold");
}

void Panel_LimitedGold::Click() {
  LimitedSendInfo* banner = LimitedSendInfo::Instance();
  // The offer's state is kept by the banner, not by this popup. A missing banner counts like a
  // withdrawn offer, and the player gets the message below.
  if (banner && banner->isCanPurchase) {
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyProductID(_info.szITEMCODE);
    return;
  }
  MessagePopup::Show(STM::Get("T_RECEIVE_MESSAGE"), STM::Get("T_LIMITED_PURCHASE_TRY_BOUGHT"), nullptr, nullptr, false);
}

GameObject* Panel_LimitedGold::Build(Transform* parent) {
  GameObject* root = shopui::PopupRoot("LimitedGold", parent, {900, 560}, "limited_gold_bg_eng");
  auto* panel = root->AddComponent<Panel_LimitedGold>();
  // The root's own image is the background, so Initialize switches its language by swapping that
  // sprite.
  panel->BGImage = root->GetComponent<platform::Image>();
  panel->BGSpriteENG = "limited_gold_bg_eng";
  panel->BGSpriteINDO = "limited_gold_bg_indo";
  panel->timerText = ui::TextNode("Timer", root, At(0.5f, 1, 0, -60, 600, 40), 26);
  panel->goldText = ui::RichNode("Gold", root, At(0.5f, 0.5f, 0, 40, 700, 90), 60);
  panel->payText = ui::TextNode("Pay", root, At(0.5f, 0, 0, 140, 300, 44), 30);
  panel->availableText = ui::TextNode("Available", root, At(0.5f, 0, 0, 190, 300, 32), 22);
  Tap("Buy", root, At(0.5f, 0, 0, 70, 280, 76), "btn_limited_buy", [panel] { panel->Click(); });
  Tap("Close", root, At(1, 1, -50, -50, 70, 70), "btn_close", [panel] { panel->PopupClose(); });
  return root;
}
