#pragma once
// The Gin table scene with its views: the turn timer, the guide, the board
// button and the two seat views, on the own-hand fixture's live room
// connection.

#include <string>

#include "games/gin/GinButtons.h"
#include "games/gin/GinGuide.h"
#include "games/gin/GinPlayerPos.h"
#include "games/gin/GinTimer.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "tests/games/gin/GinHandFixture.h"

namespace gintest {

class GinViewsTest : public GinHandTest {
 protected:
  void SetUp() override {
    GinHandTest::SetUp();
    timer = ResourceContainer::Get<GinTimer>();
    guide = ResourceContainer::Get<GinGuide>();
    btn = ResourceContainer::Get<GinBoardBtn>();
    own = GinPlayerPos::At(0);
    other = GinPlayerPos::At(2);
    ASSERT_TRUE(timer && guide && btn && own && other);
    platform::Log::Clear();
  }
  // Every animation and sound the views played is one the shipped tables hold.
  void TearDown() override {
    std::string errors;
    for (const std::string& e : platform::Log::DeveloperErrors()) errors += e + "\n";
    EXPECT_EQ(errors, "");
    GinHandTest::TearDown();
  }

  static std::string Playing(const platform::SkeletonRendererBase* spine) {
    if (!spine) return "";
    auto entry = const_cast<platform::SkeletonRendererBase*>(spine)->AnimationState().GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  static bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }

  GinTimer* timer = nullptr;
  GinGuide* guide = nullptr;
  GinBoardBtn* btn = nullptr;
  GinPlayerPos* own = nullptr;
  GinPlayerPos* other = nullptr;
};

}  // namespace gintest
