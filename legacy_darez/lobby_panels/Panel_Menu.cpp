/*
 * Builds and drives three table windows: a menu bar that slides, a sound and vibration window that
 * fades, and a hand-ranking help that grows from a point off centre. Presses reach their methods
 * through callbacks given to Tappable; those methods set a mode or a counter, and Update moves,
 * fades or scales the window step by step until it rests. Sound, vibration and the help's tick box
 * are kept in Config and read back in Start, while the sound manager and the scene loop are told
 * of a change directly. Each window publishes itself in Awake and withdraws in OnDestroy, and
 * callers test that reference first.
 */
#include "legacy_darez/lobby_panels/Panel_Menu.h"

#include "core/Config.h"
#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/lobby_panels/PanelParts.h"
#include "legacy_darez/lobby_panels/WindowOrder.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/view/CellStar.h"
#include "platform/engine/Math.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "platform/ui/Screen.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

using legacy_panels::Label;
using legacy_panels::Sprite;
using legacy_panels::Tappable;

// A text index without an entry gives an empty string, so a label goes blank instead of failing.
std::string Text(GTEXTIDX idx) { return GTEXT::get(idx).value_or(""); }

// Decides what the bar's fourth switch means: full screen on these two players, vibration on every
// other platform.
bool DesktopPlayer() {
  const auto p = platform::PlatformState::platform();
  return p == platform::RuntimePlatform::WindowsPlayer || p == platform::RuntimePlatform::OSXPlayer;
}

// Sound on or off for the table's sound manager, at the stored volume.
void SwitchTableSound(bool on) {
  // Without a sound manager the call does nothing; the callers have stored the setting by then, so
  // it is not lost.
  SOUND* sound = SOUND::Instance.get();
  if (!sound) return;
  sound->mute(!on);
  // The stored volume is in thousandths, so 500 becomes 0.5. It is applied on switching on only;
  // muting leaves the volume as it was.
  if (on) sound->volume(static_cast<float>(Config::getInt(CONFIGIDX::OPTION_VOLUME)) / 1000.0f);
}

void SetLoopVibe(bool on) {
  if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->SetVibeFlag(on);
}

// Hover messages of the toolkit: "OnHover" with true on entering, false on leaving.
void OnHover(platform::Behaviour* b, std::function<void(bool)> f) {
  // A message that carries no bool counts as the pointer leaving.
  b->RegisterMessage("OnHover", [f = std::move(f)](const platform::Value& v) { f(v.value_or(false)); });
}

// Takes the menu button's hover messages for the bar.
class HoverRelay : public platform::Behaviour {};

}  // namespace

// ---- menu item buttons ----

void HelpBtn::Awake() {
  OnHover(this, [this](bool over) { OnOver(over); });
}
void HelpBtn::OnOver(bool over) {
  if (sprHelpBtn) sprHelpBtn->spriteName = over ? "Menu_Help_Over" : "Menu_Help";
}

void ExitBtn::Awake() {
  OnHover(this, [this](bool over) { OnOver(over); });
}
void ExitBtn::OnOver(bool over) {
  if (sprExitBtn) sprExitBtn->spriteName = over ? "Menu_Exit_Over" : "Menu_Exit";
}

void SoundBtn::Awake() {
  OnHover(this, [this](bool over) { over ? OnSoundOver() : OnSoundLeave(); });
}

// Picture and state come from the stored option, where 1 alone means on. _strSpriteName is empty
// until this runs, and the hover methods build their names from it.
void SoundBtn::Start() {
  _bIsBtnOnOff = Config::getInt(CONFIGIDX::SOUND_EFF) == 1;
  _strSpriteName = _bIsBtnOnOff ? "Menu_Sound" : "Menu_Sound_Off";
  if (_sprSoundBtn) _sprSoundBtn->spriteName = _strSpriteName;
}

// Flips the state and the picture, nothing more; storing and muting belong to Panel_Menu::OnSound.
// The plain picture replaces the hover one even with the pointer still over the button, until the
// next hover message.
void SoundBtn::SetSwitchBtn() {
  _bIsBtnOnOff = !_bIsBtnOnOff;
  _strSpriteName = _bIsBtnOnOff ? "Menu_Sound" : "Menu_Sound_Off";
  if (_sprSoundBtn) _sprSoundBtn->spriteName = _strSpriteName;
}

