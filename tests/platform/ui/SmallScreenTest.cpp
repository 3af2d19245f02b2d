// A small screen tapped with queued pointer events: a canvas, a panel with a
// canvas group, two overlapping buttons, a scroll view and a rich-text label.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Refuses taps left of a screen x.
class RejectLeftOf : public Behaviour, public ICanvasRaycastFilter {
 public:
  float x = 0;
  bool IsRaycastLocationValid(Vector2 sp, const Camera*) override { return sp.x >= x; }
};

// Records the notifications it receives.
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
 public:
  std::vector<std::string> events;
  int lastPointerId = 0;
  Vector3 lastWorld;
  void Note(const char* what, PointerEventData& d) {
    events.push_back(what);
    lastPointerId = d.pointerId;
    lastWorld = d.pointerCurrentRaycast.worldPosition;
  }
  void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
  void OnPointerDown(PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(PointerEventData& d) override { Note("click", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
  void OnDrag(PointerEventData& d) override {
    Note("drag", d);
    pressCameraSeen = d.pressEventCamera() != nullptr;
  }
  bool pressCameraSeen = true;
  void OnEndDrag(PointerEventData& d) override { Note("end", d); }
};

class SmallScreenTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Screen::SetNativeResolution(1280, 720);
    events = MakeEventSystem();
    canvas = MakeCanvas();
    // The panel covers the screen.
    panel = MakeRect(canvas->gameObject(), "Panel", {}, {});
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    panel->gameObject()->AddComponent<Image>();
    group = panel->gameObject()->AddComponent<CanvasGroup>();
    // A spans x 440..640, B (in front) 540..740; both y 410..510.
    a = MakeButton(panel->gameObject(), "A", {-100, 100}, {200, 100}, &clicksA);
    b = MakeButton(panel->gameObject(), "B", {0, 100}, {200, 100}, &clicksB);

    // Scroll view 440..840 × 110..310; its content is 600 tall, top-aligned.
    auto* view = MakeRect(panel->gameObject(), "Scroll View", {0, -150}, {400, 200});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    content = MakeRect(view->gameObject(), "Content", {}, {0, 600});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    auto* row = MakeButton(content->gameObject(), "Row", {}, {200, 80}, &clicksRow);
    row->transform()->SetParent(content, false);
    auto* rowRect = static_cast<RectTransform*>(row->transform());
    rowRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rowRect->SetAnchoredPosition({0, -50});  // centre y 260
    scroll->onValueChanged.Add([this](Vector2 p) { scrolled.push_back(p); });

    // Label 790..1090 × 160..260, 20-point text: 10 pixels a character.
    auto* labelRect = MakeRect(panel->gameObject(), "Label", {300, -150}, {300, 100});
    label = labelRect->gameObject()->AddComponent<RichTextLabel>();
    label->fontSize = 20;
    label->text = "Visit <link=shop>the shop</link> now";
    Frames(1);
  }

  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
  CanvasGroup* group = nullptr;
  Button* a = nullptr;
  Button* b = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  RichTextLabel* label = nullptr;
  int clicksA = 0, clicksB = 0, clicksRow = 0;
  std::vector<Vector2> scrolled;
};

}  // namespace

TEST_F(SmallScreenTest, TheFrontMostButtonGetsTheClick) {
  Tap({590, 460});  // both buttons lie under the point
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksA, 0);
  Tap({480, 460});  // only A
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 1);

  // The raycast lists B before A before the panel.
  PointerEventData data;
  data.position = {590, 460};
  std::vector<RaycastResult> hits;
  events->RaycastAll(data, hits);
  ASSERT_GE(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject.get(), b->gameObject());
  EXPECT_EQ(hits[1].gameObject.get(), a->gameObject());
  EXPECT_EQ(hits[2].gameObject.get(), panel->gameObject());

  // Moving B behind A in sibling order hands the overlap to A.
  b->transform()->SetAsFirstSibling();
  Tap({590, 460});
  EXPECT_EQ(clicksA, 2);
  EXPECT_EQ(clicksB, 1);
}

