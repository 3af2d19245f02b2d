/*
 * Drives three notices, all built in code and registered in a static Instance from Awake: two
 * boxes with an OK button and one scrolling line. For either box a message call fills in the texts
 * and shows the window, and OK hides it and then acts on the stored MSG_TYPE. That type is set by
 * a separate call, and changing the text leaves it alone. When time runs out PANMsgBox goes
 * through the same OnOk as a tap, while Panel_MsgBox only hides itself and informs the scene loop.
 * The scrolling line is moved by a single coroutine, which a new notice replaces.
 */
#include "legacy_darez/lobby_panels/LegacyMsgBox.h"

#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "core/cGlobalInfos.h"
#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/lobby_panels/PanelParts.h"
#include "legacy_darez/lobby_panels/WindowOrder.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/CellStar.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Screen.h"
#include "shell/scene/cSceneManager.h"
#include "shell/screen/cScreenMgr.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

using legacy_panels::Sprite;

// Unlike the shared label helper, which fixes the font size at 20, this one takes it from the
// caller: 26 for titles and 22 for the other texts here.
platform::WidgetLabel* Label(const char* name, Transform* parent, Vector3 at, int fontSize, int depth) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* l = go->AddComponent<platform::WidgetLabel>();
  l->fontSize = fontSize;
  l->depth = depth;
  return l;
}

// A tappable button under parent whose click runs onClick.
GameObject* Button(const char* name, Transform* parent, Vector3 at, int w, int h, std::function<void()> onClick) {
  // Depth 4 puts the button face above the box ground (1) and the texts (3); the caption added
  // later sits at 5. The collider below gets the same width and height, so the whole face takes
  // taps.
  platform::WidgetSprite* face = Sprite(name, parent, "btn_ok", w, h, 4);
  GameObject* go = face->gameObject();
  go->transform()->SetLocalPosition(at);
  auto* box = go->AddComponent<platform::BoxCollider>();
  box->size = Vector3(static_cast<float>(w), static_cast<float>(h), 1);
  go->AddComponent<platform::WidgetButton>()->onClick.Add(std::move(onClick));
  return go;
}

// A text missing from the table becomes an empty string, so callers need no check.
std::string MsgText(LTEXTMSGIDX idx) { return LTEXTMSG::get(idx).value_or(""); }

// Closes the room connection, clears its drop and failure marks and loads the
// named scene, redoing the start resolution there for leaving the table.
void LeaveTableTo(const std::string& sceneName) {
  SubGameSocket::End();
  SubGameSocket::m_bdisMessage = false;
  SubGameSocket::m_bfaileMsg = false;
  // The screen manager is looked up when the callback runs, not captured now, so it is whichever
  // one is registered by then; with none the step is skipped.
  cSceneManager::LoadLevel(sceneName, [] {
    if (cScreenMgr* screen = cScreenMgr::self.get()) screen->CallAwakeForDarez1();
  });
}

}  // namespace

// ---- PANMsgBox ----

PANMsgBox* PANMsgBox::Build(Transform* parent) {
  GameObject* root = GameObject::Create("PANMsgBox", parent);
  root->AddComponent<platform::WidgetPanel>()->depth = kHiddenDepth;
  auto* box = root->AddComponent<PANMsgBox>();
  GameObject* window = GameObject::Create("Window", root->transform());
  box->window = window;
  Transform* t = window->transform();
  // Its dim and its ground take the presses where they are drawn: nothing
  // beneath the box is reached while it shows.
  box->sprWScreen = Sprite("WScreen", t, "w_screen", 1280, 720, 0);
  box->sprWScreen->color = platform::Color(0, 0, 0, 0);
  box->sprWScreen->gameObject()->AddComponent<platform::BoxCollider>()->size = Vector3(1280, 720, 1);
  Sprite("Back", t, "msgbox_back", 520, 300, 1)->gameObject()->AddComponent<platform::BoxCollider>()->size =
      Vector3(520, 300, 1);
  box->_scTitle = Label("Title", t, Vector3(0, 110, 0), 26, 3);
  box->_scMsg = Label("Msg", t, Vector3(0, 20, 0), 22, 3);
  GameObject* ok = Button("BtnOk", t, Vector3(0, -100, 0), 160, 56, [box] { box->OnOk(); });
  box->uOkLabel = Label("Label", ok->transform(), Vector3(0, 0, 0), 22, 5);
  window->SetActive(false);
  return box;
}

