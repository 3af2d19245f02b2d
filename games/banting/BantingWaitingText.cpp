#include "games/banting/BantingWaitingText.h"

#include "platform/engine/GameObject.h"

void BantingMyWaitingText::Awake() {}
void BantingMyWaitingText::Show() {}
void BantingMyWaitingText::Clear() {}
platform::Routine BantingMyWaitingText::AlphaRoutine() { co_return; }
BantingMyWaitingText* BantingMyWaitingText::Build(platform::GameObject* parent) {
  auto* w = platform::GameObject::Create("BantingMyWaitingText", parent)->AddComponent<BantingMyWaitingText>();
  w->id = "BantingMyWaitingText";
  return w;
}
