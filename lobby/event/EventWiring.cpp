/*
 * Passes banner records on to the home strip, if one exists when they arrive, and registers the
 * builders of the two popups under the names by which they are opened and closed.
 */
#include "lobby/event/EventWiring.h"

#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "lobby/event/MainEventBanner.h"
#include "lobby/event/PanelEvent.h"
#include "lobby/tutorial/PanelTutorial.h"
#include "shell/popup/PopupManager.h"

void EventWiring::Install() {
  LobbyHandlerLinks::InitializeEventBanner = [](const R_00_MINI_EVENT_VIEW& rec) {
    if (MainEventBanner* banner = MainEventBanner::Instance()) banner->Initialize(rec);
  };
  PopupRegistry::Register("Event", BuildEventPopup, true, true);
  PopupRegistry::Register("Tutorial", BuildTutorialPopup, true, true);
}

void EventWiring::Uninstall() { LobbyHandlerLinks::InitializeEventBanner = nullptr; }
