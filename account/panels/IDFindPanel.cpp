/*
 * Runs a chain of web requests in which each reply decides the next step: the number is checked, a
 * code is sent, the code is exchanged for the account ID, and a new password is set. The panel
 * keeps what later steps need: logSeq from sending, userID and otpNumber from confirming. Edit
 * handlers keep buttons and readiness flags up to date, button handlers start requests, and
 * callbacks read a numeric code where 0 means success. Build leaves only the code view visible;
 * the password view appears once a code is accepted.
 */
#include "account/panels/IDFindPanel.h"

#include "account/LoginAllInOne.h"
#include "account/LoginLayout.h"
#include "account/panels/AccountForm.h"
#include "account/panels/PanelKit.h"
#include "core/ClientConfig.h"
#include "core/JavaCallTest.h"
#include "platform/services/Device.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringKey.h"
#include "shell/text/StringTables.h"

using namespace panelkit;
using platform::GameObject;
using platform::Vector2;

void Panel_IDFindWhatsapp::Start() {
  if (otpGuideText) {
    Show(otpGuideText, true);
    // The text of the key goes in first, because ReplaceAt then puts otpWaitTime, 60 by default,
    // into that text; the other way round ApplyKey would overwrite the number.
    ApplyKey(otpGuideText);
    otpGuideText->text = ReplaceAt(otpGuideText->text, std::to_string(otpWaitTime));
  }
  countdown_ = StartCoroutine(RequestBtnTextChange());
  CooltimeCaptions();
}

void Panel_IDFindWhatsapp::CheckPhoneNumberCount(const std::string& text) {
  isPhonnumReady = FormatNumber(text);
  if (isPhonnumReady) {
    // While no cooldown runs, a valid number opens the request button. During a cooldown that
    // button is left alone and the confirm button opens instead, provided CheckOTPCount has seen a
    // long enough code. An invalid number closes both.
    if (!Cooltime())
      Interactable(requestOTPBtn, true);
    else if (isOtpReady)
      Interactable(confirmBtn, true);
  } else {
    Interactable(requestOTPBtn, false);
    Interactable(confirmBtn, false);
  }
  if (phoneNumResult) phoneNumResult->sprite = isPhonnumReady ? successImage : failImage;
}

void Panel_IDFindWhatsapp::CheckOTPCount(const std::string& text) {
  const std::string code = PhoneNumber::CodeText(text);
  // Confirming needs three things at once: at least 4 characters of cleaned code, a running
  // cooldown and a valid phone number.
  isOtpReady = Length(code) >= 4;
  if (!isOtpReady)
    Interactable(confirmBtn, false);
  else if (Cooltime() && isPhonnumReady)
    Interactable(confirmBtn, true);
  // Writing the cleaned code back without notifying keeps this handler from being triggered again
  // by its own change.
  if (otpField) otpField->SetTextWithoutNotify(code);
}

void Panel_IDFindWhatsapp::CheckPhoneNum() {
  std::erase(countryNumber, '+');
  // The button stays off while the check and the send that may follow are under way, so a second
  // tap can't start a parallel chain.
  Interactable(requestOTPBtn, false);
  StartCoroutine(Get(this,
                     UrlOf(WEBURL::REQ_WHATSAPP_IDFIND_CHECK) + "accuniqid=" +
                         Q(platform::Device::deviceUniqueIdentifier()) + "&userphonenum=" + Q(International()),
                     &Panel_IDFindWhatsapp::CheckPhoneNumCallbackJson));
  Loading::On(10);
}

