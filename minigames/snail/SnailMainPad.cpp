/*
 * Runs the open snail race popup: SnailMain's events come in through Bind and become changes to
 * the track, timer, bet pad, side panels, sound and gold label. OnGameInfo sets the state on
 * opening, and the betting, race, result and clear handlers then carry it from round to round.
 * They share the current step, the round number, the betting totals and the last race result, so
 * the order of their statements matters. OnEnable and OnDisable attach and detach process-wide
 * hooks, and a lost socket, a scene change or a return from pause closes the popup.
 */
#include "minigames/snail/SnailMainPad.h"

#include <algorithm>

#include "core/MoneyMath.h"
#include "core/NumberUtil.h"
#include "core/cGlobalInfos.h"
#include "dispatch/cSocketProcess.h"
#include "lobby/chat/LobbyChat.h"
#include "minigames/MiniReq.h"
#include "minigames/snail/SnailBetPad.h"
#include "minigames/snail/SnailGame.h"
#include "minigames/snail/SnailPanels.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/services/Prefs.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/cSceneManager.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/tween/CC.h"
#include "wire/lobby/ProfileMessages.h"

using platform::Vector3;
using Snail::SNAIL_STEP;

namespace {

int StepOf(SNAIL_STEP s) { return static_cast<int>(s); }
// Steps 6 to 10 inclusive; race data arriving in another step is stored but moves no snail.
bool RaceStep(int s) { return s >= 6 && s <= 10; }

// Place = 1 + the index of the first equal value in the sorted list.
std::int32_t PlaceIn(const std::vector<float>& sorted, float v) {
  // Equal values share a place and the next one is skipped: in {5, 5, 7} both fives are place 1
  // and the seven is place 3. The value must come from the list itself; one that is not found
  // would give size + 1.
  return 1 + static_cast<std::int32_t>(std::find(sorted.begin(), sorted.end(), v) - sorted.begin());
}

}  // namespace

// The smallest time wins. Red 12, blue 10, yellow 15 sorts to {10, 12, 15} and returns {2, 1, 3}.
// The result is in red, blue, yellow order, whatever the order in the sorted list.
std::array<std::int32_t, 3> SnailFinishPlaces(float red, float blue, float yellow) {
  std::vector<float> times{red, yellow, blue};
  std::sort(times.begin(), times.end());
  return {PlaceIn(times, red), PlaceIn(times, blue), PlaceIn(times, yellow)};
}

// The largest X leads, hence the reversed sort. Red 100, blue 250, yellow 100 gives {2, 1, 2}.
std::array<std::int32_t, 3> SnailRunPlaces(float red, float blue, float yellow) {
  std::vector<float> xs{red, yellow, blue};
  std::sort(xs.begin(), xs.end());
  std::reverse(xs.begin(), xs.end());
  return {PlaceIn(xs, red), PlaceIn(xs, blue), PlaceIn(xs, yellow)};
}

// Returns a colour index, not a place. On a tie for first, blue goes before yellow and yellow
// before red: {1, 1, 3} gives 1. Red is also the answer when no entry is 1.
std::int32_t SnailLeader(const std::array<std::int32_t, 3>& places) {
  if (places[1] == 1) return 1;
  if (places[2] == 1) return 2;
  return 0;
}