// The flip comes first because the menu is handed the new state, not the old one.
void SoundBtn::OnSoundClick() {
  SetSwitchBtn();
  if (Panel_Menu* menu = Panel_Menu::_Instance.get()) menu->OnSound(_bIsBtnOnOff);
}

// The hover picture is the present picture's name plus a suffix, for example Menu_Sound_Off_Over,
// so it follows the switch without a state of its own.
void SoundBtn::OnSoundOver() {
  if (_sprSoundBtn) _sprSoundBtn->spriteName = _strSpriteName + "_Over";
}

void SoundBtn::OnSoundLeave() {
  if (_sprSoundBtn) _sprSoundBtn->spriteName = _strSpriteName;
}

void VibeBtn::Awake() {
  OnHover(this, [this](bool over) { over ? OnVibeOver() : OnVibeLeave(); });
}

void VibeBtn::Start() {
  // On a desktop the state is asked of the screen itself and not of Config, because full screen is
  // not stored there.
  if (DesktopPlayer()) {
    _nBtnType = Type::WEB;
    _bIsBtnOnOff = platform::Screen::fullScreen();
  } else {
    _nBtnType = Type::PHONE;
    _bIsBtnOnOff = Config::getInt(CONFIGIDX::VIBRATE) == 1;
  }
  // The picture has to be set before MakePixelPerfect, which fits the widget to the picture it
  // has.
  ShowState();
  if (_sprVibeBtn) _sprVibeBtn->MakePixelPerfect();
}

// On a desktop the picture names what a press will do: in full screen it is Menu_FullScreen_Off.
// On a phone it shows the present state: with vibration on it is Menu_Vibe.
void VibeBtn::ShowState() {
  if (_nBtnType == Type::WEB)
    _strSpriteName = _bIsBtnOnOff ? "Menu_FullScreen_Off" : "Menu_FullScreen";
  else
    _strSpriteName = _bIsBtnOnOff ? "Menu_Vibe" : "Menu_Vibe_Off";
  if (_sprVibeBtn) _sprVibeBtn->spriteName = _strSpriteName;
}

void VibeBtn::SetSwitchBtn() {
  _bIsBtnOnOff = !_bIsBtnOnOff;
  ShowState();
}

// The flipped state goes to one of two menu methods according to the type chosen in Start. Until
// Start has run the type is NONE, which would be handled as vibration.
void VibeBtn::OnVibeClick() {
  SetSwitchBtn();
  Panel_Menu* menu = Panel_Menu::_Instance.get();
  if (!menu) return;
  if (_nBtnType == Type::WEB)
    menu->OnFullScreen(_bIsBtnOnOff);
  else
    menu->OnVibe(_bIsBtnOnOff);
}

void VibeBtn::OnVibeOver() {
  if (_sprVibeBtn) _sprVibeBtn->spriteName = _strSpriteName + "_Over";
}

void VibeBtn::OnVibeLeave() {
  if (_sprVibeBtn) _sprVibeBtn->spriteName = _strSpriteName;
}

// ---- Panel_Menu ----

const char* Panel_Menu::StateSprite(STATE s) {
  switch (s) {
    case STATE::STATE_OVER:
      return "Menu_Over";
    case STATE::STATE_PUSH:
      return "Menu_Push";
    default:
      return "Menu_Normal";
  }
}

