/*
 * Drives the password panels against a scripted web server. A test fixes the reply for an address,
 * types into a panel's fields, presses OK or calls its handler, and then reads the recorded
 * requests, the ticker or message box, and whether the panel is still open. The server keeps its
 * requests for the length of a test, so loops compare against running totals and not against one.
 * Where nothing may be sent, time usually runs on before the count, so that a late request would
 * still be seen.
 */
#include <gtest/gtest.h>

#include "account/panels/PasswordPanels.h"
#include "account/panels/SafePasswordPanels.h"
#include "core/RichUtil.h"
#include "shell/message/MessageBoxes.h"
#include "tests/account/panels/PanelFixture.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

using paneltest::JsonRtn;
using paneltest::PanelTest;

class PasswordChangeTest : public PanelTest {};

// Two gates stand before a request. The button's state follows from length here: "abc12" leaves OK
// dead. Equality is looked at only on the press, so a repeated password or a differing
// confirmation meets a live button, a ticker line and no request.
TEST_F(PasswordChangeTest, FormRulesDecideWhetherAnythingIsSent) {
  struct Case {
    const char* cur;
    const char* next;
    const char* confirm;
    bool okInteractable;
    bool sent;
  };
  const Case cases[] = {
      {"abc123", "abc123", "abc123", true, false},   // the same password again
      {"abc123", "xyz789", "xyz788", true, false},   // the confirmation differs
      {"abc12", "xyz789", "xyz789", false, false},   // too short to press OK
      {"abc123", "xyz789", "xyz789", true, true},
  };
  // A refusing status is enough, since this test looks at the request alone and closes the panel
  // itself.
  Answer("/web/req_change_password.php", JsonRtn({"1", "refused", "ditolak"}));
  // A total over all rows: it stays 0 through the first three and becomes 1 with the last.
  std::size_t expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cur) + "/" + c.next + "/" + c.confirm);
    // The string argument selects the address that the panel posts to; the same class also serves
    // the box password under another argument.
    auto* p = Open<PanelPWChange>("PWChange", std::string("REQ_CHANGE_PASSWORD"));
    ASSERT_NE(p, nullptr);
    Type(p->InputCurPW, c.cur);
    Type(p->InputNewPW, c.next);
    Type(p->InputConfirmPW, c.confirm);
    EXPECT_EQ(p->B_Okay->interactable(), c.okInteractable);
    // The first two rows expect the same text, so a line left from one could pass for the other's.
    ClearTicker();
    p->B_Okay->Press();
    if (c.sent) {
      ++expected;
      ASSERT_TRUE(RunUntilRequests("/web/req_change_password.php", expected));
    } else if (c.okInteractable) {
      EXPECT_TRUE(TickerHas(Text("M_SAFEPWERROR")));
    }
    Run(0.3);
    EXPECT_EQ(RequestsToUpToNow("/web/req_change_password.php").size(), expected);
    Popups()->Close("PWChange");
    Run(0.5);
  }
  // Form values are compared decoded, which is why the session key reads "sess key+1" here and
  // "sess%20key%2B1" in the raw queries of other tests.
  const auto sent = RequestsTo("/web/req_change_password.php").back();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.formValues.at("sid"), "sess key+1");
  EXPECT_EQ(sent.formValues.at("old"), "abc123");
  EXPECT_EQ(sent.formValues.at("new"), "xyz789");
  EXPECT_EQ(sent.formValues.at("gcode"), "C1");
}

