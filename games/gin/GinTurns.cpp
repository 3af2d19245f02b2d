/*
 * Turns the server's turn messages of a Gin round into changes of hand, piles and timer. Each Func
 * reads its message from the socket buffer and passes it to Handle, which checks it and, where a
 * serial is given, maps it to a position: 0 is the own seat, a negative one ends the handling.
 * State that must hold at once, such as the hand step, is set in Handle; turns and card moves then
 * go to an action played through ActionPlayer. The card actions change the owning lists first and
 * animate afterwards, with containers their constructors have timed from the message.
 */
#include "games/gin/GinTurns.h"

#include <algorithm>

#include "comm/socket/SubGameSocket.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinButtons.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardAnim.h"
#include "games/gin/GinDeal.h"
#include "games/gin/GinDiscardList.h"
#include "games/gin/GinGuide.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinPlayerPos.h"
#include "games/gin/GinTimer.h"
#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "table/GamePopupManager.h"
#include "table/TableSupport.h"
#include "wire/Message.h"

using Gin::E_BTN;
using Gin::E_FINISH;
using Gin::E_GAMESTEP;
using Gin::E_REC_TYPE;
using Gin::Round::CardText;
using Gin::Round::IsKnownCard;
using Gin::Round::Part;
using Gin::Round::Secs;
using Gin::Round::SeatOf;

namespace {


void ApplyButtons(const std::vector<stBUTTONSET>& buttons) {
  if (GinBtnSet* set = GinBtnSet::Instance()) set->ButtonSet(buttons);
}

// A button counts as offered only in state 1; one that is listed with another state does not.
bool Offers(const std::vector<stBUTTONSET>& buttons, E_BTN btn) {
  return std::any_of(buttons.begin(), buttons.end(), [btn](const stBUTTONSET& b) {
    return b.nINDEX == static_cast<int>(btn) && b.nSTATE == 1;
  });
}

void ClearGuide() {
  if (GinGuide* guide = Part<GinGuide>()) guide->ClearGuide();
}

// Called from the handlers rather than the actions, so code that reads myCurStep, such as the
// timer's drop warning, sees the new step without waiting for the action to play.
void SetHandStep(E_GAMESTEP step) {
  if (GinMyHand* hand = Part<GinMyHand>()) hand->myCurStep = step;
}

// The running countdown is replaced; without a timer the container runs out unseen.
void StartTimer(const TimeContainer& tc, bool bMine) {
  if (GinTimer* timer = Part<GinTimer>()) timer->SetTimer(tc, bMine);
}

}  // namespace

// ---- Gin_Turn_Rec ------------------------------------------------------------------

