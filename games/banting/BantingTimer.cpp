#include "games/banting/BantingTimer.h"

void BantingTimer::SetTimer(TimeContainer) {}
platform::Routine BantingTimer::SetTimerRoutine(TimeContainer) { co_return; }
void BantingTimer::Clear() {}
void BantingTimer::SunPlayerEff(float) {}
platform::Routine BantingTimer::SunPlayerEffTest(TimeContainer) { co_return; }
platform::Behaviour* BantingTimer::Runner() { return this; }
BantingTimer* BantingTimer::Build(platform::GameObject* parent, bool mine, const std::string& registryId) {
  auto* t = platform::GameObject::Create("Timer", parent)->AddComponent<BantingTimer>();
  t->isMine = mine;
  t->id = registryId;
  return t;
}
