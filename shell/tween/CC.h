#pragma once
// The tween library. Every operation starts one routine that carries one
// property of one object from a start value to an end value over a timing
// container, and returns the routine's handle (none when nothing started).
//
// The routine itself advances the container: each frame while t < 1 it adds
// frame time / duration to t and writes the eased value; once t >= 1 (by time,
// or set by a clear) it writes the end value exactly, runs the callback and
// completes the container. A duration of 0, or a container already at 1,
// finishes inside the starting call. Tweens sharing one container each advance
// it, so two of them finish in half its duration. A routine runs on a host
// behaviour and ends silently with it: no end value, no callback, and the
// container keeps its progress and stays listed.
//
// Host of a routine: a behaviour runner hosts it itself; UI graphics, texts,
// labels, skeletal animations and second-toolkit sprites host their own
// tweens; a sprite renderer, canvas group or audio source is hosted by the
// first script behaviour on its object, and a bare MonoObject is added when
// the object has none.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "core/TimeContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Color.h"
#include "shell/tween/CommonCurve.h"

namespace platform {
class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class RichTextLabel;
class SkeletonRendererBase;
class SpriteRenderer;
class Text;
class Widget;
}  // namespace platform

namespace cc_detail {

// A function slot left empty at compile time.
struct NoFn {};
template <class F> inline constexpr bool kIsNone = std::is_same_v<std::decay_t<F>, NoFn>;

template <class F> bool Given(const F& f) {
  if constexpr (kIsNone<F>) return false;
  else if constexpr (requires { static_cast<bool>(f); }) return static_cast<bool>(f);
  else return true;
}

template <class V> V ZeroOf() {
  if constexpr (std::is_same_v<V, platform::Color>) return platform::Color::clear();
  else return V{};
}

// Progress added by one frame; a duration of 0 or less finishes at once.
inline float Advance(const TimeContainer& tc) {
  return tc->time > 0 ? platform::Time::deltaTime() / tc->time : std::numeric_limits<float>::infinity();
}

// The tween routine with its functions held by value. End: V(); Start: V(T);
// Set: void(T, V); Lerp: V(V, V, float). NoFn leaves a slot empty.
template <class T, class V, class End, class Start, class Set, class Lerp>
platform::Routine Tween(T target, End end, Start startGetter, Set setter, Lerp lerpFunc, TimeContainer tc,
                        TweenCurve curve, std::function<void()> callback) {
  V start = ZeroOf<V>();
  if constexpr (!kIsNone<Start>) {
    if (Given(startGetter)) start = startGetter(target);
  }
  if (tc && tc->time > 0) {
    while (tc->t < 1) {
      tc->t += platform::Time::deltaTime() / tc->time;
      if constexpr (!kIsNone<Set> && !kIsNone<Lerp> && !kIsNone<End>) {
        if (Given(setter) && Given(lerpFunc)) setter(target, lerpFunc(start, end(), curve.Evaluate(tc->t)));
      }
      co_await platform::NextFrame{};
    }
  }
  if (tc) tc->t = 1;
  if constexpr (!kIsNone<Set> && !kIsNone<End>) {
    if (Given(setter)) setter(target, end());
  }
  if (callback) callback();
  if (tc) tc.Complete();
}

// The container-driven ping-pong: writes PingPong(2 t loop, max) each frame,
// then PingPong(2 loop, max) and completes the container.
template <class T, class Set>
platform::Routine PingPongTween(T target, Set setter, float loop, TimeContainer tc, float max) {
  if (!tc) co_return;
  while (tc->t < 1) {
    tc->t += Advance(tc);
    if (tc->t >= 1 && tc->time <= 0) break;
    setter(target, platform::Mathf::PingPong(2 * tc->t * loop, max));
    co_await platform::NextFrame{};
  }
  setter(target, platform::Mathf::PingPong(2 * loop, max));
  tc.Complete();
}

}  // namespace cc_detail

class CC {
 public:
  template <class V> using EndFn = std::function<V()>;
  using Callback = std::function<void()>;
  using IsPlaying = std::function<bool()>;
  using InterProcessor = std::function<std::string(std::int64_t)>;

  // ---- Engine -------------------------------------------------------------

  // The tween routine, not started. `end` is read at every step, startGetter
  // once at the first; a missing startGetter starts from the value kind's
  // zero; nothing is written unless setter (and, before the end, lerpFunc) is
  // given.
  template <class T, class V>
  static platform::Routine TweenRoutine(T target, std::function<V()> end, std::function<V(T)> startGetter,
                                        std::function<void(T, V)> setter, std::function<V(V, V, float)> lerpFunc,
                                        TimeContainer tc, TweenCurve curve = {}, Callback callback = {}) {
    return cc_detail::Tween<T, V>(std::move(target), std::move(end), std::move(startGetter), std::move(setter),
                                  std::move(lerpFunc), std::move(tc), std::move(curve), std::move(callback));
  }

