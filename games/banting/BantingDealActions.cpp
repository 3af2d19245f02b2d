/*
 * Turns the messages that start a hand into changes on the table: each Func reads its message and,
 * where there is something to do, passes it to Handle. The choice row and the deal become actions
 * whose timers are made in the constructor and used when the action plays; a pick and the first
 * player's blink take effect at once. Players are mapped to seats with SeatOf, where a negative
 * result means the entry is skipped.
 */
#include "games/banting/BantingDealActions.h"

#include <algorithm>
#include <utility>

#include "core/ResourceContainer.h"
#include "games/banting/BantingDeck.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingSunChoice.h"
#include "games/banting/BantingTimer.h"
#include "platform/engine/Log.h"

namespace Banting {

// ---- The choice row ------------------------------------------------------------

Banting_ChoiceSun::Action::Action(R_41_CHOICE_SUN info)
    : BantingAction("R_41_CHOICE_SUN", CardId(), CardCancel(), info.lANITIME), _info(std::move(info)) {
  // The base class is initialised before the members, so it reads info.lANITIME before info is
  // moved away; from here on only _info holds the message.
  _tcDelay = Timer("CHOICESUN_CARD_DELAY", GetTime(E_TIME::CHOICE_MOVE_DELAY));
  _tcStack = Stack("CHOICESUN_CARD", static_cast<int>(_info.lCARDS.size()), GetTime(E_TIME::ALPHA_VIEW));
}

platform::Routine Banting_ChoiceSun::Action::ActionRoutine() {
  // The row shows itself after the delay; the channel is free at once.
  if (BantingSunChoice* row = Part<BantingSunChoice>()) row->Show(_tcDelay, _tcStack);
  // With nothing to wait for, this statement is what makes the function a coroutine.
  co_return;
}

void Banting_ChoiceSun::Func() {
  if (auto pk = ReadMessage<R_41_CHOICE_SUN>()) Handle(std::move(*pk));
}

void Banting_ChoiceSun::Handle(R_41_CHOICE_SUN pk) {
  SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

// ---- A pick --------------------------------------------------------------------

void Banting_ChoiceCard::Func() {
  if (auto pk = ReadMessage<R_41_CHOICE_CARD>()) Handle(*pk);
}

void Banting_ChoiceCard::Handle(const R_41_CHOICE_CARD& pk) {
  // The row ignores (and logs) a position outside it.
  if (BantingSunChoice* row = Part<BantingSunChoice>()) row->ChoiceCardSelect(pk);
}

void Banting_ChoiceError::Func() { ReadMessage<R_41_CHOICE_ERROR>(); }

// ---- The first player ----------------------------------------------------------

float Banting_CurrentSun::EffectSeconds(std::int32_t nTIME) {
  // 1500 gives 1.5 s; 10 gives 0.01 s and so falls back to 1.2 s, as do zero and negative times.
  const float t = static_cast<float>(nTIME) / 1000.0f;
  return t <= 0.01f ? 1.2f : t;
}

void Banting_CurrentSun::Func() {
  if (auto pk = ReadMessage<R_ID_CURRENTSUN>()) Handle(*pk);
}

void Banting_CurrentSun::Handle(const R_ID_CURRENTSUN& pk) {
  BantingGameMain* main = BantingGameMain::Get();
  if (!main) return;
  const int step = main->Step();
  const bool inWindow = step >= static_cast<int>(E_GAMESTEP::IS_CHOICE_CARD_SEND_WAIT) &&
                        step <= static_cast<int>(E_GAMESTEP::IS_DIVIDE_SEND_WAIT);
  if (!inWindow || main->bSunEffectPlayed) return;
  const int position = SeatOf(pk.stUSER, "the first player");
  // Leaving before the flag is set means that an unknown player does not use up the one blink.
  if (position < 0) return;
  main->currentSunIndex = position;
  if (BantingPlayerPos* seat = BantingPlayerPos::At(position))
    if (BantingTimer* timer = seat->timer.get()) timer->SunPlayerEff(EffectSeconds(pk.nTIME));
  main->bSunEffectPlayed = true;
}

// ---- The deal ------------------------------------------------------------------

Banting_Divide::Action::Action(R_41_DIVIDE info)
    : BantingAction("R_41_DIVIDE", CardId(), CardCancel(), {}), _info(std::move(info)) {
  // The times come from the first entry as the server listed it; the seats
  // dealt are the entries that name a seat of the table.
  if (!_info.lUSERS.empty()) {
    _move = static_cast<float>(_info.lUSERS.front().nMOVE_TIME) / 1000.0f;
    _delay = static_cast<float>(_info.lUSERS.front().nDELAY_TIME) / 1000.0f;
  }
  std::erase_if(_info.lUSERS, [](const st41_DIVIDEDATA& user) { return SeatOf(user.stUSER, "the deal") < 0; });
  const int n = static_cast<int>(_info.lUSERS.size());
  // The whole deck takes 0.3 s to set however many seats are dealt: with 4 seats, 52 timers of
  // about 0.0058 s. The test avoids dividing by zero when no entry is left.
  const float deckStep = n > 0 ? 0.3f / 13.0f / static_cast<float>(n) : 0.0f;
  _tcStackDeckSet = Stack("DIVIDE_DECK_CARD_SET_DELAY", 13 * n, deckStep);
  _tcStackCard = Stack("DIVIDE_CARD", 39 * n, _move);
  // Two timers for each of 13 cards, each half a flight long, so that a pair lasts as long as one
  // _move.
  _tcStackMyCard = Stack("DIVIDE_MYCARD", 26, _move / 2);
  _tcStackCardDelay = Stack("DIVIDE_CARD_DELAY", 13 * n, _delay);
}

platform::Routine Banting_Divide::Action::ActionRoutine() {
  TimeContainer::Clear("TIMER", false);
  if (BantingSunChoice* row = Part<BantingSunChoice>()) row->Clear();
  if (BantingMission* mission = Part<BantingMission>()) mission->SetNo2(0);

  const int n = static_cast<int>(_info.lUSERS.size());
  if (BantingDeck* deck = Part<BantingDeck>()) {
    platform::Coroutine set = StartOn(deck, deck->SetDeck(n, _tcStackDeckSet));
    co_await set;
    // The deck may be gone after the wait, so it is looked up again instead of using the earlier
    // pointer. Without it the flight is skipped, but the steps below still run.
    if (BantingDeck* again = Part<BantingDeck>()) {
      platform::Coroutine deal =
          StartOn(again, again->Divide(_info.lUSERS, _tcStackCard, _tcStackMyCard, _tcStackCardDelay));
      co_await deal;
    }
  }

  const bool ownDealt = std::any_of(_info.lUSERS.begin(), _info.lUSERS.end(), [](const st41_DIVIDEDATA& user) {
    return SeatOf(user.stUSER, "the deal") == 0;
  });
  if (!ownDealt) co_return;
  if (BantingGameButtons* buttons = Part<BantingGameButtons>()) buttons->SetBtn(buttons->cardLineBtn.get(), true);
  if (BantingMyHand* hand = Part<BantingMyHand>()) {
    hand->SortBySortType(2);
    // Colliders come on only after the cards are dealt and sorted; until then
    // BantingCard::OnPointerDown ignores touches.
    hand->EnableCardColliders(true);
    hand->CreateJokboButtons();
  }
}

void Banting_Divide::Func() {
  if (auto pk = ReadMessage<R_41_DIVIDE>()) Handle(std::move(*pk));
}

void Banting_Divide::Handle(R_41_DIVIDE pk) {
  // The step is set even when the deal is then dropped. The test below sees the unfiltered list,
  // so entries that name no seat still play, as a deal for zero seats.
  SetStep(pk.nSTEP);
  // The deal's times come from its first entry: a deal of nobody cannot play.
  if (pk.lUSERS.empty()) {
    platform::Log::Warning("banting: R_41_DIVIDE lists no player; dropped");
    return;
  }
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

}  // namespace Banting
