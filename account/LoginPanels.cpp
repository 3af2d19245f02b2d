/*
 * Runs the login scene's panels from input to result. The ID panel and the by-pass panel hand
 * their text to LoginAllInOne, while webLogin posts an ID and password, sorts the reply and, on
 * success, records the login and hands over to the main server. Replies and timers can outlive the
 * object that started them, so their callbacks hold a Ref and do nothing once it is gone. Widget
 * pointers may be null and are tested before use. TNetwork::Logout undoes the session and reloads
 * the login scene.
 */
#include "account/LoginPanels.h"

#include "account/LoginAllInOne.h"
#include "account/LoginLayout.h"
#include "account/LoginMemory.h"
#include "account/LoginText.h"
#include "account/PCLogin.h"
#include "comm/web/cWWWManager.h"
#include "comm/web/webConnectInfo.h"
#include "core/Config.h"
#include "core/JavaCallTest.h"
#include "core/Utf.h"
#include "core/cGlobalInfos.h"
#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/cSocketProcess.h"
#include "platform/engine/Chain.h"
#include "platform/services/Device.h"
#include "platform/services/Json.h"
#include "platform/services/Prefs.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/services/SdkDevice.h"
#include "platform/ui/Input.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/scene/cSceneManager.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"

using platform::Color;
using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

namespace {
bool EnterPressed() {
  return platform::Input::GetKeyDown(platform::KeyCode::Return) ||
         platform::Input::GetKeyDown(platform::KeyCode::KeypadEnter);
}
}  // namespace

// ---- Terms ------------------------------------------------------------------

void PopupAgreedCondition::Initialize(AgreedConditionInitInfo info) {
  // Kept because OnOk needs the callbacks long after this call has returned.
  _info = std::move(info);
  // OnEnable has the same guard, so whichever of the two runs first creates the web view and the
  // other reuses it.
  if (!obj) obj = platform::WebView::Create();
  obj->LoadURL(cWWWManager::Get_Url(WEBURL::URL_POLICY));
  if (require) require->SetIsOn(platform::Prefs::GetInt("TermsAgreed", 0) == 1);
  // Called directly so that both buttons match the toggles from the start, before the user has
  // touched anything.
  OnRequireToggle(require && require->isOn());
  if (auto* rect = GetComponent<platform::RectTransform>()) {
    rect->SetOffsetMin(Vector2(50, 75));
    rect->SetOffsetMax(Vector2(-50, -50));
  }
  // The offsets above hold only until the next Update, which replaces them with the insets from
  // topBottom and leftRight.
  insetsPending_ = true;
}

// Applies the final insets once for each Initialize. With the default values the lower edge goes
// from 75 to 20, while the sides and the top stay at 50.
void PopupAgreedCondition::Update() {
  if (!insetsPending_) return;
  insetsPending_ = false;
  if (auto* rect = GetComponent<platform::RectTransform>()) {
    rect->SetOffsetMin(Vector2(leftRight.x, topBottom.y));
    rect->SetOffsetMax(Vector2(-leftRight.y, -topBottom.x));
  }
}

void PopupAgreedCondition::OnEnable() {
  if (!obj) obj = platform::WebView::Create();
  // The terms page only shows; its messages and events are not used.
  obj->Init(platform::WebViewCallbacks{});
  obj->SetVisibility(true);
  obj->SetMargins(leftRightMargin, topMargin, leftRightMargin, bottomMargin);
}

// The web view is only hidden, not destroyed, so the next OnEnable can show the same one again.
void PopupAgreedCondition::OnDisable() {
  if (obj) obj->SetVisibility(false);
}

void PopupAgreedCondition::OnDestroy() {
  if (obj) obj->Destroy();
}

// Only the required toggle decides whether the game can be started. The select-all button depends
// on both toggles, so it is refreshed from here too.
void PopupAgreedCondition::OnRequireToggle(bool isOn) {
  if (playGameButton) playGameButton->SetInteractable(isOn);
  OnOptionalToggle(optional && optional->isOn());
}