// Listeners are added in the order they should run, the pad's own handler before the panel's.
// Panel pointers are looked up when an event arrives, so a panel that is absent is skipped.
void SnailMainPad::Bind(Snail::SnailMain& main) {
  main.onGameInfo.Add([this](const R_00_SR_GAMEINFO& r) { OnGameInfo(r); });
  main.onSec.Add([this](const R_00_SR_SEC& r) { OnSec(r); });
  main.onRaceInfo.Add([this](const R_00_SR_RACE_INFO& r) { OnRaceInfo(r); });
  main.onResultMoney.Add([this](const R_00_SR_RESULT_MONEY& r) { OnResultMoney(r); });
  main.onResultMoney.Add([this](const R_00_SR_RESULT_MONEY& r) {
    if (betHistory) betHistory->AddHistory(r);
  });
  // The mini history first: each view takes the rounds in its own order.
  main.onHistory.Add([this](const R_00_SR_HISTORY& r) { OnHistory(r); });
  main.onHistory.Add([this](const R_00_SR_HISTORY& r) {
    if (history) history->Init(r);
  });
  main.onRank.Add([this](const R_00_SR_RANK& r) { OnRank(r); });
  main.onRank.Add([this](const R_00_SR_RANK& r) {
    if (ranking) ranking->Init(r);
  });
  main.onBetList.Add([this](const R_00_SR_BETLIST& r) { OnBetList(r); });
  main.onBetList.Add([this](const R_00_SR_BETLIST& r) {
    if (betList) betList->Initialize(r);
  });
  main.onBet.Add([this](const R_00_SR_BET& r) { OnBet(r); });
  main.onBetStart.Add([this](const R_00_SR_BETSTART& r) { OnBetStart(r); });
  main.onOtherBet.Add([this](const R_00_SR_OTHERBET& r) { OnOtherBet(r); });
  main.onOtherBet.Add([this](const R_00_SR_OTHERBET& r) {
    if (betList) betList->AddBetting(r);
  });
  main.onMyHistory.Add([this](const R_00_MINI_BET_RESULT_HIS& r) {
    if (betHistory) betHistory->OnMyHistory(r);
  });
  main.onMiniChat.Add([](const R_00_MINI_CHAT& r) {
    if (LobbyChat* chat = LobbyChat::Instance()) chat->AddChat(r.nCHATTYPE, r.szNICK, r.szMESSAGE);
  });
  main.OnBetEnd.Add([this] { OnBetEnd(); });
  main.OnResult.Add([this] { OnResult(); });
  main.OnClear.Add([this] { OnClear(); });
  main.OnStep.Add([this](SNAIL_STEP s) { Step(s); });
}

void SnailMainPad::Effect(const std::string& key) {
  if (sound) sound->EffPlay(key, 1);
}

void SnailMainPad::ShowGameNumber(std::int64_t n) {
  gameNumber = n;
  if (gameNumberText) gameNumberText->text = "#" + std::to_string(n);
}

void SnailMainPad::RollGold(std::int64_t to) {
  // Changes the label alone; the caller must store the amount in SnailGame::myGold itself.
  if (myGoldText) CC::NumberTween(myGoldText.get(), to, TimeContainer(numberRollingTime));
}

void SnailMainPad::OnGameInfo(const R_00_SR_GAMEINFO& rec) {
  // The step and the round number are set first because later lines and handlers read them: the
  // check for a new result below compares against gameNumber.
  step = static_cast<SNAIL_STEP>(rec.nSTEP);
  ShowGameNumber(rec.stGAME_IDX.ToInt64());
  SnailGame::MyGold(rec.stHAVEMONEY.ToInt64());
  nick = rec.szNICK;
  // The multiplier arrives in thousandths: 2500 becomes 2.5.
  if (timer) timer->SetTimer(static_cast<float>(rec.nRACERANGESEC), static_cast<float>(rec.nWIN_MULT) / 1000.0f);
  if (betPad) {
    betPad->SetMinMaxBetGold(rec.stMIN_BET.ToInt64(), rec.stMAX_BET.ToInt64());
    betPad->SetBettingBtns(rec.lBTNS);
    betPad->SetTotalBets(rec.lBETINFO);
  }
  const std::string last = platform::Prefs::GetString("SnailLastBetGame");
  // Marks the history as new when the last bet was made in a round other than this one, for
  // example 120 saved and 121 now. An empty setting means no bet is on record, so there is no
  // badge.
  if (!last.empty() && last != std::to_string(gameNumber) && history) history->SetNew(true);
  // Rebuilt from zero, so a repeated game info does not count the same bets twice.
  totalBetGold = 0;
  for (const st00_SR_TOTALBETINFO& b : rec.lBETINFO) money::AddTo(totalBetGold, b.stTOTAL.ToInt64());
  // Runners are reset before the step is looked at, since SetResult further down must act on
  // freshly initialised ones.
  for (auto& lane : trackLineList)
    if (lane && lane->snail) lane->snail->Init();
  const int s = rec.nSTEP;
  // Up to step 5 the track stands at its start side, and the timer opens in steps 3 and 4 alone.
  // Steps 6 to 10 set no view here; OnRaceInfo does that.
  if (s >= 0 && s <= 5) {
    SetTrack(-1, true);
    if ((s == 3 || s == 4) && timer) timer->Open(static_cast<float>(rec.nRAST_SEC), true);
  }
  // Steps 6 to 14 mean this round's betting is over. The flag tells OnBetStart that the colours
  // were closed here, so it has to reopen them itself.
  coloursClosedAtOpening_ = s >= 6 && s <= 14;
  if (coloursClosedAtOpening_ && betPad) betPad->DisableColorBtns();
  if (s >= 11 && s <= 13) {
    SetTrack(1, true);
    for (auto& lane : trackLineList)
      if (lane && lane->snail) lane->snail->SetResult();
  }
  // Set does not run the press handlers, so the requests those would send are made here. History
  // and ranking share one place, hence the else: history wins if both settings were 1.
  if (platform::Prefs::GetInt("SnailBetList") == 1) {
    if (betListBtn) betListBtn->Set(true);
    SnailReq::BetList();
  }
  if (platform::Prefs::GetInt("SnailChat") == 1 && chatBtn) chatBtn->Set(true);
  if (platform::Prefs::GetInt("SnailHistory") == 1) {
    if (historyBtn) historyBtn->Set(true);
    SnailReq::History();
  } else if (platform::Prefs::GetInt("SnailRank") == 1) {
    if (rankBtn) rankBtn->Set(true);
    SnailReq::Rank();
  }
}

