#include "games/banting/BantingSpJokbo.h"

#include "platform/engine/GameObject.h"

platform::Routine BantingSpJokbo::PlaySPJokbo(Banting::E_PATTERN, int, bool, TimeContainer::Stack,
                                              TimeContainer::Stack, TimeContainer::Stack, TimeContainer::Stack) {
  co_return;
}

platform::Coroutine BantingSpJokbo::PlaySpriteAni(platform::SpriteRenderer* sprRenderer, std::vector<std::string> sprites,
                                                  TimeContainer::Stack tcStack, bool bClear) {
  return StartCoroutine(PlaySpriteAniRoutine(sprRenderer, std::move(sprites), std::move(tcStack), bClear));
}

platform::Coroutine BantingSpJokbo::PlaySpriteAni(platform::SpriteRenderer* sprRenderer, std::vector<std::string> sprites,
                                                  TimeContainer::Stack tcStack, bool bClear, int repeatCount) {
  return StartCoroutine(PlaySpriteAniRoutine(sprRenderer, std::move(sprites), std::move(tcStack), bClear, repeatCount));
}

platform::Routine BantingSpJokbo::PlaySpriteAniRoutine(platform::SpriteRenderer*, std::vector<std::string>,
                                                       TimeContainer::Stack, bool) {
  co_return;
}

platform::Routine BantingSpJokbo::PlaySpriteAniRoutine(platform::SpriteRenderer*, std::vector<std::string>,
                                                       TimeContainer::Stack, bool, int) {
  co_return;
}

platform::Coroutine BantingSpJokbo::PlayLightRotateAni(TimeContainer::Stack tcStack, float rotateTime,
                                                       TimeContainer::Stack tcStackAlpha) {
  return StartCoroutine(PlayLightRotateAniRoutine(std::move(tcStack), rotateTime, std::move(tcStackAlpha)));
}

platform::Routine BantingSpJokbo::PlayLightRotateAniRoutine(TimeContainer::Stack, float, TimeContainer::Stack) {
  co_return;
}

BantingSpJokbo* BantingSpJokbo::Build(platform::GameObject* parent) {
  auto* go = platform::GameObject::Create("BantingSpJokbo", parent);
  auto* show = go->AddComponent<BantingSpJokbo>();
  show->id = kId;
  return show;
}
