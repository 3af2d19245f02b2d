// The point shop in the scene "Main" against the loopback main peer: the
// grid from the goods list, the cells from the player's state, the refresh
// timer, the banners, the click lock, the detail and its success sequences,
// the exchange, the phone number, the history and the winners.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "comm/socket/GameSocket.h"
#include "guild/pointshop/GuildPointShopPopup.h"
#include "guild/pointshop/PointShopDetail.h"
#include "guild/pointshop/PointShopSidePopups.h"
#include "platform/services/Device.h"
#include "platform/ui/RichText.h"
#include "tests/guild/GuildSceneFixture.h"

namespace {

using namespace guildtest;
using Guild::GuildPointShopItem;
using Guild::GuildPointShopPopup;

// The defaults feed the expected texts below: a price of 1,500 points, a limit of 5 purchases, 100
// applications for a full gauge and level 12 for the lock. Sell type 1 is bought and 2 is applied
// for; buy type 1 limits per day, 2 per period, and 0 shows no limit line.
st00_POINTGOODS_B Goods(const std::string& code, int sellType = 1, int buyType = 0) {
  st00_POINTGOODS_B g;
  g.szTITLE = "Goods " + code;
  g.szITEMCODE = code;
  g.szSPRITENAME = "3";
  g.nGOODSTYPE = 2;
  g.nSELLTYPE = sellType;
  g.nBUYTYPE = buyType;
  g.nBUY_MAXCNT = 5;
  g.nAPPLY_MAXCNT = 100;
  g.nLIMITLEVEL = 12;
  g.stSELLPOINT = st00_INT64::FromInt64(1500);
  return g;
}

// In the cases below, disable 0 leaves the cell clickable, 1 means the level is too low, 2 the
// player's limit is reached and 3 the applications are full. The users value is the player's own
// count, and total is the one the gauge shows.
st00_POINTGOODS_U State(const std::string& code, int disable = 0, int users = 2, int total = 25) {
  st00_POINTGOODS_U u;
  u.szITEMCODE = code;
  u.nCLICKDISABLE = disable;
  u.nBUY_USERCNT = users;
  u.nAPP_CURTOTAL = total;
  return u;
}

class PointShopTest : public GuildSceneTest {
 protected:
  static std::string Sold() { return "<color=#d64c4c>" + STM::Get("T_POINTSTORE_SOLDOUT") + "</color>"; }
  static std::string LeftDays(const std::string& n) {
    std::string text = STM::Get("T_POINTSTORE_LEFTDAYS");
    // The text has to contain "NNN": without it find returns npos and replace throws
    // std::out_of_range.
    return text.replace(text.find("NNN"), 3, n);
  }
  static GuildPointShopPopup* Shop() { return GuildPointShopPopup::Instance(); }
  // The popup object stays reachable after OnExit has closed its window, so a non-null Shop()
  // alone does not mean that the shop is on screen.
  static bool ShopShown() { return Shop() && Shop()->window && Shop()->window->activeInHierarchy(); }

