// The chip economy's pieces in the scene under a deterministic frame clock:
// the chip split, the baked travel curve, spawning (rectangles, seeding,
// drawing orders, chips at rest, the payout), the chip sound window, and the
// four chip systems frame by frame.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/engine/Time.h"
#include "platform/media/XorshiftRandom.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "games/animaldice/chips/ADResultEffectItems.h"
#include "platform/media/Skeleton.h"
#include "tests/games/animaldice/ChipFixture.h"

namespace {

using dicetest::ChipTest;
using P = eADBetPlace;
using B = eAD_BUTTONLIST;
using platform::Vector3;

// The split goes from the dearest chip, button 25, down to button 22 and takes as many of each as
// fit. 8,300 gives four of 2,000, none of 1,000, then one of 200 and one of 100. A remainder below
// the smallest chip is dropped: 150 gives one chip of 100.
TEST_F(ChipTest, ChipSplitIsGreedyAndSkipsUnsetValues) {
  struct Case {
    std::vector<std::int64_t> values;  // buttons 22..25
    std::int64_t money;
    std::array<int, 4> counts;  // of 25, 24, 23, 22
  } cases[] = {
      {{100, 200, 1000, 2000}, 1500, {0, 1, 2, 1}},
      {{100, 200, 1000, 2000}, 150, {0, 0, 0, 1}},
      {{100, 200, 1000, 2000}, 1000, {0, 1, 0, 0}},
      {{100, 200, 1000, 2000}, 0, {0, 0, 0, 0}},
      {{100, 200, 1000, 2000}, 8300, {4, 0, 1, 1}},
      // Values still unset (-1) or 0 from the server make no chip.
      {{-1, -1, -1, -1}, 1500, {0, 0, 0, 0}},
      {{100, 200, 1000, 0}, 2500, {0, 2, 2, 1}},
  };
  // The table starts without values from the server, so the rows can set their own, including
  // unset and zero ones.
  Ready({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    for (int k = 0; k < 4; ++k) Ante()->SetValue(static_cast<B>(22 + k), c.values[static_cast<std::size_t>(k)]);
    // The result is ordered from dear to cheap, so entry i belongs to button 25 - i. In the last
    // row button 25 is worth 0 and is passed over: 2,500 becomes two of 1,000, two of 200 and one
    // of 100.
    const auto split = Manager()->GetChipsFromMoney(c.money);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(split[static_cast<std::size_t>(i)].first, static_cast<B>(25 - i));
      EXPECT_EQ(split[static_cast<std::size_t>(i)].second, c.counts[static_cast<std::size_t>(i)]) << "kind " << 25 - i;
    }
  }
  // Back to the default values, which are -1. An amount of -1 equals them but must not count as a
  // chip.
  Ante()->chipValueInThisRoom = ADAnteDependSetting().chipValueInThisRoom;
  EXPECT_FALSE(Manager()->CheckIsSingleChip(-1));
  EXPECT_FALSE(Manager()->CheckIsSingleChip(1000));
  for (int k = 0; k < 4; ++k) Ante()->SetValue(static_cast<B>(22 + k), std::vector<std::int64_t>{100, 200, 1000, 2000}[k]);
  EXPECT_TRUE(Manager()->CheckIsSingleChip(1000));
  // 2,100 needs a chip of 2,000 and one of 100, so it is no single chip although it can be paid
  // exactly.
  EXPECT_FALSE(Manager()->CheckIsSingleChip(2100));
}

// The curve is baked into twelve samples, 0 to 11, and read at the normalised time times twelve,
// with a blend between neighbours. At 0.25 that is sample 3, worth 3/11 on a straight line.
// Evaluate and FixedEvaluate differ only where the wrapped time is exactly 0: the first gives the
// start value, the second the end value, so that a finished travel does not jump back.
TEST(AnimalDiceCurve, BakedCurveAcrossItsLength) {
  const auto line = SimpleAnimationBlob::CreateBlob(platform::AnimationCurve::Linear(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(line->InvLength, 1);
  EXPECT_FLOAT_EQ(line->Keys[11], 1);
  // The extra entry repeats the last sample, so a read past sample 11 has a neighbour to blend
  // with and stays at the end value.
  EXPECT_FLOAT_EQ(line->Keys[12], line->Keys[11]);
  struct Case {
    float t, evaluate, fixed;
  } cases[] = {
      {0.0f, 0.0f, 1.0f},  // a normalised time of exactly 0 ends the travel
      {0.25f, 3.0f / 11, 3.0f / 11},
      {0.5f, 6.0f / 11, 6.0f / 11},
      {0.75f, 9.0f / 11, 9.0f / 11},
      {11.0f / 12, 1.0f, 1.0f},  // the last twelfth holds the end value
      {0.99f, 1.0f, 1.0f},
      {1.0f, 0.0f, 1.0f},  // t = 1 wraps to 0
      {1.5f, 6.0f / 11, 6.0f / 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(line->Evaluate(c.t), c.evaluate, 1e-5);
    EXPECT_NEAR(line->FixedEvaluate(c.t), c.fixed, 1e-5);
  }
  // A curve of length 2 wraps every 2.
  const auto slow = SimpleAnimationBlob::CreateBlob(platform::AnimationCurve::Linear(0, 0, 2, 1));
  // The inverse length scales the time first: 1 of 2 is one half, which reads sample 6. A time of
  // 2 wraps to 0, where FixedEvaluate gives the end.
  EXPECT_NEAR(slow->Evaluate(1.0f), 6.0f / 11, 1e-5);
  EXPECT_NEAR(slow->FixedEvaluate(2.0f), 1.0f, 1e-5);
}

TEST_F(ChipTest, SpawnPointsLieInTheirPlaceKindsRectangleFromTheSeededGenerator) {
  Ready();
  struct Case {
    // Half the width and half the height of the rectangle around the board's centre.
    P place;
    float hx, hy;
  } cases[] = {
      {P::_BET_ANIMAL_GE, 11, 3},
      {P::_BET_ANIMAL_MUL_BAK, 8.5f, 1},
      {P::_BET_ANIMAL_BAK_DAK, 3, 3.6f},
      {P::_BET_ANIMAL_GE_MUL, 10, 1},
  };
  ADChipSpawner* spawner = Spawner();
  // The point generator is seeded at its first use from the real time and the seed counter.
  const auto whole = static_cast<std::uint32_t>(static_cast<std::int64_t>((platform::Time::realtimeSinceStartup() + 1) * 2));
  // This copy of the generator has to be made before the first spawn. The time part changes every
  // half second, for example 3.3 s gives 8.6 and is cut to 8, so both sides must read the clock
  // within the same half second.
  platform::XorshiftRandom expected(((whole ^ 4u) * 45u) ^ 84u);
  const Vector3 from(0, -40, 0);
  spawner->SpawnChipsToSpawnPos(from, BoardAt(P::_BET_ANIMAL_GE), B::_BTN_BETTING_1, P::_BET_ANIMAL_GE, 1, -1);
  ASSERT_EQ(Chips().size(), 1u);
  const Vector3 centre = BoardAt(P::_BET_ANIMAL_GE);
  // The draws are taken in the spawner's order, x before y. Each value from 0 up to but not
  // including 1 is stretched over the full side: 0.25 on the width of 22 lands 5.5 left of the
  // centre.
  const float u1 = expected.NextFloat(), u2 = expected.NextFloat();
  EXPECT_FLOAT_EQ(Tag(Chips()[0]).dstPos.x, centre.x - 11 + 22 * u1);
  EXPECT_FLOAT_EQ(Tag(Chips()[0]).dstPos.y, centre.y - 3 + 6 * u2);
  EXPECT_EQ(At(Chips()[0]), from);  // it starts at the start point

  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.place));
    const Vector3 at = BoardAt(c.place);
    // 200 chips give the random points a chance to reach the edges, and at the same time fill the
    // place to its limit, which the last check below relies on.
    spawner->SpawnChipsToSpawnPos(from, at, B::_BTN_BETTING_2, c.place, 200, -1);
    for (auto e : Chips()) {
      const ADChipTag& chip = Tag(e);
      // Chips lists the entities of all places, so those of earlier rows are left out.
      if (chip.bettingPlace != c.place) continue;
      EXPECT_GE(chip.dstPos.x, at.x - c.hx);
      EXPECT_LT(chip.dstPos.x, at.x + c.hx);
      EXPECT_GE(chip.dstPos.y, at.y - c.hy);
      EXPECT_LT(chip.dstPos.y, at.y + c.hy);
      EXPECT_EQ(chip.dstPos.z, 100);
      EXPECT_GE(chip.rotationZAxis, 0);
      EXPECT_LT(chip.rotationZAxis, 360);
    }
  }
  // Counts: 0 makes nothing, -1 one chip, below -1 nothing (on a place with
  // room: each place above holds its most chips now).
  const std::size_t before = Chips().size();
  const Vector3 free = BoardAt(P::_BET_ANIMAL_SAE);
  spawner->SpawnChipsToSpawnPos(from, free, B::_BTN_BETTING_1, P::_BET_ANIMAL_SAE, 0, -1);
  spawner->SpawnChipsToSpawnPos(from, free, B::_BTN_BETTING_1, P::_BET_ANIMAL_SAE, -2, -1);
  EXPECT_EQ(Chips().size(), before);
  spawner->SpawnChipsToSpawnPos(from, free, B::_BTN_BETTING_1, P::_BET_ANIMAL_SAE, -1, -1);
  EXPECT_EQ(Chips().size(), before + 1);
  // On a full place the call returns 3 and yet adds no entity, so the result must not be read as
  // the number of chips spawned.
  EXPECT_EQ(spawner->SpawnChipsToSpawnPos(from, centre, B::_BTN_BETTING_1, P::_BET_ANIMAL_GE, 3, -1), 3);
  EXPECT_EQ(Chips().size(), before + 1);
}

TEST_F(ChipTest, DrawingOrdersOfRepeatedSpawnsOnAPlace) {
  Ready();
  ADChipSpawner* spawner = Spawner();
  const Vector3 at = BoardAt(P::_BET_ANIMAL_HO);
  std::vector<int> orders;
  for (int call = 0; call < 4; ++call) {
    spawner->SpawnChipsToSpawnPos({}, at, B::_BTN_BETTING_1, P::_BET_ANIMAL_HO, 2, -1);
    for (auto e : Chips()) orders.push_back(Entities().GetComponentData<platform::EntitySprite>(e).sortingOrder);
  }
  // Every chip of a call shares its order: 31, 31, 32, 33.
  const auto last = Chips();
  ASSERT_EQ(last.size(), 8u);
  // Two chips per call, in spawning order. The second call repeats 31 and the order rises only
  // from the third one on, so the depth count is not simply the number of calls.
  const int want[8] = {31, 31, 31, 31, 32, 32, 33, 33};
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(Entities().GetComponentData<platform::EntitySprite>(last[i]).sortingOrder, want[i]) << i;
  // Another place counts on its own; a new round starts again at 31.
  spawner->SpawnChipsToSpawnPos({}, BoardAt(P::_BET_ANIMAL_GE), B::_BTN_BETTING_1, P::_BET_ANIMAL_GE, 1, -1);
  EXPECT_EQ(Entities().GetComponentData<platform::EntitySprite>(Chips().back()).sortingOrder, 31);
  // The depth counts live in the manager and not in the spawner, so clearing it for a new game is
  // enough to start over.
  Manager()->ClearForNewGame();
  EXPECT_EQ(Manager()->GetDepthCount(P::_BET_ANIMAL_HO), 31);
}

TEST_F(ChipTest, ReentryChipsLieAtRest) {
  Ready();
  // Used for bets already on the table: the chip is placed at a random point of its board with its
  // travel marked as finished.
  Spawner()->SpawnChipsToRandomSpawnPos(B::_BTN_BETTING_3, P::_BET_ANIMAL_DAK, 3);
  const auto chips = Chips();
  ASSERT_EQ(chips.size(), 3u);
  std::vector<Vector3> before;
  for (auto e : chips) {
    const ADChipTag& chip = Tag(e);
    EXPECT_EQ(chip.traveledTime, 1);
    // Equal start and end points keep the chip still even if its travel were evaluated again, and
    // the frames below confirm that nothing moves it.
    EXPECT_EQ(chip.srcPos, chip.dstPos);
    EXPECT_EQ(At(e), chip.dstPos);
    EXPECT_EQ(chip.rotationZAxis, 0);
    EXPECT_EQ(chip.winUserIndex, -1);
    before.push_back(At(e));
  }
  Frames(30);
  for (std::size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(At(chips[i]), before[i]);
}

TEST_F(ChipTest, ATravellingChipStandsOnItsPointAfterItsTravelTime) {
  Ready();
  Main()->Curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  // The baked curve is kept between spawns. Dropping it makes the spawner bake the straight line
  // set above; otherwise the old curve would still drive the chip.
  Spawner()->uniqueBlob.reset();
  const Vector3 from(0, -40, 0);
  Spawner()->SpawnChipsToSpawnPos(from, BoardAt(P::_BET_ANIMAL_GE), B::_BTN_BETTING_1, P::_BET_ANIMAL_GE, 1, -1);
  const auto e = Chips().front();
  const Vector3 end = Tag(e).dstPos;
  Frames(12);  // 0.2 s: half way on a straight curve, within a sample's step
  EXPECT_GT(At(e).y, from.y);
  EXPECT_LT(At(e).y, end.y);
  // 24 frames at 60 a second make the full travel of 0.4 s, after which the travelled time stands
  // at 1 and the position is the end point itself.
  Frames(12);  // 0.4 s
  EXPECT_EQ(Tag(e).traveledTime, 1);
  EXPECT_TRUE(Near(At(e), end));
  // Degrees to radians, then the half angle, as a quaternion about the z axis needs. A chip turned
  // by 90 degrees has z and w both near 0.7071.
  const float r = Tag(e).rotationZAxis * 0.017453292f;
  const auto q = Entities().GetComponentData<platform::Rotation>(e).Value;
  EXPECT_FLOAT_EQ(q.z, std::sin(r / 2));
  EXPECT_FLOAT_EQ(q.w, std::cos(r / 2));
}

// Chips are matched one after another in spawning order, and the value of a matched chip is taken
// off its seat at once. That makes the order of the rows part of the test: after two chips of
// 1,000 seat 1 has nothing left for the third.
TEST_F(ChipTest, MarkingAssignsChipsToTheLowestSeatWhoseMoneyCoversThem) {
  Ready({100, 500, 1000, 2000, 5000});
  struct Chip {
    B kind;
    P place;
    int winner;  // after the marking; -1 unassigned
  } chips[] = {
      {B::_BTN_BETTING_3, P::_BET_ANIMAL_GE, 1},  // 1,000: seat 0 holds only 500
      {B::_BTN_BETTING_3, P::_BET_ANIMAL_GE, 1},  // seat 1 again: 1,000 left
      {B::_BTN_BETTING_3, P::_BET_ANIMAL_GE, -1}, // nobody covers a third
      {B::_BTN_BETTING_2, P::_BET_ANIMAL_GE, 0},  // 500 goes to seat 0
      {B::_BTN_BETTING_1, P::_BET_ANIMAL_HO, 3},  // another place, another map
      {B::_BTN_BETTING_1, P::_BET_ANIMAL_SAE, -1},  // a place that did not win
  };
  for (const Chip& c : chips) Spawner()->SpawnChipsToRandomSpawnPos(c.kind, c.place, 1);
  // Opens a map of all eleven seats at 0 for each winning place, 10 and 40; the amounts are filled
  // in afterwards.
  Store()->SetWinBetPlace({10, 40});
  for (P place : {P::_BET_ANIMAL_GE, P::_BET_ANIMAL_HO}) {
    ASSERT_EQ(Store()->winningUsersChips[place].size(), 11u);
    for (const auto& [seat, money] : Store()->winningUsersChips[place]) EXPECT_EQ(money, 0) << seat;
  }
  Store()->SetWinningDic(P::_BET_ANIMAL_GE, 0, 500);
  Store()->SetWinningDic(P::_BET_ANIMAL_GE, 1, 2000);
  Store()->SetWinningDic(P::_BET_ANIMAL_HO, 3, 100);

  Manager()->bDestroyChipImmediately = true;  // alone it changes nothing
  Frames(1);
  for (auto e : Chips()) EXPECT_FALSE(Tag(e).bCanBeDestroyed);
  Manager()->bDestroyChipImmediately = false;

  // The marking runs for three frames on purpose. Chips marked in the first one must not be
  // charged again in the next, or the count of 4 below would rise.
  Manager()->bCanMarkChips = true;
  Frames(3);
  Manager()->bCanMarkChips = false;
  const auto all = Chips();
  ASSERT_EQ(all.size(), std::size(chips));
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    const ADChipTag& tag = Tag(all[i]);
    EXPECT_EQ(tag.winUserIndex, chips[i].winner);
    if (chips[i].winner >= 0) {
      EXPECT_EQ(tag.dstPos, GameUserPosition::At(chips[i].winner)->userPos->position());
      EXPECT_EQ(tag.traveledTime, 1);  // it stays where it lies for now
    }
  }
  // The four chips with a winner in the table above. Seat 1 ends at 0 because its 2,000 went into
  // exactly two chips.
  EXPECT_EQ(Store()->currentWinChips, 4);
  EXPECT_EQ(Store()->winningUsersChips[P::_BET_ANIMAL_GE][1], 0);
}

// A full table of eleven, each betting five chips of 100 on one place that
// then wins: the place holds its bound of bet chips, and the payout, bounded
// on its own, still reaches every winner. A winner whose payout would be
// hundreds of chips shares the bound; one owed less than any chip gets one.
TEST_F(ChipTest, ACrowdedPlacePaysEveryWinnerWithinItsOwnBound) {
  BuildDice(0);
  // This test builds the table by itself with eleven chairs in place of calling Ready, so it has
  // to set the maximum bet too.
  cGlobalInfos::_g_pacIntoRoomOK_ID->stMAX_BETMONEY = stINT64::FromInt64(dicetest::kMaxBet);
  constexpr int kPlayers = 11;
  Seat(Chairs(kPlayers, 0));
  Send(ANIMALDICE_PK::R_42_BETBTN, Buttons({100, 1000, 5000, 10000, 50000}));
  // With 100 as the smallest chip, 500 splits into five of them, 55 for the eleven players. The 30
  // frames after the loop let the last chips arrive.
  for (int serial = 0; serial < kPlayers; ++serial)
    Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(serial, P::_BET_ANIMAL_GE, 22, 500, 5000)}));
  Frames(30);
  ASSERT_EQ(Chips().size(), static_cast<std::size_t>(ADChipSpawner::kMaxChipsOnPlace));

  struct Case {
    P place;
    std::vector<std::int64_t> money;  // bet + result per seat index
  };
  // Place 40 holds no bet chips, so what its winners get comes from the payout alone. The 2,000
  // there is two chips of 1,000, and 50 is below the smallest chip of 100.
  const Case cases[] = {
      {P::_BET_ANIMAL_GE, std::vector<std::int64_t>(kPlayers, 2000)},
      // Seat 0 is owed a hundred chips of 10,000; the others 2,000 and 50.
      {P::_BET_ANIMAL_HO, {1000000, 2000, 50}},
  };
  Store()->SetWinBetPlace({10, 40});
  for (const Case& c : cases)
    for (std::size_t k = 0; k < c.money.size(); ++k) Store()->SetWinningDic(c.place, static_cast<int>(k), c.money[k]);
  Manager()->bCanMarkChips = true;
  Frames(18);
  Manager()->bCanMarkChips = false;
  // Counted after the marking and before the payout, so that subtracting it below leaves only the
  // chips the payout added.
  std::map<P, int> bets;
  for (auto e : Chips()) ++bets[Tag(e).bettingPlace];
  Spawner()->CreateChipFromResultStep();

  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.place));
    std::map<int, int> perSeat;
    int all = 0;
    for (auto e : Chips())
      if (Tag(e).bettingPlace == c.place) {
        ++all;
        // Bet chips marked for a seat count here as well as payout chips, since both carry the
        // winner's index and fly to that seat.
        if (Tag(e).winUserIndex >= 0) ++perSeat[Tag(e).winUserIndex];
      }
    for (std::size_t k = 0; k < c.money.size(); ++k) EXPECT_GE(perSeat[static_cast<int>(k)], 1) << "seat " << k << " gets no chip";
    EXPECT_LE(all - bets[c.place], ADChipSpawner::kMaxPayoutChipsOnPlace) << "the payout passes its bound";
    // The owed money is cleared for every seat even where the bound allowed fewer chips than the
    // amount needs, so a later payout cannot pay it again.
    for (const auto& [seat, money] : Store()->winningUsersChips[c.place]) EXPECT_EQ(money, 0) << seat;
  }
}

