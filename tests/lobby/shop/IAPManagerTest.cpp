// Store purchases end to end: the fake store hands a purchase over, the log
// goes to the loopback main peer, the receipt check to the loopback web peer,
// and only a successful check confirms the purchase and asks for the gold.

#include <gtest/gtest.h>

#include <set>

#include "dispatch/handlers/ShopHandlers.h"
#include "tests/lobby/shop/ShopFixture.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;
using maintest::ReadRequest;
using shoptest::Receipt;

TEST(IAPReceipt, ReadsTheFieldsOfAnEscapedReceipt) {
  const std::string r = Receipt("GPA.1234-5678-9012", "gold_100", 4, "tok-xyz");
  ParsedReceipt p = IAPManager::ParseReceipt(r);
  EXPECT_EQ(p.orderId, "GPA.1234-5678-9012");
  EXPECT_EQ(p.packageName, "com.example.casino");
  EXPECT_EQ(p.productId, "gold_100");
  EXPECT_EQ(p.purchaseToken, "tok-xyz");
  // The state comes back as text, so the 4 passed to Receipt is read as "4".
  EXPECT_EQ(IAPManager::GetProductState(r), "4");
  platform::StoreProduct product;
  product.receipt = r;
  EXPECT_EQ(IAPManager::GetProductID(product), "gold_100");

  ParsedReceipt none = IAPManager::ParseReceipt("no fields here");
  // Joining the four fields checks them at once: the sum is empty only if each of them is.
  EXPECT_EQ(none.orderId + none.packageName + none.productId + none.purchaseToken, "");
  EXPECT_EQ(IAPManager::GetProductState(""), "");
  EXPECT_EQ(IAPManager::getBetween("a[b]c", "[", "]"), "b");
  EXPECT_EQ(IAPManager::getBetween("a]b[c", "[", "]"), "") << "the end marker must follow the start";
  EXPECT_TRUE(IAPManager::IsGuildProduct("guild_make_g"));
  EXPECT_FALSE(IAPManager::IsGuildProduct("gold_100"));
  EXPECT_FALSE(IAPManager::IsGuildProduct(""));
}

// Fixture for the purchase flow with two products in the fake store. Tests drive the store through
// DeliverPurchase and FailNextPurchase, then watch three places: messages sent to the main peer,
// checks sent to the web peer, and the store's confirmed list.
class IAPManagerTest : public shoptest::ShopSceneTest {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
    LogInToMain();
    ASSERT_NE(Manager(), nullptr) << "the manager lives in the scene Main";
    // Without a price argument the product costs $0.99, which the completion test relies on.
    AddProduct("gold_100");
    AddProduct("gold_500", "$4.99");
  }
  // Decodes the purchase logs sent so far, in sending order. Message 98 is the purchase log, and
  // tests that only need the number count Sent(98) directly.
  std::vector<S_00_REQ_SAVEINAPPLOG01> Logs() {
    std::vector<S_00_REQ_SAVEINAPPLOG01> out;
    for (auto& m : Sent(98)) out.push_back(ReadRequest<S_00_REQ_SAVEINAPPLOG01>(m));
    return out;
  }
  // True once the manager has confirmed the transaction to the store. It is polled inside
  // RunUntil, so it only reads.
  bool Confirmed(const std::string& transaction) const {
    return std::find(store->confirmed.begin(), store->confirmed.end(), transaction) != store->confirmed.end();
  }
};

