// The sign-up form: its field filters and validation, the captcha, the
// registration request and each result.

#include "tests/account/LoginFixture.h"

#include "account/SignupPopup.h"

using namespace logintest;

namespace {

// A registration goes Open, Fill, AnswerCaptcha: the form checks its fields and sends the request
// only once the captcha is answered. The register route reads reply on each request, so a test can
// change the result between two tries.
class SignupTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    Answer("/web/req_account_register.php", [this](const RecordedRequest&) { return reply; });
  }
  void Open() {
    StartToPanel();
    form = platform::FindObjectOfType<SignupPopup>(true);
    ASSERT_NE(form, nullptr);
    form->Open();
  }
  // The texts go through SetText and so through the field filters; what a field holds afterwards
  // can be shorter than what was passed in.
  void Fill(const std::string& id, const std::string& pw, const std::string& confirm, const std::string& email) {
    form->id->SetText(id);
    form->pw->SetText(pw);
    form->pwConfirm->SetText(confirm);
    form->email->SetText(email);
  }
  // Opens the captcha first so that cachedCapcha holds a drawn code, then types that same code.
  // OnCapcha goes straight on to the sign-up, so no further press is needed.
  void AnswerCaptcha() {
    form->capchaPopup->Open();
    form->capchaPopup->capchaField->SetText(form->capchaPopup->cachedCapcha);
    form->capchaPopup->OnCapcha();
  }
  std::size_t Registrations() const { return RequestsTo("/web/req_account_register.php").size(); }

  SignupPopup* form = nullptr;
  std::string reply = JsonRtn({"0"});
};

TEST_F(SignupTest, ValidationRules) {
  Open();
  struct Case {
    std::string id, pw, confirm, email;
    int code;
    const char* note;
  };
  // CheckInfo returns one code even when several rules are broken. The third row has a bad e-mail
  // and differing passwords and gives 3, so the e-mail is looked at before the confirmation. The
  // two rows for code 5 have matching passwords of six characters that lack either letters or
  // digits.
  const std::vector<Case> cases = {
      {"abcde", "abc123", "abc123", "a@b.com", 1, "an ID of five letters"},
      {"abcdef", "ab12", "ab12", "a@b.com", 2, "a short password"},
      {"abcdef", "abc123", "abc124", "a@b", 3, "a bad e-mail before differing passwords"},
      {"abcdef", "abc123", "abc123", "a@b@c.com", 3, "two @"},
      {"abcdef", "abc123", "abc123", "a+b@c.com", 3, "a character the address may not hold"},
      {"abcdef", "abc123", "abc124", "a@b.co.id", 4, "several dots are allowed; passwords differ"},
      {"abcdef", "123456", "123456", "a@b.com", 5, "six digits"},
      {"abcdef", "abcdef", "abcdef", "a@b.com", 5, "six letters"},
      {"abcdef", "abc123", "abc123", "a@b.com", 0, "three letters and three digits"},
  };
  for (const auto& c : cases) {
    Fill(c.id, c.pw, c.confirm, c.email);
    EXPECT_EQ(form->CheckInfo(), c.code) << c.note;
  }
  EXPECT_STREQ(SignupPopup::CheckMessageKey(1), "M_REGIST_ERROR_ID");
  EXPECT_STREQ(SignupPopup::CheckMessageKey(5), "M_REGIST_ERROR_PW_LIMIT");
  // An empty text passes the character check.
  EXPECT_TRUE(SignupPopup::TextCheck(""));
}

TEST_F(SignupTest, FieldFiltersAndTheOkButton) {
  Open();
  // The ID loses its underscore and its blank, "ab_c d1" to "abcd1", and the password likewise,
  // "pw 12_3" to "pw123".
  Fill("ab_c d1", "pw 12_3", "", "");
  EXPECT_EQ(form->id->text(), "abcd1");
  EXPECT_EQ(form->pw->text(), "pw123");
  EXPECT_FALSE(form->B_Okay->interactable()) << "one field is empty";
  form->pwConfirm->SetText("pw123");
  // The two bytes C3 A9 are one character, code 233, and stay. Further down E4 BD A0 is code 20320
  // and is removed. The limit of 255 thus applies to decoded characters: no single byte is above
  // 255, so a filter working on bytes would keep both.
  form->email->SetText("a\xC3\xA9@c.com");
  EXPECT_EQ(form->email->text(), "a\xC3\xA9@c.com") << "no blank and nothing above code 255: unchanged";
  form->email->SetText("a b@c.com");
  EXPECT_EQ(form->email->text(), "ab@c.com");
  form->email->SetText("ab\xE4\xBD\xA0@c.com");
  EXPECT_EQ(form->email->text(), "ab@c.com");
  // The button asks only for filled fields, not for valid ones: "abcd1" is as short as the ID that
  // CheckInfo refuses with code 1.
  EXPECT_TRUE(form->B_Okay->interactable());
}

TEST_F(SignupTest, AWrongCaptchaDrawsANewOneAndSendsNothing) {
  Open();
  Fill("abcdef", "abc123", "abc123", "a@b.com");
  auto* captcha = form->capchaPopup;
  captcha->Open();
  // One digit for each label, in label order, which is why joining the labels gives the code back.
  ASSERT_EQ(captcha->cachedCapcha.size(), captcha->textList.size());
  for (char ch : captcha->cachedCapcha) EXPECT_TRUE(ch >= '0' && ch <= '9');
  std::string shown;
  for (auto* label : captcha->textList) shown += label->text;
  EXPECT_EQ(shown, captcha->cachedCapcha);
  for (auto* label : captcha->textList) {
    // Each label is stretched by 1 or 2 on x and y independently, so the test accepts both values
    // and fixes only z.
    const auto s = label->transform()->localScale();
    EXPECT_TRUE((s.x == 1 || s.x == 2) && (s.y == 1 || s.y == 2) && s.z == 1);
  }
  const std::string before = captcha->cachedCapcha;
  // One digit too many is wrong whatever code was drawn, so the test does not depend on chance.
  captcha->capchaField->SetText(before + "0");
  captcha->OnCapcha();
  EXPECT_TRUE(captcha->errorText->gameObject()->activeSelf());
  EXPECT_EQ(captcha->capchaField->text(), "");
  EXPECT_TRUE(captcha->gameObject()->activeSelf());
  // Leaves a second for a request to go out before the test concludes that there was none.
  Run(1);
  EXPECT_EQ(Registrations(), 0u);
}

