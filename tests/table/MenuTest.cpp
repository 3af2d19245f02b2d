/*
 * Drives the plain, folding and sliding table menus and the option popup, then checks the settings
 * they write, the faces they show and the requests they send. Most tests call a menu's handlers
 * directly, while one goes through queued mouse input to prove that real taps reach the buttons.
 * MenuTest supplies guide pages, and MenuRequestTest builds on a room peer so that sent requests
 * can be read back. Config and DBManager hold static state, so starting values that matter are set
 * before the menu or popup that reads them is built. Slides and folds take several frames, and
 * input during them is meant to be ignored.
 */
#include <gtest/gtest.h>

#include "core/DBManager.h"
#include "platform/services/Device.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "table/Common_SendPk.h"
#include "table/widgets/GameMenu.h"
#include "tests/table/TableFixture.h"

namespace {

using namespace tabletest;
using platform::GameObject;

platform::Button* ButtonUnder(platform::Component* root, const std::string& path) {
  platform::Transform* t = root->transform()->Find(path);
  // Null when the path leads nowhere or its object has no Button. The root itself must not be
  // null.
  return t ? t->gameObject()->GetComponent<platform::Button>() : nullptr;
}

// A touch pressed in one frame and released in the next.
void Release() {
  // Each call costs two frames, which count towards whatever slide or fold is running at the time.
  platform::Input::QueueMouseDown(0);
  TableTest::Frames(1);
  platform::Input::QueueMouseUp(0);
  TableTest::Frames(1);
}

class MenuTest : public TableTest {
 protected:
  void TearDown() override {
    // The list is static, so pages left in it would give guide buttons to the menus of later
    // tests.
    DBManager::st_guideTextureList.clear();
    TableTest::TearDown();
  }
  // The table's game (36) has guide pages, so its menus carry every button.
  void Build(TableSceneParts::Menu menu) {
    TextureItemObj pages;
    pages.list.push_back({"PAGE_0", std::make_shared<platform::Texture>()});
    // The pages are filled in by code and not loaded, so the hook that follows a load is called by
    // hand.
    pages.OnAfterDeserialize();
    // Set before BuildTable, so that the pages are already there when the menus are created.
    DBManager::st_guideTextureList = {{"36", pages, pages}};
    TableSceneParts parts = Parts(4);
    parts.menu = menu;
    BuildTable(parts);
  }
};

// Sets no guide pages, unlike MenuTest; its tests look at the requests that reach the peer.
class MenuRequestTest : public RoomPeerTest {};

TEST_F(MenuRequestTest, TwoLeavePressesWithinTheCoolDownSendOneRequest) {
  TableSceneParts parts = Parts(4);
  parts.menu = TableSceneParts::Menu::Plain;
  BuildTable(parts);
  auto* menu = platform::FindObjectOfType<GameMenu>();
  ASSERT_NE(menu, nullptr);
  menu->OnExit();
  Frames(5);
  menu->OnExit();
  // Requests are compared in the order they were sent. Had the second press sent a leave request,
  // it would sit ahead of this marker and sent[1] would be the wrong id. Without a marker, the
  // test could only wait and hope that nothing more arrived.
  Common_SendPk::Req_ID_REQ_RECLIST_TAB(16);  // a marker after the presses
  ASSERT_TRUE(WaitRequests(2));
  auto sent = Requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].id, static_cast<std::int32_t>(COMMON_ID_PK::S_ID_OUTTOSESSIONROOM));
  EXPECT_EQ(sent[1].id, static_cast<std::int32_t>(COMMON_ID_PK::S_ID_REQ_RECLIST_TAB));
  // After the cool-down the button leaves again.
  Frames(70);
  menu->OnExit();
  ASSERT_TRUE(WaitRequests(3));
  EXPECT_EQ(Requests()[2].id, static_cast<std::int32_t>(COMMON_ID_PK::S_ID_OUTTOSESSIONROOM));
}