TEST_F(IAPManagerTest, APurchaseIsLoggedCheckedConfirmedAndTheGoldRefreshed) {
  AcceptLogs();
  // The first check is answered "1" and any later one "0". Code "1" makes the manager ask again,
  // which is why two checks are expected below.
  ScriptCodes({"1"}, "0");  // not yet verified once, then verified
  Manager()->InitializePurchasing({"gold_100", "gold_500"});
  Manager()->BuyProductID("gold_100");
  ASSERT_EQ(store->purchaseRequests, std::vector<std::string>{"gold_100"});
  EXPECT_TRUE(store->confirmed.empty()) << "the store never completes a purchase by itself";

  // The answer must be Pending, since the receipt has not been checked yet; a completed answer
  // would let the store forget the purchase too early.
  EXPECT_EQ(store->DeliverPurchase("gold_100", Receipt("GPA.1111-2222", "gold_100"), "T1"),
            PurchaseProcessingResult::Pending);
  Frames(80);  // 1.33 s: the log waits 1.5 s
  EXPECT_TRUE(Sent(98).empty());
  ASSERT_TRUE(RunUntil([&] { return Confirmed("T1"); }));
  auto logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].szORDERID, "1111-2222") << "the log carries the order id without GPA.";
  EXPECT_EQ(logs[0].szPRODUCTID, "gold_100");
  EXPECT_EQ(logs[0].szPACKAGENAME, "com.example.casino");
  EXPECT_EQ(logs[0].szAND_PRODUCTTOKEN, "tok-1");
  EXPECT_EQ(logs[0].nPLATFORM, 5);

  // The log drops the GPA. prefix from the order id, but the check sends it whole.
  auto checks = ChecksUpToNow();
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_EQ(checks[0].queryValues.at("orderId"), "GPA.1111-2222");
  EXPECT_EQ(checks[0].queryValues.at("package"), "com.example.casino");
  EXPECT_EQ(checks[0].queryValues.at("productid"), "gold_100");
  EXPECT_EQ(checks[0].queryValues.at("product_token"), "tok-1");
  EXPECT_EQ(checks[0].queryValues.at("sid"), "SESSION-1");
  EXPECT_EQ(checks[0].queryValues.at("exectype"), "N");

  // Message 100 asks for the fresh gold, and it follows only a confirmed purchase.
  auto refresh = ReadRequest<S_00_REQ_REFRESHASSET01>(WaitSent(100));
  EXPECT_EQ(refresh.nTYPE, 0);
  EXPECT_TRUE(store->pending().empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(PaymentEvents().empty()) << "a successful purchase logs no payment event";
}

TEST_F(IAPManagerTest, ACheckThatNeverSucceedsLeavesThePurchasePendingUntilTheNextInitialisation) {
  AcceptLogs();
  // With nothing scripted and "1" as the standing answer, each check asks for another try until
  // the manager gives up.
  ScriptCodes({}, "1");
  Manager()->InitializePurchasing({"gold_100"});
  store->DeliverPurchase("gold_100", Receipt("GPA.3333", "gold_100"), "T3");
  ASSERT_TRUE(RunUntil([&] { return !Boxes().empty(); }));
  EXPECT_EQ(ChecksUpToNow().size(), 4u) << "at most four requests";
  // The box that ends in 4 belongs to a failed check; a log that gets no answer shows the one that
  // ends in 2.
  EXPECT_EQ(Boxes(), std::vector<std::string>{"IAP_FAILED_CONFIRM_RECEIPT_4"});
  EXPECT_TRUE(store->confirmed.empty());
  // Still pending in the store means the purchase is not lost: the store can hand it over again.
  ASSERT_EQ(store->pending().size(), 1u);
  EXPECT_EQ(PaymentEvents(), std::vector<std::string>{"0"});

  // The next initialisation hands it over again and the whole flow runs.
  ScriptCodes({}, "0");
  Manager()->InitializePurchasing({"gold_100"});
  ASSERT_TRUE(RunUntil([&] { return Confirmed("T3"); })) << Sent(98).size() << " logs, " << Checks().size() << " checks, pending " << store->pending().size();
  // One log for each pass: the second round starts from the log again and does not skip to the
  // check.
  EXPECT_EQ(Sent(98).size(), 2u);
}

TEST_F(IAPManagerTest, EachPendingPurchaseHandedOverAtInitialisationIsConfirmedByItsOwnCheck) {
  AcceptLogs();
  Manager()->InitializePurchasing({"gold_100", "gold_500"});
  // Two purchases the check refuses for now ("3"), both left pending.
  ScriptCodes({"3", "3"}, "3");
  // No frames run between the two deliveries, so both log waits are open at the same time and must
  // not disturb each other.
  store->DeliverPurchase("gold_100", Receipt("GPA.1001", "gold_100"), "A");
  store->DeliverPurchase("gold_500", Receipt("GPA.5005", "gold_500"), "B");
  // Code "3" is not tried again, so two purchases make two checks. One box is enough here, because
  // a newer box may replace an older one.
  ASSERT_TRUE(RunUntil([&] { return Checks().size() == 2 && Boxes().size() >= 1; }));
  EXPECT_EQ(Logs().size(), 2u) << "the second log does not end the first one's wait";
  EXPECT_TRUE(store->confirmed.empty());

  ScriptCodes({}, "0");
  // No delivery is made by hand in this round: the initialisation itself brings both pending
  // purchases back.
  Manager()->InitializePurchasing({"gold_100", "gold_500"});
  ASSERT_TRUE(RunUntil([&] { return store->confirmed.size() == 2; }));
  EXPECT_TRUE(Confirmed("A"));
  EXPECT_TRUE(Confirmed("B"));
  // A set, because neither the order of the checks nor repeated ones matter, only that both order
  // ids were sent.
  std::set<std::string> checked;
  for (auto& c : ChecksUpToNow()) checked.insert(c.queryValues.at("orderId"));
  EXPECT_EQ(checked, (std::set<std::string>{"GPA.1001", "GPA.5005"}));
}

