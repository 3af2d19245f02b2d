#include "games/banting/BantingScene.h"

#include <string>

#include "core/ResourceItemBase.h"
#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingDeck.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayActions.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingResultActions.h"
#include "games/banting/BantingSeats.h"
#include "games/banting/BantingSpJokbo.h"
#include "games/banting/BantingStep.h"
#include "games/banting/BantingSunChoice.h"
#include "games/banting/BantingWaitingText.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "table/TableScene.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// The table in world units: the camera shows 80 units high. The seat parts
// stand at the same places (BantingPlayerPos), the right one clear of the
// gift panel's handle.
const Vector3 kSeatAt[BantingWiring::kSeats] = {{0, -30, 0}, {53, 0, 0}, {0, 28, 0}, {-56, 0, 0}};
// The own player's view always stands at the own hidden anchor (the own seat
// part and hand show the own player), so that anchor lies in the own pad,
// where the own nick and money are read.
const Vector3 kSeatHidden[BantingWiring::kSeats] = {{0, -30, 0}, {100, 0, 0}, {0, 60, 0}, {-100, 0, 0}};
// Registrations a hand can hold on the board at once: thirteen single cards
// and a special registration of every seat.
constexpr int kCardStacks = 20;
const Vector3 kMissionAt{-54, 31, 0};

// A transform registered under id (the seat timer and effect anchors the
// chair state moves to the seats).
void Anchor(const std::string& id, GameObject* parent, Vector3 at) {
  GameObject* go = GameObject::Create(id, parent);
  go->transform()->SetPosition(at);
  auto* tag = go->AddComponent<ResourceTag>();
  tag->id = id;
  tag->childs = {go->transform()};
}

void BuildExtra(TableScene& scene) {
  // Taps and drags on the table's world objects (hand cards, choice cards) go through the camera.
  GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  scene.camera->gameObject()->AddComponent<platform::Physics2DRaycaster>();

  GameObject::Create("BantingGameMain")->AddComponent<BantingGameMain>();

  if (auto* rect = dynamic_cast<platform::RectTransform*>(scene.canvas->transform()))
    BantingBG::Build(scene.world, rect);
  BantingBoard::Build(scene.world);
  // The mission panel sits in the table's top-left corner, clear of the board
  // in the middle, over which it draws.
  if (BantingMission* mission = BantingMission::Build(scene.world)) mission->transform()->SetPosition(kMissionAt);
  BantingLogo::Build(scene.world);
  BantingDeck::Build(scene.world);
  BantingSunChoice::Build(scene.world);
  BantingSpJokbo::Build(scene.world);
  BantingMyWaitingText::Build(scene.world);
  BantingMyHand::Build(scene.world, scene.canvas);
  BantingGameButtons::Build(scene.canvas);

  for (int p = 0; p < BantingWiring::kSeats; ++p) {
    BantingPlayerPos::Build(scene.world, p, scene.canvas);
    Anchor("PlayerTimerPos" + std::to_string(p), scene.world, kSeatAt[p]);
    Anchor("PlayerUIEffPos" + std::to_string(p), scene.world, kSeatAt[p]);
  }
}

}  // namespace

platform::Vector3 BantingWiring::SeatAt(int position) {
  return position >= 0 && position < kSeats ? kSeatAt[position] : Vector3::zero();
}

TableSceneParts BantingWiring::Parts() {
  TableSceneParts parts;
  parts.gameCode = "41";
  parts.seatCount = kSeats;
  parts.seatPositions.assign(std::begin(kSeatAt), std::end(kSeatAt));
  parts.hiddenSeatPositions.assign(std::begin(kSeatHidden), std::end(kSeatHidden));
  parts.stepList = [](GameObject* o) { o->AddComponent<BantingStep>(); };
  parts.gameHandlers = [](GameObject* o) {
    o->AddComponent<Banting_ChairState>();
    o->AddComponent<Banting_ChairMod>();
    AddBantingPlayHandlers(o);
    AddBantingResultHandlers(o);
  };
  parts.pools.push_back({kCards, BantingCard::MakeTemplate(), {}, platform::Vector3::one()});
  parts.pools.push_back({kCardStacks, BantingCardStack::MakeTemplate(), {}, platform::Vector3::one()});
  parts.extra = BuildExtra;
  return parts;
}

void BantingWiring::Install() { TableScene::Register(Parts()); }
