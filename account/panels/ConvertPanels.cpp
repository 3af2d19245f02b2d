#include "account/panels/ConvertPanels.h"

#include "account/LoginLayout.h"
#include "account/panels/AccountForm.h"
#include "account/panels/PanelKit.h"
#include "comm/web/SessionAddress.h"
#include "core/cGlobalInfos.h"
#include "platform/services/Device.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringTables.h"

using namespace panelkit;
using platform::GameObject;
using platform::Routine;
using platform::Vector2;

// ---- Shared form ----------------------------------------------------------------

std::string ConvertFormBase::InfoText(const std::string& i, const std::string& e) {
  return "ID : <color=#ffde00>" + i + "</color>\n\nEmail : <color=#ffde00>" + e + "</color>";
}

bool ConvertFormBase::EntryFieldsLong() const {
  for (auto* f : {id, password, checkPassword, email})
    if (Length(TextOf(f)) < 6) return false;
  return true;
}

void ConvertFormBase::CheckInputInfo() { Interactable(confirmBtn, EntryFieldsLong()); }

void ConvertFormBase::CheckLink() { StartCoroutine(CorCheckLink()); }
void ConvertFormBase::ConfirmLink() { StartCoroutine(CorConfirmLink()); }

void ConvertFormBase::setActivePanelChange(bool isEnterInfoPanel) {
  Show(enterInfoPanel, isEnterInfoPanel);
  Show(lastCheckPanel, !isEnterInfoPanel);
}

int ConvertFormBase::CheckInfo() const {
  return AccountForm::CheckWithId(TextOf(id), TextOf(password), TextOf(checkPassword), TextOf(email));
}

bool ConvertFormBase::TextCheck(const std::string& str) { return AccountForm::TextCheck(str); }

// The addresses carry the session key and the password: never logged.
std::optional<std::string> ConvertFormBase::CheckLinkUrl() const {
  return SessionAddress::With("account link check", UrlOf(CheckKey()),
                              "&txtaccount=" + Q(TextOf(id)) + "&txtemail=" + Q(TextOf(email)) +
                                  "&txtuserpwd1=" + Q(TextOf(password)) + CheckExtra());
}

std::optional<std::string> ConvertFormBase::ConfirmLinkUrl() const {
  return SessionAddress::With("account link confirmation", UrlOf(ConfirmKey()),
                              "&txtaccount=" + Q(TextOf(id)) + "&txtemail=" + Q(TextOf(email)) +
                                  "&txtuserpwd=" + Q(TextOf(password)));
}

Routine ConvertFormBase::CorCheckLink() {
  co_await ConnectionWait();
  if (int code = CheckInfo()) {
    Ticker(Br(STM::Get(AccountForm::MessageKey(code))), 3);
    co_return;
  }
  const auto url = CheckLinkUrl();
  if (!url) co_return;
  StartCoroutine(Get(this, *url, &ConvertFormBase::CheckLinkCallbackJson));
  Loading::On(10);
}

namespace {
// The check and confirm replies: true for code 0. A refusal puts the server's
// text on the ticker unless another line shows; an unreadable reply says nothing.
bool Accepted(bool bSuccess, const std::string& strReturn) {
  Loading::Off();
  auto object = bSuccess ? JsonObject(strReturn) : std::nullopt;
  auto code = object ? Code(Member(*object, "jsonrtn0")) : std::nullopt;
  if (!code) return false;
  if (*code != 0) Ticker(Member(*object, "jsonrtn1"), 3, true);
  return *code == 0;
}
}  // namespace

void ConvertFormBase::CheckLinkCallbackJson(bool bSuccess, const std::string& strReturn) {
  if (!Accepted(bSuccess, strReturn)) return;
  if (checkInfoText) checkInfoText->SetText(InfoText(TextOf(id), TextOf(email)));
  setActivePanelChange(false);
}