TEST_F(SmallScreenTest, ACanvasGroupThatDoesNotBlockOrIsTransparentTakesNoTaps) {
  group->blocksRaycasts = false;
  Tap({480, 460});
  EXPECT_EQ(clicksA, 0);
  EXPECT_FALSE(events->GetPointer(-1)->pointerCurrentRaycast.isValid());

  group->blocksRaycasts = true;
  group->alpha = 0;
  Tap({480, 460});
  EXPECT_EQ(clicksA, 0);

  // A child group that ignores its parents is not hidden by them.
  auto* own = a->gameObject()->AddComponent<CanvasGroup>();
  own->ignoreParentGroups = true;
  Tap({480, 460});
  EXPECT_EQ(clicksA, 1);

  group->alpha = 1;
  own->SetEnabled(false);
  Tap({480, 460});
  EXPECT_EQ(clicksA, 2);
}

TEST_F(SmallScreenTest, ANonInteractableButtonReportsDisabledAndTakesNoClick) {
  EXPECT_EQ(a->CurrentState(), 0);
  a->SetInteractable(false);
  EXPECT_EQ(a->CurrentState(), 4);
  Tap({480, 460});
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(a->CurrentState(), 4);

  a->SetInteractable(true);
  group->interactable = false;  // through its group
  EXPECT_EQ(a->CurrentState(), 4);
  Tap({480, 460});
  EXPECT_EQ(clicksA, 0);
  group->interactable = true;
  Tap({480, 460});
  EXPECT_EQ(clicksA, 1);
}

TEST_F(SmallScreenTest, SelectionStatesFollowThePointer) {
  MoveTo({480, 460});
  EXPECT_EQ(a->CurrentState(), 1);  // highlighted
  PressAt({480, 460});
  EXPECT_EQ(a->CurrentState(), 2);  // pressed
  ReleaseAt({480, 460});
  EXPECT_EQ(events->currentSelectedGameObject(), a->gameObject());
  EXPECT_EQ(a->CurrentState(), 3);  // selected
  events->SetSelectedGameObject(nullptr);
  MoveTo({10, 10});
  EXPECT_EQ(a->CurrentState(), 0);

  // Sprite swap shows the state's sprite on the target image.
  a->transition = Transition::SpriteSwap;
  a->spriteState.pressedSprite = "btn_down";
  a->image()->sprite = "btn_up";
  PressAt({480, 460});
  EXPECT_EQ(a->image()->activeSprite(), "btn_down");
  ReleaseAt({10, 10});
  EXPECT_EQ(a->image()->activeSprite(), "btn_up");
  EXPECT_EQ(clicksA, 1);  // the second press was released elsewhere: no click
}

TEST_F(SmallScreenTest, DragPastTheThresholdScrollsAndSuppressesTheClick) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  PressAt({640, 260});
  MoveTo({640, 265});  // 5 pixels: still a tap
  EXPECT_FALSE(scroll->isDragging());
  MoveTo({640, 275});  // past 10 pixels: the scroll view takes the drag
  EXPECT_TRUE(scroll->isDragging());
  MoveTo({640, 305});
  ReleaseAt({640, 305});
  EXPECT_EQ(clicksRow, 0);
  EXPECT_FALSE(scroll->isDragging());
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 30);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.925f, 1e-4f);
  ASSERT_FALSE(scrolled.empty());
  EXPECT_NEAR(scrolled.back().y, 0.925f, 1e-4f);

  // A press that moves less than the threshold still clicks (the row moved up 30).
  PressAt({640, 290});
  MoveTo({640, 296});
  ReleaseAt({640, 296});
  EXPECT_EQ(clicksRow, 1);
}

TEST_F(SmallScreenTest, RowsScrolledOutOfTheViewportTakeNoTaps) {
  content->SetAnchoredPosition({0, 100});  // the row now spans 320..400, above the view's top at 310
  Tap({640, 360});
  EXPECT_EQ(clicksRow, 0);
  content->SetAnchoredPosition({0, 20});
  Tap({640, 290});
  EXPECT_EQ(clicksRow, 1);
}

