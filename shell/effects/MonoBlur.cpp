/*
 * Drives the blur by tweening the material's size frame by frame, with the image switched on
 * first.
 */
#include "shell/effects/MonoBlur.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace {
constexpr const char* kSize = "_Size";
}

platform::Coroutine MonoBlur::Blur(float b, float time) {
  StopAllCoroutines();
  return StartCoroutine(BlurRoutine(b, time));
}

platform::Routine MonoBlur::BlurRoutine(float b, float time) {
  if (image) image->SetEnabled(true);
  // Starting from the current size lets a blur that cuts off an earlier one go on without a jump.
  const float start = material ? material->GetFloat(kSize) : 0.0f;
  const float target = sizeMaxValue * b;
  float t = 0;
  while (t < 1) {
    t = time > 0 ? t + platform::Time::deltaTime() / time : 1.0f;
    if (material) material->SetFloat(kSize, start + (target - start) * std::min(t, 1.0f));
    co_await platform::NextFrame{};
  }
  if (target == 0 && image) image->SetEnabled(false);
}

void MonoBlur::OnDisable() {
  // Disabling may cut a tween short, so the size is put back to 0.
  if (material) material->SetFloat(kSize, 0);
}
