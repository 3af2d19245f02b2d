// The table's menu bar, its sound and vibration buttons, the sound window and
// the hand-ranking help: the sliding bar, the switches and the settings they
// store, the sound window's 4 s idle, the help at start and its tick box.

#include "legacy_darez/lobby_panels/Panel_Menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Config.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "platform/engine/Platform.h"
#include "platform/services/Device.h"
#include "platform/ui/Screen.h"
#include "tests/legacy_darez/RecordingSceneLoop.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestState.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// The length in seconds of one step of the bar. Frames of this length move it one step each, so
// frame counts below are step counts.
constexpr double kStep = 0.02;

// Each test stores its settings first and then calls BuildTable, because the panels take their
// first state from them. Config, sound, device and screen are static and are reset on both sides
// of a test.
class PanelMenuTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Settings written by the switches go into this folder, so tests neither see each other's
    // values nor touch stored ones.
    folder = testsupport::MakeTempFolder("legacy-menu");
    Config::ResetForTests();
    testsupport::ConfigureSettingsIn(folder);
    gPTBuffer::ResetForTests();
    GTEXT::ResetForTests();
    SOUND::ResetForTests();
    platform::Device::ResetForTests();
    platform::Screen::ResetForTests();
    ILegacySceneLoop::current = &loop;
  }
  // The loop pointer goes first, as the loop is a member of this fixture. The folder goes last,
  // after Config has been reset.
  void TearDown() override {
    ILegacySceneLoop::current = nullptr;
    EngineTest::TearDown();
    SOUND::ResetForTests();
    platform::Device::ResetForTests();
    platform::Screen::ResetForTests();
    Config::ResetForTests();
    std::filesystem::remove_all(folder);
  }
  // The table's panels as the scene builds them, after the stored settings.
  void BuildTable() {
    platform::BuildScope scope;
    GameObject* root = GameObject::Create("UI");
    // The menu and the sound window are not handed this object; the tests read its mute state to
    // see that a switch reached it.
    sound = GameObject::Create("SOUND")->AddComponent<SOUND>();
    menu = Panel_Menu::Build(root->transform(), Vector3(580, 300, 0));
    option = Panel_SoundOption::Build(root->transform());
    help = Panel_Help::Build(root->transform());
  }
  float BarX() const { return menu->BarX(); }
  std::filesystem::path folder;
  RecordingSceneLoop loop;
  SOUND* sound = nullptr;
  Panel_Menu* menu = nullptr;
  Panel_SoundOption* option = nullptr;
  Panel_Help* help = nullptr;
};

TEST_F(PanelMenuTest, BarSlidesOpenAndASecondPressClosesItFromWhereItIs) {
  BuildTable();
  Frames(1);
  EXPECT_EQ(BarX(), Panel_Menu::kClosedX);
  menu->OnMainMenuOver();
  EXPECT_EQ(menu->_sprMainBtn->spriteName, "Menu_Over");

  menu->OnMainMenuClick();
  EXPECT_EQ(menu->_sprMainBtn->spriteName, "Menu_Push");
  // The collider is the blocker behind the open bar: it catches presses beside the bar and is
  // switched off as soon as closing begins.
  EXPECT_TRUE(menu->_boxCollider->enabled());
  Frames(1, kStep);
  // The bar moves 30 per step toward smaller x, which gives 270 after one step and 210 after
  // three.
  EXPECT_EQ(BarX(), 270);
  menu->OnMainMenuLeave();  // ignored while open
  EXPECT_EQ(menu->_sprMainBtn->spriteName, "Menu_Push");
  Frames(2, kStep);
  EXPECT_EQ(BarX(), 210);

  menu->OnMainMenuClick();  // during the opening: closes from 210
  // Mode 2 is closing and 0 is at rest. The bar turns round from where it is, so one step later it
  // stands at 240 and not at the fully open place.
  EXPECT_EQ(menu->_nMode, 2);
  EXPECT_FALSE(menu->_boxCollider->enabled());
  Frames(1, kStep);
  EXPECT_EQ(BarX(), 240);
  Frames(3, kStep);
  // Three steps more are enough to arrive, and the bar stops exactly at its closed place without
  // running past it.
  EXPECT_EQ(BarX(), Panel_Menu::kClosedX);
  EXPECT_EQ(menu->_nMode, 0);
  EXPECT_EQ(menu->_sprMainBtn->spriteName, "Menu_Normal");

  menu->OnMainMenuClick();
  // Twenty steps are more than the way needs; the bar has to stop at the open place and return to
  // mode 0 by itself.
  Frames(20, kStep);
  EXPECT_EQ(BarX(), Panel_Menu::kOpenX);
  EXPECT_EQ(menu->_nMode, 0);
  // A press on the blocker closes the open bar.
  menu->OnNull();
  Frames(20, kStep);
  EXPECT_EQ(BarX(), Panel_Menu::kClosedX);

  // Frames shorter than a step do not move the bar faster.
  menu->OnMainMenuClick();
  // Three frames of 0.005 s add up to 0.015 s, less than one step, so the bar has not moved yet.
  Frames(3, 0.005);
  EXPECT_EQ(BarX(), Panel_Menu::kClosedX);
}

