// Free gold's spinner, wait time and success; the reward popup; the limited
// offer's banner, popup, countdowns and purchase.

#include <gtest/gtest.h>

#include "lobby/shop/PanelShop.h"
#include "lobby/shop/Rewards.h"
#include "tests/lobby/shop/ShopFixture.h"

namespace {

using maintest::ReadRequest;

// Checks the pure text and number helpers without a scene. MoneyAt spreads the range over 360
// degrees and drops fractions: 1000 + 4000 * 90 / 360 = 2000, while 359.9 degrees gives 4998.9 and
// so 4998.
TEST(RewardTexts, AmountsCountdownsAndGlyphs) {
  EXPECT_EQ(PanelFreeGold::MoneyAt(1000, 5000, 90), 2000);
  EXPECT_EQ(PanelFreeGold::MoneyAt(1000, 5000, 359.9f), 4998);
  EXPECT_EQ(PanelFreeGold::MoneyAt(1000, 5000, 0), 1000);
  // Minutes are not carried into hours: 3725 s are 62 minutes and 5 seconds. HourText below splits
  // the same time into 01:02:05.
  EXPECT_EQ(PanelFreeGold::WaitText(3725.6f), "62:05");
  EXPECT_EQ(PanelFreeGold::WaitText(-1), "00:00");
  EXPECT_EQ(HourText(3725), "01:02:05");
  EXPECT_EQ(HourText(59), "00:00:59");
  // A digit uses the sprite of its own number, and sprite 10 separates the groups of three.
  EXPECT_EQ(Panel_LimitedGold::GoldGlyphs(1234567),
            "<sprite=1><sprite=10><sprite=2><sprite=3><sprite=4><sprite=10><sprite=5><sprite=6><sprite=7>");
  EXPECT_EQ(Panel_LimitedGold::GoldGlyphs(0), "<sprite=0>");

  // The amount stands in the text twice, once inside a colour code and once plain, so both places
  // have to be found and grouped.
  RewardInfo reward{1500000, 0, std::nullopt, "You got [ffd538]1500000[-] gold; 1500000!"};
  const std::string text = PanelReward::ContentText(reward);
  EXPECT_EQ(text.find("1500000"), std::string::npos);
  EXPECT_NE(text.find("1,500,000"), text.rfind("1,500,000")) << "every occurrence is grouped";
  EXPECT_EQ(text.find("[ffd538]"), std::string::npos) << "colour codes become tags";
  EXPECT_EQ(PanelReward::ContentText(RewardInfo{}), "");
}

// Fixture for the reward popups, logged in to Main with language 0. The tests push the server's
// messages and step frames by hand, so their countdowns follow frame time and not the wall clock.
class RewardsTest : public shoptest::ShopSceneTest {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
    Config::setInt(CONFIGIDX::LANGUAGE, 0);
    LogInToMain();
    // The countdowns run a minute of frames in far less wall time, faster
    // than a loaded machine lets the peer's thread answer a ping: the
    // keep-alive's silence limit must not end the session meanwhile.
    cGlobalInfos::_g_fPingTime = 1e6f;
  }
  void TearDown() override {
    // The ping limit is a global that outlives the test, so it goes back to 10 for the tests that
    // follow.
    cGlobalInfos::_g_fPingTime = 10;
    ShopSceneTest::TearDown();
  }
  static PopupManager* Popups() { return PopupManager::Instance(); }
};

