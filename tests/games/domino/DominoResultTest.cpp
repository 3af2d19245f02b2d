// The end of a Domino round from the loopback room server: the winner's show
// with and without the all-bones animation, the hands opened at the open
// time's pace, the result with the winner's hearts, the losers' scores, the
// money and coins, the own sound and voice, a result with no winner, the room
// jackpot beside the "Card" actions, and peer input naming seats or bones the
// table does not know.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/domino/DominoMission.h"
#include "games/domino/DominoResult.h"
#include "platform/media/Audio.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "table/GamePlayer.h"
#include "table/widgets/JackpotResult.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace {

using dominotest::Bone;
using dominotest::BoneOf;
using dominotest::DominoTableTest;
using Key = Domino::EM_TIME_37;

// Packet ids as the plain integers Send takes. The jackpot's id comes from the enum common to the
// room's games, not from the Domino one.
constexpr auto kWinner = static_cast<std::int32_t>(DOMINO_PK::R_37_SHOWWINNER);
constexpr auto kOpen = static_cast<std::int32_t>(DOMINO_PK::R_37_BONEOPEN);
constexpr auto kResult = static_cast<std::int32_t>(DOMINO_PK::R_37_RESULT);
constexpr auto kJackpot = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_RESULTJACKPOT);

// Looks at the object's own flag and not at its parents. A null component counts as not shown, so
// an expectation of false also holds when there is no component.
bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }

// Times travel in milliseconds under a key, so 200 here is the 0.2 s the open test measures.
stTIME Time(Key key, int ms) {
  stTIME t;
  t.nINDEX = static_cast<int>(key);
  t.nTIME = ms;
  return t;
}

R_37_SHOWWINNER Winner(int serial, int allReg) {
  R_37_SHOWWINNER pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_SHOW_WINNER);
  pk.stWINNER.nSERIAL = serial;
  pk.nISALLREG = allReg;
  return pk;
}

// An empty id list makes an entry that names a seat but opens no bones, which the open has to
// leave alone.
st37_OPENDATA Opened(int serial, const std::vector<int>& ids) {
  st37_OPENDATA d;
  d.stUSER.nSERIAL = serial;
  for (int i : ids) d.lBONES.push_back(BoneOf(i));
  return d;
}

R_37_BONEOPEN Open(std::vector<st37_OPENDATA> seats) {
  R_37_BONEOPEN pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_OPEN);
  // The delay key is sent but the pace follows the open time.
  pk.lANITIME = {Time(Key::OPEN_BONE_TIME, 200), Time(Key::OPEN_BONE_DELAY, 2000)};
  pk.lBONEDATA = std::move(seats);
  return pk;
}

// The result and the money held afterwards are given separately, and neither is derived from the
// other. Row(0, 900, 1900) is a seat that had 1000 and won 900.
st37_RESULT Row(int serial, std::int64_t result, std::int64_t have) {
  st37_RESULT r;
  r.stUSER.nSERIAL = serial;
  r.stRESULTMONEY = stINT64::FromInt64(result);
  r.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  r.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(result);
  return r;
}

// A multiplier of 1 means that there is none: the seats then settle without the heart steps.
R_37_RESULT Result(std::vector<st37_RESULT> rows, int multi, int fadeMs = 100) {
  R_37_RESULT pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_RESULT);
  pk.lANITIME = {Time(Key::RESULT_MISSION_ANITIME, 100), Time(Key::RESULT_MONEY_MOVE, 400),
                 Time(Key::RESULT_DELAY, 100), Time(Key::RESULT_MISSION_FADETIME, fadeMs)};
  pk.lUSER = std::move(rows);
  pk.nMISSION_MULTI = multi;
  return pk;
}

R_ID_RESULTJACKPOT Jackpot(int serial, std::int64_t gold, std::int64_t total, std::int64_t have) {
  R_ID_RESULTJACKPOT j;
  j.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_RESULT_JACKPOT);
  j.nTO_POS = serial;
  j.stJACKPOTMONEY = stINT64::FromInt64(gold);
  j.stRESULTTOTAL = stINT64::FromInt64(total);
  j.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  // The gap is the whole total and not the jackpot alone: a jackpot of 450 with a total of 750
  // sends a gap of 750.
  j.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(total);
  return j;
}

