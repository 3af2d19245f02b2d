// The result stages against a loopback room server: each line's cards,
// banners, grades, money, totals, coin counts and timings; the spectator's
// view; mis-sets; the special-hand stage; and stages too short to show.

#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "table/GamePlayer.h"
#include "tests/games/darez/DarezResultFixture.h"

namespace {

using namespace dareztest;

class DarezLineResultTest : public DarezResultTable {
 protected:
  static int Pos(int serial) { return GameUtils::ConvertToRoomIdx(serial); }
  static Darez_Round* Round() { return ResourceContainer::Get<Darez_Round>("Round"); }
  static int ResultCount() { return Screen()->ResultCount; }
  static DarezGameCard* CardOf(int position, int slot) {
    return DarezPlayerPos::At(position)->GetChildCards()[static_cast<std::size_t>(slot)].get();
  }
  static bool Shaded(DarezGameCard* card) { return card->render->color.r < 0.99f; }

  // Five cards of one line of each seat.
  static std::vector<stCARD> Line(int suit, int from = 2, int count = 5) {
    std::vector<stCARD> out;
    for (int i = 0; i < count; ++i) out.push_back(Card(from + i, suit));
    return out;
  }
  // me wins with a pair, ann and cid lose, bob is even.
  static std::vector<StagePlayer> Round1() {
    return {{0, 3, 0, 1, 0, 0, -100, -100, 900}, {1, 2, 1, 1, 0, 0, 200, 200, 1200},
            {2, 1, 3, 1, 0, 0, 0, 0, 1000},      {3, 3, 0, 1, 0, 0, -100, -100, 900}};
  }
  static std::vector<std::vector<stCARD>> Lines(int count = 5) {
    return {Line(1, 2, count), Line(2, 2, count), Line(3, 2, count), Line(4, 2, count)};
  }
};

TEST_F(DarezLineResultTest, ALineStageOpensTheSeatsShowsGradesAndMoneyAndRollsTheTotals) {
  Seat();
  Deliver(R_36_RESULTPART::kId, Stage(Round1(), Lines(), 5000, 500, 300));
  FramesUntil([] { return CardPlaying(); }, 60);
  Frames(2);
  EXPECT_EQ(ResultCount(), 1);
  EXPECT_EQ(Round()->Estep, eRoundChangingFX::ROUND1START);
  EXPECT_EQ(Round()->roundNum, eRoundChangingFX::ROUND1STOP);
  EXPECT_EQ(Plays("Round"), 1);
  EXPECT_EQ(Plays("Defeat_display"), 1);
  EXPECT_TRUE(D(0)->winEff->gameObject()->activeSelf()) << "the winner glows";

  // The grades are up once the cards are open: faces, shading, grades, money.
  Frames(68);
  const int ann = Pos(0), bob = Pos(2), cid = Pos(3);
  EXPECT_EQ(CardOf(ann, 0)->CardValue(), 2);  // two of diamonds: index 2
  EXPECT_EQ(CardOf(ann, 4)->CardValue(), 6);
  EXPECT_EQ(CardOf(ann, 5)->CardValue(), 53) << "line 2 stays face down";
  EXPECT_TRUE(Shaded(CardOf(ann, 0)));
  EXPECT_FALSE(Shaded(CardOf(bob, 0)));
  EXPECT_FLOAT_EQ(D(ann)->cardOver[0]->color.a, 1.0f);
  EXPECT_EQ(D(0)->jokboImage->sprite, "JB1");
  EXPECT_EQ(D(bob)->jokboImage->sprite, "JB3");
  EXPECT_FLOAT_EQ(D(bob)->jokboImage->color.a, 1.0f);
  EXPECT_EQ(D(0)->thisRoundGoldText->text, "+200");
  EXPECT_EQ(D(ann)->thisRoundGoldText->text, "-100");
  EXPECT_EQ(D(ann)->thisRoundGoldText->font, D(ann)->loseFont);
  EXPECT_EQ(Plays(SoundKey::Prefix() + "WIN_ONEPAIR"), 1);
  EXPECT_EQ(Plays("Rolling Money"), 1);

  FramesUntil([] { return !CardPlaying(); }, 600);
  Frames(30);
  // Totals, seat money and the coin counters stay; grades and covers are cleared.
  EXPECT_EQ(D(0)->totalGold, 200);
  EXPECT_EQ(D(0)->thisGameGoldText->text, "+200");
  EXPECT_EQ(D(cid)->thisGameGoldText->text, "-100");
  EXPECT_EQ(D(bob)->totalGold, 0);
  EXPECT_EQ(GamePlayer::Shown(ann)->Have(), 900);
  EXPECT_EQ(GamePlayer::Shown(0)->Have(), 1200);
  EXPECT_FLOAT_EQ(D(ann)->cardOver[0]->color.a, 0.0f);
  EXPECT_FLOAT_EQ(D(bob)->jokboImage->color.a, 0.0f);
  EXPECT_FALSE(D(0)->winEff->gameObject()->activeSelf());
  // ann and cid owe me a coin for the round and one as the viewer's losers,
  // and owe bob one each.
  for (int loser : {ann, cid}) {
    EXPECT_EQ(D(loser)->sendGoldCount[0], 2) << loser;
    EXPECT_EQ(D(loser)->sendGoldCount[static_cast<std::size_t>(bob)], 1) << loser;
  }
  EXPECT_EQ(D(0)->sendGoldCount, (std::array<std::int32_t, 4>{}));
}

TEST_F(DarezLineResultTest, TheShowLastsAsTheServersTimesSay) {
  // Frames from the show's start to its end: one frame, the 0.4 s cover
  // fade, the 0.5 s grade pause, the view (stage - open - 1 s) and the 0.5 s clear.
  struct Case {
    int stepMs, openMs, aniMs;
  } cases[] = {{5000, 500, 300}, {4000, 1000, 500}, {3000, 300, 200}};
  Seat();
  for (const Case& c : cases) {
    const float seconds = 0.4f + 0.5f + (c.stepMs - c.openMs) / 1000.0f - 1.0f + 0.5f;
    const int frames = Play(Stage(Round1(), Lines(), c.stepMs, c.openMs, c.aniMs));
    EXPECT_NEAR(frames, seconds * 60.0f, 6.0f) << c.stepMs << " " << c.openMs;
    Frames(5);
  }
  EXPECT_EQ(ResultCount(), 3);
}

TEST_F(DarezLineResultTest, TheNextStageFastForwardsTheOnePlaying) {
  Seat();
  Deliver(R_36_RESULTPART::kId, Stage(Round1(), Lines(), 5000, 500, 300));
  FramesUntil([] { return CardPlaying(); }, 60);
  Frames(60);
  Deliver(R_36_RESULTPART::kId, Stage(Round1(), Lines(), 5000, 500, 300));
  // The first stage jumps to its end: its totals are final before the second rolls.
  FramesUntil([] { return D(0)->totalGold == 200; }, 60);
  EXPECT_EQ(D(0)->totalGold, 200);
  const int frames = FramesUntil([] { return D(0)->totalGold == 400 && !CardPlaying(); }, 1000);
  EXPECT_LT(frames, 300 + 30) << "the second stage alone, not both";
  EXPECT_EQ(ResultCount(), 2);
}

TEST_F(DarezLineResultTest, RoundsTwoAndThreeStopThePreviousBannerThenStartTheirsAndOpenTheirSlots) {
  Seat();
  Round()->roundNum = eRoundChangingFX::NONE;  // starts again at round 1
  Play(Stage(Round1(), Lines(), 3000, 300, 200));
  EXPECT_EQ(Round()->roundNum, eRoundChangingFX::ROUND1STOP);

  Deliver(R_36_RESULTPART::kId, Stage(Round1(), Lines(), 3000, 300, 200));
  FramesUntil([] { return CardPlaying(); }, 60);
  Frames(2);
  EXPECT_EQ(Round()->Estep, eRoundChangingFX::ROUND1STOP);
  EXPECT_FALSE(Round()->render->gameObject()->activeSelf());
  Frames(16);
  EXPECT_EQ(Round()->Estep, eRoundChangingFX::ROUND2START);
  EXPECT_TRUE(Round()->render->gameObject()->activeSelf());
  FramesUntil([] { return !CardPlaying(); }, 600);
  EXPECT_EQ(CardOf(Pos(3), 5)->CardValue(), 41);  // line 2 opened: two of spades
  EXPECT_EQ(CardOf(Pos(3), 10)->CardValue(), 53);

  Play(Stage(Round1(), Lines(3), 3000, 300, 200));
  EXPECT_EQ(Round()->Estep, eRoundChangingFX::ROUND3START);
  EXPECT_EQ(Round()->roundNum, eRoundChangingFX::ROUND3STOP);
  EXPECT_EQ(CardOf(Pos(3), 10)->CardValue(), 41);
  EXPECT_EQ(CardOf(Pos(3), 12)->CardValue(), 43);
  EXPECT_EQ(D(0)->totalGold, 600);
}

TEST_F(DarezLineResultTest, ASpectatorSeesEverySeatsOwnMoneyWithoutVoiceRollOrViewerCoins) {
  Seat();
  // The own player sits out this hand: bob wins, ann and cid lose.
  std::vector<StagePlayer> players = {{0, 3, 0, 1, 0, 0, -100, -100, 900},
                                      {2, 2, 1, 1, 0, 0, 200, 200, 1200},
                                      {3, 3, 0, 1, 0, 0, -100, -100, 900}};
  Play(Stage(players, {Line(1), Line(3), Line(4)}, 3000, 300, 200));
  EXPECT_EQ(Plays("Rolling Money"), 1) << "the stage's roll sound plays, though nothing rolls";
  EXPECT_EQ(Plays(SoundKey::Prefix() + "WIN_ONEPAIR"), 0);
  const int ann = Pos(0), bob = Pos(2), cid = Pos(3);
  EXPECT_EQ(D(bob)->thisRoundGoldText->text, "+200");
  EXPECT_EQ(D(ann)->thisRoundGoldText->text, "-100");
  for (int p = 0; p < DarezWiring::kSeats; ++p) EXPECT_EQ(D(p)->totalGold, 0);
  EXPECT_EQ(CardOf(bob, 0)->CardValue(), 28) << "every player's cards open";
  EXPECT_EQ(CardOf(cid, 4)->CardValue(), 45);
  // Only the round's own counts: ann and cid owe bob one each, nothing to the own seat.
  for (int loser : {ann, cid}) {
    EXPECT_EQ(D(loser)->sendGoldCount[static_cast<std::size_t>(bob)], 1);
    EXPECT_EQ(D(loser)->sendGoldCount[0], 0);
  }
}

TEST_F(DarezLineResultTest, AMisSetIsMarkedInRoundOneOnlyAndAllMisSetRollsNothing) {
  Seat();
  auto players = Round1();
  players[0].failed = 1;  // ann mis-set
  const int ann = Pos(0);
  Deliver(R_36_RESULTPART::kId, Stage(players, Lines(), 4000, 300, 200));
  FramesUntil([] { return CardPlaying(); }, 60);
  Frames(60);
  EXPECT_EQ(Plays("BinhLung"), 1);
  EXPECT_FLOAT_EQ(D(ann)->JokboMissSprite->color.a, 1.0f);
  EXPECT_FLOAT_EQ(D(ann)->maubinhLoseBG->color.a, 1.0f);
  EXPECT_EQ(CardOf(ann, 0)->CardValue(), 2);
  FramesUntil([] { return !CardPlaying(); }, 600);
  EXPECT_FLOAT_EQ(D(ann)->maubinhLoseBG->color.a, 0.0f);
  EXPECT_FLOAT_EQ(D(ann)->JokboMissSprite->color.a, 1.0f) << "the mark stays until the clear";

  // Round 2: no mark and no opening for the mis-set seat, only its fades.
  Deliver(R_36_RESULTPART::kId, Stage(players, Lines(), 4000, 300, 200));
  FramesUntil([] { return CardPlaying(); }, 60);
  Frames(60);
  EXPECT_EQ(Plays("BinhLung"), 1);
  EXPECT_EQ(CardOf(ann, 5)->CardValue(), 53);
  EXPECT_FLOAT_EQ(D(ann)->maubinhLoseBG->color.a, 1.0f);
  FramesUntil([] { return !CardPlaying(); }, 600);

  // Everybody mis-set: no roll sound and no totals.
  const std::int64_t before = D(0)->totalGold;
  const int rolls = Plays("Rolling Money");
  for (auto& p : players) p.failed = 1;
  Play(Stage(players, Lines(), 3000, 300, 200));
  EXPECT_EQ(Plays("Rolling Money"), rolls);
  EXPECT_EQ(D(0)->totalGold, before);
}

TEST_F(DarezLineResultTest, TheSpecialHandStageOpensWholeHandsAnimatesAndCountsCoinsForTheSpecialSeat) {
  Seat();
  // ann holds a special hand (code 13, three times); everyone else loses to her.
  std::vector<StagePlayer> players = {{0, 2, 13, 3, 0, 1, 900, 900, 1900},
                                      {1, 3, 0, 1, 0, 0, -300, -300, 700},
                                      {2, 3, 0, 1, 0, 0, -300, -300, 700},
                                      {3, 3, 0, 1, 0, 0, -300, -300, 700}};
  std::vector<std::vector<stCARD>> hands(4, DragonHand());
  const int ann = Pos(0);
  Deliver(R_36_RESULTPART::kId, Stage(players, hands, 3000, 300, 200, 800, 1));
  FramesUntil([] { return CardPlaying(); }, 60);
  Frames(40);
  EXPECT_EQ(ResultCount(), 0) << "the special-hand stage is no round";
  EXPECT_EQ(Plays("I_Maubin_1"), 1);
  EXPECT_EQ(Plays("Defeat_display"), 1);
  EXPECT_TRUE(D(ann)->maubinhObj->MyPadMaubinhPad->gameObject()->activeSelf());
  EXPECT_EQ(D(ann)->SPJokboImage->sprite, "F_JSP13");
  EXPECT_EQ(D(ann)->MultiText->text, "*3");
  EXPECT_EQ(CardOf(ann, 12)->CardValue(), 1) << "the whole hand opens";
  EXPECT_EQ(D(Pos(2))->maubinhLoseText->text, "-300");
  Frames(60);
  EXPECT_GT(D(Pos(2))->maubinhLoseText->color.a, 0.5f);
  FramesUntil([] { return !CardPlaying(); }, 1200);
  EXPECT_EQ(Plays("RollingLong_Money"), 1);
  EXPECT_EQ(GamePlayer::Shown(ann)->Have(), 1900);
  Frames(70);
  EXPECT_EQ(D(ann)->totalGold, 900);
  EXPECT_EQ(D(0)->totalGold, -300);
  // One coin for losing the stage to her, one for her special hand.
  for (int loser : {0, Pos(2), Pos(3)})
    EXPECT_EQ(D(loser)->sendGoldCount[static_cast<std::size_t>(ann)], 2) << loser;
  EXPECT_TRUE(D(ann)->maubinhObj->gameObject()->activeSelf()) << "the mark stays until the clear";
}

TEST_F(DarezLineResultTest, WhenEveryoneHoldsASpecialHandTheOwnHandStaysAndTheGradesHoldLong) {
  Seat();
  std::vector<StagePlayer> players;
  for (int serial = 0; serial < 4; ++serial) players.push_back({serial, 1, 11 + serial, 2, 0, 1, 0, 0, 1000});
  const int ownFace = CardOf(0, 0)->CardValue();
  Play(Stage(players, std::vector<std::vector<stCARD>>(4, DragonHand()), 3000, 300, 200, 800, 1));
  EXPECT_EQ(Plays("Defeat_display"), 0);
  EXPECT_EQ(CardOf(0, 0)->CardValue(), ownFace) << "the own hand is not opened";
  EXPECT_EQ(CardOf(Pos(2), 0)->CardValue(), DragonHand()[0].nNO + (DragonHand()[0].nTYPE - 1) * 13);
  // The special backgrounds hold for three times the stage.
  Frames(3 * 60);
  EXPECT_FLOAT_EQ(D(Pos(2))->specialJokboBG->color.a, 1.0f);
  for (int p = 0; p < DarezWiring::kSeats; ++p) EXPECT_EQ(D(p)->sendGoldCount, (std::array<std::int32_t, 4>{}));
}

TEST_F(DarezLineResultTest, ALineStageAfterTheOwnSpecialHandShowsGradesButRollsAndCountsNothingForTheViewer) {
  Seat();
  auto players = Round1();
  players[1] = {1, 1, 0, 1, 0, 1, 0, 0, 1000};  // me: a special hand, out of the line
  players[2].winlose = 2;                       // bob wins the line
  const int ownFace = CardOf(0, 0)->CardValue();
  Deliver(R_36_RESULTPART::kId, Stage(players, {Line(1), Line(3), Line(4)}, 3000, 300, 200));
  FramesUntil([] { return CardPlaying(); }, 60);
  Frames(50);
  EXPECT_EQ(CardOf(0, 0)->CardValue(), ownFace);
  EXPECT_EQ(CardOf(Pos(2), 0)->CardValue(), 28);
  EXPECT_EQ(D(Pos(2))->jokboImage->sprite, "JB3");
  EXPECT_FLOAT_EQ(D(Pos(2))->jokboImage->color.a, 1.0f);
  EXPECT_FLOAT_EQ(D(0)->jokboImage->color.a, 0.0f) << "no grade shows for the special hand";
  FramesUntil([] { return !CardPlaying(); }, 600);
  for (int p = 0; p < DarezWiring::kSeats; ++p) EXPECT_EQ(D(p)->totalGold, 0);
  EXPECT_EQ(Plays(SoundKey::Prefix() + "LOSE_ONEPAIR") + Plays(SoundKey::Prefix() + "WIN_ONEPAIR"), 0);
  // Only the round's own counts (ann lost to bob and to me), none as the viewer's.
  EXPECT_EQ(D(Pos(0))->sendGoldCount[static_cast<std::size_t>(Pos(2))], 1);
  EXPECT_EQ(D(Pos(0))->sendGoldCount[0], 1);
}

TEST_F(DarezLineResultTest, AStageTooShortToShowIsDroppedBeforeItCountsAsARound) {
  Seat();
  auto shortStage = Stage(Round1(), Lines(), 3000, 300, 200);
  shortStage.lWINLOSE.resize(1);
  Deliver(R_36_RESULTPART::kId, shortStage);
  auto noTimes = Stage(Round1(), Lines(), 3000, 300, 200);
  noTimes.lANITIME.clear();
  Deliver(R_36_RESULTPART::kId, noTimes);
  Drain();
  Frames(5);
  EXPECT_FALSE(CardPlaying());
  EXPECT_EQ(ResultCount(), 0);

  // A player the table has no seat for is shown nowhere; the rest plays.
  auto players = Round1();
  players.push_back({9, 3, 0, 1, 0, 0, -50, -50, 100});
  Play(Stage(players, Lines(), 3000, 300, 200));
  EXPECT_EQ(ResultCount(), 1);
  EXPECT_EQ(Round()->Estep, eRoundChangingFX::ROUND1START);
  EXPECT_EQ(D(0)->totalGold, 200);
}

TEST_F(DarezLineResultTest, TheGradesDrawOnTheTableAsThePlayerSeesThem) {
  Seat();
  platform::render::SceneRenderer renderer;
  const platform::render::Surface before = renderer.Render();
  Deliver(R_36_RESULTPART::kId, Stage(Round1(), Lines(), 5000, 500, 300));
  FramesUntil([] { return CardPlaying(); }, 60);
  Frames(70);
  const platform::render::Surface during = renderer.Render();
  // Around the own seat's grade picture the table now shows the grade.
  const platform::Vector3 at = platform::Camera::main()->WorldToScreenPoint(D(0)->jokboImage->transform()->position());
  const int cx = static_cast<int>(at.x), cy = during.height() - static_cast<int>(at.y);
  int changed = 0;
  for (int y = cy - 10; y <= cy + 10; ++y)
    for (int x = cx - 30; x <= cx + 30; ++x) {
      const auto a = before.GetPixel(x, y), b = during.GetPixel(x, y);
      if (a.r != b.r || a.g != b.g || a.b != b.b) ++changed;
    }
  EXPECT_GT(changed, 200);
}

}  // namespace