void Panel_IDFindWhatsapp::CheckPhoneNumCallbackJson(bool bSuccess, const std::string& strReturn) {
  auto object = bSuccess ? JsonObject(strReturn) : std::nullopt;
  if (!object || object->empty()) return;
  // The code is read by position, as the first value of the object, so the empty check above must
  // come first: front() needs at least one element.
  auto first = platform::JsonValuesInOrder(*object).front();
  auto code = Code(first.value_or(""));
  if (!code) return;
  // On 0 the blocker stays up and OTPSend carries on; its callback takes the blocker down. Another
  // code ends the attempt here: 1 reports that nothing was found, and the rest, such as 2, a
  // verification error.
  if (*code == 0) {
    OTPSend();
    return;
  }
  Loading::Off();
  Interactable(requestOTPBtn, true);
  Ticker(STM::Get(*code == 1 ? "T_WHATSAPP_INFORMATION_NOTFOUND" : "T_WHATSAPP_VERIFICATION_ERROR"), 3);
}

void Panel_IDFindWhatsapp::OTPSend() {
  StartCoroutine(Get(this,
                     UrlOf(WEBURL::REQ_WHATSAPP_IDFIND_SET) + "accuniqid=" +
                         Q(platform::Device::deviceUniqueIdentifier()) + "&minphonenum=" + Q(Minimal()) +
                         "&userphonenum=" + Q(International()),
                     &Panel_IDFindWhatsapp::OTPSendCallbackJson));
}

void Panel_IDFindWhatsapp::OTPSendCallbackJson(bool bSuccess, const std::string& strReturn) {
  auto object = bSuccess ? JsonObject(strReturn) : std::nullopt;
  if (!object) return;
  auto code = Code(Member(*object, "jsonrtn0"), true);
  if (!code) return;
  // ConfirmOTP sends this value back along with the typed code.
  logSeq = Member(*object, "jsonrtn1");
  Loading::Off();
  if (*code != 0) {
    Ticker(STM::Get("T_ENTER_VERIFIED_NUM"), 3);
    Interactable(requestOTPBtn, true);
    return;
  }
  Message(Br(STM::Get("T_SENT_CODE")));
  Interactable(requestOTPBtn, false);
  StartCooltime();
  CooltimeCaptions();
  // A countdown from Start or an earlier send may still be running; it is stopped first so that
  // two of them don't run side by side.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(RequestBtnTextChange());
}

void Panel_IDFindWhatsapp::ConfirmOTP() {
  if (!SameAsSent()) {
    Ticker("OTP ERROR", 3);
    return;
  }
  // The callback does not turn this button on again; after a refused code an edit of the code or
  // the number does, through CheckOTPCount or CheckPhoneNumberCount.
  Interactable(confirmBtn, false);
  StartCoroutine(Get(this, UrlOf(WEBURL::REQ_WHATSAPP_IDFIND_GET) + "logseq=" + Q(logSeq) + "&otpauthnum=" +
                               Q(TextOf(otpField)),
                     &Panel_IDFindWhatsapp::ConfirmOTPCallbackJson));
}

void Panel_IDFindWhatsapp::ConfirmOTPCallbackJson(bool bSuccess, const std::string& strReturn) {
  auto object = bSuccess ? JsonObject(strReturn) : std::nullopt;
  if (!object) return;
  auto code = Code(Member(*object, "jsonrtn0"));
  if (!code) return;
  userID = Member(*object, "jsonrtn1");
  if (showFindIDText) showFindIDText->SetText("ID : <color=#ffde00>" + userID + "</color>");
  const char* key = nullptr;
  switch (*code) {
    case 0:
      Show(p_Whatsapp, false);
      Show(p_Password, true);
      // PasswordChange sends the accepted code again as authnum, so it is copied here and later
      // edits of the field don't matter.
      otpNumber = TextOf(otpField);
      return;
    case 1: key = "T_WHATSAPP_WRONG_OTP"; break;
    case 2: key = "T_WHATSAPP_TIME_OUT"; break;
    case 3: key = "T_NOT_ACCOUNT"; break;
    case 4:
      // This message carries the help address, so the link button is shown with it. The other
      // refusals hide the button at the end, since the message panel is shared and the button
      // would otherwise stay from an earlier reply.
      Message(STM::Get("T_IS_FACEBOOK_ACCOUNT") + "\n\n<color=#00deff>" + facebookHelpUrl + "</color>");
      Show(openUrlBtn, true);
      return;
    case 5: key = "T_IS_GOOGLE_ACCOUNT"; break;
    default:
      // A code without a text of its own: the default error, never an earlier text.
      key = "T_WHATSAPP_VERIFICATION_ERROR";
      break;
  }
  Message(Br(STM::Get(key)));
  Show(openUrlBtn, false);
}

