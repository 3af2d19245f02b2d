// The table scene "Game38": registered by its install call and loaded as the
// room entry loads it, with its own parts in place; drawn as the player sees
// a dealt hand at a 9-chair table.

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "tests/games/holdem/HoldemTableFixture.h"

namespace {

using namespace holdemtest;

// Checks the built table twice: once by looking up its parts, once by rendering it. The first test
// ends on an empty developer error log, so a part that is found but logs an error while loading or
// seating still fails. The second renders the seated table, adds cards straight from the pool
// without room messages, and renders again to compare quad counts. The PNG files are for viewing,
// as only their writing is checked.
TEST_F(HoldemTableTest, TheInstalledSceneHoldsTheTablesParts) {
  HoldemWiring::Install();
  EXPECT_TRUE(platform::SceneRegistry::Contains("Game38"));
  BuildHoldem(0);
  EXPECT_NE(platform::FindObjectOfType<platform::EventSystem>(), nullptr);
  EXPECT_NE(platform::FindObjectOfType<HoldemStep>(true), nullptr);
  EXPECT_NE(Panel(), nullptr);
  EXPECT_NE(Board(), nullptr);
  EXPECT_NE(Money(), nullptr);
  EXPECT_NE(ResourceContainer::Get<HoldemMyJokbo>(), nullptr);
  EXPECT_NE(ResourceContainer::Get<HoldemBoardJokbo>(), nullptr);
  for (int p = 0; p < HoldemWiring::kSeats; ++p) EXPECT_NE(Anchor(p), nullptr) << p;
  Seat(Chairs(9, 0));
  for (int p = 0; p < 9; ++p) EXPECT_NE(Marks(p), nullptr) << "every seat view carries its marks";
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << testing::PrintToString(platform::Log::DeveloperErrors());
}

TEST_F(HoldemTableTest, ADealtHandDrawsEveryCard) {
  BuildHoldem(0);
  Seat(Chairs(9, 0));
  Holdem_ChairState::SetupPlayer(9);
  platform::render::SceneRenderer renderer;
  const auto seated = renderer.Render();
  EXPECT_TRUE(platform::render::WritePng(seated, ::testing::TempDir() + "/holdem-seated.png"));
  const std::size_t before = renderer.stats().quads;
  for (int p = 0; p < 9; ++p)
    for (int k = 0; k < 2; ++k) {
      // Position 0 gets two open cards, numbers 1 and 2, and the other eight get card backs.
      HoldemCard* c = ResourcePool::Pop<HoldemCard>(p == 0 ? Card(1 + k, 4) : GameCardUtils::BackCard());
      c->transform()->SetPosition(Anchor(p)->cards[static_cast<std::size_t>(k)]->position());
    }
  for (int i = 0; i < 5; ++i) Board()->InitCard(Card(9 + i, 3), 0.01f, 0.01f, 0.01f, {}, {}, 5);
  Frames(30);
  const auto dealt = renderer.Render();
  EXPECT_TRUE(platform::render::WritePng(dealt, ::testing::TempDir() + "/holdem-dealt.png"));
  // Nine seats with two cards make 18 quads and the board adds 5. This is a lower bound, so cards
  // drawn with several quads pass too.
  EXPECT_GE(renderer.stats().quads, before + 18 + 5);
}

}  // namespace
