// The two ends of a login: the reconnect panel with the forced login, and the
// logout; and the PC build's browser logins.

#include "tests/account/LoginFixture.h"

#include "account/LoginMemory.h"
#include "account/PCLogin.h"

using namespace logintest;

namespace {

// Takes a login from the stored ID to a live main connection, with the fixture's peer playing the
// main server. Tests that need a logged-in client call LoginToConnection first; the others stop at
// an earlier stage and go on from there.
class SessionTest : public LoginTest {
 protected:
  // The remembered ID login up to a live main connection.
  void LoginToConnection() {
    // The stored login has to be in place before the client starts, because the start then logs in
    // by itself: nothing here presses a button.
    RememberIdLogin();
    StartClient();
    // An ASSERT in a helper returns from the helper alone; the calling test carries on after it.
    ASSERT_TRUE(RunUntil([&] { return peer->connections() == 1; }));
    // Message 1 with an empty body is the connected message. The client sends its login request on
    // it, so the login flag below cannot come up before this line.
    peer->Send(1, {});
    ASSERT_TRUE(RunUntil([] { return cGlobalInfos::_g_bLogin; }));
  }
  ReconnectPopup* Panel() { return Login()->reconnectPopup; }
};

// Covers the refusal, the panel it brings up and the second login that forces its way in. The
// forced flag is raised by the button, carried by one login request and then dropped.
TEST_F(SessionTest, AlreadyConnectedOffersTheForcedLogin) {
  // The server answers the first login with "already connected" (9).
  peer->SetRule([this, logins = 0](const testsupport::PeerMessage& m) mutable -> std::optional<testsupport::PeerMessage> {
    if (m.id != S_00_REQ_LOGIN01::kId) return std::nullopt;
    if (++logins > 1) return testsupport::PeerMessage{R_00_SUCC_LOGIN01::kId, {}};
    R_00_SHOW_ALREADYCONNECTED01 busy;
    busy.szMESSAGE = "logged in elsewhere";
    return testsupport::PeerMessage{9, BodyOf(busy)};
  });
  RememberIdLogin();
  StartClient();
  ASSERT_TRUE(RunUntil([&] { return peer->connections() == 1; }));
  peer->Send(1, {});
  ASSERT_TRUE(RunUntil([&] { return Panel()->gameObject()->activeSelf(); }));
  EXPECT_FALSE(GameSocket::isActive) << "the dispatcher resets the connection first";
  EXPECT_EQ(Panel()->messageTMP->text, "logged in elsewhere");
  // In this case there is no password button, so the reconnect button stands in the middle at x 0.
  // The states passed to Reconnect in the next test show both buttons and move it to -170.
  EXPECT_FALSE(Panel()->btn_FindPW->gameObject()->activeSelf());
  EXPECT_EQ(Panel()->btn_Reconnect->transform()->localPosition(), platform::Vector3(0, -150, 0));

  Panel()->OnRecconect();
  // The value 1 set here is what the next login request carries as nFORCELOGIN.
  EXPECT_EQ(cSocketProcess::GetReconnect(), 1);
  ASSERT_TRUE(RunUntil([&] { return peer->connections() == 2; }));
  // Connection information is asked for again before the second connection, so two connections
  // make two requests.
  EXPECT_EQ(RequestsToUpToNow("/web/req_connect_info.php").size(), 2u);
  peer->Send(1, {});
  // The login on the connected message; the one parked while offline follows the login success.
  ASSERT_TRUE(RunUntil([&] { return Seen(S_00_REQ_LOGIN01::kId).size() >= 2; }));
  // Index 0 is the refused login and index 1 the forced one. The wait takes two or more because
  // the parked login may already have arrived as a third.
  auto forced = ReadRequest<S_00_REQ_LOGIN01>(Sent(S_00_REQ_LOGIN01::kId)[1]);
  EXPECT_EQ(forced.nFORCELOGIN, 1);
  EXPECT_EQ(forced.szID, "player1");
  EXPECT_EQ(cSocketProcess::GetReconnect(), 0) << "back to 0 once sent on a live connection";
  ASSERT_TRUE(RunUntil([] { return cGlobalInfos::_g_bLogin; }));
  EXPECT_TRUE(Panel()->gameObject()->activeSelf()) << "the panel stays until the scene moves on";
}

TEST_F(SessionTest, TheFindPasswordButtonByState) {
  StartToPanel();
  struct Case {
    int state;
    bool enabled;
  };
  // The order of the cases matters: 7 expects a disabled button only because 2, just before it,
  // disabled it. Placed after 1, the same value 7 would leave it enabled.
  for (auto c : {Case{1, true}, Case{2, false}, Case{7, false}}) {
    Login()->Reconnect(c.state, "m");
    auto* find = Panel()->btn_FindPW;
    EXPECT_TRUE(find->gameObject()->activeSelf()) << c.state;
    EXPECT_EQ(find->enabled(), c.enabled) << c.state << ": any other value leaves it as it was";
    EXPECT_EQ(Panel()->btn_Reconnect->transform()->localPosition(), platform::Vector3(-170, -150, 0));
  }
  // Each label present shows the message.
  Panel()->message = platform::GameObject::Create("Plain", Panel()->gameObject())->AddComponent<platform::Text>();
  Login()->Reconnect(0, "both");
  EXPECT_EQ(Panel()->messageTMP->text, "both");
  EXPECT_EQ(Panel()->message->text, "both");
  Panel()->Close();
  EXPECT_FALSE(Panel()->gameObject()->activeSelf());
}

// Logs out from the main scene rather than the login scene, so the test also covers the way back:
// the login panel has to come up again without the client using the stored account by itself.
TEST_F(SessionTest, LogoutFromMainEndsEverythingInOrderAndReturnsToLogin) {
  LoginToConnection();
  R_00_SHOW_SCENE01 scene;
  scene.szNEXTSCENE = "Main";
  // Message 6 carries the name of the next scene; "Main" leads to the load that mainLoads counts.
  peer->Send(6, BodyOf(scene));
  ASSERT_TRUE(RunUntil([&] { return mainLoads == 1; }));
  // The social token, the Google flags and the bypass values are seeded so that the zeros and
  // empty strings checked after the logout are the logout's work and not just defaults.
  social->token = platform::AccessToken{"t", "fb"};
  cWWWManager::Instance()->bGoogleLogin = true;
  platform::Prefs::SetInt(LoginMemory::kBypassBefore, 1);
  LoginMemory::SetBypassCode("4321");
  Config::setInt(CONFIGIDX::GOOGLELOGIN_BEFORE, 1);

  TNetwork::Logout();
  // No frame runs between the logout and these checks, so all of this has to be done by the time
  // Logout returns. Only the return to the login panel further down is waited for.
  EXPECT_FALSE(GameSocket::isActive);
  EXPECT_FALSE(cGlobalInfos::_g_bLogin);
  EXPECT_TRUE(cGlobalInfos::_g_strLoginID.empty());
  EXPECT_TRUE(cGlobalInfos::_g_strLoginPassword.empty());
  for (auto k : {CONFIGIDX::FACEBOOKLOGIN_BEFORE, CONFIGIDX::GOOGLELOGIN_BEFORE, CONFIGIDX::BASIC_LOGIN_BEFORE})
    EXPECT_EQ(Config::getInt(k), 0);
  EXPECT_FALSE(LoginMemory::BypassBefore());
  EXPECT_EQ(LoginMemory::BypassCode(), "");
  EXPECT_EQ(social->logouts, 1);
  EXPECT_EQ(signIn->signOuts, 1);
  EXPECT_FALSE(cWWWManager::Instance()->bGoogleLogin);
  EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_ID), "player1") << "the remembered ID and password stay";
  EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_PASS), "abc123");

  ASSERT_TRUE(RunUntil(PanelUp)) << "the login scene runs its sequence again";
  Run(1);
  // The one request comes from the login at the start of the test. The ID and password are still
  // stored, so a second request would mean that the client had logged in again unasked during the
  // extra second.
  EXPECT_EQ(RequestsToUpToNow("/web/req_login.php").size(), 1u) << "no automatic login after a logout";
}

