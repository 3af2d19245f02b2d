/*
 * Plays the all-kill settlement. Func decodes the message and gives ActionPlayer an action whose
 * constructor finds the viewer's record, works out the viewer's own amount and fills the timer
 * stacks. The routine then stamps the killed seats, pauses, rolls the amounts and raises the coin
 * tallies. Without a record for the viewer it still stamps and tallies, but rolls no money.
 * GetAllTimeContainerList hands out the stacks joined in _all, and the pause's stack is not among
 * them.
 */
#include "games/darez/DarezAllKill.h"

#include <algorithm>

#include "comm/socket/SubGameSocket.h"
#include "games/darez/DarezResult.h"
#include "games/darez/DarezSettle.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"
#include "wire/Message.h"

namespace {

constexpr int kStackCount = 7;  // coin containers per recipient

// An empty list gives 0, so a player with entries on one side only still gets a proper total.
std::int64_t SumOfKillMoney(const std::vector<st36_ALLKILL>& list) {
  std::int64_t sum = 0;
  for (const st36_ALLKILL& k : list) sum = darez::AddMoney(sum, k.stKILLMONEY.ToInt64());
  return sum;
}

// A stack runs out only when a message lists more amounts than players; the
// count then goes on with containers of the same length, still cancellable.
void Ensure(const TimeContainer::Stack& stack, int count, float time, const char* list) {
  while (stack.Count() < count) stack.Push(TimeContainer(list, time, false));
}

}  // namespace

void DarezResultAllKill::Func() {
  std::optional<R_36_RESULTALLKILL> pk = wire::TryRead<R_36_RESULTALLKILL>(SubGameSocket::m_bytebuffer);
  // A message that cannot be read is dropped before anything plays.
  if (!pk) return;
  // Whole seconds, with the rest cut off: 3500 gives 3. It is read before pk is moved into the
  // action.
  const int allTime = pk->nSTEPTIME / 1000;
  Kelvane::ActionPlayer::Play(std::make_shared<ResultAllKill>(std::move(*pk), allTime));
}

DarezResultAllKill::ResultAllKill::ResultAllKill(R_36_RESULTALLKILL info, int allTime)
    : _info(std::move(info)), _allTime(allTime) {
  // Seat 0 is the viewer's place. The first record found there is used and the search ends.
  for (std::size_t i = 0; i < _info.lUSER.size(); ++i)
    if (darez::SeatOf(_info.lUSER[i].stUSER.nSERIAL) == 0) {
      _myInfo = i;
      break;
    }
  if (_myInfo) {
    const st36_RESULT_ALLKILL& me = _info.lUSER[*_myInfo];
    // The amounts are the ones rolled at the other players' seats, so the viewer's own is their
    // sum with the sign turned: lKILL of -100 and -200 with lKILLED of 50 gives 250.
    _myAllKillMoney = darez::NegateMoney(darez::AddMoney(SumOfKillMoney(me.lKILL), SumOfKillMoney(me.lKILLED)));
  }

  const int n = static_cast<int>(_info.lUSER.size());
  int c = 0;
  // Counts the killer-to-target relations over all records. Records with 3 and 1 targets make c =
  // 4, so each coin stack below holds 7 * 4 = 28 containers.
  for (const st36_ALLKILL& a : _info.lKILLINFO) c += static_cast<int>(a.lTOUSER.size());
  _waitTime = TimeContainer::Stack(1, 0.5f, "WAITTIME");
  // One roll asks for three of these, so four per player covers a roll at each seat with some to
  // spare.
  _goldRollingTime = TimeContainer::Stack(4 * n, 0.8f, "ALLKILLGOLDROLLING");
  _tcStackAllKillGoldRoll = TimeContainer::Stack(2 * n, 1.0f, "ALLKILLGOLDSHOW");
  _tcStackCoinMove = TimeContainer::Stack(kStackCount * c, 1.0f, "MONEYCARDOPEN_COIN_MOVE");
  _tcStackCoinRotate = TimeContainer::Stack(kStackCount * c, 1.0f, "MONEYCARDOPEN_COIN_ROTATE");
  _tcStackCoinDelay = TimeContainer::Stack(kStackCount * c, 1.0f / kStackCount, "MONEYCARDOPEN_COIN_DELAY");
  _tcStackCoinEndDelay = TimeContainer::Stack(kStackCount * c, 0.3f, "MONEYCARDOPEN_COIN_END_DELAY");
  _tcStackCoinEndScale = TimeContainer::Stack(kStackCount * c, 0.3f, "MONEYCARDOPEN_COIN_END_SCALE");
  // With no players in the message n - 1 would be -1; the size then stays 0.
  _tcStackWinGoldShowTime = TimeContainer::Stack(std::max(0, n - 1), 0.5f, "ALLKILLGOLDSHOW");
  _thisGameMoneyTime = TimeContainer::Stack(n, 1.0f, "THISGAMEGOLD");
  _all = TimeContainer::StackSum{_thisGameMoneyTime,  _goldRollingTime,     _tcStackAllKillGoldRoll,
                                 _tcStackCoinMove,    _tcStackCoinRotate,   _tcStackCoinDelay,
                                 _tcStackCoinEndDelay, _tcStackCoinEndScale, _tcStackWinGoldShowTime};
}

