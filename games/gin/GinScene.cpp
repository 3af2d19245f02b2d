#include "games/gin/GinScene.h"

#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinDeal.h"
#include "games/gin/GinFade.h"
#include "games/gin/GinGroups.h"
#include "games/gin/GinMod.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinReentry.h"
#include "games/gin/GinResult.h"
#include "games/gin/GinResultActions.h"
#include "games/gin/GinTable.h"
#include "games/gin/GinTurns.h"
#include "games/gin/GinViews.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Two chairs: the own seat left of the own hand, above the chat buttons at the
// bottom left (position 0); the other player at the top left, its labels
// (moved above the photo) below the room's title bar (position 2). Position 1
// is never shown at this table.
const Vector3 kSeatAt[3] = {{-50, -21, 0}, {0, -100, 0}, {-40, 18, 0}};
const Vector3 kSeatHidden[3] = {{-50, -62, 0}, {0, -100, 0}, {-40, 62, 0}};
constexpr int kShownPositions[GinWiring::kSeats] = {0, 2};
// Every card of the deck, and more groups than a hand of eleven can hold.
constexpr int kCardPool = 52;
constexpr int kGroupPool = 6;

void Register(GameObject* go, const std::string& id) { go->AddComponent<ResourceItemBase>()->id = id; }

platform::Template GroupTemplate() {
  return platform::Template("GinCardGroup", [](platform::Transform* parent) {
    GameObject* go = GameObject::Create("GinCardGroup", parent);
    auto* group = go->AddComponent<GinCardGroup>();
    // The meld's bar, above the hand's cards and clear of a lifted one.
    platform::SpriteRenderer* bar = table::WorldSprite(go, "Marker", "gin_meld_marker", "World", 290, platform::Vector2{6.5f, 1.2f});
    bar->gameObject()->SetActive(false);
    group->marker = bar;
    return go;
  });
}

// The framework's seat panel with its nickname and money labels in one
// "Group" (under the pixel-laid "View"), which the top seat moves up.
platform::Template SeatViewTemplate() {
  return platform::Template("GamePlayer", [](platform::Transform* parent) {
    GameObject* seat = platform::Instantiate(GamePlayer::MakeTemplate(true), parent);
    platform::Transform* view = seat->transform()->Find("View");
    if (!view) return seat;
    GameObject* group = ui::Node("Group", view->gameObject(), ui::Fill());
    for (const char* label : {"Nick", "Gab", "Have"})
      if (platform::Transform* t = view->Find(label)) t->SetParent(group->transform(), false);
    return seat;
  });
}

// The anchors the seat's effects and labels follow; the chair state moves
// each to its seat.
void BuildSeatAnchors(TableScene& scene) {
  for (int p : kShownPositions) {
    GameObject* eff = GameObject::Create("PlayerUIEffPos" + std::to_string(p), scene.world);
    eff->transform()->SetPosition(kSeatAt[p]);
    Register(eff, "PlayerUIEffPos" + std::to_string(p));
  }
}

// The room's ante at the top of the table, left of the board's middle and
// clear of the opponent's panel and the discard-list toggle.
void BuildAnte(TableScene& scene) {
  platform::Image* bg = ui::ImageNode("GinAnte", scene.canvas, ui::At(0.5f, 1, -170, -40, 160, 44), "gin_ante_bg");
  bg->raycastTarget = false;
  platform::Text* label = ui::TextNode("Ante", bg->gameObject(), ui::Fill(), 26);
  label->alignment = platform::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  bg->gameObject()->AddComponent<GinAnteText>()->text = label;
}

// The dimming over the table: a canvas in the world, wider than the view, on
// "World" at order 149, so that it darkens the table and its seats while the
// result rows (World 151 and up, their shadows at 150) and the screen's own
// parts stay above it. While it shows it keeps touches off what it covers.
constexpr int kFadeSortingOrder = 149;
constexpr float kFadeWidth = 200.0f, kFadeHeight = 100.0f;

