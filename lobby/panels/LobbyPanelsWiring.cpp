/*
 * Makes the lobby's two windows available by popup id and lets the account panels send main-server
 * requests through hooks, so Install has to run before either is used.
 */
#include "lobby/panels/LobbyPanelsWiring.h"

#include "account/panels/PanelKit.h"
#include "lobby/MainReq.h"
#include "lobby/panels/OptionPanel.h"
#include "lobby/panels/SafeBoxPanel.h"
#include "shell/popup/PopupManager.h"

void LobbyPanelsWiring::Install() {
  PopupRegistry::Register(PanelSafeBox::kId, &PanelSafeBox::Build, true, true);
  PopupRegistry::Register(PanelOption::kId, &PanelOption::Build, true, true);
  AccountPanelLinks::SafeOpenCheck = [] { MainReq::SafeOpenCheck(); };
  AccountPanelLinks::SafeOpen = [] { MainReq::SafeOpen(); };
  AccountPanelLinks::SetNickname = [](std::int32_t sex, const std::string& nick) { MainReq::SetNickname(sex, nick); };
}

void LobbyPanelsWiring::Uninstall() {
  // Only the account hooks are cleared; the two popup registrations stay.
  AccountPanelLinks::ClearHooks();
}
