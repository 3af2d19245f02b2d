/*
 * Grades a line by sorting its cards into one list per suit and one per number, then trying the
 * grades from the strongest down until one fits. The check that fits leaves its ranking cards in
 * m_lResultCard, strongest position first, and isBigAforNumAndType compares two lines through that
 * list. The lists are members that the next grading overwrites, so a result must be read or copied
 * before another line is graded.
 */
#include "legacy_darez/rules/CHECK_JOKBO.h"

#include <utility>

namespace {
// Number-list order of the searches that take aces first: ace, king .. two.
constexpr int kAceFirst[13] = {0, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
}  // namespace

// Room for a full hand, 13 cards of a suit and 4 of a number, so grading a hand from one deck
// doesn't reallocate these lists.
CHECK_JOKBO::CHECK_JOKBO() {
  m_lResultCard.reserve(13);
  m_cards.reserve(13);
  for (auto& l : m_lCoType) l.reserve(13);
  for (auto& l : m_lCoNumber) l.reserve(4);
}

uint32_t CHECK_JOKBO::Get_DarezJokboGrade(std::span<const uint32_t> CardA) {
  m_cards.clear();
  for (uint32_t index : CardA) {
    // 0 (no card) and 53 (the face-down card) are no cards: a short deal
    // leaves them in the own lines.
    if (index < 1 || index > 52) continue;
    CARDDATA c;
    // Index 27 gives 26 % 13 + 1 = 1 and 26 / 13 + 1 = 3, the ace of hearts.
    c.nNUM = static_cast<int>((index - 1u) % 13u + 1u);
    c.nTYPE = static_cast<int>((index - 1u) / 13u + 1u);
    m_cards.push_back(c);
  }
  return static_cast<uint32_t>(_check_normal(m_cards));
}

// Both gradings write m_lResultCard, so A's ranking cards are copied out before B is graded. The
// numbers of the whole line are compared before the first suit, so a suit decides only between
// lines with equal numbers. A full tie gives false, and so does an empty line. Afterwards the
// member lists describe B.
bool CHECK_JOKBO::isBigAforNumAndType(std::span<const uint32_t> CardA,
                                      std::span<const uint32_t> CardB) {
  Get_DarezJokboGrade(CardA);
  CARDDATA a[13];
  const size_t na = std::min<size_t>(m_lResultCard.size(), 13);
  for (size_t i = 0; i < na; ++i) a[i] = m_lResultCard[i];
  Get_DarezJokboGrade(CardB);
  CARDDATA b[13];
  const size_t nb = std::min<size_t>(m_lResultCard.size(), 13);
  for (size_t i = 0; i < nb; ++i) b[i] = m_lResultCard[i];
  const size_t n = std::min(na, nb);
  for (size_t i = 0; i < n; ++i) {
    if (a[i].nNUM_T > b[i].nNUM_T) return true;
    if (a[i].nNUM_T < b[i].nNUM_T) return false;
  }
  for (size_t i = 0; i < n; ++i) {
    if (a[i].nTYPE > b[i].nTYPE) return true;
    if (a[i].nTYPE < b[i].nTYPE) return false;
  }
  return false;
}

void CHECK_JOKBO::_clearVariables() {
  for (auto& l : m_lCoType) l.clear();
  for (auto& l : m_lCoNumber) l.clear();
  m_lResultCard.clear();
}

// Sorts by the product of suit and number, which works because one factor is the same throughout
// the list. A suit list comes out by number with the ace first, a number list by suit with
// diamonds first. A mixed list would not be ordered: the 4 of diamonds and the 2 of clubs both
// give 4.
void CHECK_JOKBO::_sortCards(std::vector<CARDDATA>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j)
      if (list[j].nTYPE * list[j].nNUM < list[i].nTYPE * list[i].nNUM) std::swap(list[i], list[j]);
}

// Strongest first, with the ace as 14 and the higher suit ahead on equal numbers. Unlike
// _sortCards it can order a list of mixed suits.
void CHECK_JOKBO::_sort_num(std::vector<CARDDATA>& list) {
  for (auto& c : list) c.nNUM_T = c.nNUM == 1 ? 14 : c.nNUM;
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j) {
      const bool later = list[j].nNUM_T > list[i].nNUM_T ||
                         (list[j].nNUM_T == list[i].nNUM_T && list[j].nTYPE > list[i].nTYPE);
      if (later) std::swap(list[i], list[j]);
    }
}

