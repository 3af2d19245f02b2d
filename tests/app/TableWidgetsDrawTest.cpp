#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/ui/SideMenu.h"
#include "table/widgets/GameChat.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "table/widgets/JackpotResult.h"
#include "table/widgets/TableWidgetsWiring.h"
#include "tests/table/TableFixture.h"

namespace {

using namespace tabletest;

class TableWidgetsDrawTest : public TableTest {};

// The widgets every table carries are drawn: opening the panels and the win
// show adds pictures and text to the screen.
TEST_F(TableWidgetsDrawTest, TheOpenedWidgetsDrawOnTheTable) {
  TableWidgetsWiring::Install();
  BuildTable(Parts(4));
  platform::render::SceneRenderer renderer;
  renderer.Render();
  const auto before = renderer.stats();

  TableLinks::OpenChatTab();
  GamePanelGiftQuest::Find()->sideMenu->OnHandle();
  JackpotResult::Find()->StartResult(nullptr, "winner", 1234567, 0, 0, {}, true);
  Frames(60);
  auto picture = renderer.Render();
  const auto after = renderer.stats();
  EXPECT_GT(after.quads, before.quads + 20);
  EXPECT_GT(after.glyphs, before.glyphs);
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/table-widgets.png"));
}

}  // namespace
