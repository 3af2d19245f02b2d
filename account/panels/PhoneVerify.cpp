/*
 * Turns typed digits into a phone number and takes it through three server steps: check the
 * number, send a code, confirm the code. Each step is a coroutine that waits for the connection
 * and issues a request, and its callback reads the JSON reply and either starts the next step or
 * shows a result in the box. The numbering 0, 1 and 2 passed to the result box stands for those
 * steps in that order. The singleton manager holds the cool-time, the last code id and the number
 * the code went to, so a panel that is enabled again can pick them up. A code can be confirmed
 * only while the form still holds that same number and country code.
 */
#include "account/panels/PhoneVerify.h"

#include <algorithm>
#include <cmath>

#include "account/LoginLayout.h"
#include "account/panels/PanelKit.h"
#include "comm/web/SessionAddress.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "platform/services/Regex.h"
#include "shell/text/StringKey.h"
#include "shell/text/StringTables.h"

using namespace panelkit;
using platform::GameObject;
using platform::Routine;
using platform::Vector2;

namespace {
const platform::Color kGrey{0.55f, 0.55f, 0.55f, 1};
const platform::Color kBlack{0, 0, 0, 1};

WhatsappVerifyManager* Manager() { return WhatsappVerifyManager::Instance(); }
}  // namespace

// ---- Number forms ---------------------------------------------------------------

std::string PhoneNumber::Digits(const std::string& text) {
  // The test is on ASCII digits, so dashes, spaces, a plus sign and the bytes of multi-byte
  // characters all drop out.
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c >= '0' && c <= '9'; });
  return out;
}

std::string PhoneNumber::Format(const std::string& typed) {
  // "([0-9]{4})([0-9]{4})?([0-9]{2,5})$" → "$1-$2-$3" at the leftmost match,
  // then "--" → "-": the match takes the last 6 to 13 digits.
  const std::string d = Digits(typed);
  // Fewer than six digits are too short for any dash, so they come back bare.
  if (d.size() < 6) return d;
  // With 12 digits, 081234567890 becomes 0812-3456-7890. With 14 digits the first one stays in
  // front, outside the grouping, and the other 13 are split 4-4-5.
  const std::size_t take = std::min<std::size_t>(d.size(), 13);
  const std::string front = d.substr(0, d.size() - take), m = d.substr(d.size() - take);
  // Ten digits are the least that leave two for a third group. Six to nine give one dash, as
  // 081234567 gives 0812-34567.
  if (take >= 10) return front + m.substr(0, 4) + "-" + m.substr(4, 4) + "-" + m.substr(8);
  return front + m.substr(0, 4) + "-" + m.substr(4);
}

bool PhoneNumber::Passes(const std::string& formatted) {
  // Compiled once and kept for later calls. The pattern needs both dashes, so a number of fewer
  // than ten digits fails, and a pattern that did not compile lets no number pass.
  static const auto pattern = platform::Regex::Compile("0[0-9]{3}-[0-9]{4}-[0-9]{2,5}$");
  return pattern && pattern->IsMatch(formatted);
}

// The first character is dropped whatever it is, so the caller must pass a number that starts with
// its trunk 0: 62 and 0812-3456-7890 give 6281234567890. An empty national number gives the
// country digits alone, and the check keeps substr(1) from throwing.
std::string PhoneNumber::International(const std::string& country, const std::string& national) {
  std::string rest = national.empty() ? std::string() : national.substr(1);
  std::erase(rest, '-');
  std::string code = country;
  std::erase(code, '+');
  return code + rest;
}

std::string PhoneNumber::Minimal(const std::string& national) {
  std::string out = national;
  std::erase(out, '-');
  return out;
}

std::string PhoneNumber::CodeText(const std::string& text) {
  // One call removes one character and looks at no earlier one, which is enough when it runs on
  // every keystroke. A byte of a multi-byte character is outside 0 to 9 whether char is signed or
  // not, so it is caught here too.
  if (!text.empty() && (text.back() < '0' || text.back() > '9')) {
    // The last character, which may take several bytes.
    std::size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return text.substr(0, at);
  }
  return text;
}

