// The round banners (language, stop values, the result banner's settle), the
// special-hand animation and the older skeletal banner.

#include <gtest/gtest.h>

#include "games/darez/DarezResult.h"
#include "games/darez/DarezRound.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "shell/text/StringTables.h"
#include "tests/games/darez/DarezFixture.h"

namespace {

using namespace dareztest;
using platform::Vector3;

// Plays the round banners and a special-hand animation a set number of frames at a time, then
// reads sprites, scales, positions and active flags back from the scene. The helpers look the
// banner up by its key on every call and dereference it unchecked, so the table must be built
// before they are used. Start and result banners run as coroutines, while a stop value acts inside
// the call. Frame counts rest on 60 frames a second.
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
    // Shows the banner again before each value; it is already hidden after the first stop, so the
    // later values would otherwise prove nothing.
    Round()->SetAcitveRound(true);
    // No frame runs before the next check, so the hiding cannot be left to a coroutine.
    EXPECT_FALSE(Round()->PlayRoundAnim(fx));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Round()->Estep, fx);
  }
}

}  // namespace

namespace {

class DarezBannerTest : public DarezRoundTest {
 protected:
  void TearDown() override {
    StringTableManager::ResetForTests();
    DarezRoundTest::TearDown();
  }
  // Adds a new manager object on every call, so a test that switches language has to remove the
  // earlier one first.
  static void Language(ELANGUAGE language) {
    platform::BuildScope scope;
    platform::GameObject::Create("Strings")->AddComponent<StringTableManager>()->m_language = language;
  }
};

TEST_F(DarezBannerTest, StartBannersScaleInTheirLanguagesPictureAndFallBackToTheFirstEnglishOne) {
  struct Case {
    ELANGUAGE language;
    eRoundChangingFX fx;
    std::string sprite;
  } cases[] = {
      {ELANGUAGE::ENGLISH, eRoundChangingFX::ROUND2START, "round2_en"},
      {ELANGUAGE::INDIA, eRoundChangingFX::ROUND3START, "round3_in"},
  };
  for (const Case& c : cases) {
    Language(c.language);
    platform::Coroutine grow = Round()->PlayRoundAnim(c.fx);
    EXPECT_TRUE(grow);
    EXPECT_EQ(Banner()->sprite, c.sprite);
    // No frame has run since the start, so the banner is still near zero size.
    EXPECT_LT(Banner()->transform()->localScale().x, 0.1f);
    Frames(62);
    EXPECT_FALSE(grow.running());
    EXPECT_EQ(Banner()->transform()->localScale(), Vector3::one());
    StringTableManager::ResetForTests();
    // The search includes inactive objects and the removal is immediate, so the next case finds
    // only its own string table.
    for (auto* s : platform::FindObjectsOfType<StringTableManager>(true)) platform::DestroyImmediate(s->gameObject());
  }
  // The list is too short for the third round's banner. The expected round1_en is not in it
  // either, so the fallback is a fixed name and not the list's first entry.
  Round()->roundSprite = {"only_one"};
  Language(ELANGUAGE::INDIA);
  Round()->PlayRoundAnim(eRoundChangingFX::ROUND3START);
  EXPECT_EQ(Banner()->sprite, "round1_en");
}

TEST_F(DarezBannerTest, TheResultBannerStartsAboveAtAThirdAndSettlesOverItsTime) {
  // Read before the start, because the call itself lifts the banner by 20.
  const Vector3 home = Banner()->transform()->position();
  platform::Coroutine show = Round()->PlayRoundAnim(eRoundChangingFX::RESULT);
  ASSERT_TRUE(show);
  EXPECT_TRUE(Shown());
  EXPECT_NEAR(Banner()->transform()->position().y, home.y + 20.0f, 1e-4);
  Frames(2);
  EXPECT_NEAR(Banner()->transform()->localScale().x, 0.3f, 0.02f);
  // After 32 frames, about 0.53 s, the banner is still settling; after 64, about 1.07 s, it must
  // be done.
  Frames(30);
  EXPECT_TRUE(show.running());
  Frames(32);
  EXPECT_FALSE(show.running());
  EXPECT_NEAR(Banner()->transform()->position().y, home.y, 1e-4);
  EXPECT_EQ(Banner()->transform()->localScale(), Vector3::one());
  EXPECT_EQ(Round()->Estep, eRoundChangingFX::RESULT);
}

TEST_F(DarezBannerTest, TheSpecialHandAnimationRunsItsFramesAndLightsThenSettles) {
  DarezResultObj* display = DarezResultObj::At(2);
  DarezMaubinh* m = display->maubinhObj.get();
  const auto& frames = DarezJokboManager::Instance()->Anitext;
  // An interval of 0.1 s is six frames, so the first picture lasts until about frame 12 and the
  // second until about 18. The checks at 9, 13 and 19 avoid the changes themselves.
  display->MaubinhAnimation(TimeContainer(0.1f), TimeContainer(0.1f), TimeContainer(0.1f), TimeContainer(1.0f));
  EXPECT_TRUE(m->gameObject()->activeSelf());
  EXPECT_TRUE(m->MyPadMaubinhPad->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(m->transform()->localScale().x, 0.6f);
  EXPECT_EQ(m->MaubinhText->sprite, frames[0]);
  // The first frame holds for two intervals, then one frame per interval.
  Frames(9);
  EXPECT_EQ(m->MaubinhText->sprite, frames[0]);
  Frames(4);
  EXPECT_EQ(m->MaubinhText->sprite, frames[1]);
  Frames(6);
  EXPECT_EQ(m->MaubinhText->sprite, frames[2]);
  // The lights turn 400 degrees a second.
  const float z0 = m->Light->transform()->localEulerAngles().z;
  Frames(6);
  float turned = m->Light->transform()->localEulerAngles().z - z0;
  // Angles wrap at 360: a turn from 350 to 30 gives -320, and adding 360 restores the 40.
  if (turned < 0) turned += 360;
  EXPECT_NEAR(turned, 40.0f, 1.0f);
  // After the loop time: lights and rotation off, settled at half size; the text runs on.
  Frames(60);
  EXPECT_FALSE(m->Light->enabled());
  EXPECT_FALSE(m->MaubinhRotate->enabled());
  Frames(45);
  EXPECT_NEAR(m->transform()->localScale().x, 0.5f, 1e-4);
  const std::string now = m->MaubinhText->sprite;
  // One frame more than an interval, so the picture must have changed at least once.
  Frames(7);
  EXPECT_NE(m->MaubinhText->sprite, now);
  m->Clear();
  EXPECT_FALSE(m->MyPadMaubinhPad->gameObject()->activeSelf());
}

TEST_F(DarezBannerTest, TheOlderBannerPlaysItsSkeletalAnimations) {
  DarezRound* older = nullptr;
  {
    platform::BuildScope scope;
    auto* go = platform::GameObject::Create("OldRound");
    older = go->AddComponent<DarezRound>();
    auto* spine = go->AddComponent<platform::SkeletonAnimation>();
    spine->skeletonDataAsset = platform::SkeletonDataAsset::Load("DarezRound");
    older->roundChangingSpine = spine;
  }
  Frames(1);
  auto current = [&] {
    auto entry = older->roundChangingSpine->AnimationState().GetCurrent(0);
    return entry ? entry->animationName() : std::string();
  };
  older->ChangeStart(eRoundChangingFX::ROUND2START, 0);
  EXPECT_EQ(current(), "round_2_start");
  older->ChangeStart(eRoundChangingFX::ROUND2STOP, 0.5f);
  EXPECT_EQ(current(), "round_2_end");
  // About 0.58 s, just past the 0.5 s given to the stop, after which track 0 must be empty.
  Frames(35);
  EXPECT_EQ(current(), "");
  older->ChangeStart(eRoundChangingFX::RESULT, 0);
  EXPECT_EQ(current(), "result");
  EXPECT_EQ(older->Estep, eRoundChangingFX::RESULT);
}

}  // namespace
