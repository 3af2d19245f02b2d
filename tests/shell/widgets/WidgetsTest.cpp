// Buttons and toggles with click sounds, child graphics following their visual
// state, tab bars and the not-clickable marker.

#include <gtest/gtest.h>

#include "core/TimeContainer.h"
#include "platform/ui/RichText.h"
#include "shell/sound/Sound.h"
#include "shell/widgets/ButtonChildren.h"
#include "shell/widgets/ButtonImage.h"
#include "shell/widgets/ButtonOpenState.h"
#include "shell/widgets/TabBase.h"
#include "tests/shell/text/ShellSettings.h"
#include "tests/shell/widgets/WidgetSound.h"

namespace {

using namespace platform;
using widgettest::PlayedClips;

// Resets the shared state of Sound and TimeContainer before and after each test, so that nothing
// carries over from one test to the next. The base SetUp runs first and the base TearDown last,
// which keeps the base fixture in place around these resets.
class WidgetsTest : public shelltest::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Sound::ResetForTests();
    TimeContainer::ResetForTests();
  }
  void TearDown() override {
    Sound::ResetForTests();
    TimeContainer::ResetForTests();
    MediaCatalogue::Clear();
    SettingsTest::TearDown();
  }
  // Adds the Image and the button or toggle to one 100 by 50 rectangle and sets isUse while the
  // BuildScope is still open. The scope ends with the return, so callers open one of their own for
  // child components.
  template <class B>
  B* MakeSelectable(GameObject* parent, const std::string& name, Vector2 offset, bool isUse) {
    auto* rt = MakeRect(parent, name, offset, {100, 50});
    BuildScope scope;
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<B>();
    b->isUse = isUse;
    return b;
  }
};

// The tap points are the widget offsets added to (640, 360), so the widget at offset -300 is
// tapped at x = 340. The widgets are 100 wide and 200 apart, so each tap can hit only one of them.
TEST_F(WidgetsTest, ButtonsAndTogglesClickWithTheirSoundOnlyWhenInUse) {
  widgettest::MakeSound();
  Canvas* canvas = MakeCanvas();
  MakeEventSystem();
  auto* loud = MakeSelectable<ButtonOpenState>(canvas->gameObject(), "Loud", {-300, 0}, true);
  auto* quiet = MakeSelectable<ButtonOpenState>(canvas->gameObject(), "Quiet", {-100, 0}, false);
  auto* toggle = MakeSelectable<ToggleOpenState>(canvas->gameObject(), "Toggle", {100, 0}, true);
  toggle->id = "E_TAP";
  auto* silentToggle = MakeSelectable<ToggleOpenState>(canvas->gameObject(), "Silent", {300, 0}, false);
  Frames(1);
  Tap({640 - 300, 360});
  Tap({640 - 100, 360});
  Tap({640 + 100, 360});
  Tap({640 + 300, 360});
  // Four taps give two clips: the button in use plays "Click" and the toggle in use plays the clip
  // named by its id. The two widgets with isUse false add nothing.
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Click", "E_TAP"}));
  EXPECT_TRUE(toggle->isOn());
  // isUse governs the sound only: the toggle without it still switches on.
  EXPECT_TRUE(silentToggle->isOn());

  // The argument is inverted: true makes the button not interactable, false makes it interactable
  // again.
  quiet->InteractableInverse(true);
  EXPECT_FALSE(quiet->interactable());
  EXPECT_EQ(quiet->CurrentState(), 4);
  quiet->InteractableInverse(false);
  EXPECT_TRUE(quiet->interactable());
  (void)loud;
}

