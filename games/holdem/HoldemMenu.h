#pragma once
// The smaller pieces of the Hold'em table's screen: the slide-out menu
// (leave, stand up, sound, vibration, full screen, the guide), a seat
// leaving the table (Holdem_Exit), the dealer tip button, the pointer at the
// own seat when the player sits down, the hint shown while the player waits
// alone, a marker kept at the end of a filled bar, and the chat balloons'
// offsets for the table size.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/holdem/HoldemUtil.h"
#include "platform/ui/Curves.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

class Common_Chat;
class TableScene;

namespace Holdem_UGUI {

struct MoveObject {
  platform::Ref<platform::Transform> target;
  platform::Ref<platform::Transform> activePos;
  platform::Ref<platform::Transform> inActivePos;
};

class HoldemMenu : public ResourceItemBase, public IHoldemSpectator {
 public:
  MoveObject menu;
  platform::Ref<platform::GameObject> guide, guideClose;
  platform::Ref<platform::Image> soundIcon;
  std::string onSoundSpr = "holdem_menu_sound_on", offSoundSpr = "holdem_menu_sound_off";
  platform::Ref<platform::GameObject> fullScreenOn, fullScreenOff, vibrationOn, vibrationOff;
  bool isActive = false;
  float moveTime = 0.2f;
  platform::Ref<platform::GameObject> closeRect;
  platform::Ref<platform::Button> standUp;
  platform::Ref<platform::GameObject> guideRow;
  // The panel's rows from the top; the members of a group (a setting's on
  // and off rows) share one place.
  std::vector<std::vector<platform::Ref<platform::GameObject>>> rowGroups;
  static constexpr float kRowPitch = 52;

  void Start() override;
  // The shown rows stand one under the other and the panel fits them: a
  // hidden row (the guide of a game without pages, the setting the device
  // has not) leaves no gap.
  void StackRows();
  void OnOpen();
  // Leaving during a hand the player plays asks first; otherwise it leaves.
  void OnExit();
  // Standing up during a hand the player plays asks first.
  void OnChairUp();
  void OnSound();
  void OnVibration(bool active);
  void OnFullScreen(bool active);
  void SetGuide(bool active);
  void SetMenu(bool active);
  void SetSoundIcon();
  void SetSpectator(bool isSpectator) override;

  // The own seat's player is in the current hand (or the seat has no Hold'em
  // marks), and the step lies within a hand (3 to 74).
  static bool InHand();
};

// A seat sliding out of the table when its player left the room.
class Holdem_Exit : public Kelvane::IAction {
 public:
  Holdem_Exit(int roomIdx, std::string nick, bool isReturn);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return {}; }
  std::optional<std::string> ID() override { return std::string("Exit"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  int _idx;
  TimeContainer _move;
  bool _isReturn;
  std::string nick;

 private:
  void HandOverJackpot();
};

class HoldemTip : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> tip;
  platform::Ref<platform::Image> tipImage;
  float disableTime = 3;

  void ShowTip();
  void SendTip();
  void HideTip();

 private:
  platform::Coroutine hide_;
};

class HoldemIsYou : public ResourceItemBase {
 public:
  platform::Ref<platform::Text> nickName;
  platform::Ref<platform::Image> isYou;
  // The weight of the fade from 1 to 0 over the pointer's time.
  platform::AnimationCurve isYouAlphaGraph = platform::AnimationCurve::Linear(0, 0, 1, 1);
  float isYouViewTime = 5;
  float speed = 2;
  float magnification = 2;
  platform::Vector3 upOffset{0, 30, 0};

  void ViewIsYou(const std::string& nick, platform::Transform* target);

 private:
  platform::Routine Bounce(platform::Ref<platform::Transform> target);
  platform::Coroutine bounce_;
};

class HoldemSingleGuide : public ResourceItemBase {
 public:
  static constexpr const char* kAlphaId = "HOLDEM_SINGLE_GUIDE_ALPHA";
  platform::Ref<platform::CanvasGroup> render;

  void Show();
  void Hide();

 private:
  void FadeTo(float alpha);
};

class HoldemRatioSubscriber : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> _target;
  void Update() override;
};

class HoldemChatPosManager : public platform::Behaviour {
 public:
  platform::Ref<Common_Chat> chatPacket;
  static inline std::function<void()> callback;

  void Awake() override;
  void OnDestroy() override;
  void SetChatPos();
};

// The menu with its open button, the tip button, the own-seat pointer, the
// alone-at-table hint and the chat layout.
void BuildHoldemMenu(TableScene& scene);

}  // namespace Holdem_UGUI
