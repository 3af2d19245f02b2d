// The seat result display: grade pictures, multiplier fonts, the special
// backgrounds and flashes, money texts and fonts, the grade voices, the
// all-kill stamp and money, the final result money, the win glow and the
// clear between hands.

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "games/darez/DarezResult.h"
#include "games/darez/DarezRound.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichText.h"
#include "tests/games/darez/DarezResultFixture.h"

namespace {

using namespace dareztest;

// Drives the result display of single seats by calling its methods directly, without stage
// messages, and then reads back pictures, fonts, colours, texts and recorded sounds. The fades and
// counts run on time containers that advance only with the frames, so each frame count is chosen
// to land inside or after a particular phase, at sixty frames a second. The table comes from the
// base fixture, but nobody is seated; the voice test deals the own hand it needs. Display objects
// and the sound recording outlive a table row, so rows reset what they check or compare counts
// before and after.
class DarezResultTest : public DarezResultTable {
 protected:
  // Plays of every variant of a high-card voice.
  static int HighCardPlays() {
    // Counts over the whole recording so far, so callers must take the difference of two readings.
    // Matching a part of the name covers the variants of a voice, whichever one was played.
    int n = 0;
    for (const auto& played : platform::AudioRecorder::Played())
      if (played.clip.find("HIGH") != std::string::npos) ++n;
    return n;
  }
};

// In these rows codes up to 7 fill the line picture and the others the special picture. From 100
// up the picture number is the code less 100, so 103 gives F_JSP3.
TEST_F(DarezResultTest, GradePicturesComeFromTheHandStoreByCode) {
  struct Case {
    int code;
    std::string line, special;
  } cases[] = {
      {0, "JB0", ""},        {7, "JB7", ""},          {8, "", "JB8"},  {10, "", "JB10"},
      {11, "", "F_JSP11"},   {15, "", "F_JSP15"},     {103, "", "F_JSP3"}, {107, "", "F_JSP7"},
  };
  for (const Case& c : cases) {
    DarezResultObj* d = D(1);
    // Both pictures are emptied for each row, so a code that writes to the wrong one, or to both,
    // is noticed.
    d->jokboImage->sprite = "";
    d->SPJokboImage->sprite = "";
    d->SetJokbo(c.code);
    EXPECT_EQ(d->jokboImage->sprite, c.line) << c.code;
    EXPECT_EQ(d->SPJokboImage->sprite, c.special) << c.code;
  }
  // Codes outside the table change nothing; a name the store lacks is an empty picture.
  D(1)->SPJokboImage->sprite = "kept";
  for (int code : {-1, 16, 99}) D(1)->SetJokbo(code);
  EXPECT_EQ(D(1)->SPJokboImage->sprite, "kept");
  // By the same rule 130 asks for picture 30, which the store does not have. Unlike the codes
  // above, it does replace the sprite, with an empty one.
  D(1)->SetJokbo(130);
  EXPECT_EQ(D(1)->SPJokboImage->sprite, "");
}

// The font depends on the grade as well as the multiplier: at two times, grade 3 takes MFont and
// grade 9 takes SMFont.
TEST_F(DarezResultTest, MultiplierFontsFollowTheGradeOnlyFromTwoTimesUp) {
  DarezResultObj* d = D(2);
  struct Case {
    int multi, code;
    std::string font;
  } cases[] = {{2, 3, d->MFont}, {2, 9, d->SMFont}, {3, 105, d->SMFont}, {4, 12, d->MMFont}};
  for (const Case& c : cases) {
    d->MultiText->font = "none";
    d->MultifontSet(c.multi, c.code);
    EXPECT_EQ(d->MultiText->font, c.font) << c.multi << " " << c.code;
  }
  d->MultiText->font = "none";
  // Neither call may touch the font: the first fails on the multiplier although grade 12 has a
  // font, the second on a code that belongs to no group of grades.
  d->MultifontSet(1, 12);
  d->MultifontSet(2, 50);
  EXPECT_EQ(d->MultiText->font, "none");
}

TEST_F(DarezResultTest, MoneyTextsCarryTheirSignAndFont) {
  DarezResultObj* d = D(1);
  // One call writes the amount to the round, mis-set and all-kill texts alike. Zero counts as a
  // win here, with a plus sign and the win font.
  d->SetResultMoney(1, 0);
  EXPECT_EQ(d->thisRoundGoldText->text, "+0");
  EXPECT_EQ(d->thisRoundGoldText->font, d->winFont);
  EXPECT_EQ(d->maubinhLoseText->text, "+0");
  d->SetResultMoney(1, -2500);
  EXPECT_EQ(d->AllKillGoldText->text, "-2.5K");
  EXPECT_EQ(d->thisRoundGoldText->font, d->loseFont);

  // The game result: size 48 on the own seat, 38 elsewhere.
  D(0)->SetGameResultMoney(0, 1200);
  d->SetGameResultMoney(1, -1200);
  EXPECT_EQ(D(0)->ThisGameResultText->fontSize, 48);
  EXPECT_EQ(D(0)->ThisGameResultText->text, "+1.2K");
  EXPECT_EQ(d->ThisGameResultText->fontSize, 38);
  EXPECT_EQ(d->ThisGameResultText->font, d->loseFont);

  // The running total counts over its container; 0 is a win.
  d->TotalRolling(600, TimeContainer(0.5f));
  d->TotalRolling(-600, TimeContainer(0.5f));
  EXPECT_EQ(d->totalGold, 0);
  EXPECT_EQ(d->thisGameGoldText->font, d->winFont);
  d->TotalRolling(-300, TimeContainer(0.5f));
  Frames(40);
  EXPECT_EQ(d->GetTotalGold(), -300);
  EXPECT_EQ(d->thisGameGoldText->text, "-300");
  EXPECT_EQ(d->thisGameGoldText->font, d->loseFont);
  EXPECT_FLOAT_EQ(d->thisGameGoldText->color.a, 1.0f);

  // Totals a server pushes past 64 bits stay at the limit.
  d->TotalRolling(std::numeric_limits<std::int64_t>::max(), TimeContainer(0.0f));
  d->TotalRolling(std::numeric_limits<std::int64_t>::max(), TimeContainer(0.0f));
  EXPECT_EQ(d->totalGold, std::numeric_limits<std::int64_t>::max());
}

TEST_F(DarezResultTest, TheAllKillMoneyCountsShowsAndFadesAndZeroIsALoss) {
  DarezResultObj* d = D(3);
  d->AllKillGoldText->text = "0";
  // The first stack gives the count and the two fades 0.5 s each, the second gives the 1 s show
  // between them.
  d->AllKillGoldRolling(900, TimeContainer::Stack(3, 0.5f, "ALLKILL"), TimeContainer::Stack(1, 1.0f, "ALLKILL"));
  // No frame has run yet, so the sound and the font belong to the call itself and not to the end
  // of the count.
  EXPECT_EQ(Plays("RollingShot_Money"), 1);
  EXPECT_EQ(d->AllKillGoldText->font, d->winFont);
  EXPECT_EQ(d->AllKillGoldText->fontSize, 21);
  Frames(33);
  EXPECT_EQ(d->AllKillGoldText->text, "+900");
  EXPECT_FLOAT_EQ(d->AllKillGoldImageBG->color.a, 1.0f);
  // That makes 88 frames, just short of the 90 that the 0.5 s count and the 1 s show take
  // together, so the text must still be opaque.
  Frames(55);  // the show container
  EXPECT_FLOAT_EQ(d->AllKillGoldText->color.a, 1.0f);
  Frames(75);  // two fades of 0.5 s share nothing: both run side by side
  EXPECT_FLOAT_EQ(d->AllKillGoldText->color.a, 0.0f);
  EXPECT_FLOAT_EQ(d->AllKillGoldImageBG->color.a, 0.0f);

  // Zero takes the lose font here, the opposite of SetResultMoney and TotalRolling.
  d->AllKillGoldRolling(0, TimeContainer::Stack(3, 0.1f, "ALLKILL"), TimeContainer::Stack(1, 0.1f, "ALLKILL"));
  EXPECT_EQ(d->AllKillGoldText->font, d->loseFont);
}

TEST_F(DarezResultTest, TheAllKillStampSoundsTwiceAndStaysUntilTheClear) {
  DarezResultObj* d = D(2);
  // The first stamp sound plays within the call and the second follows within 14 frames. No timer
  // hides the stamp: it is still up 74 frames on and goes only with ClearObj.
  d->AllkillEff();
  EXPECT_TRUE(d->AllKillSprite->activeSelf());
  EXPECT_EQ(Plays("AllKill_2"), 1);
  EXPECT_TRUE(d->AllKillSprite->GetComponent<platform::Animation>()->isPlaying());
  Frames(14);
  EXPECT_EQ(Plays("AllKill_2"), 2);
  Frames(60);
  EXPECT_TRUE(d->AllKillSprite->activeSelf());
  d->ClearObj();
  EXPECT_FALSE(d->AllKillSprite->activeSelf());
}

TEST_F(DarezResultTest, AGradeFadesInOverItsContainersAndTheClearKeepsMoneyUnderAnOpaqueFlash) {
  DarezResultObj* d = D(1);
  d->SetJokbo(2);
  // Fading in takes a stack of four containers, fading out a stack of six. Each lasts 0.3 s, or 18
  // frames, so 25 frames see a fade through.
  d->JokboAlphaRoutine(1, TimeContainer::Stack(4, 0.3f, "T"), false);
  Frames(25);
  EXPECT_FLOAT_EQ(d->jokboImage->color.a, 1.0f);
  EXPECT_FLOAT_EQ(d->jokboBG->color.a, 1.0f);
  EXPECT_FLOAT_EQ(d->thisRoundGoldText->color.a, 1.0f);
  // The grade sits a quarter of the background's height above it; the money under it.
  const auto bg = d->jokboBG->transform()->position();
  EXPECT_NEAR(d->jokboImage->transform()->position().y, bg.y + 0.25f * d->jokboBG->size.y, 1e-4);
  EXPECT_NEAR(d->thisRoundGoldText->transform()->position().y, bg.y - d->jokboBG->size.y / 6, 1e-4);

  // The flash is made opaque by hand before the fade out. That run fades the flash itself but
  // spares the money, so the second fade out, which finds the flash transparent, is the one that
  // takes the money away.
  d->specialJokboEffBG->color.a = 1;
  d->JokboAlphaRoutine(0, TimeContainer::Stack(6, 0.3f, "T"), false);
  Frames(25);
  EXPECT_FLOAT_EQ(d->jokboImage->color.a, 0.0f);
  EXPECT_FLOAT_EQ(d->specialJokboEffBG->color.a, 0.0f);
  EXPECT_FLOAT_EQ(d->thisRoundGoldText->color.a, 1.0f) << "an opaque flash keeps the money";

  d->JokboAlphaRoutine(0, TimeContainer::Stack(6, 0.3f, "T"), false);
  Frames(25);
  EXPECT_FLOAT_EQ(d->thisRoundGoldText->color.a, 0.0f);
}

TEST_F(DarezResultTest, TheMisSetBackgroundAndMarkAndNothingForTheOwnSpecialHand) {
  DarezResultObj* d = D(2);
  // For the own special hand the call hands back an empty coroutine and the background stays
  // clear; the same call with false as its last argument does fade it in.
  EXPECT_FALSE(d->FailedRoutine(1, TimeContainer::Stack(2, 0.2f, "T"), true));
  EXPECT_FLOAT_EQ(d->maubinhLoseBG->color.a, 0.0f);
  d->FailedRoutine(1, TimeContainer::Stack(2, 0.2f, "T"), false);
  d->JokboMiss(TimeContainer(0.3f));
  Frames(20);
  EXPECT_FLOAT_EQ(d->maubinhLoseBG->color.a, 1.0f);
  EXPECT_FLOAT_EQ(d->thisRoundGoldText->color.a, 1.0f);
  EXPECT_FLOAT_EQ(d->JokboMissSprite->color.a, 1.0f);
}

TEST_F(DarezResultTest, ASpecialGradeShowsItsMultiplierBackgroundAndFlashThenClears) {
  DarezResultObj* d = D(1);
  // The wait is 0.1 s, so after 8 frames the show has begun: text, picture, background and both
  // sounds are set, and the multiplier layout is at its 0.6 scale.
  platform::Coroutine show = d->SpecialJokboRoutine(1, 0.1f, 12, 1, true, 0.5f, 2.0f, false, false);
  Frames(8);
  EXPECT_EQ(d->MultiText->text, "*1") << "multiplier 1 is still shown";
  EXPECT_EQ(d->SPJokboImage->sprite, "F_JSP12");
  EXPECT_EQ(Plays("SpecialGold"), 1);
  EXPECT_EQ(Plays("SpecialGoldEff"), 1);
  EXPECT_EQ(d->specialJokboBG->sprite, d->SpJokboBG[0]);
  EXPECT_FLOAT_EQ(d->MultiJokboLayout->transform()->localScale().x, 0.6f);
  // The caller is held for the wait and the 0.4 s pop-in.
  Frames(26);
  // The wait and the pop-in end after 30 frames and 34 have run. The background goes on by itself
  // after the routine has returned, so a caller that waits for the routine does not wait for the
  // background.
  EXPECT_FALSE(show.running());
  EXPECT_FLOAT_EQ(d->SPJokboImage->color.a, 1.0f);
  // The background: 0.5 s, its 0.5 s fade, the 2 s view, the 0.5 s fade out.
  Frames(60);
  // At 94 frames, about 1.6 s, the background is in its view, which runs from 1.1 s to 3.1 s. The
  // 150 frames after that pass the end of its fade at 3.6 s.
  EXPECT_FLOAT_EQ(d->specialJokboBG->color.a, 1.0f);
  Frames(150);
  EXPECT_FLOAT_EQ(d->specialJokboBG->color.a, 0.0f);
  EXPECT_FLOAT_EQ(d->SPJokboImage->color.a, 0.0f);
  EXPECT_FLOAT_EQ(d->specialJokboEffBGLine->color.a, 0.0f);
}

// The code picks one of two backgrounds, and in these rows the glow comes only with the first. The
// flash shows for both.
TEST_F(DarezResultTest, SpecialBackgroundsByCode) {
  struct Case {
    int code;
    std::size_t background;
    bool glow;
  } cases[] = {{103, 1, false}, {107, 1, false}, {9, 1, false}, {100, 0, true}, {104, 0, true}, {108, 0, true}, {13, 0, true}};
  for (const Case& c : cases) {
    DarezResultObj* d = D(3);
    // All rows use the same seat, so colours left by the row before would pass for this row's glow
    // or flash.
    d->ClearObj();
    d->specialJokboBG->sprite = "";
    d->SpecialJokboBG(c.code, true, 0.5f, 1.0f, false);
    Frames(2);
    EXPECT_EQ(d->specialJokboBG->sprite, d->SpJokboBG[c.background]) << c.code;
    // The glow fades in only with the long flash, which shows at once.
    Frames(20);
    EXPECT_EQ(d->specialJokboEff->color.a > 0, c.glow) << c.code;
    EXPECT_EQ(d->specialJokboEffBG->color.a > 0, true) << c.code;
    // The show is only 22 frames old here. Clearing its container list ends it, so that it cannot
    // go on fading the same images during the next row.
    TimeContainer::Clear(DarezResultObj::kSpecialJokboList, false);
    Frames(5);
  }
}

// Grade 4 doubled fades in the plain background. Grade 9 needs four times for the special
// background and picture; at three times neither background comes, yet the multiplier text is set
// in every row.
TEST_F(DarezResultTest, MultipliedGradesFadeInByGradeAndMultiplier) {
  struct Case {
    int code, multi;
    bool bg, special;
  } cases[] = {{4, 2, true, false}, {9, 3, false, false}, {9, 4, false, true}};
  for (const Case& c : cases) {
    DarezResultObj* d = D(2);
    d->ClearObj();
    // Zeroed by hand so that the plain background seen after the frames is one this row faded in.
    d->jokboBG->color.a = 0;
    d->MultiJokboRoutine(2, 0.1f, c.code, c.multi, 0.5f, 2.0f, false);
    Frames(40);
    EXPECT_EQ(d->jokboBG->color.a > 0.99f, c.bg) << c.code << "x" << c.multi;
    EXPECT_EQ(d->specialJokboBG->color.a > 0.99f, c.special) << c.code << "x" << c.multi;
    EXPECT_EQ(d->SPJokboImage->color.a > 0.99f, c.special) << c.code << "x" << c.multi;
    EXPECT_EQ(d->MultiText->text, "*" + std::to_string(c.multi));
    TimeContainer::Clear(DarezResultObj::kSpecialJokboList, false);
    Frames(5);
  }
}

TEST_F(DarezResultTest, GradeVoicesOfTheOwnSeat) {
  // A pair won; a straight lost.
  D(0)->WinLoseSound(2, 1, false, 1);
  D(0)->WinLoseSound(3, 4, false, 2);
  EXPECT_EQ(Plays(SoundKey::Prefix() + "WIN_ONEPAIR"), 1);
  EXPECT_EQ(Plays(SoundKey::Prefix() + "LOSE_STRAIGH"), 1);
  // With an own special hand grades below 11 are silent; 101 plays as a pair.
  D(0)->WinLoseSound(2, 2, true, 1);
  EXPECT_EQ(Plays(SoundKey::Prefix() + "WIN_TWOPAIR"), 0);
  D(0)->WinLoseSound(2, 2, false, 1);
  EXPECT_EQ(Plays(SoundKey::Prefix() + "WIN_TWOPAIR"), 1);
  // The special grades (11 to 15, and 100 and up as codes of 0) have no grade
  // voice: nothing plays and no missing voice is reported.
  platform::Log::Clear();
  // The count covers every sound, not just grade voices, and the log was emptied first, so both a
  // stray clip and a report of a missing voice would show.
  const std::size_t played = platform::AudioRecorder::Played().size();
  for (auto [code, special] : {std::pair{11, true}, {13, true}, {15, true}, {100, false}})
    D(0)->WinLoseSound(2, code, special, 1);
  EXPECT_EQ(platform::AudioRecorder::Played().size(), played);
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << ::testing::PrintToString(platform::Log::DeveloperErrors());

  // High card: the own line's highest card, an ace as 14; 6 or lower is silent.
  struct Case {
    std::vector<stCARD> hand;
    int round;
    int voices;
  } cases[] = {
      {ValidHand(), 3, 1},  // line 3: J 5 2
      {{Card(6, 1), Card(5, 2), Card(4, 3), Card(3, 1), Card(2, 4), Card(12, 2), Card(12, 1), Card(8, 3), Card(6, 4),
        Card(3, 2), Card(11, 4), Card(5, 3), Card(2, 2)},
       1, 0},
  };
  for (const Case& c : cases) {
    // The voice reads the hand on the arranging screen, so the old one has to go before the next
    // is dealt.
    Screen()->ClearHand();
    Deal(c.hand);
    const int before = HighCardPlays();
    D(0)->WinLoseSound(3, 0, false, c.round);
    EXPECT_EQ(HighCardPlays() - before, c.voices);
  }
  Screen()->ClearHand();
  // The hand from before with an ace in place of the 6. Counted as 1, the line's highest card
  // would be the 5 and nothing would play; counted as 14, the ace gets its own voice.
  Deal({Card(1, 1), Card(5, 2), Card(4, 3), Card(3, 1), Card(2, 4), Card(12, 2), Card(12, 1), Card(8, 3), Card(6, 4),
        Card(3, 2), Card(11, 4), Card(5, 3), Card(2, 2)});
  // Either variant may be played, so the two counts are added and the sum must grow by exactly
  // one.
  const int aces = Plays(SoundKey::Prefix() + "HIGHAWIN") + Plays(SoundKey::Prefix() + "HIGHAWIN1");
  D(0)->WinLoseSound(2, 0, false, 1);
  EXPECT_EQ(Plays(SoundKey::Prefix() + "HIGHAWIN") + Plays(SoundKey::Prefix() + "HIGHAWIN1") - aces, 1);
}

TEST_F(DarezResultTest, TheWinGlowPlaysAndGoesOut) {
  Darez_UGUI::Darez_WinEff* glow = D(1)->winEff.get();
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->gameObject()->activeSelf()) << "hidden when the table starts";
  // With true the glow plays without its text, whose alpha is 0. The call with false further down
  // starts the text animation.
  D(1)->WinEffect(true);
  EXPECT_TRUE(glow->gameObject()->activeSelf());
  EXPECT_EQ(glow->winSpine->AnimationState().GetCurrent(0)->animationName(), "effect_top");
  EXPECT_FLOAT_EQ(glow->winTextSpine->Skeleton().A(), 0.0f);
  // Switching off takes time: the glow is still active after 10 frames and gone by 24. The text
  // alpha returns to 1 on the way out, so a later glow does not inherit the hidden text.
  D(1)->WinEffOFF();
  Frames(10);
  EXPECT_TRUE(glow->gameObject()->activeSelf());
  Frames(14);
  EXPECT_FALSE(glow->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(glow->winTextSpine->Skeleton().A(), 1.0f);
  D(1)->WinEffOFF();  // hidden: nothing

  D(2)->WinEffect(false);
  EXPECT_EQ(D(2)->winEff->winTextSpine->AnimationState().GetCurrent(0)->animationName(), "win_text_start");
}

TEST_F(DarezResultTest, TheClearResetsTotalsCountersAndMarksForTheNextHand) {
  DarezResultObj* d = D(1);
  // Fills the counters with uneven values, so that a clear which misses one of them is noticed.
  d->sendGoldCount = {1, 0, 2, 3};
  d->TotalRolling(500, TimeContainer(0.0f));
  d->JokboMiss(TimeContainer(0.0f));
  // The last container runs for 1 s and only two frames pass, so the clear arrives in the middle
  // of the animation and has to hide both the object and its pad itself.
  d->MaubinhAnimation(TimeContainer(0.05f), TimeContainer(0.05f), TimeContainer(0.05f), TimeContainer(1.0f));
  Frames(2);
  EXPECT_TRUE(d->maubinhObj->gameObject()->activeSelf());
  DarezGameClear::ClearAll();
  EXPECT_EQ(d->sendGoldCount, (std::array<std::int32_t, 4>{}));
  EXPECT_EQ(d->totalGold, 0);
  EXPECT_EQ(d->thisGameGoldText->text, "0");
  EXPECT_FLOAT_EQ(d->JokboMissSprite->color.a, 0.0f);
  EXPECT_FALSE(d->maubinhObj->gameObject()->activeSelf());
  EXPECT_FALSE(d->maubinhObj->MyPadMaubinhPad->gameObject()->activeSelf());
}

}  // namespace
