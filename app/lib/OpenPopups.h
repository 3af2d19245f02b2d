#pragma once
// The popups open on the screen, as the timeline and the pictures name them:
// the shell's popups by their ids, then the table's popups by their class
// names ("GameMessagePopup"), each stack bottom first.

#include <string>
#include <vector>

namespace app {

std::vector<std::string> OpenPopupIds();
// Whether a popup of either stack is still on its way open.
bool PopupOpening();

}  // namespace app
