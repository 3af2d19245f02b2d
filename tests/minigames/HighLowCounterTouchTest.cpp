// The high-low counter on the front canvas only shows a number: whether shown
// or not, a tap over it reaches what lies below.

#include <gtest/gtest.h>

#include <vector>

#include "minigames/highlow/HighLowPad.h"
#include "minigames/highlow/HighLowWiring.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class HighLowCounterTouch : public uitest::UiTest {};

TEST_F(HighLowCounterTouch, TheCounterTakesNoTap) {
  platform::Canvas* canvas = MakeCanvas();
  MakeEventSystem();
  int clicks = 0;
  // A button below the counter, as a field of a guild window under the front canvas.
  platform::Canvas* below = MakeCanvas("Below");
  below->sortingOrder = -1;
  platform::Button* under = MakeButton(below->gameObject(), "Under", {0, 0}, {1280, 720}, &clicks);
  HighLowWiring::PlaceSceneParts(canvas->gameObject());
  Frames(1);
  platform::Transform* counter = canvas->transform()->Find("HighLowCounter");
  ASSERT_NE(counter, nullptr);
  platform::Vector3 corners[4];
  static_cast<platform::RectTransform*>(counter)->GetWorldCorners(corners);
  const platform::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // Showing a number sets the digit images.
  if (HighLow::HighLowPadLinks::counterSetNumber) HighLow::HighLowPadLinks::counterSetNumber(12);
  Frames(1);
  platform::PointerEventData data;
  data.position = centre;
  std::vector<platform::RaycastResult> hits;
  platform::EventSystem::current()->RaycastAll(data, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject.get(), under->gameObject()) << hits.front().gameObject->name() << " took the tap";
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  HighLowWiring::Uninstall();
}

}  // namespace