Routine ConvertFormBase::CorConfirmLink() {
  co_await ConnectionWait();
  const auto url = ConfirmLinkUrl();
  if (!url) co_return;
  StartCoroutine(Get(this, *url, &ConvertFormBase::ConfirmLinkCallbackJson));
  Loading::On(10);
}

void ConvertFormBase::ConfirmLinkCallbackJson(bool bSuccess, const std::string& strReturn) {
  if (!Accepted(bSuccess, strReturn)) return;
  auto* pm = PopupManager::Instance();
  if (!pm) return;
  pm->Open(Popup_ConvertIDConfirm::kId, LinkInfo{TextOf(id), TextOf(email)});
  pm->Close(PopupId());
  pm->Close("ConvertIDIndoNotice");
}

void ConvertFormBase::BuildPanels(GameObject* root, float top) {
  using namespace loginlayout;
  enterInfoPanel = View(root, "EnterInfo");
  auto edit = [this](const std::string&) { CheckInputInfo(); };
  id = Field(enterInfoPanel, "ID", Vector2(560, 66), Vector2(0, top), "T_LOGIN_INPUT_ID", false, edit);
  password = Field(enterInfoPanel, "Password", Vector2(560, 66), Vector2(0, top - 76), "T_LOGIN_INPUT_PW", true, edit);
  checkPassword = Field(enterInfoPanel, "PasswordConfirm", Vector2(560, 66), Vector2(0, top - 152),
                        "T_LOGIN_INPUT_PW_CONFIRM", true, edit);
  email = Field(enterInfoPanel, "Email", Vector2(560, 66), Vector2(0, top - 228), "T_LOGIN_INPUT_EMAIL", false, edit);
  confirmBtn = TextButton(enterInfoPanel, "ButtonConfirm", Vector2(280, 86), Vector2(0, -250), "btn_yellow", "T_CONFIRM",
                          [this] { CheckLink(); });
  confirmBtn->SetInteractable(false);

  lastCheckPanel = View(root, "LastCheck");
  Label(lastCheckPanel, "Guide", Vector2(760, 60), Vector2(0, 170), 26, "T_CONVERT_LAST_CHECK");
  checkInfoText = Rich(lastCheckPanel, "Info", Vector2(700, 180), Vector2(0, 40), 28);
  TextButton(lastCheckPanel, "ButtonBack", Vector2(260, 86), Vector2(-150, -200), "btn_gray", "T_BACK",
             [this] { setActivePanelChange(true); });
  TextButton(lastCheckPanel, "ButtonConfirm", Vector2(260, 86), Vector2(150, -200), "btn_yellow", "T_CONFIRM",
             [this] { ConfirmLink(); });
  lastCheckPanel->SetActive(false);
  CloseButton(root, Vector2(435, 300), [this] { PopupClose(); });
}

GameObject* Popup_ConvertEnterInfo::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, kId, Vector2(940, 680), "T_CONVERT_ID_TITLE");
  root->AddComponent<Popup_ConvertEnterInfo>()->BuildPanels(root, 170);
  return root;
}

// ---- WhatsApp form --------------------------------------------------------------

void Popup_ConvertEnterInfo_Whatsapp::Initialize(int) {
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(RequestBtnTextChange());
  CooltimeCaptions();
}

void Popup_ConvertEnterInfo_Whatsapp::CheckInputInfo() {
  const bool ok = EntryFieldsLong() && Length(TextOf(otp)) >= 4 && isPhoneNumReady && requestOTPBtn &&
                  !requestOTPBtn->interactable();
  Interactable(confirmBtn, ok);
}

void Popup_ConvertEnterInfo_Whatsapp::CheckPhoneNumberCount(const std::string& text) {
  isPhoneNumReady = FormatNumber(text);
  Interactable(requestOTPBtn, isPhoneNumReady && !Cooltime());
  CheckInputInfo();
}

void Popup_ConvertEnterInfo_Whatsapp::CheckOTPCount(const std::string& text) {
  if (otp) otp->SetTextWithoutNotify(PhoneNumber::CodeText(text));
  CheckInputInfo();
}

