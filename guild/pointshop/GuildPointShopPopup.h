#pragma once
// The guild point shop: a full-screen window of the scene "Main" (not a popup
// of the stack) with a banner strip, the player's gold and points, and a grid
// of goods cells whose look follows the server's goods list and the player's
// state of each goods. While open it asks the server for a refresh every 2 s.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "guild/pointshop/PointShopMessages.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"

namespace Guild {

// The goods pictures by the key the server names in szSPRITENAME.
using PointShopSprites = std::map<int, std::string>;
const PointShopSprites& DefaultPointShopSprites();

// A decimal integer, exactly; none for anything else.
std::optional<int> DecimalKey(const std::string& text);
// Whole days from today to a "yyyyMMdd" date (negative once it has passed);
// none when the text is not such a date.
std::optional<int> DaysLeft(const std::string& dateE, std::chrono::sys_days today);
// The fill of a gauge: value over full in floating point, clamped to 0..1; a
// full value of 0 (or less) shows an empty gauge.
float GaugeFill(std::int32_t value, std::int32_t full);
// "h:m:s" of a count of seconds, each a plain decimal without leading zeros.
std::string CountdownText(std::int32_t seconds);
// A text with {0} and {1} filled.
std::string FormatTwo(std::string text, const std::string& a, const std::string& b);
// Every occurrence of from replaced by to.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

class GuildPointShopItem : public ReuseScroller::BaseCell<st00_POINTGOODS_B> {
 public:
  platform::Ref<platform::Image> back;
  std::string applyBack = "pointshop_cell_apply", buyBack = "pointshop_cell_buy";
  platform::Ref<platform::GameObject> goUpper;
  platform::Ref<platform::Text> lbUpper;
  platform::Vector2 buyUpperLabelPosition{4.4f, 119}, applyUpperButtonPosition{6.6f, 119};
  platform::Ref<platform::Text> lbBuyMain, lbApplyMain;
  platform::Ref<platform::RichTextLabel> lbBuyMainSub;
  platform::Ref<platform::GameObject> goLock, goSoldout;
  platform::Ref<platform::RichTextLabel> lbLock, lbSoldout, lbButton, lbGauge, lbApply;
  platform::Ref<platform::Image> gauge;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::GameObject> goApplyApply;
  platform::Ref<platform::GameObject> goExchange, goApply, goBuy;
  platform::Ref<platform::Text> lbExchangeMain;
  platform::Ref<platform::Image> imgExchange, imgApplyMain, imgBuyMain;
  platform::Ref<platform::RichTextLabel> lbExchangePrice, lbApplyPrice;
  PointShopSprites _spriteDictionary = DefaultPointShopSprites();

  st00_POINTGOODS_B _itemInfo;
  std::optional<st00_POINTGOODS_U> _userInfo;  // none until the player's state came
  std::int32_t remainSeconds = -60;
  bool isCounting = false;
  std::string mainSprite;
  double lastRefreshTime = -1;
  float refreshTime = 60;
  // One click lock for every cell.
  static inline bool cooldown = false;

  void UpdateContent(const st00_POINTGOODS_B& item) override;
  void UpdateUserInfo(const st00_POINTGOODS_U& userInfo);
  platform::Routine CountRemain();
  void OnClick();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  void SetUpper(const std::string& text);
  void SetMainImage(platform::Image* image);
};

class GuildPointShopItemController : public ReuseScroller::BaseController<st00_POINTGOODS_B> {};

class PointShopBannerItem : public platform::Behaviour {
 public:
  std::optional<st00_NOTICE_ITEM> _item;
  platform::Ref<platform::RawImage> image;
  platform::Ref<platform::GameObject> loading;
  void Initialize(const st00_NOTICE_ITEM& item);
  // Opens the banner's link: only http and https addresses are opened.
  void OnClick();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildPointShopPopup : public MonoSingleton<GuildPointShopPopup> {
 public:
  float fadeTime = 1;
  platform::Ref<platform::GameObject> inputBlock;
  platform::Ref<platform::RectTransform> contents;
  platform::Template itemTemplate;
  float topPadding = 7, itemHeight = 248, itemSpacing = 6.74f;
  std::optional<R_00_POINT_SHOP> _info;
  std::optional<R_00_POINT_SHOP_USER> _userInfo;
  std::map<std::string, platform::Ref<GuildPointShopItem>> _itemDic;
  platform::Ref<platform::RichTextLabel> goldpointText;
  platform::Ref<platform::ScrollSnap> snap;
  platform::Ref<platform::Transform> bannerItemParent;
  std::vector<platform::Ref<PointShopBannerItem>> _bannerList;
  std::vector<platform::Ref<platform::CanvasGroup>> pageList;
  platform::Ref<platform::Transform> pageParent;
  float coolTime = 2;
  float count = 0;
  platform::Ref<platform::ScrollRect> scrollRect;
  bool isMakeExchange = false;
  bool _isInit = false;
  bool useFadeOut = false;
  bool currentState = false;
  platform::Ref<platform::GameObject> window;  // what the open routine shows and hides

  void Initialize(const R_00_POINT_SHOP& info);
  void BannerInit(const R_00_POINT_SHOP_BANNER& info);
  void InitUserInfo(const R_00_POINT_SHOP_USER& userInfo);
  void SetGoldAndPoint(std::int64_t gold, std::int64_t point);
  void ListClear();
  platform::Routine OpenRoutine(bool open);
  void OnExit();
  void OnWinner();
  void OnHistory();
  void Update() override;
  // The cell of a goods code, or null.
  GuildPointShopItem* Cell(const std::string& code) const;

  // Builds the window, hidden, under parent (a node of the scene "Main").
  static GuildPointShopPopup* Build(platform::Transform* parent);
};

}  // namespace Guild
