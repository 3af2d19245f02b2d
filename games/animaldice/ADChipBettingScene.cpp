#include "games/animaldice/ADChipBettingScene.h"


#include <algorithm>
#include <string>

#include "core/ResourceItemBase.h"
#include "games/animaldice/ADBettingTimeCounter.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "games/animaldice/chips/ADResultEffectItems.h"
#include "games/animaldice/chips/ADResultPartInfoStoring.h"
#include "platform/media/Entities.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/ui/UiBuild.h"
#include "table/TableScene.h"

namespace {

using platform::GameObject;
using platform::Vector3;

struct BoardPlace {
  eADBetPlace place;
  eAD_BettingPlaceSize size;
  Vector3 at;
};

using S = eAD_BettingPlaceSize;
using P = eADBetPlace;

// The six single animals on two rows in the middle, the pairs round them:
// wide strips above and below, short ones at the bottom, tall ones at the
// sides (clear of the side seats) and one under the dealer's dish.
const BoardPlace kBoards[21] = {
    {P::_BET_ANIMAL_GE, S::BIG_BOARD, {-24, 10, 0}},
    {P::_BET_ANIMAL_MUL, S::BIG_BOARD, {0, 10, 0}},
    {P::_BET_ANIMAL_BAK, S::BIG_BOARD, {24, 10, 0}},
    {P::_BET_ANIMAL_HO, S::BIG_BOARD, {-24, 2, 0}},
    {P::_BET_ANIMAL_DAK, S::BIG_BOARD, {0, 2, 0}},
    {P::_BET_ANIMAL_SAE, S::BIG_BOARD, {24, 2, 0}},
    {P::_BET_ANIMAL_GE_MUL, S::GAP_HORIZONTAL_BOARD, {-44, -4, 0}},
    {P::_BET_ANIMAL_GE_BAK, S::GAP_HORIZONTAL_BOARD, {-22, -4, 0}},
    {P::_BET_ANIMAL_GE_HO, S::GAP_HORIZONTAL_BOARD, {0, -4, 0}},
    {P::_BET_ANIMAL_GE_DAK, S::GAP_HORIZONTAL_BOARD, {22, -4, 0}},
    {P::_BET_ANIMAL_GE_SAE, S::GAP_HORIZONTAL_BOARD, {44, -4, 0}},
    {P::_BET_ANIMAL_MUL_BAK, S::SMALL_UPLOW_BOARD, {-44, -9, 0}},
    {P::_BET_ANIMAL_HO_MUL, S::SMALL_UPLOW_BOARD, {-22, -9, 0}},
    {P::_BET_ANIMAL_MUL_DAK, S::SMALL_UPLOW_BOARD, {0, -9, 0}},
    {P::_BET_ANIMAL_SAE_MUL, S::SMALL_UPLOW_BOARD, {22, -9, 0}},
    {P::_BET_ANIMAL_HO_BAK, S::SMALL_UPLOW_BOARD, {44, -9, 0}},
    {P::_BET_ANIMAL_BAK_DAK, S::GAP_VERTICAL_BOARD, {-46.5f, 6, 0}},
    {P::_BET_ANIMAL_BAK_SAE, S::GAP_VERTICAL_BOARD, {-39, 6, 0}},
    {P::_BET_ANIMAL_HO_DAK, S::GAP_VERTICAL_BOARD, {39, 6, 0}},
    {P::_BET_ANIMAL_HO_SAE, S::GAP_VERTICAL_BOARD, {46.5f, 6, 0}},
    {P::_BET_ANIMAL_DAK_SAE, S::GAP_VERTICAL_BOARD, {0, 17, 0}},
};

// The chip values the room server hands out, each with its table-chip and button picture.
constexpr std::int64_t kChipAmounts[] = {100,    200,    500,     1000,    2000,    5000,     10000,    20000,
                                         50000,  100000, 200000,  500000,  1000000, 2000000,  5000000,  10000000};

void Register(GameObject* go, const std::string& id) { go->AddComponent<ResourceItemBase>()->id = id; }

platform::Image* WorldImage(const std::string& name, GameObject* parent, Vector3 at, const std::string& sprite,
                            platform::Color color = platform::Color::white()) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* image = go->AddComponent<platform::Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

void BuildBoard(GameObject* table, const BoardPlace& b, ADChipBettingManager* manager) {
  const std::string id = animaldice::BoardId(b.place);
  float hx = 0, hy = 0;
  ADChipSpawner::HalfExtents(b.size, hx, hy);
  // Each board's picture is named after its place (its animal or its pair),
  // so that the places can be told apart.
  platform::Image* face = WorldImage(id, table, b.at, animaldice::BetPlaceName(b.place));
  GameObject* go = face->gameObject();
  auto* collider = go->AddComponent<platform::BoxCollider2D>();
  collider->size = {2 * hx, 2 * hy};
  auto* button = go->AddComponent<platform::Button>();
  button->targetGraphic = face;
  button->onClick.Add([manager = platform::Ref<ADChipBettingManager>(manager), id] {
    if (manager) manager->OnBetting(id);
  });
  // The tag wakes after its parts are in place.
  go->SetActive(false);
  auto* tag = go->AddComponent<ADBettingBoardTag>();
  tag->id = id;
  tag->childs = {tag, go};
  tag->bettingPlace = b.place;
  tag->bettingBoard = face;
  tag->highlightBettingBoard = WorldImage("Highlight", go, {0, 0, 0}, "ad_board_highlight");
  // The own total sits on its label, in a corner of the place clear of the
  // place's name: at the right end of a row, at the bottom of a tall place.
  const Vector3 labelAt = b.size == S::GAP_VERTICAL_BOARD ? Vector3{0, -hy + 1, 0} : Vector3{hx - 3.25f, -hy + 1, 0};
  tag->myBettingLabel = WorldImage("MyBetLabel", go, labelAt, "ad_mybet_label");
  // The text is the label's child: fading the label fades its total with it.
  GameObject* textObject = GameObject::Create("MyBetTotal", tag->myBettingLabel->gameObject());
  tag->myBetTotalTextObject = textObject;
  auto* total = textObject->AddComponent<platform::Text>();
  total->fontSize = animaldice::kOwnBetFontSize;
  total->fontStyle = platform::FontStyle::Bold;
  total->alignment = platform::TextAnchor::MiddleCenter;
  // The label and its total over the chips that land on the place, the
  // total over its label.
  auto* order = tag->myBettingLabel->gameObject()->AddComponent<platform::SortingGroup>();
  order->sortingLayerName = "WorldForward";
  order->sortingOrder = 10;
  auto* over = textObject->AddComponent<platform::SortingGroup>();
  over->sortingLayerName = "WorldForward";
  over->sortingOrder = 1000;
  tag->myBettingTotalText = total;
  go->SetActive(true);
  manager->betPlaceSizeList.push_back({b.place, b.size});
}

void BuildChipBar(GameObject* table, ADChipBettingManager* manager) {
  static const char* const kImages[5] = {"BettingChipButtonX1", "BettingChipButtonX2", "BettingChipButtonX10",
                                         "BettingChipButtonX20", "BettingChipButtonRepeat"};
  GameObject* bar = GameObject::Create("ChipBar", table);
  // Between the lowest row of places and the own seat's panel.
  bar->transform()->SetLocalPosition({0, -18, 0});
  for (int i = 0; i < 5; ++i) {
    const auto index = static_cast<std::size_t>(i);
    platform::Image* face = WorldImage(kImages[i], bar, {-24.0f + 12.0f * i, 0, 0}, kImages[i]);
    GameObject* go = face->gameObject();
    Register(go, kImages[i]);
    go->AddComponent<platform::BoxCollider2D>()->size = {10, 10};
    auto* button = go->AddComponent<platform::Button>();
    button->targetGraphic = face;
    auto* tag = go->AddComponent<ADButtonIndexTag>();
    tag->buttonIndex = static_cast<eAD_BUTTONLIST>(22 + i);
    platform::Ref<ADButtonIndexTag> ref(tag);
    if (i < 4)
      button->onClick.Add([ref] {
        if (ref) ref->OnChipSelecting();
      });
    else
      button->onClick.Add([ref] {
        if (ref) ref->OnPrevButtonTapped();
      });
    manager->bettingChipButtons[index] = button;
    // The selected button's ring, drawn round its face so that its value stays in sight.
    GameObject* highlight = WorldImage(animaldice::kSelectedRing, go, {0, 0, 0}, "ad_chip_button_highlight")->gameObject();
    highlight->SetActive(false);
    manager->chipButtonHighlights[index] = highlight;
  }
}

}  // namespace

