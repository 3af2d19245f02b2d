/*
 * Runs the two safe box password popups, one to enter the password and one to set it, along with
 * the storage for a remembered password. Both popups follow one path: the edit handler controls
 * the OK button, OnOk checks the length, and a coroutine sends the password and reads the answer
 * as a list of values. Fewer than three values end the coroutine quietly, a first value other than
 * "0" shows the server's text, and "0" closes the popup and calls a hook in AccountPanelLinks for
 * what comes next.
 */
#include "account/panels/SafePasswordPanels.h"

#include "account/LoginLayout.h"
#include "account/LoginMemory.h"
#include "account/panels/PanelKit.h"
#include "comm/web/SessionAddress.h"
#include "comm/web/TavriWeb.h"
#include "core/RichUtil.h"
#include "core/cGlobalInfos.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Prefs.h"
#include "shell/popup/Loading.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTables.h"

using namespace panelkit;
using platform::GameObject;
using platform::Routine;
using platform::Vector2;

// ---- Remembered password ------------------------------------------------------

bool SafePasswordMemory::Remembered() { return platform::Prefs::GetInt("SavePW") == 1; }

// The flag in the settings is shared by all accounts, while the password is stored under a key
// made from the login id.
void SafePasswordMemory::Remember(const std::string& loginId, const std::string& password) {
  platform::Prefs::SetInt("SavePW", 1);
  platform::CredentialStore::Set(Key(loginId), password);
  // A copy an earlier version left in the plain settings would outlive a change.
  if (platform::Prefs::HasKey(Key(loginId))) platform::Prefs::DeleteKey(Key(loginId));
}

std::optional<std::string> SafePasswordMemory::Password(const std::string& loginId) {
  return LoginMemory::Secret(Key(loginId));
}

void SafePasswordMemory::Forget() { platform::Prefs::SetInt("SavePW", 0); }

// The result is empty when SessionAddress gives no address. A caller has to handle that before
// sending.
std::optional<std::string> SafePasswordMemory::Url(const std::string& base, const std::string& upwd,
                                                   const std::string& gcode) {
  return SessionAddress::With("safe box", base + "?", "&upwd=" + Q(upwd) + "&gcode=" + Q(gcode));
}

namespace {
std::string CheckUrl(WEBURL key, const std::string& password) {
  const std::string base = UrlOf(key);
  // Tested before Url adds its "?", because after that a missing address would no longer look
  // empty. A refused address also ends up as an empty string, so the callers deal with a single
  // form of failure.
  if (base.empty()) return {};
  return SafePasswordMemory::Url(base, password, cGlobalInfos::_g_strGameCode).value_or("");
}
}  // namespace

// ---- Entry --------------------------------------------------------------------

void PanelPWEnterSafe::Initialize(R_00_SHOW_INPUTSAFEPASS01) {
  // The field starts without input, so OK is off until OnEdit has counted four characters.
  Interactable(btnOk, false);
  if (inputPW) inputPW->ActivateInputField();
}

void PanelPWEnterSafe::OnEdit() { Interactable(btnOk, Length(TextOf(inputPW)) >= 4); }
// Copies the toggle's state into isSavePW, which WebRoutine reads after the server has answered; a
// missing toggle counts as off.
void PanelPWEnterSafe::TogglePW() { isSavePW = toggle && toggle->isOn(); }

void PanelPWEnterSafe::OnOk() {
  const std::size_t n = Length(TextOf(inputPW));
  // Two lengths are accepted, 4 and pwMax. The button is already on from four characters, so this
  // is the check that decides whether a request starts.
  if (n == 4 || n == static_cast<std::size_t>(pwMax)) StartCoroutine(WebRoutine());
}

void PanelPWEnterSafe::OnForgot() {
  if (auto* pm = PopupManager::Instance()) pm->Open("PWFind");
  if (auto* sound = Sound::Instance()) sound->EffPlay("Click", 1);
}

Routine PanelPWEnterSafe::WebRoutine() {
  co_await ConnectionWait();
  Loading::On(10);
  // Copied before the request, so the password remembered later is the one the server accepted,
  // even if the field changes while the answer is on its way.
  const std::string password = TextOf(inputPW);
  auto result = std::make_shared<TavriWeb::WebResult>();
  Routine request = TavriWeb::WebLoading(CheckUrl(WEBURL::REQ_LOGIN_BOX, password), result, std::nullopt);
  co_await std::move(request);
  // Comes before the first early return, so the loading display is taken down for every kind of
  // answer.
  Loading::Off();
  const auto& values = *result->answer;
  if (values.size() < 3) co_return;
  if (values[0] != "0") {
    Ticker(ServerText(values), 2);
    co_return;
  }
  // Stored only after the server has answered "0"; a rejected password never replaces a remembered
  // one.
  if (isSavePW) SafePasswordMemory::Remember(cGlobalInfos::_g_strLoginID, password);
  PopupClose();
  // The hook may be unset, in which case the popup just closes.
  if (AccountPanelLinks::SafeOpen) AccountPanelLinks::SafeOpen();
}

