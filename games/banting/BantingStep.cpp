#include "games/banting/BantingStep.h"

#include <string>

#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPatternClear.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingSunChoice.h"
#include "games/banting/BantingTimer.h"
#include "games/banting/BantingWaitingText.h"
#include "platform/ui/Camera.h"

using Banting::E_GAMESTEP;

namespace {

constexpr int kSeatParts = 4;

// The part of type T the scene registered first; none when it has none.
template <class T>
T* Part() {
  return ResourceContainer::Instance() ? ResourceContainer::Get<T>() : nullptr;
}

// Every seat part of the table's layout. A seat its player has left hides its
// pad at once, but what the hand left on it (the result money, the win
// effect, the card counter) waits for the clean-up like any other seat's.
std::vector<BantingPlayerPos*> SeatParts() {
  std::vector<BantingPlayerPos*> seats;
  for (int p = 0; p < kSeatParts; ++p)
    if (BantingPlayerPos* seat = BantingPlayerPos::At(p)) seats.push_back(seat);
  return seats;
}

}  // namespace

void BantingStep::Bind(Table& t) {
  t.StepAction(static_cast<int>(E_GAMESTEP::IS_STOP), "Card", {"Card"}, &BantingStep::Stop);
  t.StepAction(static_cast<int>(E_GAMESTEP::IS_START_WAIT), "IS_START_WAIT", {""}, &BantingStep::StartWait);
  t.StepAction(static_cast<int>(E_GAMESTEP::IS_CHOICE_CARD), "IS_CHOICE_CARD", {""}, &BantingStep::ChoiceCard);
  t.StepAction(static_cast<int>(E_GAMESTEP::IS_DIVIDE), "IS_DIVIDE", {""}, &BantingStep::DivideStep);
  t.Step(static_cast<int>(E_GAMESTEP::IS_PATTERN_CLEAR), &BantingStep::PatternClear);
}

void BantingStep::Stop(float) {
  if (BantingGameMain* main = BantingGameMain::Get()) {
    main->step = E_GAMESTEP::IS_STOP;
    main->Clear();
  }
  // Every playing animation ends now; messages queued behind the step play afterwards.
  Kelvane::ActionPlayer::AllClear();

  if (auto* waiting = Part<BantingMyWaitingText>()) waiting->Clear();
  if (auto* choice = Part<BantingSunChoice>()) choice->Clear();
  if (auto* board = Part<BantingBoard>()) board->Clear();
  if (auto* hand = Part<BantingMyHand>()) hand->Clear();
  if (auto* buttons = Part<BantingGameButtons>()) buttons->Clear();
  BantingMission* mission = Part<BantingMission>();
  if (mission) mission->Clear();
  for (BantingPlayerPos* seat : SeatParts()) seat->Clear();
  if (ResourcePool::Instance()) ResourcePool::ClearAll<BantingCard>();
  if (mission) mission->ClearWithAlpha(TimeContainer::Stack(10, 0.5f, "STOP_CLEAR"));
}

void BantingStep::StartWait(float) {
  BantingGameMain* main = BantingGameMain::Get();
  if (main) main->step = E_GAMESTEP::IS_START_WAIT;
  for (BantingPlayerPos* seat : SeatParts()) {
    if (main && main->IsActivePlayer(seat)) seat->bPlaying = true;
    seat->Clear();
  }
  // The own player takes part: the waiting text goes.
  if (main && main->IsActivePlayer(BantingPlayerPos::At(0)))
    if (auto* waiting = Part<BantingMyWaitingText>()) waiting->Clear();
}

void BantingStep::ChoiceCard(float seconds) {
  BantingGameMain* main = BantingGameMain::Get();
  if (!main) return;
  main->step = E_GAMESTEP::IS_CHOICE_CARD;
  for (const platform::Ref<BantingPlayerPos>& ref : main->activePlayers) {
    BantingPlayerPos* seat = ref.get();
    if (!seat || !seat->bPlaying) continue;
    if (BantingTimer* ring = seat->timer.get()) ring->SetTimer(TimeContainer("TIMER", seconds, false));
  }
}

void BantingStep::DivideStep(float) {
  if (BantingGameMain* main = BantingGameMain::Get()) main->step = E_GAMESTEP::IS_DIVIDE;
}

void BantingStep::PatternClear(float) { PlayBantingPatternClear(); }
