#include "minigames/MiniGameWiring.h"

#include "dispatch/cSocketProcess.h"
#include "lobby/chat/LobbyChatLinks.h"
#include "lobby/event/EventLinks.h"
#include "lobby/main/MainMiniGameLinks.h"
#include "lobby/shop/ShopLinks.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniReq.h"
#include "minigames/highlow/HighLowWiring.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/ui/UiBuild.h"

void MiniGameWiring::Install() {
  EventLinks::OpenMiniGame = [](const std::string& code) { MiniReq::Open(code); };
  LobbyChatLinks::SendMiniChat = [](const std::string& code, const std::string& line) { MiniReq::SendChat(code, line); };
  ShopMiniGameLinks::ShowFrontCanvas = [](bool show) {
    if (ForwardCanvasManager* canvas = ForwardCanvasManager::Instance()) canvas->Show(show);
  };
  MainMiniGameLinks::PlaceSceneParts = [](platform::GameObject* canvas) { PlaceSceneParts(canvas); };
  HighLowWiring::Install();
}

void MiniGameWiring::Uninstall() {
  EventLinks::OpenMiniGame = nullptr;
  LobbyChatLinks::SendMiniChat = nullptr;
  ShopMiniGameLinks::ShowFrontCanvas = nullptr;
  MainMiniGameLinks::PlaceSceneParts = nullptr;
  HighLowWiring::Uninstall();
}

void MiniGameWiring::PlaceSceneParts(platform::GameObject* canvas) {
  auto* handler = platform::GameObject::Create("MiniGameHandler")->AddComponent<MiniGameHandler>();
  handler->target = cSocketProcess::GetInstance();

  // The front canvas: over the lobby, hidden until the high-low popup opens.
  platform::GameObject* front = ui::Node("ForwardCanvas", canvas, ui::Fill());
  auto* manager = front->AddComponent<ForwardCanvasManager>();
  platform::GameObject* camera = ui::Node("DiceView", front, ui::Fill());
  manager->view.emplace_back(camera);
  platform::Text* gold = ui::TextNode("ResultGold", front, ui::At(0.5f, 0.5f, 0, 0, 300, 60), 36);
  gold->raycastTarget = false;
  manager->lb_ResultGold = gold;
  auto point = [front](const char* name, float x, float y) {
    platform::GameObject* p = ui::Node(name, front, ui::At(0.5f, 0.5f, x, y, 1, 1));
    return platform::Ref<platform::Transform>(p->transform());
  };
  manager->plusPos = point("PlusPos", 0, 60);
  manager->lowPos = point("LowPos", -220, 0);
  manager->highPos = point("HighPos", 220, 0);
  manager->myGoldPos = point("MyGoldPos", -420, -300);
  manager->Show(false);
  manager->Clear();
  HighLowWiring::PlaceSceneParts(front);
}
