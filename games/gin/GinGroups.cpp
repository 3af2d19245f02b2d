/*
 * Brings the server's view of the own hand onto the screen. Each group handler reads its message
 * from the socket buffer and queues an action, so the hand is looked up when the action runs, not
 * when the message arrives. Both regrouping actions set the buttons first, even without a hand,
 * then update the cards, and finish with ApplyServerGroups once the cards are in place. A refusal
 * skips the queue and is handled on arrival.
 */
#include "games/gin/GinGroups.h"

#include <algorithm>
#include <string>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinMyHand.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"
#include "table/TableSupport.h"
#include "wire/Message.h"

namespace {

GinMyHand* Hand() { return platform::FindObjectOfType<GinMyHand>(false); }

GinBoard* Board() { return ResourceContainer::Get<GinBoard>(); }

void ApplyButtons(const std::vector<stBUTTONSET>& buttons) {
  if (GinBtnSet* set = GinBtnSet::Instance()) set->ButtonSet(buttons);
}

std::string CardText(const stCARD& c) {
  return std::string("[").append(std::to_string(c.nTYPE)).append("/").append(std::to_string(c.nNO))
      .append(" idx ").append(std::to_string(c.nIDX)).append("]");
}

}  // namespace

namespace Gin {

// Checks only number and suit; nIDX is not looked at, so callers that search by index must still
// handle a card that is not found.
bool IsDeckCard(const stCARD& card) { return card.nNO >= 1 && card.nNO <= 13 && card.nTYPE >= 1 && card.nTYPE <= 4; }

}  // namespace Gin

// ---- Gin_Group ------------------------------------------------------------------

