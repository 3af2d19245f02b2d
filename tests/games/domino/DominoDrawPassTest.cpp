// Domino draws, passes and pass penalties from the loopback room server: bones
// drawn into the own and another hand, a draw into a hand larger than its
// timers were sized for, a pass ending the turn gauge as soon as it arrives,
// the pass's gauge and sign, the penalty's multiplier over the right half,
// money and coins, its lengths, the next "Card" action cutting its last wait
// short, and peer input naming seats, bones or multipliers the table lacks.

#include <gtest/gtest.h>

#include "games/domino/DominoRound.h"
#include "games/domino/DominoTimer.h"
#include "games/domino/DominoTurns.h"
#include "platform/media/Audio.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "table/GamePlayer.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace {

using dominotest::BoneOf;
using dominotest::DominoTableTest;
using Key = Domino::EM_TIME_37;

// Send takes the id and the message as separate arguments and does not check one against the
// other, so each id has to be passed with the record type of the same name.
constexpr auto kDraw = static_cast<std::int32_t>(DOMINO_PK::R_37_GETBONEFROMDECK);
constexpr auto kPass = static_cast<std::int32_t>(DOMINO_PK::R_37_BONEPASS);
constexpr auto kPenalty = static_cast<std::int32_t>(DOMINO_PK::R_37_PASSPANALTY);
constexpr auto kTurn = static_cast<std::int32_t>(DOMINO_PK::R_37_CURRENTTURN);
constexpr auto kReg = static_cast<std::int32_t>(DOMINO_PK::R_37_BONEREG);
constexpr int kOwn = 1;    // the own serial: screen position 0
constexpr int kOther = 0;  // the other serial of two chairs: screen position 2

// A null component counts as not shown: EXPECT_TRUE fails on a missing object, while EXPECT_FALSE
// accepts it.
bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }

stTIME Time(Key key, int ms) {
  stTIME t;
  t.nINDEX = static_cast<int>(key);
  t.nTIME = ms;
  return t;
}

R_37_GETBONEFROMDECK Draw(int serial, const std::vector<int>& ids) {
  R_37_GETBONEFROMDECK pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_GET_BONE);
  // The delay sets the pace of a draw: 0.3 s between two bones is 18 frames at the 60 frames per
  // second these tests reckon with.
  pk.lANITIME = {Time(Key::RECV_BONE_MOVE, 100), Time(Key::RECV_BONE_MOVE_DELAY, 300)};
  pk.stUSER.nSERIAL = serial;
  for (int i : ids) pk.lBONES.push_back(BoneOf(i));
  return pk;
}

R_37_BONEPASS Pass(int serial) {
  R_37_BONEPASS pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_PASS_BONE);
  // PASS_DELAY is how long the pass holds the seat; REG_TURN_TIME is the length its gauge is
  // measured against. With 0.3 s against 10 s the gauge has lost about 3 percent when the pass
  // delay is over.
  pk.lANITIME = {Time(Key::PASS_DELAY, 300), Time(Key::REG_TURN_TIME, 10000)};
  pk.stUSER.nSERIAL = serial;
  return pk;
}

// Receiver get takes amount from payer lost; key 26 0.2 s, key 27 0.4 s, key 28 showMs.
R_37_PASSPANALTY Penalty(int get, int lost, std::int64_t amount, int multi, int lastBone, int showMs = 300) {
  R_37_PASSPANALTY pk;
  pk.stGET.nSERIAL = get;
  pk.stLOST.nSERIAL = lost;
  // Both sides mirror each other around a starting 1000: an amount of 500 gives the receiver +500
  // and a total of 1500, the payer -500 and a total of 500. An amount of 0 leaves both totals at
  // 1000.
  pk.stGET_PENALTY = stINT64::FromInt64(amount);
  pk.stLOSE_PENALTY = stINT64::FromInt64(-amount);
  pk.stGET_HAVEMONEY.stHAVEMONEY = stINT64::FromInt64(1000 + amount);
  pk.stGET_HAVEMONEY.stGAPMONEY = stINT64::FromInt64(amount);
  pk.stLOSE_HAVEMONEY.stHAVEMONEY = stINT64::FromInt64(1000 - amount);
  pk.stLOSE_HAVEMONEY.stGAPMONEY = stINT64::FromInt64(-amount);
  pk.nMULTI = multi;
  pk.stLAST_BONE = BoneOf(lastBone);
  pk.lANITIME = {Time(Key::PANALTYFADETIME, 200), Time(Key::PANALTYMOVETIME, 400),
                 Time(Key::PANALTYSHOWTIME, showMs)};
  return pk;
}