void SnailMainPad::OnSec(const R_00_SR_SEC& rec) {
  // Kept besides the timer's own copy because the delayed opening in OnBetStart reads it.
  curSec = rec.nRAST_SEC;
  if (timer) timer->SetCurTime(static_cast<float>(rec.nRAST_SEC));
}

void SnailMainPad::OnBetStart(const R_00_SR_BETSTART& rec) {
  ShowGameNumber(rec.stGAME_IDX.ToInt64());
  // A popup opened after the last round's betting has seen no clear: the new
  // round's colours open here, so the player can bet on it.
  if (coloursClosedAtOpening_) {
    if (betPad) betPad->Clear();
    myBetGold = 0;
    totalBetGold = 0;
  }
  coloursClosedAtOpening_ = false;
  // Raised again so that a low count left from the last round cannot win the minimum taken below;
  // a seconds message during the delay overwrites it.
  curSec = 20;
  const float delay = timer ? timer->openDelayTime : 0;
  const std::int32_t rast = rec.nRAST_SEC;
  platform::Ref<SnailMainPad> self(this);
  // The wait can outlast the pad or its timer, so both are tested when the call runs.
  platform::StartChain(this).Wait(delay).Call([self, rast, delay] {
    if (!self || !self->timer) return;
    // Takes the smaller of the latest count and the starting time less the delay, truncated. With
    // 20 seconds and a delay of 1.5 that is 18; if a message has meanwhile set curSec to 17, the
    // timer opens at 17.
    const std::int32_t at = std::min(self->curSec, static_cast<std::int32_t>(static_cast<float>(rast) - delay));
    self->timer->Open(static_cast<float>(at), false);
  });
}

void SnailMainPad::OnBet(const R_00_SR_BET& rec) {
  // Remembers the round of the bet; the next OnGameInfo compares it with the round then running.
  platform::Prefs::SetString("SnailLastBetGame", std::to_string(gameNumber));
  const std::int64_t amount = rec.stBET.stBETMONEY.ToInt64();
  // Both sums must include this bet before MyBetting runs, which hands totalBetGold on as the
  // round total after the bet.
  myBetGold += amount;
  totalBetGold += amount;
  MyBetting(rec.stBET);
}

void SnailMainPad::MyBetting(const st00_SR_BET& bet) {
  // Deducted locally so the label reacts at once; OnResultMoney later replaces the figure with the
  // server's balance.
  SnailGame::myGold -= bet.stBETMONEY.ToInt64();
  RollGold(SnailGame::myGold);
  if (!betPad) return;
  betPad->HideBettingPad();
  // Positions 3, 4, 5 become panels 0, 1, 2, so a bet on 4 disables blue. Another position
  // disables no panel but is still passed to MyBet.
  const int idx = bet.nBETPOS - 3;
  if (idx >= 0 && idx < 3 && betPad->betColors[static_cast<std::size_t>(idx)])
    betPad->betColors[static_cast<std::size_t>(idx)]->SetDisabled();
  betPad->MyBet(bet, totalBetGold);
}