TEST_F(SignupTest, SuccessShowsTheAddressAndOkLogsInWithTheNewAccount) {
  Open();
  Fill("newbie1", "abc123", "abc123", "new@b.com");
  AnswerCaptcha();
  EXPECT_FALSE(form->capchaPopup->gameObject()->activeSelf());
  ASSERT_TRUE(RunUntil(BoxShown));
  auto sent = RequestsTo("/web/req_account_register.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].formValues.at("accName"), "newbie1");
  EXPECT_EQ(sent[0].formValues.at("accpass"), "abc123");
  EXPECT_EQ(sent[0].formValues.at("accemail"), "new@b.com");
  EXPECT_EQ(sent[0].formValues.at("platform"), "ANDROID");
  EXPECT_EQ(BoxText(), STM::Get("M_REGIST_ACCOUNT_RESULT_0") + "\n[new@b.com]");
  EXPECT_FALSE(form->gameObject()->activeSelf());
  // The form is emptied on success, before the box is answered. The login after OK therefore takes
  // the account from savedID and savedPassword, and both are cleared once it has been used.
  EXPECT_EQ(form->id->text(), "");
  EXPECT_FALSE(Loading::IsShown());
  Box()->OnAnswer(true);
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/web/req_login.php").empty(); }));
  EXPECT_EQ(RequestsTo("/web/req_login.php")[0].formValues.at("userid"), "newbie1");
  EXPECT_TRUE(form->savedID.empty() && form->savedPassword.empty());
}

TEST_F(SignupTest, ResultCodes) {
  struct Case {
    std::string reply;
    std::string key;
    std::int32_t code;
  };
  // Blanks around the number are ignored, so " 105 " gives 105. Codes 98 and 110 have no text of
  // their own and fall back to the default one but are still kept in _nResultCode. A reply that is
  // not wholly a number gives -2: "12x" is not read as 12.
  const std::vector<Case> cases = {
      {JsonRtn({" 105 "}), "M_REGIST_ACCOUNT_RESULT_105", 105},
      {JsonRtn({"99"}), "M_REGIST_ACCOUNT_RESULT_99", 99},
      {JsonRtn({"110"}), "M_REGIST_ACCOUNT_RESULT_DEFAULT", 110},
      {JsonRtn({"98"}), "M_REGIST_ACCOUNT_RESULT_DEFAULT", 98},
      {"not json", "M_REGIST_ACCOUNT_RESULT_DEFAULT", -2},  // unreadable: a failure, never the old success
      {JsonRtn({"12x"}), "M_REGIST_ACCOUNT_RESULT_DEFAULT", -2},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    reply = c.reply;
    Fill("abcdef", "abc123", "abc123", "a@b.com");
    AnswerCaptcha();
    ASSERT_TRUE(RunUntil(BoxShown));
    EXPECT_EQ(BoxText(), STM::Get(c.key));
    EXPECT_EQ(form->_nResultCode, c.code);
    EXPECT_TRUE(form->gameObject()->activeSelf()) << "the form keeps its contents";
    EXPECT_EQ(form->id->text(), "abcdef");
    Box()->OnAnswer(true);
    // OK leads to a login only after a success; here it just closes the box, and the short run
    // would show a login request if one were made.
    Run(0.3);
    EXPECT_TRUE(RequestsToUpToNow("/web/req_login.php").empty());
  }

  // A transport error shows a network error.
  server.Route("POST", "/web/req_account_register.php", HttpReply{502, {}, ""});
  // The form still holds the fields of the last case, so answering the captcha is enough to send
  // again. A failed transfer gives -1, apart from the -2 of an unreadable reply.
  AnswerCaptcha();
  ASSERT_TRUE(RunUntil(BoxShown));
  EXPECT_EQ(BoxText(), STM::Get("M_CAN_NOT_JOIN_SERVER"));
  EXPECT_EQ(form->_nResultCode, -1);
}

TEST_F(SignupTest, InvalidFieldsGoToTheTickerAndAClosedServerAsksToRetry) {
  Open();
  // The captcha is answered correctly, but the five-letter ID stops the sign-up before the
  // request; the message goes to the ticker, not to a box.
  Fill("abcde", "abc123", "abc123", "a@b.com");
  AnswerCaptcha();
  ASSERT_TRUE(RunUntil([] { return TickerHas(STM::Get("M_REGIST_ERROR_ID")); }));
  EXPECT_EQ(Registrations(), 0u);

  configStatus = "-1";
  Fill("abcdef", "abc123", "abc123", "a@b.com");
  AnswerCaptcha();
  ASSERT_TRUE(RunUntil(BoxShown));
  EXPECT_NE(BoxText().find("(Type_1 : open)"), std::string::npos);
  EXPECT_EQ(Registrations(), 0u);
  // The server has to read as open before the box is answered, because the retry checks it again
  // and would otherwise end in the same box.
  configStatus = "0";
  Box()->OnAnswer(true);  // the retry runs the sign-up again
  ASSERT_TRUE(RunUntil([&] { return Registrations() == 1; }));
}

}  // namespace