void Panel_IDFindWhatsapp::CheckPassword(const std::string& text) {
  isPasswordReady = Length(text) >= 6;
  // Only lengths are looked at here, so two different passwords of 6 characters do open the
  // button; CheckInfo finds the mismatch when it is pressed.
  Interactable(passwardConfirmBtn, isPasswordReady && isPasswordConfirmReady);
}

void Panel_IDFindWhatsapp::CheckPasswordConfirm(const std::string& text) {
  isPasswordConfirmReady = Length(text) >= 6;
  Interactable(passwardConfirmBtn, isPasswordReady && isPasswordConfirmReady);
}

bool Panel_IDFindWhatsapp::TextCheck(const std::string& str) { return AccountForm::TextCheck(str); }

int Panel_IDFindWhatsapp::CheckInfo() const {
  const std::string pw = TextOf(passwordText);
  // The first failing test wins: 5 characters give 1, a password equal to the found ID 2,
  // differing entries 3, a hit in TextCheck 4. PasswordChange treats all values but 0 alike.
  if (Length(pw) < 6) return 1;
  if (pw == userID) return 2;
  if (pw != TextOf(passwordConfirmText)) return 3;
  if (TextCheck(pw)) return 4;
  return 0;
}

void Panel_IDFindWhatsapp::PasswordChange() {
  // Checked before the blocker, so a refused password never blocks input.
  if (CheckInfo() != 0) {
    Message(Br(STM::Get("T_PASSWARD_NOT_MATCH")));
    return;
  }
  Loading::On(10);
  // The address carries the new password and the code: never logged.
  StartCoroutine(Get(this, UrlOf(WEBURL::REQ_WHATSAPP_IDFIND_PSWD) + "userid=" + Q(userID) + "&passwd=" +
                               Q(TextOf(passwordText)) + "&authnum=" + Q(otpNumber),
                     &Panel_IDFindWhatsapp::PasswordChangeCallbackJson));
}

void Panel_IDFindWhatsapp::PasswordChangeCallbackJson(bool bSuccess, const std::string& strReturn) {
  auto object = bSuccess ? JsonObject(strReturn) : std::nullopt;
  if (!object) return;
  // The blocker goes before the code is read, so a reply without a usable code still frees the
  // input.
  Loading::Off();
  auto code = Code(Member(*object, "jsonrtn0"));
  if (!code) return;
  if (*code == 0) Show(loginBtn, true);
  Message(Br(STM::Get(*code == 0 ? "T_COMPLETE_PASSWARD_SETTING" : "T_PASSWARD_NOT_MATCH")));
}

void Panel_IDFindWhatsapp::Login() {
  if (auto* login = LoginAllInOne::Instance()) login->AccountLogin(userID, TextOf(passwordText));
  Interactable(loginBtn, false);
}

void Panel_IDFindWhatsapp::OpenURL() {
  OpenLink(facebookHelpUrl, [](const std::string& url) {
    if (auto* bridge = JavaCallTest::Instance()) bridge->JavaMessenger(url);
  });
}

void Panel_IDFindWhatsapp::ActiveMessagePanel(bool active) { Show(p_Message, active); }

void Panel_IDFindWhatsapp::ClosePopup() {
  if (auto* pm = PopupManager::Instance()) pm->Close("");
}

void Panel_IDFindWhatsapp::Message(const std::string& text) {
  if (resultMessage) resultMessage->text = text;
  Show(p_Message, true);
}