// A test first lays a table with Four or Two, then sends packets. Settle waits for the running
// action, and Reset comes before a packet whose sounds or log lines are to be counted.
class DominoEndTest : public DominoTableTest {
 protected:
  // Four chairs, own serial 2; screen positions: serial 2 → 0, 3 → 1, 0 → 2, 1 → 3.
  void Four() {
    BuildDomino(1, 2);
    Seat(Chairs(4, 2));
    DealAndWait(Deal({2, 3, 0, 1}, 5, FastDealTimes()));
    // The deal itself may play sounds and write log lines; they are dropped here so that the
    // counts start at zero.
    Reset();
  }
  // Two chairs, own serial 1 at 0 and serial 0 at 2.
  void Two() {
    BuildDomino(1, 1);
    Seat(Chairs(2, 1));
    DealAndWait(Deal({1, 0}, 5, FastDealTimes()));
    Reset();
  }
  // Clears only the records, not the table, so hands, scores and hearts carry over to the next
  // packet.
  static void Reset() {
    platform::Log::Clear();
    platform::AudioRecorder::Clear();
  }
  // Returns once the packet is handed over; the action it starts goes on in later frames, so a
  // test must call Frames or Settle before it looks at the outcome.
  template <class M>
  void Send(std::int32_t id, const M& m) {
    Deliver(id, m);
    Drain();
  }
  // The first three frames give the action time to start. Without them IsPlaying could still be
  // false and the wait would end at once. The limit of 1200 frames is 20 s at 60 frames a second,
  // and running into it is not reported here.
  void Settle() {
    Frames(3);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 1200);
    Frames(2);
  }
  static GamePlayer* Panel(int position) { return GamePlayer::Shown(position); }
  // Compares the exact colour, so the dimming must have finished, which is why the tests let 30 or
  // more frames pass first. The position needs a player, since the panel is not checked for null.
  static bool Dimmed(int position) { return Panel(position)->userPhoto->color == Seat(position)->loseUserPhotoColor; }
  // Unlike Shown, this also takes the parents into account: a show under a hidden parent is off.
  static bool ShowOn() {
    JackpotResult* show = JackpotResult::Find();
    return show && show->gameObject()->activeInHierarchy();
  }
};

// ---- The winner -----------------------------------------------------------------------

class DominoWinnerTest : public DominoEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(DominoWinnerTest, TheOtherSeatsDimAndLoseTheirHeartsWhileTheWinnerPlaysItsEffects) {
  const int allReg = GetParam();
  Four();
  // Hearts go to all four seats first, so the test can tell that the winner keeps its heart while
  // the others lose theirs.
  for (int p = 0; p < 4; ++p) Seat(p)->SetHeart(2);
  platform::Text* score = Seat(2)->scoreText.get();
  score->gameObject()->SetActive(true);
  // Starts the score visible at full alpha, so the 0 expected below can only come from the fade.
  score->color = platform::Color::white();

  Send(kWinner, Winner(0, allReg));  // serial 0 sits at position 2
  // The fade of 0.5 s takes 30 frames; 40 leave a margin.
  Frames(40);
  EXPECT_EQ(Main()->gStep, Domino::GAME_STEP_37_NEW::IS_SHOW_WINNER);
  for (int p : {0, 1, 3}) {
    EXPECT_FALSE(Shown(Seat(p)->heart.get())) << p;
    EXPECT_TRUE(Dimmed(p)) << p;
    EXPECT_FALSE(Shown(Seat(p)->winSpine.get())) << p;
  }
  Domino_PlayerPos* winner = Seat(2);
  EXPECT_TRUE(Shown(winner->heart.get()));
  EXPECT_FALSE(Dimmed(2));
  EXPECT_TRUE(Shown(winner->winSpine.get()));
  // The all-bones animation and its sound depend on the packet's flag, while the win effect above
  // plays in both cases.
  EXPECT_EQ(Shown(winner->m_DominoAni.get()), allReg == 1);
  EXPECT_EQ(Plays("E_Domino"), allReg == 1 ? 1 : 0);
  EXPECT_EQ(score->color.a, 0.0f) << "the winner's score fades in 0.5 s";
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
}

