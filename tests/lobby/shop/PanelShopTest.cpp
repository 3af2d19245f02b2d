// The shop window as the server opens it: tabs from its buttons, the goods
// list in reverse into the cells by pay type, the store and Pirell taps, and
// the balance polling.

#include <gtest/gtest.h>

#include "lobby/shop/PanelShop.h"
#include "tests/lobby/shop/ShopFixture.h"

namespace {

using maintest::ReadRequest;

// Builds one shop button. nTYPE is the goods type the tab asks for, which need not match its place
// in the row.
st00_BUTTON Tab(int type, const std::string& text) {
  st00_BUTTON b;
  b.nSTATE = 1;
  b.nTYPE = type;
  b.szTEXT = text;
  return b;
}

// Builds one goods record, with pay and receive split into hundred millions and the rest. The
// basic amount is worked back from the bonus: 100000 with 20 percent gives 100000 * 100 / 120 =
// 83333, rounded down. It fills the low part only, so receive has to stay small.
st00_GOODSDATA01 Goods(const std::string& code, int payType, std::int64_t pay, std::int64_t receive, int bonus = 0,
                       const std::string& sprite = "gold_2") {
  st00_GOODSDATA01 g;
  g.szITEMCODE = code;
  g.szSPRITENAME = sprite;
  g.nPAYTYPE = payType;
  g.nPAYVALUE_H = static_cast<std::int32_t>(pay / 100000000);
  g.nPAYVALUE_L = static_cast<std::int32_t>(pay % 100000000);
  g.nRECVALUE_H = static_cast<std::int32_t>(receive / 100000000);
  g.nRECVALUE_L = static_cast<std::int32_t>(receive % 100000000);
  g.nONBONUS = bonus > 0 ? 1 : 0;
  g.nBONUSPER = bonus;
  g.nBASICVALUE_L = static_cast<std::int32_t>(receive * 100 / (100 + bonus));
  return g;
}

class PanelShopTest : public shoptest::ShopSceneTest {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
    LogInToMain();
  }
  // Opens the shop through the server's message and returns the window, or null if none is found.
  // With frames at 0 the caller sees the window before any frame has run, as the balance test
  // needs.
  PanelShop* OpenShop(std::vector<st00_BUTTON> buttons, std::int64_t gold = 1234567, int frames = 20) {
    R_00_SHOW_SHOP02 show;
    show.nGAMEMONEY_H = static_cast<std::int32_t>(gold / 100000000);
    show.nGAMEMONEY_L = static_cast<std::int32_t>(gold % 100000000);
    show.lSHOPBTNS = std::move(buttons);
    Push(show);
    Frames(frames);
    return Find<PanelShop>();
  }
  // Pushes a goods list for one type. No frames follow, so tests read the cells straight after the
  // push.
  void List(int type, std::vector<st00_GOODSDATA01> goods) {
    R_00_REF_GOODSLIST01 rec;
    rec.nGOODSTYPE = type;
    rec.lGOODSLIST = std::move(goods);
    Push(rec);
  }
  static std::vector<bool> TabsShown(PanelShop* shop) {
    std::vector<bool> out;
    for (auto* t : shop->tabArr) out.push_back(t->gameObject()->activeSelf());
    return out;
  }
};

// A single button shows its tab on Linux but not on Android. Two or three show as many tabs, four
// fall back to the first tab alone, and none shows nothing.
TEST_F(PanelShopTest, TabsFollowTheServerButtonsAndThePlayer) {
  struct Case {
    platform::RuntimePlatform player;
    int buttons;
    std::vector<bool> shown;
  } cases[] = {
      {platform::RuntimePlatform::Android, 1, {false, false, false}},
      {platform::RuntimePlatform::LinuxPlayer, 1, {true, false, false}},
      {platform::RuntimePlatform::Android, 2, {true, true, false}},
      {platform::RuntimePlatform::Android, 3, {true, true, true}},
      {platform::RuntimePlatform::Android, 4, {true, false, false}},
      {platform::RuntimePlatform::LinuxPlayer, 0, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.buttons) + " buttons");
    // The player is set before the window opens, because the tabs are laid out from it on opening.
    platform::PlatformState::SetPlatform(c.player);
    std::vector<st00_BUTTON> buttons;
    // Types run 1, 2, 3 and start again, so the fourth button has type 1 once more. The colour
    // codes around the name test the conversion below.
    for (int i = 0; i < c.buttons; ++i) buttons.push_back(Tab(1 + i % 3, "[ff0000]Tab" + std::to_string(i) + "[-]"));
    PanelShop* shop = OpenShop(buttons);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TabsShown(shop), c.shown);
    // The first tab's state and text only mean something when it is on show.
    if (c.shown[0]) {
      EXPECT_FALSE(shop->tabArr[0]->interactable()) << "the first tab is selected";
      EXPECT_NE(shop->tabTmpArr[0]->text.find("Tab0"), std::string::npos);
      EXPECT_EQ(shop->tabTmpArr[0]->text.find("[ff0000]"), std::string::npos) << "colour codes become tags";
    }
    PopupManager::Instance()->AllClose();
    Frames(30);
  }
}