TEST_F(ChipTest, LateWinnerGetsASeatMapOnTheSpot) {
  Ready();
  // Only place 10 is announced as winning, so no map exists for the place used next until its
  // first amount comes in.
  Store()->SetWinBetPlace({10});
  Store()->SetWinningDic(P::_BET_ANIMAL_SAE, 4, 2000);
  ASSERT_EQ(Store()->winningUsersChips[P::_BET_ANIMAL_SAE].size(), 11u);
  EXPECT_EQ(Store()->winningUsersChips[P::_BET_ANIMAL_SAE][4], 2000);
  // Returns the lowest seat that covers the chip, and whether there was one. Money equal to the
  // chip's value is enough: 2,000 pays for the chip of 2,000.
  const auto [seat, found] = Store()->TestMinusFromChipToWinInfo(P::_BET_ANIMAL_SAE, B::_BTN_BETTING_4);
  EXPECT_TRUE(found);
  EXPECT_EQ(seat, 4);
}

TEST_F(ChipTest, LostChipsFlyToTheDealerOnceAndWinningPlacesNever) {
  Ready();
  Spawner()->SpawnChipsToRandomSpawnPos(B::_BTN_BETTING_1, P::_BET_ANIMAL_GE, 2);
  Spawner()->SpawnChipsToRandomSpawnPos(B::_BTN_BETTING_1, P::_BET_ANIMAL_HO, 3);
  Store()->SetWinBetPlace({10});
  const Vector3 dealer = table::RegisteredObject("NPC")->transform()->position();
  // One frame is enough to send all lost chips: each gets its mark and a random end point in a box
  // of 12 by 4 around the dealer.
  Manager()->bCanMoveToDealer = true;
  Frames(1);
  std::vector<Vector3> targets;
  for (auto e : Chips()) {
    const ADChipTag& chip = Tag(e);
    EXPECT_EQ(chip.bIsLose, chip.bettingPlace == P::_BET_ANIMAL_HO);
    if (!chip.bIsLose) continue;
    EXPECT_GE(chip.dstPos.x, dealer.x - 6);
    EXPECT_LE(chip.dstPos.x, dealer.x + 6);
    EXPECT_GE(chip.dstPos.y, dealer.y - 2);
    EXPECT_LE(chip.dstPos.y, dealer.y + 2);
    targets.push_back(chip.dstPos);
  }
  EXPECT_EQ(Store()->currentLoseChips, 3);
  // The losing mark keeps a chip from being picked again. Without it the count would grow and the
  // end points would change from frame to frame.
  Frames(40);  // the flag stays on: nobody is sent a second time
  EXPECT_EQ(Store()->currentLoseChips, 3);
  std::size_t i = 0;
  for (auto e : Chips())
    if (Tag(e).bIsLose) {
      EXPECT_TRUE(Near(At(e), targets[i++]));
    }
  // A lost chip is never given to a winner.
  Store()->SetWinningDic(P::_BET_ANIMAL_HO, 0, 10000);
  Manager()->bCanMarkChips = true;
  Frames(2);
  for (auto e : Chips())
    if (Tag(e).bIsLose) {
      EXPECT_EQ(Tag(e).winUserIndex, -1);
    }
}