R_37_CURRENTTURN Turn(int serial, int ms) {
  R_37_CURRENTTURN pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_REG_BONE);
  pk.nTIME = ms;
  pk.stUSER.nSERIAL = serial;
  return pk;
}

// The first bone of a round, idx, by serial: both halves open.
R_37_BONEREG FirstReg(int serial, int idx) {
  R_37_BONEREG pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_REG_BONE);
  pk.stREG.stUSER.nSERIAL = serial;
  pk.stREG.stREG_BONE = BoneOf(idx);
  pk.lANITIME = {Time(Key::REG_BONE_RAISE_TIME, 20), Time(Key::REG_BONE_MOVE_TIME, 20)};
  pk.stUPDATE_INFO.stREG_BONE = pk.stREG.stREG_BONE;
  // The bone offers two places, 1 and 2, which carry the same bone index and differ in nBONESEQ.
  // No earlier bone exists to join, so the target place holds index -1.
  st37_REGPLACE first, second, none;
  none.nBONEIDX = -1;
  first.nREGPLACE_NO = 1;
  first.nBONEIDX = idx;
  first.nBONESEQ = 1;
  second.nREGPLACE_NO = 2;
  second.nBONEIDX = idx;
  second.nBONESEQ = 2;
  pk.stUPDATE_INFO.stTARGET_PLACE_INFO = none;
  pk.stUPDATE_INFO.lNEW_PLACE_INFOS = {first, second};
  return pk;
}

// Each test calls Table first, then sends messages and lets frames run. Seat is overloaded: given
// chairs it fills the table, given a number it returns the seat at that screen position, 0 for the
// own seat and 2 for the other.
class DominoRoundTest : public DominoTableTest {
 protected:
  // Two seats dealt explicit hands (own, then the other serial) in a drawing room.
  void Table(const std::vector<int>& own = {0, 1, 2, 9, 10}, const std::vector<int>& other = {3, 4, 5, 6, 7}) {
    BuildDomino(1, kOwn);
    Seat(Chairs(2, kOwn));
    R_37_DIVIDE pk;
    pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_DIVIDE);
    pk.lANITIME = FastDealTimes();
    // The bones named here leave the set of 28 and the rest form the boneyard, so the default
    // hands of five and five leave 18. Tests that count the pile depend on this.
    for (auto [serial, ids] : {std::pair{kOwn, own}, std::pair{kOther, other}}) {
      st37_DIVIDEDATA entry;
      entry.stUSER.nSERIAL = serial;
      for (int i : ids) entry.lBONES.push_back(BoneOf(i));
      pk.lUSERS.push_back(entry);
    }
    DealAndWait(pk);
    // Cleared after the deal, so that the sound counts and log searches of a test cover what it
    // sends itself and not the dealing.
    platform::Log::Clear();
    platform::AudioRecorder::Clear();
  }
  template <class M>
  void Send(std::int32_t id, const M& m) {
    // Deliver and Drain belong together: once Send returns, the message has reached its handler,
    // and results such as gStep or the penalty's mark can be checked at once.
    Deliver(id, m);
    Drain();
  }
  void Settle() {
    // The leading frames let a queued action start; without them the wait could find nothing
    // playing yet and end at once. The wait gives up after 1200 frames, 20 s, and its result is
    // dropped, so a test that needs the action to have ended checks IsPlaying itself.
    Frames(3);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 1200);
    Frames(2);
  }
  // Frames until the "Card" action now playing has ended.
  static int CardFrames() { return FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 1200); }
  static Domino_BoneCountSet* Pile() { return Domino_BoneCountSet::Get(); }
  static Domino_Board* Board() { return Domino_Board::Instance(); }
  static float Fill(int position) { return Seat(position)->timer->timer->fillAmount(); }
  static std::int64_t Have(int position) { return GamePlayer::Shown(position)->Have(); }
  // Compares x and y in the seat's local space within 0.001 and leaves z out. An empty hand
  // passes, which is why callers assert the size of the hand first.
  static bool AtSlots(const Domino_PlayerPos* seat) {
    for (std::size_t i = 0; i < seat->cardList.size(); ++i) {
      const platform::Vector3 at = seat->cardList[i]->transform()->localPosition();
      const platform::Vector3 slot = seat->m_v3PlayerBoneVector.at(i);
      if (std::abs(at.x - slot.x) > 1e-3f || std::abs(at.y - slot.y) > 1e-3f) return false;
    }
    return true;
  }
};

