/*
 * Checks the phone-code flows, from the text rules up to whole popups. The first tests run tables
 * through static functions and need no server. The later ones open the verification, number
 * change, account conversion and ID finder panels against scripted replies, in which the first
 * part is a status and "0" lets the flow go on to its next step. WhatsappVerifyManager holds the
 * cooltime outside the panels, so it outlives a closed panel and is seen by other flows. Tests
 * move it along by advancing the real-time clock instead of waiting.
 */
#include <gtest/gtest.h>

#include "account/panels/AccountForm.h"
#include "account/panels/ConvertPanels.h"
#include "account/panels/IDFindPanel.h"
#include "account/panels/PhoneChangePanel.h"
#include "account/panels/PhoneVerify.h"
#include "wire/lobby/RankingMessages.h"
#include "platform/engine/Time.h"
#include "shell/text/StringKey.h"
#include "tests/account/panels/PanelFixture.h"

namespace {

using paneltest::JsonRtn;
using paneltest::PanelTest;
using paneltest::RecordedRequest;

// The device ID in its escaped form, because the tests compare whole raw query strings.
std::string Device() { return panelkit::Q(platform::Device::deviceUniqueIdentifier()); }

// Format drops what is not a digit and sets the dashes, so typing the dashes changes nothing. In
// these rows 10 to 13 digits with a leading 0 pass; 9, 14 or a leading 1 do not. International
// puts the country code in place of the leading 0: 62 and 0812-3456-7890 give 6281234567890.
TEST(PhoneNumberTest, FormsOfTypedNumbers) {
  struct Case {
    const char* typed;
    const char* shown;
    bool passes;
    const char* international;  // with country code 62
    // The digits without dashes, with the leading 0 kept.
    const char* minimal;
  };
  const Case cases[] = {
      {"081234567890", "0812-3456-7890", true, "6281234567890", "081234567890"},
      {"0812-3456-7890", "0812-3456-7890", true, "6281234567890", "081234567890"},
      {"0812345678", "0812-3456-78", true, "62812345678", "0812345678"},
      {"0812345678901", "0812-3456-78901", true, "62812345678901", "0812345678901"},
      {"081234567", "0812-34567", false, "", ""},
      {"08123456789012", "08123-4567-89012", false, "", ""},
      {"181234567890", "1812-3456-7890", false, "", ""},
      {"0a8b1", "081", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string shown = PhoneNumber::Format(c.typed);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(PhoneNumber::Passes(shown), c.passes);
    // Refused numbers have no expected values for the two conversions, so these are not called for
    // them.
    if (!c.passes) continue;
    EXPECT_EQ(PhoneNumber::International("62", shown), c.international);
    EXPECT_EQ(PhoneNumber::International("+62", shown), c.international);
    EXPECT_EQ(PhoneNumber::Minimal(shown), c.minimal);
  }
  // A non-digit is cut at the end of the text but left alone in the middle, as "1a2" shows. The
  // last case ends in a two-byte character, and both of its bytes must go.
  EXPECT_EQ(PhoneNumber::CodeText("12a"), "12");
  EXPECT_EQ(PhoneNumber::CodeText("1a2"), "1a2");
  EXPECT_EQ(PhoneNumber::CodeText("12\xC3\xA9"), "12");
}

// All but the last two characters become stars, with a dash after every full group of four: 13
// digits give 11 stars as 4, 4 and 3, then "01". Two characters or fewer come back unchanged.
TEST(PhoneNumberTest, MaskShowsOnlyTheLastTwoCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"123456", "****-56"}, {"1234567", "****-*67"}, {"123", "*23"},
      {"0812345678901", "****-****-***01"}, {"12", "12"}, {"", ""},
  };
  for (auto [number, shown] : cases) EXPECT_EQ(PanelWhatsappChangePhoneNum::Mask(number), shown) << number;
}

// Every row but the last breaks a single rule, so the code tells which one: 1 for the ID, 2 for a
// short password, 3 for the email, 4 for the confirmation, 5 for letters or digits only, 6 for the
// ID used as password. A plus sign makes an email fail here, although the password finder's popup
// accepts one.
TEST(AccountFormTest, ChecksInOrder) {
  struct Case {
    const char* id;
    const char* pw;
    const char* confirm;
    const char* email;
    int code;
  };
  const Case cases[] = {
      {"abcde", "abc123", "abc123", "a@b.co", 1},           // ID too short
      {"abcd\xC3\xA9" "f", "abc123", "abc123", "a@b.co", 1},  // accented letter
      {"player1", "ab12", "ab12", "a@b.co", 2},
      {"player1", "abc123", "abc123", "", 3},
      {"player1", "abc123", "abc123", "a@b@c.co", 3},
      {"player1", "abc123", "abc123", "a+b@c.co", 3},
      {"player1", "abc123", "abc124", "a@b.co", 4},
      {"player1", "abcdef", "abcdef", "a@b.co", 5},         // letters only
      {"player1", "123456", "123456", "a@b.co", 5},         // digits only
      {"player1", "player1", "player1", "a@b.co", 6},       // the ID again
      {"player1", "abc123", "abc123", "a@b.co", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.pw + " " + c.email);
    EXPECT_EQ(AccountForm::CheckWithId(c.id, c.pw, c.confirm, c.email), c.code);
    // Check applies the same rules except the comparison with the ID, so "player1" as both ID and
    // password gives 0 instead of 6.
    EXPECT_EQ(AccountForm::Check(c.id, c.pw, c.confirm, c.email), c.code == 6 ? 0 : c.code);
  }
}