TEST_F(ChipTest, WinnersChipsHomeInOnTheirSeatAndStopInItsBoxAfterTheFlag) {
  Ready();
  // The last argument makes seat 2 the winner from the start, as for payout chips: they travel
  // from the dealer to the board first and wait there for the flag.
  Spawner()->SpawnChipsToSpawnPos(table::RegisteredObject("NPC")->transform()->position(), BoardAt(P::_BET_ANIMAL_GE),
                                  B::_BTN_BETTING_1, P::_BET_ANIMAL_GE, 3, 2);
  Frames(30);
  const Vector3 seat = GameUserPosition::At(2)->userPos->position();
  Manager()->bCanMoveToWinPlayer = true;
  // While the flag is on, the chips are aimed at the seat anew in every frame and their travel
  // restarts, so they close in without arriving.
  Frames(20);
  for (auto e : Chips()) EXPECT_EQ(Tag(e).traveledTime, 0) << "a fresh travel every frame";
  Manager()->bCanMoveToWinPlayer = false;
  // With the flag off, the last travel runs undisturbed for its 24 frames and ends inside the box
  // of 3 by 1 to each side of the seat.
  Frames(24);
  for (auto e : Chips()) {
    const Vector3 p = At(e);
    EXPECT_TRUE(Near(p, Tag(e).dstPos));
    EXPECT_LE(std::abs(p.x - seat.x), 3.0f);
    EXPECT_LE(std::abs(p.y - seat.y), 1.0f);
  }
}

