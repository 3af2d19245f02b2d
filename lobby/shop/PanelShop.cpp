/*
 * Fills the shop window, its goods cells and the purchase confirmation, and picks the window's
 * template. Opening the window sets gold, tabs and icons; a tab tap requests goods by the button's
 * type, and a goods list arriving as the "RefreshItem" message refills the cells. Cells first show
 * the server's price, which the store's own price text replaces once the billing query returns.
 * The Pirell balance comes from the shared WebShop object: UpdatePirell starts a request and
 * Update reacts to its flags. The Build functions create the nodes and set the pointers and lists
 * the other methods rely on.
 */
#include "lobby/shop/PanelShop.h"

#include <algorithm>

#include "core/NumberUtil.h"
#include "core/RichUtil.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "lobby/MainReq.h"
#include "shell/ui/UiBuild.h"
#include "lobby/shop/ShopUi.h"
#include "lobby/shop/IAPManager.h"
#include "lobby/shop/TavriIAB.h"
#include "lobby/shop/WebShop.h"
#include "platform/engine/Platform.h"
#include "shell/tween/CC.h"

using platform::GameObject;
using platform::Transform;
using ui::At;
using ui::Fill;

namespace {

constexpr int kTabs = 3;
constexpr int kCells = 8;

void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

platform::Vector2 Position(const platform::Text* t) {
  auto* rt = dynamic_cast<platform::RectTransform*>(t->gameObject()->transform());
  return rt ? rt->anchoredPosition() : platform::Vector2{};
}

void SetPosition(platform::Text* t, platform::Vector2 p) {
  if (auto* rt = dynamic_cast<platform::RectTransform*>(t->gameObject()->transform())) rt->SetAnchoredPosition(p);
}

// The first decimal digit of a sprite name, if any.
std::optional<char> PictureKey(const std::string& spriteName) {
  // Only the first digit counts: "gold_3" gives '3', "gold_12" gives '1', and a name without
  // digits gives none.
  for (char c : spriteName)
    if (c >= '0' && c <= '9') return c;
  return std::nullopt;
}

}  // namespace

// ---- a goods cell ----------------------------------------------------------------

void ItemShop::Awake() {
  // The position is read once, so that a label Init has already moved is not taken for the built
  // layout.
  if (l_receiveGold && !layoutKept_) {
    receivePosition_ = Position(l_receiveGold);
    layoutKept_ = true;
  }
}

// An empty spr leaves mainImage and sprItem as they were before the call.
void ItemShop::SetupInfo(const st00_GOODSDATA01& info, const std::string& spr) {
  _info = info;
  Init();
  if (!spr.empty()) {
    if (mainImage) mainImage->sprite = spr;
    sprItem = spr;
  }
}

void ItemShop::Init() {
  // A refill starts from the cell's own layout.
  if (l_receiveGold && layoutKept_) SetPosition(l_receiveGold, receivePosition_);
  // An earlier fill without a bonus may have hidden this label, and the bonus branch below only
  // sets its text.
  if (l_basicGold) l_basicGold->gameObject()->SetActive(true);

  if (l_receiveGold)
    l_receiveGold->text = NumberUtil::ToNumberString(NumberUtil::MakeInt64(_info.nRECVALUE_H, _info.nRECVALUE_L));
  const std::int64_t pay = NumberUtil::MakeInt64(_info.nPAYVALUE_H, _info.nPAYVALUE_L);
  const auto type = static_cast<__PAYTYPE>(_info.nPAYTYPE);
  Show(objPirell, type == __PAYTYPE::PIRELL);
  if (l_pay) {
    // For CREDIT goods this is a first price in dollar format; SetCost replaces it when the
    // store's price text arrives.
    l_pay->text = type == __PAYTYPE::CREDIT ? NumberUtil::ToStringDoller(pay) : NumberUtil::ToNumberString(pay);
    l_pay->color = type == __PAYTYPE::PIRELL ? kPirellColor : platform::Color::white();
  }
  if (_info.nONBONUS == 1) {
    Show(objSale, true);
    if (l_bonusPer) l_bonusPer->text = std::to_string(_info.nBONUSPER) + "%";
    if (l_basicGold)
      l_basicGold->text =
          NumberUtil::ToNumberString(NumberUtil::MakeInt64(_info.nBASICVALUE_H, _info.nBASICVALUE_L));
  } else {
    Show(objSale, false);
    // Without a bonus there is no basic amount to compare with, so the received amount moves to
    // the middle of the two lines.
    if (l_basicGold) {
      l_basicGold->gameObject()->SetActive(false);
      if (l_receiveGold) {
        platform::Vector2 p = Position(l_receiveGold);
        // With the built layout this is (60 + 90) / 2 = 75. If Init did not restore the kept
        // position first, the next such fill would start from 75 and give 82.5, so the label would
        // creep upwards.
        p.y = (p.y + Position(l_basicGold).y) / 2;
        SetPosition(l_receiveGold, p);
      }
    }
  }
}

