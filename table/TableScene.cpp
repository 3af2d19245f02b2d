#include "table/TableScene.h"

#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourceItemBase.h"
#include "dispatch/CommonPingPacket.h"
#include "dispatch/PacketManager.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shell/sound/SceneSound.h"
#include "shell/ui/UiBuild.h"
#include "table/CommonHandlers.h"
#include "table/Common_SendPk.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "table/GameStepHandler.h"
#include "table/TableSupport.h"
#include "table/widgets/TableWidgetParts.h"

namespace {

using platform::GameObject;
using platform::Vector3;

constexpr float kSeatRadius = 30.0f;
// The camera's view: 80 world units high, 142 wide on a 16:9 screen.
constexpr float kViewHalfHeight = 40.0f;
constexpr float kViewWidth = 142.0f;
constexpr float kHiddenRadius = 60.0f;
constexpr float kPi = 3.14159265358979f;
// The input block covers the whole table (the camera shows 80 world units high).
constexpr float kBlockWidth = 160.0f, kBlockHeight = 90.0f;
constexpr int kSpecialFaceBase = 100;

// Own seat at the bottom, the others counter-clockwise around the table.
Vector3 Ring(int position, int count, float radius) {
  const float angle = -kPi / 2 + 2 * kPi * static_cast<float>(position) / static_cast<float>(count);
  return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

GameObject* Registered(const std::string& name, const std::string& id, GameObject* parent, bool hidden = false) {
  GameObject* go = GameObject::Create(name, parent);
  auto* item = go->AddComponent<ResourceItemBase>();
  item->id = id;
  item->disableAtStart = hidden;
  return go;
}

void BuildSeats(const TableSceneParts& parts, TableScene& scene) {
  // Two-chair tables show the other player at position 2.
  const int anchors = parts.seatCount == 2 ? 3 : parts.seatCount;
  // The seat views are UI drawn in the world, at the seat anchors.
  scene.seats = GameObject::Create("Seats", scene.world);
  // A canvas lives on a rect transform; made now, so that the transform the
  // pools keep as their parent is the one that stays.
  scene.seats->AddComponent<platform::RectTransform>();
  auto* seatCanvas = scene.seats->AddComponent<platform::Canvas>();
  seatCanvas->renderMode = platform::RenderMode::WorldSpace;
  seatCanvas->worldCamera = scene.camera;
  // A tap on a seat asks for the profile; holding the own seat shows the name.
  scene.seats->AddComponent<platform::GraphicRaycaster>();
  for (int p = 0; p < anchors; ++p) {
    const std::string id = "Player" + std::to_string(p);
    GameObject* seat = GameObject::Create(id, scene.seats);
    auto* anchor = seat->AddComponent<GameUserPosition>();
    anchor->id = id;
    GameObject* shown = GameObject::Create("userPos", seat);
    shown->transform()->SetPosition(p < static_cast<int>(parts.seatPositions.size())
                                        ? parts.seatPositions[static_cast<std::size_t>(p)]
                                        : Ring(p, anchors, kSeatRadius));
    GameObject* hidden = GameObject::Create("hideUserPos", seat);
    hidden->transform()->SetPosition(p < static_cast<int>(parts.hiddenSeatPositions.size())
                                         ? parts.hiddenSeatPositions[static_cast<std::size_t>(p)]
                                         : Ring(p, anchors, kHiddenRadius));
    anchor->userPos = shown->transform();
    anchor->hideUserPos = hidden->transform();
    if (parts.hostMarks) {
      GameObject* hostObject = GameObject::Create("Host" + std::to_string(p), seat);
      auto* host = hostObject->AddComponent<HostUserPosition>();
      host->id = id;
      GameObject* mark = GameObject::Create("HostMark", hostObject);
      mark->AddComponent<platform::SpriteRenderer>()->sortingLayerName = "GameUI";
      mark->SetActive(false);
      host->hostSpriteObject = mark;
    }
  }
}

// Over the seat views (after their holder "Views" among the seats' children),
// the world UI's input block: it lets taps through until a screen in front of
// the table (Capsa Darez arranging) blocks the seats.
void BuildInputBlock(const TableSceneParts& parts, TableScene& scene) {
  if (!parts.Has(TableWidget::InputBlock)) return;
  GameObject* block = GameObject::Create("WorldUIInputBlock", scene.seats);
  auto* rect = block->AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({kBlockWidth, kBlockHeight});
  auto* image = block->AddComponent<platform::Image>();
  image->color = platform::Color(0, 0, 0, 0);
  image->raycastTarget = false;
  auto* tag = block->AddComponent<ResourceTag>();
  tag->id = "WorldUIInputBlock";
  tag->childs = {image};
}

// The auto-mode buttons: "AutoSet" (shown while auto play is off) asks for
// auto play, "AutoRelease" (shown while it is on) asks to end it; the room's
// answer (117) switches which one shows.
void BuildAutoButtons(const TableSceneParts& parts, TableScene& scene) {
  if (!parts.Has(TableWidget::AutoButtons)) {
    Registered("AutoSet", "AutoSet", scene.canvas);
    Registered("AutoRelease", "AutoRelease", scene.canvas, true);
    return;
  }
  for (const bool set : {true, false}) {
    auto* button = ui::ButtonNode(set ? "AutoSet" : "AutoRelease", scene.canvas, ui::At(0, 0, 170, 40, 130, 64),
                                  set ? "btn_auto_set" : "btn_auto_release");
    auto* item = button->gameObject()->AddComponent<ResourceItemBase>();
    item->id = button->gameObject()->name();
    item->disableAtStart = !set;
    button->onClick.Add([set] {
      table::PlayEffect("E_CLICK", 1.0f);
      Common_SendPk::Req_ID_REQ_AUTOSET(set);
    });
  }
}

// The card faces: card games and every scene that shows the jackpot's ace
// faces (the preview switches them on as the jackpot fills).
void BuildCardFaces(const TableSceneParts& parts) {
  if (parts.cardPool <= 0 && !parts.Has(TableWidget::JackpotFaces)) return;
  auto* faces = GameObject::Create("GameCardManager")->AddComponent<GameCardManager>();
  faces->FillDefaultFaces();
  if (!parts.Has(TableWidget::JackpotFaces)) return;
  // The four aces' jackpot faces, named above the 52 plain faces so that a
  // card's face name tells a special face from a plain one.
  for (const int ace : {1, 14, 27, 40}) {
    auto info = std::make_shared<CardInfo>();
    info->imageNumber = ace;
    info->sprite = std::to_string(kSpecialFaceBase + ace);
    faces->specialCardImage.push_back(info);
  }
}

void BuildPools(const TableSceneParts& parts, TableScene& scene) {
  auto* pool = GameObject::Create("ResourcePool")->AddComponent<ResourcePool>();
  PrefabInfo players;
  players.initialCount = parts.seatCount * 2;
  players.prefab = parts.seatView ? parts.seatView : GamePlayer::MakeTemplate(parts.Has(TableWidget::SeatHold));
  players.initialParent = scene.seatViews->transform();
  pool->prefabList.push_back(players);
  BuildCardFaces(parts);
  if (parts.cardPool > 0) {
    GameObject* cards = GameObject::Create("Cards", scene.world);
    PrefabInfo card;
    card.initialCount = parts.cardPool;
    card.prefab = GameCard::MakeTemplate();
    card.initialParent = cards->transform();
    pool->prefabList.push_back(card);
  }
  for (const PrefabInfo& extra : parts.pools) pool->prefabList.push_back(extra);
}

void BuildPopups(const TableSceneParts& parts, TableScene& scene) {
  GamePopupManager* manager = GamePopupManager::Place(scene.canvas);
  for (const auto& popup : parts.popups) manager->templates.push_back({popup.type, popup.prefab});
  scene.popupManager = manager;
}

}  // namespace

void TableScene::AddCommonHandlers(GameObject* on) {
  on->AddComponent<CommonPingPacket>();
  on->AddComponent<IntoRoomOkPacket>();
  on->AddComponent<Common_Disconnect>();
  on->AddComponent<Common_MessageBox>();
  on->AddComponent<Common_UserInfo>();
  on->AddComponent<Common_SystemMsg>();
  on->AddComponent<Common_LevelUp>();
  on->AddComponent<Common_SessionID>();
  on->AddComponent<Common_LevelGage>();
  on->AddComponent<Common_OtherPlayerLeft>();
  on->AddComponent<Common_Exit>();
  on->AddComponent<Common_Booking>();
  on->AddComponent<Common_Tip>();
  on->AddComponent<Common_GameMessage>();
  on->AddComponent<Common_ButtonSet>();
  on->AddComponent<Common_CurrentSun>();
  on->AddComponent<Common_AutoSet>();
  on->AddComponent<Common_AFK>();
  on->AddComponent<Common_AddSubMoney>();
  on->AddComponent<Common_Quest>();
  on->AddComponent<Common_Gift>();
  on->AddComponent<Common_SubMoney>();
  on->AddComponent<Common_TimeBonusBox>();
  on->AddComponent<Common_RewardCount>();
  on->AddComponent<Common_GameEventList>();
  on->AddComponent<Common_Host>();
  on->AddComponent<Common_InGameUser>();
  on->AddComponent<Common_InfoMsg>();
  AddWidgetHandlers(on);
}

void TableScene::Build(const TableSceneParts& parts) {
  for (const char* layer : {"World", "WorldForward", "GameUI"}) platform::SortingLayer::Add(layer);
  TableScene scene;

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  scene.camera = camera;
  camera->orthographic = true;
  camera->orthographicSize = kViewHalfHeight;
  cameraObject->transform()->SetPosition({0, 0, -10});

  GameObject::Create("ResourceContainer")->AddComponent<ResourceContainer>();
  GameObject::Create("ActionPlayer")->AddComponent<Kelvane::ActionPlayer>();
  scenesound::Place();

  scene.world = GameObject::Create("World");
  // The table the seats sit at, behind everything the camera draws (the seat
  // views' canvas is on the first sorting layer too) and filling its view.
  GameObject* table = GameObject::Create("TableBackground", scene.world);
  auto* felt = table->AddComponent<platform::SpriteRenderer>();
  felt->sprite = "table_felt";
  felt->drawMode = platform::SpriteDrawMode::Sliced;
  felt->size = {kViewWidth, 2 * kViewHalfHeight};
  felt->sortingLayerName = "Default";
  felt->sortingOrder = -1000;
  scene.canvas = GameObject::Create("Canvas");
  scene.canvas->AddComponent<platform::RectTransform>();
  scene.canvas->AddComponent<platform::Canvas>();
  // Taps reach the table's widgets (menu, chat, gift panel) through it.
  scene.canvas->AddComponent<platform::GraphicRaycaster>();

  BuildSeats(parts, scene);
  scene.seatViews = GameObject::Create("Views", scene.seats);
  scene.seatViews->AddComponent<platform::RectTransform>();
  BuildInputBlock(parts, scene);
  BuildPools(parts, scene);
  BuildPopups(parts, scene);

  BuildAutoButtons(parts, scene);
  GameObject* npc = Registered("NPCTip", "NPCTip", scene.world);
  auto* dealer = npc->AddComponent<platform::SpriteRenderer>();
  dealer->sortingLayerName = "WorldForward";
  dealer->color = platform::Color(1, 1, 1, 0);
  npc->transform()->SetPosition({0, kSeatRadius, 0});

  scene.dispatcher = GameObject::Create("PacketManager");
  scene.dispatcher->AddComponent<PacketManager>();
  scene.gameHandlers = GameObject::Create("GameHandlers", scene.dispatcher);
  scene.gameHandlers->AddComponent<GameCodeChecker>()->m_gameCode = parts.gameCode;
  if (parts.gameHandlers) parts.gameHandlers(scene.gameHandlers);
  scene.stepHandler = GameObject::Create("GameStepHandler", scene.dispatcher);
  scene.stepHandler->AddComponent<GameStepHandler>();
  if (parts.stepList) parts.stepList(scene.stepHandler);
  scene.commonHandlers = GameObject::Create("CommonHandlers", scene.dispatcher);
  AddCommonHandlers(scene.commonHandlers);
  SeatRules rules = parts.seatRules;
  rules.hostMarks = rules.hostMarks || parts.hostMarks;
  scene.commonHandlers->AddComponent<Common_ChairState>()->rules = rules;
  scene.commonHandlers->AddComponent<Common_ChairMod>()->rules = rules;

  AddTableWidgets(parts, scene);
  if (parts.extra) parts.extra(scene);
  // The popups over every widget of the table, the game's too; the ticker over the popups.
  scene.popupManager->transform()->SetAsLastSibling();
  if (scene.ticker) scene.ticker->transform()->SetAsLastSibling();
}

bool TableSceneParts::Has(TableWidget widget) const {
  return std::find(without.begin(), without.end(), widget) == without.end();
}

void TableScene::Register(TableSceneParts parts) {
  const std::string name = SceneName(parts.gameCode);
  platform::SceneRegistry::Register(name, [parts = std::move(parts)](platform::Scene&) { Build(parts); });
}
