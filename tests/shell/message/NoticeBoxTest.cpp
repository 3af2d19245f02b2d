/*
 * Checks what pressing ok on a notice does for the nOKACTION values: log out, change scene, open
 * an address, reconnect, quit or only close. Show fills a record, opens the box and waits until it
 * is up; the test then calls OnOk and looks at a ShellLinks hook, the scene manager or the last
 * opened URL. In the Login scene the notice becomes a ticker line and no box opens. Hooks, globals
 * and the last URL are static and keep their values between presses, so a refused action shows as
 * an unchanged value.
 */
#include <gtest/gtest.h>

#include "core/ClientConfig.h"
#include "core/RichUtil.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "shell/scene/cSceneManager.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"
#include "tests/shell/popup/PopupFixture.h"
#include "wire/lobby/LoginMessages.h"

using namespace platform;
using namespace popuptest;

namespace {
class NoticeBoxTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    RegisterMessageBoxPopups();
    // The scene manager has static state, so it is reset before the test as well as after it.
    cSceneManager::ResetForTests();
    // These three names are the scenes a notice can lead to here; the tests use any other name as
    // an unregistered one.
    for (const char* name : {"Boot", "Main", "Login"}) SceneRegistry::Register(name, [](Scene&) {});
    manager = GameObject::Create("SceneManager")->AddComponent<cSceneManager>();
    // This value goes into web addresses as the sid parameter.
    cGlobalInfos::_g_strLoginPassword = "SESSION";
  }
  void TearDown() override {
    PopupTest::TearDown();
    cSceneManager::ResetForTests();
    cGlobalInfos::_g_strLoginPassword.clear();
  }
  // Opens a notice and waits until it is up, keeping its answer in result. It returns null when no
  // box is found, so it suits only scenes where the notice is a popup.
  PanelMessagePopup* Show(int action, std::string next = "", std::string url = "") {
    R_00_SHOW_NOTICEMSG01 rec;
    rec.szTITLE = "Title";
    rec.szMESSAGE = "Notice";
    rec.nOKACTION = action;
    rec.szNEXTSCENE = std::move(next);
    rec.szOPENURL = std::move(url);
    result = MessagePopup::Show(rec);
    FramesUntil([&] { return !pm->busy(); });
    auto* o = pm->FindPopup("MessagePopup");
    return o ? o->GetComponent<PanelMessagePopup>() : nullptr;
  }
  cSceneManager* manager = nullptr;
  MSGResultPtr result;
};
}  // namespace

TEST_F(NoticeBoxTest, LoginActionLogsOutOtherScenesLoad) {
  int logouts = 0;
  ShellLinks::Logout = [&] { ++logouts; };
  auto* box = Show(1, "Login");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->textTitle->text, "Title");
  EXPECT_TRUE(box->buttonOk->activeSelf());
  // A notice cannot be closed by a tap outside: the fade behind it has no trigger, or one that
  // takes no taps.
  EXPECT_FALSE(pm->fade()->closeTrigger && pm->fade()->closeTrigger->raycastTarget);
  box->OnOk();
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(result->answer, EAnswer::yes);
  Frames(1);
  // The same action 1 with another scene name goes through the scene manager, which needs several
  // frames; only "Login" calls the Logout hook.
  Show(1, "Main")->OnOk();
  EXPECT_TRUE(manager->moving());
  FramesUntil([&] { return !manager->moving(); });
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
}

TEST_F(NoticeBoxTest, UnregisteredSceneIsNotLoaded) {
  // The name is not registered, so the manager must not even begin a move.
  Show(1, "Evil")->OnOk();
  EXPECT_FALSE(manager->moving());
}