// ---- Manager --------------------------------------------------------------------

void WhatsappVerifyManager::OnVerifyBtn() {
  // The flag is raised here and not in the coroutine, so a caller that asks Cooltime() straight
  // afterwards sees it.
  isCooltime = true;
  cooltime = kCooltime;
  // An earlier countdown must stop first: left running, it would clear isCooltime at its own,
  // earlier end.
  if (running_) StopCoroutine(running_);
  running_ = StartCoroutine(CoolTime());
}

// The remaining time is worked out anew from the start time in every frame, so slow or skipped
// frames add no drift. After 10.5 seconds cooltime is 49.5.
Routine WhatsappVerifyManager::CoolTime() {
  const double start = platform::Time::realtimeSinceStartup();
  for (;;) {
    cooltime = kCooltime - static_cast<float>(platform::Time::realtimeSinceStartup() - start);
    // The loop ends at 1, not 0, about 59 seconds after the start. The truncated countdown
    // therefore goes down to 1 and never shows 0.
    if (cooltime <= 1) break;
    co_await platform::NextFrame{};
  }
  isCooltime = false;
}

// ---- Shared phone form ----------------------------------------------------------

bool PhoneFormBase::Cooltime() {
  // Without a manager no cool-time counts as running. A true result also tells the caller that
  // Manager() is not null.
  auto* m = Manager();
  return m && m->isCooltime;
}

void PhoneFormBase::ChangeCountryCode(const std::string& text) {
  if (!countryField) return;
  // The first digit typed into an empty field leaves the caret at 1. The plus sign put in front
  // moves that digit along, so the caret has to go to 2 to stay behind it.
  if (countryField->caretPosition() == 1) countryField->SetCaretPosition(2);
  if (countryNumText) countryNumText->color = kGrey;
  // Held without the plus sign, which belongs to the field's text alone. Writing the text back
  // without notification keeps this handler from calling itself.
  countryNumber = PhoneNumber::Digits(text);
  countryField->SetTextWithoutNotify("+" + countryNumber);
}

void PhoneFormBase::EndEditCountryCode() {
  if (countryNumText) countryNumText->color = kBlack;
}

bool PhoneFormBase::FormatNumber(const std::string& text) {
  const std::string formatted = PhoneNumber::Format(text);
  if (phoneNumberField) {
    phoneNumberField->SetTextWithoutNotify(formatted);
    // At these lengths a dash has just come in and the text grew by two characters: the sixth
    // digit gives 0812-34 (7) and the tenth 0812-3456-78 (12). The caret is moved to the end so
    // the next digit does not land before the last one.
    if (formatted.size() == 12 || formatted.size() == 7)
      phoneNumberField->SetCaretPosition(static_cast<int>(Length(formatted)));
  }
  const bool ok = PhoneNumber::Passes(formatted);
  // A failing number is stored as empty, so an incomplete one never reaches the address builders
  // or the comparison with the sent number.
  phoneNumber = ok ? formatted : std::string();
  return ok;
}

// Swaps the captions one way only; RequestBtnTextChange swaps them back when the cool-time is
// over.
void PhoneFormBase::CooltimeCaptions() {
  if (!Cooltime()) return;
  Show(otpRequestBtnText, false);
  Show(otpRequestCooltimeText, true);
}

Routine PhoneFormBase::RequestBtnTextChange() {
  while (Cooltime()) {
    // The loop condition has just shown that the manager exists, so it is used without a further
    // check.
    if (otpRequestCooltimeText) otpRequestCooltimeText->text = std::to_string(static_cast<int>(std::trunc(Manager()->cooltime)));
    co_await platform::NextFrame{};
  }
  Interactable(confirmBtn, false);
  Show(otpRequestBtnText, true);
  Show(otpRequestCooltimeText, false);
  // Twelve characters are the shortest number that passes, 4-4-2 digits with two dashes.
  if (Length(TextOf(phoneNumberField)) >= 12 && !phoneNumber.empty()) Interactable(requestOTPBtn, true);
}

