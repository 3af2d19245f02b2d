/*
 * Moves coins from one place to another through a shared middle point, by two families of
 * coroutines. CoinMoveEff draws its timers from four stacks and moves and shrinks each coin
 * through CC, while Burst, reached through CoinMoveEff_NOTC and CoinMoveEff_Darez, advances plain
 * floats by the frame time in CoinMoveBezier and CoinScale. In both, the launcher makes a coin
 * with NewCoin and hands it to a coroutine of its own, which lands, shrinks and destroys it. A
 * launcher may therefore end while its coins are still in the air, so its end is no sign of
 * arrival. BezierScript stands apart and moves an object that already exists.
 */
#include "shell/coins/CoinEffManager.h"

#include "core/ResourceContainer.h"
#include "core/TCC.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/media/Particles.h"
#include "platform/ui/Camera.h"
#include "shell/sound/Sound.h"
#include "shell/tween/CC.h"

using namespace platform;

namespace {

void Effect(const char* key) {
  // Without a Sound instance the flight goes on silently.
  if (Sound* s = Sound::Instance()) s->EffPlay(key, 1);
}

// The next timer of a stack; once it is used up, a fresh timer of the same
// duration, so a flight asked for more coins than timers still flies them all.
TimeContainer Next(const TimeContainer::Stack& stack) {
  if (!stack) return TimeContainer(0.0f);
  if (stack.Count() > 0) return stack.Pop();
  const auto& list = stack.List();
  // With no first timer there is no duration to copy, so the step gets a timer of zero time, just
  // as for an absent stack.
  if (list.empty()) return TimeContainer(0.0f);
  Log::Warning("[CoinEffManager] a timer stack ran out; using a new timer");
  return TimeContainer(list.front()->_id, list.front()->time, false);
}

}  // namespace

Vector3 CoinEffManager::MiddlePoint() {
  if (ResourceContainer::IsExist()) {
    if (const auto* table = ResourceContainer::GetAllByID("Center")) {
      // The first entry that is a GameObject or a Component wins. A null reference fails both
      // casts, as dynamic_cast of null gives null, and is passed over.
      for (const auto& [type, ref] : *table) {
        Object* o = ref.get();
        if (auto* go = dynamic_cast<GameObject*>(o)) return go->transform()->position();
        if (auto* c = dynamic_cast<Component*>(o)) return c->transform()->position();
      }
    }
  }
  Vector3 p{0, 0, 0};
  if (Camera* cam = Camera::main()) p = cam->ScreenToWorldPoint({0, 0, 0});
  // Set after the conversion, so the depth is 100 whatever the camera returns; without a main
  // camera the point is (0, 0, 100).
  p.z = 100;
  return p;
}

Vector3 CoinEffManager::GetBezier(float t, Vector3 s, Vector3 e, Vector3 mid) {
  const float u = 1 - t;
  // t = 0 gives exactly s and t = 1 exactly e. At t = 0.5 each of the three points has the weight
  // 0.25.
  return s * (u * u) + mid * (u * t) + e * (t * t);
}

Vector3 CoinEffManager::StartPoint(Vector3 s, bool bRandom) const {
  if (bRandom) {
    // The range is a half-width: the default 15 spreads the starts over -15 to 15 on each axis,
    // and z is kept.
    s.x += Random::Range(-subMoneyCoinRange.x, subMoneyCoinRange.x);
    s.y += Random::Range(-subMoneyCoinRange.y, subMoneyCoinRange.y);
  }
  return s;
}

Coin* CoinEffManager::NewCoin(Vector3 at) {
  GameObject* go = Instantiate(coinTemplate);
  Coin* coin = go ? go->GetComponent<Coin>() : nullptr;
  if (!coin) {
    // The stray instance is destroyed before the throw, since nobody else holds it. Coins launched
    // earlier fly on in their own coroutines.
    if (go) Destroy(go);
    throw std::logic_error("[CoinEffManager] the coin template has no Coin");
  }
  go->transform()->SetParent(transform(), true);
  go->transform()->SetPosition(at);
  // Set after parenting, because a local scale is relative to the parent.
  go->transform()->SetLocalScale(coinScale);
  return coin;
}

void CoinEffManager::Land(Coin* coin, GameObject*& particle) {
  particle = Instantiate(coinEffParticleTemplate, transform());
  // The particle then stays null, which the callers test before destroying it; the coin still
  // shrinks as usual.
  if (!particle) return;
  particle->transform()->SetPosition(coin->transform()->position());
  if (auto* ps = particle->GetComponentInChildren<ParticleSystem>(true)) ps->Play();
}

Coroutine CoinEffManager::CoinMoveEff(GameObject* startObj, GameObject* endObj) {
  // A missing end yields an empty Coroutine. Otherwise both positions are read once here, so
  // objects that move later do not bend the flight.
  if (!startObj || !endObj) return {};
  return CoinMoveEff(startObj->transform()->position(), endObj->transform()->position());
}

