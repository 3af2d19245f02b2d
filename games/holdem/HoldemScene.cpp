#include "games/holdem/HoldemScene.h"

#include <cmath>
#include <string>

#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemBuyIn.h"
#include "games/holdem/HoldemBettingManager.h"
#include "games/holdem/HoldemButtonUI.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemDeal.h"
#include "games/holdem/HoldemHandlers.h"
#include "games/holdem/HoldemMenu.h"
#include "games/holdem/HoldemSeating.h"
#include "games/holdem/HoldemStep.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemMyCard.h"
#include "games/holdem/HoldemPlayer.h"
#include "games/holdem/HoldemTurn.h"
#include "platform/media/Particles.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/TableScene.h"
#include "table/widgets/TableWidgetParts.h"

namespace {

using namespace Holdem_UGUI;
using platform::GameObject;
using platform::Vector3;

// The side chairs stand clear of the gift panel's handle on the right edge.
const Vector3 kSeat9[9] = {{0, -30, 0},  {-38, -29, 0}, {-55, -10, 0}, {-52, 18, 0}, {-20, 30, 0},
                           {20, 30, 0},  {52, 18, 0},   {55, -10, 0},  {38, -29, 0}};
const Vector3 kSeat5[5] = {{0, -30, 0}, {-55, -14, 0}, {-36, 26, 0}, {36, 26, 0}, {55, -14, 0}};
const Vector3 kPot{0, 9, 0};
const Vector3 kDealer{0, 22, 0};
const Vector3 kBoard{0, -2, 0};
const Vector3 kOwnCardsFromSeat{-17.3f, 8.4f, 0};
// Half the distance between the own two cards (drawn 7.4 units wide), put
// side by side once looked at so that neither hides the other; the others'
// smaller pairs overlap.
constexpr float kOwnCardsApart = 4.3f;
constexpr float kCardsApart = 2.5f;
// The other chairs' face-down cards (the middle of the pair, whose cards
// reach 5.3 units to either side and 3.3 up and down) lie towards the board,
// clear of every seat view (16 by 19 units round its chair's point), of the
// own cards, of the peek timer right of the own seat and of the bet markers:
// the top chairs' below their money, the lower corner chairs' above their
// seat views.
const Vector3 kCards9[9] = {{0, 0, 0},     {-35, -15.5f, 0}, {-38.5f, -7.6f, 0}, {-36.4f, 12, 0}, {-22, 16, 0},
                            {22, 16, 0},   {36.4f, 12, 0},   {38.5f, -7.6f, 0},  {35, -15.5f, 0}};
const Vector3 kCards5[5] = {{0, 0, 0}, {-38.5f, -10.4f, 0}, {-32, 11, 0}, {32, 11, 0}, {38.5f, -10.4f, 0}};
// Opened at the showdown, a seat's cards lie this far above its seat point:
// over the photo, clear of the nick and money below it.
constexpr float kOpenLift = 4.2f;

// The bet panel's places in screen pixels from the bottom-left corner (the
// centres): the turn buttons in two columns between the own seat (up to
// x 712) and the bottom-right chair (from x 910), the slider above them, and
// the raises in two columns right of that chair (from x 1054), under the
// right-hand chair (down to y 535 from the top) and the 5-chair table's
// lower right seat (its money down to y 567).
constexpr platform::Vector2 kButton{90, 44};
constexpr float kRows[3] = {30, 78, 126};
constexpr float kTurnX[2] = {763, 857};
constexpr float kRaisesX[2] = {1113, 1223};
constexpr platform::Vector2 kFoldAt{kTurnX[0], kRows[0]};
constexpr platform::Vector2 kCheckAt{kTurnX[1], kRows[0]};
constexpr platform::Vector2 kAnyCallAt{kTurnX[0], kRows[1]};
constexpr platform::Vector2 kRaiseAt{kTurnX[1], kRows[1]};
constexpr platform::Vector2 kSliderAt{(kTurnX[0] + kTurnX[1]) / 2, kRows[2]};

// Hole cards, board cards and spares; markers of every seat, the pot and the payouts.
constexpr int kCardPool = 24;
constexpr int kBetPool = 28;
constexpr int kJokboPool = 9;

Vector3 Toward(Vector3 from, Vector3 to, float share) { return from + (to - from) * share; }

GameObject* Point(const std::string& name, GameObject* parent, Vector3 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(at);
  return go;
}

void Register(GameObject* go, const std::string& id) { go->AddComponent<ResourceItemBase>()->id = id; }

// The seat view of the framework with the Hold'em marks on it.
platform::Template SeatViewTemplate() {
  return platform::Template("GamePlayer", [](platform::Transform* parent) {
    GameObject* seat = platform::Instantiate(GamePlayer::MakeTemplate(true), parent);
    platform::Transform* view = seat->transform()->Find("View");
    GameObject* root = view ? view->gameObject() : seat;
    auto* marks = seat->AddComponent<HoldemPlayer>();
    marks->_gamePlayer = seat->GetComponent<GamePlayer>();
    // A player sitting down gets the money label's colour back from here;
    // left unset it is transparent and the money would not show.
    if (GamePlayer* player = marks->_gamePlayer.get())
      if (platform::Text* money = player->lbHave.get()) player->haveMoneyColor = money->color;
    // The fold mark is a badge on the photo's lower right corner: the photo,
    // tinted grey, still shows who folded.
    platform::Image* fold = ui::ImageNode("Fold", root, ui::At(0.5f, 0.5f, 52, -18, 64, 26), "holdem_fold");
    fold->raycastTarget = false;
    fold->gameObject()->SetActive(false);
    marks->fold = fold;
    GameObject* allin = ui::Node("Allin", root, ui::At(0.5f, 0.5f, 0, 0, 160, 160));
    allin->AddComponent<platform::SkeletonGraphic>()->skeletonDataAsset = platform::SkeletonDataAsset::Load("HoldemAllin");
    allin->SetActive(false);
    marks->allin = allin->GetComponent<platform::SkeletonGraphic>();
    platform::Image* dealer = ui::ImageNode("Dealer", root, ui::At(1, 1, 6, -10, 40, 40), "holdem_dealer");
    dealer->raycastTarget = false;
    dealer->SetAlpha(0);
    marks->dealer = dealer;
    platform::Image* type = ui::ImageNode("BetType", root, ui::At(0.5f, 1, 0, 16, 110, 32), marks->typeCheck);
    type->raycastTarget = false;
    marks->betTypeText = ui::TextNode("Text", type->gameObject(), ui::Fill(), 20);
    type->gameObject()->SetActive(false);
    marks->betType = type;
    return seat;
  });
}

// The card anchor of every screen position, and the layout points of both tables.
void BuildSeatParts(TableScene& scene) {
  GameObject* anchors = GameObject::Create("HoldemPos", scene.world);
  for (int p = 0; p < HoldemWiring::kSeats; ++p) {
    const Vector3 seat = kSeat9[p];
    GameObject* go = Point("HoldemPos" + std::to_string(p), anchors, seat);
    auto* pos = go->AddComponent<HoldemPos>();
    pos->id = "Player" + std::to_string(p);
    pos->_roomIdx = p;
    pos->openLift = kOpenLift;
    pos->bet = Point("Bet", go, Toward(seat, kPot, 0.55f))->transform();
    for (int k = 0; k < 2; ++k) pos->cards.emplace_back(Point("Card" + std::to_string(k), go, seat)->transform());
  }
  GameObject* layouts = GameObject::Create("HoldemPlayerPos", scene.world);
  for (int count : {5, 9}) {
    for (int p = 0; p < count; ++p) {
      const Vector3 seat = HoldemWiring::SeatAt(count, p);
      GameObject* go = Point(HoldemPlayerPos::IdOf(count, p), layouts, seat);
      auto* point = go->AddComponent<HoldemPlayerPos>();
      point->id = HoldemPlayerPos::IdOf(count, p);
      point->bettingPos = Point("Bet", go, Toward(seat, kPot, 0.55f))->transform();
      // The own hole cards lie left of the own panel, clear of its photo;
      // the others' lie towards the board.
      const Vector3 cards = p == 0 ? seat + kOwnCardsFromSeat : count == 9 ? kCards9[p] : kCards5[p];
      for (int k = 0; k < 2; ++k) {
        const float apart = p == 0 ? kOwnCardsApart : kCardsApart;
        GameObject* slot = Point("Card" + std::to_string(k), go, cards + Vector3{k == 0 ? -apart : apart, 0, 0});
        slot->transform()->SetEulerAngles({0, 0, k == 0 ? 8.0f : -8.0f});
        point->myCardsPos.emplace_back(slot->transform());
      }
    }
    GameObject* npc = Point(HoldemPlayerPos::NpcIdOf(count), layouts, kDealer);
    auto* point = npc->AddComponent<HoldemPlayerPos>();
    point->id = HoldemPlayerPos::NpcIdOf(count);
    point->bettingPos = Point("Bet", npc, kPot)->transform();
  }
  Register(Point("NPC", scene.world, kDealer), "NPC");
  Register(Point("NPCBet", scene.world, kPot), "NPCBet");
  Register(Point("BettingMove", scene.world, Vector3::zero()), "BettingMove");
}

void BuildBoard(TableScene& scene) {
  GameObject* board = Point("HoldemFlopCard", scene.world, kBoard);
  board->AddComponent<HoldemFlopCard>()->id = "HoldemFlopCard";

  // The winning rank's picture above the board, with its sparkle.
  // The rank picture opens by scaling its own object from 0 to 1 wide, so its
  // world size sits on a parent: scaled itself, it would open 12 times too large.
  // It lies between the pot's marker (at y 9) and the top chairs.
  GameObject* holder = Point("BoardJokboAt", scene.world, {0, 16.5f, 0});
  holder->transform()->SetLocalScale({0.08f, 0.08f, 1});
  GameObject* canvasObject = GameObject::Create("BoardJokbo", holder);
  canvasObject->AddComponent<platform::RectTransform>()->SetSizeDelta({400, 120});
  auto* canvas = canvasObject->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::RenderMode::WorldSpace;
  canvas->worldCamera = scene.camera;
  canvas->sortingLayerName = "WorldForward";
  canvas->sortingOrder = 200;
  auto* rank = canvasObject->AddComponent<HoldemBoardJokbo>();
  rank->id = "HoldemBoardJokbo";
  for (int r = 0; r < 10; ++r) rank->jokboList.push_back("holdem_jokbo_" + std::to_string(r));
  rank->jokboListContainG = {EJokbo::_ONEPAIR, EJokbo::_TWOPAIR};
  platform::Image* picture = ui::ImageNode("Image", canvasObject, ui::At(0.5f, 0.5f, 0, 0, 360, 100), "");
  picture->raycastTarget = false;
  rank->jokboImage = picture;
  GameObject* sparkle = ui::Node("Effect", canvasObject, ui::Fill());
  auto* effect = sparkle->AddComponent<EffectParticleSet_03>();
  auto particle = [&](const std::string& name, float x) {
    GameObject* go = platform::Instantiate(platform::ParticleSystem::MakeTemplate(name, 1.0f), sparkle->transform());
    go->transform()->SetLocalPosition({x, 0, 0});
    if (auto* system = go->GetComponent<platform::ParticleSystem>()) system->playOnAwake = false;
    return go;
  };
  effect->rightStar = particle("RightStar", 200)->GetComponent<platform::ParticleSystem>();
  effect->leftStar = particle("LeftStar", -200)->GetComponent<platform::ParticleSystem>();
  effect->rightMark = particle("RightMark", 200)->GetComponent<platform::ParticleSystemRenderer>();
  effect->leftMark = particle("LeftMark", -200)->GetComponent<platform::ParticleSystemRenderer>();
  effect->rightMark_02 = particle("RightMark02", 200)->GetComponent<platform::ParticleSystemRenderer>();
  effect->leftMark_02 = particle("LeftMark02", -200)->GetComponent<platform::ParticleSystemRenderer>();
  rank->jokboEffect = effect;
  // Registered at its start, then hidden until a hand's winner.
  rank->disableAtStart = true;
}

void BuildMyJokbo(TableScene& scene) {
  // Under the own hole cards, left of the own seat: clear of the bet buttons.
  GameObject* go = ui::Node("HoldemMyJokbo", scene.canvas, ui::At(0.5f, 0, -160, 95, 180, 50));
  auto* mine = go->AddComponent<HoldemMyJokbo>();
  mine->id = "HoldemMyJokbo";
  mine->jokboColor = platform::Color(1, 0.9f, 0.4f, 1);
  platform::Image* pad = ui::ImageNode("Pad", go, ui::Fill(), "holdem_myjokbo_pad");
  pad->raycastTarget = false;
  pad->transform()->SetLocalScale({0, 0, 0});
  mine->jokboBG = pad;
  platform::Image* strength = ui::ImageNode("Power", go, ui::At(0.5f, 0, 0, 6, 160, 8), "holdem_power");
  strength->type = platform::ImageType::Filled;
  strength->fillMethod = platform::FillMethod::Horizontal;
  strength->SetFillAmount(0);
  strength->raycastTarget = false;
  mine->power = strength;
  platform::Text* label = ui::TextNode("Jokbo", go, ui::Fill(), 24);
  label->gameObject()->SetActive(false);
  mine->jokbo = label;
}

void BuildButtons(TableScene& scene) {
  // The panel spans the screen; its parts stand in the two places the seats
  // of a full table leave free at the bottom: between the own seat and the
  // bottom-right chair (the turn buttons and the raise slider) and right of
  // that chair, under the right-hand chair (the raises). Only buttons the
  // server never offers together share a place: fold or check-fold, check
  // or call. A button's name is in its upper half, its amount in its lower.
  GameObject* root = ui::Node("HoldemButtonUI", scene.canvas, ui::Fill());
  auto* ui = root->AddComponent<HoldemButtonUI>();
  ui->id = "HoldemButtonUI";
  platform::Ref<HoldemButtonUI> held(ui);
  // Each button's caption, the action it sends.
  auto button = [&](const char* name, const char* caption, platform::Vector2 at, void (HoldemButtonUI::*press)()) {
    auto* b = ui::ButtonNode(name, root, ui::At(0, 0, at.x, at.y, kButton.x, kButton.y),
                             std::string("holdem_btn_") + name);
    b->onClick.Add([held, press] {
      if (HoldemButtonUI* u = held.get()) (u->*press)();
    });
    ui::TextNode("Text", b->gameObject(), ui::At(0.5f, 1, 0, -12, kButton.x, 22), 14)->text = caption;
    b->gameObject()->SetActive(false);
    return platform::Ref<platform::Button>(b);
  };
  ui->fold = button("fold", "Fold", kFoldAt, &HoldemButtonUI::FoldButton);
  ui->checkFold = button("checkFold", "Check/Fold", kFoldAt, &HoldemButtonUI::CheckFoldButton);
  ui->check = button("check", "Check", kCheckAt, &HoldemButtonUI::CheckButton);
  ui->call = button("call", "Call", kCheckAt, &HoldemButtonUI::CallButton);
  ui->anyCall = button("anyCall", "Call Any", kAnyCallAt, &HoldemButtonUI::AnyCallButton);
  ui->raise = button("raise", "Raise", kRaiseAt, &HoldemButtonUI::RaiseButton);
  ui->raiseAllIn = button("raiseAllIn", "All In", {kRaisesX[0], kRows[0]}, &HoldemButtonUI::RaiseAllInButton);
  ui->raisePot = button("raisePot", "Pot", {kRaisesX[0], kRows[2]}, &HoldemButtonUI::RaisePotButton);
  ui->raisePotX5 = button("raisePotX5", "Pot x5", {kRaisesX[1], kRows[2]}, &HoldemButtonUI::RaisePotX5Button);
  ui->raisePotX10 = button("raisePotX10", "Pot x10", {kRaisesX[0], kRows[1]}, &HoldemButtonUI::RaisePotX10Button);
  ui->raisePotX20 = button("raisePotX20", "Pot x20", {kRaisesX[1], kRows[1]}, &HoldemButtonUI::RaisePotX20Button);
  auto amount = [](const platform::Ref<platform::Button>& b) {
    return ui::TextNode("Amount", b->gameObject(), ui::At(0.5f, 0, 0, 10, kButton.x, 20), 16);
  };
  ui->x1Label = amount(ui->raisePot);
  ui->x5Label = amount(ui->raisePotX5);
  ui->x10Label = amount(ui->raisePotX10);
  ui->x20Label = amount(ui->raisePotX20);
  ui->callGold = amount(ui->call);
  ui->callGold->gameObject()->SetActive(false);

  // The booking marks, shown while it is another player's turn.
  GameObject* signs = ui::Node("Sign", root, ui::Fill());
  ui->signRoot = signs;
  auto group = [&](const char* name, platform::Vector2 at, platform::Ref<GameObject>& rootRef,
                   platform::Ref<GameObject>& mark) {
    GameObject* g = ui::Node(name, signs, ui::At(0, 0, at.x, at.y, kButton.x, kButton.y));
    platform::Image* sign = ui::ImageNode("Sign", g, ui::At(0, 0.5f, 12, 0, 24, 24), "holdem_sign");
    sign->raycastTarget = false;
    sign->gameObject()->SetActive(false);
    rootRef = g;
    mark = sign->gameObject();
    g->SetActive(false);
  };
  group("Fold", kFoldAt, ui->foldSignRoot, ui->foldSign);
  group("Check", kCheckAt, ui->checkSignRoot, ui->checkSign);
  group("AnyCall", kAnyCallAt, ui->anycallSignRoot, ui->anycallSign);
  signs->SetActive(false);

  // The raise slider, over the turn buttons; the amount at its right.
  GameObject* panel = ui::Node("HoldemRaise", root, ui::At(0, 0, kSliderAt.x, kSliderAt.y, 188, kButton.y));
  auto* raise = panel->AddComponent<HoldemRaise>();
  raise->id = "HoldemRaise";
  ui::ImageNode("Bg", panel, ui::Fill(), "holdem_raise_bg")->raycastTarget = false;
  auto* slider = ui::Node("Slider", panel, ui::At(0.5f, 0.5f, -14, 0, 120, 24))->AddComponent<platform::Slider>();
  slider->BuildParts({"holdem_raise_track", "holdem_raise_fill", "holdem_raise_handle", 24});
  raise->slider = slider;
  raise->betGold = ui::TextNode("BetGold", panel, ui::At(1, 0.5f, -23, 0, 46, 30), 16);
  raise->disableAtStart = true;
  ui->raisePanel = raise;

  // The spectator guide stands where the raises do, clear of every chair.
  GameObject* guide = ui::Node("Guide", scene.canvas, ui::At(1, 0, -112, 40, 212, 56));
  ui::ImageNode("Bg", guide, ui::Fill(), "holdem_spectator_guide")->raycastTarget = false;
  guide->SetActive(false);
  ui->guide = guide;
  ui->Bind();
}

// The room's ante and type beside the board, and the room line on the screen.
void BuildRoomLabels(TableScene& scene) {
  GameObject* go = Point("HoldemBoardEnty", scene.world, kBoard + Vector3{0, -12, 0});
  go->AddComponent<platform::RectTransform>()->SetSizeDelta({400, 80});
  auto* canvas = go->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::RenderMode::WorldSpace;
  canvas->worldCamera = scene.camera;
  canvas->sortingLayerName = "World";
  canvas->sortingOrder = 5;
  go->transform()->SetLocalScale({0.08f, 0.08f, 1});
  auto* labels = go->AddComponent<HoldemBoardEntyInitializer>();
  labels->entyLabel = ui::TextNode("Enty", go, ui::At(0.5f, 0.5f, 0, 18, 400, 36), 28);
  labels->optionLabel = ui::TextNode("Option", go, ui::At(0.5f, 0.5f, 0, -18, 400, 30), 22);
  labels->roomInfoLabel = ui::TextNode("RoomInfo", scene.canvas, ui::At(0, 1, 260, -30, 360, 30), 20);
  labels->option1string = "HOLD'EM";
}

// The seats' win effects: played once (3) and looping after it (4).
void BuildWinEffects() {
  SpineEffect* effects = SpineEffect::Instance();
  if (!effects) return;
  if (effects->spineList.size() < 5) effects->spineList.resize(5);
  auto asset = platform::SkeletonDataAsset::Load("HoldemWinEff");
  effects->spineList[3] = EffectData(asset, "start", 1, "holdemwin");
  effects->spineList[4] = EffectData(asset, "idle", 1, "holdemwin");
}

void BuildExtra(TableScene& scene) {
  // Taps on the bet panel, the slider and the seats.
  GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  scene.camera->gameObject()->AddComponent<platform::Physics2DRaycaster>();
  GameObject::Create("HoldemBettingManager")->AddComponent<HoldemBettingManager>()->id = "HoldemBettingManager";
  BuildWinEffects();
  BuildSeatParts(scene);
  BuildBoard(scene);
  BuildMyJokbo(scene);
  BuildButtons(scene);
  BuildHoldemMyCard(scene);
  BuildHoldemTimer(scene);
  BuildHoldemDeal(scene);
  BuildHoldemBuyIn(scene);
  BuildRoomLabels(scene);
  BuildHoldemMenu(scene);
  BuildHoldemSeating(scene);
  GameObject::Create("HoldemCoroutine")->AddComponent<HoldemCoroutine>();
  // The tip button at the top centre, between the two top chairs of either table.
  PlaceTipButton({0, -60});
}

}  // namespace