void PANMsgBox::Awake() { Instance = this; }

void PANMsgBox::Start() {
  if (uOkLabel) uOkLabel->text = LTEXTUI::get(LTEXTUIIDX::COMMON_B_OK).value_or("OK");
}

// Clears the registration only while it still points here: a second box that has already taken
// over Instance in its Awake must not be unregistered by the old one going away.
void PANMsgBox::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// Counts down only while modeTimer is set. Running out counts as pressing OK, so the stored
// callback and the MSG_TYPE action run here too; hiding clears modeTimer, which keeps OnOk from
// firing again on the next frame.
void PANMsgBox::Update() {
  if (!(activeMode & modeTimer)) return;
  _fHideTime -= platform::Time::deltaTime();
  if (_fHideTime < 0) OnOk();
}

// The callback of an earlier message is dropped first, otherwise OK on this text would still
// notify the earlier caller. _eMsgType is not touched, so Set_NetMsg may come before or after this
// call.
void PANMsgBox::MessageBox(const std::string& title, const std::string& msg) {
  ojAfterEvent.reset();
  szAfterEvent.clear();
  Show(title, msg);
}

// OK sends funcname to ojfunc. A null object or an empty name just closes the box without a
// callback.
void PANMsgBox::MessageBox(const std::string& title, const std::string& msg, GameObject* ojfunc,
                           const std::string& funcname) {
  Show(title, msg);
  ojAfterEvent = ojfunc;
  szAfterEvent = funcname;
}

void PANMsgBox::SetMsgBoxTimer(const std::string& title, const std::string& msg, float delay) {
  MessageBox(title, msg);
  SetAutoHide(delay);
}

void PANMsgBox::SetAutoHide(float fTime) {
  _fHideTime = fTime;
  activeMode |= modeTimer;
}

void PANMsgBox::Set_NetMsg(MSG_TYPE type) {
  _eMsgType = type;
  GameSocket::End();
}

void PANMsgBox::Show(const std::string& title, const std::string& msg) {
  if (_scTitle) _scTitle->text = title.empty() ? MsgText(LTEXTMSGIDX::ALL_WORD_NOTICE) : title;
  if (_scMsg) _scMsg->text = msg;
  if (uOkLabel) uOkLabel->text = LTEXTUI::get(LTEXTUIIDX::COMMON_B_OK).value_or("OK");
  EnableWindow(true);
}

// Showing an already visible box only refreshes its depth; the fade is not started again. Hiding
// also stops the timer, so a countdown cannot outlive the window it belongs to. The base depth is
// picked at each call from the active scene: 300 on the game scene, 340 elsewhere.
void PANMsgBox::EnableWindow(bool onOff) {
  auto* panel = GetComponent<platform::WidgetPanel>();
  if (onOff) {
    const platform::Scene* scene = platform::SceneManager::GetActiveScene();
    const bool gameScene = scene && scene->name() == gPTBuffer::GameSceneName;
    // Over the windows shown when it opens, as it is drawn.
    if (panel) panel->depth = legacy_panels::DepthOver(gameScene ? kShownDepthOnGameScene : kShownDepth, panel);
    if (!isVisiable) {
      if (GameObject* w = window.get()) w->SetActive(true);
      if (sprWScreen) {
        // The backdrop starts clear and blends to 0.7 over 60 frames. Without an animation manager
        // it takes the final alpha at once, so the screen is dimmed either way.
        sprWScreen->SetAlpha(0);
        if (AniTickMgrMain* ani = AniTickMgrMain::Instance.get())
          ani->UTIL_Blend(sprWScreen->gameObject(), sprWScreen.get(), kFadeFrames, 0, kBackdropAlpha);
        else
          sprWScreen->SetAlpha(kBackdropAlpha);
      }
    }
    isVisiable = true;
  } else {
    if (panel) panel->depth = kHiddenDepth;
    activeMode &= ~modeTimer;
    isVisiable = false;
    if (GameObject* w = window.get()) w->SetActive(false);
  }
}

