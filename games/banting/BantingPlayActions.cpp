/*
 * Plays the messages of a running hand on the table. A handler's Func reads its message and Handle
 * queues an Action, whose constructor prepares the named timers and whose ActionRoutine later
 * changes the seat, the own hand, the board and the buttons. The actions work on shared state: the
 * seats' card lists, the board's finished flag and draw order, and timers that a later action ends
 * by name. A turn's countdown, for instance, runs on "TIMER" until it expires or a registration or
 * pass clears that name. A refused registration and the auto-pass reply are read without queuing
 * anything.
 */
#include "games/banting/BantingPlayActions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ResourcePool.h"
#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingDealActions.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingMissionActions.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingTimer.h"
#include "games/banting/BantingViewCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/ui/Camera.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace Banting {

namespace {

// "M" or "F" by the own player's sex (0 male), for the own voices.
std::string OwnVoicePrefix() { return GameUtils::st_mySex == 0 ? "M" : "F"; }

// Waits a container out on the action player (it completes it at the end).
platform::Coroutine WaitOut(const TimeContainer& tc) {
  return CC::Wait(Kelvane::ActionPlayer::Instance(), tc);
}

}  // namespace

// ---- Shared pieces -------------------------------------------------------------

namespace PlayParts {

// Both ranges are inclusive: 13/4 passes, while 0/1, 14/1 and 5/0 are refused.
bool IsCard(const stCARD& card) { return card.nNO >= 1 && card.nNO <= 13 && card.nTYPE >= 1 && card.nTYPE <= 4; }

// Callers have to expect null. The pool is counted before the pop so that an empty pool ends in a
// logged refusal.
BantingCardStack* NewStack(BantingBoard* board) {
  if (!board) {
    platform::Log::Warning("banting: the table has no board; a registration is not laid");
    return nullptr;
  }
  if (ResourcePool::PooledCount(platform::TypeNameOf<BantingCardStack>()) == 0) {
    platform::Log::Warning("banting: the card-stack pool is empty; a registration is not laid");
    return nullptr;
  }
  auto* stack = ResourcePool::Pop<BantingCardStack>(CardStackData{});
  if (!stack) return nullptr;
  platform::Transform* t = stack->transform();
  // Without a stack anchor the board's own transform is the parent. Scale and position are set
  // after the parenting, so they are relative to the new parent.
  t->SetParent(board->cardStackTrans.get() ? board->cardStackTrans.get() : board->transform(), false);
  t->SetLocalScale(platform::Vector3(1, 1, 1));
  t->SetLocalPosition(platform::Vector3(0, 0, 0));
  return stack;
}

// Called once per registered record. GetCard prefers the exact card but falls back to the last one
// the seat holds, so a seat whose cards are unknown still gives one up. The card leaves the seat's
// list before the next call, so two records never take the same card.
BantingCard* MoveToStack(BantingPlayerPos* seat, const stCARD& record, BantingCardStack* stack, BantingBoard* board) {
  if (!seat || !stack || !board) return nullptr;
  if (!IsCard(record)) {
    platform::Log::Warning("banting: a registration names the unknown card " + std::to_string(record.nNO) + "/" +
                           std::to_string(record.nTYPE) + "; skipped");
    return nullptr;
  }
  BantingCard* card = seat->GetCard(record);
  if (!card) {
    platform::Log::Warning("banting: seat " + std::to_string(seat->index) +
                           " registers a card it does not hold; skipped");
    return nullptr;
  }
  const bool own = seat->index == 0;
  // The record is set even on an exact match; for a card that GetCard chose as a fallback this is
  // what gives it the registered number and suit.
  card->SetCard(record, own);
  if (own) {
    // Ends whatever the card itself is still running, so an unfinished move cannot pull it away
    // from the stack.
    card->StopAllCoroutines();
    if (BantingMyHand* hand = card->hand.get()) {
      std::erase(hand->cardList, card);
      if (hand->dragCard == card) hand->dragCard = nullptr;
    }
    // The card's own hand link and the registered hand are both cleaned. When they are the same
    // hand the second erase finds nothing and changes nothing.
    if (BantingMyHand* hand = Part<BantingMyHand>()) {
      std::erase(hand->cardList, card);
      if (hand->dragCard == card) hand->dragCard = nullptr;
    }
    if (platform::SpriteRenderer* sprite = card->spr.get()) sprite->color = platform::Color::white();
    // The link goes before the card is lowered, so UnSelect works on a card that no longer belongs
    // to a hand.
    card->hand.reset();
    card->UnSelect(false);
    card->dragging = false;
  }
  card->EnableCollider(false);
  card->pointerEnabled = false;
  // Empty references go out with the card, so the list size that SetScore shows afterwards counts
  // only cards still held.
  std::erase_if(seat->cardList, [card](const platform::Ref<BantingCard>& c) { return !c || c.get() == card; });
  // The counter moves on with each card: with 10 stored, this card draws at 10 and the next at 11,
  // so later cards lie on top.
  card->SetSortingOrder(board->cardSortingOrder++, "World");
  stack->cardList.push_back(card);
  card->transform()->SetParent(stack->transform());
  return card;
}

}  // namespace PlayParts

