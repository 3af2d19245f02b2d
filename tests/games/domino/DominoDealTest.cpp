// The Domino deal from the loopback room server: the box opening, bones dealt
// to four and to two seats, the boneyard of each room rule, the timers sized
// for their pops, the fast-forward, and deals naming seats or bones the table
// does not know.

#include <gtest/gtest.h>

#include <numeric>

#include "platform/media/Audio.h"
#include "table/GameCard.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace {

using dominotest::Bone;
using dominotest::DominoTableTest;

constexpr auto kDivide = static_cast<std::int32_t>(DOMINO_PK::R_37_DIVIDE);

// Adds both halves of every bone, so [0|5] counts 5 and an empty hand gives 0. It works out the
// expected own score from the deal message, independently of the table.
int Pips(const std::vector<st37_BONE>& bones) {
  return std::accumulate(bones.begin(), bones.end(), 0,
                         [](int sum, const st37_BONE& b) { return sum + b.nFIRST + b.nSECOND; });
}

// Looks through everything logged since the last platform::Log::Clear, so a test clears the log
// before dealing if a false result is to speak for that deal alone.
bool Exhausted() { return platform::Log::Contains("is exhausted"); }

// Four hands of seven use up the whole set (4 x 7 = 28), which is why the box and the pile must
// both end empty and the counter must read "0".
TEST_F(DominoTableTest, FourSeatsTakeAllTwentyEightBonesAndTheOwnHandLandsFaceUp) {
  BuildDomino(1, 2);
  Seat(Chairs(4, 2));
  platform::Log::Clear();
  platform::AudioRecorder::Clear();
  // The own serial 2 leads the order, so lUSERS[0] is the own hand that the score and face checks
  // below read.
  const R_37_DIVIDE deal = Deal({2, 3, 0, 1}, 7, FastDealTimes());
  DealAndWait(deal);

  EXPECT_EQ(Plays("E_GameStart"), 1);
  EXPECT_EQ(Plays("M_Start"), 1);
  EXPECT_EQ(Plays("E_BoxOpen"), 1);
  // One move sound per bone dealt, over all four seats.
  EXPECT_EQ(Plays("E_BoneMove"), 28);
  EXPECT_TRUE(Domino_BoneBox::Get()->cardList.empty());
  EXPECT_TRUE(Domino_BoneCountSet::Get()->cardList.empty());
  EXPECT_EQ(Domino_BoneCountSet::Get()->countText->text, "0");
  EXPECT_EQ(Main()->gStep, Domino::GAME_STEP_37_NEW::IS_DIVIDE);

  Domino_PlayerPos* own = Seat(0);
  ASSERT_EQ(own->cardList.size(), 7u);
  EXPECT_EQ(Domino_MyScore::Get()->score, Pips(deal.lUSERS[0].lBONES));
  EXPECT_EQ(Domino_MyScore::Get()->text->text, std::to_string(Pips(deal.lUSERS[0].lBONES)));
  // Slot i must hold the i-th bone of the message: the hand keeps the order of the deal, and each
  // bone ends exactly at its slot's position and at the scale for seven bones.
  for (std::size_t i = 0; i < 7; ++i) {
    const Domino_Card* bone = own->cardList[i].get();
    EXPECT_EQ(bone->info.nIDX, deal.lUSERS[0].lBONES[i].nIDX) << i;
    EXPECT_EQ(bone->spr->sprite, DominoCardUtil::GetCardImage(bone->info)) << i;
    EXPECT_EQ(bone->transform()->localPosition(), own->m_v3PlayerBoneVector[i]) << i;
    EXPECT_FLOAT_EQ(bone->transform()->localScale().x, Domino_CardManager::BoneSizeCheck(0, 7)) << i;
  }
  for (int p = 1; p < 4; ++p) {
    ASSERT_EQ(Seat(p)->cardList.size(), 7u) << p;
    for (const auto& bone : Seat(p)->cardList) {
      EXPECT_EQ(bone->spr->sprite, "domino_back") << p;
      EXPECT_EQ(bone->info.nIDX, 0) << "other seats' bones carry no record";
    }
    EXPECT_NEAR(Seat(p)->cardList[6]->transform()->localPosition().x, Seat(p)->m_v3PlayerBoneVector[6].x, 1e-4f);
  }
  // The box shows while it deals and is gone afterwards, its cover slid open.
  Domino_BoneBox* box = Domino_BoneBox::Get();
  EXPECT_EQ(box->box->color.a, 0.0f);
  EXPECT_EQ(box->boxCover->color.a, 0.0f);
  EXPECT_NEAR(box->boxCover->transform()->localPosition().x, box->boxCoverMoveDist, 1e-4f);
  EXPECT_FALSE(Exhausted());

  // The reset closes the box again.
  Main()->ClearAll();
  EXPECT_EQ(box->boxCover->transform()->localPosition().x, 0.0f);
}

