// The login kinds end to end: ID and password, Facebook, Google and the
// by-pass code, with their refusal paths and the remembered kind each writes.

#include "tests/account/LoginFixture.h"

#include "account/LoginMemory.h"
#include "platform/services/SecurePrefs.h"

using namespace logintest;

namespace {

class LoginKindsTest : public LoginTest {
 protected:
  std::vector<RecordedRequest> ConnectInfos() const { return RequestsTo("/web/req_connect_info.php"); }
  bool HandedOver(const std::string& id) {
    return RunUntil([&] {
      auto infos = ConnectInfos();
      return !infos.empty() && infos.back().queryValues.at("userid") == id;
    });
  }
  struct Kinds {
    int facebook, google, basic, guest, bypass;
    std::string code;
    bool operator==(const Kinds&) const = default;
  };
  static Kinds Remembered() {
    return {Config::getInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE), Config::getInt(CONFIGIDX::GOOGLELOGIN_BEFORE),
            Config::getInt(CONFIGIDX::BASIC_LOGIN_BEFORE),   Config::getInt(CONFIGIDX::GUESTLOGIN_BEFORE),
            platform::Prefs::GetInt(LoginMemory::kBypassBefore), LoginMemory::BypassCode()};
  }
  static void RememberAll() {
    for (auto k : {CONFIGIDX::FACEBOOKLOGIN_BEFORE, CONFIGIDX::GOOGLELOGIN_BEFORE, CONFIGIDX::BASIC_LOGIN_BEFORE,
                   CONFIGIDX::GUESTLOGIN_BEFORE})
      Config::setInt(k, 1);
    platform::Prefs::SetInt(LoginMemory::kBypassBefore, 1);
    LoginMemory::SetBypassCode("9999");
  }
};

// ---- The remembered kind --------------------------------------------------------

TEST_F(LoginKindsTest, EachKindWritesItsRowAndLogoutClearsThem) {
  Config::Init();
  struct Case {
    ELoginKind kind;
    Kinds after;
  };
  const std::vector<Case> cases = {
      {ELoginKind::ID, {0, 0, 1, 0, 1, "9999"}},
      {ELoginKind::Facebook, {1, 0, 0, 0, 1, "9999"}},
      {ELoginKind::Google, {1, 1, 0, 0, 1, "9999"}},
      {ELoginKind::Bypass, {0, 0, 0, 0, 1, "4321"}},
  };
  for (const auto& c : cases) {
    RememberAll();
    LoginMemory::Write(c.kind, "4321");
    EXPECT_EQ(Remembered(), c.after) << static_cast<int>(c.kind);
  }
  LoginMemory::Forget();
  EXPECT_EQ(Remembered(), (Kinds{0, 0, 0, 0, 0, ""}));
}

TEST_F(LoginKindsTest, ALegacyBypassCodeMovesToTheCredentialStorage) {
  Config::Init();
  platform::Prefs::SetString(LoginMemory::kBypassCode, "5566");
  EXPECT_EQ(LoginMemory::BypassCode(), "5566");
  EXPECT_FALSE(platform::Prefs::HasKey(LoginMemory::kBypassCode));
  EXPECT_EQ(platform::CredentialStore::Get(LoginMemory::kBypassCode), "5566");
  EXPECT_EQ(LoginMemory::BypassCode(), "5566");
}

