/*
 * Checks the in-game web view with a fake view that records what it is told to do. The usual order
 * is SetWebView with an optional close callback, then the OpenWebView coroutine, then
 * CloseWebView. The tests cover margins and addresses, which pages may answer a purchase
 * confirmation, copying of local pages, and what happens on closing.
 */
#include "comm/web/WebViewManager.h"
#include "core/ClientConfig.h"
#include "core/JavaCallTest.h"
#include "platform/ui/Input.h"
#include "tests/comm/web/WebFixture.h"

namespace {

class WebViewTest : public webtest::WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    // The component owns the view; last is only a plain pointer to the newest one, so it must not
    // be used after that view is gone.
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
  // A margin of zero is replaced by a computed default, while a given one is used as it is.
  EXPECT_EQ(mgr->ComputeMargins(100, 0, 0).side, 100);

  int refresh = 0;
  CoreHooks::RequestRefreshMoney = [&](int) { ++refresh; };
  mgr->CloseWebView();
  EXPECT_FALSE(mgr->isOpen);
  // IsMainConnectionActive is not set in this test, so closing requests no refresh.
  EXPECT_EQ(refresh, 0);  // the main connection is down
}

TEST_F(WebViewTest, PageMessageIsAConfirmationOnlyFromTheConfirmationHost) {
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"confirmationHost":"pay.test"}})", error));
  EXPECT_TRUE(WebViewManager::OnConfirmationHost("https://pay.test/confirm"));
  // Upper-case letters and a port do not matter; only the host name is compared.
  EXPECT_TRUE(WebViewManager::OnConfirmationHost("https://PAY.test:443/c"));
  // In these three the expected name is present but is not the host: it begins a longer name, sits
  // in the query, or stands before the @ sign.
  EXPECT_FALSE(WebViewManager::OnConfirmationHost("https://pay.test.evil/c"));
  EXPECT_FALSE(WebViewManager::OnConfirmationHost("https://evil/?h=pay.test"));
  EXPECT_FALSE(WebViewManager::OnConfirmationHost("https://pay.test@evil/"));

  // The bridge takes the answer (and ends the confirmation view) only from a
  // page on that host.
  auto* bridge = platform::GameObject::Create(JavaCallTest::kObjectName)->AddComponent<JavaCallTest>();
  bridge->SetViewType(JavaCallTest::WebViewType::INAPP_CONFIRM);
  mgr->SetWebView(nullptr);
  mgr->StartCoroutine(mgr->OpenWebView("https://evil.test/", 0, 0, 0, false, true));
  last->RaiseMessage("OK");
  // The message came from another host, so the confirmation is still open.
  EXPECT_EQ(bridge->GetViewType(), JavaCallTest::WebViewType::INAPP_CONFIRM);
  // Reports that a new page has started, which changes the host that the next message is judged
  // by.
  last->RaiseStarted("https://pay.test/confirm");
  last->RaiseMessage("2");
  EXPECT_EQ(bridge->GetViewType(), JavaCallTest::WebViewType::NONE);
}

TEST_F(WebViewTest, LocalPageFilesAreCopiedThenOpenedAndNamesMayNotClimbOut) {
  const auto assets = dir / "assets";
  // Page files are read from here and copied to the persistent folder, which is dir.
  platform::Files::SetStreamingAssetsPath(assets.string());
  // Each file contains its own name, so a mixed-up copy would show.
  for (const char* f : {"terms page.jpg", "terms page.js", "terms page.html"})
    platform::Files::WriteAllText((assets / f).string(), f);
  mgr->SetWebView(nullptr);
  mgr->StartCoroutine(mgr->OpenWebView("terms page.html", 0, 0, 0, false, false));
  for (const char* f : {"terms page.jpg", "terms page.js", "terms page.html"})
    EXPECT_EQ(platform::Files::ReadAllText((dir / f).string()), f);
  // Only the address has its space escaped; the copied file keeps the space in its name.
  EXPECT_EQ(last->loadedUrls, std::vector<std::string>{"file://" + (dir / "terms%20page.html").string()});

  mgr->CloseWebView();
  mgr->SetWebView(nullptr);
  mgr->StartCoroutine(mgr->OpenWebView("../outside.html", 0, 0, 0, false, false));
  // A name that leads out of the folder loads nothing.
  EXPECT_TRUE(last->loadedUrls.empty());
  EXPECT_TRUE(mgr->isOpen);  // stays open until closed
}

TEST_F(WebViewTest, OneViewObjectBackKeyAndCloseCallbackOrRefresh) {
  platform::GameObject::Create(WebViewManager::kObjectName)->AddComponent<WebViewObject>();
  mgr->SetWebView(nullptr);  // makes its own view object
  mgr->SetWebView(nullptr);  // the stray one goes
  RunFrames(1);
  // Destroyed objects go at the end of a frame, hence the frame before this count. Inactive
  // objects are counted too.
  EXPECT_EQ(platform::FindObjectsOfType<WebViewObject>(true).size(), 1u);

  int closed = 0, refresh = 0;
  CoreHooks::RequestRefreshMoney = [&](int kind) {
    EXPECT_EQ(kind, 3);
    ++refresh;
  };
  WebHooks::IsMainConnectionActive = [] { return true; };
  mgr->SetWebView([&] { ++closed; });
  mgr->StartCoroutine(mgr->OpenWebView("http://a.test/", 0, 0, 0, false, true));
  platform::FakeWebView* view = last;
  platform::Input::QueueKeyDown(platform::KeyCode::Escape);
  RunFrames(1);
  platform::Input::QueueKeyUp(platform::KeyCode::Escape);
  RunFrames(1);
  // Escape goes to the page as a step back and does not close the view.
  EXPECT_EQ(view->backCount, 1);
  mgr->CloseWebView();
  RunFrames(1);
  EXPECT_EQ(closed, 1);
  // A close callback takes the place of the money refresh, even with the connection up.
  EXPECT_EQ(refresh, 0);
  EXPECT_FALSE(platform::GameObject::Find(WebViewManager::kObjectName));

  mgr->SetWebView(nullptr);  // no callback: the gold is refreshed
  mgr->CloseWebView();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(refresh, 1);
}

}  // namespace