// AcceptLogs is left out on purpose, so the main peer never answers the log and the flow must stop
// before the web check.
TEST_F(IAPManagerTest, ALogWithoutAnAnswerTimesOutAfterTenSeconds) {
  Manager()->InitializePurchasing({"gold_100"});
  store->DeliverPurchase("gold_100", Receipt("GPA.7", "gold_100"), "T7");
  ASSERT_TRUE(RunUntil([&] { return !Boxes().empty(); }));
  EXPECT_EQ(Sent(98).size(), 1u);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"IAP_FAILED_CONFIRM_RECEIPT_2"});
  EXPECT_EQ(PaymentEvents(), std::vector<std::string>{"0"});
  EXPECT_TRUE(ChecksUpToNow().empty());
  EXPECT_TRUE(store->confirmed.empty());
  // The waits are kept in ShopHandlers and not in the manager, so an entry left behind would
  // outlast the purchase it belongs to.
  EXPECT_TRUE(ShopHandlers::_inappResults.empty()) << "the given-up wait is dropped";
}

TEST_F(IAPManagerTest, CheckAnswersDecideBetweenConfirmationAndABox) {
  struct Case {
    std::string code;
    int receiptState;
    bool confirmed;
  } cases[] = {{"0", 0, true}, {"2", 0, true}, {"2", 4, false}, {"99", 0, false}};
  AcceptLogs();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + c.code);
    // A box left from the case before would end the next RunUntil at once, before that case's own
    // answer.
    if (auto* popups = PopupManager::Instance()) popups->AllClose();
    Frames(30);
    ScriptCodes({}, c.code);
    // Each case has its own transaction id, so a confirmation of an earlier case can't be taken
    // for this one.
    const std::string t = "C" + std::to_string(++n);
    // A state-4 receipt would be deferred; a record without receipt (a
    // deferred one) has state "-1", so use the deferred flag for it.
    platform::StoreProduct p;
    // This record only names the transaction for SetDeferred; it is not the product that gets
    // delivered.
    p.transactionID = t;
    Manager()->InitializePurchasing({"gold_100"});
    if (c.receiptState == 4) {
      store->SetDeferred(p, true);
    }
    // Receipt gets no state argument here, so the deferred flag alone sets the third case apart
    // from the second.
    store->DeliverPurchase("gold_100", Receipt("GPA." + t, "gold_100"), t);
    // Waits for either outcome, so a wrong one fails at the comparison below and not by running
    // out of time.
    ASSERT_TRUE(RunUntil([&] { return Confirmed(t) || !Boxes().empty(); }));
    EXPECT_EQ(Confirmed(t), c.confirmed);
    if (!c.confirmed) {
      ASSERT_FALSE(Boxes().empty());
      EXPECT_EQ(Boxes().back(), "IAP_FAILED_CONFIRM_RECEIPT_4");
    }
  }
}

TEST_F(IAPManagerTest, ANetworkErrorOrAReplyWithoutCodeShowsTheBoxWithoutAPaymentEvent) {
  AcceptLogs();
  Manager()->InitializePurchasing({"gold_100"});
  int n = 0;
  // Nothing is expected to listen on port 1, which gives the network error. /silver does answer,
  // but with the balance reply, which has no check code in it.
  for (const char* url : {"http://127.0.0.1:1/closed", "/silver"}) {
    SCOPED_TRACE(url);
    // A path that starts with a slash is served by the loopback web peer; the other entry is
    // already a full address.
    SetUrl(WEBURL::REQ_ANDROID_PURCHASE_CHECK, url[0] == '/' ? web.Url(url) : url);
    const std::string t = "T" + std::to_string(++n);
    store->DeliverPurchase("gold_100", Receipt("GPA.8" + t, "gold_100"), t);
    ASSERT_TRUE(RunUntil([&] { return !Boxes().empty(); }));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"IAP_FAILED_CONFIRM_RECEIPT_4"});
    EXPECT_TRUE(PaymentEvents().empty());
    EXPECT_TRUE(store->confirmed.empty());
    // Each round expects exactly one box and waits for the first to appear, so the old one is
    // closed first.
    PopupManager::Instance()->AllClose();
    Frames(30);
  }
}

