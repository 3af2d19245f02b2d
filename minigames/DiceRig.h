#pragma once
// The high-low game's three physical dice in a spinning bowl. The physics only
// moves the dice: the face a die shows comes from the face table, set on its
// inner model at the throw, and the body comes to rest upright through its
// landing clip, so the server's face ends on top.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/MonoSingleton.h"
#include "minigames/highlow/HighLowMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/media/Physics.h"
#include "platform/ui/Curves.h"
#include "shell/effects/Rotation.h"

// The bowl, turning about its vertical axis. Speeds are degrees per frame.
class DiceGround : public platform::Behaviour {
 public:
  platform::Coroutine cSpin;
  std::vector<platform::Ref<platform::GameObject>> chinList;
  float m_NormalSpeed = 1;
  float m_MaxSpeed = 20;
  float m_StartTime = 1;
  float m_MidTime = 1;
  float m_EndTime = 2;
  platform::AnimationCurve m_StartCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  platform::AnimationCurve m_FastCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  platform::AnimationCurve m_EndCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);

  void StartSpin();
  platform::Routine StartSpinRoutine();
  void Spin(float speed);
  void StartFastSpin();
  void StartSlowSpin();
  void StopSpin();
  void SetChins(bool enable);
  // The bowl's vertical angle in degrees, as turned so far.
  float Angle() const { return angle_; }

 private:
  // From a to b over d seconds along c, then b every frame.
  platform::Routine CurvedSpin(float a, float b, float d, const platform::AnimationCurve* c);
  platform::Routine ConstantSpin(float speed);
  void Turn(float degrees);
  float angle_ = 0;
};

class DiceScript : public platform::Behaviour, public platform::CollisionReceiver {
 public:
  platform::Ref<platform::Animation> ani;
  std::function<void(std::int32_t)> _onThrowComplete;  // kept for the scene; never called
  platform::Ref<platform::Rigidbody> m_RigidBody;
  platform::Ref<platform::GameObject> m_ObjDice;
  platform::Ref<Rotation> rotation;
  bool _active = false;
  bool bFinish = true;
  bool bSpin = false;
  bool rolling = false;
  std::int32_t Num = 0;
  float rotateMaxSpeed = 5;
  float minJump = 1;
  float maxJump = 5;
  float minRollTime = 0.5f;
  float maxRollTime = 1;
  float curRollTime = 0;
  std::int32_t diceAniNum = 1;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  void Throw(std::int32_t DiceNum, std::int32_t minRange, std::int32_t maxRange);
  void Idle();
  bool CheckAndSetIdle();
  void SetEnable(bool enable);
  void Clear();
  void Spin();
  // The local angles that put face n on top; (−1, −1, −1) outside 1 to 6.
  static platform::Vector3 DiceRotateVector(std::int32_t DiceNum);
  void Finish();
  void AniEnd() { rolling = false; }
  // The face the inner model turns up, 1 to 6.
  std::int32_t TopFace() const;
};

class DiceRollerScript : public MonoSingleton<DiceRollerScript> {
 public:
  std::vector<platform::Ref<DiceScript>> DiceArray;
  std::int32_t minThrowRange = 300;
  std::int32_t maxThrowRange = 400;
  platform::Ref<DiceGround> diceGround;
  bool m_ready = true;
  bool isRolling = false;

  void Start() override;

  void PlayDiceIdle();
  void PlayThrowDice(const R_00_DS_RESULT_DICE& rec);
  void SetIdle();
  void CheckAndSetIdle();
  void RollDice(const std::array<std::int32_t, 3>& inputDice);
  bool CheckFinished() const;
  bool CheckRollingEnd() const;

 private:
  platform::Routine IdleRoutine();
  platform::Routine RollingEndRoutine();
  platform::Routine ThrowRoutine(std::array<std::int32_t, 3> dice);
};

// The panel that spins behind the dice.
class DiceBackPanel : public platform::Behaviour {
 public:
  platform::Ref<Rotation> rotate;
  void Awake() override;
  void Default();
  void Fast();
  void Stop();

 private:
  platform::Routine FastRoutine();
};