TEST_F(SmallScreenTest, NormalizedPositionSetsTheContent) {
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
  scroll->SetNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
  Frames(1);
  ASSERT_FALSE(scrolled.empty());
  EXPECT_FLOAT_EQ(scrolled.back().y, 0.5f);
}

TEST_F(SmallScreenTest, TheRaycastFilterHookCanRejectAHit) {
  auto* filter = b->gameObject()->AddComponent<RejectLeftOf>();
  filter->x = 600;
  Tap({590, 460});  // B refuses: the tap reaches A behind it
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
  Tap({620, 460});
  EXPECT_EQ(clicksB, 1);
  filter->SetEnabled(false);
  Tap({590, 460});
  EXPECT_EQ(clicksB, 2);
}

TEST_F(SmallScreenTest, TheLinkUnderAPointIsFound) {
  // "Visit " is 60 pixels; "the shop" runs 850..930 on the line 240..260.
  EXPECT_EQ(label->FindIntersectingLink({900, 250}, nullptr), 0);
  EXPECT_EQ(label->links().at(0).id, "shop");
  EXPECT_EQ(label->FindIntersectingLink({810, 250}, nullptr), -1);
  EXPECT_EQ(label->FindIntersectingLink({900, 200}, nullptr), -1);
}

TEST_F(SmallScreenTest, NotificationsCarryThePointerIdAndWorldPosition) {
  auto* rt = MakeRect(panel->gameObject(), "Target", {-400, 0}, {100, 100});  // 190..290 × 310..410
  rt->gameObject()->AddComponent<Image>();
  auto* probe = rt->gameObject()->AddComponent<Probe>();
  MoveTo({240, 360});
  Tap({240, 360});
  EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
  EXPECT_EQ(probe->lastPointerId, -1);
  EXPECT_FLOAT_EQ(probe->lastWorld.x, 240);
  EXPECT_FLOAT_EQ(probe->lastWorld.y, 360);

  probe->events.clear();
  Input::QueueMousePosition({250, 370});
  Input::QueueMouseDown(1);
  Frames(1);
  EXPECT_EQ(probe->lastPointerId, -2);  // the right button
  Input::QueueMouseUp(1);
  Frames(1);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"down", "up", "click"}));

  // A drag on an object that handles both: begin, drag, then up, click, end.
  probe->events.clear();
  PressAt({240, 360});
  MoveTo({270, 360});
  ReleaseAt({270, 360});
  EXPECT_EQ(probe->events, (std::vector<std::string>{"down", "begin", "drag", "up", "click", "end"}));
  MoveTo({1000, 700});
  EXPECT_EQ(probe->events.back(), "exit");
}

TEST_F(SmallScreenTest, APressOutlivesTheRaycasterThatFoundIt) {
  auto* rt = MakeRect(panel->gameObject(), "Target", {-400, 0}, {100, 100});
  rt->gameObject()->AddComponent<Image>();
  auto* probe = rt->gameObject()->AddComponent<Probe>();
  PressAt({240, 360});
  Destroy(canvas->GetComponent<GraphicRaycaster>());
  Frames(1);
  MoveTo({280, 360});
  ReleaseAt({280, 360});
  EXPECT_EQ(probe->events, (std::vector<std::string>{"down", "enter", "exit", "begin", "drag", "up", "end"}));
  EXPECT_FALSE(probe->pressCameraSeen);
}

TEST_F(SmallScreenTest, TouchesAreDeliveredLikeThePrimaryButton) {
  Input::QueueTouches({Touch{0, {480, 460}, {}, TouchPhase::Began, 1}});
  Frames(1);
  EXPECT_EQ(a->CurrentState(), 2);
  Input::QueueTouches({Touch{0, {480, 460}, {}, TouchPhase::Ended, 1}});
  Frames(1);
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(Input::touchCount(), 1);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);  // an ended touch is gone the next frame
}

TEST_F(SmallScreenTest, ADisabledEventSystemDeliversNothing) {
  events->SetEnabled(false);
  Tap({480, 460});
  EXPECT_EQ(clicksA, 0);
  events->SetEnabled(true);
  Tap({480, 460});
  EXPECT_EQ(clicksA, 1);
}

