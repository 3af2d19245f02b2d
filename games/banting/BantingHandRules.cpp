/*
 * Names the pattern of a set of cards, ranks two sets and decides whether a selection may be
 * placed on the board. The lists hold pointers to card records, and nNO is rewritten in those
 * records during a comparison: the ace becomes 14 and the two may become 15. The change shows
 * wherever the same card is held, so GetPattern and CompareCards put the numbers back before they
 * return.
 */
#include "games/banting/BantingHandRules.h"

#include <algorithm>

namespace Banting {

namespace {

bool Holds(const CardList& list, int number) {
  return std::any_of(list.begin(), list.end(), [number](const stCARD* c) { return c->nNO == number; });
}

bool IsAce(const stCARD* c) { return c->nNO == 1 || c->nNO == 14; }

}  // namespace

// With b true and No2() at 0 the two goes to 15, above the ace at 14 and the king at 13; with
// another No2() value it stays 2. With b false both are lowered whatever No2() is. Repeating a
// call changes nothing more.
void BantingHandRules::ConvertA2CardNum(CardList& list, bool b) const {
  for (stCARD* c : list) {
    if (b) {
      if (c->nNO == 1) {
        c->nNO = 14;
      } else if (c->nNO == 2 && No2() == 0) {
        c->nNO = 15;
      }
    } else if (c->nNO == 14) {
      c->nNO = 1;
    } else if (c->nNO == 15) {
      c->nNO = 2;
    }
  }
}

// With bForHighest the ace counts 14 just when 10 to 13 are present; without it, unless 1 to 5
// are. So 10 11 12 13 1 ends with 14 in both modes, and 1 2 3 4 5 keeps its 1. A list with an ace
// is also left sorted.
bool BantingHandRules::ConvertACardNum(CardList& list, bool bForHighest) const {
  if (std::none_of(list.begin(), list.end(), IsAce)) return false;
  bool high = false;
  if (bForHighest) {
    high = Holds(list, 13) && Holds(list, 12) && Holds(list, 11) && Holds(list, 10);
  } else {
    high = !(Holds(list, 1) && Holds(list, 2) && Holds(list, 3) && Holds(list, 4) && Holds(list, 5));
  }
  for (stCARD* c : list)
    if (IsAce(c)) c->nNO = high ? 14 : 1;
  BantingUtil::SortByNum(list);
  return high;
}

void BantingHandRules::RevertACardNum(CardList& list) const {
  for (stCARD* c : list)
    if (c->nNO == 14) c->nNO = 1;
}

// Gives the largest group of one number, ties going to the higher: 3 3 1 1 7 with a limit of 13
// returns the aces, which count 14 here. Groups are cut to targetCardCount. The list leaves with
// plain numbers even if it came in converted.
CardList BantingHandRules::GetMostSameNumCardList(CardList& list, int targetCardCount) const {
  ConvertA2CardNum(list, true);
  std::vector<CardList> groups = BantingUtil::GroupBy(list, &stCARD::nNO);
  CardList result;
  for (CardList& g : groups) {
    if (static_cast<int>(g.size()) > targetCardCount) {
      BantingUtil::SortByNum(g);
      g.erase(g.begin(), g.end() - std::max(targetCardCount, 0));
    }
    if (g.empty()) continue;
    if (result.empty() || g.size() > result.size() || (g.size() == result.size() && g[0]->nNO > result[0]->nNO))
      result = g;
  }
  BantingUtil::SortByType(result);
  ConvertA2CardNum(list, false);
  return result;
}

int BantingHandRules::GetMostSameNum(CardList& list) const {
  CardList same = GetMostSameNumCardList(list, 13);
  if (same.size() < 2) return -1;
  // The cards come back with plain numbers, so the ace and the two are raised again for
  // CompareCards: 2 2 2 5 5 gives 15 when No2() is 0.
  const int number = same[0]->nNO;
  if (number == 1) return 14;
  if (number == 2 && No2() == 0) return 15;
  return number;
}

CardList BantingHandRules::GetMostSameTypeCardList(CardList& list, int targetCardCount) const {
  ConvertA2CardNum(list, true);
  BantingUtil::SortByNum(list);
  std::vector<CardList> groups = BantingUtil::GroupBy(list, &stCARD::nTYPE);
  CardList result;
  for (CardList& g : groups) {
    if (static_cast<int>(g.size()) > targetCardCount) g.erase(g.begin(), g.end() - std::max(targetCardCount, 0));
    if (g.empty()) continue;
    if (result.empty() || g.size() > result.size() ||
        (g.size() == result.size() && BantingUtil::CompareCardByNum_B(*g[0], *result[0])))
      result = g;
  }
  BantingUtil::SortByNum(result);
  ConvertA2CardNum(list, false);
  return result;
}

// Asks for steps of exactly 1 at whatever length. 1 2 3 4 5 and 10 11 12 13 1 pass; 11 12 13 1 2
// fails, because without the 10 the ace stays 1 and a gap opens between 2 and 11.
bool BantingHandRules::CheckStraight(CardList& list) const {
  ConvertA2CardNum(list, false);
  ConvertACardNum(list, true);
  if (list.empty()) return false;
  CardList ordered = list;
  BantingUtil::SortByNum(ordered);
  for (std::size_t i = 1; i < ordered.size(); ++i)
    if (ordered[i]->nNO != ordered[i - 1]->nNO + 1) return false;
  RevertACardNum(list);
  return true;
}

bool BantingHandRules::CheckSameType(const CardList& list) const {
  return std::all_of(list.begin(), list.end(), [&](const stCARD* c) { return c->nTYPE == list[0]->nTYPE; });
}

E_PATTERN BantingHandRules::GetPattern(CardList& list) const {
  const std::size_t n = list.size();
  if (n == 0) return E_PATTERN::PT_NULL;
  if (n == 1) return E_PATTERN::PT_SINGLE;
  CardList same = GetMostSameNumCardList(list, 13);
  if (n == 2 || n == 3) {
    if (same.size() != n) return E_PATTERN::PT_NULL;
    return n == 2 ? E_PATTERN::PT_PAIR : E_PATTERN::PT_TRIPLE;
  }
  E_PATTERN result = E_PATTERN::PT_NULL;
  // Past this point come five cards, or another count whose largest group is four, such as a four
  // without a fifth card.
  if (n != 5 && same.size() != 4) return result;
  if (n == 5 && same.size() == 3) {
    CardList others;
    for (stCARD* c : list)
      if (std::find(same.begin(), same.end(), c) == same.end()) others.push_back(c);
    if (others.size() == 2 && others[0]->nNO == others[1]->nNO) result = E_PATTERN::PT_FULLHOUSE;
  }
  const bool quad = same.size() == 4;
  const bool straight = CheckStraight(list);
  const bool flush = CheckSameType(list);
  // CheckStraight has set the ace back to 1, which would count as below 10, so it is raised again
  // first. 10 11 12 13 1 is then high, while 9 10 11 12 13 is not.
  ConvertACardNum(list, true);
  const bool high = std::none_of(list.begin(), list.end(), [](const stCARD* c) { return c->nNO < 10; });
  RevertACardNum(list);
  if (straight && flush) return high ? E_PATTERN::PT_ROYAL_SF : E_PATTERN::PT_NORMAL_SF;
  if (flush) return E_PATTERN::PT_FLUSH;
  if (straight && high) return E_PATTERN::PT_STRAIGHT_MT;
  if (straight) return E_PATTERN::PT_STRAIGHT;
  if (quad) return E_PATTERN::PT_QUADRUPLE;
  return result;
}

// The list must not be empty, as its front is read at once. The result points to a record of the
// list, so callers can compare it by address; of equal cards the first is kept.
stCARD* BantingHandRules::GetTopCard(CardList& list, bool bConvertA2) const {
  if (bConvertA2) ConvertA2CardNum(list, true);
  stCARD* top = list.front();
  for (stCARD* c : list)
    if (BantingUtil::CompareCardByNum(*c, *top) == 1) top = c;
  if (bConvertA2) ConvertA2CardNum(list, false);
  return top;
}

bool BantingHandRules::CompareCards(E_PATTERN pat1, CardList& list1, E_PATTERN pat2, CardList& list2) const {
  if (list1.empty()) return false;
  if (list2.empty()) return true;
  ConvertA2CardNum(list1, true);
  ConvertA2CardNum(list2, true);
  bool wins = false;
  if (pat1 != pat2) {
    wins = pat1 > pat2;
  } else if (pat1 == E_PATTERN::PT_FULLHOUSE || pat1 == E_PATTERN::PT_QUADRUPLE) {
    // The other cards do not count: 4 4 4 9 9 beats 3 3 3 1 1 by 4 against 3.
    wins = GetMostSameNum(list1) > GetMostSameNum(list2);
  } else if (pat1 == E_PATTERN::PT_FLUSH) {
    auto numbersDown = [](const CardList& l) {
      std::vector<int> n;
      for (const stCARD* c : l) n.push_back(c->nNO);
      std::sort(n.rbegin(), n.rend());
      return n;
    };
    const std::vector<int> a = numbersDown(list1);
    const std::vector<int> b = numbersDown(list2);
    // The first difference from the top decides: 13 9 7 4 3 beats 13 9 6 5 4 at 7 against 6. With
    // equal numbers the type of the top card settles it.
    const auto diff = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (diff.first != a.end() && diff.second != b.end()) {
      wins = *diff.first > *diff.second;
    } else {
      wins = GetTopCard(list1, false)->nTYPE > GetTopCard(list2, false)->nTYPE;
    }
  } else {
    // CheckStraight puts list1 alone back to plain numbers, so both lists are brought to that form
    // before their top cards meet. 1 2 3 4 5 then loses to 2 3 4 5 6 by 5 against 6.
    if (list1.size() == 5 && CheckStraight(list1)) {
      // Straights rank by their top card with the ace and the two low.
      ConvertA2CardNum(list1, false);
      ConvertA2CardNum(list2, false);
    }
    wins = BantingUtil::CompareCardByNum(*GetTopCard(list1, false), *GetTopCard(list2, false)) == 1;
  }
  ConvertA2CardNum(list1, false);
  ConvertA2CardNum(list2, false);
  return wins;
}

bool BantingHandRules::CheckSelectedPatIsHigherThanBoardPat(CardList& selected, CardList& hand,
                                                            BantingStackView* lastStack, bool otherPlayerHasOneCard,
                                                            const std::function<void()>& showWarning) const {
  const E_PATTERN pat1 = GetPattern(selected);
  const bool boardEmpty = lastStack == nullptr;
  if (pat1 != E_PATTERN::PT_NULL && otherPlayerHasOneCard) {
    // Someone is on one card: a single must be the own highest card.
    if (!boardEmpty && lastStack->playerIdx == 0) return false;
    if (!hand.empty()) {
      stCARD* top = GetTopCard(hand, true);
      // The test is by address, so the selection must point to the hand's own record. A top card
      // that fails against the board falls through to the general test below, as does a larger set
      // on a filled board.
      if (selected.size() == 1 && selected[0] == top) {
        if (boardEmpty) return true;
        if (lastStack->pattern == E_PATTERN::PT_SINGLE && !lastStack->cardList.empty()) {
          CardList mine{top};
          CardList board{lastStack->cardList.front()};
          if (CompareCards(E_PATTERN::PT_SINGLE, mine, E_PATTERN::PT_SINGLE, board)) return true;
        }
      } else if (selected.size() == 1) {
        if (showWarning) showWarning();
        return false;
      } else if (boardEmpty) {
        return true;
      }
    }
  }
  if (boardEmpty) return pat1 != E_PATTERN::PT_NULL;
  bool ok = selected.size() == lastStack->cardList.size() &&
            CompareCards(pat1, selected, lastStack->pattern, lastStack->cardList);
  // Bomb on a single two: five cards of a four or a straight flush.
  if (lastStack->cardList.size() == 1 && lastStack->cardList[0]->nNO == 2 && selected.size() == 5 &&
      (pat1 == E_PATTERN::PT_QUADRUPLE || pat1 == E_PATTERN::PT_NORMAL_SF || pat1 == E_PATTERN::PT_ROYAL_SF))
    ok = true;
  return ok;
}

}  // namespace Banting
