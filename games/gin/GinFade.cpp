#include "games/gin/GinFade.h"

#include "platform/ui/Graphic.h"
#include "shell/tween/CC.h"

void GinFade::Update() {
  if (fade) fade->raycastTarget = fade->color.a > 0;
}

platform::Coroutine GinFade::Fade(bool bWhite, float startAlpha, float endAlpha, TimeContainer tc) {
  if (!fade) return {};
  platform::Color c = bWhite ? whiteColor : blackColor;
  c.a = startAlpha;
  fade->color = c;
  fade->raycastTarget = startAlpha > 0;
  return CC::AlphaTween(fade.get(), startAlpha, endAlpha, std::move(tc));
}