// A code has a meaning only together with its step: 3 is a number in use at step 0 and the
// change-day message at step 1. At step 2 the same 3 depends on the cooltime as well, giving a
// verification error while it runs and a timeout after it. A combination without a text yields an
// empty key, and the caller has to supply a default.
TEST(WhatsappResultBoxTest, TextsByStepAndCode) {
  struct Case {
    int step, code;
    bool cooltime;
    const char* key;  // empty: the table has none
  };
  const Case cases[] = {
      {0, 1, false, "T_WHATSAPP_INFORMATION_NOTFOUND"}, {0, 3, false, "T_WHATSAPP_USING_NUMBER"},
      {0, 5, false, "T_WHATSAPP_RECEIVED_REWAD_NUMBER"}, {0, 10, false, "T_WHATSAPP_TIME_OUT"},
      {1, 0, true, "T_WHATSAPP_SENT_OTP"},              {1, 3, false, "T_WHATSAPP_CHANGE_DAY_MESSAGE"},
      {1, 5, false, ""},                                {1, 10, false, "T_WHATSAPP_VERIFICATION_ERROR"},
      {2, 1, true, "T_WHATSAPP_WRONG_OTP"},             {2, 3, true, "T_WHATSAPP_VERIFICATION_ERROR"},
      {2, 3, false, "T_WHATSAPP_TIME_OUT"},             {2, 10, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WhatsappJsonPopup::ResultKey(c.step, c.code, c.cooltime), c.key) << c.step << "/" << c.code;
}

class PhoneVerifyTest : public PanelTest {
 protected:
  // Lets the opening settle before a test types. The result is null if the popup did not open.
  PanelWhatsappVerification* OpenPanel() {
    auto* p = Open<PanelWhatsappVerification>(PanelWhatsappVerification::kId, 1);
    Run(0.3);
    return p;
  }
  // Reads the key behind the box's text, so a comparison does not depend on the language.
  static std::string BoxKey(PanelWhatsappVerification* p) { return p->jsonPopup->jsonMessageKey->key; }
  static bool Shown(platform::Button* b) { return b->gameObject()->activeSelf(); }
  // Sets the status of the three steps. The send reply also carries "77", the number that the
  // confirm step must give back as its userid.
  void Routes(const std::string& check, const std::string& send, const std::string& confirm) {
    Answer("/web/req_whatsapp_otp.php", JsonRtn({check, "0"}));
    Answer("/web/req_whatsapp_otp_success.php", JsonRtn({send, "77", "1"}));
    Answer("/web/req_whatsapp_otp_confirm.php", JsonRtn({confirm}));
  }
};

// Follows one number through all three calls with every status "0", looking at the buttons, the
// shared manager and the exact queries on the way.
TEST_F(PhoneVerifyTest, CheckSendAndConfirmEndToEnd) {
  Routes("0", "0", "0");
  auto* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->countryField->text(), "+62");
  // The code the panel sets shows black: only the player's typing greys it.
  EXPECT_EQ(p->countryNumText->color, (platform::Color{0, 0, 0, 1}));
  Type(p->countryField, "+65");
  EXPECT_NE(p->countryNumText->color, (platform::Color{0, 0, 0, 1}));
  // Typing alone does not end the edit, so the event that turns the text black again is raised by
  // hand.
  p->countryField->onEndEdit.Invoke(p->countryField->text());
  EXPECT_EQ(p->countryNumText->color, (platform::Color{0, 0, 0, 1}));
  Type(p->countryField, "+62");
  // Nine digits are one too few: the text is still formatted, but the request stays dead and the
  // failure picture shows.
  Type(p->phoneNumberField, "081234567");
  EXPECT_EQ(p->phoneNumberField->text(), "0812-34567");
  EXPECT_FALSE(p->requestOTPBtn->interactable());
  EXPECT_EQ(p->phoneNumResult->sprite, p->failImage);
  Type(p->phoneNumberField, "081234567890");
  EXPECT_EQ(p->phoneNumberField->text(), "0812-3456-7890");
  EXPECT_TRUE(p->requestOTPBtn->interactable());
  EXPECT_EQ(p->phoneNumResult->sprite, p->successImage);

  p->requestOTPBtn->Press();
  // The button goes dead on the press itself, before any reply, so a second press cannot start
  // another request.
  EXPECT_FALSE(p->requestOTPBtn->interactable());
  // The box comes up only after the send step, so by now both the check and the send have been
  // recorded.
  ASSERT_TRUE(RunUntil([&] { return p->jsonPopup->gameObject()->activeSelf(); }));
  EXPECT_EQ(RequestsTo("/web/req_whatsapp_otp.php")[0].query,
            "userid=sess%20key%2B1&accuniqid=" + Device() + "&userphonenum=6281234567890");
  EXPECT_EQ(RequestsTo("/web/req_whatsapp_otp_success.php")[0].query,
            "userid=sess%20key%2B1&accuniqid=" + Device() + "&userphonenum=6281234567890&minphonenum=081234567890");
  EXPECT_EQ(BoxKey(p), "T_WHATSAPP_SENT_OTP");
  EXPECT_EQ(p->jsonPopup->jsonMessageText->text, Text("T_WHATSAPP_SENT_OTP"));
  EXPECT_TRUE(Shown(p->jsonPopup->jsonPopup_CloseOKBtn));
  EXPECT_FALSE(Shown(p->jsonPopup->jsonPopup_OKBtn));
  auto* m = WhatsappVerifyManager::Instance();
  EXPECT_TRUE(m->isCooltime);
  // The manager keeps the number with its dashes and the country code without its plus sign.
  EXPECT_EQ(m->phoneNum, "0812-3456-7890");
  EXPECT_EQ(m->countryNumb, "62");
  EXPECT_EQ(m->otpNum, "77");
  EXPECT_TRUE(p->otpRequestCooltimeText->gameObject()->activeSelf());
  Frames(1);
  // Sixty seconds less one frame, shown as whole seconds rounded down.
  EXPECT_EQ(p->otpRequestCooltimeText->text, "59");

  Type(p->otpField, "12x");
  EXPECT_EQ(p->otpField->text(), "12");
  Type(p->otpField, "1234");
  EXPECT_TRUE(p->confirmBtn->interactable());
  p->confirmBtn->Press();
  ASSERT_TRUE(RunUntilRequests("/web/req_whatsapp_otp_confirm.php", 1));
  // The userid of this call is the number from the send reply, not the session key used by the two
  // calls before it.
  EXPECT_EQ(RequestsTo("/web/req_whatsapp_otp_confirm.php")[0].query, "userid=77&otpauthnum=1234");
  // The box is still up from the send step, so the wait is for its key to change and not for it to
  // appear.
  ASSERT_TRUE(RunUntil([&] { return BoxKey(p) == "T_WHATSAPP_CHECKREWARD"; }));
  EXPECT_FALSE(p->popupMainContent->activeSelf());
  EXPECT_TRUE(Shown(p->jsonPopup->jsonPopup_PopupCloseBtn));
  EXPECT_FALSE(Shown(p->jsonPopup->jsonPopup_CloseOKBtn));
}