INSTANTIATE_TEST_SUITE_P(AllReg, DominoWinnerTest, ::testing::Values(0, 1),
                         [](const auto& info) { return "IsAllReg" + std::to_string(info.param); });

// ---- The open ---------------------------------------------------------------------------

TEST_F(DominoEndTest, EveryHandOpensAtOnceAtTheOpenTimesPaceAndCountsItsPips) {
  Four();
  for (int p = 0; p < 4; ++p) {
    // The pads, the chain's heart marker and the pass timer are switched on by hand, so that the
    // open has something to end.
    Seat(p)->padOver->gameObject()->SetActive(true);
    Seat(p)->padWarning->gameObject()->SetActive(true);
  }
  Domino_Board::Instance()->heartLoopEffLeft->SetActive(true);
  // The open finds this timer by its name. It would run for ten seconds, so a finished timer after
  // about one second shows that the open ended it.
  TimeContainer passGauge("BONEPASS_TIMER", 10, false);

  // Own 2 bones, position 1 three, position 2 none, position 3 one.
  const std::vector<int> own = {0, 8}, right = {1, 2, 27}, left = {6};
  // Delivered without draining, so that the loops below see the action begin and can count its
  // frames from there.
  Deliver(kOpen, Open({Opened(2, own), Opened(3, right), Opened(0, {}), Opened(1, left)}));
  ASSERT_LT(FramesUntil([] { return Kelvane::ActionPlayer::IsPlaying("Card"); }, 60), 60);
  const int frames = FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 600);
  // Three waits of 12 frames, each resumed a frame after it ends.
  EXPECT_NEAR(frames, 3 * 13, 5) << "three bones one open time (0.2 s) apart, not the delay key's 2 s";
  Frames(15);

  EXPECT_EQ(Main()->gStep, Domino::GAME_STEP_37_NEW::IS_OPEN);
  EXPECT_GE(passGauge->t, 1.0f);
  EXPECT_FALSE(Domino_Board::Instance()->heartLoopEffLeft->activeSelf());
  // One sound a bone: 2 + 3 + 1.
  EXPECT_EQ(Plays("E_ROLLINGMONEY_SHORT"), 6);
  // Position 2 is left out because its entry has no bones; it is checked on its own at the end.
  // The blank at position 0 lies beside a 1-2, so it adds 0 and the seat counts 3.
  const std::pair<int, std::vector<int>> opened[] = {{0, own}, {1, right}, {3, left}};
  for (const auto& [p, ids] : opened) {
    Domino_PlayerPos* seat = Seat(p);
    int pips = 0;
    for (std::size_t k = 0; k < ids.size(); ++k) {
      pips += DominoCardUtil::GetSum(BoneOf(ids[k]));
      EXPECT_EQ(seat->cardList[k]->info.nIDX, ids[k]) << p;
      EXPECT_EQ(seat->cardList[k]->spr->sprite, DominoCardUtil::GetCardImage(BoneOf(ids[k]))) << p;
    }
    EXPECT_EQ(seat->score, pips) << p;
    EXPECT_EQ(seat->scoreText->text, "x" + std::to_string(pips)) << p;
    EXPECT_FALSE(Shown(seat->padOver.get())) << p;
    EXPECT_FALSE(Shown(seat->padWarning.get())) << p;
  }
  // The entry without bones starts nothing on its seat.
  EXPECT_FALSE(Shown(Seat(2)->scoreText.get()));
  // The pad switched on above is still on, which shows that the open did not touch this seat.
  EXPECT_TRUE(Shown(Seat(2)->padOver.get()));
}

// ---- The result -------------------------------------------------------------------------