  void OpenShop(std::vector<st00_POINTGOODS_B> goods, std::vector<st00_POINTGOODS_U> states = {}) {
    // The goods list has to go first, because it builds the cells that the player's state then
    // looks up by item code. A state that arrives for a code without a cell has no effect.
    R_00_POINT_SHOP list;
    list.lITEM = std::move(goods);
    Push(list);
    R_00_POINT_SHOP_USER user;
    user.stHAVEMONEY = st00_INT64::FromInt64(250'000'000);
    user.stHAVEPOINT = st00_INT64::FromInt64(12'345);
    user.lITEM = std::move(states);
    Push(user);
    Settle(10);
  }
  template <class P>
  static P* Open(const char* id) {
    platform::GameObject* o = Popups()->FindPopup(id);
    // Null stands both for a popup that is not open and for one without a P component, so callers
    // assert on the result before they use it.
    return o ? o->GetComponent<P>() : nullptr;
  }
  // This reads the object's own flag and ignores its parents, so a cell's part can be checked
  // apart from the window around it.
  static bool Shown(const platform::Ref<platform::GameObject>& o) { return o && o->activeSelf(); }
  static std::string Rich(const platform::Ref<platform::RichTextLabel>& l) { return l ? l->text : "<none>"; }
  // Seconds of frames until pred holds (at most limit).
  static double SecondsUntil(const std::function<bool()>& pred, double limit) {
    // Time is counted in simulated frames and not by the wall clock. If pred never holds, the
    // result is at least limit, so callers have to check an upper bound below limit to notice it.
    double t = 0;
    while (!pred() && t < limit) {
      platform::Engine::Step(testsupport::kFrame);
      t += testsupport::kFrame;
    }
    return t;
  }
};

TEST_F(PointShopTest, TheGoodsListBuildsTheGridAndARefreshFormKeepsIt) {
  // The spinner is requested before the list arrives, so the IsShown check below covers the shop's
  // duty to take it down.
  Loading::DelayOn(10);
  // Nine entries, two of them the exchange entry and two sharing a code.
  std::vector<st00_POINTGOODS_B> goods = {Goods("0"), Goods("A"), Goods("0"), Goods("A"), Goods("B"),
                                          Goods("C"),  Goods("D"), Goods("E"), Goods("F")};
  // The two goods with code "A" now differ in title, which shows which of them the cell kept.
  goods[3].szTITLE = "the second A";
  OpenShop(goods);
  ASSERT_TRUE(ShopShown());
  EXPECT_FALSE(Loading::IsShown());
  // Nine entries minus the second "0" and the second "A" leave seven cells.
  EXPECT_EQ(Shop()->_itemDic.size(), 7u);
  EXPECT_TRUE(Shop()->isMakeExchange);
  EXPECT_EQ(Shop()->Cell("A")->_itemInfo.szTITLE, "Goods A") << "a repeated code keeps its first goods";
  EXPECT_NEAR(Shop()->contents->sizeDelta().y, 771.22f, 0.01f) << "the height counts every entry, skipped ones too";
  EXPECT_EQ(Rich(Shop()->goldpointText), "<sprite name=\"gold\">250,000,000     <sprite name=\"point\">12,345");
  EXPECT_TRUE(Shown(Shop()->Cell("0")->goExchange));

  // The refresh form keeps the cells and still scrolls to the top.
  Shop()->contents->SetAnchoredPosition({0, 300});
  // The pointer is kept to prove that the refresh leaves the same cell object in place, rather
  // than building an equal one.
  GuildPointShopItem* a = Shop()->Cell("A");
  R_00_POINT_SHOP refresh;
  refresh.nREFRESH = 1;
  // "Z" is new to the grid, so its absence afterwards shows that the refresh form's goods are not
  // turned into cells.
  refresh.lITEM = {Goods("Z")};
  Push(refresh);
  Settle(5);
  EXPECT_EQ(Shop()->Cell("A"), a);
  EXPECT_EQ(Shop()->Cell("Z"), nullptr);
  EXPECT_EQ(Shop()->contents->anchoredPosition().y, 0);

  // Leaving destroys the cells and asks for the gift and message counts; a
  // refresh form opens a closed window again.
  const std::size_t refreshes = Seen(464).size();
  Shop()->OnExit();
  Settle();
  EXPECT_FALSE(ShopShown());
  EXPECT_TRUE(Shop()->_itemDic.empty());
  // Waiting for one request more than were counted before OnExit makes sure that the request read
  // here is the one sent on leaving.
  EXPECT_EQ(lobbytest::ReadRequest<S_00_REQ_REFRESH>(WaitSent(464, refreshes + 1)).nREFRESHTYPE, 3);
  Push(refresh);
  Settle();
  EXPECT_TRUE(ShopShown());
}

TEST_F(PointShopTest, CellsFollowThePlayersStateBySellTypeAndDisable) {
  // These have to agree with the date the scene runs under: the first is expected to give the
  // "ends today" tag and the second one day left.
  const std::string today = "20260310", tomorrow = "20260311";
  struct Case {
    const char* what;
    st00_POINTGOODS_B goods;
    st00_POINTGOODS_U state;
    bool clickable;
    std::string upper;  // "" hidden
    std::string lock;   // "" hidden
    std::string soldout;
    std::string sub;  // the buy line; "" hidden
  };
  // The goods are taken by value, so a change made for one case does not reach another.
  auto with = [](st00_POINTGOODS_B g, std::function<void(st00_POINTGOODS_B&)> f) {
    f(g);
    return g;
  };
  const std::string soldout = "<color=#d64c4c>" + STM::Get("T_POINTSTORE_SOLDOUT") + "</color>";
  // Disable 1 shows the lock with the required level, while 2 and 3 show the sold-out label; of
  // these three only 3 keeps the date tag. Goods type 3 looks sold out in its buy line but stays
  // clickable. The order of the numbers differs between the lines: the period text takes the limit
  // first ("5", "2"), the sold-out text the player's count first ("2", "5").
  const Case cases[] = {
      {"buyable, per period, ends today", with(Goods("P", 1, 2), [&](auto& g) { g.nDATESHOW = 1; g.szDATE_E = today; }),
       State("P"), true, STM::Get("T_POINTSTORE_ENDTODAY"), "", "", Guild::FormatTwo(STM::Get("T_POINTSTORE_AVAILABLE_DAYS"), "5", "2")},
      {"level too low hides the tag",
       with(Goods("L", 1, 0), [&](auto& g) { g.nDATESHOW = 1; g.szDATE_E = tomorrow; }), State("L", 1), false, "",
       "<sprite name=\"lock\"> Lv. 12<sprite name=\"upper\">", "", ""},
      {"limit reached hides the tag", with(Goods("M", 1, 0), [&](auto& g) { g.nDATESHOW = 1; g.szDATE_E = tomorrow; }),
       State("M", 2), false, "", "", soldout, ""},
      {"applications full keeps the tag", with(Goods("Q", 2, 0), [&](auto& g) { g.nDATESHOW = 1; g.szDATE_E = tomorrow; }),
       State("Q", 3, 3), false, LeftDays("1"), "", soldout, ""},
      {"sold-out goods", with(Goods("S", 1, 1), [](auto& g) { g.nGOODSTYPE = 3; g.szDATE_E = "60"; }), State("S"), true,
       "", "", "", Guild::FormatTwo(STM::Get("T_POINTSTORE_SOLDOUT_SUBTEXT"), "2", "5")},
      {"an end date that is not a date shows no tag",
       with(Goods("X", 1, 0), [](auto& g) { g.nDATESHOW = 1; g.szDATE_E = "soon"; }), State("X"), true, "", "", "", ""},
  };
  std::vector<st00_POINTGOODS_B> goods;
  std::vector<st00_POINTGOODS_U> states;
  for (const Case& c : cases) {
    goods.push_back(c.goods);
    states.push_back(c.state);
  }
  states.push_back(State("nowhere"));  // a code without a cell changes nothing
  OpenShop(goods, states);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuildPointShopItem* cell = Shop()->Cell(c.goods.szITEMCODE);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->button->interactable(), c.clickable);
    // Visibility is compared in both directions, so a tag that should be hidden fails as well; the
    // text is read only where one is expected.
    EXPECT_EQ(Shown(cell->goUpper), !c.upper.empty());
    if (!c.upper.empty()) {
      EXPECT_EQ(cell->lbUpper->text, c.upper);
    }
    EXPECT_EQ(Shown(cell->goLock), !c.lock.empty());
    if (!c.lock.empty()) {
      EXPECT_EQ(Rich(cell->lbLock), c.lock);
    }
    EXPECT_EQ(Shown(cell->goSoldout), !c.soldout.empty());
    if (!c.soldout.empty()) {
      EXPECT_EQ(Rich(cell->lbSoldout), c.soldout);
    }
    // An apply cell has no buy line or price to compare here; the one in this table, "Q", is
    // checked after the loop.
    if (c.goods.nSELLTYPE == 1) {
      EXPECT_EQ(cell->lbBuyMainSub->gameObject()->activeSelf(), !c.sub.empty());
      if (!c.sub.empty()) {
        EXPECT_EQ(Rich(cell->lbBuyMainSub), c.sub);
      }
      // The price stays on the button in every state, locked and sold out included.
      EXPECT_EQ(Rich(cell->lbButton), "<sprite=0>1,500");
    }
  }
  // The apply cell's gauge and count of applications.
  GuildPointShopItem* q = Shop()->Cell("Q");
  // 25 applications of 100 fill a quarter, and the 3 in the line for applied times is the player's
  // own count from the same state.
  EXPECT_FLOAT_EQ(q->gauge->fillAmount(), 0.25f);
  EXPECT_EQ(Rich(q->lbGauge), "<color=#ffc300>25</color> / 100");
  EXPECT_TRUE(Shown(q->goApplyApply));
  EXPECT_EQ(Rich(q->lbApply), Guild::FormatTwo(STM::Get("T_POINTSTORE_NTIMES"), "<color=#ffc300>3</color>", ""));
  // The player's gold reaches the lobby's record.
  EXPECT_EQ(cGlobalInfos::GetMainMyInfo()->nMYMONEY_H, 2);
  EXPECT_EQ(cGlobalInfos::GetMainMyInfo()->nMYMONEY_L, 50'000'000);

