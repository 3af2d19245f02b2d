/*
 * Registers the two popups with their builders, and creates the lobby object that carries the
 * packet handler.
 */
#include "minigames/snail/SnailWiring.h"

#include "dispatch/cSocketProcess.h"
#include "minigames/snail/SnailBetPad.h"
#include "minigames/snail/SnailMainPad.h"
#include "minigames/snail/SnailPacketHandler.h"
#include "platform/engine/GameObject.h"
#include "shell/popup/PopupManager.h"

void SnailWiring::Install() {
  PopupRegistry::Register("Snail", &SnailMainPad::Build, true);
  PopupRegistry::Register("SnailCheckBet", &PanelSnailCheckBet::Build, true);
}

void SnailWiring::PlaceSceneParts() {
  auto* handler = platform::GameObject::Create("SnailPacketHandler")->AddComponent<SnailPacketHandler>();
  // Only a handler that still has no target is bound and registered here, which keeps one already
  // bound from being registered again.
  if (!handler->target) {
    handler->target = cSocketProcess::GetInstance();
    if (handler->target) SnailPacketHandler::Register(*handler->target);
  }
}