TEST_F(DominoEndTest, AMultiplierCarriesTheWinnersHeartToEverySeatAndCoinsFlyToTheWinner) {
  Four();
  Send(kOpen, Open({Opened(2, {8}), Opened(3, {9, 10}), Opened(1, {20})}));  // 3, 4+5 and 8 pips
  Settle();
  Seat(2)->SetHeart(3);  // the winner reached the mission
  const R_37_RESULT result =
      Result({Row(0, 900, 1900), Row(2, -300, 700), Row(3, -300, 700), Row(1, -300, 700)}, 3);

  // Builds the result's timers from the packet without playing them, to check how many there are.
  // With three losers a stack holds one timer a loser (3) or two a loser (6); the money has one
  // for each of the four seats.
  Domino_Result::Result sized(result);
  EXPECT_EQ(sized._tcStackScoreHide.List().size(), 3u);
  EXPECT_EQ(sized._tcStackHeartMove.List().size(), 6u);
  EXPECT_EQ(sized._tcStackHeartHide.List().size(), 3u);
  EXPECT_EQ(sized._tcStackMultiHide.List().size(), 3u);
  EXPECT_EQ(sized._tcStackScoreShow.List().size(), 3u);
  EXPECT_EQ(sized._tcStackScoreMove.List().size(), 6u);
  EXPECT_EQ(sized._tcStackMoneyShow.List().size(), 4u);
  EXPECT_EQ(sized.coinScaleTime, 0.3f);

  // Drops the sounds of the open, so that the counts below belong to the result alone.
  Reset();
  Send(kResult, result);
  Settle();
  EXPECT_EQ(Main()->gStep, Domino::GAME_STEP_37_NEW::IS_RESULT);
  // The pips of the opened hands before the multiplier: with 3 they become 9, 27 and 24.
  const std::pair<int, int> losers[] = {{0, 3}, {1, 9}, {3, 8}};  // position, pips
  for (const auto& [p, pips] : losers) {
    Domino_PlayerPos* seat = Seat(p);
    EXPECT_TRUE(Shown(seat->heart.get())) << p;
    EXPECT_EQ(seat->heart->multi, 3) << p;
    EXPECT_EQ(seat->score, 3 * pips) << p;
    EXPECT_EQ(seat->scoreText->text, "x" + std::to_string(3 * pips)) << p;
    EXPECT_NEAR(seat->scoreText->transform()->localPosition().y, seat->scoreTextUpHeight, 1e-3f) << p;
    EXPECT_EQ(seat->moneyText->text, "-300") << p;
    EXPECT_EQ(Panel(p)->Have(), 700) << p;
  }
  EXPECT_EQ(Seat(2)->moneyText->text, "+900");
  EXPECT_EQ(Panel(2)->Have(), 1900);
  // The winner opened no bones in this round, so its score is still 0.
  EXPECT_EQ(Seat(2)->score, 0) << "the winner's own score is not multiplied";
  EXPECT_EQ(Plays("E_LV1BET"), 3) << "one flight from each loser";
  // The own seat is at position 0 and lost, so the losing sound and voice play once, not once for
  // each loser.
  EXPECT_EQ(Plays("E_Lose"), 1);
  EXPECT_EQ(Plays("M_Lose"), 1);
  // The log line would mean that a step asked a stack for more timers than it was sized for.
  EXPECT_FALSE(platform::Log::Contains("is exhausted"));
}