  // An application goods whose gauge has a full value of 0 shows it empty,
  // and no count without applications.
  Shop()->OnExit();
  Settle();
  st00_POINTGOODS_B empty = Goods("E", 2, 0);
  empty.nAPPLY_MAXCNT = 0;
  // The total of 7 would overfill any small gauge, so an empty one here comes from the full value
  // of 0 and not from a lack of applications.
  OpenShop({empty}, {State("E", 0, 0, 7)});
  EXPECT_FLOAT_EQ(Shop()->Cell("E")->gauge->fillAmount(), 0);
  EXPECT_FALSE(Shown(Shop()->Cell("E")->goApplyApply));
}

TEST_F(PointShopTest, APerDayLimitCountsDownOnceOnTheSoldOutLabel) {
  st00_POINTGOODS_B g = Goods("D", 1, 1);
  // For a per-day limit this field holds the seconds left and not a date. The label is already one
  // second on when first read: 3725 - 1 = 3724, shown as 1:2:4.
  g.szDATE_E = "3725";
  OpenShop({g}, {State("D", 2)});
  GuildPointShopItem* cell = Shop()->Cell("D");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Rich(cell->lbSoldout), Sold() + "<br>1:2:4");
  Frames(61);
  EXPECT_EQ(Rich(cell->lbSoldout), Sold() + "<br>1:2:3");
  // A second state within the minute neither resets the seconds nor starts a second countdown.
  R_00_POINT_SHOP_USER again;
  // A reset would bring the label back to 1:2:4, and a second countdown beside the first would
  // take off two seconds at a time; 1:2:2 rules out both.
  again.lITEM = {State("D", 2)};
  Push(again);
  Frames(60);
  EXPECT_EQ(Rich(cell->lbSoldout), Sold() + "<br>1:2:2");
}

TEST_F(PointShopTest, TheOpenShopRefreshesEveryTwoSecondsAndWaitsForTheConnection) {
  OpenShop({Goods("A")});
  const std::size_t before = Seen(435).size();
  // A little more than two seconds of frames, enough for one refresh to fall due.
  Frames(130);
  auto shopRequest = WaitSent(435, before + 1);
  EXPECT_EQ(lobbytest::ReadRequest<S_00_REQ_POINT_SHOP>(shopRequest).nREFRESH, 2);
  EXPECT_FALSE(Loading::IsShown()) << "the refresh shows no spinner";

  // While the connection is down the timer runs on; the first frame after it is back sends.
  GameSocket::isActive = false;
  Frames(240);
  // The timer is not reset while nothing can be sent. That is why a single frame is enough once
  // the connection is back, instead of another full wait.
  EXPECT_GT(Shop()->count, Shop()->coolTime);
  const std::size_t during = Seen(435).size();
  GameSocket::isActive = true;
  Frames(1);
  WaitSent(435, during + 1);
  // Sending restarts the timer, so the next refresh is again a whole period away.
  EXPECT_LT(Shop()->count, 0.1f);

  // A closed shop asks for nothing.
  Shop()->OnExit();
  Settle();
  const std::size_t closed = Sent(435).size();
  Frames(200);
  // Proving that nothing was sent needs something sent later: once this unrelated request has
  // arrived, a shop request sent before it would have arrived too, and the count can be compared.
  Guild::GuildReq::GuildPointShopWinner();  // the marker
  WaitSent(458);
  EXPECT_EQ(Sent(435).size(), closed);
}