TEST_F(PanelMenuTest, MenuItemsCloseTheBarAndSwitch) {
  // The volume is stored in thousandths: 250 becomes 0.25 on the sound object when sound is
  // switched on.
  Config::setInt(CONFIGIDX::OPTION_VOLUME, 250);
  BuildTable();
  Frames(1);
  // The cases run in this order on one table and build on each other: sound goes off before it
  // goes on, and vibration goes on before it goes off.
  struct Case {
    const char* what;
    std::function<void()> press;
    std::function<void()> check;
  } cases[] = {
      {"exit", [&] { menu->OnExit(); }, [&] { EXPECT_EQ(loop.exits, 1); }},
      {"help", [&] { menu->OnHelp(); }, [&] { EXPECT_EQ(loop.helpToggles, 1); }},
      {"sound off", [&] { menu->OnSound(false); },
       [&] {
         EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 0);
         EXPECT_TRUE(sound->_bmute);
       }},
      {"sound on", [&] { menu->OnSound(true); },
       [&] {
         EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 1);
         EXPECT_FALSE(sound->_bmute);
         EXPECT_FLOAT_EQ(sound->_fvolume, 0.25f);
       }},
      {"vibration on", [&] { menu->OnVibe(true); },
       [&] {
         EXPECT_EQ(Config::getInt(CONFIGIDX::VIBRATE), 1);
         EXPECT_TRUE(loop.vibe);
         // Switching vibration on gives one buzz as a sign to the player.
         EXPECT_EQ(platform::Device::vibrations().size(), 1u);
       }},
      {"vibration off", [&] { menu->OnVibe(false); },
       [&] {
         EXPECT_EQ(Config::getInt(CONFIGIDX::VIBRATE), 0);
         EXPECT_FALSE(loop.vibe);
         // The list still holds the buzz of the case before, so a size of one means that switching
         // off added none.
         EXPECT_EQ(platform::Device::vibrations().size(), 1u);
       }},
      {"full screen", [&] { menu->OnFullScreen(true); }, [&] { EXPECT_TRUE(platform::Screen::fullScreen()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An item closes the bar when pressed, so it has to be opened again for each case.
    menu->OnMainMenuClick();
    Frames(20, kStep);
    ASSERT_EQ(BarX(), Panel_Menu::kOpenX);
    c.press();
    c.check();
    // The press itself starts the closing; no frame has run since.
    EXPECT_EQ(menu->_nMode, 2);
    Frames(20, kStep);
    EXPECT_EQ(BarX(), Panel_Menu::kClosedX);
  }
}

TEST_F(PanelMenuTest, SoundAndVibeButtonsShowTheirStateAndSwitchThroughTheBar) {
  // The two settings are stored with opposite values, so a button that read the other's setting
  // would show the wrong picture.
  Config::setInt(CONFIGIDX::SOUND_EFF, 0);
  Config::setInt(CONFIGIDX::VIBRATE, 1);
  // The platform is set before the build because the second button chooses between vibration and
  // full screen when it starts.
  platform::PlatformState::SetPlatform(platform::RuntimePlatform::Android);
  BuildTable();
  Frames(1);
  SoundBtn* s = menu->soundBtn.get();
  EXPECT_EQ(s->_sprSoundBtn->spriteName, "Menu_Sound_Off");
  s->OnSoundClick();
  EXPECT_EQ(s->_sprSoundBtn->spriteName, "Menu_Sound");
  // The button changes three things together: its picture, the stored setting and the mute state
  // of the sound object.
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 1);
  EXPECT_FALSE(sound->_bmute);
  s->OnSoundOver();
  // The hover picture is the name of the current state with _Over added, so hovering never hides
  // whether the sound is on.
  EXPECT_EQ(s->_sprSoundBtn->spriteName, "Menu_Sound_Over");
  s->OnSoundLeave();
  EXPECT_EQ(s->_sprSoundBtn->spriteName, "Menu_Sound");

  VibeBtn* v = menu->vibeBtn.get();
  EXPECT_EQ(v->_nBtnType, VibeBtn::Type::PHONE);
  EXPECT_EQ(v->_sprVibeBtn->spriteName, "Menu_Vibe");
  v->OnVibeClick();
  EXPECT_EQ(v->_sprVibeBtn->spriteName, "Menu_Vibe_Off");
  EXPECT_EQ(Config::getInt(CONFIGIDX::VIBRATE), 0);
  v->OnVibeOver();
  EXPECT_EQ(v->_sprVibeBtn->spriteName, "Menu_Vibe_Off_Over");

  // On a desktop player in a window the same button offers full screen.
  platform::PlatformState::SetPlatform(platform::RuntimePlatform::WindowsPlayer);
  platform::Screen::SetFullScreen(false);
  // Start is called by hand to repeat the choice of type, since the engine has already started
  // this button as a phone button.
  v->Start();
  EXPECT_EQ(v->_nBtnType, VibeBtn::Type::WEB);
  EXPECT_EQ(v->_sprVibeBtn->spriteName, "Menu_FullScreen");
  v->OnVibeClick();
  EXPECT_EQ(v->_sprVibeBtn->spriteName, "Menu_FullScreen_Off");
  EXPECT_TRUE(platform::Screen::fullScreen());
  // Vibration was switched off above and stays so: as a full screen button it must leave that
  // setting alone.
  EXPECT_EQ(Config::getInt(CONFIGIDX::VIBRATE), 0);
}

