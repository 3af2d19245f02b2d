#pragma once
// The widgets every table scene carries, added by the table scene builder:
// the in-game menu of the game's layout with the sound options and tutorial
// popups, the gift and quest panel, the bonus boxes, the jackpot mark pool and
// win show, the chat log and balloons, the emoticons, the user card and the
// tip and level-up items.

namespace platform {
class GameObject;
}

struct TableSceneParts;
class TableScene;

// The room-common handlers of the widgets: jackpot (970041 to 970044), chat
// (14) and emoticons (17, 19).
void AddWidgetHandlers(platform::GameObject* on);

void AddTableWidgets(const TableSceneParts& parts, TableScene& scene);
