#include "games/gin/GinCardGroup.h"

#include <algorithm>
#include <climits>

#include "games/gin/GinCard.h"

void GinCardGroup::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<Gin::GroupInfo>()) OnPop(v.as<Gin::GroupInfo>());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

void GinCardGroup::OnPop(const Gin::GroupInfo& groupInfo) {
  info = groupInfo;
  divided = false;
  bOnResult = false;
}

void GinCardGroup::SetPosAndSize() {
  if (info.cards.empty()) {
    divided = false;
    width = 0;
    return;
  }
  int left = INT_MAX, right = INT_MIN;
  GinCard* leftCard = nullptr;
  GinCard* rightCard = nullptr;
  for (GinCard* card : info.cards) {
    const int pos = Gin::GinUtil::GetSiblingIndex(card);
    if (pos < left) left = pos, leftCard = card;
    if (pos > right) right = pos, rightCard = card;
  }
  divided = right - left > static_cast<int>(info.cards.size()) - 1;
  // The frame sits centred over its outermost cards, at its own height.
  const platform::Vector3 l = leftCard->transform()->position();
  const platform::Vector3 r = rightCard->transform()->position();
  platform::Vector3 at = transform()->position();
  at.x = (l.x + r.x) / 2;
  transform()->SetPosition(at);
  width = r.x - l.x;
}

void GinCardGroup::Clear() {
  for (GinCard* card : info.cards) {
    card->grouped = false;
    card->SetGroupCard(Gin::E_GROUP::NONE);
  }
  info = Gin::GroupInfo{};
  divided = false;
  bOnResult = false;
  width = 0;
}

void GinCardGroup::Back() {
  Clear();
  ResourcePool::Push(this);
}
