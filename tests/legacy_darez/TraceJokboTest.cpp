/*
 * Scores hands written as text and compares the packed score as well as the marks left on the
 * cards that made it. The marks are state of the TraceJokbo object and describe the hand scored
 * last, so they are read right after the scoring call. Later tests cover the codes for 13 cards,
 * the dragon sort and the top card.
 */
#include "legacy_darez/rules/TraceJokbo.h"

#include <gtest/gtest.h>

#include "tests/legacy_darez/LegacyCards.h"

using legacy_test::Card;
using legacy_test::Hand;

namespace {

constexpr uint32_t Cat(uint32_t c) { return c << 16; }
constexpr uint32_t kD = 1, kC = 2, kH = 4, kS = 8;  // suit bits

std::string Marks(const TraceJokbo& t, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += t.isHitCard(i) ? '1' : '0';
  return out;
}

// The category starts at bit 16, a rank at bit 8, and suit bits are lowest. With two groups, the
// first is shifted up by 4 and the halves interleave without overlap: nines d, c, h over fours s,
// d give 0x69479.
struct ScoreCase {
  const char* hand;
  uint32_t score;
  const char* marks;
};

TEST(TraceJokbo, ScoresAndMarksEachCategory) {
  // An ace ends a run at 14 or starts one at 5, but Q K A 2 3 does not wrap round. A straight
  // carries the suit of its top card.
  const ScoreCase cases[] = {
      {"Ad Kc Qh Js Th", Cat(4) | 14 * 256 | kD, "11111"},
      {"Ts Js Qh Kc Ad", Cat(4) | 14 * 256 | kD, "11111"},
      {"Ad 2c 3h 4s 5h", Cat(4) | 5 * 256 | kH, "11111"},
      {"9c 8d 7h 6s 5d", Cat(4) | 9 * 256 | kC, "11111"},
      {"Qc Kd Ah 2s 3d", Cat(0) | 14 * 256, "00100"},
      {"Ah Kh Qh Jh Th", Cat(8) | 14 * 256 | kH, "11111"},
      {"5s 4s 3s 2s As", Cat(8) | 5 * 256 | kS, "11111"},
      {"Kd Kc Kh Ks 3d", Cat(7) | 13 * 256, "11110"},
      {"9d 9c 9h 4s 4d", Cat(6) | ((9 * 256 | kD | kC | kH) << 4) | (4 * 256 | kS | kD), "11111"},
      {"2h 9h Ah 5h Jh", Cat(5) | 14 * 256 | kH, "11111"},
      {"Kd Kc 7h 7s 2d", Cat(2) | ((13 * 256 | kD | kC) << 4) | (7 * 256 | kH | kS), "11110"},
      {"3d 3c Ah As 9d", Cat(2) | ((14 * 256 | kH | kS) << 4) | (3 * 256 | kD | kC), "11110"},
      {"Td 4s Tc Kh 2d", Cat(1) | 10 * 256 | kD | kC, "10100"},
      {"Td 3s 4c Kh 2d", Cat(0) | 13 * 256, "00010"},
      {"6d 6c 6h", Cat(3) | 6 * 256 | kD | kC | kH, "111"},
      {"6s 6d Qc", Cat(1) | 6 * 256 | kS | kD, "110"},
      {"2d 9c Ah", Cat(0) | 14 * 256, "001"},
  };
  // One object serves all cases, so marks left over from an earlier hand would show.
  TraceJokbo t;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hand);
    const auto cards = Hand(c.hand);
    EXPECT_EQ(t.GetJokboScore(cards, static_cast<int>(cards.size())), c.score);
    EXPECT_EQ(Marks(t, static_cast<int>(cards.size())), c.marks);
  }
}

TEST(TraceJokbo, StraightMarksFollowTheRunDownToTheLowAce) {
  TraceJokbo t;
  // The five-high run is marked 5, 4, 3, 2 and then the ace; with a second
  // three, only the first one of each score is marked.
  const auto cards = Hand("3h Ad 5c 4s 2d 3c");
  EXPECT_EQ(t.GetJokboScore(cards, 6), Cat(4) | 5 * 256 | kC);
  EXPECT_EQ(Marks(t, 6), "111110");
}

TEST(TraceJokbo, MarksBeyondTheEntryAreIgnored) {
  TraceJokbo t;
  const auto five = Hand("Kd Kc Kh Ks 3d");
  t.GetJokboScore(five, 5);
  const auto three = Hand("2d 9c Ah");
  t.GetJokboScore(three, 3);
  // Index 3 was marked by the four kings and must read 0 after a hand of three.
  EXPECT_EQ(Marks(t, 5), "00100");
  EXPECT_FALSE(t.isHitCard(-1));
}

TEST(TraceJokbo, SpecialHandCodes) {
  // Thirteen different ranks give 1, or 13 when all share a suit; a second ace instead of the two
  // gives 0 and no marks.
  struct Case {
    const char* hand;
    uint32_t code;
    bool allMarked;
  } cases[] = {
      {"Ad 2c 3h 4s 5d 6c 7h 8s 9d Tc Jh Qs Kd", 1, true},
      {"Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s As", 13, true},
      {"Ad Ac 3h 4s 5d 6c 7h 8s 9d Tc Jh Qs Kd", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hand);
    TraceJokbo t;
    const auto cards = Hand(c.hand);
    // The entry passed is ignored: the first 13 cards are taken.
    EXPECT_EQ(t.GetSPJokboScore(cards, 5), c.code);
    EXPECT_EQ(Marks(t, 13), c.allMarked ? "1111111111111" : "0000000000000");
  }
}

TEST(TraceJokbo, DragonSortAndTopCard) {
  TraceJokbo t;
  auto cards = Hand("Ad 2c Ks");
  // Ranks fall from left to right, with the ace above the king.
  t.SortCardsDragon(cards, 3);
  EXPECT_EQ(cards, Hand("Ad Ks 2c"));
  // Equal ranks keep their order; cards past the entry stay where they are.
  auto more = Hand("5h 9d 5c Qs 3d 2h");
  t.SortCardsDragon(more, 5);
  EXPECT_EQ(more, Hand("Qs 9d 5h 5c 3d 2h"));

  EXPECT_EQ(t.GetTopCardScore(Hand("5h 9d Ac"), 3), 14);
  // Only the first two cards count, so the ace is not seen.
  EXPECT_EQ(t.GetTopCardScore(Hand("5h 9d Ac"), 2), 9);
  EXPECT_EQ(t.GetTopCardScore(Hand("5h"), 0), 0);
  // A card value of 0 adds nothing to the maximum.
  const uint32_t none[] = {0, Card("3d")};
  EXPECT_EQ(t.GetTopCardScore(none, 2), 3);
}

}  // namespace
