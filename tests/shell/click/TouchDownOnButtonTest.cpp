// The global click sound: which presses click, how deep it looks, and when it
// stays silent.

#include <gtest/gtest.h>

#include "core/Config.h"
#include "platform/engine/Scene.h"
#include "platform/media/Audio.h"
#include "platform/media/Catalogue.h"
#include "shell/click/TouchDownOnButton.h"
#include "shell/widgets/ButtonOpenState.h"
#include "tests/shell/text/ShellSettings.h"

namespace {

using namespace platform;

// Presses the screen centre over small canvases and counts the sounds that reach the recorder.
// BuildUi lays out the button and its covers, MakeClicker adds the listener with its audio source,
// and a frame runs before the first press. The listener keeps static state and scenes are
// registered globally, so both are cleared around each test.
class TouchDownTest : public shelltest::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    TouchDownOnButton::ResetForTests();
    SceneRegistry::Clear();
    // The name has to match the clip that MakeClicker loads.
    MediaCatalogue::AddSound({"UI_CLICK", 0.1f});
  }
  void TearDown() override {
    TouchDownOnButton::ResetForTests();
    SceneRegistry::Clear();
    MediaCatalogue::Clear();
    SettingsTest::TearDown();
  }
  // A scene with a canvas: a button at the centre and `covers` plain images
  // stacked over it.
  void BuildUi(int covers, bool withButton = true) {
    Canvas* canvas = MakeCanvas();
    if (withButton) button = MakeButton(canvas->gameObject(), "Btn", {0, 0}, {100, 100}, nullptr);
    // Covers are added after the button, so they lie above it and are hit first.
    for (int i = 0; i < covers; ++i) {
      auto* rt = MakeRect(canvas->gameObject(), "Cover" + std::to_string(i), {0, 0}, {100, 100});
      rt->gameObject()->AddComponent<Image>();
    }
  }
  TouchDownOnButton* MakeClicker() {
    GameObject* go = GameObject::Create("TouchDownOnButton");
    BuildScope scope;
    auto* src = go->AddComponent<AudioSource>();
    src->clip = AudioClip::Load("UI_CLICK");
    auto* t = go->AddComponent<TouchDownOnButton>();
    t->source = src;
    return t;
  }
  // Counts plays of any clip since the recorder was last cleared, so the expected numbers within a
  // test are running totals.
  static int Clicks() { return static_cast<int>(AudioRecorder::Played().size()); }
  Button* button = nullptr;
};

TEST_F(TouchDownTest, APressOnAButtonWithinTheFirstThreeHitsClicks) {
  struct Case {
    int covers;
    bool clicks;
  };
  // With 2 covers the button is the third hit and clicks; with 3 it is the fourth and is not
  // reached.
  for (Case c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
    // Each case needs an empty engine and recorder, or earlier covers and clicks would add to its
    // numbers.
    Engine::Reset();
    AudioRecorder::Clear();
    TouchDownOnButton::ResetForTests();
    BuildUi(c.covers);
    TouchDownOnButton* t = MakeClicker();
    Frames(1);
    PressAt({640, 360});
    EXPECT_EQ(Clicks(), c.clicks ? 1 : 0) << c.covers << " images over the button";
    EXPECT_LE(t->examinedHits, 3);
    ReleaseAt({640, 360});
  }
}

TEST_F(TouchDownTest, WorksOnlyOnFramesWithAPressAndOncePerPress) {
  BuildUi(0);
  TouchDownOnButton* t = MakeClicker();
  Frames(5);
  EXPECT_EQ(t->examinedHits, 0);
  PressAt({640, 360});
  Frames(5);  // held: no new press
  EXPECT_EQ(Clicks(), 1);
  // The uncovered button is the first hit, so one is examined, and the held frames add none.
  EXPECT_EQ(t->examinedHits, 1);
  ReleaseAt({640, 360});
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(TouchDownTest, BlocksSwitchesAndTableScenesSilenceIt) {
  BuildUi(0);
  auto* block = button->gameObject()->AddComponent<TouchSoundBlock>();
  MakeClicker();
  Frames(1);
  Tap({640, 360});
  EXPECT_EQ(Clicks(), 0);
  block->bTouchBlock = false;  // a switched-off block still clicks
  Tap({640, 360});
  EXPECT_EQ(Clicks(), 1);

  // The block stays switched off from here on, so the sound setting alone decides the result.
  Config::setInt(CONFIGIDX::SOUND_EFF, 0);
  Tap({640, 360});
  EXPECT_EQ(Clicks(), 1);
  Config::setInt(CONFIGIDX::SOUND_EFF, 1);
  Tap({640, 360});
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(TouchDownTest, TableScenesStayQuietAndOtherScenesReCollectRaycasters) {
  // Game36 and Main build the same UI, so the difference in clicks comes from the scene and not
  // from its contents.
  SceneRegistry::Register("Game36", [this](Scene&) { BuildUi(0); });
  SceneRegistry::Register("Main", [this](Scene&) { BuildUi(0); });
  SceneRegistry::Register("Empty", [](Scene&) {});
  // Made before any scene is loaded and used after three loads, so the object has to outlive scene
  // changes.
  TouchDownOnButton* t = MakeClicker();
  SceneManager::LoadScene("Game36");
  Frames(2);
  // Without this, a scene that failed to load would also give silence and pass the next check.
  ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Game36");
  Tap({640, 360});
  EXPECT_EQ(Clicks(), 0);

  SceneManager::LoadScene("Empty");
  Frames(2);
  EXPECT_TRUE(t->dontUse);
  SceneManager::LoadScene("Main");
  Frames(2);
  EXPECT_FALSE(t->dontUse);
  // One entry means that only Main's canvas is held and nothing is left from Game36's.
  EXPECT_EQ(t->raycaster.size(), 1u);
  Tap({640, 360});
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(TouchDownTest, TogglesClickOnlyWhenButtonsAreOffAndTogglesOn) {
  Canvas* canvas = MakeCanvas();
  auto* rt = MakeRect(canvas->gameObject(), "Tgl", {0, 0}, {100, 100});
  rt->gameObject()->AddComponent<Image>();
  rt->gameObject()->AddComponent<Toggle>();
  TouchDownOnButton* t = MakeClicker();
  Frames(1);
  Tap({640, 360});
  EXPECT_EQ(Clicks(), 0);
  t->bButton = false;
  t->bToggle = true;
  Tap({640, 360});
  EXPECT_EQ(Clicks(), 1);
  // Allowing a name other than this canvas's silences the toggle, and allowing its own name brings
  // the click back.
  t->AllowCanvasRay("Other");
  Tap({640, 360});
  EXPECT_EQ(Clicks(), 1);
  t->AllowCanvasRay("Canvas");
  Tap({640, 360});
  EXPECT_EQ(Clicks(), 2);
}

}  // namespace
