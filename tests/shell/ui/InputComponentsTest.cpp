// Tap and drag components, the text-height follower, the link opener and the
// keyed data assets.

#include <gtest/gtest.h>

#include "platform/services/Device.h"
#include "platform/ui/Physics.h"
#include "platform/ui/ScrollRect.h"
#include "core/DataAssets.h"
#include "shell/ui/InputComponents.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Builds small scenes in code, then drives them with simulated pointer input or direct calls and
// checks handler counts and component state. Where a component does work at start or on each
// frame, the test wires its fields first and then calls Frames, so that work has run before the
// checks. Device state is static and shared between tests, so the fixture resets it on both sides
// of each one. The data asset test is a plain TEST and needs neither a scene nor Device.
class InputComponentsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Device::ResetForTests();
    // Comes after the reset so that recording is on when the body runs; the hyperlink test reads
    // the result from Device::openedUrls().
    Device::SetRecordOpenedUrls(true);
  }
  void TearDown() override {
    Device::ResetForTests();
    UiTest::TearDown();
  }
};

TEST_F(InputComponentsTest, ListItemTapCountsOnlyWithoutDrag) {
  MakeEventSystem();
  auto* canvas = MakeCanvas();
  auto* view = MakeRect(canvas->gameObject(), "Scroll", {}, {400, 400});
  view->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  auto* content = MakeRect(view->gameObject(), "Content", {}, {400, 1000});
  scroll->content = content;
  scroll->horizontal = false;
  auto* item = MakeRect(content->gameObject(), "Item", {}, {300, 100});
  item->gameObject()->AddComponent<Image>();
  auto* drag = item->gameObject()->AddComponent<DragItemUGUI>();
  int clicks = 0;
  drag->OnClick.Add([&] { ++clicks; });
  Frames(1);

  Tap({640, 360});
  EXPECT_EQ(clicks, 1);

  // The pointer travels 60 pixels up before release, so the gesture ends as a drag and the count
  // stays at the 1 from the tap. The release must also clear isDrag, or the item would still count
  // as dragged afterwards.
  PressAt({640, 360});
  MoveTo({640, 380});
  MoveTo({640, 420});
  EXPECT_TRUE(drag->isDrag);
  EXPECT_TRUE(scroll->isDragging());  // the list still scrolls under the item
  ReleaseAt({640, 420});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(drag->isDrag);
  EXPECT_EQ(drag->ScrollRect(), scroll);
}

// The handler runs on release, not on press, and the object then goes inactive, which is why the
// second tap adds nothing. SetActivate arms it again. The taps land at unrelated points because
// the object has no rectangle to hit.
TEST_F(InputComponentsTest, MouseDownCheckerFiresOnceThenWaitsForSetActivate) {
  auto* go = GameObject::Create("Closer");
  auto* checker = go->AddComponent<MouseDownEventChecker>();
  int fired = 0;
  checker->onClickEvent.Add([&] { ++fired; });
  Frames(1);
  PressAt({10, 10});
  EXPECT_EQ(fired, 0);
  ReleaseAt({10, 10});
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(go->activeSelf());
  Tap({10, 10});
  EXPECT_EQ(fired, 1);
  checker->SetActivate();
  Tap({900, 500});
  EXPECT_EQ(fired, 2);
}

// The mask is centred on (100, 50) and measures 200 by 100, so it accepts x from 0 to 200 and y
// from 0 to 100, edges included. Points are compared with the anchored position itself, not with
// where the canvas draws the rectangle.
TEST_F(InputComponentsTest, EventMaskAcceptsOnlyInsideTheAnchoredRectangle) {
  auto* canvas = MakeCanvas();
  auto* maskRect = MakeRect(canvas->gameObject(), "View", {100, 50}, {200, 100});
  auto* filter = MakeRect(canvas->gameObject(), "Page", {}, {10, 10})->gameObject()->AddComponent<EventMask>();
  filter->mask = maskRect;
  struct Case {
    Vector2 p;
    bool ok;
  };
  for (Case c : {Case{{100, 50}, true}, Case{{0, 0}, true}, Case{{200, 100}, true}, Case{{201, 50}, false},
                 Case{{100, -1}, false}, Case{{-1, 50}, false}})
    EXPECT_EQ(filter->IsRaycastLocationValid(c.p, nullptr), c.ok) << c.p.x << "," << c.p.y;
}

TEST_F(InputComponentsTest, TextHeightFollowsTheLabelAndKeepsTheWidth) {
  auto* canvas = MakeCanvas();
  auto* labelRect = MakeRect(canvas->gameObject(), "Label", {}, {1000, 50});
  auto* label = labelRect->gameObject()->AddComponent<RichTextLabel>();
  label->fontSize = 20;
  label->text = "one";
  auto* box = MakeRect(canvas->gameObject(), "Box", {}, {300, 10});
  auto* updater = box->gameObject()->AddComponent<TextHeightUpdater>();
  updater->target = label;
  updater->rect = box;
  updater->delta = 5;
  // The first frame must run while the box is still 300 wide, because that is the width restored
  // below.
  Frames(1);
  box->SetSizeDelta({999, 10});  // width taken at start stays
  Frames(1);
  EXPECT_FLOAT_EQ(box->sizeDelta().x, 300);
  EXPECT_FLOAT_EQ(box->sizeDelta().y, label->renderedHeight() + 5);
  label->text = "one<br>two";
  Frames(1);
  float twoLines = box->sizeDelta().y;
  EXPECT_GT(twoLines, label->fontSize + 5);
  // An empty label does not shrink the box: the two-line height stays.
  label->text.clear();
  Frames(1);
  EXPECT_FLOAT_EQ(box->sizeDelta().y, twoLines);
}

