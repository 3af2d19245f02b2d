// The guild purchase routines end to end: the selector asks the loopback main
// peer for the payment state (439 answered by 440), then buys through the
// lobby's store flow on a scripted fake store, or pays on the loopback web
// peer. Every way a purchase can end leaves no routine waiting.

#include <gtest/gtest.h>

#include <mutex>

#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "guild/windows/GuildMake.h"
#include "lobby/shop/IAPManager.h"
#include "platform/engine/Platform.h"
#include "platform/ui/RichText.h"
#include "platform/services/SdkBilling.h"
#include "shell/popup/Loading.h"
#include "guild/protocol/GuildCodes.h"
#include "tests/guild/GuildSceneFixture.h"
#include "tests/lobby/shop/ShopFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using namespace guildtest;
using namespace Guild;
using maintest::ReadRequest;

// Each test starts with the selector open on the goods "gm30_g" and a main peer that approves the
// payment state; a test changes only the part it is about.
class GuildPurchaseTest : public GuildSceneTest {
 public:
  void SetUp() override {
    // The base fixture goes first, because the steps below use its peer and its popups.
    GuildSceneTest::SetUp();
    GuildWiring::Install();
    // The fake store is set before the IAPManager component is added further down, so the manager
    // has no other store to meet when it starts.
    store = std::make_shared<platform::FakeStoreBilling>();
    platform::StoreBilling::Set(store);
    platform::PlatformState::SetPlatform(platform::RuntimePlatform::Android);
    cGlobalInfos::_g_ePlatformCode = __PLATFORMCODE::ANDROID;
    // The & and = are there on purpose: sent raw, they would cut the query value short, and
    // WebPayment expects the whole key back as sid.
    cGlobalInfos::_g_strLoginPassword = "S&ID=1";
    std::string error;
    ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"127.0.0.1"}})", error)) << error;
    auto me = std::make_shared<R_00_REF_MAINMYINFO01>();
    me->szNICK = "me";
    // With raw characters in the URL, "x=1" would arrive as a query value of its own; WebPayment
    // checks that there is no x.
    me->szID = "user one&x=1";
    cGlobalInfos::SetMainMyInfo(me);
    web.Route("GET", "/guild_inapp", testsupport::HttpReply{200, {}, "<p>('0')</p>"});
    web.Route("GET", "/guild_cash", [this](const testsupport::RecordedRequest&) {
      // WebPayment changes the status and the reply between requests, so both sides take this
      // lock.
      std::lock_guard lock(mutex);
      return testsupport::HttpReply{webStatus, {}, webReply};
    });
    web.Start();
    // Each URL slot gets an address on the loopback server, so a lookup of a slot that no test
    // sets still stays on this machine.
    cWWWManager::_listURLList.assign(static_cast<std::size_t>(WEBURL::COUNT), web.Url("/unused"));
    // The goods message brings only paths such as "/guild_cash"; this is the base they are joined
    // to.
    cWWWManager::st_url = web.Url("");
    platform::GameObject::Create("ShopManagers")->AddComponent<IAPManager>();
    // The rule has to be in place before a purchase starts, and ShowGoods comes last because it
    // leaves the selector open.
    AnswerPaymentState(static_cast<int>(EGuildMSG::_GD_MK_STATE_SUCC), "");
    ShowGoods();
  }
  void TearDown() override {
    web.Stop();
    // These are statics that outlive the fixture, so what is left in them would reach the next
    // test. The base fixture is torn down last, the reverse of SetUp.
    cWWWManager::_listURLList.clear();
    cWWWManager::st_url.clear();
    IAPManager::ResetForTests();
    platform::StoreBilling::ResetForTests();
    platform::PlatformState::ResetForTests();
    cGlobalInfos::_g_ePlatformCode = __PLATFORMCODE::UNIDENTIFIED;
    cGlobalInfos::_g_strLoginPassword.clear();
    ClientConfig::ResetForTests();
    GuildSceneTest::TearDown();
  }
  // 439 is answered by 440 with this result; 98 (the store's purchase log) by 99.
  void AnswerPaymentState(int result, std::string text) {
    R_00__GUILD_PAYMENT_STATE answer;
    answer.nRESULT = result;
    answer.szMSG = std::move(text);
    const maintest::Bytes body = maintest::BodyOf(answer);
    // The body is captured by value, since the locals of this function are gone when the peer
    // answers. A later call puts a new rule in place, as the refusal test does.
    peer->SetRule([body](const testsupport::PeerMessage& m) -> std::optional<testsupport::PeerMessage> {
      if (m.id == 439) return testsupport::PeerMessage{440, body};
      if (m.id == 98) return testsupport::PeerMessage{99, {}};
      // This rule gives no answer to other messages.
      return std::nullopt;
    });
  }
  void ShowGoods() {
    platform::StoreProduct p;
    // The store product and the item code of the goods have to be the same id; that is how the row
    // finds the price "$4.99".
    p.id = "gm30_g";
    p.availableToPurchase = true;
    p.localizedPriceString = "$4.99";
    store->AddProduct(p);
    R_00_GD_MK_GOODSLIST m;
    m.nTYPE = 21;
    st00_GUILDGOODS g;
    g.szITEMCODE = "gm30_g";
    g.szPERIOD = "30";
    g.szADDPERIOD = "0";
    g.stSALECASH = st00_INT64::FromInt64(50000);
    m.lITEM = {g};
    m.stPAYMENT.nSTATE = 1;
    m.szCASHURL = "/guild_cash";
    m.szINAPPURL = "/guild_inapp";
    Push(m);
    Settle();
    auto* goods = Popups()->FindPopup("GuildCreateBuy")->GetComponent<GuildCreateBuy>();
    // The price comes from the store some frames after the goods message, so Buy waits until it is
    // on the row.
    ASSERT_TRUE(RunUntil([&] { return goods->shopItemPriceList[0]->text == "$4.99"; })) << "the store's price";
    goods->Buy();
    ASSERT_TRUE(RunUntil([&] { return Popups()->IsOpen("GuildBuySelector"); }));
    // The pointer belongs to the popup and is of no use once that is closed, which is why the
    // loops below set it to null after CloseAllPopup.
    selector = Popups()->FindPopup("GuildBuySelector")->GetComponent<GuildBuySelector>();
  }
  // Gives the nTYPE of each 439 in the order sent. A purchase that succeeds leaves 41, 41; one
  // that the server refuses leaves 41, 45.
  std::vector<int> PaymentSteps() {
    std::vector<int> out;
    for (auto& m : Sent(439)) out.push_back(ReadRequest<S_00_REQ_GUILD_PAYMENT_STATE>(m).nTYPE);
    return out;
  }
  // Both parts are needed: a routine that stopped with its popup still open, or a closed popup
  // with the routine still waiting, is not an end.
  bool Ended() { return !GuildBuySelector::IsBuyRoutineRunning() && !Popups()->IsOpen("GuildBuySelector"); }

  std::shared_ptr<platform::FakeStoreBilling> store;
  testsupport::LoopbackHttpServer web;
  std::mutex mutex;
  int webStatus = 200;
  std::string webReply;
  GuildBuySelector* selector = nullptr;
};

