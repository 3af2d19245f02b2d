#pragma once
// The sound manager of a scene built in code: the build's sound tables, a
// pool of effect sources and of voice sources (each grows when all its
// sources are busy) and a music source that plays nothing until a clip is set.

#include "shell/sound/Sound.h"

namespace scenesound {

// Places "Sound" in the scene being built. `effectSources` and
// `voiceSources` are at least 1 (an empty pool cannot grow).
Sound* Place(int effectSources = 4, int voiceSources = 2);

}  // namespace scenesound
