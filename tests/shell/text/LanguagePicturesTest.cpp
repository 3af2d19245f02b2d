// Pictures, textures, button states and tagged items swapped by the language
// setting.

#include <gtest/gtest.h>

#include "core/ResourceContainer.h"
#include "shell/text/LanguagePictures.h"
#include "tests/shell/text/ShellSettings.h"

using namespace platform;

namespace {

class LanguagePicturesTest : public shelltest::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    ResourceContainer::ResetForTests();
    // The registered sizes differ from each other and from the 10 by 10 rect below, so the rect's
    // size tells which sprite was applied.
    SpriteCatalog::Register("title_in", {300, 80});
    SpriteCatalog::Register("title_en", {200, 60});
  }
  void TearDown() override {
    SettingsTest::TearDown();
    ResourceContainer::ResetForTests();
  }
};

TEST_F(LanguagePicturesTest, ImageTakesTheLanguageWhenItBecomesActiveAtNativeSize) {
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  auto* canvas = MakeCanvas();
  auto* rt = MakeRect(canvas->gameObject(), "Title", {}, {10, 10});
  auto* image = rt->gameObject()->AddComponent<Image>();
  // The object is switched off before the component is added, so the swap does not run until both
  // picture names are set.
  rt->gameObject()->SetActive(false);
  auto* swap = rt->gameObject()->AddComponent<GameImageChangeToLanguage>();
  swap->image_Eng = "title_en";
  swap->image_In = "title_in";
  EXPECT_EQ(image->sprite, "");
  rt->gameObject()->SetActive(true);
  EXPECT_EQ(image->sprite, "title_in");
  EXPECT_EQ(rt->sizeDelta(), (Vector2{300, 80}));

  // The swap reads the setting when its object becomes active, so the object goes off and on again
  // after the setting changes.
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  rt->gameObject()->SetActive(false);
  rt->gameObject()->SetActive(true);
  EXPECT_EQ(image->sprite, "title_en");
  EXPECT_EQ(rt->sizeDelta(), (Vector2{200, 60}));

  // The sprite-renderer form keeps its size.
  auto* go = GameObject::Create("World");
  auto* renderer = go->AddComponent<SpriteRenderer>();
  go->SetActive(false);
  auto* worldSwap = go->AddComponent<GameImageChangeToLanguage>();
  // Without this line the swap would work on an Image; this object carries only a SpriteRenderer.
  worldSwap->isImage = false;
  worldSwap->image_Eng = "w_en";
  worldSwap->image_In = "w_in";
  Config::setInt(CONFIGIDX::LANGUAGE, 2);  // anything but 0 is Indonesian
  go->SetActive(true);
  EXPECT_EQ(renderer->sprite, "w_in");
}

TEST_F(LanguagePicturesTest, ButtonAndTextureSwitchers) {
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  auto* canvas = MakeCanvas();
  Button* button = nullptr;
  {
    // The scope holds back waking until it closes, so the swap finds its six names and the
    // button's targetGraphic in place; the checks must therefore stand after the brace.
    BuildScope scope;
    button = MakeButton(canvas->gameObject(), "Play", {}, {100, 40}, nullptr);
    button->targetGraphic = button->GetComponent<Image>();
    auto* swap = button->gameObject()->AddComponent<GameBtnImageChangeToLanguage>();
    swap->normalImage_Eng = "n_en";
    swap->overImage_Eng = "o_en";
    swap->offImage_Eng = "f_en";
    swap->normalImage_In = "n_in";
    swap->overImage_In = "o_in";
    swap->offImage_In = "f_in";
  }
  // Three pictures fill five places: normal is shown and used for selected, over serves
  // highlighted and pressed, and off serves disabled.
  EXPECT_EQ(button->image()->sprite, "n_en");
  EXPECT_EQ(button->spriteState.highlightedSprite, "o_en");
  EXPECT_EQ(button->spriteState.pressedSprite, "o_en");
  EXPECT_EQ(button->spriteState.selectedSprite, "n_en");
  EXPECT_EQ(button->spriteState.disabledSprite, "f_en");

  auto* rt = MakeRect(canvas->gameObject(), "Banner", {}, {10, 10});
  auto* raw = rt->gameObject()->AddComponent<RawImage>();
  rt->gameObject()->SetActive(false);
  auto* tex = rt->gameObject()->AddComponent<GameTextureChangeToLanguage>();
  // The textures differ in width and height, so the size check below cannot pass with the wrong
  // one. The texture check compares shared pointers, so an equal copy would not do.
  tex->image_Eng = std::make_shared<Texture>(64, 32);
  tex->image_In = std::make_shared<Texture>(128, 16);
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  rt->gameObject()->SetActive(true);
  EXPECT_EQ(raw->texture, tex->image_In);
  EXPECT_EQ(rt->sizeDelta(), (Vector2{128, 16}));
}