TEST_F(LoginKindsTest, TheAutomaticLoginTakesFacebookFirstAndTheBypassCodeLast) {
  Config::setInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE, 1);
  Config::setInt(CONFIGIDX::BASIC_LOGIN_BEFORE, 1);
  Config::setString(CONFIGIDX::LOGIN_ID, "player1");
  Config::setString(CONFIGIDX::LOGIN_PASS, "abc123");
  StartToPanel();
  ASSERT_TRUE(RunUntil([&] { return !social->requestedPermissions.empty(); }));
  EXPECT_EQ(social->requestedPermissions, (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_TRUE(RequestsToUpToNow("/web/req_login.php").empty());
}

TEST_F(LoginKindsTest, OnlyTheBypassMarkLogsInWithTheStoredCodeEvenAnEmptyOne) {
  Config::Init();
  platform::Prefs::SetInt(LoginMemory::kBypassBefore, 1);
  StartToPanel();
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/web/req_bypass_login.php").empty(); }));
  EXPECT_EQ(RequestsTo("/web/req_bypass_login.php")[0].queryValues.at("pushkey"), "");
  EXPECT_FALSE(Loading::IsShown()) << "the by-pass login raises no blocker";
}

// ---- ID and password ------------------------------------------------------------

TEST_F(LoginKindsTest, IdLoginHandsOverWithTheTypedIdAndRemembersIt) {
  Answer("/web/req_login.php", JsonRtn({"PLAYER1", "SESSIONKEY"}));
  StartToPanel();
  Login()->AccountLogin("player1", "p&ss 1");
  EXPECT_TRUE(RunUntil([] { return TickerHas(STM::Get("M_LOGIN_ERROR_DEFAULT")); }))
      << "a password with a space is refused after the reachability check";
  EXPECT_TRUE(RequestsToUpToNow("/web/req_login.php").empty());
  EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_PASS), "p&ss 1") << "remembered before the attempt";

  Login()->AccountLogin("player1", "p&ss1");
  ASSERT_TRUE(HandedOver("player1"));
  auto web = RequestsTo("/web/req_login.php")[0];
  EXPECT_EQ(web.formValues.at("passwd"), "p&ss1");
  EXPECT_EQ(web.formValues.at("deviceid"), platform::Device::deviceUniqueIdentifier());
  EXPECT_EQ(cGlobalInfos::_g_strLoginID, "PLAYER1");
  EXPECT_EQ(cGlobalInfos::_g_strLoginPassword, "SESSIONKEY");
  EXPECT_EQ(Config::getString(CONFIGIDX::LOGIN_ID), "player1");
  EXPECT_EQ(Config::getInt(CONFIGIDX::BASIC_LOGIN_BEFORE), 1);
  EXPECT_FALSE(platform::SecurePrefs::HasKey("LOGIN_PASS")) << "the password is not in the plain settings";
}

TEST_F(LoginKindsTest, IdLoginRefusals) {
  StartToPanel();
  auto* web = webLogin::Instance.get();
  ASSERT_NE(web, nullptr);
  Config::setInt(CONFIGIDX::LOGINFAILED, 2);

  web->ProcessLoginResult_json(JsonRtn({"-103", "", "blocked\\\\nen", "blocked\\\\nin"}));
  ASSERT_TRUE(RunUntil([] { return BlockMessage().has_value(); }));
  EXPECT_EQ(*BlockMessage(), "blocked\nin") << "Indonesian while LANGUAGE is not 0, line breaks made";
  EXPECT_EQ(Config::getInt(CONFIGIDX::LOGINFAILED), 2);

  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  web->ProcessLoginResult_json(JsonRtn({"player1", "k", "wrong password", "kata sandi salah"}));
  Frames(2);
  EXPECT_TRUE(TickerHas("wrong password"));
  EXPECT_EQ(Config::getInt(CONFIGIDX::LOGINFAILED), 3);
  EXPECT_FALSE(Loading::IsShown());

  web->ProcessLoginResult_json("<html>");
  EXPECT_TRUE(ConnectInfos().empty());
  EXPECT_EQ(Config::getInt(CONFIGIDX::BASIC_LOGIN_BEFORE), 0) << "no refusal changes the remembered kind";
}

TEST_F(LoginKindsTest, IdLoginTransportFailureAsksAndYesRetries) {
  server.Route("POST", "/web/req_login.php", HttpReply{503, {}, ""});
  StartToPanel();
  Login()->AccountLogin("player1", "abc123");
  ASSERT_TRUE(RunUntil(BoxShown));
  EXPECT_EQ(BoxText(), STM::Get("M_CAN_NOT_JOIN_SERVER"));
  Answer("/web/req_login.php", JsonRtn({"player1", "SESSIONKEY"}));
  Box()->OnAnswer(true);
  ASSERT_TRUE(HandedOver("player1"));
  EXPECT_EQ(RequestsToUpToNow("/web/req_login.php").size(), 2u);
}