// ---- Draws ------------------------------------------------------------------------------

struct DrawCase {
  const char* name;
  int serial;
  // Has to match the serial: with two chairs and own serial 1, serial 1 sits at position 0 and
  // serial 0 at position 2.
  int position;
  // Decides whether faces and score are expected to change: the other hand shows backs and leaves
  // the own score alone.
  bool own;
};

class DominoDrawTest : public DominoRoundTest, public ::testing::WithParamInterface<DrawCase> {};

// Follows one draw of three bones through its sounds: the first sound, the second one delay later
// with exactly one bone counted, then the settled table. It runs for the own and the other seat.
TEST_P(DominoDrawTest, DrawnBonesLeaveTheBoneyardOneDelayApartForTheDrawersHand) {
  const DrawCase c = GetParam();
  Table();
  Domino_PlayerPos* seat = Seat(c.position);
  // The warning is started before the draw, so that finding it hidden after the first bone's sound
  // says something about the draw.
  seat->PadWarningEff();
  const int before = Domino_MyScore::Get()->score;
  const std::vector<int> drawn = {11, 20, 27};  // 1-5, 3-5, 6-6

  Send(kDraw, Draw(c.serial, drawn));
  EXPECT_EQ(Main()->gStep, Domino::GAME_STEP_37_NEW::IS_GET_BONE);
  // FramesUntil returns the number of frames it ran, up to its limit, so a result below 30 means
  // that the sound came in time.
  ASSERT_LT(FramesUntil([] { return Plays("E_BoneMove") == 1; }, 30), 30);
  EXPECT_FALSE(Shown(seat->padWarning.get()));
  EXPECT_EQ(Domino_MyScore::Get()->score, before) << "a bone counts only after its delay";
  // The next sound comes one delay (0.3 s) later, once the bone before it counted.
  const int apart = FramesUntil([] { return Plays("E_BoneMove") == 2; }, 60);
  // 0.3 s at 60 frames per second is 18 frames; the tolerance of 2 takes up rounding to whole
  // frames.
  EXPECT_NEAR(apart, 18, 2);
  EXPECT_EQ(Domino_MyScore::Get()->score, before + (c.own ? DominoCardUtil::GetSum(BoneOf(11)) : 0));
  Settle();

  EXPECT_EQ(Plays("E_BoneMove"), 3);
  // 28 bones less the 10 dealt and the 3 drawn leave 15.
  EXPECT_EQ(Pile()->cardList.size(), 15u);
  EXPECT_EQ(Pile()->countText->text, "15");
  // Five dealt and three drawn make eight. This has to be an ASSERT, as the loop below indexes the
  // hand up to 7.
  ASSERT_EQ(seat->cardList.size(), 8u);
  EXPECT_TRUE(AtSlots(seat));
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    // Drawn bones are expected at the end of the hand in the order of the message, so bone k lies
    // at index 5 + k, behind the five dealt.
    const Domino_Card* bone = seat->cardList[5 + k].get();
    EXPECT_EQ(bone->spr->color, platform::Color::white()) << "drawn bones show again";
    EXPECT_EQ(bone->spr->sortingLayerName, "World");
    EXPECT_TRUE(bone->ColliderEnabled()) << "a drawn bone takes taps again";
    if (c.own) {
      EXPECT_EQ(bone->info.nIDX, drawn[k]);
      EXPECT_EQ(bone->spr->sprite, DominoCardUtil::GetCardImage(BoneOf(drawn[k])));
    } else {
      EXPECT_EQ(bone->spr->sprite, "domino_back");
    }
  }
  int pips = 0;
  for (int i : drawn) pips += DominoCardUtil::GetSum(BoneOf(i));
  EXPECT_EQ(Domino_MyScore::Get()->score, before + (c.own ? pips : 0));
  EXPECT_FALSE(platform::Log::Contains("is exhausted"));
}

