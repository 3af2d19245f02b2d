/*
 * Runs the forms that recover or change the login and safe-box passwords. Edits in the fields
 * enable the OK button, OK checks the input further and starts a web request, and the reply
 * decides which text is shown and whether the form closes. FindPasswordPopup and
 * ChangePasswordPopup are built hidden, switched with SetActive and get their replies through
 * callbacks. PanelPWFind and PanelPWChange are popups that end with PopupClose and read a shared
 * result once the awaited request is done. The Loading blocker goes up before each request.
 */
#include "account/panels/PasswordPanels.h"

#include "account/LoginAllInOne.h"
#include "account/LoginLayout.h"
#include "account/panels/PanelKit.h"
#include "comm/web/SessionAddress.h"
#include "comm/web/TavriWeb.h"
#include "core/cGlobalFunctions.h"
#include "core/cGlobalInfos.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringTables.h"
#include "wire/lobby/ProfileMessages.h"

using namespace panelkit;
using platform::GameObject;
using platform::Routine;
using platform::Vector2;

namespace {
constexpr float kBlocker = 10.0f;
void Empty(platform::InputField* f) {
  // Sets the text without raising the change event, so emptying a field does not run the form's
  // check.
  if (f) f->SetTextWithoutNotify("");
}
}  // namespace

// ---- Chooser --------------------------------------------------------------------

void FindPasswordSelectPopup::Open() { gameObject()->SetActive(true); }
void FindPasswordSelectPopup::Close() { gameObject()->SetActive(false); }
// Does nothing when the panel or its component is missing. The chooser stays active underneath;
// the sibling order set in LoginPasswordPanels::Build puts the finder in front of it.
void FindPasswordSelectPopup::OnEmail() {
  if (auto* find = findPasswordPopup ? findPasswordPopup->GetComponent<FindPasswordPopup>() : nullptr) find->Open();
}
void FindPasswordSelectPopup::OpenWhatsappFindPassword() {
  if (auto* pm = PopupManager::Instance()) pm->Open("IDFindWhatsapp", 1);
}

// ---- Login password by e-mail ---------------------------------------------------

void FindPasswordPopup::Open() { gameObject()->SetActive(true); }
void FindPasswordPopup::Close() {
  // The object is only deactivated and keeps its fields, so without this the typed account and
  // e-mail would still be there at the next Open.
  Clear();
  gameObject()->SetActive(false);
}
void FindPasswordPopup::Clear() {
  Empty(account);
  Empty(email);
}
// Only asks that both fields are filled. The form of the address is tested in FindRoutine, after
// OK.
void FindPasswordPopup::OnCheck() { Interactable(B_Okay, !TextOf(account).empty() && !TextOf(email).empty()); }
void FindPasswordPopup::OnFindPassword() { StartCoroutine(FindRoutine()); }

// Works in two stages, each with its own blocker: first the network check, when a LoginAllInOne
// exists, then the request. The result doesn't come back to this routine but goes through
// ReturnFindPassword to ProcessResult.
Routine FindPasswordPopup::FindRoutine() {
  Loading::On(kBlocker);
  if (auto* login = LoginAllInOne::Instance()) {
    platform::Ref<FindPasswordPopup> self(this);
    // The callback starts the whole search over from OnFindPassword. It holds a Ref and not this,
    // since the panel may be gone by the time it is called.
    Routine check = login->CheckIsNetworkReachable([self] {
      if (auto* me = self.get()) me->OnFindPassword();
    });
    co_await std::move(check);
    Loading::Off();
    // Ends this run when the network is unreachable; a retry through the callback is a new
    // coroutine that reads the fields afresh.
    if (!login->bIsNetworkReachable) co_return;
  } else {
    Loading::Off();
  }
  const std::string mail = TextOf(email);
  if (!cGlobalFunctions::IsValidEmail(mail)) {
    Ticker(STM::Get("M_REGIST_ERROR_EMAIL"), 5, true);
    co_return;
  }
  Loading::On(kBlocker);
  // The address carries the account's e-mail: it is never logged.
  const std::string url = UrlOf(WEBURL::REQ_FIND_PASSWORD) + "?id=" + Q(TextOf(account)) + "&email=" + Q(mail);
  platform::Ref<FindPasswordPopup> self(this);
  // reply and request are named before co_await for the reason given at Get in PanelKit.h.
  DelegateReturn reply = [self](bool ok, const std::string& text) {
    if (auto* me = self.get()) me->ReturnFindPassword(ok, text);
  };
  Routine request = cWWWManager::StartDownloadURL(url, std::move(reply), std::nullopt);
  co_await std::move(request);
}

