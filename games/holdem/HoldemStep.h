#pragma once
// The Hold'em game flow. The room server drives each hand through numbered
// steps (EStep); the step handler calls the methods HoldemStep binds to them:
// clearing the table at the start and end of a hand, sweeping the bets into
// the pot after each betting round, laying down the hole cards once the
// first round begins. Beside it: the room's ante and type labels
// (HoldemBoardEntyInitializer) and a serial runner of routines
// (HoldemCoroutine, HoldemCoroutineWrapper).

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "table/GameStepHandler.h"

namespace platform {
class Text;
}

namespace Holdem_UGUI {

// The server's step numbers. Most phases come as the phase, its _WAIT and its
// _END; the _SVR steps are the server's own and bind nothing here.
enum class EStep : int {
  IS_STOP, IS_READY, IS_START_WAIT,
  IS_BLIND_BETTING, IS_BLIND_BETTING_WAIT, IS_BLIND_BETTING_END,
  IS_BLIND_COLLECT, IS_BLIND_COLLECT_WAIT, IS_BLIND_COLLECT_END,
  IS_DIVIDE, IS_DIVIDE_WAIT, IS_DIVIDE_END,
  IS_2CARD_CHECK, IS_2CARD_CHECK_WAIT, IS_2CARD_CHECK_END,
  IS_TURN_BET_1ST, IS_TURN_BET_1ST_WAIT, IS_TURN_BET_1ST_END, IS_NEXT_TURN_1ST_SVR,
  IS_BET_1ST_COLLECT, IS_BET_1ST_COLLECT_WAIT, IS_BET_1ST_COLLECT_END,
  IS_OPEN_COM_CARD, IS_OPEN_COM_CARD_WAIT, IS_OPEN_COM_CARD_END,
  IS_TURN_BET_2ND, IS_TURN_BET_2ND_WAIT, IS_TURN_BET_2ND_END, IS_NEXT_TURN_2ND_SVR,
  IS_BET_2ND_COLLECT, IS_BET_2ND_COLLECT_WAIT, IS_BET_2ND_COLLECT_END,
  IS_OPEN_TURN_CARD, IS_OPEN_TURN_CARD_WAIT, IS_OPEN_TURN_CARD_END,
  IS_TURN_BET_3RD, IS_TURN_BET_3RD_WAIT, IS_TURN_BET_3RD_END, IS_NEXT_TURN_3RD_SVR,
  IS_BET_3RD_COLLECT, IS_BET_3RD_COLLECT_WAIT, IS_BET_3RD_COLLECT_END,
  IS_OPEN_RIVER_CARD, IS_OPEN_RIVER_CARD_WAIT, IS_OPEN_RIVER_CARD_END,
  IS_TURN_BET_4TH, IS_TURN_BET_4TH_WAIT, IS_TURN_BET_4TH_END, IS_NEXT_TURN_4TH_SVR,
  IS_BET_4TH_COLLECT, IS_BET_4TH_COLLECT_WAIT, IS_BET_4TH_COLLECT_END,
  IS_CARD_OPEN, IS_CARD_OPEN_WAIT, IS_CARD_OPEN_END,
  IS_WIN_ANI1, IS_WIN_ANI1_WAIT, IS_WIN_ANI1_END,
  IS_WIN_MONEY1, IS_WIN_MONEY1_WAIT, IS_WIN_MONEY1_END,
  IS_SIDE_CHECK_SVR,
  IS_WIN_ANI2, IS_WIN_ANI2_WAIT, IS_WIN_ANI2_END,
  IS_WIN_MONEY2, IS_WIN_MONEY2_WAIT, IS_WIN_MONEY2_END,
  IS_RESULT_CHOICE_J_SVR,
  IS_RESULT_JACKPOT, IS_RESULT_JACKPOT_WAIT, IS_RESULT_JACKPOT_END,
  IS_LAST_ANI, IS_LAST_ANI_WAIT, IS_LAST_ANI_END,
  IS_GAME_END, IS_GAME_END_WAIT, IS_GAME_END_END,
  IS_STOP_WAIT,
  _STEP_MAX,
};

// The server's timing slots. The client reads none: its durations come in
// message fields or are the animations' own.
enum class EServerTime : int {
  CARD_MOVE, MONEY_MOVE, BLIND_BETTING_TIME, BLIND_END_WAIT, DIVIDE_WAIT, CARD2_CHECK_TIME, TURN_BET_TIME,
  NEXT_TURN_WAIT, BET_1ST_END_TIME, REC_3CARD_TIME, CARD3_CHECK_TIME, BET_2ND_END_TIME, OPEN_CARD_DELAY, OPEN_CARD,
  OPEN_CARD_WAIT, WIN_TIME_COLLECT, WIN_TIME_ANI, WIN_MONEY_TIME, LAST_ANI_TIME, STOP_WAIT, START_DELAY, STEP_DELAY,
  TIME_DELAY, PING_TIME, CARD_ANI, CHAT_BLOCK, CHAT_INPUT_LIMIT, AUTOBET_DELAY, BET_3RD_END_TIME, BET_4TH_END_TIME,
  COM_CARD_OPEN_TIME, PREVIEW_TIME, JACKPOTOPEN_TIME, JACKPOTMOVE_TIME, JACKPOTSUCESS_TIME,
  JACKPOT_PREVIEW_HIDE_TIME, JACKPOT_VIEW_DELAY_TIME, JACKPOT_FADE_IN_TIME, JACKPOT_FADE_OUT_TIME,
  JACKPOT_ROLLTIME, MAX_TIME,
};

class HoldemStep : public StepListOf<HoldemStep> {
 public:
  void Bind(Table& t) override;

