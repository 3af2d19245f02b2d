#include "games/domino99/Domino99Scene.h"

#include <cmath>
#include <string>

#include "core/ResourcePool.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99Deal.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Extras.h"
#include "games/domino99/Domino99Handlers.h"
#include "games/domino99/Domino99Result.h"
#include "games/domino99/Domino99Seating.h"
#include "games/domino99/Domino99Jokbo.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Pots.h"
#include "games/domino99/Domino99Score.h"
#include "games/domino99/Domino99Reentry.h"
#include "games/domino99/Domino99Room.h"
#include "games/domino99/Domino99Shuffle.h"
#include "games/domino99/Domino99Timer.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Skeleton.h"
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
#include "table/widgets/TableWidgetParts.h"

namespace {

using namespace Domino99;
using platform::GameObject;
using platform::Vector3;

// Where the seat views sit by screen position, the own seat at the bottom:
// its photo right of the chat buttons in the bottom-left corner, its money
// and its bones above the bet bar's buttons. The upper side seats stand low
// enough that the bet label above them clears the blocks in the top corners;
// the lower side seats stand below them. Every pad (20 by 23 units) stays
// inside the screen (142 by 80), the right ones clear of the gift panel's
// handle on the right edge, the top ones of the jackpot at the top middle.
const Vector3 kSeatAt[Domino99Wiring::kSeats] = {{-16, -18, 0}, {-55, -10, 0}, {-50, 14, 0}, {-14, 28, 0},
                                                 {28, 28, 0},   {50, 14, 0},   {52, -10, 0}};
const Vector3 kSeatHidden[Domino99Wiring::kSeats] = {{-16, -60, 0}, {-100, -10, 0}, {-100, 14, 0}, {-14, 60, 0},
                                                     {28, 60, 0},   {100, 14, 0},   {100, -10, 0}};
// The own pad stands at the own seat's place, as the seating puts it, and
// holds the own seat view at its middle: the view's photo 17.8 units left of
// it, the nick and money below the middle, the bones to the right.
const Vector3 kOwnPadAt = kSeatAt[0];

platform::Ref<platform::Transform> Anchor(GameObject* parent, const std::string& name, Vector3 local, float z = 0) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(local);
  go->transform()->SetLocalEulerAngles({0, 0, z});
  return go->transform();
}

// The anchors of each screen seat: its bones, labels, balloon and fold pile.
void BuildSeatAnchors(TableScene& scene) {
  for (int p = 0; p < Domino99Wiring::kSeats; ++p) {
    GameObject* go = GameObject::Create("PlayerPos" + std::to_string(p), scene.world);
    go->transform()->SetPosition(kSeatAt[p]);
    auto* pos = go->AddComponent<Domino99_PlayerPos>();
    pos->id = "Player" + std::to_string(p);
    pos->isRightSide = kSeatAt[p].x > 0;
    const float side = pos->isRightSide ? -1.0f : 1.0f;  // the hand lies towards the table's middle
    // The lower left seat's hand and bets stand higher, clear of the own pad
    // (its photo at the pad's left end) that they would otherwise lie on; the
    // own bets stand above the own pad.
    const float lift = p == 1 ? 7.0f : 0.0f, betLift = p == 1 || p == 0 ? 6.0f : 0.0f;
    pos->userPos = Anchor(go, "UserPos", {0, 0, 0});
    pos->hideUserPos = Anchor(go, "HideUserPos", kSeatHidden[p] - kSeatAt[p]);
    for (int k = 0; k < 4; ++k) {
      pos->bonePos.push_back(Anchor(go, "BonePos" + std::to_string(k), {side * (12 + 5.0f * k + (k >= 2 ? 2 : 0)), lift, 0}));
      pos->bonePos_P4.push_back(Anchor(go, "BonePosP4_" + std::to_string(k), {side * (11 + 3.5f * k), lift, 0}));
      if (k < 3) pos->bonePos_P3.push_back(Anchor(go, "BonePosP3_" + std::to_string(k), {side * (11 + 4.0f * k), lift, 0}));
    }
    pos->scorePos.push_back(Anchor(go, "ScorePos0", {side * 14.5f, lift - 6, 0}));
    pos->scorePos.push_back(Anchor(go, "ScorePos1", {side * 24.5f, lift - 6, 0}));
    pos->scoreBGPos = Anchor(go, "ScoreBGPos", {side * 19.5f, lift - 6, 0});
    pos->jokboPos = Anchor(go, "JokboPos", {side * 19, lift + 2, 0});
    pos->bornJokboPos = Anchor(go, "BornJokboPos", {side * 19, lift, 0});
    pos->jokboSparklePos = Anchor(go, "JokboSparklePos", {side * 19, lift, 0});
    pos->bettingPos = Anchor(go, "BettingPos", {side * 16, 8 + betLift, 0});
    pos->goldPos = Anchor(go, "GoldPos", {side * 20, 10, 0});
    pos->foldCardPosL = Anchor(go, "FoldCardPosL", {-12, 2, 0});
    pos->foldCardPosR = Anchor(go, "FoldCardPosR", {12, 2, 0});
    pos->betChatL = Anchor(go, "BetChatL", Domino99Wiring::BetChatAt(kSeatAt[p], true, false) - kSeatAt[p]);
    pos->betChatR = Anchor(go, "BetChatR", Domino99Wiring::BetChatAt(kSeatAt[p], false, false) - kSeatAt[p]);
    pos->playerItemPos = Anchor(go, "PlayerItemPos", {0, -12, 0});
  }
  // The own pad, which stays in the scene.
  GameObject* own = platform::Instantiate(Domino99_Player::MakePad(true), scene.world->transform());
  own->transform()->SetPosition(kOwnPadAt);
  own->AddComponent<ResourceTag>()->id = "MyPlayerPad";
  own->GetComponent<ResourceTag>()->childs.push_back(own->GetComponent<Domino99_PlayerPad>());
}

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
    // The ready glow that loops while the booking holds.
    auto* ready = ui::Node("BookingReady", sign, ui::Fill())->AddComponent<platform::SkeletonGraphic>();
    ready->skeletonDataAsset = platform::SkeletonDataAsset::Load("Domino99BookingReady");
    info.betBookingReadySpine = ready;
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
  // Its buttons rise in a column between the own photo and the own bones.
  GameObject* pad = ui::Node("RaisePad", barObject, ui::At(0.5f, 0, -145, 150, 480, 90));
  bar->raisePad = pad->AddComponent<platform::CanvasGroup>();
  // The slide-in moves the background's holder to (-128, 120); its picture
  // lies behind the column of buttons from there.
  bar->raiseBG = ui::ImageNode("RaiseBG", pad, ui::At(0.5f, 0.5f, -128, -120, 1, 1), "", platform::Color(1, 1, 1, 0));
  bar->raiseBG->raycastTarget = false;
  ui::ImageNode("Back", bar->raiseBG->gameObject(), ui::At(0.5f, 0.5f, 128, -55, 160, 220), "domino99_raise_bg")
      ->raycastTarget = false;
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

  BuildSeatAnchors(scene);
  BuildBetBar(scene);
  BuildCardSetTimer(scene);
  BuildDomino99Deal(scene);
  BuildDomino99Shuffle(scene);
  BuildDomino99Pots(scene);
  BuildDomino99Seating(scene);
  BuildDomino99Extras(scene);
  BuildDomino99Step(scene);
  // The tip button at the top right beside the menu: the top seats' hands
  // meet at the top middle.
  PlaceTipButton({525, -60});
  // A bet's voice follows the voice keys of the room extras.
  Domino99_UGUI::Betting::st_bettingKey = [](int btnIdx, bool isMale) {
    return Domino99::SoundKey::GetBettingKey(btnIdx, isMale);
  };
}

}  // namespace