void SnailMainPad::OnOtherBet(const R_00_SR_OTHERBET& rec) {
  const auto& info = cGlobalInfos::_g_pacMainMyInfo;
  // The account's nick identifies the player; the one from the game info stands in when there is
  // no account info.
  const std::string own = info ? info->szNICK : nick;
  for (const st00_SR_BET& bet : rec.lBET) {
    // The player's own bets were added in OnBet and would be counted twice here.
    if (bet.szNICK == own) continue;
    money::AddTo(totalBetGold, bet.stBETMONEY.ToInt64());
    // Queued with the running total after this very bet: from 1000, bets of 200 and 300 carry 1200
    // and 1500, so a label shown later still has its matching total.
    if (betPad) betPad->EnqueueOtherBet({bet, totalBetGold});
  }
}

void SnailMainPad::OtherBetTest(std::int64_t gold, const std::string& otherNick, std::int32_t betPos) {
  st00_SR_BET bet;
  bet.szNICK = otherNick;
  bet.nBETPOS = betPos;
  bet.stBETMONEY = st00_INT64::FromInt64(gold);
  // The gold is added for this entry alone; totalBetGold stays as it was.
  if (betPad) betPad->EnqueueOtherBet({bet, totalBetGold + gold});
}

void SnailMainPad::OnBetEnd() {
  if (!betPad) return;
  betPad->HideBettingPad();
  betPad->DisableColorBtns();
}

void SnailMainPad::OnRaceInfo(const R_00_SR_RACE_INFO& rec) {
  const std::int64_t number = rec.stGAME_IDX.ToInt64();
  ShowGameNumber(number);
  curWinner = rec.nWINNER;
  // Places come from each snail's first segment: a race without one for
  // every snail runs nobody and keeps no places.
  const bool complete = !rec.lSNAIL_RED.empty() && !rec.lSNAIL_BLUE.empty() && !rec.lSNAIL_YELLOW.empty();
  if (!complete) platform::Log::Warning("[Snail] race data without a segment for every snail; nobody moves");
  const bool move = complete && RaceStep(StepOf(step));
  if (move) {
    // A jump of more than one round closes the popup: 102 after 100 does, 101 does not. A previous
    // number of 0 means no race has ended here yet, so there is nothing to compare.
    if (prevResultData.gameNumber != 0 && number > prevResultData.gameNumber + 1) OnClose();
    bRace = true;
    if (sound) sound->SetMoveSound(true);
    Effect("E_START");
    if (sound) sound->SetWait(false);
    if (timer) timer->Close();
    // Shows the whole track at small scale, without a slide when the race is already under way.
    SetTrack(0, rec.nRACE_PAST_SEC > 0);
  } else if (timer) {
    timer->Close();
  }
  if (!complete) return;
  // Calling front() needs non-empty lists, which the return above ensures.
  const auto places = SnailFinishPlaces(static_cast<float>(rec.lSNAIL_RED.front().nSTARTTIME),
                                        static_cast<float>(rec.lSNAIL_BLUE.front().nSTARTTIME),
                                        static_cast<float>(rec.lSNAIL_YELLOW.front().nSTARTTIME));
  // The history entry and curResultData are prepared now but published by OnRaceEnd, so the panels
  // do not give the result away during the run.
  curHistory.stGAME_IDX = rec.stGAME_IDX;
  curHistory.nWINNER = rec.nWINNER;
  // Red, blue, yellow, as in trackLineList and places, so one index serves the three.
  const std::vector<st00_SR_RACE>* lists[3] = {&rec.lSNAIL_RED, &rec.lSNAIL_BLUE, &rec.lSNAIL_YELLOW};
  for (std::size_t i = 0; i < 3 && i < trackLineList.size(); ++i)
    if (trackLineList[i])
      trackLineList[i]->SetRaceInfo(places[i], *lists[i], static_cast<float>(rec.nRACE_PAST_SEC), move);
  curResultData = Snail::SnailResultData(number, places[0], places[1], places[2]);
}