// Status 5 stops the flow after the check and offers OK and Cancel; the send happens only after
// OK. The flow remembers this up to the end, where the text is T_WHATSAPP_SUCCESSFUL instead of
// T_WHATSAPP_CHECKREWARD.
TEST_F(PhoneVerifyTest, AnAlreadyRewardedNumberIsOfferedAndLaterSaysSuccessful) {
  Routes("5", "0", "0");
  auto* p = OpenPanel();
  Type(p->phoneNumberField, "081234567890");
  p->OTPRequest();
  ASSERT_TRUE(RunUntil([&] { return BoxKey(p) == "T_WHATSAPP_RECEIVED_REWAD_NUMBER"; }));
  EXPECT_TRUE(Shown(p->jsonPopup->jsonPopup_OKBtn));
  EXPECT_TRUE(Shown(p->jsonPopup->jsonPopup_CancelBtn));
  EXPECT_FALSE(Shown(p->jsonPopup->jsonPopup_CloseOKBtn));
  EXPECT_TRUE(p->requestOTPBtn->interactable());
  EXPECT_TRUE(RequestsToUpToNow("/web/req_whatsapp_otp_success.php").empty());
  p->jsonPopup->jsonPopup_OKBtn->Press();
  ASSERT_TRUE(RunUntil([&] { return BoxKey(p) == "T_WHATSAPP_SENT_OTP"; }));
  Type(p->otpField, "4321");
  p->ConfirmOTPNumber();
  ASSERT_TRUE(RunUntil([&] { return BoxKey(p) == "T_WHATSAPP_SUCCESSFUL"; }));
}

// The box still holds the key of the sent code when the confirm reply arrives. A status without a
// text must replace that key with the default, and the form stays up for another try.
TEST_F(PhoneVerifyTest, UnlistedCodesShowTheDefaultErrorNotAnEarlierText) {
  Routes("0", "0", "Else");
  auto* p = OpenPanel();
  Type(p->phoneNumberField, "081234567890");
  p->OTPRequest();
  ASSERT_TRUE(RunUntil([&] { return BoxKey(p) == "T_WHATSAPP_SENT_OTP"; }));
  Type(p->otpField, "1234");
  p->ConfirmOTPNumber();
  ASSERT_TRUE(RunUntil([&] { return BoxKey(p) == PanelWhatsappVerification::kDefaultError; }));
  EXPECT_TRUE(p->popupMainContent->activeSelf());
}