TEST_F(ChipTest, FadeLastsTenFramesAndFadedChipsAreGoneAtTheEndOfThatFrame) {
  Ready();
  Spawner()->SpawnChipsToRandomSpawnPos(B::_BTN_BETTING_1, P::_BET_ANIMAL_GE, 4);
  Spawner()->SpawnChipsToRandomSpawnPos(B::_BTN_BETTING_1, P::_BET_ANIMAL_HO, 1);
  // Marked by hand in place of a flight to the dealer. The general fade skips lost chips, which
  // have their own flag.
  Entities().GetComponentRef<ADChipTag>(Chips().back()).bIsLose = true;  // sent to the dealer
  Manager()->ClearAllChips();
  for (int frame = 1; frame <= 9; ++frame) {
    Frames(1);
    ASSERT_EQ(Chips().size(), 5u) << frame;
    // A frame adds 1/60 s to a fade of 0.16 s, a step of 1/9.6. After nine frames the alpha is
    // 0.0625; the tenth would take it below zero, so the chip goes.
    EXPECT_NEAR(Entities().GetComponentData<platform::EntitySprite>(Chips().front()).color.a, 1 - frame / 9.6f, 1e-4);
  }
  Frames(1);  // the tenth frame passes 1: flagged and removed in the same frame
  ASSERT_EQ(Chips().size(), 1u);
  EXPECT_TRUE(Tag(Chips()[0]).bIsLose);
  EXPECT_EQ(Entities().GetComponentData<platform::EntitySprite>(Chips()[0]).color.a, 1);
  Manager()->bDestroyingOnlyLoseChipsWithAlpha = true;
  Frames(10);
  EXPECT_TRUE(Chips().empty());
}