void PhoneFormBase::StartCooltime() {
  auto* m = Manager();
  if (!m) return;
  // Number and country code are recorded together with the start of the cool-time; SameAsSent
  // later compares against exactly this pair.
  m->OnVerifyBtn();
  m->phoneNum = phoneNumber;
  m->countryNumb = countryNumber;
}

// Both sides are in the formatted form with dashes, so plain string equality is enough. Editing
// the number after a code was sent makes this false, and typing the same number again makes it
// true.
bool PhoneFormBase::SameAsSent() const {
  auto* m = Manager();
  return m && phoneNumber == m->phoneNum && countryNumber == m->countryNumb;
}

void PhoneFormBase::BuildPhoneRow(GameObject* root, float y, std::function<void(const std::string&)> onNumber,
                                  std::function<void()> onRequest) {
  using namespace loginlayout;
  countryField = Field(root, "CountryCode", Vector2(130, 76), Vector2(-300, y), "", false,
                       [this](const std::string& t) { ChangeCountryCode(t); });
  countryField->onEndEdit.Add([this](const std::string&) { EndEditCountryCode(); });
  // Stays null when the field's text component is of another type, which is why the colour changes
  // test it.
  countryNumText = dynamic_cast<platform::Text*>(countryField->textComponent.get());
  phoneNumberField = Field(root, "PhoneNumber", Vector2(330, 76), Vector2(-60, y), "T_WHATSAPP_INPUT_NUMBER", false,
                           std::move(onNumber));
  requestOTPBtn = MakeButton(root, "ButtonRequest", Vector2(200, 76), Vector2(250, y), "btn_green", std::move(onRequest));
  otpRequestBtnText = Label(requestOTPBtn->gameObject(), "Label", Vector2(190, 66), Vector2(0, 0), 24, "T_WHATSAPP_REQUEST");
  // Lies on the same spot of the button as the caption, so one of the two must be hidden at any
  // time.
  otpRequestCooltimeText = Label(requestOTPBtn->gameObject(), "Cooltime", Vector2(190, 66), Vector2(0, 0), 28, "");
  otpRequestCooltimeText->gameObject()->SetActive(false);
  // No number has been entered yet; the number handler turns the button on once one passes.
  requestOTPBtn->SetInteractable(false);
}

// ---- Result box -----------------------------------------------------------------

std::string WhatsappJsonPopup::ResultKey(int currentReq, int code, bool cooltime) {
  switch (currentReq) {
    case 0:
      switch (code) {
        case 1: return "T_WHATSAPP_INFORMATION_NOTFOUND";
        case 2:
        case 3: return "T_WHATSAPP_USING_NUMBER";
        case 4: return "T_WHATSAPP_REQUSET_LIMIT";
        case 5: return "T_WHATSAPP_RECEIVED_REWAD_NUMBER";
        case 10: return "T_WHATSAPP_TIME_OUT";
        default: return {};
      }
    case 1:
      switch (code) {
        case 0: return "T_WHATSAPP_SENT_OTP";
        case 1: return "T_WHATSAPP_INFORMATION_NOTFOUND";
        case 2: return "T_WHATSAPP_USING_NUMBER";
        case 3: return "T_WHATSAPP_CHANGE_DAY_MESSAGE";
        case 4: return "T_WHATSAPP_REQUSET_LIMIT";
        case 10: return "T_WHATSAPP_VERIFICATION_ERROR";
        default: return {};
      }
    case 2:
      switch (code) {
        case 1: return "T_WHATSAPP_WRONG_OTP";
        case 2: return "T_WHATSAPP_TIME_OUT";
        // The one case that depends on the cool-time: while it runs, code 3 reads as a
        // verification error, afterwards as a time-out.
        case 3: return cooltime ? "T_WHATSAPP_VERIFICATION_ERROR" : "T_WHATSAPP_TIME_OUT";
        default: return {};
      }
    default: return {};
  }
}

