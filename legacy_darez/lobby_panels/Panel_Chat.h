#pragma once
// The legacy table's chat: the input, the extended history window, the
// emoticon window of 20 buttons, and per seat a speech balloon for chat lines
// and a balloon for emoticons. Received lines and emoticons come from the
// scene loop; the player's own go out on the room connection.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Widgets.h"

// Legacy emoticon number (1..20) to the wire number, and back (-1 when none).
int ConvertDarez1EmoteIndex(int legacy);
int ConvertDarez2EmoteIndex(int wire);

class LBtEmo : public platform::Behaviour {
 public:
  int nID = 0;
  platform::Ref<platform::WidgetSprite> gndBtn;
  platform::Ref<platform::WidgetSprite> emoSprite;
  float forAniBlend = 1;
  platform::Ref<platform::BoxCollider> boxCollider;
  // The legacy number n (1..20): the wire number, the picture and its size.
  void SetID(int legacy);
  void SetBlend(float alpha);
};

class IvChatMsg : public platform::Behaviour {
 public:
  platform::Ref<platform::WidgetLabel> mMSG;
  void SetMsg(const std::string& msg);
};

class PanCBox : public platform::Behaviour {
 public:
  static constexpr int kMaxLines = 5;
  static constexpr float kLineWidth = 250;
  static constexpr float kShowSeconds = 4;

  bool leftPoint = true;
  int stepPoint = 0;
  bool downScale = true;
  std::deque<std::string> showMsg;
  int maxWidth = 40;
  bool activeMode = false;
  float runTickDelay = 0;
  float orgX = 0, orgY = 0, orgZ = 0;

  platform::Ref<platform::GameObject> panel;  // the balloon, moved as it grows
  platform::Ref<platform::WidgetSprite> BoxGnd, BoxUp, BoxDown, BoxRight, BoxLeft, BoxPoint;
  std::array<platform::Ref<platform::WidgetSprite>, 4> BoxCo;
  platform::Ref<platform::WidgetLabel> label;

  static PanCBox* Build(platform::Transform* parent, platform::Vector3 at);
  void Start() override;
  void Update() override;

  void EnableBox(bool onOff);
  void AddMsg(const std::string& msg);
  // False, and nothing changes, for a height other than 0..2.
  bool SetStepPoint(int step);
  void Resize();

 private:
  float Measure(const std::string& text) const;
};

class PanCEmo : public platform::Behaviour {
 public:
  int mode = 0;
  bool activeMode = false;
  float checkTick = 0;
  float frameTick = 0;
  float curScale = 1;
  int aniStep = 0;
  platform::Ref<platform::WidgetSprite> EmoGnd, EmoFace;

  static PanCEmo* Build(platform::Transform* parent, platform::Vector3 at);
  void Start() override;
  void Update() override;
  void EnableMessage(bool onOff, int n);
  void SetGround();
};

class Panel_Chat : public platform::Behaviour {
 public:
  static constexpr int kSeats = 4;
  static constexpr int kEmoButtons = 20;
  static constexpr float kHistoryWidth = 399;
  static constexpr float kFadeStep = 0.02f;
  // How far above a seat's chat balloon its emoticon balloon stands.
  static constexpr float kEmoticonAbove = 80;
  // The typed line's limit, as the lobby's chat input has it.
  static constexpr int kInputLimit = 100;

  static inline platform::Ref<Panel_Chat> Instance;

  platform::Template pfIvMsg, pfBtnEmo;
  std::array<platform::Ref<PanCEmo>, kSeats> CEmoMsg;
  std::array<platform::Ref<PanCBox>, kSeats> CBoxMsg;
  std::array<platform::Ref<LBtEmo>, kEmoButtons> emoBtn4x5;
  platform::Ref<platform::WidgetSprite> mModeGnd;
  platform::Ref<platform::WidgetInput> mInput;
  platform::Ref<platform::GameObject> mExtWinPanel, mCover, mEMOTICONWin;
  platform::Ref<platform::WidgetSprite> mExtWinGnd;
  platform::Ref<platform::GameObject> msgGrid, objGrid;
  bool uSping = false;  // the history view settles at its newest line
  bool bEmoticon = false;
  std::vector<platform::Ref<platform::GameObject>> IvMsgs;
  int extWinMode = 0;
  int listMsgMax = 40;
  int countListMsg = 0;
  std::string priID;
  bool emoticonAction = true;
  uint32_t activeMode = 0;
  float fadeTick = 0;
  bool bEmoteButtonEnableTicked = false;

  // The panel under parent with its seat balloons at the given places.
  static Panel_Chat* Build(platform::Transform* parent, const std::array<platform::Vector3, kSeats>& seats);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void PT_ChatMessage(int player, const std::string& id, const std::string& str);
  void EnableMsgEmoticon(int player, bool onOff, int nID);
  void UnlockEmoticon() { emoticonAction = true; }
  void OnSubmit();
  void OnClickMode();
  void OnClickEmo(platform::GameObject* sender);
  void OnClickEmoticon(platform::GameObject* button);
  void EnableMsgBox(int player, bool onOff);
  void EnableMsgBox(int player, bool onOff, const std::string& msg);
  void AddMsgBox(int player, const std::string& str);
  void SetOptionPoint(int player, bool left);
  void SetOptionPointPos(int player, int step);
  void SetOptionPointPos(int player, bool down);
  void SetOptionEmoGround(int player, int mode);
  void ResetListMsg();
  void ShowFadeInEmoBtns();
  void ShowFadeOutEmoBtns();
  void SetPrimaryID(const std::string& id) { priID = id; }

  void AddListMsg(const std::string& msg);
  void EnableExtWindow(bool onOff);
  // Shows or hides the emoticon window, with the fade or at once.
  void EnableEmoticonWindow(bool onOff, bool animate);
  bool emoticonWindowShown() const;

 private:
  void Reposition();
  void SetTouch(bool on);
  void StepFade();
};
