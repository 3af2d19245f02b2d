/*
 * Rebuilds a running round from one snapshot in two stages. Handle makes a cleaned copy of the
 * message: cards and entries that cannot be shown are dropped, and the deck count is cut to what
 * one deck allows. The copy goes to the action player, and its routine then lays the table, taking
 * cards from one shared pool, the board before the hands. The header's step windows decide whether
 * it lays hands or opened result rows. Own cards enter the seat's list and the hand's list side by
 * side, and the melds are formed only once those cards are placed.
 */
#include "games/gin/GinReentry.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinFade.h"
#include "games/gin/GinGroups.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinPlayerPos.h"
#include "games/gin/GinResult.h"
#include "games/gin/GinTimer.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "wire/Message.h"

using platform::Vector3;

namespace {

// The scene's registered part of type T, or null when there is no container or no such entry. Get
// reports a missing entry by throwing, which is turned into null here so that a caller can leave
// out just the step that needs the part.
template <class T>
T* Part() {
  if (!ResourceContainer::Instance()) return nullptr;
  try {
    return ResourceContainer::Get<T>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

std::string CardText(const stCARD& c) {
  return std::string("[").append(std::to_string(c.nTYPE)).append("/").append(std::to_string(c.nNO))
      .append(" idx ").append(std::to_string(c.nIDX)).append("]");
}

// The snapshot names the opponent's hidden cards as the face-down card.
bool IsFaceDownCard(const stCARD& c) { return c.nNO == 53 && c.nTYPE == 53; }

// Keeps the order of the cards and drops those that are neither deck cards nor the face-down 53/53
// record. The text in what only names the source in the warning.
std::vector<stCARD> KnownCards(const std::vector<stCARD>& cards, const std::string& what) {
  std::vector<stCARD> out;
  for (const stCARD& c : cards) {
    if (Gin::IsDeckCard(c) || IsFaceDownCard(c))
      out.push_back(c);
    else
      platform::Log::Warning("gin: " + what + " holds the unknown card " + CardText(c) + "; skipped");
  }
  return out;
}

// Cards the pool can still hand out.
int FreeCards() {
  if (!ResourcePool::Instance()) return 0;
  return static_cast<int>(ResourcePool::PooledCount(platform::TypeNameOf<GinCard>()));
}

// A pooled card faced with rec; none, with a warning, once the pool is empty
// (a snapshot laid over a table that was not cleared).
GinCard* TakeCard(const stCARD& rec) {
  if (FreeCards() <= 0) {
    platform::Log::Warning("gin: the card pool is empty; the snapshot's card " + CardText(rec) + " is skipped");
    return nullptr;
  }
  return Gin::GinUtil::GetCard(rec);
}

// The screen position of a seat's serial, or -1 (nobody, or a serial past
// the room's chairs) without a warning: the turn of nobody is a valid turn.
int TurnPosition(int serial) {
  // Both the chair count and the own serial have to be set before a serial can be converted; until
  // then the answer is -1 as well.
  if (GameUtils::st_maxPlayer <= 0 || GameUtils::st_mySerial < 0) return -1;
  if (serial < 0 || serial >= GameUtils::st_maxPlayer) return -1;
  return GameUtils::ConvertSerialToPosition(serial);
}

}  // namespace

void Gin_GameState::Func() {
  // A message that cannot be read yields nothing, and the table stays as it was.
  if (auto pk = wire::TryRead<R_43_GAMESTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_GameState::Handle(const R_43_GAMESTATE& pk) {
  // The message itself is const, so the clean-up works on a copy whose player list is rebuilt
  // entry by entry from those that pass the checks below.
  R_43_GAMESTATE kept = pk;
  kept.lCENTERDROP = KnownCards(pk.lCENTERDROP, "the snapshot's discard pile");
  kept.lUSERSTATE.clear();
  std::vector<int> seen;
  for (const st43_STATE_PLAYER& entry : pk.lUSERSTATE) {
    const int position = GameUtils::PositionOfPeerSerial(entry.stUSER.nSERIAL, "gin: a snapshot entry");
    if (position < 0) continue;
    if (!GinPlayerPos::At(position)) {
      platform::Log::Warning("gin: a snapshot entry names position " + std::to_string(position) +
                             ", which has no seat view; skipped");
      continue;
    }
    // A watcher sees both chairs of a two-chair room at the top seat: the
    // entry of the player that seat shows holds, any other is skipped.
    if (GamePlayer* panel = GamePlayer::Shown(position); panel && panel->roomSerial >= 0 &&
                                                         panel->roomSerial != entry.stUSER.nSERIAL) {
      platform::Log::Warning("gin: a snapshot entry names serial " + std::to_string(entry.stUSER.nSERIAL) +
                             " at position " + std::to_string(position) + ", which shows serial " +
                             std::to_string(panel->roomSerial) + "; skipped");
      continue;
    }
    if (std::find(seen.begin(), seen.end(), position) != seen.end()) {
      platform::Log::Warning("gin: the snapshot names position " + std::to_string(position) + " twice; skipped");
      continue;
    }
    // Marked only after the checks above, so a skipped entry does not block a later one for the
    // same position.
    seen.push_back(position);
    st43_STATE_PLAYER seat = entry;
    // Filtered before the deck count is checked, so that a dropped card does not take room from
    // the deck.
    for (st43_GROUP& g : seat.lGROUPS) g.lCARDS = KnownCards(g.lCARDS, "a snapshot entry");
    kept.lUSERSTATE.push_back(std::move(seat));
  }
  // One deck of 52 holds the pile, the discards and both hands.
  int elsewhere = static_cast<int>(kept.lCENTERDROP.size());
  for (const st43_STATE_PLAYER& e : kept.lUSERSTATE)
    for (const st43_GROUP& g : e.lGROUPS) elsewhere += static_cast<int>(g.lCARDS.size());
  // With 1 discard and two hands of 10, 21 cards lie elsewhere and the deck can hold 31: a count
  // of 40 becomes 31, a count of -1 becomes 0. The lower bound of 0 keeps the range for std::clamp
  // valid even if more than a full deck is listed elsewhere.
  const int most = std::max(GinBoard::kDeckSize - elsewhere, 0);
  if (kept.nDECK_COUNT < 0 || kept.nDECK_COUNT > most) {
    const int laid = std::clamp(kept.nDECK_COUNT, 0, most);
    platform::Log::Warning("gin: the snapshot's deck holds " + std::to_string(kept.nDECK_COUNT) +
                           " cards beside the " + std::to_string(elsewhere) + " shown elsewhere; laid out as " +
                           std::to_string(laid));
    kept.nDECK_COUNT = laid;
  }
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(kept)));
}

// Builds everything before its single wait at the end. Each part is looked up and tested on its
// own, so a scene without a timer, for instance, still gets its board and hands.
platform::Routine Gin_GameState::Action::ActionRoutine() {
  const int step = _info.nSTEP;
  GinMyHand* hand = Part<GinMyHand>();
  GinBoard* board = Part<GinBoard>();
  // Positions are worked out again here, not carried over from Handle, so they follow the seating
  // at the moment the action runs.
  auto positionOf = [](const st43_STATE_PLAYER& e) {
    return GameUtils::PositionOfPeerSerial(e.stUSER.nSERIAL, "gin: a snapshot entry");
  };

  // The own hand's size, for its slots.
  const st43_STATE_PLAYER* own = nullptr;
  for (const st43_STATE_PLAYER& e : _info.lUSERSTATE)
    if (!own && positionOf(e) == 0) own = &e;
  // Counted before a card is placed, because each slot depends on the final hand size: groups of
  // 3, 4 and 3 cards give n = 10, and k then runs from 0 to 9.
  int n = 0;
  if (own)
    for (const st43_GROUP& g : own->lGROUPS) n += static_cast<int>(g.lCARDS.size());

  if (InPlay(step) && board) {
    int deck = _info.nDECK_COUNT;
    std::vector<stCARD> drop = _info.lCENTERDROP;
    // The deck has precedence and the pile gets what is left. With 20 free cards, a deck of 15 and
    // 8 discards, the deck stays at 15 and the pile keeps its first 5.
    if (deck + static_cast<int>(drop.size()) > FreeCards()) {
      platform::Log::Warning("gin: the card pool cannot hold the snapshot's board; the rest is skipped");
      deck = std::min(deck, FreeCards());
      drop.resize(static_cast<std::size_t>(std::clamp(FreeCards() - deck, 0, static_cast<int>(drop.size()))));
    }
    board->SetDeckInstant(deck);
    board->SetDropInstant(drop);
  }
  if (InResult(step))
    if (GinFade* fade = Part<GinFade>()) fade->Fade(false, 0.0f, 0.6f, TimeContainer("GAMESTATE_FADE", 0.1f, false));

  // Only the opponent's running turn is restored; the own one starts anew
  // with the next turn message.
  if (_info.nTIME >= 1 && _info.nRESTTIME >= 1 && TurnPosition(_info.stTURN.nSERIAL) != 0)
    if (GinTimer* timer = Part<GinTimer>())
      timer->SetTimer(GinTimer::MakeContainer(_info.nTIME, _info.nRESTTIME), false);

  for (const st43_STATE_PLAYER& e : _info.lUSERSTATE) {
    const int position = positionOf(e);
    GinPlayerPos* seat = position < 0 ? nullptr : GinPlayerPos::At(position);
    if (!seat) continue;
    // The panel is needed for the money alone; without one the seat's cards are still laid.
    if (GamePlayer* panel = GamePlayer::Shown(position)) {
      panel->SetHave(e.stHAVEMONEY.stHAVEMONEY.ToInt64());
      panel->SetGap(e.stHAVEMONEY.stGAPMONEY.ToInt64());
    } else {
      platform::Log::Warning("gin: the snapshot's seat at position " + std::to_string(position) +
                             " has no panel; its money is not shown");
    }
    const bool mine = position == 0;
    if (mine && hand) hand->SetDeadWoodPoint(e.stSCR.nSCORE);

    if (InPlay(step)) {
      int k = 0;
      for (const st43_GROUP& g : e.lGROUPS)
        for (const stCARD& rec : g.lCARDS) {
          GinCard* card = TakeCard(rec);
          // A skipped card advances neither the lists nor k, so the cards after it close up.
          if (!card) continue;
          card->SetCard(rec, true);
          // Parented first, without keeping the world position, so that the scale, angles and
          // position set next count from the seat's anchor.
          card->transform()->SetParent(seat->cardTrans.get(), false);
          card->SetScale(mine ? Gin::E_CARD_SIZE::HAND : Gin::E_CARD_SIZE::OTHERHAND);
          card->transform()->SetLocalEulerAngles(mine ? Vector3::zero() : Vector3{0, 180, 0});
          card->transform()->SetLocalPosition(Vector3::zero());
          seat->cardList.push_back(card);
          if (!mine) {
            card->SetSortingOrder(static_cast<int>(seat->cardList.size()), "Default");
            // Fully transparent at the anchor, which is how GatherCards leaves a seat's cards.
            if (card->spr) card->spr->color = platform::Color(1, 1, 1, 0);
          } else if (hand) {
            card->hand = hand;
            card->transform()->SetAsLastSibling();
            // An own card stands in two lists, the seat's and the hand's, in the same order. Code
            // that takes it off the table has to remove it from both, as GinResult does.
            hand->cardList.push_back(card);
            card->transform()->SetLocalPosition(hand->GetCardPos(k, n));
            card->SetHandCardSortingOrderByIndex();
            card->SetShadowSprite(true);
          }
          ++k;
        }
      if (mine && hand) {
        // A second pass over the groups, so that MakeGroup meets a hand in which the cards of the
        // later groups are placed too.
        for (const st43_GROUP& g : e.lGROUPS) hand->MakeGroup(g);
      } else if (!mine && e.nFINISH == static_cast<int>(Gin::E_FINISH::KNOCK) && InLayOff(step)) {
        seat->PlayKnockEff();
      }
    } else if (InResult(step)) {
      // The result takes its own cards from the pool, and the seat's card list is not filled at
      // these steps.
      if (GinResult* result = Part<GinResult>())
        result->SetResultCardsInstant(seat, e.lGROUPS, e.nFINISH == static_cast<int>(Gin::E_FINISH::GIN));
    }
  }

  if (hand) {
    // Touch belongs to steps 15 to 22. At step 24, for example, the own hand is laid out but does
    // not react.
    hand->EnableColliders(own != nullptr && InTurns(step));
    hand->SetSortBtn(2);
  }
  co_await platform::NextFrame{};
}

void AddGinReentryHandlers(platform::GameObject* host) {
  if (host) host->AddComponent<Gin_GameState>();
}