platform::Vector3 Domino99Wiring::BetChatAt(Vector3 seat, bool leftAnchor, bool fiveSeats) {
  constexpr float kTopSeatY = 20;
  // The lower side seats' balloons stand below them: above, they would lie
  // on their own bones and on the seat above.
  constexpr float kSideSeatX = 40;
  if (seat.y < 0 && std::abs(seat.x) > kSideSeatX) return seat + Vector3{0, -15, 0};
  if (seat.y <= kTopSeatY) return seat + Vector3{leftAnchor ? -8.0f : 8.0f, 12, 0};
  if (fiveSeats) return seat + Vector3{0, -15, 0};
  return seat + Vector3{seat.x > 0 ? 18.0f : -18.0f, 4, 0};
}

TableSceneParts Domino99Wiring::Parts() {
  TableSceneParts parts;
  parts.gameCode = "39";
  parts.seatCount = kSeats;
  parts.seatPositions.assign(std::begin(kSeatAt), std::end(kSeatAt));
  parts.hiddenSeatPositions.assign(std::begin(kSeatHidden), std::end(kSeatHidden));
  parts.seatView = Domino99_Player::MakeSeatView();
  parts.stepList = [](GameObject* o) { o->AddComponent<Domino99_Step>(); };
  parts.gameHandlers = [](GameObject* o) {
    AddDomino99Handlers(o);
    AddDomino99DealHandlers(o);
    AddDomino99ShuffleHandlers(o);
    AddDomino99PotHandlers(o);
    AddDomino99SeatingHandlers(o);
    AddDomino99ExtrasHandlers(o);
    AddDomino99ResultHandlers(o);
    AddDomino99ReentryHandlers(o);
  };
  // The bone faces take the face table's numbers 1 to 28, which the
  // jackpot's special ace faces would otherwise replace.
  parts.without = {TableWidget::JackpotFaces};
  parts.pools.push_back({28, Domino99_Card::MakeTemplate(), {}, platform::Vector3::one()});
  parts.pools.push_back({kSeats, Domino99_Player::MakePad(false), {}, platform::Vector3::one()});
  parts.pools.push_back({2 * kSeats, Domino99_Score::MakeTemplate(), {}, platform::Vector3::one()});
  parts.pools.push_back({kSeats, Domino99_ScoreBG::MakeTemplate(), {}, platform::Vector3::one()});
  parts.pools.push_back({kPotStacks, Domino99_PotGold::MakeTemplate(kPotSlots), {}, platform::Vector3::one()});
  parts.extra = BuildExtra;
  return parts;
}

void Domino99Wiring::Install() { TableScene::Register(Parts()); }
