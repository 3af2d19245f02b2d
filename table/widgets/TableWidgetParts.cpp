#include "table/widgets/TableWidgetParts.h"

#include <algorithm>

#include "table/TableScene.h"
#include "table/TableWidgets.h"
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
}
