// The Android device bridge with the recording activity, and the diagnostics.

#include <memory>
#include <string>
#include <vector>

#include "core/CoreHooks.h"
#include "core/Diagnostics.h"
#include "core/JavaCallTest.h"
#include "platform/engine/Scene.h"
#include "platform/services/MainThread.h"
#include "platform/services/SdkActivity.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;
using Rec = FakeAndroidActivity::CallRecord;

namespace {

// Tests the JavaCallTest bridge against a fake Android activity that records each outgoing call as
// a method name with optional text. Make sets the platform first and then adds the bridge under
// the object name that answers are addressed to. Answers come back by object and method name,
// arrive in a later frame and end in callbacks, fields or CoreHooks, which the tests replace with
// recorders. The last tests turn to the diagnostic read-outs, such as the frame-rate indicator,
// which work without calls to the bridge.
class CountingSocial : public SocialNetwork {
 public:
  void ActivateApp() override { ++activations; }
  int activations = 0;
};

class Bridge : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    JavaCallTest::ResetForTests();
    SystemInfoLog::ResetForTests();
    CoreHooks::ResetForTests();
    Application::ResetForTests();
    AndroidActivity::ResetForTests();
    MainThread::ResetForTests();
    fake = std::make_shared<FakeAndroidActivity>();
    // The fake is installed after the reset and before a test calls Make, because the bridge sends
    // its start notice to the activity as it comes up.
    AndroidActivity::Set(fake);
  }
  void TearDown() override {
    JavaCallTest::ResetForTests();
    SystemInfoLog::ResetForTests();
    CoreHooks::ResetForTests();
    Application::ResetForTests();
    AndroidActivity::ResetForTests();
    // SocialNetwork is replaced by one test, so it is put back here for those that follow.
    SocialNetwork::ResetForTests();
    MainThread::ResetForTests();
    EngineTest::TearDown();
  }
  JavaCallTest* Make(bool android = true) {
    // The platform has to be set before the component is added: off Android the bridge stays
    // uninitialised and holds no activity.
    Application::SetPlatform(android ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer);
    return GameObject::Create(JavaCallTest::kObjectName)->AddComponent<JavaCallTest>();
  }
  std::shared_ptr<FakeAndroidActivity> fake;
};

}  // namespace

TEST_F(Bridge, OffAndroidEveryActivityCallIsANoOp) {
  JavaCallTest* b = Make(/*android=*/false);
  EXPECT_FALSE(b->activeInitialize);
  EXPECT_EQ(b->activity, nullptr);
  b->JavaMessageBox("x");
  b->JavaWhatsapp("https://wa.me/1");
  b->JavaWebPageClose("");
  b->WebPageClose("");
  b->ScreenReSize();
  b->OpenOtherApp("36");
  bool called = false;
  // The callback is kept even though no request goes out, so it is stored but not invoked.
  b->RegFcmToken(true, [&](bool, const std::string&) { called = true; });
  b->JavaOpenWeb("https://example.com/");
  EXPECT_TRUE(fake->calls.empty());
  EXPECT_FALSE(called);
  EXPECT_TRUE(b->_DelegateReturn);  // stored for a later answer
  // An address that could not be opened must not be counted as an opened page.
  EXPECT_EQ(JavaCallTest::webViewOpenCount, 0);
}

TEST_F(Bridge, ASecondBridgeRemovesItselfAndTheStartNoticeGoesOncePerProcess) {
  JavaCallTest* first = Make();
  JavaCallTest* second = GameObject::Create("second")->AddComponent<JavaCallTest>();
  // The duplicate's removal takes effect within this frame.
  Frames(1);
  EXPECT_EQ(JavaCallTest::Instance(), first);
  EXPECT_EQ(FindObjectsOfType<JavaCallTest>(true).size(), 1u);
  (void)second;
  Destroy(first->gameObject());
  Frames(1);
  // A new bridge after the first was destroyed sends no second notice, so the memory of having
  // sent it lives longer than the component.
  Make();
  EXPECT_EQ(fake->calls, (std::vector<Rec>{{"callTest", "Please wait.."}}));
}

