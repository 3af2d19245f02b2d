/*
 * Orders, groups and creates card records. The comparisons use the numbers exactly as they stand,
 * and sorting and grouping rearrange pointers only, so the records stay where they are.
 */
#include "games/banting/BantingUtil.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/Random.h"

namespace Banting {

int BantingUtil::CompareCardByNum(const stCARD& a, const stCARD& b) {
  // The tuple compares the suit only when the numbers are equal: 9 of suit 1 is above 8 of suit 4.
  return std::tie(a.nNO, a.nTYPE) > std::tie(b.nNO, b.nTYPE) ? 1 : -1;
}

int BantingUtil::CompareCardByType(const stCARD& a, const stCARD& b) {
  return std::tie(a.nTYPE, a.nNO) > std::tie(b.nTYPE, b.nNO) ? 1 : -1;
}

bool BantingUtil::LowerByNum(const stCARD* a, const stCARD* b) {
  return std::tie(a->nNO, a->nTYPE) < std::tie(b->nNO, b->nTYPE);
}

bool BantingUtil::LowerByType(const stCARD* a, const stCARD* b) {
  return std::tie(a->nTYPE, a->nNO) < std::tie(b->nTYPE, b->nNO);
}

void BantingUtil::SortByNum(CardList& list) { std::sort(list.begin(), list.end(), LowerByNum); }
void BantingUtil::SortByType(CardList& list) { std::sort(list.begin(), list.end(), LowerByType); }

std::vector<CardList> BantingUtil::GroupBy(const CardList& list, std::int32_t stCARD::*field) {
  std::vector<CardList> groups;
  for (stCARD* c : list) {
    // A group is created with its first card, so gr[0] exists. Numbers 5, 9, 5 give the groups {5,
    // 5} and {9}.
    auto g = std::find_if(groups.begin(), groups.end(), [&](const CardList& gr) { return gr[0]->*field == c->*field; });
    if (g == groups.end()) {
      groups.push_back({c});
    } else {
      g->push_back(c);
    }
  }
  return groups;
}

stCARD BantingUtil::GetCardInfo(int type, int num) {
  stCARD c;
  c.nTYPE = type;
  c.nNO = num;
  return c;
}

stCARD BantingUtil::GetRandomCardInfo() {
  // Drawn before the suit in its own statement, which fixes the order of draws for a given seed.
  const int num = platform::Random::Range(0, 13);
  return GetCardInfo(platform::Random::Range(0, 4), num);
}

}  // namespace Banting