// A status of "0" closes the panel and other values leave it open. The language picks the text: 0
// takes the reply's second part, 1 its third.
TEST_F(PasswordChangeTest, RepliesCloseOnSuccessAndShowTheServerTextInThePlayersLanguage) {
  struct Case {
    const char* id;
    const char* arg;
    const char* path;
    const char* cur;
    const char* status;
    int language;
    // Empty stands for the client's own M_PW_CHANGE_FAILED. The last row uses it: status "3" comes
    // with an English text, yet that text is not the one expected.
    std::string shown;
    bool closed;
  };
  const Case cases[] = {
      {"PWChange", "REQ_CHANGE_PASSWORD", "/web/req_change_password.php", "abc123", "0", 0, "english", true},
      {"SafePWChange", "REQ_CHANGE_BOX_PASSWORD", "/web/req_change_box_password.php", "abc123", "2", 1, "indonesia", false},
      // A short current password as long as the new one: the client's own text.
      {"SafePWChange", "REQ_CHANGE_BOX_PASSWORD", "/web/req_change_box_password.php", "abc12x", "2", 0, "english", false},
      {"PWChange", "REQ_CHANGE_PASSWORD", "/web/req_change_password.php", "ab12c", "3", 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.status + " " + c.cur);
    Answer(c.path, JsonRtn({c.status, "english", "indonesia"}));
    Config::setInt(CONFIGIDX::LANGUAGE, c.language);
    auto* p = Open<PanelPWChange>(c.id, std::string(c.arg));
    ASSERT_NE(p, nullptr);
    // Rows share addresses, so the wait further down is for one request more than were there
    // before this row.
    const std::size_t before = RequestsTo(c.path).size();
    Type(p->InputCurPW, c.cur);
    // Keeps the new password as long as the current one: "ab12c" gets "xy9zq", the six-character
    // rows get "xyz789".
    Type(p->InputNewPW, std::string(c.cur).size() == 5 ? "xy9zq" : "xyz789");
    Type(p->InputConfirmPW, std::string(c.cur).size() == 5 ? "xy9zq" : "xyz789");
    ClearTicker();
    // Calls the handler directly because the five-character row would find the button dead.
    p->OnOk();
    ASSERT_TRUE(RunUntilRequests(c.path, before + 1));
    ASSERT_TRUE(RunUntil([] { return !Loading::IsShown(); }));
    Run(0.5);
    const std::string expected = c.shown.empty() ? Text("M_PW_CHANGE_FAILED") : c.shown;
    EXPECT_TRUE(TickerHas(expected)) << expected;
    EXPECT_EQ(!IsOpen(c.id), c.closed);
    Popups()->AllClose();
    Run(0.5);
  }
}

// An argument that matches no address must still bring the loading blocker down, although no reply
// will ever arrive to do it.
TEST_F(PasswordChangeTest, AnotherArgumentSendsToNoAddressAndStaysOpen) {
  auto* p = Open<PanelPWChange>("PWChange", std::string("SOMETHING"));
  Type(p->InputCurPW, "abc123");
  Type(p->InputNewPW, "xyz789");
  Type(p->InputConfirmPW, "xyz789");
  p->OnOk();
  ASSERT_TRUE(RunUntil([] { return !Loading::IsShown(); }));
  Run(0.5);
  EXPECT_TRUE(IsOpen("PWChange"));
  // Counts requests to every path, so a post to some other address would fail this too.
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 0u);
}

class PasswordFindTest : public PanelTest {};

