// Domino turns and bone registrations from the loopback room server: the turn
// gauge against the full turn length, the own turn's lights, marks and touch,
// a registration that ends a running turn, the registration cases of the own
// and the other hand, the refused request, and peer input naming seats or
// bones the table does not know.

#include <gtest/gtest.h>

#include <cmath>

#include "core/ResourcePool.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoTimer.h"
#include "games/domino/DominoTurns.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "table/GamePlayer.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace {

using dominotest::BoneOf;
using dominotest::DominoTableTest;

// Plays a two-chair domino table through messages from the loopback room server and checks the
// scene they leave behind: gauge, pads, marks, touch, hands and chain. The small builders fill the
// packets with defaults that a test may then change. A test first calls Table(), which builds the
// scene, seats the players and deals, because the seats and the board are read from that scene. It
// then delivers messages with Send, or with SendAndSettle when the bone's flight has to be over
// before the checks. Time passes in frames, 60 to the second, so lengths in milliseconds turn into
// frame counts.
constexpr auto kTurn = static_cast<std::int32_t>(DOMINO_PK::R_37_CURRENTTURN);
constexpr auto kReg = static_cast<std::int32_t>(DOMINO_PK::R_37_BONEREG);
constexpr auto kRegError = static_cast<std::int32_t>(DOMINO_PK::R_37_BONEREGERROR);
constexpr auto kStep = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP);
constexpr int kOwn = 1;    // the own serial: screen position 0
constexpr int kOther = 0;  // the other serial of two chairs: screen position 2

// A null component counts as hidden. It reads the object's own active flag, not that of its
// parents.
bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }

// A place names the bone it belongs to and which half is open: sequence 1 is the first pips, 2 the
// second. Place(1, 5, 1) is thus the 0 end of the 0-5. Number 0 with bone index -1 and sequence 0
// is the target on a still empty board.
st37_REGPLACE Place(int no, int boneIdx, int seq) {
  st37_REGPLACE p;
  p.nREGPLACE_NO = no;
  p.nBONEIDX = boneIdx;
  p.nBONESEQ = seq;
  return p;
}

stTIME Time(Domino::EM_TIME_37 key, int ms) {
  stTIME t;
  t.nINDEX = static_cast<int>(key);
  t.nTIME = ms;
  return t;
}

// The time is in milliseconds, while the table's GetTime and currentUserTotalTime give seconds.
R_37_CURRENTTURN Turn(int serial, int ms) {
  R_37_CURRENTTURN pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_REG_BONE);
  pk.nTIME = ms;
  pk.stUSER.nSERIAL = serial;
  return pk;
}

// The registration of bone idx by serial on place target, opening newPlaces.
R_37_BONEREG Reg(int serial, int idx, st37_REGPLACE target, std::vector<st37_REGPLACE> newPlaces,
                 int moveMs = 20) {
  R_37_BONEREG pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_REG_BONE);
  pk.stREG.stUSER.nSERIAL = serial;
  // The packet carries the bone twice, here and in stUPDATE_INFO below. A test that spoils the
  // bone after this builder changes just this copy.
  pk.stREG.stREG_BONE = BoneOf(idx);
  // Raise and move get the same length. The default of 20 ms is little more than one frame, so a
  // flight is over almost at once; a test that needs a bone in the air passes a long time instead.
  pk.lANITIME = {Time(Domino::EM_TIME_37::REG_BONE_RAISE_TIME, moveMs),
                 Time(Domino::EM_TIME_37::REG_BONE_MOVE_TIME, moveMs)};
  pk.stUPDATE_INFO.stREG_BONE = pk.stREG.stREG_BONE;
  pk.stUPDATE_INFO.stTARGET_PLACE_INFO = target;
  pk.stUPDATE_INFO.lNEW_PLACE_INFOS = std::move(newPlaces);
  return pk;
}

// The first bone of a round opens both its halves.
R_37_BONEREG FirstReg(int serial, int idx) {
  return Reg(serial, idx, Place(0, -1, 0), {Place(1, idx, 1), Place(2, idx, 2)});
}