// Only step 2 with code 0 ends the flow. Its text depends first on isChange, then on the manager's
// isUse, and falls back to the reward text.
void WhatsappJsonPopup::OnReturnJsonPopup(int currentReq, int code, int) {
  PanelWhatsappVerification* panel = panelWhatsappVerification;
  auto* m = Manager();
  std::string key;
  const bool done = currentReq == 2 && code == 0;
  if (done) {
    key = panel && panel->isChange       ? "T_WHATSAPP_SUCCESS_CHANGE"
          : m && m->isUse ? "T_WHATSAPP_SUCCESSFUL"
                          : "T_WHATSAPP_CHECKREWARD";
    if (panel) Show(panel->popupMainContent, false);
    if (auto* pm = PopupManager::Instance()) pm->Close("UserInfo");
  } else {
    key = ResultKey(currentReq, code, PhoneFormBase::Cooltime());
    // Remembered for the end of the flow: if the player goes on with such a number, the success
    // text is the plain one instead of the reward text.
    if (currentReq == 0 && code == 5 && m) m->isUse = true;
  }
  // Covers every step and code without an entry in ResultKey, so the box never opens with an empty
  // key.
  if (key.empty()) key = PanelWhatsappVerification::kDefaultError;
  Present(key, done, currentReq == 0 && code == 5);
}

void WhatsappJsonPopup::OnNoAddress() { Present(PanelWhatsappVerification::kDefaultError, false, false); }

// Chooses the buttons for three situations. Done leaves the one that closes the whole popup,
// offered gives OK and Cancel, and anything else gives a single OK that closes just this box.
void WhatsappJsonPopup::Present(const std::string& key, bool done, bool offered) {
  gameObject()->SetActive(true);
  if (jsonMessageKey) {
    jsonMessageKey->key = key;
    jsonMessageKey->SetupCurrentLanguage();
  }
  if (done) {
    Show(jsonPopup_OKBtn, false);
    Show(jsonPopup_CancelBtn, false);
    Show(jsonPopup_CloseOKBtn, false);
    Show(jsonPopup_PopupCloseBtn, true);
  } else {
    Show(jsonPopup_OKBtn, offered);
    Show(jsonPopup_CancelBtn, offered);
    Show(jsonPopup_CloseOKBtn, !offered);
  }
}

// This button is visible only for the offer after step 0, so OK resumes the flow at the send step.
// The coroutine is started on the panel, not on this box, which is hidden right after.
void WhatsappJsonPopup::OnOkayBtn() {
  if (panelWhatsappVerification) panelWhatsappVerification->ConfirmVerification();
  OnCloseJsonPopup();
}

void WhatsappJsonPopup::OnCloseJsonPopup() { gameObject()->SetActive(false); }

// ---- Verification panel ---------------------------------------------------------

PanelWhatsappVerification::PanelWhatsappVerification() {
  // The flag changes nothing in the requests here; it selects the success text.
  RegisterMessage("IsChangePhoneNum", [this](const platform::Value& v) { IsChangePhoneNum(v.value_or(false)); });
}

void PanelWhatsappVerification::OnEnable() {
  auto* m = Manager();
  // A code is still awaited during the cool-time, so it can be confirmed after the popup was
  // closed and opened again.
  if (Cooltime()) Interactable(confirmBtn, true);
  OTPRequestBtnCooltime();
  if (!m) return;
  otpNumber = m->otpNum;
  // SetText runs the change handler, which fills phoneNumber again from the stored number.
  // SameAsSent then holds without the player typing anything.
  if (phoneNumberField) phoneNumberField->SetText(m->phoneNum);
  if (!countryField) return;
  // The code is set, not edited: it shows black either way (the change
  // handler greys it as if the player were typing).
  countryField->SetText(m->countryNumb.empty() ? "+62" : m->countryNumb);
  EndEditCountryCode();
}

