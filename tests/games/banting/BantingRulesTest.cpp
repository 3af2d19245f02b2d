// The Big Two rules: patterns of every selection size, the comparison of equal
// and different patterns, the twos-down switch and the placing check with its
// one-card rule and the bomb on a single two.

#include <gtest/gtest.h>

#include <string>

#include "games/banting/BantingHandRules.h"
#include "tests/games/banting/BantingCards.h"

namespace {

using Banting::BantingHandRules;
using Banting::BantingStackView;
using Banting::E_PATTERN;
using bantingtest::Hand;
using bantingtest::Text;

// The rules compare this flag with 0 in effect: the cases below also pass -1 and expect the two to
// rank low, just as with kDown.
constexpr int kHigh = 0;  // twos rank highest
constexpr int kDown = 1;  // twos put down

struct PatternCase {
  const char* cards;
  E_PATTERN pattern;
};

// The selections cover the ace's two places in a straight: low in A-2-3-4-5 and high in
// 10-J-Q-K-A. Runs that wrap past it, such as J-Q-K-A-2, are no pattern. Card order must not
// matter, so some rows are shuffled.
TEST(BantingRules, ThePatternOfEverySelectionSize) {
  const PatternCase cases[] = {
      {"", E_PATTERN::PT_NULL},
      {"7D", E_PATTERN::PT_SINGLE},
      {"7D 7S", E_PATTERN::PT_PAIR},
      {"7D 8S", E_PATTERN::PT_NULL},
      {"7D 7S 7H", E_PATTERN::PT_TRIPLE},
      {"7D 7S 8H", E_PATTERN::PT_NULL},
      {"7D 7S 7H 7C", E_PATTERN::PT_QUADRUPLE},
      {"7D 7S 7H 8C", E_PATTERN::PT_NULL},
      {"AD 2S 3H 4C 5D", E_PATTERN::PT_STRAIGHT},
      {"2D 3S 4H 5C 6D", E_PATTERN::PT_STRAIGHT},
      {"6D 2S 4H 5C 3D", E_PATTERN::PT_STRAIGHT},
      {"JD QS KH AC 2D", E_PATTERN::PT_NULL},
      {"QD KS AH 2C 3D", E_PATTERN::PT_NULL},
      {"10D JS QH KC AD", E_PATTERN::PT_STRAIGHT_MT},
      {"AD KC 10D QH JS", E_PATTERN::PT_STRAIGHT_MT},
      {"9S 10D JS QH KC", E_PATTERN::PT_STRAIGHT},
      {"3H 5H 7H 9H JH", E_PATTERN::PT_FLUSH},
      {"AH 3H 5H 7H 2H", E_PATTERN::PT_FLUSH},
      {"7D 7S 7H 4C 4D", E_PATTERN::PT_FULLHOUSE},
      {"2D 2S AH AC 2H", E_PATTERN::PT_FULLHOUSE},
      {"7D 7S 7H 7C 3D", E_PATTERN::PT_QUADRUPLE},
      {"7D 7S 4H 4C 9D", E_PATTERN::PT_NULL},
      {"7D 7S 7H 4C 9D", E_PATTERN::PT_NULL},
      {"9H 10H JH QH KH", E_PATTERN::PT_NORMAL_SF},
      {"AS 2S 3S 4S 5S", E_PATTERN::PT_NORMAL_SF},
      {"10H JH QH KH AH", E_PATTERN::PT_ROYAL_SF},
      // Six cards and more: only a four of one number is a pattern.
      {"7D 7S 7H 7C 3D 9S", E_PATTERN::PT_QUADRUPLE},
      {"3D 4S 5H 6C 7D 8S", E_PATTERN::PT_NULL},
      {"3H 4H 5H 6H 7H 8H", E_PATTERN::PT_NULL},
      {"3D 4S 5H 6C 7D 8S 9H 10C JD QS KH AC 2D", E_PATTERN::PT_NULL},
  };
  // The pattern of a selection must not depend on where the two ranks, so the whole table runs
  // under each flag value with the same expected results.
  for (int no2 : {kHigh, kDown, -1}) {
    BantingHandRules rules(no2);
    for (const PatternCase& c : cases) {
      SCOPED_TRACE(std::string(c.cards) + " twos " + std::to_string(no2));
      Hand h(c.cards);
      EXPECT_EQ(rules.GetPattern(h.list), c.pattern);
      // Ranking can renumber aces and twos in the cards themselves, so the test checks that a
      // query leaves the dealt numbers behind.
      EXPECT_TRUE(h.Dealt());
    }
  }
}

struct CompareCase {
  const char* a;
  const char* b;
  // The flag is set per row because it can turn a result round. K-9-8-4-3 against K-9-8-4-2 loses
  // with twos high, as the two counts 15 and tops the king, but wins with twos down, where only
  // the last cards differ and 3 beats 2.
  int no2;
  bool aWins;
};

// The suits rank diamonds, clubs, hearts, spades from low to high, so a pair of eights with the
// spade beats one with the heart. In 10-J-Q-K-A the king decides: KS beats KH although the losing
// hand holds AS against AD. An empty selection has no pattern and loses to a lone three.
TEST(BantingRules, PatternsCompareByKindThenByTheirCards) {
  const CompareCase cases[] = {
      // Different patterns: the higher pattern number wins.
      {"10D JS QH KC AD", "9S 10S JH QC KD", kHigh, true},
      {"7D 7S 7H 4C 4D", "3H 5H 7H 9H JH", kHigh, true},
      // Straights by their top card, ace and two low; 10-J-Q-K-A by its king.
      {"2D 3S 4H 5C 6D", "AD 2S 3H 4C 5S", kHigh, true},
      {"AD 2S 3H 4C 5S", "2D 3S 4H 5C 6D", kHigh, false},
      {"3D 4S 5H 6C 7D", "2D 3S 4H 5C 6S", kHigh, true},
      {"10D JS QH KS AD", "10S JD QS KH AS", kHigh, true},
      {"10S JD QS KH AS", "10D JS QH KS AD", kHigh, false},
      // Flushes from the highest number down, then the suit of the top card.
      {"3S 5S 7S 9S JS", "3H 5H 7H 9H JH", kHigh, true},
      {"KH 9H 8H 4H 3H", "KS 9S 8S 4S 2S", kHigh, false},
      {"KH 9H 8H 4H 3H", "KS 9S 8S 4S 2S", kDown, true},
      {"AD 9D 8D 4D 3D", "KS QS 8S 4S 2S", kDown, true},
      // Full houses and fours by the number of the triple or the four.
      {"9D 9S 9H 4C 4D", "8D 8S 8H AC AD", kHigh, true},
      {"8D 8S 8H AC AD", "9D 9S 9H 4C 4D", kHigh, false},
      {"2D 2S 2H 2C 3D", "AD AS AH AC KD", kHigh, true},
      {"2D 2S 2H 2C 3D", "AD AS AH AC KD", kDown, false},
      // Singles, pairs and triples by their highest card in the rank scale.
      {"8S 8D", "8H 8C", kHigh, true},
      {"8H 8C", "8S 8D", kHigh, false},
      {"AD", "2D", kHigh, false},
      {"AD", "2S", kDown, true},
      {"2S", "3D", kDown, false},
      {"2D", "AS", -1, false},
      {"KS", "KH", kHigh, true},
      {"", "3D", kHigh, false},
      {"3D", "", kHigh, true},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b + " twos " + std::to_string(c.no2));
    BantingHandRules rules(c.no2);
    Hand a(c.a);
    Hand b(c.b);
    // Both patterns come from GetPattern instead of the table, so a fault in pattern detection
    // would also show up here as a wrong winner.
    const E_PATTERN pa = rules.GetPattern(a.list);
    const E_PATTERN pb = rules.GetPattern(b.list);
    EXPECT_EQ(rules.CompareCards(pa, a.list, pb, b.list), c.aWins);
    EXPECT_TRUE(a.Dealt());
    EXPECT_TRUE(b.Dealt());
  }
}