// Changes the text only and not _info, so the next Init shows the server's price again.
void ItemShop::SetCost(const std::string& cost) {
  if (l_pay) l_pay->text = cost;
}

// Pirell goods open the confirmation, while CREDIT goods go straight to the store with the item
// code as product id. Other pay types do nothing.
void ItemShop::OnClick() {
  const auto type = static_cast<__PAYTYPE>(_info.nPAYTYPE);
  if (type == __PAYTYPE::PIRELL) {
    CheckBuyInfo info;
    // The confirmation gets the texts as the cell shows them, so both windows display the same
    // amounts without formatting them again.
    info.pay = l_pay ? l_pay->text : std::string();
    info.bonus = _info.nONBONUS;
    info.receive = l_receiveGold ? l_receiveGold->text : std::string();
    info.viewItemNumber = viewItemNumber;
    info.itemCode = _info.szITEMCODE;
    // Left unset without a picture, in which case the confirmation keeps the picture it was built
    // with.
    if (!sprItem.empty()) info.sprGoldItem = sprItem;
    info.payType = _info.nPAYTYPE;
    if (PopupManager* popups = PopupManager::Instance()) popups->Open("CheckBuy", platform::Value(info), false);
  } else if (type == __PAYTYPE::CREDIT) {
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyProductID(_info.szITEMCODE);
  }
}

// ---- the window -----------------------------------------------------------------

PanelShop::PanelShop() {
  // Both handlers check the payload's type first and ignore a message that carries anything else.
  RegisterMessage("RefreshItem", [this](const platform::Value& v) {
    if (v.is<R_00_REF_GOODSLIST01>()) RefreshItem(v.as<R_00_REF_GOODSLIST01>());
  });
  RegisterMessage("UpdateGold", [this](const platform::Value& v) {
    // The amount is accepted as a 64-bit or a plain int value, since the type test does not
    // convert between them.
    if (v.is<std::int64_t>()) UpdateGold(v.as<std::int64_t>());
    else if (v.is<int>()) UpdateGold(v.as<int>());
  });
}

void PanelShop::Initialize(R_00_SHOW_SHOP02 info) {
  _info = std::move(info);
  const std::string gold = NumberUtil::ToNumberString(NumberUtil::MakeInt64(_info.nGAMEMONEY_H, _info.nGAMEMONEY_L));
  if (l_mygold) l_mygold->text = gold;
  if (l_mygold2) l_mygold2->text = gold;
  // Must come before UpdatePirell, which may put the balance in at once.
  if (l_Pirell) l_Pirell->text = "loading...";
  UpdatePirell();
  TabButtonSet(_info.lSHOPBTNS);
  SetIcon(_info.lSHOPBTNS);
  SetPirell(_info.lSHOPBTNS);
}

// Waits until both flags are set, then clears them so that one finished request leads to one
// UpdatePirell. Left set, they would call it every frame and use up its three attempts within
// three frames while no balance is there.
void PanelShop::Update() {
  WebShop* shop = WebShop::g_Instance.get();
  if (!shop || !shop->platinumStart || !shop->platinumEnd) return;
  shop->platinumStart = false;
  shop->platinumEnd = false;
  UpdatePirell();
}

// Shows the balance if the web shop has it, otherwise asks for it. Calls one to three without a
// balance show "loading..." and send a request; from the fourth on the label reads "error" and
// nothing is sent. A balance that arrives later sets the count back to 0.
void PanelShop::UpdatePirell() {
  WebShop* shop = WebShop::g_Instance.get();
  if (shop && shop->getPlatinumOK == 1) {
    nGetPlatinumCnt = 0;
    m_Pirell = shop->Platinum;
    if (l_Pirell) l_Pirell->text = std::to_string(m_Pirell);
    return;
  }
  // Counted even when there is no web shop object, so the label still ends at "error" instead of
  // loading for ever.
  ++nGetPlatinumCnt;
  if (nGetPlatinumCnt <= 3) {
    if (l_Pirell) l_Pirell->text = "loading...";
    if (shop) shop->Get_Platinum();
  } else if (l_Pirell) {
    l_Pirell->text = "error";
  }
}

