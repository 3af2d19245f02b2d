#include "games/domino/DominoScene.h"

#include <algorithm>

#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoChoice.h"
#include "games/domino/DominoDivide.h"
#include "games/domino/DominoGameMain.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoPlayerPos.h"
#include "games/domino/DominoReentry.h"
#include "games/domino/DominoResult.h"
#include "games/domino/DominoRound.h"
#include "games/domino/DominoTimer.h"
#include "games/domino/DominoTurns.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/ui/UiBuild.h"
#include "table/GameCard.h"
#include "table/TableScene.h"
#include "table/widgets/GameMenu.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// The camera shows 80 world units high; the screen canvas has 9 pixels to the unit.
constexpr float kPixelsPerUnit = 9.0f;
// The seats' texts and rings are pixel-sized UI, drawn in the world at this scale.
constexpr float kSeatUiScale = 0.08f;
constexpr float kBoardScale = 7.0f;
// The board's tap area sorts behind everything else on the default layer.
constexpr int kBoardTapOrder = -1;
// Each seat's panel (photo, nick, money, ring) sits beside its bones and
// wholly on screen (80 units high, 142 wide): the own one between the chat
// buttons of the bottom-left corner and the hand, the top one left of its
// hand at the same height, both clear of the tip button at the top middle
// (from 9.3 units right of the middle), the side ones above theirs, clear of
// the handle at the right edge.
const Vector3 kSeatAt[DominoWiring::kSeats] = {{-36.5f, -28, 0}, {55, 4, 0}, {-22, 30, 0}, {-55, 4, 0}};
const Vector3 kSeatHidden[DominoWiring::kSeats] = {{-36.5f, -62, 0}, {100, 4, 0}, {-22, 62, 0}, {-100, 4, 0}};
// The right pad stands clear of the gift panel's handle at the screen's right edge.
const Vector3 kHandAt[DominoWiring::kSeats] = {{0, -31, 0}, {53, -10, 0}, {-4, 30, 0}, {-58, -10, 0}};

platform::Vector2 Pixels(Vector3 world) { return {world.x * kPixelsPerUnit, world.y * kPixelsPerUnit}; }

GameObject* UiObject(const std::string& name, GameObject* parent, platform::Vector2 at, platform::Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<platform::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return go;
}

platform::Text* Label(const std::string& name, GameObject* parent, platform::Vector2 at, int size) {
  auto* text = UiObject(name, parent, at, {260, 32})->AddComponent<platform::Text>();
  text->fontSize = size;
  text->alignment = platform::TextAnchor::MiddleLeft;
  return text;
}

void Register(GameObject* go, const std::string& id) { go->AddComponent<ResourceItemBase>()->id = id; }

// A bone goes back to the own hand at the hand's scale, and with setPos onto
// the slot of its place among the hand's bones (the hand's object also holds
// its layout pivots, so the place is counted among the bones alone).
void ReturnToHand(Domino_Card* card, bool setPos) {
  Domino_PlayerPos* own = Domino_PlayerPos::At(0);
  if (!card || !own) return;
  const float s = Domino_CardManager::BoneSizeCheck(0, static_cast<int>(own->cardList.size()));
  card->transform()->SetLocalScale({s, s, s});
  if (!setPos) return;
  const auto at = std::find_if(own->cardList.begin(), own->cardList.end(),
                               [card](const platform::Ref<Domino_Card>& c) { return c.get() == card; });
  const auto slot = static_cast<std::size_t>(at - own->cardList.begin());
  if (at != own->cardList.end() && slot < own->m_v3PlayerBoneVector.size())
    card->transform()->SetLocalPosition(own->m_v3PlayerBoneVector[slot]);
}

// A tap on the board's area requests the selected bone there while the own
// turn mark shows. Its collider has no picture, so it lies behind every bone
// and a bone under the press takes the tap first. A renderer without a
// picture (it draws nothing) sorts it below the seat views' canvas, so that
// the seats at the board's edges take the taps on their photos.
class Domino_BoardTap : public platform::Behaviour, public platform::IPointerClickHandler {
 public:
  void OnPointerClick(platform::PointerEventData& eventData) override {
    Domino_Board* board = Domino_Board::Instance();
    if (!board) return;
    const Domino_PlayerPos* own = Domino_PlayerPos::At(0);
    const platform::SpriteRenderer* mark = own ? own->padOver.get() : nullptr;
    board->TapBoard(eventData.position, mark && mark->gameObject()->activeInHierarchy());
  }
};

