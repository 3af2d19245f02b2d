/*
 * Checks the shop handler set without a socket or a running dispatcher: a message is written into
 * the body holder, the handler registered for its id is run directly, and the effects are read
 * from recording fakes. Popup calls, blocker times, badges and sent packets collect in the
 * fixture's lists, while links that a test replaces itself record into its locals. Because those
 * lists grow during a test, the table-driven tests clear the ones they compare before each row.
 * The handlers also keep static state, such as the billing key and pending purchase awaits, which
 * is reset around each test so that the order of tests does not matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/ClientConfig.h"
#include "core/Config.h"
#include "dispatch/handlers/ShopHandlers.h"
#include "platform/services/Prefs.h"
#include "tests/dispatch/shop/MainHandlerFixture.h"
#include "tests/support/TestState.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/RankingMessages.h"

namespace {

using handlertest::MainHandlerTest;
using Trace = std::vector<std::string>;

class ShopHandlersTest : public MainHandlerTest {
 protected:
  void SetUp() override {
    MainHandlerTest::SetUp();
    // The base fixture does not clear these two. A billing key or a pending await left by one test
    // would otherwise be seen by the next.
    ShopHandlers::ResetForTests();
    ClientConfig::ResetForTests();
  }
  void TearDown() override {
    ShopHandlers::ResetForTests();
    ClientConfig::ResetForTests();
    MainHandlerTest::TearDown();
  }
  // Hides the base's three-argument Deliver and fixes the set to the shop's, so tests name just
  // the id and the message. An id the set does not register fails the test inside Run.
  template <class T>
  void Deliver(std::int32_t id, T message) {
    MainHandlerTest::Deliver(ShopHandlers::Entries(), id, std::move(message));
  }
};

TEST_F(ShopHandlersTest, RegistersEveryShopMessageOnce) {
  const std::vector<std::int32_t> expected = {8,   20,  105, 107, 164, 93,  217, 95,  97,  99,  148, 159,
                                              176, 178, 181, 186, 188, 240, 242, 243, 244, 280, 282};
  std::vector<std::int32_t> ids;
  for (const auto& e : ShopHandlers::Entries()) ids.push_back(e.first);
  // The lists are compared in order, so a missing id, a duplicate and a changed registration order
  // all fail here. A new shop message needs its id at the matching place in the expected list.
  EXPECT_EQ(ids, expected);
}

TEST_F(ShopHandlersTest, PopupRoutesPerMessage) {
  // One row: the popups open beforehand, the message to put, the calls expected in order, and the
  // popups left open afterwards.
  struct Case {
    std::int32_t id;
    std::function<void(ShopHandlersTest&)> put;
    std::vector<std::string> openBefore;
    Trace trace;
    std::vector<std::string> openAfter;
  };
  R_00_SHOW_SHOP02 shop;
  shop.szHELPURL = "help";
  R_00_LIMITED_GOODS offer;
  offer.nSEC = 30;
  R_00_LIMITED_GOODS expired;
  expired.nSEC = 0;
  const std::vector<Case> cases = {
      {217, [&](auto& t) { t.Put(shop); }, {}, {"open Shop fixed"}, {"Shop"}},
      {95, [](auto& t) { t.Put(R_00_REF_GOODSLIST01{}); }, {"Shop"}, {"send Shop.RefreshItem"}, {"Shop"}},
      {105, [](auto& t) { t.Put(R_00_SHOW_FREECHARGEFORM01{}); }, {}, {"open FreeGold fixed"}, {"FreeGold"}},
      {107, [](auto& t) { t.Put(R_00_SUCC_FREECHARGE01{}); }, {"FreeGold"}, {"send FreeGold.Success"}, {"FreeGold"}},
      // The game's room list and make-room popups carry the game code after their id.
      {181,
       [](auto& t) { t.Put(R_00_SHOW_FREEMONEYLINK01{}); },
       {"Shop", "RoomList36", "MakeRoom36"},
       {"close RoomList", "close MakeRoom", "open GoldGuide fixed"},
       {"Shop", "GoldGuide"}},
      {282, [&](auto& t) { t.Put(offer); }, {}, {"open LimitedGold fixed"}, {"LimitedGold"}},
      {282, [&](auto& t) { t.Put(expired); }, {}, {}, {}},
  };
  for (const Case& c : cases) {
    popups.clear();
    // The fake stack is replaced for each row, so no row depends on the popups an earlier one
    // left. Closing removes the first open id that contains the given text: for message 181
    // "RoomList" takes "RoomList36" away, while "Shop" stays and "GoldGuide" is added at the end.
    open = c.openBefore;
    c.put(*this);
    Run(ShopHandlers::Entries(), c.id);
    EXPECT_EQ(PopupTrace(), c.trace) << c.id;
    EXPECT_EQ(open, c.openAfter) << c.id;
  }
  // The counter is not cleared between rows, so it covers the whole table: the two rows with
  // message 282 give one each, and the other messages must give none.
  EXPECT_EQ(loadingOffs, 2) << "every limited offer hides the blocker, also one with no time left";
}

TEST_F(ShopHandlersTest, PopupsGetTheMessageAsTheirArgument) {
  R_00_SHOW_SHOP02 shop;
  shop.szHELPURL = "https://help";
  shop.nGAMEMONEY_L = 77;
  Deliver(217, shop);
  // The size is asserted before the call is indexed, and the type before the argument is read, so
  // a wrong route ends the test here instead of reading past the list or as the wrong class.
  ASSERT_EQ(popups.size(), 1u);
  ASSERT_TRUE(popups[0].arg.is<R_00_SHOW_SHOP02>());
  EXPECT_EQ(popups[0].arg.as<R_00_SHOW_SHOP02>().szHELPURL, "https://help");
  EXPECT_EQ(popups[0].arg.as<R_00_SHOW_SHOP02>().nGAMEMONEY_L, 77);

  R_00_REF_GOODSLIST01 goods;
  goods.nGOODSTYPE = 1;
  Deliver(95, goods);
  // The list still holds the shop's opening call, so the goods list is the second entry, at index
  // 1.
  ASSERT_EQ(popups.size(), 2u);
  ASSERT_TRUE(popups[1].arg.is<R_00_REF_GOODSLIST01>());
  EXPECT_EQ(popups[1].arg.as<R_00_REF_GOODSLIST01>().nGOODSTYPE, 1);
}

TEST_F(ShopHandlersTest, MessagesReadAndDroppedChangeNothing) {
  for (std::int32_t id : {93, 148, 159, 164, 178, 186, 188}) {
    // The body is left empty, so these handlers must cope with having no bytes to read. Whatever
    // they do must not reach a popup, the blocker or the connection.
    holder[0].clear();
    Run(ShopHandlers::Entries(), id);
  }
  EXPECT_TRUE(popups.empty());
  EXPECT_TRUE(blockers.empty());
  EXPECT_EQ(loadingOffs, 0);
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(ShopHandlersTest, TooltipAndSavedFeeAreStored) {
  R_00_REF_SHOPTOOLTIP01 tooltip;
  tooltip.nBTNSTATE = 2;
  Deliver(20, tooltip);
  // The stored message is held through a pointer that is empty until one arrives, hence the
  // assertion before it is followed.
  ASSERT_TRUE(cGlobalInfos::_g_pacShopTooltip);
  EXPECT_EQ(cGlobalInfos::_g_pacShopTooltip->nBTNSTATE, 2);

  R_00_REF_MYFEEINFO01 fee;
  fee.nCURMONEY_L = 12345;
  Deliver(176, fee);
  ASSERT_TRUE(cGlobalInfos::_g_pacSaveMoneyInfo);
  EXPECT_EQ(cGlobalInfos::_g_pacSaveMoneyInfo->nCURMONEY_L, 12345);
}

TEST_F(ShopHandlersTest, PointShopAddressGoesToTheSettings) {
  // mkdtemp writes the unique name over the X's in this buffer, so it has to be a writable array
  // and not a pointer to a literal. The unique folder also keeps parallel runs apart.
  char pattern[] = "/tmp/shop-settings-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  // The settings are cleared before they are pointed at the new folder, so the address read back
  // below can only come from message 244.
  Config::ResetForTests();
  platform::Prefs::ResetForTests();
  testsupport::ConfigureSettingsIn(dir);
  R_00_MPOINT_URL point;
  point.szLINK_URL = "https://points.example/shop";
  Deliver(244, point);
  EXPECT_EQ(Config::getString(CONFIGIDX::POINT_URL), "https://points.example/shop");
  // The settings are static: without this second reset the address stored here would still be
  // there for the tests that follow.
  Config::ResetForTests();
  platform::Prefs::ResetForTests();
  std::filesystem::remove_all(dir);
}

// The billing key is the configured one until message 8 brings the server's,
// which then holds; an empty one changes nothing. No key reaches the log.
TEST_F(ShopHandlersTest, BillingKeyIsTheServersOnceMessage8CameTheConfiguredOneBefore) {
  // One row: the configuration text, the key the server sends, the key in force before and after
  // the message, the keys handed to the lobby link, and whether an error is logged. An error is
  // expected when no key is configured or when the server's key is empty; with both keys present
  // there is none.
  struct Case {
    const char* config;
    const char* serverKey;
    std::string before, after;
    std::vector<std::string> keysSet;
    bool failed;
  };
  const Case cases[] = {
      {R"({"store":{"receiptKey":"CONFIGURED-KEY"}})", "SERVER-KEY", "CONFIGURED-KEY", "SERVER-KEY", {"SERVER-KEY"}, false},
      {R"({})", "SERVER-KEY", "", "SERVER-KEY", {"SERVER-KEY"}, true},
      {R"({"store":{"receiptKey":"CONFIGURED-KEY"}})", "", "CONFIGURED-KEY", "CONFIGURED-KEY", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config + std::string(" / ") + c.serverKey);
    ShopHandlers::ResetForTests();
    ClientConfig::ResetForTests();
    std::string error;
    ASSERT_TRUE(ClientConfig::LoadText(c.config, error)) << error;
    // Cleared after the configuration is loaded and before the first key lookup, so the error
    // check below covers the lookups and the message but not the loading.
    platform::Log::Clear();
    EXPECT_EQ(ShopHandlers::InappKey(), c.before);
    std::vector<std::string> keysSet;
    // Set anew in each row because it captures that row's local list. In the third row the list
    // must stay empty: an empty key is not passed on.
    LobbyHandlerLinks::SetInappKey = [&](const std::string& key) { keysSet.push_back(key); };
    R_00_DATA_IABKEY01 message;
    message.szLICENCEKEY = c.serverKey;
    Deliver(8, message);
    EXPECT_EQ(keysSet, c.keysSet);
    EXPECT_EQ(ShopHandlers::InappKey(), c.after);
    bool failed = false;
    // The whole log is searched for both keys in each row, so an error text that quoted the key it
    // complains about would fail too.
    for (const auto& e : platform::Log::Entries()) {
      EXPECT_EQ(e.text.find("SERVER-KEY"), std::string::npos) << "the server's key is never logged";
      EXPECT_EQ(e.text.find("CONFIGURED-KEY"), std::string::npos) << "the configured key is never logged";
      failed |= e.level == platform::LogLevel::Error;
    }
    EXPECT_EQ(failed, c.failed);
  }
}

TEST_F(ShopHandlersTest, OrderCheckAnswerCompletesThePendingAwaitOnce) {
  R_00_DATA_IABCONSUMEORDER01 answer;
  answer.lORDERIDLIST = {"GPA.1", "GPA.2"};
  Deliver(97, answer);  // none pending: dropped

  auto pending = std::make_shared<TavriNetwork::SRResult<R_00_DATA_IABCONSUMEORDER01>>();
  // The handler set holds one await for the order check. The test keeps its own pointer to it, so
  // the result can still be read after the handler has released its own.
  ShopHandlers::_checkIABResult = pending;
  EXPECT_TRUE(pending->keepWaiting());
  Deliver(97, answer);
  ASSERT_FALSE(pending->keepWaiting());
  EXPECT_EQ(pending->result->lORDERIDLIST, answer.lORDERIDLIST);
  // Releasing the await is what makes completion happen once: the next answer finds nothing to
  // complete, so "GPA.9" cannot replace the first list.
  EXPECT_FALSE(ShopHandlers::_checkIABResult);

  R_00_DATA_IABCONSUMEORDER01 second;
  second.lORDERIDLIST = {"GPA.9"};
  Deliver(97, second);
  EXPECT_EQ(pending->result->lORDERIDLIST, answer.lORDERIDLIST) << "a second answer is dropped";
}

TEST_F(ShopHandlersTest, PurchaseLogSaveStopsTheKeepAliveUntilItsAnswer) {
  cSocketProcess::_bProcessPing = true;
  auto pending = std::make_shared<TavriNetwork::SRResult<R_00_SUCC_SAVEINAPPLOG01>>();
  // The await is filed under "GPA.1" while the request below names "GPA.77". The answer is run
  // with an empty body, so it names no order, and it must still end this wait and leave the table
  // empty.
  ShopHandlers::AwaitInappLog("GPA.1", pending);
  ShopHandlers::req_SaveInappLog(__PLATFORMCODE::ANDROID, "gold_100", "GPA.77", "RECEIPT-KEY", "com.example.app",
                                 "TOKEN-1");
  EXPECT_FALSE(cSocketProcess::_bProcessPing);
  EXPECT_TRUE(blockers.empty()) << "the purchase log goes out without the blocker";
  auto sent = Sent<S_00_REQ_SAVEINAPPLOG01>();
  EXPECT_EQ(sent.nPLATFORM, static_cast<int>(__PLATFORMCODE::ANDROID));
  EXPECT_EQ(sent.szPRODUCTID, "gold_100");
  EXPECT_EQ(sent.szORDERID, "GPA.77");
  EXPECT_EQ(sent.szPACKAGENAME, "com.example.app");
  EXPECT_EQ(sent.szAND_PRODUCTTOKEN, "TOKEN-1");
  // On Android the purchase is identified by its token; both receipt fields of the other platform
  // stay empty although a receipt key was passed in.
  EXPECT_EQ(sent.szIOS_RECEIPTKEY1, "");
  EXPECT_EQ(sent.szIOS_RECEIPTKEY2, "");
  const auto& body = connection.sent[0].body;
  EXPECT_EQ(std::search(body.begin(), body.end(), std::begin("RECEIPT-KEY"), std::end("RECEIPT-KEY") - 1), body.end())
      << "the receipt key is not sent";

  holder[0].clear();
  Run(ShopHandlers::Entries(), 99);
  EXPECT_TRUE(cSocketProcess::_bProcessPing);
  EXPECT_FALSE(pending->keepWaiting());
  EXPECT_TRUE(ShopHandlers::_inappResults.empty());
}

TEST_F(ShopHandlersTest, PurchaseLogAnswerWithoutASaveOnlySwitchesTheKeepAliveOn) {
  // Starts with the ping off and no await filed, so the handler has to accept an empty table and
  // still switch the ping back on.
  cSocketProcess::_bProcessPing = false;
  holder[0].clear();
  Run(ShopHandlers::Entries(), 99);
  EXPECT_TRUE(cSocketProcess::_bProcessPing);
  EXPECT_TRUE(popups.empty());
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(ShopHandlersTest, AdStateReachesTheRewardButtonOnlyWhileRewardedAdsAreUsed) {
  std::vector<int> states;
  LobbyHandlerLinks::SetRewardVideoState = [&](int s) { states.push_back(s); };
  bool inUse = false;
  // The link reads the flag by reference, so setting it below changes the answer without
  // installing the link again.
  LobbyHandlerLinks::IsUsingAdOP = [&] { return inUse; };
  R_00_ADOP_STATE state;
  state.nBTNSTATE = 1;
  Deliver(240, state);
  // A state that arrives while rewarded ads are unused is dropped, not kept for later: the final
  // list is 0, 1, 2 without the earlier 1 in front.
  EXPECT_TRUE(states.empty());
  inUse = true;
  for (int s : {0, 1, 2}) {
    state.nBTNSTATE = s;
    Deliver(240, state);
  }
  EXPECT_EQ(states, (std::vector<int>{0, 1, 2}));

  std::string serial;
  LobbyHandlerLinks::SetAdSerialKey = [&](const std::string& k) { serial = k; };
  R_00_ADOP_SERIALKEY key;
  key.szSERIALKEY = "SER-42";
  Deliver(242, key);
  EXPECT_EQ(serial, "SER-42");
}

TEST_F(ShopHandlersTest, AdErrorShowsABoxOrATickerLineByType) {
  struct Case {
    int type;
    std::vector<std::string> boxes;
    std::vector<std::string> ticker;
  };
  // Type 0 gives a message box, type 2 a jackpot ticker line. Type 1 and the unlisted type 7 both
  // give the plain line, so 7 shows how an unknown type is treated.
  const Case cases[] = {
      {0, {"[INDO_COMMON_NOTICE] no ad"}, {}},
      {1, {}, {"no ad 3 skip plain"}},
      {2, {}, {"no ad 3 skip jackpot"}},
      {7, {}, {"no ad 3 skip plain"}},
  };
  // The brackets show that the title went through the text lookup and was not passed on as a bare
  // key.
  SceneLinks::GetText = [](const std::string& key) { return "[" + key + "]"; };
  for (const Case& c : cases) {
    // Both lists are compared in each row, so an error that showed a box and a ticker line
    // together would fail.
    std::vector<std::string> boxes, ticker;
    CoreHooks::ShowMessageBox = [&](const std::string& title, const std::string& text) {
      boxes.push_back(title + " " + text);
    };
    LobbyHandlerLinks::PushTicker = [&](const std::string& msg, float seconds, bool skip, int jackpot) {
      ticker.push_back(msg + " " + std::to_string(static_cast<int>(seconds)) + (skip ? " skip" : " queue") +
                       (jackpot == 1 ? " jackpot" : " plain"));
    };
    R_00_ADOP_ERR err;
    err.szMSG = "no ad";
    err.nTYPE = c.type;
    Deliver(243, err);
    EXPECT_EQ(boxes, c.boxes) << c.type;
    EXPECT_EQ(ticker, c.ticker) << c.type;
  }
}

TEST_F(ShopHandlersTest, LimitedBannerStartsOnlyWithTimeLeft) {
  std::vector<int> started;
  LobbyHandlerLinks::OnLimitedBanner = [&](const R_00_LIMITED_GOODS_BANNER& b) { started.push_back(b.nSEC); };
  // The limit lies just above zero: 120 starts the banner, while 0 and a negative time do not.
  for (int sec : {120, 0, -5}) {
    R_00_LIMITED_GOODS_BANNER banner;
    banner.nSEC = sec;
    Deliver(280, banner);
  }
  EXPECT_EQ(started, std::vector<int>{120});
}

TEST_F(ShopHandlersTest, MalformedBodyIsDroppedWithAnError) {
  // The body stops right after claiming 100000 tabs. The handler must give up before it opens the
  // shop, or the popup would get a half-read message.
  holder[0].clear();
  for (int i = 0; i < 4; ++i) PKMAKER::make_Long(holder[0], 0);  // the amounts
  for (int i = 0; i < 4; ++i) PKMAKER::make_Byte(holder[0], 0);  // the switches
  PKMAKER::make_Long(holder[0], 100000);                          // a tab list longer than the body
  Run(ShopHandlers::Entries(), 217);
  EXPECT_TRUE(popups.empty());
  EXPECT_TRUE(platform::Log::Contains("malformed"));
}

TEST_F(ShopHandlersTest, SendersFillTheirRequestsBehindTheBlocker) {
  // The id alone tells the variants apart here: both shop info senders use 92 without an argument
  // and 94 with a goods type.
  struct Case {
    std::function<void()> send;
    std::int32_t id;
  };
  const Case cases[] = {
      {[] { ShopHandlers::req_ShopInfo(); }, 92},
      {[] { ShopHandlers::req_ShopInfo02(); }, 92},
      {[] { ShopHandlers::req_ShopInfo(1); }, 94},
      {[] { ShopHandlers::req_ShopInfo02(3); }, 94},
      {[] { ShopHandlers::req_ShopInApp(); }, 185},
      {[] { ShopHandlers::req_ShopSMS(); }, 187},
      {[] { ShopHandlers::req_ConsumeOrder({"A", "B"}); }, 96},
      {[] { ShopHandlers::req_RefreshMoney(0); }, 100},
      {[] { ShopHandlers::req_Refresh(); }, 179},
      {[] { ShopHandlers::_req_FreeChallengerShow(); }, 104},
      {[] { ShopHandlers::_req_FreeChallenger(5000); }, 106},
      {[] { ShopHandlers::req_ShowCouponPopup(); }, 147},
      {[] { ShopHandlers::req_ReceiveCoupon("CODE-1"); }, 149},
      {[] { ShopHandlers::req_LimitedInfo(); }, 281},
  };
  for (const Case& c : cases) {
    // Cleared per row, so exactly one packet and exactly one 10 s blocker can be asked of each
    // sender.
    connection.sent.clear();
    blockers.clear();
    c.send();
    ASSERT_EQ(connection.sent.size(), 1u) << c.id;
    EXPECT_EQ(connection.sent[0].id, c.id);
    EXPECT_EQ(blockers, std::vector<float>{10.0f}) << c.id;
  }

  // From here the packets are left to pile up, and the index given to Sent is the order of the
  // calls: 0 for the goods list up to 4 for the coupon. Sent also checks the packet's id against
  // the class it is read as.
  connection.sent.clear();
  ShopHandlers::req_ShopInfo(3);
  ShopHandlers::req_ConsumeOrder({"GPA.1", "GPA.2"});
  ShopHandlers::req_RefreshMoney(2);
  ShopHandlers::_req_FreeChallenger(5000);
  ShopHandlers::req_ReceiveCoupon("CODE-1");
  EXPECT_EQ(Sent<S_00_REQ_GOODSLIST01>(0).nGOODSTYPE, 3);
  EXPECT_EQ(Sent<S_00_REQ_IABCONSUMEORDER01>(1).lORDERIDLIST, (std::vector<std::string>{"GPA.1", "GPA.2"}));
  EXPECT_EQ(Sent<S_00_REQ_REFRESHASSET01>(2).nTYPE, 2);
  EXPECT_EQ(Sent<S_00_REQ_FREECHARGE01>(3).nSHOT_MONEY_L, 5000);
  EXPECT_EQ(Sent<S_00_REQ_COUPONREWARD01>(4).szCOUPONCODE, "CODE-1");

  connection.sent.clear();
  blockers.clear();
  ShopHandlers::req_BronzeInfo();
  EXPECT_TRUE(connection.sent.empty()) << "the bronze info only shows the blocker";
  EXPECT_EQ(blockers, std::vector<float>{10.0f});
}

}  // namespace
