#pragma once
// A small own hand for the Gin tests: cards written as "7H" or "10S" (suits
// D, C, H, S), laid out under the hand's card container in the order given,
// and meld groups made of hand positions.

#include <initializer_list>
#include <string>
#include <vector>

#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinMyHand.h"
#include "platform/engine/GameObject.h"

namespace gintest {

inline stCARD Card(const std::string& text, int idx = 0) {
  const std::string number = text.substr(0, text.size() - 1);
  const char suit = text.back();
  stCARD card;
  card.nNO = number == "A" ? 1 : number == "J" ? 11 : number == "Q" ? 12 : number == "K" ? 13 : std::stoi(number);
  card.nTYPE = suit == 'D' ? 1 : suit == 'C' ? 2 : suit == 'H' ? 3 : 4;
  card.nIDX = idx;
  card.nHIGHLIGHT = card.nNO > 10 ? 10 : card.nNO;
  return card;
}

inline std::string Text(const stCARD& card) {
  static const char* numbers[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const char suits[] = {'?', 'D', 'C', 'H', 'S'};
  return std::string(numbers[card.nNO]) + suits[card.nTYPE];
}

// "5H 6H 7H" for a list of cards, "" for none.
inline std::string Text(const std::vector<GinCard*>& cards) {
  std::string text;
  for (const GinCard* card : cards) text += (text.empty() ? "" : " ") + Text(card->info);
  return text;
}

// Splits "5H 6H 7H" into its cards.
inline std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text + " ") {
    if (c != ' ') {
      part += c;
    } else if (!part.empty()) {
      parts.push_back(part);
      part.clear();
    }
  }
  return parts;
}

class Hand {
 public:
  explicit Hand(const std::string& cards) {
    platform::GameObject* root = platform::GameObject::Create("GinMyHand");
    hand = root->AddComponent<GinMyHand>();
    hand->cardTrans = platform::GameObject::Create("Cards", root)->transform();
    int idx = 0;
    for (const std::string& text : Split(cards)) {
      GinCard* card = platform::GameObject::Create("Card", hand->cardTrans.get())->AddComponent<GinCard>();
      card->SetCard(Card(text, idx));
      hand->AppendCard(card);
      card->transform()->SetLocalPosition({10.0f * static_cast<float>(idx), 0, 0});
      ++idx;
    }
  }

  // A meld group of the cards at these hand positions, laid out over them.
  GinCardGroup* Group(std::initializer_list<int> positions, Gin::E_GROUP type) {
    GinCardGroup* group = platform::GameObject::Create("Group")->AddComponent<GinCardGroup>();
    group->hand = hand;
    group->info.groupNum = static_cast<int>(hand->groupList.size()) + 1;
    group->info.type = type;
    for (int pos : positions) {
      GinCard* card = hand->cardList[static_cast<std::size_t>(pos)];
      group->info.cards.push_back(card);
      card->grouped = true;
      card->SetGroupCard(type);
    }
    group->SetPosAndSize();
    hand->groupList.push_back(group);
    return group;
  }

  std::vector<GinCard*> At(std::initializer_list<int> positions) const {
    std::vector<GinCard*> cards;
    for (int pos : positions) cards.push_back(hand->cardList[static_cast<std::size_t>(pos)]);
    return cards;
  }
  GinCard* operator[](int pos) const { return hand->cardList[static_cast<std::size_t>(pos)]; }

  GinMyHand* hand = nullptr;
};

}  // namespace gintest
