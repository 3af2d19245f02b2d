/*
 * Applies the persisted language setting to pictures on scene objects. Three components act on
 * their own object, in Awake or at each OnEnable, and take the Indonesian assets for a setting
 * other than 0. Tags go another way: in Start a tag either applies the language itself or joins
 * the list of the registered LocalizationSetting, which walks that list shortly after its own
 * Start.
 */
#include "shell/text/LanguagePictures.h"

#include "core/Config.h"
#include "platform/engine/Log.h"

using namespace platform;

bool IsIndonesianSetting() { return Config::getInt(CONFIGIDX::LANGUAGE) != 0; }

namespace {
// Stricter than IsIndonesianSetting: a stored 2 selects the Indonesian pictures there but the
// English set here.
bool HindiByExactSetting() { return Config::getInt(CONFIGIDX::LANGUAGE) == 1; }
}  // namespace

void GameBtnImageChangeToLanguage::ChangeImage() {
  auto* button = GetComponent<Button>();
  if (!button) return;
  bool in = IsIndonesianSetting();
  const std::string& normal = in ? normalImage_In : normalImage_Eng;
  const std::string& over = in ? overImage_In : overImage_Eng;
  const std::string& off = in ? offImage_In : offImage_Eng;
  button->spriteState.highlightedSprite = over;
  button->spriteState.pressedSprite = over;
  // Selected takes the normal picture, so a button that keeps the selection after a click does not
  // stay in its highlighted look.
  button->spriteState.selectedSprite = normal;
  button->spriteState.disabledSprite = off;
  if (Image* image = button->image()) image->sprite = normal;
}

void GameImageChangeToLanguage::ChangeImage() {
  const std::string& sprite = IsIndonesianSetting() ? image_In : image_Eng;
  if (isImage) {
    if (auto* image = GetComponent<Image>()) {
      image->sprite = sprite;
      // Must follow the assignment, because the size is taken from the sprite now set.
      image->SetNativeSize();
    }
  } else if (auto* renderer = GetComponent<SpriteRenderer>()) {
    renderer->sprite = sprite;
  }
}

void GameTextureChangeToLanguage::ChangeImage() {
  auto* raw = GetComponent<RawImage>();
  if (!raw) return;
  raw->texture = IsIndonesianSetting() ? image_In : image_Eng;
  raw->SetNativeSize();
}

void LocalizationItemTag::Start() {
  if (!InitAtStart) {
    LocalizationSetting* setting = nullptr;
    // An exception from the lookup is treated like a null result, so the tag logs the problem and
    // still finishes the rest of Start.
    try {
      setting = ResourceContainer::Get<LocalizationSetting>();
    } catch (const std::exception&) {
      setting = nullptr;
    }
    if (setting) setting->itemsToAdjustLanguage.emplace_back(this);
    else Log::DeveloperError("LocalizationItemTag: no LocalizationSetting is registered in the scene");
  }
  // Comes after the registration above, so a tag that hides itself is still on the list and gets
  // its language later.
  if (bIsDisableAtStart) gameObject()->SetActive(false);
  if (InitAtStart) ChangeForLanguage(HindiByExactSetting());
}

// Each target is optional and handled on its own. On a button, highlighted and pressed share one
// picture, and selected and disabled share the other.
void LocalizationItemTag::ChangeForLanguage(bool bIsHindi) {
  if (Image* image = targetImage.get()) image->sprite = bIsHindi ? hindiImage : englishImage;
  if (SkeletonAnimation* spine = targetSpine.get()) spine->skeletonDataAsset = bIsHindi ? hindiSpine : englishSpine;
  if (SpriteRenderer* sprite = targetSprite.get()) sprite->sprite = bIsHindi ? hindiImage : englishImage;
  if (Button* button = targetButton.get()) {
    const std::string& hp = bIsHindi ? hindi_HighlighPressed_Image : english_HighlighPressed_Image;
    const std::string& sd = bIsHindi ? hindi_selectedDisabled_Image : english_selectedDisabled_Image;
    button->spriteState.highlightedSprite = hp;
    button->spriteState.pressedSprite = hp;
    button->spriteState.selectedSprite = sd;
    button->spriteState.disabledSprite = sd;
  }
}

void LocalizationSetting::Start() {
  // The base Start runs first because it does the registering that tags rely on when they look for
  // this item.
  ResourceItemBase::Start();
  StartCoroutine(ApplyAfterTagsAdded());
}

Routine LocalizationSetting::ApplyAfterTagsAdded() {
  // Leaves the tags of the scene time to add themselves.
  co_await WaitForSeconds{0.01f};
  SetItemsForLanguage();
}

void LocalizationSetting::SetItemsForLanguage() {
  bool hindi = HindiByExactSetting();
  auto items = itemsToAdjustLanguage;  // a tag may add itself while this runs
  // Entries whose reference yields null are skipped.
  for (auto& tag : items)
    if (LocalizationItemTag* t = tag.get()) t->ChangeForLanguage(hindi);
}

void LocalizationSetting::TestSet(bool bIsHindi) { Config::setInt(CONFIGIDX::LANGUAGE, bIsHindi ? 1 : 0); }
