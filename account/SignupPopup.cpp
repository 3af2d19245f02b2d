/*
 * Runs account registration and the digit captcha in front of it. A correct captcha starts
 * OnSignUp, which checks that the server is reachable, then validates the form, then posts it; the
 * reply is reduced to one result code that decides the message. On success the form is closed and
 * emptied, and the login starts from saved copies of the ID and password once the player confirms.
 * The loading blocker is raised for the post and lowered in ProcessResult, so each reply has to
 * end there.
 */
#include "account/SignupPopup.h"

#include <algorithm>
#include <charconv>

#include "account/LoginAllInOne.h"
#include "account/panels/AccountForm.h"
#include "comm/web/TavriWeb.h"
#include "comm/web/cWWWManager.h"
#include "core/Utf.h"
#include "core/cGlobalFunctions.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Random.h"
#include "platform/services/Device.h"
#include "platform/ui/Input.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"

using platform::Ref;
using platform::Routine;

namespace {

constexpr float kTickerSeconds = 3.0f;
// A reply whose result cannot be read: a failure, shown with the default text.
constexpr std::int32_t kUnreadableReply = -2;

std::string TextOf(const platform::InputField* f) { return f ? f->text() : std::string(); }

void Filter(platform::InputField* field, std::string (*filter)(const std::string&)) {
  if (!field) return;
  std::string filtered = filter(field->text());
  // Written only when the filter changed something, and without notifying, so a filter run from a
  // change handler does not trigger that handler again.
  if (filtered != field->text()) field->SetTextWithoutNotify(std::move(filtered));
}

}  // namespace

// ---- Form ---------------------------------------------------------------------

void SignupPopup::Open() { gameObject()->SetActive(true); }

void SignupPopup::Close() {
  Clear();
  gameObject()->SetActive(false);
}

void SignupPopup::Clear() {
  for (auto* f : {id, pw, pwConfirm, email})
    if (f) f->SetTextWithoutNotify("");
}

void SignupPopup::OnCheck() {
  const bool filled = !TextOf(id).empty() && !TextOf(pw).empty() && !TextOf(pwConfirm).empty() && !TextOf(email).empty();
  // The button asks only that all four fields hold something; the real rules are applied by
  // CheckInfo when the form is sent.
  if (B_Okay) B_Okay->SetInteractable(filled);
  Filter(id, &cGlobalFunctions::CheckNumericOrLanguage);
  Filter(email, &cGlobalFunctions::CheckThaiTyped);
  Filter(pw, &cGlobalFunctions::CheckNumericOrLanguage);
  Filter(pwConfirm, &cGlobalFunctions::CheckNumericOrLanguage);
}

bool SignupPopup::TextCheck(const std::string& str) { return AccountForm::TextCheck(str); }

int SignupPopup::CheckInfo() const { return AccountForm::Check(TextOf(id), TextOf(pw), TextOf(pwConfirm), TextOf(email)); }

const char* SignupPopup::CheckMessageKey(int code) { return code == 6 ? "" : AccountForm::MessageKey(code); }

void SignupPopup::OnSignUp() { StartCoroutine(SignUpRoutine()); }

Routine SignupPopup::SignUpRoutine() {
  auto* login = LoginAllInOne::Instance();
  if (!login) co_return;
  Loading::On(10);
  // Both callbacks below can fire after the popup is gone, so they hold a Ref and test it instead
  // of capturing this.
  Ref<SignupPopup> self(this);
  Routine check = login->CheckIsNetworkReachable([self] {
    if (auto* me = self.get()) me->OnSignUp();
  });
  co_await std::move(check);
  Loading::Off();
  // The message and its retry, which calls OnSignUp again, were already set up by the reachability
  // check.
  if (!login->bIsNetworkReachable) co_return;
  // Validated after the await, so the texts tested are the ones posted just below, even if the
  // player typed in the meantime.
  if (int code = CheckInfo(); code != 0) {
    MessageScroll::PushMessage(STM::Get(CheckMessageKey(code)), kTickerSeconds, false, 0);
    co_return;
  }
  Loading::On(10);
  platform::HttpForm form;
  form.AddField("accName", TextOf(id));
  form.AddField("accpass", TextOf(pw));
  form.AddField("accemail", TextOf(email));
  form.AddField("provideid", cGlobalInfos::_g_strPartnerID);
  form.AddField("platform", cGlobalInfos::GetPlatformString());
  form.AddField("accuniqid", platform::Device::deviceUniqueIdentifier());
  form.AddField("gcode", cGlobalInfos::_g_strGameCode);
  form.AddField("gversion", cGlobalInfos::_g_strVersion);
  StartCoroutine(cWWWManager::StartDownloadURL(
      cWWWManager::Get_Url(WEBURL::REQ_ACCOUNT_REGISTER),
      [self](bool ok, const std::string& text) {
        if (auto* me = self.get()) me->ReturnDoneSignUp(ok, text);
      },
      std::move(form)));
}

// Accepts a plain non-negative number with optional blanks around it: " 101 " gives 101, while
// "12x", "+5", an empty text or a number too large for 32 bits gives none. A server reply can
// therefore never collide with the negative codes set on this side.
std::optional<std::int32_t> SignupPopup::ResultCode(const std::vector<std::string>& values) {
  if (values.empty()) return std::nullopt;
  if (values[0] == "0") return 0;
  std::string v = values[0];
  const auto blank = [](unsigned char ch) { return std::isspace(ch) != 0; };
  while (!v.empty() && blank(v.front())) v.erase(v.begin());
  while (!v.empty() && blank(v.back())) v.pop_back();
  // from_chars would take a leading minus sign, so the first character is tested here.
  if (v.empty() || v[0] < '0' || v[0] > '9') return std::nullopt;
  std::int32_t code = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), code);
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return code;
}