// Takes one panel through its states: waiting, takeable, taken and succeeded. The first form has
// nBTN_SHOT 0 and a wait of 3725 s, so the arrow moves but the button stays locked.
TEST_F(RewardsTest, FreeGoldSpinsStopsWhereTheArrowIsAndCelebratesSuccess) {
  R_00_SHOW_FREECHARGEFORM01 form;
  form.nMIN_MONEY_L = 1000;
  form.nMAX_MONEY_L = 5000;
  form.nBTN_SHOT = 0;
  form.nREMAINTIME = 3725;
  Push(form);
  Frames(20);
  auto* panel = Find<PanelFreeGold>();
  ASSERT_NE(panel, nullptr);
  auto* take = panel->imgButton->gameObject()->GetComponent<platform::Button>();
  EXPECT_FALSE(take->interactable()) << "not takeable now";
  // The success effect waits for the success, and glows under the arrow and the amount.
  platform::GameObject* effect = panel->imgEff->gameObject();
  EXPECT_FALSE(effect->activeInHierarchy()) << "no effect over the arrow and the amount while the popup opens";
  EXPECT_LT(effect->transform()->GetSiblingIndex(), panel->objArrow->transform()->GetSiblingIndex());
  EXPECT_LT(effect->transform()->GetSiblingIndex(), panel->l_Money->transform()->GetSiblingIndex());
  const std::string sprite = panel->imgButton->sprite;
  const std::string money = panel->l_Money->text;
  Frames(30);
  EXPECT_EQ(panel->imgButton->sprite, sprite) << "no blink";
  EXPECT_NE(panel->l_Money->text, money) << "the amount follows the arrow";
  // Fifty frames are less than a second, so the 62 minutes of 62:05 still show.
  EXPECT_EQ(panel->l_RemainTime->text.substr(0, 3), "62:");

  form.nBTN_SHOT = 1;
  form.nREMAINTIME = 0;
  // Initializes the open popup again in place, so the panel and take pointers fetched above stay
  // valid.
  Popups()->SendToPopup("FreeGold", "Initialize", platform::Value(form));
  EXPECT_TRUE(take->interactable());
  Frames(13);  // 0.22 s: the second blink frame
  EXPECT_EQ(panel->imgButton->sprite, "btn_freegold_1");

  panel->OnReceive();
  // The amount is whatever the arrow points at when the button is pressed, so the test checks its
  // range. The top is excluded because an angle below 360 never reaches the maximum.
  const std::int64_t taken = panel->curMoney;
  EXPECT_GE(taken, 1000);
  EXPECT_LT(taken, 5000);
  Frames(30);
  EXPECT_EQ(panel->curMoney, taken) << "the amount stays where the arrow stopped";
  EXPECT_EQ(panel->imgButton->sprite, "btn_freegold_press");
  EXPECT_FALSE(take->interactable());
  auto request = ReadRequest<S_00_REQ_FREECHARGE01>(WaitSent(S_00_REQ_FREECHARGE01::kId));
  // The server must be told the amount the player saw when the arrow stopped.
  EXPECT_EQ(request.nSHOT_MONEY_L, taken);

  EXPECT_FALSE(effect->activeInHierarchy());
  Push(R_00_SUCC_FREECHARGE01::kId);
  // Seven frames are about 0.12 s, enough for the effect to move on to its second sprite.
  Frames(7);
  EXPECT_TRUE(effect->activeInHierarchy());
  EXPECT_EQ(panel->imgEff->sprite, "freegold_eff_1") << "the effect loops its frames";
}

// Opens the reward above a shop and a purchase check, then presses OK. That closes both upper
// popups and leaves the shop open.
TEST_F(RewardsTest, TheRewardShowsItsTextsAndItsOkBringsTheShopUpToDate) {
  R_00_SHOW_SHOP02 shop;
  Push(shop);
  Frames(20);
  Popups()->Open("CheckBuy", platform::Value(CheckBuyInfo{}));
  Frames(20);
  // 2500 is the amount won, which the content groups as 2,500. 7500 is the gold afterwards, which
  // the shop must end on.
  Popups()->Open("Reward", platform::Value(RewardInfo{2500, 7500, std::nullopt, "Gold 2500"}));
  Frames(20);
  auto* reward = Find<PanelReward>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->l_Title->text, "INDO_COMMON_NOTICE");
  EXPECT_EQ(reward->l_Content->text, "Gold 2,500");
  reward->OnOk();
  // Leaves time for the popups to close and for the shop's gold to finish counting.
  Frames(40);
  EXPECT_FALSE(Popups()->IsOpen("Reward"));
  EXPECT_FALSE(Popups()->IsOpen("CheckBuy"));
  ASSERT_TRUE(Popups()->IsOpen("Shop"));
  EXPECT_EQ(Find<PanelShop>()->l_mygold->text, "7,500") << "the shop counts to the gold after the reward";
}

