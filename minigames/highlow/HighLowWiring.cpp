/*
 * Connects the high-low popup to the rest of the client through static function links, so the pad
 * and the shop need no direct knowledge of the widgets they drive. Install registers the popup and
 * the shop's gold link. PlaceSceneParts builds the countdown and the result label on the front
 * canvas, points the pad's links at them and sees that a packet handler has a dispatcher.
 * Uninstall empties the links again.
 */
#include "minigames/highlow/HighLowWiring.h"

#include "dispatch/cSocketProcess.h"
#include "minigames/ForwardCanvasManager.h"
#include "lobby/shop/ShopLinks.h"
#include "minigames/highlow/HighLowFrontWidgets.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowPad.h"
#include "platform/engine/GameObject.h"
#include "shell/popup/PopupManager.h"
#include "shell/ui/UiBuild.h"

void HighLowWiring::Install() {
  PopupRegistry::Register("HighLow", &HighLow::HighLowMainPad::Build, true);
  // The reward's new total; true when a pad shows it.
  ShopMiniGameLinks::SetHighLowGold = [](std::int64_t gold) {
    // Read before MyGold runs, so the answer tells whether a label was there to receive this
    // total.
    const bool shown = static_cast<bool>(HighLowGame::padGoldLabel);
    HighLowGame::MyGold(gold);
    return shown;
  };
}

// Only the links are emptied here; the popup registration made by Install is left in place.
void HighLowWiring::Uninstall() {
  ShopMiniGameLinks::SetHighLowGold = nullptr;
  HighLow::HighLowPadLinks::counterSetNumber = nullptr;
  HighLow::HighLowPadLinks::counterClear = nullptr;
  HighLow::HighLowPadLinks::resultSetResult = nullptr;
}

void HighLowWiring::PlaceSceneParts(platform::GameObject* front) {
  // The countdown and the result label on the front canvas, driven by the
  // pad: the countdown between the pad's row of recent results and its bowl.
  platform::GameObject* counterNode = ui::Node("HighLowCounter", front, ui::At(0.5f, 1, 0, -152, 100, 60));
  auto* counter = counterNode->AddComponent<HighLowMainCounter>();
  // The digit is the index into both lists, so the sprites must be added in order from 0 to 9.
  for (int d = 0; d < 10; ++d) {
    counter->normalNumber.push_back("hl_num_" + std::to_string(d));
    counter->redNumber.push_back("hl_num_red_" + std::to_string(d));
  }
  counter->isUseRed = true;
  counter->isRotate = true;
  counter->TimerBack = ui::ImageNode("TimerBack", counterNode, ui::Fill(), "hl_timer_back");
  counter->TimerBack->raycastTarget = false;
  counter->unit = ui::ImageNode("Unit", counterNode, ui::At(0.5f, 0.5f, 0, 0, 34, 54), "");
  counter->tens = ui::ImageNode("Tens", counterNode, ui::At(0.5f, 0.5f, 0, 0, 34, 54), "");
  counter->unit->raycastTarget = counter->tens->raycastTarget = false;  // they only show a number
  counter->Clear();
  platform::GameObject* resultNode = ui::Node("HighLowResult", front, ui::At(0.5f, 0.5f, 0, 200, 400, 80));
  auto* result = resultNode->AddComponent<HighLowMainResult>();
  result->back = ui::ImageNode("Back", resultNode, ui::Fill(), "hl_result_back");
  result->back->raycastTarget = false;
  result->back->color.a = 0;
  result->m_low = ui::TextNode("Low", resultNode, ui::At(0.5f, 0.5f, -100, 0, 160, 70), 48);
  result->m_high = ui::TextNode("High", resultNode, ui::At(0.5f, 0.5f, 100, 0, 160, 70), 48);
  result->Clear();
  platform::Ref<HighLowMainCounter> counterRef(counter);
  platform::Ref<HighLowMainResult> resultRef(result);
  // The links are static and can outlive the scene's nodes, so each one holds a Ref and tests it
  // on every call instead of keeping a raw pointer.
  HighLow::HighLowPadLinks::counterSetNumber = [counterRef](std::int32_t sec) {
    if (counterRef) counterRef->SetNumber(sec);
  };
  HighLow::HighLowPadLinks::counterClear = [counterRef] {
    if (counterRef) counterRef->Clear();
  };
  HighLow::HighLowPadLinks::resultSetResult = [resultRef](std::int32_t score) {
    if (!resultRef) return;
    // A score of 0 means no result and empties the label; other scores are shown.
    if (score == 0) resultRef->Clear();
    else resultRef->SetResult(score);
  };

  // The countdown and the result label are seen, with the dice, only while
  // the popup is open.
  if (auto* manager = front->GetComponent<ForwardCanvasManager>()) {
    manager->view.emplace_back(counterNode);
    manager->view.emplace_back(resultNode);
  }
  counterNode->SetActive(false);
  resultNode->SetActive(false);

  auto* handler = platform::GameObject::Create("HighLowPacketHandler")->AddComponent<HighLowPacketHandler>();
  // A handler that already has a target after AddComponent is left alone, so its packets are not
  // registered a second time here.
  if (!handler->target) {
    handler->target = cSocketProcess::GetInstance();
    if (handler->target) HighLowPacketHandler::Register(*handler->target);
  }
}
