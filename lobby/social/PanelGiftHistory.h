#pragma once
// The popup "GiftHistory": past gold gifts, newest first, page by page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/GiftMessages.h"

class GiftHistoryListController : public ReuseScroller::BaseController<st00_GIFTHISTORY01> {};

class ItemGiftHistory : public ReuseScroller::BaseCell<st00_GIFTHISTORY01> {
 public:
  platform::Ref<platform::Text> L_Nick, L_Gold, L_Date;
  std::string back1 = "history_row_1", back2 = "history_row_2";
  platform::Ref<platform::Image> backImg;
  void UpdateContent(const st00_GIFTHISTORY01& item) override;
};

class PanelGiftHistory : public Popup<R_00_GIFTHISTORY01> {
 public:
  R_00_GIFTHISTORY01 _info;
  platform::Ref<GiftHistoryListController> controller;
  platform::Ref<platform::Button> more;

  PanelGiftHistory();
  void Initialize(R_00_GIFTHISTORY01 info) override;
  void UpdateList(const R_00_GIFTHISTORY01& info);
  void OnMore();

  // Ticks (100 ns since 1 January of year 1) of a "dd-MM-yyyy HH:mm:ss" date.
  static std::optional<std::int64_t> Ticks(const std::string& date);
  // The sort key: the largest signed 64-bit value minus the ticks, as text
  // (an unreadable date counts as tick 0 and sorts last).
  static std::string SortKey(const std::string& date);
  static bool SortByName(const st00_GIFTHISTORY01& a, const st00_GIFTHISTORY01& b);
  static std::vector<st00_GIFTHISTORY01> Sort(std::vector<st00_GIFTHISTORY01> list);

  static platform::GameObject* Build(platform::Transform* parent);
};