// The button list has no influence: the gold area is always the one shown. The balance label stays
// visible, because Build puts it under a node of its own and not under objPirell.
void PanelShop::SetPirell(const std::vector<st00_BUTTON>&) {
  Show(objGold, true);
  Show(objPirell, false);
}

void PanelShop::TabButtonSet(const std::vector<st00_BUTTON>& list) {
  // Each list is checked for its own length, and the caption is written only for a tab that is
  // shown and has a button.
  auto showTab = [&](int i, bool on) {
    if (i < static_cast<int>(tabArr.size()) && tabArr[i]) tabArr[i]->gameObject()->SetActive(on);
    if (on && i < static_cast<int>(tabTmpArr.size()) && tabTmpArr[i] && i < static_cast<int>(list.size()))
      tabTmpArr[i]->text = RichUtil::ConvertBBCodeToHTML(list[i].szTEXT);
  };
  const int n = static_cast<int>(list.size());
  // One button on a mobile platform leaves nothing to choose between, so the whole tab row is
  // hidden. Elsewhere a single button still shows the first tab.
  if ((cGlobalInfos::IsPlatformMobile() && n <= 1) || n == 0) {
    for (int i = 0; i < kTabs; ++i) showTab(i, false);
    return;
  }
  showTab(0, true);
  // A tab that cannot be tapped marks the selected one, as in OnTab; the window starts on the
  // first.
  if (!tabArr.empty() && tabArr[0]) tabArr[0]->SetInteractable(false);
  showTab(1, n == 2 || n == 3);
  showTab(2, n == 3);
}

// Picks each tab's icon by the button's type: 1 is in-app and depends on the player, 2 is gold, 3
// is Pirell. Another type keeps the icon the tab already has.
void PanelShop::SetIcon(const std::vector<st00_BUTTON>& list) {
  auto sprite = [&](ShopIconType t) {
    const auto i = static_cast<std::size_t>(t);
    // The enum value is the index into tabSpriteArr; an entry that is not there gives an empty
    // sprite name.
    return i < tabSpriteArr.size() ? tabSpriteArr[i] : std::string();
  };
  for (std::size_t i = 0; i < list.size() && i < tabIconArr.size(); ++i) {
    if (!tabIconArr[i]) continue;
    switch (list[i].nTYPE) {
      case 1: {
        const auto player = platform::PlatformState::platform();
        tabIconArr[i]->sprite = player == platform::RuntimePlatform::Android     ? sprite(ShopIconType::Inapp_Android)
                                : player == platform::RuntimePlatform::IPhonePlayer ? sprite(ShopIconType::Inapp_IOS)
                                                                                    : sprite(ShopIconType::Inapp_Normal);
        break;
      }
      case 2: tabIconArr[i]->sprite = sprite(ShopIconType::Gold); break;
      case 3: tabIconArr[i]->sprite = sprite(ShopIconType::Pirell); break;
      default: break;
    }
  }
}

void PanelShop::OnTab(int idx) {
  for (int i = 0; i < static_cast<int>(tabArr.size()); ++i)
    if (tabArr[i]) tabArr[i]->SetInteractable(i != idx);
  // The number of tabs is fixed when the window is built, while the server's button list may be
  // shorter.
  if (idx < 0 || idx >= static_cast<int>(_info.lSHOPBTNS.size())) return;
  // The request carries the button's type, not the tab's index: with buttons of types 1 and 3, tab
  // 1 asks for type 3.
  MainReq::ShopInfo(_info.lSHOPBTNS[idx].nTYPE);
}

std::optional<std::pair<std::string, std::string>> PanelShop::GetShopSpriteItem(char key) const {
  for (const ShopSpriteItem& item : sprShopItemList)
    if (item.key == key) return std::make_pair(item.defaultSprite, item.overSprite);
  return std::nullopt;
}