// Lays out the menu and wires its buttons. The callbacks hold plain pointers to the menu and to
// its button components; those sit on the same object tree, so the buttons must not be moved out
// to outlive the root.
Panel_Menu* Panel_Menu::Build(Transform* parent, Vector3 at) {
  GameObject* root = GameObject::Create("Panel_Menu", parent);
  root->AddComponent<platform::WidgetPanel>()->depth = 250;
  auto* menu = root->AddComponent<Panel_Menu>();
  // The panel stands at the menu button's place (the scene loop moves it to
  // its platform's corner); the button and the bar lie relative to it.
  Transform* t = root->transform();
  t->SetLocalPosition(at);

  // The blocker: a collider behind the open bar, twice the screen's size so
  // that it covers the whole screen from the panel's corner.
  GameObject* blocker = GameObject::Create("Blocker", t);
  blocker->transform()->SetLocalPosition(Vector3(0, 0, 5));
  auto* box = blocker->AddComponent<platform::BoxCollider>();
  box->size = Vector3(2560, 1440, 1);
  // The blocker starts disabled so that a closed menu takes no presses from the table; SetMode
  // turns it on and off.
  box->SetEnabled(false);
  blocker->AddComponent<platform::WidgetButton>()->onClick.Add([menu] { menu->OnNull(); });
  menu->_boxCollider = box;

  // The bar slides in its holder at the screen's right edge: out of sight at
  // the closed x, in view at the open x.
  GameObject* holder = GameObject::Create("BarHolder", t);
  // With the holder at -20, the bar's x runs from 280 when closed (300 - 20) to -150 when open
  // (-130 - 20), both relative to the menu button's place.
  holder->transform()->SetLocalPosition(Vector3(-20, -70, 0));
  GameObject* bar = GameObject::Create("Bar", holder->transform());
  bar->transform()->SetLocalPosition(Vector3(kClosedX, 0, 0));
  menu->_objBar = bar;
  Transform* b = bar->transform();
  Sprite("BarBack", b, Vector3(0, 0, 0), "Menu_Bar", 260, 80, 0);

  // The four items are 56 wide and stand 60 apart, at -90, -30, 30 and 90, which leaves a gap of 4
  // between neighbours.
  auto* help = Sprite("HelpBtn", b, Vector3(-90, 0, 0), "Menu_Help", 56, 56, 2);
  menu->helpBtn = help->gameObject()->AddComponent<HelpBtn>();
  menu->helpBtn->sprHelpBtn = help;
  Tappable(help, [menu] { menu->OnHelp(); });

  auto* sound = Sprite("SoundBtn", b, Vector3(-30, 0, 0), "Menu_Sound", 56, 56, 2);
  menu->soundBtn = sound->gameObject()->AddComponent<SoundBtn>();
  menu->soundBtn->_sprSoundBtn = sound;
  // The press goes to the button component first, which flips its own state and then calls the
  // menu; help and exit keep no state and call the menu directly.
  SoundBtn* soundBtn = menu->soundBtn.get();
  Tappable(sound, [soundBtn] { soundBtn->OnSoundClick(); });

  auto* vibe = Sprite("VibeBtn", b, Vector3(30, 0, 0), "Menu_Vibe", 56, 56, 2);
  menu->vibeBtn = vibe->gameObject()->AddComponent<VibeBtn>();
  menu->vibeBtn->_sprVibeBtn = vibe;
  VibeBtn* vibeBtn = menu->vibeBtn.get();
  Tappable(vibe, [vibeBtn] { vibeBtn->OnVibeClick(); });

  auto* exit = Sprite("ExitBtn", b, Vector3(90, 0, 0), "Menu_Exit", 56, 56, 2);
  menu->exitBtn = exit->gameObject()->AddComponent<ExitBtn>();
  menu->exitBtn->sprExitBtn = exit;
  Tappable(exit, [menu] { menu->OnExit(); });

  auto* mainBtn = Sprite("MenuBtn", t, Vector3(0, 0, 0), StateSprite(STATE::STATE_NORMAL), 64, 64, 4);
  menu->_sprMainBtn = mainBtn;
  Tappable(mainBtn, [menu] { menu->OnMainMenuClick(); });
  // The main button has no component of its own to take hover messages, so an empty one is added
  // to register them on.
  OnHover(mainBtn->gameObject()->AddComponent<HoverRelay>(),
          [menu](bool over) { over ? menu->OnMainMenuOver() : menu->OnMainMenuLeave(); });
  return menu;
}

void Panel_Menu::Awake() { _Instance = this; }

void Panel_Menu::OnDestroy() {
  // The test keeps an old menu that is destroyed late from clearing the reference of a newer one.
  if (_Instance.get() == this) _Instance.reset();
}

float Panel_Menu::BarX() const { return _objBar ? _objBar->transform()->localPosition().x : kClosedX; }

// Mode 1 slides the bar open, 2 slides it closed and 0 is rest; a number outside 0 to 2 becomes 0.
// _nMode tells of movement only, since Update puts it back to 0 at the end of a slide. _bClicked
// tells whether the menu counts as open and stays true after the slide. The blocker follows
// _bClicked, so it goes off as soon as closing starts.
void Panel_Menu::SetMode(int n) {
  _nMode = n >= 0 && n <= 2 ? n : 0;
  _bClicked = _nMode == 1;
  if (_boxCollider) _boxCollider->SetEnabled(_bClicked);
}

