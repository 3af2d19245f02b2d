/*
 * Drives the in-table menus: a fixed button column, two folding menus and the sound option popup.
 * Clicks lead to a server request, a changed setting, a popup or a slide of the buttons. Config
 * holds the settings they share, and the menus read it, or the live sound and screen state, to
 * choose which face a toggle shows. Each folding menu keeps one flag for open and one for a
 * running slide, so the mouse release that opens it does not close it again. The option popup
 * applies changes at once and restores the stored values unless Apply is pressed.
 */
#include "table/widgets/GameMenu.h"

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "shell/ui/UiBuild.h"
#include "platform/engine/Chain.h"
#include "platform/services/Device.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "shell/sound/Sound.h"
#include "shell/tween/CC.h"
#include "table/Common_SendPk.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using ui::At;

void Click() { table::PlayEffect("E_CLICK", 1.0f); }

void SetShown(const platform::Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}

void OpenTutorial() { GamePopupManager::Open<GameTutorial, std::string>(cGlobalInfos::GetGameCode(), true); }
// GameMenu and MenuManager both ask this at Start and hide their tutorial button when the current
// game has no pages.
bool HasGuidePages() { return GameTutorial::HasPages(cGlobalInfos::GetGameCode()); }
void OpenOption() { GamePopupManager::Open<GameOption>(true); }

// A button whose click calls f on the component behind the reference.
template <class T, class F>
platform::Button* Bound(const std::string& name, GameObject* parent, const ui::Rect& r,
                        const std::string& sprite, T* owner, F f) {
  // The handler holds a Ref instead of the raw owner, so a click after the component is gone does
  // nothing. It also keeps its own copy of f, which must not capture locals of the template by
  // reference.
  auto* button = ui::ButtonNode(name, parent, r, sprite);
  platform::Ref<T> self(owner);
  button->onClick.Add([self, f] {
    if (T* o = self.get()) f(o);
  });
  return button;
}

}  // namespace

// ---- GameMenu ------------------------------------------------------------------

void GameMenu::OnExit() {
  // During the cool time a press is dropped whole, without sound or request.
  if (!exitEnable) return;
  Click();
  // With exitCoolTime 1, a press at 0 s sends the request, one at 0.5 s is ignored and one after 1
  // s sends again. At 0 there is no lock and each press sends.
  if (exitCoolTime > 0) {
    exitEnable = false;
    platform::Ref<GameMenu> self(this);
    platform::StartChain(this).Wait(exitCoolTime).Call([self] {
      if (GameMenu* m = self.get()) m->exitEnable = true;
    });
  }
  Common_SendPk::Req_ID_OUTTOSESSIONROOM();
}

void GameMenu::OnAuto(bool set) {
  Click();
  Common_SendPk::Req_ID_REQ_AUTOSET(set);
}

void GameMenu::Start() {
  // Looks the button up by its object name, so "Tutorial" must stay the same as in MakeTemplate.
  if (!HasGuidePages())
    if (platform::Transform* tutorial = transform()->Find("Tutorial")) tutorial->gameObject()->SetActive(false);
}

void GameMenu::OnTutorial() {
  Click();
  OpenTutorial();
}

void GameMenu::OnSound() {
  Click();
  OpenOption();
}

platform::Template GameMenu::MakeTemplate() {
  return platform::Template("GameMenu", [](platform::Transform* parent) {
    GameObject* root = ui::Node("GameMenu", table::ParentObject(parent), At(0, 1, 40, -40, 80, 320));
    auto* menu = root->AddComponent<GameMenu>();
    menu->exitCoolTime = 1.0f;
    Bound("Exit", root, At(0.5f, 1, 0, -40, 64, 64), "btn_exit", menu, [](GameMenu* m) { m->OnExit(); });
    Bound("AutoOn", root, At(0.5f, 1, 0, -110, 64, 64), "btn_auto_on", menu, [](GameMenu* m) { m->OnAuto(true); });
    Bound("Tutorial", root, At(0.5f, 1, 0, -180, 64, 64), "btn_tutorial", menu, [](GameMenu* m) { m->OnTutorial(); });
    Bound("Sound", root, At(0.5f, 1, 0, -250, 64, 64), "btn_sound", menu, [](GameMenu* m) { m->OnSound(); });
    return root;
  });
}

