/*
 * Scores Capsa lines of five or three cards, marks the cards that make the hand, checks the order
 * of the three lines and finds the special 13-card codes. CardSetup loads cards and rebuilds the
 * per-suit and per-number counters; the checks then read those counters and leave selected cards
 * and top scores in members. The hit marking reads these members, so it must follow the check that
 * filled them, on the same load. The 13-card routines reuse the one tracer for line after line,
 * and each load clears the hit flags of the slots it fills.
 */
#include "games/darez/TraceJokbo_Darez.h"

#include <algorithm>
#include <functional>

using uint = TraceJokbo_Darez::uint;

namespace {

constexpr int kNumbers = 13;

// The card score before s in a descending walk: the ace (14) follows the two.
uint ScoreBelow(uint s) { return s == 2 ? 14 : s - 1; }

// Meaningful for made hands only: a plain high-card score has its rank nibbles in these bits, for
// example 0xDC8630 gives 0xDC.
uint Category(uint score) { return (score >> 16) & 0xFF; }

}  // namespace

// The ace is number 0 but must beat the king, so it becomes 14. The other numbers move up by one:
// two is number 1 and scores 2, king is number 12 and scores 13.
uint TraceJokbo_Darez::GetCardScore(uint c) {
  if (c == 0) return 0;
  const uint n = GetCardNum(c);
  return n == 0 ? 14 : n + 1;
}

// The same order as GetCardScore on a scale one lower, 1 to 13, so that a rank fits in one hex
// digit of the high-card score.
uint TraceJokbo_Darez::GetRankValue(uint c) {
  if (c == 0) return 0;
  const uint n = GetCardNum(c);
  return n == 0 ? 13 : n;
}

// ---------------------------------------------------------------------------
// Loading and scoring.

uint TraceJokbo_Darez::GetJokboScore(std::span<const uint> cards, int entry) {
  CardSetup(cards, 0, entry);
  return CalcJokboScore();
}

void TraceJokbo_Darez::CardSetup(std::span<const uint> cards, int sPos, int entry) {
  entry = std::clamp(entry, 0, 13);
  for (int i = 0; i < entry; ++i) {
    const std::size_t from = static_cast<std::size_t>(sPos + i);
    // Positions past the end of the span load as empty slots, so a short hand needs no padding by
    // the caller.
    saveCards[static_cast<std::size_t>(i)] = from < cards.size() ? cards[from] : 0;
    hitCards[static_cast<std::size_t>(i)] = 0;
  }
  // Slots from entry upwards keep older cards. Loaded() stops at cardsEntry, so this must be set
  // before the counters are rebuilt.
  cardsEntry = entry;
  MappingToCounter();
}

uint TraceJokbo_Darez::CalcJokboScore() {
  CheckRoyalSFlush();
  uint score = 0;
  // Runs from the strongest category down and the first hit wins, so the weaker checks need not
  // exclude stronger hands. A pair of kings gives detail 0xD00 and score 0x10D00.
  if (uint d = CheckStraightFlush()) score = 8u << 16 | d;
  else if ((d = CheckFourCards())) score = 7u << 16 | d;
  else if ((d = CheckFullHouse())) score = 6u << 16 | d;
  else if ((d = CheckFlush())) score = 5u << 16 | d;
  else if ((d = CheckStraight())) score = 4u << 16 | d;
  else if ((d = CheckTriple())) score = 3u << 16 | d;
  else if (GetEntryOfOnePairs() == 2 && (d = CheckTwoPair())) score = 2u << 16 | d;
  else if (GetEntryOfOnePairs() == 1 && (d = CheckOnePair())) score = 1u << 16 | d;
  if (score != 0) {
    AutoSetHitCards(score);
    return score;
  }
  // The high-card score cannot drive the marking because its upper bits are ranks. This other
  // packing has category 0 and the top score in bits 8 to 15, which marks a single card.
  AutoSetHitCards(GetTopPatScoreFromSave());
  return GetCardScoreFromSave();
}

