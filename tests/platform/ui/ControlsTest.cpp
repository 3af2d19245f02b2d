#include <gtest/gtest.h>

#include "platform/ui/InputField.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

class ControlsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    canvas = MakeCanvas();
  }
  Toggle* MakeToggle(const std::string& name, Vector2 offset, ToggleGroup* group) {
    auto* rt = MakeRect(canvas->gameObject(), name, offset, {100, 100});
    rt->gameObject()->AddComponent<Image>();
    auto* check = MakeRect(rt->gameObject(), "Check", {}, {50, 50})->gameObject()->AddComponent<Image>();
    check->raycastTarget = false;
    auto* t = rt->gameObject()->AddComponent<Toggle>();
    t->graphic = check;
    if (group) t->SetGroup(group);
    return t;
  }
  Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndReportsRealChangesOnly) {
  auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
  Toggle* t1 = MakeToggle("T1", {-200, 0}, group);
  Toggle* t2 = MakeToggle("T2", {0, 0}, group);
  std::vector<std::pair<int, bool>> changes;
  t1->onValueChanged.Add([&](bool on) { changes.push_back({1, on}); });
  t2->onValueChanged.Add([&](bool on) { changes.push_back({2, on}); });

  t1->SetIsOn(true);
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, true}}));
  Tap({640, 360});  // T2
  EXPECT_TRUE(t2->isOn());
  EXPECT_FALSE(t1->isOn());
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {2, true}}));
  EXPECT_FLOAT_EQ(t1->graphic->tintColor.a, 0);
  EXPECT_FLOAT_EQ(t2->graphic->tintColor.a, 1);

  Tap({640, 360});  // the last one on stays on
  EXPECT_TRUE(t2->isOn());
  EXPECT_EQ(changes.size(), 3u);
  t2->SetIsOn(true);  // no change, no event
  EXPECT_EQ(changes.size(), 3u);

  group->allowSwitchOff = true;
  Tap({640, 360});
  EXPECT_FALSE(t2->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
  t1->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes.size(), 4u);
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{t1}));
}

TEST_F(ControlsTest, SliderFiresOnlyOnARealChange) {
  auto* rt = MakeRect(canvas->gameObject(), "Slider", {}, {200, 20});  // 540..740
  rt->gameObject()->AddComponent<Image>();
  auto* fill = MakeRect(rt->gameObject(), "Fill", {}, {0, 0});
  auto* slider = rt->gameObject()->AddComponent<Slider>();
  slider->fillRect = fill;
  slider->SetMaxValue(10);
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });

  slider->SetValue(4);
  slider->SetValue(4);
  slider->SetValue(25);  // clamped to 10
  slider->SetValue(30);  // still 10: no event
  EXPECT_EQ(values, (std::vector<float>{4, 10}));
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
  slider->SetWholeNumbers(true);
  slider->SetValue(2.6f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
  slider->SetValueWithoutNotify(5);
  EXPECT_EQ(values.size(), 3u);

  // Pressing and dragging sets the value from the pointer.
  PressAt({590, 360});  // a quarter along
  EXPECT_FLOAT_EQ(slider->value(), 2);  // 2.5: halves round to even
  MoveTo({740, 360});
  EXPECT_FLOAT_EQ(slider->value(), 10);
  ReleaseAt({740, 360});
}