TEST_F(LoginKindsTest, TheIdPanelOffersTheRememberedIdAndNoPassword) {
  Config::setString(CONFIGIDX::LOGIN_ID, "player9");
  StartToPanel();
  auto* panel = platform::FindObjectOfType<LoginPopup>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isDefaultSet);
  EXPECT_TRUE(panel->defaultID.empty() && panel->defaultPW.empty());
  panel->Open();
  EXPECT_EQ(panel->id->text(), "player9");
  EXPECT_EQ(panel->pw->text(), "");
  EXPECT_FALSE(panel->B_Okay->interactable());
  EXPECT_EQ(panel->T_Login->color, platform::Color(0.6509804f, 0.6117647f, 0.5568628f, 1));
  panel->pw->SetText("abc123");
  EXPECT_TRUE(panel->B_Okay->interactable());
  EXPECT_EQ(panel->T_Login->color, platform::Color(1, 1, 1, 1));

  // Enter logs in, except while the password finding panel is open.
  auto* finder = platform::GameObject::Create("FindPassword");
  panel->findPasswordPopupObject = finder;
  platform::Input::QueueKeyPress(platform::KeyCode::Return);
  Run(0.5);
  EXPECT_TRUE(RequestsToUpToNow("/web/req_login.php").empty());
  finder->SetActive(false);
  platform::Input::QueueKeyPress(platform::KeyCode::KeypadEnter);
  ASSERT_TRUE(HandedOver("player9"));
  panel->Close();
  EXPECT_EQ(panel->id->text(), "");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// ---- Facebook ---------------------------------------------------------------------

class FacebookTest : public LoginKindsTest {
 protected:
  void SetUp() override {
    LoginKindsTest::SetUp();
    social->nextLogin = {false, "", platform::AccessToken{"token", "fb-77"}};
    Answer("/web/get_facebookkey.php", JsonRtn({"KEY1\\r\\n|rest"}));
    Answer("/web/req_login_facebook.php", [this](const RecordedRequest&) { return loginReply; });
  }
  std::string loginReply = "x('0|SESS|fbuser')";
};

TEST_F(FacebookTest, LoginKeyLoginCallThenTheHandOver) {
  StartToPanel();
  Login()->OnLoginFacebook();
  ASSERT_TRUE(HandedOver("fbuser"));
  EXPECT_EQ(RequestsTo("/web/get_facebookkey.php")[0].query, "uopenid=fb-77");
  EXPECT_EQ(RequestsTo("/web/req_login_facebook.php")[0].query,
            "from=client&ccode=C1&gversion=C1.1.0.1&platform=ANDROID&uopenid=fb-77&fbookkey=KEY1&clientip=192.168.1.7"
            "&gcode=C1&accuniqid=" + platform::Device::deviceUniqueIdentifier());
  EXPECT_EQ(cGlobalInfos::_g_strLoginPassword, "SESS");
  EXPECT_EQ(Config::getInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE), 1);
  EXPECT_EQ(cFacebookPhotoUpload::szFACEBOOKID, "fb-77");
}

TEST_F(FacebookTest, Refusals) {
  struct Case {
    std::string sdkError;
    bool cancelled;
    std::string reply;
    std::string ticker, box;
  };
  const std::vector<Case> cases = {
      {"error 190: session", false, "", "T_FBLOGINFAILED", ""},
      {"network", false, "", "T_LOGINFAILED", ""},
      {"", true, "", "T_LOGINFAILED", ""},
      {"", false, "x('101')", "", "M_REGIST_ACCOUNT_RESULT_101"},
      {"", false, "x('108')", "", "M_REGIST_ACCOUNT_RESULT_108"},
      {"", false, "x('150|a|b')", "M_LOGIN_ERROR_120_140", ""},
      {"", false, "x('2|a|b')", "M_LOGIN_ERROR_DEFAULT", ""},
      {"", false, "x('0|SESS|')", "", ""},
  };
  StartToPanel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sdkError + c.reply);
    social->token.reset();
    social->nextLogin = {c.cancelled, c.sdkError,
                         c.sdkError.empty() && !c.cancelled ? std::optional(platform::AccessToken{"t", "fb-1"}) : std::nullopt};
    loginReply = c.reply;
    const auto logins = RequestsTo("/web/req_login_facebook.php").size();
    Login()->OnLoginFacebook();
    if (!c.reply.empty()) {
      ASSERT_TRUE(RunUntil([&] { return RequestsTo("/web/req_login_facebook.php").size() > logins; }));
    }
    Settle();
    if (!c.ticker.empty()) {
      EXPECT_TRUE(TickerHas(STM::Get(c.ticker)));
    }
    if (!c.box.empty()) {
      EXPECT_TRUE(BoxShown());
      EXPECT_EQ(BoxText(), STM::Get(c.box));
      Box()->OnAnswer(true);
    }
    if (c.ticker.empty() && c.box.empty()) {
      EXPECT_TRUE(Loading::IsShown()) << "no message: the blocker times out";
    }
    EXPECT_TRUE(ConnectInfos().empty());
    Loading::Off();
  }
}