// ---- A turn ----------------------------------------------------------------------

Banting_CurrentTurn::Action::Action(R_41_CURRENTTURN info)
    : BantingAction("R_41_CURRENTTURN", CardId(), CardCancel(), {}), _info(std::move(info)) {
  // The message gives milliseconds: an nTIME of 15000 makes a timer of 15 seconds.
  _tc = Timer("TIMER", static_cast<float>(_info.nTIME) / 1000.0f);
}

// The highlight stays on for as long as the countdown is awaited. Only the own seat gets the
// voice, the effect and its side buttons.
platform::Routine Banting_CurrentTurn::Action::ActionRoutine() {
  // A board still fading out empties at once.
  TimeContainer::Clear("PATTERN_CLEAR", false);
  const int position = SeatOf(_info.stUSER, "the turn");
  platform::Ref<BantingPlayerPos> seat(BantingPlayerPos::At(position));
  if (!seat) co_return;
  if (platform::SpriteRenderer* over = seat->padOver.get()) over->gameObject()->SetActive(true);
  if (position == 0) {
    table::PlayVoice(OwnVoicePrefix() + "_MYTURNSTART_" + std::to_string(platform::Random::Range(1, 4)));
    table::PlayEffect("E_MYTURN");
    if (BantingGameButtons* buttons = Part<BantingGameButtons>()) buttons->SetSideBtnEnable(true);
  }
  if (BantingTimer* timer = seat->timer.get()) {
    platform::Coroutine countdown = StartOn(timer->Runner(), timer->SetTimerRoutine(_tc));
    co_await countdown;
  }
  // The seat may have gone during the countdown, so it is fetched again through its reference.
  if (BantingPlayerPos* s = seat.get())
    if (platform::SpriteRenderer* over = s->padOver.get()) over->gameObject()->SetActive(false);
}

void Banting_CurrentTurn::Func() {
  // An unreadable message gives an empty result, and nothing is queued.
  if (auto pk = ReadMessage<R_41_CURRENTTURN>()) Handle(std::move(*pk));
}