void Gin_Turn_Rec::Func() {
  // A message that cannot be read yields nothing and is dropped without touching the table; the
  // other Func methods work the same way.
  if (auto pk = wire::TryRead<R_43_TURN_REC>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Turn_Rec::Handle(const R_43_TURN_REC& pk) {
  const int position = SeatOf(pk.stUSER.nSERIAL, "gin take turn");
  if (position < 0) return;
  const bool mine = position == 0;
  // Ends the previous countdown. This has to come before MakeContainer below, whose new container
  // runs under the same list.
  TimeContainer::Clear(GinTimer::kTimerList, false);
  if (mine) SetHandStep(E_GAMESTEP::IS_TURN_REC_CARD);
  Kelvane::ActionPlayer::Play(
      std::make_shared<Action>(pk, mine, GinTimer::MakeContainer(pk.nSTEPTIME, pk.nCURTIME)));
}

platform::Routine Gin_Turn_Rec::Action::ActionRoutine() {
  ApplyButtons(_info.lBTNS);
  if (_bMine) {
    if (GinGuide* guide = Part<GinGuide>()) {
      // An offered PASS selects the first-turn guide. Otherwise the take guide is told whether the
      // discard pile may be taken from, which is the case when REC_TABLE is offered.
      if (Offers(_info.lBTNS, E_BTN::PASS))
        guide->SetFirstTurnGuide();
      else
        guide->SetRecTurnGuide(Offers(_info.lBTNS, E_BTN::REC_TABLE));
    }
  } else if (GinBoard* board = Part<GinBoard>()) {
    board->ClearCardSelect();
  }
  GinTimer* timer = Part<GinTimer>();
  if (_bMine && timer) timer->PlayMyTurnSound();
  // SetTimer replaces whatever countdown still runs, unlike the drop turn, which leaves a running
  // one alone.
  StartTimer(_tc, _bMine);
  co_return;
}

// ---- Gin_Turn_Drop -----------------------------------------------------------------

void Gin_Turn_Drop::Func() {
  if (auto pk = wire::TryRead<R_43_TURN_DROP>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Turn_Drop::Handle(const R_43_TURN_DROP& pk) {
  const int position = SeatOf(pk.stUSER.nSERIAL, "gin drop turn");
  if (position < 0) return;
  const bool mine = position == 0;
  // Set before the action plays, because the running countdown gives its drop warning only if it
  // finds the hand in this step.
  if (mine) SetHandStep(E_GAMESTEP::IS_TURN_DROP_CARD);
  // The take turn's countdown goes on; this one only starts when none runs.
  Kelvane::ActionPlayer::Play(
      std::make_shared<Action>(pk, mine, GinTimer::MakeContainer(pk.nSTEPTIME, pk.nCURTIME)));
}

platform::Routine Gin_Turn_Drop::Action::ActionRoutine() {
  ApplyButtons(_info.lBTNS);
  GinTimer* timer = Part<GinTimer>();
  // The timer tries its warning once per countdown and may have done so while the hand was still
  // in its take step, so the time left is checked here again. With the default limit of 5 s, 4000
  // ms left warns and 6000 ms does not.
  if (_bMine) {
    // A drop turn that begins with little time left warns at once.
    if (timer && timer->myDropWarningTime > Secs(_info.nCURTIME))
      if (GinBoard* board = Part<GinBoard>()) board->SetMyTurnDropSpine(2);
    if (GinGuide* guide = Part<GinGuide>()) guide->SetDropTurnGuide(0);
  }
  // bOn holds from the start of a countdown until EndCountdown, so _tc is used only when no
  // countdown is running. Replacing a running one would set ring, colours and stage back to their
  // start.
  if (timer && !timer->bOn) timer->SetTimer(_tc, _bMine);
  co_return;
}

// ---- Gin_Rec_Card --------------------------------------------------------------------

void Gin_Rec_Card::Func() {
  if (auto pk = wire::TryRead<R_43_REC_CARD>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Rec_Card::Handle(const R_43_REC_CARD& pk) {
  const int position = SeatOf(pk.stUSER.nSERIAL, "gin taken card");
  if (position < 0) return;
  // Only these two kinds name a pile. The action knows just table or not table, so another value
  // would be played as a take from the deck.
  if (pk.nRECTYPE != static_cast<int>(E_REC_TYPE::_REC_DECK) && pk.nRECTYPE != static_cast<int>(E_REC_TYPE::_REC_TABLE)) {
    platform::Log::Warning("gin taken card: unknown take kind " + std::to_string(pk.nRECTYPE) + "; skipped");
    return;
  }
  const bool mine = position == 0;
  // The opponent's deck take may carry a hidden card; the own card must be one of the deck.
  if (mine && !IsKnownCard(pk.stCARD)) {
    platform::Log::Warning("gin taken card: unknown card " + CardText(pk.stCARD) + " for the own hand; skipped");
    return;
  }
  if (mine) {
    // The take is decided, so the hand leaves its take step before the card starts to move.
    SetHandStep(E_GAMESTEP::IS_STOP);
    if (GinBoard* board = Part<GinBoard>()) {
      // A card already pulled into the hand stays where it was let go: the
      // withdrawn offer would otherwise put it back onto its pile.
      const auto& pile = pk.nRECTYPE == static_cast<int>(E_REC_TYPE::_REC_TABLE) ? board->dropCardList
                                                                                 : board->deckCardList;
      // The top card is the last list entry, and the empty check must come first because back() on
      // an empty vector is undefined.
      if (!pile.empty() && pile.back()->transform()->localPosition().y <= board->cardDragRecYPos)
        pile.back()->ClearDragStartPos();
      board->ClearCardSelect();
    }
  }
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(pk, position));
}

Gin_Rec_Card::Action::Action(R_43_REC_CARD pk, int position)
    : _info(std::move(pk)),
      _position(position),
      _bMine(position == 0),
      _bTable(_info.nRECTYPE == static_cast<int>(E_REC_TYPE::_REC_TABLE)) {
  const float t = Secs(_info.nTIME);
  float add = t;
  if (_bTable) {
    _tcStackShake = TimeContainer::Stack(2, 0.25f * t, "Card");
    _tcWait = TimeContainer("Card", 0.5f * t, false);
    add = 0.25f * t;
  }
  if (_bMine) {
    _tcStackAdd = TimeContainer::Stack(30, add, "Card");
    // Half of the move time: 0.25 s when add is 0.5. The opponent's card splits the same span into
    // a delay and an alpha phase of one half each.
    _tcStackOpen = TimeContainer::Stack(2, 0.5f * add, "Card");
  } else {
    _tcStackAdd = TimeContainer::Stack(3, add, "RECCARD");
    _tcAlphaDelay = TimeContainer("RECCARD_ALPHA_DELAY", 0.5f * add, false);
    _tcAlpha = TimeContainer("RECCARD_ALPHA", 0.5f * add, false);
  }
}

// The choice must match the constructor's branches, since only the containers of the matching side
// were filled there.
TimeSequence Gin_Rec_Card::Action::GetAllTimeContainerList() {
  if (_bMine) return TimeContainer::StackSum{_tcStackAdd, _tcStackOpen};
  return TimeContainer::StackSum{_tcStackAdd, _tcAlphaDelay, _tcAlpha};
}

platform::Routine Gin_Rec_Card::Action::ActionRoutine() {
  table::PlayEffect("E_CARDMOVE");
  // Refs are kept beside the raw pointers because the routine waits during the shake, and seat,
  // board or card may be gone when it resumes.
  platform::Ref<GinPlayerPos> seatRef(GinPlayerPos::At(_position));
  platform::Ref<GinBoard> boardRef(Part<GinBoard>());
  GinBoard* board = boardRef.get();
  GinPlayerPos* seat = seatRef.get();
  // Leaves before any list or card is changed, so a skipped take has no half-done state.
  if (!board || !seat) {
    platform::Log::Warning("gin taken card: no board or no seat view at position " + std::to_string(_position) +
                           "; skipped");
    co_return;
  }
  GinMyHand* hand = _bMine ? Part<GinMyHand>() : nullptr;
  if (hand) {
    hand->EnableColliders(false);
    hand->UnselectCard(true, nullptr);
  }
  if (_bMine) ClearGuide();

  GinCard* card = _bTable ? board->GetTopDropCard() : board->GetTopDeckCard(true);
  if (!card) {
    platform::Log::Warning(std::string("gin taken card: the ") + (_bTable ? "discard pile" : "deck") +
                           " is empty; skipped");
    co_return;
  }
  // A card the player already pulled into the hand lands where it was dropped.
  const bool dragged = _bMine && card->transform()->localPosition().y <= board->cardDragRecYPos;
  card->ClearDragStartPos();
  // Running moves, scalings, coroutines and the drag are all ended first, so that nothing else
  // writes the card's position while the take animates it.
  GinCardAnim::ClearCardMove(*card);
  GinCardAnim::ClearCardScale(*card);
  card->StopAllCoroutines();
  card->ClearDrag();
  card->dragging = false;
  // The card object comes from the pile, and its value is set from the message; for the opponent's
  // deck take that may be a hidden card.
  card->SetCard(_info.stCARD, false);
  card->SetSortingOrder(10, "GameUI");
  card->transform()->SetParent(seat->cardTrans.get(), true);
  // An own card is held in two lists, the seat's and the hand's. Gin_Drop_Card removes it from
  // both, so an addition to one must keep pace with the other.
  seat->cardList.push_back(card);
  if (hand) {
    card->hand = hand;
    hand->cardList.push_back(card);
  }
  platform::Ref<GinCard> cardRef(card);

  // A card the player has already pulled over needs no shake on the pile.
  if (_bTable && !dragged) {
    platform::Coroutine shake =
        board->StartCoroutine(board->TableRecCardShakeRoutine(card, _bMine, _tcStackShake, _tcWait));
    if (shake) co_await shake;
  }
  // Fetches both pointers again after the wait. If either is gone the action ends, with the list
  // changes already made.
  if (!(seat = seatRef.get()) || !(card = cardRef.get())) co_return;
  platform::Coroutine add =
      _bMine ? seat->StartCoroutine(seat->MyAddCard(card, _info.stSCR, dragged, _tcStackAdd, _tcStackOpen))
             : seat->StartCoroutine(seat->OtherAddCard(card, _tcStackAdd, _tcAlphaDelay, _tcAlpha));
  if (add) co_await add;
}

// ---- Gin_Rec_Pass ----------------------------------------------------------------------

void Gin_Rec_Pass::Func() {
  if (auto pk = wire::TryRead<R_43_REC_PASS>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

// Works without an action. A pass by either seat ends the countdown, but only the own pass takes
// back the guide, the turn effect and the card selection.
void Gin_Rec_Pass::Handle(const R_43_REC_PASS& pk) {
  const int position = SeatOf(pk.stUSER.nSERIAL, "gin pass");
  if (position < 0) return;
  TimeContainer::Clear(GinTimer::kTimerList, false);
  if (position != 0) return;
  ClearGuide();
  if (GinMyHand* hand = Part<GinMyHand>()) hand->SetMyTurnEff(false);
  if (GinBoard* board = Part<GinBoard>()) board->SetDropDeckCardSelectCol(false);
}

// ---- Gin_Drop_Card ---------------------------------------------------------------------

void Gin_Drop_Card::Func() {
  if (auto pk = wire::TryRead<R_43_DROP_CARD>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Drop_Card::Handle(const R_43_DROP_CARD& pk) {
  const int position = SeatOf(pk.stUSER.nSERIAL, "gin dropped card");
  if (position < 0) return;
  // Checked for both seats, unlike a take: the opponent's discard also needs a known value, as it
  // is laid on the pile and entered in the discard list.
  if (!IsKnownCard(pk.stCARD)) {
    platform::Log::Warning("gin dropped card: unknown card " + CardText(pk.stCARD) + "; skipped");
    return;
  }
  const bool mine = position == 0;
  if (mine) SetHandStep(E_GAMESTEP::IS_STOP);
  // Every card tween still running jumps to its end before the drop is timed.
  TimeContainer::Clear("Card", false);
  if (mine) GamePopupManager::Close<GameMessagePopup>();
  // Built after the clear above, because the own action's align stack also runs under "Card" and
  // must not be ended with the older tweens.
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(pk, position, *this));
}

Gin_Drop_Card::Action::Action(R_43_DROP_CARD pk, int position, const Gin_Drop_Card& r)
    : _info(std::move(pk)),
      _position(position),
      _bMine(position == 0),
      _bFinish(_info.nFINISHTYPE == static_cast<int>(E_FINISH::KNOCK) ||
               _info.nFINISHTYPE == static_cast<int>(E_FINISH::GIN)) {
  const float t = Secs(_info.nTIME);
  _tcStack = TimeContainer::Stack(6, (1 - r.dropSlideTimeRatio) * t, "DROPCARD");
  if (_bMine) {
    const GinMyHand* hand = Part<GinMyHand>();
    _tcStackAlign = TimeContainer::Stack(22, hand ? hand->cardAlignTime : Gin::GinUtil::CardAlignTime(), "Card");
  }
  if (_bFinish) {
    _tcStackUp = TimeContainer::Stack(20, 0.9f * t, "DROPCARD_UP");
    _tcStackDown = TimeContainer::Stack(20, 0.1f * t, "DROPCARD_DOWN");
  } else {
    // Containers for the lifted and the direct drop are both made, since the routine chooses
    // between them only later, from the card's position.
    _tcStackPreDrop = TimeContainer::Stack(2, r.preDropTimeRatio * t, "DROPCARD_PREDROP");
    _tcDropDelay = TimeContainer("DROPCARD_DELAY", r.dropDelayTimeRatio * t, false);
    _tcStackDrop = TimeContainer::Stack(5, r.dropTimeRatio * t, "DROPCARD_DROP");
    _tcStackSlide = TimeContainer::Stack(5, r.dropSlideTimeRatio * t, "DROPCARD_DROP_SLIDE");
  }
}

TimeSequence Gin_Drop_Card::Action::GetAllTimeContainerList() {
  TimeContainer::StackSum sum = _bFinish ? TimeContainer::StackSum{_tcStack, _tcStackUp, _tcStackDown}
                                         : TimeContainer::StackSum{_tcStackPreDrop, _tcStackDrop, _tcStackSlide,
                                                                   _tcStack};
  if (!_bMine) return sum;
  return TimeContainer::StackSum{sum, _tcStackAlign};
}

platform::Routine Gin_Drop_Card::Action::ActionRoutine() {
  if (!_bFinish) table::PlayEffect("E_CARDMOVE");
  platform::Ref<GinPlayerPos> seatRef(GinPlayerPos::At(_position));
  platform::Ref<GinBoard> boardRef(Part<GinBoard>());
  GinPlayerPos* seat = seatRef.get();
  GinBoard* board = boardRef.get();
  GinMyHand* hand = _bMine ? Part<GinMyHand>() : nullptr;
  if (!seat || !board) {
    platform::Log::Warning("gin dropped card: no board or no seat view at position " + std::to_string(_position) +
                           "; skipped");
    co_return;
  }
  GinCard* card = nullptr;
  if (_bMine) {
    // The own seat must hold that very card; re-facing another would lose it.
    auto held = hand ? std::find_if(hand->cardList.begin(), hand->cardList.end(),
                                    [&](const GinCard* c) {
                                      return c && c->info.nTYPE == _info.stCARD.nTYPE &&
                                             c->info.nNO == _info.stCARD.nNO;
                                    })
                     : std::vector<GinCard*>::iterator{};
    // The test for a missing hand must come first: held is then an empty iterator that may not be
    // compared with a list's end.
    if (!hand || held == hand->cardList.end()) {
      platform::Log::Warning("gin dropped card: the own hand holds no " + CardText(_info.stCARD) + "; skipped");
      co_return;
    }
    card = *held;
  } else {
    // The opponent's seat picks the card object to use for this value; without one the action ends
    // before any list changes.
    card = seat->GetCard(_info.stCARD);
    if (!card) co_return;
  }
  card->SetCard(_info.stCARD, true);
  // Index and depth are saved before SetParent replaces the card's place among its siblings. The
  // index corrects the drag index below, and the depth tells whether the card was lifted.
  const int oldIndex = card->transform()->GetSiblingIndex();
  const float oldZ = card->transform()->localPosition().z;
  GinCardAnim::ClearCardMove(*card);
  GinCardAnim::ClearCardScale(*card);
  card->StopAllCoroutines();
  if (card->spr) card->spr->color = platform::Color::white();
  card->EnableCollider(false);
  if (!_bMine) card->transform()->SetLocalEulerAngles(platform::Vector3::zero());

  auto& seatCards = seat->cardList;
  // The card changes lists before the first wait, so whatever runs during the animation already
  // finds it on the discard pile and no longer at the seat.
  seatCards.erase(std::remove(seatCards.begin(), seatCards.end(), card), seatCards.end());
  card->transform()->SetParent(board->dropTrans.get(), true);
  board->dropCardList.push_back(card);

  if (_bMine) {
    TimeContainer::Clear("CardEff", false);
    TimeContainer::Clear(GinTimer::kTimerList, false);
    card->ClearDragStartPos();
    card->ClearDrag();
    board->SetMyTurnDropSpine(-1);
    if (GinBoardBtn* btn = Part<GinBoardBtn>()) btn->EnableBtn(E_BTN::NONE, false);
    ClearGuide();
    card->SetShadowSprite(false);
    card->SetShadowCast(true);

    hand->SetMyTurnEff(false);
    hand->myCurStep = E_GAMESTEP::IS_STOP;
    // Not the same as _bFinish: this flag is set for each finish value above DECK0, while _bFinish
    // covers only KNOCK and GIN.
    hand->bFinished = _info.nFINISHTYPE > static_cast<int>(E_FINISH::DECK0);
    if (hand->bFinished) hand->SetSortBtn(0);
    hand->EnableColliders(false);
    hand->SetDeadWoodPoint(_info.stSCR.nSCORE);

    hand->DisbandGroupContainsCard(card);
    hand->cardList.erase(std::remove(hand->cardList.begin(), hand->cardList.end(), card), hand->cardList.end());
    // On the pile the card is no hand card: a press there must not select it.
    card->hand = nullptr;
    // The neighbour pointers must not go on naming a card that now belongs to the pile.
    if (hand->leftNearCard == card) hand->leftNearCard = nullptr;
    if (hand->rightNearCard == card) hand->rightNearCard = nullptr;
    // Cards behind the removed one move down by one. If the drag began at index 7, dropping the
    // card at index 3 makes it 6, while dropping the one at 9 leaves it at 7. A negative index is
    // left as it is.
    if (hand->dragStartedCardIndex >= 0 && hand->dragStartedCardIndex > oldIndex) --hand->dragStartedCardIndex;

    hand->UnselectCard(false, card);
    // Another card still marked here is set straight first, because once the pointer is cleared
    // this routine can no longer reach it.
    if (hand->tempDropCard && hand->tempDropCard != card)
      hand->tempDropCard->transform()->SetLocalEulerAngles(platform::Vector3::zero());
    hand->tempDropCard = nullptr;
    hand->ClearCardSelect();
    // Closes the gap after the removal. It is not awaited, so the hand aligns while the dropped
    // card is still moving.
    hand->AlignCards(true, -1, _tcStackAlign);
  } else if (_info.nFINISHTYPE == static_cast<int>(E_FINISH::KNOCK)) {
    seat->PlayKnockEff();
  }

  // The routine waits below, so the hand is reached through its Ref afterwards and not through the
  // raw pointer.
  platform::Ref<GinCard> cardRef(card);
  platform::Ref<GinMyHand> handRef(hand);
  if (_bFinish) {
    platform::Coroutine finish = board->StartCoroutine(board->FinishDropCard(
        card, _info.nFINISHTYPE == static_cast<int>(E_FINISH::KNOCK), _tcStackUp, _tcStackDown));
    if (finish) co_await finish;
  } else {
    // A card released from a drag is still lifted: it first rises to the pre-drop line.
    const bool preDrop = _bMine && card->transform()->localPosition().y < board->myPreDropYPos && oldZ < 0;
    // The height was read after the move to dropTrans, so it is measured in the pile's space,
    // while oldZ still comes from the hand. Both must fit; a card lying flat or already at the
    // line goes straight to DropCard.
    platform::Coroutine drop =
        preDrop ? board->StartCoroutine(
                      board->PreDropCard(true, card, _tcStackPreDrop, _tcDropDelay, _tcStackDrop, _tcStackSlide))
                : board->StartCoroutine(board->DropCard(_bMine, card, _tcDropDelay, _tcStack, _tcStackSlide));
    if (drop) co_await drop;
    // The own cards take presses again only after a plain drop. After DECK0 they stay disabled,
    // and a knock or gin never enters this branch.
    if (_bMine && _info.nFINISHTYPE != static_cast<int>(E_FINISH::DECK0))
      if (GinMyHand* h = handRef.get()) h->EnableColliders(true);
  }

  // Runs after the animation, and the early exits above skip it, so a drop that found no card adds
  // no entry. The entry is added whether or not the panel is open; only its texts depend on that.
  if (GinDropCardList* list = GinDropCardList::Instance()) {
    if (list->IsOpen()) list->SetTexts(_info.stCARD);
    list->DropCard(_info.stCARD);
  }
  table::PlayEffect("E_CARDDROPDONE");
}

// ---- Gin_Card_Droplist -------------------------------------------------------------------

void Gin_Card_Droplist::Func() {
  if (auto pk = wire::TryRead<R_43_CARD_DROPLIST>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

// Unknown cards are left out one by one and the rest keep their order, so one bad entry does not
// cost the whole list. If none remain, SetTexts still receives the empty list.
void Gin_Card_Droplist::Handle(const R_43_CARD_DROPLIST& pk) {
  std::vector<stCARD> cards;
  for (const stCARD& c : pk.lCARDS) {
    if (IsKnownCard(c))
      cards.push_back(c);
    else
      platform::Log::Warning("gin discard list: unknown card " + CardText(c) + "; skipped");
  }
  if (GinDropCardList* list = GinDropCardList::Instance()) list->SetTexts(cards);
}

// ---- Debug fabricators ---------------------------------------------------------------------

void AddGinTurnHandlers(platform::GameObject* host) {
  // All six handlers sit as components on the same host; a handler for a further turn message has
  // to be added here too.
  host->AddComponent<Gin_Turn_Rec>();
  host->AddComponent<Gin_Turn_Drop>();
  host->AddComponent<Gin_Rec_Card>();
  host->AddComponent<Gin_Rec_Pass>();
  host->AddComponent<Gin_Drop_Card>();
  host->AddComponent<Gin_Card_Droplist>();
}
