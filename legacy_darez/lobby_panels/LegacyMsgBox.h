#pragma once
// The legacy table's messages: the modal box with one OK button (PANMsgBox),
// which can confirm itself after a time and take the player out of the table,
// the notice line that scrolls across the top (PANEL_ScrollMessage), and the
// older box (Panel_MsgBox) kept for the scene loop's timed notices. All three
// are built in code on the sprite toolkit.

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

enum class MSG_TYPE : int { NULL_ = 0, QUIT = 1, LOGIN = 2, MAIN_HOME = 3, SETBOX = 4 };

class PANMsgBox : public platform::Behaviour {
 public:
  static constexpr uint32_t modeTimer = 1;
  static constexpr int kShownDepth = 340;
  // Under the regular table scene's popups, which share its panel range.
  static constexpr int kShownDepthOnGameScene = 300;
  static constexpr int kHiddenDepth = -100;
  static constexpr int kFadeFrames = 60;
  static constexpr float kBackdropAlpha = 0.7f;

  static inline platform::Ref<PANMsgBox> Instance;

  platform::Ref<platform::WidgetLabel> _scTitle, _scMsg;
  platform::Ref<platform::WidgetSprite> sprWScreen;
  platform::Ref<platform::WidgetLabel> uOkLabel;
  MSG_TYPE _eMsgType = MSG_TYPE::NULL_;
  float _fHideTime = 0;
  uint32_t activeMode = 0;
  bool isVisiable = false;
  platform::Ref<platform::GameObject> ojAfterEvent;
  std::string szAfterEvent;
  // Everything the box shows; the box's own object stays active for its timer.
  platform::Ref<platform::GameObject> window;

  // The box under parent: backdrop, title, text and the OK button.
  static PANMsgBox* Build(platform::Transform* parent);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void MessageBox(const std::string& title, const std::string& msg);
  void MessageBox(const std::string& title, const std::string& msg, platform::GameObject* ojfunc,
                  const std::string& funcname);
  void SetMsgBox(const std::string& title, const std::string& msg) { MessageBox(title, msg); }
  void SetMsgBoxTimer(const std::string& title, const std::string& msg, float delay);
  void SetAutoHide(float fTime);
  // Stores what OK does and closes the main connection.
  void Set_NetMsg(MSG_TYPE type);
  void EnableWindow(bool onOff);
  void OnOk();
  bool isEnable() const { return isVisiable; }

 private:
  void Show(const std::string& title, const std::string& msg);
};

class PANEL_ScrollMessage : public platform::Behaviour {
 public:
  // At rest above the table's top edge (y 320), out of sight; a notice
  // scrolls across the top of the screen, just under the room bar.
  static constexpr float kStartY = 370;
  static constexpr float kScrollY = 252;
  static inline platform::Ref<PANEL_ScrollMessage> Instance;

  platform::Ref<platform::WidgetLabel> ulMessage;
  std::array<float, 3> savePos{};
  bool isVisiable = false;

  static PANEL_ScrollMessage* Build(platform::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Cuts a running notice and scrolls msg across the screen.
  void ShowMessage(const std::string& msg, bool bHeight);
  // The clip playing; empty when none.
  const std::string& playingClip() const { return clip_; }

  // The clip's run: the label enters at the right and leaves at the left.
  static constexpr float kClipSeconds = 10.0f;
  static constexpr float kClipHalfWidth = 640.0f;

 private:
  platform::Routine Scroll(float y);
  platform::Coroutine running_;
  std::string clip_;
};

class Panel_MsgBox : public platform::Behaviour {
 public:
  static constexpr uint32_t activeTimerMode = 1;
  static constexpr float kHiddenZ = -110;
  static inline platform::Ref<Panel_MsgBox> Instance;

  platform::Ref<platform::GameObject> mOK;
  platform::Ref<platform::WidgetLabel> mTitle, mMsg, ulOk;
  platform::Ref<platform::GameObject> mPanel;
  MSG_TYPE _eMsgType = MSG_TYPE::NULL_;
  uint32_t activeMode = 0;
  int msgTagID = 0;
  float delayTick = 0;

  static Panel_MsgBox* Build(platform::Transform* parent);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetMsgBox(const std::string& title, const std::string& msg);
  // Shown, then hidden after delay seconds, when the scene loop is told.
  void SetMsgBoxTimer(const std::string& title, const std::string& msg, float delay);
  void OnOk();
  void SetTagID(int id) { msgTagID = id; }
  int GetTagID() const { return msgTagID; }
  void Set_NetMsg(MSG_TYPE type) { _eMsgType = type; }
  bool isShown() const;

 private:
  void Show(const std::string& title, const std::string& msg);
  void Hide();
};