void Banting_CurrentTurn::Handle(R_41_CURRENTTURN pk) {
  // The step is read first because the next line moves the message into the action. It is
  // therefore set on arrival, not when the action plays.
  SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

// ---- A registration ------------------------------------------------------------

Banting_CardReg::Action::Action(R_41_CARDREG info)
    : BantingAction("R_41_CARDREG", CardId(), CardCancel(), info.lANITIME), _info(std::move(info)) {
  // nANI_IDX carries two values: 103 means animation 3 on the last registration, 3 the same
  // animation on an ordinary one. The test has to come before the modulo, which removes the mark.
  bLast = _info.nANI_IDX > 99;
  _info.nANI_IDX %= 100;
  const int n = static_cast<int>(_info.stREG.lCARDS.size());
  const float move = GetTime(E_TIME::REG_CARD_MOVE);
  const float down = GetTime(E_TIME::REG_CARD_DOWN);
  const float delay = GetTime(E_TIME::REG_CARD_DELAY);
  // Timer counts grow with the registered cards. Five cards get 5 rotate timers, 10 open timers
  // and 15 each for up, down and delay; with a move time of 0.4 a rotate timer lasts 0.2 and an
  // open timer 0.1.
  _tcStackCardRotate = Stack("CARDREG_CARD_ROTATE", n, move / 2);
  _tcStackCardOpen = Stack("CARDREG_CARD_OPEN", 2 * n, move / 4);
  _tcStackCardUp = Stack("CARDREG_CARD_UP", 3 * n, move);
  _tcStackCardDown = Stack("CARDREG_CARD_DOWN", 3 * n, down);
  // The last registration gets many short effect timers, 100 of 0.07 seconds for five cards, where
  // an ordinary one gets 20 of 0.3 seconds.
  _tcStackCardEff = bLast ? Stack("CARDREG_CARD_EFF", 20 * n, 0.07f) : Stack("CARDREG_CARD_EFF", 4 * n, 0.3f);
  // Shares its name with the effect stack above, so clearing that name reaches both.
  _tcStackCardEffClear = Stack("CARDREG_CARD_EFF", 2 * n, 0.3f);
  _tcStackCardDelay = Stack("CARDREG_CARD_DELAY", 3 * n, delay);
}

// Works in a fixed order: finish older timers, move the cards, refresh the count and layout, wait
// for the board's animation, and only then update the mission and the show button.
platform::Routine Banting_CardReg::Action::ActionRoutine() {
  // Finishes the running turn's countdown, which lets the turn action go on and switch its
  // highlight off.
  TimeContainer::Clear("TIMER", false);
  TimeContainer::Clear("CardStack", false);
  const int position = SeatOf(_info.stREG.stUSER, "a registration");
  BantingPlayerPos* seat = BantingPlayerPos::At(position);
  if (!seat) co_return;
  const bool own = position == 0;
  if (own) TimeContainer::Clear("Card", false);

  platform::Ref<BantingBoard> board(Part<BantingBoard>());
  platform::Ref<BantingGameButtons> buttons(Part<BantingGameButtons>());
  // The card-count view reads this flag after its wait and leaves the show button off once the
  // hand is finished.
  if (board) board->bFinished = bLast;
  if (bLast && buttons) buttons->Clear();

  BantingCardStack* stack = PlayParts::NewStack(board.get());
  if (!stack) co_return;
  for (const stCARD& record : _info.stREG.lCARDS) PlayParts::MoveToStack(seat, record, stack, board.get());
  // A registration of no card the seat holds lays nothing: an empty stack
  // would become the pattern to beat.
  if (stack->cardList.empty()) {
    stack->Back();
    // With no stack the board's Reg is skipped below, while the score, layout, mission and buttons
    // are still refreshed.
    stack = nullptr;
  }
  if (stack) {
    // Filled in before Reg starts on this stack. nANI_IDX is already the plain animation here,
    // because the constructor took the last-registration mark off.
    stack->pattern = static_cast<E_PATTERN>(_info.stREG.nPATTERN);
    stack->regAni = static_cast<E_REGANI>(_info.nANI_IDX);
    stack->playerIdx = position;
  }

  // Has to follow the moves, since the score is the size of the seat's remaining list.
  seat->SetScore();
  if (own) {
    // The line-up is started but not awaited, so the remaining cards close the gaps while the
    // registered ones travel to the board.
    if (BantingMyHand* hand = Part<BantingMyHand>()) hand->AlignCards();
    if (buttons) buttons->SetSideBtnEnable(false);
  } else {
    seat->SetCardPos();
  }

  // References, because the seat and the stack may go away while the routine waits for Reg.
  platform::Ref<BantingPlayerPos> seatRef(seat);
  platform::Ref<BantingCardStack> stackRef(stack);
  if (BantingBoard* b = board.get(); b && stackRef) {
    platform::Coroutine reg = StartOn(b, b->Reg(stack, _tcStackCardRotate, _tcStackCardOpen, _tcStackCardUp,
                                               _tcStackCardDown, _tcStackCardEff, _tcStackCardEffClear,
                                               _tcStackCardDelay));
    co_await reg;
  }

  // Applied after the board's animation, so the panel changes only once the cards are down.
  if (BantingMission* mission = Part<BantingMission>()) mission->SetNo2(_info.nNO2DOWN);
  if (own)
    if (BantingGameButtons* b = buttons.get()) {
      // An own registration starts the count of card views afresh, which makes the show button
      // available again after it was used up.
      b->cardShowCount = 0;
      const BantingPlayerPos* s = seatRef.get();
      b->SetCardShowBtn(s ? static_cast<int>(s->cardList.size()) : 0);
    }
}

void Banting_CardReg::Func() {
  if (auto pk = ReadMessage<R_41_CARDREG>()) Handle(std::move(*pk));
}

void Banting_CardReg::Handle(R_41_CARDREG pk) {
  SetStep(pk.nSTEP);
  // A registration by a player without a seat has nothing to move.
  if (SeatOf(pk.stREG.stUSER, "a registration") < 0) {
    // The step and the times the message carries are still taken over, although no action is
    // queued.
    BantingAction::AddTimes(pk.lANITIME);
    return;
  }
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

// The content is not used: a refusal queues no action and changes nothing here.
void Banting_CardRegError::Func() { ReadMessage<R_41_CARDREGERROR>(); }

// ---- A pass --------------------------------------------------------------------

Banting_GamePass::Action::Action(R_41_GAMEPASS info)
    : BantingAction("R_41_GAMEPASS", CardId(), CardCancel(), info.lANITIME), _info(std::move(info)) {}

// The pass mark raised here stays until the pattern clear fades it out or the seat is cleared. For
// the own seat the line-up also brings raised cards back down.
platform::Routine Banting_GamePass::Action::ActionRoutine() {
  TimeContainer::Clear("TIMER", false);
  const int position = SeatOf(_info.stUSER, "a pass");
  BantingPlayerPos* seat = BantingPlayerPos::At(position);
  if (!seat) co_return;
  seat->PassOn();
  if (position == 0) {
    if (BantingMyHand* hand = Part<BantingMyHand>()) hand->AlignCards();
    if (BantingGameButtons* buttons = Part<BantingGameButtons>()) buttons->SetSideBtnEnable(false);
  }
}

void Banting_GamePass::Func() {
  if (auto pk = ReadMessage<R_41_GAMEPASS>()) Handle(std::move(*pk));
}

void Banting_GamePass::Handle(R_41_GAMEPASS pk) {
  SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

// ---- A card-count view ---------------------------------------------------------

Banting_ViewCardCount::Action::Action(R_41_VIEW_CARDCNT info)
    : BantingAction("R_41_VIEW_CARDCNT", std::string("ViewCardCount"), std::vector<std::string>{"ViewCardCount"},
                    info.lANITIME),
      _info(std::move(info)) {
  // Read once, so the badge and the wait in the routine use the same duration.
  _view = GetTime(E_TIME::VIEW_CARDCOUNT);
}

platform::Routine Banting_ViewCardCount::Action::ActionRoutine() {
  const int position = SeatOf(_info.stUSER, "a card-count view");
  platform::Ref<BantingPlayerPos> seat(BantingPlayerPos::At(position));
  if (!seat) co_return;
  if (BantingViewCard* badge = seat->viewCard.get()) badge->ViewCard(_info.nCARDCNT, _view);
  if (position != 0) co_return;

  platform::Ref<BantingGameButtons> buttons(Part<BantingGameButtons>());
  if (!buttons) co_return;
  // Counts the own views since the last own registration. The button goes off for the length of
  // the view.
  ++buttons->cardShowCount;
  buttons->SetBtn(buttons->cardShowBtn.get(), false);
  // Not one of the action's containers: a second view waits for this one.
  co_await platform::WaitForSeconds{_view + 0.5f};

  BantingGameButtons* b = buttons.get();
  BantingPlayerPos* s = seat.get();
  const BantingBoard* board = Part<BantingBoard>();
  // The count decides whether the button returns: after views 1 and 2 it does, after view 3 it
  // stays off until an own registration resets the count to 0. An empty hand or a finished board
  // also keeps it off.
  if (b && s && b->cardShowCount <= 2 && !s->cardList.empty() && !(board && board->bFinished))
    UGUIUtil::SetState(b->cardShowBtn.get(), 1);
}

void Banting_ViewCardCount::Func() {
  if (auto pk = ReadMessage<R_41_VIEW_CARDCNT>()) Handle(std::move(*pk));
}

void Banting_ViewCardCount::Handle(R_41_VIEW_CARDCNT pk) {
  // Unlike a turn, registration or pass, a view leaves the step alone.
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

// ---- The card open -------------------------------------------------------------

Banting_CardOpen::Action::Action(R_41_CARDOPEN info)
    : BantingAction("R_41_CARDOPEN", CardId(), CardCancel(),
                    info.lUSER.empty() ? std::vector<stTIME>{} : info.lUSER.front().lANITIME),
      _info(std::move(info)) {
  // Players without a seat are dropped before n is taken, so the stacks below are sized for the
  // seats that open. The times were read from the message's first entry before this, even if that
  // entry is dropped here.
  std::erase_if(_info.lUSER, [](const st41_OPENDATA& user) { return SeatOf(user.stUSER, "the card open") < 0; });
  const int n = static_cast<int>(_info.lUSER.size());
  const float cardMove = GetTime(E_TIME::CARD_MOVE);
  const float openMove = GetTime(E_TIME::CARDOPEN_MOVE);
  // Sized for full hands of 13: two move timers per own card, and per open seat 26 open timers and
  // 13 delays. Four seats make 104 and 52.
  _tcStackCardMove = Stack("CARDOPEN_CARD_MOVE", 26, cardMove / 2);
  _tcOpenDelay = Timer("CARDOPEN_CARD_OPEN_DELAY", openMove);
  _tcStackCardOpen = Stack("CARDOPEN_CARD_OPEN", 26 * n, openMove / 2);
  _tcStackCardOpenDelay = Stack("CARDOPEN_CARD_OPEN_DELAY", 13 * n, GetTime(E_TIME::CARD_MOVE_DELAY));
}

// The own cards close first, then a pause follows, then the seats open side by side.
platform::Routine Banting_CardOpen::Action::ActionRoutine() {
  if (BantingMyHand* hand = Part<BantingMyHand>(); hand && !hand->cardList.empty()) {
    // Touch goes off before anything else, so no tap can raise a card while the hand closes.
    hand->EnableCardColliders(false);
    TimeContainer::Clear("Card", false);
    hand->Unselect();
    platform::Coroutine close = StartOn(hand, hand->CloseCards(_tcStackCardMove));
    co_await close;
  }
  {
    platform::Coroutine wait = WaitOut(_tcOpenDelay);
    co_await wait;
  }
  platform::Coroutine last;
  bool first = true;
  for (const st41_OPENDATA& user : _info.lUSER) {
    BantingPlayerPos* seat = BantingPlayerPos::At(SeatOf(user.stUSER, "the card open"));
    if (!seat) continue;
    // Started without waiting, so the seats open together; only the first one found plays the
    // sound.
    last = StartOn(seat, seat->OpenCards(user, _tcStackCardOpen, _tcStackCardOpenDelay, first));
    first = false;
  }
  co_await last;
}

void Banting_CardOpen::Func() {
  if (auto pk = ReadMessage<R_41_CARDOPEN>()) Handle(std::move(*pk));
}

void Banting_CardOpen::Handle(R_41_CARDOPEN pk) {
  SetStep(pk.nSTEP);
  // The open's times come from its first entry: an open of nobody cannot play.
  if (pk.lUSER.empty()) {
    platform::Log::Warning("banting: R_41_CARDOPEN lists no player; dropped");
    return;
  }
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

void Banting_AutoPassSet::Func() { ReadMessage<R_41_AUTOPASSSET>(); }

}  // namespace Banting

void AddBantingPlayHandlers(platform::GameObject* host) {
  if (!host) return;
  using namespace Banting;
  // A new handler for the hand has to be added to this list, or this function will not attach it
  // to the host.
  host->AddComponent<Banting_ChoiceSun>();
  host->AddComponent<Banting_ChoiceCard>();
  host->AddComponent<Banting_ChoiceError>();
  host->AddComponent<Banting_CurrentSun>();
  host->AddComponent<Banting_Divide>();
  host->AddComponent<Banting_CurrentTurn>();
  host->AddComponent<Banting_CardReg>();
  host->AddComponent<Banting_CardRegError>();
  host->AddComponent<Banting_GamePass>();
  host->AddComponent<Banting_ViewCardCount>();
  host->AddComponent<Banting_CardOpen>();
  host->AddComponent<Banting_AutoPassSet>();
  host->AddComponent<Banting_SetMission>();
  host->AddComponent<Banting_MissionState>();
  host->AddComponent<Banting_SPReg>();
}
