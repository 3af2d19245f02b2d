// The Domino table drawn as the player sees it after the deal: every dealt
// bone shows at its seat, the own hand face up.

#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace {

using dominotest::DominoTableTest;

platform::render::RenderStats Draw(const std::string& file) {
  platform::render::SceneRenderer renderer;
  auto picture = renderer.Render();
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
  return renderer.stats();
}

TEST_F(DominoTableTest, TheDealtBonesDrawAtEverySeat) {
  BuildDomino(1, 2);
  Seat(Chairs(4, 2));
  const auto seated = Draw("domino-seated.png");
  DealAndWait(Deal({2, 3, 0, 1}, 7, FastDealTimes()));
  // Each bone draws its picture and its edge.
  EXPECT_GE(Draw("domino-dealt.png").quads, seated.quads + 2 * 28);
}

}  // namespace
