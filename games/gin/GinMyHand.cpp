#include "games/gin/GinMyHand.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"

using Gin::E_GROUP;
using Gin::GinUtil;
using Gin::GroupInfo;

namespace {

bool Holds(const std::vector<GinCard*>& cards, const GinCard* card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

GroupInfo MakeCandidate(std::vector<GinCard*> cards, E_GROUP type) {
  GroupInfo info;
  info.cards = std::move(cards);
  info.type = type;
  return info;
}

}  // namespace

void GinMyHand::AppendCard(GinCard* card) {
  card->hand = this;
  card->transform()->SetParent(cardTrans.get(), false);
  card->transform()->SetAsLastSibling();
  cardList.push_back(card);
}

float GinMyHand::GetCardDragDropYPos() const {
  if (selectedCard != nullptr && GinUtil::GetSiblingIndex(selectedCard) != dragStartedCardIndex)
    return cardMoveDragDropYPos;
  return cardDragDropYPos;
}

std::vector<GroupInfo> GinMyHand::GetRunsInSameTypeCards(const std::vector<GinCard*>& sameTypeCards) {
  std::vector<GroupInfo> runs;
  if (sameTypeCards.size() < 2) return runs;
  std::vector<GinCard*> chain{sameTypeCards.front()};
  for (std::size_t k = 1; k < sameTypeCards.size(); ++k) {
    GinCard* card = sameTypeCards[k];
    if (card->info.nNO == chain.back()->info.nNO + 1) {
      chain.push_back(card);
    } else {
      chain.assign(1, card);
    }
    const std::size_t n = chain.size();
    if (n < 3) continue;
    // The whole chain, then its shorter tails ending at the new card: every run
    // of three or more is listed once.
    runs.push_back(MakeCandidate(chain, E_GROUP::RUNS));
    for (std::size_t len = 3; len < n; ++len)
      runs.push_back(MakeCandidate({chain.end() - static_cast<std::ptrdiff_t>(len), chain.end()}, E_GROUP::RUNS));
  }
  return runs;
}

std::vector<GroupInfo> GinMyHand::GetSets(const std::vector<GinCard*>& sortedCards) {
  std::vector<GroupInfo> sets;
  if (sortedCards.empty()) return sets;
  std::vector<GinCard*> chain{sortedCards.front()};
  for (std::size_t k = 1; k < sortedCards.size(); ++k) {
    GinCard* card = sortedCards[k];
    if (card->info.nNO == chain.back()->info.nNO) {
      chain.push_back(card);
    } else {
      chain.assign(1, card);
    }
    if (chain.size() == 3) {
      sets.push_back(MakeCandidate(chain, E_GROUP::SETS));
    } else if (chain.size() == 4) {
      // The three sets that leave out the first, the second and the third card,
      // then the four.
      for (std::size_t leave = 0; leave < 3; ++leave) {
        std::vector<GinCard*> three;
        for (std::size_t i = 0; i < 4; ++i)
          if (i != leave) three.push_back(chain[i]);
        sets.push_back(MakeCandidate(std::move(three), E_GROUP::SETS));
      }
      sets.push_back(MakeCandidate(chain, E_GROUP::SETS));
    }
  }
  return sets;
}

bool GinMyHand::CheckGinAvailable() const {
  std::vector<GinCard*> sorted = cardList;
  if (sorted.empty()) return false;
  GinUtil::SortByNum(sorted);

  std::array<std::vector<GinCard*>, 4> bySuit;
  for (GinCard* card : sorted)
    if (card->info.nTYPE >= 1 && card->info.nTYPE <= 4) bySuit[static_cast<std::size_t>(card->info.nTYPE - 1)].push_back(card);
  std::vector<GroupInfo> candidates;
  for (const auto& suit : bySuit) {
    std::vector<GroupInfo> runs = GetRunsInSameTypeCards(suit);
    candidates.insert(candidates.end(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
  }
  std::vector<GroupInfo> sets = GetSets(sorted);
  candidates.insert(candidates.end(), std::make_move_iterator(sets.begin()), std::make_move_iterator(sets.end()));

  // Each candidate as the set of sorted positions it covers; a hand larger than
  // the mask (never dealt) is answered false rather than misread.
  if (sorted.size() > 64) return false;
  std::vector<std::uint64_t> masks;
  std::vector<int> counts;
  masks.reserve(candidates.size());
  std::uint64_t covered = 0;
  for (const GroupInfo& candidate : candidates) {
    std::uint64_t mask = 0;
    for (GinCard* card : candidate.cards)
      mask |= std::uint64_t{1} << (std::find(sorted.begin(), sorted.end(), card) - sorted.begin());
    masks.push_back(mask);
    counts.push_back(static_cast<int>(candidate.cards.size()));
    covered |= mask;
  }
  const int loose = static_cast<int>(sorted.size()) - std::popcount(covered);
  if (loose >= 2) return false;
  for (int count : counts)
    if (count > 9) return true;

  // One, two or three pairwise disjoint candidates covering ten cards.
  const std::size_t n = candidates.size();
  std::vector<std::size_t> rest;
  rest.reserve(n);
  for (std::size_t first = 0; first < n; ++first) {
    rest.clear();
    for (std::size_t j = 0; j < n; ++j)
      if ((masks[j] & masks[first]) == 0) rest.push_back(j);
    for (std::size_t second : rest) {
      const int two = counts[first] + counts[second];
      if (two >= 10) return true;
      for (std::size_t third : rest)
        if ((masks[third] & masks[second]) == 0 && counts[third] >= 10 - two) return true;
    }
  }
  return false;
}

GinCardGroup* GinMyHand::GetGroupContainsCard(const GinCard* card) const {
  for (GinCardGroup* group : groupList)
    if (Holds(group->info.cards, card)) return group;
  return nullptr;
}

bool GinMyHand::CheckCardListContainsAllCardsOfGroup(const std::vector<GinCard*>& cards, const GinCardGroup* group) {
  return std::all_of(group->info.cards.begin(), group->info.cards.end(),
                     [&](const GinCard* card) { return Holds(cards, card); });
}

bool GinMyHand::CheckCardIsOnLeftOfGroupCards(const GinCard* card, const std::vector<GinCard*>& groupCardList) {
  const int pos = GinUtil::GetSiblingIndex(card);
  return std::none_of(groupCardList.begin(), groupCardList.end(), [&](const GinCard* other) {
    return other != card && GinUtil::GetSiblingIndex(other) > pos;
  });
}

bool GinMyHand::CheckGroupInfoContainsGroup(const GroupInfo& groupInfo) const {
  return std::any_of(groupInfo.cards.begin(), groupInfo.cards.end(),
                     [&](const GinCard* card) { return GetGroupContainsCard(card) != nullptr; });
}

bool GinMyHand::CheckGroupable(std::vector<GinCard*>& cards, bool includeGroupCard, GinCard* containCard,
                               E_GROUP type) {
  if (!includeGroupCard)
    return std::none_of(cards.begin(), cards.end(), [](const GinCard* card) { return card->grouped; });

  GinCardGroup* containGroup = GetGroupContainsCard(containCard);

  // The other groups the candidate reaches into, in the order its cards meet them.
  std::vector<GinCardGroup*> collected;
  for (GinCard* card : cards) {
    if (card == containCard) continue;
    GinCardGroup* group = GetGroupContainsCard(card);
    if (group == nullptr || group->info.type == E_GROUP::NONE) continue;
    if (std::find(collected.begin(), collected.end(), group) != collected.end()) continue;
    group->SetPosAndSize();
    collected.push_back(group);
  }
  GinCardGroup* lastGroup = collected.empty() ? nullptr : collected.back();

  if (lastGroup != nullptr) {
    const std::vector<GinCard*>& groupCards = lastGroup->info.cards;
    const bool covers = CheckCardListContainsAllCardsOfGroup(cards, lastGroup);
    if (covers && cards.size() == groupCards.size()) return false;  // the very group again
    if (collected.size() > 2) return false;
    if (collected.size() == 2 && !covers && !CheckCardListContainsAllCardsOfGroup(cards, collected.front()))
      return false;
    if (!lastGroup->divided && !covers) {
      // A partial overlap with one compact group: only a four-card candidate of
      // the other kind may give up its overlapping end.
      if (cards.size() != 4 || type == lastGroup->info.type) return false;
      if (CheckCardIsOnLeftOfGroupCards(containCard, groupCards)) {
        cards.erase(cards.begin());
      } else {
        cards.pop_back();
      }
      collected.pop_back();
      lastGroup = nullptr;
    }
  }

  if (containGroup != nullptr) {
    const std::vector<GinCard*>& own = containGroup->info.cards;
    const int shared = static_cast<int>(std::count_if(
        own.begin(), own.end(), [&](const GinCard* card) { return card != containCard && Holds(cards, card); }));
    if (shared > 0 && shared != static_cast<int>(own.size()) - 1) return false;
    const bool atRight = CheckCardIsOnLeftOfGroupCards(containCard, cards);
    if (!containGroup->divided) {
      const bool threeSet = containGroup->info.type == E_GROUP::SETS && own.size() == 3;
      if (atRight) {
        if (cards.size() > 3 && lastGroup != nullptr && threeSet) return false;
      } else {
        if (threeSet) return false;
        if (cards.size() > 3 && containGroup->info.type == E_GROUP::SETS) return false;
      }
      if (cards.size() == 3 && containGroup->info.type == E_GROUP::RUNS && own.size() == 3 && lastGroup != nullptr &&
          !lastGroup->divided)
        return false;
    }
    return true;
  }

  if (lastGroup == nullptr && type == E_GROUP::RUNS && !cards.empty()) {
    GinCard* leftCard = cards.front();
    const int left = GinUtil::GetSiblingIndex(leftCard);
    if (leftCard == containCard || left < 2) return true;
    // A run whose first card ends three of a kind gives that card to the set.
    const std::size_t l = static_cast<std::size_t>(left);
    if (l < cardList.size() && cardList[l - 2]->info.nNO == leftCard->info.nNO &&
        cardList[l - 1]->info.nNO == leftCard->info.nNO) {
      if (cards.size() == 3) return false;
      cards.erase(cards.begin());
    }
  }
  return true;
}

std::vector<GinCard*> GinMyHand::NeighbourWalk(GinCard* card, bool runs) const {
  std::vector<GinCard*> list{card};
  const auto pos = std::find(cardList.begin(), cardList.end(), card);
  if (pos == cardList.end()) return list;
  const auto fits = [runs](const GinCard* next, const GinCard* last, int step) {
    if (runs) return next->info.nTYPE == last->info.nTYPE && next->info.nNO == last->info.nNO + step;
    return next->info.nNO == last->info.nNO;
  };
  for (auto it = pos; it != cardList.begin();) {
    --it;
    if (!fits(*it, list.front(), -1)) break;
    list.insert(list.begin(), *it);
  }
  for (auto it = pos + 1; it != cardList.end(); ++it) {
    if (!fits(*it, list.back(), 1)) break;
    list.push_back(*it);
  }
  return list;
}

GroupInfo GinMyHand::GetHighestRunsContainsCard(GinCard* containCard) {
  std::vector<GinCard*> list = NeighbourWalk(containCard, true);
  if (CheckGroupable(list, true, containCard, E_GROUP::RUNS) && list.size() > 2)
    return MakeCandidate(std::move(list), E_GROUP::RUNS);
  return {};
}

GroupInfo GinMyHand::GetHighestSetsContainsCard(GinCard* containCard) {
  std::vector<GinCard*> list = NeighbourWalk(containCard, false);
  if (CheckGroupable(list, true, containCard, E_GROUP::SETS) && list.size() > 2)
    return MakeCandidate(std::move(list), E_GROUP::SETS);
  return {};
}

GroupInfo GinMyHand::GetHighestGroupContainsCard(GinCard* card) {
  GroupInfo runs = GetHighestRunsContainsCard(card);
  GroupInfo sets = GetHighestSetsContainsCard(card);
  if (runs.type == E_GROUP::NONE) return sets;
  if (sets.type == E_GROUP::NONE) return runs;
  const bool runsGrouped = CheckGroupInfoContainsGroup(runs);
  const bool setsGrouped = CheckGroupInfoContainsGroup(sets);
  if (runsGrouped != setsGrouped) return runsGrouped ? sets : runs;
  const int runsLeft = GinUtil::GetSiblingIndex(runs.GetSideCard(-1));
  const int setsLeft = GinUtil::GetSiblingIndex(sets.GetSideCard(-1));
  return runsLeft < setsLeft ? runs : sets;
}

GroupInfo GinMyHand::GetHighestGroupContainsSelectedCard() {
  if (selectedCard == nullptr) return {};
  return GetHighestGroupContainsCard(selectedCard);
}

void GinMyHand::TestGetHighestRunsContainsCard(int cardIndex) {
  if (cardIndex < 0 || cardIndex >= static_cast<int>(cardList.size())) return;
  GetHighestRunsContainsCard(cardList[static_cast<std::size_t>(cardIndex)]);
}

void GinMyHand::TestGetHighestSetsContainsCard(int cardIndex) {
  if (cardIndex < 0 || cardIndex >= static_cast<int>(cardList.size())) return;
  GetHighestSetsContainsCard(cardList[static_cast<std::size_t>(cardIndex)]);
}

void GinMyHand::SetDeadWoodPoint(int point) {
  deadWoodPoint = point;
  if (deadWoodText) deadWoodText->text = std::to_string(point) + "/10";
}
