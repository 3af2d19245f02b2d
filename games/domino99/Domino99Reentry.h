#pragma once
// Entering a Domino99 room whose round is already running: the snapshot of
// the round (390219) rebuilds every seat's bones, flags and money, the own
// pad's state and the pot. Beside it the thin handlers of the table: the
// dealer mark (115), the own shuffle button (390214), and the stand-up
// booking (390204) and give-up (390221) notices, which show nothing.

#include <vector>

#include "dispatch/PacketHandler.h"
#include "games/domino99/Domino99Messages.h"
#include "wire/room/CommonIdPk.h"
#include "wire/room/CommonIdMessages.h"

namespace platform {
class GameObject;
}

namespace Domino99 {

// The round's snapshot on re-entry. A state whose serial has no seat view,
// and a bone that is no bone or lies past the fourth anchor, are skipped
// with a logged warning.
class Domino99_GameState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_GAMESTATE); }
  void Func() override;
  void Handle(const R_39_GAMESTATE& pk);
};

// The dealer of the new hand: the old mark goes, the new seat takes it.
class Domino99_CurrentSun : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CURRENTSUN); }
  void Func() override;
  static void Handle(const R_ID_CURRENTSUN& pk);
};

// The own pad's shuffle button: shown for 1, hidden otherwise.
class Domino99_ShuffleBtn : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_SHUFFLEBTN); }
  void Func() override;
  static void Handle(const R_39_SHUFFLEBTN& pk);
};

// A stand-up booked; read, nothing shown.
class Domino99_StandupBooking : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_STANDUPBOOKING); }
  void Func() override;
};

// A seat gave up; read, nothing queued.
class Domino99_GiveUp : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_GIVEUP); }
  void Func() override;
};

void AddDomino99ReentryHandlers(platform::GameObject* on);

}  // namespace Domino99