TEST_F(MenuTest, TheFoldingMenuClosesOnAReleaseOnlyOnceSettledAndShowsTheSoundFaceByVoicelessness) {
  // Effects on and voices off are opposite on purpose, so the face tells which setting the menu
  // follows. With voices it is the voice setting and shows off; after EnableVoiceless(true) it is
  // the effects setting and shows on.
  Config::setInt(CONFIGIDX::SOUND_EFF, 1);
  Config::setInt(CONFIGIDX::SOUND_VOICE, 0);
  Build(TableSceneParts::Menu::Folding);
  auto* menu = platform::FindObjectOfType<GameMenuFolding>();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->foldButtons.size(), 4u);
  EXPECT_EQ(menu->foldButtons[1].get(), menu->soundImage.get());

  menu->Open();
  EXPECT_TRUE(menu->_isOpen);
  EXPECT_TRUE(menu->foldButtons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(menu->SoundOn->activeSelf());  // a table with voices: voices off shows the off face
  // The press and release take two frames, which is still within the unfolding. The 10 frames that
  // follow let it finish, and the next release then closes the menu.
  Release();
  EXPECT_TRUE(menu->_isOpen) << "a release during the unfold keeps it open";
  Frames(10);
  // Unfolded: button i at menu + offset * (i + 1).
  const platform::Vector3 base = menu->menu->position();
  // Index 2 therefore rests three offsets from the menu.
  EXPECT_NEAR(menu->foldButtons[2]->transform()->position().y, base.y + menu->offset.y * 3, 0.01f);
  Release();
  EXPECT_FALSE(menu->_isOpen);
  // The open flag has already dropped by now; the wait lets the buttons fold back before they are
  // checked as hidden.
  Frames(10);
  EXPECT_FALSE(menu->foldButtons[0]->gameObject()->activeSelf());

  menu->EnableVoiceless(true);
  menu->Open();
  EXPECT_TRUE(menu->SoundOn->activeSelf());
  EXPECT_FALSE(menu->SoundOff->activeSelf());
}

TEST_F(MenuTest, FoldingTogglesWriteTheSettingsAndTheScreenMode) {
  Build(TableSceneParts::Menu::Folding);
  auto* menu = platform::FindObjectOfType<GameMenuFolding>();
  // The device keeps one running list of vibrations, so only the difference counts: switching off
  // and then on again adds exactly one.
  const int vibrations = static_cast<int>(platform::Device::vibrations().size());
  menu->OnVibrateOff();
  EXPECT_EQ(Config::getInt(CONFIGIDX::VIBRATE), 0);
  EXPECT_TRUE(menu->vibrateOff->activeSelf());
  menu->OnVibrateOn();
  EXPECT_EQ(Config::getInt(CONFIGIDX::VIBRATE), 1);
  EXPECT_EQ(static_cast<int>(platform::Device::vibrations().size()), vibrations + 1);
  menu->OnFullscreenOn();
  EXPECT_EQ(Config::getInt(CONFIGIDX::FULL_SCREEN), 1);
  EXPECT_TRUE(platform::Screen::fullScreen());
  // The two pairs of faces read in opposite ways. vibrateOff shows while vibration is off, but
  // fullScreenOff shows while full screen is on.
  EXPECT_TRUE(menu->fullScreenOff->activeSelf());
  EXPECT_FALSE(menu->fullScreenOn->activeSelf());
  menu->OnFullscreenOff();
  EXPECT_FALSE(platform::Screen::fullScreen());
  EXPECT_EQ(Config::getInt(CONFIGIDX::FULL_SCREEN), 0);
}

TEST_F(MenuTest, TheSlidingMenuSlidesOutAndInAndAReleaseDuringASlideStartsNoOther) {
  MakeSound();
  Build(TableSceneParts::Menu::Sliding);
  auto* menu = platform::FindObjectOfType<MenuManager>();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->Mbuttons.size(), 5u);
  menu->StartGame();
  EXPECT_FALSE(menu->isRunning) << "StartGame on a menu that is in does nothing";

  menu->ButtonToggle();
  EXPECT_TRUE(menu->IsOpen);
  EXPECT_TRUE(menu->isRunning);
  // The buttons cannot be pressed until the slide ends, and isRunning also keeps the release below
  // from starting a slide back in.
  EXPECT_FALSE(menu->Mbuttons[0]->interactable());
  Release();
  EXPECT_TRUE(menu->IsOpen);
  Frames(20);
  EXPECT_FALSE(menu->isRunning);
  EXPECT_TRUE(menu->Mbuttons[0]->interactable());
  const platform::Vector3 home = menu->MenuBtn->transform()->localPosition();
  const float width = menu->MenuBtn->gameObject()->GetComponent<platform::RectTransform>()->width();
  // Button 1 stops two steps to the left of the menu button, each step being 0.8 of its width.
  // With a width of 100 that is 160 to the left.
  EXPECT_NEAR(menu->Mbuttons[1]->transform()->localPosition().x, home.x - width * 0.8f * 2, 0.01f);

  Release();
  EXPECT_FALSE(menu->IsOpen);
  Frames(20);
  EXPECT_NEAR(menu->Mbuttons[1]->transform()->localPosition().x, home.x, 0.01f);
  // Back in, the buttons lie exactly on the menu button, so they are made fully transparent as
  // well.
  EXPECT_EQ(menu->Mbuttons[1]->targetGraphic->color.a, 0.0f);
}