INSTANTIATE_TEST_SUITE_P(Seats, DominoDrawTest,
                         ::testing::Values(DrawCase{"Own", kOwn, 0, true}, DrawCase{"Other", kOther, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DominoRoundTest, ADrawIntoALargeHandMovesEveryBoneOverItsOwnTimers) {
  // 20 own bones: each re-laying takes two timers per bone, more than the
  // 40 per drawn bone the draw starts with.
  std::vector<int> own;
  for (int i = 0; i < 20; ++i) own.push_back(i);
  Table(own, {20, 21});
  // With the first drawn bone the hand holds 21 bones, and one re-laying takes 42 timers, already
  // past the 40 reckoned for a drawn bone. Both indexes, 22 and 23, lie beyond the 22 bones dealt.
  Send(kDraw, Draw(kOwn, {22, 23}));
  Settle();
  EXPECT_FALSE(platform::Log::Contains("is exhausted"));
  ASSERT_EQ(Seat(0)->cardList.size(), 22u);
  EXPECT_TRUE(AtSlots(Seat(0)));
}

// The messages build on each other: each step's hand and pile counts start from what the step
// before left, so the order of the sends matters.
TEST_F(DominoRoundTest, DrawsNamingNoSeatOrUnknownBonesOrMoreThanTheBoneyardAreBoundedWithWarnings) {
  Table({0, 1, 2, 9, 10}, {3});  // 22 bones in the boneyard
  Send(kDraw, Draw(7, {11}));
  EXPECT_TRUE(platform::Log::Contains("serial 7, which has no seat"));
  Frames(5);
  // Without a seat no action may start at all, so the pile keeps its 22 bones.
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_EQ(Pile()->cardList.size(), 22u);

  R_37_GETBONEFROMDECK unknown = Draw(kOwn, {11, 12, 13});
  // Index 40 is outside the set while the halves stay those of bone 11, which is why the log text
  // reads 1|5 #40. The third bone is the reverse, a valid index with an impossible half. Just bone
  // 12 is left to draw: the hand grows from 5 to 6 and the pile falls from 22 to 21.
  unknown.lBONES[0].nIDX = 40;
  unknown.lBONES[2].nFIRST = -2147483647 - 1;  // a known index with a half outside the set
  Send(kDraw, unknown);
  Settle();
  EXPECT_TRUE(platform::Log::Contains("unknown bone [1|5 #40]"));
  EXPECT_TRUE(platform::Log::Contains("unknown bone [-2147483648|"));
  ASSERT_EQ(Seat(0)->cardList.size(), 6u);
  EXPECT_EQ(Seat(0)->cardList.back()->info.nIDX, 12);
  EXPECT_EQ(Pile()->cardList.size(), 21u);

  // Thirty bones are more than the set holds: the reader refuses the body
  // and nothing of it is dealt.
  Send(kDraw, Draw(kOther, std::vector<int>(30, 0)));
  Settle();
  EXPECT_TRUE(platform::Log::Contains("exceeds the 28"));
  // The other seat still has its one dealt bone: an oversized list is refused as a whole, not cut
  // down to 28.
  EXPECT_EQ(Seat(2)->cardList.size(), 1u);
  EXPECT_EQ(Pile()->cardList.size(), 21u);

  // The whole set for the other seat: the 21 of the boneyard and spare bones
  // for the rest, so that the hand holds what the server dealt.
  Send(kDraw, Draw(kOther, std::vector<int>(28, 0)));
  Settle();
  EXPECT_TRUE(platform::Log::Contains("a spare bone stands in"));
  EXPECT_TRUE(Pile()->cardList.empty());
  EXPECT_EQ(Pile()->countText->text, "0");
  // One dealt bone and 28 drawn make 29: the boneyard gives its 21 and seven spare bones fill the
  // rest. A count of exactly 28 passes the reader, and the repeated index 0 does no harm for the
  // other hand.
  ASSERT_EQ(Seat(2)->cardList.size(), 29u);
  for (const auto& bone : Seat(2)->cardList) EXPECT_TRUE(bone.get() && bone->gameObject()->activeSelf());
}

// ---- Passes -----------------------------------------------------------------------------

TEST_F(DominoRoundTest, APassEndsTheRunningTurnGaugeWhenItArrivesEvenBehindQueuedActions) {
  Table();
  // Ten seconds keep the gauge running well past the ten frames below, so it cannot have ended by
  // itself when the pass arrives.
  Send(kTurn, Turn(kOther, 10000));
  Frames(10);
  ASSERT_EQ(TimeContainer::GetActiveContainerCount("CURRENTTURN_TIMER"), 1);
  // A draw waits in the queue; the pass is handled behind it, no frame between.
  Handle<Domino_GetBoneFromDeck>(Draw(kOther, {11}));
  Handle<Domino_BonePass>(Pass(kOther));
  // Checked before another frame runs. If the gauge were ended by the pass's queued action instead
  // of on arrival, the draw ahead of it would hold that back and the count would still be 1.
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("CURRENTTURN_TIMER"), 0);
  EXPECT_EQ(Main()->gStep, Domino::GAME_STEP_37_NEW::IS_PASS_BONE);
}

struct PassCase {
  const char* name;
  int serial;
  int position;
};

class DominoPassTest : public DominoRoundTest, public ::testing::WithParamInterface<PassCase> {};

// The turn belongs to the own seat in both cases, so the marks on the own bones show whether a
// pass takes them away: the own pass does, the other seat's pass leaves them.
TEST_P(DominoPassTest, ThePasserShowsItsMarkAndGaugeForThePassDelayThenItsPassSign) {
  const PassCase c = GetParam();
  Table();
  Send(kTurn, Turn(kOwn, 10000));  // the own bones are marked for the turn
  Frames(10);
  Domino_PlayerPos* seat = Seat(c.position);
  Send(kPass, Pass(c.serial));
  Frames(5);
  EXPECT_TRUE(Shown(seat->padOver.get()));
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("BONEPASS_TIMER"), 1);
  // Five frames are about 0.083 s. Against 10 s the gauge stands near 0.99; measured against the
  // 0.3 s delay it would be near 0.72 and fail the lower bound.
  EXPECT_LT(Fill(c.position), 1.0f);
  EXPECT_GT(Fill(c.position), 0.9f) << "the gauge runs over the turn's time";
  for (const auto& bone : Seat(0)->cardList)
    EXPECT_EQ(Shown(bone->sprRegisterable.get()), c.position != 0) << "only the own pass takes the marks";
  EXPECT_FALSE(Shown(seat->m_SpinePass.get()));

  const int frames = FramesUntil([&] { return Shown(seat->m_SpinePass.get()); }, 120);
  // Five frames ran before the count began, so they are added back: 0.3 s is 18 frames in total.
  EXPECT_NEAR(frames + 5, 18, 3) << "the sign follows the pass delay";
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("BONEPASS_TIMER"), 0) << "the gauge ends with the delay";
  EXPECT_EQ(Plays("M_Pass"), 1);
  Settle();
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
}