// Plays a whole round twice in the order of the game steps. Chips left over from the first round
// would show up in the entity counts of the second.
TEST_F(ChipTest, ASecondRoundLeavesNoStrayEntity) {
  Ready();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Main()->ClearAll();
    Frames(12);
    // Removal has to be off before new bets land, or their chips would fade like the ones just
    // cleared.
    Manager()->DisableDestroyingChipSystem();  // the bet start step
    Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, P::_BET_ANIMAL_GE, 25, 2000, 10000)}));
    Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(2, P::_BET_ANIMAL_HO, 24, 1100, 10000)}));
    Frames(30);
    // One chip of 2,000 for the first bet; the 1,100 of the second splits into 1,000 and 100.
    ASSERT_EQ(Entities().EntityCount(), 3u);
    // Lose phase: the chips of the place that did not win go to the dealer and fade.
    Store()->SetWinBetPlace({10});
    Manager()->bCanMoveToDealer = true;
    Manager()->bDestroyingOnlyLoseChipsWithAlpha = true;
    Frames(30);
    Manager()->bCanMoveToDealer = false;
    Manager()->bDestroyingOnlyLoseChipsWithAlpha = false;
    // Only the chip on the winning place is left: the lost two have faded while flying.
    EXPECT_EQ(Entities().EntityCount(), 1u);
    // Win phase: marking, payout from the dealer, flight to the seat, final fade.
    Store()->SetWinningDic(P::_BET_ANIMAL_GE, 0, 6000);
    Manager()->bCanMarkChips = true;
    Frames(18);
    Manager()->bCanMarkChips = false;
    Spawner()->CreateChipFromResultStep();
    // The winner is owed 6,000 and the marked bet chip already covers 2,000 of it. The two new
    // chips join that one, which makes three.
    EXPECT_EQ(Entities().EntityCount(), 3u);  // 4,000 left: two chips of 2,000
    for (const auto& [seat, money] : Store()->winningUsersChips[P::_BET_ANIMAL_GE]) EXPECT_EQ(money, 0) << seat;
    Manager()->bCanMoveToWinPlayer = true;
    Frames(30);
    Manager()->bCanMoveToWinPlayer = false;
    Manager()->ClearAllChips();
    Frames(12);
    EXPECT_EQ(Entities().EntityCount(), 0u);
  }
}

