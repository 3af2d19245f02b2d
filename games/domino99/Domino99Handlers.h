#pragma once
// The Domino99 handlers of the room server's messages that the bar and the
// hands show.

#include "dispatch/PacketHandler.h"
#include "games/domino99/Domino99Messages.h"

namespace platform {
class GameObject;
}

namespace Domino99 {

// A booking button's mark (390209).
class Domino99_BetBooking : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_BET_BOOKING); }
  void Func() override;
  static void Handle(const R_39_BET_BOOKING& pk);
};

// Every Domino99 handler, on one object.
void AddDomino99Handlers(platform::GameObject* on);

}  // namespace Domino99
