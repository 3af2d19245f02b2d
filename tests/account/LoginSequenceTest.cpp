// The start-up sequence of the login scene, as the client runs it.

#include "tests/account/LoginFixture.h"

#include "account/LoginMemory.h"
#include "platform/engine/Time.h"
#include "platform/media/Audio.h"
#include "shell/click/TouchDownOnButton.h"

using namespace logintest;
using platform::Time;

namespace {

class LoginSequenceTest : public LoginTest {};

TEST_F(LoginSequenceTest, RememberedIdLoginEndsInMainWithALiveConnection) {
  RememberIdLogin();
  StartClient();

  // The splash: the sound's 1.4 s, the three clips, then the 1 s fade come
  // before the configuration page.
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/baseinfo.html").empty(); }));
  EXPECT_GE(Time::time(), 1.4 + 3 * 1.0 + 1.0);
  EXPECT_EQ(RequestsTo("/baseinfo.html")[0].query, "debug=12&device=ANDROID&gcode=C1");
  EXPECT_TRUE(Loading::IsShown()) << "the remembered login's blocker is up from the start on Android";
  EXPECT_FALSE(Login()->generalLoginBtn->interactable());

  ASSERT_TRUE(RunUntil([&] { return peer->connections() == 1; }));
  auto version = RequestsTo("/web/req_check_version.php");
  ASSERT_EQ(version.size(), 1u);
  EXPECT_EQ(version[0].query, "ccode=C1&gversion=C1.1.0.1&device=ANDROID&provideid=&gcode=C1");
  auto web = RequestsTo("/web/req_login.php");
  ASSERT_EQ(web.size(), 1u);
  EXPECT_EQ(web[0].method, "POST");
  EXPECT_EQ(web[0].formValues.at("userid"), "player1");
  EXPECT_EQ(web[0].formValues.at("passwd"), "abc123");
  EXPECT_EQ(web[0].formValues.at("platform"), "ANDROID");
  auto info = RequestsTo("/web/req_connect_info.php");
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].queryValues.at("userid"), "player1");

  // Connected (1) → the login message → login success (502) → scene (6).
  peer->Send(1, {});
  ASSERT_TRUE(RunUntil([] { return cGlobalInfos::_g_bLogin; }));
  auto login = Sent(S_00_REQ_LOGIN01::kId);
  ASSERT_EQ(login.size(), 1u);
  auto m = ReadRequest<S_00_REQ_LOGIN01>(login[0]);
  EXPECT_EQ(m.szID, "player1");
  EXPECT_EQ(m.szSID, "SESSIONKEY");
  EXPECT_EQ(m.nFORCELOGIN, 0);
  R_00_SHOW_SCENE01 scene;
  scene.szNEXTSCENE = "Main";
  peer->Send(6, BodyOf(scene));
  ASSERT_TRUE(RunUntil([&] { return mainLoads == 1; }));
  EXPECT_TRUE(GameSocket::isActive);
  EXPECT_EQ(LoginAllInOne::Instance(), nullptr);
  EXPECT_EQ(Config::getInt(CONFIGIDX::BASIC_LOGIN_BEFORE), 1);
}

TEST_F(LoginSequenceTest, UnreadableConfigurationStopsTheSequenceUntilTheRetry) {
  server.Route("GET", "/baseinfo.html", HttpReply{200, {}, ""});
  StartClient();
  ASSERT_TRUE(RunUntil([] { return PopupOpen("NetworkConnectError"); }));
  Run(3);
  EXPECT_FALSE(Login()->login->activeSelf()) << "no URL table: the login panel never shows";
  EXPECT_TRUE(RequestsToUpToNow("/web/req_check_version.php").empty());

  RouteDefaults();
  PopupManager::Instance()->FindPopup("NetworkConnectError")->GetComponent<NetworkConnectError>()->ReTry();
  ASSERT_TRUE(RunUntil(PanelUp));
  EXPECT_EQ(RequestsToUpToNow("/baseinfo.html").size(), 2u);

  // Once read, a restart neither reads the page nor checks the version again.
  Login()->Restart();
  EXPECT_FALSE(Login()->login->activeSelf());
  ASSERT_TRUE(RunUntil(PanelUp));
  EXPECT_EQ(RequestsToUpToNow("/baseinfo.html").size(), 2u);
  EXPECT_EQ(RequestsToUpToNow("/web/req_check_version.php").size(), 1u);
  EXPECT_EQ(RequestsToUpToNow("/web/url_bypass_enable.php").size(), 2u);
}