TEST_F(PointShopTest, BannersNoneOneOrSeveralAndOnlyWebLinksOpen) {
  OpenShop({Goods("A")});
  struct Case {
    const char* what;
    std::size_t banners;
    std::size_t items;
    bool snapping;
  };
  // With no banners the strip still holds one item, but no banner or page mark is recorded and
  // snapping is off. A single banner has a page mark with alpha 0, as there is nothing to page
  // through.
  for (const Case& c : {Case{"none", 0, 1, false}, Case{"one", 1, 1, true}, Case{"three", 3, 3, true}}) {
    SCOPED_TRACE(c.what);
    // A fresh strip, as a new window would have.
    for (platform::Transform* t : {Shop()->bannerItemParent.get(), Shop()->pageParent.get()})
      for (int i = 0; i < t->childCount(); ++i) platform::Destroy(t->GetChild(i)->gameObject());
    Shop()->_bannerList.clear();
    Shop()->pageList.clear();
    // While this flag is set a further banner list is ignored, as the second Push below shows, so
    // it has to be cleared for the next case to build anything.
    Shop()->_isInit = false;
    // Frames pass between the teardown and the new list, so that the old children are gone by the
    // time childCount is read.
    Settle(2);
    R_00_POINT_SHOP_BANNER m;
    for (std::size_t i = 0; i < c.banners; ++i) {
      st00_NOTICE_ITEM b;
      b.szURL_LINK = "https://example.test/" + std::to_string(i);
      m.lBANNER.push_back(b);
    }
    Push(m);
    Settle(2);
    EXPECT_EQ(Shop()->bannerItemParent->childCount(), static_cast<int>(c.items));
    EXPECT_EQ(Shop()->_bannerList.size(), c.banners);
    EXPECT_EQ(Shop()->pageList.size(), c.banners);
    EXPECT_EQ(Shop()->snap->enabled(), c.snapping);
    if (c.banners == 1) {
      EXPECT_EQ(Shop()->pageList[0]->alpha, 0);
    }
    if (c.banners == 3) {
      EXPECT_EQ(Shop()->pageList[2]->alpha, 1);
    }
    // A second banner list in the same window's life changes nothing.
    Push(m);
    Settle(2);
    EXPECT_EQ(Shop()->_bannerList.size(), c.banners);
  }
  platform::Device::SetRecordOpenedUrls(true);
  // The item comes from the last case of the loop, whose three banners are still in place.
  Guild::PointShopBannerItem* item = Shop()->_bannerList[0].get();
  // A link opens only with the scheme http or https, in either letter case, and a host after it.
  // The rejected web links all lack the host: what follows the slashes is a path, an empty user
  // part, a port, a query or a fragment.
  for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "https://example.test/a",
                           "http:///etc/passwd", "https://@/x", "http://:80/", "https://?q", "http://#frag",
                           "HTTP://example.test/b"}) {
    item->_item->szURL_LINK = link;
    item->OnClick();
  }
  EXPECT_EQ(platform::Device::openedUrls(), (std::vector<std::string>{"https://example.test/a", "HTTP://example.test/b"}));
  // The recording switch belongs to the Device class and not to this test, so it is turned off
  // again for the tests that follow.
  platform::Device::SetRecordOpenedUrls(false);
}

TEST_F(PointShopTest, OneClickLockForAllCells) {
  OpenShop({Goods("A"), Goods("B")}, {State("A"), State("B")});
  const std::size_t before = Seen(452).size();
  Shop()->Cell("A")->button->Press();
  EXPECT_TRUE(Loading::IsShown());
  auto first = WaitSent(452, before + 1);
  EXPECT_EQ(lobbytest::ReadRequest<S_00_REQ_POINT_SHOP_DETAIL>(first).szITEMCODE, "A");
  // Half a second into the lock, B's press has to be dropped although B itself was not pressed
  // before.
  Frames(30);
  Shop()->Cell("B")->button->Press();
  // This request is sent after the dropped press, so once it arrives the count of 452 is final.
  Guild::GuildReq::GuildPointShopHistory();  // the marker
  WaitSent(462);
  EXPECT_EQ(Sent(452).size(), before + 1) << "a second cell within 1 s sends nothing";
  // Together with the 30 frames above this passes the one-second lock, and the same cell now
  // sends.
  Frames(40);
  Shop()->Cell("B")->button->Press();
  EXPECT_EQ(lobbytest::ReadRequest<S_00_REQ_POINT_SHOP_DETAIL>(WaitSent(452, before + 2)).szITEMCODE, "B");

  // The grid rebuilt within the second destroys the clicked cell; the lock
  // still clears, and so does it when the player leaves the shop meanwhile.
  R_00_POINT_SHOP rebuild;
  // nREFRESH is left unset, so this form replaces the cells, unlike the refresh form.
  rebuild.lITEM = {Goods("A"), Goods("B")};
  Push(rebuild);
  Frames(120);
  // The cell is looked up again because the rebuild destroyed the one pressed before.
  ASSERT_NE(Shop()->Cell("A"), nullptr);
  Shop()->Cell("A")->button->Press();
  EXPECT_EQ(lobbytest::ReadRequest<S_00_REQ_POINT_SHOP_DETAIL>(WaitSent(452, before + 3)).szITEMCODE, "A");
  Shop()->OnExit();
  Frames(120);
  // The lock is a static shared by all cells and outlives them. If its release depended on the
  // clicked cell still being there, no cell could be pressed after the shop was left.
  EXPECT_FALSE(GuildPointShopItem::cooldown) << "leaving the shop within the second left the lock set";
}

