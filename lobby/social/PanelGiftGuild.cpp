/*
 * Runs the gift box popup: it binds a gift list to recycled cells, keeps one tab (gold or guild
 * points) active and applies each confirmed receipt. Initialize stores the data and lets the tab
 * states choose SetupGold or SetupPoint, which set `type`, the colours, the texts and the badge.
 * Taps on a cell or on the accept-all button only send a request; rows are taken out in Receive,
 * which runs on the "Receive" message. The tab counts, _info and the player's own money record
 * must be up to date before a Setup method runs, because it reads them.
 */
#include "lobby/social/PanelGiftGuild.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "core/NumberUtil.h"
#include "core/Slang.h"
#include "core/cGlobalInfos.h"
#include "dispatch/cSocketProcess.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainReq.h"
#include "lobby/main/HomeFrame.h"
#include "lobby/social/PopupFriend.h"
#include "lobby/social/SocialText.h"
#include "lobby/social/SocialUi.h"
#include "shell/skeletal/SpineUI.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/PlayerText.h"

using namespace platform;

namespace {

using social::Digits;
using socialui::Show;
using socialui::ShowButton;

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: an empty one matches at every position and the loop would not
// end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Reads the shared player record on each call, so a new balance must be written there first; 0
// while there is no record.
std::int64_t MyGold() {
  const auto& me = cGlobalInfos::GetMainMyInfo();
  return me ? wire::MoneyValue(me->nMYMONEY_H, me->nMYMONEY_L) : 0;
}

}  // namespace

// ---- Cell ------------------------------------------------------------------------

std::string LobbyRenewal::ItemGiftGuild::NickLine(const std::string& nick, const std::string& date) {
  std::string shown;
  const auto y = Digits(date, 0, 4), mo = Digits(date, 4, 2), d = Digits(date, 6, 2);
  // The ranges are checked before the casts to unsigned, and ok() then rejects days the month
  // lacks. "20240305" shows as "(05 . 03 . 2024)"; "20240230" fails ok() and is shown as it came.
  if (date.size() == 8 && y && mo && d && *mo >= 1 && *mo <= 12 && *d >= 1 &&
      std::chrono::year_month_day{std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*mo)),
                                  std::chrono::day(static_cast<unsigned>(*d))}
          .ok())
    shown = "(" + TwoDigits(*d) + " . " + TwoDigits(*mo) + " . " + date.substr(0, 4) + ")";
  else
    shown = wire::PlayerText{date}.ForRichText();
  return wire::PlayerText{nick}.ForRichText() + "   <color=#9039DE>" + shown + "</color>";
}

// Rebinds a recycled cell, so each part that depends on the gift is set again, including those to
// hide.
void LobbyRenewal::ItemGiftGuild::UpdateContent(const st00_GIFTDATA02& item) {
  _info = item;
  // A type other than gold takes the point colour, but each button tests for its own type, so an
  // unknown type shows neither.
  const bool gold = item.szTYPE == PanelGiftGuild::kGold;
  if (message) message->text = Slang::Filter(item.szMESSAGE);
  if (lbNick) lbNick->SetText(NickLine(item.szNICK, item.szDATE));
  if (lbValue) {
    lbValue->text = NumberUtil::ToNumberString(item.stREWARD);
    lbValue->color = gold ? goldColor : pointColor;
  }
  Show(goldButtonObj, gold);
  Show(pointButtonObj, item.szTYPE == PanelGiftGuild::kPoint);

  const bool admin = IsAdminNick(item.szNICK);
  Show(adminObject, admin);
  // An operator's gift loads no photo. The cell may keep the previous picture, but the operator
  // mark has the same place and size.
  if (admin || !pic) return;
  pic->ShowSprite(LobbyPhotos::DefaultSprite(item.nSEX, item.szNICK));
  // A recycled cell may show another gift by the time the photo arrives.
  Ref<ItemGiftGuild> self(this);
  // The callback keeps the index by value and compares it with the cell's current gift; a null
  // cell or a missing texture leaves the default sprite in place.
  const std::int64_t idx = item.stIDX.ToInt64();
  LobbyPhotos::Load(item.stPHOTO.szPHOTO, 1, false, [self, idx](std::shared_ptr<Texture> texture) {
    ItemGiftGuild* cell = self.get();
    if (texture && cell && cell->pic && cell->_info.stIDX.ToInt64() == idx) cell->pic->ShowTexture(std::move(texture));
  });
}

