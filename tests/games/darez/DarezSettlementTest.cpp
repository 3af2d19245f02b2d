// The end of a Capsa Darez hand against a loopback room server: the all-kill
// settlement (stamps, sound and voice, the amounts counted at the seats, the
// game totals and the coin tallies) and the final result (sound and voice,
// the seats' new money, the result money fading in and out, the coin flights
// from the tallies and the clean-up for the next hand), timed from the
// server's times.

#include <gtest/gtest.h>

#include "games/darez/DarezAllKill.h"
#include "games/darez/DarezFinalResult.h"
#include "games/darez/DarezResult.h"
#include "games/darez/DarezRound.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "shell/coins/CoinEffManager.h"
#include "tests/games/darez/DarezFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using namespace dareztest;

// Chairs by serial, the own serial 1: ann 0, me 1, bob 2, cid 3 sit at
// screen positions 3, 0, 1 and 2.
constexpr int kAnn = 0, kMe = 1, kBob = 2, kCid = 3;
constexpr int kAnnAt = 3, kBobAt = 1, kCidAt = 2;

stUSER_BASE User(int serial) {
  static const char* const nicks[] = {"ann", "me", "bob", "cid"};
  stUSER_BASE u;
  u.nSERIAL = serial;
  u.szID = nicks[serial];
  return u;
}

st36_ALLKILL Kill(int serial, std::int64_t money = 0, std::vector<int> to = {}) {
  st36_ALLKILL k;
  k.stUSER = User(serial);
  k.stKILLMONEY = stINT64::FromInt64(money);
  for (int t : to) k.lTOUSER.push_back(Kill(t));
  return k;
}

st36_RESULT_ALLKILL Killer(int serial, int kill, int killed, std::vector<st36_ALLKILL> lKILL = {},
                           std::vector<st36_ALLKILL> lKILLED = {}) {
  st36_RESULT_ALLKILL r;
  r.stUSER = User(serial);
  r.nKILL = kill;
  r.nKILLED = killed;
  r.lKILL = std::move(lKILL);
  r.lKILLED = std::move(lKILLED);
  return r;
}

st36_RESULT_DATA Final(int serial, std::int64_t result, std::int64_t have, int failed = 0) {
  st36_RESULT_DATA d;
  d.stUSER = User(serial);
  d.stRESULTMONEY = stINT64::FromInt64(result);
  d.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  d.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(result);
  d.nSETFAILED = failed;
  return d;
}

class DarezSettlementTest : public DarezTest {
 protected:
  void SetUp() override {
    DarezTest::SetUp();
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->stANTE = stINT64::FromInt64(100);
    cGlobalInfos::SetIntoRoomInfo(ok);
    {
      platform::BuildScope scope;
      TableScene::Build(DarezWiring::Parts());
    }
    MakeSound();
    Frames(2);
    R_ID_CHAIRSTATE chairs;
    chairs.lCHAIRS = {Chair(kAnn, "ann"), Chair(kMe, "me"), Chair(kBob, "bob"), Chair(kCid, "cid")};
    Deliver(R_ID_CHAIRSTATE::kId, chairs);
    Drain();
    Frames(90);  // the seat views slide in
  }
  void TearDown() override {
    EXPECT_EQ(platform::Log::DeveloperErrors(), std::vector<std::string>{}) << "the shows run cleanly";
    DarezTest::TearDown();
  }

