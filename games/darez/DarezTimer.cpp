/*
 * Runs the table's timers frame by frame: a bar with digits, sound and shake for the last seconds,
 * and a ring with a spark circling it. Each timer routine moves a TimeContainer's t up to 1 and
 * then calls Complete() on it. SetTimer replaces a running bar routine, while GameTimerStart is
 * started by its caller and hides the timer at the end. The countdown sound is a separate endless
 * routine, so the paths that end a bar must stop it. TimerInit has to run before UserTimer, which
 * relies on its centre and colour index.
 */
#include "games/darez/DarezTimer.h"

#include <algorithm>
#include <cmath>

#include "core/ResourceContainer.h"
#include "platform/engine/Time.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "table/TableSupport.h"

namespace {

constexpr float kShakePeriod = 0.4f;
constexpr float kShakeScale = 25.0f;
constexpr float kShakeAmplitude = 2.5f;

// One frame's progress on a container; a zero-length one ends at once.
void Advance(TimeContainer& tc) {
  // With a time of 10 s and a frame of 0.02 s, t grows by 0.002. The result can pass 1, so callers
  // clamp it before drawing.
  tc->t += tc->time > 0 ? platform::Time::deltaTime() / tc->time : 1.0f;
}

}  // namespace

void DarezTimer::Awake() {
  // Registered before the object may be hidden, so a timer that starts disabled can still be found
  // by its id.
  if (!id.empty()) ResourceContainer::Register(id, this);
  if (disableAtStart) gameObject()->SetActive(false);
}

void DarezTimer::SetBarFill(float fill) {
  if (platform::Image* bar = _timerBar.get()) bar->SetFillAmount(fill);
}

// Rounds up to the second still running: 4.2 s left shows 5 and 0.3 s shows 1, so 0 never appears
// while time remains.
std::string DarezTimer::Digits(float left) { return std::to_string(static_cast<int>(std::floor(left)) + 1); }

void DarezTimer::ShowDigits(float left) {
  if (platform::Text* label = timerText.get()) {
    label->text = Digits(left);
    label->gameObject()->SetActive(true);
  }
}

void DarezTimer::HideDigits() {
  if (platform::Text* label = timerText.get()) {
    label->text.clear();
    label->gameObject()->SetActive(false);
  }
}

void DarezTimer::StartCountDown() {
  // Called every frame of the last seconds; the running check keeps it to one sound loop instead
  // of a new one per frame.
  if (!countRoutine.running()) countRoutine = StartCoroutine(CountDown());
}

void DarezTimer::StopCountDown() {
  if (countRoutine.running()) StopCoroutine(countRoutine);
  countRoutine = {};
}

void DarezTimer::SetTimer(TimeContainer tc) {
  // A routine stopped here does not reach its Complete() call.
  if (timerCo.running()) StopCoroutine(timerCo);
  // The countdown sound belongs to the bar routine it started with.
  StopCountDown();
  timerCo = StartCoroutine(StartTimer(std::move(tc)));
}

platform::Routine DarezTimer::StartTimer(TimeContainer tc) {
  // An empty container becomes one of zero length, which ends in the first pass with the bar at 0
  // and still completes.
  if (!tc) tc = TimeContainer(0.0f);
  HideDigits();
  nowTime = 0;
  // The routine ends in the frame the time runs out, so a countdown tick due
  // in that frame never sounds after the end.
  while (tc->t < 1) {
    Advance(tc);
    nowTime += platform::Time::deltaTime();
    nowT = std::min(tc->t, 1.0f);
    // Drawn before the end test, so the last frame leaves the bar at exactly 0.
    SetBarFill(1 - nowT);
    if (tc->t >= 1) break;
    const float left = (1 - tc->t) * tc->time;
    if (left <= kCountDownFrom) {
      ShowDigits(left);
      StartCountDown();
    }
    co_await platform::NextFrame{};
  }
  StopCountDown();
  HideDigits();
  tc.Complete();
}

platform::Routine DarezTimer::GameTimerStart(TimeContainer tc, float startT) {
  if (!tc) tc = TimeContainer(0.0f);
  transform()->SetLocalEulerAngles({0, 0, 0});
  HideDigits();
  if (platform::Image* tint = _timerColor.get()) tint->color = startColor;
  // Lets the bar begin partway: 0.5 on a 20 s container starts with 10 s left. It overrides the
  // progress the container had.
  tc->t = startT;
  while (tc->t < 1) {
    Advance(tc);
    nowTime += platform::Time::deltaTime();
    SetBarFill(1 - std::min(tc->t, 1.0f));
    if (platform::Image* tint = _timerColor.get()) tint->color = LerpColor(tc->t);
    if (tc->t >= 1) break;
    const float left = (1 - tc->t) * tc->time;
    if (left <= kCountDownFrom) {
      ShowDigits(left);
      SetTimerAction(left, kCountDownFrom);
      StartCountDown();
    }
    co_await platform::NextFrame{};
  }
  StopCountDown();
  // The last shake can leave the timer tilted, so the angle is put back.
  transform()->SetLocalEulerAngles({0, 0, 0});
  HideDigits();
  tc.Complete();
  // A later run needs the object switched on again to be seen.
  gameObject()->SetActive(false);
}

