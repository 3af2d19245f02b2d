#pragma once
// Money changes at the animal dice table outside a round: a bonus paid into a
// seat (126) and a bonus amount waiting in the gold bonus box (134). The own
// seat is told by the room entry's serial; the own money shows in "MyInfo"
// and other players' money stays hidden.

#include <cstdint>

#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "wire/room/CommonIdPk.h"

class AD_AddSubMoney : public PacketHandler {
 public:
  // The sorting order of the bonus effect at another player's seat.
  static constexpr int kEffectOrder = 6050;
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_ADD_SUBMONEY); }
  void Func() override;
  // Designer triggers: the bonus coins, box and effect at the own seat, or
  // the box part for the seat of a screen index.
  void TestAddSubmoney();
  void TestAddSubmoney_2(int index, int animIndex, std::int64_t gold);
  // The time bonus box opens and flies coins to toCoinPos, shows subMoney
  // (as does the gift panel) as a silver box without its button and timer,
  // and is closed when t1 ends.
  platform::Routine OpenUnabledBoxRoutine(TimeContainer t1, std::int64_t subMoney, platform::Vector3 toCoinPos);
};

class AD_SubMoney : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_SUBMONEY); }
  void Func() override;
  // Designer trigger: 1000 on the time bonus box and the gift panel.
  void TestSubmoney();
};
