#pragma once
// One segment of a snail's run, as the race data carries it.
#include "minigames/snail/SnailMessages.h"

namespace snailtest {
inline st00_SR_RACE Seg(std::int32_t order, std::int32_t start, std::int32_t move, std::int32_t range,
                        std::int32_t event = 0) {
  st00_SR_RACE s;
  s.nORDER = order;
  s.nSTARTTIME = start;
  s.nMOVETIME = move;
  s.nTRAVELRANGE = range;
  s.nEVENT = event;
  return s;
}
}  // namespace snailtest
