// The physics dice under the engine's frames: throws land on the given faces,
// a throw waits for the next round, idle calls wait for the landing, dice land
// on dice, idle dice hop on the bumps, and the result waits for every clip.

#include <gtest/gtest.h>

#include <array>

#include "minigames/DiceRig.h"
#include "minigames/MiniGameWiring.h"
#include "platform/media/Physics.h"
#include "tests/support/EngineFixture.h"

namespace {

R_00_DS_RESULT_DICE Dice(int a, int b, int c) {
  R_00_DS_RESULT_DICE r;
  r.nDICE1 = a;
  r.nDICE2 = b;
  r.nDICE3 = c;
  return r;
}

class DiceRigTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::PhysicsWorld::ResetForTests();
    rig = MiniGameWiring::BuildDiceRig();
    Frames(30);
  }
  void TearDown() override {
    DiceRollerScript::ResetForTests();
    platform::PhysicsWorld::ResetForTests();
    EngineTest::TearDown();
  }
  DiceScript& Die(int i) { return *rig->DiceArray[i]; }
  int SettleFrames() {
    return FramesUntil([this] { return !rig->isRolling; }, 60 * 20);
  }
  DiceRollerScript* rig = nullptr;
};

TEST_F(DiceRigTest, ThrowsSettleOnTheGivenFaces) {
  const std::array<int, 3> throws[] = {{6, 4, 1}, {2, 3, 5}, {1, 1, 1}, {6, 6, 6}, {5, 2, 7}};
  for (const auto& t : throws) {
    SCOPED_TRACE(testing::Message() << t[0] << t[1] << t[2]);
    rig->PlayDiceIdle();
    Frames(2);
    ASSERT_TRUE(rig->m_ready);
    rig->PlayThrowDice(Dice(t[0], t[1], t[2]));
    EXPECT_TRUE(rig->isRolling);
    EXPECT_FALSE(rig->m_ready);
    ASSERT_LT(SettleFrames(), 60 * 20) << "the dice never settled";
    for (int i = 0; i < 3; ++i) {
      // A value out of range leaves the model's rest face, 6, on top.
      const int expected = t[i] >= 1 && t[i] <= 6 ? t[i] : 6;
      EXPECT_EQ(Die(i).TopFace(), expected) << "die " << i;
      EXPECT_TRUE(Die(i).bFinish);
      EXPECT_TRUE(Die(i).m_RigidBody->freezeRotation());
    }
  }
  EXPECT_EQ(DiceScript::DiceRotateVector(7), (platform::Vector3{-1, -1, -1}));
  EXPECT_EQ(DiceScript::DiceRotateVector(0), (platform::Vector3{-1, -1, -1}));
}

TEST_F(DiceRigTest, ASecondThrowBeforeTheNextIdleIsSkipped) {
  rig->PlayThrowDice(Dice(3, 3, 3));
  SettleFrames();
  ASSERT_FALSE(rig->isRolling);
  rig->PlayThrowDice(Dice(1, 2, 4));
  EXPECT_FALSE(rig->isRolling) << "isRolling keeps its value";
  Frames(120);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Die(i).TopFace(), 3);
}

TEST_F(DiceRigTest, IdleWhileDiceFlyWaitsForTheLanding) {
  rig->PlayThrowDice(Dice(2, 2, 2));
  Frames(static_cast<int>(rig->diceGround->m_MidTime * 60) + 5);  // thrown, in the air
  ASSERT_FALSE(rig->CheckFinished());
  rig->PlayDiceIdle();
  Frames(1);
  EXPECT_FALSE(rig->m_ready);
  FramesUntil([this] { return rig->CheckFinished(); }, 600);
  Frames(2);
  EXPECT_TRUE(rig->m_ready);
  EXPECT_TRUE(Die(0).rotation->isLoop);
  EXPECT_TRUE(rig->diceGround->chinList[0]->activeSelf());
}

TEST_F(DiceRigTest, ADieLandsOnALandedDieWithoutTheFloor) {
  DiceScript& landed = Die(0);
  DiceScript& flying = Die(1);
  landed.bFinish = true;
  flying.Throw(4, 0, 0);
  Frames(5);  // before 0.2 s it may not land
  platform::Collision onDie;
  onDie.gameObject = landed.gameObject();
  flying.OnCollisionEnter(onDie);
  EXPECT_FALSE(flying.bFinish);
  Frames(12);
  flying.OnCollisionEnter(onDie);
  EXPECT_TRUE(flying.bFinish);
  EXPECT_GT(flying.curRollTime, 0);
  // A die still in the air is no landing place.
  DiceScript& third = Die(2);
  third.Throw(5, 0, 0);
  Frames(15);
  platform::Collision onFlying;
  flying.bFinish = false;
  onFlying.gameObject = flying.gameObject();
  third.OnCollisionEnter(onFlying);
  EXPECT_FALSE(third.bFinish);
}

TEST_F(DiceRigTest, IdleDiceHopOnTheBumps) {
  DiceScript& die = Die(0);
  float highest = -1;
  for (int f = 0; f < 180; ++f) {
    Frames(1);
    highest = std::max(highest, die.m_RigidBody->velocity.y);
  }
  EXPECT_GT(highest, 0.0f) << "an idle die resting on a bump is pushed up";
  // Bumps are hidden for a throw: no hop while thrown.
  rig->PlayThrowDice(Dice(1, 1, 1));
  Frames(2);
  EXPECT_FALSE(rig->diceGround->chinList[0]->activeSelf());
}

TEST_F(DiceRigTest, RollingEndsOnlyWithTheThirdClipEnd) {
  rig->PlayThrowDice(Dice(6, 5, 4));
  FramesUntil([this] { return Die(0).bFinish && Die(1).bFinish && Die(2).bFinish; }, 1200);
  // The throw stays rolling until the last die's clip has ended.
  int lastClip = -1;
  int end = -1;
  for (int f = 0; f < 600 && end < 0; ++f) {
    if (Die(0).rolling || Die(1).rolling || Die(2).rolling) lastClip = f;
    if (!rig->isRolling) end = f;
    Frames(1);
  }
  ASSERT_GE(end, 0);
  EXPECT_GT(end, lastClip);

  // The end events alone, in a new throw: two of three leave it rolling.
  rig->PlayDiceIdle();
  Frames(2);
  rig->PlayThrowDice(Dice(1, 2, 3));
  Frames(1);
  Die(0).gameObject()->SendMessage("AniEnd");
  Die(1).gameObject()->SendMessage("AniEnd");
  Frames(3);
  EXPECT_TRUE(rig->isRolling);
  Die(2).gameObject()->SendMessage("AniEnd");
  Frames(2);
  EXPECT_FALSE(rig->isRolling);
}

TEST_F(DiceRigTest, BowlSpinsInDegreesPerFrame) {
  DiceGround& g = *rig->diceGround;
  g.Spin(3);
  Frames(1);
  const float a = g.Angle();
  Frames(10);
  EXPECT_NEAR(g.Angle() - a, 30, 1e-3);
  // The same frames at a different frame time turn the same angle.
  Frames(10, 1.0 / 30.0);
  EXPECT_NEAR(g.Angle() - a, 60, 1e-3);
  g.StopSpin();
  const float stopped = g.Angle();
  Frames(5);
  EXPECT_EQ(g.Angle(), stopped);
  // The slow-down ends standing still.
  g.StartSlowSpin();
  Frames(static_cast<int>(g.m_EndTime * 60) + 5);
  const float end = g.Angle();
  Frames(5);
  EXPECT_NEAR(g.Angle(), end, 1e-3);
}

}  // namespace
