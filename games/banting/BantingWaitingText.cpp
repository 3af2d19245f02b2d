#include "games/banting/BantingWaitingText.h"

#include "core/Config.h"
#include "core/ResourceContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "shell/tween/CC.h"

namespace {

// The picture of the language setting (0 English, else Indonesian).
void PickPicture(BantingMyWaitingText& w) {
  if (platform::SpriteRenderer* s = w.sprite.get())
    s->sprite = Config::getInt(CONFIGIDX::LANGUAGE) != 0 ? w.image_In : w.image_Eng;
}

}  // namespace

void BantingMyWaitingText::Awake() {
  // Registered at creation, so the handlers find it before the first frame.
  if (!id.empty()) ResourceContainer::Register(id, this);
  PickPicture(*this);
}

void BantingMyWaitingText::Show() {
  platform::SpriteRenderer* s = sprite.get();
  if (!s) return;
  s->gameObject()->SetActive(true);
  if (co.running()) StopCoroutine(co);
  co = StartCoroutine(AlphaRoutine());
}

void BantingMyWaitingText::Clear() {
  if (co.running()) StopCoroutine(co);
  co = {};
  platform::SpriteRenderer* s = sprite.get();
  if (!s) return;
  // The fades run on the picture's own host.
  CC::StopAllCoroutines(s);
  s->color = platform::Color(1, 1, 1, 0);
  s->gameObject()->SetActive(false);
}

platform::Routine BantingMyWaitingText::AlphaRoutine() {
  platform::Ref<platform::SpriteRenderer> ref = sprite;
  while (ref) {
    platform::Coroutine in = CC::AlphaTween(ref.get(), 1.0f, TimeContainer("WAITINGTEXT_ALPHA", alphaTime, false));
    co_await in;
    if (!ref) break;
    platform::Coroutine out = CC::AlphaTween(ref.get(), 0.0f, TimeContainer("WAITINGTEXT_ALPHA", alphaTime, false));
    co_await out;
    // Fades of no length end inside their call: one round per frame then.
    if (alphaTime <= 0) co_await platform::NextFrame{};
  }
}

BantingMyWaitingText* BantingMyWaitingText::Build(platform::GameObject* parent) {
  platform::GameObject* go = platform::GameObject::Create("BantingMyWaitingText", parent);
  platform::GameObject* picture = platform::GameObject::Create("Picture", go);
  auto* s = picture->AddComponent<platform::SpriteRenderer>();
  s->sortingLayerName = "GameUI";
  s->sortingOrder = 40;
  s->color = platform::Color(1, 1, 1, 0);
  picture->SetActive(false);
  auto* w = go->AddComponent<BantingMyWaitingText>();
  w->id = "BantingMyWaitingText";
  w->sprite = s;
  w->alphaTime = 1.0f;
  PickPicture(*w);
  return w;
}
