#pragma once
// The room ping answer: clears the packet manager's silence clock.

#include "dispatch/PacketHandler.h"
#include "wire/room/CommonIdPk.h"

class CommonPingPacket : public PacketHandler {
 public:
  // The answer's number; the scene may set another before the component wakes.
  COMMON_ID_PK key = COMMON_ID_PK::R_ID_PING;

  void Awake() override { pkNumber = static_cast<std::int32_t>(key); }
  void Func() override;
};
