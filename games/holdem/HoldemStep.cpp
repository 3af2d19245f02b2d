/*
 * Carries out the table's part of each hand as the room server's steps arrive. Bind ties step
 * numbers to methods, which sweep bets to the dealer, end turn timers, lay cards down and return
 * pooled objects at the end of the hand. They keep no state of their own: the objects come from
 * ResourceContainer and ResourcePool, and each lookup allows for an absent one. The same code also
 * fills the room labels and runs queued routines one at a time, where a new routine clears the
 * timed steps of the earlier ones.
 */
#include "games/holdem/HoldemStep.h"

#include "core/ActionPlayer.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemBettingManager.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemParts.h"
#include "games/holdem/HoldemPlayer.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/text/StringTables.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdReplies.h"

namespace Holdem_UGUI {

namespace {

constexpr int S(EStep s) { return static_cast<int>(s); }

void MoveBetsToDealer(float time) {
  if (HoldemBettingManager* money = ResourceContainer::Get<HoldemBettingManager>()) money->MoveToDealer(time);
}

// Tested before the pool lookups in these steps, so a step that arrives without a pool skips its
// pooled objects and still does the rest of its work.
bool HasPool() { return ResourcePool::Instance() != nullptr; }

}  // namespace

// Methods bound with StepOver take no argument, while those bound with Step receive a time. A step
// without a line here triggers nothing in this class.
void HoldemStep::Bind(Table& t) {
  t.StepOver(S(EStep::IS_STOP), &HoldemStep::GameStop);
  t.StepOver(S(EStep::IS_START_WAIT), &HoldemStep::GameStart);
  t.Step(S(EStep::IS_BLIND_COLLECT), &HoldemStep::StepBlindCollect);
  t.Step(S(EStep::IS_2CARD_CHECK_END), &HoldemStep::Step2CardCheckEnd);
  t.StepOver(S(EStep::IS_TURN_BET_1ST), &HoldemStep::StepOver_2CardCheckWait);
  t.Step(S(EStep::IS_BET_1ST_COLLECT), &HoldemStep::StepBetEnd2);
  t.Step(S(EStep::IS_BET_2ND_COLLECT), &HoldemStep::StepBetEnd3);
  t.Step(S(EStep::IS_BET_3RD_COLLECT), &HoldemStep::StepBetEnd4);
  t.Step(S(EStep::IS_BET_4TH_COLLECT), &HoldemStep::StepBetEnd5);
  t.Step(S(EStep::IS_WIN_ANI1), &HoldemStep::StepGameResult);
  t.Step(S(EStep::IS_LAST_ANI_END), &HoldemStep::StepLastAni);
  t.Step(S(EStep::IS_GAME_END), &HoldemStep::GameEnd);
}

void HoldemStep::GameStop() {
  if (HoldemFlopCard* board = ResourceContainer::Get<HoldemFlopCard>()) board->AllClearForErrorHandle();
}

void HoldemStep::GameStart() { Kelvane::ActionPlayer::AllClear(); }

void HoldemStep::StepBlindCollect(float time) { MoveBetsToDealer(time); }

void HoldemStep::Step2CardCheckEnd(float) { HoldemParts::HideTimer(); }

void HoldemStep::StepOver_2CardCheckWait() {
  // Must come before the push: the new action carries the id "Divide" as well, so a later cancel
  // by that id would name it too.
  Kelvane::ActionPlayer::Cancel("Divide");
  Kelvane::ActionPlayer::PushAction(
      [] {
        HoldemParts::HideTimer();
        HoldemParts::MyCardBackParent();
        HoldemParts::ReleaseMyCard(true);
        if (!HasPool()) return;
        for (HoldemCard* card : ResourcePool::FindAll<HoldemCard>()) card->VibrationOff();
        // Only cards flagged bCheckToDelete go back to the pool here; the others stay on the table
        // for the rest of the hand.
        for (HoldemCard* card : ResourcePool::GetAll<HoldemCard>([](HoldemCard* c) { return c->bCheckToDelete; }))
          card->Back();
        for (HoldemPos* place : ResourceContainer::GetAll<HoldemPos>()) {
          if (!place->isThere()) continue;
          // Position 0 belongs to the own player only while that player is seated. The nick check
          // tells the cases apart: the own cards were already handled by ReleaseMyCard, but when a
          // spectator sees someone else at 0, that seat is laid down like the others.
          if (place->_roomIdx == 0) {
            GamePlayer* own = GamePlayer::Shown(0);
            if (own && table::IsOwnNick(own->Nick())) continue;
          }
          place->PutCardInstant(true);
        }
      },
      std::string("Divide"), std::vector<std::string>{});
}

// Common end of all four betting rounds: the bets go to the dealer and no seat keeps a running
// turn timer.
void HoldemStep::BetEnd(float time) {
  MoveBetsToDealer(time);
  ClearTimer();
}

void HoldemStep::StepBetEnd2(float time) { BetEnd(time); }
void HoldemStep::StepBetEnd3(float time) { BetEnd(time); }
void HoldemStep::StepBetEnd4(float time) { BetEnd(time); }
void HoldemStep::StepBetEnd5(float time) { BetEnd(time); }

void HoldemStep::StepGameResult(float time) {
  HoldemParts::ReleaseMyCard(false);
  MoveBetsToDealer(time);
}

// Clears what the hand left on the table. Cards, rank labels, bet markers and effects need the
// pool; the clear message to the IHoldemGameClear listeners and the sound flag do not, so they
// stay outside the pool check.
void HoldemStep::StepLastAni(float) {
  TimeContainer::ContainClear(HoldemFlopCard::kShiftDelayId, false);
  if (HasPool()) {
    for (HoldemCard* card : ResourcePool::GetAll<HoldemCard>()) card->Back();
    for (HoldemJokboItem* label : ResourcePool::GetAll<HoldemJokboItem>()) label->Back();
    for (HoldemBetItem* marker : ResourcePool::GetAll<HoldemBetItem>()) marker->Back();
    for (SpineEffectItem* effect : ResourcePool::GetAll<SpineEffectItem>()) effect->Back();
  }
  HoldemUtil::SendToInterface<IHoldemGameClear>();
  Holdem_RESULTINFO::bIsLoseSoundPlayed = false;
}

// Pending actions are cleared first, so none of them is left to work on the board once it has been
// emptied. The sound flag is reset here as well as in StepLastAni, so either step alone readies it
// for the next hand.
void HoldemStep::GameEnd(float) {
  Kelvane::ActionPlayer::AllClear();
  if (HoldemFlopCard* board = ResourceContainer::Get<HoldemFlopCard>()) {
    board->GameClear();
    board->cardCount = 0;
  }
  HoldemParts::ClearComCards();
  Holdem_RESULTINFO::bIsLoseSoundPlayed = false;
}

void HoldemStep::ClearTimer() {
  if (!HasPool()) return;
  for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>()) view->ClearTimer("HoldemTurn");
}

