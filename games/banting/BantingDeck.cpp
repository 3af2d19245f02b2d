/*
 * Builds the face-down pile card by card from the pool, then hands it out from the top in rounds.
 * SetDeck fills cardList and has to finish before Divide, which pops cards off the back and moves
 * them under the seats' anchors. Both pause as they go, and the table may be cleared meanwhile, so
 * they test the top card with Holds and give the deck up through DropDeck when it is no longer
 * theirs.
 */
#include "games/banting/BantingDeck.h"

#include <string>
#include <vector>

#include "core/ResourcePool.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayerPos.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace {

using platform::Vector3;

const Vector3 kFaceDown{0, 180, 0};

// Waits out one container inside the calling routine, which therefore goes on
// in the frame the container ends.
platform::Routine WaitFor(TimeContainer tc) {
  return CC::TweenRoutine<std::nullptr_t, std::nullptr_t>(nullptr, {}, {}, {}, {}, std::move(tc));
}

constexpr int kOppositeSeat = 2;

// A record a dealt card may carry: a face, the face-down placeholder or none.
bool DealableRecord(const stCARD& c) {
  // A face needs both parts in range: 14/2 and 5/0 fail, and Divide deals the back card in their
  // place.
  const bool face = c.nNO >= 1 && c.nNO <= 13 && c.nTYPE >= 1 && c.nTYPE <= 4;
  return face || (c.nNO == 53 && c.nTYPE == 53) || (c.nNO == 0 && c.nTYPE == 0);
}

// The seat part of a serial; none (with a warning) when the serial has no seat.
BantingPlayerPos* SeatOf(int serial) {
  const int position =
      GameUtils::st_maxPlayer == -1 || GameUtils::st_mySerial == -1 ? -1 : GameUtils::ConvertToRoomIdx(serial);
  BantingPlayerPos* seat = BantingPlayerPos::At(position);
  if (!seat) platform::Log::Warning("banting: the deal names serial " + std::to_string(serial) + " without a seat; skipped");
  return seat;
}

}  // namespace

// Layer i lies i steps up: with 13 layers and a step of 0.05 the top one is at 0.6 and sorts at
// 22. An empty pool ends the build with the cards made so far, and Divide stops when those run
// out.
platform::Routine BantingDeck::SetDeck(int userCount, TimeContainer::Stack tcStack) {
  // Cards the pool took back since the last deal are no longer the deck's.
  std::erase_if(cardList, [this](const platform::Ref<BantingCard>& c) { return !Holds(c.get()); });
  table::PlayEffect("E_CARDSUFFLE", 1.0f);
  for (int i = 0; i < kHandSize; ++i) {
    for (int u = 0; u < userCount; ++u) {
      if (!cardList.empty() && !Holds(cardList.back().get())) {
        platform::Log::Info("banting: the table was cleared while the deck was built; the deck is dropped");
        DropDeck();
        co_return;
      }
      if (ResourcePool::PooledCount(platform::TypeNameOf<BantingCard>()) == 0) {
        platform::Log::Warning("banting: the card pool is empty; the deck holds " + std::to_string(cardList.size()) +
                               " cards");
        co_return;
      }
      BantingCard* card = ResourcePool::Pop<BantingCard>(stCARD{});
      card->transform()->SetParent(transform(), false);
      cardList.emplace_back(card);
      card->SetScale(Banting::E_CARD_SIZE::BOARD);
      card->transform()->SetLocalEulerAngles(kFaceDown);
      card->transform()->SetLocalPosition({0, deckCardDistance * static_cast<float>(i), 0});
      card->SetSortingOrder(i + 10, "Default");
      co_await WaitFor(tcStack.Pop());
    }
  }
}

