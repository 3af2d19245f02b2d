#pragma once
// The table's menus and the sound options popup. A table scene carries one
// menu kind: plain buttons (GameMenu), a button that unfolds a row of toggles
// (GameMenuFolding) or a button that slides a row of buttons out sideways
// (MenuManager with a MenuButtonState on each button). They write the
// persisted settings directly or through the sound manager.

#include <vector>

#include "core/ResourceItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "table/GamePopupManager.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

class GameMenu : public platform::Behaviour {
 public:
  bool exitEnable = true;
  float exitCoolTime = 0;

  void Start() override;
  void OnExit();
  void OnAuto(bool set);
  void OnTutorial();
  void OnSound();

  static platform::Template MakeTemplate();
};

class GameMenuFolding : public ResourceItemBase {
 public:
  std::vector<platform::Ref<platform::Image>> foldButtons;
  platform::Ref<platform::Image> vibrateImage;
  platform::Ref<platform::Image> soundImage;
  int soundImageIndex = -1;
  bool _isOpen = false;
  bool isRunning = false;
  platform::Ref<platform::Transform> menu;
  platform::Vector3 offset{0, -70, 0};
  float time = 0.1f;
  platform::Ref<platform::GameObject> vibrateOn, vibrateOff, fullScreenOn, fullScreenOff, SoundOn, SoundOff;
  platform::Ref<platform::Image> backGround;
  platform::Vector3 hidePos, activePos;
  bool bIsVoicelessGame = false;

  void Awake() override;
  void Update() override;

  void Open();
  void Close();
  void Toggle();
  void OnVibrateOn();
  void OnVibrateOff();
  void OnFullscreenOn();
  void OnFullscreenOff();
  void OnSoundOn();
  void OnSoundOff();
  void OnSoundOnOption();
  void OnTutorial();
  void EnableVoiceless(bool voiceless) { bIsVoicelessGame = voiceless; }

  static platform::Template MakeTemplate();

 private:
  void RefreshToggles();
};

class MenuButtonState : public platform::Behaviour,
                        public platform::IPointerEnterHandler,
                        public platform::IPointerExitHandler {
 public:
  bool IsChanged = false;
  std::string normal, normalOver, chnageNormal, chnageNormalOver;
  platform::Ref<platform::Image> Target;
  platform::Ref<platform::Button> button;

  void UpdateSet();
  void OnPointerEnter(platform::PointerEventData& data) override;
  void OnPointerExit(platform::PointerEventData& data) override;
  void ToggleButton();
  void OnTutorial();
  void OnSound();
  void OnExit();
  void OnSetSize();
  void OnVibrate();
};

class MenuManager : public ResourceItemBase {
 public:
  platform::Ref<platform::Button> MenuBtn, ExitBtn, SoundBtn, ScreenSetBtn, TutoBtn, VibrateBtn;
  std::vector<platform::Ref<platform::Button>> Mbuttons;
  std::vector<platform::Ref<platform::Button>> buttons;
  bool IsOpen = false;
  bool isRunning = false;
  float moveOffset = 0.8f;

  MenuManager() { id = "MenuManager"; }
  // A game without guide pages has no tutorial button in the row.
  void Start() override;
  // A release slides the menu in, after the frame's Updates: a release on one
  // of its buttons clicks it first, whatever the order the objects were made in.
  void LateUpdate() override;

  void ButtonToggle();
  void LocalButtonToggle();
  // Slides the menu in when it is out.
  void StartGame();

  static platform::Template MakeTemplate();

 private:
  platform::Routine Slide();
};

class GameOption : public GamePopupBase {
 public:
  platform::Ref<platform::Button> soundOn, soundOff, voiceOn, voiceOff;
  int soundSettingValue = -1;
  int voiceSettingValue = -1;

  void Init();
  void SoundSet(bool onoff);
  void SetVoice(bool onoff);
  void SetButtons();
  void SetSounds();
  void CloseActionWithoutApply();
  void SetListenerOff();

  static platform::Template MakeTemplate();

 private:
  bool listening_ = false;
};
