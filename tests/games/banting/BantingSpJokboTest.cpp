// The special-hand show: the 13-card straights' character and fire with the
// title one unit lower, the rotating light of the other patterns, the title
// copy left at the centre when several players registered specially, and
// the stacks the special registration action gives it.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/games/banting/BantingDealFixture.h"

using namespace bantingtest;
using Banting::E_PATTERN;

namespace {

float Angle(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }

// The stacks of the special registration action.
struct ShowStacks {
  explicit ShowStacks(int sixTenths)
      : frames(100, 0.1f, "SPREG_ANI_FRAME"),
        textLight(2, 0.2f, "SPREG_TEXT_LIGHT"),
        alpha(14, 0.3f, "SPREG_ALPHA"),
        six(sixTenths, 0.6f, "SPREG_06") {}
  TimeContainer::Stack frames, textLight, alpha, six;
};

}  // namespace

class BantingSpJokboTest : public BantingDealTable {
 protected:
  platform::Coroutine Play(E_PATTERN pat, int playerIdx, bool moveText, ShowStacks& s) {
    return Show()->StartCoroutine(Show()->PlaySPJokbo(pat, playerIdx, moveText, s.frames, s.textLight, s.alpha, s.six));
  }
  // Frames enough for every fade the show started to end.
  static void Settle() { Frames(120); }
};

TEST_F(BantingSpJokboTest, ThirteenCardStraightsPlayTheCharacterAndLowerTheTitle) {
  struct Case {
    E_PATTERN pat;
    bool straight13;
  };
  const Case cases[] = {{E_PATTERN::PT_STRAIGHT13_FLUSH, true},
                        {E_PATTERN::PT_STRAIGHT13, true},
                        {E_PATTERN::PT_ROYAL_SF, false},
                        {E_PATTERN::PT_FULLHOUSE, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pat));
    BantingSpJokbo* show = Show();
    show->sprLightRotate->transform()->SetLocalEulerAngles({0, 0, 0});
    show->sprChar->sprite = "untouched";
    platform::AudioRecorder::Clear();
    platform::Log::Clear();
    ShowStacks stacks(3);
    Finish(Play(c.pat, 1, false, stacks));
    Settle();
    EXPECT_EQ(Plays("E_13STRAIGHT"), 1);
    const float titleY = c.straight13 ? -1.0f : 0.0f;
    EXPECT_FLOAT_EQ(show->sprTextEff->transform()->localPosition().y, titleY);
    EXPECT_FLOAT_EQ(show->sprText->transform()->localPosition().y, titleY);
    EXPECT_EQ(show->sprText->sprite, show->textSprites.back());
    EXPECT_EQ(show->sprTextLight->transform()->localScale(), platform::Vector3(1.35f, 1.4f, 1));
    // The character's best sequence played twice on the straights only; the
    // light's last turn is 135° there and 450° elsewhere.
    EXPECT_EQ(show->sprChar->sprite, c.straight13 ? show->charBestSprites.back() : "untouched");
    EXPECT_NEAR(Angle(show->sprLightRotate->transform()->localEulerAngles().z), c.straight13 ? 135.0f : 90.0f, 0.5f);
    for (auto* faded : {show->sprText.get(), show->sprGold.get(), show->sprTextEff.get(), show->sprTextLight.get(),
                        show->sprLightRotate.get(), show->sprLightRotateBG.get(), show->sprFire.get()})
      EXPECT_FLOAT_EQ(faded->color.a, 0.0f) << faded->gameObject()->name();
    EXPECT_FLOAT_EQ(show->sprChar->color.a, 0.0f);
    // The stacks hold what the show takes: one 0.6 s timer for the straights, two otherwise.
    EXPECT_EQ(stacks.six.Count(), c.straight13 ? 2 : 1);
    EXPECT_EQ(stacks.textLight.Count(), 0);
    EXPECT_FALSE(StackExhausted());
  }
}

TEST_F(BantingSpJokboTest, SeveralRegistrantsLeaveATitleCopyAtTheCentre) {
  struct Case {
    E_PATTERN pat;
    int playerIdx;
    float scale;
  };
  const Case cases[] = {{E_PATTERN::PT_STRAIGHT13, 0, 1.4f},
                        {E_PATTERN::PT_STRAIGHT13_FLUSH, 2, 0.8f},
                        {E_PATTERN::PT_QUADRUPLE, 3, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerIdx);
    BantingSpJokbo* show = Show();
    ShowStacks stacks(3);
    Finish(Play(c.pat, c.playerIdx, true, stacks));
    Settle();
    platform::SpriteRenderer* copy = show->sprTextDummy.get();
    EXPECT_EQ(copy->sprite, show->textSprites.back());
    EXPECT_FLOAT_EQ(copy->color.a, 1.0f);
    EXPECT_EQ(copy->transform()->localPosition(), platform::Vector3(0, 0, 0));
    EXPECT_EQ(copy->transform()->localScale(), platform::Vector3(c.scale, c.scale, 1));
    EXPECT_FLOAT_EQ(show->sprText->color.a, 0.0f);
    EXPECT_FALSE(StackExhausted());
  }
}

TEST_F(BantingSpJokboTest, ASpriteSequenceTakesOneTimerPerImageAndClearsOnRequest) {
  BantingSpJokbo* show = Show();
  platform::SpriteRenderer* fire = show->sprFire.get();
  const std::vector<std::string> images = {"a", "b", "c"};
  struct Case {
    int repeat;
    bool clear;
    int pops;
    const char* last;
  };
  const Case cases[] = {{1, false, 3, "c"}, {2, true, 6, "c"}, {0, true, 0, "a"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repeat);
    TimeContainer::Stack frames(10, 0.05f, "FRAMES");
    fire->color = platform::Color(1, 1, 1, 0);
    Finish(show->PlaySpriteAni(fire, images, frames, c.clear, c.repeat));
    EXPECT_EQ(10 - frames.Count(), c.pops);
    EXPECT_EQ(fire->sprite, c.last);
    EXPECT_FLOAT_EQ(fire->color.a, c.clear ? 0.0f : 1.0f);
  }
}