// A press while the bar is still closing finds _bClicked false and turns the slide round from
// where the bar is. On closing, the pushed picture stays until Update reaches the closed end.
void Panel_Menu::OnMainMenuClick() {
  if (_bClicked) {
    SetMode(2);
    return;
  }
  if (_sprMainBtn) _sprMainBtn->spriteName = StateSprite(STATE::STATE_PUSH);
  SetMode(1);
}

void Panel_Menu::OnMainMenuOver() {
  // While the menu is open its button keeps the pushed picture, so hovering changes nothing.
  if (!_bClicked && _sprMainBtn) _sprMainBtn->spriteName = StateSprite(STATE::STATE_OVER);
}

void Panel_Menu::OnMainMenuLeave() {
  if (!_bClicked && _sprMainBtn) _sprMainBtn->spriteName = StateSprite(STATE::STATE_NORMAL);
}

// Moves the bar by 30 at most once in 0.02 s. The 430 between 300 and -130 take 15 steps: fourteen
// reach -120, and the fifteenth would reach -150 and is held at -130. So a slide lasts at least
// 0.3 s, and longer when frames are slow.
void Panel_Menu::Update() {
  if (_nMode == 0) return;
  _fAniTick += platform::Time::deltaTime();
  if (_fAniTick < kStepSeconds) return;
  // The surplus is dropped and not carried over, so a long frame gives one step and not a jump.
  _fAniTick = 0;
  GameObject* bar = _objBar.get();
  if (!bar) {
    // With the bar gone there is nothing to slide; the mode is cleared so that later frames return
    // at once.
    _nMode = 0;
    return;
  }
  Vector3 p = bar->transform()->localPosition();
  if (_nMode == 1) {
    p.x -= kStep;
    if (p.x <= kOpenX) {
      p.x = kOpenX;
      _nMode = 0;
    }
  } else {
    p.x += kStep;
    // Closing an already closed menu is harmless to its position: one step overshoots to 330 and
    // is set back to 300.
    if (p.x >= kClosedX) {
      p.x = kClosedX;
      _nMode = 0;
      if (_sprMainBtn) _sprMainBtn->spriteName = StateSprite(STATE::STATE_NORMAL);
    }
  }
  bar->transform()->SetLocalPosition(p);
}

// The bar starts to close before the scene loop is called, so it closes even when no loop is
// current.
void Panel_Menu::OnExit() {
  SetMode(2);
  if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->OnClickGameExit();
}

void Panel_Menu::OnHelp() {
  SetMode(2);
  if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->OnBtnHelp();
}

// Called with the state SoundBtn has already flipped to. It stores the state as 1 or 0, the form
// SoundBtn::Start reads back.
void Panel_Menu::OnSound(bool on) {
  SetMode(2);
  Config::setInt(CONFIGIDX::SOUND_EFF, on ? 1 : 0);
  SwitchTableSound(on);
}

void Panel_Menu::OnVibe(bool on) {
  SetMode(2);
  Config::setInt(CONFIGIDX::VIBRATE, on ? 1 : 0);
  SetLoopVibe(on);
  // Switching on gives one buzz at once, so the player feels what was chosen; switching off gives
  // none.
  if (on) platform::Device::Vibrate();
}

// Nothing is stored here; VibeBtn::Start asks the screen for its state the next time.
void Panel_Menu::OnFullScreen(bool on) {
  SetMode(2);
  platform::Screen::SetFullScreen(on);
}

void Panel_Menu::OnNull() { SetMode(2); }

// ---- Panel_SoundOption ----

