/*
 * Shows message, confirm and check boxes through PopupManager, with message boxes going to the
 * LoginMessage panel in the login scene. Show makes a shared result, hands it to Open with the
 * box's data and returns it to the caller, who watches its answer leave wait. The panel's
 * Initialize passes the result to BoxAnswer; a button, a replaced question, a dropped open or the
 * panel's destruction then settles it. LoginMessage keeps its own wait object, where -1 means
 * waiting, 0 OK and 1 cancel. The builders at the end make the default layouts.
 */
#include "shell/message/MessageBoxes.h"

#include <algorithm>

#include "core/RichUtil.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "shell/scene/ShellLinks.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UiBuild.h"

using namespace platform;

namespace {

// A box whose open is dropped answers no.
std::function<void()> AnswerNoIfDropped(const MSGResultPtr& result) {
  return [result] {
    if (result->answer == EAnswer::wait) result->answer = EAnswer::no;
  };
}

bool InLoginScene() {
  Scene* active = SceneManager::GetActiveScene();
  return active && active->name() == "Login";
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---- BoxAnswer --------------------------------------------------------------

void BoxAnswer::Take(const MSGResultPtr& result, bool supersededAnswersNo) {
  // An earlier result still waiting is answered no at once or joins the list that gets the same
  // answer later. Taking the same result twice leaves it waiting, so a box is not answered by its
  // own repeat.
  if (current_ && current_ != result && current_->answer == EAnswer::wait) {
    if (supersededAnswersNo)
      current_->answer = EAnswer::no;
    else
      joined_.push_back(current_);
  }
  current_ = result;
}

// A result is answered once: later calls find nothing waiting, which lets the panels call this
// with no in OnDestroy after a button has already answered.
void BoxAnswer::Answer(EAnswer answer) {
  if (current_ && current_->answer == EAnswer::wait) current_->answer = answer;
  for (auto& r : joined_)
    if (r->answer == EAnswer::wait) r->answer = answer;
  joined_.clear();
}

// ---- MessagePopup box -------------------------------------------------------

PanelMessagePopup::PanelMessagePopup() {
  RegisterMessage("OnOk", [this] { OnOk(); });
  RegisterMessage("OnNo", [this] { OnNo(); });
  RegisterMessage("OnBack", [this] { OnBack(); });
}

// May run again on an open box. Parts the layout lacks are skipped, button texts fall back to the
// T_YES and T_NO strings, and without a size the box keeps the one it has.
void PanelMessagePopup::Initialize(MSGInfo info) {
  _info = std::move(info);
  // A box given a new argument while open answers the question it replaces.
  answer_.Take(_info.result, true);
  SetShown(buttonOk, _info.isOKPopup);
  SetShown(buttonYes, !_info.isOKPopup);
  SetShown(buttonNo, !_info.isOKPopup);
  if (textTitle) textTitle->SetText(_info.title);
  if (textMsg) textMsg->SetText(_info.msg);
  if (textYes) textYes->text = _info.yesString ? *_info.yesString : STM::Get("T_YES");
  if (textNo) textNo->text = _info.noString ? *_info.noString : STM::Get("T_NO");
  if (_info.size)
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->SetSizeDelta(*_info.size);
}

// The box closes itself before its action runs: an action that opens the next
// box of a flow puts it on top, where a later close would take it instead.
void PanelMessagePopup::OnOk() {
  // _info and answer_ are still used after the close, so PopupClose must not destroy this panel
  // before the handler returns.
  PopupClose();
  if (_info.OnYes) _info.OnYes();
  answer_.Answer(EAnswer::yes);
}

void PanelMessagePopup::OnNo() {
  PopupClose();
  if (_info.OnNo) _info.OnNo();
  answer_.Answer(EAnswer::no);
}

// Only runs the caller's action; it neither closes the box nor settles the result itself.
void PanelMessagePopup::OnBack() {
  if (_info.OnBack) _info.OnBack();
}

// Covers a box that goes away without a button press, so a waiting caller is released.
void PanelMessagePopup::OnDestroy() { answer_.Answer(EAnswer::no); }

// The yes/no form. In the login scene it returns null, so callers have no result to wait on there,
// and onBack and isLock are not used.
MSGResultPtr MessagePopup::Show(std::optional<std::string> title, const std::string& msg, std::function<void()> onOk,
                                std::function<void()> onNo, std::function<void()> onBack, bool isLock) {
  if (InLoginScene()) {
    if (auto* login = LoginMessage::Instance())
      login->Show(title.value_or(""), msg, false, std::move(onOk), std::move(onNo), std::nullopt);
    return nullptr;
  }
  auto result = std::make_shared<MSGResult>();
  MSGInfo info;
  info.isOKPopup = false;
  info.title = title ? *title : STM::Get("INDO_COMMON_NOTICE");
  info.msg = msg;
  info.OnYes = std::move(onOk);
  info.OnNo = std::move(onNo);
  info.OnBack = std::move(onBack);
  info.result = result;
  if (auto* pm = PopupManager::Instance())
    pm->Open("MessagePopup", std::move(info), !isLock, nullptr, AnswerNoIfDropped(result));
  else
    result->answer = EAnswer::no;  // nowhere to show it: nothing will answer
  return result;
}

// The one-button form. In the login scene size is left out as well as onBack and isLock.
MSGResultPtr MessagePopup::Show(std::optional<std::string> title, const std::string& msg, std::function<void()> onOk,
                                std::function<void()> onBack, bool isLock, std::optional<Vector2> size) {
  if (InLoginScene()) {
    if (auto* login = LoginMessage::Instance())
      login->Show(title.value_or(""), msg, true, std::move(onOk), nullptr, std::nullopt);
    return nullptr;
  }
  auto result = std::make_shared<MSGResult>();
  MSGInfo info;
  info.isOKPopup = true;
  info.title = title.value_or("");
  info.msg = msg;
  info.OnYes = std::move(onOk);
  info.OnBack = std::move(onBack);
  info.result = result;
  info.size = size;
  if (auto* pm = PopupManager::Instance())
    pm->Open("MessagePopup", std::move(info), !isLock, nullptr, AnswerNoIfDropped(result));
  else
    result->answer = EAnswer::no;
  return result;
}

// ---- Confirm box ------------------------------------------------------------

namespace {
// The result of a "Confirm" open that is queued but not on the stack yet.
std::weak_ptr<MSGResult>& PendingConfirm() {
  // Weak, so a result nobody holds any more does not count as pending.
  static std::weak_ptr<MSGResult> pending;
  return pending;
}
}  // namespace

PanelConfirm::PanelConfirm() {
  RegisterMessage("OnYes", [this] { OnYes(); });
  RegisterMessage("OnNo", [this] { OnNo(); });
}

// A call made while a confirm box is open or queued gets that box's result, and its own texts are
// not shown.
MSGResultPtr PanelConfirm::Show(const std::string& title, const std::string& contents1,
                                const std::string& contents2) {
  auto* pm = PopupManager::Instance();
  if (pm) {
    if (GameObject* open = pm->FindPopup("Confirm"))
      if (auto* box = open->GetComponent<PanelConfirm>(); box && box->result) return box->result;
    if (auto pending = PendingConfirm().lock(); pending && pending->answer == EAnswer::wait) return pending;
  }
  auto result = std::make_shared<MSGResult>();
  if (!pm) {
    result->answer = EAnswer::no;
    return result;
  }
  // Noted before Open, because Initialize clears it if the box is shown at once.
  PendingConfirm() = result;
  pm->Open("Confirm", ConfirmData{title, contents1, contents2, result}, false, nullptr, AnswerNoIfDropped(result));
  return result;
}

void PanelConfirm::Initialize(ConfirmData data) {
  if (L_Title) L_Title->SetText(data.title);
  if (L_Message) L_Message->SetText(data.contents1);
  if (L_Guide) L_Guide->SetText(data.contents2);
  // A second argument sent to the open box gets the open box's answer too.
  answer_.Take(data.result, false);
  result = data.result;
  // From here Show finds the open box through FindPopup, so the note is no longer needed. The
  // comparison leaves alone a note that belongs to another result.
  if (PendingConfirm().lock() == result) PendingConfirm().reset();
}

// Answers before closing, so the no from OnDestroy finds nothing waiting whenever the box is
// destroyed.
void PanelConfirm::OnYes() {
  answer_.Answer(EAnswer::yes);
  PopupClose();
}

void PanelConfirm::OnNo() {
  answer_.Answer(EAnswer::no);
  PopupClose();
}

void PanelConfirm::OnDestroy() { answer_.Answer(EAnswer::no); }

void PanelConfirm::ResetForTests() { PendingConfirm().reset(); }

// ---- Check box --------------------------------------------------------------

PanelCheckMessagePopup::PanelCheckMessagePopup() {
  RegisterMessage("OnOk", [this] { OnOk(); });
  RegisterMessage("OnNo", [this] { OnNo(); });
}

MSGResultPtr PanelCheckMessagePopup::Show(const std::string& title, const std::string& msg, const std::string& tgMsg,
                                          std::function<void()> onOk, std::function<void()> onNo,
                                          std::function<void(bool)> onToggle, bool isLock) {
  auto result = std::make_shared<MSGResult>();
  PanelCheckInitInfo info{msg, title, tgMsg, std::move(onOk), std::move(onNo), std::move(onToggle), result};
  if (auto* pm = PopupManager::Instance())
    pm->Open("MessageCheck", std::move(info), !isLock, nullptr, AnswerNoIfDropped(result));
  else
    result->answer = EAnswer::no;
  return result;
}

void PanelCheckMessagePopup::Initialize(PanelCheckInitInfo info) {
  _info = std::move(info);
  answer_.Take(_info.result, true);
  // The toggle starts unticked for each question, and the silent setter keeps its change handlers
  // from firing.
  if (toggle) toggle->SetIsOnWithoutNotify(false);
  if (T_Msg) T_Msg->text = _info.msg;
}

// Shared by both buttons. The toggle's state is reported for either answer, after the action has
// run and the result is settled; a box destroyed without a press answers no and reports nothing.
void PanelCheckMessagePopup::Answer(EAnswer answer, const std::function<void()>& action) {
  PopupClose();  // before the action, as the message box does
  if (action) action();
  answer_.Answer(answer);
  if (_info.onToggle) _info.onToggle(toggle && toggle->isOn());
}

void PanelCheckMessagePopup::OnOk() { Answer(EAnswer::yes, _info.onYes); }
void PanelCheckMessagePopup::OnNo() { Answer(EAnswer::no, _info.onNo); }
void PanelCheckMessagePopup::OnDestroy() { answer_.Answer(EAnswer::no); }

// ---- Login panel ------------------------------------------------------------

LoginMessage::PopupWaitPtr LoginMessage::Show(const std::string& /*title*/, std::string content, bool isOk,
                                              std::function<void()> onok, std::function<void()> oncancel,
                                              std::optional<std::string> okLabel) {
  // The earlier question is replaced: its wait object gets the cancel answer.
  if (m_result && m_result->answer == -1) m_result->answer = 1;
  m_result = std::make_shared<PopupWait>();
  gameObject()->SetActive(true);
  // Turns each typed backslash and n into one line break: the backslash is overwritten and the n
  // erased, so a text of four characters such as a, backslash, n, b ends up with three.
  for (std::size_t at = content.find("\\n"); at != std::string::npos; at = content.find("\\n", at + 1))
    content[at] = '\n', content.erase(at + 1, 1);
  if (labelContents) labelContents->text = RichUtil::ConvertBBCodeToHTML(content);
  if (l_contents) l_contents->SetText(content);
  if (l_ok) l_ok->SetText(okLabel ? *okLabel : STM::Get("T_OK"));
  // The callbacks of a question replaced here are overwritten without being called.
  m_onOk = std::move(onok);
  m_oncancel = std::move(oncancel);
  SetShown(ok, isOk);
  SetShown(yes, !isOk);
  SetShown(no, !isOk);
  StopAllCoroutines();
  StartCoroutine(OpenAnimation());
  if (ShellLinks::SetLoginTouchSoundBlock) ShellLinks::SetLoginTouchSoundBlock(true);
  return m_result;
}

// Grows the panel from nothing while the dim layer rises to alpha 0.3. With popupOpenTime 0.2,
// 0.05 s in, k is 0.25, so the scale is 0.25 and the alpha 0.075. The layer takes taps from the
// start, while still invisible.
Routine LoginMessage::OpenAnimation() {
  if (fade) {
    fade->SetAlpha(0);
    fade->raycastTarget = true;
  }
  transform()->SetLocalScale(Vector3::zero());
  float t = 0;
  while (t < popupOpenTime) {
    co_await NextFrame{};
    t += Time::deltaTime();
    float k = popupOpenTime <= 0 ? 1.0f : std::min(1.0f, t / popupOpenTime);
    if (fade) fade->SetAlpha(0.3f * k);
    transform()->SetLocalScale(Vector3::one() * k);
  }
  // With an open time of 0 the loop is never entered, and these lines alone bring the panel to
  // full size.
  if (fade) fade->SetAlpha(0.3f);
  transform()->SetLocalScale(Vector3::one());
}

void LoginMessage::OnDestroy() {
  if (m_result && m_result->answer == -1) m_result->answer = 1;
}

void LoginMessage::SetText(const std::string& text) {
  if (l_contents) l_contents->SetText(text);
}

// The answer is stored and the panel hidden before the action runs, so an action that calls Show
// finds this question closed and its new panel is not hidden again.
void LoginMessage::OnAnswer(bool isOk) {
  if (fade) {
    fade->SetAlpha(0);
    fade->raycastTarget = false;
  }
  if (m_result) m_result->answer = isOk ? 0 : 1;
  gameObject()->SetActive(false);
  // Moved out and cleared before the call, so callbacks set by a Show inside the action are not
  // wiped.
  auto action = isOk ? std::move(m_onOk) : std::move(m_oncancel);
  m_onOk = nullptr;
  m_oncancel = nullptr;
  if (action) action();
  if (ShellLinks::SetLoginTouchSoundBlock) ShellLinks::SetLoginTouchSoundBlock(false);
}

// ---- Default layouts --------------------------------------------------------
// A centred panel with its title on top, the message in the middle and the
// buttons along the bottom edge.

namespace {

constexpr Vector2 kBoxSize{720, 400};

template <class Panel>
GameObject* ButtonNode(const char* name, GameObject* parent, Panel* panel, void (Panel::*handler)(), float x,
                       const char* sprite) {
  Button* button = ui::ButtonNode(name, parent, ui::At(0.5f, 0, x, 70, 240, 80), sprite);
  // The click handler keeps a raw panel pointer, which holds as long as the button lives under the
  // panel's own object.
  button->onClick.Add([panel, handler] { (panel->*handler)(); });
  return button->gameObject();
}

RichTextLabel* Title(GameObject* root) { return ui::RichNode("Title", root, ui::At(0.5f, 1, 0, -50, 640, 60), 34); }
RichTextLabel* Message(GameObject* root, float height = 180) {
  return ui::RichNode("Message", root, ui::At(0.5f, 0.5f, 0, 20, 640, height), 30);
}
void KeyLabel(GameObject* button, const char* key) { ui::KeyTextNode("Label", button, ui::Fill(), 30, key); }

// OK and Yes are wired to the same handler, so an OK box also answers yes. Yes at -150 and No at
// 150 are 240 wide, which leaves 60 between them.
GameObject* BuildMessagePopup(Transform* parent) {
  GameObject* root = GameObject::Create("MessagePopup", parent);
  ui::PopupFrame(root, kBoxSize);
  auto* panel = root->AddComponent<PanelMessagePopup>();
  panel->textTitle = Title(root);
  panel->textMsg = Message(root);
  panel->buttonOk = ButtonNode("ButtonOk", root, panel, &PanelMessagePopup::OnOk, 0, "btn_green");
  KeyLabel(panel->buttonOk, "T_OK");
  panel->buttonYes = ButtonNode("ButtonYes", root, panel, &PanelMessagePopup::OnOk, -150, "btn_green");
  panel->buttonNo = ButtonNode("ButtonNo", root, panel, &PanelMessagePopup::OnNo, 150, "btn_gray");
  panel->textYes = ui::TextNode("Label", panel->buttonYes, ui::Fill(), 30);
  panel->textNo = ui::TextNode("Label", panel->buttonNo, ui::Fill(), 30);
  // One button until a message says otherwise: Yes and No share OK's place.
  panel->buttonYes->SetActive(false);
  panel->buttonNo->SetActive(false);
  return root;
}

GameObject* BuildConfirm(Transform* parent) {
  GameObject* root = GameObject::Create("Confirm", parent);
  ui::PopupFrame(root, kBoxSize);
  auto* panel = root->AddComponent<PanelConfirm>();
  panel->L_Title = Title(root);
  panel->L_Message = Message(root, 140);
  panel->L_Guide = ui::RichNode("Guide", root, ui::At(0.5f, 0.5f, 0, -70, 640, 40), 24);
  KeyLabel(ButtonNode("ButtonYes", root, panel, &PanelConfirm::OnYes, -150, "btn_green"), "T_YES");
  KeyLabel(ButtonNode("ButtonNo", root, panel, &PanelConfirm::OnNo, 150, "btn_gray"), "T_NO");
  return root;
}

GameObject* BuildMessageCheck(Transform* parent) {
  GameObject* root = GameObject::Create("MessageCheck", parent);
  ui::PopupFrame(root, kBoxSize);
  auto* panel = root->AddComponent<PanelCheckMessagePopup>();
  panel->T_Msg = ui::TextNode("Message", root, ui::At(0.5f, 0.5f, 0, 40, 640, 160), 30);
  platform::Image* box = ui::ImageNode("Toggle", root, ui::At(0.5f, 0.5f, -200, -60, 48, 48), "check_box");
  box->raycastTarget = true;
  panel->toggle = box->gameObject()->AddComponent<Toggle>();
  panel->toggle->targetGraphic = box;
  KeyLabel(ButtonNode("ButtonOk", root, panel, &PanelCheckMessagePopup::OnOk, -150, "btn_green"), "T_OK");
  KeyLabel(ButtonNode("ButtonNo", root, panel, &PanelCheckMessagePopup::OnNo, 150, "btn_gray"), "T_NO");
  return root;
}

}  // namespace

// The names must match those the Show functions pass to Open, and Confirm also the one given to
// FindPopup.
void RegisterMessageBoxPopups() {
  PopupRegistry::Register("MessagePopup", BuildMessagePopup, false, true);
  PopupRegistry::Register("Confirm", BuildConfirm, true, true);
  PopupRegistry::Register("MessageCheck", BuildMessageCheck, false, true);
}