void Gin_Group::Func() {
  if (auto pk = wire::TryRead<R_43_GROUP>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Group::Handle(const R_43_GROUP& pk) { Kelvane::ActionPlayer::Play(std::make_shared<Action>(pk)); }

platform::Routine Gin_Group::Action::ActionRoutine() {
  ApplyButtons(_info.lBTNS);
  // Held as a Ref because the action waits across frames and the hand may be destroyed meanwhile;
  // it is asked again after the wait.
  platform::Ref<GinMyHand> handRef(Hand());
  GinMyHand* hand = handRef.get();
  if (!hand) co_return;
  hand->SetDeadWoodPoint(_info.stSCR.nSCORE);
  if (GinCard* selected = hand->selectedCard) {
    // A card still held is released as if the finger had lifted, and takes no more touches, before
    // the slots get new records.
    selected->OnPointerUp(nullptr);
    selected->pointerEnabled = false;
  }
  // The server's order names the cards already in their slots: each slot's
  // card takes the listed record, and no card moves.
  std::size_t slot = 0;
  // The slot runs on across groups: groups of 3, 3 and 4 cards fill slots 0-2, 3-5 and 6-9.
  for (const st43_GROUP& g : _info.lGROUPS) {
    for (const stCARD& rec : g.lCARDS) {
      if (slot >= hand->cardList.size()) {
        platform::Log::Warning("gin groups: the group list names more cards than the hand's " +
                               std::to_string(hand->cardList.size()) + "; " + CardText(rec) + " skipped");
        continue;
      }
      // The slot advances before the record is checked, so an unknown card uses up its place and
      // the records after it still meet their own cards.
      GinCard* card = hand->cardList[slot++];
      if (!Gin::IsDeckCard(rec)) {
        platform::Log::Warning("gin groups: unknown card " + CardText(rec) + " in the group list; slot " +
                               std::to_string(slot - 1) + " keeps its card");
        continue;
      }
      // The second argument follows the side the card shows now, where the sort below passes a
      // fixed true.
      card->SetCard(rec, !card->CheckBackImage());
    }
  }
  co_await platform::NextFrame{};
  if (!(hand = handRef.get())) co_return;
  hand->ApplyServerGroups(_info.lGROUPS, _info.stSCR);
  co_await platform::NextFrame{};
}

// ---- Gin_Group_Auto ----------------------------------------------------------------

void Gin_Group_Auto::Func() {
  if (auto pk = wire::TryRead<R_43_GROUP_AUTO>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Group_Auto::Handle(const R_43_GROUP_AUTO& pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(pk));
}

Gin_Group_Auto::Action::Action(R_43_GROUP_AUTO pk) : _info(std::move(pk)) {
  int count = 0;
  // Counts from _info, since pk has been moved from. Groups of 3, 3 and 4 cards give 10
  // containers, enough for one Pop per listed card.
  for (const st43_GROUP& g : _info.lGROUPS) count += static_cast<int>(g.lCARDS.size());
  _tcStackMove = TimeContainer::Stack(count, Gin::GinUtil::CardAlignTime(), "GROUPAUTO_CARD_ALIGN");
}

platform::Routine Gin_Group_Auto::Action::ActionRoutine() {
  ApplyButtons(_info.lBTNS);
  platform::Ref<GinMyHand> handRef(Hand());
  GinMyHand* hand = handRef.get();
  if (!hand) co_return;
  hand->UnselectCard(false, nullptr);
  TimeContainer::Clear("CardEff", false);
  int slot = 0;
  bool changed = false;
  platform::Coroutine last;
  const int handSize = static_cast<int>(hand->cardList.size());
  for (const st43_GROUP& g : _info.lGROUPS) {
    for (const stCARD& rec : g.lCARDS) {
      // Cards are found by index here, not by slot, because the reply may put them in a new order.
      // A skipped card takes no slot: if a first group fills slots 0-2 and the second card of the
      // next group is missing, that group fills only slot 3 and the following one starts at slot
      // 4.
      GinCard* card = Gin::IsDeckCard(rec) ? hand->GetCardByIdx(rec.nIDX) : nullptr;
      if (!card) {
        // The rest of this group is skipped; the slots go on with the next one.
        platform::Log::Warning("gin groups: the sort reply names " + CardText(rec) +
                               ", which the hand does not hold; the rest of group " + std::to_string(g.nGROUP_NO) +
                               " skipped");
        break;
      }
      if (slot >= handSize) {
        platform::Log::Warning("gin groups: the sort reply names more cards than the hand's " +
                               std::to_string(handSize) + "; " + CardText(rec) + " skipped");
        break;
      }
      card->SetCard(rec, true);
      if (g.nTYPE != static_cast<int>(Gin::E_GROUP::NONE)) card->grouped = true;
      // Compared before the move starts; the sort sound plays only if at least one card was out of
      // its slot.
      if (card->transform()->GetSiblingIndex() != slot) changed = true;
      // The moves are started one after another without waiting, so they run together. They share
      // the same alignment time, so waiting for the last one started is enough.
      last = hand->StartCoroutine(hand->MoveCardToIndex(card, slot, true, _tcStackMove.Pop(), false));
      ++slot;
    }
  }
  if (changed) table::PlayEffect("E_CARDSORT");
  if (last) {
    co_await last;
  } else {
    // No card was moved, as with an empty reply, so there is no coroutine to wait for and one
    // frame passes instead.
    co_await platform::NextFrame{};
  }
  if (!(hand = handRef.get())) co_return;
  hand->ApplyServerGroups(_info.lGROUPS, _info.stSCR);
}

// ---- Gin_Group_Change -----------------------------------------------------------------

void Gin_Group_Change::Func() {
  // The content is not used, but a message that cannot be read queues nothing.
  if (wire::TryRead<R_43_GROUP_CHANGE>(SubGameSocket::m_bytebuffer))
    Kelvane::ActionPlayer::Play(std::make_shared<Action>());
}

platform::Routine Gin_Group_Change::Action::ActionRoutine() { co_return; }

// ---- Gin_Action_Error ------------------------------------------------------------------

void Gin_Action_Error::Func() {
  if (auto pk = wire::TryRead<R_43_ACTION_ERROR>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Action_Error::Handle(const R_43_ACTION_ERROR& pk) {
  platform::Log::Warning("gin: the server refused a request (error " + std::to_string(pk.nERROR_TYPE) + ", request " +
                         std::to_string(pk.nREQ_NO) + "): " + pk.szMSG);
  if (GinMyHand* hand = Hand()) {
    // Only a discard still pending is put back; other refusals leave the hand's layout and touch
    // as they are.
    if (hand->tempDropCard) {
      hand->tempDropCard = nullptr;
      hand->AlignCards(true, -1, TimeContainer::Stack());
      hand->EnableColliders(true);
    }
  }
  // Asked on each refusal, since the hand does not know about a card dragged off a pile.
  if (GinBoard* board = Board()) board->RestoreDragRecCard();
}

void AddGinGroupHandlers(platform::GameObject* host) {
  if (!host) return;
  host->AddComponent<Gin_Group>();
  host->AddComponent<Gin_Group_Auto>();
  host->AddComponent<Gin_Group_Change>();
  host->AddComponent<Gin_Action_Error>();
}