Panel_SoundOption* Panel_SoundOption::Build(Transform* parent) {
  GameObject* root = GameObject::Create("Panel_SoundOption", parent);
  root->AddComponent<platform::WidgetPanel>()->depth = kDepth;
  auto* w = root->AddComponent<Panel_SoundOption>();
  // The widgets hang on a child object, and hiding switches off that child alone. The root stays
  // active, so this component can still be found and opened again.
  GameObject* window = GameObject::Create("Window", root->transform());
  w->window = window;
  Transform* t = window->transform();
  // A press on the ground outside the switches fades the window out.
  w->ussGround = Sprite("Ground", t, Vector3(0, 0, 0), "option_back", 360, 200, 0);
  Tappable(w->ussGround.get(), [w] { w->OnNull(); });
  w->ulSound = Label("SoundLabel", t, Vector3(-80, 40, -1), 2);
  w->ulVibration = Label("VibrationLabel", t, Vector3(-80, -40, -1), 2);
  w->ussSound = Sprite("SoundSwitch", t, Vector3(90, 40, -1), "B_SWITCHON", 110, 44, 2);
  Tappable(w->ussSound.get(), [w] { w->OnSound(); });
  w->ussVibration = Sprite("VibrationSwitch", t, Vector3(90, -40, -1), "B_SWITCHON", 110, 44, 2);
  w->ubVibration = Tappable(w->ussVibration.get(), [w] { w->OnVibration(); });
  return w;
}

void Panel_SoundOption::Awake() { Instance = this; }

void Panel_SoundOption::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// Runs both stored settings through the Apply methods, which sets the pictures and also brings the
// scene loop and the sound manager into line at table start. A stored value other than 1 counts as
// off and is written back as 0.
void Panel_SoundOption::Start() {
  if (ulSound) ulSound->text = Text(GTEXTIDX::T_SOUND);
  if (ulVibration) ulVibration->text = Text(GTEXTIDX::T_VIBRATION);
  ApplyVibration(Config::getInt(CONFIGIDX::VIBRATE) == 1);
  ApplySound(Config::getInt(CONFIGIDX::SOUND_EFF) == 1);
  if (GameObject* w = window.get()) w->SetActive(false);
}

bool Panel_SoundOption::isEnable() const { return window && window->activeSelf(); }

// Opening starts the fade from clear and the 4 s countdown together, so the fade counts towards
// the 4 s. Closing here is immediate; StartFadeOutAndOff is the gradual way and ends in this
// method.
void Panel_SoundOption::EnableWindow(bool onOff) {
  if (onOff) {
    // Opened over another window, it is drawn over it.
    if (auto* panel = GetComponent<platform::WidgetPanel>()) panel->depth = legacy_panels::DepthOver(kDepth, panel);
    transform()->SetLocalPosition(Vector3(0, 0, -100));
    blendValue = 0;
    // The zero alpha is applied before the window is activated, so the opacity of an earlier
    // showing does not flash up.
    ApplyBlend();
    activeMode = 1;
    frameTick = 0;
    bIdleCheck = true;
    idleTick = idleMax;
    if (GameObject* w = window.get()) w->SetActive(true);
  } else {
    transform()->SetLocalPosition(Vector3(0, 0, 10));
    if (GameObject* w = window.get()) w->SetActive(false);
    activeMode = 0;
    bIdleCheck = false;
  }
}

// Keeps the present blendValue, so a fade-in that is interrupted turns back from where it stood.
// The countdown is stopped, as it would otherwise start the fade again.
void Panel_SoundOption::StartFadeOutAndOff() {
  activeMode = 2;
  bIdleCheck = false;
  frameTick = 0;
}

void Panel_SoundOption::StartFadeIn() {
  activeMode = 1;
  frameTick = 0;
}

// First runs the countdown, then one fade step of 0.05 at most once in 0.02 s. That makes about 20
// steps, or some 0.4 s from clear to full. Mode 0 skips the fading but not the countdown, which
// has to run while the window stands still.
void Panel_SoundOption::Update() {
  const float dt = platform::Time::deltaTime();
  if (bIdleCheck) {
    idleTick -= dt;
    if (idleTick < 0) {
      // The fade-out after a timeout starts from full opacity whatever the blend was.
      blendValue = 1;
      StartFadeOutAndOff();
    }
  }
  if (activeMode == 0) return;
  frameTick += dt;
  if (frameTick < kStepSeconds) return;
  frameTick = 0;
  if (activeMode == 1) {
    blendValue += kStep;
    if (blendValue >= 1) {
      blendValue = 1;
      activeMode = 0;
    }
    ApplyBlend();
  } else {
    blendValue -= kStep;
    if (blendValue <= 0) {
      blendValue = 0;
      ApplyBlend();
      // Closing also sets the mode back to 0, which ends the stepping.
      EnableWindow(false);
      return;
    }
    ApplyBlend();
  }
}