// The first argument 0 asks for this one gift; OnAcceptAll passes 1. The row stays until Receive
// handles the answer.
void LobbyRenewal::ItemGiftGuild::OnClick() { MainReq::ReceiveGift2(0, _info.stIDX.ToInt64(), _info.szTYPE); }
void LobbyRenewal::ItemGiftGuild::OnFaceClick() { MainReq::UserInfo(_info.szNICK); }

// ---- The box ---------------------------------------------------------------------

PanelGiftGuild::PanelGiftGuild() {
  RegisterMessage("Receive", [this](const Value& v) {
    if (v.is<R_00_SUCC_RECEIVEGIFT02>()) Receive(v.as<R_00_SUCC_RECEIVEGIFT02>());
  });
}

void PanelGiftGuild::Initialize(R_00_SHOW_GIFTBOX02 info) {
  // The list is handed over before `info` is moved from below, and SetNoList then counts the new
  // rows.
  if (giftListController) giftListController->SetCellData(info.lGIFTLIST);
  SetNoList();
  _info = std::move(info);
  if (lbHave) lbHave->text = NumberUtil::ToNumberString(_info.stPOINT);
  // Each known entry runs a Setup method, so the last one decides the tab, and by then both counts
  // are read. State 1 on a tab selects the other tab: gold 0 with point 1 ends in SetupGold both
  // times. SetupPoint reads _info.stPOINT, hence the move before this loop.
  for (const st00_BUTTON& tab : _info.lTABBTN) {
    if (tab.nTYPE == R_00_SHOW_GIFTBOX02::kGoldTab) {
      goldlistCount = tab.TextNumber();
      if (tab.nSTATE == 1)
        SetupPoint();
      else
        SetupGold();
    } else if (tab.nTYPE == R_00_SHOW_GIFTBOX02::kPointTab) {
      pointlistCount = tab.TextNumber();
      if (tab.nSTATE == 1)
        SetupGold();
      else
        SetupPoint();
    }
  }
  Show(pointNew, _info.nPOINTCOUNT > 0);
  Show(goldNew, _info.nGOLDCOUNT > 0);
}

void PanelGiftGuild::SetNoList() {
  // A missing controller counts as an empty list, which also disables the accept-all button.
  const bool empty = !giftListController || giftListController->CellData().empty();
  if (acceptAll) acceptAll->SetInteractable(!empty);
  Show(noListImage, empty);
}

void PanelGiftGuild::UpdateTabLabel() {
  if (lbGoldTab) lbGoldTab->text = "Gold(" + std::to_string(goldlistCount) + ")";
  if (lbPointTab) lbPointTab->text = "Point(" + std::to_string(pointlistCount) + ")";
}

void PanelGiftGuild::ShowTitles(Text* active, Text* inactive) {
  if (active) {
    active->color = Color::white();
    CC::Scale(active, Vector3(1.2f, 1.2f, 1.2f), TimeContainer(0.2f));
  }
  if (inactive) {
    inactive->color = inactiveTabFontColor;
    CC::Scale(inactive, Vector3(1, 1, 1), TimeContainer(0.2f));
  }
}

