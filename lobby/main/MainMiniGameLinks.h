#pragma once
// What the scene "Main" needs of the mini-games: their scene parts (the shared
// messages' handler and the front canvas), placed under the scene's canvas.
// Unset, the scene has no mini-game parts.

#include "core/Hook.h"
#include "platform/engine/GameObject.h"

struct MainMiniGameLinks {
  HOOKS_OF(MainMiniGameLinks);
  HOOK(PlaceSceneParts, void(platform::GameObject* canvas));

  static void ResetForTests() { ClearHooks(); }
};
