#pragma once
// The root of the popup "Snail": every routed snail message arrives by method
// name and leaves as one event, which the pad and the panels listen to.
#include "minigames/MiniGameEvents.h"
#include "shell/popup/PopupManager.h"

namespace Snail {

class SnailMain : public Popup<R_00_SR_GAMEINFO> {
 public:
  SecEvent onSec;
  RaceInfoEvent onRaceInfo;
  ResultMoneyEvent onResultMoney;
  GameInfoEvent onGameInfo;
  HistoryEvent onHistory;
  RankEvent onRank;
  BetListEvent onBetList;
  BetEvent onBet;
  BetStartEvent onBetStart;
  OtherBetEvent onOtherBet;
  MyHistoryEvent onMyHistory;
  MiniChatEvent onMiniChat;
  platform::Event<> OnBetEnd;
  platform::Event<> OnResult;
  platform::Event<> OnClear;
  StepEvent OnStep;

  SnailMain();
  void Initialize(R_00_SR_GAMEINFO info) override { onGameInfo.Invoke(info); }
  // Step 14 clears, 11 starts the result, 5 ends the betting; every step is then announced.
  void Step(SNAIL_STEP step);
};

}  // namespace Snail