// ---- GameMenuFolding -----------------------------------------------------------

void GameMenuFolding::Awake() {
  // Slot 2 belongs to vibration and slot 1 to sound unless soundImageIndex names another; a list
  // too short for the slot is left as it is.
  if (vibrateImage && foldButtons.size() > 2) foldButtons[2] = vibrateImage;
  if (soundImage) {
    // Only -1 selects the default. Another negative index turns into a huge unsigned value and
    // fails the range check below.
    const std::size_t slot = soundImageIndex == -1 ? 1 : static_cast<std::size_t>(soundImageIndex);
    if (slot < foldButtons.size()) foldButtons[slot] = soundImage;
  }
}

void GameMenuFolding::Update() {
  // A release anywhere on the screen closes the open menu, except while it is still sliding out.
  if (platform::Input::GetMouseButtonUp(0) && !isRunning) Close();
}

void GameMenuFolding::Open() {
  if (_isOpen) return;
  _isOpen = true;
  // The buttons start from the menu button's present world position, or from the origin when none
  // is linked.
  const Vector3 from = menu ? menu->position() : Vector3{};
  for (std::size_t i = 0; i < foldButtons.size(); ++i) {
    platform::Image* b = foldButtons[i].get();
    if (!b) continue;
    b->gameObject()->SetActive(true);
    // Button i ends i + 1 offsets away: with an offset of (0, -70, 0) the first three stop 70, 140
    // and 210 lower. An empty entry still uses up its place and leaves a gap.
    CC::Move(b, from, from + offset * static_cast<float>(i + 1), TimeContainer(time));
  }
  if (platform::Image* bg = backGround.get()) CC::Move(bg, activePos, TimeContainer(time));
  // Set in the same call that opens the menu, so the mouse release behind that click finds it
  // running and leaves it open.
  isRunning = true;
  platform::Ref<GameMenuFolding> self(this);
  platform::StartChain(this).Wait(time).Call([self] {
    if (GameMenuFolding* m = self.get()) m->isRunning = false;
  });
  // Settings may have changed elsewhere since the last opening, for example in the option popup.
  RefreshToggles();
}

// Sets the vibration and sound faces from Config. The screen faces are not handled here; the
// template and the full-screen handlers set those.
void GameMenuFolding::RefreshToggles() {
  const bool vibrate = Config::getInt(CONFIGIDX::VIBRATE) == 1;
  SetShown(vibrateOn, vibrate);
  SetShown(vibrateOff, !vibrate);
  if (SoundOn && SoundOff && soundImage) {
    // Effects on and voice off counts as off in a game with voices, but as on in a voiceless one,
    // where the voice setting is ignored.
    const bool on = Config::getInt(CONFIGIDX::SOUND_EFF) == 1 &&
                    (bIsVoicelessGame || Config::getInt(CONFIGIDX::SOUND_VOICE) == 1);
    SetShown(SoundOn, on);
    SetShown(SoundOff, !on);
  }
}

void GameMenuFolding::Close() {
  if (!_isOpen) return;
  if (platform::Image* bg = backGround.get()) CC::Move(bg, hidePos, TimeContainer(time));
  // Cleared before the delayed hides are set up, because they test this flag when they run.
  _isOpen = false;
  const Vector3 to = menu ? menu->position() : Vector3{};
  for (std::size_t i = 0; i < foldButtons.size(); ++i) {
    platform::Image* b = foldButtons[i].get();
    if (!b) continue;
    // Starts from the fully open place, the mirror of the move in Open.
    CC::Move(b, to + offset * static_cast<float>(i + 1), to, TimeContainer(time));
    platform::Ref<GameObject> object(b->gameObject());
    // The hide waits until the slide is over; hiding at once would make the buttons vanish instead
    // of folding back.
    platform::StartChain(this).Wait(time).Call([object, self = platform::Ref<GameMenuFolding>(this)] {
      // A reopening inside the close keeps the button shown.
      if (GameObject* o = object.get(); o && self && !self->_isOpen) o->SetActive(false);
    });
  }
}

void GameMenuFolding::Toggle() {
  Click();
  if (_isOpen) {
    Close();
  } else {
    Open();
  }
}