// The board's area (its range, in table units) under the scaled board.
void BuildBoardTap(Domino_Board* board) {
  GameObject* area = GameObject::Create("BoardTap", board->gameObject());
  auto* order = area->AddComponent<platform::SpriteRenderer>();
  order->sortingLayerName = "Default";
  order->sortingOrder = kBoardTapOrder;
  area->AddComponent<platform::BoxCollider2D>()->size = {board->range.x * 2 / kBoardScale,
                                                         board->range.y * 2 / kBoardScale};
  area->AddComponent<Domino_BoardTap>();
}

// A bone on the chain keeps the placement's scale of 0.45 of its picture, so
// the board is drawn kBoardScale times larger; its spacings, row limits and
// offsets are in the chain's units: bones about 7.5 table units long, rows up
// to about 80 units wide, between the side seats' hands.
void ScaleBoard(Domino_Board* board) {
  board->transform()->SetLocalScale({kBoardScale, kBoardScale, 1});
  board->boneDistance = {0.8f, 1.12f};
  board->maxBoardWidth = 11.0f;
  board->maxBoardWidthAfterFirstFloor = 12.5f;
  board->heartLoopEffDis = 0.45f;
  // An own bone dropped short of the board rises a little above the hand's size.
  board->boneRaiseSize = 0.7f;
  board->boneRaiseHeight = 0.6f;
}

void BuildSeats(TableScene& scene, Domino_GameMain* main) {
  for (int p = 0; p < DominoWiring::kSeats; ++p) {
    // The seat's texts and ring, on a world canvas that the chair state moves
    // to the seat view; the ring's anchor is registered as "PlayerTimerPos" too.
    GameObject* ui = GameObject::Create("PlayerUIEffPos" + std::to_string(p), scene.world);
    ui->AddComponent<platform::RectTransform>()->SetSizeDelta({200, 200});
    auto* canvas = ui->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::WorldSpace;
    canvas->worldCamera = scene.camera;
    canvas->sortingLayerName = "GameUI";
    ui->transform()->SetLocalScale({kSeatUiScale, kSeatUiScale, 1});
    ui->transform()->SetPosition(kSeatAt[p]);
    Register(ui, "PlayerUIEffPos" + std::to_string(p));

    Domino_PlayerPos* seat = Domino_PlayerPos::Build(scene.world, ui, p);
    seat->transform()->SetPosition(kHandAt[p]);
    if (Domino_Timer* ring = seat->timer.get())
      Register(ring->gameObject()->parent(), "PlayerTimerPos" + std::to_string(p));
    main->players[static_cast<std::size_t>(p)] = seat;
  }
}

void BuildColourButton(TableScene& scene, Domino_GameMain* main) {
  MenuManager* menu = platform::FindObjectOfType<MenuManager>(true);
  GameObject* parent = menu ? menu->gameObject() : scene.canvas;
  auto* button = ui::ButtonNode("BoneColor", parent, ui::At(1, 0.5f, -40, 0, 64, 64), "btn_bone_color");
  auto* state = button->gameObject()->AddComponent<MenuButtonState>();
  state->normal = "btn_bone_color";
  state->normalOver = "btn_bone_color_over";
  state->chnageNormal = "btn_bone_color_changed";
  state->chnageNormalOver = "btn_bone_color_changed_over";
  state->Target = dynamic_cast<platform::Image*>(button->targetGraphic.get());
  state->button = button;
  platform::Ref<Domino_GameMain> held(main);
  button->onClick.Add([held] {
    if (Domino_GameMain* m = held.get()) m->OnSetColorButtonClicked();
  });
  main->setColorButtonState = state;
  if (!menu) return;
  // Folded under the menu button with the menu's other buttons.
  if (platform::Button* menuButton = menu->MenuBtn.get()) {
    button->transform()->SetLocalPosition(menuButton->transform()->localPosition());
    button->targetGraphic->SetAlpha(0.0f);
    menuButton->transform()->SetAsLastSibling();
  }
  menu->Mbuttons.emplace_back(button);
}