TEST_F(IAPManagerTest, FailureReasonsShowTheirBoxes) {
  // Several reasons share a box: the first two both say the item is unavailable, and the last two
  // both show the general error.
  const std::pair<PurchaseFailureReason, const char*> cases[] = {
      {PurchaseFailureReason::PurchasingUnavailable, "IAP_BILLING_RESPONSE_RESULT_ITEM_UNAVAILABLE"},
      {PurchaseFailureReason::ProductUnavailable, "IAP_BILLING_RESPONSE_RESULT_ITEM_UNAVAILABLE"},
      {PurchaseFailureReason::ExistingPurchasePending, "IAP_PENDING"},
      {PurchaseFailureReason::SignatureInvalid, "IAP_BILLING_RESPONSE_RESULT_DEVELOPER_ERROR"},
      {PurchaseFailureReason::UserCancelled, "IAP_CANCELLED_PURCHASE"},
      {PurchaseFailureReason::PaymentDeclined, "IAP_BILLING_RESPONSE_RESULT_ERROR"},
      {PurchaseFailureReason::Unknown, "IAP_BILLING_RESPONSE_RESULT_ERROR"},
  };
  Manager()->InitializePurchasing({"gold_100"});
  for (const auto& [reason, key] : cases) {
    SCOPED_TRACE(key);
    // The reason holds for the next purchase only, so it is set again before each tap.
    store->FailNextPurchase(reason);
    Manager()->BuyProductID("gold_100");
    Frames(30);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(), key);
    EXPECT_EQ(Boxes().size(), 1u) << "older boxes go";
  }
  // None of these failures may reach the log step, as no purchase was handed over.
  EXPECT_TRUE(Sent(98).empty());
}

// The failure is passed straight to the manager with a receipt in the product. A duplicate is not
// treated as lost: it shows the pending box and then runs the normal flow to its confirmation.
TEST_F(IAPManagerTest, ADuplicateTransactionRunsTheLogAndTheCheckAgain) {
  AcceptLogs();
  Manager()->InitializePurchasing({"gold_100"});
  platform::StoreProduct product;
  product.id = "gold_100";
  product.hasReceipt = true;
  product.receipt = Receipt("GPA.42", "gold_100");
  product.transactionID = "T42";
  Manager()->OnPurchaseFailed(product, PurchaseFailureReason::DuplicateTransaction);
  // The box is there before any frame runs; the log and the check follow behind it.
  EXPECT_EQ(Boxes(), std::vector<std::string>{"IAP_PENDING"});
  ASSERT_TRUE(RunUntil([&] { return Confirmed("T42"); }));
  EXPECT_EQ(Logs().at(0).szORDERID, "42");
}

TEST_F(IAPManagerTest, PurchasesThatMustWaitAreAnsweredPendingWithoutARequest) {
  // Before initialisation, and for an id not initialised: nothing at all.
  Manager()->BuyProductID("gold_100");
  EXPECT_TRUE(store->purchaseRequests.empty());
  Manager()->InitializePurchasing({"gold_100"});
  Manager()->BuyProductID("gold_500");
  // The last argument marks the product as not available to buy, and it is added after the
  // initialisation.
  AddProduct("gold_off", "$1", false);
  Manager()->BuyProductID("gold_off");
  EXPECT_TRUE(store->purchaseRequests.empty());

  // A deferred payment: the deferred box, no log.
  EXPECT_EQ(store->DeliverPurchase("gold_100", Receipt("GPA.9", "gold_100", 4), "D"),
            PurchaseProcessingResult::Pending);
  // 200 frames are about 3.3 s, well past the 1.5 s a log waits, so a log sent by mistake would
  // show.
  Frames(200);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"IAP_PENDING\nIAP_CHECK_PAYERROR"});
  EXPECT_TRUE(Sent(98).empty());
}