  // Lets the container's time run out, then completes it. The curve is unused.
  static platform::Coroutine Wait(platform::Behaviour* runner, TimeContainer wait, TweenCurve curve = {});
  static platform::Coroutine Wait(platform::SpriteRenderer* runner, TimeContainer wait, TweenCurve curve = {});

  // The ping-pong routine, not started: `loop` rises to max and falls back
  // over the container's duration, starting at 0.
  template <class T>
  static platform::Routine PingPongRoutine(T target, std::function<void(T, float)> setter, float loop,
                                           TimeContainer tc, float max = 1) {
    return cc_detail::PingPongTween(std::move(target), std::move(setter), loop, std::move(tc), max);
  }

  // Real-time loops, not started: each frame while isPlay() holds, the target
  // takes the value between min and max at the ping-pong of the real time
  // since the first step, `length` seconds each way.
  static platform::Routine PingPong(platform::Transform* trans, float min, float max, float length, IsPlaying isPlay);
  static platform::Routine PingPong(platform::Graphic* target, platform::Color min, platform::Color max, float length,
                                    IsPlaying isPlay);
  static platform::Routine PingPong(platform::CanvasGroup* target, float min, float max, float length,
                                    IsPlaying isPlay);
  static platform::Routine PingPong(platform::SpriteRenderer* target, platform::Color min, platform::Color max,
                                    float length, IsPlaying isPlay);

  // The host of a sprite renderer, canvas group or audio source: the first
  // script behaviour on its object, a new MonoObject when there is none.
  static platform::Behaviour* HostOf(platform::Component* component);
  // Stops every routine of the first script behaviour of the sprite's object,
  // when it has one; adds none.
  static void StopAllCoroutines(platform::SpriteRenderer* sp);

  // ---- Local scale --------------------------------------------------------