// The typed number is compared with the one the code was sent to. Here they differ in the last
// digit, so the panel answers by itself.
TEST_F(PhoneVerifyTest, ConfirmingAnotherNumberIsWrongWithoutACall) {
  Routes("0", "0", "0");
  auto* p = OpenPanel();
  Type(p->phoneNumberField, "081234567890");
  p->OTPRequest();
  ASSERT_TRUE(RunUntil([&] { return BoxKey(p) == "T_WHATSAPP_SENT_OTP"; }));
  Type(p->phoneNumberField, "081234567891");
  Type(p->otpField, "1234");
  p->ConfirmOTPNumber();
  Run(0.3);
  EXPECT_EQ(BoxKey(p), "T_WHATSAPP_WRONG_OTP");
  EXPECT_TRUE(RequestsToUpToNow("/web/req_whatsapp_otp_confirm.php").empty());
}

TEST_F(PhoneVerifyTest, CooltimeRunsInRealTimeAndSurvivesReopening) {
  Routes("0", "0", "0");
  auto* p = OpenPanel();
  // The country field removes a letter from the middle of the text as well, keeping the plus sign:
  // "+6a5" becomes "+65".
  Type(p->countryField, "+6a5");
  EXPECT_EQ(p->countryField->text(), "+65");
  Type(p->phoneNumberField, "081234567890");
  p->OTPRequest();
  ASSERT_TRUE(RunUntil([&] { return BoxKey(p) == "T_WHATSAPP_SENT_OTP"; }));
  EXPECT_EQ(RequestsTo("/web/req_whatsapp_otp.php")[0].queryValues.at("userphonenum"), "6581234567890");
  Popups()->Close(PanelWhatsappVerification::kId);
  Run(0.5);
  // Thirty seconds in the background count too.
  platform::Time::AdvanceRealtime(30);
  // The reopened panel takes the number, the country code and the send step's "77" back from the
  // manager, so the code already sent can still be confirmed.
  auto* again = OpenPanel();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->phoneNumberField->text(), "0812-3456-7890");
  EXPECT_EQ(again->countryField->text(), "+65");
  EXPECT_EQ(again->otpNumber, "77");
  EXPECT_TRUE(again->confirmBtn->interactable());
  EXPECT_FALSE(again->requestOTPBtn->interactable());
  Frames(1);
  const int left = std::stoi(again->otpRequestCooltimeText->text);
  // Sixty seconds less the thirty advanced and the little that the runs and frames used up leaves
  // 29 or 28.
  EXPECT_GE(left, 28);
  EXPECT_LE(left, 29);
  platform::Time::AdvanceRealtime(29);
  Frames(2);
  EXPECT_FALSE(WhatsappVerifyManager::Instance()->isCooltime);
  // Confirm and request swap over when the cooltime ends: the old code can no longer be confirmed
  // and a new one can be asked for.
  EXPECT_FALSE(again->confirmBtn->interactable());
  EXPECT_TRUE(again->requestOTPBtn->interactable());
  EXPECT_TRUE(again->otpRequestBtnText->gameObject()->activeSelf());
}

// The check step is held while the main connection is down and asks for one reconnect. Closing the
// panel drops it, so the returning connection finds nothing to send.
TEST_F(PhoneVerifyTest, StepsWaitForTheMainConnectionAndNeverSendOnceClosed) {
  Routes("0", "0", "0");
  GameSocket::isActive = false;
  auto* p = OpenPanel();
  Type(p->phoneNumberField, "081234567890");
  p->OTPRequest();
  Run(1.0);
  EXPECT_EQ(connectInfo.size(), 1u);
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 0u);
  Popups()->Close(PanelWhatsappVerification::kId);
  Run(0.5);
  GameSocket::isActive = true;
  Run(1.0);
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 0u);
}

