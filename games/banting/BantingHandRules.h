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

 private:
  const int* no2_;
};

}  // namespace Banting