TEST_F(IAPManagerTest, InitialisationFailureAndCompletionSteps) {
  // The list is shared with the manager, which fills it in place with the prices in the order of
  // the product ids.
  auto costs = std::make_shared<std::vector<std::string>>();
  int completed = 0;
  Manager()->InitializePurchasing({"gold_100", "gold_500"}, [&] { ++completed; }, costs);
  // No frames run before these checks: the prices and the completion step are there when the call
  // returns.
  EXPECT_EQ(*costs, (std::vector<std::string>{"$0.99", "$4.99"}));
  EXPECT_EQ(completed, 1);
  Manager()->InitializePurchasing({"gold_100"}, [&] { ++completed; }, costs);
  EXPECT_EQ(costs->size(), 2u) << "a filled list is not changed";
  EXPECT_EQ(completed, 2);
  // No step is passed this time, so a count of 3 would mean that an earlier step had been kept and
  // run again.
  Manager()->InitializePurchasing({"gold_100"});
  EXPECT_EQ(completed, 2) << "each step runs once";

  store->FailInitialization(platform::InitializationFailureReason::AppNotKnown);
  Manager()->InitializePurchasing({"gold_100"});
  Frames(30);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"IAP_FAILED_INITIALIZE"});
}

TEST_F(IAPManagerTest, GuildProductsGoToTheGuildCheckAndHandOverToTheGuild) {
  AcceptLogs();
  std::vector<int> states;
  bool routine = true;
  std::vector<std::string> refs;
  // The flag is captured by reference, so setting it to false further down changes what the
  // manager sees for the second purchase.
  ShopGuildLinks::IsBuyRoutineRunning = [&] { return routine; };
  ShopGuildLinks::SetBuyState = [&](int s) { states.push_back(s); };
  ShopGuildLinks::CurrentType = [] { return std::string("E"); };
  ShopGuildLinks::GuildCode = [] { return std::string("GD7"); };
  ShopGuildLinks::MPopupRef = [&](const std::string& code) { refs.push_back(code); };
  AddProduct("guild_make_g");
  Manager()->InitializePurchasing({"guild_make_g"});
  store->DeliverPurchase("guild_make_g", Receipt("GPA.G1", "guild_make_g"), "G1");
  ASSERT_TRUE(RunUntil([&] { return Confirmed("G1"); })) << Sent(98).size() << " logs, " << Checks().size() << " checks " << Boxes().size();
  // The guild product id leads to another check address than gold does.
  EXPECT_EQ(Checks().at(0).path, "/guild_inapp");
  // While the buy routine runs, success is handed over as state 3, and exactly once.
  EXPECT_EQ(states, std::vector<int>{3});
  EXPECT_TRUE(Sent(100).empty()) << "a guild product sends no gold refresh";

  routine = false;  // an extension completed later: the guild window is asked for again
  store->DeliverPurchase("guild_make_g", Receipt("GPA.G2", "guild_make_g"), "G2");
  ASSERT_TRUE(RunUntil([&] { return Confirmed("G2"); }));
  // Only G2 may appear here. G1 was confirmed while the routine ran, so it must not have asked for
  // the guild window.
  EXPECT_EQ(refs, std::vector<std::string>{"GD7"});
}

TEST_F(IAPManagerTest, APurchaseHandedOverOutsideMainWaitsForTheNextInitialisationThere) {
  AcceptLogs();
  Manager()->InitializePurchasing({"gold_100"});
  // The game scene is registered empty, so the only manager in it is the one created below.
  platform::SceneRegistry::Register("Game36", [](platform::Scene&) {});
  platform::SceneManager::LoadSceneImmediate("Game36");
  // The manager went with "Main"; a listener in the game scene answers pending.
  IAPManager* inGame = platform::GameObject::Create("IAP")->AddComponent<IAPManager>();
  inGame->InitializePurchasing({"gold_100"});
  EXPECT_EQ(store->DeliverPurchase("gold_100", Receipt("GPA.55", "gold_100"), "T55"),
            PurchaseProcessingResult::Pending);
  // Long enough for the 1.5 s log wait to pass, so the missing log is a decision and not a delay.
  Frames(200);
  EXPECT_TRUE(Sent(98).empty());
  // The purchase stays with the store, ready to be handed over again.
  EXPECT_EQ(store->pending().size(), 1u);
}

}  // namespace