TEST_F(PanelShopTest, OpeningShowsTheGoldAndTheTabIconsAndATabAsksForItsGoods) {
  PanelShop* shop = OpenShop({Tab(1, "Store"), Tab(2, "Gold"), Tab(3, "Pirell")});
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->l_mygold->text, "1,234,567");
  EXPECT_EQ(shop->l_mygold2->text, "1,234,567");
  EXPECT_EQ(shop->tabIconArr[0]->sprite, "i_shop_inapp_android");
  EXPECT_EQ(shop->tabIconArr[1]->sprite, "i_shop_gold");
  EXPECT_EQ(shop->tabIconArr[2]->sprite, "i_shop_pirell");
  EXPECT_TRUE(shop->objGold->activeSelf());
  EXPECT_FALSE(shop->objPirell->activeSelf());

  // The argument is the tab's place, counted from 0. The request carries the type of its button,
  // which is 3 here.
  shop->OnTab(2);
  EXPECT_TRUE(shop->tabArr[0]->interactable());
  EXPECT_FALSE(shop->tabArr[2]->interactable());
  auto request = ReadRequest<S_00_REQ_GOODSLIST01>(WaitSent(94));
  EXPECT_EQ(request.nGOODSTYPE, 3);

  shop->UpdateGold(2000000);
  // The new gold is read after 40 frames and not right after the call.
  Frames(40);
  EXPECT_EQ(shop->l_mygold->text, "2,000,000");
}

TEST_F(PanelShopTest, GoodsFillTheCellsInReverseByPayTypeAndCellsComeBack) {
  PanelShop* shop = OpenShop({Tab(1, "Store")});
  // The three goods differ on purpose: g1 has a bonus, g2 has none, and g3 has a sprite name
  // without a digit.
  List(1, {Goods("g1", 1, 1999, 100000, 20, "gold_1"), Goods("g2", 1, 499, 20000), Goods("g3", 1, 99, 3000, 0, "x")});
  // There are eight cells whatever the length of the list; those left over are hidden.
  ASSERT_EQ(shop->itemList.size(), 8u);
  ItemShop* c0 = shop->itemList[0].get();
  ItemShop* c2 = shop->itemList[2].get();
  EXPECT_EQ(c0->ItemCode(), "g3");
  EXPECT_EQ(shop->itemList[1]->ItemCode(), "g2");
  EXPECT_EQ(c2->ItemCode(), "g1");
  for (int i = 3; i < 8; ++i) EXPECT_FALSE(shop->itemList[i]->gameObject()->activeSelf()) << i;

  // Store prices come in hundredths, so 1999 reads $19.99.
  EXPECT_EQ(c2->l_pay->text, "$19.99");
  EXPECT_EQ(c2->l_pay->color, platform::Color::white());
  EXPECT_FALSE(c2->objPirell->activeSelf());
  EXPECT_EQ(c2->l_receiveGold->text, "100,000");
  // The sale mark, the percentage and the basic amount belong together and show only for goods
  // with a bonus.
  EXPECT_TRUE(c2->objSale->activeSelf());
  EXPECT_EQ(c2->l_bonusPer->text, "20%");
  EXPECT_TRUE(c2->l_basicGold->gameObject()->activeSelf());
  EXPECT_EQ(c2->mainImage->sprite, "shop_gold_1");
  EXPECT_EQ(c0->mainImage->sprite, "shop_gold_1") << "a name without a digit keeps the cell's picture";

  // Without a bonus the basic label goes and the received label sits between the two.
  ItemShop* c1 = shop->itemList[1].get();
  auto y = [](platform::Text* t) {
    return dynamic_cast<platform::RectTransform*>(t->gameObject()->transform())->anchoredPosition().y;
  };
  EXPECT_FALSE(c1->l_basicGold->gameObject()->activeSelf());
  // The two labels normally sit at 60 and 90. With the basic one hidden, the received one moves to
  // the middle, 75.
  EXPECT_FLOAT_EQ(y(c1->l_receiveGold), (60.0f + 90.0f) / 2);

  // All store goods: the store is initialised with the codes in the shown order.
  ASSERT_EQ(store->initializations.size(), 1u);
  EXPECT_EQ(store->initializations[0], (std::vector<std::string>{"g3", "g2", "g1"}));

  // A longer list with a Pirell goods: cells come back with their own layout,
  // and the store is not initialised.
  std::vector<st00_GOODSDATA01> longer;
  // Only p0 has pay type 0. The list is shown in reverse, so it lands in the last filled cell,
  // index 4.
  for (int i = 0; i < 5; ++i) longer.push_back(Goods("p" + std::to_string(i), i == 0 ? 0 : 1, 500, 7000, 10));
  List(2, longer);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(shop->itemList[i]->gameObject()->activeSelf()) << i;
  // This cell showed g2 without a bonus before. Its basic label must return and its received label
  // must go back from 75 to 60, or the old layout would stick to the new goods.
  EXPECT_TRUE(c1->l_basicGold->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(y(c1->l_receiveGold), 60.0f);
  ItemShop* pirell = shop->itemList[4].get();
  EXPECT_EQ(pirell->ItemCode(), "p0");
  // Pirell prices are whole amounts: 500 stays 500 and is not turned into $5.00.
  EXPECT_EQ(pirell->l_pay->text, "500");
  EXPECT_EQ(pirell->l_pay->color, kPirellColor);
  EXPECT_TRUE(pirell->objPirell->activeSelf());
  EXPECT_EQ(store->initializations.size(), 1u);
}

TEST_F(PanelShopTest, AStoreCellBuysAtOnceAndAPirellCellAsksFirst) {
  // The product has to be in the store before the list arrives, because the list is what
  // initialises the store with its codes.
  AddProduct("g1");
  PanelShop* shop = OpenShop({Tab(1, "Store")});
  List(1, {Goods("g1", 1, 1999, 100000)});
  shop->itemList[0]->OnClick();
  EXPECT_EQ(store->purchaseRequests, std::vector<std::string>{"g1"});
  EXPECT_FALSE(PopupManager::Instance()->IsOpenOrQueued("CheckBuy"));

  // The same cell is filled again with pay type 0, so its tap must now follow the new goods and
  // open the confirmation.
  List(3, {Goods("p1", 0, 800, 5000, 0, "gold_3")});
  shop->itemList[0]->OnClick();
  Frames(20);
  auto* check = Find<PanelCheckBuy>();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->l_Pay->text, "800");
  EXPECT_EQ(check->l_Pay->color, kPirellColor);
  EXPECT_TRUE(check->objPirell->activeSelf());
  EXPECT_EQ(check->l_Receive->text, "5,000");
  EXPECT_EQ(check->mainImage->sprite, "shop_gold_3");
  // Goods requests may have been sent already, so the test waits for one more than the count
  // before the tap.
  const std::size_t before = Sent(94).size();
  check->OnClick();
  auto request = ReadRequest<S_00_REQ_GOODSLIST01>(WaitSent(94, before + 1));
  EXPECT_EQ(request.nGOODSTYPE, 3);
  EXPECT_TRUE(PopupManager::Instance()->IsOpen("CheckBuy")) << "the confirmation stays open";
  EXPECT_EQ(store->purchaseRequests.size(), 1u) << "it buys nothing";
}

