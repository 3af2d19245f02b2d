// A table scene draws its table: the seats are seen on a green felt, not on
// black, and each seat view draws over the table.

#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "tests/games/darez/DarezFixture.h"

namespace {

using namespace dareztest;

class TableBackgroundDrawTest : public DarezRoomTest {};

platform::Color32 PixelAt(const platform::render::Surface& s, platform::Vector3 screen) {
  return s.GetPixel(static_cast<int>(screen.x), s.height() - 1 - static_cast<int>(screen.y));
}

TEST_F(TableBackgroundDrawTest, TheSeatsSitOnAGreenTableAndDrawOverIt) {
  Enter();
  Frames(70);
  platform::render::SceneRenderer renderer;
  const platform::render::Surface seated = renderer.Render();
  EXPECT_TRUE(platform::render::WritePng(seated, ::testing::TempDir() + "/table-background.png"));
  platform::Camera* camera = platform::Camera::main();
  ASSERT_NE(camera, nullptr);
  std::vector<platform::Vector3> seats;
  for (int position : {0, 2, 3}) {
    GamePlayer* view = GamePlayer::Shown(position);
    ASSERT_NE(view, nullptr) << position;
    seats.push_back(camera->WorldToScreenPoint(view->transform()->position()));
    view->gameObject()->SetActive(false);
  }
  const platform::render::Surface empty = renderer.Render();
  // The felt, green over red and blue, lies between the seats and under them.
  auto felt = [](platform::Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; };
  EXPECT_TRUE(felt(PixelAt(empty, {platform::Screen::width() / 2.0f, platform::Screen::height() / 2.0f, 0})));
  for (const platform::Vector3& at : seats) {
    EXPECT_TRUE(felt(PixelAt(empty, at))) << "the table under the seat at " << at.x << ", " << at.y;
    EXPECT_FALSE(PixelAt(seated, at) == PixelAt(empty, at)) << "the seat at " << at.x << ", " << at.y << " is drawn";
  }
}

}  // namespace
