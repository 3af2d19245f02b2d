#pragma once
// Coin flights between places at a table. Staggered flights launch coins one
// after another on timers taken from stacks; bursts launch every coin in the
// same frame with its own middle point and flight time. Each coin flies along
// a curve through the table's centre, spins, bursts into particles where it
// lands, shrinks and is destroyed.

#include <functional>
#include <string>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "shell/tween/CommonCurve.h"

// Marks the coin template; the flights drive its object.
class Coin : public platform::Behaviour {};

class CoinEffManager : public ResourceItemBase {
 public:
  platform::Template coinTemplate;
  platform::Template coinEffParticleTemplate;
  int coinCount = 10;
  platform::Vector3 coinScale = platform::Vector3::one();
  platform::Vector2 subMoneyCoinRange{15, 15};
  int subMoneyCoinCount = 15;
  float subMoneyCoinMoveTime = 0.5f;
  platform::Ref<platform::GameObject> start, end, center;

  platform::Coroutine CoinMoveEff(platform::GameObject* startObj, platform::GameObject* endObj);
  // The default staggered flight, started on the manager.
  platform::Coroutine CoinMoveEff(platform::Vector3 startPos, platform::Vector3 endPos);
  // Not started: waiting on it lasts until the last coin has left, plus one frame.
  platform::Routine CoinMoveEff(platform::Vector3 startPos, platform::Vector3 endPos,
                                TimeContainer::Stack tcStackBazier, TimeContainer::Stack tcStackRotate,
                                TimeContainer::Stack tcStackDelay, TimeContainer::Stack tcStackEndEff, bool bRandom,
                                int _coinCount, bool bPlaySound);
  platform::Routine MoveOneCoin(Coin* coin, platform::Vector3 startPos, platform::Vector3 middlePos,
                                platform::Vector3 endPos, TimeContainer bezierTc, TimeContainer rotateTc,
                                TimeContainer endEffTc);
  // Not started: waiting on it lasts one frame. delayTime plays no part.
  platform::Routine CoinMoveEff_NOTC(platform::Vector3 startPos, platform::Vector3 endPos, float moveTime,
                                     float delayTime, float scaleTime, bool bRandom, int _coinCount, bool bSound);
  platform::Routine CoinMoveEff_Darez(platform::Vector3 startPos, platform::Vector3 endPos, float moveTime,
                                      float delayTime, float scaleTime, bool bRandom, int _coinCount, bool bSound);
  platform::Routine MoveOneCoin_NOTC(Coin* coin, platform::Vector3 startPos, platform::Vector3 middlePos,
                                     platform::Vector3 endPos, float moveTime, float scaleTime);
  platform::Routine CoinMoveBezier(Coin* coin, platform::Vector3 startPos, platform::Vector3 middlePos,
                                   platform::Vector3 endPos, float moveTime, TweenCurve curve);
  platform::Routine CoinScale(Coin* coin, float scaleTime);
  // (1 − t)² s + (1 − t) t mid + t² e.
  static platform::Vector3 GetBezier(float t, platform::Vector3 s, platform::Vector3 e, platform::Vector3 mid);

  void Test(float time);
  void TestCoinMoveEff_NOTC(platform::Vector3 startPos, platform::Vector3 endPos, float moveTime, float delayTime,
                            float scaleTime);

  // The world position of the registered "Center", else the camera's screen
  // origin at z = 100.
  static platform::Vector3 MiddlePoint();

 private:
  platform::Routine Burst(platform::Vector3 startPos, platform::Vector3 endPos, float moveTime, float scaleTime,
                          bool bRandom, int count, bool bSound, float jitter, float timeJitter);
  platform::Vector3 StartPoint(platform::Vector3 s, bool bRandom) const;
  Coin* NewCoin(platform::Vector3 at);
  void Land(Coin* coin, platform::GameObject*& particle);
};

// Moves an object along a true quadratic Bézier curve at the end of each frame.
class BezierScript : public platform::Behaviour {
 public:
  static inline platform::Ref<BezierScript> Instance;
  void Start() override { Instance = this; }
  platform::Routine BezierAni(platform::GameObject* obj, platform::Vector3 startPos, platform::Vector3 midPos,
                              platform::Vector3 endPos, float totalTime, bool holdPos,
                              std::function<void()> callback);
};
