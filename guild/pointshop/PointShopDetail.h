#pragma once
// A goods in detail with its buy or apply button, and the small popup that
// confirms a product bought at once. One request (454) serves buying and
// applying; its result plays a success sequence here or shows a ticker line.

#include <optional>
#include <string>

#include "guild/pointshop/GuildPointShopPopup.h"
#include "guild/pointshop/PointShopMessages.h"
#include "platform/media/Skeleton.h"
#include "shell/popup/PopupManager.h"

namespace Guild {

class GuildPointShopDetailPopup : public Popup<R_00_POINT_SHOP_DETAIL> {
 public:
  platform::Ref<platform::Image> itemImage;
  platform::Ref<platform::Text> itemTitle;
  platform::Ref<platform::RichTextLabel> itemContents1, itemContents2;
  platform::Ref<platform::GameObject> goApply;
  platform::Ref<platform::RichTextLabel> mainTopLabel, mainBottomStringLabel, mainBottomGaugeLabel;
  platform::Ref<platform::GameObject> mainBottomGauge;
  platform::Ref<platform::Image> mainBottomGaugeImage;
  platform::Ref<platform::Button> okButton, btApplyButton;
  platform::Ref<platform::RichTextLabel> okPointLabel, okPointLabel2;
  PointShopSprites _mainImageSprite = DefaultPointShopSprites();
  platform::Ref<platform::Image> back, purchaseBack, titleBack;
  std::string buyBack = "pointshop_detail_buy", applyBack = "pointshop_detail_apply";
  std::string purchaseBuyBack = "pointshop_purchase_buy", purchaseApplyBack = "pointshop_purchase_apply";
  std::string titleBuyBack = "pointshop_title_buy", titleApplyBack = "pointshop_title_apply";
  platform::Ref<platform::Transform> goldPosition;
  platform::Ref<platform::GameObject> inputLock;
  platform::Ref<platform::GameObject> buyButton, applyButton, buyClose, applyClose;
  platform::Ref<platform::SkeletonGraphic> successAnimation;
  platform::Ref<platform::Text> successText;

  std::optional<R_00_POINT_SHOP_DETAIL> _info;
  st00_POINTGOODS_B _itemInfo;
  // The player's state from the shop's cell; none when the goods has no cell.
  std::optional<st00_POINTGOODS_U> _userInfo;
  float startTime = 1, endTime = 1, finalTime = 0.5f;
  float labelWidth = 360;  // the buttons' label width; a server text shows at twice it

  GuildPointShopDetailPopup();
  void Initialize(R_00_POINT_SHOP_DETAIL info) override;
  void OnOK();
  void OnApply();
  void Success(const R_00_POINT_SHOP_RESULT& result);
  void ApplySuccesTest();
  static platform::GameObject* Build(platform::Transform* parent);
};

class PointShopSuccessPopup : public Popup<R_00_POINT_SHOP_RESULT> {
 public:
  platform::Ref<platform::Text> contents, title;
  std::optional<R_00_POINT_SHOP_RESULT> _info;
  void Initialize(R_00_POINT_SHOP_RESULT info) override;
  void OnClick();
  static platform::GameObject* Build(platform::Transform* parent);
};

}  // namespace Guild
