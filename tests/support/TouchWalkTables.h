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
      // Capsa Darez: the arranging screen lies over the table, the own seat
      // under it, while the player arranges the hand.
      {"Game36", "World/Seats/Views/GamePlayer(7)/View/Photo", "under the arranging screen", "arranging"},
      {"Game36", "World/Seats/Views/GamePlayer(7)/View", "under the arranging screen", "arranging"},
      {"Game36", "World/Seats/Views/GamePlayer(7)/View/Photo", "under the arranging screen", "auto-arranging"},
      {"Game36", "World/Seats/Views/GamePlayer(7)/View", "under the arranging screen", "auto-arranging"},
      // Domino99's cut window lies over the table while the player cuts.
      {"Game39", "Domino99_PlayerPad*", "under the cut window while the player cuts", "cut"},
      // Domino99's own pad slides up from below the screen for a second as the player sits down.
      {"Game39", "World/MyPlayerPad(Clone)/GamePlayer(13)/View/Photo", "sliding in from below the screen",
       "sitting-down"},
      {"Game39", "World/MyPlayerPad(Clone)/GamePlayer(13)/View", "sliding in from below the screen", "sitting-down"},
      // As the player sits down the seats turn round the table: the other
      // seats' pads slide past one another across it for that second.
      {"Game39", "Domino99_PlayerPad*", "sliding past another seat's pad as the seats turn round the table",
       "sitting-down"},
      // The raise pad opens over the middle of the own pad on the own turn;
      // the own photo beside it still takes its taps.
      {"Game39", "World/MyPlayerPad(Clone)/GamePlayer(13)/View", "under the open raise pad on the own turn",
       "own-turn"},
      // The animal dice history panel, opened by its tab, lies over the
      // table's right-hand side until the tab closes it again.
      {"Game42", "World/Seats/Views/GamePlayer(21)/View/Photo", "under the open history panel", "history"},
      {"Game42", "World/Seats/Views/GamePlayer(11)/View/Photo", "under the open history panel, full table", "history"},
      {"Game42", "World/Seats/Views/GamePlayer(12)/View/Photo", "under the open history panel, full table", "history"},
      {"Game42", "Canvas/GamePanelGiftQuest(Clone)/Handle", "under the open history panel", "history"},
      {"Game42", "World/Seats/Views/GamePlayer*", "under the open history panel", "history"},
      // The legacy table's menu bar waits beside the screen until its button slides it in.
      {"Game44", "Game44/Panel_Menu/BarHolder/Bar/*", "the closed menu bar", "*", "off the screen"},
      // The reply window opened from a player's profile lies over it.
      {"Game44", "Game44/PANEL_UserProfile/Window/BtnAddFriend", "under the reply window opened from the profile", "*",
       "shown Game44/PANEL_MessageReply/Window"},
      {"Game44", "Game44/PANEL_UserProfile/Window/BtnMessage", "under the reply window opened from the profile", "*",
       "shown Game44/PANEL_MessageReply/Window"},
      {"Game44", "Game44/PANEL_UserProfile/Window/BtnLike", "under the reply window opened from the profile", "*",
       "shown Game44/PANEL_MessageReply/Window"},
      {"Game44", "Game44/PANEL_UserProfile/Window/BtnClose", "under the reply window opened from the profile", "*",
       "shown Game44/PANEL_MessageReply/Window"},
      // The legacy table's message box shows over its windows and takes the taps where it lies.
      {"Game44", "Game44/Panel_Help/Main/*", "under the message box shown over the table", "*",
       "shown Game44/PANMsgBox/Window"},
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
      // Hold'em: the own two cards are dealt one on the other, and the top one
      // is peeled off the other by the player's drag.
      {"Game38", "HoldemCard(23)", "under the own top card until the player peels it", "dealt"},
      // At the showdown a seat's opened cards lie on its photo, its nick and
      // money clear below them.
      {"Game38", "World/Seats/Views/GamePlayer(12)/View/Photo", "under the seat's opened cards", "showdown"},
      {"Game38", "World/Seats/Views/GamePlayer(12)/View", "under the seat's opened cards", "showdown"},
      {"Game38", "World/Seats/Views/GamePlayer(12)/View/Photo", "under the seat's opened cards", "result"},
      {"Game38", "World/Seats/Views/GamePlayer(12)/View", "under the seat's opened cards", "result"},
      {"Game38", "World/Seats/Views/GamePlayer(16)/View/Photo", "under the seat's opened cards", "showdown"},
      {"Game38", "World/Seats/Views/GamePlayer(16)/View", "under the seat's opened cards", "showdown"},
      {"Game38", "World/Seats/Views/GamePlayer(16)/View/Photo", "under the seat's opened cards", "result"},
      {"Game38", "World/Seats/Views/GamePlayer(16)/View", "under the seat's opened cards", "result"},
      // Capsa Darez: the special-hand show plays its pad and turning light
      // over the own cards while it shows.
      {"Game36", "World/DarezSeat0/*", "under the special-hand show played on the own cards", "special-hand"},
      // The pointer that marks the own seat bounces on it for five seconds
      // after the player sits down.
      {"Game38", "World/Seats/Views/GamePlayer(9)/View/Photo", "under the own-seat pointer after sitting down",
       "raise-dragged"},
      {"Game38", "World/Seats/Views/GamePlayer(9)/View", "under the own-seat pointer after sitting down",
       "raise-dragged"},
      {"Game38", "World/Seats/Views/GamePlayer(15)/View/Photo", "under the own-seat pointer after sitting down",
       "raise-dragged"},
      {"Game38", "World/Seats/Views/GamePlayer(15)/View", "under the own-seat pointer after sitting down",
       "raise-dragged"},
      // The legacy table's notice enters at the screen's right edge and
      // leaves at its left, read as it scrolls across.
      {"Game44", "Game44/PANEL_ScrollMessage/Message", "a notice scrolling in from the right edge", "stopped"},
      {"Game44", "Game44/PANEL_ScrollMessage/Message", "a notice scrolling out at the left edge", "emoticon"},
      {"Game44", "Game44/PANEL_ScrollMessage/Message", "a notice scrolling out at the left edge", "sound-option"},
      {"Game44", "Game44/PANEL_ScrollMessage/Message", "a notice scrolling out at the left edge", "menu-open"},
      // The legacy table's help opens over the table at its start and covers
      // what lies beneath it until it is closed.
      {"Game44", "Game44/Panel_Chat/BTNEmo", "under the open help window", "*", "shown Game44/Panel_Help/Main"},
      {"Game44", "Game44/TableView/PlayerInfo0/Avata", "under the open help window", "*",
       "shown Game44/Panel_Help/Main"},
      {"Game44", "Game44/TableView/PlayerInfo0/AvataDefault", "under the open help window", "*",
       "shown Game44/Panel_Help/Main"},
      // The table's message box shows over its windows, which it dims.
      {"Game44", "Game44/Panel_Help/Main/*", "under the message box shown over the table", "*",
       "shown Game44/PANMsgBox/Window"},
      // The sound window's ground closes it where no switch lies on it.
      {"Game44", "Game44/Panel_SoundOption/Window/Ground", "the window's ground beneath its own switches", "*",
       "shown Game44/Panel_SoundOption/Window"},
      // The all-kill ceremony passes over the beaten seat's opened cards for
      // its moment.
      {"Game44", "Game44/TableView/CardMgr/upCardTable/Card(Clone)", "under the all-kill ceremony for its moment",
       "all-kill"},
      // Its banner then blinks over them until the next hand, and they show
      // between its blinks: a picture may fall on either.
      {"Game44", "Game44/TableView/CardMgr/upCardTable/Card(Clone)", "under the all-kill banner's blink",
       "all-kill-totals"},
      // The host's tap area spans the home's left column; the reward button
      // stands on it and the rest of her takes the tap.
      {"Main", "Canvas/Main/Host", "the reward button stands on the host's tap area", "*"},
      // The snail race's chip pad lies over the three colours while it is
      // open, for the colour tapped; its Back button or the bet closes it.
      {"Main", "Canvas/PopupManager/Snail(Clone)/Pad/BetPad/Color_*", "under the open chip pad", "*",
       "shown Canvas/PopupManager/Snail(Clone)/Pad/BetPad/BettingPad"},
      // The high-low chips are greyed out while the betting is closed.
      {"Main", "Canvas/PopupManager/HighLow(Clone)/Pad/MyBet/Chip*", "greyed out while the betting is closed", "*",
       "disabled"},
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
      // At Domino's result each seat's count and money, on their plates, lie
      // on the seat's photo.
      {"Game37", "World/Seats/Views/GamePlayer*", "under the seat's result count and money, on its photo", "result"},
      // The animal dice result: a winning place's multiplier mark stands over
      // its chips and its own-bet label while the result shows, chips lie on
      // the boards that hold them, and a place's own-bet label over its chips.
      {"Game42", "World/ADWorldView/ChipSprite", "under a winning place's multiplier mark or own-bet label", "*"},
      // A board's tap area holds the chips bet on it.
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_GE_10", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_GE_MUL_12", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_GE_BAK_13", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_GE_HO_14", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_GE_DAK_15", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_GE_SAE_16", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_MUL_20", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_MUL_BAK_23", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_HO_MUL_24", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_MUL_DAK_25", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_SAE_MUL_26", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_BAK_30", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_HO_BAK_34", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_BAK_DAK_35", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_BAK_SAE_36", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_HO_40", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_HO_DAK_45", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_HO_SAE_46", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_DAK_50", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_DAK_SAE_56", "the board holds its chips", "*"},
      {"Game42", "World/ADBettingTable/_BET_ANIMAL_SAE_60", "the board holds its chips", "*"},
      // The round's result texts stand on their seat's photo, which greys
      // under them while they show.
      {"Game42", "World/Seats/Views/GamePlayer*", "the round's result texts stand on the greyed photo", "result-texts"},
      // A bet's chips fly out from the bettor's seat over it; a chat line's
      // bubble stands over the seats beside its own.
      {"Game42", "World/Seats/Views/GamePlayer*", "a bet's chips fly out from the seat", "betting"},
      {"Game42", "World/Seats/Views/GamePlayer*", "a chat bubble stands over the seats beside its own", "chat-burst"},
      // The history panel, opened by its tab, lies over the table's right-hand side.
      {"Game42", "World/Seats/Views/*", "under the open history panel", "history"},
      {"Game42", "Canvas/MyInfo/*", "under the open history panel", "history"},
      {"Game42", "Canvas/GamePanelGiftQuest(Clone)/Handle", "under the open history panel", "history"},
      // Domino99's pot: its chips pile up one on another, each with its
      // value's mark; the pot's sum reads at the table's centre.
      {"Game39", "Domino99_PotGold*", "a chip of the pot's pile, whose sum reads at the centre", "*"},
      // Domino99's win flash plays over the own pad as the payout shows.
      {"Game39", "World/MyPlayerPad(Clone)/GamePlayer(13)/View/WinGold", "under the win's flash on the own pad",
       "payout"},
      // The legacy notice scrolls across the table over whatever it passes.
      {"Game44", "Game44/PANEL_ScrollMessage/Message", "a notice scrolling across the table", "chat-line"},
      // Domino99's lower seat's nick, under the own pad sliding up as the player sits down.
      {"Game39", "Domino99_PlayerPad*", "under the own pad sliding in from below the screen", "sitting-down"},
      // The pot's sum at the table's centre, under the pads sliding across
      // it as the seats turn round the table when the player sits down.
      {"Game39", "World/PotGoldAt/PotGold/MoneyText", "under the seats' pads sliding across the table's centre",
       "sitting-down"},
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