void PanelWhatsappVerification::CheckPhoneNumberCount(const std::string& text) {
  const bool ok = FormatNumber(text);
  if (phoneNumResult) phoneNumResult->sprite = ok ? successImage : failImage;
  // A valid number is not enough during the cool-time; RequestBtnTextChange turns the button on
  // when the time is up.
  Interactable(requestOTPBtn, ok && !Cooltime());
}

void PanelWhatsappVerification::CheckOTPCount(const std::string& text) {
  if (otpField) otpField->SetTextWithoutNotify(PhoneNumber::CodeText(text));
  // The button follows the cool-time and not the length of the code. An edit also turns it on
  // again after a confirm request switched it off.
  if (Cooltime()) Interactable(confirmBtn, true);
}

void PanelWhatsappVerification::OTPRequest() { StartCoroutine(CorOTPRequest()); }
void PanelWhatsappVerification::ConfirmVerification() { StartCoroutine(CorConfirmVerification()); }
void PanelWhatsappVerification::ConfirmOTPNumber() { StartCoroutine(CorConfirmOTPNumber()); }


Routine PanelWhatsappVerification::CorOTPRequest() {
  co_await ConnectionWait();
  std::erase(countryNumber, '+');
  // Switched off before the request goes out, so a second tap cannot start another check in the
  // meantime.
  Interactable(requestOTPBtn, false);
  const auto url = CheckUrl(International());
  if (!url) {
    // Nothing was sent: the request button is clickable again.
    Interactable(requestOTPBtn, true);
    if (jsonPopup) jsonPopup->OnNoAddress();
    co_return;
  }
  Routine request = Get(this, *url, &PanelWhatsappVerification::OTPRequestCallbackJson);
  co_await std::move(request);
}

// Both addresses carry the session key: never logged, and none when they
// would leave the operator's web host.
std::optional<std::string> PanelWhatsappVerification::CheckUrl(const std::string& number) {
  return SessionAddress::With("phone code request", UrlOf(WEBURL::REQ_WHATSAPP_OTP),
                              "&accuniqid=" + Q(platform::Device::deviceUniqueIdentifier()) + "&userphonenum=" + Q(number),
                              "userid");
}

// The send call takes two forms of one number: for 62 and 0812-3456-7890 they are 6281234567890
// and 081234567890.
std::optional<std::string> PanelWhatsappVerification::SendUrl(const std::string& international,
                                                              const std::string& minimal) {
  return SessionAddress::With("phone verification", UrlOf(WEBURL::REQ_WHATSAPP_OTP_SUCCESS),
                              "&accuniqid=" + Q(platform::Device::deviceUniqueIdentifier()) +
                                  "&userphonenum=" + Q(international) + "&minphonenum=" + Q(minimal),
                              "");
}

std::optional<PanelWhatsappVerification::CheckResult> PanelWhatsappVerification::CheckReply(bool bSuccess,
                                                                                          const std::string& strReturn) {
  auto object = bSuccess ? JsonObject(strReturn) : std::nullopt;
  if (!object) return std::nullopt;
  auto code = Code(Member(*object, "jsonrtn0"), true);
  auto days = Code(Member(*object, "jsonrtn1"));
  // Both members must be readable; a valid code with unreadable days counts as no reply.
  if (!code || !days) return std::nullopt;
  return CheckResult{*code, *days};
}

void PanelWhatsappVerification::OTPRequestCallbackJson(bool bSuccess, const std::string& strReturn) {
  auto reply = CheckReply(bSuccess, strReturn);
  if (!reply) return;
  if (reply->code == 0) {
    // A free number goes straight on to the send step without a message, and the request button
    // stays off meanwhile.
    ConfirmVerification();
    return;
  }
  Interactable(requestOTPBtn, true);
  if (jsonPopup) jsonPopup->OnReturnJsonPopup(0, reply->code, reply->days);
}

// Entered from two places: a check that returned 0, and OK on the offer for code 5. The number is
// read after the wait, so it is the one the form holds at that moment.
Routine PanelWhatsappVerification::CorConfirmVerification() {
  co_await ConnectionWait();
  const auto url = SendUrl(International(), Minimal());
  if (!url) {
    if (jsonPopup) jsonPopup->OnNoAddress();
    co_return;
  }
  Routine request = Get(this, *url, &PanelWhatsappVerification::OTPCallbackJson);
  co_await std::move(request);
}

