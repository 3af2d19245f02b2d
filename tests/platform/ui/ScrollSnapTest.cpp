// The paging view: pages laid side by side, swipes that turn or settle back,
// go-to-page with its events, taps on a page's button, the pagination row.

#include <vector>

#include "platform/ui/ScrollSnap.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

class ScrollSnapTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Screen::SetNativeResolution(1280, 720);
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    // The view spans x 440..840, y 260..460: pages are 400 wide.
    RectTransform* view = MakeRect(canvas->gameObject(), "View", {}, {400, 200});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    snap = view->gameObject()->AddComponent<ScrollSnap>();
    snap->content = MakeRect(view->gameObject(), "Content", {}, {0, 0});
    RectTransform* dots = MakeRect(canvas->gameObject(), "Dots", {0, -150}, {90, 20});
    snap->pagination = dots;
    for (int i = 0; i < 3; ++i) {
      auto* page = MakeButton(canvas->gameObject(), "Page" + std::to_string(i), {}, {400, 200}, &clicks[i]);
      page->transform()->SetParent(nullptr);
      snap->AddChild(page->gameObject(), i);
      MakeRect(dots->gameObject(), "Dot", {}, {20, 20})->gameObject()->AddComponent<Toggle>();
    }
    snap->onSelectionChangeStart.Add([this] { ++starts; });
    snap->onSelectionPageChanged.Add([this](int p) { selected.push_back(p); });
    snap->onSelectionChangeEnd.Add([this](int p) { ended.push_back(p); });
    Frames(1);
  }
  float StripX() const { return snap->content->anchoredPosition().x; }
  void Swipe(float fromX, float toX, int steps) {
    PressAt({fromX, 360});
    for (int i = 1; i <= steps; ++i) MoveTo({fromX + (toX - fromX) * static_cast<float>(i) / steps, 360});
    ReleaseAt({toX, 360});
  }
  bool DotOn(int i) const { return snap->pagination->GetChild(i)->gameObject()->GetComponent<Toggle>()->isOn(); }

  ScrollSnap* snap = nullptr;
  int clicks[3] = {};
  int starts = 0;
  std::vector<int> selected, ended;
};

}  // namespace

TEST_F(ScrollSnapTest, PagesSitSideBySideAndGoToScreenMovesWithItsEvents) {
  EXPECT_EQ(snap->ChildCount(), 3);
  EXPECT_EQ(snap->content->rect().width, 1200);
  EXPECT_EQ(static_cast<RectTransform*>(snap->content->GetChild(2))->anchoredPosition().x, 1000);
  EXPECT_TRUE(DotOn(0));

  snap->GoToScreen(2);
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_EQ(selected, std::vector<int>{2});
  EXPECT_TRUE(snap->IsMoving());
  EXPECT_TRUE(DotOn(2));
  EXPECT_FALSE(DotOn(0));
  Frames(20);  // 0.33 s > 0.25 s
  EXPECT_FLOAT_EQ(StripX(), -800);
  EXPECT_EQ(ended, std::vector<int>{2});
  EXPECT_FALSE(snap->IsMoving());

  // Past the ends clamps; the same page again raises no page change.
  snap->GoToScreen(7);
  snap->NextScreen();
  Frames(20);
  EXPECT_EQ(selected, std::vector<int>{2});
  EXPECT_EQ(snap->CurrentPage(), 2);
  snap->GoToScreen(-3);
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_EQ(selected, (std::vector<int>{2, 0}));

  // A page inserted in front keeps the selected page on show.
  Frames(20);
  auto* extra = MakeRect(snap->content->gameObject(), "Extra", {}, {400, 200})->gameObject();
  extra->transform()->SetParent(nullptr);
  snap->AddChild(extra, 0);
  EXPECT_EQ(snap->ChildCount(), 4);
  EXPECT_EQ(snap->content->GetChild(0)->gameObject(), extra);
  EXPECT_FLOAT_EQ(StripX(), 0);
}

TEST_F(ScrollSnapTest, ASwipeTurnsOnePageAndAShortOneSettlesBack) {
  struct Case {
    float from, to;
    int steps;
    int expected;
  };
  // Slow drags (one step a frame): 150 px turns, 40 px does not; a flick of
  // 80 px in two frames turns.
  const Case cases[] = {{700, 550, 10, 1}, {700, 660, 10, 0}, {700, 620, 2, 1}};
  for (const Case& c : cases) {
    snap->GoToScreen(0);
    Frames(20);
    selected.clear();
    Swipe(c.from, c.to, c.steps);
    Frames(20);
    EXPECT_EQ(snap->CurrentPage(), c.expected) << c.from << " -> " << c.to;
    EXPECT_FLOAT_EQ(StripX(), -400.0f * static_cast<float>(c.expected));
    EXPECT_EQ(selected.size(), c.expected ? 1u : 0u);
  }
  // Back from page 1 to 0 with a swipe to the right; none past the first page.
  Swipe(550, 700, 10);
  Frames(20);
  EXPECT_EQ(snap->CurrentPage(), 0);
  Swipe(550, 800, 10);
  Frames(20);
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_FLOAT_EQ(StripX(), 0);
  EXPECT_GT(starts, 0);
}

TEST_F(ScrollSnapTest, ATapOnAPageClicksItsButtonAndASwipeDoesNot) {
  Tap({640, 360});
  EXPECT_EQ(clicks[0], 1);
  Swipe(700, 500, 10);
  Frames(20);
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 0);
  Tap({640, 360});
  EXPECT_EQ(clicks[1], 1);
}