// Status 3 opens the notice with the days from the reply's second part and leaves the change panel
// open. Status 0 swaps that panel for the verification panel with isChange set.
TEST_F(PhoneVerifyTest, ChangeCheckOpensTheDaysNoticeOrTheVerificationInChangeMode) {
  Answer("/web/req_whatsapp_otp.php", JsonRtn({"3", "7"}));
  auto* change = Open<PanelWhatsappChangePhoneNum>(PanelWhatsappChangePhoneNum::kId, std::string("0812345678901"));
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->t_phoneNum->text, "****-****-***01");
  Run(0.3);
  change->OTPRequest();
  ASSERT_TRUE(RunUntil([] { return IsOpen(Popup_WhatsappLimitDays::kId); }));
  // The number goes out as the panel was given it, without a country code.
  EXPECT_EQ(RequestsTo("/web/req_whatsapp_otp.php")[0].queryValues.at("userphonenum"), "0812345678901");
  auto* days = Find<Popup_WhatsappLimitDays>(Popup_WhatsappLimitDays::kId);
  Run(0.3);
  EXPECT_NE(days->limitDaysText->text.find('7'), std::string::npos);
  // The "@" in the text is a placeholder that the number of days must have replaced.
  EXPECT_EQ(days->limitDaysText->text.find('@'), std::string::npos);
  EXPECT_TRUE(IsOpen(PanelWhatsappChangePhoneNum::kId));
  days->ClosePopup();
  Run(0.5);

  Answer("/web/req_whatsapp_otp.php", JsonRtn({"0", "0"}));
  change->OTPRequest();
  ASSERT_TRUE(RunUntil([] { return IsOpen(PanelWhatsappVerification::kId); }));
  Run(0.5);
  EXPECT_FALSE(IsOpen(PanelWhatsappChangePhoneNum::kId));
  EXPECT_TRUE(Find<PanelWhatsappVerification>(PanelWhatsappVerification::kId)->isChange);
  EXPECT_FALSE(Loading::IsShown());
}

// A step whose address would take the session key off the operator's web
// host sends nothing and shows the form's error; the player may try again.
TEST_F(PhoneVerifyTest, AnAddressOffTheWebHostSendsNothingAndShowsTheError) {
  Routes("0", "0", "0");
  const std::string base = server.Url("");
  // Returns a reference into the shared address list, so assigning to it changes where the panels
  // send from then on.
  auto entry = [](WEBURL key) -> std::string& { return cWWWManager::_listURLList.at(static_cast<std::size_t>(key)); };
  const std::string check = entry(WEBURL::REQ_WHATSAPP_OTP), send = entry(WEBURL::REQ_WHATSAPP_OTP_SUCCESS);
  // The next helper cuts the address at the length of base, which works only if the address begins
  // with it.
  ASSERT_EQ(check.rfind(base, 0), 0u) << check;
  ASSERT_EQ(send.rfind(base, 0), 0u) << send;
  // The result still begins with the whole of base, but in a URL what stands before the "@" is
  // user information and the host comes after it. Comparing the beginning of the text would not
  // tell the two apart.
  auto offHost = [&](const std::string& url) { return base + "@evil.test" + url.substr(base.size()); };
  auto* p = OpenPanel();
  Type(p->phoneNumberField, "081234567890");
  auto boxShown = [&] { return p->jsonPopup->gameObject()->activeSelf(); };

  // The check step.
  entry(WEBURL::REQ_WHATSAPP_OTP) = offHost(check);
  p->requestOTPBtn->Press();
  ASSERT_TRUE(RunUntil(boxShown));
  EXPECT_EQ(BoxKey(p), PanelWhatsappVerification::kDefaultError);
  EXPECT_TRUE(Shown(p->jsonPopup->jsonPopup_CloseOKBtn));
  EXPECT_TRUE(p->requestOTPBtn->interactable());
  Run(0.3);
  EXPECT_TRUE(testsupport::RequestsUpToNow(server).empty());
  // The box has to be dismissed here, because the next wait is for it to be shown and would
  // otherwise end at once.
  p->jsonPopup->jsonPopup_CloseOKBtn->Press();

  // The send step, after a check that passed.
  entry(WEBURL::REQ_WHATSAPP_OTP) = check;
  entry(WEBURL::REQ_WHATSAPP_OTP_SUCCESS) = offHost(send);
  p->requestOTPBtn->Press();
  ASSERT_TRUE(RunUntilRequests("/web/req_whatsapp_otp.php", 1));
  ASSERT_TRUE(RunUntil(boxShown));
  EXPECT_EQ(BoxKey(p), PanelWhatsappVerification::kDefaultError);
  Run(0.3);
  // The one request is the check that passed; the send was never made.
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 1u);
  // The cooltime belongs to a sent code, so a send that did not happen must not start it.
  EXPECT_FALSE(WhatsappVerifyManager::Instance()->isCooltime);

  // The number change's check.
  entry(WEBURL::REQ_WHATSAPP_OTP) = offHost(check);
  Popups()->Close(PanelWhatsappVerification::kId);
  Run(0.5);
  auto* change = Open<PanelWhatsappChangePhoneNum>(PanelWhatsappChangePhoneNum::kId, std::string("0812345678901"));
  ASSERT_NE(change, nullptr);
  Run(0.3);
  change->OTPRequest();
  // The change panel reports the same error in the ticker, where the verification panel uses its
  // box.
  ASSERT_TRUE(RunUntil([&] { return TickerHas(Text(PanelWhatsappVerification::kDefaultError)); }));
  EXPECT_FALSE(Loading::IsShown());
  EXPECT_TRUE(IsOpen(PanelWhatsappChangePhoneNum::kId));
  Run(0.3);
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 1u);
}