void CHECK_JOKBO::_classifyCards(std::vector<CARDDATA>& cards) {
  _clearVariables();
  for (auto& c : cards) {
    // Set before the copies are made, because the later checks and comparisons read nNUM_T from
    // the copies in the lists.
    c.nNUM_T = c.nNUM == 1 ? 14 : c.nNUM;
    if (c.nTYPE >= 1 && c.nTYPE <= 4) m_lCoType[c.nTYPE - 1].push_back(c);
    if (c.nNUM >= 1 && c.nNUM <= 13) m_lCoNumber[c.nNUM - 1].push_back(c);
  }
  for (auto& l : m_lCoType)
    if (!l.empty()) _sortCards(l);
  for (auto& l : m_lCoNumber)
    if (!l.empty()) _sortCards(l);
}

// The pointer leads into the given list and is valid until that list changes; null means the
// number is absent.
const CARDDATA* CHECK_JOKBO::_getSameNO(const std::vector<CARDDATA>& typeList, int numIndex) const {
  for (const auto& c : typeList)
    if (c.nNUM - 1 == numIndex) return &c;
  return nullptr;
}

int CHECK_JOKBO::_countSameNO(const std::vector<CARDDATA>& typeList, int numIndex) const {
  int n = 0;
  for (const auto& c : typeList)
    if (c.nNUM - 1 == numIndex) ++n;
  return n;
}

bool CHECK_JOKBO::_inResult(const CARDDATA& card) const {
  for (const auto& r : m_lResultCard)
    if (r.nNUM == card.nNUM && r.nTYPE == card.nTYPE) return true;
  return false;
}

// Sorts the caller's list in place and adds what the pattern didn't use. A pair of nines with 3, K
// and 5 ends as 9, 9, K, 5, 3, so equal pairs are decided by the king first.
void CHECK_JOKBO::_appendKickers(std::vector<CARDDATA>& cards) {
  _sort_num(cards);
  for (const auto& c : cards)
    if (!_inResult(c)) m_lResultCard.push_back(c);
}

GRADE_POINT CHECK_JOKBO::_check_normal(std::vector<CARDDATA>& cards) {
  _classifyCards(cards);
  const int nCount = static_cast<int>(cards.size());
  GRADE_POINT g;
  // The result list is emptied before each check because a failed one may leave cards behind: a
  // full house without its pair leaves the triple, two pairs with one found leave that pair.
  m_lResultCard.clear();
  if ((g = _check13straight(nCount)) > _TOP) return g;
  m_lResultCard.clear();
  // The flush test is a gate here: without five cards of one suit the run search is skipped. Its
  // cards are dropped before the straight flush writes its own.
  if (_checkFlush(nCount) > _TOP) {
    m_lResultCard.clear();
    if ((g = _checkStraightFlush(nCount)) > _TOP) return g;
  }
  m_lResultCard.clear();
  if ((g = _checkPoker(nCount)) > _TOP) return g;
  m_lResultCard.clear();
  if ((g = _checkFullHouse(nCount)) > _TOP) return g;
  m_lResultCard.clear();
  if ((g = _checkFlush(nCount)) > _TOP) return g;
  m_lResultCard.clear();
  if ((g = _checkStraight(nCount)) > _TOP) return g;
  m_lResultCard.clear();
  if ((g = _checkTripple(nCount)) > _TOP) return g;
  m_lResultCard.clear();
  if ((g = _checkTwoPair(nCount)) > _TOP) {
    _appendKickers(cards);
    return g;
  }
  m_lResultCard.clear();
  if ((g = _checkOnePair(false)) > _TOP) {
    _appendKickers(cards);
    return g;
  }
  m_lResultCard.clear();
  g = _checkTop();
  _appendKickers(cards);
  return g;
}

GRADE_POINT CHECK_JOKBO::_check13straight(int nCount) {
  if (nCount < 13) return _TOP;
  for (const auto& l : m_lCoNumber)
    if (l.empty()) return _TOP;
  int suits = 0;
  for (const auto& l : m_lCoType)
    if (!l.empty()) ++suits;
  // Thirteen cards with no number list empty means one card of each number, so every front() is
  // the sole card there.
  m_lResultCard.push_back(m_lCoNumber[NO_A].front());
  for (int n = NO_K; n >= NO_2; --n) m_lResultCard.push_back(m_lCoNumber[n].front());
  return suits == 1 ? _SPECIAL_ST_FL13 : _SPECIAL_ST13;
}

