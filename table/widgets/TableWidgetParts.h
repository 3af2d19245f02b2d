#pragma once
// The widgets every table scene carries, added by the table scene builder:
// the in-game menu of the game's layout with the sound options and tutorial
// popups (the tutorial with its pages), the gift and quest panel (time quests
// in minutes), the bonus boxes, the jackpot mark pool and win show, the chat
// log and balloons with the macro tab, the emoticons, the user card, the tip
// and level-up items, the auto-play guide, the VIP table, the effect list and
// the ticker. A widget the game names in TableSceneParts::without is left out.

namespace platform {
class GameObject;
struct Vector2;
}

struct TableSceneParts;
class TableScene;

// The room-common handlers of the widgets: jackpot (970041 to 970044), chat
// (14) and emoticons (17, 19).
void AddWidgetHandlers(platform::GameObject* on);

void AddTableWidgets(const TableSceneParts& parts, TableScene& scene);

// Moves the tip button to an anchored position from the top centre of the
// screen, where the table's own layout leaves it clear of seats and banners.
void PlaceTipButton(platform::Vector2 fromTopCentre);
