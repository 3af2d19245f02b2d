/*
 * Declares the visual components of the high-low scene, with their tuning held in public fields.
 * HighLowCoinEffect is the shared entry for coins: its CoinMove takes only the side, while the
 * object holds the low and high transforms, the coin count and the CoinEffController. That
 * controller's own CoinMove works on explicit points, a side flag and a count.
 */
#pragma once
// The high-low effects driven by the scene: the result number, the digit
// shadow and the pulse; and the coin flight to the side the player bet on.

#include <cstdint>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/TimeContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Curves.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

class HIghLowResultNumber : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> lbPlus, lbMinus;
  platform::Ref<platform::GameObject> highBack, lowBack;
  platform::AnimationCurve curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  float scaleTime = 0.2f, scaleMin = 0.4f;
  void SetResultNum(std::int32_t number);
  void Clear();

 private:
  platform::Routine ClearRoutine();
};

class HighLowShadow : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> observeList;
  std::vector<platform::Ref<platform::Image>> shadows;
  // By default the two-digit width is exactly twice the one-digit width, 80 against 40.
  float twoNumberWidth = 80, oneNumberWidth = 40;
  float tweenTime = 0.1f;
  void SetShadow(float digit);
  void SetScale(platform::Vector3 endSize, TimeContainer scaleTime);
  void SetScale(platform::Vector3 endSize);
  std::int32_t CountActiveObject() const;
};

class HighLowScaler : public platform::Behaviour {
 public:
  // The default range grows height more than width: a 100 by 100 target would go from 100 by 100
  // to 115 by 130. The alpha range beside it runs from 0.6 down to 0.
  platform::Vector3 startScale{1, 1, 1}, endScale{1.15f, 1.3f, 1};
  float duration = 0.6f, startAlpha = 0.6f, endAlpha = 0;
  platform::Ref<platform::Image> target;
  void Trigger();
};

// Flies coins from their own place through a middle point to an end point.
class CoinEffController : public platform::Behaviour {
 public:
  platform::Template pf_Coin;
  platform::Template pf_Particle;  // optional landing effect
  platform::Ref<platform::Transform> coinParent;
  float scale = 0.8f, moveTime = 0.5f;
  float currentSpeed = 0, minSpeed = 200, maxSpeed = 400;

  platform::GameObject* CoinCreate();
  // The end point and the side flag are separate arguments, so the caller must keep them in
  // agreement.
  platform::Coroutine CoinMove(platform::Vector3 middlePos, platform::Vector3 endPos, bool bIsLow,
                               std::int32_t coinCount);
  platform::Routine CoinMoveRoutine(platform::GameObject* obj, platform::Vector3 startPos,
                                    platform::Vector3 middlePos, platform::Vector3 endPos, float time);

 private:
  platform::Routine Flight(platform::Vector3 middlePos, platform::Vector3 endPos, bool bIsLow,
                           std::int32_t coinCount);
};

class HighLowCoinEffect : public MonoSingleton<HighLowCoinEffect> {
 public:
  platform::Ref<CoinEffController> coinEffController;
  platform::Ref<platform::Transform> lowPos, highPos;
  std::int32_t countCount = 10;
  void Start() override;
  platform::Coroutine CoinMove(bool bLow);
};
