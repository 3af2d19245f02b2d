#include "games/domino99/Domino99Scene.h"

#include <string>

#include "core/ResourcePool.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Handlers.h"
#include "games/domino99/Domino99Room.h"
#include "games/domino99/Domino99Timer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"
#include "table/GameCard.h"
#include "table/TableScene.h"

namespace {

using namespace Domino99;
using platform::GameObject;

// One button of the bar at a slot; its amount label on the call buttons.
ButtonInfo BarButton(GameObject* parent, BTN_IDX_DOMINO99 idx, int slot, bool booking, const std::string& sprite) {
  const float x = -320 + 160 * static_cast<float>(slot);
  auto* button = ui::ButtonNode("Btn" + std::to_string(BtnNo(idx)), parent, ui::At(0.5f, 0, x, -75, 150, 64), sprite);
  ButtonInfo info;
  info.button = button;
  info.idx = BtnNo(idx);
  if (idx == BTN_IDX_DOMINO99::_BTN_CALL || idx == BTN_IDX_DOMINO99::_BTN_BOOKINGCALL)
    info.callMoney = ui::TextNode("CallMoney", button->gameObject(), ui::At(0.5f, 0.5f, 0, -18, 140, 24), 18);
  if (booking) {
    GameObject* sign = ui::ImageNode("BookingSign", button->gameObject(), ui::At(0, 0.5f, 16, 0, 24, 24),
                                     "domino99_booking_check")
                           ->gameObject();
    sign->SetActive(false);
    info.betBookingSign = sign;
  }
  UGUIUtil::SetState(button, 0);  // hidden until message 114 shows it
  return info;
}

void BuildBetBar(TableScene& scene) {
  GameObject* barObject = ui::Node("GameUi", scene.canvas, ui::At(0.5f, 0, 0, 110, 820, 220));
  auto* bar = barObject->AddComponent<Domino99_GameUi>();
  bar->id = "GameUi";
  bar->cg = barObject->AddComponent<platform::CanvasGroup>();
  platform::Ref<Domino99_GameUi> held(bar);

  // The turn slots (fold, check, call, raise) and the booking slots (fold,
  // check, call, check-or-fold, any call) share the bar's places.
  const struct {
    BTN_IDX_DOMINO99 idx;
    int slot;
    bool booking;
    const char* sprite;
  } slots[] = {
      {BTN_IDX_DOMINO99::_BTN_FOLD, 0, false, "domino99_btn_fold"},
      {BTN_IDX_DOMINO99::_BTN_CHECK, 1, false, "domino99_btn_check"},
      {BTN_IDX_DOMINO99::_BTN_CALL, 2, false, "domino99_btn_call"},
      {BTN_IDX_DOMINO99::_BTN_RAISE, 3, false, "domino99_btn_raise"},
      {BTN_IDX_DOMINO99::_BTN_BOOKINGFOLD, 0, true, "domino99_btn_booking_fold"},
      {BTN_IDX_DOMINO99::_BTN_BOOKINGCHECK, 1, true, "domino99_btn_booking_check"},
      {BTN_IDX_DOMINO99::_BTN_BOOKINGCALL, 2, true, "domino99_btn_booking_call"},
      {BTN_IDX_DOMINO99::_BTN_BOOKINGCHECKFOLD, 3, true, "domino99_btn_booking_checkfold"},
      {BTN_IDX_DOMINO99::_BTN_BOOKINGANYCALL, 4, true, "domino99_btn_booking_anycall"},
  };
  for (const auto& s : slots) {
    ButtonInfo info = BarButton(barObject, s.idx, s.slot, s.booking, s.sprite);
    const int slot = s.slot;
    info.button->onClick.Add([held, slot] {
      if (Domino99_GameUi* b = held.get()) b->ClickBetting(slot);
    });
    bar->btnList.push_back(info);
  }

  // The raise pad: pot, three times and five times the pot.
  GameObject* pad = ui::Node("RaisePad", barObject, ui::At(0.5f, 0, 160, 150, 480, 90));
  bar->raisePad = pad->AddComponent<platform::CanvasGroup>();
  bar->raiseBG = ui::ImageNode("RaiseBG", pad, ui::Fill(), "domino99_raise_bg");
  const BTN_IDX_DOMINO99 raises[] = {BTN_IDX_DOMINO99::_BTN_RAISE_POT, BTN_IDX_DOMINO99::_BTN_RAISE_X3,
                                     BTN_IDX_DOMINO99::_BTN_RAISE_X5};
  for (int i = 0; i < 3; ++i) {
    auto* button = ui::ButtonNode("Btn" + std::to_string(BtnNo(raises[i])), pad,
                                  ui::At(0.5f, 0.5f, -150 + 150 * static_cast<float>(i), 0, 140, 70),
                                  "domino99_btn_raise_" + std::to_string(i));
    bar->raiseMoneyText.emplace_back(ui::TextNode("Money", button->gameObject(), ui::At(0.5f, 0.5f, 0, -16, 130, 24), 18));
    button->onClick.Add([held, i] {
      if (Domino99_GameUi* b = held.get()) b->ClickRaiseBetting(i);
    });
    ButtonInfo info;
    info.button = button;
    info.idx = BtnNo(raises[i]);
    bar->btnList.push_back(info);
  }

  // Message 114 shows and hides every button of the bar by its number.
  if (auto* set = platform::FindObjectOfType<Domino99_ButtonSet>(true))
    for (const ButtonInfo& info : bar->btnList) set->buttonList.push_back({info.idx, info.button});
}

void BuildCardSetTimer(TableScene& scene) {
  GameObject* go = ui::Node("CardSetTimer", scene.canvas, ui::At(0.5f, 0.5f, 0, 60, 240, 90));
  auto* timer = go->AddComponent<Domino99_NumberTimer>();
  timer->id = "CardSetTimer";
  timer->timerBar = ui::FillNode("Bar", go, ui::At(0.5f, 0, 0, 10, 220, 16), "domino99_timer_bar", 1);
  timer->timerNum = ui::ImageNode("Num", go, ui::At(0.5f, 0.5f, 0, 20, 48, 48), "domino99_timer_num_5");
  for (int n = 5; n >= 1; --n) timer->timerNumList.push_back("domino99_timer_num_" + std::to_string(n));
  timer->bChangeColor = true;
  timer->disableAtStart = true;  // registered, then hidden until the card-set step
}

void BuildExtra(TableScene& scene) {
  // Taps on the own bones go through the camera.
  GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  scene.camera->gameObject()->AddComponent<platform::Physics2DRaycaster>();

  // The 28 faces, 0-0 first and 6-6 last, and the back.
  auto* faces = GameObject::Create("GameCardManager")->AddComponent<GameCardManager>();
  for (int i = 1; i <= 28; ++i) faces->defaultCardImage.push_back("domino_" + std::to_string(i));
  faces->back = "domino_back";

  GameObject::Create("Variable")->AddComponent<Domino99_ControlVariable>();

  // The table's background under everything, and the ante guide.
  GameObject* bgObject = GameObject::Create("GameBg", scene.world);
  auto* bg = bgObject->AddComponent<platform::SpriteRenderer>();
  bg->sortingLayerName = "Default";
  bg->sortingOrder = -100;
  bg->drawMode = platform::SpriteDrawMode::Sliced;
  bg->size = {142, 80};
  auto* init = GameObject::Create("RoomInitializer")->AddComponent<Domino99_RoomInitializer>();
  init->gameBg = bg;
  init->anteGuide = ui::RichNode("AnteGuide", scene.canvas, ui::At(0.5f, 1, 0, -40, 420, 36), 24);

  BuildBetBar(scene);
  BuildCardSetTimer(scene);
}

}  // namespace

TableSceneParts Domino99Wiring::Parts() {
  TableSceneParts parts;
  parts.gameCode = "39";
  parts.seatCount = kSeats;
  parts.stepList = [](GameObject* o) { o->AddComponent<Domino99_Step>(); };
  parts.gameHandlers = [](GameObject* o) { AddDomino99Handlers(o); };
  // The bone faces take the face table's numbers 1 to 28, which the
  // jackpot's special ace faces would otherwise replace.
  parts.without = {TableWidget::JackpotFaces};
  parts.pools.push_back({28, Domino99_Card::MakeTemplate(), {}, platform::Vector3::one()});
  parts.extra = BuildExtra;
  return parts;
}

void Domino99Wiring::Install() { TableScene::Register(Parts()); }