TEST_F(LoginSequenceTest, MaintenanceShowsTheOperatorMessageAndGoesOnBehindTheBox) {
  configStatus = "-1";
  configMessage = "back at 10";
  StartClient();
  ASSERT_TRUE(RunUntil(BoxShown));
  EXPECT_NE(BoxText().find("(Type_1 : back at 10)"), std::string::npos) << BoxText();
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/web/req_check_version.php").empty(); }))
      << "the version check goes out behind the box";
  EXPECT_TRUE(Box()->yes->activeSelf());
  Box()->OnAnswer(true);  // yes restarts
  EXPECT_FALSE(Login()->login->activeSelf());
}

struct VersionCase {
  std::string reply;
  bool checked;  // the version counts as checked
  const char* note;
};
// A stable name for the test listing.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.note; }
class VersionReplyTest : public LoginTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionReplyTest, EachReplyAsThePartSays) {
  const auto& c = GetParam();
  Answer("/web/req_check_version.php", c.reply);
  platform::Device::SetAppIdentifier("com.example.casino");
  StartClient();
  ASSERT_TRUE(RunUntil(PanelUp)) << "the sequence goes on behind any box";
  EXPECT_EQ(cWWWManager::IsCompleteCheckVersion(), c.checked);
  if (c.reply == JsonRtn({"Y"})) {
    EXPECT_FALSE(BoxShown());
    return;
  }
  ASSERT_TRUE(BoxShown());
  Box()->OnAnswer(true);
  if (c.reply == JsonRtn({"N"})) {
    EXPECT_EQ(BoxText(), STM::Get("M_VERSION_ERR_OPEN_DOWNLOAD"));
    // Opened as a store page (the browser opener refuses the scheme).
    EXPECT_EQ(platform::Device::openedUrls(), std::vector<std::string>{"market://details?id=com.example.casino"});
    EXPECT_TRUE(platform::Engine::quitRequested());
    return;
  }
  ASSERT_TRUE(RunUntil(PanelUp)) << "OK restarts the sequence";
  EXPECT_EQ(RequestsToUpToNow("/web/req_check_version.php").size(), c.checked ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Login, VersionReplyTest,
                         ::testing::Values(VersionCase{JsonRtn({"Y"}), true, "may run"},
                                           VersionCase{JsonRtn({"-1"}), true, "maintenance: OK restarts"},
                                           VersionCase{JsonRtn({"N"}), false, "must update"},
                                           VersionCase{"not json", false, "unreadable: as a transport failure"}));

struct LayoutCase {
  std::vector<std::string> values;
  bool bypass, facebook, google, find;
  platform::Vector3 bypassAt, idAt, googleAt;
};
void PrintTo(const LayoutCase& c, std::ostream* os) {
  for (const auto& v : c.values) *os << v;
}
class ButtonLayoutTest : public LoginTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ButtonLayoutTest, TheBypassCallsShapeTheLoginButtons) {
  const auto& c = GetParam();
  Answer("/web/url_bypass_enable.php", JsonRtn(c.values));
  Answer("/web/url_bypass_info.php", JsonRtn({"by-pass notice"}));
  StartToPanel();
  auto* l = Login();
  EXPECT_EQ(l->facebookBypassBtn->gameObject()->activeSelf(), c.bypass);
  EXPECT_EQ(l->facebookLoginBtn->gameObject()->activeSelf(), c.facebook);
  EXPECT_TRUE(l->generalLoginBtn->gameObject()->activeSelf());
  EXPECT_EQ(l->googleLoginBtn->gameObject()->activeSelf(), c.google);
  EXPECT_EQ(l->facebookFindAccountBtn->gameObject()->activeSelf(), c.find);
  EXPECT_EQ(l->facebookBypassBtn->transform()->localPosition(), c.bypassAt);
  EXPECT_EQ(l->generalLoginBtn->transform()->localPosition(), c.idAt);
  EXPECT_EQ(l->googleLoginBtn->transform()->localPosition(), c.googleAt);
  EXPECT_TRUE(l->backInformation->activeSelf());
  EXPECT_EQ(l->backInformationText->text, "by-pass notice");
  EXPECT_EQ(l->bypassInfo, JsonRtn(c.values));
  ASSERT_TRUE(RunUntil([&] { return !l->l_FacebookReward->text.empty(); }));
  EXPECT_EQ(l->l_FacebookReward->text, "500 gold");
  EXPECT_EQ(RequestsTo("/web/get_facebook_login_reward.php")[0].query, "platform=ANDROID");
}