TEST_F(GuildPurchaseTest, StorePurchaseSucceedsIntoTheMakeForm) {
  selector->OnInapp();
  // The store is asked only after the peer has answered 439, so the request can't be expected
  // right after the tap.
  ASSERT_TRUE(RunUntil([&] { return !store->purchaseRequests.empty(); }));
  EXPECT_EQ(store->purchaseRequests, std::vector<std::string>{"gm30_g"});
  store->DeliverPurchase("gm30_g", shoptest::Receipt("GPA.7", "gm30_g"), "T7");
  ASSERT_TRUE(RunUntil([&] { return Popups()->IsOpen("GuildMakeDetail"); }));
  EXPECT_TRUE(Ended());
  // The whole list is compared, so this also shows that SetUp sends no 439 and that success sends
  // no 45.
  EXPECT_EQ(PaymentSteps(), (std::vector<int>{41, 41}));
  // The confirmation carries the transaction id of the delivery, "T7", and not the product id.
  EXPECT_EQ(store->confirmed, std::vector<std::string>{"T7"});
}

TEST_F(GuildPurchaseTest, EveryFailedOrLeftStorePurchaseEndsTheRoutine) {
  struct Case {
    const char* what;
    std::function<void(GuildPurchaseTest&)> act;  // after the store purchase started
    bool sendsDelete;
  };
  const Case cases[] = {
      {"cancel without a receipt",
       [](auto& t) { t.store->FailNextPurchase(platform::PurchaseFailureReason::UserCancelled); }, true},
      {"failure with a receipt",
       [](auto& t) {
         // The stored product is copied, given a receipt and added again under its id, so that the
         // failing purchase finds a receipt on it.
         platform::StoreProduct p = *t.store->Product("gm30_g");
         p.receipt = shoptest::Receipt("GPA.8", "gm30_g");
         p.hasReceipt = true;
         t.store->AddProduct(p);
         t.store->FailNextPurchase(platform::PurchaseFailureReason::PaymentDeclined);
       },
       true},
      {"deferred", [](auto&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first round uses the selector that SetUp opened; later rounds find a null pointer and
    // open a new one.
    if (!selector || !Popups()->IsOpen("GuildBuySelector")) ShowGoods();
    // Messages of earlier rounds stay in the record, so the wait below counts from here: with 0
    // before, it waits for the second 439.
    const std::size_t before = Sent(439).size();
    // This runs ahead of the tap, because FailNextPurchase sets the outcome of the purchase that
    // is still to come.
    c.act(*this);
    selector->OnInapp();
    // The deferral below needs a purchase that is past the ready check; sent earlier, it would
    // meet a routine that has not reached the store.
    ASSERT_TRUE(RunUntil([&] { return GuildBuyState::state != GuildBuyState::TavriServerReadyCheckStart; }));
    if (std::string(c.what) == "deferred") {
      platform::StoreProduct p{"gm30_g"};
      p.transactionID = "T9";
      store->SetDeferred(p, true);
    }
    ASSERT_TRUE(RunUntil([&] { return Ended(); }));
    Settle();
    EXPECT_FALSE(Loading::IsShown());
    if (c.sendsDelete) {
      WaitSent(439, before + 2);
      EXPECT_EQ(PaymentSteps().back(), 45);
    }
    EXPECT_FALSE(Popups()->IsOpen("GuildMakeDetail"));
    Popups()->CloseAllPopup();
    Settle(60);
    selector = nullptr;
  }
  // A confirmation that comes later is not routed into an ended routine.
  EXPECT_FALSE(GuildBuySelector::IsBuyRoutineRunning());
}

TEST_F(GuildPurchaseTest, ServerRefusalEndsThePurchaseWithItsText) {
  AnswerPaymentState(static_cast<int>(EGuildMSG::_GD_MK_STATE_ER_ALREADY), "already paying");
  selector->OnInapp();
  ASSERT_TRUE(RunUntil([&] { return Ended(); }));
  Settle();
  EXPECT_TRUE(store->purchaseRequests.empty()) << "the store is not started";
  EXPECT_EQ(BoxText(), "already paying");
  // The closing 45 may reach the peer after the routine has ended, so the test waits for the
  // second message before it compares the list.
  WaitSent(439, 2);
  EXPECT_EQ(PaymentSteps(), (std::vector<int>{41, 45}));
}

TEST_F(GuildPurchaseTest, WebPayment) {
  struct Case {
    const char* what;
    int status;
    std::string reply;
    std::string ticker, box;
    bool makeForm;
  };
  const Case cases[] = {
      // The reply's text is shown as written, tags and all.
      {"success", 200, R"({"jsonrtn0":"0","jsonrtn1":"<b>Tigers</b> paid"})", platform::RichLiteral("<b>Tigers</b> paid"),
       "", true},
      {"failure text", 200, R"({"jsonrtn0":"2","jsonrtn1":"not enough"})", "", "not enough", false},
      {"unparsable", 200, "<html>", "", "Web parsing fail", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!selector || !Popups()->IsOpen("GuildBuySelector")) ShowGoods();
    {
      // The inner block frees the lock before the payment starts; the server's handler takes the
      // same lock and could not answer otherwise.
      std::lock_guard lock(mutex);
      webStatus = c.status;
      webReply = c.reply;
    }
    // The queue is emptied so that TickerLine can't give back the success text of an earlier
    // round.
    if (auto* ticker = MessageScroll::Instance()) ticker->m_msgQueue.clear();
    selector->OnWebPay();
    ASSERT_TRUE(RunUntil([&] { return Ended(); }));
    Settle();
    EXPECT_EQ(TickerLine(), c.ticker);
    EXPECT_EQ(BoxText(), c.box);
    EXPECT_EQ(Popups()->IsOpen("GuildMakeDetail"), c.makeForm);
    Popups()->CloseAllPopup();
    Settle(60);
    selector = nullptr;
  }
  // Every value is percent-encoded and the session key travels as sid.
  std::vector<testsupport::RecordedRequest> pays;
  for (auto& r : web.Requests())
    if (r.path == "/guild_cash") pays.push_back(r);
  // One request for each of the three cases: a reply that fails or can't be parsed does not make
  // the client pay again.
  ASSERT_EQ(pays.size(), 3u);
  const auto& q = pays[0].queryValues;
  EXPECT_EQ(q.at("userid"), "user one&x=1");
  EXPECT_EQ(q.at("goodsno"), "gm30_g");
  EXPECT_EQ(q.at("exectype"), "N");
  EXPECT_EQ(q.at("platform"), "ANDROID");
  EXPECT_EQ(q.at("sid"), "S&ID=1");
  EXPECT_EQ(q.count("x"), 0u);
}

// A goods message whose payment path moves the host: no request leaves, and
// the session key with it; the player sees the web error box.
TEST_F(GuildPurchaseTest, APaymentPathOffTheWebHostSendsNothing) {
  Popups()->CloseAllPopup();
  Settle(60);
  // Joined directly to a base without a closing slash, an @ turns the real host into user info and
  // the name after it into the host. The second path hides the @ as %40, the third adds what would
  // read as a port or a password.
  for (const char* path : {"@evil.test/steal.php", "%40evil.test/x", ":1@evil.test/"}) {
    SCOPED_TRACE(path);
    ShowGoods();  // the goods message sets the payment path
    cWWWManager::EditUrl(WEBURL::REQ_GUILD_CASH, path);
    selector->OnWebPay();
    ASSERT_TRUE(RunUntil([&] { return !GuildBuySelector::IsBuyRoutineRunning(); }));
    Settle();
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(BoxText().rfind("web error : ", 0), 0u) << BoxText();
    Popups()->CloseAllPopup();
    Settle(60);
  }
  // The server's record covers all three rounds.
  for (auto& r : web.Requests()) EXPECT_NE(r.path, "/guild_cash");
}

}  // namespace