TEST_F(WidgetsTest, ChildGraphicsFollowTheParentState) {
  Canvas* canvas = MakeCanvas();
  auto* button = MakeSelectable<ButtonOpenState>(canvas->gameObject(), "Btn", {0, 0}, false);
  GameObject* labelGo = GameObject::Create("Label", button->gameObject());
  UGUIButtonChild* child = nullptr;
  {
    BuildScope scope;
    labelGo->AddComponent<RichTextLabel>();
    child = labelGo->AddComponent<UGUIButtonChild>();
    child->normalColor = Color(1, 1, 1, 1);
    child->disableColor = Color(0.5f, 0.5f, 0.5f, 1);
    child->disableFont = "Grey";
    child->otherFont = "Bright";
    child->smoothTime = 0;
  }
  child->SetupParent();
  ASSERT_EQ(child->parentBtn.get(), button);
  Frames(1);
  EXPECT_EQ(child->text->font, "Bright");
  button->SetInteractable(false);
  Frames(1);  // smoothTime 0: snaps in one frame
  EXPECT_FLOAT_EQ(child->m_target->color.r, 0.5f);
  EXPECT_EQ(child->text->font, "Grey");

  // Smoothed: moves toward the colour without jumping there.
  child->smoothTime = 0.5f;
  button->SetInteractable(true);
  Frames(1);
  // The colour moves from 0.5 to 1, so after one frame it must lie strictly between them: 0.5
  // would mean no movement and 1 would mean a jump.
  const float r = child->m_target->color.r;
  EXPECT_GT(r, 0.5f);
  EXPECT_LT(r, 1.0f);
  Frames(300);
  EXPECT_NEAR(child->m_target->color.r, 1.0f, 1e-3);

  // A toggle follower takes its parent when created.
  auto* toggle = MakeSelectable<ToggleOpenState>(canvas->gameObject(), "Tgl", {0, 100}, false);
  GameObject* markGo = GameObject::Create("Mark", toggle->gameObject());
  UGUIToggleChildText* mark = nullptr;
  {
    BuildScope scope;
    markGo->AddComponent<Image>();
    mark = markGo->AddComponent<UGUIToggleChildText>();
    mark->disableColor = Color(0, 0, 0, 1);
    mark->smoothTime = 0;
  }
  // SetupParent is not called for this child; the check on m_toggleState shows that the component
  // found the toggle above it without help.
  toggle->SetInteractable(false);
  Frames(1);
  EXPECT_EQ(mark->m_toggleState.get(), toggle);
  EXPECT_FLOAT_EQ(mark->m_target->color.g, 0);
}

TEST_F(WidgetsTest, ImageSwapShowsTheSpriteOfTheStateAndScalesWithIt) {
  Canvas* canvas = MakeCanvas();
  auto* button = MakeSelectable<ButtonOpenState>(canvas->gameObject(), "Btn", {0, 0}, false);
  GameObject* iconGo = GameObject::Create("Icon", button->gameObject());
  Image* icon = nullptr;
  UGUIButtonChildImageSwap* swap = nullptr;
  {
    BuildScope scope;
    icon = iconGo->AddComponent<Image>();
    swap = iconGo->AddComponent<UGUIButtonChildImageSwap>();
    swap->parentButton = button;
    swap->image = icon;
    swap->normal = "n";
    swap->highLight = "h";
    swap->useSize = true;
    // FillAuto gives the empty state names a fallback: disabled takes the name in normal, and
    // pressed takes the one in highLight.
    swap->FillAuto();
  }
  EXPECT_EQ(swap->disabled, "n");
  EXPECT_EQ(swap->pressed, "h");
  // The disabled state needs a name of its own here; with the fallback "n" the later check could
  // not tell a swap from no swap.
  swap->disabled = "d";
  Frames(1);
  EXPECT_EQ(icon->sprite, "n");
  button->SetInteractable(false);
  // Enough frames for the scale to settle near 1.2 in x before it is checked. The z scale is
  // expected to be 0, not 1.
  Frames(120);
  EXPECT_EQ(icon->sprite, "d");
  EXPECT_NEAR(iconGo->transform()->localScale().x, 1.2f, 1e-3);
  EXPECT_FLOAT_EQ(iconGo->transform()->localScale().z, 0);
}

