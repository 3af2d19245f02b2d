#pragma once
// What the lobby chat needs of the parts built after it: the mini-games' chat
// sender and the lobby crowd's figures. Unset entries send nothing and find
// no figure.

#include <string>

#include "core/Hook.h"
#include "platform/engine/Routine.h"

namespace platform {
class Transform;
}

struct LobbyChatLinks {
  HOOKS_OF(LobbyChatLinks);
  // MiniReq.SendChat(gameCode, message): "51" high-low, "52" snail race.
  HOOK(SendMiniChat, void(const std::string& gameCode, const std::string& message));
  // CrowManager.FindTransform(nick): the crowd figure showing that player.
  HOOK(FindCrowdTransform, platform::Transform*(const std::string& nick));
  // CrowManager.SwapCrowd(nick): brings that player's figure into the crowd.
  HOOK(SwapCrowd, platform::Routine(const std::string& nick));

  static void ResetForTests() { ClearHooks(); }
};
