// The tween engine's hosts and loops, and the transform tweens.

#include "shell/tween/CC.h"

#include <cmath>
#include <stdexcept>

#include "core/MonoObject.h"
#include "platform/media/Audio.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/TweenStart.h"

using platform::Behaviour;
using platform::Color;
using platform::Coroutine;
using platform::Quaternion;
using platform::Routine;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using namespace cc_detail;

namespace cc_detail {

// Accepts a component only if it is a Behaviour and none of the five engine kinds listed below. A
// null pointer fails the first cast and counts as no script. Another engine component deriving
// from Behaviour would have to join the list, or FirstScriptBehaviour could pick it to run tweens.
bool IsScriptBehaviour(const platform::Component* c) {
  // Components the engine itself provides are not scripts and host nothing.
  if (!dynamic_cast<const Behaviour*>(c)) return false;
  return !dynamic_cast<const platform::Renderer*>(c) && !dynamic_cast<const platform::CanvasGroup*>(c) &&
         !dynamic_cast<const platform::AudioSource*>(c) && !dynamic_cast<const platform::Canvas*>(c) &&
         !dynamic_cast<const platform::Camera*>(c);
}

// Walks the components in their stored order, so the same object gives the same host as long as
// that order stands. StopAllCoroutines relies on this to reach the host that HostOf chose for
// earlier tweens.
Behaviour* FirstScriptBehaviour(const platform::GameObject* object) {
  if (!object) return nullptr;
  for (auto& c : object->components())
    if (IsScriptBehaviour(c.get())) return static_cast<Behaviour*>(c.get());
  return nullptr;
}

}  // namespace cc_detail

