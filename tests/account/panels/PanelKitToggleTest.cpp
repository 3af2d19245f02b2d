// The panels' toggle (box and word, as the options window and the nickname
// panel build it) takes a finger's tap anywhere on it: on the box, at its
// centre and on its word.

#include <gtest/gtest.h>

#include "account/panels/PanelKit.h"
#include "platform/ui/Selectable.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Vector2;

class PanelKitToggleTest : public uitest::UiTest {};

TEST_F(PanelKitToggleTest, ATapOnTheBoxAtTheCentreOrOnTheWordTurnsTheToggleOn) {
  MakeEventSystem();
  platform::Canvas* canvas = MakeCanvas();
  // A backing panel under the toggle, as a popup's picture lies under it.
  MakeRect(canvas->gameObject(), "Popup", Vector2(0, 0), Vector2(800, 400))->gameObject()->AddComponent<platform::Image>();
  platform::Toggle* toggle = panelkit::MakeToggle(canvas->gameObject(), "Off", Vector2(0, 0), "T_OFF", nullptr);
  Frames(2);
  // The toggle's 300 × 60 place is centred on the screen's (640, 360); its
  // box 120 to the left, its word 35 to the right.
  struct Case {
    const char* where;
    Vector2 at;
  };
  for (const Case& c : {Case{"box", {520, 360}}, Case{"centre", {640, 360}}, Case{"word", {675, 360}},
                        Case{"word's end", {780, 360}}}) {
    SCOPED_TRACE(c.where);
    toggle->SetIsOn(false);
    Tap(c.at);
    EXPECT_TRUE(toggle->isOn());
  }
  // Beside it, the tap lands on the popup.
  toggle->SetIsOn(false);
  Tap({640, 420});
  EXPECT_FALSE(toggle->isOn());
}

}  // namespace
