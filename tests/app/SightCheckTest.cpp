// The sight check names what a player must read or tap and cannot see, over
// what the renderer draws: off the screen, covered, outside its panel, lost
// in what lies beneath it, or a window a tap passes through; and the touch
// walk finds every control a press reaches, and says which no tap reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/lib/ScriptedPlayer.h"
#include "app/lib/SightCheck.h"
#include "app/lib/TouchWalk.h"
#include "platform/engine/Engine.h"
#include "platform/render/Fonts.h"
#include "platform/ui/RichText.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

// A UI object that takes a tap through a handler of its own, not as a control.
class Tappable : public platform::Behaviour, public platform::IPointerClickHandler {
 public:
  // The body stays empty because the tests never send a click; implementing the handler interface
  // is what makes the object something a tap can reach.
  void OnPointerClick(platform::PointerEventData&) override {}
};

// The helpers are public because the case tables build their scenes in lambdas that get the
// fixture by reference, and a test body's class may not call protected members through a reference
// to its base.
class SightCheckTest : public uitest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    canvas = MakeCanvas()->gameObject();
  }
  // Later siblings are drawn over earlier ones, so the order of these calls in a case decides what
  // covers what. The picture takes taps unless the caller clears raycastTarget on the image
  // returned.
  platform::Image* Picture(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                           const std::string& sprite, Color color = Color::white()) {
    auto* image = MakeRect(parent, name, at, size)->gameObject()->AddComponent<platform::Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
  }
  platform::Text* Label(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text,
                        Color color = Color::white()) {
    auto* label = MakeRect(parent, name, at, size)->gameObject()->AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = 24;
    label->color = color;
    label->alignment = platform::TextAnchor::MiddleCenter;
    return label;
  }
  // What the check names, "PATH: why" each.
  std::vector<std::string> Unseen() {
    // Runs two frames first, so that objects built just before the call have been through the
    // engine's update when the check looks at them.
    Frames(2);
    std::vector<std::string> out;
    for (const app::sight::Unseen& u : app::sight::Look()) out.push_back(u.path + ": " + u.why);
    return out;
  }
  std::vector<std::string> Unreached() {
    Frames(2);
    std::vector<std::string> out;
    // The walk also returns the controls a press does reach; those carry an empty reason and are
    // dropped here.
    for (const app::touch::Found& f : app::touch::WalkControls())
      if (!f.why.empty()) out.push_back(f.path + ": " + f.why);
    return out;
  }

  // The root the current test builds under. The case loops destroy it and set it anew, so a
  // pointer to anything beneath it is dead after that.
  GameObject* canvas = nullptr;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += "\n  " + l;
  return all;
}

