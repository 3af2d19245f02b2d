#pragma once
// The Big Two rules of the own hand: the ace and two conversions, pattern
// detection, the comparison of two patterns and the placing checks that drive
// the buttons. The server judges every registration; these decide only what the
// player is offered.
//
// Every operation takes lists of card records (the hand's own, by address),
// converts the numbers it needs in place and converts them back before it
// returns, except where an operation says otherwise. The twos-down flag is read
// from the mission panel's no2 on every call: 0 twos rank highest (15); any
// other value, the cleared -1 included, leaves them low (2).

#include <cstdint>
#include <functional>
#include <vector>

#include "games/banting/BantingMessages.h"
#include "games/banting/BantingUtil.h"

namespace Banting {

// What the rules read of the board's last stack, the pattern to beat.
struct BantingStackView {
  CardList cardList;
  E_PATTERN pattern = E_PATTERN::PT_NULL;
  int playerIdx = -1;  // screen seat that placed it; 0 is the own seat
};

class BantingHandRules {
 public:
  // no2 is the mission panel's twos-down flag, read on every call.
  explicit BantingHandRules(const int& no2) : no2_(&no2) {}

  int No2() const { return *no2_; }

  // With b: aces (1) become 14 and, while the twos rank high, twos (2) become
  // 15. Without b: 14 becomes 1 and 15 becomes 2.
  void ConvertA2CardNum(CardList& list, bool b) const;
  // The aces' value for a straight; sorts the list when it holds an ace. True
  // when the aces were made high.
  bool ConvertACardNum(CardList& list, bool bForHighest) const;
  // Every 14 becomes 1.
  void RevertACardNum(CardList& list) const;

  // The largest group of one number (at most targetCardCount cards, keeping the
  // highest suits; the higher number between equal sizes), sorted by suit.
  CardList GetMostSameNumCardList(CardList& list, int targetCardCount) const;
  // The number of the largest group in the rank scale, or -1 when no two cards
  // share a number.
  int GetMostSameNum(CardList& list) const;
  // The largest group of one suit (its highest targetCardCount cards), sorted
  // ascending; leaves the caller's list sorted ascending in the rank scale.
  CardList GetMostSameTypeCardList(CardList& list, int targetCardCount) const;

  // Consecutive numbers; an ace is high only beside 10-J-Q-K. On failure an
  // ace made high stays 14.
  bool CheckStraight(CardList& list) const;
  bool CheckSameType(const CardList& list) const;

  E_PATTERN GetPattern(CardList& list) const;
  // The highest card at the numbers the list holds (with bConvertA2, in the
  // rank scale). The list must not be empty.
  stCARD* GetTopCard(CardList& list, bool bConvertA2) const;
  // Whether list1 with pat1 beats list2 with pat2.
  bool CompareCards(E_PATTERN pat1, CardList& list1, E_PATTERN pat2, CardList& list2) const;

  // Whether the raised cards may be placed now. lastStack is the board's last
  // stack (none after a pattern clear); otherPlayerHasOneCard says that some
  // active seat holds exactly one card. A single refused under that rule calls
  // showWarning.
  bool CheckSelectedPatIsHigherThanBoardPat(CardList& selected, CardList& hand, BantingStackView* lastStack,
                                            bool otherPlayerHasOneCard,
                                            const std::function<void()>& showWarning) const;

  // Hints. Searches return new lists of the given records, or an empty list;
  // some reorder the list they are given, as their Parts say.

  // The strongest candidate of the hand for a board of boardCardCount cards,
  // with the bomb offered against a two on top of lastStack.
  void GetHighestPattern(E_PATTERN& pat, CardList& cList, CardList& myCardList, int boardCardCount,
                         BantingStackView* lastStack) const;
  // The Hint button's cards: the strongest candidate for the last stack's card
  // count, or for five cards on an empty board.
  CardList SelectHighestPattern(CardList& hand, BantingStackView* lastStack) const;
  // Whether the hand holds anything that beats the board now (any size counts).
  bool CheckICanPlaceCard(CardList& hand, BantingStackView* lastStack, bool autoReleaseActive) const;

  CardList GetHighestStraightCardList(CardList& list) const;
  CardList GetHighestStraightFlushCardList(CardList& list) const;
  CardList GetHighestStraightOfSameType(CardList& list) const;
  CardList GetHighestStraightOfDifferentType(CardList& list) const;

  // One pattern button: its pattern and the cards it raises.
  struct JokboOffer {
    E_PATTERN pat;
    CardList cards;
  };
  // The pattern buttons of the hand in offering order: royal straight flush,
  // straight flush, straight, flush, full house, four; each the lowest of its
  // kind, and none for four cards or fewer or a finished board.
  std::vector<JokboOffer> CreateJokboButtons(const CardList& hand, bool boardFinished) const;
  CardList GetLowestRoyalStraightFlushCardList(CardList& list) const;
  CardList GetLowestStraightFlushCardList(CardList& list) const;
  CardList GetLowestStraightOfSameType(CardList& list) const;
  CardList GetLowestStraightCardList(CardList& list) const;
  CardList GetLowestFlushCardList(CardList& list) const;
  CardList GetLowestFullHouseCardList(CardList& list) const;
  CardList GetLowestFourCardList(CardList& list) const;
  bool CheckSameCardList(const CardList& list1, const CardList& list2) const;

  // The hand in sort order: 0 by number, 1 by suit (both in the rank scale),
  // any other type patterns first. lastStack is passed to the pattern search.
  CardList GetSortedCardListBySortType(const CardList& hand, int type, BantingStackView* lastStack) const;
  // Whether one of the three sorts would change the hand's order.
  bool CheckICanSort(const CardList& hand, BantingStackView* lastStack) const;

 private:
  // Of the straights found in two suits (a hand cannot hold more), the higher
  // or, with lower, the lower; the first when there is one.
  CardList PickOfSuitStraights(std::vector<CardList>& groups, bool lower) const;

  const int* no2_;
};

}  // namespace Banting
