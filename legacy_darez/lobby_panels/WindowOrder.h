#pragma once
// The order the table's windows are drawn in: each has its own depth, and a
// window opened while others are shown is drawn over them, so that what is
// drawn on top is what takes the taps.

namespace platform {
class WidgetPanel;
}

namespace legacy_panels {

// The depth for a window opening at its own `depth`: that one, or one above
// the highest of the other windows shown (the profile, the reply, the sound
// window, the help and the message box).
int DepthOver(int depth, const platform::WidgetPanel* self);

}  // namespace legacy_panels
