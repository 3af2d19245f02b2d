#pragma once
// Card order of the Big Two table: suits and the rank scale, and the static
// card comparisons that every rule and search of the hand uses.
//
// The rules rewrite nNO of the card records in place while they evaluate (ace
// 1 or 14, two 2 or 15) and compare the numbers as they stand, so the caller's
// conversion decides how aces and twos rank.

#include <cstdint>
#include <vector>

#include "wire/room/RoomRecords.h"

namespace Banting {

// Suits in ascending order: diamonds lowest, spades highest.
enum class E_CARD_TYPE : std::int32_t { DIA = 1, CLOVER = 2, HEART = 3, SPADE = 4, MAX = 5 };

// The rank scale: the ace 1 at the low end of a straight or 14 as a high card,
// the two 2 as a low card or 15 as the highest card.
enum class E_CARD_NUMBER : std::int32_t {
  NO__1 = 1,
  NO_low2 = 2,
  NO_3 = 3,
  NO_4 = 4,
  NO_5 = 5,
  NO_6 = 6,
  NO_7 = 7,
  NO_8 = 8,
  NO_9 = 9,
  NO_10 = 10,
  NO_J = 11,
  NO_Q = 12,
  NO_K = 13,
  NO_A = 14,
  NO_2 = 15,
  NO_MAX = 16,
};

// The hand's cards as the rules see them: the records of the card views, by
// address, so that a search's result names the same cards it was given.
using CardList = std::vector<stCARD*>;

class BantingUtil {
 public:
  // 1 when a is higher by number, or by suit between equal numbers; otherwise
  // -1 (also for two equal records: never 0).
  static int CompareCardByNum(const stCARD& a, const stCARD& b);
  // The same with suit first and number second.
  static int CompareCardByType(const stCARD& a, const stCARD& b);
  static bool CompareCardByNum_B(const stCARD& a, const stCARD& b) { return CompareCardByNum(a, b) == 1; }
  static bool CompareCardByType_B(const stCARD& a, const stCARD& b) { return CompareCardByType(a, b) == 1; }

  // Ascending orderings for sorts (strict: equal records are equivalent).
  static bool LowerByNum(const stCARD* a, const stCARD* b);
  static bool LowerByType(const stCARD* a, const stCARD* b);
  static void SortByNum(CardList& list);
  static void SortByType(CardList& list);

  // The cards grouped by one field (&stCARD::nNO or &stCARD::nTYPE), groups in
  // the order of their first card.
  static std::vector<CardList> GroupBy(const CardList& list, std::int32_t stCARD::*field);

  static stCARD GetCardInfo(int type, int num);
  // Number 0 to 12 and suit 0 to 3, uniformly, from the seedable source (test tools).
  static stCARD GetRandomCardInfo();
};

}  // namespace Banting