// Chip sounds of bursts of bets: which bets were heard, in arrival order.
TEST_F(ChipTest, ChipSoundWindow) {
  struct Bet {
    int gap;    // frames before it arrives
    bool mine;
  };
  struct Case {
    const char* name;
    std::vector<Bet> bets;
    std::vector<bool> heard;
  } cases[] = {
      {"nine others after the opening bet",
       {{0, false}, {1, false}, {1, false}, {1, false}, {1, false}, {1, false}, {1, false}, {1, false}, {1, false}, {1, false}},
       {true, true, true, true, true, false, false, false, false, true}},
      {"own bets always sound and count towards the four",
       {{0, false}, {1, false}, {1, false}, {1, false}, {1, true}, {1, false}, {1, false}, {1, true}, {1, false}, {1, false}, {1, false}},
       {true, true, true, true, true, false, false, true, false, false, true}},
      {"a new window after half a second",
       {{0, false}, {1, false}, {1, false}, {1, false}, {1, false}, {1, false}, {40, false}, {1, false}},
       {true, true, true, true, true, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ready();
    EffectSources(12);
    std::vector<bool> heard;
    for (const Bet& b : c.bets) {
      Frames(b.gap);
      // The handler is called directly, so the sound is already counted when it returns, and
      // comparing before and after tells whether this very bet was heard.
      const int before = Started("e_chip1");
      Handle<ADBetting>(Broadcast({BetOf(b.mine ? 0 : 2, P::_BET_ANIMAL_GE, 22, 100, 5000)}));
      heard.push_back(Started("e_chip1") > before);
    }
    EXPECT_EQ(heard, c.heard);
    // The sound window and the counts must not carry over into the next case.
    TearDown();
    SetUp();
  }
}

// The clip depends on the chips of the whole message, not of a single record: the totals are 2, 6,
// 42 and 82. 500 splits into two of 200 and one of 100, and 42,000 into 21 of 2,000.
TEST_F(ChipTest, LargerBetsUseOneFixedChannelPerSize) {
  Ready();
  EffectSources(4);
  struct Case {
    std::int64_t each;  // two records of this amount
    const char* clip;
    const char* channel;
  } cases[] = {{100, "e_chip2", "Eff0"},     // 2 chips
                 {500, "e_chip3", "Eff1"},     // 2 × 3 chips
                 {42000, "e_chip4", "Eff2"},   // 2 × 21 chips
                 {82000, "e_chip5", "Eff3"}};  // 2 × 41 chips
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    Handle<ADBetting>(Broadcast({BetOf(0, P::_BET_ANIMAL_GE, 26, c.each, 900000), BetOf(0, P::_BET_ANIMAL_HO, 26, c.each, 800000)}));
    EXPECT_EQ(Started(c.clip, c.channel), 1);
    Frames(1);
  }
}

}  // namespace

