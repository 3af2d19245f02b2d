// The terms with their web view and notification permission, and the content
// download at login.

#include <atomic>

#include "tests/account/LoginFixture.h"

#include "account/LoginPanels.h"
#include "platform/media/Audio.h"

using namespace logintest;

namespace {

class TermsTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    platform::Prefs::SetInt("TermsAgreed", 0);
  }
  static PopupAgreedCondition* Terms() {
    auto* pm = PopupManager::Instance();
    auto* o = pm ? pm->FindPopup(PopupAgreedCondition::kId) : nullptr;
    return o ? o->GetComponent<PopupAgreedCondition>() : nullptr;
  }
  int TokenRequests() const {
    int n = 0;
    for (auto& c : activity->calls) n += c.method == "registFCMToken";
    return n;
  }
};

TEST_F(TermsTest, AcceptedWithNotificationsAsksThePermissionAndGoesOn) {
  StartClient();
  ASSERT_TRUE(RunUntil([] { return Terms() != nullptr; }));
  auto* t = Terms();
  ASSERT_FALSE(webViews.empty());
  EXPECT_EQ(webViews.back()->loadedUrls, std::vector<std::string>{server.Url("/web/url_policy.php")});
  EXPECT_TRUE(webViews.back()->visible);
  EXPECT_EQ(webViews.back()->margins, (std::vector<int>{110, 150, 110, 300}));
  Frames(1);
  auto* rect = t->GetComponent<platform::RectTransform>();
  EXPECT_EQ(rect->offsetMin(), platform::Vector2(50, 20));
  EXPECT_EQ(rect->offsetMax(), platform::Vector2(-50, -50));
  EXPECT_FALSE(t->playGameButton->interactable()) << "the required terms are not ticked yet";
  Run(2);
  EXPECT_FALSE(Login()->login->activeSelf()) << "the sequence waits for the terms";

  t->OnSelectAll();
  EXPECT_TRUE(t->playGameButton->interactable());
  EXPECT_FALSE(t->selectAllButton->interactable());
  cGlobalInfos::_g_strPushDeviceId.clear();
  const int tokensBefore = TokenRequests();
  t->OnOk();
  Frames(1);
  EXPECT_EQ(platform::Prefs::GetInt("TermsAgreed"), 1);
  EXPECT_EQ(push->permissionRequests, 1);
  ASSERT_TRUE(RunUntil(PanelUp));
  EXPECT_EQ(TokenRequests(), tokensBefore + 1) << "a push token is asked 1 s after the permission";
  EXPECT_FALSE(PopupOpen(PopupAgreedCondition::kId));
}

TEST_F(TermsTest, RefusedNotificationsAskOnceMoreAndNoBringsThePopupBack) {
  StartClient();
  ASSERT_TRUE(RunUntil([] { return Terms() != nullptr; }));
  Terms()->require->SetIsOn(true);
  Terms()->OnOk();
  ASSERT_TRUE(RunUntil(BoxShown));
  EXPECT_EQ(BoxText(), STM::Get("T_LOGIN_POLICY_ALARM_CAUTION1") + "\n" + STM::Get("T_LOGIN_POLICY_ALARM_CAUTION2"));
  Box()->OnAnswer(false);  // no: the popup opens again
  Run(1);
  ASSERT_TRUE(RunUntil([&] { return Terms() != nullptr; }));
  EXPECT_TRUE(Terms()->require->isOn()) << "TermsAgreed is already 1";
  Terms()->optional->SetIsOn(true);
  Terms()->OnOk();
  Frames(1);
  EXPECT_EQ(push->permissionRequests, 1);
  ASSERT_TRUE(RunUntil(PanelUp));
}

TEST_F(TermsTest, RefusalKeptMeansNoPermission) {
  StartClient();
  ASSERT_TRUE(RunUntil([] { return Terms() != nullptr; }));
  const std::string push = cGlobalInfos::_g_strPushDeviceId;
  Terms()->require->SetIsOn(true);
  Terms()->OnOk();
  ASSERT_TRUE(RunUntil(BoxShown));
  Box()->OnAnswer(true);  // yes: the refusal is kept
  ASSERT_TRUE(RunUntil(PanelUp));
  EXPECT_EQ(platform::Prefs::GetInt("TermsAgreed"), 1);
  EXPECT_EQ(this->push->permissionRequests, 0);
  EXPECT_EQ(cGlobalInfos::_g_strPushDeviceId, push);
}

TEST_F(TermsTest, OnPcThereAreNoTerms) {
  platform::Device::SetPlatform(platform::RuntimePlatform::WindowsPlayer);
  StartToPanel();
  EXPECT_EQ(platform::Prefs::GetInt("TermsAgreed", 0), 0);
  EXPECT_TRUE(webViews.empty());
}

// ---- Content download ---------------------------------------------------------

class DownloadTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    withBundles = true;
    Answer("/web/req_assetmain.php", [this](const RecordedRequest& r) {
      const bool common = r.queryValues.at("gcode") == "00";
      return JsonRtn({"0", server.Url(common ? "/b/common" : "/b/main"), common ? commonVersion : mainVersion});
    });
    server.Route("HEAD", "/b/common", HttpReply{200, {}, std::string(300, 'x')});
    server.Route("GET", "/b/common", HttpReply{200, {}, R"({"assets":{"LoginBGM":"LoginBGM"}})"});
    server.Route("HEAD", "/b/main", HttpReply{200, {}, std::string(100, 'y')});
    server.Route("GET", "/b/main", [this](const RecordedRequest&) {
      for (int i = 0; i < 3000 && holdMain; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return HttpReply{200, {}, R"({"assets":{}})"};
    });
  }
  void TearDown() override {
    holdMain = false;
    LoginTest::TearDown();
  }
  std::string commonVersion = "3";
  std::string mainVersion = "5";
  std::atomic<bool> holdMain{false};
};

TEST_F(DownloadTest, DownloadsWithTheBarThenLoadsFromTheCacheAfterARestart) {
  StartClient();
  ASSERT_TRUE(RunUntil([] { return Login() && Login()->asset->activeSelf(); }));
  auto pages = RequestsTo("/web/req_assetmain.php");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].queryValues.at("gcode"), "00");
  EXPECT_EQ(pages[1].queryValues.at("gcode"), "BG");
  EXPECT_EQ(pages[0].queryValues.at("deviceid"), platform::Device::deviceUniqueIdentifier());
  ASSERT_TRUE(RunUntil(PanelUp));
  EXPECT_FALSE(Login()->asset->activeSelf());
  EXPECT_GE(Login()->assetProgress->fillAmount(), 0.75f) << "common's 300 of 400 bytes were shown";
  EXPECT_LT(Login()->assetProgress->fillAmount(), 1.0f);
  ASSERT_TRUE(Login()->bgmPlayer->clip);
  EXPECT_EQ(Login()->bgmPlayer->clip->name(), "LoginBGM");
  EXPECT_TRUE(Login()->bgmPlayer->loop);

  // Only "main" changed: "common" comes from the cache, "main" downloads.
  mainVersion = "6";
  Login()->Restart();
  ASSERT_TRUE(RunUntil([] { return Login()->asset->activeSelf(); }));
  ASSERT_TRUE(RunUntil(PanelUp));
  EXPECT_TRUE(BundleCache::IsVersionCached(server.Url("/b/common"), 3)) << "the cache was not emptied";
  EXPECT_EQ(RequestsToUpToNow("/b/common").size(), 2u) << "one HEAD and one GET, both in the first pass";

  // Both cached: no panel.
  Login()->Restart();
  bool panelShown = false;
  ASSERT_TRUE(RunUntil([&] {
    panelShown |= Login()->asset->activeSelf();
    return PanelUp();
  }));
  EXPECT_FALSE(panelShown);
}

TEST_F(DownloadTest, StageTexts) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.579f, "INDO_LOGIN_ASSETDOWNLOAD_2"}, {0.3f, "INDO_LOGIN_ASSETDOWNLOAD_4"}, {0.31f, "INDO_LOGIN_ASSETDOWNLOAD_3"},
      {0.71f, "INDO_LOGIN_ASSETDOWNLOAD_1"},  {0.0f, ""}};
  for (auto& [p, key] : cases) EXPECT_EQ(LoginAllInOne::AssetStageKey(p), key) << p;
}

TEST_F(DownloadTest, AStalledDownloadOpensTheErrorPopupAndStopsTheController) {
  holdMain = true;
  StartClient();
  ASSERT_TRUE(RunUntil([] { return Login() && Login()->asset->activeSelf(); }));
  ASSERT_TRUE(RunUntil([] { return Login()->assetProgress->fillAmount() >= 0.75f; }));
  ASSERT_TRUE(RunUntil([] { return PopupOpen("NetworkDownloadError"); }, 400, 0.25));
  EXPECT_FALSE(Login()->login->activeSelf());
  EXPECT_EQ(Login()->l_AssetPercent->text, "75%");
  holdMain = false;
  Run(3);
  EXPECT_FALSE(Login()->login->activeSelf()) << "every routine of the controller ended";

  PopupManager::Instance()->FindPopup("NetworkDownloadError")->GetComponent<NetworkDownloadError>()->ReTry();
  EXPECT_FALSE(Login()->asset->activeSelf());
  EXPECT_EQ(Login()->assetProgress->fillAmount(), 0.0f);
  ASSERT_TRUE(RunUntil(PanelUp));
  EXPECT_EQ(RequestsToUpToNow("/baseinfo.html").size(), 1u) << "the configuration page is not read again";
}

TEST_F(DownloadTest, ARefusedHeaderShowsTheAddressesWithoutTheirQueryAndQuits) {
  Answer("/web/req_assetmain.php", JsonRtn({"7", "", "0"}));
  StartClient();
  ASSERT_TRUE(RunUntil(BoxShown));
  const std::string text = BoxText();
  EXPECT_EQ(text, "url : " + server.Url("/web/req_assetmain.php") + " url2 : " + server.Url("/web/req_assetmain.php") +
                      " allsize : 0.00");
  EXPECT_EQ(text.find("deviceid"), std::string::npos);
  Box()->OnAnswer(false);
  Run(1);
  EXPECT_TRUE(platform::Engine::quitRequested());
  EXPECT_FALSE(Login()->login->activeSelf());
}

}  // namespace
