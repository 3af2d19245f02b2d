#include "games/banting/BantingViewCard.h"

void BantingViewCard::ViewCard(int c, float t) {
  count = c;
  time = t - 0.3f;
}
void BantingViewCard::HandSprite(int) {}
void BantingViewCard::StartCardShake() {}
platform::Routine BantingViewCard::RotateCards() { co_return; }
void BantingViewCard::Awake() {}
BantingViewCard* BantingViewCard::Build(platform::GameObject* parent) {
  return platform::GameObject::Create("ViewCard", parent)->AddComponent<BantingViewCard>();
}