// The popup goes through three outcomes in turn: a malformed address refused locally, a refusal by
// the server that keeps it open, and a success that closes it.
TEST_F(PasswordFindTest, SafeBoxFinderMailsToTheTypedAddress) {
  // The player's ID is taken from this global and not typed. Its space and ampersand show the
  // escaping: "me & you" must go out as "me%20%26%20you", or the query would split at the
  // ampersand.
  auto info = std::make_shared<R_00_REF_MAINMYINFO01>();
  info->szID = "me & you";
  cGlobalInfos::_g_pacMainMyInfo = info;
  // The route's handler holds a reference to this local and reads it at each request, so a later
  // assignment changes the next reply without a new route.
  int reply = 1;
  Answer("/web/req_find_box_password.php", [&reply](const paneltest::RecordedRequest&) {
    return JsonRtn({std::to_string(reply)});
  });
  auto* p = Open<PanelPWFind>("PWFind");
  ASSERT_NE(p, nullptr);
  Type(p->InputEmail, "not-an-address");
  EXPECT_FALSE(p->B_Okay->interactable());
  // The handler repeats the address check that already greyed the button, and it is the handler
  // that shows the error text.
  p->OnOk();
  EXPECT_TRUE(TickerHas(Text("M_REGIST_ERROR_EMAIL")));

  Type(p->InputEmail, "a+b@mail.test");
  EXPECT_TRUE(p->B_Okay->interactable());
  p->OnOk();
  ASSERT_TRUE(RunUntilRequests("/web/req_find_box_password.php", 1));
  const auto sent = RequestsTo("/web/req_find_box_password.php")[0];
  EXPECT_EQ(sent.query, "id=me%20%26%20you&email=a%2Bb%40mail.test");
  ASSERT_TRUE(RunUntil([] { return TickerHas(Text("M_FIND_PASS_ERROR_EMAIL")); }));
  EXPECT_TRUE(IsOpen("PWFind"));

  reply = 0;
  p->OnOk();
  ASSERT_TRUE(RunUntil([] { return TickerHas(Text("M_SEND_PW_TO_EMAIL")); }));
  Run(0.5);
  EXPECT_FALSE(IsOpen("PWFind"));
}

// The status is what stands before the first "|", and leading line breaks do not spoil it:
// "0|sent" and "\r\n0" both count as mailed, while "-3|no" is refused. An HTTP 500 gives a third
// code but the same text as a refusal.
TEST_F(PasswordFindTest, LoginPasswordFinderReadsOnlyTheFirstPartOfTheReply) {
  platform::GameObject* canvas = platform::GameObject::Find("Canvas");
  LoginPasswordPanels panels = LoginPasswordPanels::Build(canvas);
  // The finder reports in a LoginMessage box and not in the ticker, so the test puts one on the
  // canvas and gives it the text object that the rows read.
  auto* boxObject = loginlayout::Node("LoginMessage", canvas, platform::Vector2(800, 400));
  auto* box = boxObject->AddComponent<LoginMessage>();
  box->l_contents = panelkit::Rich(boxObject, "Contents", platform::Vector2(700, 200), platform::Vector2(0, 0), 26);
  struct Case {
    std::string body;
    int status;
    std::int32_t code;
  };
  const Case cases[] = {
      {JsonRtn({"0|sent"}), 200, FindPasswordPopup::kMailed},
      {R"({"jsonrtn0":"\r\n0"})", 200, FindPasswordPopup::kMailed},
      {JsonRtn({"1"}), 200, FindPasswordPopup::kRefused},
      {JsonRtn({"-3|no"}), 200, FindPasswordPopup::kRefused},
      {"oops", 500, FindPasswordPopup::kTransport},
  };
  FindPasswordPopup* find = panels.find;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    server.Route("GET", "/web/req_find_password.php", paneltest::HttpReply{c.status, {}, c.body});
    // The wait below ends when this code changes. Without the reset the previous row's result
    // would end it at once.
    find->_nResultCode = FindPasswordPopup::kNone;
    // The finder hides itself after a result, so a row has to come in through the selection popup
    // again.
    panels.select->Open();
    panels.select->OnEmail();
    Type(find->account, "player one");
    Type(find->email, "p1@mail.test");
    EXPECT_TRUE(find->B_Okay->interactable());
    find->OnFindPassword();
    ASSERT_TRUE(RunUntil([&] { return find->_nResultCode != FindPasswordPopup::kNone; }));
    EXPECT_EQ(find->_nResultCode, c.code);
    EXPECT_EQ(box->l_contents->text, Text(c.code == FindPasswordPopup::kMailed ? "M_SEND_PW_TO_EMAIL"
                                                                              : "M_FIND_PASS_ERROR_EMAIL"));
    // Holds for success, refusal and transport error alike: the popup is hidden and the account
    // field emptied.
    EXPECT_FALSE(find->gameObject()->activeSelf());
    EXPECT_TRUE(find->account->text().empty());
    box->OnAnswer(true);
  }
  EXPECT_EQ(RequestsTo("/web/req_find_password.php")[0].query, "id=player%20one&email=p1%40mail.test");
}