using V3 = platform::Vector3;
INSTANTIATE_TEST_SUITE_P(
    Login, ButtonLayoutTest,
    ::testing::Values(LayoutCase{{"Y", "N", "Y"}, true, false, true, false, V3(-320, 34, 0), V3(0, 34, 0), V3(320, 34, 0)},
                      LayoutCase{{"Y", "Y", "N"}, true, false, false, true, V3(-175, 34, 0), V3(175, 34, 0), V3(320, 34, 0)},
                      LayoutCase{{"N", "N", "Y"}, false, false, true, false, V3(-320, 34, 0), V3(-175, 34, 0), V3(175, 34, 0)},
                      LayoutCase{{"N", "N", "N"}, false, false, false, false, V3(-175, 34, 0), V3(175, 34, 0), V3(175, 34, 0)},
                      LayoutCase{{"Y"}, true, false, false, false, V3(-175, 34, 0), V3(175, 34, 0), V3(320, 34, 0)}));

TEST_F(LoginSequenceTest, FailedCallsLeaveTheSceneAsItWas) {
  server.Route("GET", "/web/url_bypass_enable.php", HttpReply{500, {}, "oops"});
  Answer("/web/get_facebook_login_reward.php", JsonRtn({"ab"}));
  Answer("/web/url_bypass_info.php", "no json");
  StartToPanel();
  Login()->l_FacebookReward->text = "stale";
  Settle();
  EXPECT_FALSE(Login()->backInformation->activeSelf());
  EXPECT_TRUE(Login()->l_FacebookReward->text.empty()) << "a two-character reward line is emptied";
}

TEST_F(LoginSequenceTest, TheAutoLoginBlockerReleasesAfterEightSecondsInLogin) {
  Config::setInt(CONFIGIDX::GOOGLELOGIN_BEFORE, 1);
  StartClient();
  ASSERT_TRUE(RunUntil([] { return Login() != nullptr; }));
  Frames(2);
  EXPECT_TRUE(Loading::IsShown());
  EXPECT_FALSE(Login()->googleLoginBtn->interactable());
  Run(8.2);
  EXPECT_TRUE(Login()->googleLoginBtn->interactable());
}

TEST_F(LoginSequenceTest, OffAndroidNoBlockerButTheAutomaticLoginRuns) {
  platform::Device::SetPlatform(platform::RuntimePlatform::LinuxPlayer);
  RememberIdLogin();
  StartClient();
  ASSERT_TRUE(RunUntil([] { return Login() != nullptr; }));
  Frames(2);
  EXPECT_FALSE(Loading::IsShown());
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/web/req_login.php").empty(); }));
}

