#pragma once
// The betting parts of the animal dice scene: the 21 boards, the chip bar,
// the chip values and pictures of the room, the chip spawner and its
// template, the dealer spot "NPC", the round's win store, the refusal sign,
// the blocking overlay, the betting banner and the all-in effect pool.

#include "core/ResourcePool.h"
#include "platform/engine/Math.h"

class TableScene;

namespace animaldice {

// The name of a chip button's selection ring.
inline constexpr const char* kSelectedRing = "SelectedRing";
// The betting-time balloon: where it stands (right of the dealer's dish,
// under the tip button) and its width in world units, and the size of its
// seconds (a text mesh: a tenth of a world unit a point).
inline constexpr platform::Vector3 kBalloonAt{14, 25, 0};
inline constexpr float kBalloonSize = 6.5f;
inline constexpr int kSecondsFontSize = 40;
// The own total on a place, in points.
inline constexpr int kOwnBetFontSize = 20;

// Adds the betting parts to the table scene being built.
void BuildChipBetting(TableScene& scene);
// The pool of the all-in effect.
PrefabInfo AllInEffectPool();
// The pool of the winning boards' effects.
PrefabInfo BoardEffectPool();

}  // namespace animaldice
