#pragma once
// The root of the popup "HighLow": every routed high-low message arrives by
// method name and leaves as one event, which the pad and panels listen to.

#include "minigames/MiniGameEvents.h"
#include "shell/popup/PopupManager.h"

namespace HighLow {

class HighLowMain : public Popup<R_00_DS_GAMEINFO> {
 public:
  BetChangeEvent onBetChange;
  OtherBetEvent onOtherBet;
  BetEvent onBet;
  BetListEvent onBetList;
  RankEvent onRank;
  HistoryEvent onHistory;
  GameOpenEvent onGameOpen;
  ResultMoneyEvent onResultMoney;
  ResultDiceEvent onResultDice;
  ResultDiceEvent onResultDiceRollEnd;  // raised by nothing
  HighLowSecEvent onCount;
  GameStartEvent onGameStart;
  MyHistoryEvent onMyHistory;
  MiniChatEvent onMiniChat;
  platform::Event<> OnBetEnd;
  platform::Event<> OnClear;
  StepEvent OnStep;

  HighLowMain();
  void Initialize(R_00_DS_GAMEINFO info) override { onGameOpen.Invoke(info); }
  // Step 14 clears, step 5 ends the betting; every step is then announced.
  void Step(EHighLowStep step);
};

}  // namespace HighLow