// The pointer rests while the screen changes under it: every kind of change
// that decides what lies under a point reaches hover and press on the next
// frame, whether it moves transforms or only sets a field.
TEST_F(SmallScreenTest, APointerAtRestFollowsWhatComesUnderIt) {
  struct Case {
    const char* name;
    // Puts the target out from under the point (240, 360), or in: false when
    // it is taken out of a hit it starts in.
    bool comesUnder;
    std::function<void(RectTransform* target, Probe* probe)> before, change;
  };
  const std::vector<Case> cases = {
      {"moved under", true, [](RectTransform* t, Probe*) { t->SetAnchoredPosition({-100, -300}); },
       [](RectTransform* t, Probe*) { t->SetAnchoredPosition({-400, 0}); }},
      {"its parent moved under", true,
       [](RectTransform* t, Probe*) { static_cast<RectTransform*>(t->parent())->SetAnchoredPosition({500, 0}); },
       [](RectTransform* t, Probe*) { static_cast<RectTransform*>(t->parent())->SetAnchoredPosition({0, 0}); }},
      {"grown under", true,
       [](RectTransform* t, Probe*) {
         t->SetAnchoredPosition({-400, -30});  // y 325..335
         t->SetSizeDelta({100, 10});
       },
       [](RectTransform* t, Probe*) { t->SetSizeDelta({100, 100}); }},
      {"shown", true, [](RectTransform* t, Probe*) { t->gameObject()->SetActive(false); },
       [](RectTransform* t, Probe*) { t->gameObject()->SetActive(true); }},
      {"catches taps again", true, [](RectTransform* t, Probe*) { t->GetComponent<Image>()->raycastTarget = false; },
       [](RectTransform* t, Probe*) { t->GetComponent<Image>()->raycastTarget = true; }},
      {"its group lets taps through", false, [](RectTransform*, Probe*) {},
       [](RectTransform* t, Probe*) { t->GetComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"its group turns transparent", false, [](RectTransform*, Probe*) {},
       [](RectTransform* t, Probe*) { t->GetComponent<CanvasGroup>()->alpha = 0; }},
      {"its filter refuses the point", false, [](RectTransform*, Probe*) {},
       [](RectTransform* t, Probe*) { t->GetComponent<RejectLeftOf>()->x = 300; }},
      {"a graphic in front catches taps", false,
       [](RectTransform* t, Probe*) {
         auto* cover = MakeRect(t->parent()->gameObject(), "Cover", {-400, 0}, {100, 100});
         cover->gameObject()->AddComponent<Image>()->raycastTarget = false;
       },
       [](RectTransform* t, Probe*) {
         t->parent()->Find("Cover")->gameObject()->GetComponent<Image>()->raycastTarget = true;
       }},
  };
  using Events = std::vector<std::string>;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* holder = MakeRect(panel->gameObject(), "Holder", {}, {});
    holder->SetAnchors({0, 0}, {1, 1});
    holder->SetSizeDelta({0, 0});
    auto* target = MakeRect(holder->gameObject(), "Target", {-400, 0}, {100, 100});  // 190..290 × 310..410
    target->gameObject()->AddComponent<Image>();
    target->gameObject()->AddComponent<CanvasGroup>();
    target->gameObject()->AddComponent<RejectLeftOf>();
    auto* probe = target->gameObject()->AddComponent<Probe>();
    c.before(target, probe);
    MoveTo({240, 360});
    Frames(2);
    EXPECT_EQ(probe->events, c.comesUnder ? Events{} : Events{"enter"});
    probe->events.clear();
    c.change(target, probe);
    Frames(1);  // the pointer has not moved
    EXPECT_EQ(probe->events, c.comesUnder ? Events{"enter"} : Events{"exit"});
    // A press where the pointer rests reaches the target only while it lies under it.
    probe->events.clear();
    Input::QueueMouseDown(0);
    Frames(1);
    Input::QueueMouseUp(0);
    Frames(1);
    EXPECT_EQ(probe->events, (c.comesUnder ? Events{"down", "up", "click"} : Events{}));
    MoveTo({1000, 700});
    DestroyImmediate(holder->gameObject());
    Frames(1);
  }
}
