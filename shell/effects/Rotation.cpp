/*
 * Turns objects by a frame-time step in Update or on request; Rotation can also ramp its speed in
 * a coroutine, which Update picks up through m_Speed.
 */
#include "shell/effects/Rotation.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace {
void TurnStep(platform::Transform* t, platform::Vector3 euler, float speed) {
  // Only the direction of euler counts: {0, 5, 0} at speed 100 over a 0.02 s frame turns 2
  // degrees, as {0, 1, 0} does.
  t->Rotate(euler.normalized() * (speed * platform::Time::deltaTime()));
}
}  // namespace

void Rotation::Update() {
  if (isLoop) TurnStep(transform(), rotateEuler, m_Speed);
}

void Rotation::PlayRotate(platform::Vector3 euler) { TurnStep(transform(), euler, m_Speed); }

void Rotation::SetSpeed(float speed, float time) {
  StopCoroutine(co);
  co = StartCoroutine(SetSpeedRoutine(speed, time));
}

platform::Routine Rotation::SetSpeedRoutine(float speed, float time) {
  const float from = m_Speed;
  float t = 0;
  while (t < 1) {
    // With a time of 0 or less the first pass jumps straight to the target speed.
    t = time > 0 ? t + platform::Time::deltaTime() / time : 1.0f;
    m_Speed = from + (speed - from) * std::min(t, 1.0f);
    co_await platform::NextFrame{};
  }
}

void Rotate::Update() {
  if (isLoop) TurnStep(transform(), rotateEuler, speed);
}

void Rotate::PlayRotate(platform::Vector3 euler) { TurnStep(transform(), euler, speed); }