// Ignores its argument and reads both toggles, which is why OnRequireToggle can call it as well.
// Select-all stays clickable until both are on, and also when a toggle is missing.
void PopupAgreedCondition::OnOptionalToggle(bool /*isOn*/) {
  const bool both = require && optional && require->isOn() && optional->isOn();
  if (selectAllButton) selectAllButton->SetInteractable(!both);
}

void PopupAgreedCondition::OnSelectAll() {
  if (require) require->SetIsOn(true);
  if (optional) optional->SetIsOn(true);
}

// The optional toggle picks the callback, and a missing toggle counts as denied. The callback runs
// before the popup closes; an empty one is skipped.
void PopupAgreedCondition::OnOk() {
  auto action = optional && optional->isOn() ? _info.onOptionChecked : _info.onOptionDenied;
  if (action) action();
  PopupClose();
}

GameObject* PopupAgreedCondition::Build(platform::Transform* parent) {
  using namespace loginlayout;
  GameObject* root = GameObject::Create(kId, parent->gameObject());
  auto* rect = root->AddComponent<platform::RectTransform>();
  rect->SetAnchors(Vector2(0, 0), Vector2(1, 1));
  Picture(root, "popup_bg_large");
  auto* panel = root->AddComponent<PopupAgreedCondition>();
  Label(root, "Title", Vector2(800, 60), Vector2(0, 290), 36, "T_LOGIN_POLICY_TITLE");
  // Builds one row with its box, mark and label. Measured from the row's centre, the mark spans
  // -274 to -226 and the label -210 to 270, so the text starts just right of the mark inside the
  // 560 wide row.
  auto toggle = [&](const char* name, float y, const char* key, void (PopupAgreedCondition::*handler)(bool)) {
    GameObject* o = Node(name, root, Vector2(560, 60), Vector2(-200, y));
    auto* box = Picture(o, "checkbox_off");
    auto* t = o->AddComponent<platform::Toggle>();
    t->targetGraphic = box;
    GameObject* mark = Node("Checkmark", o, Vector2(48, 48), Vector2(-250, 0));
    t->graphic = Picture(mark, "checkbox_on");
    Label(o, "Label", Vector2(480, 60), Vector2(30, 0), 26, key);
    // The panel and the handler are captured by value because the listener runs after Build has
    // returned and its locals are gone.
    t->onValueChanged.Add([panel, handler](bool on) { (panel->*handler)(on); });
    return t;
  };
  panel->require = toggle("Require", -182, "T_LOGIN_POLICY_REQUIRE", &PopupAgreedCondition::OnRequireToggle);
  panel->optional = toggle("Optional", -242, "T_LOGIN_POLICY_OPTIONAL", &PopupAgreedCondition::OnOptionalToggle);
  panel->selectAllButton =
      MakeButton(root, "SelectAll", Vector2(260, 80), Vector2(200, -230), "btn_gray", [panel] { panel->OnSelectAll(); });
  Label(panel->selectAllButton->gameObject(), "Label", Vector2(240, 70), Vector2(0, 0), 28, "T_LOGIN_POLICY_ALL");
  panel->playGameButton =
      MakeButton(root, "PlayGame", Vector2(320, 90), Vector2(0, -320), "btn_yellow", [panel] { panel->OnOk(); });
  Label(panel->playGameButton->gameObject(), "Label", Vector2(300, 80), Vector2(0, 0), 30, "T_OK");
  return root;
}

// ---- Web login ----------------------------------------------------------------

