#include "games/gin/GinFade.h"

#include "games/gin/GinCard.h"
#include "platform/ui/Graphic.h"
#include "shell/tween/CC.h"

void GinShadow::SetShadow(bool b) {
  if (platform::Light* light = directionalLight.get())
    light->shadows = b ? platform::LightShadows::Soft : platform::LightShadows::None;
  if (platform::SpriteRenderer* bg = shadowBG.get()) bg->gameObject()->SetActive(b);
  for (const auto& spr : shadowSprList)
    if (platform::SpriteRenderer* s = spr.get()) s->sharedMaterial = b ? shadowSprMat : defaultMat;
  // The switch stands over the whole table: every card of the scene, pooled
  // ones included (the card pool keeps its cards outside the world object).
  for (GinCard* card : platform::FindObjectsOfType<GinCard>(true)) {
    for (platform::SpriteRenderer* s : {card->spr.get(), card->numSpr.get()})
      if (s) s->sharedMaterial = b ? shadowCardMat : defaultMat;
  }
}

void GinShadow::OnBtnClick() {
  bOn = !bOn;
  SetShadow(bOn);
}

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
