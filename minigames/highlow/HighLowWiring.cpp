#include "minigames/highlow/HighLowWiring.h"

#include "dispatch/cSocketProcess.h"
#include "lobby/shop/ShopLinks.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowPad.h"
#include "platform/engine/GameObject.h"
#include "shell/popup/PopupManager.h"

void HighLowWiring::Install() {
  PopupRegistry::Register("HighLow", &HighLow::HighLowMainPad::Build, true);
  // The reward's new total; true when a pad shows it.
  ShopMiniGameLinks::SetHighLowGold = [](std::int64_t gold) {
    const bool shown = static_cast<bool>(HighLowGame::padGoldLabel);
    HighLowGame::MyGold(gold);
    return shown;
  };
}

void HighLowWiring::Uninstall() { ShopMiniGameLinks::SetHighLowGold = nullptr; }

void HighLowWiring::PlaceSceneParts(platform::GameObject*) {
  auto* handler = platform::GameObject::Create("HighLowPacketHandler")->AddComponent<HighLowPacketHandler>();
  if (!handler->target) {
    handler->target = cSocketProcess::GetInstance();
    if (handler->target) HighLowPacketHandler::Register(*handler->target);
  }
}