// Takes the list by value because it reverses it. Fills the cells in order, hides the ones left
// over, and then starts the store queries that suit the goods.
void PanelShop::RefreshItem(R_00_REF_GOODSLIST01 rec) {
  // The last goods the server sent gets the first cell.
  std::reverse(rec.lGOODSLIST.begin(), rec.lGOODSLIST.end());
  _listInfo = rec;
  currentGoodType = rec.nGOODSTYPE;

  bool anyPirell = false;
  std::size_t filled = 0;
  for (const st00_GOODSDATA01& goods : rec.lGOODSLIST) {
    // Tested before the cell limit, so a Pirell price among goods without a cell still counts for
    // the store initialisation below.
    if (goods.nPAYTYPE == static_cast<std::int32_t>(__PAYTYPE::PIRELL)) anyPirell = true;
    if (filled >= itemList.size()) continue;  // more goods than cells: the cells there are
    ItemShop* cell = itemList[filled++].get();
    if (!cell) continue;
    std::string picture;
    const std::optional<char> key = PictureKey(goods.szSPRITENAME);
    // A digit without an entry in sprShopItemList gives an empty picture name, and SetupInfo then
    // keeps the cell's picture.
    if (key)
      if (auto pair = GetShopSpriteItem(*key)) picture = pair->first;
    cell->viewItemNumber = key ? std::string(1, *key) : std::string();
    cell->gameObject()->SetActive(true);
    cell->SetupInfo(goods, picture);
  }
  for (std::size_t i = filled; i < itemList.size(); ++i)
    if (ItemShop* cell = itemList[i].get()) cell->gameObject()->SetActive(false);

  // Type 1 is the in-app tab, the one whose prices the store supplies; the routine works on its
  // own copy of the list.
  if (currentGoodType == 1) StartCoroutine(CheckRoutine(rec));

  std::vector<std::string> codes;
  codes.reserve(64);
  for (const st00_GOODSDATA01& goods : rec.lGOODSLIST) codes.push_back(goods.szITEMCODE);
  // Item codes double as store product ids, so the store is initialised only for a list without
  // Pirell-paid goods.
  if (!anyPirell)
    if (IAPManager* iap = IAPManager::Instance()) iap->InitializePurchasing(codes);
}

// Asks billing for the product details and writes the store's price texts into the cells. The list
// is taken by value because the routine goes on after its caller has returned.
platform::Routine PanelShop::CheckRoutine(R_00_REF_GOODSLIST01 rec) {
  std::vector<TavriIAB::ProductDetail> details;
  std::vector<std::string> codes;
  for (const st00_GOODSDATA01& goods : rec.lGOODSLIST) codes.push_back(goods.szITEMCODE);
  // details lives in the routine's own frame, so the pointer stays valid during the wait.
  co_await TavriIAB::InitAndCheckUncompletedItem(std::move(codes), &details, nullptr, nullptr);
  for (const TavriIAB::ProductDetail& detail : details) {
    for (const auto& ref : itemList) {
      ItemShop* cell = ref.get();
      // Compared with the code the cell holds now, not by position: another list may have filled
      // the cells during the wait, and a price whose goods are gone is then dropped.
      if (cell && cell->ItemCode() == detail.productId) {
        cell->SetCost(detail.price);
        break;
      }
    }
  }
}

void PanelShop::UpdateGold(std::int64_t gold) {
  for (platform::Text* label : {l_mygold, l_mygold2})
    if (label) CC::NumberTween(label, gold, TimeContainer(0.4f));
  // A gold change also renews the balance label, or counts as one more attempt while no balance is
  // there.
  UpdatePirell();
}

// The billing plug-in's pending-purchase check it would make is never run.
void PanelShop::EndPurchase(int s) {
  // Zero leaves the confirmation open; any other value closes it.
  if (s == 0) return;
  if (PopupManager* popups = PopupManager::Instance()) popups->Close("CheckBuy");
}

// ---- the confirmation -------------------------------------------------------------

void PanelCheckBuy::Initialize(CheckBuyInfo info) {
  // The fields are read from _info from here on, since info has been moved from.
  _info = std::move(info);
  if (_info.sprGoldItem && mainImage) mainImage->sprite = *_info.sprGoldItem;
  if (l_Receive) l_Receive->text = _info.receive;
  if (l_Pay) l_Pay->text = _info.pay;
  TypeSet(_info.payType);
}