void Panel_SoundOption::ApplyBlend() {
  // The labels and sprites are of different types, so each is cast to the common Widget to fit one
  // list; a missing one is null and is skipped.
  for (platform::Widget* w : {static_cast<platform::Widget*>(ulSound.get()), static_cast<platform::Widget*>(ulVibration.get()),
                              static_cast<platform::Widget*>(ussSound.get()),
                              static_cast<platform::Widget*>(ussVibration.get())})
    if (w) w->SetAlpha(blendValue);
  if (ussGround) ussGround->color = platform::Color(1, 1, 1, blendValue);
}

void Panel_SoundOption::OnSound() {
  // Once the fade-out has begun a press no longer counts. Before that it restarts the 4 s
  // countdown, so the window stays while it is being used.
  if (activeMode == 2) return;
  bIdleCheck = true;
  idleTick = idleMax;
  ApplySound(!bSound);
}

void Panel_SoundOption::OnVibration() {
  if (activeMode == 2) return;
  bIdleCheck = true;
  idleTick = idleMax;
  ApplyVibration(!bVibration);
}

// The one place in this window where sound changes: state, picture, stored option and sound
// manager are set together, so they cannot drift apart.
void Panel_SoundOption::ApplySound(bool on) {
  bSound = on;
  if (ussSound) ussSound->spriteName = on ? "B_SWITCHON" : "B_SWITCHOFF";
  Config::setInt(CONFIGIDX::SOUND_EFF, on ? 1 : 0);
  SwitchTableSound(on);
}

// Works as ApplySound does, but tells the scene loop, and gives no buzz, so Start can use it
// silently.
void Panel_SoundOption::ApplyVibration(bool on) {
  bVibration = on;
  if (ussVibration) ussVibration->spriteName = on ? "B_SWITCHON" : "B_SWITCHOFF";
  Config::setInt(CONFIGIDX::VIBRATE, on ? 1 : 0);
  SetLoopVibe(on);
}

// ---- Panel_Help ----

const char* Panel_Help::EntryPicture(int n) {
  static constexpr const char* kPictures[kTitled] = {"HP_top",  "HP_pair", "HP_two",  "HP_triple",
                                                     "HP_st",   "HP_flush", "HP_full", "HP_four",
                                                     "HP_stf",  "HP_royalstf", "HP_dragon"};
  // The range check guards the table of 11 names, because OnA_11 and OnA_12 are registered as
  // messages too.
  return n >= 0 && n < kTitled ? kPictures[n] : "";
}

Panel_Help* Panel_Help::Build(Transform* parent) {
  GameObject* root = GameObject::Create("Panel_Help", parent);
  root->AddComponent<platform::WidgetPanel>()->depth = kDepth;
  auto* help = root->AddComponent<Panel_Help>();
  GameObject* main = GameObject::Create("Main", root->transform());
  help->upMain = main;
  Transform* t = main->transform();
  // The window takes the presses where it is drawn.
  auto* back = Sprite("Back", t, Vector3(0, 0, 0), "help_back", 760, 460, 0);
  // A collider with no button on it: it stops a press from reaching what lies behind but does
  // nothing with it.
  back->gameObject()->AddComponent<platform::BoxCollider>()->size = Vector3(760, 460, 1);
  help->ulHowToMove = Label("HowToMove", t, Vector3(0, 190, -1), 2);
  help->ulBobai = Label("Bobai", t, Vector3(0, 150, -1), 2);
  help->ulCheckInfo = Label("CheckInfo", t, Vector3(180, -200, -1), 2);
  for (int i = 0; i < kTitled; ++i) {
    // The rows go down by 30, from 110 for entry 0 to -190 for entry 10.
    const float y = 110 - 30.0f * static_cast<float>(i);
    auto* back = Sprite("Entry", t, Vector3(-200, y, -1), "help_entry", 300, 28, 1);
    GameObject* button = Tappable(back, [help, i, back] { help->OnA(i, back->gameObject()); });
    help->entryButtons[i] = button;
    help->ulKindA[i] = Label("Label", button->transform(), Vector3(0, 0, -1), 3);
  }
  auto* tick = Sprite("ShowFlag", t, Vector3(60, -200, -1), "check_off", 28, 28, 2);
  help->ucShowFlag = tick;
  Tappable(tick, [help] {
    // The flag is flipped first, as OnShowCheck takes the new state from it to draw and store.
    help->showFlagChecked = !help->showFlagChecked;
    help->OnShowCheck();
  });
  Tappable(Sprite("Close", t, Vector3(350, 200, -1), "btn_close", 44, 44, 2), [help] { help->OnCheckClose(); });

  GameObject* box = GameObject::Create("Box", t);
  box->transform()->SetLocalPosition(Vector3(200, 0, -5));
  help->upBox = box;
  help->upBoxGnd = Sprite("Ground", box->transform(), Vector3(0, 0, 0), "help_box", 420, 200, 4);
  help->upBoxTitle = Label("Title", box->transform(), Vector3(0, 70, -1), 6);
  help->upBoxSym = Sprite("Symbol", box->transform(), Vector3(-139, -6, -1), "", 120, 80, 5);
  return help;
}

