#pragma once
// Draws the dice table's world parts: the bet places, the chip bar and the
// chips. The places and the bar are world images outside any canvas, and the
// chips are entities; the renderer draws neither, so this view keeps a world
// sprite beside each image (following its picture, colour and visibility)
// and one pooled sprite per chip entity, every frame.

#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {
class Image;
class SpriteRenderer;
}  // namespace platform

struct TableSceneParts;

class ADWorldView : public platform::Behaviour {
 public:
  // World units of a chip as drawn.
  static constexpr float kChipSize = 3.0f;

  void Start() override;
  void LateUpdate() override;

  // The sprites drawn for chips this frame.
  int ChipsShown() const { return chipsShown_; }

 private:
  struct Mirror {
    platform::Ref<platform::Image> image;
    platform::Ref<platform::SpriteRenderer> sprite;
  };
  // A chip's sprite and the place and turn it was last given, which are
  // written again only when they change (a world move of the view's own
  // object counts as a change of all).
  struct ChipSprite {
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Vector3 at;
    platform::Quaternion turn;
    bool placed = false;
  };
  void MirrorImages();
  void ShowChips();

  std::vector<Mirror> mirrors_;
  std::vector<ChipSprite> chips_;
  platform::Vector3 viewAt_, viewScale_;
  platform::Quaternion viewTurn_;
  int chipsShown_ = 0;
};

// Adds the view to the dice scene built from these parts (after the scene's own parts).
void BindAnimalDiceWorldView(TableSceneParts& parts);