// Applies the same mark and colour rule as the goods cell, so the price looks alike in both
// places.
void PanelCheckBuy::TypeSet(int type) {
  const bool pirell = type == static_cast<int>(__PAYTYPE::PIRELL);
  Show(objPirell, pirell);
  if (l_Pay) l_Pay->color = pirell ? kPirellColor : platform::Color::white();
}

void PanelCheckBuy::OnClick() {
  const auto type = static_cast<__PAYTYPE>(_info.payType);
  if (type == __PAYTYPE::PIRELL) {
    // Asks for the Pirell goods list again; it buys nothing.
    MainReq::ShopInfo(3);
  } else if (type == __PAYTYPE::CREDIT) {
    // The callback captures nothing and looks up the popup manager when it runs, so it does not
    // depend on this panel, which it closes itself. The money is requested again afterwards, and
    // for "SaveGold" too if that window is open.
    StartCoroutine(TavriIAB::BuyItem(_info.itemCode, [] {
      PopupManager* popups = PopupManager::Instance();
      if (!popups) return;
      popups->Close();
      popups->Close("CheckBuy");
      MainReq::RefreshMoney(ERefreshType::NONE);
      if (popups->IsOpen("SaveGold")) MainReq::SaveMoney();
    }, nullptr));
  }
}

// ---- the platform template ----------------------------------------------------------

void ShopSelector::OnEnable() {
  if (made_) return;
  // Set before the template is checked, so enabling the object again neither makes a second copy
  // nor retries a missing template.
  made_ = true;
  const bool iphone = platform::PlatformState::platform() == platform::RuntimePlatform::IPhonePlayer;
  const platform::Template& chosen = iphone ? IOSShop : AndroidShop;
  if (!chosen) return;
  // The copy becomes a sibling of the selector, under the same parent.
  GameObject* copy = platform::Instantiate(chosen, gameObject()->transform()->parent());
  copy->SetName("P_Shop");
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetLocalPosition({0, 30, 0});
}

// ---- layouts -------------------------------------------------------------------------

namespace {

using shopui::Tap;

GameObject* BuildCell(GameObject* parent, int index) {
  // Four cells to a row, with integer division giving the row: index 5 is column 1, row 1, so x =
  // -450 + 300 = -150 and y = 60 - 250 = -190.
  const float x = -450.0f + 300.0f * static_cast<float>(index % 4);
  const float y = 60.0f - 250.0f * static_cast<float>(index / 4);
  GameObject* node = ui::Node("ItemShop" + std::to_string(index), parent, At(0.5f, 0.5f, x, y, 280, 230));
  platform::Image* back = node->AddComponent<platform::Image>();
  back->sprite = "shop_cell";
  auto* cell = node->AddComponent<ItemShop>();
  auto* button = node->AddComponent<platform::Button>();
  button->targetGraphic = back;
  // The raw pointer is enough because button and cell sit on the same node.
  button->onClick.Add([cell] { cell->OnClick(); });
  cell->mainImage = ui::ImageNode("Picture", node, At(0.5f, 0.5f, 0, 30, 150, 110), "shop_gold_1");
  cell->objSale = ui::ImageNode("Sale", node, At(0, 1, 40, -30, 70, 50), "shop_sale")->gameObject();
  // A child of the sale badge, so hiding objSale hides the percentage with it.
  cell->l_bonusPer = ui::TextNode("BonusPer", cell->objSale, Fill(), 20);
  cell->l_basicGold = ui::TextNode("BasicGold", node, At(0.5f, 0, 0, 90, 250, 28), 20);
  cell->l_receiveGold = ui::TextNode("ReceiveGold", node, At(0.5f, 0, 0, 60, 250, 32), 26);
  GameObject* price = ui::Node("Price", node, At(0.5f, 0, 0, 22, 250, 34));
  cell->l_pay = ui::TextNode("Pay", price, Fill(), 24);
  cell->objPirell = ui::ImageNode("PirellMark", price, At(0, 0.5f, 20, 0, 28, 28), "i_pirell")->gameObject();
  return node;
}

}  // namespace

