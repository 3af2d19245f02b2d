/*
 * Turns three server messages of a round's start into timed actions: laying out the deck, dealing
 * the cards, and opening the first discard. Each handler reads its record from the socket buffer
 * and, if that succeeds, queues an action with the action player. The action's constructor turns
 * the times in the record into time containers, and its routine later spends them on the board,
 * the own hand and the other player's cards. The routines look up those objects when they run and
 * skip the steps whose object is absent.
 */
#include "games/gin/GinDeal.h"

#include <algorithm>

#include "comm/socket/SubGameSocket.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinDiscardList.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinPlayerPos.h"
#include "platform/engine/Log.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "wire/Message.h"

using Gin::Round::Part;
using Gin::Round::Secs;

namespace Gin::Round {

// Positions 0 and 2 pass through, and a negative position is returned as it came, without a
// warning here. Another position, such as 1, is logged and becomes -1, so callers need only test
// for the seats they handle.
int SeatOf(int serial, const std::string& what) {
  const int position = GameUtils::PositionOfPeerSerial(serial, what);
  if (position == 0 || position == 2 || position < 0) return position;
  platform::Log::Warning(what + " names serial " + std::to_string(serial) + " at position " +
                         std::to_string(position) + ", which this table does not show; skipped");
  return -1;
}

// Both ranges are inclusive; a 0 in either field makes the card unknown.
bool IsKnownCard(const stCARD& card) { return card.nNO >= 1 && card.nNO <= 13 && card.nTYPE >= 1 && card.nTYPE <= 4; }

std::string CardText(const stCARD& c) {
  return std::string("[").append(std::to_string(c.nTYPE)).append("/").append(std::to_string(c.nNO))
      .append(" idx ").append(std::to_string(c.nIDX)).append("]");
}

}  // namespace Gin::Round

namespace {

// The deal hands out ten rounds; the stacks are sized for that many cards a seat.
constexpr int kDealCards = 10;


}  // namespace

// ---- Gin_Deck --------------------------------------------------------------------

