/*
 * Applies the shadow switch to the light, the backdrop and the materials, and runs the colour fade
 * over the table. Fade only starts the alpha tween; Update watches the resulting alpha each frame,
 * and lifts or restores the keepAbove canvases when the layer appears or vanishes.
 */
#include "games/gin/GinFade.h"

#include "games/gin/GinCard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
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
  // bOn starts true, so the first click turns the shadows off.
  bOn = !bOn;
  SetShadow(bOn);
}

void GinFade::Update() {
  if (!fade) return;
  const bool shows = fade->color.a > 0 && fade->gameObject()->activeInHierarchy();
  fade->raycastTarget = fade->color.a > 0;
  auto* own = fade->GetComponentInParent<platform::Canvas>(true);
  // An empty _places means nothing is lifted, so the canvases' own places are saved once per fade
  // and never overwritten by the lifted ones.
  if (shows && _places.empty() && own) {
    for (const auto& ref : keepAbove) {
      platform::Canvas* c = ref.get();
      // A missing canvas still gets an empty entry, which keeps the indices of _places and
      // keepAbove paired for the way back.
      _places.push_back(c ? Place{c->sortingLayerName, c->sortingOrder} : Place{});
      if (!c) continue;
      c->sortingLayerName = own->sortingLayerName;
      c->sortingOrder = own->sortingOrder + 1;
      if (auto* taps = c->GetComponent<platform::GraphicRaycaster>()) taps->SetEnabled(false);
    }
  } else if (!shows && !_places.empty()) {
    for (std::size_t i = 0; i < keepAbove.size() && i < _places.size(); ++i)
      if (platform::Canvas* c = keepAbove[i].get()) {
        c->sortingLayerName = _places[i].layer;
        c->sortingOrder = _places[i].order;
        if (auto* taps = c->GetComponent<platform::GraphicRaycaster>()) taps->SetEnabled(true);
      }
    _places.clear();
  }
}

platform::Coroutine GinFade::Fade(bool bWhite, float startAlpha, float endAlpha, TimeContainer tc) {
  if (!fade) return {};
  platform::Color c = bWhite ? whiteColor : blackColor;
  c.a = startAlpha;
  fade->color = c;
  // Set at once, so a fade that starts visible blocks touches before the next Update.
  fade->raycastTarget = startAlpha > 0;
  return CC::AlphaTween(fade.get(), startAlpha, endAlpha, std::move(tc));
}
