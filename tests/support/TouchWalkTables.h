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
// "/*": everything under it), why, and the moment it holds for: a picture
// step's or a walked screen's name ("*": any), while a condition holds
// ("clear", "off the screen", "outside its view", "shown PATH"). A row for
// any moment names its condition.
inline const std::vector<OutOfReach>& MeantOutOfReach() {
  static const std::vector<OutOfReach> table = {
      // The table menu folds its entries, clear, under its own button until it opens.
      {"*", "Canvas/MenuManager(Clone)/Exit", "folded under the menu button", "*", "clear"},
      {"*", "Canvas/MenuManager(Clone)/Sound", "folded under the menu button", "*", "clear"},
      {"*", "Canvas/MenuManager(Clone)/ScreenSet", "folded under the menu button", "*", "clear"},
      {"*", "Canvas/MenuManager(Clone)/Tutorial", "folded under the menu button", "*", "clear"},
      {"*", "Canvas/MenuManager(Clone)/Vibrate", "folded under the menu button", "*", "clear"},
      {"Game37", "Canvas/MenuManager(Clone)/BoneColor", "folded under the menu button", "*", "clear"},
      // Hold'em's menu panel waits off the screen until its button slides it in.
      {"Game38", "Canvas/HoldemMenu/Panel/*", "the closed menu panel", "*", "off the screen"},
      // Domino99's own pad slides up from below the screen for a second as the player sits down.
      {"Game39", "World/MyPlayerPad(Clone)/GamePlayer(13)/View/Photo", "sliding in from below the screen",
       "sitting-down"},
      // The animal dice history panel, opened by its tab, lies over the
      // table's right-hand side until the tab closes it again.
      {"Game42", "World/Seats/Views/GamePlayer(21)/View/Photo", "under the open history panel", "history"},
      {"Game42", "World/Seats/Views/GamePlayer(11)/View/Photo", "under the open history panel, full table", "history"},
      {"Game42", "World/Seats/Views/GamePlayer(12)/View/Photo", "under the open history panel, full table", "history"},
      {"Game42", "Canvas/GamePanelGiftQuest(Clone)/Handle", "under the open history panel", "history"},
      // The legacy table's menu bar waits beside the screen until its button slides it in.
      {"Game44", "Game44/Panel_Menu/BarHolder/Bar/*", "the closed menu bar", "*", "off the screen"},
      // The reply window opened from a player's profile lies over it.
      {"Game44", "Game44/PANEL_UserProfile/Window/BtnAddFriend", "under the reply window opened from the profile", "*",
       "shown Game44/PANEL_MessageReply/Window"},
      {"Game44", "Game44/PANEL_UserProfile/Window/BtnMessage", "under the reply window opened from the profile", "*",
       "shown Game44/PANEL_MessageReply/Window"},
      // The news ticker waits above the screen until a line comes.
      {"*", "Canvas/Ticker", "waiting above the screen for a line", "*", "off the screen"},
      // The home game list shows its first buttons; a drag scrolls to the rest.
      {"Main", "Canvas/Main/GameList/Content/*", "scrolled out of the list's view", "*", "outside its view"},
      // The snail race's chip pad lies over the three colours while it is
      // open, for the colour tapped; its Back button or the bet closes it.
      {"Main", "Canvas/PopupManager/Snail(Clone)/Pad/BetPad/Color_*", "under the open chip pad", "*",
       "shown Canvas/PopupManager/Snail(Clone)/Pad/BetPad/BettingPad"},
      // Popups opened by id alone, with none of the data they are opened
      // with: controls that the data shows one at a time share one place.
      {"Main", "Canvas/PopupManager/GuildPointShopDetail(Clone)/BuyButton/Button",
       "opened with no item: the item's kind shows Buy or Apply in that place", "Main, popup GuildPointShopDetail"},
      {"Main", "Canvas/PopupManager/UserInfo(Clone)/Left/Guild/Apply",
       "opened with no player: the guild row shows Apply or Invite in that place", "Main, popup UserInfo"},
      {"Main", "Canvas/PopupManager/UserInfo(Clone)/Left/MyInfo/*",
       "opened with no player: the own profile's controls share places with another player's", "Main, popup UserInfo"},
      {"Main", "Canvas/PopupManager/UserInfo(Clone)/MyButtons/*",
       "opened with no player: the own profile's buttons share places with another player's", "Main, popup UserInfo"},
  };
  return table;
}

// What the walk excuses: only what is out of reach by design.
inline std::vector<OutOfReach> Excused() { return MeantOutOfReach(); }

// What the sight check excuses at a moment: things a player must read or
// tap that lie out of sight there by design, with why.
inline const std::vector<OutOfReach>& MeantOutOfSight() {
  static const std::vector<OutOfReach> table = {
      // The host's tap area spans the home's left column; the reward button
      // stands on it and the rest of her takes the tap.
      {"Main", "Canvas/Main/Host", "the reward button stands on the host's tap area", "*"},
      // The mini-game buttons of the home: a sign lies over the button while
      // its game rests, and the result show plays over it.
      {"Main", "Canvas/Main/MiniGameMenu/Snail/*", "the maintenance sign covers the button while the race rests", "*",
       "shown Canvas/Main/MiniGameMenu/Snail/Maintenance"},
      {"Main", "Canvas/Main/MiniGameMenu/Snail/*", "the race's clip plays over the button", "*",
       "shown Canvas/Main/MiniGameMenu/Snail/Ani"},
      {"Main", "Canvas/Main/MiniGameMenu/HighLow/*", "the maintenance sign covers the button while the game rests",
       "*", "shown Canvas/Main/MiniGameMenu/HighLow/Maintenance"},
      {"Main", "Canvas/Main/MiniGameMenu/HighLow/*", "the result show's clip plays over the button", "*",
       "shown Canvas/Main/MiniGameMenu/HighLow/StartAni"},
      {"Main", "Canvas/Main/MiniGameMenu/HighLow/*", "the result's cover shows the score over the dice", "*",
       "shown Canvas/Main/MiniGameMenu/HighLow/Cover"},
      // A speaking figure's balloon rises over the crowd's back row for the
      // few seconds it shows.
      {"Main", "Canvas/Lobby/Crowd/ItemCrowd*", "under the balloon of a figure speaking in front of it",
       "lobby-crowd", "shown Canvas/Lobby/Crowd/ItemCrowd6/ChatBalloon"},
      // The dice dish's cover lies over its bottom until the dice are shown.
      {"Game42", "Canvas/DishParent/DishBottom", "under the dish's cover until the dice are shown", "*",
       "shown Canvas/DishParent/DishCover"},
      // Popups opened by id alone, with none of the data they are opened
      // with: controls that the data shows one at a time share one place.
      {"Main", "Canvas/PopupManager/GuildPointShopDetail(Clone)/BuyButton/*",
       "opened with no item: the item's kind shows Buy or Apply in that place", "Main, popup GuildPointShopDetail"},
      {"Main", "Canvas/PopupManager/UserInfo(Clone)/Left/Guild/Apply",
       "opened with no player: the guild row shows Apply or Invite in that place", "Main, popup UserInfo"},
      {"Main", "Canvas/PopupManager/UserInfo(Clone)/Left/MyInfo/*",
       "opened with no player: the own profile's controls share places with another player's", "Main, popup UserInfo"},
      {"Main", "Canvas/PopupManager/UserInfo(Clone)/MyButtons/*",
       "opened with no player: the own profile's buttons share places with another player's", "Main, popup UserInfo"},
  };
  return table;
}

}  // namespace touchwalk
