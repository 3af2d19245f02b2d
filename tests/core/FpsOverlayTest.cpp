// The frame-rate read-out draws its window on the immediate-mode overlay.

#include <algorithm>

#include "core/Diagnostics.h"
#include "platform/ui/Overlay.h"
#include "tests/support/EngineFixture.h"

using namespace platform;

namespace {
using FpsOverlay = testsupport::EngineTest;
}

// Runs the frame-rate indicator for a while and reads back the window and labels it drew on the
// overlay.
TEST_F(FpsOverlay, DrawsBothRatesInItsWindowEveryPass) {
  FPSIndicator::ResetForTests();
  auto* fps = GameObject::Create("fps")->AddComponent<FPSIndicator>();
  // 40 frames of 0.02 s make 0.8 s, so at least one period has been completed.
  Frames(40, 0.02);  // 50 frames a second, past one measuring period of 0.5 s
  const auto& drawn = GUI::commands();
  auto window = std::find_if(drawn.begin(), drawn.end(), [](auto& c) { return c.kind == OverlayCommand::Kind::Window; });
  ASSERT_NE(window, drawn.end());
  EXPECT_EQ(window->rect.x, fps->startRect.x);
  EXPECT_EQ(window->color, fps->color);
  std::vector<std::string> labels;
  for (auto& c : drawn)
    if (c.kind == OverlayCommand::Kind::Label) labels.push_back(c.text);
  // Two labels after 40 frames: the command list holds the latest pass, not a history.
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0], "50.0 FPS1");
  EXPECT_EQ(labels[1], "50 FPS2");
  // With colour updates off, the window is drawn white whatever the measured rate.
  fps->updateColor = false;
  Frames(1);
  EXPECT_EQ(GUI::commands().front().color, Color::white());
}
