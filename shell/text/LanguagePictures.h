#pragma once
// Components that swap pictures, textures, button states and skeleton data by
// the persisted language setting (Indonesian when LANGUAGE is not 0).

#include <memory>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Skeleton.h"
#include "platform/services/Png.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

// Whether the persisted language setting selects Indonesian.
bool IsIndonesianSetting();

// The button on the same object, set up when the object is created.
class GameBtnImageChangeToLanguage : public platform::Behaviour {
 public:
  std::string normalImage_Eng, overImage_Eng, offImage_Eng;
  std::string normalImage_In, overImage_In, offImage_In;
  void Awake() override { ChangeImage(); }
  void ChangeImage();
};

// A UI image (isImage) resized to the sprite's native size, or a sprite
// renderer; applied whenever the object becomes active.
class GameImageChangeToLanguage : public platform::Behaviour {
 public:
  std::string image_Eng, image_In;
  bool isImage = true;
  void OnEnable() override { ChangeImage(); }
  void ChangeImage();
};

// A raw UI image resized to its native size, whenever the object becomes active.
class GameTextureChangeToLanguage : public platform::Behaviour {
 public:
  std::shared_ptr<platform::Texture> image_Eng, image_In;
  void OnEnable() override { ChangeImage(); }
  void ChangeImage();
};

// An item adjusted by language, at once or when its LocalizationSetting applies.
class LocalizationItemTag : public platform::Behaviour {
 public:
  std::string englishImage, hindiImage;
  std::string english_HighlighPressed_Image, hindi_HighlighPressed_Image;
  std::string english_selectedDisabled_Image, hindi_selectedDisabled_Image;
  std::shared_ptr<platform::SkeletonDataAsset> englishSpine, hindiSpine;
  platform::Ref<platform::Image> targetImage;
  platform::Ref<platform::SkeletonAnimation> targetSpine;
  platform::Ref<platform::SpriteRenderer> targetSprite;
  platform::Ref<platform::Button> targetButton;
  bool bIsDisableAtStart = false;
  bool InitAtStart = false;

  void Start() override;
  // The Indonesian set when bIsHindi, else the English one. The skeleton data
  // is only assigned; the skeleton is not rebuilt here.
  void ChangeForLanguage(bool bIsHindi);
};

// A registered scene item that applies the language to the tags waiting for it.
class LocalizationSetting : public ResourceItemBase {
 public:
  std::vector<platform::Ref<LocalizationItemTag>> itemsToAdjustLanguage;

  // Registers, then after 0.01 s applies LANGUAGE == 1 to every listed tag.
  void Start() override;
  void SetItemsForLanguage();
  // Stores LANGUAGE (1 when true, 0 when false); nothing on screen changes.
  void TestSet(bool bIsHindi);

 private:
  platform::Routine ApplyAfterTagsAdded();
};