void Gin_Deck::Func() {
  if (auto pk = wire::TryRead<R_43_DECK>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Deck::Handle(const R_43_DECK&) { Kelvane::ActionPlayer::Play(std::make_shared<Action>()); }

// One delay of 0.01 for each card of a full deck; this message brings no times of its own.
Gin_Deck::Action::Action() : _tcStackDelay(GinBoard::kDeckSize, 0.01f, "DECK_DELAY") {}

platform::Routine Gin_Deck::Action::ActionRoutine() {
  GinBoard* board = Part<GinBoard>();
  if (!board) co_return;
  platform::Coroutine running = board->StartCoroutine(board->SetDeckRoutine(_tcStackDelay));
  if (running) co_await running;
}

// ---- Gin_Divide ------------------------------------------------------------------

void Gin_Divide::Func() {
  if (auto pk = wire::TryRead<R_43_DIVIDE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Divide::Handle(const R_43_DIVIDE& pk) {
  // The action's constructor takes the first record of this list without a check, so an empty list
  // has to stop here.
  if (pk.lUSERS.empty()) {
    platform::Log::Warning("gin deal: the deal lists no seat; skipped");
    return;
  }
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(pk));
}

Gin_Divide::Action::Action(R_43_DIVIDE pk) : _info(std::move(pk)) {
  for (const st43_DIVIDEDATA& d : _info.lUSERS) {
    if (Gin::Round::SeatOf(d.stUSER.nSERIAL, "gin deal") != 0) continue;
    // The first record of the own seat wins; a repeated one is ignored.
    if (!_myData) _myData = d;
  }
  if (!_myData) platform::Log::Warning("gin deal: no record of the own seat; the own cards stay face down");
  // Every duration comes from the first record, whichever seat it is.
  const st43_DIVIDEDATA& first = _info.lUSERS.front();
  int n = static_cast<int>(first.lCARDS.size());
  if (n != kDealCards)
    platform::Log::Warning("gin deal: the first record lists " + std::to_string(n) + " cards; timed for " +
                           std::to_string(kDealCards));
  // The stacks are sized for ten cards even if the record lists another number, which is only
  // logged.
  n = kDealCards;
  // The count sizes a stack below, so a negative value becomes 0 and one above the deck size is
  // cut to it.
  const int deckCount = std::clamp(_info.nDECKCOUNT, 0, GinBoard::kDeckSize);
  const float move = Secs(first.nMOVE_TIME);
  const float delay = Secs(first.nDELAY_TIME);
  const float open = Secs(first.nOPEN_TIME);
  const float deckMove = Secs(_info.nDECKMOVETIME);
  _tcStackMove = TimeContainer::Stack(6 * n, move, "DIVIDE_CARD_MOVE");
  _tcStackDelay = TimeContainer::Stack(n, delay, "DIVIDE_CARD_DELAY");
  // Four containers a card, as GinCard::MoveOpen uses for its turn, move, turn, move. With an open
  // time of 0.4 each container lasts 0.2, and the delay between cards below is 0.02.
  _tcStackOpen = TimeContainer::Stack(4 * n, open / 2, "DIVIDE_CARD_OPEN");
  _tcStackOpenDelay = TimeContainer::Stack(n, open / 20, "DIVIDE_CARD_OPEN_DELAY");
  _tcStackGather = TimeContainer::Stack(3 * n, open / 2, "DIVIDE_CARD_GATHER");
  _tcStackDeckMove = TimeContainer::Stack(deckCount, deckMove, "DIVIDE_DECK_CARD_MOVE");
  // Two halves, so the count takes as long in total as one deck card's move.
  _tcStackDeckCount = TimeContainer::Stack(2, deckMove / 2, "DIVIDE_DECK_CARD_COUNT");
}

TimeSequence Gin_Divide::Action::GetAllTimeContainerList() {
  return TimeContainer::StackSum{_tcStackMove,   _tcStackDelay,    _tcStackOpen,     _tcStackOpenDelay,
                                 _tcStackGather, _tcStackDeckMove, _tcStackDeckCount};
}

platform::Routine Gin_Divide::Action::ActionRoutine() {
  table::PlayEffect("E_DIVIDE");
  // The references are taken before the first wait and asked again with get() after it, because an
  // object may be gone by the time the deal has run.
  platform::Ref<GinBoard> boardRef(Part<GinBoard>());
  platform::Ref<GinMyHand> handRef(Part<GinMyHand>());
  platform::Ref<GinPlayerPos> otherRef(GinPlayerPos::At(2));
  GinBoard* board = boardRef.get();
  if (!board) co_return;
  // Without an own record the board still deals, with an empty one; the opening of the own cards
  // is then left out below.
  const st43_DIVIDEDATA myData = _myData.value_or(st43_DIVIDEDATA{});
  platform::Coroutine deal = board->StartCoroutine(board->DivideRoutine(myData, _tcStackMove, _tcStackDelay));
  if (deal) co_await deal;
  platform::Coroutine open, gather, deck;
  GinMyHand* hand = handRef.get();
  // Opening the own cards, gathering the other player's and moving the deck are all started before
  // the first of them is awaited, so they overlap. The action ends when the longest is over.
  if (hand && _myData) open = hand->DivideOpenCards(_tcStackOpen, _tcStackOpenDelay);
  if (GinPlayerPos* other = otherRef.get()) gather = other->GatherCards(_tcStackGather);
  if ((board = boardRef.get())) deck = board->MoveDeck(_tcStackDeckMove, _tcStackDeckCount);
  if (open) co_await open;
  if (gather) co_await gather;
  if (deck) co_await deck;
}

// ---- Gin_First_DropCard ----------------------------------------------------------

void Gin_First_DropCard::Func() {
  if (auto pk = wire::TryRead<R_43_FIRST_DROPCARD>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_First_DropCard::Handle(const R_43_FIRST_DROPCARD& pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(pk));
}

Gin_First_DropCard::Action::Action(R_43_FIRST_DROPCARD pk) : _info(std::move(pk)) {
  // The move gets the whole time, and the two opening parts and the last move share the same
  // length: with a time of 1 they take 0.5, 0.3 and 0.2.
  const float t = Secs(_info.nTIME);
  _tcOpenMove = TimeContainer("FIRST_DROPCARD_OPENMOVE", t, false);
  _tcOpen1 = TimeContainer("FIRST_DROPCARD_OPEN", 0.5f * t, false);
  _tcOpen2 = TimeContainer("FIRST_DROPCARD_OPEN", 0.3f * t, false);
  _tcLastMove = TimeContainer("FIRST_DROPCARD_LASTMOVE", 0.2f * t, false);
}

platform::Routine Gin_First_DropCard::Action::ActionRoutine() {
  // Taken before the wait so that the hand can be checked again at the end.
  platform::Ref<GinMyHand> handRef(Part<GinMyHand>());
  if (!Gin::Round::IsKnownCard(_info.stDROPCARD)) {
    // The deck stays as it is; the round still goes on with the hand's touch on.
    platform::Log::Warning("gin first discard: unknown card " + Gin::Round::CardText(_info.stDROPCARD) +
                           "; not opened");
  } else if (GinBoard* board = Part<GinBoard>()) {
    platform::Coroutine open = board->StartCoroutine(
        board->OpenFirstDropCard(_info.stDROPCARD, _info.nDECKCOUNT, _tcOpenMove, _tcOpen1, _tcOpen2, _tcLastMove));
    if (open) co_await open;
    // The list is looked up after the opening has finished, so one opened meanwhile gets its texts
    // too, and one closed meanwhile is left alone.
    if (GinDropCardList* list = GinDropCardList::Instance(); list && list->IsOpen()) list->SetTexts(_info.stDROPCARD);
  }
  // Reached on every path, also after an unknown card or without a board; otherwise the hand would
  // not get its touch from this action.
  if (GinMyHand* hand = handRef.get()) hand->EnableColliders(true);
}

// ---- Debug fabricators -------------------------------------------------------------

void AddGinDealHandlers(platform::GameObject* host) {
  host->AddComponent<Gin_Deck>();
  host->AddComponent<Gin_Divide>();
  host->AddComponent<Gin_First_DropCard>();
}