TEST_F(PointShopTest, DetailsBySellTypeAndButtonState) {
  // The goods given to OpenShop get cells. The detail takes its gauge and the player's counts from
  // there, which is why two further goods below are left out of the grid.
  st00_POINTGOODS_B applyGold = Goods("AG", 2, 0);
  applyGold.nGOODSTYPE = 1;
  st00_POINTGOODS_B buyDay = Goods("BD", 1, 1);
  st00_POINTGOODS_B soldOut = Goods("SO", 1, 2);
  soldOut.nGOODSTYPE = 3;
  soldOut.szSPRITENAME = "99";
  OpenShop({applyGold, buyDay, soldOut}, {State("AG", 0, 3), State("BD"), State("SO")});

  struct Case {
    const char* what;
    st00_POINTGOODS_B goods;
    int buttonState;
    bool apply;
    bool gauge;
    std::string applied;  // "" hidden
    std::string limit;    // buy line
    std::string guide;
    bool picture;
  };
  st00_POINTGOODS_B noCellApply = Goods("N1", 2, 0);
  // Without a cell the player's count is unknown: the limit line then shows "-" in place of the 2
  // and still names the limit of 5.
  st00_POINTGOODS_B noCellBuy = Goods("N2", 1, 1);
  // Button state 0 hides the button, 1 makes it clickable, and 2 shows it unclickable with the
  // server's text. An empty guide means that the guide is not compared in that case, not that it
  // has to be empty.
  const Case cases[] = {
      {"apply for gold, applied 3 times", applyGold, 1, true, true,
       Guild::FormatTwo(STM::Get("T_POINTSTORE_NTIMES"), "<color=#ffc300>3</color>", ""), "",
       STM::Get("T_POINTSTORE_GUIDE2") + "<br>" + STM::Get("T_POINTSTORE_GUIDE3"), true},
      {"buy per day", buyDay, 1, false, false, "", Guild::FormatTwo(STM::Get("T_POINTSTORE_AVAILABLE"), "2", "5"),
       STM::Get("T_POINTSTORE_GUIDE6") + "<br>" + STM::Get("T_POINTSTORE_GUIDE5") + "<br>" +
           STM::Get("T_POINTSTORE_TEXFREE"),
       true},
      {"sold out, unknown picture", soldOut, 2, false, false, "",
       Guild::FormatTwo(STM::Get("T_POINTSTORE_SOLDOUT_SUBTEXT"), "2", "5"), "", false},
      {"apply without a cell: no gauge, no count", noCellApply, 1, true, false, "", "", "", true},
      {"buy without a cell: the limit alone", noCellBuy, 0, false, false, "",
       Guild::FormatTwo(STM::Get("T_POINTSTORE_AVAILABLE"), "-", "5"), "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    R_00_POINT_SHOP_DETAIL d;
    d.stITEM.stBASE = c.goods;
    // The notice carries a backslash and the letter n as two characters, not a line break, and the
    // popup turns the pair into <br>.
    d.stITEM.szNOTICE = "line one\\nline two";
    d.stBUYBTN.nSTATE = c.buttonState;
    d.stBUYBTN.szTEXT = "<b>Come back tomorrow</b>";
    Loading::On(10);
    Push(d);
    Settle();
    EXPECT_FALSE(Loading::IsShown());
    auto* p = Open<Guild::GuildPointShopDetailPopup>("GuildPointShopDetail");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Rich(p->itemContents1), "line one<br>line two");
    EXPECT_EQ(Shown(p->applyButton), c.apply);
    EXPECT_EQ(Shown(p->buyButton), !c.apply);
    EXPECT_EQ(Shown(p->mainBottomGauge), c.gauge);
    EXPECT_EQ(Shown(p->goApply), !c.applied.empty());
    if (!c.applied.empty()) {
      EXPECT_EQ(Rich(p->mainTopLabel), c.applied);
    }
    if (c.gauge) {
      EXPECT_EQ(Rich(p->mainBottomGaugeLabel), "<color=#ffc300>25</color> / 100");
    }
    if (!c.apply) {
      EXPECT_EQ(Rich(p->mainBottomStringLabel), c.limit);
    }
    if (!c.guide.empty()) {
      EXPECT_EQ(Rich(p->itemContents2), c.guide);
    }
    EXPECT_EQ(p->itemImage->gameObject()->activeSelf(), c.picture);
    // Applying and buying have separate buttons and labels, so the pair that belongs to the case
    // has to be picked before its state is checked.
    platform::Button* button = (c.apply ? p->btApplyButton : p->okButton).get();
    EXPECT_EQ(button->gameObject()->activeSelf(), c.buttonState != 0);
    if (c.buttonState != 0) {
      EXPECT_EQ(button->interactable(), c.buttonState == 1);
    }
    platform::RichTextLabel* label = (c.apply ? p->okPointLabel2 : p->okPointLabel).get();
    if (c.buttonState == 2) {
      // The server's text goes through RichLiteral, so its <b> tags appear as characters and do
      // not format the label.
      EXPECT_EQ(label->text, platform::RichLiteral("<b>Come back tomorrow</b>"));
      EXPECT_EQ(label->rectTransform()->sizeDelta().x, 720);
    } else {
      // The price is written for state 0 as well, although the button itself is hidden then.
      EXPECT_EQ(label->text, STM::Get("T_POINTSTORE_BUY") + "      <sprite name=\"point_icon\"> 1,500");
    }
    // The popup is closed after each case, so that Open finds the next case's detail and not this
    // one.
    Popups()->CloseExact("GuildPointShopDetail");
    Settle();
    EXPECT_EQ(Popups()->ActiveCount(), 0);
  }
}