namespace {

// Lets an easing curve overshoot: from 0 to 10 a weight of 1.1 gives 11. The routine's last write
// is still the exact end value.
const auto kUnclamped3 = [](Vector3 a, Vector3 b, float w) { return Vector3::LerpUnclamped(a, b, w); };
// Holds the weight within 0 to 1, so the same 1.1 stops at 10 and an overshooting curve rests at
// the end value. Which of the two an overload passes decides whether bouncy curves show on it.
const auto kClamped3 = [](Vector3 a, Vector3 b, float w) { return Vector3::Lerp(a, b, w); };
const auto kClamped2 = [](Vector2 a, Vector2 b, float w) { return Vector2::Lerp(a, b, w); };

// Wraps a constant as the end function, because the tween routine calls its end at every step. The
// value is captured by copy, since the routine outlives the call that started it.
auto Fixed(Vector3 v) {
  return [v] { return v; };
}

// Getter and setter pairs for the tweens below. The getter supplies the start value once, at the
// first step, and the setter runs on each write. A pair must stay in one space: a world getter
// with a local setter would make a parented object jump.
const auto kGetScale = [](Transform* t) { return t->localScale(); };
const auto kSetScale = [](Transform* t, Vector3 v) { t->SetLocalScale(v); };
const auto kGetPos = [](Transform* t) { return t->position(); };
const auto kSetPos = [](Transform* t, Vector3 v) { t->SetPosition(v); };
const auto kGetLocal = [](Transform* t) { return t->localPosition(); };
const auto kSetLocal = [](Transform* t, Vector3 v) { t->SetLocalPosition(v); };
const auto kGetEuler = [](Transform* t) { return t->eulerAngles(); };
const auto kSetEuler = [](Transform* t, Vector3 v) { t->SetEulerAngles(v); };
const auto kGetLocalEuler = [](Transform* t) { return t->localEulerAngles(); };
const auto kSetLocalEuler = [](Transform* t, Vector3 v) { t->SetLocalEulerAngles(v); };

// Replaces the plain lerp with a curve bent by mid. It gives s at w = 0 and e at w = 1. The weight
// is not clamped here, so an overshooting easing curve carries the object past those points.
auto Bezier(Vector3 mid) {
  return [mid](Vector3 s, Vector3 e, float w) { return s * ((1 - w) * (1 - w)) + mid * ((1 - w) * w) + e * (w * w); };
}

// The end object's world position, read at every step.
auto Following(Transform* end) {
  // Holds a Ref instead of the bare pointer, because the end object can vanish while the runner's
  // tween goes on. That case throws instead of moving toward a stale position.
  return [ref = platform::Ref<Transform>(end)] {
    Transform* t = ref.get();
    if (!t) throw std::runtime_error("the end object of the tween is gone");
    return t->position();
  };
}

// Passes null through, so the sprite renderer overloads can hand their runner to StartTween
// without a check of their own.
Transform* TransformOf(const platform::Component* c) { return c ? c->transform() : nullptr; }

// The runner must not be null. The UI accessors call this on each read and write, so an object
// with a plain transform throws at the first step.
platform::RectTransform* RectOf(Behaviour* runner) {
  platform::RectTransform* rect = dynamic_cast<platform::RectTransform*>(runner->transform());
  if (!rect) throw std::runtime_error("the tween's object has no UI rect");
  return rect;
}

// A tween with nothing to read or write: the empty slots drop out at compile time, leaving only
// the advance of the container and its completion. With no container it ends at its first step.
Routine WaitRoutine(TimeContainer tc) {
  return Tween<std::nullptr_t, std::nullptr_t>(nullptr, NoFn{}, NoFn{}, NoFn{}, NoFn{}, std::move(tc), {}, {});
}

// Shared body of the PingPong overloads. It asks isPlay before each write, so once that turns
// false the target keeps the last value written and is not put back to min. An empty isPlay ends
// the loop before anything is written.
template <class Lerp, class Set>
Routine RealTimeLoop(Set set, Lerp lerp, float length, CC::IsPlaying isPlay) {
  // Kept as a double and subtracted before the cast to float, so that small steps are not lost
  // when the application has been running for a long time.
  const double began = platform::Time::realtimeSinceStartup();
  for (;;) {
    if (!isPlay || !isPlay()) co_return;
    float weight = 0;
    // A length of 0 or less would divide by zero below; it leaves the weight at 0 and holds the
    // target at min. With length 2, 3 seconds after the start PingPong gives 1 and the weight is
    // 0.5 on the way back.
    if (length > 0) {
      const float x = platform::Mathf::PingPong(static_cast<float>(platform::Time::realtimeSinceStartup() - began), length);
      weight = x / length;
    }
    set(lerp(weight));
    co_await platform::NextFrame{};
  }
}

// Walks toward end by a distance per frame instead of by the container's progress. The container
// serves only as a stop signal and is completed at the end; without one, the loop runs until the
// object arrives.
Routine MoveWithSpeedRoutine(Transform* t, Vector3 end, TimeContainer tc, platform::AnimationCurve speedCurve,
                             float speed, CC::Callback onUpdate) {
  if (speed < 0) throw std::invalid_argument("speed는 0보다 커야됩니다.");
  // A negative step would lead away from end. The direction would then never flip, and the loop
  // below would not finish by itself.
  for (const auto& key : speedCurve.keys())
    if (key.value < 0) throw std::invalid_argument("모든 커브 키값은 0보다 커야 됩니다.");
  const float total = Vector3::Distance(t->localPosition(), end);
  Vector3 direction = (end - t->localPosition()).normalized();
  // The heading at the start. Comparing later headings with it shows when the object has passed
  // end.
  const Vector3 first = direction;
  float left = total;
  // Overshooting turns the heading around, so the dot product goes negative and the loop stops. An
  // object already at end has no heading, so the loop is skipped and left / total is never
  // computed with a total of 0.
  while (Vector3::Dot(first, direction) > 0 && !(tc && tc->t >= 1)) {
    // The curve is read at the covered share of the way, not at a time. With a total of 10 and 6
    // left it is evaluated at 0.4, and its value times speed is this frame's distance.
    const float step = speed * speedCurve.Evaluate(1 - left / total);
    // Translate along the object's own axes.
    t->SetPosition(t->position() + t->TransformDirection(direction * step));
    left = Vector3::Distance(t->localPosition(), end);
    direction = (end - t->localPosition()).normalized();
    // Runs after the step and the new distance, so the callback sees the moved position. It is not
    // called for the final snap.
    if (onUpdate) onUpdate();
    co_await platform::NextFrame{};
  }
  // Removes the overshoot of the last step, and also puts the object at end when a cleared
  // container cut the walk short.
  t->SetLocalPosition(end);
  if (tc) tc.Complete();
}

}  // namespace