void TraceJokbo_Darez::AutoSetHitCards(uint score) {
  switch (Category(score)) {
    case 0: SetHitTop((score >> 8) & 0xFF); break;
    case 1:
    case 3:
    // Pair, triple and four of a kind share one path, since SetHitPair marks every loaded card of
    // the number.
    case 7: SetHitPair(static_cast<int>(GetCardNum(selCards[0]))); break;
    case 2:
      SetHitPair(static_cast<int>(GetCardNum(selCards[0])));
      // CheckTwoPair puts the higher pair in slots 0 and 1 and the lower in 2 and 3, so slots 0
      // and 2 name the two numbers.
      SetHitPair(static_cast<int>(GetCardNum(selCards[2])));
      break;
    case 4:
    case 8: SetHitStraight(); break;
    case 5: SetHitFlush(); break;
    case 6: SetFullHouse(); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// The line checks.

uint TraceJokbo_Darez::CheckRoyalSFlush() {
  if (CheckFlush() != 0) CheckStraight();
  return 0;
}

// Expects a five-card line, where the flush and the straight must cover the same cards. The detail
// is that of the straight, so five down to ace ranks by the five, not by the ace.
uint TraceJokbo_Darez::CheckStraightFlush() { return CheckFlush() != 0 ? CheckStraight() : 0; }

uint TraceJokbo_Darez::CheckFourCards() {
  for (int n = 0; n < kNumbers; ++n) {
    if (countNum[static_cast<std::size_t>(n)] != 4) continue;
    selCards[0] = GetCardFromNum(true, n);
    checkMaobin = true;
    // No suit bits are needed: all four cards of the number are held, so the score alone tells two
    // fours apart.
    return GetCardScore(selCards[0]) << 8;
  }
  return 0;
}

uint TraceJokbo_Darez::CheckFullHouse() {
  if (GetEntryOfTriples() != 1 || GetEntryOfOnePairs() != 1) return 0;
  // Both checks write selCards from slot 0, so the triple, run last, is what stays there. The
  // marking uses the two stored top scores instead.
  const uint pair = CheckOnePair();
  const uint triple = CheckTriple();
  checkMaobin = true;
  // Moving the triple up four bits lets it outweigh the pair. Kings in suits 0, 1 and 2 give
  // 0xD07, moved to 0xD070; a pair of fives adds 0x500, so the detail is 0xD570.
  return pair | triple << 4;
}

uint TraceJokbo_Darez::CheckFlush() {
  uint loaded = 0;
  for (uint c : countPat) loaded += c;
  // Keeps a three-card line from counting as a flush.
  if (loaded < 5) return 0;
  for (uint p = 0; p < 4; ++p) {
    if (countPat[p] < 5) continue;
    const int top = GetTopCardNumOnSaveCmpPat(static_cast<int>(p));
    const uint score = top == 0 ? 14 : static_cast<uint>(top) + 1;
    checkFlushTopScore = score;
    checkFlushPattern = p;
    // The top score decides first and the suit bit breaks a tie: a king-high flush in suit 2 gives
    // 0xD04.
    return score << 8 | 1u << p;
  }
  return 0;
}

uint TraceJokbo_Darez::CheckStraight() {
  const int top = IsStraight();
  if (top == 0) return 0;
  // IsStraight gives number + 1 so that 0 can mean no straight; taking 1 off restores the number,
  // where 0 is the ace.
  const uint card = GetCardFromNum(true, top - 1);
  const uint score = GetCardScore(card);
  checkStarightTopScore = score;
  return score << 8 | 1u << GetPattern(card);
}

uint TraceJokbo_Darez::CheckTriple() {
  for (int n = 0; n < kNumbers; ++n) {
    // Exactly three, so a four of a kind does not match. The first GetCardFromNum call restarts
    // the search and the next two carry on from it.
    if (countNum[static_cast<std::size_t>(n)] != 3) continue;
    selCards[0] = GetCardFromNum(true, n);
    selCards[1] = GetCardFromNum(false, n);
    selCards[2] = GetCardFromNum(false, n);
    const uint score = GetCardScore(selCards[0]);
    checkTripleTopScore = score;
    return score << 8 | SuitBitsOfNumber(n);
  }
  return 0;
}

uint TraceJokbo_Darez::CheckTwoPair() {
  int found = 0;
  uint detail = 0;
  // Ace first, then king down to two.
  for (int k = 0; k < kNumbers && found < 2; ++k) {
    // k = 0 gives the ace, k = 1 gives 12 (king) and k = 12 gives 1 (two), so the first pair found
    // is the higher one.
    const int n = k == 0 ? 0 : kNumbers - k;
    if (countNum[static_cast<std::size_t>(n)] != 2) continue;
    const std::size_t at = found == 0 ? 0 : 2;
    selCards[at] = GetCardFromNum(true, n);
    selCards[at + 1] = GetCardFromNum(false, n);
    const uint score = GetCardScore(selCards[at]);
    const uint part = score << 8 | SuitBitsOfNumber(n);
    if (found == 0) {
      checkTwoPairATopScore = score;
      // The higher pair moves up four bits to leave room for the lower. Aces in suits 0 and 3 give
      // 0xE09, moved to 0xE090; tens in suits 1 and 2 add 0xA06, so the detail is 0xEA96.
      detail = part << 4;
    } else {
      checkTwoPairBTopScore = score;
      detail |= part;
    }
    ++found;
  }
  return found == 2 ? detail : 0;
}

uint TraceJokbo_Darez::CheckOnePair() {
  for (int n = 0; n < kNumbers; ++n) {
    if (countNum[static_cast<std::size_t>(n)] != 2) continue;
    selCards[0] = GetCardFromNum(true, n);
    selCards[1] = GetCardFromNum(false, n);
    const uint score = GetCardScore(selCards[0]);
    checkOnePairTopScore = score;
    // Suits and side cards are left out, so two lines with the same pair get equal scores.
    // CheckLines breaks that tie.
    return score << 8;
  }
  return 0;
}

// Tries the top numbers ace, king, queen, ... down to lowestTop; a run steps
// down from number 0 to 12, so the ace sits above the king and below the two.
int TraceJokbo_Darez::RunHeld(int length, int lowestTop) const {
  uint loaded = 0;
  for (uint c : countNum) loaded += c;
  // Too few cards cannot hold the run, which also means a three-card line is no straight for
  // IsStraight.
  if (loaded < static_cast<uint>(length)) return 0;
  for (int k = 0; k < kNumbers; ++k) {
    const int top = k == 0 ? 0 : kNumbers - k;
    // The ace has number 0, below any lowestTop, so it is exempt from the limit.
    if (k != 0 && top < lowestTop) break;
    bool held = true;
    // Adding 13 before the remainder wraps from the ace to the king: top 0 visits 0, 12, 11, 10,
    // 9. Top 4 visits 4, 3, 2, 1, 0, which is five down to ace.
    for (int i = 0; i < length && held; ++i) held = countNum[static_cast<std::size_t>((top - i + kNumbers) % kNumbers)] > 0;
    if (held) return top + 1;
  }
  return 0;
}

// The lowest top is number 4, the five, because a run of five below it would wrap past the ace to
// the king. For three cards the limit is number 2, the three.
int TraceJokbo_Darez::IsStraight() const { return RunHeld(5, 4); }
int TraceJokbo_Darez::IsStraight3() const { return RunHeld(3, 2); }

// ---------------------------------------------------------------------------
// The order check and the special codes.

bool TraceJokbo_Darez::CheckCompletable(std::array<uint, 3>& score, std::span<const uint> allCards) {
  const std::array<bool, 3> ok = CheckLines(score, allCards);
  return ok[0] && ok[1] && ok[2];
}

std::array<bool, 3> TraceJokbo_Darez::CheckLines(std::array<uint, 3>& score, std::span<const uint> allCards) {
  std::array<uint, 5> line1{}, line2{};
  std::array<uint, 3> line3{};
  for (std::size_t i = 0; i < 5; ++i) line1[i] = i < allCards.size() ? allCards[i] : 0;
  for (std::size_t i = 0; i < 5; ++i) line2[i] = i + 5 < allCards.size() ? allCards[i + 5] : 0;
  for (std::size_t i = 0; i < 3; ++i) line3[i] = i + 10 < allCards.size() ? allCards[i + 10] : 0;

  if (score[1] == score[0]) {
    if (isBigAforTopCard(line1, line2)) ++score[0];
    else ++score[1];
  } else if (score[1] == score[2]) {
    if (isBigAforTopCard(line2, line3)) ++score[1];
    else ++score[2];
  }

  std::array<bool, 3> hc{};
  for (std::size_t i = 0; i < 3; ++i) hc[i] = score[i] > kHighCardFloor;
  std::array<bool, 3> ok{true, true, true};
  auto fail = [&](std::size_t a, std::size_t b) { ok[a] = ok[b] = false; };
  if (score[0] < score[1] && (!hc[1] || hc[0])) fail(0, 1);
  if (score[0] < score[2] && (!hc[2] || hc[0])) fail(0, 2);
  if (score[1] < score[2] && (!hc[2] || hc[1])) fail(1, 2);
  if (hc[0] && (!hc[1] || score[0] < score[1])) fail(0, 1);
  if (hc[1] && (!hc[2] || score[1] < score[2])) fail(1, 2);
  if (hc[0] && (!hc[2] || score[0] < score[2])) fail(0, 2);

  // Two flushes: all five card scores decide, not the pattern bit.
  if (Category(score[0]) == 5 && Category(score[1]) == 5) {
    // Both lines are full flushes here, so no slot is 0, which the conversion would turn into a
    // king.
    SortCardsTopBottm(line1, 5);
    SortCardsTopBottm(line2, 5);
    const uint b = line1[0], c = line2[0];
    const bool first = b > c ? true : b < c ? false : compareCard(line1, line2);
    ok[0] = ok[1] = first;
  }
  return ok;
}

uint TraceJokbo_Darez::GetSPJokboScore(std::span<const uint> cards, int) {
  CardSetup(cards, 0, 13);
  // Thirteen different numbers in thirteen cards means one of each, whatever the arrangement.
  if (GetEntryStepNum() == 13) {
    SetHitAll();
    return 1;
  }

  static constexpr int kStart[3] = {0, 5, 10};
  static constexpr int kSize[3] = {5, 5, 3};
  std::array<uint, 3> score{};
  std::array<int, 13> kept{};
  for (int l = 0; l < 3; ++l) {
    CardSetup(cards, kStart[l], kSize[l]);
    score[static_cast<std::size_t>(l)] = CalcJokboScore();
    // The next load clears the hit flags, so each line's flags are copied to their place in the
    // 13-card order.
    for (int i = 0; i < kSize[l]; ++i) kept[static_cast<std::size_t>(kStart[l] + i)] = hitCards[static_cast<std::size_t>(i)];
  }
  // May add 1 to a score. The later tests mask off the low 16 bits, so they still see the right
  // category.
  const bool completable = CheckCompletable(score, cards);
  auto loadAll = [&](bool keptHits) {
    // The line checks leave only three or five cards loaded. All 13 must be back before the flags
    // are set, as isHitCard and SetHitAll stop at cardsEntry.
    CardSetup(cards, 0, 13);
    if (keptHits) hitCards = kept;
    else SetHitAll();
  };
  auto line = [&](int l) { CardSetup(cards, kStart[l], kSize[l]); };
  // The mask compares the category together with the bits above it, so a high-card score cannot
  // match.
  const bool line3Triple = (score[2] & 0xFFFF0000u) == 0x30000u;

  // From here the first matching code is returned, so the order of the tests decides when a hand
  // fits several.
  if (completable && (score[1] & 0xFFFF0000u) == 0x60000u) {
    loadAll(true);
    return 2;
  }
  std::array<int, 3> maxPat{};
  for (int l = 0; l < 3; ++l) {
    line(l);
    maxPat[static_cast<std::size_t>(l)] = GetEntryMaxPat();
  }
  // Empty slots are not counted, so these numbers also prove that all three lines are full and of
  // one suit each.
  if (maxPat[0] == 5 && maxPat[1] == 5 && maxPat[2] == 3) {
    loadAll(false);
    return 3;
  }
  line(0);
  bool straights = IsStraight() != 0;
  // The comma loads the line before testing it, and a failed line skips the remaining loads.
  if (straights) line(1), straights = IsStraight() != 0;
  if (straights) line(2), straights = IsStraight3() != 0;
  if (straights) {
    loadAll(false);
    return 4;
  }
  CardSetup(cards, 0, 13);
  // A triple counts as one pair with a card to spare and four of a kind as two, so counts of 4, 2,
  // 2, 2, 2 and 1 make six.
  if (GetEntryOfSixPairs() == 6) {
    checkMaobin = false;
    SetHitAll();
    return 5;
  }
  auto straightFlush = [&](int l) {
    line(l);
    return CheckRoyalSFlush() != 0 || CheckStraightFlush() != 0;
  };
  const bool sf1 = straightFlush(0);
  const bool sf2 = straightFlush(1);
  if (sf1 && sf2) {
    loadAll(true);
    return 6;
  }
  line(1);
  const uint four2 = CheckFourCards();
  if (sf1) {
    if (four2 == 0) return 7;
    loadAll(true);
    return completable && line3Triple ? 11 : 8;
  }
  line(0);
  const uint four1 = CheckFourCards();
  // Both details are card score << 8, so this compares the fours by number: aces, 0xE00, above
  // kings, 0xD00.
  if (four2 != 0 && four1 > four2) {
    loadAll(true);
    return 9;
  }
  if (completable && line3Triple) {
    loadAll(true);
    return 10;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Comparisons and sorting.

bool TraceJokbo_Darez::isBigAforTopCard(std::span<const uint> cardA, std::span<const uint> cardB) {
  const int na = static_cast<int>(cardA.size()), nb = static_cast<int>(cardB.size());
  const uint ta = static_cast<uint>(GetTopCardScore(cardA, na)), tb = static_cast<uint>(GetTopCardScore(cardB, nb));
  if (ta != tb) return ta > tb;
  // The shift drops the suit field. Each step looks strictly below the score before it, so
  // repeated numbers count once: K K 9 5 2 is compared as 13, 9, 5.
  const uint sa = GetTopLowerCardScore(cardA, na, ta, false) >> 8, sb = GetTopLowerCardScore(cardB, nb, tb, false) >> 8;
  if (sa != sb) return sa > sb;
  // Only the third step includes the suit. If that is equal too the result is false, which favours
  // cardB.
  return GetTopLowerCardScore(cardA, na, sa, true) > GetTopLowerCardScore(cardB, nb, sb, true);
}

uint TraceJokbo_Darez::GetTopLowerCardScore(std::span<const uint> cards, int entry, uint cmpLower, bool bPat) {
  uint best = 0, pattern = 0;
  const std::size_t n = std::min(cards.size(), static_cast<std::size_t>(std::max(entry, 0)));
  for (std::size_t i = 0; i < n; ++i) {
    const uint s = GetCardScore(cards[i]);
    // Strictly greater, so among cards of equal score the first one supplies the suit. With
    // nothing below cmpLower the result is 0.
    if (s < cmpLower && s > best) best = s, pattern = GetPattern(cards[i]);
  }
  return best << 8 | (bPat ? pattern : 0);
}

int TraceJokbo_Darez::GetTopCardScore(std::span<const uint> cards, int entry) {
  uint best = 0;
  const std::size_t n = std::min(cards.size(), static_cast<std::size_t>(std::max(entry, 0)));
  for (std::size_t i = 0; i < n; ++i) best = std::max(best, GetCardScore(cards[i]));
  return static_cast<int>(best);
}

namespace {
// Card code or card score to card score: c mod 13 with 0 -> 13 and 1 -> 14.
uint ToScore(uint c) {
  // Gives the same result when applied to its own output, since 13 stays 13 and 14 stays 14;
  // sorting a line twice does no harm.
  const uint m = c % 13;
  return m == 0 ? 13 : m == 1 ? 14 : m;
}
std::span<uint> SortScoresDescending(std::span<uint> cFrame, std::size_t converted, int entry) {
  // Overwrites the caller's codes with scores, so suits are lost. Keep entry within converted, or
  // codes and scores would be sorted together.
  for (std::size_t i = 0; i < std::min(converted, cFrame.size()); ++i) cFrame[i] = ToScore(cFrame[i]);
  const std::size_t n = std::min(cFrame.size(), static_cast<std::size_t>(std::max(entry, 0)));
  std::sort(cFrame.begin(), cFrame.begin() + static_cast<std::ptrdiff_t>(n), std::greater<>());
  return cFrame;
}
}  // namespace

std::span<uint> TraceJokbo_Darez::SortCardsTopBottm(std::span<uint> cFrame, int entry) {
  return SortScoresDescending(cFrame, 5, entry);
}

std::span<uint> TraceJokbo_Darez::SortCardsTopBottm3(std::span<uint> cFrame, int entry) {
  return SortScoresDescending(cFrame, 3, std::min(entry, 3));
}

// Leaves the input alone and returns ranks of 1 to 13, not scores. Empty slots have rank 0 and end
// up last.
std::vector<uint> TraceJokbo_Darez::SortCardsTopBottm_(std::span<const uint> cFrame, int entry) {
  const std::size_t n = std::min(cFrame.size(), static_cast<std::size_t>(std::max(entry, 0)));
  std::vector<uint> ranks(n);
  for (std::size_t i = 0; i < n; ++i) ranks[i] = GetRankValue(cFrame[i]);
  std::sort(ranks.begin(), ranks.end(), std::greater<>());
  return ranks;
}

bool TraceJokbo_Darez::compareCard(std::span<const uint> cardA, std::span<const uint> cardB) {
  // Expects both lines sorted from high to low, so the first difference decides.
  for (std::size_t i = 0; i < 5 && i < cardA.size() && i < cardB.size(); ++i)
    if (cardA[i] != cardB[i]) return cardA[i] > cardB[i];
  // Complete equality counts for cardA, so two flushes with the same five scores are still in
  // order.
  return true;
}

int TraceJokbo_Darez::GetHitCardsInfo(std::span<uint> cFrame) const {
  int front = 0;
  int back = cardsEntry - 1;
  for (int i = 0; i < cardsEntry; ++i) {
    // Hit cards fill from the front and the others from the back, in reverse. With hits at
    // positions 1 and 3 of five, the frame receives cards 1, 3, 4, 2, 0 before the front part is
    // sorted.
    const std::size_t to = static_cast<std::size_t>(isHitCard(i) ? front++ : back--);
    if (to < cFrame.size()) cFrame[to] = saveCards[static_cast<std::size_t>(i)];
  }
  SortCardsTop(cFrame, front);
  return front;
}

void TraceJokbo_Darez::SortCardsTop(std::span<uint> cFrame, int entry) {
  const std::size_t n = std::min(cFrame.size(), static_cast<std::size_t>(std::max(entry, 0)));
  // Ascending by number puts the ace first. The sort is stable, so cards of equal number keep
  // their incoming order.
  std::stable_sort(cFrame.begin(), cFrame.begin() + static_cast<std::ptrdiff_t>(n),
                   [](uint a, uint b) { return GetCardNum(a) < GetCardNum(b); });
  // Ace, ten, ... is the straight to the ace: the ace goes last.
  if (n == 5 && GetCardNum(cFrame[0]) == 0 && GetCardNum(cFrame[1]) == 9)
    std::rotate(cFrame.begin(), cFrame.begin() + 1, cFrame.begin() + 5);
}

void TraceJokbo_Darez::SortCardsPattern(std::span<uint> cFrame, int entry) {
  const std::size_t n = std::min(cFrame.size(), static_cast<std::size_t>(std::max(entry, 0)));
  // Being stable, it keeps an earlier order by number within each suit.
  std::stable_sort(cFrame.begin(), cFrame.begin() + static_cast<std::ptrdiff_t>(n),
                   [](uint a, uint b) { return GetPattern(a) < GetPattern(b); });
}

// ---------------------------------------------------------------------------
// Operations on the loaded cards.

void TraceJokbo_Darez::ResetSaveCards() {
  // Counters and cardsEntry are untouched, so MappingToCounter must run before any check is to see
  // the empty slots.
  saveCards.fill(0);
  hitCards.fill(0);
}

void TraceJokbo_Darez::MappingToCounter() {
  ResetCounter();
  for (uint c : Loaded()) {
    // An empty slot would otherwise count as an ace of suit 0, and a code above 52 would index
    // past countPat.
    if (c < 1 || c > 52) continue;
    ++countPat[GetPattern(c)];
    ++countNum[GetCardNum(c)];
  }
}

uint TraceJokbo_Darez::GetCardFromNum(bool resetPoint, int cardNum) {
  // The search position is shared with GetCardFromPat. Pass true for the first card and false for
  // the following ones, without a call to the other search in between.
  if (resetPoint) checkPoint = 0;
  for (; checkPoint < cardsEntry; ++checkPoint) {
    const uint c = saveCards[static_cast<std::size_t>(checkPoint)];
    if (c >= 1 && c <= 52 && static_cast<int>(GetCardNum(c)) == cardNum) {
      ++checkPoint;
      return c;
    }
  }
  return 0;
}

uint TraceJokbo_Darez::GetCardFromPat(bool resetPoint, int cardPat) {
  if (resetPoint) checkPoint = 0;
  for (; checkPoint < cardsEntry; ++checkPoint) {
    const uint c = saveCards[static_cast<std::size_t>(checkPoint)];
    if (c >= 1 && c <= 52 && static_cast<int>(GetPattern(c)) == cardPat) {
      ++checkPoint;
      return c;
    }
  }
  return 0;
}

int TraceJokbo_Darez::GetTopCardNumOnSaveCmpPat(int pat) const {
  int top = 1;
  for (uint c : Loaded()) {
    if (c < 1 || c > 52 || static_cast<int>(GetPattern(c)) != pat) continue;
    const int n = static_cast<int>(GetCardNum(c));
    // The ace is the top card but has the smallest number, so it returns at once instead of going
    // through max. A suit without cards gives 1, the same as a two, so check countPat first.
    if (n == 0) return 0;
    top = std::max(top, n);
  }
  return top;
}

int TraceJokbo_Darez::GetEntryOfFourCards() const {
  return static_cast<int>(std::count(countNum.begin(), countNum.end(), 4u));
}

int TraceJokbo_Darez::GetEntryOfTriples() const {
  return static_cast<int>(std::count(countNum.begin(), countNum.end(), 3u));
}

int TraceJokbo_Darez::GetEntryOfOnePairs() const {
  int pairs = 0;
  // Four of a kind counts as two pairs and a triple as none, unlike GetEntryOfSixPairs.
  for (uint c : countNum) pairs += c == 2 ? 1 : c == 4 ? 2 : 0;
  return pairs;
}

int TraceJokbo_Darez::GetEntryOfSixPairs() const {
  int pairs = 0;
  for (uint c : countNum) pairs += c == 2 || c == 3 ? 1 : c == 4 ? 2 : 0;
  return pairs;
}

int TraceJokbo_Darez::GetEntryStepNum() const {
  return static_cast<int>(std::count_if(countNum.begin(), countNum.end(), [](uint c) { return c > 0; }));
}

int TraceJokbo_Darez::GetEntryMaxPat() const { return static_cast<int>(*std::max_element(countPat.begin(), countPat.end())); }

int TraceJokbo_Darez::GetTopCardNum() const {
  // The result is number + 1, so the ace gives 1 although it is tested first as the highest; 0
  // means no cards.
  if (countNum[0] > 0) return 1;
  for (int n = kNumbers - 1; n > 0; --n)
    if (countNum[static_cast<std::size_t>(n)] > 0) return n + 1;
  return 0;
}

int TraceJokbo_Darez::GetNumJustOneCard() const {
  for (int n = 0; n < kNumbers; ++n)
    if (countNum[static_cast<std::size_t>(n)] == 1) return n;
  // Not 0, because 0 is the ace.
  return -1;
}

uint TraceJokbo_Darez::GetTopPatScoreFromSave() const {
  uint top = 0, pattern = 0;
  for (uint c : Loaded()) {
    const uint s = GetCardScore(c);
    if (s > top) top = s, pattern = GetPattern(c);
    else if (s == top && s != 0) pattern = std::max(pattern, GetPattern(c));
  }
  return top << 8 | pattern;
}

uint TraceJokbo_Darez::GetCardScoreFromSave() const {
  // Zero-filled, so ranks of missing cards add nothing to the score.
  std::array<uint, 13> ranks{};
  const std::size_t n = static_cast<std::size_t>(cardsEntry);
  for (std::size_t i = 0; i < n; ++i) ranks[i] = GetRankValue(saveCards[i]);
  std::sort(ranks.begin(), ranks.begin() + static_cast<std::ptrdiff_t>(n), std::greater<>());
  uint score = ranks[0] << 20 | ranks[1] << 16 | ranks[2] << 12;
  // Ace, king, nine, seven, four have ranks 13, 12, 8, 6, 3 and give 0xDC8630. A three-card line
  // stops after the third digit, as 0xDC8000.
  if (cardsEntry >= 5) score |= ranks[3] << 8 | ranks[4] << 4;
  return score;
}

int TraceJokbo_Darez::ConvertToCardNUm(uint jokboScore) {
  // Fits details that hold a single card score in bits 8 to 15, such as 0x10D00, which gives 12,
  // the king. Two pairs and full houses pack two scores into those bits.
  const int top = static_cast<int>((jokboScore >> 8) & 0xFF);
  return top == 14 ? 0 : top - 1;
}

void TraceJokbo_Darez::SetHitIndex(int sPos, int entry) {
  // Flags are only added; earlier ones stay until the next load or reset.
  for (int i = std::max(sPos, 0); i < sPos + entry && i < 13; ++i) hitCards[static_cast<std::size_t>(i)] = 1;
}

void TraceJokbo_Darez::SetHitIndexCmpFalse(int sPos, int entry, int fNum) {
  for (int i = std::max(sPos, 0); i < sPos + entry && i < 13; ++i)
    if (static_cast<int>(GetCardNum(saveCards[static_cast<std::size_t>(i)])) != fNum) hitCards[static_cast<std::size_t>(i)] = 1;
}

void TraceJokbo_Darez::SetHitPair(int cardNum) {
  for (int i = 0; i < cardsEntry; ++i) {
    const uint c = saveCards[static_cast<std::size_t>(i)];
    if (c >= 1 && c <= 52 && static_cast<int>(GetCardNum(c)) == cardNum) hitCards[static_cast<std::size_t>(i)] = 1;
  }
}

void TraceJokbo_Darez::SetHitTop(uint topScore) {
  for (int i = 0; i < cardsEntry; ++i) {
    if (GetCardScore(saveCards[static_cast<std::size_t>(i)]) == topScore && topScore != 0) {
      hitCards[static_cast<std::size_t>(i)] = 1;
      // Stops at the first match, so a straight marks one card per step. SetHitTopAll is the
      // variant for whole groups.
      return;
    }
  }
}

void TraceJokbo_Darez::SetHitTopAll(uint topScore) {
  for (int i = 0; i < cardsEntry; ++i)
    if (topScore != 0 && GetCardScore(saveCards[static_cast<std::size_t>(i)]) == topScore) hitCards[static_cast<std::size_t>(i)] = 1;
}

bool TraceJokbo_Darez::SetHitPatTopScore(uint pat, uint topScore) {
  for (int i = 0; i < cardsEntry; ++i) {
    const uint c = saveCards[static_cast<std::size_t>(i)];
    if (c >= 1 && c <= 52 && GetPattern(c) == pat && GetCardScore(c) == topScore) {
      hitCards[static_cast<std::size_t>(i)] = 1;
      // The result lets SetHitFlush count the cards it has really marked.
      return true;
    }
  }
  return false;
}

void TraceJokbo_Darez::SetHitStraight() {
  uint s = checkStarightTopScore;
  // Below the two comes the ace, so a straight topped by the five marks 5, 4, 3, 2 and 14.
  for (int i = 0; i < 5; ++i, s = ScoreBelow(s)) SetHitTop(s);
}

void TraceJokbo_Darez::SetHitFlush() {
  uint s = checkFlushTopScore;
  int marked = 0;
  // A flush may have gaps, so the walk tries up to all 13 scores and counts only those found in
  // the suit.
  for (int tried = 0; tried < 13 && marked < 5; ++tried, s = ScoreBelow(s))
    if (SetHitPatTopScore(checkFlushPattern, s)) ++marked;
}

void TraceJokbo_Darez::SetFullHouse() {
  // Relies on CheckFullHouse having just stored both scores for the loaded line.
  SetHitTopAll(checkTripleTopScore);
  SetHitTopAll(checkOnePairTopScore);
}

uint TraceJokbo_Darez::SuitBitsOfNumber(int cardNum) const {
  uint bits = 0;
  // One bit per suit held, so suits 0 and 3 give 1 + 8 = 9, and a set with the highest suit has
  // the larger value.
  for (uint c : Loaded())
    if (c >= 1 && c <= 52 && static_cast<int>(GetCardNum(c)) == cardNum) bits |= 1u << GetPattern(c);
  return bits;
}
