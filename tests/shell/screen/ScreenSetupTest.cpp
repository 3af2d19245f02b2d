/*
 * Drives cScreenMgr on a simulated Android, iOS or Windows platform and checks the resolution,
 * frame rate, platform code and aspect ratio it leaves in static state. A test sets the platform,
 * and where needed the native size, before Make(), because the manager picks its resolution as
 * soon as it is added. The delayed platform code needs frames to run. The last test covers two
 * small components that fit a rectangle and a world object to the screen.
 */
#include <gtest/gtest.h>

#include "core/cGlobalInfos.h"
#include "platform/ui/Screen.h"
#include "shell/scene/ShellLinks.h"
#include "shell/screen/cScreenMgr.h"
#include "tests/shell/text/ShellSettings.h"

using namespace platform;

namespace {
class ScreenSetupTest : public shelltest::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    cGlobalInfos::_g_ePlatformCode = __PLATFORMCODE::UNIDENTIFIED;
    ShellLinks::ResetForTests();
  }
  void TearDown() override {
    SettingsTest::TearDown();
    // The static self decides which manager stays. Left set, it would make the next test's first
    // manager look like a second one.
    cScreenMgr::self.reset();
    ShellLinks::ResetForTests();
  }
  cScreenMgr* Make() { return GameObject::Create("ScreenMgr")->AddComponent<cScreenMgr>(); }
};
}  // namespace

TEST_F(ScreenSetupTest, PhoneStartsAt720HighAndSetsThePlatformCodeLater) {
  Application::SetPlatform(RuntimePlatform::Android);
  Screen::SetNativeResolution(2400, 1080);
  cScreenMgr* mgr = Make();
  // The height is fixed at 720 and the width follows the native shape: 2400 * 720 / 1080 = 1600.
  EXPECT_EQ(Screen::width(), 1600);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_FLOAT_EQ(mgr->startWidth, 1600);
  EXPECT_EQ(mgr->nativeWidth, 2400);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  Frames(17);  // 0.28 s
  EXPECT_EQ(cGlobalInfos::_g_ePlatformCode, __PLATFORMCODE::UNIDENTIFIED);
  // 19 frames are 0.32 s, so the code is set between 0.28 s and 0.32 s after the start.
  Frames(2);
  EXPECT_EQ(cGlobalInfos::_g_ePlatformCode, __PLATFORMCODE::ANDROID);

  mgr->SetResulution(480);
  // 2400 * 480 / 1080 is 1066.67, and the fraction is cut off, not rounded.
  EXPECT_EQ(Screen::width(), 1066);
  EXPECT_EQ(Screen::height(), 480);
}

TEST_F(ScreenSetupTest, PcBuildFollowsTheFullScreenSetting) {
  Application::SetPlatform(RuntimePlatform::WindowsPlayer);
  Config::setInt(CONFIGIDX::FULL_SCREEN, 1);
  cScreenMgr* mgr = Make();
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_TRUE(Screen::fullScreen());
  Frames(20);
  EXPECT_EQ(cGlobalInfos::_g_ePlatformCode, __PLATFORMCODE::PC);
  Screen::SetFullScreen(false);
  // A mode change made outside the manager is noticed on the next frame and written back to the
  // settings.
  Frames(1);
  EXPECT_EQ(Config::getInt(CONFIGIDX::FULL_SCREEN), 0);
  EXPECT_FALSE(mgr->currentFullscreen);
}

TEST_F(ScreenSetupTest, SecondManagerRemovesItself) {
  Application::SetPlatform(RuntimePlatform::WindowsPlayer);
  cScreenMgr* first = Make();
  Make();
  // The duplicate is counted only after a frame, while self must still name the first manager.
  Frames(1);
  EXPECT_EQ(cScreenMgr::self.get(), first);
  EXPECT_EQ(FindObjectsOfType<cScreenMgr>().size(), 1u);
}