void webLogin::Login(const std::string& strID, const std::string& strPassword) {
  // Both values are kept for the retry in ReturnLogin, and the ID also for the handover after a
  // successful login.
  _strUserID = strID;
  _strUserPassword = strPassword;
  Loading::On(10);
  platform::HttpForm form;
  // The server expects the ID escaped once more inside the form.
  form.AddField("userid", platform::Http::Escape(strID));
  // The password goes in as typed; only the ID carries the extra escaping.
  form.AddField("passwd", strPassword);
  form.AddField("ccode", cGlobalInfos::_g_strClientCode);
  form.AddField("gversion", cGlobalInfos::_g_strVersion);
  form.AddField("platform", cGlobalInfos::GetPlatformString());
  form.AddField("gcode", cGlobalInfos::_g_strGameCode);
  form.AddField("deviceid", platform::Device::deviceUniqueIdentifier());
  // The reply may come after the scene was left, and then it is dropped.
  Ref<webLogin> self(this);
  StartCoroutine(cWWWManager::RequestPost(cWWWManager::Get_Url(WEBURL::REQ_LOGIN), std::move(form), nullptr,
                                          [self](bool ok, const std::string& text) {
                                            if (auto* me = self.get()) me->ReturnLogin(ok, text);
                                          }));
}

// Handles a request that failed as such; a refused login comes back as a successful request and is
// sorted out in ProcessLoginResult_json. The blocker goes down before the message so that its
// buttons can be reached. One answer repeats the login with the stored ID and password, the other
// quits.
void webLogin::ReturnLogin(bool bSuccess, const std::string& strResult) {
  if (bSuccess) {
    ProcessLoginResult_json(strResult);
    return;
  }
  Loading::Off();
  Ref<webLogin> self(this);
  MessagePopup::Show(
      "INDO_COMMON_NOTICE", STM::Get("M_CAN_NOT_JOIN_SERVER"),
      [self] {
        if (auto* me = self.get()) me->Login(me->_strUserID, me->_strUserPassword);
      },
      [] { platform::Device::Quit(); }, nullptr, true);
}

// Reads the members jsonrtn0 to jsonrtn3. The first is either a block status or the login ID to
// use from now on, the second is the key, and the last two are message texts. A reply with "103"
// goes to the block popup, one with the key "0" counts as refused, and one with a key of two or
// more characters logs in.
void webLogin::ProcessLoginResult_json(const std::string& strResult) {
  auto parsed = platform::ParseJson(strResult);
  if (!parsed || !parsed.value->is_object()) return;  // the blocker clears at its time-out
  auto value = [&](int i) { return platform::JsonMemberText(*parsed.value, "jsonrtn" + std::to_string(i)); };
  auto status = value(0);
  auto key = value(1);
  if (!status || !key) return;
  // A missing message text counts as empty and does not stop the reply, unlike a missing status or
  // key.
  const std::string message = LoginText::Pick(value(2).value_or(""), value(3).value_or(""));
  // Tested before the key's length, so a blocked account is not counted as a failed login.
  if (*status == "103" || *status == "-103") {
    OpenAccountBlock(message);
    Loading::Off();
    return;
  }
  // An empty or one-character key marks a refusal: the message goes to the ticker and the failure
  // count rises by one.
  if (key->size() < 2) {
    Loading::Off();
    MessageScroll::PushMessage(message, 5.0f, false, 0);
    Config::setInt(CONFIGIDX::LOGINFAILED, Config::getInt(CONFIGIDX::LOGINFAILED) + 1);
    return;
  }
  // Reached only after the block and refusal tests, so an unsuccessful attempt leaves the
  // remembered kind alone.
  LoginMemory::Write(ELoginKind::ID);
  // From here on the session uses the server's ID and key in place of what the user typed.
  cGlobalInfos::SetLoginID(*status);
  cGlobalInfos::SetLoginPassword(*key);
  // The connection info is asked for the ID as typed.
  HandOverToMainServer(_strUserID);
}

// ---- ID and password panel ------------------------------------------------------

void LoginPopup::Open() {
  gameObject()->SetActive(true);
  if (isDefaultSet) {
    if (id) id->SetText(defaultID);
    if (pw) pw->SetText(defaultPW);
  }
  if (id) id->SetText(Config::getString(CONFIGIDX::LOGIN_ID));
  // Run last, so that the button and its colour match the texts just filled in.
  OnCheck();
}