TEST_F(SessionTest, LogoutReleasesThePcGoogleButton) {
  StartToPanel();
  auto* google = GoogleLoginForPC::Instance();
  ASSERT_NE(google, nullptr);
  // Stands in for a browser login that is still running. While the lock is on, presses are
  // ignored, so a lock that outlived the logout would leave the button dead.
  google->SetBtnLock(true);
  TNetwork::Logout();
  EXPECT_FALSE(google->btnlock);
}

// ---- PC browser login ----------------------------------------------------------------

class PcLoginTest : public LoginTest {
 protected:
  // The handlers read keyReply and checkReply on each request instead of copying them, so a test
  // can change an answer after the set-up, even between two logins.
  void SetUp() override {
    LoginTest::SetUp();
    platform::Device::SetPlatform(platform::RuntimePlatform::WindowsPlayer);
    Answer("/web/get_facebook_pc_login_key.php", [this](const RecordedRequest&) { return keyReply; });
    Answer("/web/req_facebook_pc_check_key.php", [this](const RecordedRequest&) { return checkReply; });
  }
  std::size_t Checks() const { return RequestsTo("/web/req_facebook_pc_check_key.php").size(); }
  // By default the key is handed out and each check answers N, not finished yet. An attempt
  // therefore goes on checking until a test changes the reply or the attempts run out.
  std::string keyReply = JsonRtn({"PCKEY"});
  std::string checkReply = JsonRtn({"N"});
};

