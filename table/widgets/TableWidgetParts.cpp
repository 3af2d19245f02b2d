#include "table/widgets/TableWidgetParts.h"

#include <algorithm>

#include "table/TableScene.h"
#include "table/TableWidgets.h"
#include "core/ResourceItemBase.h"
#include "platform/ui/Graphic.h"
#include "shell/coins/CoinEffManager.h"
#include "table/widgets/GameBonusBox.h"
#include "table/widgets/GameMenu.h"
#include "table/widgets/GamePanelGiftQuest.h"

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