// Creates the window's nodes and hands their pointers to the panel. The order in which tabs,
// icons, captions and cells are appended matters, since the other methods address them by index.
GameObject* PanelShop::Build(Transform* parent) {
  GameObject* root = shopui::PopupRoot("Shop", parent, {1240, 700}, "popup_shop_back");
  auto* panel = root->AddComponent<PanelShop>();

  panel->objGold = ui::Node("Gold", root, At(0, 1, 200, -50, 360, 60));
  ui::ImageNode("Icon", panel->objGold, At(0, 0.5f, 30, 0, 48, 48), "i_gold");
  panel->l_mygold = ui::TextNode("MyGold", panel->objGold, At(0.5f, 0.5f, 30, 0, 290, 50), 26);
  panel->l_mygold2 = ui::TextNode("MyGold2", root, At(1, 0, -220, 40, 360, 40), 22);
  // Lies exactly over the gold area; SetPirell shows one and hides the other.
  panel->objPirell = ui::Node("PirellArea", root, At(0, 1, 200, -50, 360, 60));
  GameObject* balance = ui::Node("Pirell", root, At(0, 1, 580, -50, 300, 60));
  ui::ImageNode("Icon", balance, At(0, 0.5f, 30, 0, 48, 48), "i_pirell");
  panel->l_Pirell = ui::TextNode("Balance", balance, At(0.5f, 0.5f, 30, 0, 230, 50), 26, kPirellColor);
  Tap("Cash", root, At(1, 1, -220, -50, 140, 60), "btn_cash", [panel] { panel->OnCash(); });
  Tap("Close", root, At(1, 1, -50, -50, 70, 70), "btn_close", [panel] { panel->PopupClose(); });

  for (int i = 0; i < kTabs; ++i) {
    platform::Button* tab =
        Tap("Tab" + std::to_string(i), root, At(0, 1, 150.0f + 260.0f * i, -130, 250, 70), "btn_shop_tab",
            [panel, i] { panel->OnTab(i); });
    panel->tabArr.push_back(tab);
    panel->tabIconArr.push_back(ui::ImageNode("Icon", tab->gameObject(), At(0, 0.5f, 35, 0, 50, 50), "i_shop_gold"));
    panel->tabTmpArr.push_back(ui::TextNode("Caption", tab->gameObject(), At(0.5f, 0.5f, 25, 0, 180, 50), 22,
                                                 platform::Color::white(), platform::TextAnchor::MiddleCenter, true));
  }
  // Must keep the order of ShopIconType, whose values index this list.
  panel->tabSpriteArr = {"i_shop_gold", "i_shop_pirell", "i_shop_inapp", "i_shop_inapp_android", "i_shop_inapp_ios"};
  // Digits 1 to 8 have pictures: '3' gives "shop_gold_3" and "shop_gold_3_over". For 0 and 9
  // GetShopSpriteItem finds nothing.
  for (char k = '1'; k <= '8'; ++k)
    panel->sprShopItemList.push_back({k, std::string("shop_gold_") + k, std::string("shop_gold_") + k + "_over"});

  GameObject* cells = ui::Node("Cells", root, At(0.5f, 0.5f, 0, -60, 1200, 520));
  for (int i = 0; i < kCells; ++i) panel->itemList.emplace_back(BuildCell(cells, i)->GetComponent<ItemShop>());
  return root;
}

GameObject* PanelCheckBuy::Build(Transform* parent) {
  GameObject* root = shopui::PopupRoot("CheckBuy", parent, {620, 420}, "popup_back");
  auto* panel = root->AddComponent<PanelCheckBuy>();
  // Stays as the picture when the tapped cell had none to pass on.
  panel->mainImage = ui::ImageNode("Picture", root, At(0.5f, 0.5f, 0, 70, 180, 130), "shop_gold_1");
  panel->l_Receive = ui::TextNode("Receive", root, At(0.5f, 0.5f, 0, -20, 500, 40), 28);
  GameObject* price = ui::Node("Price", root, At(0.5f, 0.5f, 0, -70, 500, 40));
  panel->l_Pay = ui::TextNode("Pay", price, Fill(), 26);
  panel->objPirell = ui::ImageNode("PirellMark", price, At(0, 0.5f, 120, 0, 32, 32), "i_pirell")->gameObject();
  Tap("OK", root, At(0.5f, 0, -120, 60, 200, 64), "btn_ok", [panel] { panel->OnClick(); });
  Tap("Cancel", root, At(0.5f, 0, 120, 60, 200, 64), "btn_cancel", [panel] { panel->PopupClose(); });
  return root;
}
