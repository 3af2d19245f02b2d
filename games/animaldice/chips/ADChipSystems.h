#pragma once
// The four per-frame systems of the table's chip entities, in the order the
// scene main adds them to the simulation group: movement, marking, sprite
// fading and removal. They keep no state: each frame they read the betting
// manager's flags and the round's win store, and skip the frame when the
// scene has no registry or no betting manager.

#include <array>

#include "platform/engine/Math.h"
#include "platform/media/Entities.h"

class ADChipBettingManager;
class ADResultPartInfoStoring;

namespace animaldice {
// The betting manager of the loaded table, or none (no registry, no manager).
ADChipBettingManager* ChipManager();
}  // namespace animaldice

// Flies travelling chips along the baked curve, turns every chip to its
// angle, sends chips of places that did not win to the dealer (once each)
// and keeps the chips of winners homing in on their seats.
class ADChipMovementSystem : public platform::SystemBase {
 public:
  void OnUpdate() override;

 private:
  // Seat anchor positions of the frame, by screen index; looked up once.
  std::array<platform::Vector3, 13> seats_{};
  std::array<bool, 13> hasSeat_{};
};

// Assigns chips on winning places to the winners whose win money covers them.
class ADChipMarkSystem : public platform::SystemBase {
 public:
  void OnUpdate() override;

 private:
  std::array<platform::Vector3, 13> seats_{};
  std::array<bool, 13> hasSeat_{};
};

// Fades chips out over the manager's destroyingTime and flags them for removal.
class ADChipModifyingSpriteSystem : public platform::SystemBase {
 public:
  void OnUpdate() override;
};

// Records the destroys of flagged chips into the end-of-simulation command
// buffer, played back after the last system of the frame.
class ADChipDestroySystem : public platform::SystemBase {
 public:
  void OnUpdate() override;
};