TEST_F(ControlsTest, SliderPartsTakeTheTouchOverAPanelAndFollowTheFinger) {
  // A popup's background under the slider takes every press the slider's own
  // parts do not.
  int panelClicks = 0;
  MakeButton(canvas->gameObject(), "Back", {}, {600, 300}, &panelClicks);
  auto* rt = MakeRect(canvas->gameObject(), "Slider", {}, {220, 20});  // 530..750
  auto* slider = rt->gameObject()->AddComponent<Slider>();
  slider->BuildParts();  // a 20-long handle: its centre runs 540..740
  ASSERT_TRUE(slider->handleRect && slider->fillRect && slider->targetGraphic);
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });

  PressAt({590, 360});  // a quarter along the handle's run
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  EXPECT_NEAR(slider->fillRect->anchorMax().x, 0.25f, 1e-4f);
  EXPECT_NEAR(slider->handleRect->anchorMin().x, 0.25f, 1e-4f);
  MoveTo({690, 370});
  MoveTo({800, 500});  // past the end, off the track: clamped
  EXPECT_FLOAT_EQ(slider->value(), 1);
  ReleaseAt({800, 500});
  EXPECT_EQ(panelClicks, 0);
  EXPECT_EQ(values.size(), 3u);
  // The handle sits where the value says, on the screen.
  Vector3 corners[4];
  slider->handleRect->GetWorldCorners(corners);
  EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 740, 0.5f);

  // Beside the slider the press is the panel's.
  Tap({640, 420});
  EXPECT_EQ(panelClicks, 1);
  EXPECT_FLOAT_EQ(slider->value(), 1);

  // Upright, the same parts run bottom to top.
  auto* upright = MakeRect(canvas->gameObject(), "Upright", {200, 0}, {20, 220})->gameObject()->AddComponent<Slider>();
  upright->direction = SliderDirection::BottomToTop;
  upright->BuildParts();
  PressAt({840, 360 + 50});  // three quarters up the run 260 … 460
  ReleaseAt({840, 410});
  EXPECT_NEAR(upright->value(), 0.75f, 1e-4f);
  EXPECT_NEAR(upright->fillRect->anchorMax().y, 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(upright->fillRect->anchorMax().x, 1);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWithinItsLimitAndType) {
  auto* rt = MakeRect(canvas->gameObject(), "Field", {}, {300, 40});
  rt->gameObject()->AddComponent<Image>();
  auto* label = MakeRect(rt->gameObject(), "Text", {}, {300, 40})->gameObject()->AddComponent<Text>();
  label->raycastTarget = false;
  auto* hint = MakeRect(rt->gameObject(), "Placeholder", {}, {300, 40})->gameObject()->AddComponent<Text>();
  hint->raycastTarget = false;
  auto* field = rt->gameObject()->AddComponent<InputField>();
  field->textComponent = label;
  field->placeholder = hint;
  field->SetCharacterLimit(5);
  std::vector<std::string> changed, ended, submitted;
  int selected = 0;
  field->onValueChanged.Add([&](const std::string& s) { changed.push_back(s); });
  field->onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });
  field->onSubmit.Add([&](const std::string& s) { submitted.push_back(s); });
  field->onSelect.Add([&](const std::string&) { ++selected; });

  Tap({640, 360});
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(selected, 1);
  Input::QueueText("héllo world");
  Frames(1);
  EXPECT_EQ(field->text(), "héllo");  // five characters
  EXPECT_EQ(label->text, "héllo");
  EXPECT_FALSE(hint->enabled());
  EXPECT_EQ(field->caretPosition(), 5);
  Input::QueueText("\b\b");
  Frames(1);
  EXPECT_EQ(field->text(), "hél");
  Input::QueueKeyPress(KeyCode::Return);
  Frames(1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(submitted, (std::vector<std::string>{"hél"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"hél"}));
  Input::QueueText("zz");  // not focused: ignored
  Frames(1);
  EXPECT_EQ(field->text(), "hél");

  field->SetCharacterLimit(0);
  field->contentType = ContentType::IntegerNumber;
  field->SetText("-12a3-4");
  EXPECT_EQ(field->text(), "-1234");
  field->contentType = ContentType::Pin;
  field->SetText("12ab34");
  EXPECT_EQ(field->text(), "1234");
  EXPECT_EQ(field->displayText(), "****");
  field->contentType = ContentType::EmailAddress;
  field->SetText("a@b@c..d");
  EXPECT_EQ(field->text(), "a@bc.d");

  // A change handler may rewrite the text; the caret stays, within the text.
  field->contentType = ContentType::Standard;
  auto token = field->onValueChanged.Add([&](const std::string& s) {
    if (s.size() == 2 && s[0] != '+') field->SetText("+" + s);
  });
  field->SetText("");
  field->ActivateInputField();
  EXPECT_EQ(field->caretPosition(), 0);
  Input::QueueText("62");
  Frames(1);
  EXPECT_EQ(field->text(), "+62");
  EXPECT_EQ(field->caretPosition(), 2);
  field->SetCaretPosition(3);
  EXPECT_EQ(field->caretPosition(), 3);
  field->SetCaretPosition(9);
  EXPECT_EQ(field->caretPosition(), 3);
  field->onValueChanged.Remove(token);
  field->DeactivateInputField();

  // Tapping elsewhere ends an edit.
  field->contentType = ContentType::Standard;
  Tap({640, 360});
  EXPECT_TRUE(field->isFocused());
  Tap({10, 10});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 3u);

  // A text set by code keeps its breaks, returns and tabs in a field that
  // keeps line breaks; typing enters no return or tab.
  const std::pair<LineType, const char*> kept[] = {
      {LineType::SingleLine, "ab"}, {LineType::MultiLineSubmit, "ab"}, {LineType::MultiLineNewline, "a\r\n\tb"}};
  for (const auto& [type, text] : kept) {
    field->lineType = type;
    field->SetText("a\r\n\tb");
    EXPECT_EQ(field->text(), text) << static_cast<int>(type);
  }
  field->ActivateInputField();
  Input::QueueText("\tc");
  Frames(1);
  EXPECT_EQ(field->text(), "a\r\n\tbc");
  field->DeactivateInputField();
}

TEST_F(ControlsTest, AClickThatSwitchesTheEventSystemOffEndsTheFrameCleanly) {
  // A button that blocks input from its click (as an input blocker does) lets
  // go of the pointers while the event system is still handing out that click.
  EventSystem* es = EventSystem::current();
  ASSERT_NE(es, nullptr);
  int clicks = 0;
  Button* button = MakeButton(canvas->gameObject(), "Block", {}, {200, 200}, &clicks);
  button->onClick.Add([es] { es->SetEnabled(false); });
  const Vector2 centre(640, 360);

  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(es->enabled());
  EXPECT_EQ(es->GetPointer(-1), nullptr);
  es->SetEnabled(true);
  Frames(1);

  Input::QueueTouches({Touch{3, centre, {}, TouchPhase::Began, 1}});
  Frames(1);
  Input::QueueTouches({Touch{3, centre, {}, TouchPhase::Ended, 1}});
  Frames(1);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(es->enabled());
  EXPECT_EQ(es->GetPointer(3), nullptr);
  es->SetEnabled(true);
  Input::QueueTouches({});
  Frames(1);

  Tap(centre);  // the system works again once enabled
  EXPECT_EQ(clicks, 3);
}
