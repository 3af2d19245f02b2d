// The end of a Capsa Banting hand against a loopback room server: the result
// (sounds, coins from every loser to every winner, money counts, the hearts
// marker), both jackpots, the step list's stop after the result, and rows
// naming nobody at the table.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/games/banting/BantingResultFixture.h"

namespace {

using namespace bantingresult;
using Banting::E_GAMESTEP;

struct CoinCase {
  const char* name;
  std::vector<int> winners;  // screen positions
  std::vector<int> losers;
};
std::ostream& operator<<(std::ostream& os, const CoinCase& c) { return os << c.name; }

class ResultCoins : public BantingResultTest, public ::testing::WithParamInterface<CoinCase> {};

// Coins fly from every loser's money label to every winner's, ten per
// flight, all launched together after the win view; only the first flight
// sounds. The losers take their money with the flights, the winners one
// frame later.
TEST_P(ResultCoins, EveryLoserPaysEveryWinnerWithOneSound) {
  const CoinCase& c = GetParam();
  std::vector<st41_RESULT> rows;
  for (int p = 0; p < 4; ++p) {
    const bool winner = std::count(c.winners.begin(), c.winners.end(), p) > 0;
    const bool loser = std::count(c.losers.begin(), c.losers.end(), p) > 0;
    if (winner) rows.push_back(Row(p, true, 5000 + p, 900 + p));
    if (loser) rows.push_back(Row(p, false, 100 + p, -300 - p));
  }
  Send(Result(rows));
  const int flights = static_cast<int>(c.winners.size() * c.losers.size());

  // Nothing is paid during the win view.
  Seconds(kAlpha - 0.1f);
  EXPECT_EQ(Coins(), 0);
  for (int p : c.losers) EXPECT_EQ(ViewAt(p)->Have(), 1000);

  // The first payment: the losers' with the flights, else the winners' alone.
  const int first = c.losers.empty() ? c.winners[0] : c.losers[0];
  ASSERT_GE(FramesUntil([&] { return ViewAt(first)->Have() != 1000; }, 60), 0);
  EXPECT_EQ(Coins(), 10 * flights);
  for (int p : c.losers) {
    EXPECT_EQ(CoinsNear(LabelAt(p)), 10 * static_cast<int>(c.winners.size())) << "from seat " << p;
    EXPECT_EQ(ViewAt(p)->Have(), 100 + p);
  }
  EXPECT_EQ(Plays("E_ROLLINGMONEY_SHORT"), flights > 0 ? 1 : 0);
  EXPECT_EQ(Plays("E_LV1BET"), flights > 0 ? 1 : 0);
  if (!c.losers.empty()) {
    for (int p : c.winners) EXPECT_EQ(ViewAt(p)->Have(), 1000) << "winner " << p << " is paid after the flights";
    Frames(1);
  }
  for (int p : c.winners) EXPECT_EQ(ViewAt(p)->Have(), 5000 + p);

  // The coins land on the winners' labels.
  if (flights > 0) {
    Seconds(0.5f + 0.2f);
    int landed = 0;
    for (int p : c.winners) landed += CoinsNear(LabelAt(p));
    EXPECT_EQ(landed, Coins());
  }
  // Every count ends on its result amount one win view later.
  Seconds(kAlpha + 0.1f);
  for (int p : c.losers) EXPECT_EQ(Seat(p)->resultMoney, -300 - p);
  for (int p : c.winners) EXPECT_EQ(Seat(p)->resultMoney, 900 + p);
}

INSTANTIATE_TEST_SUITE_P(Banting, ResultCoins,
                         ::testing::Values(CoinCase{"one winner three losers", {2}, {0, 1, 3}},
                                           CoinCase{"two winners two losers", {0, 2}, {1, 3}},
                                           CoinCase{"no loser", {1}, {}}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

struct SoundCase {
  const char* name;
  bool ownWins;
  bool spReg;
  const char* effect;
  const char* voicePrefix;
};
std::ostream& operator<<(std::ostream& os, const SoundCase& c) { return os << c.name; }

class ResultSounds : public BantingResultTest, public ::testing::WithParamInterface<SoundCase> {};

// The own seat's effect takes "_SP" after a special registration; the voice
// never does.
TEST_P(ResultSounds, OwnSeatPlaysItsEffectAndVoice) {
  const SoundCase& c = GetParam();
  Main()->bSpReg = c.spReg;
  Send(Result({Row(0, c.ownWins, 2000, c.ownWins ? 500 : -500), Row(2, !c.ownWins, 2000, c.ownWins ? -500 : 500)}));
  Frames(2);
  EXPECT_EQ(Plays(c.effect), 1);
  for (const char* other : {"E_WIN", "E_LOSE", "E_WIN_SP", "E_LOSE_SP"})
    if (std::string(other) != c.effect) {
      EXPECT_EQ(Plays(other), 0) << other;
    }
  int voices = 0;
  for (const auto& r : platform::AudioRecorder::Played())
    if (r.clip.rfind(c.voicePrefix, 0) == 0) ++voices;
  EXPECT_EQ(voices, 1);
}

INSTANTIATE_TEST_SUITE_P(Banting, ResultSounds,
                         ::testing::Values(SoundCase{"win", true, false, "E_WIN", "M_WIN_"},
                                           SoundCase{"lose", false, false, "E_LOSE", "M_DEFEAT_1"},
                                           SoundCase{"win after special", true, true, "E_WIN_SP", "M_WIN_"},
                                           SoundCase{"lose after special", false, true, "E_LOSE_SP", "M_DEFEAT_1"}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

// A winner with a settlement entry makes the heart glow and keeps it; a
// result without one fades a held heart out; without a holder nothing
// happens to the heart.
TEST_F(BantingResultTest, HeartGlowsForASettledWinnerAndFadesOtherwise) {
  struct Case {
    const char* name;
    int holder;
    bool penalty;
    int glowSounds;
    int holderAfter;
  };
  const Case cases[] = {{"settled winner keeps the heart", 2, true, 1, 2},
                        {"plain winner: the held heart fades", 2, false, 0, -1},
                        {"nobody holds the heart", -1, false, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::AudioRecorder::Clear();
    Heart()->index = c.holder;
    Send(Result({Row(2, true, 2000, 500, c.penalty), Row(1, false, 900, -500)}, 1000));
    Seconds(2 * kAlpha + 0.2f);
    EXPECT_EQ(Plays("E_RESULTHEART"), c.glowSounds);
    EXPECT_EQ(Heart()->index, c.holderAfter);
    Seconds(1.0f);
  }
}

// The result lasts its whole step: a "Card" message after it waits for the
// step time, and the step time also bounds a result whose win view is longer.
TEST_F(BantingResultTest, ResultHoldsTheCardChannelForItsStep) {
  Send(Result({Row(0, true, 2000, 500), Row(1, false, 900, -500)}, 2000));
  Frames(1);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Seconds(1.8f);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Seconds(0.4f);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));

  // A step shorter than the win view ends once the counts have started.
  Send(Result({Row(0, true, 3000, 700), Row(1, false, 800, -700)}, 100));
  ASSERT_GE(FramesUntil([] { return Kelvane::ActionPlayer::IsPlaying("Card"); }, 10), 0);
  ASSERT_GE(FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 120), 0);
  EXPECT_EQ(ViewAt(1)->Have(), 800);
  EXPECT_EQ(ViewAt(0)->Have(), 3000);
}

// The result hurries a mission animation to its end before it starts.
TEST_F(BantingResultTest, ResultHurriesTheMissionChannel) {
  R_41_SETMISSION mission;
  mission.nSTEP = static_cast<int>(E_GAMESTEP::IS_MISSION_START);
  mission.nMISSION_TYPE = static_cast<int>(Banting::E_MISSION_TYPE::M_T_BLANK);
  mission.lANITIME = {Time(Banting::E_TIME::MISSION_START_ANI, 20000)};
  Send(mission);
  Frames(2);
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Mission"));
  Send(Result({Row(0, true, 2000, 500), Row(1, false, 900, -500)}));
  Frames(4);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Mission"));
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
}

// Rows whose serial maps to no seat are skipped with a log; the rest plays.
TEST_F(BantingResultTest, RowsOfNobodyAreSkippedWithALog) {
  st41_RESULT stranger = Row(0, false, 1, -1);
  stranger.stUSER.nSERIAL = 99;
  st41_RESULT outside = Row(0, true, 1, 1);
  outside.stUSER.nSERIAL = 7;
  Send(Result({stranger, Row(2, true, 2000, 500), outside, Row(1, false, 900, -500)}));
  ASSERT_GE(FramesUntil([] { return Coins() > 0; }, 120), 0);
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(CoinsNear(LabelAt(1)), 10);
  EXPECT_TRUE(platform::Log::Contains("serial 99"));
  EXPECT_TRUE(platform::Log::Contains("serial 7"));
  Frames(1);
  EXPECT_EQ(ViewAt(2)->Have(), 2000);
  EXPECT_EQ(ViewAt(1)->Have(), 900);
}

// The step list's stop after the result hurries it to its end and clears the
// seats: the win effects and the money counts go.
TEST_F(BantingResultTest, StopAfterTheResultClearsTheSeats) {
  Send(Result({Row(0, true, 2000, 500), Row(1, false, 900, -500)}, 5000));
  Seconds(2 * kAlpha + 0.2f);
  ASSERT_EQ(Seat(1)->resultMoney, -500);
  Send(Step(0, 0));
  Frames(3);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_STOP);
  for (int p : {0, 1}) {
    EXPECT_EQ(Seat(p)->resultMoney, 0) << p;
    if (platform::Text* label = Seat(p)->moneyText.get()) {
      EXPECT_FALSE(label->gameObject()->activeInHierarchy()) << p;
    }
  }
}

}  // namespace