void GameMenuFolding::OnVibrateOn() {
  Click();
  // A sample of what is being switched on; OnVibrateOff has no such call.
  platform::Device::Vibrate();
  Config::setInt(CONFIGIDX::VIBRATE, 1);
  SetShown(vibrateOn, true);
  SetShown(vibrateOff, false);
}

void GameMenuFolding::OnVibrateOff() {
  Click();
  Config::setInt(CONFIGIDX::VIBRATE, 0);
  SetShown(vibrateOn, false);
  SetShown(vibrateOff, true);
}

void GameMenuFolding::OnFullscreenOn() {
  Click();
  Config::setInt(CONFIGIDX::FULL_SCREEN, 1);
  // These faces show the mode a press leads to, not the present one: in full screen only the
  // fullScreenOff face is visible.
  SetShown(fullScreenOn, false);
  SetShown(fullScreenOff, true);
  platform::Screen::SetFullScreen(true);
}

void GameMenuFolding::OnFullscreenOff() {
  Click();
  Config::setInt(CONFIGIDX::FULL_SCREEN, 0);
  SetShown(fullScreenOn, true);
  SetShown(fullScreenOff, false);
  platform::Screen::SetFullScreen(false);
}

void GameMenuFolding::OnSoundOn() {
  Click();
  if (Sound* s = Sound::Instance()) {
    s->EffSet(true);
    // A voiceless game leaves the voice setting alone, so a choice made for other games survives.
    // OnSoundOff keeps the same rule.
    if (!bIsVoicelessGame) s->VoiceSet(true);
  }
}

void GameMenuFolding::OnSoundOff() {
  Click();
  if (Sound* s = Sound::Instance()) {
    s->EffSet(false);
    if (!bIsVoicelessGame) s->VoiceSet(false);
  }
}

void GameMenuFolding::OnSoundOnOption() {
  Click();
  OpenOption();
}

void GameMenuFolding::OnTutorial() {
  Click();
  OpenTutorial();
}

platform::Template GameMenuFolding::MakeTemplate() {
  return platform::Template("GameMenuFolding", [](platform::Transform* parent) {
    GameObject* root = ui::Node("GameMenuFolding", table::ParentObject(parent), At(0, 1, 50, -50, 80, 80));
    auto* menu = root->AddComponent<GameMenuFolding>();
    Bound("Menu", root, At(0.5f, 0.5f, 0, 0, 72, 72), "btn_menu", menu, [](GameMenuFolding* m) { m->Toggle(); });
    // Open and Close use the root's own position as the place the buttons slide from and to.
    menu->menu = root->transform();
    // Four fold buttons: exit, sound, vibration, screen mode; each toggle has its two faces.
    auto fold = [&](const std::string& name) {
      platform::Image* image = ui::ImageNode(name, root, At(0.5f, 0.5f, 0, 0, 64, 64), "btn_fold_bg");
      image->gameObject()->SetActive(false);
      // The order of the fold calls decides the slots: exit 0, sound 1, vibration 2, screen 3.
      // Awake relies on 1 and 2, and Open places the buttons by the same order.
      menu->foldButtons.emplace_back(image);
      return image->gameObject();
    };
    GameObject* exit = fold("Exit");
    Bound("Face", exit, ui::Fill(), "btn_exit", menu, [](GameMenuFolding*) {
      Click();
      Common_SendPk::Req_ID_OUTTOSESSIONROOM();
    });
    GameObject* sound = fold("Sound");
    // The face shows the present state and a press does the opposite, so SoundOn is bound to
    // OnSoundOff. The vibration pair below works the same way.
    menu->SoundOn = Bound("On", sound, ui::Fill(), "btn_sound_on", menu, [](GameMenuFolding* m) { m->OnSoundOff(); })->gameObject();
    menu->SoundOff = Bound("Off", sound, ui::Fill(), "btn_sound_off", menu, [](GameMenuFolding* m) { m->OnSoundOn(); })->gameObject();
    GameObject* vibrate = fold("Vibrate");
    menu->vibrateOn = Bound("On", vibrate, ui::Fill(), "btn_vibrate_on", menu, [](GameMenuFolding* m) { m->OnVibrateOff(); })->gameObject();
    menu->vibrateOff = Bound("Off", vibrate, ui::Fill(), "btn_vibrate_off", menu, [](GameMenuFolding* m) { m->OnVibrateOn(); })->gameObject();
    GameObject* screen = fold("Screen");
    menu->fullScreenOn = Bound("ToFull", screen, ui::Fill(), "btn_fullscreen", menu, [](GameMenuFolding* m) { m->OnFullscreenOn(); })->gameObject();
    menu->fullScreenOff = Bound("ToWindow", screen, ui::Fill(), "btn_window", menu, [](GameMenuFolding* m) { m->OnFullscreenOff(); })->gameObject();
    // Opening the menu does not refresh the screen faces, so their first state is chosen here.
    const bool full = Config::getInt(CONFIGIDX::FULL_SCREEN) == 1;
    menu->fullScreenOn->SetActive(!full);
    menu->fullScreenOff->SetActive(full);
    // RefreshToggles skips the sound faces while this is unset.
    menu->soundImage = sound->GetComponent<platform::Image>();
    menu->vibrateImage = vibrate->GetComponent<platform::Image>();
    return root;
  });
}

