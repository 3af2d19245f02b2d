// The Capsa Darez evaluator: line scores with their hit cards, the order check
// of an arrangement and the special 13-card codes, each as a table of hands.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "games/darez/TraceJokbo_Darez.h"

namespace {

using uint = TraceJokbo_Darez::uint;

// "AS KD 7C" -> card codes: number (A 2 .. 9 T J Q K) + pattern (D C H S) × 13 + 1.
std::vector<uint> Cards(const std::string& text) {
  // The position in each string is the value, so the order of the letters fixes the codes: AD is 0
  // + 0 + 1 = 1 and KS is 12 + 39 + 1 = 52. Lookups are not checked, so hands must use exactly
  // these letters, with T for ten.
  static const std::string numbers = "A23456789TJQK", patterns = "DCHS";
  std::vector<uint> out;
  std::istringstream in(text);
  std::string card;
  while (in >> card)
    out.push_back(static_cast<uint>(numbers.find(card[0]) + patterns.find(card[1]) * 13 + 1));
  return out;
}

struct LineCase {
  const char* cards;
  // From a pair upwards the category sits above bit 16, then the deciding numbers with the ace as
  // 14, then pattern bits D 1, C 2, H 4, S 8: 7D 7C 7S gives 3, 07 and 1 + 2 + 8 = 0B. A high card
  // has no category but one digit per card, each number less one, from the top digit down: A K Q
  // gives DCB000. Even the lowest, 0x321000, is numerically above a straight flush's 0x80E08, so
  // raw scores do not rank hands across the two forms.
  uint score;
  const char* hits;  // one digit per position, 1 = hit
};

TEST(TraceJokbo, LineScoresAndTheirHitCards) {
  const LineCase cases[] = {
      {"5D 4C 3H 2S AD", 0x40501, "11111"},  // the wheel: top card the five
      {"6D 5C 4H 3S 2D", 0x40601, "11111"},  // one above the wheel
      {"AS KD QD JD TD", 0x40E08, "11111"},  // ace high: top score 14, spades
      {"KD AS 2C 3H 4D", 0xDC3210, "01000"}, // no run through the ace: high card, the ace marked
      {"AS KS QS JS TS", 0x80E08, "11111"},  // ace-high straight flush is category 8
      {"5H 4H 3H 2H AH", 0x80504, "11111"},
      {"AD AC AH AS 2D", 0x70E00, "11110"},
      {"KD KC KH 2S 2D", 0x6D270, "11111"},  // triple 13 << 12 | pair 2 << 8 | D+C+H << 4
      {"2H 5H 9H JH KH", 0x50D04, "11111"},
      {"AH 5H 9H JH KH", 0x50E04, "11111"},
      {"7D 7C 7S 2H 9D", 0x3070B, "11100"},
      {"AD AC 2H 2S 9D", 0x2E23C, "11110"},  // the ace pair is the higher one
      {"9D 2H KD 2S KC", 0x2D23C, "01111"},
      {"7D 7C 2H 9S JD", 0x10700, "11000"},
      {"9D 7C 5H 3S 2D", 0x864210, "10000"},
      {"7D 7C 7S", 0x3070B, "111"},          // three-card lines: only triple, pair, high card
      {"AD KD QD", 0xDCB000, "100"},         // suited and consecutive is still high card
      {"4D 3C 2H", 0x321000, "100"},         // the lowest score of all
      {"7D 7C 2H", 0x10700, "110"},
  };
  TraceJokbo_Darez t;
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.cards);
    const std::vector<uint> cards = Cards(c.cards);
    EXPECT_EQ(t.GetJokboScore(cards, static_cast<int>(cards.size())), c.score);
    std::string hits;
    // The evaluator keeps the hits of the hand it scored last, so they are read before the next
    // case is scored on the same object.
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) hits += t.isHitCard(i) ? '1' : '0';
    EXPECT_EQ(hits, c.hits);
  }
}