GameObject* Panel_IDFindWhatsapp::Build(platform::Transform* parent) {
  using namespace loginlayout;
  GameObject* root = PopupRoot(parent, kId, Vector2(900, 620), "T_FIND_ID_WHATSAPP");
  auto* p = root->AddComponent<Panel_IDFindWhatsapp>();
  p->facebookHelpUrl = ClientConfig::String("support.facebookHelpUrl").value_or("");
  CloseButton(root, Vector2(415, 275), [p] { p->ClosePopup(); });

  p->p_Whatsapp = View(root, "Whatsapp");
  p->otpGuideText = Label(p->p_Whatsapp, "Guide", Vector2(800, 80), Vector2(0, 170), 24, "");
  p->otpGuideText->gameObject()->AddComponent<StringKey>()->key = "T_WHATSAPP_CODE_GUIDE";
  p->BuildPhoneRow(p->p_Whatsapp, 60, [p](const std::string& t) { p->CheckPhoneNumberCount(t); },
                   [p] { p->CheckPhoneNum(); });
  p->countryField->SetTextWithoutNotify("+62");
  GameObject* mark = Node("NumberResult", p->p_Whatsapp, Vector2(36, 36), Vector2(127, 60));
  p->phoneNumResult = Picture(mark, p->failImage);
  // The mark is only an indicator and must not catch taps meant for the controls around it.
  p->phoneNumResult->raycastTarget = false;
  p->otpField = Field(p->p_Whatsapp, "Code", Vector2(400, 76), Vector2(-110, -50), "T_WHATSAPP_INPUT_CODE", false,
                      [p](const std::string& t) { p->CheckOTPCount(t); });
  p->confirmBtn = TextButton(p->p_Whatsapp, "ButtonConfirm", Vector2(200, 76), Vector2(250, -50), "btn_yellow",
                             "T_CONFIRM", [p] { p->ConfirmOTP(); });
  p->confirmBtn->SetInteractable(false);

  p->p_Password = View(root, "Password");
  p->showFindIDText = Rich(p->p_Password, "FoundID", Vector2(700, 60), Vector2(0, 170), 30);
  p->passwordText = Field(p->p_Password, "NewPassword", Vector2(560, 76), Vector2(0, 70), "T_NEW_PASSWORD", true,
                          [p](const std::string& t) { p->CheckPassword(t); });
  p->passwordConfirmText = Field(p->p_Password, "NewPasswordConfirm", Vector2(560, 76), Vector2(0, -20),
                                 "T_NEW_PASSWORD_CONFIRM", true, [p](const std::string& t) { p->CheckPasswordConfirm(t); });
  p->passwardConfirmBtn = TextButton(p->p_Password, "ButtonConfirm", Vector2(260, 86), Vector2(-150, -160), "btn_yellow",
                                     "T_CONFIRM", [p] { p->PasswordChange(); });
  p->passwardConfirmBtn->SetInteractable(false);
  p->loginBtn = TextButton(p->p_Password, "ButtonLogin", Vector2(260, 86), Vector2(150, -160), "btn_green", "T_LOGIN",
                           [p] { p->Login(); });
  // Stays hidden until PasswordChangeCallbackJson reads code 0.
  p->loginBtn->gameObject()->SetActive(false);
  p->p_Password->SetActive(false);

  p->p_Message = Node("Message", root, Vector2(720, 400));
  Picture(p->p_Message, "popup_bg");
  p->resultMessage = Label(p->p_Message, "Text", Vector2(640, 220), Vector2(0, 50), 26, "");
  p->openUrlBtn = TextButton(p->p_Message, "ButtonOpenUrl", Vector2(260, 80), Vector2(-140, -130), "btn_blue",
                             "T_OPEN_LINK", [p] { p->OpenURL(); });
  p->openUrlBtn->gameObject()->SetActive(false);
  TextButton(p->p_Message, "ButtonClose", Vector2(260, 80), Vector2(140, -130), "btn_yellow", "T_OK",
             [p] { p->ActiveMessagePanel(false); });
  p->p_Message->SetActive(false);
  return root;
}