// Reduces the reply to one of three result codes. A failed transfer gives kTransport without
// reading the text. Otherwise the part of "jsonrtn0" before the first "|" is the status: "0|done"
// gives 0 and so kMailed, "2|done" gives 2 and so kRefused.
void FindPasswordPopup::ReturnFindPassword(bool bSuccess, const std::string& strResult) {
  if (!bSuccess) {
    _nResultCode = kTransport;
  } else {
    auto object = JsonObject(strResult);
    if (!object) return;
    std::string first = Member(*object, "jsonrtn0");
    // Code accepts nothing but the number itself, so a line break around the status would make it
    // unreadable.
    std::erase(first, '\n');
    std::erase(first, '\r');
    // Without a "|" find returns npos, and substr then takes the whole text.
    auto code = Code(first.substr(0, first.find('|')));
    if (!code) return;
    _nResultCode = *code == 0 ? kMailed : kRefused;
  }
  ProcessResult();
}

// Refusal and transport failure show the same message. The popup closes after either outcome,
// which also clears both fields, so another try starts from an empty form.
void FindPasswordPopup::ProcessResult() {
  Loading::Off();
  if (auto* box = LoginMessage::Instance())
    box->Show("", STM::Get(_nResultCode == kMailed ? "M_SEND_PW_TO_EMAIL" : "M_FIND_PASS_ERROR_EMAIL"), true, nullptr,
              nullptr);
  Close();
}

// ---- Safe-box password by e-mail ------------------------------------------------

void PanelPWFind::CheckButton() { Interactable(B_Okay, cGlobalFunctions::IsValidEmail(TextOf(InputEmail))); }

void PanelPWFind::OnOk() {
  // The same test that drives the button is made again here, so a request never starts from an
  // address that fails it.
  if (cGlobalFunctions::IsValidEmail(TextOf(InputEmail)))
    StartCoroutine(FindRoutine());
  else
    Ticker(STM::Get("M_REGIST_ERROR_EMAIL"), 3);
}

Routine PanelPWFind::FindRoutine() {
  Loading::On(kBlocker);
  // The player's info may be null, and the ID is then sent empty.
  const auto& info = cGlobalInfos::_g_pacMainMyInfo;
  const std::string url = UrlOf(WEBURL::REQ_FIND_BOX_PASSWORD) + "?id=" + Q(info ? info->szID : std::string()) +
                          "&email=" + Q(TextOf(InputEmail));
  // The result is shared with the request, which fills it in; it is read only after the co_await
  // below.
  auto result = std::make_shared<TavriWeb::WebResult>();
  Routine request = TavriWeb::WebLoading(url, result, std::nullopt);
  co_await std::move(request);
  Loading::Off();
  const auto& values = *result->answer;
  // An empty answer counts as a failure, and testing for it first keeps values[0] in range.
  const bool mailed = !values.empty() && values[0] == "0";
  Ticker(STM::Get(mailed ? "M_SEND_PW_TO_EMAIL" : "M_FIND_PASS_ERROR_EMAIL"), 3);
  // After a failure the popup stays open with the address still in its field, ready to be
  // corrected.
  if (mailed) PopupClose();
}