TEST_F(SightCheckTest, WhatCannotBeSeenIsNamedWithWhy) {
  // Several cases rest on drawn glyphs, which cannot be judged without a font, so the whole test
  // is skipped instead of failing.
  if (!platform::render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  struct Case {
    const char* name;
    std::function<void(SightCheckTest&, GameObject*)> build;
    std::vector<std::pair<const char*, const char*>> named;  // path and why, each; nothing else
  };
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  // Positions are offsets from the middle of a 1280 by 720 screen. The first label, 60 high at y
  // -360, spans -390 to -330, so its lower half falls past the bottom edge at -360.
  const std::vector<Case> cases = {
      {"a text half below the screen",
       [](SightCheckTest& t, GameObject* c) { t.Label(c, "Money", {0, -360}, {300, 60}, "12,345"); },
       {{"Canvas/Money", "off the screen"}}},
      {"a text under a panel drawn after it",
       [](SightCheckTest& t, GameObject* c) {
         // The label's box spans x -150 to 150 and the cover -110 to 190. The box's left 40 units
         // stay clear, but the short centred text lies under the cover.
         t.Label(c, "Money", {0, 0}, {300, 60}, "12,345");
         t.Picture(c, "Cover", {40, 0}, {300, 100}, "panel_cover");
       },
       {{"Canvas/Money", "covered by \"Canvas/Cover\""}}},
      {"a card under a logo",
       [](SightCheckTest& t, GameObject* c) {
         // The card spans y -60 to 60 and the logo -10 to 70 across its full width, so the upper
         // 70 of the card's 120 units are hidden.
         t.Picture(c, "Card", {0, 0}, {80, 120}, "card_as");
         t.Picture(c, "Logo", {0, 30}, {200, 80}, "table_logo");
       },
       {{"Canvas/Card", "covered by \"Canvas/Logo\""}}},
      {"a fan of cards overlapping one another",
       [](SightCheckTest& t, GameObject* c) {
         GameObject* hand = t.MakeRect(c, "Hand", {0, 0}, {400, 200})->gameObject();
         // The cards stand at x -60, -35, -10 and 15 and are 80 wide, so a 25 unit strip of each
         // covered card still shows. A hand held this way must not be reported.
         for (int i = 0; i < 4; ++i)
           t.Picture(hand, "Card" + std::to_string(i), {-60.0f + 25.0f * static_cast<float>(i), 0}, {80, 120},
                     "card_" + std::to_string(i + 1));
       },
       {}},
      {"a text running out of its panel",
       [](SightCheckTest& t, GameObject* c) {
         GameObject* panel = t.Picture(c, "Chat", {0, 0}, {300, 60}, "panel_chat", Color{0.1f, 0.1f, 0.15f, 1})->gameObject();
         // Five lines at font size 24 need far more height than the panel's 60, so the text runs
         // out above and below it.
         t.Label(panel, "Log", {0, 0}, {280, 40}, "line one\nline two\nline three\nline four\nline five");
       },
       {{"Canvas/Chat/Log", "outside its panel \"Canvas/Chat\""}}},
      {"a grey text on grey",
       [grey](SightCheckTest& t, GameObject* c) {
         // By the WCAG formula, grey 0.6 on grey 0.5 has a contrast of about 1.4:1, well under the
         // 3:1 the reason names.
         GameObject* back = t.Picture(c, "Back", {0, 0}, {400, 100}, "white", grey)->gameObject();
         t.Label(back, "Nick", {0, 0}, {300, 60}, "player2", Color{0.6f, 0.6f, 0.6f, 1});
       },
       {{"Canvas/Back/Nick", "reads below 3:1"}}},
      {"a window drawn over a button that takes no tap",
       [](SightCheckTest& t, GameObject* c) {
         t.MakeButton(c, "Like", {0, 0}, {160, 60}, nullptr);
         // With raycastTarget off the window hides the button but lets the tap through to it, so
         // two findings are due: the button is covered, and the window passes taps to it. The next
         // case leaves the flag on and expects just the first.
         t.Picture(c, "Window", {0, 0}, {500, 300}, "window_reply")->raycastTarget = false;
       },
       {{"Canvas/Like", "covered by \"Canvas/Window\""}, {"Canvas/Window", "reaches \"Canvas/Like\" drawn beneath it"}}},
      {"a window drawn over a button that takes the taps",
       [](SightCheckTest& t, GameObject* c) {
         t.MakeButton(c, "Like", {0, 0}, {160, 60}, nullptr);
         t.Picture(c, "Window", {0, 0}, {500, 300}, "window_reply");
       },
       {{"Canvas/Like", "covered by \"Canvas/Window\""}}},
      {"beneath a dim over the screen, only what lies above it",
       [](SightCheckTest& t, GameObject* c) {
         // The label comes before the dim and the title after it. Neither may be named: the first
         // is dimmed on purpose, the second is in plain sight.
         t.Label(c, "Money", {0, 0}, {300, 60}, "12,345");
         t.Picture(c, "Dim", {0, 0}, {1280, 720}, "white", Color{0, 0, 0, 0.7f});
         t.Label(c, "Title", {0, 200}, {300, 60}, "Shop");
       },
       {}},
  };
  for (const Case& c : cases) {
    // The old canvas goes at once and a frame passes before the new one is made, so nothing from
    // the previous case can cover or be named in this one.
    platform::DestroyImmediate(canvas);
    Frames(1);
    canvas = MakeCanvas()->gameObject();
    c.build(*this, canvas);
    const std::vector<std::string> unseen = Unseen();
    // The count catches findings that no row expects; the loop below then checks that the expected
    // ones are there, in whatever order they come.
    EXPECT_EQ(unseen.size(), c.named.size()) << c.name << ":" << Joined(unseen);
    for (auto [path, why] : c.named) {
      const bool found = std::any_of(unseen.begin(), unseen.end(), [&](const std::string& l) {
        // The path must match from the start of the line up to its colon, while the reason may
        // stand anywhere after it, since the check can add more words.
        return l.rfind(std::string(path) + ": ", 0) == 0 && l.find(why) != std::string::npos;
      });
      EXPECT_TRUE(found) << c.name << ": " << path << " (" << why << ") not named:" << Joined(unseen);
    }
  }
}

// Each case is one the walk passed before: a handler of its own that was
// never gathered, a cover in front of a layer over the screen, a cover over
// all but the centre.
TEST_F(SightCheckTest, TheWalkReportsPointerHandlersAndCoversItUsedToPassOver) {
  struct Case {
    const char* name;
    std::function<void(SightCheckTest&, GameObject*)> build;
    const char* path;
    const char* why;
  };
  const std::vector<Case> cases = {
      {"a seat's own tap handler under a panel",
       [](SightCheckTest& t, GameObject* c) {
         t.Picture(c, "Seat", {0, 0}, {120, 120}, "photo_seat")->gameObject()->AddComponent<Tappable>();
         t.Picture(c, "Panel", {0, 0}, {300, 300}, "panel_over");
       },
       "Canvas/Seat", "covered by \"Canvas/Panel\""},
      {"a cover in front of a layer over the screen",
       [](SightCheckTest& t, GameObject* c) {
         t.MakeButton(c, "Ok", {0, 0}, {160, 60}, nullptr);
         // Fully transparent and as large as the screen, this layer must not end the search for
         // covers: the badge in front of it is what has to be named.
         t.Picture(c, "Blocker", {0, 0}, {1280, 720}, "white", Color{0, 0, 0, 0});
         t.Picture(c, "Badge", {0, 0}, {200, 100}, "badge");
       },
       "Canvas/Ok", "covered by \"Canvas/Badge\""},
      {"a control reached only at its centre",
       [](SightCheckTest& t, GameObject* c) {
         // The button spans x -200 to 200. The side tags cover -200 to -40 and 40 to 200, and the
         // top one y 15 to 35 above the middle. A press at the exact centre still lands, but
         // presses around it do not.
         t.MakeButton(c, "Wide", {0, 0}, {400, 100}, nullptr);
         t.Picture(c, "Left", {-120, 0}, {160, 100}, "tag_left");
         t.Picture(c, "Right", {120, 0}, {160, 100}, "tag_right");
         t.Picture(c, "Top", {0, 25}, {60, 20}, "tag_top");
       },
       "Canvas/Wide", "round its centre covered by"},
  };
  for (const Case& c : cases) {
    platform::DestroyImmediate(canvas);
    Frames(1);
    canvas = MakeCanvas()->gameObject();
    c.build(*this, canvas);
    const std::vector<std::string> unreached = Unreached();
    // An assertion, not an expectation, because the lines below index the first entry. A failure
    // here ends the test, and later cases do not run.
    ASSERT_EQ(unreached.size(), 1u) << c.name << ":" << Joined(unreached);
    EXPECT_EQ(unreached[0].rfind(std::string(c.path) + ": ", 0), 0u) << c.name << ":" << Joined(unreached);
    EXPECT_NE(unreached[0].find(c.why), std::string::npos) << c.name << ":" << Joined(unreached);
  }
  // A layer over the screen in front of the control covers it on purpose.
  platform::DestroyImmediate(canvas);
  Frames(1);
  canvas = MakeCanvas()->gameObject();
  MakeButton(canvas, "Ok", {0, 0}, {160, 60}, nullptr);
  // The same blocker as in the table above, now without a badge in front, so nothing may be
  // reported.
  Picture(canvas, "Blocker", {0, 0}, {1280, 720}, "white", Color{0, 0, 0, 0});
  EXPECT_TRUE(Unreached().empty()) << Joined(Unreached());
}

// A row of the tables holds only at the moment it names, or while its
// condition holds.
TEST_F(SightCheckTest, ARowExcusesAPathOnlyAtItsMomentOrWhileItsConditionHolds) {
  auto* exit = MakeButton(canvas, "Exit", {0, 0}, {64, 64}, nullptr);
  MakeRect(canvas, "Window", {0, 0}, {10, 10});
  // The fourth field is the moment and the fifth a condition, which the second row leaves out. A
  // star matches anything, and at the end of a path any rest, so "Canvas/Menu*" takes in
  // "Canvas/MenuRow/Apply".
  const std::vector<app::touch::OutOfReach> table = {
      {"*", "Canvas/Exit", "folded", "*", "clear"},
      {"Main", "Canvas/Menu*", "shown only with data", "Main, popup UserInfo"},
      {"*", "Canvas/Buy", "under the window", "*", "shown Canvas/Window"},
  };
  struct Case {
    const char* scene;
    const char* moment;
    const char* path;
    const GameObject* object;
    bool excused;
  };
  GameObject* window = GameObject::Find("Canvas/Window");
  ASSERT_NE(window, nullptr);
  // Alpha 0 is what meets the first row's "clear" condition; it must be set before the cases run.
  exit->targetGraphic->SetAlpha(0);
  // The third case has the right scene but the wrong moment, the fourth the right moment but the
  // wrong scene; either mismatch is enough to refuse the excuse.
  for (const Case& c : {
           Case{"Game36", "dealt", "Canvas/Exit", exit->gameObject(), true},
           Case{"Main", "Main, popup UserInfo", "Canvas/MenuRow/Apply", nullptr, true},
           Case{"Main", "Main, home", "Canvas/MenuRow/Apply", nullptr, false},
           Case{"Game36", "Main, popup UserInfo", "Canvas/MenuRow/Apply", nullptr, false},
           Case{"Game36", "dealt", "Canvas/Buy", window, true},
       })
    EXPECT_EQ(app::touch::Excused(table, c.scene, c.moment, c.path, c.object), c.excused) << c.path << " at " << c.moment;
  // Drawn again, the folded button is no longer excused; the window hidden, nor is what it covered.
  exit->targetGraphic->SetAlpha(1);
  EXPECT_FALSE(app::touch::Excused(table, "Game36", "dealt", "Canvas/Exit", exit->gameObject()));
  // The row's "shown" condition is read again at each call, so hiding the window ends the excuse
  // without any change to the table.
  window->SetActive(false);
  EXPECT_FALSE(app::touch::Excused(table, "Game36", "dealt", "Canvas/Buy", window));
}

// The walk at each picture step names every control out of reach there,
// again at each later step where it still is.
TEST_F(SightCheckTest, AControlOutOfReachIsNamedAtEachPictureStep) {
  MakeButton(canvas, "Ok", {0, 0}, {160, 60}, nullptr);
  Picture(canvas, "Panel", {0, 0}, {300, 300}, "panel_over");
  app::ScriptedPlayer player;
  std::vector<std::string> lines;
  // Two picture steps with a short wait between them, and the scene stays the same throughout, so
  // the same button is out of reach at both.
  player.Load("t", platform::Json::parse(R"([{"picture": "first"}, {"wait": 0.1}, {"picture": "second"}])"));
  player.SetTouchWalk({});
  player.Begin([&lines](const std::string& line) { lines.push_back(line); });
  // At most 100 steps of 0.05 seconds, 5 seconds of game time, so a script that never ends fails
  // the assertion below instead of hanging the test.
  for (int i = 0; i < 100 && !player.finished(); ++i) {
    platform::Engine::Step(0.05);
    player.AfterFrame(0.05);
  }
  ASSERT_TRUE(player.finished());
  // Reaching the end of the script is not success: the unreachable button has to turn the run into
  // a failure.
  EXPECT_FALSE(player.succeeded());
  int named = 0;
  for (const std::string& l : lines)
    named += l.find("unreachable at picture") != std::string::npos && l.find("Canvas/Ok") != std::string::npos;
  // One line for each picture step; a count of 1 would mean that a control already named is left
  // out at later steps.
  EXPECT_EQ(named, 2) << Joined(lines);
}

}  // namespace