void SnailMainPad::OnResult() {
  // Asks for a new ranking just when its panel is visible; opening it later sends its own request.
  if (ranking && ranking->gameObject()->activeInHierarchy()) SnailReq::Rank();
}

void SnailMainPad::OnResultMoney(const R_00_SR_RESULT_MONEY& rec) {
  RollGold(rec.stHAVEMONEY.ToInt64());
  SnailGame::myGold = rec.stHAVEMONEY.ToInt64();
  const std::int64_t amount = rec.stRESULTMONEY.ToInt64();
  // A payout of zero shows no text. Otherwise a running effect is stopped first, as two would move
  // the same label.
  if (amount != 0) {
    StopCoroutine(resultGold_);
    resultGold_ = StartCoroutine(ResultGoldEff(amount, rec.nWINLOSE == 1));
  }
}

platform::Routine SnailMainPad::ResultGoldEff(std::int64_t gold, bool bWin) {
  if (!resultGoldText) co_return;
  platform::Text* text = resultGoldText.get();
  text->color = platform::Color::white();
  text->font = bWin ? resultGoldWinFont : resultGoldLoseFont;
  text->text = (bWin ? "+" : "-") + NumberUtil::ToNumberString(gold);
  text->gameObject()->SetActive(true);
  // A loss starts at its own height and moves to the default one; a win starts there and changes
  // scale instead.
  const bool rise = !bWin && gold != 0;
  text->transform()->SetLocalPosition({0, rise ? resultGoldLoseStartYPos : resultGoldDefaultYPos, 0});
  if (!bWin) {
    co_await CC::MoveLocal(text, Vector3{0, resultGoldDefaultYPos, 0}, TimeContainer(resultGoldLoseEfftime));
    co_return;
  }
  Effect("E_WIN");
  if (resultGoldWinSpine) {
    resultGoldWinSpine->gameObject()->SetActive(true);
    if (resultGoldWinSpine->valid()) SpineUtil::Play(resultGoldWinSpine.get(), "animation", false);
  }
  // Starts small, grows to the big scale and then settles at the default one; the second tween
  // waits for the first.
  text->transform()->SetLocalScale({resultGoldWinSmallScale.x, resultGoldWinSmallScale.y, 0});
  co_await CC::Scale(text, Vector3{resultGoldWinBigScale.x, resultGoldWinBigScale.y, 0},
                     TimeContainer(resultGoldWinEffTime1));
  co_await CC::Scale(text, Vector3{resultGoldDefaultScale.x, resultGoldDefaultScale.y, 0},
                     TimeContainer(resultGoldWinEffTime2));
}

void SnailMainPad::OnHistory(const R_00_SR_HISTORY& rec) {
  if (miniHistory) miniHistory->Init(rec);
}

void SnailMainPad::OnClear() {
  coloursClosedAtOpening_ = false;
  // Stops the named timings of the ended round; SnailTrackLineWin is the name WinBGRoutine gives
  // its stack.
  TimeContainer::Clear("SnailMove", false);
  TimeContainer::Clear("SnailColorWinning", false);
  TimeContainer::Clear("SnailTrackLineWin", false);
  bRace = false;
  curWinner = 0;
  // A round cut short can leave a count of 1 or 2, which would make the next race change its view
  // too early.
  nearEndStartSnailCount = 0;
  nearEndSnailCount = 0;
  myBetGold = 0;
  totalBetGold = 0;
  for (auto& lane : trackLineList)
    if (lane) lane->Clear();
  if (winTrackLineBG) {
    // The routine and the coroutines on the image itself are stopped before the alpha is zeroed,
    // or a running fade could write its own value afterwards.
    StopCoroutine(winBG_);
    winTrackLineBG->StopAllCoroutines();
    winTrackLineBG->color = platform::Color{1, 1, 1, 0};
  }
  if (betPad) betPad->Clear();
  if (betList) betList->Clear();
  // Restarted so that two clears in quick succession do not overlap.
  StopCoroutine(clear_);
  clear_ = StartCoroutine(ClearRoutine());
}