Coroutine CoinEffManager::CoinMoveEff(Vector3 startPos, Vector3 endPos) {
  const int n = subMoneyCoinCount;
  const float T = subMoneyCoinMoveTime;
  TimeContainer::Stack curve(n, T, "");
  TimeContainer::Stack spin(n, T, "");
  // The pauses of n coins together last half a flight: with the defaults, 0.5 * 0.5 / 15 is about
  // 0.017 s per coin.
  TimeContainer::Stack delay(n, T * 0.5f / static_cast<float>(n), "");
  TimeContainer::Stack landing(n, 0.3f, "");
  // The 0 stands for coinCount, not subMoneyCoinCount: by default 10 coins fly and 5 of the 15
  // timers in each stack stay unused.
  return StartCoroutine(CoinMoveEff(startPos, endPos, curve, spin, delay, landing, true, 0, true));
}

Routine CoinEffManager::CoinMoveEff(Vector3 startPos, Vector3 endPos, TimeContainer::Stack tcStackBazier,
                                    TimeContainer::Stack tcStackRotate, TimeContainer::Stack tcStackDelay,
                                    TimeContainer::Stack tcStackEndEff, bool bRandom, int _coinCount,
                                    bool bPlaySound) {
  if (_coinCount == 0) _coinCount = coinCount;
  if (bPlaySound) Effect("E_ROLLINGMONEY_SHORT");
  const Vector3 middle = MiddlePoint();
  for (int i = 0; i < _coinCount; ++i) {
    if (bPlaySound) Effect("E_LV1BET");
    const Vector3 s = StartPoint(startPos, bRandom);
    Coin* coin = NewCoin(s);
    // Started, not awaited, so that only the delay below separates two launches and the flights
    // overlap.
    StartCoroutine(MoveOneCoin(coin, s, middle, endPos, Next(tcStackBazier), Next(tcStackRotate),
                               Next(tcStackEndEff)));
    co_await CC::Wait(this, Next(tcStackDelay));
  }
  co_await NextFrame{};
}

Routine CoinEffManager::MoveOneCoin(Coin* coin, Vector3 startPos, Vector3 middlePos, Vector3 endPos,
                                    TimeContainer bezierTc, TimeContainer rotateTc, TimeContainer endEffTc) {
  // The coin can be destroyed elsewhere while this coroutine waits, so it is watched through a Ref
  // and tested after each wait before it is touched.
  Ref<Coin> alive(coin);
  // Not awaited: the spin runs beside the move, and the move alone decides when the coin lands.
  CC::Rotation(coin, Vector3{0, 0, 1500}, rotateTc);
  co_await CC::MoveBezier(coin, startPos, middlePos, endPos, bezierTc, TweenCurve(CommonCurve::EaseIO()));
  if (!alive) co_return;
  GameObject* particle = nullptr;
  Land(coin, particle);
  co_await CC::Scale(coin, Vector3{0, 0, 0}, endEffTc);
  if (alive) Destroy(coin->gameObject());
  if (particle) Destroy(particle);
}

Routine CoinEffManager::CoinMoveEff_NOTC(Vector3 startPos, Vector3 endPos, float moveTime, float /*delayTime*/,
                                         float scaleTime, bool bRandom, int _coinCount, bool bSound) {
  // Differs from CoinMoveEff_Darez only in spread: here the middle point shifts by up to 10 and
  // the flight time by up to 0.2 s, there by 20 and 0.5 s.
  return Burst(startPos, endPos, moveTime, scaleTime, bRandom, _coinCount, bSound, 10, 0.2f);
}

Routine CoinEffManager::CoinMoveEff_Darez(Vector3 startPos, Vector3 endPos, float moveTime, float /*delayTime*/,
                                          float scaleTime, bool bRandom, int _coinCount, bool bSound) {
  return Burst(startPos, endPos, moveTime, scaleTime, bRandom, _coinCount, bSound, 20, 0.5f);
}

Routine CoinEffManager::Burst(Vector3 startPos, Vector3 endPos, float moveTime, float scaleTime, bool bRandom,
                              int count, bool bSound, float jitter, float timeJitter) {
  if (count == 0) count = coinCount;
  if (bSound) Effect("E_ROLLINGMONEY_SHORT");
  const Vector3 middle = MiddlePoint();
  // Played once for the whole burst, whereas the staggered flight plays it for each coin.
  if (bSound) Effect("E_LV1BET");
  for (int i = 0; i < count; ++i) {
    const float dx = Random::Range(-jitter, jitter);
    const float dy = Random::Range(-jitter, jitter);
    // May come out at zero or below when moveTime is smaller than timeJitter; CoinMoveBezier then
    // jumps to the end in its first step.
    const float flight = moveTime + Random::Range(-timeJitter, timeJitter);
    const Vector3 s = StartPoint(startPos, bRandom);
    Coin* coin = NewCoin(s);
    StartCoroutine(MoveOneCoin_NOTC(coin, s, {middle.x + dx, middle.y + dy, middle.z}, endPos, flight, scaleTime));
  }
  co_await NextFrame{};
}