// ---- Engine -----------------------------------------------------------------

Behaviour* CC::HostOf(platform::Component* component) {
  if (!component || !component->gameObject()) return nullptr;
  if (Behaviour* host = FirstScriptBehaviour(component->gameObject())) return host;
  return component->gameObject()->AddComponent<MonoObject>();
}

// Looks up the host without HostOf, which would add a MonoObject just to stop nothing. The stop
// also hits routines on that behaviour that have nothing to do with the sprite.
void CC::StopAllCoroutines(platform::SpriteRenderer* sp) {
  if (!sp) return;
  if (Behaviour* host = FirstScriptBehaviour(sp->gameObject())) host->StopAllCoroutines();
}

Coroutine CC::Wait(Behaviour* runner, TimeContainer wait, TweenCurve) {
  if (!runner) return {};
  return runner->StartCoroutine(WaitRoutine(std::move(wait)));
}

// Even a plain wait may add a MonoObject to the sprite's object, because the routine needs a host.
Coroutine CC::Wait(platform::SpriteRenderer* runner, TimeContainer wait, TweenCurve) {
  Behaviour* host = HostOf(runner);
  if (!host) return {};
  return host->StartCoroutine(WaitRoutine(std::move(wait)));
}

// The caller picks the host, which may outlive trans, hence the Ref. If trans goes away, the loop
// keeps running without writing until isPlay ends it.
Routine CC::PingPong(Transform* trans, float min, float max, float length, IsPlaying isPlay) {
  platform::Ref<Transform> ref(trans);
  return RealTimeLoop(
      [ref](float v) {
        if (Transform* t = ref.get()) t->SetLocalScale({v, v, v});
      },
      [min, max](float w) { return min + (max - min) * w; }, length, std::move(isPlay));
}

// Each write replaces the whole colour, alpha included, and the colour from before the loop is not
// restored afterwards.
Routine CC::PingPong(platform::Graphic* target, Color min, Color max, float length, IsPlaying isPlay) {
  platform::Ref<platform::Graphic> ref(target);
  return RealTimeLoop(
      [ref](Color c) {
        if (auto* g = ref.get()) g->color = c;
      },
      [min, max](float w) { return Color::Lerp(min, max, w); }, length, std::move(isPlay));
}

Routine CC::PingPong(platform::CanvasGroup* target, float min, float max, float length, IsPlaying isPlay) {
  platform::Ref<platform::CanvasGroup> ref(target);
  return RealTimeLoop(
      [ref](float a) {
        if (auto* g = ref.get()) g->alpha = a;
      },
      [min, max](float w) { return platform::Mathf::Lerp(min, max, w); }, length, std::move(isPlay));
}

Routine CC::PingPong(platform::SpriteRenderer* target, Color min, Color max, float length, IsPlaying isPlay) {
  platform::Ref<platform::SpriteRenderer> ref(target);
  return RealTimeLoop(
      [ref](Color c) {
        if (auto* s = ref.get()) s->color = c;
      },
      [min, max](float w) { return Color::Lerp(min, max, w); }, length, std::move(isPlay));
}

// ---- Local scale -------------------------------------------------------------

Coroutine CC::Scale(Behaviour* runner, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), kGetScale, kSetScale, kUnclamped3,
                             std::move(time), std::move(curve));
}