struct RuleCase {
  int rule;
  bool pileShown;  // draw and mission rooms keep a pile to draw from
};

// DominoTableTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second testing::Test base.
class DominoBoneyardTest : public DominoTableTest, public ::testing::WithParamInterface<RuleCase> {};

// Two hands of seven leave 28 - 14 = 14 bones. Two players sit at positions 0 and 2, not 0 and 1.
TEST_P(DominoBoneyardTest, TwoSeatsLeaveFourteenBonesForTheBoneyardOfTheRoomRule) {
  const RuleCase c = GetParam();
  BuildDomino(c.rule);
  Seat(Chairs(2, 1));
  platform::Log::Clear();
  DealAndWait(Deal({1, 0}, 7, FastDealTimes()));
  Domino_BoneCountSet* pile = Domino_BoneCountSet::Get();
  EXPECT_EQ(Seat(0)->cardList.size(), 7u);
  EXPECT_EQ(Seat(2)->cardList.size(), 7u);
  // The list has 14 entries and the counter reads "14" under every rule; what differs is whether
  // the pile's background shows and whether the bones stay active.
  ASSERT_EQ(pile->cardList.size(), 14u);
  EXPECT_EQ(pile->countText->text, "14");
  EXPECT_EQ(pile->bg->color.a, c.pileShown ? 1.0f : 0.0f);
  for (const auto& bone : pile->cardList) {
    // An entry may have lost its bone where no pile is shown, so that branch accepts null, while
    // the other asserts the pointer before using it.
    if (c.pileShown) {
      // Invisible in the pile until drawn.
      ASSERT_TRUE(bone.get());
      EXPECT_TRUE(bone->gameObject()->activeSelf());
      EXPECT_EQ(bone->transform()->position(), pile->cardTrans->position());
      EXPECT_EQ(bone->spr->color.a, 0.0f);
      EXPECT_FALSE(bone->ColliderEnabled()) << "an invisible bone of the pile takes no tap";
    } else {
      // Faded where they lay and back in the pool.
      EXPECT_TRUE(!bone.get() || !bone->gameObject()->activeSelf());
    }
  }
  // The 14 bones in the hands are active in either case; a kept pile adds its 14 invisible ones,
  // giving 28.
  EXPECT_EQ(ActiveBones().size(), c.pileShown ? 28u : 14u);
  EXPECT_FALSE(Exhausted());
}

INSTANTIATE_TEST_SUITE_P(Rules, DominoBoneyardTest,
                         ::testing::Values(RuleCase{1, true}, RuleCase{2, false}, RuleCase{3, true},
                                           RuleCase{4, false}),
                         [](const auto& info) { return "Rule" + std::to_string(info.param.rule); });

// The deals here are only constructed, not played, so the stacks can be inspected while still
// full. The order matters: times sent with one deal stay in the table, so the deal without times
// has to come first.
TEST_F(DominoTableTest, DealTimersComeFromTheServerOrHalfASecondAndTheFirstValueOfAKeyHolds) {
  BuildDomino();
  Seat(Chairs(2, 1));
  // No key of the deal sent: every timer 0.5 s, the box light 0.3 s.
  Domino_Divide::Divide silent(Deal({1, 0}, 7));
  EXPECT_FLOAT_EQ(silent.tcStackBoxEnable.List().front()->time, 0.5f);
  EXPECT_FLOAT_EQ(silent.tcBoxOpenDelay->time, 0.5f);
  // The light takes 0.6 of the opening time: 0.5 s gives 0.3 s here, and 1.0 s gives 0.6 s below.
  EXPECT_FLOAT_EQ(silent.tcStackBoxLight.List().front()->time, 0.3f);
  EXPECT_FLOAT_EQ(silent.tcStackCard.List().front()->time, 0.5f);
  EXPECT_EQ(silent.tcStackBoxEnable.List().size(), 5u);
  EXPECT_EQ(silent.tcStackBoxOpen.List().size(), 2u);
  EXPECT_EQ(silent.tcStackBoxLight.List().size(), 3u);
  // Four timers for each of the 28 bones make 112, beside one delay per bone.
  EXPECT_EQ(silent.tcStackCard.List().size(), 112u);
  EXPECT_EQ(silent.tcStackCardDelay.List().size(), 28u);

  stTIME open;
  open.nINDEX = static_cast<int>(Domino::EM_TIME_37::BONE_BOX_OPEN);
  open.nTIME = 1000;
  Domino_Divide::Divide first(Deal({1, 0}, 7, {open}));
  EXPECT_FLOAT_EQ(first.tcStackBoxOpen.List().front()->time, 1.0f);
  EXPECT_FLOAT_EQ(first.tcStackBoxLight.List().front()->time, 0.6f);
  open.nTIME = 4000;
  Domino_Divide::Divide second(Deal({1, 0}, 7, {open}));
  EXPECT_FLOAT_EQ(second.tcStackBoxOpen.List().front()->time, 1.0f) << "the first value of a key holds";
  // Reading a key that was not sent gives the 0.5 s default without storing it, so the existence
  // check after the read must still be false.
  EXPECT_FLOAT_EQ(Main()->GetTime(Domino::EM_TIME_37::PASS_TIME), 0.5f);
  EXPECT_FALSE(Main()->CheckTimeExist(Domino::EM_TIME_37::PASS_TIME));
}