Routine CoinEffManager::MoveOneCoin_NOTC(Coin* coin, Vector3 startPos, Vector3 middlePos, Vector3 endPos,
                                         float moveTime, float scaleTime) {
  Ref<Coin> alive(coin);
  CC::Rotation(coin, Vector3{0, 0, 1500}, TimeContainer(moveTime));
  co_await CoinMoveBezier(coin, startPos, middlePos, endPos, moveTime, TweenCurve(CommonCurve::EaseIO()));
  if (!alive) co_return;
  GameObject* particle = nullptr;
  Land(coin, particle);
  co_await CoinScale(coin, scaleTime);
  if (alive) Destroy(coin->gameObject());
  if (particle) Destroy(particle);
}

Routine CoinEffManager::CoinMoveBezier(Coin* coin, Vector3 startPos, Vector3 middlePos, Vector3 endPos,
                                       float moveTime, TweenCurve curve) {
  Ref<Coin> alive(coin);
  float t = 0;
  // The Ref is tested again after each NextFrame, so a coin destroyed in between ends the loop
  // before it is used.
  while (t < 1 && alive) {
    // Progress is a fraction of the flight: with moveTime 0.5 and frames of 0.125 s, t grows by
    // 0.25 and the loop makes four steps. The test also keeps a zero time from being a divisor.
    t = moveTime > 0 ? t + Time::deltaTime() / moveTime : 1.0f;
    const float a = curve.Evaluate(t);
    // GetBezier takes the end before the middle, unlike the parameters of this method.
    coin->transform()->SetPosition(GetBezier(a, startPos, endPos, middlePos));
    co_await NextFrame{};
  }
}

Routine CoinEffManager::CoinScale(Coin* coin, float scaleTime) {
  Ref<Coin> alive(coin);
  float t = 0;
  while (t < 1 && alive) {
    t = scaleTime > 0 ? t + Time::deltaTime() / scaleTime : 1.0f;
    // Shrinks from full size, not from coinScale: at t = 0.25 the local scale is (0.75, 0.75, 1).
    coin->transform()->SetLocalScale({1 - t, 1 - t, 1});
    co_await NextFrame{};
  }
}

void CoinEffManager::Test(float time) {
  if (!start || !end) return;
  // Ten timers per stack; if coinCount is larger, Next supplies further ones with the same
  // duration.
  TimeContainer::Stack curve(10, time, "");
  TimeContainer::Stack spin(10, time, "");
  TimeContainer::Stack delay(10, time * 0.5f / 10.0f, "");
  TimeContainer::Stack landing(10, 0.3f, "");
  StartCoroutine(CoinMoveEff(start->transform()->position(), end->transform()->position(), curve, spin, delay,
                             landing, false, coinCount, true));
}

void CoinEffManager::TestCoinMoveEff_NOTC(Vector3 startPos, Vector3 endPos, float moveTime, float delayTime,
                                          float scaleTime) {
  StartCoroutine(CoinMoveEff_NOTC(startPos, endPos, moveTime, delayTime, scaleTime, false, coinCount, true));
}

Routine BezierScript::BezierAni(GameObject* obj, Vector3 startPos, Vector3 midPos, Vector3 endPos, float totalTime,
                                bool holdPos, std::function<void()> callback) {
  Ref<GameObject> target(obj);
  co_await WaitForEndOfFrame{};
  float time = 0;
  // Keeps the division below defined; the move is then over in about a millisecond of frame time.
  if (totalTime == 0) totalTime = 0.001f;
  co_await WaitForEndOfFrame{};
  while (time < 1) {
    // Capped at 1 so that the last step lands on the end point even when a frame overshoots.
    time = std::min(time + Time::deltaTime() / totalTime, 1.0f);
    const float a = Mathf::Clamp01(time);
    // Interpolates along both legs and then between the two results. At a = 0.5 this weighs start,
    // middle and end by 0.25, 0.5 and 0.25.
    const Vector3 p1 = startPos + (midPos - startPos) * a;
    const Vector3 p2 = midPos + (endPos - midPos) * a;
    if (GameObject* o = target.get()) o->transform()->SetPosition(p1 + (p2 - p1) * a);
    // No wait after the last step, so the callback runs in the same frame. It also runs if the
    // object has gone, since the loop counts time regardless.
    if (time < 1) co_await WaitForEndOfFrame{};
  }
  if (callback) callback();
  if (holdPos) {
    // Runs on after this coroutine has ended, so the lambda holds its own copies of the Ref and
    // the end point.
    StartCoroutine(TCC::KeepAction(
        [target, endPos] {
          if (GameObject* o = target.get()) o->transform()->SetPosition(endPos);
        },
        TimeContainer("Bezier", 3, false)));
  }
}
