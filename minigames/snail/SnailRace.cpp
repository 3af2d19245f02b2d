/*
 * Drives a snail race from server segments to the finish, together with the countdown shown before
 * it. A lane passes the segments to its snail, which plans its movements, runs them as a coroutine
 * and reports back to the lane on arrival; the lane shows the place and, once every lane has
 * arrived, tells the pad that the race is over. Joining late is handled by dropping finished
 * segments and shortening the one under way. Clearing waits for a running movement before the
 * snail crawls out and returns to the start line.
 */
#include "minigames/snail/SnailRace.h"

#include <cmath>
#include <cstdio>

#include "core/CoreHooks.h"
#include "core/DecimalText.h"
#include "lobby/MainPopupReq.h"
#include "minigames/MiniReq.h"
#include "minigames/snail/SnailBetPad.h"
#include "minigames/snail/SnailGame.h"
#include "minigames/snail/SnailMainPad.h"
#include "minigames/snail/SnailPanels.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/Input.h"
#include "shell/popup/PopupManager.h"
#include "shell/tween/CC.h"

using platform::Vector3;

namespace Snail {
const char* SkinName(SNAIL_SKIN skin) {
  switch (skin) {
    case SNAIL_SKIN::smile: return "smile";
    case SNAIL_SKIN::angry: return "angry";
    case SNAIL_SKIN::sad: return "sad";
    case SNAIL_SKIN::loser: return "loser";
    case SNAIL_SKIN::panic: return "panic";
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return "smile";
}

std::string SnailUtil::ToMoveDataString(const SnailMoveData& d) {
  return "[MoveData " + std::to_string(d.order) + " startDistance : " + std::to_string(d.startDistance) +
         " distance : " + std::to_string(d.distance) + " startTime : " + std::to_string(d.startTime) +
         " time : " + std::to_string(d.time) + " bEvent : " + (d.bEvent ? "True" : "False") + "]";
}
}  // namespace Snail

using Snail::SNAIL_SKIN;
using Snail::SNAIL_STATE;

// Turns segments into movements. Each segment gets a share of the track equal to its share of the
// total range: over a span of 1000, ranges 20, 30 and 50 give 200, 300 and 500. Segments already
// over at racePastSec are left out, so an empty plan from a filled list means that the run is
// finished.
SnailMovePlan PlanSnailMoves(const std::vector<st00_SR_RACE>& segments, float moveStartXPos, float moveEndXPos,
                             float nearEndXPos, float racePastSec) {
  SnailMovePlan plan;
  if (segments.empty()) return plan;
  // Summed in 64 bits so that many large ranges cannot overflow.
  std::int64_t total = 0;
  for (const st00_SR_RACE& s : segments) total += s.nTRAVELRANGE;
  const float span = moveEndXPos - moveStartXPos;
  const std::int32_t firstStart = segments.front().nSTARTTIME;
  float covered = 0;
  for (const st00_SR_RACE& s : segments) {
    // A list that travels nowhere keeps the snail at the start line.
    const float distance = total > 0 ? span * static_cast<float>(s.nTRAVELRANGE) / static_cast<float>(total) : 0;
    // Seconds until this segment ends. Start times count down from the first one, so firstStart -
    // nSTARTTIME is the time since the race began. With a first start of 20000, a start of 15000,
    // a move time of 5000 and 7 seconds past, (5000 + 5000) / 1000 - 7 leaves 3 seconds.
    const float leftTime =
        static_cast<float>(static_cast<std::int64_t>(firstStart) - s.nSTARTTIME + s.nMOVETIME) / 1000.0f - racePastSec;
    if (leftTime > 0) {
      SnailMoveData m;
      m.order = s.nORDER;
      m.startDistance = covered;
      m.distance = distance;
      m.startTime = static_cast<float>(s.nSTARTTIME) / 1000.0f;
      m.bEvent = s.nEVENT == 1;
      const bool first = plan.moves.empty();
      // The first movement caught up mid-race covers its segment in what is left of it.
      m.time = first && racePastSec > 0 ? leftTime : static_cast<float>(s.nMOVETIME) / 1000.0f;
      plan.moves.push_back(m);
      // The snail already begins behind the near-end mark, so its final sprint must be set at once
      // instead of waiting for Update to notice the mark.
      if (first && moveStartXPos + covered >= nearEndXPos) plan.startsNearEnd = true;
    }
    // Skipped segments count as well, so the first movement kept starts where the earlier ones
    // ended.
    covered += distance;
  }
  return plan;
}

// ---- Snail_ -------------------------------------------------------------------

float Snail_::X() const { return transform()->localPosition().x; }

void Snail_::Place(float x) { transform()->SetLocalPosition({x, yPos, 0}); }

void Snail_::Init() {
  Place(moveStartXPos);
  SetRandomSkin();
  SetState(SNAIL_STATE::IDLE);
}

// The skin is drawn as a number and cast, so reordering SNAIL_SKIN would change which skins can
// come up.
void Snail_::SetRandomSkin() { SetSkin(static_cast<SNAIL_SKIN>(platform::Random::Range(0, 3))); }

void Snail_::SetSkin(SNAIL_SKIN s) {
  skin = Snail::SkinName(s);
  if (spine) spine->sprite = spritePrefix + "_" + skin;
}

// Each state starts from empty tracks, so nothing of the previous animation remains. EVENT and
// MOVE_HARDER also force a skin, while the other states keep the current one. MOVE adds the boost
// tracks when the snail was last in third place.
void Snail_::SetState(SNAIL_STATE s) {
  state = s;
  tracks.clear();
  auto randomSpeed = [this] { aniTimeScale = platform::Random::Range(minAniTimeScale, maxAniTimeScale); };
  switch (s) {
    case SNAIL_STATE::DEFAULT: break;
    case SNAIL_STATE::IDLE:
      randomSpeed();
      tracks[3] = "idle";
      break;
    case SNAIL_STATE::MOVE:
      randomSpeed();
      tracks[3] = "move";
      if (prevRank == 3) {
        tracks[1] = "3rd";
        tracks[2] = "boost";
      }
      break;
    case SNAIL_STATE::EVENT:
      SetSkin(SNAIL_SKIN::panic);
      if (trackLine && trackLine->pad) trackLine->pad->Effect("E_EVENT");
      tracks[3] = "idle";
      tracks[4] = "rock2";  // "rock" once, then "rock2" looping behind it
      break;
    case SNAIL_STATE::MOVE_HARDER:
      randomSpeed();
      SetSkin(SNAIL_SKIN::angry);
      tracks[1] = "3rd";
      tracks[2] = "boost";
      tracks[3] = "move";
      break;
  }
}

void Snail_::SetRaceInfo(const std::vector<st00_SR_RACE>& infoList, float racePastSec, std::int32_t rank) {
  // The old run must stop first: it works on its own copy of the movements and would go on moving
  // the snail beside the new one.
  StopCoroutine(moveRoutine);
  moveRoutine = {};
  moveDataList.clear();
  SetRandomSkin();
  SnailMovePlan plan = PlanSnailMoves(infoList, moveStartXPos, moveEndXPos, nearEndXPos, racePastSec);
  moveDataList = std::move(plan.moves);
  if (plan.startsNearEnd) {
    // Set before the run starts, because MoveToEnd leaves MOVE_HARDER in place and would otherwise
    // switch to the plain move.
    SetState(SNAIL_STATE::MOVE_HARDER);
    if (trackLine && trackLine->pad) trackLine->pad->OnSnailStartNearEnd();
  }
  // One movement left runs too, so the snail arrives and the race can end. A
  // runner whose whole run is already over stands at its end and arrives.
  if (!moveDataList.empty()) moveRoutine = StartCoroutine(MoveToEnd(rank));
  else if (!infoList.empty()) moveRoutine = StartCoroutine(ArriveAtOnce(rank));
}

// Lanes reset their arrival flag one after another. Reporting in the same frame could find flags
// left from the previous race and end the new one too early.
platform::Routine Snail_::ArriveAtOnce(std::int32_t rank) {
  Place(moveEndXPos);
  SetState(SNAIL_STATE::IDLE);
  // A frame later, once every lane has taken this race's data.
  co_await platform::NextFrame{};
  if (trackLine) trackLine->OnSnailArrive(rank);
}

platform::Routine Snail_::MoveToEnd(std::int32_t rank) {
  const std::vector<SnailMoveData> moves = moveDataList;
  TimeContainer::Stack stack(0, 0, "SnailMove");
  // Pushed from last to first, so that each Pop below gives the time of the movement being run.
  for (auto it = moves.rbegin(); it != moves.rend(); ++it) stack.Push(TimeContainer("SnailMove", it->time, false));
  for (const SnailMoveData& m : moves) {
    TimeContainer tc = stack.Pop();
    // Each movement starts from its planned place, so small errors of earlier tweens do not add
    // up.
    Place(moveStartXPos + m.startDistance);
    if (m.bEvent) {
      SetState(SNAIL_STATE::EVENT);
      co_await CC::Wait(this, tc);
    } else {
      // The state is read before SetState replaces it. After an event the rank may be unchanged,
      // and the forced flag makes SetMoveMotion replace the panic skin anyway.
      const SNAIL_STATE before = state;
      if (state != SNAIL_STATE::MOVE_HARDER) SetState(SNAIL_STATE::MOVE);
      if (before == SNAIL_STATE::EVENT) bForceSetMotion = true;
      co_await CC::MoveLocal(this, Vector3{moveStartXPos + m.startDistance + m.distance, yPos, 0}, tc);
    }
    // Rank skins and the near-end check begin only after the first movement has ended.
    if (m.order == moves.front().order) bCheckRank = true;
  }
  SetState(SNAIL_STATE::IDLE);
  if (trackLine) trackLine->OnSnailArrive(rank);
}

void Snail_::Update() {
  // The flag is cleared on the first hit, so the pad is told once. During an event only bNearEnd
  // is noted, and SetMoveMotion starts the sprint afterwards.
  if (X() >= nearEndXPos && bCheckRank) {
    bCheckRank = false;
    bNearEnd = true;
    if (state != SNAIL_STATE::EVENT) SetState(SNAIL_STATE::MOVE_HARDER);
    if (trackLine && trackLine->pad) trackLine->pad->OnSnailReachNearEnd();
  }
}

void Snail_::SetMoveMotion(std::int32_t curRank) {
  if (state == SNAIL_STATE::EVENT) {
    SetSkin(SNAIL_SKIN::panic);
    bForceSetMotion = false;
    return;
  }
  // An unchanged rank returns early, since setting the state again would clear the tracks and draw
  // a new animation speed.
  if (curRank == prevRank && !bForceSetMotion) return;
  prevRank = curRank;
  if (bCheckRank) {
    if (curRank == 1) SetSkin(SNAIL_SKIN::smile);
    else if (curRank == 2) SetSkin(SNAIL_SKIN::angry);
    else if (curRank == 3) SetSkin(SNAIL_SKIN::sad);
  } else if (bNearEnd) {
    // Past the near-end mark the rank no longer picks the skin; a change of rank or the end of an
    // event leads to the sprint.
    SetState(SNAIL_STATE::MOVE_HARDER);
  }
  bForceSetMotion = false;
}

// Shows a finished race without running it: the snail is put at the end and the arrival is
// reported as soon as the lane knows its place.
void Snail_::SetResult() {
  Place(moveEndXPos);
  SetState(SNAIL_STATE::IDLE);
  StartCoroutine(WaitForTrack());
}

platform::Routine Snail_::WaitForTrack() {
  while (!trackLine || trackLine->rank == 0) co_await platform::NextFrame{};
  // The argument does not matter here, as the lane goes by its own rank.
  trackLine->OnSnailArrive(0);
}

// A walk already under way is stopped, so two of them never move the snail at once. The race
// movement is not stopped; MoveOut waits for it.
void Snail_::Clear() {
  bNearEnd = false;
  StopCoroutine(out_);
  out_ = StartCoroutine(MoveOut());
}

// The snail leaves at one side, is placed at inXPos and crawls in to the start line. This takes
// about 2.3 seconds after the race movement ends: 1 out, 0.3 of pause and 1 in.
platform::Routine Snail_::MoveOut() {
  while (moveRoutine.running()) co_await platform::NextFrame{};
  moveDataList.clear();
  SetSkin(SNAIL_SKIN::smile);
  co_await CC::MoveLocal(this, Vector3{outXPos, yPos, 0}, TimeContainer(1.0f));
  co_await platform::WaitForSeconds{0.3f};
  tracks.clear();
  SetRandomSkin();
  SetState(SNAIL_STATE::IDLE);
  Place(inXPos);
  co_await CC::MoveLocal(this, Vector3{moveStartXPos, yPos, 0}, TimeContainer(1.0f));
}

// ---- SnailTrackLine -----------------------------------------------------------

void SnailTrackLine::SetRaceInfo(std::int32_t r, const std::vector<st00_SR_RACE>& infoList, float racePastSec,
                                 bool bMove) {
  // Stored even when the snail is not to move, because WaitForTrack waits for this value to leave
  // 0.
  rank = r;
  arrived = false;
  if (bMove && snail) snail->SetRaceInfo(infoList, racePastSec, r);
}

void SnailTrackLine::OnSnailArrive(std::int32_t) {
  // A repeated arrival shows the badge again, but it returns before the end-of-race check below.
  const bool firstArrival = !arrived;
  arrived = true;
  if (rank >= 1 && rank <= 3) {
    if (rankSpr) {
      // The winner's badge starts at its own scale and is tweened to normal size further down; the
      // other places appear at normal size.
      rankSpr->transform()->SetLocalScale(rank == 1 ? winRankInitialScale : Vector3::one());
      rankSpr->sprite = rankSprites[static_cast<std::size_t>(rank - 1)];
      rankSpr->gameObject()->SetActive(true);
    }
    if (rank == 1) {
      if (pad) {
        pad->Effect("E_FIRSTEND");
        pad->OnFirstSnailArrive();
      }
      if (snail) snail->SetSkin(SNAIL_SKIN::smile);
      if (rankSpr)
        CC::Scale(rankSpr.get(), Vector3::one(), TimeContainer(winRankInitialScaleTime), winRankInitialScaleCurve);
      if (betColor) betColor->WinningEff();
      if (pad) pad->PlayWinTrackLineBGEff(transform()->position());
    } else if (snail) {
      snail->SetSkin(SNAIL_SKIN::loser);
    }
  }
  // The race ends with the last runner's arrival, whatever the places: tied
  // times leave no third place.
  if (!firstArrival || !pad) return;
  // Empty lane entries are passed over, so they cannot keep the race from ending.
  for (const auto& lane : pad->trackLineList)
    if (lane && !lane->arrived) return;
  pad->OnRaceEnd();
}

void SnailTrackLine::Clear() {
  // Rank 0 marks a lane without a result. The arrival flag is left alone here and is reset by the
  // next SetRaceInfo.
  rank = 0;
  if (snail) {
    snail->bNearEnd = false;
    snail->Clear();
  }
  if (rankSpr) rankSpr->gameObject()->SetActive(false);
}

// ---- SnailTimer ---------------------------------------------------------------

void SnailTimer::Open(float t, bool bInstant) {
  if (pad) {
    pad->Effect("E_TIMER");
    if (pad->sound) pad->sound->SetWait(true);
  }
  SetTime(t);
  Fade(true, bInstant);
}

void SnailTimer::SetTime(float t) {
  // A time beyond the full bar is cut to its whole seconds: with a total of 30.5, a request for 40
  // starts at 30.
  if (totalTime < t) t = std::trunc(totalTime);
  StopCoroutine(progressBarRoutine);
  progressBarRoutine = StartCoroutine(RunProgressBar(t));
}

void SnailTimer::Close() {
  StopCoroutine(progressBarRoutine);
  Fade(false, false);
}

void SnailTimer::SetCurTime(float f) {
  if (!Shown() || !tc || tc->time <= 0) return;
  // Moves the running countdown, which reads this fraction on its next frame. With a total of 30,
  // f = 12 gives 0.4. Nothing happens while the timer is hidden or has no running time.
  tc->t = f / tc->time;
}

platform::Routine SnailTimer::RunProgressBar(float t) {
  TimeContainer::Clear("SNAIL_TIMER", false);
  // The total is divided by below, so a bar without length does not run.
  if (totalTime <= 0) co_return;
  tc = TimeContainer("SNAIL_TIMER", totalTime, false);
  // The countdown is kept as the fraction left, 1 for a full bar, so the same value serves the
  // fill and, times totalTime, the seconds.
  tc->t = t / totalTime;
  while (tc->t >= 0) {
    tc->t -= platform::Time::deltaTime() / totalTime;
    const float left = tc->t * totalTime;
    // Rounded up, so a second stays on display until it has fully passed: 75.2 left shows as
    // 01:16. The last step can fall below zero, which the maximum hides.
    const int whole = std::max(0, static_cast<int>(std::ceil(left)));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", whole / 60, whole % 60);
    if (timeText) timeText->text = buf;
    if (progressBarFill) progressBarFill->SetFillAmount(tc->t);
    if (snail && progressBarBG && progressBarFill) {
      const float width = progressBarBG->rectTransform() ? progressBarBG->rectTransform()->rect().width : 0;
      // Puts the snail at the edge of the fill, measured from the bar's middle: a width of 400 and
      // a fill of 0.75 give x = 100.
      snail->transform()->SetLocalPosition({width * (progressBarFill->fillAmount() - 0.5f), snailDefaultYPos, 0});
    }
    if (msgText) {
      if (left > static_cast<float>(noticeSec)) {
        std::string text = CoreHooks::Text("MINIGAME_SNAIL_TIMER_1");
        // The placeholder takes the multiplier, and a text without it is shown as it stands.
        if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, DecimalText::ToStringF2(multi));
        msgText->text = text;
      } else {
        msgText->text = CoreHooks::Text("MINIGAME_SNAIL_TIMER_2");
      }
    }
    co_await platform::NextFrame{};
  }
}

