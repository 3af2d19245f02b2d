#include "wire/lobby/QuestMessages.h"

#include <algorithm>
#include <cmath>

std::int32_t R_00_SHOW_FREECHARGEFORM01::AmountAt(double degrees) const {
  if (!(degrees > 0)) degrees = 0;  // NaN too
  degrees = std::min(degrees, 360.0);
  const double span = static_cast<double>(static_cast<std::int64_t>(nMAX_MONEY_L) - nMIN_MONEY_L);
  // Between the two bounds, so within the int32 range.
  return static_cast<std::int32_t>(std::trunc(nMIN_MONEY_L + span * degrees / 360.0));
}