// The banner and the popup run separate countdowns, 3 s and 59 s here, so the test can watch one
// end while the other goes on. Whether the offer can be bought is a third state, isCanPurchase.
TEST_F(RewardsTest, TheLimitedOfferCountsDownAndIsBoughtThroughTheStore) {
  AcceptLogs();  // the keep-alive is answered through the minute
  LimitedSendInfo* banner = LimitedSendInfo::Instance();
  ASSERT_NE(banner, nullptr) << "the banner lives in the home view";
  R_00_LIMITED_GOODS_BANNER zero;
  Push(zero);
  EXPECT_FALSE(banner->buttonObjects->activeSelf()) << "no banner for 0 seconds";

  R_00_LIMITED_GOODS_BANNER offer;
  offer.nSEC = 3;
  Push(offer);
  EXPECT_TRUE(banner->buttonObjects->activeSelf());
  EXPECT_TRUE(banner->isCanPurchase);
  EXPECT_EQ(banner->timeText->text, "00:00:03");

  // The price shown comes from the store's localized string, so the product has to exist before
  // the goods message opens the popup.
  AddProduct("limited_1", "$9.99");
  R_00_LIMITED_GOODS goods;
  goods.nSEC = 59;
  goods.szITEMCODE = "limited_1";
  goods.stPAYVALUE.nLO = 999;
  goods.stRECVALUE.nLO = 1234567;
  Push(goods);
  Frames(20);
  auto* panel = Find<Panel_LimitedGold>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(store->initializations.back(), std::vector<std::string>{"limited_1"});
  EXPECT_EQ(panel->payText->text, "$9.99");
  EXPECT_EQ(panel->availableText->text, "AVAILABLE 1");
  EXPECT_EQ(panel->timerText->text, "TIME     LEFT : 00:00:59");
  EXPECT_EQ(panel->BGImage->sprite, "limited_gold_bg_eng");
  panel->Click();
  EXPECT_EQ(store->purchaseRequests, std::vector<std::string>{"limited_1"});

  // 185 frames are about 3.08 s, just past the banner's 3 s and far from the popup's 59.
  Frames(60 * 3 + 5);
  EXPECT_FALSE(banner->buttonObjects->activeSelf()) << "the banner hides when its time is up";
  EXPECT_TRUE(Popups()->IsOpen("LimitedGold")) << "the popup keeps its own countdown";
  EXPECT_TRUE(banner->isCanPurchase) << "only OffBanner ends the offer";

  // With the offer ended, a click on the still open popup brings a message box and no second
  // purchase request.
  banner->OffBanner();
  panel->Click();
  Frames(20);
  EXPECT_EQ(store->purchaseRequests.size(), 1u);
  EXPECT_TRUE(Popups()->IsOpen("MessagePopup"));
  Popups()->Close("MessagePopup");
  Frames(20);
  // 59 s from the opening: 00:00:01 shows, and one second later the popup goes.
  ASSERT_GT(FramesUntil([&] { return panel->timerText->text == "TIME     LEFT : 00:00:01"; }, 600, 0.1), 0);
  // The last second has just begun, so 0.9 s later the popup is still there, and 0.3 s after that
  // it must be gone.
  Frames(9, 0.1);
  EXPECT_TRUE(Popups()->IsOpen("LimitedGold"));
  Frames(3, 0.1);
  EXPECT_FALSE(Popups()->IsOpen("LimitedGold"));

  banner->Click();
  // The banner's click sends message 281. The peer receives it on its own thread, so the test
  // waits for it.
  EXPECT_TRUE(peer->WaitUntil([&] { return Seen(281).size() == 1; }));
}

// A game's lobby hides the home view with the banner on it; the offer's time
// goes on, so the banner shows the time left when the view comes back and
// hides when the time is up.
TEST_F(RewardsTest, TheLimitedOfferKeepsCountingWhileAGamesLobbyHidesItsBanner) {
  AcceptLogs();
  LimitedSendInfo* banner = LimitedSendInfo::Instance();
  R_00_LIMITED_GOODS_BANNER offer;
  offer.nSEC = 5;
  Push(offer);
  EXPECT_EQ(banner->timeText->text, "00:00:05");
  TavriSceneManager::lastGameLobbySceneCode = "36";
  TavriSceneManager::Instance()->SetScene("Lobby");
  // 130 frames are about 2.17 s with the banner hidden. Of the 5 s some 2.8 remain, shown as
  // 00:00:03. A countdown that paused with the view would still show 5.
  Frames(2 * 60 + 10);
  TavriSceneManager::Instance()->SetScene("Main");
  Frames(1);
  EXPECT_EQ(banner->timeText->text, "00:00:03");
  EXPECT_TRUE(banner->buttonObjects->activeInHierarchy());
  // Another 190 frames bring the total to about 5.3 s, past the end of the offer.
  Frames(3 * 60 + 10);
  EXPECT_FALSE(banner->buttonObjects->activeSelf()) << "hidden when the time is up";
}

}  // namespace