Vector3 HoldemWiring::SeatAt(int maxPlayer, int position) {
  if (maxPlayer == 5 && position >= 0 && position < 5) return kSeat5[position];
  if (maxPlayer == 9 && position >= 0 && position < 9) return kSeat9[position];
  return Vector3::zero();
}

Vector3 HoldemWiring::PotAt() { return kPot; }
Vector3 HoldemWiring::DealerAt() { return kDealer; }

TableSceneParts HoldemWiring::Parts() {
  TableSceneParts parts;
  parts.gameCode = "38";
  parts.seatCount = kSeats;
  parts.seatPositions.assign(std::begin(kSeat9), std::end(kSeat9));
  for (const Vector3& at : kSeat9) parts.hiddenSeatPositions.push_back(at * 2.0f);
  parts.seatView = SeatViewTemplate();
  parts.stepList = [](GameObject* o) { o->AddComponent<HoldemStep>(); };
  parts.gameHandlers = [](GameObject* o) { AddHoldemHandlers(o); };
  parts.pools.push_back({kCardPool, HoldemCard::MakeTemplate(), {}, Vector3{9, 9, 9}});
  parts.pools.push_back({kBetPool, HoldemBetItem::MakeTemplate(), {}, Vector3{0.08f, 0.08f, 1}});
  parts.pools.push_back({kJokboPool, HoldemJokboItem::MakeTemplate(), {}, Vector3{0.08f, 0.08f, 1}});
  // The table's own auto-play switch asks for the settings first.
  parts.without.push_back(TableWidget::AutoButtons);
  parts.extra = BuildExtra;
  return parts;
}

void HoldemWiring::Install() { TableScene::Register(Parts()); }
