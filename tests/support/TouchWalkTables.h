#pragma once
// The touch walk's tables, shared by the walk of the assembled client's
// scenes and popups (tests/app/TouchWalkTest.cpp) and by the scenarios'
// walks at their picture steps (tests/tools/OperatorPeerTest.cpp): the
// controls meant to be out of a finger's reach at that moment, with why.

#include <string>
#include <vector>

#include "app/lib/TouchWalk.h"

namespace touchwalk {

using app::touch::OutOfReach;

// Out of reach by design: scene ("*": any), the control's path (a trailing
// "/*": everything under it) and why.
inline const std::vector<OutOfReach>& MeantOutOfReach() {
  static const std::vector<OutOfReach> table = {
      // The table menu folds its entries under its own button until it opens.
      {"*", "Canvas/MenuManager(Clone)/Exit", "folded under the menu button"},
      {"*", "Canvas/MenuManager(Clone)/Sound", "folded under the menu button"},
      {"*", "Canvas/MenuManager(Clone)/ScreenSet", "folded under the menu button"},
      {"*", "Canvas/MenuManager(Clone)/Tutorial", "folded under the menu button"},
      {"*", "Canvas/MenuManager(Clone)/Vibrate", "folded under the menu button"},
      {"Game37", "Canvas/MenuManager(Clone)/BoneColor", "folded under the menu button"},
      // Hold'em's menu panel waits off the screen until its button slides it in.
      {"Game38", "Canvas/HoldemMenu/Panel/Exit", "the closed menu panel"},
      {"Game38", "Canvas/HoldemMenu/Panel/StandUp", "the closed menu panel"},
      {"Game38", "Canvas/HoldemMenu/Panel/Sound", "the closed menu panel"},
      {"Game38", "Canvas/HoldemMenu/Panel/FullScreenOn", "the closed menu panel"},
      {"Game38", "Canvas/HoldemMenu/Panel/Guide", "the closed menu panel"},
      // Domino99's own pad slides up from below the screen for a second as the player sits down.
      {"Game39", "World/MyPlayerPad(Clone)/GamePlayer(13)/View/Photo", "sliding in from below the screen"},
      // The animal dice history panel, opened by its tab, lies over the
      // table's right-hand side until the tab closes it again.
      {"Game42", "World/Seats/Views/GamePlayer(21)/View/Photo", "under the open history panel"},
      {"Game42", "World/Seats/Views/GamePlayer(11)/View/Photo", "under the open history panel, full table"},
      {"Game42", "World/Seats/Views/GamePlayer(12)/View/Photo", "under the open history panel, full table"},
      {"Game42", "Canvas/GamePanelGiftQuest(Clone)/Handle", "under the open history panel"},
      // The legacy table's menu bar waits beside the screen until its button slides it in.
      {"Game44", "Game44/Panel_Menu/BarHolder/Bar/*", "the closed menu bar"},
      // The reply window opened from a player's profile lies over it.
      {"Game44", "Game44/PANEL_UserProfile/Window/BtnAddFriend", "under the reply window opened from the profile"},
      {"Game44", "Game44/PANEL_UserProfile/Window/BtnMessage", "under the reply window opened from the profile"},
      // The home game list shows its first buttons; a drag scrolls to the rest.
      {"Main", "Canvas/Main/GameList/Content/GameBtn38", "scrolled out of the list's view"},
      {"Main", "Canvas/Main/GameList/Content/GameBtn42", "scrolled out of the list's view"},
      {"Main", "Canvas/Main/GameList/Content/GameBtn44", "scrolled out of the list's view"},
      // The snail race's chip pad lies over the three colours while it is
      // open, for the colour tapped; its Back button or the bet closes it.
      {"Main", "Canvas/PopupManager/Snail(Clone)/Pad/BetPad/Color_red/ColorBtn", "under the open chip pad"},
      {"Main", "Canvas/PopupManager/Snail(Clone)/Pad/BetPad/Color_blue/ColorBtn", "under the open chip pad"},
      {"Main", "Canvas/PopupManager/Snail(Clone)/Pad/BetPad/Color_yellow/ColorBtn", "under the open chip pad"},
      // Popups opened by id alone, with none of the data they are opened
      // with: controls that the data shows one at a time share one place.
      {"Main", "Canvas/PopupManager/GuildPointShopDetail(Clone)/BuyButton/Button",
       "opened with no item: the item's kind shows Buy or Apply in that place"},
      {"Main", "Canvas/PopupManager/UserInfo(Clone)/Left/Guild/Apply",
       "opened with no player: the guild row shows Apply or Invite in that place"},
      {"Main", "Canvas/PopupManager/UserInfo(Clone)/Left/MyInfo/*",
       "opened with no player: the own profile's controls share places with another player's"},
      {"Main", "Canvas/PopupManager/UserInfo(Clone)/MyButtons/*",
       "opened with no player: the own profile's buttons share places with another player's"},
  };
  return table;
}

// What the walk excuses: only what is out of reach by design.
inline std::vector<OutOfReach> Excused() { return MeantOutOfReach(); }

}  // namespace touchwalk
