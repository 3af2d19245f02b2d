#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Runs under a virtual display (the test command wraps it in xvfb-run).
class WindowTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    Screen::SetNativeResolution(320, 240);
  }
  void Frame() {
    window.PumpEvents();
    Engine::Step(1.0 / 60.0);
    renderer.Render(picture);
    window.Present(picture);
  }
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window.sdlWindow());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
  }

  render::PcWindow window;
  render::SceneRenderer renderer;
  render::Surface picture;
};

TEST_F(WindowTest, MouseClickAtAButtonPressesItKeysArriveAndTheWindowClosesCleanly) {
  MakeEventSystem();
  Canvas* canvas = MakeCanvas();
  canvas->scaleWithScreenSize = false;
  int clicks = 0;
  // Centred 60 px right of and 40 px below the screen's centre: window pixel (220, 160).
  MakeButton(canvas->gameObject(), "Ok", {60, -40}, {80, 40}, &clicks)->image()->sprite = "btn_ok";

  std::string error;
  ASSERT_TRUE(window.Open("casino-client test", Screen::width(), Screen::height(), &error)) << error;
  int w = 0, h = 0;
  SDL_GetWindowSize(window.sdlWindow(), &w, &h);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 240);
  for (int i = 0; i < 3; ++i) Frame();

  // A click beside the button presses nothing.
  SDL_WarpMouseInWindow(window.sdlWindow(), 40, 40);
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 40, 40));
  Frame();
  Push(Mouse(SDL_MOUSEBUTTONUP, 40, 40));
  Frame();
  Frame();
  EXPECT_EQ(clicks, 0);

  SDL_WarpMouseInWindow(window.sdlWindow(), 220, 160);
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 220, 160));
  Frame();
  EXPECT_EQ(Input::mousePosition().x, 220);
  EXPECT_EQ(Input::mousePosition().y, 80);  // bottom-left origin
  Push(Mouse(SDL_MOUSEBUTTONUP, 220, 160));
  Frame();
  Frame();
  EXPECT_EQ(clicks, 1);

  // Escape is the back key; typed text reaches the input.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "\xC3\xA0");
  Push(text);
  window.PumpEvents();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::inputString(), "\xC3\xA0");

  // A finger on the screen is a touch in screen pixels, gone after it lifts.
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.75f;
  Push(finger);
  window.PumpEvents();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{80, 60}));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  finger.type = SDL_FINGERUP;
  Push(finger);
  window.PumpEvents();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  window.PumpEvents();
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);

  // Closing the window is reported, and the window goes.
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(window.sdlWindow());
  Push(close);
  EXPECT_FALSE(window.PumpEvents());
  EXPECT_TRUE(window.closeRequested());
  window.Close();
  EXPECT_FALSE(window.isOpen());
}

// Records the application notices it gets, in order.
class AppNotices : public Behaviour {
 public:
  std::vector<std::string> seen;
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

TEST_F(WindowTest, MinimiseAndFocusLossReachTheApplicationAsABackgroundTrip) {
  auto* notices = GameObject::Create("Notices")->AddComponent<AppNotices>();
  std::string error;
  ASSERT_TRUE(window.Open("casino-client test", Screen::width(), Screen::height(), &error)) << error;
  Frame();
  notices->seen.clear();
  auto windowEvent = [&](SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.windowID = SDL_GetWindowID(window.sdlWindow());
    Push(e);
  };
  // Minimised: focus goes, then the app pauses; a second notice of either changes nothing.
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(window.PumpEvents());
  EXPECT_TRUE(Engine::isPaused());
  // Restored: the app resumes, then takes the focus back.
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(window.PumpEvents());
  EXPECT_FALSE(Engine::isPaused());
  EXPECT_EQ(notices->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  window.Close();
}

}  // namespace