class ConvertTest : public PanelTest {};

// Conversion takes two calls: the check only brings up a summary of what was typed, and the
// confirmation does the linking. Success then closes both the form and the notice beneath it.
TEST_F(ConvertTest, PlainFormChecksThenConfirmsAndClosesTheNotice) {
  Answer("/web/req_checklink.php", JsonRtn({"0", ""}));
  Answer("/web/req_confirmlink.php", JsonRtn({"0", ""}));
  Popups()->Open("ConvertIDIndoNotice", R_00_FBOOK_NOTICE{});
  Run(0.3);
  auto* f = Open<Popup_ConvertEnterInfo>(Popup_ConvertEnterInfo::kId, 1);
  ASSERT_NE(f, nullptr);
  Run(0.3);
  Type(f->id, "player1");
  Type(f->password, "player1");
  Type(f->checkPassword, "player1");
  // Confirm stays dead until the email is there as well.
  EXPECT_FALSE(f->confirmBtn->interactable());
  Type(f->email, "p1@mail.test");
  EXPECT_TRUE(f->confirmBtn->interactable());
  // The password equals the ID. The button does not look at that, but the handler refuses it
  // before any request, with the text used for passwords that do not match.
  f->CheckLink();
  Run(0.2);
  EXPECT_TRUE(TickerHas(panelkit::Br(Text("T_PASSWARD_NOT_MATCH"))));
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 0u);

  Type(f->password, "secret9");
  Type(f->checkPassword, "secret9");
  f->CheckLink();
  ASSERT_TRUE(RunUntil([&] { return f->lastCheckPanel->activeSelf(); }));
  EXPECT_EQ(RequestsTo("/web/req_checklink.php")[0].query,
            "sid=sess%20key%2B1&txtaccount=player1&txtemail=p1%40mail.test&txtuserpwd1=secret9");
  EXPECT_EQ(f->checkInfoText->text,
            "ID : <color=#ffde00>player1</color>\n\nEmail : <color=#ffde00>p1@mail.test</color>");
  f->ConfirmLink();
  ASSERT_TRUE(RunUntil([] { return IsOpen(Popup_ConvertIDConfirm::kId); }));
  Run(0.5);
  // The confirm call names the password "txtuserpwd", while the check call names it "txtuserpwd1".
  EXPECT_EQ(RequestsTo("/web/req_confirmlink.php")[0].queryValues.at("txtuserpwd"), "secret9");
  EXPECT_FALSE(IsOpen(Popup_ConvertEnterInfo::kId));
  EXPECT_FALSE(IsOpen("ConvertIDIndoNotice"));
  auto* done = Find<Popup_ConvertIDConfirm>(Popup_ConvertIDConfirm::kId);
  EXPECT_EQ(done->infoText->text, f ? ConvertFormBase::InfoText("player1", "p1@mail.test") : "");
  done->AllClosePopup();
  Run(0.5);
  EXPECT_EQ(Popups()->ActiveCount(), 0);
}

// A refusal is not queued behind a line already on show. The form stays on its entry page, so the
// player can submit again.
TEST_F(ConvertTest, ARefusalWhileTheTickerIsBusyIsDropped) {
  Answer("/web/req_checklink.php", JsonRtn({"2", "taken"}));
  auto* f = Open<Popup_ConvertEnterInfo>(Popup_ConvertEnterInfo::kId, 1);
  Type(f->id, "player1");
  Type(f->password, "secret9");
  Type(f->checkPassword, "secret9");
  Type(f->email, "p1@mail.test");
  // Must be pushed before the check, so that the ticker is busy when the refusal comes in.
  MessageScroll::PushMessage("another line", 5, false, 0);
  f->CheckLink();
  ASSERT_TRUE(RunUntilRequests("/web/req_checklink.php", 1));
  ASSERT_TRUE(RunUntil([] { return !Loading::IsShown(); }));
  EXPECT_FALSE(TickerHas("taken"));
  EXPECT_TRUE(f->enterInfoPanel->activeSelf());
}