// A failed transport has an empty body to read as well as a bad status, and the two together must
// give one line, not two.
TEST_F(PasswordFindTest, SimpleChangeShowsOneFailureOnATransportError) {
  LoginPasswordPanels panels = LoginPasswordPanels::Build(platform::GameObject::Find("Canvas"));
  ChangePasswordPopup* c = panels.change;
  c->Open();
  server.Route("POST", "/web/req_change_password.php", paneltest::HttpReply{500, {}, ""});
  Type(c->m_Password, "old111");
  Type(c->m_NewPassword, "new222");
  Type(c->m_ConfirmNewPassword, "new222");
  EXPECT_TRUE(c->btn_Okay->enabled());
  c->OnChangePassword();
  ASSERT_TRUE(RunUntilRequests("/web/req_change_password.php", 1));
  ASSERT_TRUE(RunUntil([] { return !Loading::IsShown(); }));
  Run(0.3);
  int failures = 0;  // the line on show stays first in the queue
  // Adds 1 for a queue entry with the failure text, so a message pushed twice counts as 2.
  for (auto& m : MessageScroll::Instance()->m_msgQueue) failures += m.msg == Text("M_PW_CHANGE_FAILED");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(RequestsTo("/web/req_change_password.php")[0].formValues.at("id"), "player7");
}

class SafePasswordTest : public PanelTest {};

// The button and the handler have different rules: three characters leave OK dead, four or five
// make it live, but five are then dropped by the handler without a request.
TEST_F(SafePasswordTest, EntryChecksOnlyFourOrSixCharactersAndRemembersOnRequest) {
  Answer("/web/req_login_box.php", JsonRtn({"0", "ok", "ok"}));
  auto* p = Open<PanelPWEnterSafe>("PWEnterSafe", R_00_SHOW_INPUTSAFEPASS01{});
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->btnOk->interactable());
  struct Case {
    const char* pw;
    bool interactable;
    bool checks;
  };
  const Case cases[] = {{"123", false, false}, {"12345", true, false}, {"1234", true, true}};
  std::size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pw);
    Type(p->inputPW, c.pw);
    EXPECT_EQ(p->btnOk->interactable(), c.interactable);
    // The row that would send is not submitted, so the first recorded request is the one for
    // "12&456".
    if (!c.checks) {
      p->OnOk();
      Run(0.3);
      EXPECT_EQ(RequestsToUpToNow("/web/req_login_box.php").size(), sent);
    }
  }
  // Has to be on before OK, since the password is stored when the server accepts it.
  p->toggle->SetIsOn(true);
  EXPECT_TRUE(p->isSavePW);
  Type(p->inputPW, "12&456");
  p->OnOk();
  ASSERT_TRUE(RunUntil([this] { return !mainRequests.empty(); }));
  EXPECT_EQ(RequestsTo("/web/req_login_box.php")[0].query, "sid=sess%20key%2B1&upwd=12%26456&gcode=C1");
  EXPECT_EQ(mainRequests, std::vector<std::string>{"SafeOpen"});
  // The plain settings hold just the flag; the password itself is read back through
  // SafePasswordMemory under the player's name.
  EXPECT_EQ(platform::Prefs::GetInt("SavePW"), 1);
  EXPECT_EQ(SafePasswordMemory::Password("player7").value_or(""), "12&456");
  EXPECT_FALSE(platform::Prefs::HasKey("SavePW_player7"));  // never in the plain settings
  Run(0.5);
  EXPECT_FALSE(IsOpen("PWEnterSafe"));
}

