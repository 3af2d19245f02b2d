#pragma once
// The four per-frame systems of the table's chip entities, in the order the
// scene main adds them to the simulation group: movement, marking, sprite
// fading and removal. They do nothing yet; the chip entities and what each
// system does with them come with the chips themselves.

#include "platform/media/Entities.h"

class ADChipMovementSystem : public platform::SystemBase {
 public:
  void OnUpdate() override {}
};

class ADChipMarkSystem : public platform::SystemBase {
 public:
  void OnUpdate() override {}
};

class ADChipModifyingSpriteSystem : public platform::SystemBase {
 public:
  void OnUpdate() override {}
};

class ADChipDestroySystem : public platform::SystemBase {
 public:
  void OnUpdate() override {}
};