TEST_F(Bridge, OutgoingCallsCarryTheirMethodAndText) {
  JavaCallTest* b = Make();
  // Drops the start notice, so the list below holds just the calls made by this test.
  fake->calls.clear();
  b->JavaWebShow(false);
  b->JavaWebShow(true);
  // Spaces are removed before dialling: "0812 3456 789" is sent as "08123456789".
  b->JavaCALL("0812 3456 789");
  b->JavaCookieReset();  // no web view opened yet: nothing
  b->JavaSelectPicture("player01");
  // Recorded with nullopt: this method is called without an argument, which is not the same as an
  // empty text.
  b->ScreenReSize();
  b->RegPushMsg(false, nullptr);
  b->GetMyPhoneNumber();
  // A stored number makes the next request unnecessary, so "GetMyPhoneNumber" appears once in the
  // list.
  JavaCallTest::_szMyPhoneNumber = "62812";
  b->GetMyPhoneNumber();  // known: no call
  EXPECT_EQ(fake->calls, (std::vector<Rec>{{"ShowWeb", "qwfe"},
                                            {"ShowWeb", "on"},
                                            {"runCALLING", "08123456789"},
                                            {"GetPictureUri", "player01"},
                                            {"ReSizeScreen", std::nullopt},
                                            {"unregistGCM", "off"},
                                            {"GetMyPhoneNumber", "get"}}));
}

TEST_F(Bridge, AnswersDeliveredByNameReachTheirHandlers) {
  JavaCallTest* b = Make();
  std::vector<std::pair<bool, std::string>> answers;
  // Prepares the fake to reply to the registration by calling RecFCMToken on the bridge's object
  // with this token.
  fake->AnswerCalls("registFCMToken", {JavaCallTest::kObjectName, "RecFCMToken", "token-123"});
  b->RegFcmToken(true, [&](bool ok, const std::string& t) { answers.emplace_back(ok, t); });
  EXPECT_TRUE(answers.empty());  // answers arrive in a later frame
  Frames(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::make_pair(true, std::string("token-123")));

  // Unregistering does not wait for the activity: the callback gets true and an empty token inside
  // the call.
  b->RegFcmToken(false, [&](bool ok, const std::string& t) { answers.emplace_back(ok, t); });
  EXPECT_EQ(answers.back(), std::make_pair(true, std::string()));  // at once

  // Plus sign and hyphens are stripped, which leaves "628123456".
  AndroidActivity::DeliverAnswer(JavaCallTest::kObjectName, "RecMyPhoneNumber", "+62-812-3456");
  AndroidActivity::DeliverAnswer(JavaCallTest::kObjectName, "AndroidLog", "hello");
  AndroidActivity::DeliverAnswer(JavaCallTest::kObjectName, "SetAccelerationX", "0.25");
  // Text that cannot be parsed leaves the axis at 0 and, as the last check shows, logs no error.
  AndroidActivity::DeliverAnswer(JavaCallTest::kObjectName, "SetAccelerationY", "not a number");
  AndroidActivity::DeliverAnswer(JavaCallTest::kObjectName, "PushRegError", "r1");
  Frames(2);
  EXPECT_EQ(JavaCallTest::_szMyPhoneNumber, "628123456");
  EXPECT_EQ(b->checkLog, "hello");
  EXPECT_EQ(JavaCallTest::accelerationX, 0.25f);
  EXPECT_EQ(JavaCallTest::accelerationY, 0.0f);
  // A registration error reaches the stored callback as false together with the activity's text.
  EXPECT_EQ(answers.back(), std::make_pair(false, std::string("r1")));
  EXPECT_TRUE(Log::DeveloperErrors().empty());
}

