#include "shell/effects/MonoFade.h"

#include "platform/engine/Chain.h"
#include "shell/tween/CC.h"

void MonoFade::Awake() {
  _fadeImage = GetComponent<platform::Image>();
  if (_fadeImage) _fadeImage->color = platform::Color(0, 0, 0, 1);
}

void MonoFade::SetInputBlock(int state) {
  if (_fadeImage) _fadeImage->raycastTarget = state != 0;
  if (closeTrigger) closeTrigger->raycastTarget = state == 2;
}

platform::Coroutine MonoFade::Fade(float alpha, float time) {
  if (_fadeImage) _fadeImage->StopAllCoroutines();
  // A block step still pending from an earlier fade would otherwise leave an
  // invisible layer swallowing taps after this fade.
  StopCoroutine(pendingBlock_);
  pendingBlock_ = {};
  if (alpha == 0) SetInputBlock(0);
  if (alpha == 1) pendingBlock_ = platform::StartChain(this).Wait(time).Call([this] { SetInputBlock(1); }).Run();
  return CC::AlphaTween(_fadeImage, alpha, time);
}

void MonoFade::SetFade(float alpha) {
  if (_fadeImage) _fadeImage->color.a = alpha;
}