// The table's canvas takes taps, and the folded buttons resting under the menu
// button do not cover it: a player opens the menu and leaves with real taps.
TEST_F(MenuRequestTest, TapsOnTheMenuButtonAndThenExitSendTheLeaveRequest) {
  BuildTable(Parts(4));
  // Queued mouse input reaches the buttons through an event system. One is added only when none is
  // current, so that two do not compete.
  if (!platform::EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  auto* menu = platform::FindObjectOfType<MenuManager>();
  ASSERT_NE(menu, nullptr);
  auto tap = [](platform::Button* button) {
    platform::Vector3 corners[4];
    button->gameObject()->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their average is the middle of the button: (10, 20) and
    // (50, 40) give (30, 30). The pointer gets a frame to arrive there before the press.
    platform::Input::QueueMousePosition(platform::RectTransformUtility::WorldToScreenPoint(
        nullptr, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0}));
    Frames(1);
    Release();
  };
  tap(menu->MenuBtn.get());
  EXPECT_TRUE(menu->IsOpen);
  // ExitBtn can only be tapped once the slide out has ended.
  Frames(20);
  tap(menu->ExitBtn.get());
  ASSERT_TRUE(WaitRequests(1));
  EXPECT_EQ(Requests()[0].id, static_cast<std::int32_t>(COMMON_ID_PK::S_ID_OUTTOSESSIONROOM));
}

TEST_F(MenuTest, ButtonFacesFollowTheChangedFlagAndTheHover) {
  Build(TableSceneParts::Menu::Sliding);
  auto* menu = platform::FindObjectOfType<MenuManager>();
  auto* screen = menu->ScreenSetBtn->gameObject()->GetComponent<MenuButtonState>();
  platform::PointerEventData data;
  screen->OnPointerEnter(data);
  EXPECT_EQ(screen->Target->sprite, "btn_fullscreen_over");
  // The pointer leaves first, so that the face checked next is the plain one and not its hover
  // variant.
  screen->OnPointerExit(data);
  screen->OnSetSize();
  EXPECT_TRUE(screen->IsChanged);
  EXPECT_EQ(screen->Target->sprite, "btn_window");
  EXPECT_EQ(Config::getInt(CONFIGIDX::FULL_SCREEN), 1);
  menu->ScreenSetBtn->SetInteractable(false);
  // The half-transparent look is checked after UpdateSet, which redraws the face from the button's
  // current state.
  screen->UpdateSet();
  EXPECT_EQ(screen->Target->color.a, 0.5f);
  screen->OnPointerEnter(data);
  EXPECT_EQ(screen->Target->sprite, "btn_window") << "no hover face on a button that cannot be pressed";

  auto* vibrate = menu->VibrateBtn->gameObject()->GetComponent<MenuButtonState>();
  Config::setInt(CONFIGIDX::VIBRATE, 1);
  vibrate->OnVibrate();
  // Changed means the opposite value here: for vibration it goes with the setting at 0, while for
  // the screen button above it goes with 1.
  EXPECT_TRUE(vibrate->IsChanged);
  EXPECT_EQ(Config::getInt(CONFIGIDX::VIBRATE), 0);
  vibrate->OnVibrate();
  EXPECT_EQ(Config::getInt(CONFIGIDX::VIBRATE), 1);
}

TEST_F(MenuTest, OptionChangesAreRevertedOnADimLayerCloseAndKeptAfterApply) {
  Sound* sound = MakeSound();
  Config::setInt(CONFIGIDX::SOUND_EFF, 1);
  Config::setInt(CONFIGIDX::SOUND_VOICE, 1);
  Build(TableSceneParts::Menu::Plain);
  auto* option = GamePopupManager::Open<GameOption>(false);
  ASSERT_NE(option, nullptr);
  // The button for the current state is the one that cannot be pressed, so with effects on it is
  // soundOn.
  EXPECT_FALSE(option->soundOn->interactable());
  EXPECT_TRUE(option->soundOff->interactable());
  // The change takes effect at once, both in the saved setting and in the running Sound, before
  // anything is applied. Closing without Apply therefore has to restore both.
  option->SoundSet(false);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 0);
  EXPECT_FALSE(sound->bEff);
  EXPECT_TRUE(option->soundOn->interactable());
  // Pressing the dim layer closes the popup without going through its Apply button, which is the
  // path that must bring the old values back.
  GamePopupManager::Instance()->fadeClose->Press();
  Frames(2);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 1);
  EXPECT_TRUE(sound->bEff);

  // Opened afresh, and the pointer is replaced because the first popup has been closed.
  option = GamePopupManager::Open<GameOption>(false);
  ASSERT_NE(option, nullptr);
  option->SetVoice(false);
  // Pressed through the real button, so the test also covers its wiring. The popup must close and
  // voices must stay at 0.
  ButtonUnder(option, "Apply")->Press();
  Frames(2);
  EXPECT_FALSE(GamePopupManager::isOpen<GameOption>());
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_VOICE), 0);
}

}  // namespace