TEST_F(PointShopTest, TheThreeSuccessSequencesAndTheTickerForm) {
  // These three goods select the three sequences: sell type 2 is an application, sell type 1 with
  // goods type 1 is gold, and sell type 1 with goods type 2 is a product.
  st00_POINTGOODS_B apply = Goods("AP", 2, 0);
  st00_POINTGOODS_B gold = Goods("GO", 1, 0);
  gold.nGOODSTYPE = 1;
  st00_POINTGOODS_B product = Goods("PR", 1, 0);
  OpenShop({apply, gold, product}, {State("AP"), State("GO"), State("PR")});
  auto detail = [this](const st00_POINTGOODS_B& g) {
    R_00_POINT_SHOP_DETAIL d;
    d.stITEM.stBASE = g;
    d.stBUYBTN.nSTATE = 1;
    Push(d);
    Settle();
    return Open<Guild::GuildPointShopDetailPopup>("GuildPointShopDetail");
  };
  // The same result is pushed for all three goods and names none of them, so the open detail has
  // to choose the sequence from the goods it shows.
  R_00_POINT_SHOP_RESULT ok;
  ok.szTITLE = "Done";
  ok.szMSG = "Your prize is on its way";
  auto open = [] { return Popups()->IsOpen("GuildPointShopDetail"); };

  // Applying: the button turns unclickable at once, 454 goes out, and the
  // popup closes 2.5 s after the result.
  auto* p = detail(apply);
  ASSERT_NE(p, nullptr);
  const std::size_t buys = Seen(454).size();
  p->btApplyButton->Press();
  EXPECT_FALSE(p->btApplyButton->interactable());
  EXPECT_TRUE(p->inputLock->activeSelf());
  EXPECT_EQ(lobbytest::ReadRequest<S_00_REQ_POINT_SHOP_BUY>(WaitSent(454, buys + 1)).szITEMCODE, "AP");
  Push(ok);
  double t = SecondsUntil([&] { return !open(); }, 5);
  // The lower bound leaves 0.05 s for rounding to whole frames. The upper one lies below the limit
  // of 5 s, so a popup that never closes fails.
  EXPECT_GE(t, 2.45);
  EXPECT_LT(t, 3.0);

  // Gold bought: the popup closes 0.5 s after the result.
  p = detail(gold);
  ASSERT_NE(p, nullptr);
  p->okButton->Press();
  Push(ok);
  t = SecondsUntil([&] { return !open(); }, 5);
  EXPECT_GE(t, 0.45);
  EXPECT_LT(t, 1.0);

  // A product bought: the success popup; its button closes both.
  p = detail(product);
  ASSERT_NE(p, nullptr);
  p->okButton->Press();
  Push(ok);
  Settle();
  auto* success = Open<Guild::PointShopSuccessPopup>("GuildPointShopSuccess");
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(success->title->text, "Done");
  EXPECT_EQ(success->contents->text, "Your prize is on its way");
  // One press has to close the success popup and the detail beneath it, hence the count of 0
  // popups afterwards.
  success->OnClick();
  Settle(60);
  EXPECT_EQ(Popups()->ActiveCount(), 0);

  // The ticker form leaves the detail open and locked.
  p = detail(product);
  ASSERT_NE(p, nullptr);
  p->okButton->Press();
  R_00_POINT_SHOP_RESULT refused;
  // This form sends the text to the ticker and starts no closing sequence, so the test has to
  // close the detail itself.
  refused.nMESSAGEFORM = 1;
  refused.szMSG = "Not enough points";
  refused.nCLOSESEC = 3;
  Push(refused);
  Settle(60);
  EXPECT_EQ(TickerLine(), "Not enough points");
  EXPECT_TRUE(open());
  EXPECT_TRUE(p->inputLock->activeSelf());
  Popups()->CloseExact("GuildPointShopDetail");
  Settle();
  // A result with no detail open reaches nobody.
  Push(ok);
  Settle();
  EXPECT_EQ(Popups()->ActiveCount(), 0);
}