  // Step-over 0: the sweep starts at 1, so the stop never runs here; the
  // table's reset runs with each new dealer instead.
  void GameStop();
  // Step-over 2: a new hand (or a restarted sweep) fast-forwards every action.
  void GameStart();
  void StepBlindCollect(float time);
  void Step2CardCheckEnd(float time);
  // Step-over 15: the deal is over; every seat's cards lie down.
  void StepOver_2CardCheckWait();
  void StepBetEnd2(float time);
  void StepBetEnd3(float time);
  void StepBetEnd4(float time);
  void StepBetEnd5(float time);
  void StepGameResult(float time);
  void StepLastAni(float time);
  void GameEnd(float time);
  // Ends the turn timer "HoldemTurn" on every seat view in use.
  void ClearTimer();

 private:
  void BetEnd(float time);
};

// The room's ante and type on the table.
class HoldemBoardEntyInitializer : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> entyLabel;
  platform::Ref<platform::Text> optionLabel;
  platform::Ref<platform::Text> roomInfoLabel;
  std::string option1string;
  std::string option2string;

  void Start() override;
  void SetEnty(long long enty);
};

// One queued routine of the serial runner and the timed steps it owns.
struct CoroutinePackage {
  platform::Routine coroutine;
  std::string tcNameList;
};

// Runs routines one after another on a host; a new one fast-forwards the
// timed steps of those queued and running before it.
class HoldemCoroutineWrapper {
 public:
  explicit HoldemCoroutineWrapper(platform::Behaviour* mono) : _mono(mono) {}

  void Play(platform::Routine coroutine, std::string cancelID);

  std::deque<std::shared_ptr<CoroutinePackage>> coroutineQueue;
  std::shared_ptr<CoroutinePackage> currentCoroutine;
  platform::Ref<platform::Behaviour> _mono;
  bool _isRunning = false;

 private:
  platform::Routine Run();
};

class HoldemCoroutine : public MonoSingleton<HoldemCoroutine> {
 public:
  std::unique_ptr<HoldemCoroutineWrapper> _coroutine;

  void Awake() override;
  static void Play(platform::Routine coroutine, std::string id);
};

}  // namespace Holdem_UGUI