TEST_F(FacebookTest, AnUnreadableKeyEndsTheAttemptAtOnce) {
  Answer("/web/get_facebookkey.php", "not json");
  StartToPanel();
  Login()->OnLoginFacebook();
  ASSERT_TRUE(RunUntil(BoxShown));
  EXPECT_EQ(BoxText(), STM::Get("T_LOGINFAILED"));
  EXPECT_FALSE(Loading::IsShown());
}

// ---- Google -------------------------------------------------------------------------

class GoogleTest : public LoginKindsTest {
 protected:
  void SetUp() override {
    LoginKindsTest::SetUp();
    Answer("/web/get_googlekey.php", JsonRtn({"GKEY"}));
    Answer("/web/req_login_google.php", [this](const RecordedRequest&) { return loginReply; });
  }
  void SignIn(platform::SignInStatus status) {
    platform::SignInResult r;
    r.status = status;
    r.userId = "g-1";
    r.imageUrl = "https://photos.example/g-1.png";
    ASSERT_TRUE(signIn->FinishFromWorkerThread(r));
  }
  std::string loginReply = "x('0|GSESS|guser')";
};

TEST_F(GoogleTest, ARememberedGoogleLoginStartsSignedOutAndEndsInTheHandOver) {
  Config::setInt(CONFIGIDX::GOOGLELOGIN_BEFORE, 1);
  StartToPanel();
  ASSERT_TRUE(RunUntil([&] { return signIn->signIns == 1; }));
  EXPECT_EQ(signIn->signOuts, 1);
  EXPECT_EQ(Config::getInt(CONFIGIDX::GOOGLELOGIN_BEFORE), 0) << "0 before the dialog opens";
  ASSERT_TRUE(signIn->configuration.has_value());
  SignIn(platform::SignInStatus::Succeeded);
  EXPECT_TRUE(RequestsTo("/web/get_googlekey.php").empty()) << "the completion waits for the main thread";
  ASSERT_TRUE(HandedOver("guser"));
  EXPECT_EQ(RequestsTo("/web/get_googlekey.php")[0].query, "from=client&uopenid=g-1");
  EXPECT_EQ(Login()->_strGooglePhotoUrl, "https://photos.example/g-1.png");
  EXPECT_EQ(Config::getInt(CONFIGIDX::GOOGLELOGIN_BEFORE), 1);
  EXPECT_TRUE(cWWWManager::Instance()->bGoogleLogin);
}

TEST_F(GoogleTest, ACancelledSignInShowsTheFailureOnceAndANewAttemptStartsClean) {
  StartToPanel();
  Login()->OnLoginGoogle();
  ASSERT_TRUE(RunUntil([&] { return signIn->signIns == 1; }));
  SignIn(platform::SignInStatus::Cancelled);
  Frames(2);
  EXPECT_FALSE(BoxShown()) << "the watcher waits 0.1 s";
  ASSERT_TRUE(RunUntil(BoxShown));
  EXPECT_EQ(BoxText(), STM::Get("T_GOOGLE_LOGIN_FAILED"));
  Box()->OnAnswer(true);

  Login()->OnLoginGoogle();
  ASSERT_TRUE(RunUntil([&] { return signIn->signIns == 2; }));
  Run(0.5);
  EXPECT_FALSE(BoxShown()) << "the earlier failure does not fail the new attempt";
  SignIn(platform::SignInStatus::Faulted);
  Run(0.5);
  EXPECT_FALSE(BoxShown()) << "a faulted sign-in stops the watcher: no message";
}

TEST_F(GoogleTest, ServerRefusals) {
  StartToPanel();
  loginReply = "x('103|blocked en|blocked in')";
  Login()->OnLoginGoogle();
  ASSERT_TRUE(RunUntil([&] { return signIn->signIns == 1; }));
  SignIn(platform::SignInStatus::Succeeded);
  ASSERT_TRUE(RunUntil([] { return BlockMessage().has_value(); }));
  EXPECT_EQ(*BlockMessage(), "blocked in");

  PopupManager::Instance()->AllClose();
  loginReply = "x('7|try later|coba lagi')";
  Login()->OnLoginGoogle();
  ASSERT_TRUE(RunUntil([&] { return signIn->signIns == 2; }));
  SignIn(platform::SignInStatus::Succeeded);
  ASSERT_TRUE(RunUntil(BoxShown));
  EXPECT_EQ(BoxText(), "coba lagi");
  EXPECT_TRUE(ConnectInfos().empty());
}