void DarezTimer::SetTimerAction(float curTime, float totTime) {
  float degrees = 0;
  const float gone = totTime - curTime;
  if (gone >= 0 && gone < kCountDownFrom) {
    // A triangle wave over the time left: a = 0 gives -2.5 degrees, a = 0.2 gives 0.2 * 25 - 2.5 =
    // 2.5, and a = 0.3 folds back to 0.1 and gives 0. One swing there and back takes 0.4 s.
    const float a = std::fmod(curTime, kShakePeriod);
    degrees = (a >= kShakePeriod / 2 ? kShakePeriod - a : a) * kShakeScale - kShakeAmplitude;
  }
  transform()->SetLocalEulerAngles({0, 0, degrees});
}

platform::Color DarezTimer::LerpColor(float t) const {
  // Each half of the time covers one blend: t = 0.25 is halfway from start to middle colour, t =
  // 0.75 halfway from middle to end.
  platform::Color c = t < 0.5f ? platform::Color::Lerp(startColor, midColor, 2 * t)
                               : platform::Color::Lerp(midColor, endColor, 2 * (t - 0.5f));
  c.a = 1;
  return c;
}

platform::Routine DarezTimer::CountDown() {
  // Has no end of its own; it sounds at once and then every second until StopCountDown.
  while (true) {
    table::PlayEffect("E_TIMERCOUNTDOWN", 1.0f);
    co_await platform::WaitForSeconds{1.0f};
  }
}

void DarezUserTimer::TimerInit() {
  gameObject()->SetActive(true);
  totalTime = 60;
  if (platform::SpriteRenderer* s = spark.get()) {
    s->color.a = 0.8f;
    // The spark circles its parent's position as it is now; a parent that moves later does not
    // take the circle along.
    if (platform::Transform* parent = s->transform()->parent()) center = parent->position();
  }
  colorIdx = 0;
  if (platform::Image* r = ring.get()) r->SetFillAmount(1);
}

platform::Routine DarezUserTimer::UserTimer(TimeContainer tc) {
  if (!tc) tc = TimeContainer(0.0f);
  platform::Image* r = ring.get();
  auto nextColor = [this] {
    return colorList.empty() ? platform::Color::white()
                             : colorList[static_cast<std::size_t>(colorIdx) % colorList.size()];
  };
  if (r) r->color = nextColor();
  ++colorIdx;
  constexpr float kPi = 3.14159265358979f;
  while (tc->t < 1) {
    Advance(tc);
    // Clamped so the spark stops at a full turn and the ring's fill does not go below 0.
    if (tc->t > 1) tc->t = 1;
    if (platform::SpriteRenderer* s = spark.get()) {
      const float angle = tc->t * 2 * kPi;
      const platform::Vector3 up = transform()->up();
      const platform::Vector3 right = transform()->right();
      // t = 0 puts the spark above the centre and t = 0.25 (a quarter turn) to its right, while
      // the sprite turns by -90 degrees to match.
      s->transform()->SetPosition(center + (up * std::cos(angle) + right * std::sin(angle)) * kRadius);
      s->transform()->SetLocalEulerAngles({0, 0, -tc->t * 360.0f});
    }
    if (r) r->SetFillAmount(1 - tc->t);
    // Colour changes begin one second before each third of the time. For 20 s the first threshold
    // is 0.333 - 0.05 = 0.283, about 5.7 s in, and the next is 0.616. The blend takes a fifth of
    // the time, here 4 s, and runs beside this loop without being awaited.
    const float at = static_cast<float>(colorIdx) * 0.333f - (tc->time > 0 ? 1.0f / tc->time : 0.0f);
    if (r && tc->t > at && !colorList.empty()) {
      CC::ColorTween(r, nextColor(), TimeContainer(tc->_id, tc->time / 5, false));
      ++colorIdx;
    }
    // Also waited in the final pass, so Complete() comes one frame after the ring is empty.
    co_await platform::NextFrame{};
  }
  tc.Complete();
}