// The ace counts 14 under each flag value, while the two counts 15 with flag 0 and 2 otherwise.
// The same scale must be seen by the conversion, the search for a repeated number and the choice
// of the top card.
TEST(BantingRules, TheTwosDownFlagMovesTheTwoToTheBottom) {
  struct Case {
    int no2;
    const char* converted;
    int mostSameOfTwos;
    const char* topOfHand;
  };
  const Case cases[] = {{kHigh, "A 2", 15, "2C"}, {kDown, "A 2", 2, "AD"}, {-1, "A 2", 2, "AD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no2);
    BantingHandRules rules(c.no2);
    Hand h("AD 2C");
    // The conversion rewrites nNO in place, so a call with true needs a matching call with false
    // before the cards are used by their dealt numbers again.
    rules.ConvertA2CardNum(h.list, true);
    EXPECT_EQ(h.list[0]->nNO, 14);
    EXPECT_EQ(h.list[1]->nNO, c.no2 == kHigh ? 15 : 2);
    rules.ConvertA2CardNum(h.list, false);
    EXPECT_TRUE(h.Dealt());
    Hand twos("2D 2S 9H");
    // The result is the repeated number in the rank scale, not the dealt one: two twos give 15 or
    // 2, and the lone nine plays no part.
    EXPECT_EQ(rules.GetMostSameNum(twos.list), c.mostSameOfTwos);
    Hand hand("AD 2C KS 3H");
    EXPECT_EQ(bantingtest::CardText(*rules.GetTopCard(hand.list, true)), c.topOfHand);
    EXPECT_TRUE(hand.Dealt());
  }
  BantingHandRules rules(kHigh);
  Hand singles("3D 9S KH");
  // With no number held twice there is nothing to report, and -1 stands for that.
  EXPECT_EQ(rules.GetMostSameNum(singles.list), -1);
}

// Each block deals new cards, because ConvertACardNum leaves its list sorted and the ace
// renumbered.
TEST(BantingRules, AcesForAStraightAndTheSameNumberAndSuitGroups) {
  BantingHandRules rules(kHigh);
  {
    Hand h("KD AS QC JH 10D 3S");
    EXPECT_TRUE(rules.ConvertACardNum(h.list, true));
    EXPECT_EQ(Text(h.list), "3S 10D JH QC KD AS");  // sorted, the ace high
    EXPECT_EQ(h.list.back()->nNO, 14);
  }
  {
    Hand h("AS 2D 3C 4H 5D 9S");
    // With 2, 3, 4 and 5 present the ace stays 1 and sorts first; the next block lacks the five,
    // so the ace becomes 14 and sorts last. The return value tells the two outcomes apart.
    EXPECT_FALSE(rules.ConvertACardNum(h.list, false));
    EXPECT_EQ(h.list.front()->nNO, 1);
  }
  {
    Hand h("AS 2D 3C 4H 9S");
    EXPECT_TRUE(rules.ConvertACardNum(h.list, false));
    EXPECT_EQ(h.list.back()->nNO, 14);
  }
  {
    Hand h("9D 7S 9S 9H 9C 7D KH");
    // The second argument caps the group's size. Four nines beat two sevens by count, then a cap
    // of 2 keeps only the hearts and spades; 13 cuts nothing.
    EXPECT_EQ(Text(rules.GetMostSameNumCardList(h.list, 2)), "9H 9S");  // the highest suits kept
    EXPECT_EQ(Text(rules.GetMostSameNumCardList(h.list, 13)), "9D 9C 9H 9S");
    Hand pairs("7D 7S KH KD 3C");
    EXPECT_EQ(Text(rules.GetMostSameNumCardList(pairs.list, 13)), "KD KH");  // the higher number
    Hand twos("2D 2S AH AD");
    // Two pairs tie on count, so the rank scale decides: twos at 15 beat aces at 14.
    EXPECT_EQ(Text(rules.GetMostSameNumCardList(twos.list, 13)), "2D 2S");
    EXPECT_TRUE(twos.Dealt());
  }
  {
    Hand h("3H 2H 9S KH 4S AH 5S 7H");
    // Five hearts rank 3, 7, 13, 14, 15 with twos high, and the cap of 3 keeps the top three.
    EXPECT_EQ(Text(rules.GetMostSameTypeCardList(h.list, 3)), "KH AH 2H");
    EXPECT_EQ(Text(h.list), "3H 4S 5S 7H 9S KH AH 2H");  // left sorted in the rank scale
    // The list has just been reordered, so Dealt must hold whatever the order of the cards.
    EXPECT_TRUE(h.Dealt());
    Hand even("3D 4D 5S 6S");
    // Both suits have two cards. The spades win, being higher in number as well as in suit, so
    // this row alone does not tell which of them decides.
    EXPECT_EQ(Text(rules.GetMostSameTypeCardList(even.list, 13)), "5S 6S");
  }
}

struct PlaceCase {
  const char* name;
  const char* hand;
  const char* selected;
  const char* board;  // "" : an empty board
  E_PATTERN boardPattern;
  // Seat that laid the board, with 0 as the own seat: 2C over KD is allowed when seat 3 laid the
  // king, but refused when seat 0 did.
  int boardPlayer;
  bool oneCardLeft;
  int no2;
  bool allowed;
  // Set only where the one-card rule itself refuses the card. An ordinary refusal, such as 2C
  // failing to beat 2S, stays silent.
  bool warned;
};

TEST(BantingRules, ThePlacingCheckWithTheOneCardRuleAndTheBomb) {
  // Thirteen cards without an ace, so the top card is 2C with twos high and KH with twos down.
  // That lets the one-card rows swap their outcome by the flag alone.
  const char* kHand = "3D 7D 7S 7H 7C 9H 10H JH QH KH 8S 8D 2C";
  const PlaceCase cases[] = {
      {"single on an empty board", kHand, "3D", "", E_PATTERN::PT_NULL, -1, false, kHigh, true, false},
      {"no pattern on an empty board", kHand, "3D 9H", "", E_PATTERN::PT_NULL, -1, false, kHigh, false, false},
      {"nothing raised", kHand, "", "", E_PATTERN::PT_NULL, -1, false, kHigh, false, false},
      {"higher pair", kHand, "8S 8D", "6D 6S", E_PATTERN::PT_PAIR, 2, false, kHigh, true, false},
      {"lower pair", kHand, "7S 7D", "8H 8C", E_PATTERN::PT_PAIR, 2, false, kHigh, false, false},
      {"triple on a pair", kHand, "7S 7D 7H", "6D 6S", E_PATTERN::PT_PAIR, 2, false, kHigh, false, false},
      {"straight flush on a straight", kHand, "9H 10H JH QH KH", "3D 4S 5H 6C 7S", E_PATTERN::PT_STRAIGHT, 1,
       false, kHigh, true, false},
      // A single two: a five-card four or a straight flush bombs it; a pair,
      // a four of four cards or a straight does not.
      {"pair on a two", kHand, "8S 8D", "2D", E_PATTERN::PT_SINGLE, 1, false, kHigh, false, false},
      {"four and one on a two", kHand, "7D 7S 7H 7C 3D", "2D", E_PATTERN::PT_SINGLE, 1, false, kHigh, true, false},
      {"four on a two", kHand, "7D 7S 7H 7C", "2D", E_PATTERN::PT_SINGLE, 1, false, kHigh, false, false},
      {"straight flush on a two", kHand, "9H 10H JH QH KH", "2D", E_PATTERN::PT_SINGLE, 1, false, kHigh, true,
       false},
      {"four and one on a low two", kHand, "7D 7S 7H 7C 3D", "2D", E_PATTERN::PT_SINGLE, 1, false, kDown, true,
       false},
      {"four and one on a pair of twos", kHand, "7D 7S 7H 7C 3D", "2D 2S", E_PATTERN::PT_PAIR, 1, false, kHigh,
       false, false},
      {"higher two", kHand, "2C", "2D", E_PATTERN::PT_SINGLE, 1, false, kHigh, true, false},
      // Another player on one card: a single must be the own highest card.
      {"one card: not the top", kHand, "KH", "", E_PATTERN::PT_NULL, -1, true, kHigh, false, true},
      {"one card: not the top on a single", kHand, "KH", "9D", E_PATTERN::PT_SINGLE, 1, true, kHigh, false, true},
      {"one card: the top", kHand, "2C", "", E_PATTERN::PT_NULL, -1, true, kHigh, true, false},
      {"one card: the top beats", kHand, "2C", "KD", E_PATTERN::PT_SINGLE, 3, true, kHigh, true, false},
      {"one card: the top loses", kHand, "2C", "2S", E_PATTERN::PT_SINGLE, 3, true, kHigh, false, false},
      {"one card: twos down, the top", kHand, "KH", "9D", E_PATTERN::PT_SINGLE, 1, true, kDown, true, false},
      {"one card: twos down, the two", kHand, "2C", "", E_PATTERN::PT_NULL, -1, true, kDown, false, true},
      {"one card: a pair", kHand, "8S 8D", "", E_PATTERN::PT_NULL, -1, true, kHigh, true, false},
      {"one card: a pair on a pair", kHand, "8S 8D", "6D 6S", E_PATTERN::PT_PAIR, 2, true, kHigh, true, false},
      {"one card: own stack last", kHand, "2C", "KD", E_PATTERN::PT_SINGLE, 0, true, kHigh, false, false},
      {"one card: nothing raised", kHand, "", "", E_PATTERN::PT_NULL, -1, true, kHigh, false, false},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int no2 = c.no2;
    BantingHandRules rules(no2);
    Hand hand(c.hand);
    Hand board(c.board);
    // The selection is taken from the dealt hand, and the full hand is passed beside it, since the
    // one-card rule has to measure a single against everything held.
    Banting::CardList selected = hand.Pick(c.selected);
    BantingStackView stack{board.list, c.boardPattern, c.boardPlayer};
    bool warned = false;
    // An empty board goes in as a null stack, so the pattern and player of those rows never reach
    // the check. The callback must run before the call returns, because the flag it sets is read
    // straight afterwards.
    EXPECT_EQ(rules.CheckSelectedPatIsHigherThanBoardPat(selected, hand.list, board.list.empty() ? nullptr : &stack,
                                                         c.oneCardLeft, [&] { warned = true; }),
              c.allowed);
    EXPECT_EQ(warned, c.warned);
    EXPECT_TRUE(hand.Dealt());
    EXPECT_TRUE(board.Dealt());
  }
}

}  // namespace