// The confirm button depends on the sequence from the send reply's third part as well as on the
// typed fields, so a four-digit code typed beforehand is not enough.
TEST_F(ConvertTest, WhatsappFormNeedsARequestedCodeBeforeItConfirms) {
  Answer("/web/req_sendwhatsapp_link.php", JsonRtn({"0", "", "seq9"}));
  Answer("/web/req_checkwhatsapp_link.php", JsonRtn({"0", ""}));
  auto* f = Open<Popup_ConvertEnterInfo_Whatsapp>(Popup_ConvertEnterInfo_Whatsapp::kId, 1);
  ASSERT_NE(f, nullptr);
  Type(f->id, "player1");
  Type(f->password, "secret9");
  Type(f->checkPassword, "secret9");
  Type(f->email, "p1@mail.test");
  Type(f->phoneNumberField, "081234567890");
  Type(f->otp, "1234");
  EXPECT_TRUE(f->requestOTPBtn->interactable());
  EXPECT_FALSE(f->confirmBtn->interactable());  // no code requested yet
  f->OTPSend();
  ASSERT_TRUE(RunUntil([&] { return f->logSeq == "seq9"; }));
  EXPECT_EQ(RequestsTo("/web/req_sendwhatsapp_link.php")[0].query,
            "sid=sess%20key%2B1&accuniqid=" + Device() + "&minphonenum=081234567890&userphonenum=6281234567890");
  EXPECT_TRUE(WhatsappVerifyManager::Instance()->isCooltime);
  EXPECT_TRUE(TickerHas(panelkit::Br(Text("T_SENT_CODE"))));
  EXPECT_TRUE(f->confirmBtn->interactable());
  // With the sequence in place the code's length still counts: three digits are too few, four will
  // do.
  Type(f->otp, "123");
  EXPECT_FALSE(f->confirmBtn->interactable());
  Type(f->otp, "1234");
  f->CheckLink();
  ASSERT_TRUE(RunUntil([&] { return f->lastCheckPanel->activeSelf(); }));
  const auto q = RequestsTo("/web/req_checkwhatsapp_link.php")[0].queryValues;
  EXPECT_EQ(q.at("logseq"), "seq9");
  EXPECT_EQ(q.at("otpauthnum"), "1234");
}

class IDFindTest : public PanelTest {
 protected:
  Panel_IDFindWhatsapp* OpenPanel() {
    auto* p = Open<Panel_IDFindWhatsapp>(Panel_IDFindWhatsapp::kId, 1);
    Run(0.3);
    return p;
  }
  // Ends with the message panel hidden, so that a later wait for it sees a new message. A failing
  // ASSERT leaves only this helper and not the test that called it.
  void SendCode(Panel_IDFindWhatsapp* p) {
    Type(p->phoneNumberField, "081234567890");
    p->requestOTPBtn->Press();
    ASSERT_TRUE(RunUntil([&] { return p->p_Message->activeSelf(); }));
    p->ActiveMessagePanel(false);
  }
};

// Goes through check, set, get and password change. Values are handed along: "seq5" from the set
// reply goes into the get call, and the ID found there goes into the password call together with
// the code typed earlier.
TEST_F(IDFindTest, PhoneStepToPasswordStep) {
  Answer("/web/req_whatsapp_idfind_check.php", JsonRtn({"0"}));
  Answer("/web/req_whatsapp_idfind_set.php", JsonRtn({"0", "seq5"}));
  Answer("/web/req_whatsapp_idfind_get.php", JsonRtn({"0", "finder1"}));
  Answer("/web/req_whatsapp_idfind_pswd.php", JsonRtn({"0"}));
  auto* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->otpGuideText->text.find('@'), std::string::npos);
  SendCode(p);
  EXPECT_EQ(p->resultMessage->text, panelkit::Br(Text("T_SENT_CODE")));
  EXPECT_EQ(RequestsTo("/web/req_whatsapp_idfind_set.php")[0].query,
            "accuniqid=" + Device() + "&minphonenum=081234567890&userphonenum=6281234567890");
  EXPECT_FALSE(Loading::IsShown());
  Type(p->otpField, "123");
  EXPECT_FALSE(p->confirmBtn->interactable());
  Type(p->otpField, "1234");
  EXPECT_TRUE(p->confirmBtn->interactable());
  p->ConfirmOTP();
  ASSERT_TRUE(RunUntil([&] { return p->p_Password->activeSelf(); }));
  EXPECT_EQ(RequestsTo("/web/req_whatsapp_idfind_get.php")[0].query, "logseq=seq5&otpauthnum=1234");
  EXPECT_EQ(p->showFindIDText->text, "ID : <color=#ffde00>finder1</color>");
  EXPECT_FALSE(p->p_Whatsapp->activeSelf());

  // Refused passwords: a message, nothing sent and no blocker left up.
  const std::pair<const char*, const char*> refused[] = {
      {"finder1", "finder1"}, {"ab1", "ab1"}, {"abc123", "abc124"}, {"abcdefg", "abcdefg"}};
  // The pairs are, in turn, the found ID itself, a password too short, a differing confirmation
  // and letters only. All give the same message.
  for (auto [pw, confirm] : refused) {
    SCOPED_TRACE(pw);
    // Hides the message of the attempt before, so that the check below sees one raised by this
    // attempt.
    p->ActiveMessagePanel(false);
    Type(p->passwordText, pw);
    Type(p->passwordConfirmText, confirm);
    p->PasswordChange();
    EXPECT_TRUE(p->p_Message->activeSelf());
    EXPECT_EQ(p->resultMessage->text, panelkit::Br(Text("T_PASSWARD_NOT_MATCH")));
    EXPECT_FALSE(Loading::IsShown());
  }
  Run(0.3);
  EXPECT_TRUE(RequestsToUpToNow("/web/req_whatsapp_idfind_pswd.php").empty());
  Type(p->passwordText, "newpw77");
  Type(p->passwordConfirmText, "newpw77");
  EXPECT_TRUE(p->passwardConfirmBtn->interactable());
  p->PasswordChange();
  ASSERT_TRUE(RunUntil([&] { return p->loginBtn->gameObject()->activeSelf(); }));
  EXPECT_EQ(RequestsTo("/web/req_whatsapp_idfind_pswd.php")[0].query, "userid=finder1&passwd=newpw77&authnum=1234");
  EXPECT_EQ(p->resultMessage->text, panelkit::Br(Text("T_COMPLETE_PASSWARD_SETTING")));
  p->Login();
  EXPECT_FALSE(p->loginBtn->interactable());
}

