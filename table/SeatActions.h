#pragma once
// What the tables' own seat actions share: the arriving player as the chair
// messages name him, and the departing view's slide out.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/TimeContainer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/GameUtils.h"

namespace platform {
class Behaviour;
class Transform;
}
class GamePlayer;

// The player a seat-arrival action seats at screen position _idx.
struct SeatArrival {
  SeatArrival(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial,
              bool isMale, int vip);

  // The seat view's data for this player at _idx.
  GamePlayerInitData InitData() const;

  int _idx;
  std::string _nick;
  std::int64_t _have;
  std::int64_t _gab;
  std::string _url;
  int _serial;
  bool _isMale;
  int _vip;
};

// Slides a departing player's seat view to `hidden` and clears it there, then
// calls `cleared`. A player who sat down at that seat meanwhile (the view now
// shows another nick) keeps the view, and `cleared` is not called. A view
// destroyed during the slide ends the routine.
platform::Routine SlideOutAndClear(GamePlayer* view, platform::Transform* hidden, TimeContainer move,
                                   std::function<void()> cleared = {});

// One seat of a table turn: what slides, and the world point it slides to.
struct SeatSlide {
  platform::Behaviour* runner;
  platform::Vector3 to;
};

// Slides every seat of a table turn to its new place, each over a container
// of its own from `moves`: a container advances with every tween that plays
// it, so N seats sharing one would arrive N times too fast. Returns the last
// slide started; none when nothing slides.
platform::Coroutine SlideSeats(const std::vector<SeatSlide>& slides, const TimeContainer::Stack& moves);
