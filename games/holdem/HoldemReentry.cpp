/*
 * Rebuilds a running hand from one snapshot message. The pot marker comes first, then seat by seat
 * the bet, the marks and the hole cards, with chairs found through the player's serial. Markers,
 * cards and rank labels are taken from pools, and one that cannot be had is left out while the
 * rest goes on. Hole cards are laid in one of three ways: on the tilted slots, upright on the own
 * slots, or opened over the seat with a rank label.
 */
#include "games/holdem/HoldemReentry.h"

#include <exception>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemPlayer.h"
#include "platform/engine/Log.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"

namespace Holdem_UGUI {

namespace {

// Half the distance between two opened cards, in world units: they lie 2 to the left and 2 to the
// right of the centre.
constexpr float kOpenSide = 2;
constexpr float kBackScale = 6;

// A pooled part, or none with a warning when its pool has run dry: a
// snapshot listing more than the table holds keeps what fits.
template <class T, class A>
T* PopOrNone(A arg) {
  // A pool that runs dry would grow: the snapshot takes only what it holds.
  if (ResourcePool::PooledCount(platform::TypeNameOf<T>()) == 0) {
    platform::Log::Warning("holdem: the re-entry snapshot asks for more than the table holds");
    return nullptr;
  }
  // Taking a part can still throw while the pool has some left. Callers then get the same null as
  // for an empty pool.
  try {
    return ResourcePool::Pop<T>(std::move(arg));
  } catch (const std::exception& e) {
    platform::Log::Warning(std::string("holdem: the re-entry snapshot asks for more than the table holds: ") + e.what());
    return nullptr;
  }
}

void PlaceCards(const st38_STATE_PLAYER& entry, int position, HoldemPos* place, GamePlayer* view) {
  HoldemCard* cards[2] = {nullptr, nullptr};
  for (int k = 0; k < 2; ++k) {
    cards[k] = PopOrNone<HoldemCard>(entry.lCARDS[static_cast<std::size_t>(k)]);
    if (!cards[k]) {
      // A seat gets both cards or neither. When the second is not to be had, the first goes back
      // to the pool, since the anchor's movements need exactly two.
      if (k == 1 && cards[0]) cards[0]->InstantBack();
      return;
    }
    cards[k]->roomIdx = position;
    cards[k]->SetOrderInLayer(30 + k);
  }
  for (HoldemCard* card : cards) place->currentCard.emplace_back(card);
  const bool slots = place->cards.size() >= 2 && place->cards[0] && place->cards[1];
  // The first card's number decides for the pair. These cards take the slot's tilt as well as its
  // place, and without slots they still get their scale.
  if (entry.lCARDS[0].nNO == 53) {
    for (int k = 0; k < 2; ++k) {
      cards[k]->transform()->SetLocalScale({kBackScale, kBackScale, kBackScale});
      if (!slots) continue;
      cards[k]->transform()->SetPosition(place->cards[static_cast<std::size_t>(k)]->position());
      cards[k]->transform()->SetRotation(place->cards[static_cast<std::size_t>(k)]->rotation());
    }
    return;
  }
  if (GameUtils::CheckMySerial(entry.stUSER.nSERIAL)) {
    for (int k = 0; k < 2; ++k) {
      // The own cards take the slots' place but not their tilt, as they are to be read.
      if (slots) cards[k]->transform()->SetPosition(place->cards[static_cast<std::size_t>(k)]->position());
      cards[k]->SetSortingLayer("World");
      cards[k]->SetOrderInLayer(30 + k);
    }
    // The rank value arrives in tenths: 735 becomes 73.5. It is converted to float before the
    // division so that the fraction is kept.
    if (auto* label = ResourceContainer::Get<HoldemMyJokbo>())
      label->SetupJokbo(static_cast<EJokbo>(entry.nJOKBO), static_cast<float>(entry.nRANK) / 10.0f);
    return;
  }
  // The anchor's own place stands in when the seat has no view.
  const platform::Vector3 centre = view ? view->transform()->position() : place->transform()->position();
  for (int k = 0; k < 2; ++k) {
    cards[k]->SetSortingLayer("WorldForward");
    cards[k]->SetOrderInLayer(100 + k);
    cards[k]->transform()->SetPosition(centre + platform::Vector3{k == 0 ? -kOpenSide : kOpenSide, place->openLift, 0});
    // Attached after placing, with the world position kept, so the cards follow the seat view from
    // where they lie.
    if (view) cards[k]->transform()->SetParent(view->transform(), true);
  }
  // With no label left in the pool, the opened cards stay without one.
  if (HoldemJokboItem* rank = PopOrNone<HoldemJokboItem>(static_cast<EJokbo>(entry.nJOKBO))) {
    rank->roomIdx = position;
    rank->transform()->SetPosition(place->RankLabelPos());
  }
}

}  // namespace

void Holdem_GameState::Func() {
  if (auto pk = wire::TryRead<R_38_GAMESTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Holdem_GameState::Handle(const R_38_GAMESTATE& pk) {
  // Everything below takes its parts from the pool, so without one the snapshot is ignored.
  if (!ResourcePool::Instance()) return;
  // An empty pot gets no marker.
  if (const std::int64_t pot = pk.stPOTMONEY.ToInt64(); pot != 0) {
    if (HoldemBetItem* marker = PopOrNone<HoldemBetItem>(BetInfo{HoldemBetItem::kPot, EGameButton::_BTN_NONE, pot})) {
      // The point's id contains the chair count, for example "5_PlayerPos_npc", so the layout has
      // to be set up before the snapshot is handled.
      auto* point = ResourceContainer::Get<HoldemPlayerPos>(HoldemPlayerPos::NpcIdOf(GameUtils::st_maxPlayer));
      if (point && point->bettingPos) marker->transform()->SetPosition(point->bettingPos->position());
    }
  }
  for (const st38_STATE_PLAYER& entry : pk.lUSERSTATE) {
    if (entry.nGIVEUP == 1) continue;
    const int position = GameUtils::PositionOfPeerSerial(entry.stUSER.nSERIAL, "the re-entry snapshot");
    // A serial that has no position at this table is passed over and the other entries still run.
    if (position < 0) continue;
    GamePlayer* view = GamePlayer::Shown(position);
    HoldemPlayer* marks = view ? view->gameObject()->GetComponent<HoldemPlayer>() : nullptr;
    HoldemPos* place = ResourceContainer::Get<HoldemPos>(position);

    const auto betType = static_cast<EGameButton>(entry.stCURBET.nBEFOREBETTYPE);
    const std::int64_t total = entry.stCURBET.stTOTALBETMONEY.ToInt64();
    // Just this pair of values means no bet to show. Another bet type with a total of 0, such as a
    // check, still gets its marker and its word.
    if (!(betType == EGameButton::_BTN_MAX && total == 0)) {
      const BetInfo info{position, betType, total};
      if (HoldemBetItem* chip = PopOrNone<HoldemBetItem>(info))
        if (place && place->bet) chip->transform()->SetPosition(place->bet->position());
      if (marks) marks->OnBetType(info);
    }
    // Has to come before the fold test: Fold clears bPlaying, so a folded player ends as not
    // playing even when this line has set it.
    if (entry.nISPLAYER == 3 && marks) marks->bPlaying = true;
    if (entry.nDIE == 1) {
      if (marks) marks->Fold();
      // A folded seat keeps its bet and fold mark but gets no cards.
      continue;
    }
    // PlaceCards reads cards 0 and 1 and uses the anchor without testing either.
    if (entry.lCARDS.size() != 2 || !place) continue;
    // One unknown card drops the pair, while the bet and marks set above remain.
    if (!IsShowableCard(entry.lCARDS[0]) || !IsShowableCard(entry.lCARDS[1])) {
      platform::Log::Warning("holdem: the re-entry snapshot gives serial " + std::to_string(entry.stUSER.nSERIAL) +
                             " an unknown card; its cards are skipped");
      continue;
    }
    PlaceCards(entry, position, place, view);
  }
}

}  // namespace Holdem_UGUI
