/*
 * Shows a player's picture in two layers: a sprite on the object's own image and a raw image child
 * laid over it for a downloaded photo. Showing a sprite drops the photo, while showing a texture
 * leaves the sprite underneath untouched. The LobbyPhotos helpers fetch photos and fallback
 * sprites from two shared managers, and answer with an empty value or white when the manager does
 * not exist.
 */
#include "lobby/main/ProfilePicture.h"

#include "comm/web/ImageCaches.h"
#include "core/DBManager.h"
#include "shell/ui/UiBuild.h"

using namespace platform;

void ProfilePicture::ShowSprite(const std::string& sprite, Color color) {
  if (Image* i = image.get()) {
    i->sprite = sprite;
    // The image keeps its own alpha; the alpha of the colour passed in is ignored.
    i->color = Color(color.r, color.g, color.b, i->color.a);
  }
  if (RawImage* p = photo.get()) {
    p->texture.reset();
    p->gameObject()->SetActive(false);
  }
}

void ProfilePicture::ShowTexture(std::shared_ptr<Texture> texture) {
  RawImage* p = photo.get();
  if (!p) return;
  p->texture = std::move(texture);
  // A null texture hides the child, so the sprite below shows again.
  p->gameObject()->SetActive(p->texture != nullptr);
}

std::shared_ptr<Texture> ProfilePicture::texture() const {
  RawImage* p = photo.get();
  return p ? p->texture : nullptr;
}

const std::string& ProfilePicture::sprite() const {
  // A static string, since the method returns a reference that must outlive the call.
  static const std::string none;
  Image* i = image.get();
  return i ? i->sprite : none;
}

bool ProfilePicture::showsPhoto() const {
  RawImage* p = photo.get();
  return p && p->texture && p->gameObject()->activeSelf();
}

ProfilePicture* ProfilePicture::Build(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                      Vector2 size) {
  // The loading picture until a photo or a default picture is shown.
  Image* image = ui::ImageNode(name, parent, ui::At(anchor.x, anchor.y, position.x, position.y, size.x, size.y),
                               LobbyPhotos::LoadingSprite());
  auto* picture = image->gameObject()->AddComponent<ProfilePicture>();
  picture->image = image;
  GameObject* photoNode = ui::Node("Photo", image->gameObject(), ui::Fill());
  auto* photo = photoNode->AddComponent<RawImage>();
  photo->raycastTarget = false;
  picture->photo = photo;
  photoNode->SetActive(false);
  return picture;
}

void LobbyPhotos::Load(const std::string& path, int kind, bool forceLoad, PhotoAnswer answer) {
  TavriImageCache* cache = TavriImageCache::Instance();
  if (!cache) {
    // Without a cache the answer comes before Load returns, so callers must finish their own setup
    // first.
    answer(nullptr);
    return;
  }
  cache->LoadTexture(
      path, static_cast<EPhotoType>(kind), [answer](const TexturePtr& texture) { answer(texture); },
      [answer] { answer(nullptr); }, forceLoad, false);
}

std::string LobbyPhotos::LoadingSprite() {
  DBManager* db = DBManager::Instance();
  return db ? db->GetLoadingSprite() : std::string();
}

std::string LobbyPhotos::DefaultSprite(int sex, const std::string& nick) {
  DBManager* db = DBManager::Instance();
  return db ? db->GetDefaultSprite(sex, nick) : std::string();
}

Color LobbyPhotos::NickColor(const std::string& nick) {
  DBManager* db = DBManager::Instance();
  return db ? db->GetRandomSpriteColor(nick) : Color::white();
}