  static DarezResultObj* Display(int position) { return DarezResultObj::At(position); }
  static bool Stamped(int position) { return Display(position)->AllKillSprite->activeSelf(); }
  static int VoicesStartingWith(const std::string& prefix) {
    int n = 0;
    for (const platform::AudioRecord& r : platform::AudioRecorder::Played())
      if (r.clip.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  static std::size_t Coins() { return platform::FindObjectsOfType<Coin>(false).size(); }
  static bool CardPlaying() { return Kelvane::ActionPlayer::IsPlaying("Card"); }

  // Frames until the "Card" action has started and ended again.
  int FramesOfShow(int limit = 1200) {
    FramesUntil(CardPlaying, 10);
    return FramesUntil([] { return !CardPlaying(); }, limit);
  }

  void AllKill(std::vector<st36_RESULT_ALLKILL> users, std::vector<st36_ALLKILL> info) {
    R_36_RESULTALLKILL pk;
    pk.nSTEPTIME = 4000;
    pk.lUSER = std::move(users);
    pk.lKILLINFO = std::move(info);
    Deliver(R_36_RESULTALLKILL::kId, pk);
  }
  void FinalResult(std::vector<st36_RESULT_DATA> users, int ms = 2500) {
    R_36_RESULT pk;
    pk.nSTEPTIME = ms;
    pk.lUSER = std::move(users);
    Deliver(R_36_RESULT::kId, pk);
  }
};

// ---- All-kill --------------------------------------------------------------

TEST_F(DarezSettlementTest, TheViewersAllKillStampsTheVictimsCountsEveryAmountAndTalliesThreeCoinsEach) {
  // The viewer all-killed ann and bob; cid was not involved.
  AllKill({Killer(kAnn, 0, 1), Killer(kMe, 1, 0, {Kill(kAnn, -300), Kill(kBob, -500)}), Killer(kBob, 0, 1),
           Killer(kCid, 0, 0)},
          {Kill(kAnn, 0, {kMe}), Kill(kBob, 0, {kMe})});
  const int frames = FramesOfShow();
  // 0.2 s of stamps, 0.5 s of pause, 0.8 + 1 + 0.8 s of money, and a frame at each step.
  EXPECT_GE(frames, 190);
  EXPECT_LE(frames, 215);

  EXPECT_EQ(Plays("AllKill_1"), 1);
  EXPECT_EQ(Plays(SoundKey::GetVoiceKey("ALLKILL")), 1);
  EXPECT_EQ(Plays("AllKill_2"), 4) << "two stamps, each sounding twice";
  EXPECT_TRUE(Stamped(kAnnAt));
  EXPECT_TRUE(Stamped(kBobAt));
  EXPECT_FALSE(Stamped(0));
  EXPECT_FALSE(Stamped(kCidAt));

  // The viewer's own amount is minus the sum of its lists.
  EXPECT_EQ(Display(0)->AllKillGoldText->text, DarezResultObj::Money(800));
  EXPECT_EQ(Display(kAnnAt)->AllKillGoldText->text, DarezResultObj::Money(-300));
  EXPECT_EQ(Display(kBobAt)->AllKillGoldText->text, DarezResultObj::Money(-500));
  EXPECT_EQ(Display(0)->totalGold, 800);
  EXPECT_EQ(Display(kAnnAt)->totalGold, -300);
  EXPECT_EQ(Display(kBobAt)->totalGold, -500);
  EXPECT_EQ(Display(kCidAt)->totalGold, 0);
  EXPECT_FLOAT_EQ(Display(0)->AllKillGoldText->color.a, 0.0f) << "the amount has faded out";

  // The pieces moved to the seat photos.
  EXPECT_EQ(Display(kAnnAt)->AllKillGoldText->transform()->position(),
            View(kAnnAt)->userPhoto->transform()->position());

  EXPECT_EQ(Display(kAnnAt)->sendGoldCount, (std::array<std::int32_t, 4>{3, 0, 0, 0}));
  EXPECT_EQ(Display(kBobAt)->sendGoldCount, (std::array<std::int32_t, 4>{3, 0, 0, 0}));
  EXPECT_EQ(Display(0)->sendGoldCount, (std::array<std::int32_t, 4>{}));
}

TEST_F(DarezSettlementTest, ASpectatorSeesStampsAndTalliesButNoVoiceAndNoMoney) {
  // The viewer is not among the players: ann all-killed bob.
  AllKill({Killer(kAnn, 1, 0, {Kill(kBob, -400)}), Killer(kBob, 0, 1, {}, {Kill(kAnn, 400)})},
          {Kill(kBob, 0, {kAnn})});
  FramesOfShow();
  EXPECT_EQ(Plays("AllKill_1"), 1);
  EXPECT_EQ(Plays(SoundKey::GetVoiceKey("ALLKILL")), 0);
  EXPECT_TRUE(Stamped(kBobAt));
  EXPECT_EQ(Plays("RollingShot_Money"), 0);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(Display(p)->totalGold, 0) << "seat " << p;
  EXPECT_EQ(Display(kBobAt)->sendGoldCount[kAnnAt], 3);
}

TEST_F(DarezSettlementTest, AViewerOutsideEveryAllKillSeesOnlyTheStamps) {
  AllKill({Killer(kMe, 0, 0), Killer(kAnn, 1, 0, {Kill(kCid, -200)}), Killer(kCid, 0, 1)},
          {Kill(kCid, 0, {kAnn})});
  const int frames = FramesOfShow();
  EXPECT_LE(frames, 60) << "no money is counted, so nothing is waited for after the pause";
  EXPECT_TRUE(Stamped(kCidAt));
  EXPECT_EQ(Plays("RollingShot_Money"), 0);
  EXPECT_EQ(Display(0)->totalGold, 0);
  EXPECT_EQ(Display(kCidAt)->sendGoldCount[kAnnAt], 3);
}

TEST_F(DarezSettlementTest, AnAllKilledViewerCountsItsLossAndTheKillersGain) {
  AllKill({Killer(kMe, 0, 1, {}, {Kill(kAnn, 400)}), Killer(kAnn, 1, 0, {Kill(kMe, -400)})}, {Kill(kMe, 0, {kAnn})});
  FramesOfShow();
  EXPECT_TRUE(Stamped(0));
  EXPECT_EQ(Plays(SoundKey::GetVoiceKey("ALLKILL")), 0) << "the voice is the killer's";
  EXPECT_EQ(Display(0)->totalGold, -400);
  EXPECT_EQ(Display(kAnnAt)->totalGold, 400);
  EXPECT_EQ(Display(0)->sendGoldCount[kAnnAt], 3);
}

// ---- Final result ----------------------------------------------------------

TEST(DarezCoinLadder, CoinsFollowTheWinnersMoneyInAntes) {
  struct Case {
    std::int64_t money, ante;
    int coins;
  } cases[] = {
      {1000, 100, 10},  {1001, 100, 20}, {2000, 100, 20}, {2001, 100, 30}, {5000, 100, 30},
      {5001, 100, 30},  // above 50 antes: the ladder's top entry
      {1, 0, 30},       // no ante known
      {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max() / 4, 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DarezResult::CoinCount(c.money, c.ante), c.coins) << c.money << " at ante " << c.ante;
}

TEST(DarezCoinLadder, MutualTalliesCancelAndOnlyALoserPaysAWinner) {
  std::array<std::int32_t, 4> p{}, q{}, r{};
  p[2] = 2;  // P owes Q two
  q[0] = 1;  // Q owes P one
  r[0] = 1;  // R owes P one, but P lost
  std::vector<DarezResult::CoinSeat> seats = {{0, -500, p.data()}, {2, 800, q.data()}, {3, -300, r.data()}};
  const auto flights = DarezResult::PlanCoinFlights(seats, 100);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].from, 0u);
  EXPECT_EQ(flights[0].to, 1u);
  EXPECT_EQ(flights[0].coins, 10);
  EXPECT_EQ(p[2], 1) << "one of each cancelled; the rest pays one flight";
  EXPECT_EQ(q[0], 0);
  EXPECT_EQ(r[0], 1) << "a payer toward a loser flies nothing";

  // A seat without a display or outside the four positions is passed over.
  std::array<std::int32_t, 4> s{1, 1, 1, 1};
  std::vector<DarezResult::CoinSeat> odd = {{0, -5, s.data()}, {-1, 500, nullptr}, {7, 500, nullptr}};
  EXPECT_TRUE(DarezResult::PlanCoinFlights(odd, 100).empty());
}

TEST_F(DarezSettlementTest, TheFinalResultPaysTheAllKillTalliesInCoinsShowsTheMoneyAndClearsTheTable) {
  AllKill({Killer(kAnn, 0, 1), Killer(kMe, 1, 0, {Kill(kAnn, -300), Kill(kBob, -500)}), Killer(kBob, 0, 1)},
          {Kill(kAnn, 0, {kMe}), Kill(kBob, 0, {kMe})});
  FramesOfShow();
  Display(kCidAt)->sendGoldCount[0] = 1;  // cid won, so it owes nothing

  FinalResult({Final(kAnn, -300, 700), Final(kMe, 1001, 2001), Final(kBob, -701, 299), Final(kCid, 0, 1000)});
  FramesUntil(CardPlaying, 10);
  Frames(2);
  EXPECT_EQ(Plays("Win"), 1);
  EXPECT_EQ(Plays("Lose"), 0);
  EXPECT_EQ(VoicesStartingWith(SoundKey::GetVoiceKey("WIN")), 1);

  // The banner shows the result for 1 s; then the money fades in over T / 3.
  Frames(62);
  EXPECT_EQ(View(0)->Have(), 2001);
  EXPECT_EQ(View(kBobAt)->Have(), 299);
  EXPECT_EQ(Display(0)->ThisGameResultText->text, DarezResultObj::Money(1001));
  EXPECT_EQ(Display(kBobAt)->ThisGameResultText->text, DarezResultObj::Money(-701));
  EXPECT_EQ(Display(0)->ThisGameResultText->transform()->position(), Display(0)->ResultGoldBG->transform()->position());
  EXPECT_TRUE(Display(0)->winEff->gameObject()->activeSelf());
  EXPECT_FALSE(Display(kCidAt)->winEff->gameObject()->activeSelf()) << "a result of 0 does not glow";

  // 1.5 s after the money, two flights of 20 coins (1,001 is above ten antes).
  EXPECT_EQ(Coins(), 0u);
  FramesUntil([] { return Coins() > 0; }, 120);
  EXPECT_EQ(Coins(), 40u);
  EXPECT_EQ(Plays("E_ROLLINGMONEY_SHORT"), 1) << "only the first flight sounds";

  FramesUntil([] { return !CardPlaying(); }, 600);
  EXPECT_FALSE(CardPlaying());
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(Display(p)->sendGoldCount, (std::array<std::int32_t, 4>{})) << "seat " << p;
    EXPECT_EQ(Display(p)->totalGold, 0);
    EXPECT_FALSE(Display(p)->AllKillSprite->activeSelf());
  }
  auto* banner = ResourceContainer::Get<Darez_Round>("Round");
  EXPECT_EQ(banner->Estep, eRoundChangingFX::NONE);
  EXPECT_EQ(banner->roundNum, eRoundChangingFX::ROUND1START);
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("RESULT"), 0);
}

