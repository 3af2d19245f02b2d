#pragma once
// A player's picture: a named sprite (the loading picture, a default avatar,
// the no-photo picture) on the object's image, or a downloaded photo on the
// child raw image, which covers the sprite while it shows.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace platform {
struct Texture;
}

class ProfilePicture : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> image;
  platform::Ref<platform::RawImage> photo;

  void ShowSprite(const std::string& sprite, platform::Color color = platform::Color::white());
  void ShowTexture(std::shared_ptr<platform::Texture> texture);
  // The photo on show; none while a sprite shows.
  std::shared_ptr<platform::Texture> texture() const;
  const std::string& sprite() const;
  bool showsPhoto() const;

  // Builds a picture of the given size under parent.
  static ProfilePicture* Build(const std::string& name, platform::GameObject* parent, platform::Vector2 anchor,
                               platform::Vector2 position, platform::Vector2 size);
};

// What the image cache answers for a photo path: the texture, or none on failure.
using PhotoAnswer = std::function<void(std::shared_ptr<platform::Texture>)>;

struct LobbyPhotos {
  // The server's mark of a stock photo in a photo path.
  static constexpr const char* kStockPhotoMark = "r/rndphoto_m_";
  // Loads a photo through the image cache (kind 0 profile, 1 room, 2 zoom);
  // none when there is no cache. Files never take their names from the path.
  static void Load(const std::string& path, int kind, bool forceLoad, PhotoAnswer answer);
  // DBManager's loading picture and default avatar, "" without the manager.
  static std::string LoadingSprite();
  static std::string DefaultSprite(int sex, const std::string& nick);
  static platform::Color NickColor(const std::string& nick);
};
