#pragma once
// The body of the popup "HighLow": the pad shows the round as the messages
// arrive (opening, game start, seconds, steps, dice and money results), counts
// the player's gold and clears the round. The round's amounts shared with the
// lobby live in the statics of ::HighLowMainPad.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "minigames/DiceRig.h"
#include "minigames/highlow/HighLowBetWidgets.h"
#include "minigames/highlow/HighLowBettingView.h"
#include "minigames/highlow/HighLowSideViews.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowMain.h"
#include "minigames/highlow/HighLowMyBet.h"
#include "minigames/highlow/HighLowSoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/Particles.h"
#include "platform/ui/Curves.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"

class LobbyChatPanel;

namespace HighLow {

// What the pad drives on the front canvas and the dice, filled by their owners.
struct HighLowPadLinks {
  static inline std::function<void(std::int32_t sec)> counterSetNumber;  // the countdown shows sec (0 included)
  static inline std::function<void()> counterClear;                     // the countdown out of sight
  static inline std::function<void(std::int32_t score)> resultSetResult;  // the front result label; 0 clears it
  static inline std::function<bool()> diceRolling;
  static inline std::function<void()> diceSetIdle;
  static inline std::function<void()> diceCheckAndSetIdle;
  static inline std::function<void()> diceStopSpin;  // the bowl stops turning
  static void ResetForTests() {
    diceStopSpin = nullptr;
    counterSetNumber = nullptr;
    counterClear = nullptr;
    resultSetResult = nullptr;
    diceRolling = nullptr;
    diceSetIdle = nullptr;
    diceCheckAndSetIdle = nullptr;
  }
};

class HighLowMainPad : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> lbGameNumber, highPeople, lowPeople, highAll, lowAll, mygold;
  std::int64_t gameNumber = -1;
  std::int32_t _highPeople = 0, _lowPeople = 0;
  std::int64_t _highAll = 0, _lowAll = 0;
  std::int32_t side = 0;  // the player's side this round: 0 none, 1 low, 2 high
  EHighLowStep m_step = EHighLowStep::IS_STAY;
  bool useDiceRollEnd = true;
  std::int64_t reqHistoryNumber = -1, reqRankingNumber = -1;
  std::int32_t lastResultScore = 0;  // the score the result effect last showed
  float numberRollingTime = 0.2f;
  platform::Ref<HighLowSoundManager> soundManager;
  platform::Ref<HighLowMyBet> myBetPanel;
  platform::Ref<HighLowBettingView> highBet, lowBet;
  std::vector<platform::Ref<platform::Button>> betButtons;  // the two side buttons and the chips
  platform::Ref<platform::Button> lowBtn, highBtn;
  platform::Ref<HighlowBetButton> betButton;

  // The side views.
  platform::Ref<HighLowMiniHistory> miniHistory;
  platform::Ref<LobbyChatPanel> chat;  // the mini chat panel: the lobby chat's last lines and input
  platform::Ref<HighLowHistory> history;
  platform::Ref<HighLowBetHistoryController> betHistory;
  platform::Ref<HighLowBetListController> betList;
  platform::Ref<HighLowRanking> ranking;

  // The result effect.
  platform::Ref<platform::ParticleSystem> winParticle;
  platform::Ref<platform::Image> winDamageEffect, highImg2, lowImg2, HighBetLightImage, LowBetLightImage;
  platform::Ref<platform::Transform> highIcon, lowIcon, plusPos;
  platform::Ref<DiceBackPanel> diceBackPanel;

  // Other players' bets, replayed one per cool time on flying labels.
  std::deque<st00_DS_BET> m_otherBetInfoQueue;
  std::vector<platform::Ref<HighLowOtherBet>> otherBetList;
  std::deque<platform::Ref<HighLowOtherBet>> m_otherQ;
  platform::Template otherBetTemplate;
  platform::Ref<platform::Transform> parentTransform;
  platform::Ref<platform::Transform> otherLowStart, otherLowEnd, otherHighStart, otherHighEnd;
  float coolTime = 0.2f, otherBetUpTime = 0.7f, otherBetDownTime = 0.35f;
  platform::AnimationCurve otherBetMoveCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  platform::AnimationCurve otherBetAlphaCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  platform::AnimationCurve otherBetMoveDownCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  std::int64_t grade1Gold = 500000, grade2Gold = 5000000, grade3Gold = 50000000;
  platform::Color grade1{0.36f, 0.66f, 1.0f, 1}, grade2{0.30f, 0.79f, 0.45f, 1}, grade3{0.87f, 0.33f, 1.0f, 1},
      grade4{1.0f, 0.75f, 0.0f, 1};

  // Binds the popup's events to the pad's operations.
  void Bind(HighLowMain& main);

  void OnStart(const R_00_DS_GAMEINFO& rec);
  void OnGameStart(const R_00_DS_GAMESTART& rec);
  void OnTimer(const R_00_DS_SEC& rec);
  void OnDiceRoll(const R_00_DS_RESULT_DICE& rec);
  void OnResult(const R_00_DS_RESULT_DICE& rec);
  void OnResultMoney(const R_00_DS_RESULT_MONEY& rec);
  void Step(EHighLowStep step) { m_step = step; }
  void OnBet(const R_00_DS_BET& rec);
  void OnBetChange(const R_00_DS_BETCHANGE& rec);
  // The bettor counts from the round's bet list, counted afresh.
  void OnBetList(const R_00_DS_BETLIST& rec);
  void BetBtnsDisable() { SetBtns(false); }
  void OtherBet(const R_00_DS_OTHERBET& rec);
  void ProcessAllOtherBetList();
  void ClearBettingQueues() { m_otherBetInfoQueue.clear(); }
  void OtherBetTest(std::int32_t gold, const std::string& nick, std::int32_t betPos);
  // The colour of another player's bet by its amount.
  platform::Color GradeColor(std::int64_t gold) const;
  void SetBtns(bool enable);
  void SetSide(std::int32_t betType);
  void GameClear();
  void OnHistory(bool isOn);
  void OnRanking(bool isOn);
  void OnBetList(bool isOn);
  void OnChatting(bool) {}
  void OnClose();
  void AudioBgTween(float endVol) {
    if (soundManager) soundManager->SetBgmVolume(endVol);
  }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // Back from the background: the popup closes; the next opening brings a fresh game info.
  void OnApplicationPause(bool paused) override;

  // Builds the popup "HighLow" under parent: its root, the pad and the labels.
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  bool DiceRolling() const;
  platform::Routine ResultEffectRoutine(std::int32_t score);
  platform::Routine ResultRoutine(R_00_DS_RESULT_MONEY rec);
  platform::Routine AfterOpening(std::int32_t step);
  platform::Routine OtherBetLoop();
  platform::Routine OtherBetFlight(platform::Ref<HighLowOtherBet> label, st00_DS_BET bet);
  platform::Ref<HighLowOtherBet> NextFreeLabel();
  void CountTo(const platform::Ref<platform::Text>& label, std::int64_t value);
  bool replayStarted_ = false;
  platform::Coroutine resultEffect_, resultMoney_;
  std::size_t resultToken_ = 0, socketEndToken_ = 0, sceneMoveToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace HighLow
