// The hint searches: the strongest candidate per board size and against a two,
// whether anything can be placed, the pattern buttons in offering order with
// the lowest pattern of each kind, and the three sorts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/banting/BantingHandRules.h"
#include "tests/games/banting/BantingCards.h"

namespace {

using Banting::BantingHandRules;
using Banting::BantingStackView;
using Banting::CardList;
using Banting::E_PATTERN;
using bantingtest::Hand;
using bantingtest::Text;

// These are the values given to BantingHandRules for the rank of a two. With kHigh a two ranks
// above the ace, so 2S 3D AC sorts to 3D AC 2S; with kDown it ranks below the three and the ace is
// the top card.
constexpr int kHigh = 0;
constexpr int kDown = 1;

// The hint and canPlace are checked apart, because the search returns its best candidate even
// where that loses to the board. A pair of aces on the board still gets KH KS as the hint, with
// canPlace false.
struct HintCase {
  const char* name;
  const char* hand;
  const char* board;  // "" : an empty board
  E_PATTERN boardPattern;
  int no2;
  const char* hint;
  bool canPlace;
};

// Against a lone two the usual top card gives way to a bomb. A straight flush is taken before a
// four: 9H 10H JH QH KH wins although four fives are held. With KS in place of KH the flush is
// broken, and the hint becomes the fives with KS, the highest card left over.
TEST(BantingHints, TheHintPerBoardSizeAndAgainstATwo) {
  const char* kHand = "3D 3S 3H 4C 4D 6S 7H 8C 9D 10S KH KS AC";
  const HintCase cases[] = {
      {"empty board: five cards", kHand, "", E_PATTERN::PT_NULL, kHigh, "3D 3H 3S KH KS", true},
      {"single: the top card", kHand, "5D", E_PATTERN::PT_SINGLE, kHigh, "AC", true},
      {"pair: the highest pair", kHand, "5D 5S", E_PATTERN::PT_PAIR, kHigh, "KH KS", true},
      {"pair of aces: kings cannot beat it", kHand, "AD AS", E_PATTERN::PT_PAIR, kHigh, "KH KS", false},
      {"triple", kHand, "5D 5S 5H", E_PATTERN::PT_TRIPLE, kHigh, "3D 3H 3S", false},
      {"four cards: the triple", kHand, "5D 5S 5H 5C", E_PATTERN::PT_QUADRUPLE, kHigh, "3D 3H 3S", false},
      {"four cards: a four is not offered", "9D 9C 9H 9S 3D", "5D 5S 5H 5C", E_PATTERN::PT_QUADRUPLE, kHigh,
       "9S", false},
      {"straight: the full house beats it", "3D 3S 3H 4C 4D 6S 7H 8C 9D 10S", "4D 5S 6H 7C 8D",
       E_PATTERN::PT_STRAIGHT, kHigh, "3D 3H 3S 4D 4C", true},
      {"straight: a triple cannot", "3D 3S 3H 5C 9D JS KH", "4D 5S 6H 7C 8D", E_PATTERN::PT_STRAIGHT, kHigh,
       "3D 3H 3S", false},
      {"single seven: the two", "3D 5S 9H AC 2D", "7S", E_PATTERN::PT_SINGLE, kHigh, "2D", true},
      {"single seven, twos down: the ace", "3D 5S 9H AC 2D", "7S", E_PATTERN::PT_SINGLE, kDown, "AC", true},
      {"pair of eights: two highest kings", "KD KH KS 9C 9H 3D 4S", "8D 8S", E_PATTERN::PT_PAIR, kHigh, "KH KS",
       true},
      {"pair of eights: two highest jacks", "JD JC JH JS 3D 5S", "8D 8S", E_PATTERN::PT_PAIR, kHigh, "JH JS", true},
      {"single two: the straight flush", "9H 10H JH QH KH 5D 5S 5H 5C 3D 4S", "2H", E_PATTERN::PT_SINGLE, kHigh,
       "9H 10H JH QH KH", true},
      {"single two: four and the highest other", "9H 10H JH QH KS 5D 5S 5H 5C 3D 4S", "2H", E_PATTERN::PT_SINGLE,
       kHigh, "5D 5C 5H 5S KS", true},
      {"single two: nothing beats it", "3D 5S 9H KC", "2D", E_PATTERN::PT_SINGLE, kHigh, "KC", false},
      {"pair of twos: a bomb is hinted", "9H 10H JH QH KH 3D", "2D 2H", E_PATTERN::PT_PAIR, kHigh,
       "9H 10H JH QH KH", true},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int no2 = c.no2;
    BantingHandRules rules(no2);
    Hand hand(c.hand);
    Hand board(c.board);
    BantingStackView stack{board.list, c.boardPattern, 2};
    // An empty board reaches the rules as a null stack, not as a stack without cards, so the
    // pattern of such a case plays no part.
    BantingStackView* last = board.list.empty() ? nullptr : &stack;
    // The hint is compared as text, so the order of the returned cards counts as well as the
    // choice.
    EXPECT_EQ(Text(rules.SelectHighestPattern(hand.list, last)), c.hint);
    EXPECT_EQ(rules.CheckICanPlaceCard(hand.list, last, false), c.canPlace);
    EXPECT_TRUE(hand.Dealt());
    EXPECT_TRUE(board.Dealt());
  }
}

// A null stack stands for an empty board, on which a held card can be placed. The last two checks
// differ in the auto play argument alone, so that flag by itself turns the answer to false.
TEST(BantingHints, NothingCanBePlacedFromAnEmptyHandOrInAutoPlay) {
  const int no2 = kHigh;
  BantingHandRules rules(no2);
  Hand empty;
  Hand hand("3D 9S");
  EXPECT_FALSE(rules.CheckICanPlaceCard(empty.list, nullptr, false));
  EXPECT_FALSE(rules.CheckICanPlaceCard(hand.list, nullptr, true));
  EXPECT_TRUE(rules.CheckICanPlaceCard(hand.list, nullptr, false));
}

// An ace counts low in A-2-3-4-5 and high in 10-J-Q-K-A, but a run never wraps round it: J Q K A 2
// 3 gives no straight. 2-6 is preferred to A-5.
TEST(BantingHints, TheHighestStraights) {
  const int no2 = kHigh;
  BantingHandRules rules(no2);
  struct Case {
    const char* hand;
    const char* straight;
  };
  const Case cases[] = {
      {"AD 2S 3H 4C 5D 6S 9H", "2S 3H 4C 5D 6S"},
      {"AD 2S 3H 4C 5D 9H", "AD 2S 3H 4C 5D"},
      {"10D JS QH KC AD 9S 9D", "10D JS QH KC AD"},
      {"JD QS KH AC 2D 3S", ""},
      {"9D 10D 10S JC QH KD", "9D 10S JC QH KD"},  // each number by its highest suit
      {"AH 2H 3H 4H 5H 6H 7H 8H 9H KD", "AH 2H 3H 4H 5H"},  // a suit holding its ace walks from the bottom
      {"5H 6H 7H 8H 9H 10H 3S", "6H 7H 8H 9H 10H"},
      {"10H JH QH KH AH 9S 10S JS QS KS", "10H JH QH KH AH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Hand h(c.hand);
    CardList work = h.list;
    // The search is handed cards sorted by number, while several hands above are dealt out of
    // order. The sort is applied to work and not to h.list, which is checked afterwards.
    Banting::BantingUtil::SortByNum(work);
    EXPECT_EQ(Text(rules.GetHighestStraightCardList(work)), c.straight);
    EXPECT_TRUE(h.Dealt());
  }
}

// Each offer becomes its pattern number, a colon, its cards and a semicolon, so one comparison
// covers kinds, order and cards. No offers give an empty string.
std::string Offers(const std::vector<BantingHandRules::JokboOffer>& offers) {
  std::string s;
  for (const auto& o : offers) s += std::to_string(static_cast<int>(o.pat)) + ":" + Text(o.cards) + "; ";
  return s;
}

// Flushes are ranked by their top card first: 4S 6S 8S 10S QS is offered before the hearts that
// end in a king. With equal numbers the lower suit is offered, hearts before spades. Offers may
// share cards, as 5H to 9H does under 9, 4 and 6.
TEST(BantingHints, ThePatternButtonsInOfferingOrder) {
  struct Case {
    const char* hand;
    // When true, no buttons are offered: the first two cases hold the same hand and differ only
    // here.
    bool finished;
    const char* offers;
  };
  const Case cases[] = {
      {"10H JH QH KH AH 9H 5D 5C 5S 5H 3D 3C 3S", false,
       "10:10H JH QH KH AH; 9:9H 10H JH QH KH; 4:9H 10H JH QH KH; 6:5H 9H 10H JH QH; 7:3D 3C 3S 5D 5C; "
       "8:5D 5C 5H 5S 3D; "},
      {"10H JH QH KH AH 9H 5D 5C 5S 5H 3D 3C 3S", true, ""},
      {"5H 6H 7H 8H", false, ""},
      {"AD 2S 3H 4C 5D 6S 9H", false, "4:AD 2S 3H 4C 5D; "},
      {"5H 6H 7H 8H 9H 7C 2D KS", false, "9:5H 6H 7H 8H 9H; 4:5H 6H 7C 8H 9H; 6:5H 6H 7H 8H 9H; "},
      {"3H 5H 7H 9H KH 4S 6S 8S 10S QS 2C", false, "4:2C 3H 4S 5H 6S; 6:4S 6S 8S 10S QS; "},
      {"3H 3S 5H 5S 7H 7S 9H 9S KH QS", false, "6:3S 5S 7S 9S QS; "},
      {"3H 5H 7H 9H JH 3S 5S 7S 9S JS", false, "6:3H 5H 7H 9H JH; "},
      {"4D 4C 4H 9D 9C 9H 6D 6S 2S", false, "7:4D 4C 4H 6D 6S; "},
      {"10H JH QH KH AH 10S JS QS KS AS 3D", false,
       "10:10H JH QH KH AH; 9:10H JH QH KH AH; 4:10S JS QS KS AH; 6:10H JH QH KH AH; "},
      // Full houses and fours are the lowest in the rank scale: aces rank high.
      {"AD AC AH 4D 4C 4H 6D 6S", false, "7:4D 4C 4H 6D 6S; "},
      {"AD AC AH AS 3D 3C 3H 3S 5D", false, "7:3D 3C 3H AD AC; 8:3D 3C 3H 3S 5D; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    const int no2 = kHigh;
    BantingHandRules rules(no2);
    Hand h(c.hand);
    EXPECT_EQ(Offers(rules.CreateJokboButtons(h.list, c.finished)), c.offers);
    EXPECT_TRUE(h.Dealt());
  }
}

// Type 0 orders by number and then suit, with suits running D, C, H, S; type 1 orders by suit and
// then number. Type 2 puts made hands first: 9D 9H 9S 4D 4C is a full house, 10C to AC a straight,
// and 3D 3S 6H are left over.
TEST(BantingHints, TheThreeSorts) {
  struct Case {
    const char* hand;
    int type;
    int no2;
    const char* sorted;
  };
  const char* kHand = "9D 9S 9H 4C 4D 10C JD QS KH AC 3D 3S 6H";
  const Case cases[] = {
      {kHand, 0, kHigh, "3D 3S 4D 4C 6H 9D 9H 9S 10C JD QS KH AC"},
      {kHand, 1, kHigh, "3D 4D 9D JD 4C 10C AC 6H 9H KH 3S 9S QS"},
      {kHand, 2, kHigh, "9D 9H 9S 4D 4C 10C JD QS KH AC 3D 3S 6H"},
      {"2S 3D AC", 0, kHigh, "3D AC 2S"},
      {"2S 3D AC", 0, kDown, "2S 3D AC"},
      {"2S 3D AC 3S", 1, kHigh, "3D AC 3S 2S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " type " + std::to_string(c.type));
    const int no2 = c.no2;
    BantingHandRules rules(no2);
    Hand h(c.hand);
    EXPECT_EQ(Text(rules.GetSortedCardListBySortType(h.list, c.type, nullptr)), c.sorted);
    EXPECT_TRUE(h.Dealt());
  }

  const int no2 = kHigh;
  BantingHandRules rules(no2);
  Hand sorted("3D 3S");
  Hand unsorted("3S 3D");
  Hand one("3S");
  // Sorting is possible only if it would change something. Equal numbers in the wrong suit order
  // are enough, as 3S before 3D shows, while a single card has nothing to reorder.
  EXPECT_FALSE(rules.CheckICanSort(sorted.list, nullptr));
  EXPECT_TRUE(rules.CheckICanSort(unsorted.list, nullptr));
  EXPECT_FALSE(rules.CheckICanSort(one.list, nullptr));
}

}  // namespace
