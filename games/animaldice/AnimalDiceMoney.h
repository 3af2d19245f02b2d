#pragma once
// Money changes at the animal dice table outside a round: a bonus paid into a
// seat (126) and a bonus amount waiting in the gold bonus box (134). The own
// seat is told by the room entry's serial; the own money shows in "MyInfo"
// and other players' money stays hidden.

#include <cstdint>

#include "dispatch/PacketHandler.h"
#include "wire/room/CommonIdPk.h"

class AD_AddSubMoney : public PacketHandler {
 public:
  // The sorting order of the bonus effect at another player's seat.
  static constexpr int kEffectOrder = 6050;
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_ADD_SUBMONEY); }
  void Func() override;
};

class AD_SubMoney : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_SUBMONEY); }
  void Func() override;
};
