#include "core/DBManager.h"
#include "shell/ticker/MessageScroll.h"

std::string DefaultAvatarSprite() {
  auto* db = DBManager::Instance();
  return db ? db->GetDefaultSprite(0) : std::string();
}
