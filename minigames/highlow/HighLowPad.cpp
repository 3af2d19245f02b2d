/*
 * Runs the pad of the high-low popup and builds its whole node tree in code. Bind connects the pad
 * to HighLowMain's events, which carry the server's records into handlers that keep the round's
 * totals, counts, side and gold and write them to the labels. Result effects and gold changes run
 * as coroutines that wait for the dice and then test the step again. Other players' bets pass
 * through a queue, and each joins the totals when its label lands. OnEnable hooks the pad to the
 * shared events and links, and OnDisable must undo each of them, because the callbacks hold the
 * pad's address.
 */
#include "minigames/highlow/HighLowPad.h"

#include "core/NumberUtil.h"
#include "dispatch/cSocketProcess.h"
#include "lobby/chat/LobbyChat.h"
#include "lobby/chat/LobbyChatView.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniReq.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowReq.h"
#include "platform/ui/RectTransform.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "wire/lobby/ProfileMessages.h"
#include "minigames/highlow/HighLowEffects.h"
#include "platform/engine/Random.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/cSceneManager.h"
#include "shell/sound/Sound.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/effects/Rotation.h"
#include "shell/list/ReuseScrollerBuild.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UiBuild.h"

namespace HighLow {

using platform::Vector3;

namespace {

constexpr std::size_t kChatPanelLines = 4;

// A missing label is skipped, so the handlers can run on a pad of which parts were not built.
void Show(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
std::string N0(std::int64_t v) { return NumberUtil::ToNumberString(v); }
// Steps 8 to 13, both included, count as showing a result: 7 gives false, 13 gives true.
// AfterOpening uses it to decide whether the last result has to be shown again.
bool ResultStep(std::int32_t step) { return step >= 8 && step <= 13; }
// The result coroutines compare m_step with this after waiting for the dice. A lower step means
// that the round has left its result, so they end without showing anything.
constexpr std::int32_t kFirstResultStep = static_cast<std::int32_t>(EHighLowStep::IS_DICE_RESULT);
void Play(const char* key) {
  if (Sound* sound = Sound::Instance()) sound->EffPlay(key, 1);
}
// ResultEffectRoutine asks this before it shows the score and again before it plays the sound,
// because the popup can close between the two.
bool PopupOpen() {
  auto* pm = PopupManager::Instance();
  return pm && pm->IsOpen("HighLow");
}

}  // namespace

// Subscribes the pad to the events of one HighLowMain. It keeps no tokens, so the subscriptions
// last as long as the events do and the pad must live as long as main raises them; Build puts the
// pad on a child of main's node. Call it once: a second call would subscribe each handler again
// and count each bet twice.
void HighLowMainPad::Bind(HighLowMain& main) {
  main.onGameOpen.Add([this](const R_00_DS_GAMEINFO& r) { OnStart(r); });
  main.onGameStart.Add([this](const R_00_DS_GAMESTART& r) { OnGameStart(r); });
  main.onCount.Add([this](const R_00_DS_SEC& r) { OnTimer(r); });
  main.onResultDice.Add([this](const R_00_DS_RESULT_DICE& r) { OnDiceRoll(r); });
  main.onResultMoney.Add([this](const R_00_DS_RESULT_MONEY& r) { OnResultMoney(r); });
  main.OnStep.Add([this](EHighLowStep s) { Step(s); });
  main.OnClear.Add([this] { GameClear(); });
  main.onBet.Add([this](const R_00_DS_BET& r) { OnBet(r); });
  main.onBetChange.Add([this](const R_00_DS_BETCHANGE& r) { OnBetChange(r); });
  // Bet end: the buttons off, every waiting bet flies at once, and the queue
  // empties so that the replay does not fly them a second time.
  main.OnBetEnd.Add([this] {
    BetBtnsDisable();
    ProcessAllOtherBetList();
    ClearBettingQueues();
  });
  // The overload that takes the record counts the bettors, while the one that takes a bool sends
  // the request for this list.
  main.onBetList.Add([this](const R_00_DS_BETLIST& r) {
    OnBetList(r);
    if (betList) betList->Initialize(r);
  });
  // The list view gets the record at once, but the totals rise later, when the queued bets have
  // flown to them.
  main.onOtherBet.Add([this](const R_00_DS_OTHERBET& r) {
    OtherBet(r);
    if (betList) betList->AddBetting(r);
  });
  main.OnClear.Add([this] {
    if (betList) betList->Clear();
  });
  // Both result views reverse the one list in place: the row reads the
  // server's oldest-first order, the board the row's newest-first order.
  main.onHistory.Add([this](const R_00_DS_HISTORY& r) {
    // The event hands out a const record, so the reversals work on a copy. The small history has
    // to come first, since the board counts on the order that it leaves behind.
    R_00_DS_HISTORY shared = r;
    if (miniHistory) miniHistory->Init(shared);
    if (history) history->Init(shared);
  });
  main.onRank.Add([this](const R_00_DS_RANK& r) {
    if (ranking) ranking->UpdateRank(r);
  });
  main.onMyHistory.Add([this](const R_00_MINI_BET_RESULT_HIS& r) {
    if (betHistory) betHistory->OnMyHistory(r);
  });
  main.onResultMoney.Add([this](const R_00_DS_RESULT_MONEY& r) {
    if (betHistory) betHistory->AddHistory(r);
  });
  // Mini chat joins the lobby chat's log, which the chat panel shows.
  main.onMiniChat.Add([](const R_00_MINI_CHAT& r) {
    if (LobbyChat* chat = LobbyChat::Instance()) chat->AddChat(r.nCHATTYPE, r.szNICK, r.szMESSAGE);
  });
}

// An unset link counts as dice at rest, so the coroutines that wait on this go on at once instead
// of waiting forever.
bool HighLowMainPad::DiceRolling() const { return HighLowPadLinks::diceRolling && HighLowPadLinks::diceRolling(); }

// Loads the pad from the server's snapshot of the round. Totals, counts and gold are set, not
// added to, so the record may arrive in the middle of a round. The last line asks for the bet
// list, whose answer counts the bettors anew.
void HighLowMainPad::OnStart(const R_00_DS_GAMEINFO& rec) {
  // The front canvas first: the countdown on it turns in only while shown.
  if (auto* front = ForwardCanvasManager::Instance()) front->Show(true);
  // With no seconds left the counter is cleared rather than set to 0.
  if (rec.nSEC != 0) {
    if (HighLowPadLinks::counterSetNumber) HighLowPadLinks::counterSetNumber(rec.nSEC);
  } else if (HighLowPadLinks::counterClear) {
    HighLowPadLinks::counterClear();
  }
  HighLowGame::step = rec.nSTEP;
  // The round number is also the key by which OnHistory and OnRanking limit themselves to one
  // request a round.
  gameNumber = rec.stGAME_IDX.ToInt64();
  Show(lbGameNumber, "#" + std::to_string(gameNumber));
  _highAll = rec.stHI.stTOTAL.ToInt64();
  _lowAll = rec.stLOW.stTOTAL.ToInt64();
  // The bettor counts start from the server's, so later bets add to the right number.
  _highPeople = rec.stHI.nBETCOUNT;
  _lowPeople = rec.stLOW.nBETCOUNT;
  Show(highAll, N0(_highAll));
  Show(lowAll, N0(_lowAll));
  Show(highPeople, N0(_highPeople));
  Show(lowPeople, N0(_lowPeople));
  HighLowGame::myGold = rec.stHAVEMONEY.ToInt64();
  Show(mygold, N0(HighLowGame::myGold));
  // Sides are coded 0 for none, 1 for low and 2 for high, the same codes as nBETPOS in the bet
  // records.
  side = 0;
  // The player's stake on a side is the settled part plus the booked part: a total of 3000 with a
  // booking of 1000 makes betMoney 4000. The bet views below get the two parts separately.
  const std::int64_t high = rec.stHI.stUSERBET.stTOTAL.ToInt64() + rec.stHI.stUSERBET.stBOOKING.ToInt64();
  const std::int64_t low = rec.stLOW.stUSERBET.stTOTAL.ToInt64() + rec.stLOW.stUSERBET.stBOOKING.ToInt64();
  if (highBet) highBet->SetBetInfo(rec.stHI.stUSERBET.stTOTAL.ToInt64(), rec.stHI.stUSERBET.stBOOKING.ToInt64());
  if (lowBet) lowBet->SetBetInfo(rec.stLOW.stUSERBET.stTOTAL.ToInt64(), rec.stLOW.stUSERBET.stBOOKING.ToInt64());
  if (high != 0) {
    ::HighLowMainPad::betMoney = high;
    side = 2;
  }
  // Low is tested after high, so if both sides held a stake, side and betMoney would be those of
  // the low one.
  if (low != 0) {
    ::HighLowMainPad::betMoney = low;
    side = 1;
  }
  if (myBetPanel) myBetPanel->Initialize(rec.lBTNS, side, rec.nSTEP);
  AudioBgTween(0.5f);
  // The step goes in by value, so AfterOpening acts on the step of this record even if the round
  // moves on during its short wait.
  StartCoroutine(AfterOpening(rec.nSTEP));
  OnBetList(true);
}

// Brings the dice, the spinning panel and the result into line with the step at which the pad
// opened. In the waiting step the dice take their idle pose; in a result step the last result is
// shown; in other steps nothing changes.
platform::Routine HighLowMainPad::AfterOpening(std::int32_t step) {
  co_await platform::WaitForSeconds{0.1f};
  if (step == static_cast<std::int32_t>(EHighLowStep::IS_BET_WAIT) && HighLowPadLinks::diceSetIdle)
    HighLowPadLinks::diceSetIdle();
  if (!ResultStep(step)) co_return;
  if (HighLowPadLinks::diceStopSpin) HighLowPadLinks::diceStopSpin();
  if (diceBackPanel) diceBackPanel->Stop();
  // While the dice still roll, the packet handler's own routine announces the result once they
  // settle. Announcing here as well would play the result twice.
  if (DiceRolling()) co_return;
  const auto& last = HighLowPacketHandler::lastDiceResult;
  if (!last) co_return;
  // The last result of the run is shown again and announced as final.
  if (HighLowPadLinks::resultSetResult) HighLowPadLinks::resultSetResult(last->nSCORE);
  HighLowGame::AnnounceResult(*last);
}

// Prepares the pad for a new round: effects, counter, buttons and the player's own stake. The side
// totals and bettor counts are not touched here, as GameClear sets them to zero on the OnClear
// event.
void HighLowMainPad::OnGameStart(const R_00_DS_GAMESTART& rec) {
  // A new round cuts the last round's result effects short.
  StopCoroutine(resultEffect_);
  StopCoroutine(resultMoney_);
  TimeContainer::Clear("ResultDiceRoutine", false);
  TimeContainer::Clear("ResultRoutine", false);
  if (winParticle) winParticle->Stop();
  if (HighLowPadLinks::counterSetNumber) HighLowPadLinks::counterSetNumber(rec.nSEC);
  gameNumber = rec.stGAME_IDX.ToInt64();
  Show(lbGameNumber, "#" + std::to_string(gameNumber));
  AudioBgTween(0.5f);
  SetBtns(true);
  ::HighLowMainPad::betMoney = 0;
  ::HighLowMainPad::currentBet = 0;
  side = 0;
  if (myBetPanel) {
    // This has to be reset together with side, because the result routines read the panel's
    // position first. A 2 left over from the last round would play the winner's effects for a
    // player who has not bet.
    myBetPanel->_betPos = 0;
    myBetPanel->Clear();
  }
}

// With a HighlowBetButton in place the switching is left to it. The pad's own list of buttons
// serves only when there is none.
void HighLowMainPad::SetBtns(bool enable) {
  if (betButton) {
    betButton->SetBtns(enable);
    return;
  }
  for (auto& b : betButtons)
    if (b) b->SetInteractable(enable);
}

// Without the button component, 2 leaves just the high button usable and 1 just the low one; any
// other value turns both off.
void HighLowMainPad::SetSide(std::int32_t betType) {
  if (betButton) {
    betButton->SetBtns(betType);
    return;
  }
  if (highBtn) highBtn->SetInteractable(betType == 2);
  if (lowBtn) lowBtn->SetInteractable(betType == 1);
}

// Rolls the label to the value over numberRollingTime. The fields already hold the final number,
// so calculations must read them and not the label, which lags behind.
void HighLowMainPad::CountTo(const platform::Ref<platform::Text>& label, std::int64_t value) {
  if (label) CC::NumberTween(label.get(), value, TimeContainer(numberRollingTime));
}

// Books the player's own bet: gold goes down and the chosen side's total goes up at once, without
// waiting for a flight like those of the other players.
void HighLowMainPad::OnBet(const R_00_DS_BET& rec) {
  // The amount includes the booked part. A bet of 5000 with 2000 booked adds 5000 to betMoney,
  // takes 5000 from the gold and leaves 3000 in currentBet.
  const std::int64_t money = rec.stBET.stBETMONEY.ToInt64();
  ::HighLowMainPad::betMoney += money;
  HighLowGame::myGold -= money;
  CountTo(mygold, HighLowGame::myGold);
  side = rec.stBET.nBETPOS;
  // The side is kept in three places: here, in the panel and on the front canvas. They must change
  // together, since the result routines prefer the panel's copy.
  if (myBetPanel) myBetPanel->_betPos = side;
  if (auto* front = ForwardCanvasManager::Instance()) front->SetBetPos(side);
  if (HighLowCoinEffect* coins = HighLowCoinEffect::Instance()) coins->CoinMove(side == 1);
  ::HighLowMainPad::currentBet = money - rec.stBET.stBOOKING_BET.ToInt64();
  // Position 1 goes to low and every other value to high, and the choice of the bet view below
  // follows the same test.
  if (side == 1) {
    _lowAll += money;
    ++_lowPeople;
    CountTo(lowAll, _lowAll);
    Show(lowPeople, N0(_lowPeople));
  } else {
    _highAll += money;
    ++_highPeople;
    CountTo(highAll, _highAll);
    Show(highPeople, N0(_highPeople));
  }
  HighLowBettingView* view = side == 1 ? lowBet.get() : highBet.get();
  if (view) view->AddBetInfo(money, rec.stBET.stBOOKING_BET.ToInt64());
}

// Changes just the amounts shown in one side's bet view. The side totals, the gold and betMoney
// stay as OnBet left them.
void HighLowMainPad::OnBetChange(const R_00_DS_BETCHANGE& rec) {
  HighLowBettingView* view = rec.stBET.nBETPOS == 1 ? lowBet.get() : highBet.get();
  if (view) view->ChangeBetInfo(rec.stBET.stBETMONEY.ToInt64(), rec.stBET.stBOOKING_BET.ToInt64());
}

// Counts the entries for each side and leaves the amounts alone. Positions 1, 2 and 2 give one low
// and two high; an entry with another position counts for neither.
void HighLowMainPad::OnBetList(const R_00_DS_BETLIST& rec) {
  // A list holds the whole round: counting on top of earlier counts would add
  // the same bettors again.
  _lowPeople = 0;
  _highPeople = 0;
  for (const st00_DS_BETLIST& bet : rec.lLIST) {
    if (bet.nBETPOS == 1) ++_lowPeople;
    else if (bet.nBETPOS == 2) ++_highPeople;
  }
  Show(lowPeople, N0(_lowPeople));
  Show(highPeople, N0(_highPeople));
}

// Besides setting the counter, each tick removes what may be left of the last result: the
// particles stop and the result link gets 0, as in GameClear.
void HighLowMainPad::OnTimer(const R_00_DS_SEC& rec) {
  if (HighLowPadLinks::counterSetNumber) HighLowPadLinks::counterSetNumber(rec.nSEC);
  if (winParticle) winParticle->Stop();
  if (HighLowPadLinks::resultSetResult) HighLowPadLinks::resultSetResult(0);
  if (HighLowPadLinks::diceCheckAndSetIdle) HighLowPadLinks::diceCheckAndSetIdle();
}

// The dice have just been thrown, so this only speeds up the panel behind them. The score has to
// wait for onDiceResultEnd, which leads to OnResult; showing it here would give the result away
// early.
void HighLowMainPad::OnDiceRoll(const R_00_DS_RESULT_DICE&) {
  if (diceBackPanel) diceBackPanel->Fast();
}

void HighLowMainPad::OnResult(const R_00_DS_RESULT_DICE& rec) {
  // A new effect completes the one still running.
  TimeContainer::Clear("HighLowResult", false);
  // The start must stay below the Clear, because the new routine takes its timers under that same
  // name.
  resultEffect_ = StartCoroutine(ResultEffectRoutine(rec.nSCORE));
}

// Plays the result in sequence: the winning side's image, the flash, the sound with particles, and
// then the light and emblem pulses for a player who bet on that side. It takes the score by value,
// so it does not depend on the record after its first wait.
platform::Routine HighLowMainPad::ResultEffectRoutine(std::int32_t score) {
  while (useDiceRollEnd && DiceRolling()) co_await platform::NextFrame{};
  // The dice may have rolled for many frames, and a new round may have begun meanwhile, so the
  // step is tested after the wait and not before it.
  if (static_cast<std::int32_t>(m_step) < kFirstResultStep) co_return;
  lastResultScore = score;
  // A score of 10 is low and 11 is high; images, emblem, light and the test of the player's side
  // all follow from this.
  const bool high = score > 10;
  platform::Image* target = high ? highImg2.get() : lowImg2.get();
  platform::Transform* emblem = high ? highIcon.get() : lowIcon.get();
  if (winDamageEffect && emblem) winDamageEffect->transform()->SetPosition(emblem->position());
  // The stacks hold the timers for the whole sequence. The image takes two of the ten and the
  // three pulses take six, which makes eight; the flash uses both of the halves. A further tween
  // needs a look at these numbers.
  TimeContainer::Stack steps(10, 0.3f, "HighLowResult");
  TimeContainer::Stack halves(2, 0.5f, "HighLowResult");
  TimeContainer blink("HighLowResult", 2, false);
  if (PopupOpen() && HighLowPadLinks::resultSetResult) HighLowPadLinks::resultSetResult(score);
  if (target) {
    // The scale is not awaited, so it runs beside the fade. Both last 0.3 s, and waiting for the
    // fade covers the two; the flash below does the same with 0.5 s.
    CC::Scale(target, Vector3{3, 3, 3}, Vector3::one(), steps.Pop());
    co_await CC::AlphaTween(target, 0, 1, steps.Pop());
    // The tween ends at full alpha, so the image has to be hidden here or it would stay over the
    // emblem.
    UGUIUtil::SetAlpha(target, 0);
  }
  if (winDamageEffect) {
    CC::Scale(winDamageEffect.get(), Vector3{0.5f, 0.5f, 0.5f}, Vector3::one(), halves.Pop());
    co_await CC::AlphaTween(winDamageEffect.get(), 1, 0, halves.Pop());
  }
  // With both images present, 0.8 s have passed since the first test (0.3 s for the image and 0.5
  // s for the flash), so the popup is checked again before any sound is made.
  if (PopupOpen()) {
    Play("HL_Result");
    if (winParticle) {
      if (emblem) winParticle->transform()->SetPosition(emblem->position());
      winParticle->Play();
    }
  }
  // The panel's position counts first; the pad's own side stands in when there is no panel.
  const std::int32_t playerSide = myBetPanel ? myBetPanel->_betPos : side;
  // A player on the other side, or with no bet, sees nothing further. A score of 14 is high and
  // goes on only for position 2.
  if (playerSide != (high ? 2 : 1)) co_return;
  if (platform::Image* light = high ? HighBetLightImage.get() : LowBetLightImage.get())
    CC::AlphaPingPongTween(light, 4, blink);
  platform::Image* pulse = emblem ? emblem->gameObject()->GetComponent<platform::Image>() : nullptr;
  // Three beats of 0.3 s up and 0.3 s back take 1.8 s. An emblem without an Image skips them
  // through the loop's condition.
  for (int i = 0; i < 3 && pulse; ++i) {
    co_await CC::Scale(pulse, Vector3{1.5f, 1.5f, 1.5f}, steps.Pop());
    co_await CC::Scale(pulse, Vector3::one(), steps.Pop());
  }
}

// An earlier money routine is stopped first, so that two of them cannot roll the same gold label
// towards different amounts.
void HighLowMainPad::OnResultMoney(const R_00_DS_RESULT_MONEY& rec) {
  StopCoroutine(resultMoney_);
  resultMoney_ = StartCoroutine(ResultRoutine(rec));
}

// Takes the record by value, because the event's reference may be gone once the coroutine has
// suspended. It shows the gold won or lost, empties the bet views, takes over the server's gold
// and then asks for the ranking.
platform::Routine HighLowMainPad::ResultRoutine(R_00_DS_RESULT_MONEY rec) {
  while (useDiceRollEnd && DiceRolling()) co_await platform::NextFrame{};
  if (static_cast<std::int32_t>(m_step) < kFirstResultStep) co_return;
  auto* front = ForwardCanvasManager::Instance();
  const Vector3 end = mygold ? mygold->transform()->position() : Vector3::one();
  const std::int32_t playerSide = myBetPanel ? myBetPanel->_betPos : side;
  // On a loss the amount of currentBet flies from the player's bet view to the gold label with a
  // minus sign: 3000 shows as -3000.
  if (front && rec.nWINLOSE == 2) {
    HighLowBettingView* from = playerSide == 2 ? highBet.get() : playerSide == 1 ? lowBet.get() : nullptr;
    const Vector3 start = from ? from->transform()->position() : Vector3::one();
    co_await front->ShowResultGold(-::HighLowMainPad::currentBet, start, end);
  } else if (front && rec.nWINLOSE == 1) {
    Play("HL_Win");
    const Vector3 start = plusPos ? plusPos->position() : Vector3::one();
    // The winner sees the gain and not the payout: a result of 9000 on a betMoney of 5000 shows
    // 4000.
    co_await front->ShowResultGold(rec.stRESULTMONEY.ToInt64() - ::HighLowMainPad::betMoney, start, end);
  } else {
    // Without a win, a loss or a front canvas there is no flight, just a very short pause before
    // the labels change.
    co_await platform::WaitForSeconds{0.001f};
  }
  // The bet labels roll to zero after the flight, so the stake stays readable while its gold is
  // moving.
  for (HighLowBettingView* view : {highBet.get(), lowBet.get()}) {
    if (!view) continue;
    CountTo(view->lbBet, 0);
    CountTo(view->lbBook, 0);
    if (view->lbBet) view->lbBet->color = platform::Color::white();
  }
  // The server's amount replaces the gold that OnBet had been counting down locally, so any
  // difference between the two ends here.
  HighLowGame::myGold = rec.stHAVEMONEY.ToInt64();
  CountTo(mygold, HighLowGame::myGold);
  // This goes straight to the request and so passes by the once-a-round test of OnRanking, as the
  // ranking can have changed with the payout.
  HighLowReq::Rank();
}

// Empties what belongs to the round on screen, both on OnClear and when the pad closes. The static
// betMoney and currentBet and the bet panel's position are left to OnGameStart.
void HighLowMainPad::GameClear() {
  for (auto* label : {&highAll, &lowAll, &highPeople, &lowPeople}) Show(*label, "0");
  for (HighLowBettingView* view : {highBet.get(), lowBet.get()})
    if (view) view->Clear();
  side = 0;
  _highAll = _lowAll = 0;
  _highPeople = _lowPeople = 0;
  if (HighLowPadLinks::resultSetResult) HighLowPadLinks::resultSetResult(0);
  // Bets still waiting belong to the round being cleared; left in the queue, they would land on
  // the new totals.
  m_otherBetInfoQueue = {};
  for (platform::Image* light : {HighBetLightImage.get(), LowBetLightImage.get()})
    if (light) CC::AlphaTween(light, 0, TimeContainer(1));
}

// ---- other players' bets --------------------------------------------------------------------

void HighLowMainPad::Start() {
  // One loop must run at most. A second would put the same labels into the free queue again, and
  // two bets would then take one label.
  if (replayStarted_) return;
  replayStarted_ = true;
  StartCoroutine(OtherBetLoop());
}

// Queues the bets for OtherBetLoop. The player's own are left out because OnBet has already added
// them, and a flight would add them to the totals a second time.
void HighLowMainPad::OtherBet(const R_00_DS_OTHERBET& rec) {
  const std::string me = cGlobalInfos::_g_pacMainMyInfo ? cGlobalInfos::_g_pacMainMyInfo->szNICK : std::string();
  for (const st00_DS_BET& bet : rec.lBET)
    if (bet.szNICK != me) m_otherBetInfoQueue.push_back(bet);
}

// Puts a made-up bet straight into the queue, without the test of the nick, so it flies and counts
// in the totals like one from the server.
void HighLowMainPad::OtherBetTest(std::int32_t gold, const std::string& nick, std::int32_t betPos) {
  st00_DS_BET bet;
  bet.szNICK = nick;
  bet.nBETPOS = betPos;
  bet.stBETMONEY = st00_INT64::FromInt64(gold);
  m_otherBetInfoQueue.push_back(bet);
}

// Each limit belongs to the next grade: an amount equal to grade1Gold gets grade2. The limits must
// rise from the first to the third, as the first match decides.
platform::Color HighLowMainPad::GradeColor(std::int64_t gold) const {
  if (gold < grade1Gold) return grade1;
  if (gold < grade2Gold) return grade2;
  if (gold < grade3Gold) return grade3;
  return grade4;
}

// Hands out the label that has waited longest, dropping those destroyed meanwhile, and makes a new
// one when none is left. The label is out of the free queue on return, so the caller must push it
// back. The result is empty when there is neither a label nor a template.
platform::Ref<HighLowOtherBet> HighLowMainPad::NextFreeLabel() {
  while (!m_otherQ.empty() && !m_otherQ.front()) m_otherQ.pop_front();
  if (m_otherQ.empty() && otherBetTemplate) {
    platform::GameObject* made = platform::Instantiate(otherBetTemplate, parentTransform.get());
    made->transform()->SetLocalScale(Vector3::one());
    platform::Ref<HighLowOtherBet> label(made->GetComponent<HighLowOtherBet>());
    otherBetList.push_back(label);
    m_otherQ.push_back(label);
  }
  if (m_otherQ.empty()) return {};
  platform::Ref<HighLowOtherBet> label = m_otherQ.front();
  m_otherQ.pop_front();
  return label;
}

// Runs for as long as the pad does, starting one flight per coolTime. The labels that Build made
// enter the free queue here, once.
platform::Routine HighLowMainPad::OtherBetLoop() {
  for (auto& label : otherBetList)
    if (label) m_otherQ.push_back(label);
  for (;;) {
    if (m_otherBetInfoQueue.empty()) {
      co_await platform::NextFrame{};
      continue;
    }
    platform::Ref<HighLowOtherBet> label = NextFreeLabel();
    // The bet has not been taken off the queue yet, so it is not lost when no label is free; the
    // next frame tries again.
    if (!label) {
      co_await platform::NextFrame{};
      continue;
    }
    // The copy must come before pop_front, which destroys the entry that front refers to.
    st00_DS_BET bet = m_otherBetInfoQueue.front();
    m_otherBetInfoQueue.pop_front();
    StartCoroutine(OtherBetFlight(label, std::move(bet)));
    co_await platform::WaitForSeconds{coolTime};
    // The label goes to the back while its flight may still be under way. With eight labels and
    // 0.2 s between flights its turn comes again after 1.6 s, longer than the 1.25 s of a flight.
    m_otherQ.push_back(label);
  }
}

// Since the queue is not emptied here, the caller has to do it, as the OnBetEnd handler in Bind
// does; otherwise OtherBetLoop would fly and count the same bets again.
void HighLowMainPad::ProcessAllOtherBetList() {
  // Every waiting bet flies at once; the queue itself is left as it is.
  for (const st00_DS_BET& bet : m_otherBetInfoQueue) {
    platform::Ref<HighLowOtherBet> label = NextFreeLabel();
    if (!label) break;
    StartCoroutine(OtherBetFlight(label, bet));
    m_otherQ.push_back(label);
    // Completes a roll of the total labels that an earlier landing started under this name, so
    // that it does not hold up the new ones.
    TimeContainer::Clear("HighLowAllRollingTime", false);
  }
}

// Flies one bet from its side's line to that side's total. Label and bet come by value because the
// queue entry is gone before the flight ends. The label first draws back, then moves in while
// fading, and the amount counts on landing.
platform::Routine HighLowMainPad::OtherBetFlight(platform::Ref<HighLowOtherBet> label, st00_DS_BET bet) {
  HighLowOtherBet* l = label.get();
  if (!l) co_return;
  const bool low = bet.nBETPOS == 1;
  const std::int64_t money = bet.stBETMONEY.ToInt64();
  l->gameObject()->SetActive(true);
  l->SetAlpha(1);
  const platform::Color color = GradeColor(money);
  if (l->nick) {
    l->nick->text = bet.szNICK;  // a plain label: the nick shows as sent
    l->nick->color = color;
  }
  if (l->gold) {
    l->gold->text = N0(money);
    l->gold->color = color;
  }
  platform::Transform* lineStart = low ? otherLowStart.get() : otherHighStart.get();
  platform::Transform* lineEnd = low ? otherLowEnd.get() : otherHighEnd.get();
  const Vector3 a = lineStart ? lineStart->position() : Vector3::zero();
  // Without an end point the line shrinks to its start, and the flight begins exactly there.
  const Vector3 b = lineEnd ? lineEnd->position() : a;
  // A random point on the line keeps the labels of successive bets apart. On the low line, which
  // Build lays from x -420 to -180, a draw of 0.25 starts at -360.
  const Vector3 start = a + (b - a) * platform::Random::Range(0.0f, 1.0f);
  platform::Text* totalLabel = low ? lowAll.get() : highAll.get();
  const Vector3 end = totalLabel ? totalLabel->transform()->position() : start;
  const Vector3 toEnd = end - start;
  const float distance = toEnd.magnitude();
  // Start and target can coincide, for instance when the total's label is missing; the test avoids
  // a division by zero.
  const Vector3 dir = distance > 0 ? toEnd / distance : Vector3::zero();
  l->transform()->SetPosition(start);
  // The first move leads away from the target by a fifth of the distance: 50 back for a flight of
  // 250.
  co_await CC::Move(l, start, start - dir * (distance / 5), TimeContainer(otherBetUpTime), otherBetMoveCurve);
  // The label may have been destroyed during the wait, and the raw pointer l would not show it;
  // the reference does.
  if (!label) co_return;
  // Not awaited, so the fade runs beside the move below, and both take otherBetDownTime.
  l->AlphaTween(0, otherBetDownTime, otherBetAlphaCurve);
  co_await CC::Move(l, end, TimeContainer(otherBetDownTime), otherBetMoveDownCurve);
  // Total and count rise only now, so the numbers change when the label arrives. Code that needs
  // the round's full amount must allow for bets still in the air.
  if (low) {
    ++_lowPeople;
    _lowAll += money;
    Show(lowPeople, N0(_lowPeople));
    // The timer carries a name so that ProcessAllOtherBetList can complete this roll early.
    if (lowAll) co_await CC::NumberTween(lowAll.get(), _lowAll, TimeContainer("HighLowAllRollingTime", 0.2f, false));
  } else {
    ++_highPeople;
    _highAll += money;
    Show(highPeople, N0(_highPeople));
    if (highAll) co_await CC::NumberTween(highAll.get(), _highAll, TimeContainer("HighLowAllRollingTime", 0.2f, false));
  }
  if (label) label->gameObject()->SetActive(false);
}

// Asks for the player's results at most once a round. Opening the tab twice in round 120 sends one
// request, and the next goes out in round 121.
void HighLowMainPad::OnHistory(bool isOn) {
  if (!isOn || reqHistoryNumber == gameNumber) return;
  reqHistoryNumber = gameNumber;
  MiniReq::BetResultHistory(HighLowReq::gameCode);
}

// Keeps a round number of its own, so a request for the history does not use up the one for the
// ranking.
void HighLowMainPad::OnRanking(bool isOn) {
  if (!isOn || reqRankingNumber == gameNumber) return;
  reqRankingNumber = gameNumber;
  HighLowReq::Rank();
}

// Has no once-a-round test, because the list grows during a round and the Refresh button must be
// able to ask again.
void HighLowMainPad::OnBetList(bool isOn) {
  if (isOn) HighLowReq::BetList();
}

// The common way out for the close button, the end of the socket, a scene change and the return
// from a pause.
void HighLowMainPad::OnClose() {
  GameClear();
  if (auto* pm = PopupManager::Instance()) pm->Close("");
}

// Connects the pad to what exists outside it. The flag pairs this with OnDisable, so a repeated
// call does not subscribe twice, and the tokens are kept because OnDisable needs them to remove
// the same handlers.
void HighLowMainPad::OnEnable() {
  if (subscribed_) return;
  subscribed_ = true;
  resultToken_ = HighLowGame::onDiceResultEnd.Add([this](const R_00_DS_RESULT_DICE& r) { OnResult(r); });
  if (auto* socket = cSocketProcess::GetInstance()) socketEndToken_ = socket->onSocketEnd.Add([this] { OnClose(); });
  // The lobby chat's lines go to this game while the popup is open.
  if (LobbyChat* chat = LobbyChat::Instance()) chat->ChatType = "HighLow";
  sceneMoveToken_ = static_cast<std::size_t>(TavriSceneManager::onSceneMoveStart.Add([this] { OnClose(); }));
  HighLowGame::padGoldLabel = [this](std::int64_t gold) { Show(mygold, N0(gold)); };
  HighLowLobbyLinks::padMusicVolume = [this](float volume) { AudioBgTween(volume); };
  HighLowLobbyLinks::miniHistoryHolds = [this](const R_00_DS_RESULT_DICE* result) {
    return miniHistory && miniHistory->Holds(result);
  };
}

// Acts on the return from a pause, not on the way into it. While the pad is not enabled
// subscribed_ is false, and nothing is closed.
void HighLowMainPad::OnApplicationPause(bool paused) {
  if (!paused && subscribed_) OnClose();
}

// Takes back what OnEnable set. Every callback installed there captures this pad, so a new one
// added there needs its removal here.
void HighLowMainPad::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (auto* front = ForwardCanvasManager::Instance()) {
    front->Show(false);
    // After a close through OnClose, GameClear has already set side to 0, and the front canvas
    // gets that. When the pad is disabled in another way, it gets the side still bet on.
    front->SetBetPos(side);
  }
  HighLowGame::onDiceResultEnd.Remove(static_cast<int>(resultToken_));
  if (auto* socket = cSocketProcess::GetInstance()) socket->onSocketEnd.Remove(static_cast<int>(socketEndToken_));
  TavriSceneManager::onSceneMoveStart.Remove(static_cast<int>(sceneMoveToken_));
  // The chat goes back to the lobby only if it still belongs to this game, so a type set by
  // someone else in the meantime is kept.
  if (LobbyChat* chat = LobbyChat::Instance(); chat && chat->ChatType == "HighLow") chat->ChatType = "Lobby";
  HighLowGame::padGoldLabel = nullptr;
  HighLowLobbyLinks::padMusicVolume = nullptr;
  HighLowLobbyLinks::miniHistoryHolds = nullptr;
  MiniReq::Close(HighLowReq::gameCode);
}

namespace {

using platform::GameObject;
using ui::At;

// The function given to the template builds a label each time one is instantiated. The label
// starts inactive, and OtherBetFlight activates it and hides it again.
platform::Template OtherBetLabel() {
  return platform::Template("HighLowOtherBet", [](platform::Transform* parent) {
    GameObject* node = ui::Node("OtherBet", parent ? parent->gameObject() : nullptr, At(0.5f, 0.5f, 0, 0, 200, 44));
    auto* label = node->AddComponent<HighLowOtherBet>();
    label->shadow = ui::ImageNode("Shadow", node, ui::Fill(), "hl_otherbet_shadow", platform::Color(0, 0, 0, 0.6f));
    // The label passes over the pad's buttons and would otherwise catch their clicks; the other
    // decorative images in Build turn this off for the same reason.
    label->shadow->raycastTarget = false;
    label->nick = ui::TextNode("Nick", label->shadow->gameObject(), At(0.5f, 1, 0, -12, 200, 22), 16);
    label->gold = ui::TextNode("Gold", label->shadow->gameObject(), At(0.5f, 0, 0, 12, 200, 22), 18);
    node->SetActive(false);
    return node;
  });
}

// Builds one row of the player's own results. Its height of 30 matches the 30 that Build gives to
// BuildVerticalList, so the two must change together.
platform::Template BetHistoryCell() {
  return platform::Template("HighLowBetHistoryItem", [](platform::Transform* parent) {
    GameObject* row = ui::Node("HighLowBetHistoryItem", parent ? parent->gameObject() : nullptr, At(0.5f, 1, 0, 0, 200, 30));
    auto* item = row->AddComponent<HighLowBetHistoryItem>();
    // Round, time, the winning side's mark and the amount side by side.
    item->gameIdx = ui::TextNode("GameIdx", row, At(0, 0.5f, 24, 0, 44, 28), 14);
    // The columns just fit the width of 200: the round ends at 46, the time runs from 46 to 106,
    // the mark from 106 to 126, and the gold starts at 127.
    item->time = ui::TextNode("Time", row, At(0, 0.5f, 76, 0, 60, 28), 12);
    item->betPos = ui::ImageNode("BetPos", row, At(0, 0.5f, 116, 0, 20, 20), "hl_hist_low");
    item->gold = ui::TextNode("Gold", row, At(1, 0.5f, -37, 0, 72, 28), 14);
    return row;
  });
}

// Builds one row of the live bet list. As with the history row, its height of 40 must agree with
// the value passed to BuildVerticalList.
platform::Template BetListCell() {
  return platform::Template("HighLowBetItem", [](platform::Transform* parent) {
    GameObject* row = ui::Node("HighLowBetItem", parent ? parent->gameObject() : nullptr, At(0.5f, 1, 0, 0, 180, 40));
    auto* item = row->AddComponent<HighLowBetItem>();
    item->myPad = ui::ImageNode("MyPad", row, ui::Fill(), "hl_betlist_me", platform::Color(1, 1, 1, 0.25f))->gameObject();
    item->bettingLamp = ui::ImageNode("Lamp", row, At(0, 1, 10, -10, 12, 12), "hl_lamp_off");
    item->nick = ui::TextNode("Nick", row, At(0, 1, 70, -10, 100, 20), 14, platform::Color::white(),
                              platform::TextAnchor::MiddleLeft);
    item->highLow = ui::TextNode("HighLow", row, At(1, 1, -25, -10, 50, 20), 13);
    item->time = ui::TextNode("Time", row, At(0, 0, 45, 10, 70, 18), 11, platform::Color(0.8f, 0.8f, 0.8f, 1));
    item->gold = ui::TextNode("Gold", row, At(1, 0, -50, 10, 100, 18), 13, platform::Color::white(),
                              platform::TextAnchor::MiddleRight);
    return row;
  });
}

platform::Template CoinTemplate() {
  return platform::Template("HighLowCoin", [](platform::Transform* parent) {
    platform::Image* coin =
        ui::ImageNode("Coin", parent ? parent->gameObject() : nullptr, At(0.5f, 0.5f, 0, 0, 28, 28), "hl_coin");
    coin->raycastTarget = false;
    auto* spin = coin->gameObject()->AddComponent<Rotation>();
    spin->rotateEuler = {0, 0, 1};
    return coin->gameObject();
  });
}

// Makes a node with nothing to draw, used purely as a position that the flights read when they
// start.
platform::Transform* Point(const char* name, GameObject* parent, float x, float y) {
  return ui::Node(name, parent, At(0.5f, 0.5f, x, y, 1, 1))->transform();
}

}  // namespace

// The chip loop in Build indexes this with 0 to 2, so it needs an entry for each chip made there.
constexpr const char* kChipSprites[] = {"hl_chip_small", "hl_chip_middle", "hl_chip_large"};

// Makes the popup with HighLowMain on the root and the pad on the body below it, filling each
// reference by hand, and returns the root. Siblings are drawn in the order in which they are made,
// so moving a section can also change what covers what.
platform::GameObject* HighLowMainPad::Build(platform::Transform* parent) {
  platform::GameObject* root = platform::GameObject::Create("HighLow", parent);
  root->AddComponent<platform::RectTransform>();
  auto* main = root->AddComponent<HighLowMain>();
  platform::GameObject* body = ui::Node("Pad", root, ui::At(0.5f, 0.5f, 0, 0, 1280, 720));
  ui::ImageNode("Back", body, ui::Fill(), "popup_back");
  auto* pad = body->AddComponent<HighLowMainPad>();

  // The spinning panel behind the bowl, in the middle.
  platform::Image* backPanel = ui::ImageNode("DiceBackPanel", body, ui::At(0.5f, 0.5f, 0, 10, 280, 280), "hl_dice_back");
  backPanel->raycastTarget = false;
  auto* backSpin = backPanel->gameObject()->AddComponent<Rotation>();
  backSpin->rotateEuler = {0, 0, 1};
  backSpin->m_Speed = 10;
  auto* back = backPanel->gameObject()->AddComponent<DiceBackPanel>();
  back->rotate = backSpin;
  pad->diceBackPanel = back;

  pad->lbGameNumber = ui::TextNode("GameNumber", body, ui::At(0.5f, 1, 0, -40, 300, 40), 28);
  // The side emblems, with the result images over them.
  auto emblem = [body](const char* name, float x, const char* sprite) {
    return ui::ImageNode(name, body, ui::At(0.5f, 0.5f, x, 190, 150, 70), sprite);
  };
  platform::Image* lowIcon = emblem("LowIcon", -300, "hl_emblem_low");
  platform::Image* highIcon = emblem("HighIcon", 300, "hl_emblem_high");
  pad->lowIcon = lowIcon->transform();
  pad->highIcon = highIcon->transform();
  pad->lowImg2 = emblem("LowResult", -300, "hl_emblem_low_win");
  pad->highImg2 = emblem("HighResult", 300, "hl_emblem_high_win");
  pad->winDamageEffect = ui::ImageNode("WinDamage", body, ui::At(0.5f, 0.5f, 0, 190, 220, 120), "hl_win_damage");
  // These are hidden by alpha and stay active, because ResultEffectRoutine fades them in and out
  // and does not activate them.
  for (platform::Image* img : {pad->lowImg2.get(), pad->highImg2.get(), pad->winDamageEffect.get()}) {
    img->raycastTarget = false;
    UGUIUtil::SetAlpha(img, 0);
  }
  pad->LowBetLightImage = ui::ImageNode("LowLight", body, ui::At(0.5f, 0.5f, -300, 60, 320, 240), "hl_bet_light");
  pad->HighBetLightImage = ui::ImageNode("HighLight", body, ui::At(0.5f, 0.5f, 300, 60, 320, 240), "hl_bet_light");
  for (platform::Image* img : {pad->LowBetLightImage.get(), pad->HighBetLightImage.get()}) {
    img->raycastTarget = false;
    UGUIUtil::SetAlpha(img, 0);
  }
  GameObject* particle = ui::Node("WinParticle", body, ui::At(0.5f, 0.5f, 0, 190, 10, 10));
  pad->winParticle = particle->AddComponent<platform::ParticleSystem>();
  // The burst belongs to a result; playing on awake would set it off as soon as the popup opens.
  pad->winParticle->playOnAwake = false;
  pad->plusPos = Point("PlusPos", body, 0, 120);

  pad->lowAll = ui::TextNode("LowAll", body, ui::At(0.5f, 0.5f, -300, 120, 300, 40), 28);
  pad->highAll = ui::TextNode("HighAll", body, ui::At(0.5f, 0.5f, 300, 120, 300, 40), 28);
  pad->lowPeople = ui::TextNode("LowPeople", body, ui::At(0.5f, 0.5f, -300, 80, 300, 32), 22);
  pad->highPeople = ui::TextNode("HighPeople", body, ui::At(0.5f, 0.5f, 300, 80, 300, 32), 22);
  pad->mygold = ui::TextNode("MyGold", body, ui::At(0, 0, 220, 40, 360, 40), 28);
  // Builds the bet view of one side. Both sides share it, so they differ only in name and
  // horizontal position.
  auto bettingView = [body](const char* name, float x) {
    platform::GameObject* node = ui::Node(name, body, ui::At(0.5f, 0.5f, x, 20, 300, 80));
    auto* view = node->AddComponent<HighLowBettingView>();
    view->lbBet = ui::TextNode("Bet", node, ui::At(0.5f, 1, 0, -20, 300, 36), 28);
    view->lbBook = ui::TextNode("Book", node, ui::At(0.5f, 0, 0, 18, 300, 30), 22);
    platform::Image* box = ui::ImageNode("WaitMsg", node, ui::At(0.5f, 1, 0, 30, 260, 40), "hl_wait_box");
    box->raycastTarget = false;
    auto* wait = box->gameObject()->AddComponent<HighLowBetWaitMsg>();
    wait->msgBox = box;
    wait->text = ui::TextNode("Text", box->gameObject(), ui::Fill(), 18);
    wait->text->text = STM::Get("MINIGAME_BETING_WAIT");
    // Box and text are hidden separately, because an image's alpha does not carry over to the
    // nodes below it.
    UGUIUtil::SetAlpha(box, 0);
    UGUIUtil::SetAlpha(wait->text.get(), 0);
    view->betWaitMsg = wait;
    return view;
  };
  pad->lowBet = bettingView("LowBet", -300);
  pad->highBet = bettingView("HighBet", 300);

  // The bet panel: three chips, then the low and high buttons.
  platform::GameObject* panelNode = ui::Node("MyBet", body, ui::At(0.5f, 0, 0, 90, 900, 160));
  auto* panel = panelNode->AddComponent<HighLowMyBet>();
  pad->myBetPanel = panel;
  panel->activePosition = {0, 90};
  // Hidden, the panel of height 160 reaches from -140 to 20 around the pad's bottom edge. The
  // Slide button then lies between -18 and 18, so its upper half can still be clicked to bring the
  // panel back.
  panel->hidePosition = {0, -60};
  panel->betOver = ui::ImageNode("BetOver", panelNode, ui::At(0.5f, 1, 0, -20, 320, 40), "hl_bet_over");
  panel->betOver->raycastTarget = false;
  UGUIUtil::SetAlpha(panel->betOver.get(), 0);
  panel->currentGoldLabel = ui::TextNode("CurrentGold", panelNode, ui::At(0.5f, 1, 0, -20, 300, 36), 28);
  auto* buttons = body->AddComponent<HighlowBetButton>();
  pad->betButton = buttons;
  for (int i = 0; i < 3; ++i) {
    // A chip as tall as wide, its amount inside the chip's inner disc.
    auto* chip = ui::ButtonNode("Chip" + std::to_string(i), panelNode, ui::At(0.5f, 0.5f, -150.0f + 150 * i, -30, 120, 120),
                                kChipSprites[i]);
    panel->betButtonIndex.push_back(i);
    panel->betLabelList.emplace_back(ui::TextNode("Value", chip->gameObject(), ui::At(0.5f, 0.5f, 0, 0, 66, 24), 18));
    // The index is captured by value, so each chip keeps its own; a reference would point to a
    // loop variable that is gone by the time of the click.
    chip->onClick.Add([panel, i] { panel->OnClick(static_cast<std::size_t>(i)); });
    // Each chip goes into both lists: the button component works on its own, and the pad's list is
    // the fallback in SetBtns.
    pad->betButtons.emplace_back(chip);
    buttons->betGoldBtnList.emplace_back(chip);
  }
  // At the panel's left end: the chat panel lies over its right end.
  auto* slide = ui::ButtonNode("Slide", panelNode, ui::At(0, 1, 40, -20, 48, 36), "hl_btn_slide");
  slide->onClick.Add([panel] {
    const bool shown = panel->transform()->localPosition().y >= 0;
    panel->OnOff(!shown);
  });
  auto* low = ui::ButtonNode("Low", body, ui::At(0.5f, 0.5f, -300, -60, 220, 90), "hl_btn_low");
  auto* high = ui::ButtonNode("High", body, ui::At(0.5f, 0.5f, 300, -60, 220, 90), "hl_btn_high");
  low->onClick.Add([panel] { panel->OnBetting(1); });
  high->onClick.Add([panel] { panel->OnBetting(2); });
  pad->lowBtn = low;
  pad->highBtn = high;
  pad->betButtons.emplace_back(low);
  pad->betButtons.emplace_back(high);
  buttons->lowBtn = low;
  buttons->highBtn = high;
  buttons->clickEffect = ui::ImageNode("ClickEffect", body, ui::At(0.5f, 0.5f, 0, -60, 240, 110), "hl_click_effect");
  buttons->clickEffect->raycastTarget = false;
  UGUIUtil::SetAlpha(buttons->clickEffect.get(), 0);
  // The panel reaches the pad and the button component through these callbacks alone. They hold
  // plain pointers, which is fine while all three sit under the same body.
  panel->setButtons = [pad](bool enable) { pad->SetBtns(enable); };
  panel->setSideButton = [pad](std::int32_t betType) { pad->SetSide(betType); };
  panel->betEffect = [buttons](bool isLow) { buttons->BetEff(isLow); };

  // The coin flight to the side bet on.
  GameObject* coins = ui::Node("CoinEffect", body, ui::Fill());
  auto* coinController = coins->AddComponent<CoinEffController>();
  coinController->pf_Coin = CoinTemplate();
  coinController->coinParent = coins->transform();
  auto* coinEffect = coins->AddComponent<HighLowCoinEffect>();
  coinEffect->coinEffController = coinController;
  // Both points share the positions of the bet views, 300 to either side at height 20, so the
  // coins end on the amount that they add to.
  coinEffect->lowPos = Point("CoinLow", body, -300, 20);
  coinEffect->highPos = Point("CoinHigh", body, 300, 20);

  // The row of recent results under the round's number.
  GameObject* row = ui::Node("MiniHistory", body, ui::At(0.5f, 1, 0, -100, 560, 50));
  auto* mini = row->AddComponent<HighLowMiniHistory>();
  // Ten chips 54 apart run from -243 to 243, which centres the row; another number of chips needs
  // another start.
  for (int i = 0; i < 10; ++i) {
    platform::Image* c = ui::ImageNode("Chip" + std::to_string(i), row, ui::At(0.5f, 0.5f, -243.0f + 54 * i, 0, 44, 44),
                                       "hl_chip_low");
    c->raycastTarget = false;
    mini->chip.emplace_back(c);
    mini->lbResult.emplace_back(ui::TextNode("Score", c->gameObject(), ui::Fill(), 20));
  }
  // The chip at the right end stands at firstScale from the beginning. This must follow the loop,
  // as back() needs a filled list.
  mini->chip.back()->transform()->SetLocalScale({mini->firstScale, mini->firstScale, 1});
  mini->spineEff = ui::Node("Effect", row, ui::At(1, 0.5f, 30, 0, 60, 60))->AddComponent<platform::SkeletonGraphic>();
  mini->spineEff->skeletonDataAsset = platform::SkeletonDataAsset::Load("HighLowHistoryEff");
  pad->miniHistory = mini;

  // Left: the history tab (board and own results) or the ranking tab.
  GameObject* side = ui::Node("RankHistory", body, ui::At(0, 0.5f, 100, 20, 190, 520));
  ui::ImageNode("Back", side, ui::Fill(), "hl_side_back", platform::Color(0, 0, 0, 0.35f))->raycastTarget = false;
  auto* selector = side->AddComponent<HighLowRankHistorySelector>();
  selector->historyButton = ui::ButtonNode("HistoryTab", side, ui::At(0.25f, 1, 0, -18, 90, 32), "hl_tab_history");
  selector->rankButton = ui::ButtonNode("RankTab", side, ui::At(0.75f, 1, 0, -18, 90, 32), "hl_tab_rank");
  auto* selectorRef = selector;
  // The tab switches first and the request follows, so the view shows what it already has until
  // the answer comes. Within the same round further clicks just switch.
  selector->historyButton->onClick.Add([selectorRef, pad] {
    selectorRef->Set(1);
    pad->OnHistory(true);
  });
  selector->rankButton->onClick.Add([selectorRef, pad] {
    selectorRef->Set(2);
    pad->OnRanking(true);
  });
  GameObject* historyTab = ui::Node("History", side, ui::At(0.5f, 0.5f, 0, -20, 190, 470));
  selector->history = historyTab;
  auto* board = historyTab->AddComponent<HighLowHistory>();
  for (int i = 0; i < 20; ++i) {
    // Two columns of ten, the newest at the top of the first.
    const float x = -40.0f + 80.0f * static_cast<float>(i / 10);
    // The division picks the column and the remainder the row: item 13 lies in the second column
    // at x 40 and y 205 - 66 = 139.
    const float y = 205.0f - 22.0f * static_cast<float>(i % 10);
    platform::Image* item = ui::ImageNode("Item" + std::to_string(i), historyTab, ui::At(0.5f, 0.5f, x, y, 18, 18), "");
    item->raycastTarget = false;
    board->itemList.emplace_back(item);
  }
  board->lbLowCount = ui::TextNode("LowCount", historyTab, ui::At(0.5f, 0.5f, -40, -30, 80, 24), 18);
  board->lbHighCount = ui::TextNode("HighCount", historyTab, ui::At(0.5f, 0.5f, 40, -30, 80, 24), 18);
  pad->history = board;
  auto* results = ReuseScroller::BuildVerticalList<HighLowBetHistoryController>(
      "BetHistory", historyTab, ui::At(0.5f, 0, 0, 100, 190, 190), 30, 2);
  results->cellObject = BetHistoryCell();
  results->pad = pad;
  results->nolist = ui::ImageNode("NoList", results->gameObject(), ui::At(0.5f, 0.5f, 0, 0, 120, 40), "hl_nolist")->gameObject();
  pad->betHistory = results;
  GameObject* rankTab = ui::Node("Rank", side, ui::At(0.5f, 0.5f, 0, -20, 190, 470));
  selector->rank = rankTab;
  auto* ranking = rankTab->AddComponent<HighLowRanking>();
  for (int i = 0; i < 5; ++i) {
    const float y = 190.0f - 88.0f * static_cast<float>(i);
    ranking->imageList.emplace_back(ui::ImageNode("Photo" + std::to_string(i), rankTab, ui::At(0.5f, 0.5f, -60, y, 56, 56), ""));
    auto* photo = ui::Node("Loaded", ranking->imageList.back()->gameObject(), ui::Fill())->AddComponent<platform::RawImage>();
    // The loaded photo lies over the plain image and starts inactive, so the image below is what
    // shows at first.
    photo->gameObject()->SetActive(false);
    ranking->photoList.emplace_back(photo);
    ranking->nickList.emplace_back(ui::TextNode("Nick" + std::to_string(i), rankTab, ui::At(0.5f, 0.5f, 30, y + 12, 110, 24), 16));
    ranking->goldList.emplace_back(ui::TextNode("Gold" + std::to_string(i), rankTab, ui::At(0.5f, 0.5f, 30, y - 14, 110, 24), 16));
  }
  pad->ranking = ranking;

  // Right: the live list of the round's bets.
  GameObject* listPanel = ui::Node("BetListPanel", body, ui::At(1, 0.5f, -100, 20, 190, 520));
  ui::ImageNode("Back", listPanel, ui::Fill(), "hl_side_back", platform::Color(0, 0, 0, 0.35f))->raycastTarget = false;
  auto* listButton = ui::ButtonNode("Refresh", listPanel, ui::At(0.5f, 1, 0, -18, 120, 32), "hl_tab_betlist");
  listButton->onClick.Add([pad] { pad->OnBetList(true); });
  auto* betList = ReuseScroller::BuildVerticalList<HighLowBetListController>(
      "BetList", listPanel, ui::At(0.5f, 0.5f, 0, -20, 180, 470), 40, 2);
  betList->cellObject = BetListCell();
  pad->betList = betList;

  // The mini chat's panel, the lobby chat with its own line input, and its
  // open button, remembered closed or open.
  // Between the third chip and the bet list, under the High button; its
  // close button in the top corner, above the log.
  GameObject* chatPanel = ui::Node("ChatPanel", body, ui::At(1, 0, -310, 130, 220, 230));
  ui::ImageNode("Back", chatPanel, ui::Fill(), "hl_chat_back", platform::Color(0, 0, 0, 0.35f))->raycastTarget = false;
  pad->chat = LobbyChatView::BuildPanel(chatPanel, kChatPanelLines, 40);
  auto* openChat = ui::ButtonNode("ChatOpen", body, ui::At(1, 0, -230, 110, 56, 40), "hl_btn_chat");
  // The panel starts open, so its open button starts hidden. The two click handlers below swap
  // them, which keeps exactly one of the pair visible.
  openChat->gameObject()->SetActive(false);
  auto* chat = body->AddComponent<HighLowChatBtnSet>();
  chat->openBtn = openChat->gameObject();
  chat->chatPanel = chatPanel;
  auto* closeChat = ui::ButtonNode("Close", chatPanel, ui::At(1, 1, -18, -18, 32, 32), "btn_close");
  closeChat->onClick.Add([chat] {
    chat->CloseChatBtn();
    if (chat->chatPanel) chat->chatPanel->SetActive(false);
    if (chat->openBtn) chat->openBtn->SetActive(true);
  });
  openChat->onClick.Add([chat] {
    chat->CloseChatBtn();
    if (chat->chatPanel) chat->chatPanel->SetActive(true);
    if (chat->openBtn) chat->openBtn->SetActive(false);
  });

  // Other players' bets fly from a line over each side to its total.
  GameObject* flights = ui::Node("OtherBets", body, ui::Fill());
  pad->parentTransform = flights->transform();
  pad->otherBetTemplate = OtherBetLabel();
  // Each line is 240 wide and centred under its side's total at x -300 or 300, so the flights
  // spread evenly to both sides of it.
  pad->otherLowStart = Point("OtherLowStart", body, -420, -150);
  pad->otherLowEnd = Point("OtherLowEnd", body, -180, -150);
  pad->otherHighStart = Point("OtherHighStart", body, 180, -150);
  pad->otherHighEnd = Point("OtherHighEnd", body, 420, -150);
  // Eight labels: a flight of 1.25 s started every 0.2 s never shares one.
  for (int i = 0; i < 8; ++i) {
    GameObject* made = platform::Instantiate(pad->otherBetTemplate, flights->transform());
    // OtherBetLoop reads this list once when it starts; labels made afterwards have to enter the
    // free queue by themselves, as NextFreeLabel sees to.
    pad->otherBetList.emplace_back(made->GetComponent<HighLowOtherBet>());
  }

  auto* close = ui::ButtonNode("Close", body, ui::At(1, 1, -140, -40, 64, 64), "btn_close");
  close->onClick.Add([pad] { pad->OnClose(); });

  platform::GameObject* sound = ui::Node("Sound", body, ui::At(1, 1, -60, -40, 64, 64));
  pad->soundManager = sound->AddComponent<HighLowSoundManager>();
  pad->soundManager->bgmSource = sound->AddComponent<platform::AudioSource>();
  // The music starts silent, so the volume tween that OnStart begins has a level to rise from.
  pad->soundManager->bgmSource->volume = 0;
  auto* soundManager = pad->soundManager.get();
  auto* onButton = ui::ButtonNode("On", sound, ui::Fill(), "btn_sound_on");
  auto* offButton = ui::ButtonNode("Off", sound, ui::Fill(), "btn_sound_off");
  // Each button stands for the present state and not for its effect: a click on On turns the sound
  // off, and a click on Off turns it on.
  onButton->onClick.Add([soundManager] { soundManager->OnOff(false); });
  offButton->onClick.Add([soundManager] { soundManager->OnOff(true); });
  pad->soundManager->onButton = onButton->gameObject();
  pad->soundManager->offButton = offButton->gameObject();
  // Binding comes last, when the references are filled, so no event can reach a half-built pad.
  pad->Bind(*main);
  return root;
}

}  // namespace HighLow
