// UI operations: alpha only, server-sent button states, fill end, sorting.

#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "shell/ui/UGUIUtil.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Checks the static UGUIUtil helpers by calling them directly on a small canvas and reading the
// changed components back, with no pointer input. SetUp builds a fresh button with an image and a
// red child label, so alpha and state changes can be followed from parent to child. Several tests
// apply calls in sequence and expect the earlier result to carry over, so the order of their steps
// matters.
class UGUIUtilTest : public uitest::UiTest {
 protected:
  // A button with an image, and a child label under it.
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    button = MakeButton(canvas->gameObject(), "Button", {}, {100, 40}, nullptr);
    // The button's target graphic and the image read by the alpha tests are the same component.
    button->targetGraphic = button->GetComponent<Image>();
    auto* child = MakeRect(button->gameObject(), "Label", {}, {80, 20});
    label = child->gameObject()->AddComponent<Text>();
    // Red rather than white, so a helper that overwrote the whole colour instead of the alpha
    // would be noticed.
    label->color = {1, 0, 0, 1};
  }
  Canvas* canvas = nullptr;
  Button* button = nullptr;
  Text* label = nullptr;
};

TEST_F(UGUIUtilTest, SetAlphaChangesOnlyAlphaAndChildrenOnlyWhenAsked) {
  UGUIUtil::SetAlpha(label, 0.5f);
  EXPECT_EQ(label->color, (Color{1, 0, 0, 0.5f}));
  UGUIUtil::SetAlpha(nullptr, 0.5f);  // ignored

  Image* image = button->GetComponent<Image>();
  // With false the label keeps the 0.5 set above; with true, further down, it follows the image to
  // 0.75.
  UGUIUtil::SetAlpha(image, 0.25f, false);
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);
  EXPECT_FLOAT_EQ(label->color.a, 0.5f);

  // Children on inactive objects are left alone.
  auto* hidden = MakeRect(button->gameObject(), "Hidden", {}, {10, 10})->gameObject();
  auto* hiddenImage = hidden->AddComponent<Image>();
  hidden->SetActive(false);
  UGUIUtil::SetAlpha(image, 0.75f, true);
  EXPECT_FLOAT_EQ(image->color.a, 0.75f);
  EXPECT_FLOAT_EQ(label->color.a, 0.75f);
  EXPECT_FLOAT_EQ(label->color.r, 1.0f);
  EXPECT_FLOAT_EQ(hiddenImage->color.a, 1.0f);
}

TEST_F(UGUIUtilTest, ServerButtonStates) {
  struct Case {
    int state;
    bool active;
    bool clickable;
  };
  // Starts shown and clickable; each row applies one state after the previous.
  for (Case c : {Case{2, true, false}, Case{0, false, false}, Case{1, true, true}, Case{0, false, true},
                 Case{3, false, true}, Case{-1, false, true}}) {
    UGUIUtil::SetState(button, c.state);
    EXPECT_EQ(button->gameObject()->activeSelf(), c.active) << c.state;
    EXPECT_EQ(button->interactable(), c.clickable) << c.state;
  }
}

TEST_F(UGUIUtilTest, StateAlphaDrawsNotClickableAtHalfAlpha) {
  Image* image = button->GetComponent<Image>();
  // State 2 keeps the button visible but dims the image and the label together, and state 1 must
  // bring both back to full alpha.
  UGUIUtil::SetStateAlpha(button, 2);
  EXPECT_TRUE(button->gameObject()->activeSelf());
  EXPECT_FALSE(button->interactable());
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_FLOAT_EQ(label->color.a, 0.5f);

  UGUIUtil::SetStateAlpha(button, 1);
  EXPECT_TRUE(button->interactable());
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_FLOAT_EQ(label->color.a, 1.0f);

  UGUIUtil::SetStateAlpha(button, 0);
  EXPECT_FALSE(button->gameObject()->activeSelf());
  // On an inactive button the clickable flag follows, the alpha does not.
  UGUIUtil::SetActiveAlpha(button, false);
  EXPECT_FALSE(button->interactable());
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

TEST_F(UGUIUtilTest, FillEndOfHorizontalFillElseWorldPosition) {
  auto* rt = MakeRect(canvas->gameObject(), "Bar", {0, 30}, {200, 20});
  auto* bar = rt->gameObject()->AddComponent<Image>();
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->SetFillAmount(0.25f);
  // The bar is 200 wide and centred on x 0, so its left edge is at -100. A quarter fill adds 50,
  // giving -50, while y stays at the bar's own 30.
  Vector3 end = UGUIUtil::GetFillEndPosition(bar);
  EXPECT_FLOAT_EQ(end.x, -50.0f);
  EXPECT_FLOAT_EQ(end.y, 30.0f);
  EXPECT_FLOAT_EQ(end.z, 0.0f);

  // Without a horizontal fill there is no end to compute, so the result switches to the world
  // position of the rectangle, first for a vertical fill and then for a simple image.
  bar->fillMethod = FillMethod::Vertical;
  Vector3 world = rt->position();
  EXPECT_EQ(UGUIUtil::GetFillEndPosition(bar), world);
  bar->type = ImageType::Simple;
  EXPECT_EQ(UGUIUtil::GetFillEndPosition(bar), world);
}

TEST_F(UGUIUtilTest, SortingLayerAndOrder) {
  auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  UGUIUtil::SetSortingLayer(renderer, 7, "GameUI");
  EXPECT_EQ(renderer->sortingOrder, 7);
  EXPECT_EQ(renderer->sortingLayerName, "GameUI");
}

}  // namespace