// ---- Room labels ------------------------------------------------------------------------

void HoldemBoardEntyInitializer::Start() {
  // Read before the room check, so the text is set even when there is no room info and the labels
  // stay untouched.
  option2string = STM::Get("INDO_HOLDEM_GAMETYPE");
  const auto& room = cGlobalInfos::GetIntoRoomInfo_ID();
  if (!room) return;
  const std::int64_t ante = room->stMIN_BETMONEY.ToInt64();
  if (platform::Text* label = entyLabel.get()) label->text = NumberUtil::ToStringWithKMB(ante, false, 3, true, false);
  std::string suffix;
  // Rule 1 shows option1string and adds nothing to the room line. Any other value shows
  // option2string and appends it: with the text "X" the room line ends in " / X".
  if (room->nRULE1 == 1) {
    if (platform::Text* label = optionLabel.get()) label->text = option1string;
  } else {
    if (platform::Text* label = optionLabel.get()) label->text = option2string;
    suffix = " / " + option2string;
  }
  if (platform::Text* label = roomInfoLabel.get())
    label->text = STM::Get("T_ANTI") + " " + NumberUtil::ToStringWithKMB(ante, true, 3, true, false) + suffix;
}

// Changes the ante label only; the room line keeps the ante that Start wrote.
void HoldemBoardEntyInitializer::SetEnty(long long enty) {
  if (platform::Text* label = entyLabel.get())
    label->text = NumberUtil::ToStringWithKMB(static_cast<std::int64_t>(enty), true, 3, true, false);
}

// ---- Serial routines --------------------------------------------------------------------

void HoldemCoroutineWrapper::Play(platform::Routine coroutine, std::string cancelID) {
  // Nothing is dropped from the queue. If A runs, B waits and C is played, the timed steps of A
  // and B are cleared, but both routines still run to their end before C.
  for (const auto& package : coroutineQueue) TimeContainer::Clear(package->tcNameList, false);
  if (currentCoroutine) TimeContainer::Clear(currentCoroutine->tcNameList, false);
  auto package = std::make_shared<CoroutinePackage>();
  package->coroutine = std::move(coroutine);
  package->tcNameList = std::move(cancelID);
  coroutineQueue.push_back(std::move(package));
  if (_isRunning) return;
  platform::Behaviour* host = _mono.get();
  if (!host) return;
  // Set before the start: if Run reached its end inside StartCoroutine, setting the flag
  // afterwards would leave it true with nothing running, and later calls would only queue.
  _isRunning = true;
  host->StartCoroutine(Run());
}

platform::Routine HoldemCoroutineWrapper::Run() {
  while (true) {
    // Looked at again after each routine, so packages added during the wait run in the same loop.
    // Only an empty queue or a lost host ends it.
    if (coroutineQueue.empty()) {
      currentCoroutine.reset();
      _isRunning = false;
      co_return;
    }
    currentCoroutine = coroutineQueue.front();
    coroutineQueue.pop_front();
    platform::Behaviour* host = _mono.get();
    if (!host) {
      _isRunning = false;
      co_return;
    }
    // The routine is moved out, but its package stays in currentCoroutine so that Play can still
    // find the name of the running timed steps.
    platform::Coroutine running = host->StartCoroutine(std::move(currentCoroutine->coroutine));
    co_await running;
  }
}

void HoldemCoroutine::Awake() {
  if (!_coroutine) _coroutine = std::make_unique<HoldemCoroutineWrapper>(this);
}

void HoldemCoroutine::Play(platform::Routine coroutine, std::string id) {
  HoldemCoroutine* runner = Instance();
  if (!runner) return;
  // Covers a call that comes before Awake has made the wrapper. Without a runner instance the
  // routine is discarded.
  if (!runner->_coroutine) runner->_coroutine = std::make_unique<HoldemCoroutineWrapper>(runner);
  runner->_coroutine->Play(std::move(coroutine), std::move(id));
}

}  // namespace Holdem_UGUI
