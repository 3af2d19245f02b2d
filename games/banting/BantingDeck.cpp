#include "games/banting/BantingDeck.h"

platform::Routine BantingDeck::SetDeck(int, TimeContainer::Stack) { co_return; }

platform::Routine BantingDeck::Divide(std::vector<st41_DIVIDEDATA>, TimeContainer::Stack, TimeContainer::Stack,
                                      TimeContainer::Stack) {
  co_return;
}

platform::Routine BantingDeck::DivideCardToMe(BantingCard*, platform::Vector3, TimeContainer, TimeContainer::Stack) {
  co_return;
}

BantingDeck* BantingDeck::Build(platform::GameObject* parent) {
  auto* go = platform::GameObject::Create("BantingDeck", parent);
  auto* deck = go->AddComponent<BantingDeck>();
  deck->id = kId;
  return deck;
}
