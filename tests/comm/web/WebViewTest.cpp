#include "comm/web/WebViewManager.h"
#include "core/ClientConfig.h"
#include "core/JavaCallTest.h"
#include "tests/comm/web/WebFixture.h"

namespace {

class WebViewTest : public webtest::WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    platform::WebView::SetFactory([this] {
      auto v = std::make_unique<platform::FakeWebView>();
      last = v.get();
      return v;
    });
    mgr = platform::GameObject::Create("webview")->AddComponent<WebViewManager>();
    WebHooks::NativeScreenSize = [] { return std::pair<int, int>{2560, 1440}; };
    auto* rect = platform::GameObject::Create("main")->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({1280, 720});
    mgr->mainRect = rect;
  }
  void TearDown() override {
    platform::WebView::ResetForTests();
    ClientConfig::ResetForTests();
    WebTest::TearDown();
  }
  platform::FakeWebView* last = nullptr;
  WebViewManager* mgr = nullptr;
};

TEST_F(WebViewTest, MarginsSpacesAndClose) {
  mgr->SetWebView(nullptr);
  mgr->StartCoroutine(mgr->OpenWebView("http://a.test/x y", 0, 0, 0, false, true));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->margins, (std::vector<int>{60, 168, 60, 60}));
  EXPECT_EQ(last->loadedUrls, std::vector<std::string>{"http://a.test/x%20y"});
  EXPECT_TRUE(mgr->isOpen);
  EXPECT_EQ(mgr->ComputeMargins(100, 0, 0).side, 100);

  int refresh = 0;
  CoreHooks::RequestRefreshMoney = [&](int) { ++refresh; };
  mgr->CloseWebView();
  EXPECT_FALSE(mgr->isOpen);
  EXPECT_EQ(refresh, 0);  // the main connection is down
}

TEST_F(WebViewTest, PageMessageIsAConfirmationOnlyFromTheConfirmationHost) {
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"confirmationHost":"pay.test"}})", error));
  EXPECT_TRUE(WebViewManager::OnConfirmationHost("https://pay.test/confirm"));
  EXPECT_TRUE(WebViewManager::OnConfirmationHost("https://PAY.test:443/c"));
  EXPECT_FALSE(WebViewManager::OnConfirmationHost("https://pay.test.evil/c"));
  EXPECT_FALSE(WebViewManager::OnConfirmationHost("https://evil/?h=pay.test"));
  EXPECT_FALSE(WebViewManager::OnConfirmationHost("https://pay.test@evil/"));

  std::vector<std::string> answers;
  CoreHooks::ReceiptConfirmation = [&](const std::string& a) { answers.push_back(a); };
  auto* bridge = platform::GameObject::Create(JavaCallTest::kObjectName)->AddComponent<JavaCallTest>();
  bridge->SetViewType(JavaCallTest::WebViewType::INAPP_CONFIRM);
  mgr->SetWebView(nullptr);
  mgr->StartCoroutine(mgr->OpenWebView("https://evil.test/", 0, 0, 0, false, true));
  last->RaiseMessage("OK");
  EXPECT_TRUE(answers.empty());
  last->RaiseStarted("https://pay.test/confirm");
  last->RaiseMessage("OK");
  EXPECT_EQ(answers, std::vector<std::string>{"OK"});
}

}  // namespace