// Status 4 adds a help address under the text and a button that opens it; the other codes show
// their text alone, with the button hidden again.
TEST_F(IDFindTest, ConfirmCodesShowTheirMessages) {
  Answer("/web/req_whatsapp_idfind_check.php", JsonRtn({"0"}));
  Answer("/web/req_whatsapp_idfind_set.php", JsonRtn({"0", "seq5"}));
  // The route reads this variable at each request, so the loop below changes the reply by
  // assigning to it.
  std::string code = "4";
  Answer("/web/req_whatsapp_idfind_get.php", [&code](const RecordedRequest&) { return JsonRtn({code, ""}); });
  auto* p = OpenPanel();
  SendCode(p);
  Type(p->otpField, "1234");
  p->ConfirmOTP();
  ASSERT_TRUE(RunUntil([&] { return p->p_Message->activeSelf(); }));
  EXPECT_EQ(p->resultMessage->text,
            Text("T_IS_FACEBOOK_ACCOUNT") + "\n\n<color=#00deff>https://help.test/fb</color>");
  EXPECT_TRUE(p->openUrlBtn->gameObject()->activeSelf());
  p->OpenURL();
  EXPECT_EQ(platform::Device::openedUrls().back(), "https://help.test/fb");

  const std::pair<const char*, const char*> cases[] = {
      {"1", "T_WHATSAPP_WRONG_OTP"}, {"3", "T_NOT_ACCOUNT"}, {"9", "T_WHATSAPP_VERIFICATION_ERROR"}};
  for (auto [c, key] : cases) {
    code = c;
    p->ActiveMessagePanel(false);
    p->ConfirmOTP();
    ASSERT_TRUE(RunUntil([&] { return p->p_Message->activeSelf(); }));
    EXPECT_EQ(p->resultMessage->text, panelkit::Br(Text(key))) << c;
    EXPECT_FALSE(p->openUrlBtn->gameObject()->activeSelf());
  }
  // Another number than the one the code went to: no call.
  const std::size_t calls = RequestsTo("/web/req_whatsapp_idfind_get.php").size();
  Type(p->phoneNumberField, "081234567891");
  p->ConfirmOTP();
  // A number changed after the code was sent gives this fixed line in the ticker and not a message
  // panel.
  EXPECT_TRUE(TickerHas("OTP ERROR"));
  Run(0.3);
  EXPECT_EQ(RequestsToUpToNow("/web/req_whatsapp_idfind_get.php").size(), calls);
}

// Refusals at the check step go to the ticker. The request button must come back to life, or the
// second row's press would do nothing.
TEST_F(IDFindTest, RefusedNumbersMakeTheRequestClickableAgain) {
  const std::pair<const char*, const char*> cases[] = {{"1", "T_WHATSAPP_INFORMATION_NOTFOUND"},
                                                       {"2", "T_WHATSAPP_VERIFICATION_ERROR"}};
  auto* p = OpenPanel();
  for (auto [code, key] : cases) {
    Answer("/web/req_whatsapp_idfind_check.php", JsonRtn({code}));
    ClearTicker();
    Type(p->phoneNumberField, "081234567890");
    p->requestOTPBtn->Press();
    ASSERT_TRUE(RunUntil([&] { return TickerHas(Text(key)); })) << code;
    EXPECT_TRUE(p->requestOTPBtn->interactable());
    EXPECT_FALSE(Loading::IsShown());
  }
}

TEST_F(IDFindTest, OpeningDuringAnotherFlowsCooltimeShowsTheCountdown) {
  // Starts the shared cooltime directly, as if another panel had just sent a code, without any web
  // call.
  WhatsappVerifyManager::Instance()->OnVerifyBtn();
  auto* p = OpenPanel();
  EXPECT_TRUE(p->otpRequestCooltimeText->gameObject()->activeSelf());
  Type(p->phoneNumberField, "081234567890");
  // The number is valid, so it is the running cooltime alone that keeps the button dead; sixty
  // seconds later it is live without further typing.
  EXPECT_FALSE(p->requestOTPBtn->interactable());
  platform::Time::AdvanceRealtime(60);
  Frames(2);
  EXPECT_TRUE(p->requestOTPBtn->interactable());
}

}  // namespace