void Popup_ConvertEnterInfo_Whatsapp::OTPSend() { StartCoroutine(CorOTPSend()); }

std::optional<std::string> Popup_ConvertEnterInfo_Whatsapp::OTPSendUrl() const {
  return SessionAddress::With("account link code", UrlOf(WEBURL::REQ_SENDWHATSAPP_LINK),
                              "&accuniqid=" + Q(platform::Device::deviceUniqueIdentifier()) +
                                  "&minphonenum=" + Q(Minimal()) + "&userphonenum=" + Q(International()));
}

Routine Popup_ConvertEnterInfo_Whatsapp::CorOTPSend() {
  co_await ConnectionWait();
  Interactable(requestOTPBtn, false);
  const auto url = OTPSendUrl();
  if (!url) {
    Interactable(requestOTPBtn, true);
    co_return;
  }
  Routine request = Get(this, *url, &Popup_ConvertEnterInfo_Whatsapp::OTPSendCallbackJson);
  co_await std::move(request);
}

void Popup_ConvertEnterInfo_Whatsapp::OTPSendCallbackJson(bool bSuccess, const std::string& strReturn) {
  if (!bSuccess) {
    Interactable(requestOTPBtn, true);
    Ticker(STM::Get("T_WHATSAPP_VERIFICATION_ERROR"), 3);
    return;
  }
  auto object = JsonObject(strReturn);
  if (!object) return;
  auto code = Code(Member(*object, "jsonrtn0"));
  if (!code) return;
  logSeq = Member(*object, "jsonrtn2");
  Interactable(requestOTPBtn, false);
  if (*code != 0) {
    Ticker(Member(*object, "jsonrtn1"), 3);
    return;
  }
  Ticker(Br(STM::Get("T_SENT_CODE")), 3);
  StartCooltime();
  CooltimeCaptions();
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(RequestBtnTextChange());
  CheckInputInfo();
}

std::string Popup_ConvertEnterInfo_Whatsapp::CheckExtra() const {
  return "&logseq=" + Q(logSeq) + "&otpauthnum=" + Q(TextOf(otp));
}

GameObject* Popup_ConvertEnterInfo_Whatsapp::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, kId, Vector2(940, 700), "T_CONVERT_ID_TITLE");
  auto* p = root->AddComponent<Popup_ConvertEnterInfo_Whatsapp>();
  p->BuildPanels(root, 215);
  p->BuildPhoneRow(p->enterInfoPanel, -90, [p](const std::string& t) { p->CheckPhoneNumberCount(t); },
                   [p] { p->OTPSend(); });
  p->countryField->SetTextWithoutNotify("+62");
  p->otp = Field(p->enterInfoPanel, "Code", Vector2(560, 66), Vector2(0, -170), "T_WHATSAPP_INPUT_CODE", false,
                 [p](const std::string& t) { p->CheckOTPCount(t); });
  p->PhoneFormBase::confirmBtn = p->confirmBtn;
  p->confirmBtn->transform()->SetAsLastSibling();
  p->confirmBtn->GetComponent<platform::RectTransform>()->SetAnchoredPosition(Vector2(0, -260));
  return root;
}

// ---- Result -------------------------------------------------------------------

void Popup_ConvertIDConfirm::Initialize(LinkInfo info) {
  if (infoText) infoText->SetText(ConvertFormBase::InfoText(info.id, info.email));
}

void Popup_ConvertIDConfirm::AllClosePopup() {
  if (auto* pm = PopupManager::Instance()) pm->AllClose();
}

GameObject* Popup_ConvertIDConfirm::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, kId, Vector2(800, 480), "T_CONVERT_ID_DONE");
  auto* p = root->AddComponent<Popup_ConvertIDConfirm>();
  p->infoText = Rich(root, "Info", Vector2(700, 200), Vector2(0, 30), 30);
  TextButton(root, "ButtonOk", Vector2(280, 90), Vector2(0, -160), "btn_yellow", "T_OK", [p] { p->AllClosePopup(); });
  return root;
}
