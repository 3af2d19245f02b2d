// The round banners (language, stop values, the result banner's settle), the
// special-hand animation and the older skeletal banner.

#include <gtest/gtest.h>

#include "games/darez/DarezResult.h"
#include "games/darez/DarezRound.h"
#include "platform/ui/Camera.h"
#include "shell/text/StringTables.h"
#include "tests/games/darez/DarezFixture.h"

namespace {

using namespace dareztest;
using platform::Vector3;

class DarezRoundTest : public DarezTest {
 protected:
  void SetUp() override {
    DarezTest::SetUp();
    BuildDarez();
  }
  static Darez_Round* Round() { return ResourceContainer::Get<Darez_Round>("Round"); }
  static platform::SpriteRenderer* Banner() { return Round()->render.get(); }
  static bool Shown() { return Banner()->gameObject()->activeSelf(); }
};

TEST_F(DarezRoundTest, TheTableRegistersTheBannerAndFourResultDisplays) {
  ASSERT_NE(Round(), nullptr);
  for (int p = 0; p < DarezWiring::kSeats; ++p) {
    DarezResultObj* display = DarezResultObj::At(p);
    ASSERT_NE(display, nullptr) << p;
    EXPECT_EQ(display->id, "Player" + std::to_string(p));
    EXPECT_EQ(display->cardOver.size(), 3u);
  }
  EXPECT_FALSE(Shown());
}

TEST_F(DarezRoundTest, StopValuesAndNoneHideTheBannerAtOnce) {
  Round()->PlayRoundAnim(eRoundChangingFX::ROUND1START);
  Frames(2);
  ASSERT_TRUE(Shown());
  for (auto fx : {eRoundChangingFX::ROUND1STOP, eRoundChangingFX::ROUND2STOP, eRoundChangingFX::ROUND3STOP,
                  eRoundChangingFX::NONE}) {
    Round()->SetAcitveRound(true);
    EXPECT_FALSE(Round()->PlayRoundAnim(fx));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Round()->Estep, fx);
  }
}

}  // namespace