TEST_F(PanelMenuTest, SoundWindowFadesInAndHidesItselfAfterFourIdleSeconds) {
  Config::setInt(CONFIGIDX::SOUND_EFF, 1);
  Config::setInt(CONFIGIDX::VIBRATE, 0);
  BuildTable();
  Frames(1);
  EXPECT_FALSE(option->isEnable());
  // The switches show the stored settings before the window has ever been opened.
  EXPECT_EQ(option->ussSound->spriteName, "B_SWITCHON");
  EXPECT_EQ(option->ussVibration->spriteName, "B_SWITCHOFF");
  EXPECT_EQ(option->ulSound->text, GTEXT::get(GTEXTIDX::T_SOUND).value());

  option->EnableWindow(true);
  // Showing the window moves it forward to z = -100; once hidden it is parked at z = 10.
  EXPECT_EQ(option->transform()->localPosition(), Vector3(0, 0, -100));
  EXPECT_TRUE(option->isEnable());
  EXPECT_EQ(option->ussGround->alpha(), 0);
  Frames(10, kStep);
  // Ten frames are 0.2 s, half of the 0.4 s fade. Checking the vibration label here and the ground
  // later shows that the parts fade together.
  EXPECT_NEAR(option->ulVibration->alpha(), 0.5f, 1e-4);
  Frames(10, kStep);
  EXPECT_FLOAT_EQ(option->ussGround->alpha(), 1);
  EXPECT_EQ(option->activeMode, 0);

  // A switch press at 3 s restarts the idle time: still shown 3.5 s later.
  Frames(130, kStep);
  // The fade took 0.4 s and the 130 frames since then 2.6 s, which makes 3 s from opening.
  option->OnVibration();
  EXPECT_EQ(option->ussVibration->spriteName, "B_SWITCHON");
  EXPECT_EQ(Config::getInt(CONFIGIDX::VIBRATE), 1);
  EXPECT_TRUE(loop.vibe);
  // These 3.5 s would pass the limit if the time still ran from the opening: 6.5 s have gone by,
  // but only 3.5 s since the press.
  Frames(175, kStep);
  EXPECT_EQ(option->activeMode, 0);
  EXPECT_TRUE(option->isEnable());
  // Another 0.6 s makes 4.1 s without a press, so the fading out has just begun.
  Frames(30, kStep);
  ASSERT_EQ(option->activeMode, 2);

  // A switch press while fading out is ignored.
  option->OnSound();
  EXPECT_EQ(option->ussSound->spriteName, "B_SWITCHON");
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 1);
  // Half a second covers the rest of the fade, after which the window is inactive and back at its
  // parked place.
  Frames(25, kStep);
  EXPECT_FALSE(option->isEnable());
  EXPECT_EQ(option->transform()->localPosition(), Vector3(0, 0, 10));

  // The sound switch mutes the table.
  option->EnableWindow(true);
  // No frame has run since the window was opened, so it is still fading in; a press counts then,
  // unlike one during the fading out.
  option->OnSound();
  EXPECT_EQ(option->ussSound->spriteName, "B_SWITCHOFF");
  EXPECT_TRUE(sound->_bmute);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 0);
}