void Panel_Help::Awake() {
  Instance = this;
  // The entry buttons' messages by name, with the pressed button's object.
  for (int n = 0; n < kEntries; ++n)
    RegisterMessage("OnA_" + std::to_string(n), [this, n](const platform::Value& v) {
      // A message without an object passes null; the box still opens, and no button is
      // highlighted.
      OnA(n, v.value_or<GameObject*>(nullptr));
    });
}

void Panel_Help::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void Panel_Help::Start() {
  // The ground's rest rotation and the box's place are kept, because OnA turns the ground from
  // that rotation and reuses the saved z.
  if (upBoxGnd) boxGndQ = upBoxGnd->transform()->localRotation();
  if (upBox) boxPos = LogicHelper::ConvertToFloatArray(upBox->transform()->localPosition());
  if (ulHowToMove) ulHowToMove->text = Text(GTEXTIDX::T_HELPT_MOVE);
  if (ulBobai) ulBobai->text = Text(GTEXTIDX::T_HELPT_BOBAI);
  if (ulCheckInfo) ulCheckInfo->text = Text(GTEXTIDX::T_HELPT_CHKINFO);
  for (int i = 0; i < kTitled; ++i)
    if (ulKindA[i]) ulKindA[i]->text = Text(static_cast<GTEXTIDX>(static_cast<int>(GTEXTIDX::T_HTITLEA_1) + i));
  // The window is hidden before the stored option is looked at; in the other order this would undo
  // the opening below.
  if (GameObject* m = upMain.get()) m->SetActive(false);
  HideBox();
  if (Config::getInt(CONFIGIDX::DONT_SHOW_AGAIN_INFO) == 0) EnableWindow(true);
}

void Panel_Help::Place(float x, float y, float z, float scale) {
  if (GameObject* m = upMain.get()) {
    m->transform()->SetLocalPosition(Vector3(x, y, z));
    m->transform()->SetLocalScale(Vector3(scale, scale, 1));
  }
}

// Closes the entry box and takes the highlight off its button. Index -1 stands for no open entry,
// so the next press on an entry opens it.
void Panel_Help::HideBox() {
  if (GameObject* b = upBox.get()) b->SetActive(false);
  showBoxIndex = -1;
  UpdateButtonText(false, focusBtn.get());
  focusBtn.reset();
}

// Sets up the counter that Update runs down: 10 for opening, 21 for closing. activeMode changes at
// once, so isEnable already says false while the window is still shrinking. A second close is
// ignored, or it would start the shrinking over.
void Panel_Help::EnableWindow(bool onOff) {
  if (onOff) {
    // Opened over another window, it is drawn over it.
    if (auto* panel = GetComponent<platform::WidgetPanel>()) panel->depth = legacy_panels::DepthOver(kDepth, panel);
    if (GameObject* m = upMain.get()) m->SetActive(true);
    Place(400, 200, setupZ, 0.1f);
    // The tick box is read from Config at each opening, so it shows what was last stored.
    OnSetChecked(Config::getInt(CONFIGIDX::DONT_SHOW_AGAIN_INFO));
    activeMode = true;
    fadeCount = kMoveFrames;
  } else {
    if (!activeMode) return;
    activeMode = false;
    fadeCount = 21;
  }
  HideBox();
}

