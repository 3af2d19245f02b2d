/*
 * Packs the strength of a line into one number, with the category from bit 16 up and the deciding
 * score and suit bits below, and marks the cards that make the grade. GetJokboScore loads the
 * line, counts suits and numbers, calculates the score and then sets the marks. Marking relies on
 * the selection and top scores that the successful check stored in members, so it must follow the
 * calculation for the same line.
 */
#include "legacy_darez/rules/TraceJokbo.h"

#include <algorithm>
#include <utility>

namespace {
// The details stay below this value: the largest shift is a triple of aces in a full house, 14 *
// 256 * 16 = 57344 plus smaller bits.
constexpr uint32_t kCategory = 65536;
// Number indexes in the order ace, king .. two.
constexpr uint32_t kAceFirst[13] = {0, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
// Score one below, wrapping from 2 to 14 (the ace closes a 5-high run).
uint32_t StepDown(uint32_t s) { return s <= 2 ? 14 : s - 1; }
}  // namespace

void TraceJokbo::CardSetup(std::span<const uint32_t> cards, int start, int entry) {
  // The count is limited by entry, by the cards left after start and by 13; a negative result
  // becomes 0. Slots beyond it keep old values, so the loops stop at cardsEntry.
  const int n = std::clamp(std::min<int>(entry, static_cast<int>(cards.size()) - start), 0, 13);
  for (int i = 0; i < n; ++i) {
    saveCards[i] = cards[start + i];
    hitCards[i] = 0;
  }
  cardsEntry = n;
}

void TraceJokbo::ClearCountPat() { std::fill(std::begin(countPat), std::end(countPat), 0u); }
void TraceJokbo::ClearCountNum() { std::fill(std::begin(countNum), std::end(countNum), 0u); }

void TraceJokbo::MappingToCounter() {
  ClearCountPat();
  ClearCountNum();
  for (int i = 0; i < cardsEntry; ++i) {
    const uint32_t c = saveCards[i];
    // Values outside 1..52 are skipped, so they add to no counter.
    if (c == 0 || c > 52) continue;
    ++countPat[PatIndex(c)];
    ++countNum[NumIndex(c)];
  }
}

int TraceJokbo::GetEntryOfTriples() const {
  return static_cast<int>(std::count(std::begin(countNum), std::end(countNum), 3u));
}
int TraceJokbo::GetEntryOfOnePairs() const {
  return static_cast<int>(std::count(std::begin(countNum), std::end(countNum), 2u));
}
int TraceJokbo::GetEntryStepNum() const {
  return static_cast<int>(13 - std::count(std::begin(countNum), std::end(countNum), 0u));
}
int TraceJokbo::GetEntryMaxPat() const {
  return static_cast<int>(*std::max_element(std::begin(countPat), std::end(countPat)));
}

// Returns the next card of a number from a cursor kept in checkPoint. Pass true for the first card
// and false to go on to the following ones; 0 means there are no more.
uint32_t TraceJokbo::GetCardFromNum(bool resetPoint, uint32_t cardNum) {
  if (resetPoint) checkPoint = 0;
  while (checkPoint < cardsEntry) {
    const uint32_t c = saveCards[checkPoint++];
    if (c != 0 && NumIndex(c) == cardNum) return c;
  }
  return 0;
}

uint32_t TraceJokbo::HighestScore() const {
  uint32_t best = 0;
  for (int i = 0; i < cardsEntry; ++i) best = std::max(best, Score(saveCards[i]));
  return best;
}

uint32_t TraceJokbo::GetJokboScore(std::span<const uint32_t> cards, int entry) {
  CardSetup(cards, 0, entry);
  MappingToCounter();
  const uint32_t score = CalcJokboScore();
  AutoSetHitCards(score);
  return score;
}

bool TraceJokbo::isHitCard(int pos) const {
  return pos >= 0 && pos < cardsEntry && hitCards[pos] != 0;
}

// Takes the first suit with at least five cards and stores its top score and pattern for
// SetHitFlush. A top score of 13 in pattern 2 gives 13 * 256 + 4 = 3332.
uint32_t TraceJokbo::CheckFlush() {
  if (cardsEntry < 5) return 0;
  for (uint32_t p = 0; p < 4; ++p) {
    if (countPat[p] < 5) continue;
    uint32_t top = 0;
    for (int i = 0; i < cardsEntry; ++i)
      if (saveCards[i] != 0 && PatIndex(saveCards[i]) == p) top = std::max(top, Score(saveCards[i]));
    checkFlushTopScore = top;
    checkFlushPattern = p;
    return top * 256 | (1u << p);
  }
  return 0;
}

uint32_t TraceJokbo::CheckStraight() {
  if (cardsEntry < 5) return 0;
  // Top number indexes: ace-high first, then king-high down to 5-high.
  constexpr int kTops[10] = {13, 12, 11, 10, 9, 8, 7, 6, 5, 4};
  for (int top : kTops) {
    bool run = true;
    // The modulo turns 13 into the ace's index 0, so top 13 checks 0, 12, 11, 10, 9. Top 4 ends at
    // index 0, with the ace low.
    for (int k = 0; k < 5 && run; ++k) run = countNum[(top - k) % 13] > 0;
    if (!run) continue;
    const uint32_t topNum = static_cast<uint32_t>(top % 13);
    const uint32_t card = GetCardFromNum(true, topNum);
    checkStarightTopScore = Score(card);
    return checkStarightTopScore * 256 | SuitBit(card);
  }
  return 0;
}

uint32_t TraceJokbo::CheckStraightFlush() {
  if (CheckFlush() == 0) return 0;
  return CheckStraight();
}

uint32_t TraceJokbo::CheckFourCards() {
  for (uint32_t n = 0; n < 13; ++n)
    if (countNum[n] == 4) {
      // One card is enough as the selection, since the marks are set by its number.
      selCards[0] = GetCardFromNum(true, n);
      return Score(selCards[0]) * 256;
    }
  return 0;
}

// Score x 256 OR the suit bits of the first `count` cards of the number,
// which also become the selection.
uint32_t TraceJokbo::PairDetail(uint32_t numIndex, int count) {
  uint32_t bits = 0;
  uint32_t score = 0;
  for (int k = 0; k < count; ++k) {
    // The first call restarts the cursor and the later ones continue from it, so a card isn't
    // taken twice. A pair scoring 9 with suit bits 1 and 4 gives 9 * 256 + 5 = 2309.
    const uint32_t c = GetCardFromNum(k == 0, numIndex);
    if (c == 0) return 0;
    selCards[k] = c;
    bits |= SuitBit(c);
    score = Score(c);
  }
  return score * 256 | bits;
}

uint32_t TraceJokbo::CheckTriple() {
  for (uint32_t n = 0; n < 13; ++n) {
    if (countNum[n] != 3) continue;
    const uint32_t d = PairDetail(n, 3);
    if (d == 0) continue;
    // The suit bits lie in the low 8 bits, so the shift leaves the score alone.
    checkTripleTopScore = d >> 8;
    return d;
  }
  return 0;
}

uint32_t TraceJokbo::CheckOnePair() {
  if (GetEntryOfOnePairs() != 1) return 0;
  for (uint32_t n = 0; n < 13; ++n) {
    if (countNum[n] != 2) continue;
    const uint32_t d = PairDetail(n, 2);
    checkOnePairTopScore = d >> 8;
    return d;
  }
  return 0;
}

uint32_t TraceJokbo::CheckFullHouse() {
  // The counts are tested before anything is selected, so a failed full house leaves the selection
  // untouched.
  if (GetEntryOfTriples() != 1 || GetEntryOfOnePairs() != 1) return 0;
  const uint32_t triple = CheckTriple();
  const uint32_t pair = CheckOnePair();
  // The pair's cards end up as the selection; the marks go by the two scores.
  return (triple << 4) | pair;
}

uint32_t TraceJokbo::CheckTwoPair() {
  if (GetEntryOfOnePairs() != 2) return 0;
  uint32_t details[2] = {};
  uint32_t sel[4] = {};
  int found = 0;
  // Aces first puts the stronger pair in details[0], which is shifted higher in the result and so
  // decides first.
  for (uint32_t n : kAceFirst) {
    if (countNum[n] != 2) continue;
    details[found] = PairDetail(n, 2);
    // PairDetail writes the same two selection slots for both pairs, so they are saved here and
    // copied back as four. The marking reads slots 0 and 2, one card from each pair.
    sel[found * 2] = selCards[0];
    sel[found * 2 + 1] = selCards[1];
    if (++found == 2) break;
  }
  std::copy(std::begin(sel), std::end(sel), selCards);
  checkTwoPairATopScore = details[0] >> 8;
  checkTwoPairBTopScore = details[1] >> 8;
  return (details[0] << 4) | details[1];
}

// Tries the categories from the strongest down; 0 from a check means no match. The category
// numbers must agree with the switch in AutoSetHitCards. A pair scoring 9 gives 65536 + 2304 =
// 67840 plus its suit bits.
uint32_t TraceJokbo::CalcJokboScore() {
  uint32_t d;
  // In a five-card line a flush and a straight together use the same five cards. The straight's
  // detail is kept, so a five-high run ranks by its 5 and not by its ace.
  if (CheckFlush() != 0 && (d = CheckStraight()) != 0) return 8 * kCategory | d;
  if ((d = CheckFourCards()) != 0) return 7 * kCategory | d;
  if ((d = CheckFullHouse()) != 0) return 6 * kCategory | d;
  if ((d = CheckFlush()) != 0) return 5 * kCategory | d;
  if ((d = CheckStraight()) != 0) return 4 * kCategory | d;
  if ((d = CheckTriple()) != 0) return 3 * kCategory | d;
  if ((d = CheckTwoPair()) != 0) return 2 * kCategory | d;
  if ((d = CheckOnePair()) != 0) return 1 * kCategory | d;
  return HighestScore() * 256;
}

void TraceJokbo::SetHitTop() {
  const uint32_t best = HighestScore();
  for (int i = 0; i < cardsEntry; ++i)
    if (saveCards[i] != 0 && Score(saveCards[i]) == best) {
      hitCards[i] = 1;
      return;
    }
}

void TraceJokbo::SetHitTopAll(uint32_t numIndex) { SetHitPair(numIndex); }

void TraceJokbo::SetHitPair(uint32_t numIndex) {
  for (int i = 0; i < cardsEntry; ++i)
    if (saveCards[i] != 0 && NumIndex(saveCards[i]) == numIndex) hitCards[i] = 1;
}

void TraceJokbo::SetHitPatTopScore(uint32_t score) {
  for (int i = 0; i < cardsEntry; ++i)
    if (saveCards[i] != 0 && Score(saveCards[i]) == score) hitCards[i] = 1;
}

// Walks down from the top score and marks one card of the suit per step until five are marked.
// Thirteen steps visit each score once, and in a longer suit the lowest cards stay unmarked.
void TraceJokbo::SetHitFlush() {
  uint32_t s = checkFlushTopScore;
  int marks = 0;
  for (int step = 0; step < 13 && marks < 5; ++step, s = StepDown(s)) {
    for (int i = 0; i < cardsEntry; ++i) {
      const uint32_t c = saveCards[i];
      if (c != 0 && PatIndex(c) == checkFlushPattern && Score(c) == s && hitCards[i] == 0) {
        hitCards[i] = 1;
        ++marks;
        break;
      }
    }
  }
}

void TraceJokbo::SetHitAll() {
  for (int i = 0; i < cardsEntry; ++i) hitCards[i] = 1;
}

void TraceJokbo::AutoSetHitCards(uint32_t score) {
  switch ((score >> 16) & 0xff) {
    case 0: SetHitTop(); break;
    case 1:
    case 3:
    case 7: SetHitTopAll(NumIndex(selCards[0])); break;
    case 2:
      SetHitPair(NumIndex(selCards[0]));
      SetHitPair(NumIndex(selCards[2]));
      break;
    case 4:
    case 8: {
      // Five steps down from the top score, one card marked for each. For a five-high run that is
      // 5, 4, 3, 2 and then 14, where StepDown wraps to the ace.
      uint32_t s = checkStarightTopScore;
      for (int step = 0; step < 5; ++step, s = StepDown(s))
        for (int i = 0; i < cardsEntry; ++i)
          if (saveCards[i] != 0 && Score(saveCards[i]) == s) {
            hitCards[i] = 1;
            break;
          }
      break;
    }
    case 5: SetHitFlush(); break;
    case 6:
      SetHitPatTopScore(checkTripleTopScore);
      SetHitPatTopScore(checkOnePairTopScore);
      break;
    default: break;
  }
}

// Recognises a hand with all 13 numbers, working on up to 13 cards whatever entry says. It returns
// 13 when the hand is of one suit, 1 when suits are mixed and 0 otherwise, in which case no card
// is marked.
uint32_t TraceJokbo::GetSPJokboScore(std::span<const uint32_t> cards, int /*entry*/) {
  CardSetup(cards, 0, 13);
  MappingToCounter();
  if (cardsEntry < 13 || GetEntryStepNum() != 13) return 0;
  SetHitAll();
  return GetEntryMaxPat() == 13 ? 13u : 1u;
}

// Sorts the first cards of the caller's span in place, highest first, and returns the same span.
std::span<uint32_t> TraceJokbo::SortCardsDragon(std::span<uint32_t> cFrame, int entry) {
  const int n = std::clamp(entry, 0, static_cast<int>(std::min<size_t>(cFrame.size(), 13)));
  uint32_t rank[13];
  for (int i = 0; i < n; ++i) {
    const uint32_t r = cFrame[i] % 13;
    // The king's remainder is 0 and the ace's is 1, so they become 13 and 14: index 26 ranks 13,
    // index 27 ranks 14.
    rank[i] = r == 0 ? 13 : (r == 1 ? 14 : r);
  }
  for (int pass = 0; pass < n; ++pass)
    for (int i = 0; i + 1 < n; ++i)
      if (rank[i] < rank[i + 1]) {
        std::swap(rank[i], rank[i + 1]);
        std::swap(cFrame[i], cFrame[i + 1]);
      }
  return cFrame;
}

// Reads the span directly and leaves the loaded line and its marks alone. No cards give 0.
int TraceJokbo::GetTopCardScore(std::span<const uint32_t> cards, int entry) const {
  uint32_t best = 0;
  const int n = std::min<int>(entry, static_cast<int>(cards.size()));
  for (int i = 0; i < n; ++i) best = std::max(best, Score(cards[i]));
  return static_cast<int>(best);
}