// Emptying the fields first keeps the typed password from still being there when the panel is
// opened again.
void LoginPopup::Close() {
  if (id) id->SetText("");
  if (pw) pw->SetText("");
  gameObject()->SetActive(false);
}

// Runs on every edit of either field. Only emptiness is tested, so a single blank counts as
// filled.
void LoginPopup::OnCheck() {
  const bool filled = id && pw && !id->text().empty() && !pw->text().empty();
  if (B_Okay) B_Okay->SetInteractable(filled);
  if (T_Login) T_Login->color = filled ? Color(1, 1, 1, 1) : Color(0.6509804f, 0.6117647f, 0.5568628f, 1);
}

void LoginPopup::OnLogin() {
  if (auto* login = LoginAllInOne::Instance(); login && id && pw) login->AccountLogin(id->text(), pw->text());
}

void LoginPopup::Update() {
  // While the find-password popup is open, Enter belongs to it and must not send the login
  // underneath. A missing popup object counts as closed.
  if (EnterPressed() && !(findPasswordPopupObject && findPasswordPopupObject->activeSelf())) OnLogin();
  if (platform::Input::GetKeyUp(platform::KeyCode::Tab) && id && pw) {
    // The two focus tests must stay one if/else chain: as separate tests, the second could see the
    // focus just moved to the password field and send it straight back.
    if (id->isFocused()) {
      id->DeactivateInputField();
      pw->ActivateInputField();
    } else if (pw->isFocused()) {
      pw->DeactivateInputField();
      id->ActivateInputField();
    }
  }
}

void Panel_UserAccountBlock::Initialize(std::string info) {
  // The text can be set freely because Build makes this label with an empty key, not bound to a
  // string.
  if (errorMessage) errorMessage->text = std::move(info);
}

GameObject* Panel_UserAccountBlock::Build(platform::Transform* parent) {
  using namespace loginlayout;
  GameObject* root = Node(kId, parent->gameObject(), Vector2(900, 520));
  Picture(root, "popup_bg");
  auto* panel = root->AddComponent<Panel_UserAccountBlock>();
  Label(root, "Title", Vector2(800, 60), Vector2(0, 200), 36, "INDO_COMMON_NOTICE");
  panel->errorMessage = Label(root, "Message", Vector2(800, 280), Vector2(0, 20), 28, "");
  auto* ok = MakeButton(root, "ButtonOk", Vector2(280, 90), Vector2(0, -190), "btn_yellow", [panel] { panel->PopupClose(); });
  Label(ok->gameObject(), "Label", Vector2(260, 80), Vector2(0, 0), 30, "T_OK");
  return root;
}

// ---- Reconnect ----------------------------------------------------------------

void ReconnectPopup::Open(int bPasswordState, const std::string& msg) {
  // Filled in before the panel is shown, so it appears with the right text and button layout.
  Init(bPasswordState, msg);
  gameObject()->SetActive(true);
}

// State 0 hides the find-password button and centres the reconnect button. State 1 shows it
// enabled and state 2 shows it disabled; any other value shows it and leaves its enabled state as
// it was.
void ReconnectPopup::Init(int bPasswordState, const std::string& msg) {
  if (message) message->text = msg;
  if (messageTMP) messageTMP->SetText(msg);
  // The rest only arranges the buttons around this one; the message is already set by now.
  if (!btn_Reconnect) return;
  const Vector3 at = btn_Reconnect->transform()->localPosition();
  if (bPasswordState == 0) {
    if (btn_FindPW) btn_FindPW->gameObject()->SetActive(false);
    btn_Reconnect->transform()->SetLocalPosition(Vector3(0, at.y, 0));
    return;
  }
  if (btn_FindPW) {
    btn_FindPW->gameObject()->SetActive(true);
    if (bPasswordState == 1) btn_FindPW->SetEnabled(true);
    else if (bPasswordState == 2) btn_FindPW->SetEnabled(false);
  }
  const float findX = btn_FindPW ? btn_FindPW->transform()->localPosition().x : 0.0f;
  // Mirrors the find-password button: with that one at x 170, reconnect goes to -170 and keeps its
  // height. Only the other button's x is read, so repeated calls give the same place, even after
  // state 0 moved reconnect to the centre.
  btn_Reconnect->transform()->SetLocalPosition(Vector3(-findX, at.y, 0));
}