// The list is taken by value because the entries of order point into it across the pauses. Seats
// are resolved once, in list order, and kept as references so that one that disappears is passed
// over.
platform::Routine BantingDeck::Divide(std::vector<st41_DIVIDEDATA> divideList, TimeContainer::Stack tcStackCard,
                                      TimeContainer::Stack tcStackMyCard, TimeContainer::Stack tcStackCardDelay) {
  struct Dealt {
    platform::Ref<BantingPlayerPos> seat;
    const st41_DIVIDEDATA* data;
  };
  std::vector<Dealt> order;
  for (const st41_DIVIDEDATA& entry : divideList) {
    BantingPlayerPos* seat = SeatOf(entry.stUSER.nSERIAL);
    if (!seat) continue;
    if (BantingCardScore* score = seat->cardScore.get()) score->SetScore(kHandSize);
    order.push_back({seat, &entry});
  }
  BantingMyHand* ownHand = ResourceContainer::Get<BantingMyHand>();
  if (!ownHand) ownHand = platform::FindObjectOfType<BantingMyHand>();
  platform::Ref<BantingMyHand> hand(ownHand);

  // The movement started latest. Rounds are spaced by their delay and not by the landing of their
  // cards, so the routine still has to wait for this one at the end.
  platform::Coroutine last;
  for (int r = 0; r < kHandSize; ++r) {
    table::PlayEffect("E_CARDMOVE", 1.0f);
    for (const Dealt& dealt : order) {
      BantingPlayerPos* seat = dealt.seat.get();
      if (!seat) continue;
      if (cardList.empty() || !Holds(cardList.back().get())) {
        // Short, or taken back by the pool because the table was cleared.
        platform::Log::Warning("banting: the deck has no card left in deal round " + std::to_string(r) +
                               "; the deal ends");
        DropDeck();
        co_return;
      }
      const std::vector<stCARD>& records = dealt.data->lCARDS;
      if (static_cast<std::size_t>(r) >= records.size()) {
        platform::Log::Warning("banting: serial " + std::to_string(dealt.data->stUSER.nSERIAL) + " is dealt " +
                               std::to_string(records.size()) + " cards; round " + std::to_string(r) + " skipped");
        continue;
      }
      stCARD record = records[static_cast<std::size_t>(r)];
      if (!DealableRecord(record)) {
        platform::Log::Warning("banting: the deal carries the unknown card " + std::to_string(record.nNO) + "/" +
                               std::to_string(record.nTYPE) + "; dealt face down");
        record = GameCardUtils::BackCard();
      }

      // The reference leaves the list before the card changes parent; otherwise the next Holds
      // test would meet a top card that sits under a seat and end the deal.
      platform::Ref<BantingCard> ref = cardList.back();
      cardList.pop_back();
      BantingCard* card = ref.get();
      if (!card) continue;
      card->SetCard(record, false);
      if (platform::Transform* anchor = seat->cardTrans.get()) card->transform()->SetParent(anchor, true);
      seat->AddCard(card);
      const bool own = seat->index == 0;
      if (own) {
        if (BantingMyHand* h = hand.get()) h->cardList.push_back(card);
        card->SetSortingOrder(r, "World");
        card->EnableCollider(true);
        card->hand = hand.get();
      } else {
        // The opposite seat's order climbs from 300 to 312 as r goes from 0 to 12, while the side
        // seats fall from 313 to 301, so their later cards sort below the earlier ones.
        card->SetSortingOrder(seat->index == kOppositeSeat ? 300 + r : 300 + kHandSize - r, "Default");
        card->EnableCollider(false);
        card->hand.reset();
      }

      const Vector3 pos = seat->GetCardPos(card, true);
      card->ScaleRoutine(own ? Banting::E_CARD_SIZE::MYHAND : Banting::E_CARD_SIZE::OTHERHAND, tcStackCard.Pop());
      // GetCardPos gives the tilt in z, which goes into the rotation while the target position
      // gets z 0. The y angle stays at 180, so an own card is face down until DivideCardToMe opens
      // it. Containers are popped in the order scale, turn, move.
      CC::RotationLocal(card, card->transform()->localEulerAngles(), Vector3(0, 180, pos.z), tcStackCard.Pop());
      const Vector3 target{pos.x, pos.y, 0};
      if (own)
        last = StartCoroutine(DivideCardToMe(card, target, tcStackCard.Pop(), tcStackMyCard));
      else
        last = CC::MoveLocal(card, target, tcStackCard.Pop());
    }
    co_await WaitFor(tcStackCardDelay.Pop());
  }
  if (last) co_await last;

  // Cards of seats that were skipped stay in the deck; they go back to the pool.
  DropDeck();
}

bool BantingDeck::Holds(const BantingCard* card) const {
  // A card that was hidden or put under another object fails here even though cardList still
  // refers to it.
  return card && card->gameObject()->activeInHierarchy() && card->transform()->parent() == transform();
}

void BantingDeck::DropDeck() {
  // The Holds test keeps a card that already went back, and may be in use elsewhere, from being
  // returned a second time.
  for (const platform::Ref<BantingCard>& left : cardList)
    if (BantingCard* card = left.get(); Holds(card)) card->Back();
  cardList.clear();
}

platform::Routine BantingDeck::DivideCardToMe(BantingCard* card, Vector3 pos, TimeContainer tcMove,
                                              TimeContainer::Stack tcStackOpen) {
  // The card can vanish during the move, so it is read again through the reference before it is
  // opened.
  platform::Ref<BantingCard> ref(card);
  if (!ref) co_return;
  if (platform::Coroutine move = CC::MoveLocal(card, pos, tcMove)) co_await move;
  if (BantingCard* c = ref.get()) co_await c->Open(tcStackOpen, true);
}

BantingDeck* BantingDeck::Build(platform::GameObject* parent) {
  auto* go = platform::GameObject::Create("BantingDeck", parent);
  auto* deck = go->AddComponent<BantingDeck>();
  deck->id = kId;
  return deck;
}