namespace {

using dicetest::ChipTest;
using P = eADBetPlace;

// Counts the shown board effects by animation and drawing order together. Finished effects stay in
// their pools as inactive objects and are left out.
int ActiveBoardEffects(const std::string& animation, int order) {
  int n = 0;
  for (auto* item : platform::FindObjectsOfType<ADSpineBoardResultEffectItem>(false))
    if (item->gameObject()->activeInHierarchy() && item->_data.animationName == animation &&
        item->spine->meshRenderer().sortingOrder == order)
      ++n;
  return n;
}

TEST_F(ChipTest, BoardEffectsOfTheWinningPlaces) {
  Ready();
  const struct {
    P place;
    int kind;
  } kinds[] = {{P::_BET_ANIMAL_GE, 1}, {P::_BET_ANIMAL_MUL_BAK, 2}, {P::_BET_ANIMAL_GE_MUL, 3}, {P::_BET_ANIMAL_BAK_DAK, 4}};
  // The kind follows from the place alone and selects the shape of the winning frame; kind 3 plays
  // "win_board_3" below.
  for (const auto& k : kinds) EXPECT_EQ(Store()->CategorizeGapSideBoard(static_cast<int>(k.place)), k.kind);

  Store()->PlayGapSideBoard(3, static_cast<int>(P::_BET_ANIMAL_GE_MUL));
  Store()->PlayAnimalBoard(40);
  // The edge effect shares drawing order 29 with the side boards, while the animal itself is drawn
  // far above them at 5052.
  Store()->PlayAnimalEdgeBoard(40);
  EXPECT_EQ(ActiveBoardEffects("win_board_3", 29), 1);
  EXPECT_EQ(ActiveBoardEffects("animal_4", 5052), 1);
  EXPECT_EQ(ActiveBoardEffects("win_board_1", 29), 1);
  for (auto* item : platform::FindObjectsOfType<ADSpineBoardResultEffectItem>(false))
    if (item->gameObject()->activeInHierarchy() && item->_data.animationName == "animal_4") {
      EXPECT_TRUE(Near(item->transform()->position(), BoardAt(P::_BET_ANIMAL_HO)));
    }
  // The first board effect of a round sounds; the others do not.
  EXPECT_EQ(Started("AD_Triumphant1"), 1);
  Frames(200);  // each plays once and goes back to its pool
  EXPECT_EQ(ActiveBoardEffects("win_board_3", 29), 0);
  // Clearing the table arms the sound again, so the next board effect brings the total to 2.
  Main()->ClearAll();
  Store()->PlayAnimalBoard(10);
  EXPECT_EQ(Started("AD_Triumphant1"), 2);
}

TEST_F(ChipTest, WinAndLoseAnimationShowAtOnce) {
  Ready();
  platform::SkeletonGraphic* spine = Store()->winLoseSpine.get();
  ASSERT_NE(spine, nullptr);
  struct Case {
    int index;
    const char* animation;  // none: only the sound
  } cases[] = {{3, "win3"}, {2, "win2"}, {1, nullptr}};
  // The rows run from 3 down to 1 on purpose: index 1 has no animation of its own, and coming
  // after "win2" it shows that the call also empties the track.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Hidden by hand before each call. No frame runs before the checks, so the full alpha must
    // come from the call itself.
    spine->Skeleton().SetA(0);
    const int sounds = Started("AD_Win");
    Store()->TestSpineWin(0.5f, c.index);
    EXPECT_FLOAT_EQ(spine->Skeleton().A(), 1);
    EXPECT_EQ(Started("AD_Win"), sounds + 1);
    auto current = spine->AnimationState().GetCurrent(0);
    if (c.animation) {
      ASSERT_TRUE(current);
      EXPECT_EQ(current->animationName(), c.animation);
    } else {
      EXPECT_FALSE(current);
    }
  }
  Store()->TestSpineLose(0.5f);
  EXPECT_EQ(spine->AnimationState().GetCurrent(0)->animationName(), "lose");
  EXPECT_EQ(Started("AD_Lose"), 1);
  // Clearing is gradual, unlike the start: the skeleton fades out within the 70 frames and its
  // track is empty afterwards.
  Store()->TestSpineClear();
  Frames(70);
  EXPECT_FLOAT_EQ(spine->Skeleton().A(), 0);
  EXPECT_FALSE(spine->AnimationState().GetCurrent(0));
}