GameObject* PanelPWFind::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, kId, Vector2(760, 440), "T_FIND_SAFE_PASSWORD");
  auto* p = root->AddComponent<PanelPWFind>();
  p->l_Id = loginlayout::Label(root, "Id", Vector2(600, 40), Vector2(0, 100), 26, "");
  // The callbacks keep a plain p. The field and buttons are children of the root that also holds
  // the component, so they belong to the same object tree.
  p->InputEmail = Field(root, "Email", Vector2(560, 80), Vector2(0, 20), "T_LOGIN_INPUT_EMAIL", false,
                        [p](const std::string&) { p->CheckButton(); });
  p->B_Okay = TextButton(root, "ButtonOk", Vector2(280, 90), Vector2(0, -140), "btn_yellow", "T_OK", [p] { p->OnOk(); });
  // The fields start empty and no edit has run the check yet, so the button has to be disabled by
  // hand.
  p->B_Okay->SetInteractable(false);
  CloseButton(root, Vector2(345, 185), [p] { p->PopupClose(); });
  return root;
}

// ---- Change form ----------------------------------------------------------------

void PanelPWChange::Check() {
  // Despite its name, pwMax serves as a minimum here: five characters in one field keep OK
  // disabled, six or more in all three enable it. Whether the passwords match is left to OnOk.
  const bool ok = Length(TextOf(InputCurPW)) >= pwMax && Length(TextOf(InputNewPW)) >= pwMax &&
                  Length(TextOf(InputConfirmPW)) >= pwMax;
  Interactable(B_Okay, ok);
}

void PanelPWChange::OnOk() {
  const std::string cur = TextOf(InputCurPW), next = TextOf(InputNewPW), confirm = TextOf(InputConfirmPW);
  // One message covers both cases: a new password equal to the current one, and a confirmation
  // that differs from the new one.
  if (cur == next || next != confirm) {
    Ticker(STM::Get("M_SAFEPWERROR"), 3);
    return;
  }
  StartCoroutine(ChangeRoutine());
}

// Chooses the address by the name in info and fills the form that both password kinds share. An
// unknown name matches neither line and leaves the address empty. The caller must test the
// optional before using it.
std::optional<PanelPWChange::Post> PanelPWChange::ChangePost(const std::string& info, const std::string& current,
                                                             const std::string& next) {
  Post post;
  if (info == "REQ_CHANGE_PASSWORD") post.url = UrlOf(WEBURL::REQ_CHANGE_PASSWORD);
  if (info == "REQ_CHANGE_BOX_PASSWORD") post.url = UrlOf(WEBURL::REQ_CHANGE_BOX_PASSWORD);
  // The form carries the session key: posted only to the operator's web host.
  if (!SessionAddress::MayCarryKey(post.url, "password change")) return std::nullopt;
  post.form.AddField("sid", cGlobalInfos::_g_strLoginPassword);
  post.form.AddField("old", current);
  post.form.AddField("new", next);
  post.form.AddField("gcode", cGlobalInfos::_g_strGameCode);
  return post;
}

// Waits for the main connection, posts the form and shows the server's own text. The blocker goes
// up only after the wait, so its time isn't used up while the connection is still coming.
Routine PanelPWChange::ChangeRoutine() {
  co_await ConnectionWait();
  Loading::On(kBlocker);
  const std::string cur = TextOf(InputCurPW), next = TextOf(InputNewPW);
  auto post = ChangePost(_info, cur, next);
  if (!post) {
    // The blocker is already up at this point, so this early exit has to take it down itself.
    Loading::Off();
    co_return;
  }
  auto result = std::make_shared<TavriWeb::WebResult>();
  // The address and form are moved out of post, which must not be used after this line.
  Routine request = TavriWeb::WebLoading(std::move(post->url), result, std::move(post->form));
  co_await std::move(request);
  Loading::Off();
  const auto& values = *result->answer;
  // ServerText reads index 1 or 2 depending on the language, so status and both texts must be
  // there before going on.
  if (values.size() < 3) co_return;
  if (values[0] == "0") {
    Ticker(ServerText(values), 3);
    PopupClose();
    co_return;
  }
  const bool shortSame = Length(cur) <= 5 && Length(cur) == Length(next);
  Ticker(shortSame ? STM::Get("M_PW_CHANGE_FAILED") : ServerText(values), 3);
}

