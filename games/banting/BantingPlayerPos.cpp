#include "games/banting/BantingPlayerPos.h"

#include <cmath>

#include "core/ResourceContainer.h"
#include "games/banting/BantingTimer.h"
#include "games/banting/BantingViewCard.h"

void BantingCardScore::SetScore(int s) { score = s; }
void BantingCardScore::Clear() {}
BantingCardScore* BantingCardScore::Build(platform::GameObject* parent) {
  return platform::GameObject::Create("CardScore", parent)->AddComponent<BantingCardScore>();
}

BantingPlayerPos* BantingPlayerPos::At(int position) { return ResourceContainer::Get<BantingPlayerPos>(position); }
void BantingPlayerPos::AddCard(BantingCard*) {}
BantingCard* BantingPlayerPos::GetCard(const stCARD&) const { return nullptr; }
platform::Vector3 BantingPlayerPos::GetCardPos(BantingCard*, bool) const { return {}; }
void BantingPlayerPos::SetCardPos() {}
void BantingPlayerPos::SetActive(bool, float) {}
void BantingPlayerPos::PassOn() {}
void BantingPlayerPos::PassOff() {}
void BantingPlayerPos::SetScore() {}
platform::Routine BantingPlayerPos::OpenCards(st41_OPENDATA, TimeContainer::Stack, TimeContainer::Stack, bool) {
  co_return;
}
void BantingPlayerPos::PlayWinEff() {}
void BantingPlayerPos::StopWinEff() {}
void BantingPlayerPos::RollMoneyText(std::int64_t, TimeContainer) {}
platform::Routine BantingPlayerPos::MoneyTextRoutine(std::int64_t money, TimeContainer) {
  resultMoney = money;
  co_return;
}
void BantingPlayerPos::ClearMoneyText() {}
void BantingPlayerPos::TestRollMoneyText(std::int64_t) {}
void BantingPlayerPos::PlayAllinEff() {}
platform::Routine BantingPlayerPos::PlayAllinEffRoutine() { co_return; }
void BantingPlayerPos::SetAllinEffSpineActive(bool) {}
void BantingPlayerPos::StopAllinEff() {}
void BantingPlayerPos::Clear() {}
float BantingPlayerPos::FanAngle(int index, int k, int n, bool bFor13) {
  const float h = bFor13 ? 6.5f : static_cast<float>(n) / 2.0f;
  float a = static_cast<float>(4 - index) * 90.0f + (static_cast<float>(k) + 0.5f - h) * 15.0f;
  if (index == 1 || index == 3) a = -a;
  return a;
}
BantingPlayerPos* BantingPlayerPos::Build(platform::GameObject* parent, int position, platform::GameObject*) {
  auto* seat = platform::GameObject::Create("BantingSeat" + std::to_string(position), parent)
                   ->AddComponent<BantingPlayerPos>();
  seat->index = position;
  seat->id = "Player" + std::to_string(position);
  return seat;
}
platform::Vector3 BantingPlayerPos::SeatAt(int) { return {}; }
