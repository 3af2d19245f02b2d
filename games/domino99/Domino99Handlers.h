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

// A seat's bones in the order the server accepted (390218), played as the
// BoneReMod action. A serial without a seat is skipped with a warning, and so
// is a bone whose halves are not pips (0 to 6).
class Domino99_BoneReModHandler : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_BONEREMOD); }
  void Func() override;
  static void Handle(R_39_BONEREMOD pk);
};

// The screen position of a seat serial named by a message, or -1 with a
// logged warning when it has no seat (or the room's seats are not known yet).
int SeatPositionOf(int serial, const char* what);

// Every Domino99 handler, on one object.
void AddDomino99Handlers(platform::GameObject* on);

}  // namespace Domino99