// One form serves both passwords; they differ only in the argument that Initialize stores in _info
// and ChangePost evaluates.
GameObject* PanelPWChange::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, "PWChange", Vector2(800, 560), "T_CHANGE_PASSWORD");
  auto* p = root->AddComponent<PanelPWChange>();
  auto onEdit = [p](const std::string&) { p->Check(); };
  p->InputCurPW = Field(root, "CurrentPW", Vector2(560, 76), Vector2(0, 130), "T_CURRENT_PASSWORD", true, onEdit);
  p->InputNewPW = Field(root, "NewPW", Vector2(560, 76), Vector2(0, 40), "T_NEW_PASSWORD", true, onEdit);
  p->InputConfirmPW = Field(root, "ConfirmPW", Vector2(560, 76), Vector2(0, -50), "T_NEW_PASSWORD_CONFIRM", true, onEdit);
  p->B_Okay = TextButton(root, "ButtonOk", Vector2(280, 90), Vector2(0, -190), "btn_yellow", "T_OK", [p] { p->OnOk(); });
  p->B_Okay->SetInteractable(false);
  CloseButton(root, Vector2(365, 245), [p] { p->PopupClose(); });
  return root;
}

// ---- Simple change --------------------------------------------------------------

void ChangePasswordPopup::Open() { gameObject()->SetActive(true); }
void ChangePasswordPopup::Close() {
  // Passwords are removed before hiding, because the fields live on with the deactivated object.
  Clear();
  gameObject()->SetActive(false);
}
void ChangePasswordPopup::Clear() {
  Empty(m_Password);
  Empty(m_NewPassword);
  Empty(m_ConfirmNewPassword);
}
void ChangePasswordPopup::CheckPassword() {
  // Any non-empty text will do here; unlike PanelPWChange::Check there is no minimum length.
  const bool filled = !TextOf(m_Password).empty() && !TextOf(m_NewPassword).empty() &&
                      !TextOf(m_ConfirmNewPassword).empty();
  if (btn_Okay) btn_Okay->SetEnabled(filled);
}

// Compares the new password with its confirmation before anything is sent, then posts the login ID
// with the old and new passwords. The outcome arrives in ChangePasswrodReturnFunc.
void ChangePasswordPopup::OnChangePassword() {
  if (TextOf(m_NewPassword) != TextOf(m_ConfirmNewPassword)) {
    Ticker(STM::Get("M_REGIST_ERROR_CONFIRM"), 5);
    return;
  }
  Loading::On(kBlocker);
  platform::HttpForm form;
  form.AddField("id", cGlobalInfos::_g_strLoginID);
  form.AddField("old", TextOf(m_Password));
  form.AddField("new", TextOf(m_NewPassword));
  // The reply may come after the panel is destroyed; the Ref then yields null and the reply is
  // dropped.
  platform::Ref<ChangePasswordPopup> self(this);
  StartCoroutine(cWWWManager::StartDownloadURL(UrlOf(WEBURL::REQ_CHANGE_PASSWORD),
                                               [self](bool ok, const std::string& text) {
                                                 if (auto* me = self.get()) me->ChangePasswrodReturnFunc(ok, text);
                                               },
                                               std::move(form)));
}

void ChangePasswordPopup::ChangePasswrodReturnFunc(bool bSuccess, const std::string& strReturn) {
  // Taken down first, so every path below leaves the screen usable.
  Loading::Off();
  if (!bSuccess) {
    Ticker(STM::Get("M_PW_CHANGE_FAILED"), 5);
    return;
  }
  const auto values = TavriWeb::JsonParse(strReturn);
  // Only a first value of "0" is success. A reply that parses to no values takes the failure path,
  // where the panel stays open and keeps what was typed.
  if (!values.empty() && values[0] == "0") {
    Ticker(STM::Get("M_PW_CHANGE_SUCCESS"), 5);
    Close();
  } else {
    Ticker(STM::Get("M_PW_CHANGE_FAILED"), 5);
  }
}

// ---- Login scene panels ---------------------------------------------------------

