// The Domino mission die and the seat heart.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/ResourceContainer.h"
#include "games/domino/DominoMission.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "tests/table/TableFixture.h"

namespace {

using platform::GameObject;

class DominoMissionTest : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    {
      // The scope covers just the building of the objects; it has closed before the sound is made
      // and the first frame runs.
      platform::BuildScope scope;
      GameObject::Create("Registry")->AddComponent<ResourceContainer>();
      mission = Domino_Mission::Build(nullptr);
      heart = Domino_MissionHeart::Build(nullptr);
    }
    MakeSound();
    Frames(1);
  }
  // Plain pointers to what Build returned; the fixture does not delete them.
  Domino_Mission* mission = nullptr;
  Domino_MissionHeart* heart = nullptr;
};

TEST_F(DominoMissionTest, TheThrowRollsEightStepsThenTravelsToItsPlace) {
  platform::Coroutine run = mission->StartCoroutine(mission->DiceSetRoutine(
      4, TimeContainer("SETMISSION_DICE_ANI", 0.8f, false), TimeContainer::Stack("SETMISSION_DICE_EFF", 0.3f, 6),
      TimeContainer("SETMISSION_DICE_SHOW", 0.5f, false), TimeContainer::Stack("SETMISSION_DICE_RETURN", 0.3f, 6)));
  std::vector<int> pingsAt, finishAt;
  // Sound counts are compared before and after each frame, which gives the frame a sound came in.
  // The loop stops once two pings and the finish are recorded, and 60 frames bound it if one stays
  // away.
  for (int frame = 0; frame < 60 && (pingsAt.size() < 2 || finishAt.empty()); ++frame) {
    const int pings = Plays("E_DicePing");
    const int finish = Plays("E_DiceFinish");
    Frames(1);
    if (Plays("E_DicePing") > pings) pingsAt.push_back(frame);
    if (Plays("E_DiceFinish") > finish) finishAt.push_back(frame);
  }
  ASSERT_EQ(pingsAt.size(), 2u);
  ASSERT_EQ(finishAt.size(), 1u);
  EXPECT_LT(pingsAt[0], pingsAt[1]);
  EXPECT_LT(pingsAt[1], finishAt[0]);
  EXPECT_EQ(mission->diceNum, 4);
  EXPECT_EQ(mission->dice->sprite, "dice_4");
  EXPECT_TRUE(mission->dice->gameObject()->activeSelf());
  // The loop stopped in the frame of the finish sound, so the die still stands in the middle and
  // has not begun to travel.
  EXPECT_EQ(mission->dice->transform()->position(), mission->middleDiceTrans->position());
  FramesUntil([&] { return !run.running(); }, 400);
  EXPECT_NEAR((mission->dice->transform()->position() - mission->defaultDiceTrans->position()).magnitude(), 0.0f, 1e-3f);
  EXPECT_EQ(mission->dice->transform()->localScale(), mission->diceScale);

  // Re-entry before any mission keeps the die hidden.
  mission->Clear();
  mission->SetDice(0);
  // 0 means that no mission is set, so the die is hidden; a face such as 6 shows it again.
  EXPECT_FALSE(mission->dice->gameObject()->activeSelf());
  mission->SetDice(6);
  EXPECT_TRUE(mission->dice->gameObject()->activeSelf());
  EXPECT_EQ(mission->dice->sprite, "dice_6");
}

// The die is read at the table's scale (9 screen pixels to the world unit at
// 1280 x 720): its rolling faces while thrown and its face at its place.
TEST_F(DominoMissionTest, TheDieFaceCanBeRead) {
  // Takes the smaller side after scaling: 40 pixels need about 4.5 world units, 28 about 3.1.
  auto pixels = [](const platform::SpriteRenderer* s) {
    const platform::Vector3 scale = s->transform()->lossyScale();
    return std::min(s->size.x * scale.x, s->size.y * scale.y) * 9.0f;
  };
  for (const auto& roll : mission->diceAni) EXPECT_GE(pixels(roll.get()), 40.0f) << roll->gameObject()->name();
  mission->SetDice(4);
  EXPECT_GE(pixels(mission->dice.get()), 28.0f) << "at its place";
}

TEST_F(DominoMissionTest, OnlyAMultiplierAboveTwoBurstsAndPulses) {
  heart->SetInfo(2, true);
  EXPECT_EQ(heart->multiSprite->sprite, "multi_2");
  EXPECT_FALSE(heart->multiSpine->gameObject()->activeSelf());
  // Ten frames would let a pulse show, so a scale of exactly 1 means that none started.
  Frames(10);
  EXPECT_EQ(heart->multiSprite->transform()->localScale().x, 1.0f);

  heart->SetInfo(3, true);
  EXPECT_EQ(heart->multiSprite->sprite, "multi_3");
  ASSERT_TRUE(heart->multiSpine->gameObject()->activeSelf());
  // The burst plays on track 1, and the ASSERT after it guards the access to its name.
  auto burst = heart->multiSpine->AnimationState().GetCurrent(1);
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->animationName(), "11");
  Frames(30);
  // Caught while enlarged; 40 frames later the scale has to be back at 1, so the pulse leaves
  // nothing behind.
  EXPECT_GT(heart->multiSprite->transform()->localScale().x, 1.2f);
  Frames(40);
  EXPECT_NEAR(heart->multiSprite->transform()->localScale().x, 1.0f, 1e-3f);

  heart->Clear();
  EXPECT_EQ(heart->multi, 0);
  EXPECT_FALSE(heart->gameObject()->activeSelf());
}

}  // namespace
