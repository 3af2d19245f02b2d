#pragma once
// The betting parts of the animal dice scene: the 21 boards, the chip bar,
// the chip values and pictures of the room, the chip spawner and its
// template, the dealer spot "NPC", the round's win store, the refusal sign,
// the blocking overlay, the betting banner and the all-in effect pool.

#include "core/ResourcePool.h"

class TableScene;

namespace animaldice {

// The name of a chip button's selection ring.
inline constexpr const char* kSelectedRing = "SelectedRing";

// Adds the betting parts to the table scene being built.
void BuildChipBetting(TableScene& scene);
// The pool of the all-in effect.
PrefabInfo AllInEffectPool();
// The pool of the winning boards' effects.
PrefabInfo BoardEffectPool();

}  // namespace animaldice
