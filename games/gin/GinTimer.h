#pragma once
// The table's one turn timer (GinTimer): a dial whose ring fills over a
// countdown container, a sandglass and an arrow. It shows every countdown of
// the table: the take and drop halves of a turn, the arrange phase after a
// knock or a gin, and a turn already running when the player joins. An own
// countdown steps through the stage colours and ticks in its last stage; the
// opponent's stays white and silent. Once per own countdown, when little time
// is left, the board's drop warning starts if the hand is in its drop step.

#include <utility>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace platform {
class GameObject;
class Image;
class Material;
class SkeletonGraphic;
}  // namespace platform

class TableScene;

class GinTimer : public ResourceItemBase {
 public:
  static constexpr const char* kId = "GinTimer";
  // The container list every countdown runs under; clearing it ends the countdown.
  static constexpr const char* kTimerList = "TIMER";
  static constexpr const char* kColorTweenList = "TIMER_COLORTWEEN";
  static constexpr float kColorTweenTime = 0.5f;

  platform::Ref<platform::Image> timerOff;  // white while idle, clear while a countdown runs
  platform::Ref<platform::Image> timerFill;
  platform::Ref<platform::Image> timerTop;
  // The fill's shared material ("_Angle", "_Arc1", "_Arc2"), taken at start.
  std::shared_ptr<platform::Material> timerFillMat;
  float mineFillStartAngle = 0;
  float otherFillStartAngle = 180;
  platform::Ref<platform::SkeletonGraphic> sandglassSpine;
  platform::Ref<platform::SkeletonGraphic> arrowSpine;
  // Stage colours of an own countdown; the first is the start colour.
  std::vector<platform::Color> colors{platform::Color(0.35f, 0.85f, 0.35f, 1), platform::Color(1.0f, 0.85f, 0.2f, 1),
                                      platform::Color(1.0f, 0.55f, 0.15f, 1), platform::Color(0.95f, 0.2f, 0.15f, 1)};
  float warningRatio = 0.25f;
  float myDropWarningTime = 5.0f;

  platform::Coroutine co;
  bool bMyTurn = false;
  bool bOn = false;
  int modCardUserCount = 0;
  int curType = 0;

  void Start() override;

  // Replaces the running countdown (without its end steps) by one over tc,
  // the own player's when bMine. tc's progress may start above 0.
  platform::Coroutine SetTimer(TimeContainer tc, bool bMine);
  // The running own countdown goes on in the opponent's look.
  void SwitchTimerMineToOther();
  void PlayMyTurnSound();
  // Debug start of a countdown of `seconds` under the list "TIMER".
  // (Developer tools: defined in devtools/, never called in play.)
  void TestTimer(float seconds, bool bMine);

  // The countdown container of a turn: step time and time left in ms, under
  // "TIMER", its progress preset to the share already gone (clamped to 0..1).
  static TimeContainer MakeContainer(int stepTimeMs, int curTimeMs);

  // The dial on the scene's canvas, registered as kId.
  static GinTimer* Build(TableScene& scene);

 private:
  platform::Routine TimerRoutine(TimeContainer tc, bool bMine);
  void EndCountdown();
  // Tweens the four coloured parts to a colour under "TIMER_COLORTWEEN".
  void TweenPartsTo(platform::Color c);
  void StopColorTweens();
  void SetPartsColor(platform::Color fillAndTop, platform::Color spines);
  // The running colour tweens with their containers, so that a stop also
  // takes the containers off their list.
  std::vector<std::pair<platform::Coroutine, TimeContainer>> colorTweens_;
};
