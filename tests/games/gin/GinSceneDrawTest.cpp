// The Gin table scene loaded by its name and drawn as the player sees it:
// both seats, then a row of cards in front of the own seat.

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Physics.h"
#include "tests/games/gin/GinTableFixture.h"

namespace {

using gintest::GinTableTest;

platform::render::RenderStats Draw(const std::string& file) {
  platform::render::SceneRenderer renderer;
  auto picture = renderer.Render();
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
  return renderer.stats();
}

TEST_F(GinTableTest, TheSceneLoadsByNameAndDrawsItsSeatsAndCards) {
  GinWiring::Install();
  ASSERT_TRUE(platform::SceneRegistry::Contains("Game43"));
  platform::SceneManager::LoadScene("Game43");
  FramesUntil([] { return Gin_Step::Get() != nullptr; }, 10);
  MakeSound();
  Frames(2);
  ASSERT_NE(Gin_Step::Get(), nullptr);
  EXPECT_NE(platform::FindObjectOfType<platform::EventSystem>(true), nullptr);
  EXPECT_NE(platform::Camera::main()->gameObject()->GetComponent<platform::Physics2DRaycaster>(), nullptr);

  const auto empty = Draw("gin-empty.png");
  Seat(Chairs(1));
  const auto seated = Draw("gin-seated.png");
  EXPECT_GT(seated.quads, empty.quads);
  EXPECT_GT(seated.glyphs, empty.glyphs) << "the nicknames and money show";

  for (int i = 0; i < 11; ++i) {
    GinCard* card = Gin::GinUtil::GetCard(Gin::GinUtil::GetCardInfo(1 + i % 4, 1 + i, i));
    card->SetScale(Gin::E_CARD_SIZE::HAND);
    card->transform()->SetPosition({-25.0f + 6.0f * static_cast<float>(i), -22, 0});
    card->SetSortingOrder(i * Gin::GinUtil::cardSortingOrderDiff, "World");
  }
  Frames(1);
  // Each card draws its body and its face.
  EXPECT_GE(Draw("gin-cards.png").quads, seated.quads + 2 * 11);
}

}  // namespace
