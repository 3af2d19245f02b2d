// The scripted player taps through the platform's input like a finger: only
// what a real tap would reach is pressed, and a step that cannot be played
// says why.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/ScriptedPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Widgets.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Json;
using platform::Vector2;

// Records a drag's path: where it began, each move, and where it ended.
class DragRecorder : public platform::Behaviour,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler {
 public:
  void OnBeginDrag(platform::PointerEventData& d) override { began = d.pressPosition; }
  void OnDrag(platform::PointerEventData& d) override { moves.push_back(d.position); }
  void OnEndDrag(platform::PointerEventData& d) override { ended = d.position; }
  std::optional<Vector2> began, ended;
  std::vector<Vector2> moves;
};

class ScriptedPlayerTest : public uitest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    canvas = MakeCanvas("Canvas")->gameObject();
    ok = MakeButton(canvas, "Ok", Vector2(0, 0), Vector2(200, 80), &clicks);
  }

  // Plays the steps to their end (at most `frames` frames of 0.05 s).
  void Play(const char* steps, int frames = 400) {
    player->Load("t", Json::parse(steps));
    player->Begin([this](const std::string& line) { lines.push_back(line); });
    for (int i = 0; i < frames && !player->finished(); ++i) {
      platform::Engine::Step(0.05);
      player->AfterFrame(0.05);
    }
    ASSERT_TRUE(player->finished());
  }

  platform::GameObject* canvas = nullptr;
  platform::Button* ok = nullptr;
  int clicks = 0;
  std::optional<app::ScriptedPlayer> player{std::in_place};
  std::vector<std::string> lines;
};

TEST_F(ScriptedPlayerTest, ATapClicksTheButtonAtItsPlaceAndTheSessionEndsOk) {
  Play(R"([{"tap": "Canvas/Ok"}, {"wait": 0.5}])");
  EXPECT_TRUE(player->succeeded()) << player->failure();
  EXPECT_EQ(clicks, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("session: t ok"), std::string::npos) << lines.back();
}

TEST_F(ScriptedPlayerTest, ADragPressesTheObjectMovesInStepsAndLetsGoOnTheTarget) {
  auto* card = MakeRect(canvas, "Card", Vector2(-300, -100), Vector2(80, 120));
  card->gameObject()->AddComponent<platform::Image>();
  auto* drag = card->gameObject()->AddComponent<DragRecorder>();
  MakeRect(canvas, "Pile", Vector2(200, 150), Vector2(80, 120));
  Play(R"([{"drag": "Canvas/Card", "onto": "Canvas/Pile"}, {"wait": 0.2}])");
  EXPECT_TRUE(player->succeeded()) << player->failure();
  ASSERT_TRUE(drag->began && drag->ended);
  ASSERT_GE(drag->moves.size(), 5u) << "a drag moves over several frames";
  // It ends 500 by 250 pixels from where it began: on the pile's centre.
  EXPECT_NEAR(drag->ended->x - drag->began->x, 500, 1);
  EXPECT_NEAR(drag->ended->y - drag->began->y, 250, 1);
  for (std::size_t i = 1; i < drag->moves.size(); ++i) EXPECT_GE(drag->moves[i].x, drag->moves[i - 1].x);
  EXPECT_EQ(clicks, 0);

  // A target that is not there: nothing is pressed, and the step says which.
  player.emplace();
  Play(R"([{"drag": "Canvas/Card", "onto": "Canvas/Nowhere", "timeout": 1}])");
  EXPECT_FALSE(player->succeeded());
  EXPECT_NE(player->failure().find("no active object at \"Canvas/Nowhere\""), std::string::npos) << player->failure();
}

TEST_F(ScriptedPlayerTest, APictureStepHandsItsNameToTheWriterOrDoesNothing) {
  Play(R"([{"picture": "arranging"}, {"tap": "Canvas/Ok"}, {"wait": 0.2}])");
  EXPECT_TRUE(player->succeeded()) << player->failure() << " (no writer: the step does nothing)";
  std::vector<std::string> names;
  player.emplace();
  lines.clear();
  player->SetPictureWriter([&names](const std::string& name) { names.push_back(name); });
  Play(R"([{"wait": 0.1}, {"picture": "arranging"}, {"picture": "results"}, {"tap": "Canvas/Ok"}, {"wait": 0.2}])");
  EXPECT_TRUE(player->succeeded()) << player->failure();
  EXPECT_EQ(names, (std::vector<std::string>{"arranging", "results"}));
  EXPECT_EQ(clicks, 2);
}

