// The dealer's dish: the shuffle's length against the server's animation
// time, the reveal variant chosen by the own winnings, and the reveal played
// on the skeleton's own timings to its end.

#include <gtest/gtest.h>

#include "games/animaldice/ADDish.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace {

using dicetest::AnimalDiceTest;

constexpr double kStep = 0.01;

// Seconds until the predicate holds, in steps of kStep.
double SecondsUntil(const std::function<bool()>& done, double limit = 10) {
  double t = 0;
  while (!done() && t < limit) {
    platform::Engine::Step(kStep);
    t += kStep;
  }
  return t;
}

R_42_SHUFFLE Shuffle(int aniTimeMs) {
  R_42_SHUFFLE pk;
  pk.nSTEP = 6;
  pk.stGAME_IDX = stINT64::FromInt64(77);
  pk.nANITIME = aniTimeMs;
  return pk;
}

TEST_F(AnimalDiceTest, TheShuffleClosesTheDishAndEndsByTheServersAnimationTime) {
  struct Case {
    int aniTimeMs;
    double ends;  // seconds after the action starts
  };
  const Case cases[] = {{5000, 3.5}, {3000, 3.0}, {2000, 2.26}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aniTimeMs);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    BuildDice(0);
    ADDishDiceManager* dish = ADDishDiceManager::Find();
    ASSERT_NE(dish, nullptr);
    Deliver(static_cast<std::int32_t>(ANIMALDICE_PK::R_42_SHUFFLE), Shuffle(c.aniTimeMs));
    SecondsUntil([] { return Kelvane::ActionPlayer::IsPlaying("DishShuffle"); }, 1);
    const double ends = SecondsUntil([] { return !Kelvane::ActionPlayer::IsPlaying("DishShuffle"); });
    EXPECT_NEAR(ends, c.ends, 0.05);
    // The dish closed over the dice, which slid in and vanished under it.
    EXPECT_EQ(dish->dishDiceSpine->AnimationState().GetCurrent(0)->animationName(), "close_under");
    EXPECT_EQ(dish->dishDiceSpineCover->AnimationState().GetCurrent(1)->animationName(), "close_top");
    EXPECT_FLOAT_EQ(dish->dishDiceSpine->Skeleton().A(), 1.0f);
    EXPECT_EQ(dish->dicepack->transform()->position(), dish->arrivePos->position());
    EXPECT_EQ(dish->diceImage->color.a, 0);
    EXPECT_EQ(Plays("AD_DishAppear"), 1);
    EXPECT_EQ(Plays("AD_DishShuffle"), 1);
  }
}

TEST(AnimalDiceDishRank, WinningsJustBelowAtAndAboveEachBoundPickTheReveal) {
  constexpr std::int64_t M = 1000;
  const auto win = [](int place, int multi) {
    st42_WINTABLE_INFO w;
    w.nTABLEPOS = place;
    w.nMULTI = multi;
    return w;
  };
  struct Case {
    std::int64_t bet;  // the own bet on place 10
    int multi;         // place 10's multiplier
    eADDishRank rank;
  };
  const Case cases[] = {
      {M - 1, 1, eADDishRank::NOTHING},         {M, 1, eADDishRank::ONE_TIME},
      {M + 1, 1, eADDishRank::ONE_TIME},        {3 * M - 1, 1, eADDishRank::ONE_TIME},
      {3 * M, 1, eADDishRank::THREE_TIMES},     {3 * M + 1, 1, eADDishRank::THREE_TIMES},
      {5 * M - 1, 1, eADDishRank::THREE_TIMES}, {5 * M, 1, eADDishRank::FIVE_TIMES},
      {5 * M + 1, 1, eADDishRank::FIVE_TIMES},  {M, 3, eADDishRank::THREE_TIMES},
      {M - 1, 3, eADDishRank::ONE_TIME},        {5 * M, 0, eADDishRank::NOTHING},
      {5 * M, -1, eADDishRank::NOTHING},        {2 * M, 2, eADDishRank::THREE_TIMES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bet << " x" << c.multi);
    EXPECT_EQ(DishRankOfWinnings({win(10, c.multi)}, {{eADBetPlace(10), c.bet}}, M), c.rank);
  }
  // Bets on places that did not win count nothing; several winning places add up.
  EXPECT_EQ(DishRankOfWinnings({win(10, 2)}, {{eADBetPlace(20), 9 * M}}, M), eADDishRank::NOTHING);
  EXPECT_EQ(DishRankOfWinnings({win(10, 2), win(20, 1)}, {{eADBetPlace(10), M}, {eADBetPlace(20), M}}, M), eADDishRank::THREE_TIMES);
  // No bet at all, also in a room whose maximum is 0 or not known (-1).
  for (const std::int64_t max : {M, std::int64_t{0}, std::int64_t{-1}})
    EXPECT_EQ(DishRankOfWinnings({win(10, 5), win(12, 2)}, {}, max), eADDishRank::NOTHING) << max;
}

TEST_F(AnimalDiceTest, TheRevealPlaysItsSoundAtItsFractionAndRunsPastTheServersOpenTime) {
  struct Case {
    eADDishRank rank;
    std::string under, sound;
    double length, soundAt;
  };
  const Case cases[] = {
      {eADDishRank::NOTHING, "open_under", "AD_DishCoverOpen", 2.5, 0.5 * 2.5},
      {eADDishRank::ONE_TIME, "1_under", "AD_DishCoverOpen2", 4.0, 0.2 * 4.0},
      {eADDishRank::THREE_TIMES, "2_under", "AD_DishCoverOpen2", 4.0, 0.2 * 4.0},
      {eADDishRank::FIVE_TIMES, "3_under", "AD_DishCoverOpen3", 4.0, 0.2 * 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.under);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    BuildDice(0);
    ADDishDiceManager* dish = ADDishDiceManager::Find();
    SetDicePack({1, 2, 6});
    // The server's open time (1 s) is shorter than every reveal animation.
    dish->StartResultDice(TimeContainer("RESULT_DICE", 1.0f, false), c.rank);
    EXPECT_EQ(dish->dishDiceSpine->AnimationState().GetCurrent(0)->animationName(), c.under);
    const double sound = SecondsUntil([&] { return Plays(c.sound) > 0; });
    EXPECT_NEAR(sound, c.soundAt, 0.05);
    // The dice show under the lifting cover and fade near the end.
    const double shown = SecondsUntil([&] { return dish->diceImage->color.a == 1; });
    EXPECT_LT(sound + shown, c.length);
    SecondsUntil([&] { return dish->dishDiceSpine->AnimationState().GetCurrent(0)->IsComplete(); });
    EXPECT_LT(dish->diceImage->color.a, 1);
    EXPECT_EQ(Plays(c.sound), 1);
    if (c.rank != eADDishRank::NOTHING) {
      EXPECT_EQ(Plays("AD_DishCoverOpen"), 0);
    }
    EXPECT_FLOAT_EQ(dish->dishDiceSpine->Skeleton().A(), 1.0f);
    // The dice pack shows the three dice of the result.
    for (int i = 0; i < 3; ++i) {
      const int pack = dish->dicepack->name() == "DicePack1" ? 1 : 2;
      const auto* die = ResourceContainer::Get<platform::Image>("DiceSymbol" + std::to_string(3 * (pack - 1) + i + 1));
      EXPECT_EQ(die->sprite, std::string("ad_dice_") + "126"[i]);
    }
    const float angle = dish->dicepack->transform()->localEulerAngles().z;
    EXPECT_TRUE(angle <= 20.01f || angle >= 339.99f) << angle;
  }
}

}  // namespace