// ---- By-pass code --------------------------------------------------------------------

class BypassTest : public LoginKindsTest {
 protected:
  void SetUp() override {
    LoginKindsTest::SetUp();
    Answer("/web/req_bypass_login.php", [this](const RecordedRequest&) { return reply; });
    Answer("/web/req_bypass_push.php", JsonRtn({"the code is on its way"}));
  }
  std::string reply = JsonRtn({"0", "buser", "BSESS", "", ""});
};

TEST_F(BypassTest, TheCodeLogsInAndIsRememberedInTheCredentialStorage) {
  StartToPanel();
  Login()->OnLoginFacebookBypass("4321");
  ASSERT_TRUE(HandedOver("buser"));
  const auto q = RequestsTo("/web/req_bypass_login.php")[0].queryValues;
  EXPECT_EQ(q.at("pushkey"), "4321");
  EXPECT_EQ(q.at("clientip"), "192.168.1.7");
  EXPECT_EQ(Remembered(), (Kinds{0, 0, 0, 0, 1, "4321"}));
  EXPECT_FALSE(platform::Prefs::HasKey(LoginMemory::kBypassCode));
}

TEST_F(BypassTest, Refusals) {
  struct Case {
    std::string reply;
    std::string box;
    bool block;
  };
  const std::vector<Case> cases = {
      {JsonRtn({"103", "", "", "blocked en", "blocked in"}), "", true},
      {JsonRtn({"5", "buser", "BSESS", "refused en", "refused in"}), "refused in", false},
      {JsonRtn({"0"}), "T_LOGIN_BYPASS_FAIL", false},
      {"oops", "T_LOGIN_BYPASS_FAIL", false},
  };
  StartToPanel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    reply = c.reply;
    Login()->OnLoginFacebookBypass("4321");
    if (c.block) {
      ASSERT_TRUE(RunUntil([] { return BlockMessage().has_value(); }));
      EXPECT_EQ(*BlockMessage(), "blocked in");
      PopupManager::Instance()->AllClose();
      Run(0.5);
    } else {
      ASSERT_TRUE(RunUntil(BoxShown));
      EXPECT_EQ(BoxText(), c.box == "refused in" ? c.box : STM::Get(c.box));
      Box()->OnAnswer(true);
    }
  }
  Run(0.3);
  EXPECT_TRUE(ConnectInfos().empty()) << "no refusal logs in";
  EXPECT_EQ(platform::Prefs::GetInt(LoginMemory::kBypassBefore), 0);
}

TEST_F(BypassTest, ThePanelNeedsFourCharactersAndThePushButtonRests) {
  StartToPanel();
  Login()->OnFacebookBypassLogin();
  auto* panel = platform::FindObjectOfType<LoginFBBypassPopup>(true);
  ASSERT_TRUE(panel && panel->gameObject()->activeSelf());
  panel->fbBypassNumber->SetText("123");
  EXPECT_FALSE(panel->B_Okay->interactable());
  panel->fbBypassNumber->SetText("1234");
  EXPECT_TRUE(panel->B_Okay->interactable());

  panel->OnPush();
  EXPECT_FALSE(panel->B_Push->interactable());
  ASSERT_TRUE(RunUntil(BoxShown));
  EXPECT_EQ(BoxText(), "the code is on its way");
  EXPECT_EQ(RequestsTo("/web/req_bypass_push.php")[0].queryValues.at("pushid"), "push-token-1");
  Run(4.5);
  EXPECT_FALSE(panel->B_Push->interactable());
  Run(0.6);
  EXPECT_TRUE(panel->B_Push->interactable());

  panel->Close();
  EXPECT_EQ(panel->fbBypassNumber->text(), "");

  // Off the phone the by-pass button only explains itself.
  platform::Device::SetPlatform(platform::RuntimePlatform::WindowsPlayer);
  Box()->OnAnswer(true);
  Login()->OnFacebookBypassLogin();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(BoxText(), STM::Get("T_LOGIN_BYPASS_FAIL"));
}

}  // namespace
