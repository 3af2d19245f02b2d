#pragma once
// Small pieces the all-kill settlement and the final result share: the
// screen position of a player, a seat display's coin tally toward a
// position, and money sums that stay within 64 bits whatever the server
// sends.

#include <cstdint>
#include <limits>

#include "core/MoneyMath.h"
#include "games/darez/DarezResult.h"
#include "table/GameUtils.h"

namespace darez {

// The screen position of a seat serial; -1 for no seat, and before the chair
// state has told the table its seats.
inline int SeatOf(int serial) {
  if (GameUtils::st_maxPlayer == -1 || GameUtils::st_mySerial == -1) return -1;
  return GameUtils::ConvertToRoomIdx(serial);
}

// The display's counter of coins toward a screen position; none outside 0-3.
inline std::int32_t* TallyOf(DarezResultObj& display, int position) {
  if (position < 0 || position >= static_cast<int>(display.sendGoldCount.size())) return nullptr;
  return &display.sendGoldCount[static_cast<std::size_t>(position)];
}

inline std::int64_t AddMoney(std::int64_t a, std::int64_t b) { return money::Add(a, b); }

inline std::int64_t NegateMoney(std::int64_t a) { return money::Neg(a); }

}  // namespace darez