void ReconnectPopup::OnRecconect() {
  // The reconnect mark is set before the info login starts, so that whatever the login triggers
  // already finds it.
  cSocketProcess::SetReconnect(1);
  if (MainDispatchLinks::InfoLogin) MainDispatchLinks::InfoLogin();
}

void ReconnectPopup::Close() { gameObject()->SetActive(false); }

// ---- By-pass code panel -----------------------------------------------------------

void LoginFBBypassPopup::OnCheck() {
  // Counts characters, not UTF-8 bytes, and needs at least four. Three Hangul syllables take nine
  // bytes but count as three, so the button stays off.
  if (B_Okay && fbBypassNumber) B_Okay->SetInteractable(utf::ToUtf32(fbBypassNumber->text()).size() > 3);
}

void LoginFBBypassPopup::OnLogin() {
  if (auto* login = LoginAllInOne::Instance(); login && fbBypassNumber)
    login->OnLoginFacebookBypass(fbBypassNumber->text());
}

// Requesting the push needs the device's push ID. If it is not known yet, it is registered first
// and the request goes out from the callback; otherwise the request goes out at once. Either way
// the button is locked from the moment of the press.
void LoginFBBypassPopup::OnPush() {
  if (cGlobalInfos::_g_strPushDeviceId.empty()) {
    if (auto* bridge = JavaCallTest::Instance())
      bridge->RegFcmToken(true, [](bool, const std::string& token) {
        cGlobalInfos::_g_strPushDeviceId = token;
        if (auto* login = LoginAllInOne::Instance()) login->OnRequestFacebookBypassPush();
      });
  } else if (auto* login = LoginAllInOne::Instance()) {
    login->OnRequestFacebookBypassPush();
  }
  if (!B_Push) return;
  // The lock depends only on time and not on how the request ends; it keeps repeated presses from
  // sending a row of pushes.
  B_Push->SetInteractable(false);
  // The button may be gone when the wait ends, so the chain holds a Ref to it.
  Ref<platform::Button> push(B_Push);
  platform::StartChain(this).Wait(kPushLock).Call([push] {
    if (auto* b = push.get()) b->SetInteractable(true);
  });
}

void LoginFBBypassPopup::Update() {
  if (EnterPressed()) OnLogin();
}

void LoginFBBypassPopup::Close() {
  if (fbBypassNumber) fbBypassNumber->SetText("");
  gameObject()->SetActive(false);
}

bool FacebookUtil::IsLogin() { return platform::SocialNetwork::Get().IsLoggedIn(); }

// ---- Logout ---------------------------------------------------------------------

void TNetwork::Logout() {
  if (auto* process = cSocketProcess::GetInstance()) process->ResetConnection();
  cGlobalInfos::ClearInfos(true);
  Config::setInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE, 0);
  Config::setInt(CONFIGIDX::GOOGLELOGIN_BEFORE, 0);
  // Frees the Google button's lock, in case a sign-in was still holding it.
  if (auto* google = GoogleLoginForPC::Instance()) google->btnlock = false;
  LoginMemory::Forget();
  auto& social = platform::SocialNetwork::Get();
  if (social.IsLoggedIn()) social.LogOut();
  // The Google sign-out runs only if this session was marked as a Google login, and the mark is
  // cleared so that a second logout skips it.
  if (auto* www = cWWWManager::Instance(); www && www->bGoogleLogin) {
    platform::SignInService::Get().SignOut();
    www->bGoogleLogin = false;
  }
  cSceneManager::LoadLevel(cGlobalInfos::_g_strLoginSceneName);
}