TEST_F(ChipTest, AllInEffectOnlyAtASeatThatShowsAPlayer) {
  Ready();
  Main()->PlayAllInEffect(7, true, false);  // four chairs: nobody at 7
  int active = 0;
  for (auto* item : platform::FindObjectsOfType<ADAllInSpineEffectItem>(false))
    active += item->gameObject()->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(active, 0);
  // Seat 2 has a player, so the effect appears, 4 to the left of and 5 above the seat's point. The
  // order 5057 puts it over the animal effects at 5052.
  Main()->PlayAllInEffect(2, false, false);
  ADAllInSpineEffectItem* shown = nullptr;
  for (auto* item : platform::FindObjectsOfType<ADAllInSpineEffectItem>(false))
    if (item->gameObject()->activeInHierarchy()) shown = item;
  ASSERT_NE(shown, nullptr);
  const platform::Vector3 seat = GameUserPosition::At(2)->userPos->position();
  EXPECT_TRUE(Near(shown->transform()->position(), {seat.x - 4, seat.y + 5, 100}));
  EXPECT_EQ(shown->spine->meshRenderer().sortingOrder, 5057);
  EXPECT_FLOAT_EQ(shown->transform()->localScale().x, 6);
  Frames(150);  // played once, then back in its pool
  EXPECT_FALSE(shown->gameObject()->activeInHierarchy());
}

}  // namespace