// The three lines of an arrangement, scored as the arranging screen scores them.
struct Arrangement {
  std::vector<uint> cards;
  std::array<uint, 3> score;
};
Arrangement Arrange(TraceJokbo_Darez& t, const std::string& l1, const std::string& l2, const std::string& l3) {
  Arrangement a;
  for (const std::string& l : {l1, l2, l3}) {
    const std::vector<uint> c = Cards(l);
    a.cards.insert(a.cards.end(), c.begin(), c.end());
  }
  a.score = {t.GetJokboScore(Cards(l1), 5), t.GetJokboScore(Cards(l2), 5), t.GetJokboScore(Cards(l3), 3)};
  return a;
}

struct OrderCase {
  const char* what;
  const char *line1, *line2, *line3;
  // True when no line beats the one before it. Straights with the same top number are decided by
  // the top card's pattern, but flushes only by their numbers from the top down: K J 9 5 2 loses
  // to K J 9 6 2 at the fourth card, and equal numbers stay valid.
  bool valid;
};

TEST(TraceJokbo, TheOrderCheckFindsMisSetArrangements) {
  const OrderCase cases[] = {
      {"straight flush, pair, high card", "9D 8D 7D 6D 5D", "AS AC KH QS 2C", "3C 4H JS", true},
      {"line 3 triple above line 2 two pair", "AD AC AH 2S 2D", "KD KC QH QS 3C", "5C 5H 5S", false},
      {"high card line 1 under a pair", "AD KC 9H 7S 3D", "2C 2H 4S 6D 8C", "5C TH JS", false},
      {"same straight top, line 1 the lower pattern", "9D 8C 7H 6S 5D", "9S 8D 7C 6H 5S", "2C 3H JS", false},
      {"same straight top, line 1 the higher pattern", "9S 8D 7C 6H 5S", "9D 8C 7H 6S 5D", "2C 3H JS", true},
      {"flushes with equal scores, other patterns", "2D 5D 9D JD KD", "2S 5S 9S JS KS", "3H 4C 6H", true},
      {"flushes, line 1 lower from the fourth card", "2D 5D 9D JD KD", "2S 6S 9S JS KS", "3H 4C 6H", false},
      {"flushes, line 1 higher at the top", "2D 5D 9D JD AD", "2S 6S 9S JS KS", "3H 4C 6H", true},
      {"pairs of sevens, line 1 wins the tie-break", "7D 7C AH 3S 2D", "7H 7S KD QC JD", "4C 5H 6S", true},
      {"pairs of sevens, line 1 loses the tie-break", "7H 7S KD QC JD", "7D 7C AH 3S 2D", "4C 5H 6S", false},
      {"high cards in order", "AD KC 9H 7S 3D", "KD QC 8H 6S 2C", "JC TH 5S", true},
      {"high cards out of order", "KD QC 8H 6S 2C", "AD KC 9H 7S 3D", "JC TH 5S", false},
  };
  TraceJokbo_Darez t;
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Not const, because the check may write a tie-break into the scores.
    Arrangement a = Arrange(t, c.line1, c.line2, c.line3);
    EXPECT_EQ(t.CheckCompletable(a.score, a.cards), c.valid);
  }
}

TEST(TraceJokbo, ATieIsBrokenInTheCallersScores) {
  TraceJokbo_Darez t;
  Arrangement a = Arrange(t, "7D 7C AH 3S 2D", "7H 7S KD QC JD", "4C 5H 6S");
  ASSERT_EQ(a.score[0], 0x10700u);
  ASSERT_EQ(a.score[1], 0x10700u);
  t.CheckCompletable(a.score, a.cards);
  EXPECT_EQ(a.score[0], 0x10701u);
  EXPECT_EQ(a.score[1], 0x10700u);
}

struct SpecialCase {
  const char* what;
  const char *line1, *line2, *line3;
  uint code;
};