TEST_F(DarezSettlementTest, AFinalResultArrivingDuringTheAllKillFastForwardsItsCounts) {
  AllKill({Killer(kMe, 1, 0, {Kill(kAnn, -300)}), Killer(kAnn, 0, 1)}, {Kill(kAnn, 0, {kMe})});
  FinalResult({Final(kAnn, -300, 700), Final(kMe, 300, 1300)});
  auto finalPlaying = [] {
    auto* player = Kelvane::ActionPlayer::Instance();
    auto it = player->m_playing.find("Card");
    return it != player->m_playing.end() && dynamic_cast<DarezResult::Result*>(it->second.get()) != nullptr;
  };
  // The stamps (0.2 s) and the pause (0.5 s) are not shortened; the counts jump to their ends.
  const int frames = FramesUntil(finalPlaying, 300);
  EXPECT_GE(frames, 42);
  EXPECT_LE(frames, 55);
  EXPECT_EQ(Display(0)->totalGold, 300);
  EXPECT_EQ(Display(kAnnAt)->AllKillGoldText->text, DarezResultObj::Money(-300));
  EXPECT_EQ(Display(kAnnAt)->sendGoldCount[0], 3);
}

TEST_F(DarezSettlementTest, TheShowLastsTheServersTimeInThirdsAfterTheResultBanner) {
  struct Case {
    int ms;
    int seconds;
  } cases[] = {{2500, 2}, {3999, 3}, {999, 0}, {-5000, 0}};
  for (const Case& c : cases) {
    FinalResult({Final(kAnn, -100, 900), Final(kMe, 100, 1100)}, c.ms);
    const int frames = FramesOfShow();
    // 1 s of banner, then T / 3 each of fade-in, hold and fade-out.
    // Each wait on a fade resumes a frame after it, some ten frames in all.
    const int expected = 60 + 60 * c.seconds;
    EXPECT_GE(frames, expected) << c.ms << " ms";
    EXPECT_LE(frames, expected + 12) << c.ms << " ms";
  }
}

