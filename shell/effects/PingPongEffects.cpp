/*
 * Derives alpha or scale from engine time alone, so the components keep no phase: with
 * ScalePingPong's defaults, times 0.5 and 1.5 both give 1 + 0.1 × 0.5 = 1.05.
 */
#include "shell/effects/PingPongEffects.h"

#include "platform/engine/Time.h"
#include "shell/ui/UGUIUtil.h"

namespace {
float Pulse(float speed) {
  return platform::Mathf::PingPong(static_cast<float>(platform::Time::time()) * speed, 1.0f);
}
}  // namespace

void AlphaPingPong::Update() {
  if (!target) return;
  UGUIUtil::SetAlpha(target, min + (max - min) * Pulse(speed));
}

void ScalePingPong::Update() {
  const float s = min + (max - min) * Pulse(speed);
  transform()->SetLocalScale({s, s, s});
}
