#pragma once
// What the scene "Main" needs of the mini-games: their scene parts (the shared
// messages' handler and the front canvas), placed under the scene's canvas,
// and the home view bar's two mini-game buttons, built into their slots.
// Unset, the scene has no mini-game parts and the slots hold plain buttons.

#include "core/Hook.h"
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Selectable.h"

struct MainMiniGameLinks {
  HOOKS_OF(MainMiniGameLinks);
  HOOK(PlaceSceneParts, void(platform::GameObject* canvas));
  // Builds the button of "HighLow" or "Snail" on the slot object and returns it.
  HOOK(BuildButton, platform::Button*(const std::string& key, platform::GameObject* slot));

  static void ResetForTests() { ClearHooks(); }
};