// The given start replaces the current scale, which is not read. The first write already includes
// one frame of progress, so start itself may never be shown exactly.
Coroutine CC::Scale(Behaviour* runner, Vector3 start, Vector3 end, TimeContainer time, TweenCurve curve,
                    Callback callback) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), [start](Transform*) { return start; },
                             kSetScale, kUnclamped3, std::move(time), std::move(curve), std::move(callback));
}

// HostOf and TransformOf both turn a null runner into null, so this overload has no early return
// of its own.
Coroutine CC::Scale(platform::SpriteRenderer* runner, Vector3 start, Vector3 end, TimeContainer time,
                    TweenCurve curve) {
  return StartTween<Vector3>(HostOf(runner), TransformOf(runner), Fixed(end), [start](Transform*) { return start; },
                             kSetScale, kUnclamped3, std::move(time), std::move(curve));
}

Coroutine CC::Scale(platform::SpriteRenderer* runner, Vector3 end, TimeContainer time, TweenCurve curve) {
  return StartTween<Vector3>(HostOf(runner), TransformOf(runner), Fixed(end), kGetScale, kSetScale, kUnclamped3,
                             std::move(time), std::move(curve));
}

Coroutine CC::PingPongScale(Behaviour* runner, float min, float max, float length, IsPlaying isPlaying) {
  if (!runner) return {};
  return runner->StartCoroutine(PingPong(runner->transform(), min, max, length, std::move(isPlaying)));
}

// ---- World position ----------------------------------------------------------

Coroutine CC::Move(Behaviour* runner, Vector3 end, TimeContainer time, TweenCurve curve, Callback callback) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), kGetPos, kSetPos, kUnclamped3, std::move(time),
                             std::move(curve), std::move(callback));
}

Coroutine CC::Move(platform::SpriteRenderer* runner, Vector3 end, TimeContainer time, TweenCurve curve) {
  return StartTween<Vector3>(HostOf(runner), TransformOf(runner), Fixed(end), kGetPos, kSetPos, kUnclamped3,
                             std::move(time), std::move(curve));
}

// The start is read once but the end at every step, so the object homes in on a moving target.
// Rejects only a null runner; a missing end throws when it is first read.
Coroutine CC::Move(Behaviour* runner, Transform* end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Following(end), kGetPos, kSetPos, kUnclamped3,
                             std::move(time), std::move(curve));
}

// Clamped, unlike the overloads that start from the current position: an overshooting curve does
// not carry the object past end here.
Coroutine CC::Move(Behaviour* runner, Vector3 start, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), [start](Transform*) { return start; },
                             kSetPos, kClamped3, std::move(time), std::move(curve));
}

Coroutine CC::MoveRelatively(Behaviour* runner, Vector3 dis, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  // Fixed at the call. An object at x = 3 with a dis of 2 heads for 5; a call made in the middle
  // of another move counts from where the object is then, not from that move's end.
  const Vector3 end = runner->transform()->position() + dis;
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), kGetPos, kSetPos, kClamped3, std::move(time),
                             std::move(curve));
}

Coroutine CC::MoveBezier(Behaviour* runner, Vector3 mid, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), kGetPos, kSetPos, Bezier(mid), std::move(time),
                             std::move(curve));
}

Coroutine CC::MoveBezier(Behaviour* runner, Vector3 start, Vector3 mid, Vector3 end, TimeContainer time,
                         TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), [start](Transform*) { return start; },
                             kSetPos, Bezier(mid), std::move(time), std::move(curve));
}

Coroutine CC::MoveBezier(platform::SpriteRenderer* runner, Vector3 start, Vector3 mid, Vector3 end,
                         TimeContainer time, TweenCurve curve) {
  return StartTween<Vector3>(HostOf(runner), TransformOf(runner), Fixed(end), [start](Transform*) { return start; },
                             kSetPos, Bezier(mid), std::move(time), std::move(curve));
}

// The lerp ignores start and weight and returns the end, which turns the tween into a per-frame
// copy of the position. It cannot be left out, since without a lerp the routine writes nothing
// until its last step.
Coroutine CC::Stay(Behaviour* runner, Transform* end, TimeContainer time) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Following(end), kGetPos, kSetPos,
                             [](Vector3, Vector3 e, float) { return e; }, std::move(time), {});
}

