#pragma once
// What a player must read or tap can be seen: the loaded scenes are drawn as
// the screen shows them, every draw watched in the renderer's own order, and
// each shown text, piece (card, bone, die, chip, digit, photo or avatar) and
// control is checked:
//   - it lies on the screen (no more than a tenth of it outside);
//   - no more than a tenth of it is covered by what is drawn after it at half
//     opacity or more and is not part of it (a like piece of the same hand or
//     stack, which overlaps by design, does not count);
//   - a text stays inside the panel it is written on (the nearest drawn
//     picture above it that holds its centre) and reads at 3:1 or more over
//     what lies beneath it, nine in ten of its solid pixels;
//   - a tap anywhere on a drawn panel or window lands on it or on its own
//     controls, never on a control drawn beneath it.
// While a popup or a layer over the whole screen (a dim, a fade) is drawn,
// only what is drawn above it is checked.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace app::sight {

// A thing that cannot be seen (or a window a tap passes through), and why.
struct Unseen {
  const platform::GameObject* object = nullptr;
  std::string path;
  std::string what;  // "text \"94\"", "card", "control", "panel"
  std::string why;
};

// Draws the frame as it stands and lists what cannot be seen. With a root,
// only what lies under it counts (a panel being walked on its own).
std::vector<Unseen> Look(const platform::GameObject* root = nullptr);

// Things meant to be out of sight are named in a table of the touch walk's
// kind (touch::OutOfReach, touch::Excused), read from the same file.

}  // namespace app::sight