// At the result every seat's texts stand apart, on screen and readable at
// 1280 x 720 (9 pixels to the world unit): the risen count, the money and,
// from the seat view, the nick and the money held. Four seats, the winner's
// multiplier carried to the three others.
TEST_F(DominoEndTest, TheResultTextsOfEverySeatStandApartOnScreen) {
  Four();
  Send(kOpen, Open({Opened(2, {8}), Opened(3, {9, 10}), Opened(1, {20})}));
  Settle();
  Seat(2)->SetHeart(3);
  // A loss of 6000 with the multiplier's steps gives longer texts than the other tests, which
  // makes an overlap more likely to show.
  Send(kResult, Result({Row(0, 900, 1900), Row(2, -6000, 700), Row(3, -6000, 700), Row(1, -6000, 700)}, 3));
  Settle();
  Frames(30);

  // Takes the smallest and largest of the four corners, so the box is right whatever the corners'
  // order, also for a turned or mirrored text.
  auto rectOf = [](const platform::Text* t) {
    platform::Vector3 c[4];
    t->rectTransform()->GetWorldCorners(c);
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return platform::Rect(x0, y0, x1 - x0, y1 - y0);
  };
  // A text that has faded to alpha 0 is still active but takes no room for the reader, so it
  // counts as hidden.
  auto visible = [](const platform::Text* t) { return t && t->gameObject()->activeInHierarchy() && t->color.a > 0.0f; };
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE("position " + std::to_string(p));
    Domino_PlayerPos* seat = Seat(p);
    GamePlayer* panel = Panel(p);
    ASSERT_NE(panel, nullptr);
    const bool loser = p != 2;
    ASSERT_TRUE(visible(seat->moneyText.get()));
    // Only the losers opened a hand, so the winner at position 2 has no count to show.
    EXPECT_EQ(visible(seat->scoreText.get()), loser);
    struct Label {
      const char* name;
      const platform::Text* text;
    };
    const Label labels[] = {{"count", seat->scoreText.get()}, {"money", seat->moneyText.get()},
                            {"multiplier", seat->multiText.get()}, {"nick", panel->lbNickname.get()},
                            {"money held", panel->lbHave.get()}};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
      if (!visible(labels[i].text)) continue;
      const platform::Rect r = rectOf(labels[i].text);
      // At 9 pixels a unit, 1280 x 720 spans about 142 by 80 units around the centre, hence 71 to
      // either side and 40 up and down.
      EXPECT_GE(r.xMin(), -71.0f) << labels[i].name << " runs off the left edge";
      EXPECT_LE(r.xMax(), 71.0f) << labels[i].name << " runs off the right edge";
      EXPECT_GE(r.yMin(), -40.0f) << labels[i].name << " runs off the bottom edge";
      EXPECT_LE(r.yMax(), 40.0f) << labels[i].name << " runs off the top edge";
      // The height on screen is the font size times the scale inherited from all parents, in
      // pixels. The limit of 16 pixels is about 1.8 units.
      const float pixels = labels[i].text->fontSize * labels[i].text->transform()->lossyScale().y * 9.0f;
      EXPECT_GE(pixels, 16.0f) << labels[i].name << " is too small to read";
      // Starting at i + 1 compares a pair once and never a label with itself. Only labels of the
      // same seat are compared.
      for (std::size_t j = i + 1; j < std::size(labels); ++j) {
        if (!visible(labels[j].text)) continue;
        EXPECT_FALSE(r.Overlaps(rectOf(labels[j].text))) << labels[i].name << " over " << labels[j].name;
      }
    }
  }
}

struct OwnCase {
  const char* name;
  std::int64_t own, other;  // the two results
  const char* effect;
  const char* voice;
  // Whether the score text moves up, which happens for a negative result only; zero stays down
  // although it sounds like a loss.
  bool ownRises, otherRises;
};

class DominoOwnResultTest : public DominoEndTest, public ::testing::WithParamInterface<OwnCase> {};

