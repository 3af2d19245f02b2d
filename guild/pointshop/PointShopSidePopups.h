#pragma once
// The four popups around the point shop: the gold exchange (the client
// computes the selection, the server makes the exchange), the phone number the
// server asks for, the player's application history and the prize winners.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "guild/pointshop/PointShopMessages.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"

namespace Guild {

// The exchange selection, in 64 bits: the client adds entries' points and
// gold; a selection beyond the points held becomes the holdings rounded down
// to whole multiples of entry 0's points, at entry 0's rate.
struct ExchangeSelection {
  std::int64_t pointForGold = 0;  // gold per point, from entry 0
  std::int64_t currentAddGold = 0;
  std::int64_t currentMinusPoint = 0;

  void Reset(const std::vector<st00_POINTEXCHANGE>& table);
  // False (and nothing changes) for an index outside the table.
  bool Add(const std::vector<st00_POINTEXCHANGE>& table, std::int64_t pointsHeld, int idx);
};

class GuildPointShopExchangePopup : public Popup<R_00_POINT_SHOP_EXCHANGE> {
 public:
  std::vector<platform::Ref<platform::Text>> label;  // one per entry button
  platform::Ref<platform::Text> havePoint, usePoint, buyGold, afterGold;
  platform::Ref<platform::Button> onOkButton;
  std::optional<R_00_POINT_SHOP_EXCHANGE> _info;
  ExchangeSelection selection;
  std::int64_t pointForGold = -1;

  GuildPointShopExchangePopup();
  void Initialize(R_00_POINT_SHOP_EXCHANGE info) override;
  void UpdateInfo(const R_00_POINT_SHOP_EXCHANGE& info);
  void UpdateLabel();
  void OnClick(int idx);
  void Refresh();
  void OnOK();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  void SetUp(const R_00_POINT_SHOP_EXCHANGE& info);
  std::int64_t Held() const { return _info ? _info->stHAVEPOINT.ToInt64() : 0; }
};

// A typed phone number: OK when, without dashes, it has min to max characters
// and starts with "0"; shown as groups split after the fourth and ninth.
struct PhoneNumber {
  static std::string WithoutDashes(const std::string& input);
  static bool IsValid(const std::string& input, int min, int max);
  static std::string View(const std::string& input);
};

class GuildPointShopPhonePopup : public Popup<R_00_PHONE_NUMBER_POPUP> {
 public:
  // Button type to option toggle, in the window's order.
  std::vector<std::pair<std::int32_t, platform::Ref<platform::Toggle>>> m_toggles;
  platform::Ref<platform::Text> guide;
  platform::Ref<platform::InputField> phoneField;
  platform::Ref<platform::Text> phoneView;
  platform::Ref<platform::Button> onOk;
  int min = 10, max = 13;

  GuildPointShopPhonePopup();
  void Initialize(R_00_PHONE_NUMBER_POPUP info) override;
  void Result(const R_00_PHONE_RESULT& info);
  void OnChanged(const std::string& input);
  void OnSelect(const std::string& input);
  void ButtonCheck(const std::string& input);
  void ChangeView(const std::string& input);
  void OnOk();
  // The chosen button type: the first toggle that is on, else 0.
  std::int32_t ChosenType() const;
  static platform::GameObject* Build(platform::Transform* parent);
};

// "dd/MM/yyyy" of a "yyyyMMdd" text; the text as it is when shorter than 8.
std::string ListDate(const std::string& yyyymmdd);

class GuildPointShopHistoryItem : public ReuseScroller::BaseCell<st00_APPLOG> {
 public:
  platform::Ref<platform::Text> date, time, productName, state;
  void UpdateContent(const st00_APPLOG& item) override;
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildPointShopWinnerItem : public ReuseScroller::BaseCell<st00_APPWINNER> {
 public:
  platform::Ref<platform::Image> pic;     // the default avatar
  platform::Ref<platform::RawImage> photo;  // the winner's own picture, once loaded
  platform::Ref<platform::Text> nick, reward, date;
  void UpdateContent(const st00_APPWINNER& item) override;
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  std::string shown_;  // the nick on show, so a late picture does not land on a reused row
};

class GuildPointShopHistoryController : public ReuseScroller::BaseController<st00_APPLOG> {
 public:
  void Test() { SetCellData({st00_APPLOG{}, st00_APPLOG{}}); }
};
class GuildPointShopWinnerController : public ReuseScroller::BaseController<st00_APPWINNER> {
 public:
  void Test() { SetCellData({st00_APPWINNER{}, st00_APPWINNER{}}); }
};

class GuildPointShopHistoryPopup : public Popup<R_00_POINT_SHOP_APPLOG> {
 public:
  int minimunCount = 7;
  platform::Ref<platform::GameObject> noList;
  platform::Ref<GuildPointShopHistoryController> controller;
  void Initialize(R_00_POINT_SHOP_APPLOG info) override;
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildWinnerPopup : public Popup<R_00_APPWINNER> {
 public:
  int minimunCount = 7;
  platform::Ref<platform::GameObject> noList;
  platform::Ref<GuildPointShopWinnerController> controller;
  void Initialize(R_00_APPWINNER info) override;
  static platform::GameObject* Build(platform::Transform* parent);
};

}  // namespace Guild