  static platform::Coroutine Scale(platform::Behaviour* runner, platform::Vector3 end, TimeContainer time,
                                   TweenCurve curve = {});
  static platform::Coroutine Scale(platform::Behaviour* runner, platform::Vector3 start, platform::Vector3 end,
                                   TimeContainer time, TweenCurve curve = {}, Callback callback = {});
  static platform::Coroutine Scale(platform::SpriteRenderer* runner, platform::Vector3 start, platform::Vector3 end,
                                   TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine Scale(platform::SpriteRenderer* runner, platform::Vector3 end, TimeContainer time,
                                   TweenCurve curve = {});
  // All three axes of the local scale pulse between min and max in real time.
  static platform::Coroutine PingPongScale(platform::Behaviour* runner, float min, float max, float length,
                                           IsPlaying isPlaying);

  // ---- World position -----------------------------------------------------

  static platform::Coroutine Move(platform::Behaviour* runner, platform::Vector3 end, TimeContainer time,
                                  TweenCurve curve = {}, Callback callback = {});
  static platform::Coroutine Move(platform::SpriteRenderer* runner, platform::Vector3 end, TimeContainer time,
                                  TweenCurve curve = {});
  // Follows the end object: its world position is read again at every step.
  static platform::Coroutine Move(platform::Behaviour* runner, platform::Transform* end, TimeContainer time,
                                  TweenCurve curve = {});
  static platform::Coroutine Move(platform::Behaviour* runner, platform::Vector3 start, platform::Vector3 end,
                                  TimeContainer time, TweenCurve curve = {});
  // The end is the world position at the call plus dis.
  static platform::Coroutine MoveRelatively(platform::Behaviour* runner, platform::Vector3 dis, TimeContainer time,
                                            TweenCurve curve = {});
  // (1 − w)² start + (1 − w) w mid + w² end per axis.
  static platform::Coroutine MoveBezier(platform::Behaviour* runner, platform::Vector3 mid, platform::Vector3 end,
                                        TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine MoveBezier(platform::Behaviour* runner, platform::Vector3 start, platform::Vector3 mid,
                                        platform::Vector3 end, TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine MoveBezier(platform::SpriteRenderer* runner, platform::Vector3 start,
                                        platform::Vector3 mid, platform::Vector3 end, TimeContainer time,
                                        TweenCurve curve = {});
  // Sticks to the end object's world position for the container's duration.
  static platform::Coroutine Stay(platform::Behaviour* runner, platform::Transform* end, TimeContainer time);
  // Turns the short way to the end object's angles while moving to its
  // position, both on the one container; returns the move's handle.
  static platform::Coroutine MoveRotation(platform::Behaviour* runner, platform::Transform* end, TimeContainer time,
                                          TweenCurve curve = {});

  // ---- Local position -----------------------------------------------------

  static platform::Coroutine MoveLocal(platform::Behaviour* runner, platform::Vector3 end, TimeContainer time,
                                       TweenCurve curve = {});
  static platform::Coroutine MoveLocal(platform::Behaviour* runner, platform::Vector3 start, platform::Vector3 end,
                                       TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine MoveLocal(platform::SpriteRenderer* runner, platform::Vector3 end, TimeContainer time,
                                       TweenCurve curve = {});
  // Not started: the caller starts it or runs it inside its own routine.
  static platform::Routine MoveLocalIE(platform::Behaviour* runner, platform::Vector3 end, TimeContainer time,
                                       TweenCurve curve = {});
  // Steps speed × speedCurve(covered share) along the way each frame until the
  // object reaches or passes end, or the container is cleared; then snaps to
  // end and completes the container. The container's progress is not advanced.
  static platform::Coroutine MoveWithSpeed(platform::Behaviour* runner, platform::Vector3 end, TimeContainer time,
                                           platform::AnimationCurve speedCurve, float speed = 1,
                                           Callback onUpdate = {});

  // ---- UI rect ------------------------------------------------------------

  static platform::Coroutine MoveUI(platform::Behaviour* runner, platform::Vector2 end, TimeContainer time,
                                    TweenCurve curve = {});
  static platform::Coroutine MoveUI(platform::Behaviour* runner, platform::Vector2 start, platform::Vector2 end,
                                    TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine ChangeUISize(platform::Behaviour* runner, platform::Vector2 end, TimeContainer time,
                                          TweenCurve curve = {});

  // ---- Rotation (Euler angles interpolated as plain numbers) ---------------

  static platform::Coroutine Rotation(platform::Behaviour* runner, platform::Vector3 end, TimeContainer time,
                                      TweenCurve curve = {});
  static platform::Coroutine Rotation(platform::Behaviour* runner, platform::Vector3 start, platform::Vector3 end,
                                      TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine Rotation(platform::SpriteRenderer* runner, platform::Vector3 end, TimeContainer time,
                                      TweenCurve curve = {});
  static platform::Coroutine Rotation(platform::SpriteRenderer* runner, platform::Vector3 start,
                                      platform::Vector3 end, TimeContainer time, TweenCurve curve = {});
  // Angles shifted by 360 at the call so that the turn goes the short way.
  static platform::Coroutine RotationNear(platform::Behaviour* runner, platform::Vector3 start, platform::Vector3 end,
                                          TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine RotationNear(platform::Behaviour* runner, platform::Vector3 end, TimeContainer time,
                                          TweenCurve curve = {});
  static platform::Coroutine RotationLocal(platform::Behaviour* runner, platform::Vector3 start,
                                           platform::Vector3 end, TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine RotationLocal(platform::Behaviour* runner, platform::Vector3 end, TimeContainer time,
                                           TweenCurve curve = {});
  // From the rotation at the call to it followed by the turn relativeAngle
  // about the object's own axes.
  static platform::Coroutine RotationRelative(platform::Behaviour* runner, platform::Vector3 relativeAngle,
                                              TimeContainer time, TweenCurve curve = {});

  // The shifted pair of one angle of RotationNear with a start and an end.
  static std::pair<float, float> NearAngles(float start, float end);
  // The shifted end of one angle of RotationNear from the current angle.
  static float NearEnd(float current, float end);

  // ---- Alpha --------------------------------------------------------------

  static platform::Coroutine AlphaTween(platform::Graphic* runner, float end, TimeContainer time,
                                        bool containChild = false, TweenCurve curve = {});
  // A new container of `time` seconds in "AutoBinding".
  static platform::Coroutine AlphaTween(platform::Graphic* runner, float end, float time, bool containChild = false,
                                        TweenCurve curve = {});
  static platform::Coroutine AlphaTween(platform::Graphic* runner, float start, float end, TimeContainer time,
                                        bool containChild = false, TweenCurve curve = {});
  static platform::Coroutine AlphaTween(platform::SpriteRenderer* runner, float end, TimeContainer time,
                                        TweenCurve curve = {});
  static platform::Coroutine AlphaTween(platform::SpriteRenderer* runner, float start, float end, TimeContainer time,
                                        TweenCurve curve = {});
  static platform::Coroutine AlphaTween(platform::CanvasGroup* runner, float end, TimeContainer time,
                                        TweenCurve curve = {});
  static platform::Coroutine AlphaTween(platform::CanvasGroup* runner, float start, float end, TimeContainer time,
                                        TweenCurve curve = {});
  static platform::Coroutine AlphaTween(platform::SkeletonRendererBase* runner, float end, TimeContainer time,
                                        TweenCurve curve = {});
  static platform::Coroutine AlphaTween(platform::SkeletonRendererBase* runner, float start, float end,
                                        TimeContainer time, TweenCurve curve = {});

  // ---- Colour (containChild changes nothing) -------------------------------

  static platform::Coroutine ColorTween(platform::Graphic* runner, platform::Color end, TimeContainer time,
                                        bool containChild = false, TweenCurve curve = {});
  static platform::Coroutine ColorTween(platform::Graphic* runner, platform::Color start, platform::Color end,
                                        TimeContainer time, bool containChild = false, TweenCurve curve = {});
  // The end is opaque white unless colorCode reads as an HTML-style colour.
  static platform::Coroutine ColorTween(platform::Graphic* runner, const std::string& colorCode, TimeContainer time,
                                        bool containChild = false, TweenCurve curve = {});
  static platform::Coroutine ColorTween(platform::SpriteRenderer* runner, platform::Color end, TimeContainer time,
                                        TweenCurve curve = {});
  static platform::Coroutine ColorTween(platform::SpriteRenderer* runner, platform::Color start, platform::Color end,
                                        TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine ColorTween(platform::SkeletonRendererBase* runner, platform::Color end,
                                        TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine ColorTween(platform::Widget* runner, platform::Color start, platform::Color end,
                                        TimeContainer time, TweenCurve curve = {});

  // ---- Fill, numbers, volume ----------------------------------------------

  static platform::Coroutine FillTween(platform::Image* runner, float start, float end, TimeContainer time,
                                       TweenCurve curve = {}, Callback callback = {});
  static platform::Coroutine FillTween(platform::Image* runner, float end, TimeContainer time, TweenCurve curve = {});

  // Counts the number the text shows (or start) to end. None, with the
  // container completed at once, when there is nothing to count. Stops every
  // routine of the text first. Without interProcessor the text is the number
  // with "," between groups of three digits.
  static platform::Coroutine NumberTween(platform::Text* runner, std::int64_t end, TimeContainer time,
                                         TweenCurve curve = {});
  static platform::Coroutine NumberTween(platform::RichTextLabel* runner, std::int64_t end, TimeContainer time,
                                         TweenCurve curve = {});
  static platform::Coroutine NumberTween(platform::Text* runner, std::int64_t end, InterProcessor interProcessor,
                                         TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine NumberTween(platform::Text* runner, std::int64_t start, std::int64_t end,
                                         InterProcessor interProcessor, TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine NumberTween(platform::RichTextLabel* runner, std::int64_t end,
                                         InterProcessor interProcessor, TimeContainer time, TweenCurve curve = {});
  static platform::Coroutine NumberTween(platform::RichTextLabel* runner, std::int64_t start, std::int64_t end,
                                         InterProcessor interProcessor, TimeContainer time, TweenCurve curve = {});

  // The number a text shows: "," removed, read as a signed 64-bit integer; 0
  // when it does not read.
  static std::int64_t LongParse(const std::string& text);
  static std::int64_t LongParse(const platform::Text* text);
  static std::int64_t LongParse(const platform::RichTextLabel* text);

  static platform::Coroutine VolumeTween(platform::AudioSource* runner, float end, TimeContainer time,
                                         TweenCurve curve = {});
  static platform::Coroutine VolumeTween(platform::AudioSource* runner, float start, float end, TimeContainer time,
                                         TweenCurve curve = {});

  // ---- Loops and blinks ---------------------------------------------------

  static platform::Coroutine PingPongColor(platform::Graphic* runner, platform::Color min, platform::Color max,
                                           float length, IsPlaying isPlaying);
  static platform::Coroutine PingPongColor(platform::CanvasGroup* runner, float min, float max, float length,
                                           IsPlaying isPlaying);
  static platform::Coroutine PingPongColor(platform::SpriteRenderer* runner, platform::Color min, platform::Color max,
                                           float length, IsPlaying isPlaying);
  // `loop` blinks of the alpha from 0 to 1 and back over the container.
  static platform::Coroutine AlphaPingPongTween(platform::Graphic* runner, float loop, TimeContainer time);
  static platform::Coroutine AlphaPingPongTween(platform::SpriteRenderer* runner, float loop, TimeContainer time);
  static platform::Coroutine AlphaPingPongTween(platform::CanvasGroup* runner, float loop, TimeContainer time);
  // Flashes to white and back `repeat` times, 0.1 s each way, then restores
  // the colour. `time` does not change the flash length.
  static platform::Coroutine Twincle(platform::Graphic* target, int repeat = 3, float time = 0.1f);
  static platform::Routine TwinkleRoutine(platform::Graphic* label, int repeat, float time);
};