TEST_F(PcLoginTest, AnUnfinishedBrowserLoginIsCheckedTwentyTimesThreeSecondsApart) {
  StartToPanel();
  Login()->OnLoginFacebook();
  auto* pc = FBLoginForPC::Instance();
  ASSERT_TRUE(RunUntil([&] { return Checks() == 1; }));
  // The key from the first reply goes into both the browser address and the check query below; it
  // is what ties the page in the browser to the checks made by the client.
  EXPECT_EQ(platform::Application::lastOpenedURL(),
            server.Url("/web/get_facebook_pc_login_url.php?from=client&ccode=C1&pckey=PCKEY&gcode=C1&accuniqid=") +
                platform::Device::deviceUniqueIdentifier());
  EXPECT_TRUE(pc->btnlock);
  pc->OnFacebookLogin();  // a second press while the attempt runs is ignored
  EXPECT_EQ(RequestsTo("/web/get_facebook_pc_login_key.php").size(), 1u);
  EXPECT_EQ(RequestsTo("/web/req_facebook_pc_check_key.php")[0].query,
            "pckey=PCKEY&ccode=C1&gversion=C1.1.0.1&gcode=C1&accuniqid=" + platform::Device::deviceUniqueIdentifier());

  // Waits until the pause between two checks has begun to count. The 2.8 s run next then end
  // inside the 3 s pause, so a second check would be too early.
  ASSERT_TRUE(RunUntil([&] { return pc->time > 0; }));
  Run(2.8);
  EXPECT_EQ(Checks(), 1u) << "the next check waits 3 s";
  // Twenty checks with 3 s between them take at least 19 * 3 = 57 s of game time, hence the
  // explicit frame limit.
  ASSERT_TRUE(RunUntil([&] { return !pc->btnlock; }, 4000));
  EXPECT_EQ(Checks(), 20u);
  // Giving up also forgets the key and sets the counter back to 0, so the next press starts a
  // fresh attempt with all its checks.
  EXPECT_TRUE(pc->authKey.empty());
  EXPECT_EQ(pc->cntCheck, 0);
  EXPECT_FALSE(BoxShown()) << "nothing is shown";
}