// Adds to the table fixture explicit hands, the sending of messages and short readers of what a
// seat or a bone shows. The hands are fixed so that pips, slots and matching ends can be worked
// out in advance.
class DominoTurnTest : public DominoTableTest {
 protected:
  // A deal of explicit hands: own first, then the other serial.
  static R_37_DIVIDE Hands(const std::vector<int>& own, const std::vector<int>& other) {
    R_37_DIVIDE pk;
    pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_DIVIDE);
    pk.lANITIME = FastDealTimes();
    for (auto [serial, ids] : {std::pair{kOwn, own}, std::pair{kOther, other}}) {
      st37_DIVIDEDATA entry;
      entry.stUSER.nSERIAL = serial;
      for (int i : ids) entry.lBONES.push_back(BoneOf(i));
      pk.lUSERS.push_back(entry);
    }
    return pk;
  }
  // Bone indices run 0-0, 0-1 up to 0-6, then 1-1 and so on, so the default own hand is 0-0 0-1
  // 0-2 1-3 1-4. The log is cleared last, so a later search of it cannot hit a message from the
  // build or the deal.
  void Table(const std::vector<int>& own = {0, 1, 2, 9, 10}, const std::vector<int>& other = {3, 4, 5, 6, 7}) {
    BuildDomino(1, kOwn);
    Seat(Chairs(2, kOwn));
    DealAndWait(Hands(own, other));
    platform::Log::Clear();
  }
  template <class M>
  void Send(std::int32_t id, const M& m) {
    Deliver(id, m);
    Drain();
  }
  void SendAndSettle(std::int32_t id, const R_37_BONEREG& m) {
    Send(id, m);
    Settle();
  }
  // Until the queued "Card" actions have played (one waiting for a
  // fast-forwarded one starts a frame later).
  void Settle() {
    // The first frames let a just queued action start; without them the wait could end before
    // anything played. The wait gives up after 600 frames, ten seconds, and the last 30 frames
    // leave room for an action that starts after another has ended.
    Frames(5);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 600);
    Frames(30);
  }
  static Domino_Board* Board() { return Domino_Board::Instance(); }
  // A request the test sends itself, so that what the client sent before it is all there.
  static void SendMarker() {
    // 77 is a place number that no registration in these tests opens, which tells the marker apart
    // from a request of the client.
    S_37_BONEREG marker;
    marker.nREPLACE_NO = 77;
    marker.send();
  }
  static float Fill(int position) { return Seat(position)->timer->timer->fillAmount(); }
  static bool Marked(const Domino_Card* c) { return Shown(c->sprRegisterable.get()); }
  // A bone has a light for each half, and one lit half is enough.
  static bool Lit(const Domino_Card* c) { return Shown(c->firstLight.get()) || Shown(c->secondLight.get()); }
  // Runs frames until the turn's timer is no longer registered and returns how many that took. The
  // limit of 2000 frames is about 33 seconds, longer than the turns used here.
  static int TurnFramesLeft() {
    return FramesUntil([] { return TimeContainer::GetRegisteredCount("CURRENTTURN_TIMER") == 0; }, 2000);
  }
};

// ---- The turn gauge ------------------------------------------------------------------

struct GaugeCase {
  const char* name;
  int stepMs;  // step 20's time; 0 when none was sent
  int turnMs;
  // This is turnMs over stepMs, capped at 1: 5000 of 15000 leaves a third, while 5000 of 3000
  // leaves a full ring.
  float fill;        // the ring's share left once the turn starts
  // The time of step 20 stays in force even when the turn is longer (3 s against a turn of 5 s).
  // Without a step 20 the turn's own time becomes the full length.
  float totalAfter;  // the full turn length afterwards, seconds
};

