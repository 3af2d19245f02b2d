/*
 * Backs the table's message actions with shared times and a record of the timers they own. Timer
 * and Stack pass what they build to Own, which rebuilds the sum that GetAllTimeContainerList hands
 * out, so a container made any other way is missing from it until Own is called. Times come from
 * the running game's list, which the actions share. SetStep does nothing without a game, and
 * SeatOf answers -1 without a seat.
 */
#include "games/banting/BantingAction.h"

#include <utility>

#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingPlayerPos.h"
#include "platform/engine/Log.h"
#include "table/GameUtils.h"
#include "table/TimingTable.h"

namespace Banting {

namespace {

// The table's time list; outside a table scene (an action built on its
// own) a list of the process, with the same fallback.
table::TimingTable& Times() {
  // Looked up on each call, so times added to the detached list are not carried over once a game
  // exists.
  if (BantingGameMain* main = BantingGameMain::Get()) return main->timeList;
  static table::TimingTable detached("banting", 0.5f, table::TimingTable::OnMissing::Warn);
  return detached;
}

}  // namespace

BantingAction::BantingAction(std::string messageName, std::optional<std::string> id,
                             std::optional<std::vector<std::string>> cancelId, const std::vector<stTIME>& times)
    : _messageName(std::move(messageName)), _id(std::move(id)), _cancelId(std::move(cancelId)) {
  AddTimes(times);
}

float BantingAction::GetTime(E_TIME key) { return Times().GetTime(static_cast<int>(key)); }

void BantingAction::AddTimes(const std::vector<stTIME>& times) { Times().AddTimes(times); }

TimeContainer BantingAction::Timer(const std::string& id, float seconds) {
  TimeContainer timer(id, seconds, false);
  Own(timer);
  return timer;
}

TimeContainer::Stack BantingAction::Stack(const std::string& id, int count, float seconds) {
  TimeContainer::Stack stack(count < 0 ? 0 : count, seconds, id);
  Own(stack);
  return stack;
}

void BantingAction::Own(TimeSequence sequence) {
  _owned.push_back(std::move(sequence));
  _tcStackSum = TimeContainer::StackSum(_owned);
}

void SetStep(std::int32_t nSTEP) {
  if (BantingGameMain* main = BantingGameMain::Get()) main->SetStep(nSTEP);
}

int SeatOf(const stUSER_BASE& user, const std::string& what) {
  int position = -1;
  // Until both table values are set, no conversion is tried and the position stays -1.
  if (GameUtils::st_maxPlayer > 0 && GameUtils::st_mySerial >= 0) position = GameUtils::ConvertToRoomIdx(user.nSERIAL);
  if (position >= 0 && !BantingPlayerPos::At(position)) position = -1;
  if (position < 0)
    platform::Log::Warning("banting: " + what + " names serial " + std::to_string(user.nSERIAL) +
                           ", which has no seat; skipped");
  return position;
}

}  // namespace Banting
