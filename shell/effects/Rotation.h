#pragma once
// Endless spinning: each frame, while isLoop, the object turns about its own
// axes by the unit vector of rotateEuler × speed × frame time (degrees).

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class Rotation : public platform::Behaviour {
 public:
  platform::Vector3 rotateEuler{0, 1, 0};
  // Degrees per second.
  float m_Speed = 100;
  bool isLoop = true;
  // The running speed ramp, if any.
  platform::Coroutine co;

  void Update() override;
  void SetRotate(platform::Vector3 euler) { rotateEuler = euler; }
  // One frame's turn about euler now; rotateEuler is unchanged.
  void PlayRotate(platform::Vector3 euler);
  void SetLoop(bool enable) { isLoop = enable; }
  // Ramps m_Speed linearly to speed over time seconds, replacing a running ramp.
  void SetSpeed(float speed, float time);

 private:
  platform::Routine SetSpeedRoutine(float speed, float time);
};

class Rotate : public platform::Behaviour {
 public:
  platform::Vector3 rotateEuler{0, 1, 0};
  float speed = 100;
  bool isLoop = true;

  void Update() override;
  void SetRotate(platform::Vector3 euler) { rotateEuler = euler; }
  void PlayRotate(platform::Vector3 euler);
  void SetLoop(bool enable) { isLoop = enable; }
  // At once, no ramp.
  void SetSpeed(float paramValue) { speed = paramValue; }
};