// The remember toggle is on, yet a refusal must store nothing and must not ask the main connection
// to open the box.
TEST_F(SafePasswordTest, RefusedEntryShowsTheServerTextAndKeepsNothing) {
  Answer("/web/req_login_box.php", JsonRtn({"1", "wrong", "salah"}));
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  auto* p = Open<PanelPWEnterSafe>("PWEnterSafe", R_00_SHOW_INPUTSAFEPASS01{});
  p->toggle->SetIsOn(true);
  Type(p->inputPW, "123456");
  p->OnOk();
  ASSERT_TRUE(RunUntil([] { return TickerHas("salah"); }));
  EXPECT_TRUE(mainRequests.empty());
  EXPECT_FALSE(SafePasswordMemory::Remembered());
  EXPECT_TRUE(IsOpen("PWEnterSafe"));
}

// After a successful setting the panel asks for "SafeOpenCheck", not for the "SafeOpen" that
// follows a correct entry.
TEST_F(SafePasswordTest, SettingNeedsTwoEqualSixCharacterEntriesAndAsksForTheOpenCheckAgain) {
  Answer("/web/req_set_box_password.php", JsonRtn({"0", "set", "diatur"}));
  R_00_SHOW_SETSAFEPASS01 show;
  show.szGUIDEMSG = "[ff0000]six[-] characters";
  auto* p = Open<PanelPWSetSafe>("PWSetSafe", show);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->l_Guide_TMP->text, RichUtil::ConvertBBCodeToHTML(show.szGUIDEMSG));
  EXPECT_FALSE(p->B_Okay->interactable());
  // One pair has the right length but differs, the other is equal but one character short. OK is
  // live for both, so the refusal comes from the handler.
  const std::pair<const char*, const char*> refused[] = {{"123456", "123457"}, {"12345", "12345"}};
  for (auto [a, b] : refused) {
    ClearTicker();
    Type(p->InputNewPW, a);
    Type(p->InputconfirmPW, b);
    EXPECT_TRUE(p->B_Okay->interactable());
    p->OnOk();
    EXPECT_TRUE(TickerHas(Text("M_SAFEPWERROR")));
  }
  Run(0.3);
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 0u);
  Type(p->InputNewPW, "654321");
  Type(p->InputconfirmPW, "654321");
  p->OnOk();
  ASSERT_TRUE(RunUntil([this] { return !mainRequests.empty(); }));
  EXPECT_EQ(mainRequests, std::vector<std::string>{"SafeOpenCheck"});
  EXPECT_TRUE(TickerHas("diatur"));  // the default language is Indonesian
  Run(0.5);
  EXPECT_FALSE(IsOpen("PWSetSafe"));
}

// With the main connection down, OK asks once for a reconnect and holds the web call. The held
// call goes out by itself when the connection returns, unless its panel has been closed meanwhile.
TEST_F(SafePasswordTest, WebCallsWaitForTheMainConnection) {
  Answer("/web/req_login_box.php", JsonRtn({"0", "ok", "ok"}));
  GameSocket::isActive = false;
  auto* p = Open<PanelPWEnterSafe>("PWEnterSafe", R_00_SHOW_INPUTSAFEPASS01{});
  Type(p->inputPW, "1234");
  p->OnOk();
  Run(2.0);
  EXPECT_EQ(connectInfo, std::vector<std::string>{"player7"});
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 0u);
  GameSocket::isActive = true;
  ASSERT_TRUE(RunUntilRequests("/web/req_login_box.php", 1));

  // Closed before the connection came back: nothing is sent.
  Run(0.5);
  GameSocket::isActive = false;
  auto* again = Open<PanelPWEnterSafe>("PWEnterSafe", R_00_SHOW_INPUTSAFEPASS01{});
  ASSERT_NE(again, nullptr);
  Type(again->inputPW, "1234");
  again->OnOk();
  // The close must come before the connection returns. The final count of 1 is the request from
  // the first half.
  Popups()->Close("PWEnterSafe");
  Run(1.0);
  GameSocket::isActive = true;
  Run(1.0);
  EXPECT_EQ(RequestsToUpToNow("/web/req_login_box.php").size(), 1u);
}

}  // namespace
