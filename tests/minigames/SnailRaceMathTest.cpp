// The snail race's arithmetic: a runner's movements from its segment list,
// the finishing places from the running times, the places and leader on the
// track, and a history round from the places.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/snail/SnailMainPad.h"
#include "minigames/snail/SnailPanels.h"
#include "minigames/snail/SnailRace.h"

#include "tests/minigames/SnailTestData.h"

namespace {

using snailtest::Seg;

// An expected movement by its two ends and its seconds. The plan stores a start and a length, so
// the test adds these to compare the end.
struct Move {
  float from, to, time;
  bool event;
};

struct PlanCase {
  const char* name;
  std::vector<st00_SR_RACE> segments;
  float racePastSec;
  float nearEnd;
  std::vector<Move> moves;
  bool startsNearEnd;
};

TEST(SnailMovePlan, SegmentsBecomeTimedMovements) {
  // A segment gives its order, the milliseconds left when it starts, its own milliseconds and its
  // share of the way. Shares 2, 1, 1 over a track of 400 give 200, 100 and 100. At 12 seconds the
  // first segment is over and the second is 2 of its 5 seconds in, so its whole stretch from 200
  // to 300 is run in the remaining 3.
  const std::vector<st00_SR_RACE> three = {Seg(1, 30'000, 10'000, 2), Seg(2, 20'000, 5'000, 1), Seg(3, 15'000, 15'000, 1)};
  const std::vector<PlanCase> cases = {
      {"from the start", three, 0, 1000, {{0, 200, 10, false}, {200, 300, 5, false}, {300, 400, 15, false}}, false},
      {"caught up mid-race", three, 12, 1000, {{200, 300, 3, false}, {300, 400, 15, false}}, false},
      {"one movement left", three, 16, 1000, {{300, 400, 14, false}}, false},
      {"caught up inside the near-end zone", three, 16, 250, {{300, 400, 14, false}}, true},
      {"an event segment stands still", {Seg(1, 20'000, 4'000, 1), Seg(2, 16'000, 2'000, 1, 1), Seg(3, 14'000, 14'000, 2)},
       0, 1000, {{0, 100, 4, false}, {100, 200, 2, true}, {200, 400, 14, false}}, false},
      {"all run", three, 40, 1000, {}, false},
      {"no segments", {}, 0, 1000, {}, false},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A runner starts near the end when its first remaining movement begins past the limit: at 16
    // seconds that is 300, beyond 250 but not beyond 1000.
    const SnailMovePlan plan = PlanSnailMoves(c.segments, 0, 400, c.nearEnd, c.racePastSec);
    ASSERT_EQ(plan.moves.size(), c.moves.size());
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      EXPECT_FLOAT_EQ(plan.moves[i].startDistance, c.moves[i].from) << i;
      EXPECT_FLOAT_EQ(plan.moves[i].startDistance + plan.moves[i].distance, c.moves[i].to) << i;
      EXPECT_FLOAT_EQ(plan.moves[i].time, c.moves[i].time) << i;
      EXPECT_EQ(plan.moves[i].bEvent, c.moves[i].event) << i;
    }
    EXPECT_EQ(plan.startsNearEnd, c.startsNearEnd);
  }
}

TEST(SnailPlaces, FinishPlacesFromRunningTimesAndRunPlacesFromPositions) {
  struct Case {
    float r, b, y;
    std::array<std::int32_t, 3> finish;  // as running times: the shortest first
    std::array<std::int32_t, 3> run;     // as positions: the farthest first
    std::int32_t leader;
  };
  // The same three numbers are read once as times and once as positions. Equal values share the
  // better place and the next place is left out: positions 5, 5, 3 give 1, 1, 3. A shared lead
  // goes to the later of two lanes, while a tie of all three names lane 1.
  const std::vector<Case> cases = {
      {30'000, 28'000, 30'000, {2, 1, 2}, {1, 3, 1}, 2},
      {5, 5, 3, {2, 2, 1}, {1, 1, 3}, 1},
      {5, 3, 5, {2, 1, 2}, {1, 3, 1}, 2},
      {9, 1, 4, {3, 1, 2}, {1, 3, 2}, 0},
      {1, 2, 3, {1, 2, 3}, {3, 2, 1}, 2},
      {7, 7, 7, {1, 1, 1}, {1, 1, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.b << " " << c.y);
    EXPECT_EQ(SnailFinishPlaces(c.r, c.b, c.y), c.finish);
    EXPECT_EQ(SnailRunPlaces(c.r, c.b, c.y), c.run);
    EXPECT_EQ(SnailLeader(SnailRunPlaces(c.r, c.b, c.y)), c.leader);
  }
}

TEST(SnailPlaces, AHistoryRoundOrdersTheSnailsByPlace) {
  // The arguments after the number are the places of red, blue and yellow, and the result names
  // snails by the codes 3, 4 and 5. Places 2, 1, 3 thus give winner 4, second 3 and third 5.
  const st00_SR_HISTORY round = SnailHistoryRound(1205, 2, 1, 3);
  EXPECT_EQ(round.stGAME_IDX.ToInt64(), 1205);
  EXPECT_EQ(round.nWINNER, 4);
  EXPECT_EQ(round.nSECOND, 3);
  EXPECT_EQ(round.nTHIRD, 5);
  const st00_SR_HISTORY tie = SnailHistoryRound(7, 1, 1, 3);
  EXPECT_EQ(tie.nWINNER, 3) << "equal places find the first snail for both";
  EXPECT_EQ(tie.nSECOND, 3);
}

}  // namespace