class DominoTurnGaugeTest : public DominoTurnTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(DominoTurnGaugeTest, TheGaugeStartsAtTheElapsedShareOfTheFullTurnAndEmptiesInTheTimeLeft) {
  const GaugeCase c = GetParam();
  Table();
  if (c.stepMs > 0) Send(kStep, Step(20, c.stepMs));
  Send(kTurn, Turn(kOther, c.turnMs));
  EXPECT_NEAR(Fill(2), c.fill, 0.02f);
  EXPECT_TRUE(Shown(Seat(2)->padOver.get()));
  EXPECT_FLOAT_EQ(Main()->currentUserTotalTime, c.totalAfter);
  EXPECT_FLOAT_EQ(Main()->GetTime(Domino::EM_TIME_37::REG_TURN_TIME), c.turnMs / 1000.0f);

  const int frames = TurnFramesLeft();
  // A turn of 5000 ms should take 300 frames, and one of 2000 ms 120. The ring's starting share
  // does not change that.
  EXPECT_NEAR(frames, c.turnMs * 60 / 1000, 4) << "the gauge empties in the turn's own time";
  // The pad is checked one frame after the timer has gone.
  Frames(1);
  EXPECT_FALSE(Shown(Seat(2)->padOver.get()));
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
}

INSTANTIATE_TEST_SUITE_P(Turns, DominoTurnGaugeTest,
                         ::testing::Values(GaugeCase{"TwoThirdsElapsed", 15000, 5000, 1.0f / 3, 15.0f},
                                           GaugeCase{"BeforeAnyStep20", 0, 2000, 1.0f, 2.0f},
                                           GaugeCase{"LongerThanTheFullTurn", 3000, 5000, 1.0f, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DominoTurnTest, TheKeySeventeenKeepsTheFirstTurnsTime) {
  Table();
  Send(kTurn, Turn(kOther, 4000));
  Send(kTurn, Turn(kOwn, 7000));
  Frames(3);
  // The second turn brings 7000 ms, but the value stored by the first one stays.
  EXPECT_FLOAT_EQ(Main()->GetTime(Domino::EM_TIME_37::REG_TURN_TIME), 4.0f);
  EXPECT_FALSE(Shown(Seat(2)->padOver.get())) << "the next turn fast-forwards the previous one";
  EXPECT_TRUE(Shown(Seat(0)->padOver.get()));
}

TEST_F(DominoTurnTest, OnlyTheOwnTurnLightsTheOpenEndsMarksThePlayableBonesAndGivesTouch) {
  Table();  // own 0-0 0-1 0-2 1-3 1-4
  SendAndSettle(kReg, FirstReg(kOther, 5));  // 0-5 opens 0 and 5
  Domino_Card* first = Board()->cardList.at(0).get();
  // Touch is taken away first, so that touch found later can only have come from a turn message.
  Seat(0)->EnableCardColliders(false);

  Send(kTurn, Turn(kOther, 3000));
  Frames(20);
  EXPECT_FALSE(Lit(first));
  for (const auto& bone : Seat(0)->cardList) {
    EXPECT_FALSE(Marked(bone.get()));
    EXPECT_FALSE(bone->ColliderEnabled());
  }
  EXPECT_TRUE(Shown(Seat(2)->padOver.get()));
  EXPECT_FALSE(Shown(Seat(0)->padOver.get()));
  EXPECT_FLOAT_EQ(Fill(0), 1.0f) << "the own ring does not run";

  Send(kTurn, Turn(kOwn, 3000));
  Frames(20);
  EXPECT_TRUE(Lit(first));
  EXPECT_TRUE(Shown(Seat(0)->padOver.get()));
  EXPECT_FALSE(Shown(Seat(2)->padOver.get()));
  EXPECT_LT(Fill(0), 1.0f);
  // The bones showing a 0 fit; 1-3 and 1-4 do not.
  for (const auto& bone : Seat(0)->cardList) {
    // The open ends are 0 and 5, and no bone in this hand shows a 5, so testing the first half for
    // 0 is enough.
    EXPECT_EQ(Marked(bone.get()), bone->info.nFIRST == 0) << bone->info.nIDX;
    // Touch goes to the whole hand, including the bones that do not fit; the mark alone tells them
    // apart.
    EXPECT_TRUE(bone->ColliderEnabled()) << bone->info.nIDX;
  }
}

TEST_F(DominoTurnTest, ARegistrationDuringTheGaugeEndsTheTurnAtOnce) {
  Table();
  Send(kStep, Step(20, 15000));
  Send(kTurn, Turn(kOwn, 15000));
  Frames(30);
  ASSERT_TRUE(Shown(Seat(0)->padOver.get()));
  // 30 of the 900 frames have passed, so about 0.97 of the ring is left.
  ASSERT_GT(Fill(0), 0.9f);

  Send(kReg, FirstReg(kOwn, 1));
  // Some 870 frames would remain if the turn ran on, so a count below 3 shows that the
  // registration ended it.
  EXPECT_LT(TurnFramesLeft(), 3);
  Frames(1);
  EXPECT_FALSE(Shown(Seat(0)->padOver.get()));
  Settle();
  ASSERT_EQ(Board()->cardList.size(), 1u);
  EXPECT_EQ(Board()->cardList[0]->info.nIDX, 1);
  // The registration took the marks and the touch away again.
  for (const auto& bone : Seat(0)->cardList) {
    EXPECT_FALSE(Marked(bone.get()));
    EXPECT_FALSE(bone->ColliderEnabled());
  }
}

// ---- Registrations -------------------------------------------------------------------

struct RegCase {
  const char* name;
  std::vector<int> own, other;  // the hands
  int serial;                   // who registers
  int bone;
  // The first new place then carries number 0, like the target. A place with the target's number
  // does not stay open, which leaves place 2 alone.
  bool newPlaceTakesTargetNumber;
  // Expected afterwards.
  std::size_t ownLeft, otherLeft;
  // The pips left in the own hand after the move. A lone 0-0 counts as 1, while an empty hand
  // shows 0.
  const char* scoreText;
  // True when the move leaves the registering own seat with a single bone.
  bool warning;      // the registering seat's warning pad
  bool lastBone;     // the chain's last-bone effect ran
  bool otherDimmed;  // the top seat's photo took the loser tint
  bool ownFaceDown;
};

// Bone 20 in the cases of the other serial is not among the bones dealt to it. That hand still
// shrinks by one, since it is checked by count and not by index.
class DominoRegTest : public DominoTurnTest, public ::testing::WithParamInterface<RegCase> {};

TEST_P(DominoRegTest, TheFirstBoneOfTheRoundLeavesItsHandForTheBoardsOrigin) {
  const RegCase c = GetParam();
  Table(c.own, c.other);
  int pips = 0;
  for (int i : c.own) pips += DominoCardUtil::GetSum(BoneOf(i));
  ASSERT_EQ(Domino_MyScore::Get()->score, pips);

  const int idx = c.bone;
  R_37_BONEREG reg = FirstReg(c.serial, idx);
  if (c.newPlaceTakesTargetNumber) reg.stUPDATE_INFO.lNEW_PLACE_INFOS[0].nREGPLACE_NO = 0;
  SendAndSettle(kReg, reg);

  Domino_Board* board = Board();
  ASSERT_EQ(board->cardList.size(), 1u);
  const Domino_Card* placed = board->cardList[0].get();
  EXPECT_EQ(placed->info.nIDX, idx);
  EXPECT_EQ(placed->spr->sprite, DominoCardUtil::GetCardImage(placed->info));
  EXPECT_EQ(placed->transform()->parent(), board->cardTrans.get());
  EXPECT_NEAR(placed->transform()->localPosition().x, 0, 1e-3f);
  EXPECT_NEAR(placed->transform()->localPosition().y, 0, 1e-3f);
  EXPECT_FALSE(placed->pointerEnabled && c.serial == kOwn);

  std::vector<int> open;
  for (const st37_REGPLACE& p : board->regPlaceList) open.push_back(p.nREGPLACE_NO);
  EXPECT_EQ(open, (c.newPlaceTakesTargetNumber ? std::vector<int>{2} : std::vector<int>{1, 2}));

  Domino_PlayerPos* own = Seat(0);
  Domino_PlayerPos* top = Seat(2);
  EXPECT_EQ(own->cardList.size(), c.ownLeft);
  EXPECT_EQ(top->cardList.size(), c.otherLeft);
  // The remaining bones close the gap. When 0-2 leaves slot 2 of five, 1-3 and 1-4 move down to
  // slots 2 and 3.
  for (std::size_t i = 0; i < own->cardList.size(); ++i)
    EXPECT_EQ(own->cardList[i]->transform()->localPosition(), own->m_v3PlayerBoneVector[i]) << "slot " << i;
  EXPECT_EQ(Domino_MyScore::Get()->text->text, c.scoreText);
  Domino_PlayerPos* registering = c.serial == kOwn ? own : top;
  EXPECT_EQ(Shown(registering->padWarning.get()), c.warning);
  EXPECT_FALSE(Shown(registering->padOver.get()));
  EXPECT_EQ(board->lastBoneRegistered, c.lastBone);
  GamePlayer* topPlayer = ResourcePool::FindPlayer<GamePlayer>(2);
  ASSERT_TRUE(topPlayer && topPlayer->userPhoto.get());
  EXPECT_EQ(topPlayer->userPhoto->color == top->loseUserPhotoColor, c.otherDimmed);
  // With an empty own hand this loop checks nothing.
  for (const auto& bone : own->cardList) EXPECT_EQ(bone->spr->sprite == "domino_back", c.ownFaceDown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DominoRegTest,
    ::testing::Values(
        // 0-0 0-1 0-2 1-3 1-4 hold 12 pips; 0-2 leaves 10.
        RegCase{"OwnBone", {0, 1, 2, 9, 10}, {3, 4, 5, 6, 7}, kOwn, 2, false, 4, 5, "10", false, false, false, false},
        RegCase{"NewPlaceWithTheTargetsNumber", {0, 1, 2, 9, 10}, {3, 4, 5, 6, 7}, kOther, 20, true, 5, 4, "12",
                false, false, false, false},
        RegCase{"OwnSecondLastLeavesTheWarning", {9, 10}, {3, 4}, kOwn, 9, false, 1, 2, "5", true, false, false,
                false},
        RegCase{"OwnLoneDoubleBlank", {0, 1}, {3, 4}, kOwn, 1, false, 1, 2, "1", true, false, false, false},
        RegCase{"OwnLastBoneDimsTheOthers", {9}, {3, 4}, kOwn, 9, false, 0, 2, "0", false, true, true, false},
        RegCase{"OthersLastBoneTurnsTheOwnHandDown", {0, 1, 2}, {3}, kOther, 20, false, 3, 0, "3", false, true,
                false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DominoTurnTest, ARegistrationWhileThePreviousOneFliesFastForwardsItAndJoinsTheChain) {
  Table();
  // 0-5 from the top seat, slow; then the own 0-1 on its 0 half.
  Send(kReg, Reg(kOther, 5, Place(0, -1, 0), {Place(1, 5, 1), Place(2, 5, 2)}, 3000));
  // Ten frames are a sixth of a second, far less than the three seconds given to the raise alone.
  Frames(10);
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  // The bone belongs to the chain from the start of its flight, not from its landing.
  ASSERT_EQ(Board()->cardList.size(), 1u);
  ASSERT_GT(Board()->cardList[0]->transform()->localPosition().magnitude(), 1.0f) << "the first bone is still flying";
  SendAndSettle(kReg, Reg(kOwn, 1, Place(1, 5, 1), {Place(3, 1, 2)}));

  ASSERT_EQ(Board()->cardList.size(), 2u);
  EXPECT_EQ(Board()->cardList[0]->info.nIDX, 5);
  EXPECT_EQ(Board()->cardList[1]->info.nIDX, 1);
  EXPECT_NEAR(Board()->cardList[0]->transform()->localPosition().x, 0, 1e-3f) << "the first bone landed";
  EXPECT_NEAR(Board()->cardList[0]->transform()->localPosition().y, 0, 1e-3f);
  EXPECT_NE(Board()->cardList[1]->transform()->localPosition(), platform::Vector3::zero());
  std::vector<int> open;
  for (const st37_REGPLACE& p : Board()->regPlaceList) open.push_back(p.nREGPLACE_NO);
  // The 0-1 used up place 1 and opened place 3 at its 1 half; place 2, the 5 end, is untouched.
  EXPECT_EQ(open, (std::vector<int>{2, 3}));
  EXPECT_EQ(Seat(2)->cardList.size(), 4u);
  EXPECT_EQ(Seat(0)->cardList.size(), 4u);
}

// ---- The board tap ---------------------------------------------------------------------

// During the own turn a bone tapped in the hand and then a tap on the board
// request that bone; the tap lands on a bone of the chain, which takes no
// touch, so the board gets it. Outside the own turn the same taps send nothing.
TEST_F(DominoTurnTest, ATapOnTheBoardPlaysTheSelectedBoneDuringTheOwnTurnOnly) {
  Table();
  SendAndSettle(kReg, Reg(kOther, 5, Place(0, -1, 0), {Place(1, 5, 1), Place(2, 5, 2)}));
  Domino_Card* placed = Board()->cardList.at(0).get();
  EXPECT_FALSE(placed->ColliderEnabled());
  auto tapWorld = [&](platform::Vector3 world) {
    // Input works in screen coordinates, so the world position goes through the main camera. Move,
    // press and release are queued in separate frames so that the press finds the pointer already
    // in place.
    const platform::Vector3 at = platform::Camera::main()->WorldToScreenPoint(world);
    platform::Input::QueueMousePosition({at.x, at.y});
    Frames(1);
    platform::Input::QueueMouseDown(0);
    Frames(1);
    platform::Input::QueueMouseUp(0);
    Frames(2);
  };
  // The own 0-1 (bone 1) matches the 0 of the 0-5 on the board.
  Domino_Card* own = nullptr;
  for (const auto& c : Seat(0)->cardList)
    if (c->info.nIDX == 1) own = c.get();
  ASSERT_NE(own, nullptr);

  // The first pair of taps comes before any turn message. If it sent a request, that would arrive
  // ahead of the marker and make the count 2.
  tapWorld(own->transform()->position());
  tapWorld(placed->transform()->position());
  SendMarker();
  ASSERT_TRUE(WaitRequests(1));
  std::vector<testsupport::PeerMessage> sent = Requests();
  ASSERT_EQ(sent.size(), 1u) << "nothing is sent outside the own turn";
  EXPECT_EQ(Read<S_37_BONEREG>(sent[0]).nREPLACE_NO, 77);

  Send(kTurn, Turn(kOwn, 15000));
  Frames(5);
  tapWorld(own->transform()->position());
  tapWorld(placed->transform()->position());
  ASSERT_TRUE(WaitRequests(2));
  sent = Requests();
  ASSERT_EQ(sent.size(), 2u);
  const auto request = Read<S_37_BONEREG>(sent[1]);
  EXPECT_EQ(request.stREG.stREG_BONE.nIDX, 1);
  EXPECT_EQ(request.nREPLACE_NO, 1) << "the place whose open pips (0) the bone matches";
}

// ---- The refusal ---------------------------------------------------------------------

TEST_F(DominoTurnTest, ARefusedRegistrationPutsTheDroppedBoneBackAndTheOwnTurnGoesOn) {
  Table();
  Send(kTurn, Turn(kOwn, 10000));
  Frames(20);
  Domino_PlayerPos* own = Seat(0);
  // Slot 2 holds the 0-2, and the bone has to return to this same slot.
  Domino_Card* dropped = own->cardList.at(2).get();
  // The bone as a drop leaves it: selected, on the board, lifted.
  Board()->SelectCard(dropped);
  dropped->selected = true;
  dropped->transform()->SetPosition({0, 0, 0});
  dropped->transform()->SetLocalScale({1, 1, 1});
  dropped->RegisterBoneMark(false);
  own->EnableCardColliders(false);

  Send(kRegError, R_37_BONEREGERROR{});
  // The way back to the hand is animated, so its end position is checked after 40 frames.
  Frames(40);
  EXPECT_TRUE(platform::Log::Contains("refused the bone registration"));
  EXPECT_EQ(Board()->selectedCard.get(), nullptr);
  EXPECT_FALSE(dropped->selected);
  EXPECT_EQ(dropped->transform()->localPosition(), own->m_v3PlayerBoneVector[2]);
  EXPECT_FLOAT_EQ(dropped->transform()->localScale().x, Domino_CardManager::BoneSizeCheck(0, 5));
  EXPECT_TRUE(Marked(dropped)) << "an empty board takes any bone";
  for (const auto& bone : own->cardList) EXPECT_TRUE(bone->ColliderEnabled());
  EXPECT_TRUE(Shown(own->padOver.get())) << "the turn goes on";
}

TEST_F(DominoTurnTest, ARefusalOutsideTheOwnTurnReturnsTheBoneButGivesNoTouch) {
  Table();
  Domino_PlayerPos* own = Seat(0);
  own->EnableCardColliders(false);
  Domino_Card* dropped = own->cardList.at(0).get();
  // The bone is moved without being selected on the board, so its return does not depend on a
  // selection.
  dropped->transform()->SetPosition({0, 0, 0});
  Send(kRegError, R_37_BONEREGERROR{});
  Frames(40);
  EXPECT_EQ(dropped->transform()->localPosition(), own->m_v3PlayerBoneVector[0]);
  for (const auto& bone : own->cardList) {
    EXPECT_FALSE(bone->ColliderEnabled());
    EXPECT_FALSE(Marked(bone.get()));
  }
}

// ---- Peer input ----------------------------------------------------------------------

TEST_F(DominoTurnTest, TurnsAndRegistrationsNamingNoSeatOrAnUnknownBoneAreSkippedWithAWarning) {
  Table();
  Send(kTurn, Turn(7, 3000));
  EXPECT_TRUE(platform::Log::Contains("serial 7, which has no seat"));
  Send(kReg, FirstReg(9, 3));
  EXPECT_TRUE(platform::Log::Contains("serial 9, which has no seat"));
  R_37_BONEREG unknown = FirstReg(kOther, 3);
  // A double-six set has 28 bones, numbered 0 to 27, so 40 names none.
  unknown.stREG.stREG_BONE.nIDX = 40;
  Send(kReg, unknown);
  EXPECT_TRUE(platform::Log::Contains("unknown bone"));
  R_37_BONEREG outside = FirstReg(kOther, 3);
  // Here the index is valid but the pips are not, as a half shows 0 to 6. The warning prints both
  // halves and the index.
  outside.stREG.stREG_BONE.nSECOND = 7;
  Send(kReg, outside);
  EXPECT_TRUE(platform::Log::Contains("unknown bone [0|7 #3]"));
  // Gives a wrongly queued action time to start before the checks that nothing plays and nothing
  // has changed.
  Frames(10);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_TRUE(Board()->cardList.empty());
  EXPECT_TRUE(Board()->regPlaceList.empty());
  for (int p : {0, 2}) EXPECT_FALSE(Shown(Seat(p)->padOver.get())) << p;
  EXPECT_EQ(Seat(0)->cardList.size(), 5u);
  EXPECT_EQ(Seat(2)->cardList.size(), 5u);
}

TEST_F(DominoTurnTest, AnOwnBoneMissingFromTheHandStillJoinsTheChainWithAWarning) {
  Table();
  // Bone 27, the 6-6, was not dealt to the own hand. The server's word counts for the chain, and
  // no other bone is taken out in its place.
  SendAndSettle(kReg, FirstReg(kOwn, 27));
  EXPECT_TRUE(platform::Log::Contains("is not in the hand"));
  ASSERT_EQ(Board()->cardList.size(), 1u);
  EXPECT_EQ(Board()->cardList[0]->info.nIDX, 27);
  EXPECT_EQ(Seat(0)->cardList.size(), 5u) << "the hand keeps its own bones";
}

}  // namespace
