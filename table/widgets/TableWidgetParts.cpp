#include "table/widgets/TableWidgetParts.h"

#include <algorithm>

#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"
#include "core/ResourceItemBase.h"
#include "platform/ui/Graphic.h"
#include "shell/coins/CoinEffManager.h"
#include "table/widgets/GameBonusBox.h"
#include "table/widgets/GameMenu.h"
#include "table/widgets/GameChat.h"
#include "table/widgets/Jackpot.h"
#include "table/widgets/JackpotResult.h"
#include "platform/ui/Curves.h"
#include "lobby/main/UiBuild.h"
#include "platform/media/Skeleton.h"
#include "table/widgets/GamePanelGiftQuest.h"

void AddWidgetHandlers(platform::GameObject* on) {
  on->AddComponent<Common_JackpotPreview>();
  on->AddComponent<Common_JackpotPos>();
  on->AddComponent<Common_JackpotOpen>();
  on->AddComponent<Common_ResultJackpot>();
  on->AddComponent<Common_Chat>();
}

namespace {

platform::GameObject* Registered(platform::GameObject* o, const std::string& id) {
  o->AddComponent<ResourceItemBase>()->id = id;
  return o;
}

void AddJackpot(const TableSceneParts& parts, TableScene& scene) {
  if (auto* pool = platform::FindObjectOfType<ResourcePool>(true)) {
    PrefabInfo marks;
    marks.initialCount = 4;
    marks.prefab = JackpotPortrait::MakeTemplate();
    marks.initialParent = scene.canvas->transform();
    pool->prefabList.push_back(marks);
  }
  platform::GameObject* opening =
      Registered(lobbyui::Node("JackpotOpening", scene.canvas, lobbyui::At(0.5f, 0.5f, 0, 0, 600, 400)), "JackpotOpening");
  opening->AddComponent<platform::SkeletonGraphic>()->skeletonDataAsset = platform::SkeletonDataAsset::Load("JackpotOpening");
  platform::Instantiate(JackpotResult::MakeTemplate(), scene.canvas->transform());

  // The coin cloud of a win: coins burst from the panel's centre into four areas around it.
  platform::GameObject* cloud = platform::GameObject::Create("JackpotGoldEff", scene.world);
  auto* coins = cloud->AddComponent<JackpotGoldEff>();
  coins->pf_Coin = platform::Template("JackpotCoin", [](platform::Transform* parent) {
    auto* coin = platform::GameObject::Create("JackpotCoin", parent);
    auto* sprite = coin->AddComponent<platform::SpriteRenderer>();
    sprite->sprite = "coin";
    sprite->sortingLayerName = "GameUI";
    sprite->sortingOrder = 120;
    return coin;
  });
  platform::GameObject* start = platform::GameObject::Create("CoinStart", cloud);
  start->transform()->SetPosition({0, 4, 0});
  coins->m_StartPos = start->transform();
  platform::GameObject* bezier = platform::GameObject::Create("CoinBezier", cloud);
  bezier->transform()->SetPosition({0, 24, 0});
  coins->tr_BezierPos = bezier->transform();
  const platform::Vector3 areas[] = {{-18, 10, 0}, {-10, -4, 0}, {10, -4, 0}, {18, 10, 0}};
  for (const platform::Vector3& at : areas) {
    platform::GameObject* area = platform::GameObject::Create("CoinMoveArea", cloud);
    area->transform()->SetPosition(at);
    auto* rect = area->AddComponent<CoinMoveArea>();
    rect->m_Horizontal = 6;
    rect->m_Vertical = 4;
    coins->coinMoveAreaList.emplace_back(rect);
  }
  const auto linear = platform::AnimationCurve::Linear(0, 0, 1, 1);
  coins->moveCurve1 = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  coins->moveCurve2 = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  coins->spinCurve1 = coins->spinCurve2 = coins->moveScaleCurve1 = coins->moveScaleCurve2 = linear;

  if (parts.jackpotCentre) Registered(lobbyui::Node("Jackpot", scene.canvas, lobbyui::At(0.5f, 1, 0, -90, 240, 140)), "Jackpot");
}

}  // namespace

void AddChat(const TableSceneParts& parts, TableScene& scene) {
  if (auto* pool = platform::FindObjectOfType<ResourcePool>(true)) {
    PrefabInfo balloons;
    balloons.initialCount = parts.seatCount * 2;
    balloons.prefab = GameChatItem::MakeTemplate();
    balloons.initialParent = scene.seats->transform();
    pool->prefabList.push_back(balloons);
  }
  platform::GameObject* panel = platform::Instantiate(GameChattingTab::MakeTemplate(), scene.canvas->transform());
  auto* open = lobbyui::ButtonNode("ChatButton", scene.canvas, lobbyui::At(0, 0, 60, 60, 80, 80), "btn_chat");
  platform::Ref<platform::GameObject> chat(panel);
  open->onClick.Add([chat] {
    table::PlayEffect("E_CLICK", 1.0f);
    if (platform::GameObject* p = chat.get()) p->SetActive(!p->activeSelf());
  });
}

void AddTableWidgets(const TableSceneParts& parts, TableScene& scene) {
  GamePopupManager* popups = scene.popupManager;
  popups->AddTemplate<GameOption>(GameOption::MakeTemplate());
  if (popups->templates.end() == std::find_if(popups->templates.begin(), popups->templates.end(), [](const auto& t) {
        return t.type == std::type_index(typeid(GameTutorial));
      }))
    popups->AddTemplate<GameTutorial>(platform::Template("GameTutorial", [](platform::Transform* parent) {
      auto* root = platform::GameObject::Create("GameTutorial", parent->gameObject());
      root->AddComponent<GameTutorial>();
      return root;
    }));
  switch (parts.menu) {
    case TableSceneParts::Menu::Plain: platform::Instantiate(GameMenu::MakeTemplate(), scene.canvas->transform()); break;
    case TableSceneParts::Menu::Folding: platform::Instantiate(GameMenuFolding::MakeTemplate(), scene.canvas->transform()); break;
    case TableSceneParts::Menu::Sliding: platform::Instantiate(MenuManager::MakeTemplate(), scene.canvas->transform()); break;
  }
  platform::Instantiate(GamePanelGiftQuest::MakeTemplate(), scene.canvas->transform());

  AddJackpot(parts, scene);
  AddChat(parts, scene);

  // The bonus boxes, the point their coins start from and the coin flights.
  platform::Instantiate(GameTimeBonusBox::MakeTemplate(), scene.canvas->transform());
  platform::Instantiate(GameGoldBonusBox::MakeTemplate(), scene.canvas->transform());
  platform::GameObject* start = platform::GameObject::Create("TBPos", scene.world);
  start->AddComponent<ResourceItemBase>()->id = "TBPos";
  start->transform()->SetPosition({-24, -24, 0});
  if (!platform::FindObjectOfType<CoinEffManager>(true)) {
    auto* coins = platform::GameObject::Create("CoinEffManager", scene.world)->AddComponent<CoinEffManager>();
    coins->id = "CoinEffManager";
    coins->coinTemplate = platform::Template("Coin", [](platform::Transform* parent) {
      auto* coin = platform::GameObject::Create("Coin", parent);
      coin->AddComponent<Coin>();
      auto* sprite = coin->AddComponent<platform::SpriteRenderer>();
      sprite->sprite = "coin";
      sprite->sortingLayerName = "GameUI";
      return coin;
    });
  }
}
