/*
 * Plays the end of a hand from one server message: Func reads it and queues a Result action, whose
 * constructor cuts the step time into equal thirds for the money's fade in, its hold and its fade
 * out. The routine then runs in a fixed order: old line results go, the banner shows, seats take
 * their money, coins are planned, and the table is made ready last. The coin tallies live in the
 * seat displays, and planning changes them in place.
 */
#include "games/darez/DarezFinalResult.h"

#include <algorithm>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/cGlobalFunctions.h"
#include "core/cGlobalInfos.h"
#include "games/darez/DarezResult.h"
#include "games/darez/DarezRound.h"
#include "games/darez/DarezSettle.h"
#include "games/darez/DarezTable.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Random.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"
#include "wire/Message.h"
#include "wire/room/CommonIdReplies.h"

namespace {

// m ≤ k × a, where k × a may lie beyond 64 bits.
bool AtMostTimes(std::int64_t m, std::int64_t k, std::int64_t a) {
  std::int64_t product;
  // With k positive, an overflow puts the true product beyond 64 bits on the side of a's sign:
  // above any m for a positive ante, below it for a negative one. 10 × 10^18 overflows, so every m
  // is within it.
  if (__builtin_mul_overflow(k, a, &product)) return a > 0;
  return m <= product;
}

platform::Routine Await(platform::Coroutine c) {
  // An empty handle finishes at once, so callers may pass one that no seat or banner set.
  if (c) co_await c;
}

std::int64_t RoomAnte() {
  const auto& ok = cGlobalInfos::GetIntoRoomInfo_ID();
  // Without room info the ante is 0, and CoinCount then gives 30 for any win, as 1 already exceeds
  // 20 × 0.
  return ok ? cGlobalFunctions::Get_INT64(ok->stANTE.nHI, ok->stANTE.nLO) : 0;
}

}  // namespace

void DarezResult::Func() {
  std::optional<R_36_RESULT> pk = wire::TryRead<R_36_RESULT>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  // Whole seconds; a negative time would never run out.
  const int allTime = std::max(0, pk->nSTEPTIME / 1000);
  Kelvane::ActionPlayer::Play(std::make_shared<Result>(std::move(pk->lUSER), allTime));
}

int DarezResult::CoinCount(std::int64_t money, std::int64_t ante) {
  // Both bounds are inclusive: at ante 100, 1000 gives 10 coins, 1001 to 2000 give 20, and 2001
  // gives 30.
  if (AtMostTimes(money, 10, ante)) return 10;
  if (AtMostTimes(money, 20, ante)) return 20;
  // Above 50 times the ante the ladder's top entry flies as well.
  return 30;
}

std::vector<DarezResult::CoinFlight> DarezResult::PlanCoinFlights(std::vector<CoinSeat>& seats, std::int64_t ante) {
  std::vector<CoinFlight> flights;
  // The counter one seat keeps toward another, indexed by the other's screen position. Null means
  // no display or a position outside the four counters, such as -1 for a player without a seat.
  auto tally = [&](std::size_t of, std::size_t toward) -> std::int32_t* {
    const int position = seats[toward].position;
    if (!seats[of].sendGoldCount || position < 0 || position > 3) return nullptr;
    return &seats[of].sendGoldCount[position];
  };
  for (std::size_t q = 0; q < seats.size(); ++q)
    for (std::size_t r = 0; r < seats.size(); ++r) {
      if (r == q) continue;
      std::int32_t* owed = tally(q, r);
      if (!owed) continue;
      // Each pass takes one from both counters or leaves the loop. With 3 owed and 1 back, the
      // first pass leaves 2 and 0, and the second adds at most one flight: the remainder does not
      // set the number of coins.
      while (*owed >= 1) {
        std::int32_t* back = tally(r, q);
        if (back && *back >= 1) {
          // Mutual tallies cancel.
          --*owed;
          --*back;
          continue;
        }
        // The money must agree with the tally: the payer lost over the hand and the receiver won
        // at least 1.
        if (seats[r].resultMoney >= 1 && seats[q].resultMoney < 0)
          flights.push_back({q, r, CoinCount(seats[r].resultMoney, ante)});
        break;
      }
    }
  return flights;
}