// Counts frames, not time. Opening goes from 9 to 0: at 9 the window is at (360, 180) with scale
// 0.1, at 0 it is at the centre with scale 1. Closing goes from 20 to 12 the other way, from (40,
// 20) at 0.9 to (360, 180) at 0.1, and at 11 the window is parked and hidden.
void Panel_Help::Update() {
  if (fadeCount <= 0) return;
  --fadeCount;
  if (activeMode) {
    const float k = static_cast<float>(fadeCount);
    Place(40 * k, 20 * k, setupZ, 1 - 0.1f * k);
    return;
  }
  const int c = fadeCount;
  if (c >= 12) {
    const float cf = static_cast<float>(c);
    Place(840 - 40 * cf, 420 - 20 * cf, setupZ, 1 - 0.1f * (21 - cf));
    return;
  }
  Place(840 - 40 * 11.0f, 420 - 20 * 11.0f, 10, 0.1f);
  if (GameObject* m = upMain.get()) m->SetActive(false);
  fadeCount = 0;
}

void Panel_Help::UpdateButtonText(bool highlight, GameObject* button) {
  if (!button) return;
  auto* label = button->GetComponentInChildren<platform::WidgetLabel>(true);
  if (!label) return;
  label->color = highlight ? platform::Color(216 / 255.0f, 173 / 255.0f, 0, 0.9f) : platform::Color(1, 1, 1, 0.78f);
}

// Pressing the open entry again closes the box; another entry moves it there. The old button loses
// its highlight before focusBtn is changed, since that reference is the only record of it.
void Panel_Help::OnA(int n, GameObject* button) {
  const bool show = showBoxIndex != n;
  UpdateButtonText(false, focusBtn.get());
  focusBtn.reset();
  if (!show) {
    if (GameObject* b = upBox.get()) b->SetActive(false);
    showBoxIndex = -1;
    return;
  }
  showBoxIndex = n;
  if (GameObject* b = upBox.get()) {
    b->SetActive(true);
    const float nf = static_cast<float>(n);
    // Entries 0 to 4 put the box at x 200 with y from -40 to 160, and higher ones at x 100, where
    // entry 5 gives -90 and entry 10 gives 160. Both go up by 50 for each entry.
    if (n > 4)
      b->transform()->SetLocalPosition(Vector3(100, 160 - (500 - 50 * nf), boxPos[2]));
    else
      b->transform()->SetLocalPosition(Vector3(200, 160 - (200 - 50 * nf), boxPos[2]));
  }
  if (upBoxGnd) {
    platform::Quaternion q = boxGndQ;
    // The turn starts from the saved rotation and not the present one, so two such entries in a
    // row do not turn the ground back.
    if (n <= 4) q = q * platform::Quaternion::Euler(0, 180, 0);
    upBoxGnd->transform()->SetLocalRotation(q);
  }
  if (upBoxSym) {
    const std::string picture = EntryPicture(n);
    upBoxSym->spriteName = picture;
    upBoxSym->transform()->SetLocalPosition(Vector3(-139, -6, upBoxSym->transform()->localPosition().z));
    if (!picture.empty()) upBoxSym->MakePixelPerfect();
    // An entry without a picture hides the symbol, so the one of the entry before does not stay in
    // view.
    upBoxSym->SetEnabled(!picture.empty());
  }
  if (upBoxTitle) {
    const std::string title =
        n >= 0 && n < kTitled ? Text(static_cast<GTEXTIDX>(static_cast<int>(GTEXTIDX::T_HTITLEA_1) + n)) : "";
    upBoxTitle->text = "[ " + title + " ]";
  }
  focusBtn = button;
  UpdateButtonText(true, button);
}

// Only draws the tick and keeps the flag; storing is left to OnShowCheck, so opening the window
// writes nothing.
void Panel_Help::OnSetChecked(int checked) {
  showFlagChecked = checked != 0;
  if (ucShowFlag) ucShowFlag->spriteName = showFlagChecked ? "check_on" : "check_off";
}

void Panel_Help::OnShowCheck() {
  OnSetChecked(showFlagChecked ? 1 : 0);
  Config::setInt(CONFIGIDX::DONT_SHOW_AGAIN_INFO, showFlagChecked ? 1 : 0);
}