LoginPasswordPanels LoginPasswordPanels::Build(GameObject* canvas) {
  using namespace loginlayout;
  // Creates the three panels under the canvas and returns plain pointers to their components. Each
  // root is wired completely before it is hidden, and stays hidden until its Open is called.
  LoginPasswordPanels out;

  // The finder is made before the chooser, because the chooser needs its root for
  // findPasswordPopup.
  GameObject* findRoot = Node("FindPasswordPopup", canvas, Vector2(760, 520));
  Picture(findRoot, "popup_bg");
  auto* f = findRoot->AddComponent<FindPasswordPopup>();
  Label(findRoot, "Title", Vector2(700, 60), Vector2(0, 200), 36, "T_FIND_PASSWORD");
  auto check = [f](const std::string&) { f->OnCheck(); };
  f->account = Field(findRoot, "Account", Vector2(560, 80), Vector2(0, 90), "T_LOGIN_INPUT_ID", false, check);
  f->email = Field(findRoot, "Email", Vector2(560, 80), Vector2(0, -10), "T_LOGIN_INPUT_EMAIL", false, check);
  f->B_Okay = TextButton(findRoot, "ButtonOk", Vector2(300, 90), Vector2(0, -160), "btn_yellow", "T_OK",
                         [f] { f->OnFindPassword(); });
  f->B_Okay->SetInteractable(false);
  CloseButton(findRoot, Vector2(345, 225), [f] { f->Close(); });
  findRoot->SetActive(false);
  out.find = f;

  GameObject* selectRoot = Node("FindPasswordSelectPopup", canvas, Vector2(760, 440));
  Picture(selectRoot, "popup_bg");
  auto* s = selectRoot->AddComponent<FindPasswordSelectPopup>();
  s->findPasswordPopup = findRoot;
  Label(selectRoot, "Title", Vector2(700, 60), Vector2(0, 160), 36, "T_FIND_PASSWORD");
  TextButton(selectRoot, "ButtonEmail", Vector2(300, 100), Vector2(-170, -20), "btn_yellow", "T_FIND_BY_EMAIL",
             [s] { s->OnEmail(); });
  TextButton(selectRoot, "ButtonWhatsapp", Vector2(300, 100), Vector2(170, -20), "btn_green", "T_FIND_BY_WHATSAPP",
             [s] { s->OpenWhatsappFindPassword(); });
  CloseButton(selectRoot, Vector2(345, 185), [s] { s->Close(); });
  selectRoot->SetActive(false);
  // Later siblings draw in front. The finder was made first, so it is moved behind the chooser in
  // the order to cover it when OnEmail opens it.
  findRoot->transform()->SetAsLastSibling();
  out.select = s;

  GameObject* changeRoot = Node("ChangePasswordPopup", canvas, Vector2(760, 560));
  Picture(changeRoot, "popup_bg");
  auto* c = changeRoot->AddComponent<ChangePasswordPopup>();
  Label(changeRoot, "Title", Vector2(700, 60), Vector2(0, 220), 36, "T_CHANGE_PASSWORD");
  auto edit = [c](const std::string&) { c->CheckPassword(); };
  c->m_Password = Field(changeRoot, "Password", Vector2(560, 76), Vector2(0, 120), "T_CURRENT_PASSWORD", true, edit);
  c->m_NewPassword = Field(changeRoot, "NewPassword", Vector2(560, 76), Vector2(0, 30), "T_NEW_PASSWORD", true, edit);
  c->m_ConfirmNewPassword =
      Field(changeRoot, "ConfirmNewPassword", Vector2(560, 76), Vector2(0, -60), "T_NEW_PASSWORD_CONFIRM", true, edit);
  c->btn_Okay = TextButton(changeRoot, "ButtonOk", Vector2(300, 90), Vector2(0, -190), "btn_yellow", "T_OK",
                           [c] { c->OnChangePassword(); });
  // Uses SetEnabled to match CheckPassword, which turns this button on the same way.
  c->btn_Okay->SetEnabled(false);
  CloseButton(changeRoot, Vector2(345, 245), [c] { c->Close(); });
  changeRoot->SetActive(false);
  out.change = c;
  return out;
}