Coroutine CC::MoveRotation(Behaviour* runner, Transform* end, TimeContainer time, TweenCurve curve) {
  if (!runner || !end) return {};
  // Angles and position are read once here, so this move does not follow the end object, and the
  // object may go away afterwards.
  const Vector3 angles = end->eulerAngles();
  const Vector3 position = end->position();
  // Takes copies of the container and curve, because the move below still needs them. Both
  // routines advance the shared container, so with a duration of 1 second the pair ends after
  // about 0.5.
  RotationNear(runner, angles, time, curve);
  return Move(runner, position, std::move(time), std::move(curve));
}

// ---- Local position ----------------------------------------------------------

Coroutine CC::MoveLocal(Behaviour* runner, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), kGetLocal, kSetLocal, kClamped3,
                             std::move(time), std::move(curve));
}

Coroutine CC::MoveLocal(Behaviour* runner, Vector3 start, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), [start](Transform*) { return start; },
                             kSetLocal, kClamped3, std::move(time), std::move(curve));
}

Coroutine CC::MoveLocal(platform::SpriteRenderer* runner, Vector3 end, TimeContainer time, TweenCurve curve) {
  return StartTween<Vector3>(HostOf(runner), TransformOf(runner), Fixed(end), kGetLocal, kSetLocal, kUnclamped3,
                             std::move(time), std::move(curve));
}

// Calls the tween routine directly because StartTween would start it. The routine holds a bare
// transform pointer, so whoever runs it must not let it outlive the runner's object. A null runner
// yields an empty routine.
Routine CC::MoveLocalIE(Behaviour* runner, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return Tween<Transform*, Vector3>(runner->transform(), Fixed(end), kGetLocal, kSetLocal, kClamped3, std::move(time),
                                    std::move(curve), {});
}

Coroutine CC::MoveWithSpeed(Behaviour* runner, Vector3 end, TimeContainer time, platform::AnimationCurve speedCurve,
                            float speed, Callback onUpdate) {
  if (!runner) return {};
  return runner->StartCoroutine(MoveWithSpeedRoutine(runner->transform(), end, std::move(time),
                                                     std::move(speedCurve), speed, std::move(onUpdate)));
}

// ---- UI rect -----------------------------------------------------------------

namespace {
// The target of these tweens is the behaviour, not its transform, so that RectOf can check for a
// UI rect on each access.
const auto kGetAnchored = [](Behaviour* b) { return RectOf(b)->anchoredPosition(); };
const auto kSetAnchored = [](Behaviour* b, Vector2 v) { RectOf(b)->SetAnchoredPosition(v); };
const auto kGetSize = [](Behaviour* b) { return RectOf(b)->sizeDelta(); };
const auto kSetSize = [](Behaviour* b, Vector2 v) { RectOf(b)->SetSizeDelta(v); };
auto Fixed2(Vector2 v) {
  return [v] { return v; };
}
}  // namespace

Coroutine CC::MoveUI(Behaviour* runner, Vector2 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector2>(runner, runner, Fixed2(end), kGetAnchored, kSetAnchored, kClamped2, std::move(time),
                             std::move(curve));
}

Coroutine CC::MoveUI(Behaviour* runner, Vector2 start, Vector2 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector2>(runner, runner, Fixed2(end),
                             [start](Behaviour* b) {
                               // Called only for its check: reading the start then throws on an
                               // object without a UI rect, just as kGetAnchored does in the other
                               // overload.
                               RectOf(b);
                               return start;
                             },
                             kSetAnchored, kClamped2, std::move(time), std::move(curve));
}

Coroutine CC::ChangeUISize(Behaviour* runner, Vector2 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector2>(runner, runner, Fixed2(end), kGetSize, kSetSize, kClamped2, std::move(time),
                             std::move(curve));
}