void BuildExtra(TableScene& scene) {
  // Taps and drags on the bones go through the camera.
  GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  scene.camera->gameObject()->AddComponent<platform::Physics2DRaycaster>();

  // The bone faces: the changed colour set at 1 to 28, the default at 29 to 56.
  auto* faces = GameObject::Create("GameCardManager")->AddComponent<GameCardManager>();
  for (int i = 1; i <= 56; ++i) faces->defaultCardImage.push_back(DominoWiring::FaceName(i));
  faces->back = "domino_back";

  auto* main = GameObject::Create("DominoGameMain")->AddComponent<Domino_GameMain>();

  Domino_Board* board = Domino_Board::Build(scene.world);
  board->returnToHand = ReturnToHand;
  ScaleBoard(board);
  BuildBoardTap(board);
  BuildSeats(scene, main);
  Domino_Mission::Build(scene.world);
  Domino_SunChoicePanel::Build(scene.world);

  Domino_BoneBox::Build(scene.world)->transform()->SetPosition({0, 2, 0});
  const Vector3 pileAt{56, -26, 0};
  Domino_BoneCountSet* pile = Domino_BoneCountSet::Build(scene.world, scene.canvas);
  pile->transform()->SetPosition(pileAt);
  if (platform::Image* back = pile->bg.get())
    back->gameObject()->GetComponent<platform::RectTransform>()->SetAnchoredPosition(Pixels(pileAt));
  Domino_MyScore* score = Domino_MyScore::Build(scene.canvas);
  score->gameObject()->GetComponent<platform::RectTransform>()->SetAnchoredPosition({210, -280});

  // The logo and its highlight, which flashes when a round is awaited.
  GameObject* logo = GameObject::Create("DominoLogo", scene.world);
  logo->transform()->SetPosition({0, 14, 0});
  auto* logoPicture = logo->AddComponent<platform::SpriteRenderer>();
  logoPicture->sprite = "logo_domino";
  logoPicture->sortingLayerName = "Default";
  logoPicture->drawMode = platform::SpriteDrawMode::Sliced;
  logoPicture->size = {30, 8};
  auto* sparkle = logo->AddComponent<Domino_TitleSparkle>();
  sparkle->id = "DominoTitleSparkle";
  GameObject* highlight = GameObject::Create("Highlight", logo);
  auto* light = highlight->AddComponent<platform::SpriteRenderer>();
  light->sprite = "logo_domino_highlight";
  light->sortingLayerName = "Default";
  light->sortingOrder = 1;
  light->drawMode = platform::SpriteDrawMode::Sliced;
  light->size = {30, 8};
  highlight->SetActive(false);
  sparkle->gameLogoHighlight = light;

  // The room's ante and rule.
  GameObject* info = UiObject("OptionTitle", scene.canvas, {-480, 320}, {280, 72});
  auto* option = info->AddComponent<Domino_OptionTitle>();
  option->title = info->AddComponent<platform::Image>();
  option->title->sprite = "domino_option_bg";
  option->title->raycastTarget = false;
  option->anteText = Label("Ante", info, {0, 14}, 22);
  option->optionText = Label("Option", info, {0, -14}, 22);

  // The picture a player waiting for the next round sees pulse.
  GameObject* wait = UiObject("WaitImage", scene.canvas, {0, -120}, {420, 60});
  auto* waitImage = wait->AddComponent<platform::Image>();
  waitImage->sprite = "domino_wait";
  waitImage->raycastTarget = false;
  auto* group = wait->AddComponent<platform::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  main->waitImageAlpha = group;

  BuildColourButton(scene, main);
}

}  // namespace

platform::Vector3 DominoWiring::SeatAt(int position) {
  return position >= 0 && position < kSeats ? kSeatAt[position] : Vector3::zero();
}

platform::Vector3 DominoWiring::HandAt(int position) {
  return position >= 0 && position < kSeats ? kHandAt[position] : Vector3::zero();
}

std::string DominoWiring::FaceName(int i) {
  return i <= 28 ? "domino_b_" + std::to_string(i) : "domino_" + std::to_string(i - 28);
}

TableSceneParts DominoWiring::Parts() {
  TableSceneParts parts;
  parts.gameCode = "37";
  parts.seatCount = kSeats;
  parts.seatPositions.assign(std::begin(kSeatAt), std::end(kSeatAt));
  parts.hiddenSeatPositions.assign(std::begin(kSeatHidden), std::end(kSeatHidden));
  parts.stepList = [](GameObject* o) { o->AddComponent<Domino_Step>(); };
  parts.gameHandlers = [](GameObject* o) {
    o->AddComponent<Domino_ChairState>();
    o->AddComponent<Domino_ChairMod>();
    o->AddComponent<Domino_CurrentSun>();
    o->AddComponent<Domino_Divide>();
    AddDominoTurnHandlers(o);
    AddDominoChoiceHandlers(o);
    AddDominoReentryHandlers(o);
    AddDominoRoundHandlers(o);
    AddDominoResultHandlers(o);
  };
  // The bone faces take the face table's numbers 1 to 56, which the
  // jackpot's special ace faces would otherwise replace.
  parts.without = {TableWidget::JackpotFaces};
  // Every bone of the set, with room for the first-player choice row.
  parts.pools.push_back({40, Domino_Card::MakeTemplate(), {}, Vector3::one()});
  parts.extra = BuildExtra;
  return parts;
}

void DominoWiring::Install() { TableScene::Register(Parts()); }