void SignupPopup::ReturnDoneSignUp(bool bSuccess, const std::string& strResult) {
  // -1 stands for a failed transfer and gets its own message; an unreadable reply becomes -2 and
  // falls to the default text.
  if (!bSuccess) _nResultCode = -1;
  else _nResultCode = ResultCode(TavriWeb::JsonParse(strResult)).value_or(kUnreadableReply);
  ProcessResult();
}

void SignupPopup::ProcessResult() {
  Loading::Off();
  std::string text;
  std::function<void()> onOk;
  if (_nResultCode == -1) {
    text = STM::Get("M_CAN_NOT_JOIN_SERVER");
  } else if (_nResultCode == 0) {
    text = STM::Get("M_REGIST_ACCOUNT_RESULT_0") + "\n[" + TextOf(email) + "]";
    // Copied now because Close empties the fields below, long before the player presses OK and
    // AccountLogin needs them.
    savedID = TextOf(id);
    savedPassword = TextOf(pw);
    Ref<SignupPopup> self(this);
    onOk = [self] {
      if (auto* me = self.get()) me->AccountLogin();
    };
  } else if (_nResultCode >= 99 && _nResultCode <= 109) {
    text = STM::Get("M_REGIST_ACCOUNT_RESULT_" + std::to_string(_nResultCode));
  } else {
    text = STM::Get("M_REGIST_ACCOUNT_RESULT_DEFAULT");
  }
  if (auto* login = LoginAllInOne::Instance(); login && login->message)
    login->message->Show("", text, true, std::move(onOk), nullptr, std::nullopt);
  // After a failure the form stays open with its texts, so the player can correct them.
  if (_nResultCode == 0) {
    Close();
    if (capchaPopup) capchaPopup->Close();
  }
}

void SignupPopup::AccountLogin() {
  if (auto* login = LoginAllInOne::Instance()) login->AccountLogin(savedID, savedPassword);
  // The copies serve one login only and are not kept after it.
  savedID.clear();
  savedPassword.clear();
}

void SignupPopup::Update() {
  if (!platform::Input::GetKeyUp(platform::KeyCode::Tab)) return;
  platform::InputField* order[] = {id, pw, pwConfirm, email};
  for (int i = 0; i < 4; ++i) {
    if (!order[i] || !order[i]->isFocused()) continue;
    // The modulo wraps the order: from email, index 3, (3 + 1) % 4 leads back to the ID.
    platform::InputField* next = order[(i + 1) % 4];
    order[i]->DeactivateInputField();
    if (next) next->ActivateInputField();
    // Returning here matters: the loop would otherwise reach the field that has just been focused
    // and move on again.
    return;
  }
}

// ---- Captcha ------------------------------------------------------------------

void CapchaPopup::Open() {
  Clear();
  gameObject()->SetActive(true);
}

void CapchaPopup::Close() {
  Clear();
  gameObject()->SetActive(false);
}

// Draws a new code as well, so neither opening nor closing leaves an old one valid.
void CapchaPopup::Clear() {
  InitCapcha();
  if (errorText) errorText->gameObject()->SetActive(false);
  if (capchaField) capchaField->SetText("");
}

void CapchaPopup::InitCapcha() {
  using platform::Random;
  constexpr int kInkMost = 120;
  // The expected answer is rebuilt from the digits actually placed, in label order; an empty slot
  // in the list adds no digit, so the answer matches what is shown.
  cachedCapcha.clear();
  for (auto* label : textList) {
    if (!label) continue;
    const float sx = static_cast<float>(Random::Range(1, 3));
    const float sy = static_cast<float>(Random::Range(1, 3));
    label->transform()->SetLocalScale(platform::Vector3(sx, sy, 1));
    label->transform()->SetLocalEulerAngles(platform::Vector3(0, 0, static_cast<float>(Random::Range(-70, 70))));
    label->fontStyle = static_cast<platform::FontStyle>(Random::Range(0, 3));
    // Dark enough, each channel, to read at 3:1 on the light ground.
    const float r = static_cast<float>(Random::Range(0, kInkMost + 1)) / 255.0f;
    const float g = static_cast<float>(Random::Range(0, kInkMost + 1)) / 255.0f;
    const float b = static_cast<float>(Random::Range(0, kInkMost + 1)) / 255.0f;
    label->color = platform::Color(r, g, b, 1);
    // The range is written for an excluded upper end: 48 to 57 are the character codes of "0" to
    // "9".
    label->text = std::string(1, static_cast<char>(Random::Range(48, 58)));
    cachedCapcha += label->text;
  }
}

void CapchaPopup::OnCapcha() {
  if (capchaField && capchaField->text() == cachedCapcha) {
    // The sign-up routine runs on the other popup, so closing this one right after does not stop
    // it.
    if (signupPopup) signupPopup->OnSignUp();
    Close();
    return;
  }
  // A wrong entry gets a new code. Clear is not used here because it would hide the error text.
  InitCapcha();
  if (errorText) errorText->gameObject()->SetActive(true);
  if (capchaField) capchaField->SetText("");
}