TEST_F(DominoTableTest, CancellingTheDealPutsEveryBoneInItsPlaceAtOnce) {
  BuildDomino(1);
  Seat(Chairs(2, 1));
  // Slow times: the deal would take many seconds.
  std::vector<stTIME> slow = FastDealTimes();
  for (stTIME& t : slow) t.nTIME = 3000;
  // Delivered by hand because the deal has to be caught while it is still running.
  Deliver(kDivide, Deal({1, 0}, 7, slow));
  Drain();
  Frames(20);
  // If the deal had already ended, the cancel would have nothing to cut short and the checks below
  // would prove nothing.
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Kelvane::ActionPlayer::Cancel("Card");
  // FramesUntil gives up at 60 frames, so a count below that means the action really ended.
  EXPECT_LT(FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 60), 60);
  Frames(2);
  ASSERT_EQ(Seat(0)->cardList.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_EQ(Seat(0)->cardList[i]->transform()->localPosition(), Seat(0)->m_v3PlayerBoneVector[i]) << i;
  EXPECT_EQ(Domino_BoneCountSet::Get()->cardList.size(), 14u);
  for (const auto& bone : Domino_BoneCountSet::Get()->cardList)
    EXPECT_EQ(bone->transform()->position(), Domino_BoneCountSet::Get()->cardTrans->position());
}

TEST_F(DominoTableTest, ADealNamingAnUnseatedSerialOrAnUnknownBoneSkipsItWithAWarning) {
  BuildDomino(1);
  Seat(Chairs(2, 1));
  R_37_DIVIDE deal = Deal({1, 0, 7}, 7, FastDealTimes());
  deal.lUSERS[0].lBONES[3] = Bone(6, 6, 40);
  // A matching index is not enough for a bone to be accepted: its halves are checked as well.
  deal.lUSERS[0].lBONES[5].nSECOND = 2147483647;  // a known index with a half outside the set
  platform::Log::Clear();
  DealAndWait(deal);
  EXPECT_TRUE(platform::Log::Contains("serial 7, which has no seat"));
  EXPECT_TRUE(platform::Log::Contains("unknown bone [6|6 #40]"));
  EXPECT_TRUE(platform::Log::Contains("unknown bone [0|2147483647 #5]"));
  EXPECT_EQ(Seat(0)->cardList.size(), 5u);
  EXPECT_EQ(Seat(2)->cardList.size(), 7u);
  // Skipped bones are not taken from the pile: 28 - 5 - 7 = 16. The unseated serial 7 uses up none
  // either.
  EXPECT_EQ(Domino_BoneCountSet::Get()->cardList.size(), 16u);
  for (const auto& bone : Seat(0)->cardList) EXPECT_NE(bone->info.nIDX, 40);
}

}  // namespace

// The room may deal the other seats their bones as backs: they are dealt face
// down all the same, and only the own bones must name a face.
TEST_F(DominoTableTest, OtherSeatsDealtAsBacksGetEveryBone) {
  BuildDomino(1);
  Seat(Chairs(2, 1));
  R_37_DIVIDE deal = Deal({1, 0}, 7, FastDealTimes());
  // The index -1 tells a back from the real double blank, which also has the halves 0|0.
  for (st37_BONE& bone : deal.lUSERS[1].lBONES) bone = Bone(0, 0, -1);
  platform::Log::Clear();
  DealAndWait(deal);
  EXPECT_FALSE(platform::Log::Contains("unknown bone"));
  EXPECT_EQ(Seat(0)->cardList.size(), 7u);
  ASSERT_EQ(Seat(2)->cardList.size(), 7u);
  for (const auto& bone : Seat(2)->cardList) EXPECT_EQ(bone->spr->sprite, GameCardManager::Instance()->back);
  // Backs use up the pile just as named bones do: 28 - 7 - 7 = 14.
  EXPECT_EQ(Domino_BoneCountSet::Get()->cardList.size(), 14u);
}
