/*
 * Exercises the platform's device services twice over: with their built-in defaults, which must
 * answer without claiming success, and with fakes that record calls and inject answers. A test
 * puts its fake in through the service's Set (or a factory for web views), drives the public
 * interface through Get, then compares the recorded calls and answers. Answers that start on a
 * worker thread wait in the main thread's queue until Frames(1) runs it, so several checks come in
 * pairs: nothing before the frame, the answer after it. Installed services outlive a single test,
 * so the fixture resets them after each one.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/MainThread.h"
#include "platform/services/SdkActivity.h"
#include "platform/services/SdkAds.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/services/SdkBilling.h"
#include "platform/services/SdkDevice.h"
#include "platform/services/SdkWebView.h"
#include "tests/support/EngineFixture.h"

namespace platform {
namespace {

class SdkTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MainThread::Install();
  }
  // Fakes hold handlers that capture a test's locals, so a service left out here could carry a
  // fake with dangling references into the next test. The engine goes down last because the base
  // class set it up first.
  void TearDown() override {
    MainThread::ResetForTests();
    AndroidActivity::ResetForTests();
    StoreBilling::ResetForTests();
    RewardedAds::ResetForTests();
    Attribution::ResetForTests();
    SocialNetwork::ResetForTests();
    SignInService::ResetForTests();
    PushService::ResetForTests();
    DateDialog::ResetForTests();
    WebView::ResetForTests();
    EngineTest::TearDown();
  }
};

// Receives answers by method name, as the device bridge does.
class AnswerSink : public Behaviour {
 public:
  // The prefix records which method carried the value, so one list shows both the routing and the
  // order of arrival.
  void Awake() override {
    RegisterMessage("RecFCMToken", [this](const Value& v) { received.push_back("token:" + v.as<std::string>()); });
    RegisterMessage("GetOSVersion", [this](const Value& v) { received.push_back("os:" + v.as<std::string>()); });
  }
  std::vector<std::string> received;
};

TEST_F(SdkTest, PostedCallsRunOnTheMainThreadInTheNextFrame) {
  const auto mainId = std::this_thread::get_id();
  std::vector<int> order;
  std::vector<std::thread::id> ranOn;
  std::thread worker([&] {
    // The index is captured by value because the loop has ended by the time the calls run; a
    // reference would then point at a dead variable.
    for (int i = 0; i < 3; ++i)
      MainThread::Post([&, i] {
        order.push_back(i);
        ranOn.push_back(std::this_thread::get_id());
      });
  });
  // Joining first means all three posts are queued before the check, so an empty list proves that
  // posting does not run the call. It also lets the vectors go without a lock, as just the main
  // thread touches them.
  worker.join();
  EXPECT_TRUE(order.empty());
  Frames(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (auto id : ranOn) EXPECT_EQ(id, mainId);
  EXPECT_EQ(MainThread::pending(), 0u);
}

TEST_F(SdkTest, ActivityAnswersReachTheNamedObjectInTheNextFrame) {
  EXPECT_FALSE(AndroidActivity::Get().available());
  auto fake = std::make_shared<FakeAndroidActivity>();
  AndroidActivity::Set(fake);
  auto* sink = GameObject::Create("JavaCallTest")->AddComponent<AnswerSink>();
  // Scripts the fake: when this method is called, it sends the value to the named object's named
  // handler.
  fake->AnswerCalls("registFCMToken", {"JavaCallTest", "RecFCMToken", "tok-123"});

  AndroidActivity::Get().Call("registFCMToken");
  AndroidActivity::Get().Call("ShowWeb", "qwfe");
  // A call without an argument is recorded as nullopt, which keeps it distinct from a call with an
  // empty string.
  EXPECT_EQ(fake->calls,
            (std::vector<FakeAndroidActivity::CallRecord>{{"registFCMToken", std::nullopt}, {"ShowWeb", "qwfe"}}));
  EXPECT_TRUE(sink->received.empty());  // never inside the call
  // An answer from a foreign thread joins the same queue behind the earlier one, hence token
  // before os in the list below.
  std::thread([] { AndroidActivity::DeliverAnswer("JavaCallTest", "GetOSVersion", "33"); }).join();
  Frames(1);
  EXPECT_EQ(sink->received, (std::vector<std::string>{"token:tok-123", "os:33"}));

  // Clearing the log makes sure the next two checks read just what this delivery writes. A missing
  // target is logged by name, but the value must stay out because it can be a credential.
  Log::Clear();
  AndroidActivity::DeliverAnswer("NoSuchObject", "RecFCMToken", "secret-token");
  Frames(1);
  EXPECT_TRUE(Log::Contains("NoSuchObject"));
  EXPECT_FALSE(Log::Contains("secret-token"));
}

TEST_F(SdkTest, SignInAndDateAnswersAreHandedBackOnTheMainThread) {
  const auto mainId = std::this_thread::get_id();
  // Default: "not available", still in a later frame.
  std::optional<SignInResult> got;
  SignInService::Get().SignIn([&](const SignInResult& r) { got = r; });
  EXPECT_FALSE(got);
  Frames(1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, SignInStatus::Faulted);
  EXPECT_EQ(got->error, kNotAvailable);

  auto fake = std::make_shared<FakeSignInService>();
  SignInService::Set(fake);
  // Without this reset the default's earlier answer would still fill the optional, and the check
  // for no answer before the frame would fail.
  got.reset();
  // A default thread id belongs to no running thread, so the later comparison cannot pass unless
  // the callback really stored one.
  std::thread::id deliveredOn;
  SignInService::Get().SignIn([&](const SignInResult& r) {
    got = r;
    deliveredOn = std::this_thread::get_id();
  });
  SignInResult ok{SignInStatus::Succeeded};
  ok.userId = "g-1";
  ASSERT_TRUE(fake->FinishFromWorkerThread(ok));
  EXPECT_FALSE(got);
  Frames(1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->userId, "g-1");
  EXPECT_EQ(deliveredOn, mainId);
  EXPECT_FALSE(fake->FinishFromWorkerThread(ok));  // one answer per sign-in

  std::optional<DateAnswer> date;
  DateDialog::Get().Show(2000, 1, 1, [&](const DateAnswer& a) { date = a; });
  Frames(1);
  ASSERT_TRUE(date);
  EXPECT_EQ(date->status, DateAnswer::Status::NotAvailable);
  auto dialog = std::make_shared<FakeDateDialog>();
  DateDialog::Set(dialog);
  date.reset();
  DateDialog::Get().Show(1990, 5, 17, [&](const DateAnswer& a) { date = a; });
  ASSERT_TRUE(dialog->AnswerFromWorkerThread({DateAnswer::Status::Picked, 1991, 6, 18}));
  EXPECT_FALSE(date);
  Frames(1);
  ASSERT_TRUE(date);
  EXPECT_EQ(date->year, 1991);
  // The fake keeps the date the dialog was opened with, 1990-5-17, apart from the picked one,
  // 1991-6-18.
  EXPECT_EQ(dialog->shown, (std::vector<std::vector<int>>{{1990, 5, 17}}));
}

// Logs each store callback as one string, so a whole sequence can be compared at once. Failure
// reasons are logged as enum numbers, so the expected strings change if the enumerators are
// reordered.
class Listener : public StoreListener {
 public:
  void OnInitialized() override { log.push_back("init"); }
  void OnInitializeFailed(InitializationFailureReason r, const std::string&) override {
    log.push_back("init-failed:" + std::to_string(static_cast<int>(r)));
  }
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& p) override {
    log.push_back("purchase:" + p.transactionID + ":" + p.receipt);
    return answer;
  }
  void OnPurchaseFailed(const StoreProduct& p, PurchaseFailureReason r) override {
    log.push_back("failed:" + p.id + ":" + std::to_string(static_cast<int>(r)));
  }
  // Returned to the store for every purchase: Pending makes it keep the purchase and offer it
  // again, Complete ends it there.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
  std::vector<std::string> log;
};

TEST_F(SdkTest, DefaultsNeverReportSuccess) {
  Listener listener;
  StoreBilling::Get().Initialize(&listener, {"gold_1"});
  StoreBilling::Get().InitiatePurchase("gold_1");
  // No frame runs anywhere in this test, so these defaults answer before the call returns, unlike
  // sign-in and the date dialog.
  EXPECT_EQ(listener.log, (std::vector<std::string>{"init-failed:0", "failed:gold_1:0"}));
  EXPECT_FALSE(StoreBilling::Get().initialized());
  EXPECT_FALSE(StoreBilling::Get().Product("gold_1"));
  StoreBilling::Get().RemoveListener(&listener);

  std::vector<AdEvent> adEvents;
  std::optional<bool> adsReady;
  auto& ads = RewardedAds::Get();
  ads.SetHandler([&](AdEvent e, const std::string&) { adEvents.push_back(e); });
  ads.Initialize([&](bool ready) { adsReady = ready; });
  ads.Load("unit");
  ads.Show();
  // Comparing the optional with false separates "answered no" from "never answered": an empty
  // optional equals neither true nor false.
  EXPECT_EQ(adsReady, false);
  EXPECT_FALSE(ads.CanShow());
  EXPECT_EQ(adEvents, (std::vector<AdEvent>{AdEvent::FailedToLoad, AdEvent::FailedToShow}));

  std::optional<SocialLoginResult> login;
  SocialNetwork::Get().Init(nullptr);
  SocialNetwork::Get().LogInWithReadPermissions({"public_profile", "email"}, [&](const auto& r) { login = r; });
  ASSERT_TRUE(login);
  EXPECT_EQ(login->error, kNotAvailable);
  EXPECT_FALSE(SocialNetwork::Get().IsInitialized());
  EXPECT_FALSE(SocialNetwork::Get().IsLoggedIn());
  EXPECT_FALSE(SocialNetwork::Get().CurrentAccessToken());
  Attribution::Get().Init("key");
  Attribution::Get().Start();
  EXPECT_FALSE(Attribution::Get().started());

  std::optional<bool> tokenOk;
  PushService::Get().RequestToken([&](bool ok, const std::string&) { tokenOk = ok; });
  EXPECT_EQ(tokenOk, false);
  std::optional<PermissionStatus> permission;
  PushService::Get().RequestNotificationPermission([&](PermissionStatus p) { permission = p; });
  EXPECT_EQ(permission, PermissionStatus::NotAvailable);

  auto view = WebView::Create();
  std::string error;
  EXPECT_FALSE(view->Init({.onError = [&](const std::string& e) { error = e; }}));
  view->LoadURL("https://example.com");
  EXPECT_EQ(error, kNotAvailable);
  EXPECT_FALSE(view->GoBack());
}

TEST_F(SdkTest, FakeStoreKeepsUnconfirmedPurchasesAndHandsThemOverAgain) {
  auto store = std::make_shared<FakeStoreBilling>();
  StoreBilling::Set(store);
  // The second field says whether the product can be bought. With false, gold_off is still listed,
  // but buying it fails with reason 2 in the log below.
  store->AddProduct({"gold_1", true, "Rp 15.000", 15000, "IDR"});
  store->AddProduct({"gold_off", false, "Rp 1", 1, "IDR"});
  Listener listener;
  StoreBilling::Get().Initialize(&listener, {"gold_1", "gold_off"});
  ASSERT_TRUE(StoreBilling::Get().Product("gold_1"));
  EXPECT_EQ(StoreBilling::Get().Product("gold_1")->localizedPriceString, "Rp 15.000");

  StoreBilling::Get().InitiatePurchase("gold_1");
  EXPECT_EQ(store->DeliverPurchase("gold_1", "{receipt}", "GPA.1"), PurchaseProcessingResult::Pending);
  StoreBilling::Get().InitiatePurchase("gold_off");
  // Applies to the next purchase only and must be set before it; it shows up as failed:gold_1:4.
  store->FailNextPurchase(PurchaseFailureReason::UserCancelled);
  StoreBilling::Get().InitiatePurchase("gold_1");
  // Of the three attempts just the delivered GPA.1 is kept; the two failed ones leave nothing
  // pending.
  ASSERT_EQ(store->pending().size(), 1u);

  // Next start: the pending purchase comes back; confirming it ends it.
  StoreBilling::Get().Initialize(&listener, {"gold_1"});
  StoreBilling::Get().ConfirmPendingPurchase(store->pending().at(0));
  StoreBilling::Get().Initialize(&listener, {"gold_1"});
  // Three starts give three init entries. The second is followed by GPA.1 again because it was
  // still pending; the third is not, because it had been confirmed in between.
  EXPECT_EQ(listener.log, (std::vector<std::string>{"init", "purchase:GPA.1:{receipt}", "failed:gold_off:2",
                                                    "failed:gold_1:4", "init", "purchase:GPA.1:{receipt}", "init"}));
  EXPECT_EQ(store->confirmed, std::vector<std::string>{"GPA.1"});
  EXPECT_TRUE(store->pending().empty());

  // A purchase answered complete at once is not kept.
  listener.answer = PurchaseProcessingResult::Complete;
  EXPECT_EQ(store->DeliverPurchase("gold_1", "r", "GPA.2"), PurchaseProcessingResult::Complete);
  EXPECT_TRUE(store->pending().empty());
  std::vector<std::string> deferredSeen;
  StoreBilling::Get().SetDeferredPurchaseListener(
      [&](const StoreProduct& p) { deferredSeen.push_back(p.transactionID); });
  // Fields are positional, and the last one is the transaction id that the deferred listener logs.
  StoreProduct later{"gold_1", true, "", 0, "", true, "", "GPA.3"};
  EXPECT_FALSE(StoreBilling::Get().IsPurchasedProductDeferred(later));
  // Marking the purchase deferred does two things: the query turns true and the listener is called
  // at once.
  store->SetDeferred(later, true);
  EXPECT_TRUE(StoreBilling::Get().IsPurchasedProductDeferred(later));
  EXPECT_EQ(deferredSeen, std::vector<std::string>{"GPA.3"});
}

TEST_F(SdkTest, FakesRecordAndInjectAnswers) {
  auto ads = std::make_shared<FakeRewardedAds>();
  RewardedAds::Set(ads);
  std::vector<AdEvent> events;
  RewardedAds::Get().SetHandler([&](AdEvent e, const std::string&) { events.push_back(e); });
  RewardedAds::Get().Load("unit-7");
  EXPECT_FALSE(RewardedAds::Get().CanShow());
  // Load on the fake just records the unit id. The ad becomes ready when the test emits Loaded,
  // which is why CanShow was false above.
  ads->Emit(AdEvent::Loaded);
  EXPECT_TRUE(RewardedAds::Get().IsLoaded());
  RewardedAds::Get().SetServerSideVerification("serial", "serial");
  RewardedAds::Get().Show();
  ads->Emit(AdEvent::UserEarnedReward);
  ads->Emit(AdEvent::Closed);
  // Show adds no event of its own here; the list holds exactly what was emitted, in order.
  EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::UserEarnedReward, AdEvent::Closed}));
  EXPECT_EQ(ads->loads, std::vector<std::string>{"unit-7"});
  EXPECT_EQ(ads->verificationCustomData, "serial");
  EXPECT_EQ(ads->showCount, 1);

  auto social = std::make_shared<FakeSocialNetwork>();
  SocialNetwork::Set(social);
  // The login result must be in place before the login call, which takes its token from here. The
  // call below also shows that a null callback is accepted.
  social->nextLogin = {false, "", AccessToken{"tok", "fb-42"}};
  // The placeholders stand for user id, width and height, so fb-42 at 128 by 64 ends in
  // fb-42?w=128&h=64.
  social->pictureUrlPattern = "https://pictures.test/{0}?w={1}&h={2}";
  SocialNetwork::Get().LogInWithReadPermissions({"public_profile", "email"}, nullptr);
  EXPECT_TRUE(SocialNetwork::Get().IsLoggedIn());
  EXPECT_EQ(SocialNetwork::Get().CurrentAccessToken()->userId, "fb-42");
  EXPECT_EQ(SocialNetwork::Get().PictureUrl("fb-42", 128, 64), "https://pictures.test/fb-42?w=128&h=64");
  SocialNetwork::Get().LogAppEvent({"fb_mobile_add_payment_info", std::nullopt, {{"fb_success", "1"}}});
  ASSERT_EQ(social->events.size(), 1u);
  EXPECT_EQ(social->events[0].parameters.at("fb_success"), "1");
  SocialNetwork::Get().LogOut();
  EXPECT_FALSE(SocialNetwork::Get().IsLoggedIn());

  // A shared slot for the raw pointer: the factory gives ownership of the view to the caller, yet
  // the test still needs the fake's own methods. The pointer is valid only while the created view
  // lives.
  auto view = std::make_shared<FakeWebView*>(nullptr);
  WebView::SetFactory([view] {
    auto v = std::make_unique<FakeWebView>();
    *view = v.get();
    return v;
  });
  // The factory runs here and fills the slot, so it has to be set beforehand.
  auto created = WebView::Create();
  std::vector<std::string> seen;
  ASSERT_TRUE(created->Init({.onMessage = [&](const std::string& m) { seen.push_back("msg:" + m); },
                             .onLoaded = [&](const std::string& u) { seen.push_back("loaded:" + u); }}));
  created->SetMargins(1, 2, 3, 4);
  created->LoadURL("https://pages.test/a");
  (*view)->RaiseLoaded("https://pages.test/a");
  (*view)->RaiseMessage("0");
  EXPECT_EQ((*view)->margins, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded:https://pages.test/a", "msg:0"}));
}

}  // namespace
}  // namespace platform