TEST_F(PanelMenuTest, HelpOpensAtStartUntilTheBoxIsTicked) {
  BuildTable();
  Frames(1);
  ASSERT_TRUE(help->isEnable());
  EXPECT_TRUE(help->upMain->activeSelf());
  // One frame of the opening: k = 9 frames left.
  EXPECT_EQ(help->upMain->transform()->localPosition(), Vector3(360, 180, Panel_Help::setupZ));
  // The place is k times (40, 20) and the scale is 1 - k / 10, so k = 9 gives (360, 180) and 0.1.
  EXPECT_NEAR(help->upMain->transform()->localScale().x, 0.1f, 1e-5);
  // Nine more frames bring k down to 0: centred and at full size.
  Frames(9);
  EXPECT_EQ(help->upMain->transform()->localPosition(), Vector3(0, 0, Panel_Help::setupZ));
  EXPECT_FLOAT_EQ(help->upMain->transform()->localScale().x, 1);
  EXPECT_FALSE(help->showFlagChecked);
  EXPECT_EQ(help->ulKindA[0]->text, GTEXT::get(GTEXTIDX::T_HTITLEA_1).value());

  // OnShowCheck stores the flag as it finds it and does not flip it, so the flag has to be set
  // before the call.
  help->showFlagChecked = true;
  help->OnShowCheck();
  EXPECT_EQ(Config::getInt(CONFIGIDX::DONT_SHOW_AGAIN_INFO), 1);
  EXPECT_EQ(help->ucShowFlag->spriteName, "check_on");

  help->OnCheckClose();
  Frames(1);
  // Closing runs the same path backwards with k counting up: one frame gives k = 1, nine give k =
  // 9.
  EXPECT_EQ(help->upMain->transform()->localPosition(), Vector3(40, 20, Panel_Help::setupZ));
  Frames(8);
  EXPECT_EQ(help->upMain->transform()->localPosition(), Vector3(360, 180, Panel_Help::setupZ));
  // At k = 9 the window is small but still there; it takes the tenth frame to hide it and park it
  // at z = 10.
  EXPECT_TRUE(help->upMain->activeSelf());
  Frames(1);
  EXPECT_FALSE(help->upMain->activeSelf());
  EXPECT_EQ(help->upMain->transform()->localPosition().z, 10);
  EXPECT_FALSE(help->isEnable());

  // The next table start, with the box ticked: the help stays closed until asked.
  platform::DestroyImmediate(help->gameObject());
  {
    platform::BuildScope scope;
    // A second root takes the new panel, as the first help panel has just been destroyed with its
    // object.
    help = Panel_Help::Build(GameObject::Create("UI2")->transform());
  }
  Frames(2);
  EXPECT_FALSE(help->isEnable());
  // The tick only stops the opening at start. Asked for, the help opens and shows the box ticked
  // from the stored setting.
  help->EnableWindow(true);
  EXPECT_TRUE(help->showFlagChecked);
  help->showFlagChecked = false;
  help->OnShowCheck();
  EXPECT_EQ(Config::getInt(CONFIGIDX::DONT_SHOW_AGAIN_INFO), 0);
}