// The two providers pack the same result differently. Facebook puts status, ID and session into
// one value, "Y|fbpc|FSESS"; Google gives the status in the first value and "gpc|GSESS" in the
// second. In both cases the ID becomes the userid of the connection request, and for Facebook the
// session is seen to take the place of the password.
TEST_F(PcLoginTest, AFinishedLoginHandsTheResultOnPerProvider) {
  checkReply = JsonRtn({"Y|fbpc|FSESS"});
  StartToPanel();
  Login()->OnLoginFacebook();
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/web/req_connect_info.php").empty(); }));
  EXPECT_EQ(RequestsTo("/web/req_connect_info.php")[0].queryValues.at("userid"), "fbpc");
  EXPECT_EQ(cGlobalInfos::_g_strLoginPassword, "FSESS");
  EXPECT_EQ(Config::getInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE), 1);
  EXPECT_TRUE(FBLoginForPC::Instance()->btnlock) << "the login goes on";

  checkReply = R"({"jsonrtn0":"Y","jsonrtn1":"gpc|GSESS"})";
  // The Facebook login above is left unfinished, so its in-process flag is put back by hand before
  // the Google login asks for connection information.
  webConnectInfo::_bIsProcess = false;
  Login()->OnLoginGoogle();
  ASSERT_TRUE(RunUntil([&] { return RequestsTo("/web/req_connect_info.php").size() == 2; }));
  EXPECT_EQ(RequestsTo("/web/req_connect_info.php")[1].queryValues.at("userid"), "gpc");
  EXPECT_EQ(Config::getInt(CONFIGIDX::GOOGLELOGIN_BEFORE), 1);
  // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
  // address starts with this prefix.
  EXPECT_EQ(platform::Application::lastOpenedURL().rfind(server.Url("/web/get_google_pc_login_url.php?from=client&ccode="), 0), 0u);
}

// The same answer N means different things here: Facebook would go on checking, while Google,
// which expects a second value, ends the attempt after one check.
TEST_F(PcLoginTest, FailuresCancelSilently) {
  struct Case {
    std::string key, check;
    bool google;
    std::size_t checks;
    const char* note;
  };
  const std::vector<Case> cases = {
      {"not json", JsonRtn({"N"}), false, 0, "an unreadable key: the browser does not open"},
      {JsonRtn({"PCKEY"}), JsonRtn({"E"}), false, 1, "status E on the first check"},
      {JsonRtn({"PCKEY"}), JsonRtn({"N"}), true, 1, "a Google check without its second value"},
  };
  StartToPanel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    keyReply = c.key;
    checkReply = c.check;
    // Drops the address opened by an earlier case, so an empty one below can only mean that this
    // case opened no browser.
    platform::Application::ResetForTests();
    const auto before = Checks();
    PCLoginBase* pc = c.google ? static_cast<PCLoginBase*>(GoogleLoginForPC::Instance())
                               : static_cast<PCLoginBase*>(FBLoginForPC::Instance());
    if (c.google) Login()->OnLoginGoogle();
    else Login()->OnLoginFacebook();
    // The lock is awaited before its release. Waiting for the release alone would succeed at once,
    // before the attempt had begun.
    ASSERT_TRUE(RunUntil([&] { return pc->btnlock; }));
    ASSERT_TRUE(RunUntil([&] { return !pc->btnlock; }));
    // The server keeps the requests of all cases, so only the difference from the count taken
    // before belongs to this one.
    EXPECT_EQ(Checks() - before, c.checks);
    if (c.checks == 0) {
      EXPECT_TRUE(platform::Application::lastOpenedURL().empty());
    }
    EXPECT_FALSE(BoxShown());
  }
}

}  // namespace