platform::Routine SnailMainPad::ClearRoutine() {
  if (resultGoldText && resultGoldText->gameObject()->activeSelf())
    CC::AlphaTween(resultGoldText.get(), 0, TimeContainer(resultGoldFadeTime));
  // The fade above is not awaited; this second is the time it has before the text is hidden and
  // the track slides back to the start.
  co_await platform::WaitForSeconds{1};
  if (resultGoldText) resultGoldText->gameObject()->SetActive(false);
  if (resultGoldWinSpine) resultGoldWinSpine->gameObject()->SetActive(false);
  SetTrack(-1, false);
  co_await platform::WaitForSeconds{0.3f};
}

void SnailMainPad::OnSnailStartNearEnd() {
  // The first two calls just count; the third, one for each snail, jumps straight to the finish
  // side and resets the count.
  if (++nearEndStartSnailCount < 3) return;
  nearEndStartSnailCount = 0;
  if (sound) sound->SetBgmVolume(0.25f, 0);
  SetTrack(1, true);
}

void SnailMainPad::OnSnailReachNearEnd() {
  // Counted apart from the method above. The third call slides to the finish side with a sound
  // instead of jumping there.
  if (++nearEndSnailCount < 3) return;
  nearEndSnailCount = 0;
  Effect("E_ZOOMIN");
  if (sound) sound->SetBgmVolume(0.25f, 2);
  SetTrack(1, false);
}

void SnailMainPad::OnRaceEnd() {
  bRace = false;
  if (sound) sound->SetMoveSound(false);
  if (miniHistory) miniHistory->Push(curHistory);
  if (history) history->Push(curResultData);
  // Kept for the round gap check in OnRaceInfo.
  prevResultData = curResultData;
}

void SnailMainPad::PlayWinTrackLineBGEff(Vector3 position) {
  if (!winTrackLineBG) return;
  winTrackLineBG->transform()->SetPosition(position);
  StopCoroutine(winBG_);
  winBG_ = StartCoroutine(WinBGRoutine());
}

platform::Routine SnailMainPad::WinBGRoutine() {
  TimeContainer::Clear("SnailTrackLineWin", false);
  // Two fades per loop and one to finish: with a loop count of 3 that is 7 portions, matching the
  // Pop calls below. Change the count and the fades together.
  TimeContainer::Stack stack(2 * winBGAlphaLoop + 1, winBGAlphaTime, "SnailTrackLineWin");
  for (int i = 0; i < winBGAlphaLoop; ++i) {
    if (!winTrackLineBG) co_return;
    co_await CC::AlphaTween(winTrackLineBG.get(), 1, stack.Pop());
    // The image is tested again after a wait, since it may have gone in the meantime.
    if (!winTrackLineBG) co_return;
    co_await CC::AlphaTween(winTrackLineBG.get(), 0.3f, stack.Pop());
  }
  if (winTrackLineBG) co_await CC::AlphaTween(winTrackLineBG.get(), 0, stack.Pop());
}

void SnailMainPad::SetTrack(std::int32_t side, bool bInstant) {
  if (!track) return;
  const Vector3 scale = side == 0 ? trackSmallScale : Vector3::one();
  // Side -1 moves the track right and shows its start, side 1 moves it left and shows its finish:
  // with trackSideXPos 260, X is 260 or -260.
  const Vector3 position = side == 0 ? Vector3{0, 0, 0}
                                     : Vector3{-static_cast<float>(side) * trackSideXPos, trackSideYPos, 0};
  if (bInstant) {
    track->transform()->SetLocalScale(scale);
    track->transform()->SetLocalPosition(position);
    return;
  }
  // Neither tween is awaited, so scale and position change together.
  CC::Scale(track.get(), scale, TimeContainer(trackMoveTime));
  CC::MoveLocal(track.get(), position, TimeContainer(trackMoveTime));
}

void SnailMainPad::Update() {
  if (!bRace || trackLineList.size() < 3) return;
  for (auto& lane : trackLineList)
    if (!lane || !lane->snail) return;
  const float r = trackLineList[0]->snail->X();
  const float b = trackLineList[1]->snail->X();
  const float y = trackLineList[2]->snail->X();
  // Three equal positions, as on the start line, have no leader, so motions and the last leader
  // stay unchanged.
  if (r == b && b == y) return;
  const auto places = SnailRunPlaces(r, b, y);
  for (std::size_t i = 0; i < 3; ++i) trackLineList[i]->snail->SetMoveMotion(places[i]);
  const std::int32_t leader = SnailLeader(places);
  // Compared with the leader of the last counted frame, so the sound and the panel flash come once
  // per change and not in every frame.
  if (leader != prevWinner) {
    Effect("E_FIRSTCHANGE");
    if (trackLineList[static_cast<std::size_t>(leader)]->betColor)
      trackLineList[static_cast<std::size_t>(leader)]->betColor->WinningEff();
  }
  prevWinner = leader;
}

