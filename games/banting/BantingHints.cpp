// The hint searches of the own hand: the strongest candidate for the board, the
// highest straights, the lowest pattern of each kind for the pattern buttons,
// and the three sorts.

#include <algorithm>
#include <array>

#include "games/banting/BantingHandRules.h"

namespace Banting {

namespace {

// Suit groups are formed in this order: clubs, diamonds, hearts, spades.
constexpr std::array<int, 4> kGroupSuits = {2, 1, 3, 4};

// Cards keep the order they have in the list, so a sorted list gives sorted groups. The straight
// scans depend on that.
std::vector<CardList> SuitGroups(const CardList& list, std::size_t atLeast) {
  std::vector<CardList> groups;
  for (int suit : kGroupSuits) {
    CardList g;
    for (stCARD* c : list)
      if (c->nTYPE == suit) g.push_back(c);
    if (g.size() >= atLeast) groups.push_back(std::move(g));
  }
  return groups;
}

// Used after a search has replaced each group by its straight, where an empty result marks a suit
// without one, and on raw suit groups that are too small for a flush.
void DropShort(std::vector<CardList>& groups) {
  std::erase_if(groups, [](const CardList& g) { return g.size() < 5; });
}

bool Contains(const CardList& list, const stCARD* c) { return std::find(list.begin(), list.end(), c) != list.end(); }

// Cards are matched by address, not by number and suit, and the rest keeps its order.
CardList Without(const CardList& list, const CardList& removed) {
  CardList rest;
  for (stCARD* c : list)
    if (!Contains(removed, c)) rest.push_back(c);
  return rest;
}

bool IsStraightFlush(E_PATTERN p) { return p == E_PATTERN::PT_NORMAL_SF || p == E_PATTERN::PT_ROYAL_SF; }

}  // namespace

void BantingHandRules::GetHighestPattern(E_PATTERN& pat, CardList& cList, CardList& myCardList, int boardCardCount,
                                         BantingStackView* lastStack) const {
  pat = E_PATTERN::PT_NULL;
  cList.clear();
  if (myCardList.empty()) return;
  // Only the list is copied. The records are the hand's own, so the hand keeps its order while
  // number conversions made by the searches reach it until they are undone.
  CardList work = myCardList;
  BantingUtil::SortByNum(work);
  CardList straight = GetHighestStraightCardList(work);
  CardList same = GetMostSameNumCardList(work, boardCardCount);
  // This call also leaves work sorted ascending again after the straight search may have reversed
  // it; the bomb search further down reuses work.
  CardList suit = GetMostSameTypeCardList(work, boardCardCount);

  auto offer = [&](CardList candidate) {
    const E_PATTERN p = GetPattern(candidate);
    // On equal patterns the later candidate wins. A candidate that rates PT_NULL can be stored
    // while pat is still PT_NULL, but pat then stays PT_NULL and the single fallback replaces the
    // cards.
    if (p >= pat) {
      pat = p;
      cList = std::move(candidate);
    }
  };

  if (boardCardCount == 5) {
    if (straight.size() == 5) offer(straight);
    // A straight flush skips this block. Full house and four are tried before the flush because
    // they rank above it, and the flush is built only if nothing better than a straight was found.
    if (pat <= E_PATTERN::PT_FLUSH) {
      if (same.size() >= 3) {
        CardList rest = Without(work, same);
        BantingUtil::SortByNum(rest);
        CardList candidate = same;
        if (same.size() == 3) {
          const CardList group = GetMostSameNumCardList(rest, 13);
          // The group is sorted by suit, so its last two cards are the highest suits. With 9-9-9
          // and K-K-K-4 in the hand, the kings are the triple and two of the nines the pair. If
          // only single cards remain, one is added and the four cards make no full house.
          const std::size_t take = std::min<std::size_t>(group.size(), 2);
          candidate.insert(candidate.end(), group.end() - static_cast<std::ptrdiff_t>(take), group.end());
        } else if (!rest.empty()) {
          candidate.push_back(GetTopCard(rest, true));
        }
        offer(candidate);
      }
      if (pat <= E_PATTERN::PT_STRAIGHT_MT && suit.size() >= 5) offer(CardList(suit.end() - 5, suit.end()));
    }
  }
  // Also reached for a five-card board when no five-card pattern was found, so a triple or a pair
  // is still offered. The pattern sort uses this to pull out the groups left after the larger
  // patterns.
  if (boardCardCount >= 2 && pat <= E_PATTERN::PT_PAIR && same.size() <= 3) offer(same);
  if (pat == E_PATTERN::PT_NULL) {
    cList = {GetTopCard(myCardList, true)};
    pat = E_PATTERN::PT_SINGLE;
  }

  // Against a two on top of the board a bomb is the better hint.
  if (pat == E_PATTERN::PT_SINGLE && lastStack != nullptr && !lastStack->cardList.empty() &&
      lastStack->cardList.front()->nNO == 2) {
    CardList sf = GetHighestStraightCardList(work);
    CardList four = GetMostSameNumCardList(work, 5);
    // A straight flush is preferred to a four. The four is recognised with its four cards alone
    // and then gets the highest other card, so the hint has five cards whenever the hand holds
    // another number.
    if (const E_PATTERN p = GetPattern(sf); IsStraightFlush(p)) {
      pat = p;
      cList = sf;
    } else if (GetPattern(four) == E_PATTERN::PT_QUADRUPLE) {
      CardList others;
      for (stCARD* c : work)
        if (c->nNO != four.front()->nNO) others.push_back(c);
      if (!others.empty()) four.push_back(GetTopCard(others, true));
      pat = GetPattern(four);
      cList = four;
    }
  }
}

CardList BantingHandRules::PickOfSuitStraights(std::vector<CardList>& groups, bool lower) const {
  if (groups.empty()) return {};
  if (groups.size() == 1) return groups[0];
  const bool firstWins = CompareCards(GetPattern(groups[0]), groups[0], GetPattern(groups[1]), groups[1]);
  // With lower unset the winner of the comparison is returned, with lower set the loser: if the
  // first wins and lower is true, true != true is false and the second group is taken.
  return firstWins != lower ? groups[0] : groups[1];
}

CardList BantingHandRules::SelectHighestPattern(CardList& hand, BantingStackView* lastStack) const {
  // No last stack means an open board, where five asks for the largest patterns.
  const int count = lastStack != nullptr ? static_cast<int>(lastStack->cardList.size()) : 5;
  E_PATTERN pat = E_PATTERN::PT_NULL;
  CardList cards;
  GetHighestPattern(pat, cards, hand, count, lastStack);
  return cards;
}

bool BantingHandRules::CheckICanPlaceCard(CardList& hand, BantingStackView* lastStack, bool autoReleaseActive) const {
  if (hand.empty() || autoReleaseActive) return false;
  // On an open board any card may be led, so a non-empty hand is enough. Otherwise only the
  // strongest candidate is compared, not every combination.
  if (lastStack == nullptr) return true;
  E_PATTERN pat = E_PATTERN::PT_NULL;
  CardList cards;
  GetHighestPattern(pat, cards, hand, static_cast<int>(lastStack->cardList.size()), lastStack);
  return CompareCards(pat, cards, lastStack->pattern, lastStack->cardList);
}

// A straight flush is returned at once, and the plain scan runs only without one. That scan
// reorders the list, so callers must not rely on its order afterwards.
CardList BantingHandRules::GetHighestStraightCardList(CardList& list) const {
  CardList sf = GetHighestStraightFlushCardList(list);
  if (!sf.empty()) return sf;
  const bool twoHeld = std::any_of(list.begin(), list.end(), [](const stCARD* c) { return c->nNO == 2 || c->nNO == 15; });
  if (No2() == 0 && twoHeld) {
    // The first scan reverses the list, so the second one walks from the other end.
    CardList first = GetHighestStraightOfDifferentType(list);
    CardList second = GetHighestStraightOfDifferentType(list);
    return CompareCards(E_PATTERN::PT_STRAIGHT, first, E_PATTERN::PT_STRAIGHT, second) ? first : second;
  }
  return GetHighestStraightOfDifferentType(list);
}

CardList BantingHandRules::GetHighestStraightOfDifferentType(CardList& list) const {
  ConvertACardNum(list, true);
  std::reverse(list.begin(), list.end());
  CardList run;
  for (stCARD* c : list) {
    if (run.size() == 5) break;
    if (run.empty()) {
      run.push_back(c);
    } else if (c->nNO == run.back()->nNO) {
      // A second card of the same number does not lengthen the run but replaces the last one if
      // its suit is higher. Walking 9, 8, 8, 7, 6, 5 gives 9-8-7-6-5 with the better 8.
      if (c->nTYPE > run.back()->nTYPE) run.back() = c;
    } else if (c->nNO == run.back()->nNO + 1 || c->nNO == run.back()->nNO - 1) {
      run.push_back(c);
    } else {
      run = {c};
    }
  }
  CardList result;
  if (run.size() == 5) {
    // Sorted while a high ace is still 14, so 10-J-Q-K-A keeps the ace last even after the revert
    // below turns its number back to 1.
    BantingUtil::SortByNum(run);
    result = run;
  }
  RevertACardNum(list);
  return result;
}

CardList BantingHandRules::GetHighestStraightFlushCardList(CardList& list) const {
  std::vector<CardList> groups = SuitGroups(list, 5);
  for (CardList& g : groups) {
    CardList copy(g.rbegin(), g.rend());
    g = GetHighestStraightOfSameType(copy);
  }
  DropShort(groups);
  CardList result = PickOfSuitStraights(groups, false);
  // The search per suit leaves its aces converted. The groups share their records with list, so
  // this one call restores the numbers in the result as well.
  RevertACardNum(list);
  return result;
}

CardList BantingHandRules::GetHighestStraightOfSameType(CardList& list) const {
  ConvertACardNum(list, true);
  CardList royal;
  // The royal is looked up by number before the scan. On an ascending 9-10-J-Q-K-A the scan would
  // stop with five cards at the king and miss it. The list must hold a single suit, since suits
  // are not checked here.
  for (int n = 10; n <= 14; ++n) {
    auto c = std::find_if(list.begin(), list.end(), [n](const stCARD* x) { return x->nNO == n; });
    if (c == list.end()) break;
    royal.push_back(*c);
  }
  if (royal.size() == 5) return royal;
  CardList run;
  for (stCARD* c : list) {
    if (run.size() == 5) break;
    if (!run.empty() && (c->nNO == run.back()->nNO + 1 || c->nNO == run.back()->nNO - 1)) {
      run.push_back(c);
    } else {
      run = {c};
    }
  }
  if (run.size() != 5) return {};
  BantingUtil::SortByNum(run);
  return run;
}

std::vector<BantingHandRules::JokboOffer> BantingHandRules::CreateJokboButtons(const CardList& hand,
                                                                               bool boardFinished) const {
  std::vector<JokboOffer> offers;
  if (hand.size() <= 4 || boardFinished) return offers;
  // The searches may reorder this copy without moving the hand's cards. Numbers are still changed
  // in the shared records, so each conversion has to be undone before the return.
  CardList copy = hand;
  auto offer = [&](E_PATTERN pat, CardList cards) {
    // Drops partial results, such as the three cards the full house search returns when there is
    // no pair.
    if (cards.size() == 5) offers.push_back({pat, std::move(cards)});
  };
  offer(E_PATTERN::PT_ROYAL_SF, GetLowestRoyalStraightFlushCardList(copy));
  offer(E_PATTERN::PT_NORMAL_SF, GetLowestStraightFlushCardList(copy));
  offer(E_PATTERN::PT_STRAIGHT, GetLowestStraightCardList(copy));
  ConvertA2CardNum(copy, true);
  offer(E_PATTERN::PT_FLUSH, GetLowestFlushCardList(copy));
  offer(E_PATTERN::PT_FULLHOUSE, GetLowestFullHouseCardList(copy));
  offer(E_PATTERN::PT_QUADRUPLE, GetLowestFourCardList(copy));
  ConvertA2CardNum(copy, false);
  return offers;
}

CardList BantingHandRules::GetLowestRoyalStraightFlushCardList(CardList& list) const {
  CardList copy = list;
  BantingUtil::SortByNum(copy);
  std::vector<CardList> groups = SuitGroups(copy, 5);
  for (CardList& g : groups) g = GetHighestStraightOfSameType(g);
  // Five consecutive numbers that are all at least 10 can only be 10 to 14. The ace must still be
  // 14 at this point; as 1 it would fail the test, so the conversion back comes last.
  std::erase_if(groups, [](const CardList& g) {
    return g.size() < 5 || std::any_of(g.begin(), g.end(), [](const stCARD* c) { return c->nNO < 10; });
  });
  CardList result = PickOfSuitStraights(groups, true);
  ConvertA2CardNum(copy, false);
  return result;
}

CardList BantingHandRules::GetLowestStraightFlushCardList(CardList& list) const {
  CardList copy = list;
  BantingUtil::SortByNum(copy);
  std::vector<CardList> groups = SuitGroups(copy, 5);
  for (CardList& g : groups) {
    ConvertACardNum(g, false);
    g = GetLowestStraightOfSameType(g);
  }
  DropShort(groups);
  CardList result = PickOfSuitStraights(groups, true);
  // The groups came from a copy but hold the same records, so converting through list restores
  // them too.
  ConvertA2CardNum(list, false);
  return result;
}

// Needs an ascending list: the first five consecutive numbers are then the lowest. On 3, 5, 6, 7,
// 8, 9, 10 the gap after 3 restarts the run and 5 to 9 is returned.
CardList BantingHandRules::GetLowestStraightOfSameType(CardList& list) const {
  CardList run;
  for (stCARD* c : list) {
    if (run.size() == 5) break;
    if (!run.empty() && c->nNO == run.back()->nNO + 1) {
      run.push_back(c);
    } else {
      run = {c};
    }
  }
  return run.size() == 5 ? run : CardList{};
}

CardList BantingHandRules::GetLowestStraightCardList(CardList& list) const {
  ConvertACardNum(list, false);
  CardList copy = list;
  BantingUtil::SortByNum(copy);
  CardList run;
  int runSuit = 0;
  for (stCARD* c : copy) {
    if (run.size() == 5) break;
    if (!run.empty() && c->nNO == run.back()->nNO + 1) {
      run.push_back(c);
    } else if (!run.empty() && c->nNO == run.back()->nNO && c->nTYPE == runSuit) {
      run.back() = c;
    } else {
      run = {c};
      runSuit = c->nTYPE;
    }
  }
  CardList result;
  if (run.size() == 5) {
    // A straight flush found here gives way to a plain straight where the hand
    // holds another suit of one of its numbers.
    if (CheckSameType(run)) {
      // Each card is exchanged for the lowest other suit of its own number, so the five numbers
      // stay the same. In 5 to 9 of spades, a diamond 6 in the hand replaces the spade 6. If no
      // number has another suit, the run is returned as it is.
      for (stCARD*& card : run) {
        stCARD* lowest = nullptr;
        for (stCARD* c : copy)
          if (c->nNO == card->nNO && c->nTYPE != card->nTYPE && (lowest == nullptr || c->nTYPE < lowest->nTYPE))
            lowest = c;
        if (lowest != nullptr) card = lowest;
      }
    }
    result = run;
  }
  RevertACardNum(list);
  return result;
}

CardList BantingHandRules::GetLowestFlushCardList(CardList& list) const {
  ConvertA2CardNum(list, true);
  std::vector<CardList> groups = BantingUtil::GroupBy(list, &stCARD::nTYPE);
  DropShort(groups);
  CardList result;
  for (CardList& g : groups) {
    BantingUtil::SortByNum(g);
    // Keeps the five lowest cards in the rank scale, so an ace is used only when the suit has too
    // few lower cards: 3, 5, 7, 9, J, A gives 3 to J.
    g.resize(5);
    // The kept flush is replaced when it beats the new one, which leaves the weakest.
    if (result.empty() || CompareCards(E_PATTERN::PT_FLUSH, result, E_PATTERN::PT_FLUSH, g)) result = g;
  }
  ConvertA2CardNum(list, false);
  return result;
}

CardList BantingHandRules::GetLowestFullHouseCardList(CardList& list) const {
  ConvertA2CardNum(list, true);
  CardList copy = list;
  BantingUtil::SortByNum(copy);
  // The first number of the (sorted) cards that reaches `count` cards.
  auto firstGroup = [](const CardList& cards, std::size_t count) {
    CardList group;
    for (stCARD* c : cards) {
      if (group.empty() || group.back()->nNO != c->nNO) group.clear();
      group.push_back(c);
      if (group.size() == count) return group;
    }
    return CardList{};
  };
  CardList result = firstGroup(copy, 3);
  if (!result.empty()) {
    // The pair comes from the cards left after the triple and may have the lower number:
    // 3-3-5-5-5-8-8 gives 5-5-5-3-3. Without a pair only the triple is returned.
    const CardList pair = firstGroup(Without(copy, result), 2);
    result.insert(result.end(), pair.begin(), pair.end());
  }
  ConvertA2CardNum(list, false);
  return result;
}

CardList BantingHandRules::GetLowestFourCardList(CardList& list) const {
  ConvertA2CardNum(list, true);
  CardList copy = list;
  BantingUtil::SortByNum(copy);
  CardList result;
  // Written as i + 3 < size so that a list of fewer than four cards skips the loop; size - 3 would
  // wrap around in unsigned arithmetic.
  for (std::size_t i = 0; i + 3 < copy.size(); ++i) {
    // In a sorted list, equal numbers at both ends of a window of four mean that all four are
    // equal.
    if (copy[i]->nNO == copy[i + 3]->nNO) {
      result.assign(copy.begin() + static_cast<std::ptrdiff_t>(i), copy.begin() + static_cast<std::ptrdiff_t>(i + 4));
      break;
    }
  }
  if (!result.empty()) {
    auto kicker = std::find_if(copy.begin(), copy.end(), [&](const stCARD* c) { return c->nNO != result[0]->nNO; });
    if (kicker != copy.end()) result.push_back(*kicker);
  }
  ConvertA2CardNum(list, false);
  return result;
}

// Order is ignored and cards are compared by address. Equal sizes plus containment mean the same
// set only if neither list repeats a card.
bool BantingHandRules::CheckSameCardList(const CardList& list1, const CardList& list2) const {
  return list1.size() == list2.size() &&
         std::all_of(list1.begin(), list1.end(), [&](const stCARD* c) { return Contains(list2, c); });
}

CardList BantingHandRules::GetSortedCardListBySortType(const CardList& hand, int type,
                                                       BantingStackView* lastStack) const {
  CardList copy = hand;
  CardList sorted;
  if (type != 0 && type != 1) {
    // Each pass takes the strongest pattern out of the remaining cards, so no card is used twice.
    // At least two cards go per pass, which makes 13 passes ample for a full hand.
    for (int i = 0; i < 13 && !copy.empty(); ++i) {
      E_PATTERN pat = E_PATTERN::PT_NULL;
      CardList found;
      GetHighestPattern(pat, found, copy, 5, lastStack);
      // A lone card ends the search without being removed, so it is sorted with the other
      // leftovers below.
      if (found.size() < 2) break;
      for (stCARD* c : found) {
        sorted.push_back(c);
        std::erase(copy, c);
      }
    }
  }
  // Sorting happens in the rank scale and the numbers are restored afterwards: with high twos the
  // order runs from 3 to K, then ace, then two, although their numbers read 1 and 2 again.
  ConvertA2CardNum(copy, true);
  if (type == 1) {
    BantingUtil::SortByType(copy);
  } else {
    BantingUtil::SortByNum(copy);
  }
  ConvertA2CardNum(copy, false);
  sorted.insert(sorted.end(), copy.begin(), copy.end());
  return sorted;
}

bool BantingHandRules::CheckICanSort(const CardList& hand, BantingStackView* lastStack) const {
  if (hand.size() < 2) return false;
  for (int type = 0; type < 3; ++type)
    if (GetSortedCardListBySortType(hand, type, lastStack) != hand) return true;
  return false;
}

}  // namespace Banting
