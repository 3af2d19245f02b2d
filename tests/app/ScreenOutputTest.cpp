#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/lib/AppOptions.h"
#include "app/lib/ScreenOutput.h"
#include "platform/services/Files.h"
#include "platform/services/Png.h"
#include "shell/scene/cSceneManager.h"
#include "shell/ui/UiBuild.h"
#include "tests/shell/popup/PopupFixture.h"

using namespace platform;

namespace {

TEST(ScreenOptions, ParseWindowAndPictureOptions) {
  std::string error;
  auto o = app::ParseOptions({"--window", "--screenshot", "last.png", "--screenshots", "shots"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_FALSE(o->headless);
  EXPECT_EQ(o->screenshot, "last.png");
  EXPECT_EQ(o->screenshotsDir, "shots");
  auto d = app::ParseOptions({}, error);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->headless);
  EXPECT_TRUE(d->screenshot.empty());
  for (auto bad : std::vector<std::vector<std::string>>{{"--screenshot"}, {"--screenshots"}, {"--screenshot", ""}})
    EXPECT_FALSE(app::ParseOptions(bad, error)) << bad[0];
}

class ScreenOutputTest : public popuptest::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // A folder per test and process: ctest runs the tests of this suite side by
    // side, and two build trees may run the same suite at once.
    dir = ::testing::TempDir() + "/screen-output-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
          "-" + std::to_string(::getpid());
    Files::Delete(dir);
    options.screenshotsDir = dir + "/shots";
    options.screenshot = dir + "/last.png";
  }
  void TearDown() override {
    Files::Delete(dir);
    PopupTest::TearDown();
  }
  static bool IsScreenPicture(const std::string& path) {
    auto bytes = Files::ReadAllBytes(path);
    Texture t;
    return bytes && DecodePng(*bytes, t) && t.width == Screen::width() && t.height == Screen::height();
  }
  std::string dir;
  app::AppOptions options;
};

TEST_F(ScreenOutputTest, WritesAPictureForEachSceneLoadAndPopupOpeningAndTheLastFrame) {
  SceneRegistry::Register("Shot", [](Scene&) { GameObject::Create("Thing"); });
  app::ScreenOutput out(options);
  ASSERT_TRUE(out.Start());
  auto frame = [&] {
    Engine::Step(1.0 / 60.0);
    out.EndFrame();
  };
  frame();
  ASSERT_EQ(out.written().size(), 1u);  // the scene the client started with

  pm->Open("A");
  for (int i = 0; i < 60 && out.written().size() < 2; ++i) frame();
  ASSERT_EQ(out.written().size(), 2u);
  EXPECT_EQ(out.written()[1], options.screenshotsDir + "/0002-popup-A.png");
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(out.written().size(), 2u) << "one picture per opening";

  SceneManager::LoadSceneAsync("Shot", LoadSceneMode::Additive);
  for (int i = 0; i < 5; ++i) frame();
  ASSERT_EQ(out.written().size(), 3u);
  EXPECT_EQ(out.written()[2], options.screenshotsDir + "/0003-scene-Shot.png");

  out.Finish();
  ASSERT_EQ(out.written().size(), 4u);
  for (const auto& path : out.written()) EXPECT_TRUE(IsScreenPicture(path)) << path;
}

// The centre pixel of a written picture, as 0xRRGGBB.
unsigned CentrePixel(const std::string& path) {
  auto bytes = Files::ReadAllBytes(path);
  Texture t;
  if (!bytes || !DecodePng(*bytes, t)) return 0xFFFFFFFFu;
  const std::size_t at = (static_cast<std::size_t>(t.height / 2) * t.width + t.width / 2) * 4;
  return (unsigned{t.pixels[at]} << 16) | (unsigned{t.pixels[at + 1]} << 8) | t.pixels[at + 2];
}

// A scene move: the scene left behind is pictured as it was last shown, and
// the new scene as its load left it, before anything done under the fade
// that then uncovers it (a player's tap, a server's view switch) can show.
TEST_F(ScreenOutputTest, ASceneIsPicturedAsItsMoveLeftItNotAsItLooksOnceTheFadeClears) {
  SceneRegistry::Register("Next", [](Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    ui::ImageNode("Back", canvas, ui::Fill(), "white", Color::white());
  });
  cSceneManager::ResetForTests();
  auto* scenes = GameObject::Create("SceneManager")->AddComponent<cSceneManager>();
  app::ScreenOutput out(options);
  ASSERT_TRUE(out.Start());
  const std::string first = SceneManager::GetActiveScene()->name();
  auto frame = [&] {
    Engine::Step(1.0 / 60.0);
    out.EndFrame();
  };
  cSceneManager::LoadLevel("Next");
  for (int i = 0; i < 30 && out.written().size() < 2; ++i) frame();
  ASSERT_EQ(out.written().size(), 2u);
  EXPECT_EQ(out.written()[0], options.screenshotsDir + "/0001-scene-" + first + ".png");
  EXPECT_EQ(out.written()[1], options.screenshotsDir + "/0002-scene-Next.png");
  EXPECT_GT(scenes->_fAlpha, 0.5f) << "pictured when the move finished, under the fade";

  // What happens under the fade is not the scene as it loaded.
  GameObject::Find("Canvas/Back")->GetComponent<Image>()->color = Color(1, 0, 0, 1);
  for (int i = 0; i < 60 && (scenes->moving() || scenes->_fAlpha > 0); ++i) frame();
  EXPECT_EQ(scenes->_fAlpha, 0.0f);
  EXPECT_EQ(out.written().size(), 2u) << "one picture per scene";
  // White-tinted as loaded (green shows), not red-tinted, not the fade's black.
  const unsigned centre = CentrePixel(out.written()[1]);
  EXPECT_GT((centre >> 8) & 0xFF, 64u) << std::hex << centre;
  for (const auto& path : out.written()) EXPECT_TRUE(IsScreenPicture(path)) << path;
}

// A scenario's picture step: the frame under its own name, kept inside the
// folder; without --screenshots nothing is written.
TEST_F(ScreenOutputTest, APictureStepWritesTheFrameUnderItsName) {
  app::ScreenOutput out(options);
  ASSERT_TRUE(out.Start());
  Engine::Step(1.0 / 60.0);
  out.EndFrame();
  const std::size_t before = out.written().size();
  out.WritePicture("line-results");
  out.WritePicture("../away");
  ASSERT_EQ(out.written().size(), before + 2);
  EXPECT_EQ(out.written()[before], options.screenshotsDir + "/line-results.png");
  EXPECT_TRUE(IsScreenPicture(out.written()[before]));
  EXPECT_EQ(out.written()[before + 1], options.screenshotsDir + "/___away.png");

  app::AppOptions none;
  app::ScreenOutput quiet(none);
  quiet.WritePicture("line-results");
  EXPECT_TRUE(quiet.written().empty());
}

}  // namespace
