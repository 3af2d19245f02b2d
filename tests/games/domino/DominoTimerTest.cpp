// The Domino seat ring and the title sparkle, driven with synthetic frames.

#include <gtest/gtest.h>

#include "core/ResourceContainer.h"
#include "games/domino/DominoTimer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "tests/table/TableFixture.h"

namespace {

using platform::GameObject;

// Runs a seat ring and a title sparkle on a small hand-built scene, without a table or a room
// connection. A test starts an effect, either as a coroutine on a named TimeContainer or through
// LogoAppear, steps frames at 60 to the second and reads back colour, fill and sounds. Clearing a
// container by its name is how a test cuts an effect short. The registry is created before the
// ring, which is looked up there by its position.
class DominoTimerTest : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    {
      platform::BuildScope scope;
      GameObject::Create("Registry")->AddComponent<ResourceContainer>();
      auto* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<platform::Canvas>();
      ring = Domino_Timer::Build(canvas, 2);
      ring->warningRatio = 0.7f;
      auto* logo = GameObject::Create("Logo");
      sparkle = logo->AddComponent<Domino_TitleSparkle>();
      auto* light = GameObject::Create("Highlight", logo)->AddComponent<platform::SpriteRenderer>();
      light->gameObject()->SetActive(false);
      sparkle->gameLogoHighlight = light;
    }
    MakeSound();
    Frames(1);
  }
  float Alpha() const { return ring->timer->color.a; }

  Domino_Timer* ring = nullptr;
  Domino_TitleSparkle* sparkle = nullptr;
};

TEST_F(DominoTimerTest, TheRingWarnsOnceAfterItsShareAndVanishesWhenItsTimeEnds) {
  EXPECT_EQ(ResourceContainer::Get<Domino_Timer>(2), ring) << "registered under its seat's position";
  // With a warning ratio of 0.7 the ten-second turn warns at 7 s. After 360 frames 6 s have passed
  // and 1 - 6 / 10 = 0.4 of the ring is left.
  TimeContainer turn("CURRENTTURN_TIMER", 10.0f, false);
  ring->StartCoroutine(ring->SetTimer(turn));
  Frames(60 * 6);  // 6 s
  EXPECT_EQ(Plays("E_Timer1"), 0);
  EXPECT_NEAR(ring->timer->fillAmount(), 0.4f, 0.02f);
  EXPECT_EQ(ring->timer->color, ring->defaultColor);
  Frames(60 * 2);  // past 7 s: the warning, and the colour on its way
  EXPECT_EQ(Plays("E_Timer1"), 1);
  Frames(40);
  EXPECT_EQ(ring->timer->color, ring->warningColor);
  // In all 650 frames have run, about 10.8 s, so the turn is over and the warning still counts
  // once.
  Frames(60 * 2 + 10);
  EXPECT_EQ(Plays("E_Timer1"), 1);
  EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(DominoTimerTest, AClearedCountdownVanishesAtOnceWithoutAWarning) {
  ring->StartCoroutine(ring->SetTimer(TimeContainer("BONEPASS_TIMER", 10.0f, false)));
  Frames(60);
  EXPECT_GT(Alpha(), 0.0f);
  TimeContainer::Clear("BONEPASS_TIMER", false);
  Frames(1);
  EXPECT_EQ(Alpha(), 0.0f);
  // Runs beyond both the 7 s warning point and the full ten seconds, so a countdown still going
  // after the clear would be heard.
  Frames(60 * 10);
  EXPECT_EQ(Plays("E_Timer1"), 0);
}

TEST_F(DominoTimerTest, TheFirstPlayerBlinkShowsAFullRingInTheDefaultColour) {
  ring->timer->SetFillAmount(0.2f);
  ring->StartCoroutine(ring->SunPlayerEff(TimeContainer("SUN", 1.2f, false)));
  float highest = 0;
  // The blink raises and lowers the alpha, so the peak is gathered frame by frame; 80 frames cover
  // the whole 1.2 s.
  for (int i = 0; i < 80; ++i) {
    Frames(1);
    highest = std::max(highest, Alpha());
  }
  EXPECT_EQ(ring->timer->fillAmount(), 1.0f);
  EXPECT_GT(highest, 0.9f);
  // Only red is compared, because the blink changes the alpha and whole colours would differ.
  EXPECT_FLOAT_EQ(ring->timer->color.r, ring->defaultColor.r);
}

TEST_F(DominoTimerTest, AChoiceDuringTheSparkleFlashLeavesItFullThenFadesItOut) {
  platform::SpriteRenderer* light = sparkle->gameLogoHighlight.get();
  sparkle->LogoAppear(2.0f);
  Frames(30);
  EXPECT_TRUE(light->gameObject()->activeSelf());
  EXPECT_LT(light->color.a, 0.5f);
  // Ends the two-second flash after half a second; the light must jump to full before it fades,
  // not fade from its present low alpha.
  TimeContainer::ContainClear("DOMINO_LOGO_TIME", false);
  Frames(2);
  EXPECT_GT(light->color.a, 0.9f);
  Frames(40);  // the 0.5 s fade-out
  EXPECT_FALSE(light->gameObject()->activeSelf());
}

}  // namespace