TEST_F(LanguagePicturesTest, TaggedItemsFollowTheSettingAfterTheyAddThemselves) {
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  // The registry is created before the setting, which enters itself there under its id; the tags
  // look for that entry when they start.
  GameObject::Create("Registry")->AddComponent<ResourceContainer>();
  auto* setting = GameObject::Create("Localization")->AddComponent<LocalizationSetting>();
  setting->id = "Localization";
  Frames(1);  // the setting registers at its start

  auto* canvas = MakeCanvas();
  auto* imageRt = MakeRect(canvas->gameObject(), "Logo", {}, {10, 10});
  auto* image = imageRt->gameObject()->AddComponent<Image>();
  image->sprite = "logo_en";
  auto* tag = imageRt->gameObject()->AddComponent<LocalizationItemTag>();
  tag->targetImage = image;
  tag->englishImage = "logo_en";
  tag->hindiImage = "logo_in";
  Button* button = MakeButton(canvas->gameObject(), "Go", {}, {10, 10}, nullptr);
  auto* buttonTag = button->gameObject()->AddComponent<LocalizationItemTag>();
  buttonTag->targetButton = button;
  buttonTag->english_HighlighPressed_Image = "hp_en";
  buttonTag->hindi_HighlighPressed_Image = "hp_in";
  buttonTag->english_selectedDisabled_Image = "sd_en";
  buttonTag->hindi_selectedDisabled_Image = "sd_in";
  // InitAtStart makes the tag apply its pictures itself at the start, without joining the
  // setting's list. Disabling at start does not prevent that: after the same frame the button has
  // its Indonesian pictures and is inactive.
  buttonTag->InitAtStart = true;
  buttonTag->bIsDisableAtStart = true;
  Frames(1);
  // Only the logo's tag has joined; the button's tag served itself.
  ASSERT_EQ(setting->itemsToAdjustLanguage.size(), 1u);
  EXPECT_EQ(button->spriteState.pressedSprite, "hp_in");  // applied at once
  EXPECT_EQ(button->spriteState.disabledSprite, "sd_in");
  EXPECT_FALSE(button->gameObject()->activeSelf());

  setting->SetItemsForLanguage();
  EXPECT_EQ(image->sprite, "logo_in");
  // TestSet(false) stores 0, English, but leaves applying it to the next SetItemsForLanguage call.
  setting->TestSet(false);
  EXPECT_EQ(Config::getInt(CONFIGIDX::LANGUAGE), 0);
  EXPECT_EQ(image->sprite, "logo_in");  // nothing on screen changes
  setting->SetItemsForLanguage();
  EXPECT_EQ(image->sprite, "logo_en");
  // Only exactly 1 counts as Indonesian here.
  Config::setInt(CONFIGIDX::LANGUAGE, 2);
  // The value 2 separates the two kinds of swap: GameImageChangeToLanguage shows the Indonesian
  // picture for it, the tagged items the English one.
  setting->SetItemsForLanguage();
  EXPECT_EQ(image->sprite, "logo_en");
}

TEST_F(LanguagePicturesTest, SettingAppliesToWaitingTagsAfterItsShortWait) {
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  GameObject::Create("Registry")->AddComponent<ResourceContainer>();
  LocalizationSetting* setting = nullptr;
  Image* image = nullptr;
  {
    BuildScope scope;
    setting = GameObject::Create("Localization")->AddComponent<LocalizationSetting>();
    setting->id = "Localization";
    auto* go = GameObject::Create("Logo");
    image = go->AddComponent<Image>();
    auto* tag = go->AddComponent<LocalizationItemTag>();
    tag->targetImage = image;
    tag->englishImage = "logo_en";
    tag->hindiImage = "logo_in";
  }
  Frames(1);  // both start; the tag adds itself after the setting registered
  EXPECT_EQ(image->sprite, "");
  // Nothing here calls SetItemsForLanguage, so the change must come from the setting itself. If
  // the wait runs out, the check after it fails.
  FramesUntil([&] { return image->sprite == "logo_in"; }, 3);
  EXPECT_EQ(image->sprite, "logo_in");
}

TEST_F(LanguagePicturesTest, TagWithoutSettingIsReported) {
  // The registry is present, so what the tag misses at its start is the setting alone.
  GameObject::Create("Registry")->AddComponent<ResourceContainer>();
  GameObject::Create("Lonely")->AddComponent<LocalizationItemTag>();
  Frames(1);
  EXPECT_FALSE(Log::DeveloperErrors().empty());
}

}  // namespace
