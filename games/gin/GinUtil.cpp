/*
 * Supplies the stateless helpers of the Gin table: it pops card and group views from ResourcePool,
 * builds and compares card records, and turns cards, groups and scores into log text. Overloads
 * that take a view read its info record and pass it on to the overload for plain records, so each
 * order or point rule is kept in one place. ResourceContainer supplies the hand's alignment time
 * and the auto-play object, and both lookups cope with finding nothing. Popped views go to the
 * caller, and nothing here returns them to the pool.
 */
#include "games/gin/GinUtil.h"

#include <algorithm>
#include <sstream>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinMyHand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "table/GameCard.h"

namespace Gin {

std::string_view NameOf(E_GROUP type) {
  switch (type) {
    case E_GROUP::NONE: return "NONE";
    case E_GROUP::RUNS: return "RUNS";
    case E_GROUP::SETS: return "SETS";
    case E_GROUP::DEADWOOD: return "DEADWOOD";
  }
  // Reached only by a number cast to the enum that matches no member. EnumText relies on this
  // empty text to tell such a value apart.
  return "";
}

std::string_view NameOf(E_GROUP_STATE state) {
  switch (state) {
    case E_GROUP_STATE::_GR_ST_NONE: return "_GR_ST_NONE";
    case E_GROUP_STATE::_GR_ST_NEW: return "_GR_ST_NEW";
    case E_GROUP_STATE::_GR_ST_SETS: return "_GR_ST_SETS";
    case E_GROUP_STATE::_GR_ST_RUNS: return "_GR_ST_RUNS";
    case E_GROUP_STATE::_GR_ST_MODIFIY: return "_GR_ST_MODIFIY";
    case E_GROUP_STATE::_GR_ST_NORMAL: return "_GR_ST_NORMAL";
  }
  return "";
}

namespace {
// A value off the enum (a server's unknown type) prints as its number.
template <class E>
std::string EnumText(E value) {
  // Overloading on the enum type lets one template serve both enums. A group type of 7 has no name
  // and prints as "7".
  std::string_view name = NameOf(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}
}  // namespace

// The copied list shares its card objects with the view. numSum adds the card numbers, not the
// points: 11, 12 and 13 give 36, where GetPoint would count 30. Null entries stay in the list but
// are left out of the sum.
GroupInfo::GroupInfo(const GinCardGroup& group) : cards(group.info.cards), type(group.info.type) {
  for (const GinCard* card : cards)
    if (card) numSum += card->info.nNO;
}

GroupInfo GroupInfo::CopyOf(const GroupInfo& info) {
  GroupInfo copy;
  // Copied field by field, because a whole-record copy would carry state and numSum over as well.
  copy.groupNum = info.groupNum;
  copy.cards = info.cards;
  copy.type = info.type;
  return copy;
}

GinCard* GroupInfo::GetSideCard(int side) const {
  // front() and back() are undefined on an empty vector, so this test has to come first.
  if (cards.empty()) return nullptr;
  if (side == 1) return cards.back();
  if (side == -1) return cards.front();
  return nullptr;
}

GinCard* GinUtil::GetCard() { return ResourcePool::Pop<GinCard>(stCARD{}); }

GinCard* GinUtil::GetCard(const stCARD& cardInfo) { return ResourcePool::Pop<GinCard>(cardInfo); }

GinCardGroup* GinUtil::GetCardGroup(const GroupInfo* info) {
  // A null info stands for a default record: group 0, kind NONE, no cards.
  return ResourcePool::Pop<GinCardGroup>(info ? *info : GroupInfo{});
}

GinCardGroup* GinUtil::GetCardGroup(const st43_GROUP& gInfo) {
  GroupInfo info;
  info.groupNum = gInfo.nGROUP_NO;
  // The cast takes the message's number unchecked, so an unknown type stays in the record and
  // appears as a number in the object's name.
  info.type = static_cast<E_GROUP>(gInfo.nTYPE);
  GinCardGroup* group = ResourcePool::Pop<GinCardGroup>(info);
  group->gameObject()->SetName("CardGroup_" + EnumText(info.type) + "_" + std::to_string(info.groupNum));
  return group;
}

stCARD GinUtil::GetCardInfo(int type, int num) {
  stCARD card;
  card.nNO = num;
  card.nTYPE = type;
  return card;
}

stCARD GinUtil::GetCardInfo(int type, int num, int idx) {
  stCARD card = GetCardInfo(type, num);
  card.nIDX = idx;
  // Needs nNO, which the call above has set: a queen (12) gets 10, an ace gets 1.
  card.nHIGHLIGHT = GetPoint(card);
  return card;
}

stCARD GinUtil::GetRandomCardInfo() {
  // Suit, number and index are drawn independently, so the index says nothing about the face, and
  // repeated calls can give the same card.
  return GetCardInfo(platform::Random::Range(1, 5), platform::Random::Range(1, 14), platform::Random::Range(0, 52));
}

float GinUtil::CardAlignTime() {
  GinMyHand* hand = ResourceContainer::Get<GinMyHand>();
  return hand ? hand->cardAlignTime : 0.0f;
}

bool GinUtil::ContainsCard(const std::vector<stCARD>& cards, const stCARD& card) {
  return std::any_of(cards.begin(), cards.end(), [&](const stCARD& c) { return IsSameCard(c, card); });
}

int GinUtil::GetSiblingIndex(const GinCard* card) { return card->transform()->GetSiblingIndex(); }

int GinUtil::CompareCardByNum(const stCARD& a, const stCARD& b) {
  if (a.nNO != b.nNO) return a.nNO > b.nNO ? 1 : -1;
  // Equal numbers are decided by suit: 7 of suit 2 against 7 of suit 4 gives -1.
  return a.nTYPE > b.nTYPE ? 1 : -1;
}

int GinUtil::CompareCardByNum(const GinCard* a, const GinCard* b) { return CompareCardByNum(a->info, b->info); }

int GinUtil::CompareCardByType(const stCARD& a, const stCARD& b) {
  // Suit outranks number: 13 of suit 1 against 2 of suit 3 gives -1 before the numbers are looked
  // at.
  if (a.nTYPE != b.nTYPE) return a.nTYPE > b.nTYPE ? 1 : -1;
  return a.nNO > b.nNO ? 1 : -1;
}

int GinUtil::CompareCardByType(const GinCard* a, const GinCard* b) { return CompareCardByType(a->info, b->info); }

int GinUtil::CompareCardByIndex(const GinCard* a, const GinCard* b) {
  return GetSiblingIndex(a) > GetSiblingIndex(b) ? 1 : -1;
}

// The comparers answer -1 for equal cards, so "b is greater than a" is the
// strict order a sort needs.
void GinUtil::SortByNum(std::vector<GinCard*>& cards) {
  // The arguments are swapped on purpose: for a = 3 and b = 7 the comparer sees (7, 3), answers 1,
  // and a goes first.
  std::sort(cards.begin(), cards.end(), [](const GinCard* a, const GinCard* b) { return CompareCardByNum(b, a) == 1; });
}

void GinUtil::SortByType(std::vector<GinCard*>& cards) {
  std::sort(cards.begin(), cards.end(),
            [](const GinCard* a, const GinCard* b) { return CompareCardByType(b, a) == 1; });
}

// Jack, queen and king (11 to 13) all count 10, and a record numbered 0 counts 0.
int GinUtil::GetPoint(const stCARD& card) { return std::clamp(card.nNO, 0, 10); }

int GinUtil::GetPoint(const GinCard* card) { return GetPoint(card->info); }

bool GinUtil::IsAuto() {
  const ResourceContainer::TypeTable* table = ResourceContainer::GetAllByID("AutoRelease");
  if (table == nullptr) return false;
  for (const auto& [type, ref] : *table) {
    // The registered object may be a game object or a component on one, hence the two casts. A
    // null reference fails both and is passed over; one active entry is enough.
    platform::Object* obj = ref.get();
    if (auto* go = dynamic_cast<platform::GameObject*>(obj)) {
      if (go->activeInHierarchy()) return true;
    } else if (auto* component = dynamic_cast<platform::Component*>(obj)) {
      if (component->gameObject()->activeInHierarchy()) return true;
    }
  }
  return false;
}

std::string GinUtil::ToCardString(const GinCard* card) { return GameCardUtils::ToCardString(card->info); }

std::string GinUtil::ToCardListString(const std::vector<GinCard*>& cards) {
  std::string text = "{";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i) text += ' ';
    text += ToCardString(cards[i]);
  }
  return text + "}";
}

