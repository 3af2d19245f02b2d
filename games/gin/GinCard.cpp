#include "games/gin/GinCard.h"

#include "table/GameCard.h"

void GinCard::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<stCARD>()) OnPop(v.as<stCARD>());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

void GinCard::SetCard(const stCARD& cardInfo) {
  info = cardInfo;
  gameObject()->SetName("GinCard_" + std::to_string(cardInfo.nTYPE) + "_" + std::to_string(cardInfo.nNO) + "_" +
                        std::to_string(cardInfo.nIDX));
}

void GinCard::Clear() {
  hand = nullptr;
  recType = Gin::E_REC_TYPE::_REC_NONE;
  groupType = Gin::E_GROUP::NONE;
  grouped = false;
  selected = false;
}

void GinCard::Back() {
  Clear();
  ResourcePool::Push(this);
}