// Writes both hooks into one list, so that a test can check their order and tab index as well as
// their number.
class CountingTabs : public TabBase {
 public:
  std::vector<std::string> events;
  void OnClickedStartEvent(int idx) override { events.push_back("start " + std::to_string(idx)); }
  void OnClickedEndEvent(int idx) override { events.push_back("end " + std::to_string(idx)); }
};

class TabBarTest : public WidgetsTest {
 protected:
  // The tabs start at the origin with a size of 10 by 10, so the sizes and positions the tests
  // expect have to come from the bar's layout. Index i in tabList is the object named "Tab" plus
  // i.
  CountingTabs* MakeBar(int count) {
    Canvas* canvas = MakeCanvas();
    GameObject* barGo = GameObject::Create("Bar", canvas->gameObject());
    barGo->AddComponent<RectTransform>();
    BuildScope scope;
    auto* bar = barGo->AddComponent<CountingTabs>();
    for (int i = 0; i < count; ++i) {
      auto* rt = MakeRect(barGo, "Tab" + std::to_string(i), {0, 0}, {10, 10});
      rt->gameObject()->AddComponent<Image>();
      bar->tabList.emplace_back(rt->gameObject()->AddComponent<ButtonOpenState>());
    }
    return bar;
  }
  // The index is not checked, and the result is null for a tab whose transform is not a
  // RectTransform. MakeBar builds its tabs with MakeRect, so they have one.
  static RectTransform* Rect(TabBase* bar, int i) {
    return dynamic_cast<RectTransform*>(bar->tabList[static_cast<std::size_t>(i)]->transform());
  }
};

TEST_F(TabBarTest, SetupLaysOutTheSelectedTabLargeAndNotClickable) {
  CountingTabs* bar = MakeBar(3);
  Frames(1);
  // Nothing was clicked, so tab 0 is the selected one and gets the large size; the others get the
  // small size.
  EXPECT_EQ(Rect(bar, 0)->sizeDelta(), Vector2(167, 57));
  EXPECT_EQ(Rect(bar, 1)->sizeDelta(), Vector2(150, 45));
  EXPECT_EQ(Rect(bar, 2)->sizeDelta(), Vector2(150, 45));
  // Each tab starts a gap of 5 after the end of the one before: 5, then 5 + 167 + 5 = 177, then
  // 177 + 150 + 5 = 332.
  EXPECT_FLOAT_EQ(Rect(bar, 0)->anchoredPosition().x, 5);
  EXPECT_FLOAT_EQ(Rect(bar, 1)->anchoredPosition().x, 5 + 167 + 5);
  EXPECT_FLOAT_EQ(Rect(bar, 2)->anchoredPosition().x, 5 + 167 + 5 + 150 + 5);
  EXPECT_FALSE(bar->tabList[0]->interactable());
  EXPECT_TRUE(bar->tabList[1]->interactable());

  // A tab with its own sizes.
  auto* child = bar->tabList[1]->gameObject()->AddComponent<TabChild>();
  child->unActiveSize = {200, 60};
  bar->Setup(1);
  EXPECT_EQ(Rect(bar, 1)->sizeDelta(), Vector2(200, 60));
}