TEST(TraceJokbo, SpecialCodesComeInTheirOrder) {
  const SpecialCase cases[] = {
      {"thirteen numbers, even mis-set", "2D 3C 4H 5S 6D", "AC 7H 8S 9D TC", "JH QS KD", 1},
      {"full house in line 2, valid, with six pairs too", "AD AC AH AS 5D", "KD KC KH 3S 3D", "5C 7H 7S", 2},
      {"three flushes with line 2 above line 1", "2D 4D 6D 8D TD", "3S 5S 7S 9S KS", "2H 4H 6H", 3},
      {"three straights", "9D 8C 7H 6S 5D", "TS 9H 8D 7C 6D", "4C 3H 2S", 4},
      {"five pairs and a triple", "AD AC KD KC QD", "QC JD JC TD TC", "9D 9C 9H", 5},
      {"four pairs and a four", "AD AC AH AS KD", "KC QD QC JD JC", "TD TC 2H", 5},
      {"two straight flushes", "9D 8D 7D 6D 5D", "KS QS JS TS 9S", "2C 3H 5C", 6},
      {"straight flush over two pair", "9D 8D 7D 6D 5D", "AS AC KH KS 2C", "3C 4H JS", 7},
      {"straight flush over four aces", "9D 8D 7D 6D 5D", "AS AC AH AD 2C", "3C 4H JS", 8},
      {"straight flush, four, line 3 triple", "9D 8D 7D 6D 5D", "AS AC AH AD 2C", "JS JC JH", 11},
      {"four aces over four kings", "AD AC AH AS 2D", "KD KC KH KS 3D", "5C 6H 8S", 9},
      {"four kings over four aces", "KD KC KH KS 3D", "AD AC AH AS 2D", "5C 6H 8S", 0},
      {"valid with line 3 triple", "AD AC AH 2S 2D", "KD KC KH QS JD", "5C 5H 5S", 10},
      {"nothing special", "AD KC 9H 7S 3D", "KD QC 8H 6S 2C", "JC TH 5S", 0},
  };
  TraceJokbo_Darez t;
  for (const SpecialCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Arrangement a = Arrange(t, c.line1, c.line2, c.line3);
    // Only the cards are passed, so the code cannot depend on the line scores already stored in
    // the arrangement.
    EXPECT_EQ(t.GetSPJokboScore(a.cards), c.code);
  }
}

TEST(TraceJokbo, SpecialHandsHoldAllThirteenCardsWithTheirHits) {
  TraceJokbo_Darez t;
  Arrangement a = Arrange(t, "2D 3C 4H 5S 6D", "AC 7H 8S 9D TC", "JH QS KD");
  ASSERT_EQ(t.GetSPJokboScore(a.cards), 1u);
  for (int i = 0; i < 13; ++i) EXPECT_TRUE(t.isHitCard(i)) << i;

  // Code 8 keeps each line's own hits: the straight flush, the four aces and line 3's top card.
  a = Arrange(t, "9D 8D 7D 6D 5D", "AS AC AH AD 2C", "3C 4H JS");
  ASSERT_EQ(t.GetSPJokboScore(a.cards), 8u);
  std::string hits;
  for (int i = 0; i < 13; ++i) hits += t.isHitCard(i) ? '1' : '0';
  EXPECT_EQ(hits, "1111111110001");
}

TEST(TraceJokbo, HitCardsComeFirstAndTheAceEndsATenHighRun) {
  TraceJokbo_Darez t;
  const std::vector<uint> straight = Cards("KD AS QD TD JD");
  t.GetJokboScore(straight, 5);
  std::array<uint, 5> frame{};
  // Returns the number of hits and fills the whole frame, hits first. The run is sorted upwards
  // with the ace last, whatever order the cards came in.
  EXPECT_EQ(t.GetHitCardsInfo(frame), 5);
  EXPECT_EQ(frame, (std::array<uint, 5>{Cards("TD")[0], Cards("JD")[0], Cards("QD")[0], Cards("KD")[0], Cards("AS")[0]}));

  const std::vector<uint> pair = Cards("9D 2H KD 2S 4C");
  t.GetJokboScore(pair, 5);
  EXPECT_EQ(t.GetHitCardsInfo(frame), 2);
  // The cards outside the pair follow in reverse of their given order: 9D, KD, 4C come back as 4C,
  // KD, 9D.
  EXPECT_EQ(frame, (std::array<uint, 5>{Cards("2H")[0], Cards("2S")[0], Cards("4C")[0], Cards("KD")[0], Cards("9D")[0]}));
}

}  // namespace