// ---- MenuButtonState -----------------------------------------------------------

void MenuButtonState::UpdateSet() {
  platform::Image* target = Target.get();
  if (!target) return;
  // IsChanged picks the second sprite pair. Its meaning differs by button: muted for sound, full
  // screen for the screen button, vibration off for vibration.
  target->sprite = IsChanged ? chnageNormal : normal;
  if (platform::Button* b = button.get()) target->SetAlpha(b->interactable() ? 1.0f : 0.5f);
}

void MenuButtonState::OnPointerEnter(platform::PointerEventData&) {
  platform::Image* target = Target.get();
  if (!target) return;
  if (platform::Button* b = button.get()) {
    // A locked button shows no hover. Without a linked button the sprite still changes, but the
    // alpha is left alone.
    if (!b->interactable()) return;
    target->SetAlpha(1.0f);
  }
  target->sprite = IsChanged ? chnageNormalOver : normalOver;
}

void MenuButtonState::OnPointerExit(platform::PointerEventData&) {
  if (platform::Image* target = Target.get()) target->sprite = IsChanged ? chnageNormal : normal;
}

void MenuButtonState::ToggleButton() {
  Click();
  // Searches for the manager at each press and does nothing if there is none.
  if (MenuManager* m = platform::FindObjectOfType<MenuManager>(false)) m->ButtonToggle();
}

void MenuButtonState::OnTutorial() {
  Click();
  OpenTutorial();
}

void MenuButtonState::OnSound() {
  Click();
  OpenOption();
}

void MenuButtonState::OnExit() {
  Click();
  Common_SendPk::Req_ID_OUTTOSESSIONROOM();
}

void MenuButtonState::OnSetSize() {
  Click();
  // The flag is flipped first because the screen call, the stored setting and the sprite all
  // follow its new value: from false, it goes full screen, stores 1 and shows the changed sprite.
  IsChanged = !IsChanged;
  platform::Screen::SetFullScreen(IsChanged);
  Config::setInt(CONFIGIDX::FULL_SCREEN, IsChanged ? 1 : 0);
  UpdateSet();
}

void MenuButtonState::OnVibrate() {
  Click();
  // Decides by Config and not by IsChanged, so the setting and the sprite agree again after a
  // press even if the setting was changed elsewhere.
  if (Config::getInt(CONFIGIDX::VIBRATE) != 0) {
    IsChanged = true;
    Config::setInt(CONFIGIDX::VIBRATE, 0);
  } else {
    IsChanged = false;
    platform::Device::Vibrate();
    Config::setInt(CONFIGIDX::VIBRATE, 1);
  }
  UpdateSet();
}

// ---- MenuManager ---------------------------------------------------------------

void MenuManager::Start() {
  // The base class does its own start work, so this call has to stay.
  ResourceItemBase::Start();
  if (HasGuidePages()) return;
  if (platform::Button* tutorial = TutoBtn.get()) {
    tutorial->gameObject()->SetActive(false);
    // Hiding alone is not enough: Slide places buttons by their index, so the entry would leave a
    // hole. Once it is removed, vibration moves from the fifth place to the fourth.
    std::erase_if(Mbuttons, [tutorial](const platform::Ref<platform::Button>& b) { return b.get() == tutorial; });
  }
}