TEST_F(TabBarTest, AChangeOfTabAnimatesAndClicksMeanwhileAreIgnored) {
  CountingTabs* bar = MakeBar(3);
  bar->BindTabs();
  Frames(1);
  // The call takes effect before a frame runs: isPlaying and m_currentIdx change at once, and the
  // movement follows over the next frames.
  bar->OnTabClicked(bar->tabList[2].get());
  EXPECT_TRUE(bar->isPlaying);
  EXPECT_EQ(bar->m_currentIdx, 2);
  Frames(3);
  bar->OnTabClicked(bar->tabList[1].get());  // still moving: ignored
  EXPECT_EQ(bar->m_currentIdx, 2);
  // The limit of 60 frames keeps an animation that does not end from hanging the test; the next
  // check fails instead.
  FramesUntil([&] { return !bar->isPlaying; }, 60);
  EXPECT_FALSE(bar->isPlaying);
  EXPECT_EQ(bar->events, (std::vector<std::string>{"start 2", "end 2"}));
  EXPECT_EQ(Rect(bar, 2)->sizeDelta(), Vector2(167, 57));
  EXPECT_EQ(Rect(bar, 0)->sizeDelta(), Vector2(150, 45));
  // The large tab is now the last one and follows two small ones, so it starts at 315.
  EXPECT_FLOAT_EQ(Rect(bar, 2)->anchoredPosition().x, 5 + 150 + 5 + 150 + 5);
  EXPECT_FALSE(bar->tabList[2]->interactable());
  EXPECT_TRUE(bar->tabList[0]->interactable());
}

TEST_F(TabBarTest, NoWayOutLeavesTheBarLocked) {
  CountingTabs* bar = MakeBar(2);
  Frames(1);
  // A tap on the selected tab changes nothing.
  bar->OnTabClicked(bar->tabList[0].get());
  EXPECT_FALSE(bar->isPlaying);
  // An unknown button is reported and leaves the bar usable.
  GameObject* stray = GameObject::Create("Stray");
  stray->AddComponent<RectTransform>();
  auto* strayButton = stray->AddComponent<Button>();
  // FAIL returns from the test when nothing is thrown, so the steps below run only after the
  // expected exception. The text is compared as well, because it has to name the button.
  try {
    bar->OnTabClicked(strayButton);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "없는 버튼을 이벤트로 넘김. name : Stray");
  }
  EXPECT_FALSE(bar->isPlaying);
  // A request from code for the selected tab.
  bar->StartCoroutine(bar->Animation(0));
  EXPECT_FALSE(bar->isPlaying);
  // The bar switched off while animating.
  bar->OnTabClicked(bar->tabList[1].get());
  ASSERT_TRUE(bar->isPlaying);
  // No frame runs between off and on, so isPlaying has to be cleared by the switching itself and
  // not by a later step of the animation.
  bar->gameObject()->SetActive(false);
  bar->gameObject()->SetActive(true);
  EXPECT_FALSE(bar->isPlaying);
  bar->OnTabClicked(bar->tabList[0].get());
  EXPECT_TRUE(bar->isPlaying);
}

TEST_F(WidgetsTest, MarkerShowsWhileTheButtonIsNotClickable) {
  Canvas* canvas = MakeCanvas();
  auto* button = MakeSelectable<ButtonOpenState>(canvas->gameObject(), "Btn", {0, 0}, false);
  GameObject* marker = GameObject::Create("Lock");
  marker->SetActive(false);
  GameObject* holder = GameObject::Create("Holder");
  // The holder stays inactive while the fields are set, so the component first becomes active with
  // both target and enableTarget in place.
  holder->SetActive(false);
  auto* enabler = holder->AddComponent<ButtonCheckAndEnabler>();
  enabler->target = button;
  enabler->enableTarget = marker;
  button->SetInteractable(false);
  holder->SetActive(true);
  Frames(3);
  EXPECT_FALSE(marker->activeSelf());  // not yet checked
  Frames(5);
  EXPECT_TRUE(marker->activeSelf());
  button->SetInteractable(true);
  // Switching the holder off and on makes the component check again, now with a clickable button,
  // and the marker is hidden within 8 frames.
  holder->SetActive(false);
  holder->SetActive(true);
  Frames(8);
  EXPECT_FALSE(marker->activeSelf());

  ButtonImage images;
  images.btnImages = {"a", "b", "c", "d"};
  // The expected "d" is index 3 of the list, as 1 + 1 * 2 gives. With 5 as the second argument the
  // result is an empty string.
  EXPECT_EQ(images.GetImage(1, 1, 2), "d");
  EXPECT_EQ(images.GetImage(1, 5, 2), "");
}

}  // namespace
