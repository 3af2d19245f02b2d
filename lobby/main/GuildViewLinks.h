#pragma once
// What the scene "Main" offers the guild part: the home view, where it places
// its guild and point-shop buttons, and the canvas, under which it builds its
// main window (beneath the popups). Unset, the scene has neither.

#include "core/Hook.h"
#include "platform/engine/GameObject.h"

struct GuildViewLinks {
  HOOKS_OF(GuildViewLinks);
  HOOK(Build, void(platform::GameObject* home, platform::GameObject* canvas));
  static void ResetForTests() { ClearHooks(); }
};