// Makes gold the active kind without touching the rows; the caller has to supply or update them.
// Called by Initialize and by Receive.
void PanelGiftGuild::SetupGold() {
  UpdateTabLabel();
  type = kGold;
  // The active tab's switch button is hidden, so only the other tab can be tapped.
  ShowButton(bGoldTab, false);
  ShowButton(bPointTab, true);
  // Showing the gold tab clears its pending count, so the badge is left with the point count: 3
  // gold and 2 point gifts give 2.
  cSocketProcess::_goldCount = 0;
  LobbyServices::Badge("Gift", cSocketProcess::_goldCount + cSocketProcess::_pointCount);
  if (valueImage) valueImage->sprite = goldSprite;
  if (lbHave) {
    lbHave->text = NumberUtil::ToNumberString(MyGold());
    lbHave->color = goldColor;
  }
  ShowTitles(lbGold.get(), lbPoint.get());
  if (guide) guide->text = STM::Get("T_GUILD_GIFTBOX_BOTTOM_GOLD_GUIDE");
  if (noListGuide) noListGuide->text = STM::Get("M_NO_LIST_GIFT");
  if (valueImage) valueImage->SetNativeSize();
}

void PanelGiftGuild::SetupPoint() {
  UpdateTabLabel();
  type = kPoint;
  ShowButton(bGoldTab, true);
  ShowButton(bPointTab, false);
  // The mirror of SetupGold: the point count is cleared and the badge keeps the gold count.
  cSocketProcess::_pointCount = 0;
  LobbyServices::Badge("Gift", cSocketProcess::_goldCount + cSocketProcess::_pointCount);
  if (valueImage) valueImage->sprite = pointSprite;
  if (lbHave) {
    // Points come from _info, not from the player record that MyGold reads, so Receive must store
    // the new total there first.
    lbHave->text = NumberUtil::ToNumberString(_info.stPOINT);
    lbHave->color = pointColor;
  }
  ShowTitles(lbPoint.get(), lbGold.get());
  if (guide) guide->text = STM::Get("T_GUILD_GIFTBOX_BOTTOM_POINT_GUIDE");
  // Both tabs share one string; the word "Gold" is swapped for the point tab, matching case.
  if (noListGuide) noListGuide->text = ReplaceAll(STM::Get("M_NO_LIST_GIFT"), "Gold", "Point");
  if (valueImage) valueImage->SetNativeSize();
}

// With `all` equal to 1 the index is ignored and every row goes; otherwise the first row with that
// index is erased, and an unknown index changes nothing.
void PanelGiftGuild::Remove(int all, std::int64_t idx) {
  if (!giftListController) return;
  auto& rows = giftListController->MutableCellData();
  if (all == 1) {
    rows.clear();
  } else {
    auto it = std::find_if(rows.begin(), rows.end(), [idx](const auto& g) { return g.stIDX.ToInt64() == idx; });
    if (it != rows.end()) rows.erase(it);
  }
  // Reloads without scrolling back to the start, then refreshes the empty state, which depends on
  // the rows left.
  giftListController->ReloadData(false);
  SetNoList();
}

LobbyRenewal::ItemGiftGuild* PanelGiftGuild::CellOf(std::int64_t idx) const {
  if (!giftListController) return nullptr;
  for (const auto& ref : giftListController->cells) {
    auto* cell = dynamic_cast<LobbyRenewal::ItemGiftGuild*>(ref.get());
    // Inactive cells are passed over because a pooled cell can still hold the _info of a gift it
    // showed earlier.
    if (cell && cell->gameObject()->activeInHierarchy() && cell->_info.stIDX.ToInt64() == idx) return cell;
  }
  return nullptr;
}