TEST_F(NoticeBoxTest, AddressesOpenOnlyWhenWebWithTheSessionOnlyOnTheOperatorsHost) {
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"host"}})", error)) << error;
  cGlobalInfos::_g_strClientCode = "C1";
  // The blank and the & show that the key is percent-encoded: "SES SION&x" becomes
  // "SES%20SION%26x". Left as it is, the & would start a new parameter.
  cGlobalInfos::_g_strLoginPassword = "SES SION&x";
  // The configured name is "host" and the address says "HOST": upper and lower case count as the
  // same host.
  Show(4, "", "https://HOST/page#top")->OnOk();
  // rfind from position 0 is a starts-with test; the value after gversion= is left open.
  EXPECT_EQ(Application::lastOpenedURL().rfind("https://HOST/page?sid=SES%20SION%26x&ccode=C1&gversion=", 0), 0u)
      << Application::lastOpenedURL();
  // The parameters went in right after the path, so the fragment has to follow them; placed behind
  // the #, they would be part of the fragment and not reach the server.
  EXPECT_NE(Application::lastOpenedURL().find("#top"), std::string::npos);
  Frames(1);
  Show(4, "", "https://other.example/page")->OnOk();
  EXPECT_EQ(Application::lastOpenedURL(), "https://other.example/page") << "no session key for another host";
  Frames(1);
  // The whole host name has to match: this one only begins with "host", so it opens without the
  // session key.
  Show(4, "", "https://host.evil/page")->OnOk();
  EXPECT_EQ(Application::lastOpenedURL(), "https://host.evil/page");
  Frames(1);
  Show(4, "", "file:///etc/passwd")->OnOk();
  EXPECT_EQ(Application::lastOpenedURL(), "https://host.evil/page") << "refused";
  Frames(1);
  std::string hostCall;
  ShellLinks::CallHostPage = [&](const std::string& f, const std::string& arg) { hostCall = f + " " + arg; };
  Show(6, "", "javascript:alert(1)")->OnOk();
  // Still empty, so the hook was never called.
  EXPECT_EQ(hostCall, "");
  Frames(1);
  Show(6, "", "http://host/x")->OnOk();
  EXPECT_EQ(hostCall.rfind("OpenWebPage http://host/x?sid=SES%20SION%26x", 0), 0u);
  // The config is static and TearDown does not reset it.
  ClientConfig::ResetForTests();
}

TEST_F(NoticeBoxTest, UpdateOfferOpensTheAddressUnchanged) {
  auto* box = Show(8, "", "https://store/app");
  // An update offer has a yes button in place of ok, and OnOk is still what accepts it.
  EXPECT_FALSE(box->buttonOk->activeSelf());
  EXPECT_EQ(box->textYes->text, STM::Get("M_VERSION_OPTION_UPDATE_YES"));
  box->OnOk();
  EXPECT_EQ(Application::lastOpenedURL(), "https://store/app");
}

TEST_F(NoticeBoxTest, ReconnectOnlyWhenTheConnectionIsDown) {
  int asks = 0;
  bool up = true;
  ShellLinks::GetConnectInfo = [&](const std::string&) { ++asks; };
  // Captures up by reference, so changing the variable below changes what the next press sees.
  ShellLinks::IsMainConnectionActive = [&] { return up; };
  Show(7)->OnOk();
  EXPECT_EQ(asks, 0);
  Frames(1);
  up = false;
  Show(7)->OnOk();
  EXPECT_EQ(asks, 1);
}