void PanelWhatsappVerification::OTPCallbackJson(bool bSuccess, const std::string& strReturn) {
  auto object = bSuccess ? JsonObject(strReturn) : std::nullopt;
  if (!object) return;
  auto code = Code(Member(*object, "jsonrtn0"), true);
  if (!code) return;
  otpNumber = Member(*object, "jsonrtn1");
  // The id is kept in the manager as well because OnEnable takes it back from there; the confirm
  // call needs it.
  if (auto* m = Manager()) m->otpNum = otpNumber;
  if (!Code(Member(*object, "jsonrtn2"))) return;
  if (*code == 0) {
    Interactable(requestOTPBtn, false);
    // The cool-time must start before the captions are set, since OTPRequestBtnCooltime returns at
    // once when none is running.
    StartCooltime();
    OTPRequestBtnCooltime();
  }
  if (jsonPopup) jsonPopup->OnReturnJsonPopup(1, *code, 0);
}

Routine PanelWhatsappVerification::CorConfirmOTPNumber() {
  co_await ConnectionWait();
  // A code belongs to the number it was sent to. With another number in the form the wrong-code
  // text appears and no request is made.
  if (!SameAsSent()) {
    if (jsonPopup) jsonPopup->OnReturnJsonPopup(2, 1, 0);
    co_return;
  }
  Interactable(confirmBtn, false);
  // The id is appended directly to the configured address, which therefore has to end right where
  // that value belongs.
  Routine request = Get(this, UrlOf(WEBURL::REQ_WHATSAPP_OTP_CONFIRM) + Q(otpNumber) + "&otpauthnum=" + Q(TextOf(otpField)),
               &PanelWhatsappVerification::ConfirmOTPNumberCallbackJson);
  co_await std::move(request);
}

void PanelWhatsappVerification::ConfirmOTPNumberCallbackJson(bool bSuccess, const std::string& strReturn) {
  auto object = bSuccess ? JsonObject(strReturn) : std::nullopt;
  if (!object) return;
  auto code = Code(Member(*object, "jsonrtn0"), true);
  if (!code) return;
  if (jsonPopup) jsonPopup->OnReturnJsonPopup(2, *code, 0);
}

void PanelWhatsappVerification::OTPRequestBtnCooltime() {
  if (!Cooltime()) return;
  CooltimeCaptions();
  // Leaves one coroutine writing the countdown when the panel is enabled again or another code is
  // sent.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(RequestBtnTextChange());
}

void PanelWhatsappVerification::ClosePopup() {
  if (auto* pm = PopupManager::Instance()) pm->Close("");
}

