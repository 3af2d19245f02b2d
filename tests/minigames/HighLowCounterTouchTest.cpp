// The high-low counter on the front canvas only shows a number: while it is
// shown with its digits drawn, a tap over them reaches what lies below.

#include <gtest/gtest.h>

#include <vector>

#include "minigames/ForwardCanvasManager.h"
#include "minigames/highlow/HighLowPad.h"
#include "minigames/highlow/HighLowWiring.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class HighLowCounterTouch : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ForwardCanvasManager::ResetForTests();
  }
  void TearDown() override {
    HighLowWiring::Uninstall();
    ForwardCanvasManager::ResetForTests();
    UiTest::TearDown();
  }
  static platform::Vector2 Centre(platform::Transform* t) {
    platform::Vector3 corners[4];
    static_cast<platform::RectTransform*>(t)->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
};

TEST_F(HighLowCounterTouch, TheCounterTakesNoTap) {
  platform::Canvas* canvas = MakeCanvas();
  auto* front = canvas->gameObject()->AddComponent<ForwardCanvasManager>();
  MakeEventSystem();
  int clicks = 0;
  // A button below the counter, as a field of a guild window under the front canvas.
  platform::Canvas* below = MakeCanvas("Below");
  below->sortingOrder = -1;
  platform::Button* under = MakeButton(below->gameObject(), "Under", {0, 0}, {1280, 720}, &clicks);
  HighLowWiring::PlaceSceneParts(canvas->gameObject());
  // The popup shows the front canvas's parts; the pad counts down from 12.
  front->Show(true);
  ASSERT_TRUE(HighLow::HighLowPadLinks::counterSetNumber);
  HighLow::HighLowPadLinks::counterSetNumber(12);
  Frames(1);
  platform::Transform* counter = canvas->transform()->Find("HighLowCounter");
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->gameObject()->activeInHierarchy());
  int expected = 0;
  for (const char* name : {"Tens", "Unit"}) {
    SCOPED_TRACE(name);
    platform::Transform* digit = counter->Find(name);
    ASSERT_NE(digit, nullptr);
    auto* image = digit->GetComponent<platform::Image>();
    ASSERT_NE(image, nullptr);
    // Drawn: active, with a digit's sprite, opaque.
    ASSERT_TRUE(image->gameObject()->activeInHierarchy());
    ASSERT_FALSE(image->sprite.empty());
    ASSERT_GT(image->color.a, 0.f);
    const platform::Vector2 at = Centre(digit);
    platform::PointerEventData data;
    data.position = at;
    std::vector<platform::RaycastResult> hits;
    platform::EventSystem::current()->RaycastAll(data, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.get(), under->gameObject()) << hits.front().gameObject->name() << " took the tap";
    Tap(at);
    EXPECT_EQ(clicks, ++expected);
  }
}

}  // namespace