TEST_F(Bridge, WebPagesClosingSendTheRefreshRequests) {
  JavaCallTest* b = Make();
  int money = 0, fees = 0, opened = 0;
  // Counts just the requests of kind 0, so a refresh of another kind would leave the total short.
  CoreHooks::RequestRefreshMoney = [&](int kind) { money += kind == 0; };
  CoreHooks::RequestRefresh = [&] { ++fees; };
  // The co_return below makes this lambda a coroutine, which the Routine return type needs. Adding
  // block counts the openings that asked for blocking.
  CoreHooks::OpenWebView = [&](const std::string&, int, int, int, bool, bool block) -> Routine {
    opened += block;
    co_return;
  };
  b->JavaOpenWeb("https://example.com/event");
  EXPECT_TRUE(b->isWebViewClient);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(JavaCallTest::webViewOpenCount, 1);
  b->CallCloseFromPlugin("x");
  // Opening and closing the page have together sent two refreshes of each kind.
  EXPECT_EQ(money, 2);
  EXPECT_EQ(fees, 2);
  EXPECT_FALSE(b->isWebViewClient);
  // The page is already closed, so a further close message adds no requests.
  b->callCloseFromWeb("x");
  EXPECT_EQ(money, 2);
  EXPECT_EQ(fees, 2);

  // A confirmation page's answer closes the page and ends its view type.
  b->SetViewType(JavaCallTest::WebViewType::INAPP_CONFIRM);
  b->CallFromPlugin("0");
  EXPECT_EQ(b->GetViewType(), JavaCallTest::WebViewType::NONE);
  EXPECT_EQ(money, 3);
}

TEST(ReceiptConfirmation, TheAnswerMapsToTheStoresEvent) {
  using R = ReceiptConfirmResult;
  // The answer has to match as a whole: "00" is not taken for "0", and empty or unknown text
  // counts as failed.
  const std::pair<const char*, R> answers[] = {{"0", R::Succeeded},        {"1", R::Failed},
                                               {"2", R::AlreadyConfirmed}, {"99", R::SessionError},
                                               {"", R::Failed},            {"00", R::Failed}, {"OK", R::Failed}};
  for (const auto& [answer, event] : answers) EXPECT_EQ(ReceiptConfirmResultOf(answer), event) << '"' << answer << '"';
}

TEST_F(Bridge, OtherAppsAndTheirStorePages) {
  JavaCallTest::otherApps = {{"36", "com.example.capsa"}};
  JavaCallTest* b = Make();
  fake->calls.clear();
  b->OpenOtherApp("36");
  // The code is not a number, so no application is started, but it still replaces the stored one.
  b->OpenOtherApp("x1");
  EXPECT_EQ(fake->calls, (std::vector<Rec>{{"startApplication", "com.example.capsa"}}));
  EXPECT_EQ(b->openAppCode, "x1");  // stored before the number check
  // Stores "36" again, because the "N" answer looks up the store page by the code requested last.
  b->OpenOtherApp("36");
  b->callAppOpenResult("N");
  EXPECT_EQ(Application::lastOpenedURL(), "market://search?q=pname:com.example.capsa");
  // A store address passed in by the caller is opened in place of the market search.
  b->OpenOtherAppFromGameCode("36", "", "https://store.example/app");
  EXPECT_EQ(Application::lastOpenedURL(), "https://store.example/app");  // empty identifier: "N" at once
  b->JavaWhatsappMarket();
  EXPECT_EQ(Application::lastOpenedURL(), "market://search?q=pname:com.whatsapp");
}

