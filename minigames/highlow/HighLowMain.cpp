/*
 * Turns messages addressed by method name into typed events. The constructor registers the names,
 * which must match the strings HighLowPacketHandler sends, such as "GameStart" or "DiceResult".
 */
#include "minigames/highlow/HighLowMain.h"

namespace HighLow {

namespace {
// Answers method `name` by raising `event` when the argument holds a T.
template <class T, class E>
void Route(HighLowMain& self, const char* name, E& event) {
  // The handler holds a reference to the event, so the event must live as long as the
  // registration; the ones passed here are members of the same object. A value of another type is
  // dropped silently.
  self.RegisterMessage(name, [&event](const platform::Value& v) {
    if (v.is<T>()) event.Invoke(v.as<T>());
  });
}
}  // namespace

HighLowMain::HighLowMain() {
  Route<R_00_DS_GAMESTART>(*this, "GameStart", onGameStart);
  Route<R_00_DS_SEC>(*this, "Timer", onCount);
  Route<R_00_DS_RESULT_DICE>(*this, "DiceResult", onResultDice);
  Route<R_00_DS_RESULT_MONEY>(*this, "ResultMoney", onResultMoney);
  Route<R_00_DS_HISTORY>(*this, "History", onHistory);
  Route<R_00_DS_RANK>(*this, "Rank", onRank);
  Route<R_00_DS_BETLIST>(*this, "BetList", onBetList);
  Route<R_00_DS_BET>(*this, "Bet", onBet);
  Route<R_00_DS_OTHERBET>(*this, "OtherBet", onOtherBet);
  Route<R_00_DS_BETCHANGE>(*this, "BetChange", onBetChange);
  Route<R_00_MINI_BET_RESULT_HIS>(*this, "MiniHistory", onMyHistory);
  Route<R_00_MINI_CHAT>(*this, "Chat", onMiniChat);
  RegisterMessage("Step", [this](const platform::Value& v) {
    if (v.is<EHighLowStep>()) Step(v.as<EHighLowStep>());
  });
}

// The specific event goes out before OnStep, so its listeners have already run when the general
// step listeners are called.
void HighLowMain::Step(EHighLowStep step) {
  if (step == EHighLowStep::IS_CLEAR) OnClear.Invoke();
  else if (step == EHighLowStep::IS_BET_END) OnBetEnd.Invoke();
  OnStep.Invoke(step);
}

}  // namespace HighLow