void SnailTimer::Fade(bool b, bool bInstant) {
  const float time = bInstant ? 0 : fadeTime;
  // Seven times, one for the slide and one for each of the six graphics below. A missing graphic
  // still takes its own.
  TimeContainer::Stack stack(7, time, "SNAIL_TIMER_FADE");
  const float from = b ? fadeYPos : defaultYPos;
  const float to = b ? defaultYPos : fadeYPos;
  CC::MoveLocal(this, Vector3{0, from, 0}, Vector3{0, to, 0}, stack.Pop());
  const float alpha = b ? 1.0f : 0.0f;
  for (platform::Graphic* g : {static_cast<platform::Graphic*>(bg.get()), static_cast<platform::Graphic*>(timeText.get()),
                               static_cast<platform::Graphic*>(msgText.get()),
                               static_cast<platform::Graphic*>(progressBarBG.get()),
                               static_cast<platform::Graphic*>(progressBarFill.get()),
                               static_cast<platform::Graphic*>(snail.get())}) {
    TimeContainer c = stack.Pop();
    if (g) CC::AlphaTween(g, alpha, c);
  }
  // The countdown was stopped before closing, so its last text would otherwise stay.
  if (!b && timeText) timeText->text = "00:00";
}

// ---- SnailTester --------------------------------------------------------------

void SnailTester::Update() {
  // The M key switches the game for testing: it closes an open popup, and otherwise sets up the
  // main bar and asks for the game.
  if (!platform::Input::GetKeyDown(platform::KeyCode::M)) return;
  auto* pm = PopupManager::Instance();
  if (pm && pm->IsOpen("Snail")) {
    if (SnailMainPad* pad = SnailMainPad::Instance()) pad->OnClose();
    return;
  }
  if (auto* bar = platform::FindObjectOfType<MainPopupReq>(false)) bar->SetupBtn(true);
  MiniReq::Open(SnailReq::gameCode);
}