void MenuManager::LateUpdate() {
  // IsOpen and isRunning both change before Slide first waits, so a release that has just started
  // a slide through the menu button does not start a second one here.
  if (platform::Input::GetMouseButtonUp(0) && IsOpen && !isRunning) StartCoroutine(Slide());
}

void MenuManager::ButtonToggle() { StartCoroutine(Slide()); }
void MenuManager::LocalButtonToggle() { StartCoroutine(Slide()); }

void MenuManager::StartGame() {
  // Folds an open menu away when a game starts; a closed one must not be toggled open.
  if (IsOpen) StartCoroutine(Slide());
}

// Opens or closes the row, whichever IsOpen calls for, and holds isRunning until one frame after
// the end.
platform::Routine MenuManager::Slide() {
  isRunning = true;
  auto state = [](const platform::Ref<platform::Button>& b) -> MenuButtonState* {
    return b ? b->gameObject()->GetComponent<MenuButtonState>() : nullptr;
  };
  // Sound and screen mode can change outside this menu, so both flags are read afresh before
  // UpdateSet picks the sprites.
  if (MenuButtonState* s = state(SoundBtn)) s->IsChanged = Sound::Instance() && Sound::Instance()->IsAllMute();
  if (MenuButtonState* s = state(ScreenSetBtn)) s->IsChanged = platform::Screen::fullScreen();
  platform::Button* menuButton = MenuBtn.get();
  // Without a menu button, home is the origin and width is 0, so the buttons do not spread out.
  const Vector3 home = menuButton ? menuButton->transform()->localPosition() : Vector3{};
  float width = 0;
  if (menuButton)
    if (auto* rt = menuButton->gameObject()->GetComponent<platform::RectTransform>()) width = rt->width();
  std::vector<platform::Coroutine> moves;
  // Remembered because IsOpen is flipped right away while the rest of the routine still needs the
  // direction.
  const bool closing = IsOpen;
  IsOpen = !IsOpen;
  for (std::size_t i = 0; i < Mbuttons.size(); ++i) {
    platform::Button* b = Mbuttons[i].get();
    if (!b) continue;
    // Folded buttons rest with alpha 0 and must become visible before they slide out.
    if (!closing)
      if (auto* g = dynamic_cast<platform::Graphic*>(b->targetGraphic.get())) g->SetAlpha(1.0f);
    // Locks the buttons during the slide, so a tap cannot trigger one in passing; they are
    // released together at the end.
    b->SetInteractable(false);
    if (MenuButtonState* s = b->gameObject()->GetComponent<MenuButtonState>()) s->UpdateSet();
    const float k = static_cast<float>(i + 1);
    // The row spreads to the left: with width 72 and moveOffset 1.5, the second button stops 72 *
    // 1.5 * 2 = 216 left of home.
    const Vector3 out{home.x - width * moveOffset * k, home.y, 0};
    moves.push_back(closing ? CC::MoveLocal(b, home, TimeContainer(0.2f))
                            : CC::MoveLocal(b, home, out, TimeContainer(0.2f)));
  }
  // The moves were all started in the loop and run side by side, so waiting for them in turn takes
  // about 0.2 s in total, not 0.2 s per button.
  for (const platform::Coroutine& m : moves) co_await m;
  // Made transparent only after the slide, so the buttons are seen going back.
  if (closing)
    for (const auto& ref : Mbuttons)
      if (platform::Button* b = ref.get())
        if (auto* g = dynamic_cast<platform::Graphic*>(b->targetGraphic.get())) g->SetAlpha(0.0f);
  for (const auto& ref : Mbuttons)
    if (platform::Button* b = ref.get()) b->SetInteractable(true);
  // Keeps isRunning set for one more frame, so LateUpdate ignores a release in the frame the slide
  // ends.
  co_await platform::NextFrame{};
  isRunning = false;
}