TEST_F(PanelShopTest, TheBalanceShowsLoadingForThreeFailedFetchesThenError) {
  {
    // The reply is shared with the web peer, so it is only changed under the lock.
    std::lock_guard lock(codesMutex);
    balanceReply = "{\"jsonrtn0\":\"none\"}";
  }
  // No frames are run here, so the label is read before the first answer can replace it.
  PanelShop* shop = OpenShop({Tab(3, "Pirell")}, 0, 0);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->l_Pirell->text, "loading...");
  ASSERT_TRUE(RunUntil([&] { return shop->l_Pirell->text == "error"; }));
  // The counter ends one above the number of requests: it reaches 4 after three fetches, and that
  // step shows the error instead of asking again.
  EXPECT_EQ(shop->nGetPlatinumCnt, 4);
  // A further second of frames shows that polling has stopped, so the three fetches counted below
  // are final.
  Frames(60);
  std::size_t fetches = 0;
  for (auto& r : testsupport::RequestsUpToNow(web)) fetches += r.path == "/silver" ? 1 : 0;
  EXPECT_EQ(fetches, 3u);

  PopupManager::Instance()->AllClose();
  Frames(30);
  {
    std::lock_guard lock(codesMutex);
    balanceReply = "{\"jsonrtn0\":\"1234567\"}";
  }
  shop = OpenShop({Tab(3, "Pirell")});
  // The balance is shown without separators, unlike the gold, which reads 1,234,567.
  ASSERT_TRUE(RunUntil([&] { return shop->l_Pirell->text == "1234567"; })) << "a plain number";
  EXPECT_EQ(shop->m_Pirell, 1234567);
}

TEST_F(PanelShopTest, TheSelectorPlacesThePlayersTemplate) {
  std::vector<std::string> built;
  auto make = [&](const std::string& which) {
    // The list is captured by reference to collect the names, but the name by copy, since the
    // parameter is gone once make returns.
    return platform::Template(which, [&built, which](platform::Transform* parent) {
      built.push_back(which);
      return platform::GameObject::Create(which, parent);
    });
  };
  platform::GameObject* holder = platform::GameObject::Create("Holder");
  platform::GameObject* node = platform::GameObject::Create("Selector", holder);
  // The node is switched off first, so both templates can be set before the selector becomes
  // active and picks one.
  node->SetActive(false);
  auto* selector = node->AddComponent<ShopSelector>();
  selector->IOSShop = make("ios");
  selector->AndroidShop = make("android");
  node->SetActive(true);
  // Switching off and on again must not place a second copy; the list of built names still has to
  // hold one entry.
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_EQ(built, std::vector<std::string>{"android"});
  // The copy is looked for under the holder, beside the selector, and under the name P_Shop
  // instead of the template's own.
  platform::Transform* copy = holder->transform()->Find("P_Shop");
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->localPosition().y, 30.0f);
}

}  // namespace