TEST_P(DominoOwnResultTest, TwoSeatsWithoutMultiplierSettleWithOneFlightAndTheOwnSoundAndVoice) {
  const OwnCase c = GetParam();
  Two();
  const R_37_RESULT result = Result({Row(1, c.own, 1000 + c.own), Row(0, c.other, 1000 + c.other)}, 1);
  Domino_Result::Result sized(result);
  // With a multiplier of 1 the heart stacks are not created at all, so code that uses them has to
  // test them first. The score and money stacks exist either way.
  EXPECT_FALSE(sized._tcStackScoreHide) << "no heart stacks without a multiplier";
  EXPECT_FALSE(sized._tcStackHeartMove);
  EXPECT_EQ(sized._tcStackScoreMove.List().size(), 2u);
  EXPECT_EQ(sized._tcStackMoneyShow.List().size(), 2u);

  Send(kOpen, Open({Opened(1, {3}), Opened(0, {4})}));
  Settle();
  Reset();
  Send(kResult, result);
  Settle();
  EXPECT_EQ(Plays(c.effect), 1);
  EXPECT_EQ(Plays(c.voice), 1);
  // One flight is expected in all three cases, also when the own result is 0.
  EXPECT_EQ(Plays("E_LV1BET"), 1);
  for (auto [p, rises, money] : {std::tuple{0, c.ownRises, c.own}, std::tuple{2, c.otherRises, c.other}}) {
    const float y = Seat(p)->scoreText->transform()->localPosition().y;
    // Compares two truth values, so the check fails both when a score that should rise stays down
    // and when one that should stay down rises.
    EXPECT_EQ(std::abs(y - Seat(p)->scoreTextUpHeight) < 1e-3f, rises) << p;
    EXPECT_TRUE(Shown(Seat(p)->moneyText.get())) << p;
    EXPECT_FALSE(Seat(p)->moneyText->text.empty()) << p;
    EXPECT_EQ(Panel(p)->Have(), 1000 + money) << p;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Own, DominoOwnResultTest,
    ::testing::Values(OwnCase{"Wins", 300, -300, "E_WIN", "M_Win", false, true},
                      OwnCase{"ZeroCountsAsALossButDoesNotRise", 0, 300, "E_Lose", "M_Lose", false, false},
                      OwnCase{"Loses", -300, 300, "E_Lose", "M_Lose", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DominoEndTest, AResultWithNoWinnerSkipsTheWinnersStepsAndStillSettlesEverySeat) {
  Four();
  Send(kOpen, Open({Opened(2, {1}), Opened(3, {2}), Opened(0, {3}), Opened(1, {4})}));
  Settle();
  Reset();
  // Position 2 gets a heart although nobody wins, so that a heart carried to the other seats by
  // mistake would be noticed.
  Seat(2)->SetHeart(3);
  Send(kResult,
       Result({Row(0, -100, 900), Row(2, -200, 800), Row(3, -300, 700), Row(1, -400, 600)}, 3));
  Settle();
  EXPECT_TRUE(platform::Log::Contains("no winner"));
  EXPECT_EQ(Plays("E_LV1BET"), 0) << "no coins without a winner";
  // The rows above are in serial order 0, 2, 3, 1, which sit at positions 2, 0, 1, 3.
  const std::int64_t result[] = {-200, -300, -100, -400};  // by position
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(Seat(p)->moneyText->text, std::to_string(result[p])) << p;
    EXPECT_EQ(Panel(p)->Have(), 1000 + result[p]) << p;
    EXPECT_NEAR(Seat(p)->scoreText->transform()->localPosition().y, Seat(p)->scoreTextUpHeight, 1e-3f)
        << "every loser's score still rises";
    // Position 2 is passed over because the test itself put a heart there.
    if (p != 2) {
      EXPECT_FALSE(Shown(Seat(p)->heart.get())) << "no heart flies: " << p;
    }
  }
  // With no winner there is one loser more than usual: timers counted as seats less one would be
  // three and run out at the fourth score.
  EXPECT_FALSE(platform::Log::Contains("is exhausted")) << "four losers have their score timers";
}

// ---- The room jackpot -------------------------------------------------------------------

TEST_F(DominoEndTest, TheRoomJackpotPlaysBesideACardActionAndRollsTheSeatsMoneyToTheTotal) {
  Two();
  // A slow open of the own hand: 3 s a bone.
  R_37_BONEOPEN slow = Open({Opened(1, {3, 4})});
  // Replaces the usual times. Two bones at 3 s keep the open running for long after the jackpot
  // arrives ten frames later.
  slow.lANITIME = {Time(Key::OPEN_BONE_TIME, 3000)};
  Send(kOpen, slow);
  Frames(10);
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Send(kJackpot, Jackpot(0, 450, 750, 1750));
  ASSERT_LT(FramesUntil([] { return ShowOn(); }, 30), 30);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("ResultJackpot"));
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card")) << "it neither waits for nor ends the open";
  EXPECT_EQ(JackpotResult::Find()->nick->text, Panel(2)->Nick());

  // Up to 30 s at 60 frames a second for the whole show; the assertion fails if the limit is
  // reached.
  ASSERT_LT(FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ResultJackpot"); }, 60 * 30), 60 * 30);
  EXPECT_EQ(Panel(2)->Have(), 1750);
  // The seat shows the total of 750, not the jackpot's own 450.
  EXPECT_EQ(Seat(2)->resultMoney, 750);
  EXPECT_EQ(Seat(2)->moneyText->text, "+750");
}

// ---- Peer input ---------------------------------------------------------------------------

TEST_F(DominoEndTest, EntriesNamingNoSeatOrUnknownBonesAreSkippedAndTheRestPlays) {
  Two();
  // A winner without a seat: every seat in play takes the lose look, no win effect.
  Send(kWinner, Winner(7, 1));
  Frames(30);
  EXPECT_TRUE(platform::Log::Contains("serial 7, which has no seat"));
  EXPECT_TRUE(Dimmed(0));
  EXPECT_TRUE(Dimmed(2));
  EXPECT_FALSE(Shown(Seat(0)->winSpine.get()));
  EXPECT_FALSE(Shown(Seat(2)->winSpine.get()));
  EXPECT_EQ(Plays("E_Domino"), 0);

  // An open with an unseated entry and an unknown bone.
  Reset();
  st37_OPENDATA own = Opened(1, {3, 4});
  // The unknown bone goes in front, so skipping it has to close the gap: the first card of the
  // hand must become bone 3 and not stay empty.
  own.lBONES.insert(own.lBONES.begin(), Bone(6, 6, 40));
  Send(kOpen, Open({Opened(9, {5}), own, Opened(0, {11})}));
  Settle();
  EXPECT_TRUE(platform::Log::Contains("serial 9, which has no seat"));
  EXPECT_TRUE(platform::Log::Contains("unknown bone"));
  // Two known bones of the own hand and one of the other; the unseated entry and the unknown bone
  // make no sound.
  EXPECT_EQ(Plays("E_ROLLINGMONEY_SHORT"), 3);
  EXPECT_EQ(Seat(0)->cardList[0]->info.nIDX, 3);
  EXPECT_EQ(Seat(0)->score, 3 + 4);
  EXPECT_EQ(Seat(2)->score, 6);

  // A result entry without a seat: the seated ones settle, with one flight.
  Reset();
  // The unseated row has the highest result, yet the coins and hearts must go to serial 0, the
  // winner among the seated.
  Send(kResult, Result({Row(8, 500, 1500), Row(0, 300, 1300), Row(1, -300, 700)}, 2));
  Settle();
  EXPECT_TRUE(platform::Log::Contains("serial 8, which has no seat"));
  EXPECT_EQ(Panel(2)->Have(), 1300);
  EXPECT_EQ(Panel(0)->Have(), 700);
  EXPECT_EQ(Seat(2)->moneyText->text, "+300");
  EXPECT_EQ(Plays("E_LV1BET"), 1);
  EXPECT_EQ(Seat(0)->heart->multi, 2) << "the winner's hearts reach the seated loser";

  // A jackpot for nobody seated.
  Reset();
  Send(kJackpot, Jackpot(9, 100, 100, 100));
  Frames(10);
  EXPECT_TRUE(platform::Log::Contains("serial 9"));
  // With no seat to show it on, the jackpot action must not start at all, so nothing is left
  // waiting.
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("ResultJackpot"));
  EXPECT_FALSE(ShowOn());
}

// Halves outside 0 to 6 make a bone unknown, whatever its index: the open
// skips it and counts the rest (a half of 2,147,483,647 once overflowed the
// seat's sum).
TEST_F(DominoEndTest, BonesWithHalvesOutsideTheSetAreUnknownAndNeverCounted) {
  Two();
  // Only a half is changed in these bones; their indices 11, 4 and 5 stay within the set, so a
  // check of the index alone would let them through.
  st37_OPENDATA other = Opened(0, {11, 2});
  other.lBONES[0].nFIRST = 2147483647;
  st37_OPENDATA own = Opened(1, {3, 4, 5});
  own.lBONES[1].nSECOND = -1;
  own.lBONES[2].nFIRST = 7;
  Send(kOpen, Open({own, other}));
  Settle();
  EXPECT_TRUE(platform::Log::Contains("unknown bone [2147483647|"));
  EXPECT_TRUE(platform::Log::Contains("unknown bone [0|-1 #4]"));
  EXPECT_TRUE(platform::Log::Contains("unknown bone [7|"));
  // One bone is left in either hand: 0-3 counts 3 for the own seat and 0-2 counts 2 for the other.
  EXPECT_EQ(Plays("E_ROLLINGMONEY_SHORT"), 2);
  EXPECT_EQ(Seat(0)->score, 3);
  EXPECT_EQ(Seat(0)->scoreText->text, "x3");
  EXPECT_EQ(Seat(2)->score, 2);
  EXPECT_EQ(Seat(2)->scoreText->text, "x2");
}

}  // namespace