TEST_F(LoginSequenceTest, BackKey) {
  StartClient();
  Run(2);
  platform::Input::QueueKeyPress(platform::KeyCode::Escape);
  Frames(2);
  EXPECT_FALSE(BoxShown()) << "ignored during the splash";
  ASSERT_TRUE(RunUntil(PanelUp));

  platform::Input::QueueKeyPress(platform::KeyCode::Escape);
  Frames(2);
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(BoxText(), STM::Get("M_WANT_QUIT"));
  Box()->OnAnswer(false);
  Frames(1);
  EXPECT_FALSE(platform::Engine::quitRequested());
  EXPECT_FALSE(Login()->quitSeq) << "the back key works again";

  platform::Screen::SetFullScreen(true);
  Config::setInt(CONFIGIDX::FULL_SCREEN, 1);
  platform::Input::QueueKeyPress(platform::KeyCode::Escape);
  Frames(2);
  EXPECT_FALSE(platform::Screen::fullScreen());
  EXPECT_EQ(Config::getInt(CONFIGIDX::FULL_SCREEN), 0);
  EXPECT_FALSE(BoxShown()) << "no question in full-screen mode";

  platform::Input::QueueKeyPress(platform::KeyCode::Escape);
  Frames(2);
  Box()->OnAnswer(true);
  Frames(1);
  EXPECT_TRUE(platform::Engine::quitRequested());
}

TEST_F(LoginSequenceTest, LoginInitTakesThePushTokenAndAFailedTokenRefreshDropsFacebook) {
  Config::setInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE, 1);
  cGlobalInfos::_g_strLoginID = "old";
  social->refreshError = "expired";
  StartClient();
  ASSERT_TRUE(RunUntil([] { return Login() != nullptr; }));
  Frames(3);
  EXPECT_EQ(cGlobalInfos::_g_strPushDeviceId, "push-token-1");
  EXPECT_EQ(Config::getInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE), 0);
  EXPECT_TRUE(cGlobalInfos::_g_strLoginID.empty());
  EXPECT_FALSE(Loading::IsShown());
  EXPECT_TRUE(Login()->facebookLoginBtn->interactable());
  EXPECT_EQ(Login()->version->text, cGlobalInfos::_g_strVersion);
}

}  // namespace

namespace {

TEST_F(LoginSequenceTest, TheSceneKeepsItsGeometryAndThePanelRisesToItsPlace) {
  StartToPanel();
  auto* l = Login();
  for (const void* ref : {static_cast<const void*>(l->bgmPlayer), static_cast<const void*>(l->splash),
                          static_cast<const void*>(l->assetProgress), static_cast<const void*>(l->l_AssetPercent),
                          static_cast<const void*>(l->l_AssetDownText), static_cast<const void*>(l->asset),
                          static_cast<const void*>(l->message), static_cast<const void*>(l->fade),
                          static_cast<const void*>(l->l_FacebookReward), static_cast<const void*>(l->version),
                          static_cast<const void*>(l->backInformationText), static_cast<const void*>(l->reconnectPopup),
                          static_cast<const void*>(l->bypassPopup)})
    EXPECT_NE(ref, nullptr);
  EXPECT_EQ(l->btnSoundBlockList.size(), 4u);
  EXPECT_EQ(l->generalLoginBtn->image()->sprite, "btn_login_id");
  auto* button = l->generalLoginBtn->GetComponent<platform::RectTransform>();
  EXPECT_EQ(button->sizeDelta(), platform::Vector2(300, 100));
  EXPECT_EQ(l->splash->skeletonDataAsset->name(), "Splash");
  EXPECT_FALSE(l->splash->gameObject()->activeSelf()) << "hidden after the splash";
  EXPECT_FLOAT_EQ(l->fade->color.a, 0.0f) << "the cover has faded out";
  Run(1.2);
  auto* panel = l->login->GetComponent<platform::RectTransform>();
  EXPECT_EQ(panel->anchoredPosition(), platform::Vector2(0, 400));

  // The message panel blocks the login buttons' click sound while it asks.
  l->message->Show("", "hello", true, nullptr, nullptr);
  for (auto* block : l->btnSoundBlockList) EXPECT_TRUE(block->bTouchBlock);
  l->message->OnAnswer(true);
  for (auto* block : l->btnSoundBlockList) EXPECT_FALSE(block->bTouchBlock);
}

}  // namespace
