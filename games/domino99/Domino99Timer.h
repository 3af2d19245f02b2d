#pragma once
// The Domino99 countdowns. Domino99_Timer is a filled bar that empties over a
// container's time, with an optional marker at the fill's end, a colour change
// and warning ticks; Domino99_NumberTimer adds digit frames that change once a
// second (the card-set and cut countdowns).

#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "shell/tween/CommonCurve.h"

namespace platform {
class Image;
}

namespace Domino99 {

class Domino99_Timer : public ResourceItemBase {
 public:
  platform::Ref<platform::Image> timerBar;  // fill 1: the whole time left
  platform::Ref<platform::Image> timerGaugeLine;
  bool bOnWarningSound = false;
  float startTicking = 0.5f;
  int tickCount = 3;
  bool bChangeColor = false;
  platform::Color targetColor = platform::Color(1, 0, 0, 1);
  TweenCurve colorCurve;

  bool bTimerOver() const { return bTimerOver_; }

  virtual void StartTimer(TimeContainer tc);
  void StopTimer();
  void TimerInit();
  void OnActive(bool isActive);

 protected:
  platform::Routine StartTimerRoutine(TimeContainer tc);
  platform::Routine StartGaugeLine();
  platform::Routine TickingTimeSound(float ticking, int count);

  bool bTimerOver_ = false;
  TimeContainer _tc;
  TimeContainer _colorTc;
  platform::Coroutine _cor;
};

class Domino99_NumberTimer : public Domino99_Timer {
 public:
  std::vector<std::string> timerNumList;  // the digit sprites, in the order shown
  platform::Ref<platform::Image> timerNum;
  int isGS = 0;  // 1: the digits start at the second frame

  // A countdown resumed from a re-entry snapshot starts its digits one frame
  // later; the flag holds for that round only.
  void StartTimer(TimeContainer tc) override;

 private:
  platform::Routine SetTimerNum();
};

}  // namespace Domino99
