/*
 * Supplies the fallback profile picture for ticker lines: a sprite name from DBManager, and a
 * texture that carries this name.
 */
#include "shell/ticker/MessageScroll.h"

#include "core/DBManager.h"
#include "platform/services/Png.h"

std::string DefaultAvatarSprite() {
  auto* db = DBManager::Instance();
  return db ? db->GetDefaultSprite(0) : std::string();
}

std::shared_ptr<platform::Texture> DefaultAvatar(const std::string& sprite) {
  if (sprite.empty()) return nullptr;
  auto texture = std::make_shared<platform::Texture>();
  texture->name = sprite;
  return texture;
}