TEST_F(ScreenSetupTest, ScreenRatio) {
  Application::SetPlatform(RuntimePlatform::WindowsPlayer);
  cScreenMgr* mgr = Make();
  struct Case {
    int w, h, gcd, war, har;
    bool pad;
  };
  // The ratio is the size divided by its greatest common divisor: 2048 / 512 = 4 and 1536 / 512 =
  // 3, which counts as a pad; 1920 / 120 = 16 and 1080 / 120 = 9, which does not.
  for (Case c : {Case{2048, 1536, 512, 4, 3, true}, Case{1920, 1080, 120, 16, 9, false}}) {
    Screen::SetResolution(static_cast<float>(c.w), static_cast<float>(c.h), false);
    mgr->CalScreenRate();
    EXPECT_EQ(mgr->gcd, c.gcd);
    EXPECT_EQ(mgr->GetNowWar(), c.war);
    EXPECT_EQ(mgr->GetNowHar(), c.har);
    EXPECT_EQ(mgr->IsPad(), c.pad);
  }
}

TEST_F(ScreenSetupTest, OlderClientLetterboxOnIos) {
  Application::SetPlatform(RuntimePlatform::IPhonePlayer);
  Screen::SetNativeResolution(1334, 750);
  cScreenMgr* mgr = Make();
  // Sets the full size again after Make(), since the figures below depend on exactly 1334 x 750.
  Screen::SetResolution(1334, 750, true);
  auto* camObj = GameObject::Create("Main Camera");
  auto* cam = camObj->AddComponent<Camera>();
  mgr->m_objBackScissor = Template("Scissor", [](Transform* parent) {
    auto* o = GameObject::Create("Scissor", parent);
    o->AddComponent<Camera>();
    return o;
  });
  mgr->UpdateResolutionForDarez1();
  // One sixteenth of the width is 83.375 and one ninth of the height 83.333. Half the difference
  // over 83.375 is the share of the width cut from each side.
  float c = (1334.0f / 16 - 750.0f / 9) * 0.5f / (1334.0f / 16);
  EXPECT_NEAR(c, 0.00025f, 0.00002f);
  EXPECT_NEAR(cam->rect.x, c, 1e-6);
  EXPECT_NEAR(cam->rect.width, 1 - 2 * c, 1e-6);
  ASSERT_EQ(mgr->scissors().size(), 2u);
  // A culling mask of 0 draws no layer, so a scissor camera only covers its strip.
  EXPECT_EQ(mgr->scissors()[0]->cullingMask, 0);
  EXPECT_NEAR(mgr->scissors()[1]->rect.x, 1 - c, 1e-6);
}

TEST_F(ScreenSetupTest, OlderClientOnAndroidUsesItsScreenSize) {
  Application::SetPlatform(RuntimePlatform::Android);
  Screen::SetNativeResolution(2400, 1080);
  cScreenMgr* mgr = Make();
  mgr->UpdateResolutionForDarez1();
  EXPECT_EQ(Screen::width(), 960);
  EXPECT_EQ(Screen::height(), 640);
  // With this game code the call goes back from 960 x 640 to the usual 720-high size.
  cGlobalInfos::_g_strGameCode = "36";
  mgr->CallAwakeForDarez1();
  EXPECT_EQ(Screen::width(), 1600);
  EXPECT_EQ(Screen::height(), 720);
  // The game code is static, so "36" must not stay behind for later tests.
  cGlobalInfos::_g_strGameCode = "C1";
}

TEST_F(ScreenSetupTest, FittingComponents) {
  Application::SetPlatform(RuntimePlatform::WindowsPlayer);
  Screen::SetResolution(1280, 720, false);
  auto* go = GameObject::Create("Rect");
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetSizeDelta(Vector2(100, 90));
  go->AddComponent<RectScreenScaler>();
  // The height of 90 is kept and the width takes the screen's shape: 90 * 1280 / 720 = 160.
  EXPECT_FLOAT_EQ(rect->width(), 160);

  auto* camObj = GameObject::Create("Cam");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  camObj->transform()->SetPosition(Vector3(0, 0, -10));
  auto* anchored = GameObject::Create("Anchored");
  anchored->transform()->SetPosition(Vector3(0, 0, 0));
  auto* anchor = anchored->AddComponent<WorldAnchor>();
  anchor->anchor = WorldAnchor::EAnchor::rightTop;
  anchor->offset = Vector3(-1, -1, 0);
  Frames(1);
  // The depth of 10 is the distance from the camera at z -10 to the object at z 0.
  Vector3 corner = cam->ScreenToWorldPoint(Vector3(1280, 720, 10));
  EXPECT_NEAR(anchored->transform()->position().x, corner.x - 1, 1e-4);
  EXPECT_NEAR(anchored->transform()->position().y, corner.y - 1, 1e-4);
}