GameObject* PanelWhatsappVerification::Build(platform::Transform* parent) {
  using namespace loginlayout;
  GameObject* root = PopupRoot(parent, kId, Vector2(900, 600), "T_WHATSAPP_VERIFICATION");
  auto* p = root->AddComponent<PanelWhatsappVerification>();
  p->popupMainContent = View(root, "MainContent");
  GameObject* main = p->popupMainContent;
  Label(main, "Guide", Vector2(800, 80), Vector2(0, 170), 24, "T_WHATSAPP_GUIDE");
  p->BuildPhoneRow(main, 60, [p](const std::string& t) { p->CheckPhoneNumberCount(t); }, [p] { p->OTPRequest(); });
  GameObject* mark = Node("NumberResult", main, Vector2(36, 36), Vector2(127, 60));
  // Starts with the fail image because an empty number does not pass.
  p->phoneNumResult = Picture(mark, p->failImage);
  p->phoneNumResult->raycastTarget = false;
  p->otpField = Field(main, "Code", Vector2(400, 76), Vector2(-110, -50), "T_WHATSAPP_INPUT_CODE", false,
                      [p](const std::string& t) { p->CheckOTPCount(t); });
  p->confirmBtn = TextButton(main, "ButtonConfirm", Vector2(200, 76), Vector2(250, -50), "btn_yellow", "T_CONFIRM",
                             [p] { p->ConfirmOTPNumber(); });
  p->confirmBtn->SetInteractable(false);
  CloseButton(root, Vector2(415, 265), [p] { p->ClosePopup(); });

  // The box hangs on the root and not on MainContent: success hides MainContent, and the box must
  // stay visible then.
  GameObject* box = Node("JsonPopup", root, Vector2(700, 380));
  Picture(box, "popup_bg");
  auto* j = box->AddComponent<WhatsappJsonPopup>();
  j->panelWhatsappVerification = p;
  j->jsonMessageText = Label(box, "Message", Vector2(620, 200), Vector2(0, 60), 26, "");
  j->jsonMessageKey = j->jsonMessageText->gameObject()->AddComponent<StringKey>();
  j->jsonPopup_OKBtn = TextButton(box, "ButtonOk", Vector2(240, 80), Vector2(130, -120), "btn_yellow", "T_OK",
                                  [j] { j->OnOkayBtn(); });
  j->jsonPopup_CancelBtn = TextButton(box, "ButtonCancel", Vector2(240, 80), Vector2(-130, -120), "btn_gray",
                                      "T_CANCEL", [j] { j->OnCloseJsonPopup(); });
  j->jsonPopup_CloseOKBtn = TextButton(box, "ButtonCloseOk", Vector2(240, 80), Vector2(0, -120), "btn_yellow", "T_OK",
                                       [j] { j->OnCloseJsonPopup(); });
  // Shares its position with ButtonCloseOk, so it starts hidden and Present brings it up only when
  // the verification is done.
  j->jsonPopup_PopupCloseBtn = TextButton(box, "ButtonPopupClose", Vector2(240, 80), Vector2(0, -120), "btn_yellow",
                                          "T_OK", [p] { p->ClosePopup(); });
  j->jsonPopup_PopupCloseBtn->gameObject()->SetActive(false);
  box->SetActive(false);
  p->jsonPopup = j;
  return root;
}

// ---- Notices --------------------------------------------------------------------

GameObject* Popup_WhatsappVerifyDevice::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, kId, Vector2(760, 400), "INDO_COMMON_NOTICE");
  auto* p = root->AddComponent<Popup_WhatsappVerifyDevice>();
  p->errorText = loginlayout::Label(root, "Message", Vector2(680, 160), Vector2(0, 30), 26, "T_WHATSAPP_DEVICE_ERROR");
  TextButton(root, "ButtonOk", Vector2(260, 84), Vector2(0, -130), "btn_yellow", "T_OK", [p] { p->ClosePopup(); });
  return root;
}

Popup_WhatsappLimitDays::Popup_WhatsappLimitDays() {
  RegisterMessage("ChangeToLimitDays", [this](const platform::Value& v) {
    // A message whose value is not a string is ignored and leaves the text as it is.
    if (v.is<std::string>()) ChangeToLimitDays(v.as<std::string>());
  });
}

void Popup_WhatsappLimitDays::ChangeToLimitDays(const std::string& info) {
  if (!limitDaysText) return;
  Show(limitDaysText, true);
  // The keyed text is applied again before info goes in, so a second message is not filled into
  // the result of the first.
  ApplyKey(limitDaysText);
  limitDaysText->text = ReplaceAt(limitDaysText->text, info);
}

GameObject* Popup_WhatsappLimitDays::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, kId, Vector2(760, 400), "INDO_COMMON_NOTICE");
  auto* p = root->AddComponent<Popup_WhatsappLimitDays>();
  p->limitDaysText = loginlayout::Label(root, "Message", Vector2(680, 160), Vector2(0, 30), 26, "T_WHATSAPP_LIMIT_DAYS");
  TextButton(root, "ButtonOk", Vector2(260, 84), Vector2(0, -130), "btn_yellow", "T_OK", [p] { p->ClosePopup(); });
  return root;
}