std::string GinUtil::ToGroupString(const GinCardGroup* group) { return ToGroupString(group->info); }

std::string GinUtil::ToGroupString(const GroupInfo& info) {
  std::string text = "[Group " + std::to_string(info.groupNum) + " cards : ";
  for (const GinCard* card : info.cards) text += ToCardString(card) + " ";
  return text + "type : " + EnumText(info.type) + " state : " + EnumText(info.state) + "]";
}

std::string GinUtil::ToGroupString(const st43_GROUP& group) {
  std::string text = "[Group " + std::to_string(group.nGROUP_NO) + " cards : ";
  for (const stCARD& card : group.lCARDS) text += GameCardUtils::ToCardString(card) + " ";
  return text + "type : " + EnumText(static_cast<E_GROUP>(group.nTYPE)) +
         " state : " + EnumText(static_cast<E_GROUP_STATE>(group.nSTATE)) + "]";
}

std::string GinUtil::ToGroupListString(const std::vector<GroupInfo>& groups) {
  std::string text = "{";
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (i) text += ' ';
    text += ToGroupString(groups[i]);
  }
  return text + "}";
}

std::string GinUtil::ToScoreString(const st43_SCORE& score) {
  return "[Score - nRUNS_CNT : " + std::to_string(score.nRUNS_CNT) + " nSET_CNT : " + std::to_string(score.nSET_CNT) +
         " nSCORE : " + std::to_string(score.nSCORE) + "]";
}

std::string GinUtil::ToVector3String(const platform::Vector3& v) {
  std::ostringstream out;
  // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

}  // namespace Gin