platform::Template MenuManager::MakeTemplate() {
  return platform::Template("MenuManager", [](platform::Transform* parent) {
    // Its right edge on the screen's: the menu button at the top right corner.
    GameObject* root = ui::Node("MenuManager", table::ParentObject(parent), At(1, 1, -200, -50, 400, 80));
    auto* menu = root->AddComponent<MenuManager>();
    menu->MenuBtn = ui::ButtonNode("Menu", root, At(1, 0.5f, -40, 0, 72, 72), "btn_menu");
    menu->MenuBtn->gameObject()->AddComponent<MenuButtonState>();
    platform::Ref<MenuManager> self(menu);
    menu->MenuBtn->onClick.Add([self] {
      Click();
      if (MenuManager* m = self.get()) m->ButtonToggle();
    });
    // All buttons rest exactly where the menu button is, the same point Slide computes as home.
    const Vector3 home = menu->MenuBtn->transform()->localPosition();
    auto add = [&](const std::string& name, const std::string& sprite, const std::string& changed,
                   void (MenuButtonState::*action)()) {
      auto* button = ui::ButtonNode(name, root, At(1, 0.5f, -40, 0, 64, 64), sprite);
      button->transform()->SetLocalPosition(home);
      // Matches the folded state Slide leaves behind, and opening raises it again.
      button->targetGraphic->SetAlpha(0.0f);
      auto* state = button->gameObject()->AddComponent<MenuButtonState>();
      state->normal = sprite;
      // Hover sprites are found by name: "btn_exit" needs a sprite "btn_exit_over", and a changed
      // sprite needs its own.
      state->normalOver = sprite + "_over";
      state->chnageNormal = changed;
      state->chnageNormalOver = changed + "_over";
      state->Target = dynamic_cast<platform::Image*>(button->targetGraphic.get());
      state->button = button;
      platform::Ref<MenuButtonState> s(state);
      button->onClick.Add([s, action] {
        if (MenuButtonState* st = s.get()) (st->*action)();
      });
      menu->Mbuttons.emplace_back(button);
      return button;
    };
    // The order of these calls is the order of the row, with exit nearest the menu button and
    // vibration farthest away. Exit and tutorial pass one sprite twice because they have no second
    // state.
    menu->ExitBtn = add("Exit", "btn_exit", "btn_exit", &MenuButtonState::OnExit);
    menu->SoundBtn = add("Sound", "btn_sound_on", "btn_sound_off", &MenuButtonState::OnSound);
    menu->ScreenSetBtn = add("ScreenSet", "btn_fullscreen", "btn_window", &MenuButtonState::OnSetSize);
    menu->TutoBtn = add("Tutorial", "btn_tutorial", "btn_tutorial", &MenuButtonState::OnTutorial);
    menu->VibrateBtn = add("Vibrate", "btn_vibrate_on", "btn_vibrate_off", &MenuButtonState::OnVibrate);
    // Slide refreshes only the sound and screen flags, so the vibration flag needs its first value
    // here.
    if (auto* s = menu->VibrateBtn->gameObject()->GetComponent<MenuButtonState>())
      s->IsChanged = Config::getInt(CONFIGIDX::VIBRATE) == 0;
    // The folded buttons rest under the menu button, which stays on top and
    // takes the taps there.
    menu->MenuBtn->transform()->SetAsLastSibling();
    return root;
  });
}

// ---- GameOption ----------------------------------------------------------------

namespace {
void Pressable(const platform::Ref<platform::Button>& b, bool on) {
  if (platform::Button* button = b.get()) button->SetInteractable(on);
}
}  // namespace

void GameOption::Init() {
  // Remembers the settings found on opening, which CloseActionWithoutApply writes back.
  soundSettingValue = Config::getInt(CONFIGIDX::SOUND_EFF);
  voiceSettingValue = Config::getInt(CONFIGIDX::SOUND_VOICE);
  SetButtons();
  SetSounds();
  // Adds the close callback only if none is armed, so a repeated Init does not stack another one.
  if (!listening_) {
    listening_ = true;
    platform::Ref<GameOption> self(this);
    OnClose.push_back([self] {
      // The flag is tested when the popup closes: Apply clears it first, and the restore clears it
      // too, so of several callbacks only one restores.
      if (GameOption* o = self.get(); o && o->listening_) o->CloseActionWithoutApply();
    });
  }
}