DarezResult::Result::Result(std::vector<st36_RESULT_DATA> user, int allTime)
    : _user(std::move(user)), _allTime(allTime) {
  const int n = static_cast<int>(_user.size());
  // Divided as floats to keep the fraction: 7 seconds give 2.33 a part, not 2.
  const float third = static_cast<float>(_allTime) / 3.0f;
  _totalGoldAlphaTime = TimeContainer::Stack(3 * n, third, "RESULT");
  _totalGoldAlphaEndTime = TimeContainer::Stack(3 * n, third, "RESULT");
  _waitTime = TimeContainer::Stack(1, third, "RESULT");
  _all = TimeContainer::StackSum{_totalGoldAlphaTime, _totalGoldAlphaEndTime, _waitTime};
  // The special-hand show of the line results ends here.
  TimeContainer::Clear(DarezResultObj::kSpecialJokboList, false);
}

void DarezResult::Result::StartCoinFlights() {
  auto* coins = ResourceContainer::Get<CoinEffManager>();
  if (!coins) return;
  std::vector<CoinSeat> seats;
  std::vector<DarezResultObj*> displays;
  for (const st36_RESULT_DATA& u : _user) {
    const int position = darez::SeatOf(u.stUSER.nSERIAL);
    DarezResultObj* display = DarezResultObj::At(position);
    // Seats and displays get one entry per record, so a flight's indexes fit both lists.
    seats.push_back({position, u.stRESULTMONEY.ToInt64(), display ? display->sendGoldCount.data() : nullptr});
    displays.push_back(display);
  }
  bool sound = true;
  for (const CoinFlight& f : PlanCoinFlights(seats, RoomAnte())) {
    platform::Text* from = displays[f.from] ? displays[f.from]->ThisGameResultText.get() : nullptr;
    platform::Text* to = displays[f.to] ? displays[f.to]->ThisGameResultText.get() : nullptr;
    // A flight lacking a label is dropped before the sound flag changes, so the first one with
    // both labels carries the sound.
    if (!from || !to) continue;
    const platform::Vector3 start = from->transform()->position(), end = to->transform()->position();
    // The callback holds copied values and a Ref, not the action: it runs after the wait, when the
    // action or the manager may be gone.
    platform::StartChain(coins).Wait(1.5f).Play(
        [held = platform::Ref<CoinEffManager>(coins), start, end, count = f.coins, sound, move = coinMoveTime,
         delay = coinDelayTime, scale = coinScaleTime] {
          CoinEffManager* c = held.get();
          return c ? c->CoinMoveEff_Darez(start, end, move, delay, scale, false, count, sound) : Await({});
        });
    sound = false;
  }
}

