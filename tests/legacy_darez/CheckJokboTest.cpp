#include "legacy_darez/rules/CHECK_JOKBO.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/legacy_darez/LegacyCards.h"

using legacy_test::Hand;

namespace {

std::string ResultNames(const CHECK_JOKBO& g) {
  std::string out;
  for (const auto& c : g.m_lResultCard) {
    if (!out.empty()) out += ' ';
    out += legacy_test::Name(static_cast<uint32_t>((c.nTYPE - 1) * 13 + c.nNUM));
  }
  return out;
}

struct GradeCase {
  const char* hand;
  uint32_t grade;
  const char* result;  // ranking cards, then kickers
};

TEST(CheckJokbo, GradesEveryLineAtItsEdges) {
  const GradeCase cases[] = {
      // Three-card lines: triple, pair, top card only.
      {"6d 6c 6h", _TRIPLE, "6d 6c 6h"},
      {"6s 6d Qc", _ONEPAIR, "6s 6d Qc"},
      {"9d Kc 2h", _TOP, "Kc 9d 2h"},
      {"Jd Qd Kd", _TOP, "Kd Qd Jd"},
      // The ace low and high in straights.
      {"5d 4c 3h 2s Ad", _STRAIGHT, "5d 4c 3h 2s Ad"},
      {"Ac Kd Qh Js Td", _STRAIGHT_MT, "Ac Kd Qh Js Td"},
      {"9c 8d 7h 6s 5d", _STRAIGHT, "9c 8d 7h 6s 5d"},
      {"Qc Kd Ah 2s 3d", _TOP, "Ah Kd Qc 3d 2s"},
      // Straight flushes.
      {"Ah Kh Qh Jh Th", _ROYAL_SF, "Ah Kh Qh Jh Th"},
      {"9s 8s 7s 6s 5s", _NORMAL_SF, "9s 8s 7s 6s 5s"},
      {"5c 4c 3c 2c Ac", _NORMAL_SF, "5c 4c 3c 2c Ac"},
      // Four of a kind carries no kicker; full house the triple then the pair.
      {"Kd Kc Kh Ks 3d", _POKER, "Kd Kc Kh Ks"},
      {"9d 9c 9h 4s 4d", _FULLHOUSE, "9d 9c 9h 4s 4d"},
      {"2d 2c Ah As Ad", _FULLHOUSE, "Ad Ah As 2c 2d"},
      // Flush: the ace first, then the highest down.
      {"2h 9h Ah 5h Jh", _FLUSH, "Ah Jh 9h 5h 2h"},
      {"2s 9s 3s 5s Js", _FLUSH, "Js 9s 5s 3s 2s"},
      // Pairs: each pair's higher suit first, then the kickers.
      {"Ad Ac Kh Ks 2d", _TWOPAIR, "Ac Ad Ks Kh 2d"},
      {"3d 3c Ah As 9d", _TWOPAIR, "As Ah 3c 3d 9d"},
      {"7d 7s Kc Kh 2d", _TWOPAIR, "Kh Kc 7s 7d 2d"},
      {"Td Ts 4c Kh 2d", _ONEPAIR, "Ts Td Kh 4c 2d"},
      {"Td 3s 4c Kh 2d", _TOP, "Kh Td 4c 3s 2d"},
      {"Ad 3s 4c 8h Jd", _TOP, "Ad Jd 8h 4c 3s"},
      {"3d 3s 3c 8h Jd", _TRIPLE, "3d 3c 3s"},
  };
  CHECK_JOKBO grader;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hand);
    EXPECT_EQ(grader.Get_DarezJokboGrade(Hand(c.hand)), c.grade);
    EXPECT_EQ(ResultNames(grader), c.result);
  }
}

TEST(CheckJokbo, GradesThirteenCardStraights) {
  CHECK_JOKBO grader;
  EXPECT_EQ(grader.Get_DarezJokboGrade(Hand("Ad 2c 3h 4s 5d 6c 7h 8s 9d Tc Jh Qs Kd")),
            _SPECIAL_ST13);
  EXPECT_EQ(ResultNames(grader), "Ad Kd Qs Jh Tc 9d 8s 7h 6c 5d 4s 3h 2c");
  EXPECT_EQ(grader.Get_DarezJokboGrade(Hand("Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s As")),
            _SPECIAL_ST_FL13);
  // A repeated number is no 13-card straight: the best five-card combination counts.
  EXPECT_EQ(grader.Get_DarezJokboGrade(Hand("Ad Ac 3h 4s 5d 6c 7h 8s 9d Tc Jh Qs Kd")),
            _STRAIGHT_MT);
}