// The button for the present state is locked: with effects at 1, soundOff can be pressed and
// soundOn cannot.
void GameOption::SetButtons() {
  const bool eff = Config::getInt(CONFIGIDX::SOUND_EFF) == 1;
  const bool voice = Config::getInt(CONFIGIDX::SOUND_VOICE) == 1;
  Pressable(soundOn, !eff);
  Pressable(soundOff, eff);
  Pressable(voiceOn, !voice);
  Pressable(voiceOff, voice);
}

// Pushes the stored values to the running sound system; without this a restore would change Config
// but not what is heard.
void GameOption::SetSounds() {
  if (Sound* s = Sound::Instance()) {
    s->EffSet(Config::getInt(CONFIGIDX::SOUND_EFF) == 1);
    s->VoiceSet(Config::getInt(CONFIGIDX::SOUND_VOICE) == 1);
  }
}

void GameOption::SoundSet(bool onoff) {
  Click();
  // Written at once, before Apply, so the player hears the effect of the choice; closing without
  // Apply undoes it.
  Config::setInt(CONFIGIDX::SOUND_EFF, onoff ? 1 : 0);
  Pressable(soundOn, !onoff);
  Pressable(soundOff, onoff);
  if (Sound* s = Sound::Instance()) s->EffSet(onoff);
  // This second click comes after the switch, under the new setting.
  Click();
}

void GameOption::SetVoice(bool onoff) {
  Click();
  Config::setInt(CONFIGIDX::SOUND_VOICE, onoff ? 1 : 0);
  Pressable(voiceOn, !onoff);
  Pressable(voiceOff, onoff);
  if (Sound* s = Sound::Instance()) s->VoiceSet(onoff);
  Click();
}

void GameOption::CloseActionWithoutApply() {
  // Config must be restored first, since SetButtons and SetSounds both read from it.
  Config::setInt(CONFIGIDX::SOUND_VOICE, voiceSettingValue);
  Config::setInt(CONFIGIDX::SOUND_EFF, soundSettingValue);
  SetButtons();
  SetSounds();
  // The stored values are spent; the next Init fills them again.
  soundSettingValue = -1;
  voiceSettingValue = -1;
  SetListenerOff();
}

void GameOption::SetListenerOff() { listening_ = false; }

platform::Template GameOption::MakeTemplate() {
  return platform::Template("GameOption", [](platform::Transform* parent) {
    GameObject* root = ui::Node("GameOption", table::ParentObject(parent), At(0.5f, 0.5f, 0, 0, 520, 360));
    auto* option = root->AddComponent<GameOption>();
    ui::ImageNode("Back", root, ui::Fill(), "popup_bg");
    ui::TextNode("Title", root, At(0.5f, 1, 0, -36, 400, 48), 30)->text = "Sound";
    ui::TextNode("EffectLabel", root, At(0, 0.5f, 110, 50, 180, 48), 24)->text = "Effect";
    ui::TextNode("VoiceLabel", root, At(0, 0.5f, 110, -30, 180, 48), 24)->text = "Voice";
    option->soundOn = Bound("SoundOn", root, At(0.5f, 0.5f, 60, 50, 100, 56), "btn_on", option, [](GameOption* o) { o->SoundSet(true); });
    option->soundOff = Bound("SoundOff", root, At(0.5f, 0.5f, 170, 50, 100, 56), "btn_off", option, [](GameOption* o) { o->SoundSet(false); });
    option->voiceOn = Bound("VoiceOn", root, At(0.5f, 0.5f, 60, -30, 100, 56), "btn_on", option, [](GameOption* o) { o->SetVoice(true); });
    option->voiceOff = Bound("VoiceOff", root, At(0.5f, 0.5f, 170, -30, 100, 56), "btn_off", option, [](GameOption* o) { o->SetVoice(false); });
    // Apply keeps the changes; the close button and the dim layer restore what the popup found.
    Bound("Apply", root, At(0.5f, 0, 0, 50, 160, 60), "btn_ok", option, [](GameOption* o) {
      // Must come before Close; otherwise the close callback would still be armed and would undo
      // the changes.
      o->SetListenerOff();
      o->Close();
    });
    // Leaves the callback armed, so closing this way restores the old settings.
    Bound("Close", root, At(1, 1, -30, -30, 48, 48), "btn_close", option, [](GameOption* o) { o->Close(); });
    return root;
  });
}