void SnailMainPad::OnClose() {
  // Clears first, so routines and timings of the round are stopped before the popup is told to
  // close.
  OnClear();
  if (auto* pm = PopupManager::Instance()) pm->Close("");
}

void SnailMainPad::OnHistoryBtn() {
  Effect("Click");
  // Runs before the toggle flips, so an inactive panel means it is about to open. The remembered
  // number limits this to one request per round.
  if (history && !history->gameObject()->activeInHierarchy() && reqHistoryNumber != gameNumber) {
    reqHistoryNumber = gameNumber;
    MiniReq::BetResultHistory(SnailReq::gameCode);
  }
  platform::Prefs::SetInt("SnailRank", 0);
  // Flips the saved 0 or 1, while the ranking's setting is zeroed because the two panels exclude
  // each other.
  platform::Prefs::SetInt("SnailHistory", 1 - platform::Prefs::GetInt("SnailHistory"));
}

void SnailMainPad::OnRankBtn() {
  Effect("Click");
  // At most one request per round from this button, whether the press opens or closes the panel.
  if (reqRankingNumber != gameNumber) {
    reqRankingNumber = gameNumber;
    SnailReq::Rank();
  }
  platform::Prefs::SetInt("SnailHistory", 0);
  platform::Prefs::SetInt("SnailRank", 1 - platform::Prefs::GetInt("SnailRank"));
}

void SnailMainPad::OnBetListBtn() {
  Effect("Click");
  // Runs after the flip, so an active list means it has just been opened; the request goes out on
  // each opening, without a per-round limit.
  if (betList && betList->gameObject()->activeInHierarchy()) SnailReq::BetList();
  platform::Prefs::SetInt("SnailBetList", 1 - platform::Prefs::GetInt("SnailBetList"));
}

void SnailMainPad::OnChatBtn() {
  Effect("Click");
  platform::Prefs::SetInt("SnailChat", 1 - platform::Prefs::GetInt("SnailChat"));
}

void SnailMainPad::OnEnable() {
  // Keeps a second enable from adding the handlers twice, when the first tokens would be
  // overwritten and could not be removed.
  if (subscribed_) return;
  subscribed_ = true;
  if (auto* socket = cSocketProcess::GetInstance())
    socketEndToken_ = static_cast<std::size_t>(socket->onSocketEnd.Add([this] { OnClose(); }));
  sceneMoveToken_ = static_cast<std::size_t>(TavriSceneManager::onSceneMoveStart.Add([this] { OnClose(); }));
  // The lobby chat's lines go to this game while the popup is open.
  if (LobbyChat* chat = LobbyChat::Instance()) chat->ChatType = "Snail";
  // These two process-wide functions capture this pad, so OnDisable has to reset them before it
  // goes away.
  SnailGame::padGoldLabel = [this](std::int64_t gold) {
    if (myGoldText) myGoldText->text = NumberUtil::ToNumberString(gold);
  };
  SnailReq::nick = [this] { return nick; };
}

void SnailMainPad::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (auto* socket = cSocketProcess::GetInstance()) socket->onSocketEnd.Remove(static_cast<int>(socketEndToken_));
  TavriSceneManager::onSceneMoveStart.Remove(static_cast<int>(sceneMoveToken_));
  // Switches back to the lobby just if the type is still this game's, so a value set by someone
  // else in the meantime is kept.
  if (LobbyChat* chat = LobbyChat::Instance(); chat && chat->ChatType == "Snail") chat->ChatType = "Lobby";
  SnailGame::padGoldLabel = nullptr;
  SnailReq::nick = nullptr;
  MiniReq::Close(SnailReq::gameCode);
}

void SnailMainPad::OnApplicationPause(bool paused) {
  // Acts on the return from pause, not on going into it.
  if (!paused) OnClose();
}