// ---- Rotation ----------------------------------------------------------------

std::pair<float, float> CC::NearAngles(float start, float end) {
  if (std::fabs(start - end) > 180) {
    if (end > 180) end -= 360;
    else start -= 360;
  }
  return {start, end};
}

// Moves only the end, because the tween reads its start from the transform itself. From 10 to 350
// the end becomes -10, a turn of 20 degrees instead of 340.
float CC::NearEnd(float current, float end) {
  if (end > 180 && std::fabs(current - end) > 180) end -= 360;
  return end;
}

// Each axis runs through the numbers between its two angles, so 350 to 10 sweeps back through 340
// degrees. RotationNear shifts the angles first and then comes here.
Coroutine CC::Rotation(Behaviour* runner, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), kGetEuler, kSetEuler, kClamped3,
                             std::move(time), std::move(curve));
}

Coroutine CC::Rotation(Behaviour* runner, Vector3 start, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), [start](Transform*) { return start; },
                             kSetEuler, kClamped3, std::move(time), std::move(curve));
}

Coroutine CC::Rotation(platform::SpriteRenderer* runner, Vector3 end, TimeContainer time, TweenCurve curve) {
  return StartTween<Vector3>(HostOf(runner), TransformOf(runner), Fixed(end), kGetEuler, kSetEuler, kClamped3,
                             std::move(time), std::move(curve));
}

Coroutine CC::Rotation(platform::SpriteRenderer* runner, Vector3 start, Vector3 end, TimeContainer time,
                       TweenCurve curve) {
  return StartTween<Vector3>(HostOf(runner), TransformOf(runner), Fixed(end), [start](Transform*) { return start; },
                             kSetEuler, kClamped3, std::move(time), std::move(curve));
}

// Shifts each axis on its own and leaves the null check to Rotation.
Coroutine CC::RotationNear(Behaviour* runner, Vector3 start, Vector3 end, TimeContainer time, TweenCurve curve) {
  auto [sx, ex] = NearAngles(start.x, end.x);
  auto [sy, ey] = NearAngles(start.y, end.y);
  auto [sz, ez] = NearAngles(start.z, end.z);
  return Rotation(runner, Vector3{sx, sy, sz}, Vector3{ex, ey, ez}, std::move(time), std::move(curve));
}

Coroutine CC::RotationNear(Behaviour* runner, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  // Only used to choose the shifts; Rotation reads the start angles again when its tween begins.
  const Vector3 current = runner->transform()->eulerAngles();
  const Vector3 shifted{NearEnd(current.x, end.x), NearEnd(current.y, end.y), NearEnd(current.z, end.z)};
  return Rotation(runner, shifted, std::move(time), std::move(curve));
}

// Angles are relative to the parent, so the object still turns along with a parent that rotates
// during the tween.
Coroutine CC::RotationLocal(Behaviour* runner, Vector3 start, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), [start](Transform*) { return start; },
                             kSetLocalEuler, kClamped3, std::move(time), std::move(curve));
}

Coroutine CC::RotationLocal(Behaviour* runner, Vector3 end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  return StartTween<Vector3>(runner, runner->transform(), Fixed(end), kGetLocalEuler, kSetLocalEuler, kClamped3,
                             std::move(time), std::move(curve));
}

Coroutine CC::RotationRelative(Behaviour* runner, Vector3 relativeAngle, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  // Fixed at the call, from the rotation of that moment. It holds an orientation and not a number
  // of turns: a relativeAngle of 450 about one axis ends where 90 would, and 360 ends where it
  // began.
  const Quaternion end = runner->transform()->rotation() * Quaternion::Euler(relativeAngle);
  return StartTween<Quaternion>(
      runner, runner->transform(), [end] { return end; }, [](Transform* t) { return t->rotation(); },
      [](Transform* t, Quaternion q) { t->SetRotation(q); },
      [](Quaternion a, Quaternion b, float w) { return Quaternion::Lerp(a, b, w); }, std::move(time),
      std::move(curve));
}
