/*
 * Walks five window singletons and raises the requested depth above each one that is open, reading
 * depths from their panels at the moment of the call.
 */
#include "legacy_darez/lobby_panels/WindowOrder.h"

#include <algorithm>

#include "legacy_darez/lobby_panels/LegacyMsgBox.h"
#include "legacy_darez/lobby_panels/Panel_Menu.h"
#include "legacy_darez/lobby_panels/Panel_UserProfile.h"
#include "platform/ui/Widgets.h"

namespace legacy_panels {

int DepthOver(int depth, const platform::WidgetPanel* self) {
  auto over = [&](const platform::Behaviour* window, bool shown) {
    if (!window || !shown) return;
    const auto* panel = window->GetComponent<platform::WidgetPanel>();
    // A running maximum: opening at 320 while the reply is shown at 330 gives 331, and a window at
    // 319 or lower changes nothing. Skipping self keeps a window from climbing over its own depth.
    if (panel && panel != self) depth = std::max(depth, panel->depth + 1);
  };
  const PANEL_UserProfile* profile = PANEL_UserProfile::Instance.get();
  over(profile, profile && profile->isEnable());
  const PANEL_MessageReply* reply = PANEL_MessageReply::Instance.get();
  over(reply, reply && reply->isEnable());
  const Panel_SoundOption* sound = Panel_SoundOption::Instance.get();
  over(sound, sound && sound->isEnable());
  const Panel_Help* help = Panel_Help::Instance.get();
  over(help, help && help->isEnable());
  const PANMsgBox* box = PANMsgBox::Instance.get();
  over(box, box && box->isVisiable);
  return depth;
}

}  // namespace legacy_panels
