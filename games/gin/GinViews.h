#pragma once
// The Gin table's views beside the board and the hand: the two seat views,
// the turn timer, the guide and the board button, with the hooks that tie
// them to the board, the hand and the round's stop.

class Gin_Step;
class TableScene;

namespace platform {
class GameObject;
}  // namespace platform

// Builds the views into the scene; call after the board and the hand.
void BuildGinViews(TableScene& scene, Gin_Step* steps);
// Adds the views' handlers (the room's button list).
void AddGinViewHandlers(platform::GameObject* host);