TEST_F(PanelMenuTest, HelpEntriesShowTheirBoxAndASecondPressHidesIt) {
  // With this set the help does not open by itself, so the call below is the one that opens it.
  Config::setInt(CONFIGIDX::DONT_SHOW_AGAIN_INFO, 1);
  BuildTable();
  Frames(1);
  help->EnableWindow(true);
  Frames(10);
  // The depth of the box is read from the panel, because the cases are about x and y only.
  const float boxZ = help->boxPos[2];
  // The box moves up 50 per entry within a column: entries 0 and 4 lie 4 * 50 = 200 apart, 5 and
  // 10 lie 5 * 50 = 250 apart. In the first column it stands at x = 200 with its ground turned, in
  // the second at x = 100 unturned.
  struct Case {
    int n;
    Vector3 at;
    bool turned;
    const char* picture;
  } cases[] = {
      {0, {200, -40, boxZ}, true, "HP_top"},
      {4, {200, 160, boxZ}, true, "HP_st"},
      {5, {100, -90, boxZ}, false, "HP_flush"},
      {10, {100, 160, boxZ}, false, "HP_dragon"},
  };
  // Keeps the button pressed before, to check that choosing a new entry gives the old label its
  // normal colour back.
  GameObject* previous = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    GameObject* button = help->entryButtons[c.n].get();
    help->OnA(c.n, button);
    ASSERT_TRUE(help->upBox->activeSelf());
    EXPECT_EQ(help->showBoxIndex, c.n);
    EXPECT_EQ(help->upBox->transform()->localPosition(), c.at);
    // Only the ground is turned by 180 degrees; the picture keeps the same x in both columns, as
    // checked below.
    const float yaw = help->upBoxGnd->transform()->localEulerAngles().y;
    EXPECT_NEAR(yaw, c.turned ? 180.0f : 0.0f, 0.01f);
    EXPECT_EQ(help->upBoxSym->spriteName, c.picture);
    EXPECT_EQ(help->upBoxSym->transform()->localPosition().x, -139);
    // The title is found by adding the entry number to T_HTITLEA_1, so these enum members must
    // stay consecutive and in the order of the entries.
    EXPECT_EQ(help->upBoxTitle->text,
              "[ " + GTEXT::get(static_cast<GTEXTIDX>(static_cast<int>(GTEXTIDX::T_HTITLEA_1) + c.n)).value() + " ]");
    auto* label = help->ulKindA[c.n].get();
    // The chosen entry's label gets its own colour and more opacity, 0.9 against the normal 0.78.
    EXPECT_NEAR(label->color.r, 216 / 255.0f, 1e-5);
    EXPECT_NEAR(label->color.a, 0.9f, 1e-5);
    if (previous) {
      const auto* old = previous->GetComponentInChildren<platform::WidgetLabel>(true);
      EXPECT_EQ(old->color, platform::Color(1, 1, 1, 0.78f));
    }
    previous = button;
  }
  // The titles name the hands of the pictures.
  EXPECT_EQ(help->upBoxTitle->text, "[ Dragon ]");
  EXPECT_EQ(help->ulKindA[0]->text, "High card");
  // The same entry again hides the box and restores its label.
  help->OnA(10, previous);
  // The loop ended on entry 10, so this press was the second one on it and works as a toggle; -1
  // means that no entry is chosen.
  EXPECT_FALSE(help->upBox->activeSelf());
  EXPECT_EQ(help->showBoxIndex, -1);
  EXPECT_EQ(help->ulKindA[10]->color, platform::Color(1, 1, 1, 0.78f));

  // An entry without a picture or title: the box with empty brackets.
  help->OnA(12, nullptr);
  EXPECT_TRUE(help->upBox->activeSelf());
  EXPECT_EQ(help->upBoxTitle->text, "[  ]");
  // The picture is switched off, otherwise the one of the entry shown before would stay in the
  // box.
  EXPECT_FALSE(help->upBoxSym->enabled());

  // The buttons' messages by name reach the same entries.
  help->gameObject()->SendMessage("OnA_3", help->entryButtons[3].get());
  // The digit in the message name selects the entry, and the button travels along as the argument.
  EXPECT_EQ(help->showBoxIndex, 3);
}

}  // namespace

// The scene builds the menu at its corner and its loop moves the panel there
// again: the place counts once, so the button and the open bar's buttons lie
// inside the table's 960×640 space.
TEST_F(PanelMenuTest, TheButtonAndTheOpenBarLieOnTheScreenAtTheCorner) {
  // The same corner is used for the build and for the later move, as in the scene.
  const Vector3 corner(428, Panel_Menu::kCornerY, -50);
  {
    platform::BuildScope scope;
    GameObject* root = GameObject::Create("UI");
    menu = Panel_Menu::Build(root->transform(), corner);
  }
  // Setting the place again must change nothing. If the button carried the corner as well, its
  // world position would come out at twice the corner.
  menu->transform()->SetLocalPosition(corner);
  Frames(1);
  // World positions are compared, since a local one would not show an offset added by a parent.
  const Vector3 button = menu->_sprMainBtn->transform()->position();
  EXPECT_FLOAT_EQ(button.x, corner.x);
  EXPECT_FLOAT_EQ(button.y, corner.y);
  menu->OnMainMenuClick();
  Frames(20, kStep);
  ASSERT_EQ(BarX(), Panel_Menu::kOpenX);
  for (const char* name : {"HelpBtn", "SoundBtn", "VibeBtn", "ExitBtn"}) {
    // The lookup goes by full path, so it also fixes the nesting Panel_Menu, BarHolder, Bar and
    // the names of the four buttons.
    GameObject* item = GameObject::Find(std::string("UI/Panel_Menu/BarHolder/Bar/") + name);
    ASSERT_NE(item, nullptr) << name;
    const Vector3 at = item->transform()->position();
    // The origin is the middle of the space, so half of 960 and half of 640 are the edges. Keeping
    // 28 away from them leaves x within 452 and y within 292 for the centre of a button.
    EXPECT_LE(std::abs(at.x), 480.0f - 28) << name;
    EXPECT_LE(std::abs(at.y), 320.0f - 28) << name;
  }
}