TEST_F(InputComponentsTest, HyperlinkOpensOnlyWebAddressesUnderTheClick) {
  MakeEventSystem();
  auto* canvas = MakeCanvas();
  auto* rt = MakeRect(canvas->gameObject(), "Label", {}, {400, 100});
  auto* label = rt->gameObject()->AddComponent<RichTextLabel>();
  label->fontSize = 20;  // 10 pixels per character, text starts at x 440, top at y 410
  label->text = "<link=https://example.com/help>help</link> <link=file:///etc/passwd>file</link>";
  rt->gameObject()->AddComponent<TMProHyperLink>();
  Frames(1);

  // The visible text is "help file", so "help" covers x 440 to 480 and "file" 490 to 530. This tap
  // is on the first character, the one at 495 on the "f", and 620 lies past the end of the text.
  Tap({445, 400});
  ASSERT_EQ(Device::openedUrls().size(), 1u);
  EXPECT_EQ(Device::openedUrls()[0], "https://example.com/help");
  Tap({495, 400});  // the file: link is refused
  Tap({620, 400});  // outside any link
  EXPECT_EQ(Device::openedUrls().size(), 1u);

  // The scheme may be in either case, but only http and https pass, and a host must follow. User
  // info, a port, a query or a fragment without a host is refused, and so is an address with a
  // space.
  for (auto [address, ok] : std::vector<std::pair<std::string, bool>>{
           {"http://a.b", true}, {"HTTPS://a.b/x", true}, {"https://", false}, {"javascript:alert(1)", false},
           {"market://details?id=x", false}, {"", false}, {"http:///etc/passwd", false}, {"https://@/x", false},
           {"http://:80/", false}, {"https://?q", false}, {"http://#frag", false}, {"https://a.b/x y", false}})
    EXPECT_EQ(TMProHyperLink::IsOpenableLink(address), ok) << address;
}

// The first "A" keeps its key and the later one moves to "Dummy Data_1", so no entry is lost and
// the count stays 3.
TEST(DataAssets, DuplicateIdsGoUnderMadeUpKeysInListOrder) {
  auto a = std::make_shared<Texture>(1, 1);
  auto b = std::make_shared<Texture>(2, 2);
  auto a2 = std::make_shared<Texture>(3, 3);
  TextureItemObj asset;
  asset.list = {{"A", a}, {"B", b}, {"A", a2}};
  asset.OnAfterDeserialize();
  EXPECT_EQ(asset.GetCount(), 3);
  EXPECT_EQ(asset.GetValue("A"), a);
  EXPECT_EQ(asset.GetValue("Dummy Data_1"), a2);
  EXPECT_THROW(asset.GetValue("C"), MissingIdError);
  try {
    asset.GetValue("C");
  } catch (const MissingIdError& e) {
    EXPECT_STREQ(e.what(), "해당하는 id가 없습니다. id : C");
  }
  // Loading again counts the made-up keys from 1 again.
  asset.OnAfterDeserialize();
  EXPECT_EQ(asset.GetCount(), 3);
  // Saving writes the made-up key into the list, so the third entry does not get its "A" back.
  asset.OnBeforeSerialize();
  ASSERT_EQ(asset.list.size(), 3u);
  EXPECT_EQ(asset.list[2].id, "Dummy Data_1");
}

}  // namespace

namespace {

TEST_F(InputComponentsTest, ColliderTapNeedsPressAndReleaseOnTheSameObject) {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0, 0, -10});
  // Half the view height is 3.6 units, so 7.2 units fill 720 pixels. The one-unit box therefore
  // covers about 590 to 690 across, and x 900 misses it.
  camGo->AddComponent<Camera>()->orthographicSize = 3.6f;  // 100 pixels a unit
  auto* go = GameObject::Create("Chip");
  auto* box = go->AddComponent<BoxCollider>();
  box->size = {1, 1, 1};
  box->SetEnabled(false);
  go->AddComponent<ForceColliderOn>();
  auto* tap = go->AddComponent<SpriteOnClick>();
  int taps = 0;
  tap->onClickEvent.Add([&] { ++taps; });
  Frames(1);
  EXPECT_TRUE(box->enabled());  // switched on at start

  Tap({640, 360});
  EXPECT_EQ(taps, 1);
  // Two half taps, one with only the press on the box and one with only the release on it; neither
  // may count.
  PressAt({640, 360});
  ReleaseAt({900, 360});  // released beside it
  PressAt({900, 360});
  ReleaseAt({640, 360});  // pressed beside it
  EXPECT_EQ(taps, 1);
}

}  // namespace