TEST(CheckJokbo, WholeHandPicksTheStrongestSuitForAStraightFlush) {
  CHECK_JOKBO grader;
  // Two suits with runs: the king-high one beats the seven-high one.
  EXPECT_EQ(grader.Get_DarezJokboGrade(Hand("7d 6d 5d 4d 3d Kc Qc Jc Tc 9c 2h 2s 8h")),
            _NORMAL_SF);
  EXPECT_EQ(ResultNames(grader), "Kc Qc Jc Tc 9c");
  // Five clubs without a run fall through to four of a kind.
  EXPECT_EQ(grader.Get_DarezJokboGrade(Hand("7d 7c 7h 7s 3d Kc Qc Jc 2c 9c 2h 2s 8h")), _POKER);
}

struct CompareCase {
  const char* a;
  const char* b;
  bool aBigger;
  bool bBigger;
};

TEST(CheckJokbo, ComparesTwoLinesOfOneGrade) {
  const CompareCase cases[] = {
      // Numbers first, position by position.
      {"Kd Kc 9h 4s 2d", "Kh Ks 9d 4c 3d", false, true},
      {"Ad Ac 2h 3s 4d", "Kh Ks Qd Jc 9d", true, false},
      // Equal numbers: the suits of the ranking cards, position by position.
      {"Ah Jh 9h 5h 2h", "Ad Jd 9d 5d 2d", true, false},
      {"9d 8c 7h 6s 5d", "9s 8d 7c 6h 5c", false, true},
      // Identical lines are not bigger in either direction.
      {"Td 3s 4c Kh 2d", "Td 3s 4c Kh 2d", false, false},
      // A three-card front line against a five-card line: the first three positions.
      {"Qd Qc 5h", "Qh Qs 5d 4c 3s", false, true},
      {"Ad Kc 9h", "Ah Qs 9d 4c 3s", true, false},
  };
  CHECK_JOKBO grader;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(grader.isBigAforNumAndType(Hand(c.a), Hand(c.b)), c.aBigger);
    EXPECT_EQ(grader.isBigAforNumAndType(Hand(c.b), Hand(c.a)), c.bBigger);
  }
}

// Index 0 (no card) and 53 (the face-down card) are no cards to the grader:
// a short own deal leaves them in the lines.
TEST(CheckJokbo, NoCardAndFaceDownIndexesAreNoCards) {
  struct Case {
    std::vector<uint32_t> line;
    uint32_t grade;
    size_t resultCards;
  };
  const Case cases[] = {
      {{0, 0, 0}, _TOP, 0},
      {{53, 53, 53, 53, 53}, _TOP, 0},
      {{9, 0, 5}, _TOP, 2},         // 9d 5d: index 0 is no nine
      {{1, 53, 27}, _ONEPAIR, 2},   // Ad Ah: index 53 is no ace
      {{1, 14, 0, 0, 0}, _ONEPAIR, 2},
      {{0, 2, 3, 4, 5, 6}, _NORMAL_SF, 5},
  };
  CHECK_JOKBO grader;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.line));
    EXPECT_EQ(grader.Get_DarezJokboGrade(c.line), c.grade);
    EXPECT_EQ(grader.m_lResultCard.size(), c.resultCards);
  }
  // A line with a gap compares by the cards it holds.
  const std::vector<uint32_t> kingHigh = {13, 0, 2}, queenHigh = {12, 5, 3};
  EXPECT_TRUE(grader.isBigAforNumAndType(kingHigh, queenHigh));
  EXPECT_FALSE(grader.isBigAforNumAndType(queenHigh, kingHigh));
}

TEST(CheckJokbo, EachGradingStartsFromScratch) {
  CHECK_JOKBO grader;
  grader.Get_DarezJokboGrade(Hand("Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s As"));
  EXPECT_EQ(grader.Get_DarezJokboGrade(Hand("6s 6d Qc")), _ONEPAIR);
  EXPECT_EQ(grader.m_lResultCard.size(), 3u);
  size_t listed = 0;
  for (const auto& l : grader.m_lCoNumber) listed += l.size();
  EXPECT_EQ(listed, 3u);
}

}  // namespace
