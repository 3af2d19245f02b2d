/*
 * Ties each social popup's id to the static Build function that lays it out, in one call that has
 * to run before any of these popups is opened by id.
 */
#include "lobby/social/SocialWiring.h"

#include "lobby/social/PanelGiftGuild.h"
#include "lobby/social/PanelGiftHistory.h"
#include "lobby/social/PanelGoldSend.h"
#include "lobby/social/PanelInvitePopup.h"
#include "lobby/social/PanelUserInfo.h"
#include "lobby/social/PopupFriend.h"
#include "shell/popup/PopupManager.h"

void SocialWiring::Install() {
  PopupRegistry::Register(PanelUserInfo::kId, PanelUserInfo::Build, false, true);
  PopupRegistry::Register("GoldGuide", PanelGoldGuide::Build, false, true);
  PopupRegistry::Register(PanelInvitePopup::kId, PanelInvitePopup::Build, false, true);
  PopupRegistry::Register(PanelGiftGuild::kId, PanelGiftGuild::Build, false, true);
  PopupRegistry::Register("GiftHistory", PanelGiftHistory::Build, false, true);
  // Only the function is handed over, so no popup is built here. The id must match the string used
  // to open the popup letter for letter.
  PopupRegistry::Register("Friend", PopupFriend::Build, false, true);
  PopupRegistry::Register("FindFriend", PanelFindFriend::Build, false, true);
  PopupRegistry::Register("MessageRead", PanelMessageRead::Build, false, true);
  PopupRegistry::Register("WriteMessage", PanelWriteMessage::Build, false, true);
}
