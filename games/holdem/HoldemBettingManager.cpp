/*
 * Moves bet markers between the seats and the pot and keeps the amounts they carry. Bet flies a
 * marker from the player's lbHave label to the seat's bet place, MoveToDealerAction sweeps the
 * seat markers into the pot marker, and WinGold or MoveToOwner carries money back to the players.
 * A marker's lGold links these steps: BetRoutine sets it to the seat's total and the sweep adds
 * those totals up. Seats are given as screen positions, so serials from result records go through
 * ConvertToRoomIdx first. Markers are held as Refs across waits, since they can go away in the
 * meantime.
 */
#include "games/holdem/HoldemBettingManager.h"

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Log.h"
#include "games/holdem/HoldemMenu.h"
#include "games/holdem/HoldemPlayer.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdReplies.h"

namespace Holdem_UGUI {

using platform::Vector3;

namespace {

// The seat view in use at a position; none once its player has left.
GamePlayer* SeatView(int roomIdx) { return GamePlayer::Shown(roomIdx); }

// Null when the seat has no anchor or the anchor has no bet place; a bet then skips its flight and
// a payout marker stays where it is.
platform::Transform* BetPlace(int roomIdx) {
  HoldemPos* anchor = ResourceContainer::Get<HoldemPos>(roomIdx);
  return anchor && anchor->bet ? anchor->bet.get() : nullptr;
}

platform::Transform* Registered(const char* id) {
  platform::GameObject* go = table::RegisteredObject(id);
  return go ? go->transform() : nullptr;
}

// A screen seat position the table has; a warning names any other.
bool KnownPosition(int roomIdx, const char* what) {
  // Positions run from 0 to 8, so the pot marker's 100 is refused too.
  if (roomIdx >= 0 && roomIdx < 9) return true;
  platform::Log::Warning(std::string("[HoldemBettingManager] ") + what + " for seat position " +
                         std::to_string(roomIdx) + " skipped");
  return false;
}

// Gives 0 without room info, and BetSound then rates any positive bet as large.
std::int64_t MinimumStake() {
  const auto& room = cGlobalInfos::GetIntoRoomInfo_ID();
  return room ? room->stMIN_LIMIT.ToInt64() : 0;
}

}  // namespace

// The limits are 10 and 20 times the minimum, each belonging to the louder class. With a minimum
// of 100, a bet of 999 is small, 1000 is middle and 2000 is large. An empty name means no sound,
// as for a check.
std::string HoldemBettingManager::BetSound(std::int64_t betAmount, std::int64_t minimum) {
  if (betAmount <= 0) return {};
  if (betAmount < 10 * minimum) return "GS_SMALLBET";
  if (betAmount < 20 * minimum) return "GS_MIDDLEBET";
  return "GS_LARGEBET";
}

HoldemBetItem* HoldemBettingManager::PotMarker() {
  auto pot = ResourcePool::GetAll<HoldemBetItem>([](HoldemBetItem* m) { return m->roomIdx == HoldemBetItem::kPot; });
  return pot.empty() ? nullptr : pot.front();
}

HoldemBetItem* HoldemBettingManager::MarkerAt(int roomIdx) {
  auto at = ResourcePool::GetAll<HoldemBetItem>([roomIdx](HoldemBetItem* m) { return m->roomIdx == roomIdx; });
  return at.empty() ? nullptr : at.front();
}

// ---- Bets ---------------------------------------------------------------------------

platform::Coroutine HoldemBettingManager::Bet(int roomIdx, EGameButton type, std::int64_t betAmount,
                                              std::int64_t total, TimeContainer moveTime) {
  if (!KnownPosition(roomIdx, "a bet")) return {};
  // Looked up before the pop, because the new marker carries the same roomIdx and could be found
  // instead.
  platform::Ref<HoldemBetItem> old(MarkerAt(roomIdx));
  HoldemBetItem* marker = ResourcePool::Pop<HoldemBetItem>(BetInfo{roomIdx, type, betAmount});
  if (GamePlayer* view = SeatView(roomIdx); view && view->lbHave)
    marker->transform()->SetPosition(view->lbHave->transform()->position());
  // Remembered before the marker moves to the flight layer, so that BetRoutine can put it back
  // under this parent on landing.
  platform::Ref<platform::Transform> parent(marker->transform()->parent());
  if (platform::Transform* layer = Registered("BettingMove")) marker->transform()->SetParent(layer, true);
  if (const std::string sound = BetSound(betAmount, MinimumStake()); !sound.empty()) table::PlayEffect(sound, 1.0f);
  return StartCoroutine(BetRoutine(platform::Ref<HoldemBetItem>(marker), old, parent, roomIdx, betAmount, total,
                                   std::move(moveTime)));
}

platform::Routine HoldemBettingManager::BetRoutine(platform::Ref<HoldemBetItem> marker,
                                                   platform::Ref<HoldemBetItem> old,
                                                   platform::Ref<platform::Transform> parent, int roomIdx,
                                                   std::int64_t betAmount, std::int64_t total,
                                                   TimeContainer moveTime) {
  if (platform::Transform* place = BetPlace(roomIdx)) co_await CC::Move(marker.get(), place->position(), moveTime);
  HoldemBetItem* m = marker.get();
  if (!m) co_return;
  // The marker flies with the amount just bet and shows the seat's total once it lands: 300 added
  // to an earlier 200 turns into 500. An amount of 0 keeps the label from OnPop, such as "Check".
  if (betAmount != 0) m->SetGoldText(total);
  if (platform::Transform* p = parent.get()) m->transform()->SetParent(p, true);
  m->lGold = total;
  // The old marker stays until the new one has landed, so the seat's earlier bet remains in view
  // during the flight. The comparison keeps the new marker from being returned if both Refs hold
  // the same object.
  if (HoldemBetItem* replaced = old.get(); replaced && replaced != m) replaced->Back();
}

void HoldemBettingManager::Test(int roomIdx, int type) {
  Bet(roomIdx, static_cast<EGameButton>(type), 100, 100, TimeContainer(0.4f));
}

// ---- Sweep --------------------------------------------------------------------------

void HoldemBettingManager::MoveToDealer(float time) {
  Kelvane::ActionPlayer::Play(std::make_shared<MoveToDealerAction>(time));
}

HoldemBettingManager::MoveToDealerAction::MoveToDealerAction(float time)
    : _moveTime(time), _timeStack(0, time, "holdem") {}

platform::Routine HoldemBettingManager::MoveToDealerAction::ActionRoutine() {
  // The list includes the pot marker, which the loops below leave out by comparing pointers.
  std::vector<platform::Ref<HoldemBetItem>> markers;
  for (HoldemBetItem* m : ResourcePool::GetAll<HoldemBetItem>()) markers.emplace_back(m);
  platform::Transform* pot = Registered("NPCBet");
  platform::Ref<HoldemBetItem> potMarker(PotMarker());
  platform::Transform* layer = Registered("BettingMove");
  // Money already in the pot counts: with 300 there and bets of 500 at two seats, the new pot is
  // 1300.
  std::int64_t sum = potMarker ? potMarker->lGold : 0;
  table::PlayEffect("GS_GOLDMOVE", 1.0f);

  // One container per flying marker and one for the wait that follows.
  std::size_t flying = 0;
  // This test has to match the skips in the loop that starts the moves, which takes one container
  // per flying marker. Two bets, one check and a pot marker give flying = 2, and the next loop
  // pushes 3 containers.
  for (auto& ref : markers)
    if (ref && ref.get() != potMarker.get() && ref->type != EGameButton::_BTN_CHECK) ++flying;
  for (std::size_t i = 0; i <= flying; ++i) _timeStack.Push(TimeContainer("holdem", _moveTime, false));

  HoldemBettingManager* host = ResourceContainer::Get<HoldemBettingManager>();
  for (auto& ref : markers) {
    HoldemBetItem* m = ref.get();
    if (!m || m == potMarker.get()) continue;
    if (m->type == EGameButton::_BTN_CHECK) {
      m->AlphaBack();  // a check adds nothing to the pot
      continue;
    }
    if (layer) m->transform()->SetParent(layer, true);
    m->ChangeToBasic();
    sum += m->lGold;
    if (pot) CC::Move(m, pot->position(), _timeStack.Pop());
  }
  // The wait runs on the manager. Without one, the last container is cleared and the markers go
  // back with no wait for their flight.
  if (host) {
    co_await CC::Wait(host, _timeStack.Pop());
  } else {
    _timeStack.Pop().Clear();
  }
  // Checks whose fade has ended are already inactive and are passed over; a fade still running is
  // cut short here.
  for (auto& ref : markers)
    if (HoldemBetItem* m = ref.get(); m && m != potMarker.get() && m->gameObject()->activeInHierarchy()) m->Back();
  if (HoldemBetItem* p = potMarker.get()) {
    p->SetGoldText(sum);
    p->lGold = sum;
  } else {
    // The first sweep finds no pot marker, so one is popped with position kPot, by which PotMarker
    // finds it next time. OnPop sets its label and lGold from sum.
    HoldemBetItem* fresh = ResourcePool::Pop<HoldemBetItem>(BetInfo{HoldemBetItem::kPot, EGameButton::_BTN_NONE, sum});
    if (pot) fresh->transform()->SetPosition(pot->position());
  }
  // The action ends one frame after the pot shows its new amount.
  co_await platform::NextFrame{};
}

// ---- Payouts ------------------------------------------------------------------------

platform::Coroutine HoldemBettingManager::WinGold(int roomIdx, std::int64_t gold, std::int64_t have,
                                                  std::int64_t gap, std::int64_t remain, TimeContainer move) {
  if (!KnownPosition(roomIdx, "a payout")) return {};
  HoldemBetItem* marker = ResourcePool::Pop<HoldemBetItem>(BetInfo{roomIdx, EGameButton::_BTN_NONE, gold});
  if (platform::Transform* layer = Registered("BettingMove")) marker->transform()->SetParent(layer, true);
  if (platform::Transform* pot = Registered("NPCBet")) marker->transform()->SetPosition(pot->position());
  table::PlayEffect("GS_GOLDMOVE", 1.0f);
  // The remaining amount is what the pot still holds after this payout; at 0 its marker returns to
  // the pool.
  if (HoldemBetItem* pot = PotMarker()) {
    if (remain != 0) {
      pot->SetGoldText(remain);
    } else {
      pot->Back();
    }
  }
  platform::Transform* place = BetPlace(roomIdx);
  const Vector3 end = place ? place->position() : marker->transform()->position();
  // The seat is looked up again when the tween calls this, so a player who has left by then is
  // skipped. The new balance is set there and not at the start of the flight.
  return CC::Move(marker, end, std::move(move), {}, [roomIdx, have, gap] {
    if (GamePlayer* view = SeatView(roomIdx)) {
      view->SetHave(have);
      view->SetGap(gap);
    }
  });
}

// Takes serials, not positions, and needs two containers in move2 for each seat it moves, one for
// the flight and one for the fade that runs alongside. Skipped seats take none. The result is the
// last fade started, or an empty coroutine if no marker moved.
platform::Coroutine HoldemBettingManager::MoveToOwner(const std::vector<int>& idxList, TimeContainer::Stack move2) {
  table::PlayEffect("GS_GOLDMOVE", 1.0f);
  platform::Coroutine last;
  for (int serial : idxList) {
    const int position = GameUtils::ConvertToRoomIdx(serial);
    if (!KnownPosition(position, "a return")) continue;
    HoldemBetItem* marker = MarkerAt(position);
    GamePlayer* view = SeatView(position);
    if (!marker || !view || !view->lbHave) continue;
    CC::Move(marker, view->lbHave->transform()->position(), move2.Pop());
    last = marker->FadeOut(move2.Pop());
  }
  return last;
}

// The record is read only when the action runs, and it must not be null.
MoveToWinner::MoveToWinner(std::shared_ptr<R_38_RESULTINFO> info)
    : _info(std::move(info)), _move("result", 0.8f, false) {}

// Starts the payouts of all result lines without waiting in between, so the winners of a split pot
// are paid at the same time, and then waits for the last one started. Each flight gets its own
// copy of _move.
platform::Routine MoveToWinner::ActionRoutine() {
  HoldemBettingManager* manager = ResourceContainer::Get<HoldemBettingManager>();
  bool ownShown = false;
  bool ownWon = false;
  platform::Coroutine last;
  for (const st38_RESULTDATA& entry : _info->lRESULT) {
    const int position = GameUtils::ConvertToRoomIdx(entry.stUSER.nSERIAL);
    if (!KnownPosition(position, "a result line")) continue;
    GamePlayer* view = SeatView(position);
    if (!view) continue;
    const bool own = table::IsOwnNick(entry.stUSER.szID);
    ownShown = ownShown || own;
    if (entry.nWINLOSE == static_cast<int>(EResult::_R_WIN)) {
      if (auto* marks = view->gameObject()->GetComponent<HoldemPlayer>()) marks->WinEffect();
      if (own) ownWon = true;
    }
    // Separate from the win mark above: a line marked as won but with no money gets the effect and
    // no flying marker.
    if (entry.stRESULTMONEY.ToInt64() != 0 && manager)
      last = manager->WinGold(position, entry.stRESULTMONEY.ToInt64(), entry.stMONEY.ToInt64(),
                              entry.stGAP_MONEY.ToInt64(), _info->stPOTMONEY.ToInt64(), _move);
  }
  // A pot won: the tip button for the dealer shows for a few seconds.
  if (ownWon)
    if (HoldemTip* tip = platform::FindObjectOfType<HoldemTip>(true)) tip->ShowTip();
  // The flag is shared through Holdem_RESULTINFO and covers the win sound as well, so one sound
  // plays until it is reset. It plays only if the own player has a result line and a seat view.
  if (ownShown && !Holdem_RESULTINFO::bIsLoseSoundPlayed) {
    Holdem_RESULTINFO::bIsLoseSoundPlayed = true;
    table::PlayEffect(ownWon ? "GS_WIN" : "E_LOSE", 1.0f);
  }
  if (last) co_await last;
}

MoveToSelf::MoveToSelf(std::shared_ptr<R_38_RESULTINFO> info) : _info(std::move(info)) {
  for (const st38_RESULTDATA& entry : _info->lRESULT)
    if (entry.stRESULTMONEY.ToInt64() != 0) _idxList.push_back(entry.stUSER.nSERIAL);
  // Sized for every result line at two containers each, which covers the worst case: three lines
  // give 6, and if only two of them carry money, MoveToOwner takes at most 4.
  _move = TimeContainer::Stack(2 * static_cast<int>(_info->lRESULT.size()), 0.5f, "result");
}

platform::Routine MoveToSelf::ActionRoutine() {
  HoldemBettingManager* manager = ResourceContainer::Get<HoldemBettingManager>();
  if (!manager) co_return;
  platform::Coroutine last = manager->MoveToOwner(_idxList, _move);
  // MoveToOwner returns an empty coroutine when no seat had a marker to return, and the action
  // then ends at once.
  if (last) co_await last;
}

}  // namespace Holdem_UGUI