void BuildFade(TableScene& scene) {
  GameObject* layer = GameObject::Create("GinFadeCanvas", scene.world);
  auto* rect = layer->AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({kFadeWidth, kFadeHeight});
  auto* canvas = layer->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::RenderMode::WorldSpace;
  canvas->worldCamera = scene.camera;
  canvas->sortingLayerName = "World";
  canvas->sortingOrder = kFadeSortingOrder;
  layer->AddComponent<platform::GraphicRaycaster>();
  platform::Image* image = ui::ImageNode("GinFade", layer, ui::Fill(), "", platform::Color(0, 0, 0, 0));
  image->raycastTarget = false;
  auto* fade = image->gameObject()->AddComponent<GinFade>();
  fade->id = "GinFade";
  fade->fade = image;
  if (scene.seats) fade->keepAbove.emplace_back(scene.seats->GetComponent<platform::Canvas>());
}

// The shadow switch over the table's world: its light, its backdrop (hidden,
// as the table starts without applying the switch) and the three materials.
void BuildShadow(TableScene& scene) {
  auto* shadow = scene.world->AddComponent<GinShadow>();
  shadow->id = "GinShadow";
  auto* light = GameObject::Create("Directional Light", scene.world)->AddComponent<platform::Light>();
  light->shadows = platform::LightShadows::Soft;
  shadow->directionalLight = light;
  platform::SpriteRenderer* bg = table::WorldSprite(scene.world, "ShadowBG", "gin_shadow_bg", "Default", -10);
  bg->gameObject()->SetActive(false);
  shadow->shadowBG = bg;
  shadow->defaultMat = std::make_shared<platform::Material>("Sprites/Default");
  shadow->shadowSprMat = std::make_shared<platform::Material>("Sprites/ShadowReceive");
  shadow->shadowCardMat = std::make_shared<platform::Material>("Sprites/ShadowCast");
}

// The Gin parts built by their own files. Each builds its objects and fills
// what the stop of a round clears (the hooks on the step list); a new part
// adds its one call here.
void BuildGinParts(TableScene& scene, Gin_Step* steps) {
  GinBoard* board = GinBoard::Build(scene.world);
  if (steps) steps->clearBoard = [ref = platform::Ref<GinBoard>(board)] {
      if (GinBoard* b = ref.get()) b->Clear();
    };
  GinMyHand::Build(scene, steps);
  BuildGinViews(scene, steps);
  GinResult::Build(scene, steps);
}

void BuildExtra(TableScene& scene) {
  // Taps and drags on the cards go through the camera.
  GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  scene.camera->gameObject()->AddComponent<platform::Physics2DRaycaster>();
  BuildSeatAnchors(scene);
  BuildFade(scene);
  BuildAnte(scene);
  BuildShadow(scene);
  BuildGinParts(scene, Gin_Step::Get());
}

}  // namespace

platform::Vector3 GinWiring::SeatAt(int position) {
  return position == 0 || position == 2 ? kSeatAt[position] : Vector3::zero();
}

TableSceneParts GinWiring::Parts() {
  TableSceneParts parts;
  parts.gameCode = "43";
  parts.seatCount = kSeats;
  parts.seatPositions.assign(std::begin(kSeatAt), std::end(kSeatAt));
  parts.hiddenSeatPositions.assign(std::begin(kSeatHidden), std::end(kSeatHidden));
  parts.seatView = SeatViewTemplate();
  parts.stepList = [](GameObject* o) { o->AddComponent<Gin_Step>(); };
  // The Gin handlers; a new part adds its one Add...Handlers call here.
  parts.gameHandlers = [](GameObject* o) {
    AddGinTableHandlers(o);
    AddGinGroupHandlers(o);
    AddGinViewHandlers(o);
    AddGinDealHandlers(o);
    AddGinTurnHandlers(o);
    AddGinModHandlers(o);
    AddGinResultHandlers(o);
    AddGinReentryHandlers(o);
  };
  parts.pools.push_back({kCardPool, GinCard::MakeTemplate(), {}, Vector3::one()});
  parts.pools.push_back({kGroupPool, GroupTemplate(), {}, Vector3::one()});
  parts.extra = BuildExtra;
  return parts;
}

void GinWiring::Install() { TableScene::Register(Parts()); }