// Reached by a tap and by the timer. The order is close, callback, then the action for the type.
// NULL_ and SETBOX need nothing beyond the close. The target and the type are cleared at the end,
// so another call with nothing new stored only closes the window.
void PANMsgBox::OnOk() {
  EnableWindow(false);
  if (GameObject* target = ojAfterEvent.get(); target && !szAfterEvent.empty())
    target->SendMessage(szAfterEvent, platform::SendMessageOptions::DontRequireReceiver);
  switch (_eMsgType) {
    case MSG_TYPE::QUIT:
      gPTBuffer::GameExit();
      break;
    case MSG_TYPE::LOGIN:
      LeaveTableTo(cGlobalInfos::_g_strLoginSceneName);
      break;
    case MSG_TYPE::MAIN_HOME:
      LeaveTableTo(cGlobalInfos::_g_strMainSceneName);
      break;
    case MSG_TYPE::NULL_:
    case MSG_TYPE::SETBOX:
      break;
  }
  ojAfterEvent.reset();
  szAfterEvent.clear();
  _eMsgType = MSG_TYPE::NULL_;
}

// ---- PANEL_ScrollMessage ----

PANEL_ScrollMessage* PANEL_ScrollMessage::Build(Transform* parent) {
  GameObject* root = GameObject::Create("PANEL_ScrollMessage", parent);
  root->AddComponent<platform::WidgetPanel>()->depth = 200;
  auto* ticker = root->AddComponent<PANEL_ScrollMessage>();
  ticker->ulMessage = Label("Message", root->transform(), Vector3(0, 0, 0), 22, 1);
  return ticker;
}

void PANEL_ScrollMessage::Awake() {
  Instance = this;
  // Must be read before Start lifts the object to kStartY. Scroll takes its x and z from here, so
  // repeated notices do not drift from the built position.
  savePos = LogicHelper::ConvertToFloatArray(transform()->localPosition());
}

void PANEL_ScrollMessage::Start() {
  Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition(Vector3(p.x, kStartY, p.z));
}

void PANEL_ScrollMessage::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// The running scroll is stopped first, or two coroutines would move the same transform. The text
// is set before Scroll starts because Scroll measures it. The height is 252 without bHeight, 212
// with it, and 192 on iOS at a screen width of 1136.
void PANEL_ScrollMessage::ShowMessage(const std::string& msg, bool bHeight) {
  if (running_.running()) StopCoroutine(running_);
  if (ulMessage) ulMessage->text = msg;
  float y = kScrollY;
  if (!bHeight) {
    clip_ = "ScrollMessageMain";
  } else if (gPTBuffer::isPlatformIOS() && platform::Screen::width() == 1136) {
    clip_ = "ScrollMessageHeight1136";
    y = kScrollY - 60;
  } else {
    clip_ = "ScrollMessageHeight";
    y = kScrollY - 40;
  }
  isVisiable = true;
  running_ = StartCoroutine(Scroll(y));
}

// The text width is measured once and added to the way out, so long texts clear the left side too.
// With a saved x of 0 and a width of 200 the line runs from 640 to -840, which is 148 units a
// second. The duration is fixed at 10 s, so longer texts move faster.
platform::Routine PANEL_ScrollMessage::Scroll(float y) {
  Transform* t = transform();
  const float width = ulMessage ? ulMessage->naturalWidth() : 0;
  const float from = savePos[0] + kClipHalfWidth;
  const float to = savePos[0] - kClipHalfWidth - width;
  float elapsed = 0;
  t->SetLocalPosition(Vector3(from, y, savePos[2]));
  while (elapsed < kClipSeconds) {
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
    // Pinned to 1 on the last frame, so a long frame cannot carry the line past its end point.
    const float k = elapsed >= kClipSeconds ? 1.0f : elapsed / kClipSeconds;
    t->SetLocalPosition(Vector3(from + (to - from) * k, y, savePos[2]));
  }
  clip_.clear();
  isVisiable = false;
}