INSTANTIATE_TEST_SUITE_P(Seats, DominoPassTest,
                         ::testing::Values(PassCase{"Own", kOwn, 0}, PassCase{"Other", kOther, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Pass penalties -----------------------------------------------------------------------

struct MarkCase {
  const char* name;
  int serial;    // who laid the last bone
  int lastBone;  // its identity
  // Matched against the halves of the last bone: on 0-5 a 0 picks the first half and a 5 the
  // second. On the double 0-0 both halves match and the first is taken.
  int multi;
  bool firstHalf;  // the mark stands over the nFIRST half
};

class DominoPenaltyMarkTest : public DominoRoundTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(DominoPenaltyMarkTest, APenaltyMarksTheHalfOfItsMultiplierThenMovesTheMoneyWithCoins) {
  const MarkCase c = GetParam();
  Table();
  // The bone has to lie on the board and have settled before the penalty, because the expected
  // place of the mark is read from the lights on its halves.
  Send(kReg, FirstReg(c.serial, c.lastBone));
  Settle();
  const Domino_Card* last = Board()->cardList.at(0).get();
  const platform::Vector3 half =
      (c.firstHalf ? last->firstLight : last->secondLight)->transform()->position();
  platform::AudioRecorder::Clear();

  Send(kPenalty, Penalty(kOther, kOwn, 500, c.multi, c.lastBone));
  platform::GameObject* mark = Board()->passPanaltyMulti.get();
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_EQ(mark->GetComponent<platform::SpriteRenderer>()->sprite, "penalty_multi_" + std::to_string(c.multi));
  EXPECT_NEAR(mark->transform()->position().x, half.x, 1e-3f);
  EXPECT_NEAR(mark->transform()->position().y, half.y + 1, 1e-3f) << "one unit above the half";
  EXPECT_EQ(Plays("E_PENALTY_HEART"), 1);

  // This sound comes as the money starts to move, so the coins, texts and totals below are read in
  // that same frame, before the coins are gone.
  ASSERT_LT(FramesUntil([] { return Plays("E_LV1BET") == 1; }, 60), 60);
  EXPECT_EQ(platform::FindObjectsOfType<Coin>().size(), 10u);
  EXPECT_EQ(Seat(0)->moneyText->text, "-500");
  EXPECT_EQ(Seat(2)->moneyText->text, "+500");
  EXPECT_EQ(Have(0), 500);
  EXPECT_EQ(Have(2), 1500);
  Settle();
  Frames(15);  // the texts' fade
  // The texts fade by their alpha and keep their content, so alpha is the thing to test here.
  EXPECT_EQ(Seat(0)->moneyText->color.a, 0.0f);
  EXPECT_EQ(Seat(2)->moneyText->color.a, 0.0f);
  EXPECT_FALSE(mark->activeSelf());
  EXPECT_FALSE(Shown(Seat(0)->padOver.get()));
}

INSTANTIATE_TEST_SUITE_P(Halves, DominoPenaltyMarkTest,
                         ::testing::Values(MarkCase{"FirstHalf", kOther, 5, 0, true},    // 0-5
                                           MarkCase{"SecondHalf", kOther, 5, 5, false},  // 0-5
                                           MarkCase{"Double", kOwn, 0, 0, true}),        // 0-0
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DominoRoundTest, ThePenaltysWaitsAreFadeAndShowTimeButItsClearListDropsTheShowTimeWhenMoneyMoves) {
  Table();
  struct Case {
    // Key 26 gives 0.2 s and key 28 gives 0.3 s. With no money the clear delay is their sum, 0.5
    // s; with 500 it is key 26 alone, 0.2 s. The last wait is 0.5 s in both cases.
    std::int64_t amount;
    float delayClear;
  };
  for (const Case c : {Case{0, 0.5f}, Case{500, 0.2f}}) {
    // The action is built directly and never played, so its timers can be read as the constructor
    // set them. The 2 and 0 are the screen positions of receiver and payer.
    Domino_PassPanalty::PassPanalty action(Penalty(kOther, kOwn, c.amount, 0, 5), 2, 0);
    EXPECT_FLOAT_EQ(action._tcDelayClear->time, c.delayClear) << c.amount;
    EXPECT_FLOAT_EQ(action._tcLastWait->time, 0.5f) << c.amount;
    EXPECT_EQ(action._tcStackMoneyShow.List().size(), 2u);
    EXPECT_EQ(action._tcStackMoneyHide.List().size(), 2u);
    EXPECT_FLOAT_EQ(action.coinMoveTime, 0.2f);
    EXPECT_FLOAT_EQ(action.coinDelayTime, 0.02f);
    EXPECT_FLOAT_EQ(action.coinScaleTime, 0.04f);
    const std::vector<TimeContainer> listed = action.GetAllTimeContainerList().ToVector();
    EXPECT_EQ(listed.size(), 5u);
    EXPECT_NE(std::find(listed.begin(), listed.end(), action._tcLastWait), listed.end());
  }

  // A penalty of 0 with its bone on the board: the mark, then key 26 + key 28, and nothing else.
  Send(kReg, FirstReg(kOther, 5));
  Settle();
  platform::AudioRecorder::Clear();
  Send(kPenalty, Penalty(kOther, kOwn, 0, 5, 5));
  const int frames = CardFrames();
  EXPECT_NEAR(frames, 18 + 30, 5) << "0.3 s of mark and 0.5 s of wait";
  EXPECT_EQ(Plays("E_PENALTY_HEART"), 1);
  EXPECT_EQ(Plays("E_LV1BET"), 0);
  EXPECT_TRUE(Seat(0)->moneyText->text.empty());
  EXPECT_TRUE(Seat(2)->moneyText->text.empty());
  EXPECT_EQ(Have(0), 1000);
}

TEST_F(DominoRoundTest, TheNextCardActionFastForwardsThePenaltysLastWait) {
  Table();
  Send(kReg, FirstReg(kOther, 5));
  Settle();
  // The last wait is then 0.2 s + 10 s, more than 600 frames, so a turn that starts within 20
  // frames cannot have waited for it.
  Send(kPenalty, Penalty(kOther, kOwn, 500, 0, 5, 10000));  // a show time of 10 s
  ASSERT_LT(FramesUntil([] { return Plays("E_LV1BET") == 1; }, 60), 60);
  Frames(10);
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Send(kTurn, Turn(kOwn, 5000));
  EXPECT_LT(FramesUntil([] { return Shown(Seat(0)->padOver.get()) && Fill(0) < 1.0f; }, 120), 20)
      << "the turn starts at once, not after the show time";
  Frames(20);
  // Cutting the wait short must not skip the clean-up: texts and mark have to be gone as after a
  // full wait.
  EXPECT_EQ(Seat(0)->moneyText->color.a, 0.0f) << "the penalty still ended its show";
  EXPECT_EQ(Seat(2)->moneyText->color.a, 0.0f);
  EXPECT_FALSE(Board()->passPanaltyMulti->activeSelf());
}

struct PenaltyCase {
  const char* name;
  int get, lost;
  int multi;
  int lastBone;
  bool mark;             // the multiplier showed
  const char* receiver;  // the receiver's money text after the show
  const char* payer;
  // A coin flight needs both seats: with an unseated payer the receiver still gets its text, but
  // no coins fly.
  int flights;
  // Null means that the log is not looked at, not that it has to be empty.
  const char* warning;  // a text of the log, or none
};

class DominoPenaltyInputTest : public DominoRoundTest, public ::testing::WithParamInterface<PenaltyCase> {};

TEST_P(DominoPenaltyInputTest, APenaltyShowsWhatItsSeatsBoneAndMultiplierAllow) {
  const PenaltyCase c = GetParam();
  Table();
  // Bone 5 is laid for all cases, so a penalty naming bone 20 finds no bone on the board to mark,
  // while its money still moves.
  Send(kReg, FirstReg(kOther, 5));
  Settle();
  platform::AudioRecorder::Clear();
  platform::Log::Clear();
  Send(kPenalty, Penalty(c.get, c.lost, 500, c.multi, c.lastBone));
  Settle();
  EXPECT_EQ(Plays("E_PENALTY_HEART"), c.mark ? 1 : 0);
  // Read after the show has ended: faded texts keep their content, so an empty text means that no
  // amount was ever set.
  EXPECT_EQ(Seat(2)->moneyText->text, c.receiver);
  EXPECT_EQ(Seat(0)->moneyText->text, c.payer);
  EXPECT_EQ(Plays("E_LV1BET"), c.flights);
  if (c.warning) {
    EXPECT_TRUE(platform::Log::Contains(c.warning)) << c.warning;
  }
  EXPECT_FALSE(Board()->passPanaltyMulti->activeSelf());
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DominoPenaltyInputTest,
    ::testing::Values(PenaltyCase{"SameSeatShowsNothing", kOther, kOther, 0, 5, false, "", "", 0, nullptr},
                      PenaltyCase{"LastBoneOffTheBoardStillMovesTheMoney", kOther, kOwn, 0, 20, false, "+500", "-500",
                                  1, nullptr},
                      PenaltyCase{"MultiplierWithoutAPicture", kOther, kOwn, 9, 5, false, "+500", "-500", 1,
                                  "multiplier 9 has no picture"},
                      PenaltyCase{"PayerWithoutASeat", kOther, 7, 0, 5, true, "+500", "", 0, "serial 7"},
                      PenaltyCase{"NeitherSeated", 8, 7, 0, 5, false, "", "", 0, "serial 8"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