TEST_F(NoticeBoxTest, OtherActionsOnlyClose) {
  for (int action : {0, 3, 9}) {
    // The record names a registered scene, which these actions must ignore.
    auto* box = Show(action, "Main", "https://x");
    box->OnOk();
    EXPECT_EQ(pm->ActiveCount(), 0);
    EXPECT_FALSE(manager->moving());
    Frames(1);
  }
  // Action 2 is the exception: it asks the engine to quit.
  Show(2)->OnOk();
  EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(NoticeBoxTest, InLoginTheNoticeBecomesATickerLine) {
  SceneManager::LoadSceneImmediate("Login");
  auto* go = GameObject::Create("Ticker");
  go->AddComponent<RectTransform>();
  auto* ticker = go->AddComponent<MessageScroll>();
  int logouts = 0;
  ShellLinks::Logout = [&] { ++logouts; };
  R_00_SHOW_NOTICEMSG01 rec;
  rec.szMESSAGE = "Server says";
  // With a box, this action and scene would log out on ok. A ticker line has no button, so the
  // count must stay 0.
  rec.nOKACTION = 1;
  rec.szNEXTSCENE = "Login";
  EXPECT_EQ(MessagePopup::Show(rec), nullptr);
  ASSERT_EQ(ticker->m_msgQueue.size(), 1u);
  EXPECT_EQ(ticker->m_msgQueue.front().msg, "Server says");
  EXPECT_FLOAT_EQ(ticker->m_msgQueue.front().pauseTime, 5);
  EXPECT_EQ(logouts, 0);
  MessageScroll::ResetForTests();
}

TEST_F(NoticeBoxTest, TheOperatorsTextsShowAsWrittenAndTickerColourCodesStillWork) {
  R_00_SHOW_NOTICEMSG01 rec;
  rec.szTITLE = "<size=200>x";
  rec.szMESSAGE = "<color=#ff0000>admin</color> [ff0000]";
  rec.nOKACTION = 3;
  MessagePopup::Show(rec);
  FramesUntil([&] { return !pm->busy(); });
  auto* o = pm->FindPopup("MessagePopup");
  ASSERT_NE(o, nullptr);
  auto* box = o->GetComponent<PanelMessagePopup>();
  // The plain text equals the whole source, so no tag was taken as markup.
  EXPECT_EQ(box->textTitle->plainText(), rec.szTITLE);
  EXPECT_EQ(box->textMsg->plainText(), rec.szMESSAGE);
  // A size tag that was read would give glyphs of another size than the label's own.
  for (const RichGlyph& g : box->textTitle->parsed().glyphs) EXPECT_EQ(g.size, box->textTitle->fontSize);

  // In the login scene it is a ticker line: the servers' bracket colour codes
  // are still read, tags are not.
  SceneManager::LoadSceneImmediate("Login");
  auto* go = GameObject::Create("Ticker");
  go->AddComponent<RectTransform>();
  auto* ticker = go->AddComponent<MessageScroll>();
  rec.szMESSAGE = "[ff0000]red[-] <size=200>x";
  MessagePopup::Show(rec);
  ASSERT_EQ(ticker->m_msgQueue.size(), 1u);
  // Converts the queued line by hand with a base size of 20. The bracket codes vanish from the
  // plain text and colour the first glyph red, while the size tag stays as text and the last glyph
  // keeps size 20.
  const ParsedRichText line =
      ParseRichText(RichUtil::ConvertBBCodeToHTML(ticker->m_msgQueue.front().msg), 20, Color::white());
  EXPECT_EQ(line.plainText, "red <size=200>x");
  EXPECT_EQ(line.glyphs[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(line.glyphs.back().size, 20);
  MessageScroll::ResetForTests();
}

// The web view (action 5) and the host page (action 6) take only addresses the
// browser opener would: one with a blank or a control character anywhere is
// refused and logged.
TEST_F(NoticeBoxTest, TheWebViewAndTheHostPageRefuseAddressesWithBlanksOrControls) {
  std::vector<std::string> opened;
  ShellLinks::OpenInAppWeb = [&](const std::string& u) { opened.push_back("view " + u); };
  ShellLinks::CallHostPage = [&](const std::string& f, const std::string& u) { opened.push_back(f + " " + u); };
  cGlobalInfos::_g_bIsFacebookWebClient = false;
  // Each address has one forbidden character: a blank in the path, a newline, a control character,
  // a tab, a delete character, or a blank before the host.
  const char* refused[] = {"https://a.example/x y", "https://a.example/\nx", "https://a.example/\x01",
                           "https://a.example/\t", "https://a.example/\x7f", "https:// a.example/"};
  for (int action : {5, 6}) {
    for (const char* url : refused) {
      // Cleared for each case, so the "refused" found below belongs to this press.
      Log::Clear();
      Show(action, "", url)->OnOk();
      EXPECT_TRUE(Log::Contains("refused")) << action << " " << url;
      Frames(1);
    }
  }
  // One check covers all twelve presses, two actions with six addresses each; the two presses
  // after it show that the hooks do work.
  EXPECT_EQ(opened, std::vector<std::string>{});
  Show(5, "", "https://a.example/x")->OnOk();
  Frames(1);
  Show(6, "", "https://a.example/y")->OnOk();
  EXPECT_EQ(opened, (std::vector<std::string>{"view https://a.example/x", "OpenWebPage https://a.example/y"}));
}