// A run of five numbers in one suit list; top 13 is the ace-high run, top 12..4
// the run whose highest number index is top.
bool CHECK_JOKBO::_hasRun(const std::vector<CARDDATA>& typeList, int top) const {
  if (top == 13) {
    if (!_getSameNO(typeList, NO_A)) return false;
    for (int n = NO_K; n >= NO_10; --n)
      if (!_getSameNO(typeList, n)) return false;
    return true;
  }
  // With top 4 the loop ends at index 0, so the ace closes the five-high run.
  for (int n = top; n >= top - 4; --n)
    if (!_getSameNO(typeList, n)) return false;
  return true;
}

// Looks for the best run within each suit of five or more cards. A five-card line has at most one
// such suit, so the comparison between suits matters for longer hands.
GRADE_POINT CHECK_JOKBO::_checkStraightFlush(int nCount) {
  if (nCount <= 4) return _TOP;
  int bestSuit = -1;
  int bestTop = 0;   // nNUM_T of the candidate's top card
  int bestRun = -1;  // 13 ace-high, else the top number index
  for (int s = 0; s < T_COUNT; ++s) {
    const auto& l = m_lCoType[s];
    if (l.size() <= 4) continue;
    int run = -1;
    if (_hasRun(l, 13)) {
      run = 13;
    } else {
      for (int t = NO_K; t >= NO_5; --t)
        if (_hasRun(l, t)) {
          run = t;
          break;
        }
    }
    if (run < 0) continue;
    // Turns the run into a ranking number: index 8 is nine-high and gives 9, while the ace-high
    // run gives 14.
    const int top = run == 13 ? 14 : run + 1;
    if (top == 14 || top > bestTop) {
      bestSuit = s;
      bestTop = top;
      bestRun = run;
    }
  }
  if (bestSuit < 0) return _TOP;
  const auto& l = m_lCoType[bestSuit];
  if (bestRun == 13) {
    // _hasRun has found these five numbers in this list, so the lookups can't return null.
    m_lResultCard.push_back(*_getSameNO(l, NO_A));
    for (int n = NO_K; n >= NO_10; --n) m_lResultCard.push_back(*_getSameNO(l, n));
    return _ROYAL_SF;
  }
  for (int n = bestRun; n >= bestRun - 4; --n) m_lResultCard.push_back(*_getSameNO(l, n));
  return _NORMAL_SF;
}

GRADE_POINT CHECK_JOKBO::_checkPoker(int nCount) {
  if (nCount < 4) return _TOP;
  for (int n : kAceFirst)
    if (m_lCoNumber[n].size() == 4) {
      for (const auto& c : m_lCoNumber[n]) m_lResultCard.push_back(c);
      return _POKER;
    }
  return _TOP;
}

GRADE_POINT CHECK_JOKBO::_checkFullHouse(int nCount) {
  if (nCount < 5) return _TOP;
  // The triple has to be found first: the pair search skips cards already in the result. With
  // three kings and three nines, the kings form the triple and two nines the pair.
  if (_checkTripple(nCount) == _TOP) return _TOP;
  if (_checkOnePair(true) == _TOP) return _TOP;
  return _FULLHOUSE;
}

GRADE_POINT CHECK_JOKBO::_checkFlush(int nCount) {
  if (nCount <= 4) return _TOP;
  int bestSuit = -1;
  int bestTop = 0;
  for (int s = 0; s < T_COUNT; ++s) {
    const auto& l = m_lCoType[s];
    if (l.size() <= 4) continue;
    const bool hasAce = _getSameNO(l, NO_A) != nullptr;
    // The list is ascending apart from the leading ace, so without an ace the last card is the
    // highest.
    const int top = hasAce ? 14 : l.back().nNUM_T;
    if (hasAce || top > bestTop) {
      bestSuit = s;
      bestTop = top;
    }
  }
  if (bestSuit < 0) return _TOP;
  // The suit list is ascending with the ace first: ace, then the highest down.
  const auto& l = m_lCoType[bestSuit];
  size_t taken = 0;
  if (l.front().nNUM == 1) {
    m_lResultCard.push_back(l.front());
    ++taken;
  }
  // Counts down without an unsigned wrap inside the body. A suit holding A 3 6 9 J K gives A K J 9
  // 6, and the 3 is left out.
  for (size_t i = l.size(); i-- > 0 && taken < 5;) {
    if (l[i].nNUM == 1) continue;
    m_lResultCard.push_back(l[i]);
    ++taken;
  }
  return _FLUSH;
}

