#pragma once
// The shop window "Shop": the player's gold, the Pirell balance polled from
// the web shop, up to three tabs from the server's buttons, and one cell per
// goods of the selected tab. Store-paid goods (CREDIT) start the store
// purchase at a tap; Pirell-paid goods (PIRELL) ask in "CheckBuy" first.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/ShopMessages.h"

enum class ShopIconType : int { Gold = 0, Pirell = 1, Inapp_Normal = 2, Inapp_Android = 3, Inapp_IOS = 4 };

// The Pirell price colour (161, 238, 121).
inline const platform::Color kPirellColor{161 / 255.0f, 238 / 255.0f, 121 / 255.0f, 1};

struct ShopSpriteItem {
  char key = '0';
  std::string defaultSprite;
  std::string overSprite;
};

struct CheckBuyInfo {
  std::string pay;
  std::int32_t bonus = 0;
  std::string receive;
  std::string itemCode;
  std::string viewItemNumber;
  std::optional<std::string> sprGoldItem;
  std::int32_t payType = 0;
};

class ItemShop : public platform::Behaviour {
 public:
  platform::GameObject* objSale = nullptr;
  platform::Image* mainImage = nullptr;
  platform::Text* l_bonusPer = nullptr;
  platform::Text* l_pay = nullptr;
  platform::Text* l_basicGold = nullptr;  // optional
  platform::Text* l_receiveGold = nullptr;
  platform::GameObject* objPirell = nullptr;
  std::string sprItem;
  st00_GOODSDATA01 _info;
  // The picture digit of the goods.
  std::string viewItemNumber;

  const std::string& ItemCode() const { return _info.szITEMCODE; }
  void Awake() override;
  void SetupInfo(const st00_GOODSDATA01& info, const std::string& spr);
  void Init();
  void SetCost(const std::string& cost);
  void OnClick();

 private:
  // The layout the cell was built with, restored at every fill.
  platform::Vector2 receivePosition_;
  bool layoutKept_ = false;
};

class PanelShop : public Popup<R_00_SHOW_SHOP02> {
 public:
  std::vector<platform::Ref<ItemShop>> itemList;
  R_00_SHOW_SHOP02 _info;
  platform::Text* l_mygold = nullptr;
  platform::Text* l_mygold2 = nullptr;
  platform::Text* l_Pirell = nullptr;
  std::int64_t m_Pirell = 0;
  platform::GameObject* objGold = nullptr;
  platform::GameObject* objPirell = nullptr;
  std::vector<platform::Button*> tabArr;
  std::vector<platform::Text*> tabTmpArr;
  std::vector<platform::Image*> tabIconArr;
  std::vector<std::string> tabSpriteArr;
  std::vector<ShopSpriteItem> sprShopItemList;
  std::int32_t currentGoodType = 0;
  R_00_REF_GOODSLIST01 _listInfo;
  int nGetPlatinumCnt = 0;

  PanelShop();
  void Initialize(R_00_SHOW_SHOP02 info) override;
  void Update() override;
  void RefreshItem(R_00_REF_GOODSLIST01 rec);
  void UpdateGold(std::int64_t gold);
  void OnTab(int idx);
  void OnCash() {}
  void UpdatePirell();
  void SetPirell(const std::vector<st00_BUTTON>& list);
  void TabButtonSet(const std::vector<st00_BUTTON>& list);
  void SetIcon(const std::vector<st00_BUTTON>& list);
  std::optional<std::pair<std::string, std::string>> GetShopSpriteItem(char key) const;
  platform::Routine CheckRoutine(R_00_REF_GOODSLIST01 rec);
  void EndPurchase(int s);

  static platform::GameObject* Build(platform::Transform* parent);
};

class PanelCheckBuy : public Popup<CheckBuyInfo> {
 public:
  platform::Image* mainImage = nullptr;
  platform::Text* l_Receive = nullptr;
  platform::Text* l_Pay = nullptr;
  platform::GameObject* objPirell = nullptr;
  CheckBuyInfo _info;

  void Initialize(CheckBuyInfo info) override;
  void TypeSet(int type);
  void OnClick();

  static platform::GameObject* Build(platform::Transform* parent);
};

// Chooses the shop window's template by player: IOSShop on the iPhone player,
// AndroidShop on every other.
class ShopSelector : public platform::Behaviour {
 public:
  platform::Template IOSShop;
  platform::Template AndroidShop;
  void OnEnable() override;

 private:
  bool made_ = false;
};