platform::Routine DarezResultAllKill::ResultAllKill::ActionRoutine() {
  co_await platform::WaitForEndOfFrame{};

  // 1. The stamps on the all-killed seats; the all-kill money pieces go to the
  //    seat photos, where the amounts will be counted.
  table::PlayEffect("AllKill_1", 1.0f);
  // Each stamp replaces the handle, so the wait below is for the last one started. Without any
  // stamp the routine waits a single frame.
  platform::Coroutine lastStamp;
  for (const st36_RESULT_ALLKILL& u : _info.lUSER) {
    const int seat = darez::SeatOf(u.stUSER.nSERIAL);
    // Played before the display is looked up, so the voice does not depend on the seat having one.
    if (u.nKILL == 1 && seat == 0) table::PlayVoice(SoundKey::GetVoiceKey("ALLKILL"), 1.0f);
    DarezResultObj* display = DarezResultObj::At(seat);
    if (!display) continue;
    if (u.nKILLED > 0) lastStamp = display->AllkillEff();
    GamePlayer* view = GamePlayer::Shown(seat);
    // Without a photo to aim at, the money pieces stay where they are.
    if (!view || !view->userPhoto) continue;
    const platform::Vector3 photo = view->userPhoto->transform()->position();
    if (platform::Image* bg = display->AllKillGoldImageBG.get()) bg->transform()->SetPosition(photo);
    if (platform::Text* text = display->AllKillGoldText.get()) text->transform()->SetPosition(photo);
  }
  if (lastStamp)
    co_await lastStamp;
  else
    co_await platform::NextFrame{};

  // 2. A plain pause; a cancel does not shorten it.
  const TimeContainer pause = _waitTime.Pop();
  // An empty stack falls back to the half second the constructor gives.
  co_await platform::WaitForSeconds{pause ? pause->time : 0.5f};

  // 3. The amounts and totals, all started in this frame.
  platform::Coroutine lastMoney;
  // Starts both counters of one display and returns at once, so calls made in the same frame run
  // side by side. The stacks are topped up before they are handed over, and lastMoney ends as the
  // roll started last.
  auto roll = [&](DarezResultObj* display, std::int64_t amount) {
    if (!display) return;
    Ensure(_goldRollingTime, 3, 0.8f, "ALLKILLGOLDROLLING");
    Ensure(_tcStackAllKillGoldRoll, 1, 1.0f, "ALLKILLGOLDSHOW");
    Ensure(_thisGameMoneyTime, 1, 1.0f, "THISGAMEGOLD");
    lastMoney = display->AllKillGoldRolling(amount, _goldRollingTime, _tcStackAllKillGoldRoll);
    display->TotalRolling(amount, _thisGameMoneyTime.Pop());
  };
  auto rollEach = [&](const std::vector<st36_ALLKILL>& list) {
    for (const st36_ALLKILL& k : list)
      roll(DarezResultObj::At(darez::SeatOf(k.stUSER.nSERIAL)), k.stKILLMONEY.ToInt64());
  };

  const st36_RESULT_ALLKILL* me = _myInfo ? &_info.lUSER[*_myInfo] : nullptr;
  // A loss rolls here, ahead of the lKILL seats, and a gain further down, ahead of the lKILLED
  // seats. An amount of zero is not rolled at all.
  if (me && _myAllKillMoney < 0) roll(DarezResultObj::At(0), _myAllKillMoney);
  if (me) rollEach(me->lKILL);

  // Three coins per relation: on the display of the record's seat, toward each
  // seat of its lTOUSER.
  for (const st36_ALLKILL& a : _info.lKILLINFO) {
    DarezResultObj* killer = DarezResultObj::At(darez::SeatOf(a.stUSER.nSERIAL));
    if (!killer) continue;
    // The tally is added to, not set: two records naming the same pair give 6. A target without a
    // counter is passed over.
    for (const st36_ALLKILL& t : a.lTOUSER)
      if (std::int32_t* tally = darez::TallyOf(*killer, darez::SeatOf(t.stUSER.nSERIAL))) *tally += 3;
  }
  // Only the money rolls below need a record. Leaving any earlier would lose the tallies for a
  // viewer without one.
  if (!me) co_return;

  if (_myAllKillMoney > 0) roll(DarezResultObj::At(0), _myAllKillMoney);
  rollEach(me->lKILLED);

  if (lastMoney)
    co_await lastMoney;
  else
    co_await platform::NextFrame{};
}