// Records the application notices it gets, and whether the app was paused
// in each frame it ran.
class AwayRecorder : public platform::Behaviour {
 public:
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
  std::vector<std::string> seen;
};

TEST_F(ScriptedPlayerTest, ABackgroundStepLeavesForTheWallClocksSecondsThenComesBack) {
  auto* away = canvas->AddComponent<AwayRecorder>();
  player->Load("t", Json::parse(R"([{"background": 0.3}, {"tap": "Canvas/Ok"}, {"wait": 0.2}])"));
  player->Begin([this](const std::string& line) { lines.push_back(line); });
  using wall = std::chrono::steady_clock;
  const auto start = wall::now();
  std::optional<wall::duration> backAfter;
  // The client's loop: no frames while the app is paused.
  while (!player->finished() && wall::now() - start < std::chrono::seconds(10)) {
    if (!platform::Engine::isPaused()) platform::Engine::Step(0.05);
    player->AfterFrame(0.05);
    if (!backAfter && away->seen.size() == 4) backAfter = wall::now() - start;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(player->succeeded()) << player->failure();
  EXPECT_EQ(away->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  ASSERT_TRUE(backAfter);
  EXPECT_GE(*backAfter, std::chrono::milliseconds(300));
  EXPECT_EQ(clicks, 1);

  // A step without a number of seconds says so.
  player.emplace();
  Play(R"([{"background": "long"}])");
  EXPECT_NE(player->failure().find("takes a number of seconds"), std::string::npos) << player->failure();
  EXPECT_FALSE(platform::Engine::isPaused());
}

// Moves its object aside in the frame a press arrives (once, or at every
// press), as a layout that a late reply rearranges (the login panel's
// buttons) does.
class JumpOnPress : public platform::Behaviour {
 public:
  void Update() override {
    if ((jumps > 0 && !always) || !platform::Input::GetMouseButtonDown(0)) return;
    auto* rt = GetComponent<platform::RectTransform>();
    rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2(jumps % 2 ? -300.0f : 300.0f, 0));
    ++jumps;
  }
  bool always = false;
  int jumps = 0;
};

TEST_F(ScriptedPlayerTest, AnObjectMovedFromUnderThePressIsTappedAgainWhereItIsNow) {
  auto* jump = ok->gameObject()->AddComponent<JumpOnPress>();
  Play(R"([{"tap": "Canvas/Ok"}, {"wait": 0.5}])");
  EXPECT_TRUE(player->succeeded()) << player->failure();
  EXPECT_EQ(jump->jumps, 1);
  EXPECT_EQ(clicks, 1) << "the release missed the moved button and the tap was not made again";

  // One that always jumps away is given up at the step's timeout.
  player.emplace();
  jump->always = true;
  Play(R"([{"tap": "Canvas/Ok", "timeout": 1}])");
  EXPECT_FALSE(player->succeeded());
  EXPECT_NE(player->failure().find("keeps moving from under the tap"), std::string::npos) << player->failure();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedPlayerTest, ACoveredDisabledOrMissingObjectIsNotPressedAndTheStepSaysWhy) {
  struct Case {
    const char* name;
    std::function<void(ScriptedPlayerTest&)> arrange;
    const char* path;
    const char* why;
  };
  const std::vector<Case> cases = {
      {"covered", [](ScriptedPlayerTest& t) { MakeRect(t.canvas, "Cover", Vector2(0, 0), Vector2(400, 200))
                                                  ->gameObject()->AddComponent<platform::Image>(); },
       "Canvas/Ok", "covered by \"Canvas/Cover\""},
      {"disabled", [](ScriptedPlayerTest& t) { t.ok->SetInteractable(false); }, "Canvas/Ok", "not interactable"},
      {"inactive", [](ScriptedPlayerTest& t) { t.ok->gameObject()->SetActive(false); }, "Canvas/Ok",
       "no active object"},
      {"missing", [](ScriptedPlayerTest&) {}, "Canvas/Nothing", "no active object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.arrange(*this);
    Play((std::string(R"([{"tap": ")") + c.path + R"(", "timeout": 1}])").c_str());
    EXPECT_FALSE(player->succeeded());
    EXPECT_NE(player->failure().find(c.why), std::string::npos) << player->failure();
    EXPECT_EQ(clicks, 0);
    player.emplace();
    lines.clear();
  }
}

TEST_F(ScriptedPlayerTest, TypingFocusesTheFieldAndChecksWhatItShows) {
  auto* rect = MakeRect(canvas, "Name", Vector2(0, 200), Vector2(300, 60));
  rect->gameObject()->AddComponent<platform::Image>();
  auto* field = rect->gameObject()->AddComponent<platform::InputField>();
  field->SetCharacterLimit(4);
  Play(R"([{"type": "Canvas/Name", "text": "abc"}])");
  EXPECT_TRUE(player->succeeded()) << player->failure();
  EXPECT_EQ(field->text(), "abc");

  // A text the field does not take whole is reported with what it shows.
  player.emplace();
  field->SetText("");
  Play(R"([{"type": "Canvas/Name", "text": "abcdef"}])");
  EXPECT_FALSE(player->succeeded());
  EXPECT_NE(player->failure().find("the field shows \"abcd\""), std::string::npos) << player->failure();
}

TEST_F(ScriptedPlayerTest, AWaitingStepIsPassedOverAndAWaitForATextReadsTheLabelsShownText) {
  auto* label = MakeRect(canvas, "Ticker", Vector2(0, -200), Vector2(400, 60))
                    ->gameObject()->AddComponent<platform::RichTextLabel>();
  label->SetText("<color=#ffcc00>The ID</color> is not correct.");
  // The tap would be covered by nothing but it waits for a screen not built:
  // it is named and not played.
  Play(R"([{"tap": "Canvas/Ok", "waiting": "no screen yet"},
           {"waitText": "Canvas/Ticker", "text": "ID is not correct", "timeout": 1}])");
  EXPECT_TRUE(player->succeeded()) << player->failure();
  EXPECT_EQ(clicks, 0);
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  EXPECT_NE(all.find("not played (waiting: no screen yet)"), std::string::npos) << all;
  EXPECT_NE(all.find("text shown: Canvas/Ticker \"The ID is not correct.\""), std::string::npos) << all;

  // A text that is not shown, or a label that is hidden, fails the wait.
  for (bool hide : {false, true}) {
    player.emplace();
    lines.clear();
    label->gameObject()->SetActive(!hide);
    Play(hide ? R"([{"waitText": "Canvas/Ticker", "text": "ID", "timeout": 1}])"
              : R"([{"waitText": "Canvas/Ticker", "text": "welcome", "timeout": 1}])");
    EXPECT_FALSE(player->succeeded());
    EXPECT_NE(player->failure().find("no active label"), std::string::npos) << player->failure();
  }
}

TEST_F(ScriptedPlayerTest, AWaitForAViewPassesOnlyOnceItsObjectIsShownOrHidden) {
  platform::GameObject* view = MakeRect(canvas, "Home", Vector2(0, 0), Vector2(400, 300))->gameObject();
  MakeRect(view, "List", Vector2(0, 0), Vector2(100, 100));
  struct Case {
    const char* step;
    bool parentShown;
    const char* path;
    bool passes;
  };
  for (const Case& c : {Case{"waitShown", true, "Canvas/Home/List", true},
                        Case{"waitShown", false, "Canvas/Home/List", false},
                        Case{"waitShown", true, "Canvas/Away", false},
                        Case{"waitHidden", false, "Canvas/Home/List", true},
                        Case{"waitHidden", true, "Canvas/Away", true},
                        Case{"waitHidden", true, "Canvas/Home/List", false}}) {
    SCOPED_TRACE(std::string(c.step) + " " + c.path + (c.parentShown ? " shown" : " hidden"));
    player.emplace();
    lines.clear();
    view->SetActive(c.parentShown);
    const std::string steps = std::string(R"([{")") + c.step + R"(": ")" + c.path + R"(", "timeout": 1}])";
    Play(steps.c_str());
    EXPECT_EQ(player->succeeded(), c.passes) << player->failure();
    if (!c.passes) {
      EXPECT_NE(player->failure().find(" shown at \""), std::string::npos) << player->failure();
    }
  }
}

}  // namespace

namespace {

// A world picture with a rectangle (an image outside any canvas) is tapped
// where the main camera shows it, as a sprite with a collider is.
TEST_F(ScriptedPlayerTest, AnImageOutsideAnyCanvasIsTappedThroughTheMainCamera) {
  platform::GameObject* cameraObject = platform::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 40;
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<platform::Physics2DRaycaster>();
  platform::GameObject* board = platform::GameObject::Create("Board");
  board->transform()->SetPosition({30, -20, 0});
  auto* face = board->AddComponent<platform::Image>();
  board->AddComponent<platform::BoxCollider2D>()->size = {10, 10};
  auto* button = board->AddComponent<platform::Button>();
  button->targetGraphic = face;
  int boardClicks = 0;
  button->onClick.Add([&boardClicks] { ++boardClicks; });
  Play(R"([{"tap": "Board", "timeout": 2}, {"wait": 0.2}])");
  EXPECT_TRUE(player->succeeded()) << player->failure();
  EXPECT_EQ(boardClicks, 1);
  EXPECT_EQ(clicks, 0);
}

// A scenario's "today" pins the client's clock to the session's day, whatever
// the machine's date; a day that is not "YYYY-MM-DD" is refused.
TEST_F(ScriptedPlayerTest, AScenariosTodayPinsTheClocksDay) {
  using namespace std::chrono;
  struct Case {
    const char* today;
    std::optional<sys_days> pinned;
  };
  for (const Case& c : {Case{"\"2031-07-04\"", sys_days{year{2031} / 7 / 4}}, Case{"\"04/07/2031\"", std::nullopt},
                        Case{"20310704", std::nullopt}}) {
    const std::string path = ::testing::TempDir() + "/today.json";
    std::ofstream(path) << R"({"name": "t", "today": )" << c.today << R"(, "player": []})";
    std::string error;
    platform::Time::SetNowProvider(nullptr);
    EXPECT_EQ(player->Load(path, error), c.pinned.has_value()) << c.today;
    if (c.pinned) {
      EXPECT_EQ(platform::Time::Today(), *c.pinned);
    } else {
      EXPECT_NE(error.find("today"), std::string::npos) << error;
      EXPECT_EQ(platform::Time::Today(), platform::Time::LocalDay(platform::Time::Clock::now()));
    }
  }
}

}  // namespace

namespace {

// A legacy-style scene: the sprite toolkit's UI camera (one unit a pixel,
// the screen's centre at the origin) and buttons with box colliders.
class SpriteToolkitScene {
 public:
  SpriteToolkitScene() {
    platform::GameObject* cameraObject = platform::GameObject::Create("UICamera");
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 360;
    cameraObject->transform()->SetPosition({0, 0, -200});
    cameraObject->AddComponent<platform::WidgetCamera>();
    root = platform::GameObject::Create("Table");
  }
  // A button of the toolkit at a world point, counting its clicks.
  platform::GameObject* Button(const std::string& name, platform::Vector3 at, int* clicks) {
    platform::GameObject* o = platform::GameObject::Create(name, root);
    o->transform()->SetPosition(at);
    o->AddComponent<platform::BoxCollider>()->size = {120, 60, 1};
    auto* button = o->AddComponent<platform::WidgetButton>();
    if (clicks) button->onClick.Add([clicks] { ++*clicks; });
    return o;
  }
  platform::GameObject* root = nullptr;
};

// A tap, a drag and a hold press only on the screen, at the object's own
// place, where the hit test of its toolkit reaches it: in the UI toolkit and
// in the sprite toolkit (box colliders through its UI camera).
TEST_F(ScriptedPlayerTest, AStepOnAnObjectOffTheScreenOrCoveredFailsInBothToolkits) {
  struct Case {
    const char* name;
    const char* steps;
    const char* why;
  };
  // The UI button lies 1000 pixels right of the centre, at screen (1640, 360);
  // the sprite toolkit's at world (1000, 0), the same screen point.
  const std::vector<Case> cases = {
      {"ui tap", R"([{"tap": "Canvas/Away", "timeout": 1}])", "\"Canvas/Away\" lies outside the screen at (1640, 360)"},
      {"ui drag", R"([{"drag": "Canvas/Away", "onto": "Canvas/Ok", "timeout": 1}])",
       "\"Canvas/Away\" lies outside the screen at (1640, 360)"},
      {"ui drag onto", R"([{"drag": "Canvas/Ok", "onto": "Canvas/Away", "timeout": 1}])",
       "\"Canvas/Away\" lies outside the screen at (1640, 360)"},
      {"ui hold", R"([{"hold": "Canvas/Away", "for": 0.5, "timeout": 1}])",
       "\"Canvas/Away\" lies outside the screen at (1640, 360)"},
      {"sprite tap", R"([{"tap": "Table/Menu", "timeout": 1}])", "\"Table/Menu\" lies outside the screen at (1640, 360)"},
      {"sprite drag", R"([{"drag": "Table/Menu", "onto": "Table/Exit", "timeout": 1}])",
       "\"Table/Menu\" lies outside the screen at (1640, 360)"},
      {"sprite hold", R"([{"hold": "Table/Menu", "timeout": 1}])", "\"Table/Menu\" lies outside the screen at (1640, 360)"},
      {"sprite covered", R"([{"tap": "Table/Exit", "timeout": 1}])", "\"Table/Exit\" is covered by \"Table/Cover\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    int away = 0, menu = 0, exit = 0;
    MakeButton(canvas, "Away", Vector2(1000, 0), Vector2(200, 80), &away);
    SpriteToolkitScene table;
    table.Button("Menu", {1000, 0, 0}, &menu);
    table.Button("Exit", {-300, 0, 0}, &exit);
    // Nearer the camera than the exit button: its collider takes the press.
    table.Button("Cover", {-300, 0, -10}, nullptr);
    Play(c.steps);
    EXPECT_FALSE(player->succeeded());
    EXPECT_NE(player->failure().find(c.why), std::string::npos) << player->failure();
    EXPECT_EQ(away + menu + exit + clicks, 0);
    player.emplace();
    lines.clear();
  }
}

// On the screen and uncovered, the sprite toolkit's button takes the tap, and
// a hold keeps the finger down for its seconds before the click.
TEST_F(ScriptedPlayerTest, TheSpriteToolkitsButtonTakesATapAndAHold) {
  SpriteToolkitScene table;
  int exit = 0;
  table.Button("Exit", {-300, 100, 0}, &exit);
  Play(R"([{"tap": "Table/Exit"}, {"wait": 0.2}])");
  EXPECT_TRUE(player->succeeded()) << player->failure();
  EXPECT_EQ(exit, 1);

  player.emplace();
  lines.clear();
  std::vector<bool> presses;
  platform::GameObject* held = table.Button("Held", {300, -100, 0}, nullptr);
  held->GetComponent<platform::WidgetButton>()->RegisterMessage(
      "OnPress", [&presses](const platform::Value& v) { presses.push_back(v.value_or(false)); });
  Play(R"([{"hold": "Table/Held", "for": 1.0}, {"wait": 0.2}])");
  EXPECT_TRUE(player->succeeded()) << player->failure();
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));

  // A hold of no number of seconds says so.
  player.emplace();
  Play(R"([{"hold": "Table/Held", "for": "long"}])");
  EXPECT_NE(player->failure().find("takes a number of seconds"), std::string::npos) << player->failure();
}

// Typing goes to the input of either toolkit: the step taps it, types the
// text and checks what it shows; with "submit" it presses Return after it,
// and the input's submit runs once, with the text.
TEST_F(ScriptedPlayerTest, TypingAndSubmittingWorkInBothToolkits) {
  auto* rect = MakeRect(canvas, "Name", Vector2(0, 200), Vector2(300, 60));
  rect->gameObject()->AddComponent<platform::Image>();
  auto* field = rect->gameObject()->AddComponent<platform::InputField>();
  std::vector<std::string> submitted;
  field->onSubmit.Add([&](const std::string& text) { submitted.push_back("ui " + text); });
  SpriteToolkitScene table;
  platform::GameObject* chat = platform::GameObject::Create("Chat", table.root);
  chat->transform()->SetPosition({-300, -200, 0});
  chat->AddComponent<platform::BoxCollider>()->size = {200, 40, 1};
  auto* input = chat->AddComponent<platform::WidgetInput>();
  input->onSubmit.Add([&] { submitted.push_back("sprite " + input->value); });

  Play(R"([{"type": "Canvas/Name", "text": "abc", "submit": true},
           {"type": "Table/Chat", "text": "hello", "submit": true}])");
  EXPECT_TRUE(player->succeeded()) << player->failure();
  EXPECT_EQ(submitted, (std::vector<std::string>{"ui abc", "sprite hello"}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(input->isSelected());
}

}  // namespace