platform::Routine DarezResult::Result::ActionRoutine() {
  // The displays are held by reference: the show outlives frames.
  struct Seat {
    int position;
    platform::Ref<DarezResultObj> ref;
    const st36_RESULT_DATA* user;
    DarezResultObj* display() const { return ref.get(); }
  };
  std::vector<Seat> seats;
  for (const st36_RESULT_DATA& u : _user) {
    const int position = darez::SeatOf(u.stUSER.nSERIAL);
    seats.push_back({position, platform::Ref<DarezResultObj>(DarezResultObj::At(position)), &u});
  }

  // 1-2. The own sound and voice, unless every player mis-set.
  const auto failed = std::count_if(_user.begin(), _user.end(), [](const auto& u) { return u.nSETFAILED == 1; });
  // An empty list also counts as all failed, 0 being equal to 0, so it brings neither sound nor
  // coins.
  const bool allFailed = static_cast<std::size_t>(failed) == _user.size();
  if (!allFailed)
    for (const st36_RESULT_DATA& u : _user) {
      if (!GameUtils::CheckMySerial(u.stUSER.nSERIAL)) continue;
      // A result of exactly 0 sounds as a win, while the glow needs at least 1.
      const bool won = u.stRESULTMONEY.ToInt64() >= 0;
      table::PlayEffect(won ? "Win" : "Lose", 1.0f);
      table::PlayVoice(SoundKey::GetVoiceKey(won ? "WIN" : "LOSE", platform::Random::Range(0, 5)), 1.0f);
      break;
    }

  // 3. The line results' leftovers go.
  platform::Coroutine last;
  // The clears are started one after another without waiting between them; the last handle alone
  // is awaited.
  for (const Seat& s : seats)
    if (s.display()) last = s.display()->ResultClear();
  co_await Await(last);

  // 4. The result banner, after the last round's banner has gone.
  platform::Ref<Darez_Round> banner = ResourceContainer::Get<Darez_Round>("Round");
  if (Darez_Round* b = banner.get()) {
    // A banner still showing a round gets its stop animation and 0.25 s first. The callbacks check
    // the banner again, as it may go meanwhile.
    if (b->Estep == eRoundChangingFX::NONE) {
      co_await Await(b->PlayRoundAnim(eRoundChangingFX::RESULT));
    } else {
      platform::Coroutine chain = platform::StartChain(b)
                                      .Call([banner] {
                                        if (Darez_Round* r = banner.get()) r->PlayRoundAnim(eRoundChangingFX::ROUND3STOP);
                                      })
                                      .Wait(0.25f)
                                      .Play([banner] {
                                        Darez_Round* r = banner.get();
                                        return Await(r ? r->PlayRoundAnim(eRoundChangingFX::RESULT)
                                                       : platform::Coroutine());
                                      })
                                      .Run();
      co_await Await(chain);
    }
  }

  // 5-6. Winners glow; the seats take their new money; each display shows its
  //      game result money at its place.
  for (const Seat& s : seats)
    if (s.display() && s.user->stRESULTMONEY.ToInt64() >= 1) s.display()->WinEffect(false);
  platform::Coroutine lastFadeIn;
  for (const Seat& s : seats) {
    if (GamePlayer* view = GamePlayer::Shown(s.position)) {
      // This precedes the display check, so a player without a display still gets the new amounts.
      view->SetGap(s.user->stHAVEMONEY.stGAPMONEY.ToInt64());
      view->SetHave(s.user->stHAVEMONEY.stHAVEMONEY.ToInt64());
    }
    if (!s.display()) continue;
    s.display()->SetGameResultMoney(s.position, s.user->stRESULTMONEY.ToInt64());
    platform::Text* text = s.display()->ThisGameResultText.get();
    platform::SpriteRenderer* bg = s.display()->ResultGoldBG.get();
    // StartCoinFlights reads these labels' positions as its start and end points, so they must be
    // placed before it runs.
    if (text && bg) text->transform()->SetPosition(bg->transform()->position());
    lastFadeIn = s.display()->Test1(_totalGoldAlphaTime);
  }

  // 7. Coins fly from the tallies, 1.5 s on, without holding the show.
  if (!allFailed) StartCoinFlights();

  // 8-9. The money holds, then a third of the time passes on the banner.
  co_await Await(lastFadeIn);
  if (TimeContainer wait = _waitTime.Pop()) {
    // If the banner is gone, the action player carries the wait, so this third of the time is not
    // lost.
    platform::Behaviour* runner = banner.get();
    if (!runner) runner = Kelvane::ActionPlayer::Instance();
    if (runner) co_await CC::Wait(runner, wait);
  }

  // 10. The glows go off and the money fades out.
  for (const Seat& s : seats)
    if (s.display() && s.user->stRESULTMONEY.ToInt64() >= 1) s.display()->WinEffOFF();
  platform::Coroutine lastFadeOut;
  for (const Seat& s : seats)
    if (s.display()) lastFadeOut = s.display()->Test2(_totalGoldAlphaEndTime);
  co_await Await(lastFadeOut);

  // 11. The table is made ready for the next hand.
  for (const Seat& s : seats)
    if (s.display()) s.display()->ClearObj();
  // Drops what remains under the constructor's key, so it has to follow the last fade.
  TimeContainer::Clear("RESULT", false);
  if (Darez_Round* b = banner.get()) {
    b->PlayRoundAnim(eRoundChangingFX::NONE);
    b->roundNum = eRoundChangingFX::ROUND1START;
  }
  DarezGameClear::ClearAll();
}