// ---- Panel_MsgBox ----

Panel_MsgBox* Panel_MsgBox::Build(Transform* parent) {
  GameObject* root = GameObject::Create("Panel_MsgBox", parent);
  auto* box = root->AddComponent<Panel_MsgBox>();
  GameObject* panel = GameObject::Create("Panel", root->transform());
  panel->AddComponent<platform::WidgetPanel>()->depth = 330;
  Transform* t = panel->transform();
  box->mPanel = panel;
  Sprite("Back", t, "msgbox_back", 480, 280, 1);
  box->mTitle = Label("Title", t, Vector3(0, 100, 0), 26, 3);
  box->mMsg = Label("Msg", t, Vector3(0, 15, 0), 22, 3);
  box->mOK = Button("BtnOk", t, Vector3(0, -90, 0), 160, 56, [box] { box->OnOk(); });
  box->ulOk = Label("Label", box->mOK->transform(), Vector3(0, 0, 0), 22, 5);
  return box;
}

void Panel_MsgBox::Awake() { Instance = this; }

void Panel_MsgBox::Start() {
  if (GameObject* panel = mPanel.get()) {
    LogicHelper::SetZtoLocalPosition(panel->transform(), kHiddenZ);
    panel->SetActive(false);
  }
  if (ulOk) ulOk->text = GTEXT::get(GTEXTIDX::T_B_OK).value_or("OK");
}

void Panel_MsgBox::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

bool Panel_MsgBox::isShown() const { return mPanel && mPanel->activeSelf(); }

// Timing out does not go through OnOk, so the MSG_TYPE action is not run. Hide comes before the
// call to the loop: a box the loop opens in its handler would otherwise be closed again, and its
// timer cleared, straight away.
void Panel_MsgBox::Update() {
  if (!(activeMode & activeTimerMode)) return;
  delayTick -= platform::Time::deltaTime();
  if (delayTick > 0) return;
  Hide();
  if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->OnMsgBoxTimerEnd();
}

void Panel_MsgBox::Show(const std::string& title, const std::string& msg) {
  if (mTitle) mTitle->text = title.empty() ? GTEXT::get(GTEXTIDX::T_NOTICE).value_or("") : title;
  if (mMsg) mMsg->text = msg;
  if (GameObject* panel = mPanel.get()) panel->SetActive(true);
  if (SOUND* sound = SOUND::Instance.get()) sound->playGround(SOUNDIDX::NS_PU_SHOW2, false);
}

void Panel_MsgBox::Hide() {
  activeMode &= ~activeTimerMode;
  if (GameObject* panel = mPanel.get()) panel->SetActive(false);
}

// Disarms the timer of an earlier timed message, which would otherwise close this one early.
void Panel_MsgBox::SetMsgBox(const std::string& title, const std::string& msg) {
  activeMode &= ~activeTimerMode;
  Show(title, msg);
}

void Panel_MsgBox::SetMsgBoxTimer(const std::string& title, const std::string& msg, float delay) {
  Show(title, msg);
  delayTick = delay;
  activeMode |= activeTimerMode;
}

// In this box only QUIT and LOGIN do more than close. LOGIN ends the main connection and resets
// its drop and failure marks before going to the login scene.
void Panel_MsgBox::OnOk() {
  Hide();
  switch (_eMsgType) {
    case MSG_TYPE::QUIT:
      gPTBuffer::GameExit();
      break;
    case MSG_TYPE::LOGIN:
      GameSocket::End();
      GameSocket::m_bdisMessage = false;
      GameSocket::m_bfaileMsg = false;
      gPTBuffer::SceneLogin();
      break;
    default:
      break;
  }
}