// Applies a confirmed receipt in a fixed order: find the button's position, drop the rows, store
// the new balance, then run the Setup method of the received kind, which also makes that tab
// active.
void PanelGiftGuild::Receive(const R_00_SUCC_RECEIVEGIFT02& rec) {
  const std::int64_t idx = rec.stGIFTIDX.ToInt64();
  // The cell is looked up before the rebind, which gives it the next gift.
  std::optional<Vector3> at;
  if (auto* cell = CellOf(idx); cell && cell->receiveButton) at = cell->receiveButton->transform()->position();
  Remove(rec.nDELETEALL, idx);
  if (Sound* sound = Sound::Instance()) sound->EffPlay("GetGold", 1);
  const bool gold = rec.szTYPE == kGold;
  // A type that is neither gold nor point has already lost its row and played the sound, but
  // leaves counts and balances alone.
  if (!gold && rec.szTYPE != kPoint) return;

  int& count = gold ? goldlistCount : pointlistCount;
  // `count` refers to the member itself, so the Setup call below prints the new value: 5 becomes 4
  // for a single gift and 0 for all.
  count = rec.nDELETEALL == 1 ? 0 : count - 1;
  // No position means no shown cell matched the index, so the effect is skipped.
  if (at)
    if (EffectManager* effects = EffectManager::Instance()) effects->PlayEffect(gold ? "GET_GOLD" : "GET_POINT", *at, 0.2f);
  if (gold) {
    if (MainTopProfile* top = MainTopProfile::Instance()) top->UpdateGold(rec.stAFTER.nHI, rec.stAFTER.nLO);
    // The player record is updated before SetupGold, which shows the balance through MyGold.
    if (const auto& me = cGlobalInfos::GetMainMyInfo()) {
      me->nMYMONEY_H = rec.stAFTER.nHI;
      me->nMYMONEY_L = rec.stAFTER.nLO;
    }
    SetupGold();
  } else {
    _info.stPOINT = rec.stAFTER;
    if (lbHave) lbHave->text = NumberUtil::ToNumberString(_info.stPOINT);
    SetupPoint();
  }
}

// Only requests the gold list and hides the "new" mark at once; `type` and the tab look stay as
// they are until a Setup method runs.
void PanelGiftGuild::OnGoldTab() {
  MainReq::GiftInfo(R_00_SHOW_GIFTBOX02::kGoldTab);
  _info.nGOLDCOUNT = 0;
  Show(goldNew, false);
}

void PanelGiftGuild::OnPointTab() {
  MainReq::GiftInfo(R_00_SHOW_GIFTBOX02::kPointTab);
  _info.nPOINTCOUNT = 0;
  Show(pointNew, false);
}

// Sends the active kind with gift index 0, since no single gift is meant.
void PanelGiftGuild::OnAcceptAll() { MainReq::ReceiveGift2(1, 0, type); }

// ---- Layout: one 900 x 640 panel, two tabs over one recycling list -----------------

