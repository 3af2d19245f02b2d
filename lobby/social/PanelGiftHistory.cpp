/*
 * Shows the gift history and extends it page by page. Initialize sorts the first page by date and
 * fills the list; OnMore requests the page after _info.nCURPAGE, and the "UpdateList" message
 * brings it to UpdateList, which appends its rows. Both store the page numbers in _info, which
 * decide whether the "more" button stays visible.
 */
#include "lobby/social/PanelGiftHistory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "core/NumberUtil.h"
#include "lobby/MainReq.h"
#include "shell/ui/UiBuild.h"
#include "lobby/social/SocialText.h"
#include "lobby/social/SocialUi.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;
using ui::At;
using ui::Fill;
using socialui::kGold;

using social::Digits;

void ItemGiftHistory::UpdateContent(const st00_GIFTHISTORY01& item) {
  // Alternates the row background by the position in the list, so neighbouring rows differ.
  if (backImg) backImg->sprite = dataIndex % 2 == 1 ? back1 : back2;
  if (L_Date) L_Date->text = item.szDATE;
  if (L_Nick) L_Nick->text = item.szNICK;
  if (L_Gold) L_Gold->text = NumberUtil::ToNumberString(item.stGIFTMONEY);
}

PanelGiftHistory::PanelGiftHistory() {
  RegisterMessage("UpdateList", [this](const Value& v) {
    if (v.is<R_00_GIFTHISTORY01>()) UpdateList(v.as<R_00_GIFTHISTORY01>());
  });
}

std::optional<std::int64_t> PanelGiftHistory::Ticks(const std::string& date) {
  // Length and separators are checked first, so the fixed offsets below lie inside the text.
  if (date.size() != 19 || date[2] != '-' || date[5] != '-' || date[10] != ' ' || date[13] != ':' || date[16] != ':')
    return std::nullopt;
  const auto d = Digits(date, 0, 2), mo = Digits(date, 3, 2), y = Digits(date, 6, 4), h = Digits(date, 11, 2),
             mi = Digits(date, 14, 2), s = Digits(date, 17, 2);
  if (!d || !mo || !y || !h || !mi || !s || *y < 1 || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*mo)),
                                        std::chrono::day(static_cast<unsigned>(*d))};
  // Rejects what the range checks above leave open, such as month 13 or 31 February.
  if (!ymd.ok()) return std::nullopt;
  const std::chrono::year_month_day epoch{std::chrono::year(1), std::chrono::January, std::chrono::day(1)};
  const std::int64_t days = (std::chrono::sys_days(ymd) - std::chrono::sys_days(epoch)).count();
  // "02-01-0001 00:00:01" is 1 day and 1 second after the epoch: 86401 seconds, or 864010000000
  // ticks. Four-digit years stay far below the 64-bit limit.
  const std::int64_t seconds = days * 86400 + *h * 3600 + *mi * 60 + *s;
  return seconds * 10'000'000;
}

std::string PanelGiftHistory::SortKey(const std::string& date) {
  // Subtracting turns newer dates into smaller keys. Even year 9999 leaves a 19-digit number, as
  // long as the maximum itself, so comparing the keys as text gives the same order as comparing
  // numbers.
  return std::to_string(std::numeric_limits<std::int64_t>::max() - Ticks(date).value_or(0));
}

bool PanelGiftHistory::SortByName(const st00_GIFTHISTORY01& a, const st00_GIFTHISTORY01& b) {
  return SortKey(a.szDATE) < SortKey(b.szDATE);
}

std::vector<st00_GIFTHISTORY01> PanelGiftHistory::Sort(std::vector<st00_GIFTHISTORY01> list) {
  // Rows with equal dates, or with unreadable ones, have equal keys and may end up in any order
  // among themselves.
  std::sort(list.begin(), list.end(), SortByName);
  return list;
}

void PanelGiftHistory::Initialize(R_00_GIFTHISTORY01 info) {
  _info = std::move(info);
  if (controller) {
    // Sort works on a copy, so _info keeps the order received.
    controller->SetCellData(Sort(_info.lHISTORYLIST));
  }
  if (more) more->gameObject()->SetActive(_info.nCURPAGE != _info.nMAXPAGE);
}

void PanelGiftHistory::UpdateList(const R_00_GIFTHISTORY01& info) {
  // _info now holds only the latest page; the full list lives in the controller's rows.
  _info = info;
  if (controller) {
    // Appended without scrolling back to the start.
    auto& rows = controller->MutableCellData();
    rows.insert(rows.end(), info.lHISTORYLIST.begin(), info.lHISTORYLIST.end());
    controller->ReloadData(false);
  }
  if (more) more->gameObject()->SetActive(_info.nCURPAGE != _info.nMAXPAGE);
}

// The button is hidden on the last page, so no page beyond nMAXPAGE is requested from there.
void PanelGiftHistory::OnMore() { MainReq::GiftHistory(_info.nCURPAGE + 1); }

GameObject* PanelGiftHistory::Build(Transform* parent) {
  GameObject* root = socialui::Frame("GiftHistory", parent, {820, 600});
  auto* p = root->AddComponent<PanelGiftHistory>();
  auto* list = socialui::VerticalList<GiftHistoryListController>(root, At(0.5f, 0.5f, 0, 0, 760, 440), "ItemGiftHistory", [](Transform* parentOfRow) {
    GameObject* row = GameObject::Create("ItemGiftHistory", parentOfRow);
    row->AddComponent<RectTransform>()->SetSizeDelta({0, 56});
    auto* item = row->AddComponent<ItemGiftHistory>();
    // Starts with back2; UpdateContent picks the proper background once the row has an index.
    item->backImg = ui::ImageNode("Back", row, Fill(), item->back2);
    item->backImg->raycastTarget = false;
    item->L_Nick = ui::TextNode("Nick", row, At(0, 0.5f, 130, 0, 240, 40), 22);
    item->L_Gold = ui::TextNode("Gold", row, At(0.5f, 0.5f, 0, 0, 220, 40), 22, kGold);
    item->L_Date = ui::TextNode("Date", row, At(1, 0.5f, -130, 0, 240, 40), 20);
    return row;
  }, 56, 4);
  p->controller = list;
  p->more = ui::ButtonNode("More", root, At(0.5f, 0, 0, 45, 200, 56), "btn_more");
  p->more->onClick.Add([p] { p->OnMore(); });
  auto* close = ui::ButtonNode("Close", root, At(1, 1, -36, -36, 56, 56), "btn_close");
  close->onClick.Add([p] { p->PopupClose(); });
  return root;
}
