/*
 * Runs a countdown as coroutines on the timer's own object. StartTimer shows the object and starts
 * the main routine, which resets the bar, starts the marker and tick loops beside itself and then
 * waits for the fill to reach 0. Both loops read the bar again each frame and end once bTimerOver_
 * is set. The number timer steps its digit sprites by separate one-second waits, so the digits do
 * not follow the fill.
 */
#include "games/domino99/Domino99Timer.h"

#include <algorithm>

#include "core/ResourceContainer.h"
#include "games/domino99/Domino99GameUi.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "table/TableSupport.h"

namespace Domino99 {

void Domino99_Timer::StartTimer(TimeContainer tc) {
  OnActive(true);
  _cor = StartCoroutine(StartTimerRoutine(std::move(tc)));
}

void Domino99_Timer::StopTimer() {
  if (_tc) _tc.Clear();
  if (bChangeColor && _colorTc) _colorTc.Clear();
  if (_cor) StopCoroutine(_cor);
  bTimerOver_ = false;
  OnActive(false);
}

void Domino99_Timer::TimerInit() {
  OnActive(true);
  if (platform::Image* bar = timerBar.get()) {
    bar->SetFillAmount(1);
    bar->color = platform::Color::white();
  }
  bTimerOver_ = false;
}

void Domino99_Timer::OnActive(bool isActive) { gameObject()->SetActive(isActive); }

platform::Routine Domino99_Timer::StartTimerRoutine(TimeContainer tc) {
  TimerInit();
  if (timerGaugeLine) StartCoroutine(StartGaugeLine());
  StartCoroutine(TickingTimeSound(startTicking, tickCount));
  _tc = tc;
  platform::Image* bar = timerBar.get();
  if (!bar || !tc) co_return;
  if (bChangeColor) {
    // The colour change gets a container of its own with the same id and time, so that StopTimer
    // can clear it apart from the fill's.
    _colorTc = TimeContainer(tc->_id, tc->time, false);
    CC::ColorTween(bar, targetColor, _colorTc, false, colorCurve);
  }
  co_await CC::FillTween(bar, 0.0f, tc);
  bTimerOver_ = true;
  OnActive(false);
}

platform::Routine Domino99_Timer::StartGaugeLine() {
  while (!bTimerOver_) {
    platform::Image* line = timerGaugeLine.get();
    platform::Image* bar = timerBar.get();
    if (!line || !bar) co_return;
    line->transform()->SetLocalPosition(UGUIUtil::GetFillEndPosition(bar));
    co_await platform::NextFrame{};
  }
}

platform::Routine Domino99_Timer::TickingTimeSound(float ticking, int count) {
  if (!bOnWarningSound || count < 1) co_return;
  // With ticking 0.5 and count 3 the step is about 0.167: the sound plays as the fill drops under
  // 0.5, 0.333 and 0.167, then the threshold is about 0. At most one tick plays in a frame.
  const float step = ticking / static_cast<float>(count);
  float threshold = ticking;
  while (!bTimerOver_) {
    platform::Image* bar = timerBar.get();
    if (!bar) co_return;
    if (bar->fillAmount() < threshold) {
      table::PlayEffect("E_TIMERCOUNTDOWN", 1.0f);
      threshold = std::max(0.0f, threshold - step);
    }
    co_await platform::NextFrame{};
  }
}

void Domino99_NumberTimer::StartTimer(TimeContainer tc) {
  Domino99_GameUi* ui = ResourceContainer::Get<Domino99_GameUi>("GameUi");
  isGS = ui && ui->isCardSetGameState ? 1 : 0;
  Domino99_Timer::StartTimer(std::move(tc));
  StartCoroutine(SetTimerNum());
}

platform::Routine Domino99_NumberTimer::SetTimerNum() {
  for (int i = isGS; i <= 4; ++i) {
    platform::Image* digit = timerNum.get();
    if (!digit) co_return;
    // A frame number past the end of the list keeps the sprite shown before, but still takes its
    // second.
    if (static_cast<std::size_t>(i) < timerNumList.size()) digit->sprite = timerNumList[static_cast<std::size_t>(i)];
    co_await CC::Wait(this, TimeContainer(1.0f));
  }
}

}  // namespace Domino99