TEST_F(Bridge, PicturesVersionsAndErrors) {
  JavaCallTest* b = Make();
  std::vector<std::string> uploads;
  CoreHooks::UploadProfilePhoto = [&](const std::string& p) { uploads.push_back(p); };
  b->SetPicturePath("/storage//emulated/0/DCIM/a.png");
  EXPECT_EQ(b->picturePath, "file:///emulated/0/DCIM/a.png");
  EXPECT_EQ(b->pictureLocalPath, "emulated/0/DCIM/a.png");
  // A path with a single segment loses it, so nothing is left but the prefix, and an empty path is
  // uploaded.
  b->SetPicturePath("single");
  EXPECT_EQ(b->picturePath, "file://");
  EXPECT_EQ(uploads, (std::vector<std::string>{"emulated/0/DCIM/a.png", ""}));
  b->PickedCamera("/a/b");
  EXPECT_EQ(b->picturePath, "file:///b");
  EXPECT_EQ(b->actionStateMsg, "Camera Capture");

  auto social = std::make_shared<CountingSocial>();
  SocialNetwork::Set(social);
  b->GetOSVersion("15");
  // Neither 15 nor text that is not a number activates the app; 16 does.
  b->GetOSVersion("abc");
  EXPECT_EQ(social->activations, 0);
  b->GetOSVersion("16");
  EXPECT_EQ(social->activations, 1);

  std::vector<std::string> boxes;
  // The brackets mark text that went through the lookup, which separates it from text shown as
  // received.
  CoreHooks::GetText = [](const std::string& key) { return "<" + key + ">"; };
  CoreHooks::ShowMessageBox = [&](const std::string& title, const std::string& text) {
    boxes.push_back(title + " " + text);
  };
  // "PERMISSION" is swapped for a translated message, while another error text is shown unchanged
  // under the same title.
  b->RunError("PERMISSION");
  b->RunError("no camera");
  EXPECT_EQ(boxes, (std::vector<std::string>{"<INDO_COMMON_NOTICE> <T_PHOTOMESSAGE>",
                                              "<INDO_COMMON_NOTICE> no camera"}));
}

TEST_F(Bridge, SystemInformationGoesThroughTheBridge) {
  // The information component sends its request through the bridge's instance, so one has to exist
  // first.
  Make();
  auto* info = GameObject::Create("info")->AddComponent<SystemInfoLog>();
  fake->calls.clear();
  info->CallSystemInfo();
  EXPECT_EQ(fake->calls, (std::vector<Rec>{{"GetServiceInfo", std::nullopt}}));
  JavaCallTest::Instance()->RecSystemInfo("sdk 33");  // accepted, nothing done
}

TEST(Diagnostics, RateColoursAndTexts) {
  struct Case {
    int rate;
    Color color;
  };
  // The cases sit on the borders: 30 and above is green, 11 to 29 is red, 10 and below is yellow.
  for (const Case& c : {Case{30, Color::green()}, Case{60, Color::green()}, Case{29, Color::red()},
                        Case{11, Color::red()}, Case{10, Color::yellow()}, Case{0, Color::yellow()}})
    EXPECT_EQ(FPSIndicator::RateColor(c.rate), c.color) << c.rate;
  EXPECT_EQ(FPSIndicator::RateText(20, 0), "20");
  EXPECT_EQ(FPSIndicator::RateText(20, 1), "20.0");
  // The number of decimals is limited to the range 0 to 10, so 99 gives ten and -3 gives none.
  EXPECT_EQ(FPSIndicator::RateText(20, 99), "20.0000000000");
  EXPECT_EQ(FPSIndicator::RateText(20, -3), "20");
}

TEST_F(Bridge, ReadOutsRunOnTheirOwn) {
  auto* fps = GameObject::Create("fps")->AddComponent<FPSIndicator>();
  auto* go = GameObject::Create("frames");
  auto* label = go->AddComponent<Text>();
  auto* calc = go->AddComponent<FrameCalc>();
  calc->l_Text = label;
  auto* debug = GameObject::Create("debug")->AddComponent<DebugComponentEnabler>();
  // 96 frames of 1/32 s make three seconds. 1/32 is exact in binary, so the sums do not drift and
  // the rate reads as exactly 32.
  Frames(96, 1.0 / 32);
  EXPECT_EQ(fps->sFPS1, "32.0");
  EXPECT_EQ(fps->color, Color::green());
  EXPECT_EQ(fps->sFPS2, "32");
  EXPECT_EQ(label->text, "32");
  // Four seconds at 8 frames a second, long enough for a new measurement to replace 32 and turn
  // the colour yellow.
  Frames(32, 1.0 / 8);
  EXPECT_EQ(fps->sFPS1, "8.0");
  EXPECT_EQ(fps->color, Color::yellow());
  // The component has switched its own object off without a call from the test.
  EXPECT_FALSE(debug->gameObject()->activeSelf());
}