TEST_F(DarezSettlementTest, WhenEveryoneMisSetNobodyHearsOrPaysButTheSeatsStillTakeTheirMoney) {
  Display(kAnnAt)->sendGoldCount[0] = 2;
  FinalResult({Final(kAnn, -300, 700, 1), Final(kMe, 300, 1300, 1)});
  FramesUntil(CardPlaying, 10);
  Frames(160);
  EXPECT_EQ(Plays("Win") + Plays("Lose"), 0);
  EXPECT_EQ(VoicesStartingWith(SoundKey::Prefix()), 0);
  EXPECT_EQ(Coins(), 0u);
  EXPECT_EQ(View(0)->Have(), 1300);
  EXPECT_EQ(View(kAnnAt)->Have(), 700);
}

TEST_F(DarezSettlementTest, AnOwnResultOfZeroIsAWinAndAnEmptyResultRunsStraightToTheClearUp) {
  FinalResult({Final(kAnn, 0, 1000), Final(kMe, 0, 1000)});
  FramesOfShow();
  EXPECT_EQ(Plays("Win"), 1);
  EXPECT_EQ(VoicesStartingWith(SoundKey::GetVoiceKey("WIN")), 1);

  Display(0)->sendGoldCount[1] = 4;
  FinalResult({});
  // Only the result banner (1 s) and the hold (T / 3) remain.
  const int frames = FramesOfShow();
  EXPECT_LE(frames, 60 + 40 + 12);
  EXPECT_EQ(Plays("Win") + Plays("Lose"), 1) << "nothing more sounded";
  EXPECT_EQ(Display(0)->sendGoldCount[1], 0) << "the table was cleared";
}

TEST_F(DarezSettlementTest, StepZeroDuringTheShowHurriesItToTheClearUp) {
  FinalResult({Final(kAnn, -100, 900), Final(kMe, 100, 1100)}, 9000);
  FramesUntil(CardPlaying, 10);
  Frames(80);
  ASSERT_TRUE(CardPlaying());
  Deliver(R_ID_GAMESTEP::kId, Step(0, 0));
  EXPECT_LE(FramesUntil([] { return !CardPlaying(); }, 600), 10);
  EXPECT_EQ(ResourceContainer::Get<Darez_Round>("Round")->Estep, eRoundChangingFX::NONE);
}

}  // namespace
