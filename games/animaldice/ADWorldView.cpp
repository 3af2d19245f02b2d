/*
 * Start builds one world sprite for each picture of the two table roots that no canvas holds, and
 * keeps the pairs in a list. LateUpdate then copies the state of each image into its sprite and
 * hands pooled sprites to the chip entities in the order the entity query visits them. The pairs
 * are collected once, so an image added under the roots after Start gets no sprite. The chip pool
 * grows on demand, and slots without a chip are switched off.
 */
#include "games/animaldice/ADWorldView.h"

#include <string>

#include "games/animaldice/ADChipBettingScene.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "platform/media/Entities.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "table/TableScene.h"

namespace {

// The drawing orders of the mirrored parts, below the chips (31 and up).
constexpr int kFaceOrder = -3;
constexpr int kMarkOrder = -2;
constexpr int kRingOrder = -4;

// Climbs from the object through its parents and returns the size of the first box collider met. A
// mark without a collider inside a 10 by 6 place therefore gets 10 by 6, and 4 by 4 is the
// fallback when the root is reached.
platform::Vector2 ColliderSize(platform::GameObject* o) {
  for (; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
    if (auto* box = o->GetComponent<platform::BoxCollider2D>()) return box->size;
  return {4, 4};
}

}  // namespace

void ADWorldView::Start() {
  std::vector<platform::Image*> images;
  for (const char* root : {"World/ADBettingTable", "World/ADBettingTimeCounter"})
    if (platform::GameObject* o = platform::GameObject::Find(root))
      for (platform::Image* image : o->GetComponentsInChildren<platform::Image>(true)) images.push_back(image);
  for (platform::Image* image : images) {
    platform::GameObject* o = image->gameObject();
    // Images under a canvas are drawn by it, so a mirror here would show them twice.
    if (o->GetComponentInParent<platform::Canvas>(true)) continue;
    platform::GameObject* view = platform::GameObject::Create("WorldSprite", o);
    auto* sprite = view->AddComponent<platform::SpriteRenderer>();
    sprite->drawMode = platform::SpriteDrawMode::Sliced;
    // The collider gives the starting size, which some names override. For MyBetLabel, an 8 by 12
    // place gives a 7.4 by 1.9 strip, while a 12 by 8 row gives 6 by 1.9.
    platform::Vector2 size = ColliderSize(o);
    // The own-bet label is a strip across the bottom of a tall place and a
    // short one in a corner of a row.
    if (o->name() == "MyBetLabel") size = size.y > size.x ? platform::Vector2{size.x - 0.6f, 1.9f} : platform::Vector2{6, 1.9f};
    if (o->name() == "Balloon") size = {animaldice::kBalloonSize, animaldice::kBalloonSize};
    sprite->sortingLayerName = ADChipSpawner::kChipLayer;
    // An object with its own collider counts as a face at -3. Others are marks at -2, so they draw
    // over the face they sit on.
    sprite->sortingOrder = o->GetComponent<platform::BoxCollider2D>() ? kFaceOrder : kMarkOrder;
    // A chip button's selection ring lies behind its face, a little larger.
    if (o->name() == animaldice::kSelectedRing) {
      size = size * 1.3f;
      sprite->sortingOrder = kRingOrder;
    }
    sprite->size = size;
    mirrors_.push_back({image, sprite});
  }
  // Copies once now, so the new sprites already have picture and colour before the first
  // LateUpdate.
  MirrorImages();
}

void ADWorldView::LateUpdate() {
  MirrorImages();
  ShowChips();
}

void ADWorldView::MirrorImages() {
  for (Mirror& m : mirrors_) {
    platform::Image* image = m.image.get();
    platform::SpriteRenderer* sprite = m.sprite.get();
    if (!image || !sprite) continue;
    if (const std::string& shown = image->activeSprite(); sprite->sprite != shown) sprite->sprite = shown;
    sprite->color = image->color;
    // Only the image's own enabled flag is copied. The sprite is a child of the image's object, so
    // deactivating that object hides it without help here.
    sprite->SetEnabled(image->enabled());
  }
}

void ADWorldView::ShowChips() {
  platform::World* world = platform::World::DefaultGameObjectInjectionWorld();
  // The count doubles as the index of the next free pool slot while the entities are visited.
  chipsShown_ = 0;
  // The chips' sprites hang under this object: where it moved, every chip is
  // placed again.
  const platform::Vector3 viewAt = transform()->position(), viewScale = transform()->lossyScale();
  const platform::Quaternion viewTurn = transform()->rotation();
  const bool viewMoved = !(viewAt == viewAt_) || !(viewScale == viewScale_) || !(viewTurn.x == viewTurn_.x &&
                         viewTurn.y == viewTurn_.y && viewTurn.z == viewTurn_.z && viewTurn.w == viewTurn_.w);
  viewAt_ = viewAt, viewScale_ = viewScale, viewTurn_ = viewTurn;
  if (world) {
    platform::EntityManager& entities = world->EntityManager();
    entities.ForEach<ADChipTag, platform::Translation, platform::EntitySprite>(
        [&](platform::Entity e, ADChipTag&, platform::Translation& where, platform::EntitySprite& look) {
          if (static_cast<std::size_t>(chipsShown_) == chips_.size()) {
            platform::GameObject* o = platform::GameObject::Create("ChipSprite", gameObject());
            auto* sprite = o->AddComponent<platform::SpriteRenderer>();
            sprite->drawMode = platform::SpriteDrawMode::Sliced;
            sprite->size = {kChipSize, kChipSize};
            chips_.push_back({sprite, {}, {}, false});
          }
          // This reference is taken only after the possible push_back, which can move the vector's
          // elements.
          ChipSprite& chip = chips_[static_cast<std::size_t>(chipsShown_)];
          platform::SpriteRenderer* sprite = chip.sprite.get();
          if (!sprite) return;
          ++chipsShown_;
          sprite->gameObject()->SetActive(true);
          // Each chip lies at its own angle.
          const platform::Rotation* turned = entities.TryGetComponentData<platform::Rotation>(e);
          const platform::Quaternion turn = turned ? turned->Value : platform::Quaternion::identity();
          const platform::Vector3 at = where.Value;
          if (viewMoved || !chip.placed || !(chip.at == at)) sprite->transform()->SetPosition(at);
          if (viewMoved || !chip.placed || turn.x != chip.turn.x || turn.y != chip.turn.y || turn.z != chip.turn.z ||
              turn.w != chip.turn.w)
            sprite->transform()->SetRotation(turn);
          chip.at = at, chip.turn = turn, chip.placed = true;
          if (sprite->sprite != look.sprite) sprite->sprite = look.sprite;
          sprite->color = look.color;
          if (sprite->sortingLayerName != look.sortingLayer) sprite->sortingLayerName = look.sortingLayer;
          sprite->sortingOrder = look.sortingOrder;
        });
  }
  // Slots past the count are left from a fuller frame: after 5 chips and now 3, slots 3 and 4 go
  // dark. Without a world the count stays 0 and every chip sprite is hidden.
  for (std::size_t i = static_cast<std::size_t>(chipsShown_); i < chips_.size(); ++i)
    if (platform::SpriteRenderer* s = chips_[i].sprite.get()) s->gameObject()->SetActive(false);
}

void BindAnimalDiceWorldView(TableSceneParts& parts) {
  // The previous hook is moved into the new one and runs first, so several binders can chain on
  // the same parts. An empty hook is skipped.
  parts.extra = [extra = std::move(parts.extra)](TableScene& scene) {
    if (extra) extra(scene);
    platform::GameObject::Create("ADWorldView", scene.world)->AddComponent<ADWorldView>();
  };
}
