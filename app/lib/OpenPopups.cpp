/*
 * Joins the answers of the shell's and the table's popup managers, which are kept apart.
 */
#include "app/lib/OpenPopups.h"

#include "shell/popup/PopupManager.h"
#include "table/GamePopupManager.h"

namespace app {

std::vector<std::string> OpenPopupIds() {
  std::vector<std::string> ids;
  if (PopupManager::IsExist())
    if (auto* manager = PopupManager::Instance()) ids = manager->StackIds();
  for (std::string& id : GamePopupManager::StackIds()) ids.push_back(std::move(id));
  return ids;
}

bool PopupOpening() {
  // A busy shell manager answers at once; otherwise the table's answer decides.
  if (PopupManager::IsExist())
    if (auto* manager = PopupManager::Instance(); manager && manager->busy()) return true;
  return GamePopupManager::Opening();
}

}  // namespace app