namespace {

using ui::At;
using ui::Fill;

GameObject* BuildGiftCell(Transform* parent) {
  GameObject* row = GameObject::Create("ItemGiftGuild", parent);
  auto* rt = row->AddComponent<RectTransform>();
  // Stretched across the list; the list sets the height's place.
  rt->SetAnchors({0, 1}, {1, 1});
  // The height of 100 matches the row size given to the list in PanelGiftGuild::Build.
  rt->SetSizeDelta({0, 100});
  ui::ImageNode("Back", row, Fill(), "gift_row")->raycastTarget = false;
  auto* item = row->AddComponent<LobbyRenewal::ItemGiftGuild>();
  item->pic = ProfilePicture::Build("Picture", row, {0, 0.5f}, {60, 0}, {80, 80});
  socialui::Tap("Face", item->pic->gameObject(), Fill(), "", [item] { item->OnFaceClick(); });
  // Same place and size as the picture above; hidden until UpdateContent finds an operator's nick.
  item->adminObject = ui::ImageNode("Operator", row, At(0, 0.5f, 60, 0, 80, 80), "operator_logo")->gameObject();
  item->adminObject->SetActive(false);
  item->lbNick = ui::RichNode("Nick", row, At(0, 1, 340, -26, 420, 34), 22);
  item->lbNick->horizontalAlignment = HorizontalAlign::Left;
  item->message = ui::TextNode("Message", row, At(0, 0.5f, 340, -16, 420, 44), 20, Color::white(), TextAnchor::MiddleLeft);
  item->lbValue = ui::TextNode("Value", row, At(1, 0.5f, -280, 0, 180, 40), 26, item->goldColor, TextAnchor::MiddleRight);
  // Both receive buttons fill this one node and UpdateContent shows at most one, so Receive can
  // use its position for either kind.
  item->receiveButton = ui::Node("Receive", row, At(1, 0.5f, -90, 0, 140, 60));
  item->goldButtonObj =
      socialui::Tap("Gold", item->receiveButton.get(), Fill(), "btn_receive_gold", [item] { item->OnClick(); })->gameObject();
  item->pointButtonObj =
      socialui::Tap("Point", item->receiveButton.get(), Fill(), "btn_receive_point", [item] { item->OnClick(); })->gameObject();
  return row;
}

// One tab: its title, its caption with the count, its "new" mark and the switch button over it.
struct Tab {
  Text* title;
  Text* caption;
  GameObject* mark;
  Button* button;
};
// Builds the parts shared by both tabs. The caption stays empty until UpdateTabLabel fills it, and
// the mark is hidden until Initialize finds new gifts.
Tab BuildTab(GameObject* root, const std::string& name, float x, const std::string& title, std::function<void()> onTap) {
  GameObject* node = ui::ImageNode(name, root, At(0, 1, x, -52, 220, 76), "tab_gift")->gameObject();
  Tab tab{};
  tab.title = ui::TextNode("Title", node, At(0.5f, 0.5f, 0, 10, 200, 36), 28);
  tab.title->text = title;
  tab.caption = ui::TextNode("Caption", node, At(0.5f, 0.5f, 0, -22, 200, 26), 18);
  tab.mark = ui::ImageNode("New", node, At(1, 1, -12, -12, 30, 30), "badge_new")->gameObject();
  tab.mark->SetActive(false);
  tab.button = socialui::Tap("Switch", node, Fill(), "", std::move(onTap));
  return tab;
}

}  // namespace

GameObject* PanelGiftGuild::Build(Transform* parent) {
  GameObject* root = socialui::Frame("Gift", parent, {900, 640});
  auto* p = root->AddComponent<PanelGiftGuild>();
  const Tab gold = BuildTab(root, "GoldTab", 140, "GOLD", [p] { p->OnGoldTab(); });
  const Tab point = BuildTab(root, "PointTab", 370, "POINT", [p] { p->OnPointTab(); });
  p->lbGold = gold.title;
  p->lbGoldTab = gold.caption;
  p->goldNew = gold.mark;
  p->bGoldTab = gold.button;
  p->lbPoint = point.title;
  p->lbPointTab = point.caption;
  p->pointNew = point.mark;
  p->bPointTab = point.button;

  p->valueImage = ui::ImageNode("Currency", root, At(1, 1, -330, -52, 40, 40), p->goldSprite);
  p->lbHave = ui::TextNode("Have", root, At(1, 1, -190, -52, 220, 40), 26, p->goldColor, TextAnchor::MiddleLeft);

  p->giftListController = socialui::VerticalList<GiftGuildListController>(
      root, At(0.5f, 0.5f, 0, -6, 840, 410), "ItemGiftGuild", BuildGiftCell, 100, 6);
  p->noListImage = ui::ImageNode("NoList", root, At(0.5f, 0.5f, 0, 20, 160, 160), "gift_empty")->gameObject();
  // A child of the empty-list image, so SetNoList hides and shows both together.
  p->noListGuide = ui::TextNode("Guide", p->noListImage.get(), At(0.5f, 0, 0, -30, 600, 40), 22);

  p->guide = ui::TextNode("Guide", root, At(0.5f, 0, -110, 50, 620, 50), 18, Color(0.8f, 0.8f, 0.85f, 1),
                          TextAnchor::MiddleLeft);
  p->acceptAll = socialui::Tap("AcceptAll", root, At(1, 0, -130, 50, 200, 64), "btn_receive_all", [p] { p->OnAcceptAll(); });
  socialui::Tap("Close", root, At(1, 1, -36, -36, 56, 56), "btn_close", [p] { p->OnClose(); });
  return root;
}
