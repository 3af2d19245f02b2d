#pragma once
// The legacy table's small windows on the sprite toolkit: the sliding menu
// bar with its help, exit, sound and vibration (full screen on a desktop)
// buttons; the sound and vibration window, which hides itself after 4 s
// without a press; and the hand-ranking help, which opens by itself at a
// table start unless the player ticked its box. All are built in code.

#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Widgets.h"

class Panel_Menu;

// A menu item's button: its picture, brighter while the pointer is over it.
class HelpBtn : public platform::Behaviour {
 public:
  platform::Ref<platform::WidgetSprite> sprHelpBtn;
  void Awake() override;
  void OnOver(bool over);
};

class ExitBtn : public platform::Behaviour {
 public:
  platform::Ref<platform::WidgetSprite> sprExitBtn;
  void Awake() override;
  void OnOver(bool over);
};

// The sound switch of the menu: keeps its own picture and state; the bar
// does the switching.
class SoundBtn : public platform::Behaviour {
 public:
  platform::Ref<platform::WidgetSprite> _sprSoundBtn;
  bool _bIsBtnOnOff = false;
  std::string _strSpriteName;

  void Awake() override;
  void Start() override;
  void OnSoundClick();
  void OnSoundOver();
  void OnSoundLeave();
  void SetSwitchBtn();
};

// Vibration on a phone, full screen on a desktop player.
class VibeBtn : public platform::Behaviour {
 public:
  enum class Type { NONE = 0, PHONE = 1, WEB = 2 };
  platform::Ref<platform::WidgetSprite> _sprVibeBtn;
  bool _bIsBtnOnOff = false;
  Type _nBtnType = Type::NONE;
  std::string _strSpriteName;

  void Awake() override;
  void Start() override;
  void OnVibeClick();
  void OnVibeOver();
  void OnVibeLeave();
  void SetSwitchBtn();

 private:
  void ShowState();
};

class Panel_Menu : public platform::Behaviour {
 public:
  enum class STATE { STATE_NORMAL = 0, STATE_OVER = 1, STATE_PUSH = 2 };
  static constexpr float kStepSeconds = 0.02f;
  static constexpr float kStep = 30;
  static constexpr float kOpenX = -130;
  // The height of the menu's corner: below the room notice's row, so that a
  // notice never passes under the menu button.
  static constexpr float kCornerY = 196;
  static constexpr float kClosedX = 300;

  static inline platform::Ref<Panel_Menu> _Instance;

  platform::Ref<platform::GameObject> _objBar;
  platform::Ref<platform::WidgetSprite> _sprMainBtn;
  platform::Ref<platform::BoxCollider> _boxCollider;
  int _nMode = 0;
  float _fAniTick = 0;
  bool _bClicked = false;
  platform::Ref<HelpBtn> helpBtn;
  platform::Ref<ExitBtn> exitBtn;
  platform::Ref<SoundBtn> soundBtn;
  platform::Ref<VibeBtn> vibeBtn;

  // The menu button at `at`, the bar to its left and the blocker behind it.
  static Panel_Menu* Build(platform::Transform* parent, platform::Vector3 at);
  static const char* StateSprite(STATE s);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnMainMenuClick();
  void OnMainMenuOver();
  void OnMainMenuLeave();
  void OnExit();
  void OnHelp();
  void OnSound(bool on);
  void OnVibe(bool on);
  void OnFullScreen(bool on);
  void OnNull();
  void SetMode(int n);
  float BarX() const;
};

class Panel_SoundOption : public platform::Behaviour {
 public:
  static constexpr float idleMax = 4.0f;
  static constexpr float kStepSeconds = 0.02f;
  static constexpr float kStep = 0.05f;
  // Its own depth, raised over the windows shown when it opens.
  static constexpr int kDepth = 315;

  static inline platform::Ref<Panel_SoundOption> Instance;

  platform::Ref<platform::WidgetLabel> ulSound, ulVibration;
  platform::Ref<platform::WidgetSprite> ussSound, ussVibration, ussGround;
  platform::Ref<platform::GameObject> ubVibration;
  platform::Ref<platform::GameObject> window;
  int activeMode = 0;  // 0 still, 1 fading in, 2 fading out
  float blendValue = 0;
  float frameTick = 0;
  bool bSound = false;
  bool bVibration = false;
  bool bIdleCheck = false;
  float idleTick = 0;

  static Panel_SoundOption* Build(platform::Transform* parent);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void EnableWindow(bool onOff);
  void OnSound();
  void OnVibration();
  void OnNull() { StartFadeOutAndOff(); }
  void StartFadeOutAndOff();
  void StartFadeIn();
  bool isEnable() const;

 private:
  void ApplySound(bool on);
  void ApplyVibration(bool on);
  void ApplyBlend();
};

class Panel_Help : public platform::Behaviour {
 public:
  static constexpr int kEntries = 13;
  static constexpr int kTitled = 11;
  static constexpr float setupZ = -70;
  static constexpr int kMoveFrames = 10;
  // Its own depth, raised over the windows shown when it opens.
  static constexpr int kDepth = 310;

  static inline platform::Ref<Panel_Help> Instance;

  platform::Ref<platform::GameObject> upMain;
  // The tick box: its picture and whether it is ticked.
  platform::Ref<platform::WidgetSprite> ucShowFlag;
  bool showFlagChecked = false;
  platform::Ref<platform::GameObject> upBox;
  platform::Ref<platform::WidgetSprite> upBoxGnd;
  platform::Ref<platform::WidgetLabel> upBoxTitle;
  platform::Ref<platform::WidgetSprite> upBoxSym;
  platform::Ref<platform::WidgetLabel> ulHowToMove, ulBobai, ulCheckInfo;
  std::array<platform::Ref<platform::WidgetLabel>, kTitled> ulKindA;
  std::array<platform::Ref<platform::GameObject>, kTitled> entryButtons;
  platform::Quaternion boxGndQ;
  std::array<float, 3> boxPos{};
  bool activeMode = false;
  int showBoxIndex = -1;
  int fadeCount = 0;
  platform::Ref<platform::GameObject> focusBtn;
  float idleTime = 0;

  static Panel_Help* Build(platform::Transform* parent);
  // The hand picture and title text of an entry; empty for 11 and 12.
  static const char* EntryPicture(int n);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void EnableWindow(bool onOff);
  // An entry button's press, with the button's object.
  void OnA(int n, platform::GameObject* button);
  void OnShowCheck();
  void OnCheckClose() { EnableWindow(false); }
  void OnSetChecked(int checked);
  void SetIdleTime(float t) { idleTime = t; }
  void UpdateButtonText(bool highlight, platform::GameObject* button);
  bool isEnable() const { return activeMode; }

 private:
  void HideBox();
  void Place(float x, float y, float z, float scale);
};
