/*
 * Turns messages registered by name into typed events, so listeners such as the pad need not know
 * method names or unpack values; three of the game steps also raise an event of their own.
 */
#include "minigames/snail/SnailMain.h"

namespace Snail {

namespace {
// Answers method `name` by raising `event` when the argument holds a T.
template <class T, class E>
void Route(SnailMain& self, const char* name, E& event) {
  // A value of another type is dropped silently. The event is captured by reference and must
  // outlive the registration; both belong to the same SnailMain.
  self.RegisterMessage(name, [&event](const platform::Value& v) {
    if (v.is<T>()) event.Invoke(v.as<T>());
  });
}
}  // namespace

SnailMain::SnailMain() {
  Route<R_00_SR_GAMEINFO>(*this, "GameInfo", onGameInfo);
  Route<R_00_SR_SEC>(*this, "Sec", onSec);
  Route<R_00_SR_RACE_INFO>(*this, "RaceInfo", onRaceInfo);
  Route<R_00_SR_RESULT_MONEY>(*this, "ResultMoney", onResultMoney);
  Route<R_00_SR_HISTORY>(*this, "History", onHistory);
  Route<R_00_SR_RANK>(*this, "Rank", onRank);
  Route<R_00_SR_BETLIST>(*this, "BetList", onBetList);
  Route<R_00_SR_BET>(*this, "Bet", onBet);
  Route<R_00_SR_BETSTART>(*this, "BetStart", onBetStart);
  Route<R_00_SR_OTHERBET>(*this, "OtherBet", onOtherBet);
  Route<R_00_MINI_BET_RESULT_HIS>(*this, "MiniHistory", onMyHistory);
  Route<R_00_MINI_CHAT>(*this, "Chat", onMiniChat);
  RegisterMessage("Step", [this](const platform::Value& v) {
    if (v.is<SNAIL_STEP>()) Step(v.as<SNAIL_STEP>());
  });
}

void SnailMain::Step(SNAIL_STEP step) {
  // The specific event comes first, so its listeners have run before those of OnStep.
  if (step == SNAIL_STEP::IS_CLEAR) OnClear.Invoke();
  else if (step == SNAIL_STEP::IS_PERSONAL_RESULT) OnResult.Invoke();
  else if (step == SNAIL_STEP::IS_BET_END) OnBetEnd.Invoke();
  OnStep.Invoke(step);
}

}  // namespace Snail