GRADE_POINT CHECK_JOKBO::_checkStraight(int nCount) {
  if (nCount <= 4) return _TOP;
  auto& num = m_lCoNumber;
  if (!num[NO_A].empty() && !num[NO_K].empty() && !num[NO_Q].empty() && !num[NO_J].empty() &&
      !num[NO_10].empty()) {
    m_lResultCard.push_back(num[NO_A].front());
    for (int n = NO_K; n >= NO_10; --n) m_lResultCard.push_back(num[n].front());
    return _STRAIGHT_MT;
  }
  // Highest run first. The last try, NO_5, reaches index 0 and takes the ace as its lowest card.
  for (int t = NO_K; t >= NO_5; --t) {
    bool run = true;
    for (int n = t; n >= t - 4; --n)
      if (num[n].empty()) {
        run = false;
        break;
      }
    if (!run) continue;
    for (int n = t; n >= t - 4; --n) m_lResultCard.push_back(num[n].front());
    return _STRAIGHT;
  }
  return _TOP;
}

GRADE_POINT CHECK_JOKBO::_checkTripple(int nCount) {
  if (nCount < 3) return _TOP;
  for (int n : kAceFirst)
    if (m_lCoNumber[n].size() == 3) {
      for (const auto& c : m_lCoNumber[n]) m_lResultCard.push_back(c);
      return _TRIPLE;
    }
  return _TOP;
}

GRADE_POINT CHECK_JOKBO::_checkOnePair(bool bFullHouse) {
  for (int n : kAceFirst) {
    const auto& l = m_lCoNumber[n];
    const bool fits = bFullHouse ? (l.size() >= 2 && !_inResult(l[0]) && !_inResult(l[1]))
                                 : l.size() == 2;
    if (fits) {
      // The higher suit goes first, so the suit comparison between two equal pairs meets the
      // stronger card first.
      m_lResultCard.push_back(l[1]);
      m_lResultCard.push_back(l[0]);
      return _ONEPAIR;
    }
  }
  return _TOP;
}

// Finds the next pair at or below nFrom and moves nFrom past it, so repeated calls walk down the
// pairs. 13 means start at the ace, after which the search goes on from the king. A pair of twos
// leaves nFrom at 0, which ends the next search at once. An int variable selects this overload, a
// bool the other.
GRADE_POINT CHECK_JOKBO::_checkOnePair(int& nFrom) {
  auto take = [&](int n) {
    const auto& l = m_lCoNumber[n];
    m_lResultCard.push_back(l[1]);
    m_lResultCard.push_back(l[0]);
    nFrom = n == NO_A ? NO_K : n - 1;
    return _ONEPAIR;
  };
  int start = nFrom;
  if (nFrom == 13) {
    if (m_lCoNumber[NO_A].size() == 2) return take(NO_A);
    start = NO_K;
  }
  for (int n = start; n >= NO_2; --n)
    if (m_lCoNumber[n].size() == 2) return take(n);
  return _TOP;
}

GRADE_POINT CHECK_JOKBO::_checkTwoPair(int nCount) {
  if (nCount < 4) return _TOP;
  int nFrom = 13;
  // Pairs of kings and fours: the first call takes index 12 and leaves 11, the second finds index
  // 3.
  if (_checkOnePair(nFrom) == _TOP) return _TOP;
  if (_checkOnePair(nFrom) == _TOP) return _TOP;
  return _TWOPAIR;
}

// Reached after the pair, triple and poker checks have failed, so with one deck a number list
// holds at most one card. An empty line adds nothing and is still _TOP.
GRADE_POINT CHECK_JOKBO::_checkTop() {
  if (!m_lCoNumber[NO_A].empty()) {
    m_lResultCard.push_back(m_lCoNumber[NO_A].front());
    return _TOP;
  }
  for (int n = NO_K; n >= NO_2; --n)
    if (!m_lCoNumber[n].empty()) {
      m_lResultCard.push_back(m_lCoNumber[n].front());
      break;
    }
  return _TOP;
}