TEST_F(PointShopTest, TheExchangeWindowSelectsSendsAndRedraws) {
  // The shop is opened under the exchange window because its gold and point line has to follow the
  // exchange's answer.
  OpenShop({Goods("0")});
  R_00_POINT_SHOP_EXCHANGE m;
  m.szSAFESESSIONID = "tok-1";
  m.stHAVEMONEY = st00_INT64::FromInt64(1'000);
  m.stHAVEPOINT = st00_INT64::FromInt64(1'250);
  for (auto [points, gold] : {std::pair{100, 10'000}, {500, 55'000}, {1'000, 120'000}}) {
    st00_POINTEXCHANGE e;
    e.stPOINT = st00_INT64::FromInt64(points);
    e.stMONEY = st00_INT64::FromInt64(gold);
    m.lLIST.push_back(e);
  }
  Loading::On(10);
  Push(m);
  Settle();
  EXPECT_FALSE(Loading::IsShown());
  auto* x = Open<Guild::GuildPointShopExchangePopup>("GuildPointShopExchange");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->label[1]->text, "55,000");
  // The window has more slots than the three entries sent, and the whole slot is hidden by way of
  // the label's parent.
  EXPECT_FALSE(x->label[3]->transform()->parent()->gameObject()->activeSelf()) << "no fourth entry";
  EXPECT_EQ(x->havePoint->text, "1,250");
  EXPECT_EQ(x->afterGold->text, "1,000");
  EXPECT_FALSE(x->onOkButton->interactable()) << "nothing selected yet";

  // Entries 1 and 2 ask for 1,500 points of the 1,250 held. The cap gives 1,200 points at 100 gold
  // each, so the gold afterwards is 1,000 + 120,000 = 121,000.
  x->OnClick(1);
  x->OnClick(2);
  Settle();
  EXPECT_EQ(x->usePoint->text, "1,200");
  EXPECT_EQ(x->buyGold->text, "120,000");
  EXPECT_EQ(x->afterGold->text, "121,000");
  EXPECT_TRUE(x->onOkButton->interactable());

  const std::size_t before = Seen(457).size();
  x->onOkButton->Press();
  auto sent = lobbytest::ReadRequest<S_00_REQ_POINT_SHOP_EXCHANGE>(WaitSent(457, before + 1));
  // The request returns the token that came with the table, and carries the capped amounts and not
  // the sum of the clicked entries.
  EXPECT_EQ(sent.szSAFESESSIONID, "tok-1");
  EXPECT_EQ(sent.stADDMONEY.ToInt64(), 120'000);
  EXPECT_EQ(sent.stEXCHANGEPOINT.ToInt64(), 1'200);

  // The exchange's answer redraws the window, the shop and the lobby's gold.
  m.nREFRESH = 1;
  m.szSAFESESSIONID = "tok-2";
  m.stHAVEMONEY = st00_INT64::FromInt64(121'000);
  m.stHAVEPOINT = st00_INT64::FromInt64(50);
  Push(m);
  Settle();
  EXPECT_EQ(x->_info->szSAFESESSIONID, "tok-2");
  EXPECT_EQ(x->havePoint->text, "50");
  // The gold afterwards equals the gold held, so nothing is left of the earlier selection;
  // otherwise its 120,000 would be added again.
  EXPECT_EQ(x->afterGold->text, "121,000");
  EXPECT_EQ(cGlobalInfos::GetMainMyInfo()->nMYMONEY_L, 121'000);
  EXPECT_EQ(Rich(Shop()->goldpointText), "<sprite name=\"gold\">121,000     <sprite name=\"point\">50");
  // Another table while it is open changes nothing.
  m.nREFRESH = 0;
  m.szSAFESESSIONID = "tok-3";
  Push(m);
  Settle();
  EXPECT_EQ(Popups()->ActiveCount(), 1);
  EXPECT_EQ(x->_info->szSAFESESSIONID, "tok-2");
}

TEST_F(PointShopTest, ThePhoneWindowChecksTheNumberAndFollowsTheResult) {
  R_00_PHONE_NUMBER_POPUP m;
  // Type 1 is offered and clickable, and type 2 is offered but disabled by its state. Type 9
  // belongs to no toggle, so the third toggle stays without an offer.
  for (auto [type, state] : {std::pair{1, 1}, {2, 2}, {9, 1}}) {
    st00_BUTTON b;
    b.nTYPE = type;
    b.nSTATE = state;
    b.szTEXT = "Carrier " + std::to_string(type);
    m.lBTN.push_back(b);
  }
  Push(m);
  Settle();
  auto* p = Open<Guild::GuildPointShopPhonePopup>("PhoneNumber");
  ASSERT_NE(p, nullptr);
  Popups()->BackSeqClose();
  Settle();
  EXPECT_TRUE(Popups()->IsOpen("PhoneNumber")) << "the back action does not close it";
  EXPECT_TRUE(p->m_toggles[0].second->interactable());
  EXPECT_FALSE(p->m_toggles[1].second->interactable());
  EXPECT_FALSE(p->m_toggles[2].second->interactable()) << "not offered";

  p->phoneField->SetText("0812-3456-7890");
  EXPECT_TRUE(p->onOk->interactable());
  EXPECT_EQ(p->phoneView->text, "0812-3456-7890");
  p->phoneField->SetText("812345678901");
  EXPECT_FALSE(p->onOk->interactable());
  p->phoneField->SetText("");
  EXPECT_EQ(p->phoneView->text, "");
  // A valid number is put back because the two checks before left the button unclickable.
  p->phoneField->SetText("0812-3456-7890");

  const std::size_t before = Seen(469).size();
  p->onOk->Press();
  EXPECT_TRUE(Loading::IsShown());
  auto sent = lobbytest::ReadRequest<S_00_REQ_SET_PHONE_NUMBER>(WaitSent(469, before + 1));
  // 0 tells the server that no option was chosen, so the number can be sent without one.
  EXPECT_EQ(sent.nBTNIDX, 0) << "no option chosen";
  // The dashes are removed before sending, so the request differs from what the field and the view
  // show.
  EXPECT_EQ(sent.szPHONENUMBER, "081234567890");
  p->m_toggles[0].second->SetIsOn(true);
  p->onOk->Press();
  EXPECT_EQ(lobbytest::ReadRequest<S_00_REQ_SET_PHONE_NUMBER>(WaitSent(469, before + 2)).nBTNIDX, 1);

  // nCLOSE is left unset, so the number window stays open beneath the message box for another try.
  R_00_PHONE_RESULT again;
  // The server's text is shown as written, its tags included.
  again.szMSG = "<color=red>Try</color> again, <b>ann</b><sprite=0>";
  Push(again);
  Settle();
  EXPECT_FALSE(Loading::IsShown());
  EXPECT_TRUE(Popups()->IsOpen("PhoneNumber"));
  // The box's text is parsed as rich text and its plain form compared with the original. They are
  // equal only if the tags were escaped, since a tag that took effect would be missing from the
  // plain text.
  EXPECT_EQ(platform::ParseRichText(BoxText(), 20, platform::Color::white()).plainText, again.szMSG) << BoxText();
  // The first box is dismissed before the next result, so that the text read at the end belongs to
  // the new one.
  Box()->OnOk();
  Settle();
  R_00_PHONE_RESULT done;
  done.szMSG = "Saved";
  done.nCLOSE = 1;
  Push(done);
  Settle(60);
  EXPECT_FALSE(Popups()->IsOpen("PhoneNumber"));
  EXPECT_EQ(BoxText(), "Saved");
}

TEST_F(PointShopTest, HistoryAndWinnersFillUpToSevenRows) {
  OpenShop({Goods("A")});
  Shop()->OnHistory();
  EXPECT_TRUE(Loading::IsShown());
  WaitSent(462);
  R_00_POINT_SHOP_APPLOG log;
  for (const char* name : {"Phone", "Voucher", "Bag"}) {
    st00_APPLOG line;
    line.szDATE = "20270105";
    line.szTIME = "10:30";
    line.szGOODSNAME = name;
    line.szSTATE = "Drawn";
    log.lLOG.push_back(line);
  }
  Push(log);
  Settle();
  EXPECT_FALSE(Loading::IsShown());
  auto* h = Open<Guild::GuildPointShopHistoryPopup>("GuildAppHistory");
  ASSERT_NE(h, nullptr);
  EXPECT_FALSE(h->noList->activeSelf());
  std::vector<Guild::GuildPointShopHistoryItem*> rows;
  // The search includes inactive objects, so rows that are switched off or have no data index are
  // left out before counting.
  for (auto* row : h->controller->gameObject()->GetComponentsInChildren<Guild::GuildPointShopHistoryItem>(true))
    if (row->gameObject()->activeSelf() && row->dataIndex >= 0) rows.push_back(row);
  // Three log lines are padded to seven rows with blank ones.
  ASSERT_EQ(rows.size(), 7u);
  int filled = 0;
  for (auto* row : rows)
    if (!row->productName->text.empty()) {
      ++filled;
      EXPECT_EQ(row->date->text, "05/01/2027");
    } else {
      // A blank row has to clear its date too, and not show a formatted remnant.
      EXPECT_EQ(row->date->text, "");
    }
  EXPECT_EQ(filled, 3);

  Push(R_00_POINT_SHOP_APPLOG{});
  Settle();
  ASSERT_EQ(Popups()->ActiveCount(), 2) << "each answer opens its own list";
  Popups()->CloseExact("GuildAppHistory");
  Settle();
  // One of the two lists is gone. The check on noList shows that the empty one remains, so
  // CloseExact took the older one, the one with three lines. The row count could not tell them
  // apart, as both hold seven.
  h = Open<Guild::GuildPointShopHistoryPopup>("GuildAppHistory");
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->noList->activeSelf());
  EXPECT_EQ(h->controller->CellData().size(), 7u);
  Popups()->CloseExact("GuildAppHistory");
  Settle();

  R_00_APPWINNER winners;
  st00_APPWINNER w;
  // The nick contains tags to show that a player's name is printed as written; here the label has
  // rich text switched off, where the message box escapes its text.
  w.stUSER.szNICK = "<b>lucky</b>";
  w.szGOODS = "Phone";
  w.szDATE = "20261224";
  winners.lLIST.push_back(w);
  Push(winners);
  Settle();
  auto* list = Open<Guild::GuildWinnerPopup>("GuildWinner");
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->noList->activeSelf());
  auto cells = list->controller->gameObject()->GetComponentsInChildren<Guild::GuildPointShopWinnerItem>(true);
  EXPECT_EQ(list->controller->CellData().size(), 7u);
  int shown = 0;
  for (auto* cell : cells) {
    // Cells that are switched off or not bound to a row may hold no meaningful content and are
    // skipped.
    if (!cell->gameObject()->activeSelf() || cell->dataIndex < 0) continue;
    if (cell->nick->text.empty()) {
      // A padding row hides its picture as well, or an image without a name would be left in the
      // list.
      EXPECT_FALSE(cell->pic->gameObject()->activeSelf());
      continue;
    }
    ++shown;
    EXPECT_EQ(cell->nick->text, "<b>lucky</b>");
    EXPECT_FALSE(cell->nick->supportRichText);
    EXPECT_EQ(cell->date->text, "24/12/2026");
    EXPECT_EQ(cell->reward->text, "Phone");
    EXPECT_TRUE(cell->pic->gameObject()->activeSelf());
    // The winner was sent with a nick and no picture set here, yet the cell still ends up with a
    // sprite name.
    EXPECT_FALSE(cell->pic->sprite.empty());
  }
  // Seven cells exist, but only the one real winner may show a name.
  EXPECT_EQ(shown, 1);
}

}  // namespace
