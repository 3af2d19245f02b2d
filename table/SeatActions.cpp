/*
 * Packs an arriving player's data for a seat view and slides seat views, clearing a departing one
 * after its move.
 */
#include "table/SeatActions.h"

#include <utility>

#include "platform/engine/Object.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"

SeatArrival::SeatArrival(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial,
                         bool isMale, int vip)
    : _idx(idx),
      _nick(std::move(nick)),
      _have(have),
      _gab(gab),
      _url(std::move(url)),
      _serial(serial),
      _isMale(isMale),
      _vip(vip) {}

GamePlayerInitData SeatArrival::InitData() const {
  GamePlayerInitData data;
  data.nick = _nick;
  data.serial = _serial;
  data.have = _have;
  data.gab = _gab;
  data.phoroURL = _url;
  data.roomIdx = _idx;
  data.exit = false;
  data.isMale = _isMale;
  data.vip = _vip;
  return data;
}

platform::Routine SlideOutAndClear(GamePlayer* view, platform::Transform* hidden, TimeContainer move,
                                   std::function<void()> cleared) {
  if (!view) co_return;
  const std::string nick = view->Nick();
  platform::Ref<GamePlayer> held(view);
  if (hidden) co_await CC::Move(view, hidden, move);
  GamePlayer* v = held.get();
  // The slide takes time: the view may be destroyed or given to another player meanwhile. It is
  // then left alone and cleared is not called.
  if (!v || v->Nick() != nick) co_return;
  v->Clear();
  if (cleared) cleared();
}

// Only slides with a runner take a time from moves. The result is the last move started, not
// necessarily the longest, and a default Coroutine when none started.
platform::Coroutine SlideSeats(const std::vector<SeatSlide>& slides, const TimeContainer::Stack& moves) {
  platform::Coroutine last;
  for (const SeatSlide& slide : slides)
    if (slide.runner) last = CC::Move(slide.runner, slide.to, moves.Pop());
  return last;
}
