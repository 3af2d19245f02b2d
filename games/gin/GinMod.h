#pragma once
// The arranging phase after a knock or a gin: the server names the players
// who may still move their cards (Gin_Mod_Start), and announces each one who
// ends it with the done button (Gin_Mod_End). Both act as the message is
// handled, even while the finishing drop still animates. The phase runs on
// the table's one turn timer, which counts down while anyone still arranges.

#include <cstdint>

#include "dispatch/PacketHandler.h"
#include "games/gin/GinMessages.h"

namespace platform {
class GameObject;
}

class Gin_Mod_Start : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_MOD_START); }
  void Func() override;
  void Handle(const R_43_MOD_START& pk);
};

class Gin_Mod_End : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_MOD_END); }
  void Func() override;
  void Handle(const R_43_MOD_END& pk);
};

// The handlers of this file on the scene's handler object.
void AddGinModHandlers(platform::GameObject* host);