GameObject* PanelPWEnterSafe::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, kId, Vector2(760, 500), "T_SAFE_PASSWORD");
  auto* p = root->AddComponent<PanelPWEnterSafe>();
  p->inputPW = Field(root, "Password", Vector2(520, 80), Vector2(0, 90), "T_SAFE_INPUT_PASSWORD", true,
                     [p](const std::string&) { p->OnEdit(); });
  p->inputPW->contentType = platform::ContentType::Password;
  // The limit keeps the input within the longer of the two lengths OnOk accepts.
  p->inputPW->SetCharacterLimit(pwMax);
  p->errorText = loginlayout::Label(root, "Guide", Vector2(640, 40), Vector2(0, 30), 22, "T_SAFE_PASSWORD_GUIDE",
                                    platform::Color(1, 0.85f, 0.4f, 1));
  p->toggle = MakeToggle(root, "Remember", Vector2(-150, -40), "T_SAVE_PASSWORD", [p](bool) { p->TogglePW(); });
  TextButton(root, "ButtonForgot", Vector2(220, 60), Vector2(190, -40), "btn_text_link", "T_FIND_PASSWORD",
             [p] { p->OnForgot(); });
  p->btnOk = TextButton(root, "ButtonOk", Vector2(280, 90), Vector2(0, -165), "btn_yellow", "T_OK", [p] { p->OnOk(); });
  p->btnOk->SetInteractable(false);
  CloseButton(root, Vector2(345, 215), [p] { p->PopupClose(); });
  return root;
}

// ---- Setting ------------------------------------------------------------------

void PanelPWSetSafe::Initialize(R_00_SHOW_SETSAFEPASS01 info) {
  // The guide text comes with the opening message in BBCode and is converted to the tags the rich
  // text label shows.
  if (l_Guide_TMP) l_Guide_TMP->SetText(RichUtil::ConvertBBCodeToHTML(info.szGUIDEMSG));
  OnEdit();
}

// Asks only for some text in both fields. Equality and length are left to OnOk, so a mismatch gets
// a message instead of a button that stays off.
void PanelPWSetSafe::OnEdit() { Interactable(B_Okay, !TextOf(InputNewPW).empty() && !TextOf(InputconfirmPW).empty()); }

// One length test covers both fields because it counts only when they are equal. Exactly pwMax
// characters are needed, so a shorter password is refused even when both entries match.
bool PanelPWSetSafe::Check() const {
  const std::string a = TextOf(InputNewPW), b = TextOf(InputconfirmPW);
  return a == b && Length(a) == static_cast<std::size_t>(pwMax);
}

void PanelPWSetSafe::OnOk() {
  if (Check())
    StartCoroutine(SetPwRoutine());
  else
    Ticker(STM::Get("M_SAFEPWERROR"), 2);
}

Routine PanelPWSetSafe::SetPwRoutine() {
  co_await ConnectionWait();
  auto result = std::make_shared<TavriWeb::WebResult>();
  Routine request = TavriWeb::WebLoading(CheckUrl(WEBURL::REQ_SET_BOX_PASSWORD, TextOf(InputNewPW)), result, std::nullopt);
  co_await std::move(request);
  const auto& values = *result->answer;
  if (values.size() < 3) co_return;
  if (values[0] != "0") {
    // The popup stays open after a refusal, so the player can correct the entry and try again.
    Ticker(ServerText(values), 2);
    co_return;
  }
  Ticker(ServerText(values), 3);
  // Closed before the hook runs, so whatever the hook opens does not come up while this popup is
  // still in use.
  PopupClose();
  if (AccountPanelLinks::SafeOpenCheck) AccountPanelLinks::SafeOpenCheck();
}

GameObject* PanelPWSetSafe::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, kId, Vector2(780, 560), "T_SAFE_PASSWORD_SET");
  auto* p = root->AddComponent<PanelPWSetSafe>();
  p->l_Guide_TMP = Rich(root, "Guide", Vector2(700, 110), Vector2(0, 140), 24);
  // One handler serves both fields, since the button depends on the two texts together.
  auto edit = [p](const std::string&) { p->OnEdit(); };
  p->InputNewPW = Field(root, "NewPassword", Vector2(520, 76), Vector2(0, 30), "T_SAFE_INPUT_PASSWORD", true, edit);
  p->InputconfirmPW = Field(root, "ConfirmPassword", Vector2(520, 76), Vector2(0, -60), "T_SAFE_INPUT_PASSWORD_CONFIRM",
                            true, edit);
  for (auto* f : {p->InputNewPW, p->InputconfirmPW}) {
    f->contentType = platform::ContentType::Password;
    // The limit equals the length Check demands, so a completely filled field has the right
    // length.
    f->SetCharacterLimit(pwMax);
  }
  p->B_Okay = TextButton(root, "ButtonOk", Vector2(280, 90), Vector2(0, -190), "btn_yellow", "T_OK", [p] { p->OnOk(); });
  p->B_Okay->SetInteractable(false);
  CloseButton(root, Vector2(355, 245), [p] { p->PopupClose(); });
  return root;
}