PrefabInfo animaldice::AllInEffectPool() { return {11, ADAllInSpineEffectItem::MakeTemplate(), {}, Vector3::one()}; }

PrefabInfo animaldice::BoardEffectPool() {
  return {21, ADSpineBoardResultEffectItem::MakeTemplate(), {}, Vector3::one()};
}

void animaldice::BuildChipBetting(TableScene& scene) {
  // Taps on the boards and the chip bar come through the camera.
  if (!scene.camera->gameObject()->GetComponent<platform::Physics2DRaycaster>())
    scene.camera->gameObject()->AddComponent<platform::Physics2DRaycaster>();
  GameObject* table = GameObject::Create("ADBettingTable", scene.world);

  GameObject* npc = GameObject::Create("NPC", scene.world);
  npc->transform()->SetPosition({0, 26, 0});
  Register(npc, "NPC");

  // The betting-time balloon over the dealer, beside the dish and under the
  // tip button, hidden until the first seconds arrive.
  auto* counter = GameObject::Create("ADBettingTimeCounter", scene.world)->AddComponent<ADBettingTimeCounter>();
  counter->id = "ADBettingTimeCounter";
  counter->transform()->SetPosition(kBalloonAt);
  counter->timerSprite = WorldImage("Balloon", counter->gameObject(), {0, 0, 0}, "ad_timer_balloon", platform::Color(1, 1, 1, 0));
  GameObject* seconds = GameObject::Create("Seconds", counter->gameObject());
  counter->timerText = seconds->AddComponent<platform::Text>();
  counter->timerText->color = platform::Color(1, 1, 1, 0);
  counter->timerText->fontSize = kSecondsFontSize;
  counter->timerText->fontStyle = platform::FontStyle::Bold;
  counter->timerText->alignment = platform::TextAnchor::MiddleCenter;
  auto* secondsOrder = seconds->AddComponent<platform::SortingGroup>();
  secondsOrder->sortingLayerName = "WorldForward";
  secondsOrder->sortingOrder = 10;

  auto* ante = GameObject::Create("ADAnteDependSetting", scene.world)->AddComponent<ADAnteDependSetting>();
  ante->id = "ADAnteDependSetting";
  for (std::int64_t amount : kChipAmounts) {
    ante->smallChipDatas.push_back({amount, "ad_chip_" + std::to_string(amount)});
    ante->chipButtonDatas.push_back({amount, "ad_chip_button_" + std::to_string(amount)});
  }
  ante->smallChipSprites = {"ad_chip_1", "ad_chip_2", "ad_chip_3", "ad_chip_4"};

  GameObject* managerObject = GameObject::Create("ADChipBettingManager", scene.world);
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<ADChipBettingManager>();
  manager->id = "ADChipBettingManager";
  manager->AllInSpine = platform::SkeletonDataAsset::Load("AllInSpine");
  for (const BoardPlace& b : kBoards) BuildBoard(table, b, manager);
  BuildChipBar(table, manager);

  // The overlay that takes taps while the boards are off: over the boards'
  // own rectangle and no wider, so the side seats beside the boards keep
  // their taps.
  float left = 0, right = 0, bottom = 0, top = 0;
  for (const BoardPlace& b : kBoards) {
    float hx = 0, hy = 0;
    ADChipSpawner::HalfExtents(b.size, hx, hy);
    left = std::min(left, b.at.x - hx);
    right = std::max(right, b.at.x + hx);
    bottom = std::min(bottom, b.at.y - hy);
    top = std::max(top, b.at.y + hy);
  }
  platform::Image* block = WorldImage("ForbiddenButton", table, {(left + right) / 2, (bottom + top) / 2, -1},
                                      "ad_board_block", platform::Color(0, 0, 0, 0));
  block->gameObject()->AddComponent<platform::BoxCollider2D>()->size = {right - left, top - bottom};
  auto* blockButton = block->gameObject()->AddComponent<platform::Button>();
  blockButton->targetGraphic = block;
  blockButton->onClick.Add([m = platform::Ref<ADChipBettingManager>(manager)] {
    if (m) m->OnForbiddenButtonPressed();
  });
  manager->forbiddenButton = blockButton;

  auto* sign = GameObject::Create("ADBetForbiddenEffect", table)->AddComponent<ADBetForbiddenEffect>();
  sign->forbiddenSprite = WorldImage("ForbiddenSign", sign->gameObject(), {0, 4, -2}, "ad_bet_forbidden",
                                     platform::Color(1, 1, 1, 0));
  manager->bettingForbiddenEffect = sign;

  // The banner that opens and closes the betting, across the places; it is
  // seen while it plays.
  GameObject* banner = ui::Node("BettingOpenEnd", scene.canvas, ui::At(0.5f, 0.5f, 0, 36, 480, 110));
  auto* bannerSpine = banner->AddComponent<platform::SkeletonGraphic>();
  bannerSpine->skeletonDataAsset = platform::SkeletonDataAsset::Load("ADBettingOpenEnd");
  manager->bettingOpenEndSpine = bannerSpine;
  banner->SetActive(false);
  managerObject->SetActive(true);

  auto* spawner = GameObject::Create("ADChipSpawner", scene.world)->AddComponent<ADChipSpawner>();
  spawner->id = "ADChipSpawner";
  GameObject* chip = GameObject::Create("ChipTemplate", spawner->gameObject());
  chip->AddComponent<platform::EntitySpriteAuthoring>()->sortingLayer = ADChipSpawner::kChipLayer;
  chip->SetActive(false);
  spawner->chipTemplate = chip;

  GameObject* storeObject = GameObject::Create("ADResultPartInfoStoring", scene.world);
  storeObject->SetActive(false);
  auto* store = storeObject->AddComponent<ADResultPartInfoStoring>();
  store->id = "ADResultPartInfoStoring";
  store->resultBoardSpine = platform::SkeletonDataAsset::Load("ADResultBoard");
  // The own win or lose animation over the table, transparent until a result.
  GameObject* winLose = GameObject::Create("ADWinLose", scene.canvas);
  winLose->AddComponent<platform::RectTransform>();
  auto* winLoseSpine = winLose->AddComponent<platform::SkeletonGraphic>();
  winLoseSpine->skeletonDataAsset = platform::SkeletonDataAsset::Load("ADWinLose");
  winLoseSpine->Skeleton().SetA(0);
  store->winLoseSpine = winLoseSpine;
  storeObject->SetActive(true);
}
